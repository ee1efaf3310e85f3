// The background noise editor as a frame descriptor: the noise type and how the speed sways its volume and pitch.
#include "editors/sounds/rumore_fondo.h"

#include "editors/frame/controlli_campo.h"
#include "editors/frame/insieme_campi.h"

namespace editors {
DescrittoreEditore descrittore_rumore_fondo()
{
    DescrittoreEditore d;
    d.codice = 401;
    d.intestazione = QStringLiteral("Rumore di fondo");
    d.scarto_vista = 13;
    d.scarto_arrotondamento = 13;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione nuovo rumore di fondo");
    d.campi = {
        {QStringLiteral("var_1"), QStringLiteral("Tipo di rumore"),
         QStringLiteral("Indicare il tipo di rumore da riprodurre (valori ammessi 1,2 o 3)"), QStringLiteral("1")},
        {QStringLiteral("var_2"), QStringLiteral("Incidenza della velocità sul volume del rumore"),
         QStringLiteral("se=0 non ci sono variazioni di volume del rumore al variare della velocità, se =10 le variazioni "
                        "sono massime"),
         QStringLiteral("5")},
        {QStringLiteral("var_3"), QStringLiteral("Incidenza della velocità sulla frequenza del rumore"),
         QStringLiteral("se=0 non ci sono variazioni di frequenza del rumore al variare della velocità, se =10 le "
                        "variazioni sono massime"),
         QStringLiteral("5")},
    };
    d.controlli = {
        // The types are 1 to 3; the line names the least only, and the box's tool tip names all three.
        fuori_intervallo(QStringLiteral("var_1"), 1, 3, QStringLiteral("- numero del suono (inserire un valore maggiore di 0)")),
        fuori_intervallo(QStringLiteral("var_2"), 0, 10, QStringLiteral("- incidenza della velocità sul volume (valore massimo 10)")),
        fuori_intervallo(QStringLiteral("var_3"), 0, 10, QStringLiteral("- Incidenza della velocità sulla frequenza (valore massimo 10)")),
    };
    d.aiuto = QStringLiteral(
        "Definisce un nuovo rumore di fondo.\r\n"
        "Sono disponibili alcuni tipi di rumore specificati dall'apposita impostazione.\r\n"
        "Il programma riprodurrà il rumore considerando il tipo di mezzo di trazione "
        "e la velocità del treno.");
    // The help text belongs to the object's boxes: it is seen only while they are.
    d.mostra_propri = etichetta_con_campi("Label5");
    return d;
}

}  // namespace editors
