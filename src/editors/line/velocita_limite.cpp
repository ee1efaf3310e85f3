// The speed limit editor as a frame descriptor, with its display of the speed in force at the view.
#include "editors/line/velocita_limite.h"

#include "base/numeri.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/visualizzazione.h"

namespace editors {
namespace {

constexpr double velocita_massima = 500;

}  // namespace

DescrittoreEditore descrittore_velocita_limite()
{
    DescrittoreEditore d;
    d.codice = 317;
    d.collocazione.posizione_digitabile = true;  // the author may type another position before saving
    d.scarto_vista = 13;
    d.scarto_arrotondamento = 13;
    d.etichetta_posizione_oggetto = QStringLiteral("Punto di inizio del nuovo valore di velocità massima");
    d.campi = {{QStringLiteral("var_1"), QStringLiteral("Velocità massima in Km/h (multipli di 5)"),
                QStringLiteral("velocità massima: inserire il valore della nuova velocità massima"), QStringLiteral("0")}};
    d.controlli = {
        {[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) > velocita_massima; },
         QStringLiteral("- valore massimo ammesso 500")},
        {[](const ValoriCampi& v) {
             const auto intero = base::clng(v.numero(QStringLiteral("var_1")));
             return !intero || *intero % 5 != 0;
         },
         QStringLiteral("- la velocià massima deve essere un multiplo di 5")},
    };
    d.intestazione = QStringLiteral("Velocità massima");
    d.aiuto = QStringLiteral(
        "Consultare i regolamenti per le informazioni sulla determinazione della velocità massima di un treno. "
        "Per quanto riguarda la costruzione dello scenario, utilizzare questa schermata per inserire "
        "la velocità massima riportata dalla scheda treno.\r\n"
        "Le altre limitazioni dovute a: segnalamento, "
        "rallentamenti, marcia a vista specifica sui passaggi a livello e ripetizione segnali "
        "saranno calcolate dal programma e non devono essere inserite."
        "Utilizzare questa schermata anche per inserire altre limitazioni dovute "
        "a motivi diversi.\r\n\r\n"
        "In questa casella è indicata la velocità massima lungo il percorso "
        "stabilta da questa schermata, cioè senza considerare segnalamento, "
        "rallentamenti, marcia a vista specifica sui passaggi a livello e ripetizione segnali.");
    d.prepara = [](FinestraEditore& f) { aggiungi_visualizzazione(f, "vel_max", "Label6", QStringLiteral("Km/h")); };
    // The cell holds km/h divided by 5.
    d.mostra_posizione = [](FinestraEditore& f) { mostra_cella_vicina(f, "vel_max", base::ValoreCella::velocita, 5, true); };
    return d;
}

}  // namespace editors
