// The brake-test editor as a frame descriptor: the delay after the stop, a value the author never sees, and no
// request in the first station.
#include "editors/driver_events/prova_freno.h"

#include "editors/frame/contesto.h"
#include "editors/frame/controlli_campo.h"
#include "editors/frame/dimensione_finestra.h"
#include "editors/frame/finestra_editore.h"

#include <QLabel>
#include <QLineEdit>

namespace editors {
namespace {

// A brake test in the first station is a setting of the train, not a request along the route.
constexpr double prima_posizione_richiesta = 500;
// The compiled request keeps both values in 16 bits.
constexpr double massimo_16_bit_prova = 32767;

bool nella_prima_stazione(FinestraEditore& f, const ValoriCampi& v)
{
    if (v.numero(QStringLiteral("posizione_oggetto")) >= prima_posizione_richiesta) return false;
    f.contesto().dialoghi.messaggio(QStringLiteral("Questo sistema di attivare la prova freno è utilizzabile lungo il "
                                                   "percoro, non nella prima stazione. Per iniziare uno scenario con la "
                                                   "prova freno, utilizzare "
                                                   "le impostazioni varie dello scenario."),
                                    QStringLiteral("Inserimento dati"), base::IconaMessaggio::critico);
    return true;
}

}  // namespace

DescrittoreEditore descrittore_prova_freno()
{
    DescrittoreEditore d;
    d.codice = 308;
    d.intestazione = QStringLiteral("Prova freno");
    d.scarto_vista = -35;
    d.scarto_arrotondamento = -35;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione della richiesta di prova freno");
    d.campi = {
        // Never shown; cleared, loaded, stored and copied with the delay.
        {QStringLiteral("var_1"), {}, {}, QStringLiteral("1")},
        {QStringLiteral("var_2"), QStringLiteral("Ritardo in secondi"),
         QStringLiteral("Ritardo in secondi prima che inizi la prova, dal momento in cui il treno si è fermato"),
         QStringLiteral("40")},
    };
    d.campi[0].minimo = -massimo_16_bit_prova - 1;
    d.campi[0].massimo = massimo_16_bit_prova;
    d.controlli = {sopra(QStringLiteral("var_2"), 10000, QStringLiteral("- ritardo inizio prova freno (valore massimo 10000 secondi)"))};
    d.rifiuto_proprio = nella_prima_stazione;
    d.aiuto = QStringLiteral(
        "Inserisce la prova freno in una stazione intermedia del percorso.\r\n"
        "Questa impostazione non si può utilizzare per uno scenario che inizia con la "
        "prova freno nella prima stazione ma per richiederla in una stazione intermedia del percorso.\r\n"
        "Per impostare uno scenario che richiede la prova freno nella prima "
        "stazione, utilizzare le impostazioni varie dello scenario.\r\n"
        "La prova freno inizierà quando il treno si fermerà (in stazione), e "
        "dopo che sarà trascorso il ritardo impostato.");
    d.prepara = [](FinestraEditore& f) {
        if (auto* b = f.casella(QStringLiteral("var_1"))) mai_mostrato(*b);
        if (auto* l = f.findChild<QLabel*>(QStringLiteral("Lab_var_1"))) mai_mostrato(*l);
    };
    // The help goes with the boxes; the hidden value never shows.
    d.mostra_propri = [](FinestraEditore& f, bool visibili) {
        if (auto* l = f.findChild<QLabel*>(QStringLiteral("Label5"))) l->setVisible(visibili);
        if (auto* b = f.casella(QStringLiteral("var_1"))) b->setVisible(false);
        if (auto* l = f.findChild<QLabel*>(QStringLiteral("Lab_var_1"))) l->setVisible(false);
    };
    // No value box takes the focus at New (the one shown is the delay): it stays on the button.
    d.fuoco_nuovo = QStringLiteral("Nuovo");
    return d;
}

}  // namespace editors
