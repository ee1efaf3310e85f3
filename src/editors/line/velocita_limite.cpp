// The speed limit editor as a frame descriptor, with its display of the speed in force at the view.
#include "editors/line/velocita_limite.h"

#include "base/interfacce.h"
#include "base/numeri.h"
#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace editors {
namespace {

constexpr double velocita_massima = 500;

// The cell nearest the view (halves to the even one), so that a view 4 m before a
// point already shows the point's speed; the cell holds km/h divided by 5.
void mostra_velocita(FinestraEditore& f)
{
    auto* vel_max = f.findChild<QLineEdit*>(QStringLiteral("vel_max"));
    const QString testo = f.posizione()->text();
    if (!vel_max || !f.contesto().percorso || !base::is_numeric(testo)) return;
    const int cella = static_cast<int>(base::arrotonda(base::val(testo) / 50));
    if (auto v = f.contesto().percorso->valore_cella(base::ValoreCella::velocita, cella))
        vel_max->setText(base::testo_numero(5 * *v));
}

void aggiungi_visualizzazione(FinestraEditore& f)
{
    auto* zona = f.zona_propria();
    auto* titolo = new QLabel(QStringLiteral("Velocità massima"), &f);
    titolo->setObjectName(QStringLiteral("Label4"));
    auto* vel_max = new QLineEdit(&f);
    vel_max->setObjectName(QStringLiteral("vel_max"));
    vel_max->setReadOnly(true);
    titolo->setBuddy(vel_max);
    auto* unita = new QLabel(QStringLiteral("Km/h"), &f);
    unita->setObjectName(QStringLiteral("Label6"));
    zona->addWidget(titolo, 0, 0);
    zona->addWidget(vel_max, 0, 1);
    zona->addWidget(unita, 0, 2);
}

}  // namespace

DescrittoreEditore descrittore_velocita_limite()
{
    DescrittoreEditore d;
    d.codice = 317;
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
    d.prepara = aggiungi_visualizzazione;
    d.mostra_posizione = mostra_velocita;
    return d;
}

}  // namespace editors
