// The train-ahead settings editor as a frame descriptor with three modes: a station, a stop on the line, a speed.
// The mode is stored in var_5; var_4 is never shown and keeps what the row held.
#include "editors/train_ahead/impostazioni.h"

#include "editors/frame/controlli_campo.h"

namespace editors {
namespace {

const QString durata_casuale = QStringLiteral(
    "la durata della fermata sarà un valore casuale compreso fra minimo e massimo.Per un tempo di sosta definito "
    "inserire lo stesso valore per minimo e massimo\"");

// `riga` when the box holds 0 or a number above `massimo`.
ControlloCampo zero_o_oltre(const char* nome, double massimo, const char* riga)
{
    return {[nome = QString::fromLatin1(nome), massimo](const ValoriCampi& v) {
                const double n = v.numero(nome);
                return n == 0 || n > massimo;
            },
            QString::fromUtf8(riga)};
}

}  // namespace

DescrittoreEditore descrittore_impostazioni_treno_avanti()
{
    DescrittoreEditore d;
    d.codice = 311;
    d.intestazione = QStringLiteral("Treno avanti (impostazioni)");
    d.scarto_vista = 13;
    d.scarto_arrotondamento = 13;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione impostazioni e nuove caratteristiche 'Treno avanti'");
    d.campi = {
        {QStringLiteral("var_1"), {}, {}, QStringLiteral("20")},
        {QStringLiteral("var_2"), {}, {}, QStringLiteral("50")},
        {QStringLiteral("var_3"), {}, {}, QStringLiteral("0")},
        {QStringLiteral("var_4"), {}, {}, {}},  // never shown: a new row stores 0
        {QStringLiteral("var_5"), {}, {}, {}},  // the mode's digit
    };
    ModoEditore stazione{QStringLiteral("Option1"), QStringLiteral("Fermata o transito nella stazione visualizzata.")};
    stazione.campi = {
        {QStringLiteral("var_1"), QStringLiteral("Tempo di fermata minimo in stazione (in secondi). Se = 0 transito"),
         QStringLiteral("in caso di fermata in stazione, il tempo della sosta sarà un valore casuale compreso fra minimo e massimo"),
         QStringLiteral("20")},
        {QStringLiteral("var_2"), QStringLiteral("Tempo di fermata massimo in stazione (in secondi). Se = 0 transito "),
         QStringLiteral("se=0 transito,se>0 fermata in stazione con tempo di sosta casuale compreso fra minimo e massimo. Per "
                        "un tempo di sosta definito inserire lo stesso valore per minimo e massimo"),
         QStringLiteral("50")},
        {QStringLiteral("var_3"), QStringLiteral("Percorso in stazione: corretto tracciato o percorso deviato"),
         QStringLiteral("(0 = per corretto tracciato, 1 = deviato a 30, 2= deviato a 60, 3 deviato a 100 "), QStringLiteral("0")},
    };
    stazione.nascosti = {{QStringLiteral("var_5"), QStringLiteral("1")}};
    stazione.controlli = {
        sopra(QStringLiteral("var_1"), 10000, QStringLiteral("- tempo di fermata minimo in stazione (valore massimo 10000 secondi)")),
        sopra(QStringLiteral("var_2"), 10000, QStringLiteral("- tempo di fermata massimo in stazione (valore massimo 10000 secondi)")),
        sopra(QStringLiteral("var_3"), 3,
              QStringLiteral("- percorso in stazione: corretto tracciato o percorso deviato (valori ammessi 0,1,2 o 3 )")),
    };
    ModoEditore linea{QStringLiteral("Option2"), QStringLiteral("Fermata in linea.")};
    linea.campi = {
        {QStringLiteral("var_1"), QStringLiteral("Tempo di fermata minimo in linea"), durata_casuale, QStringLiteral("20")},
        {QStringLiteral("var_2"), QStringLiteral("Tempo di fermata massimo in linea"), durata_casuale, QStringLiteral("50")},
    };
    linea.nascosti = {{QStringLiteral("var_5"), QStringLiteral("2")}};
    linea.controlli = {
        zero_o_oltre("var_1", 10000, "- tempo di fermata minimo in linea (valori ammessi da 1 a 10000 secondi)"),
        zero_o_oltre("var_2", 10000, "- tempo di fermata massimo in linea (valore ammessi da 1 a 10000 secondi)"),
    };
    ModoEditore velocita{QStringLiteral("Option3"), QStringLiteral("Nuovo valore di velocità massima.")};
    velocita.campi = {{QStringLiteral("var_1"), QStringLiteral("Nuovo valore di velocità massima in Km/h"),
                       QStringLiteral("nuovo valore di velocità massima in Km/h"), QStringLiteral("50")}};
    velocita.nascosti = {{QStringLiteral("var_5"), QStringLiteral("3")}};
    velocita.controlli = {zero_o_oltre("var_1", 500, "- velocità massima (valori ammessi da 1 a 500)")};
    d.modi.modi = {stazione, linea, velocita};
    // A stored mark that is no mode opens as a station.
    d.modi.della_riga = [](const db::Riga& r) {
        const double m = r.numero(u"var_5");
        return m == 2 ? std::size_t{1} : m == 3 ? std::size_t{2} : std::size_t{0};
    };
    d.aiuto = QStringLiteral(
        "Questa schermata permette di impostare o variare alcune caratteristiche "
        "del 'Treno avanti' già presente nello scenario. Per memorizzare un 'Treno avanti "
        "utilizzare la schermata 'Treno avanti (attivazione)'.\r\n"
        "Ci sono tre diverse impostazioni: fermata in stazione, fermata in linea e "
        "variazione della velocità massima.\r\n"
        "Consultare il manuale per le necessarie informazioni.");
    return d;
}

}  // namespace editors
