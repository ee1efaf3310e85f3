// The adhesion editor as a frame descriptor, with its display of the adhesion in force at the view.
#include "editors/line/aderenza_editore.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/visualizzazione.h"

#include <QLineEdit>

namespace editors {
namespace {

constexpr double aderenza_minima = 20;
constexpr double aderenza_massima = 120;

}  // namespace

DescrittoreEditore descrittore_aderenza()
{
    DescrittoreEditore d;
    d.codice = 312;
    d.collocazione.posizione_digitabile = true;  // the author may type another position before saving
    d.scarto_vista = 13;
    d.scarto_arrotondamento = 13;
    d.etichetta_posizione_oggetto = QStringLiteral("Punto di inizio del nuovo valore di aderenza");
    d.campi = {{QStringLiteral("var_1"), QStringLiteral("Aderenza: (valore in percentuale)"),
                QStringLiteral("aderenza: i valori normalmente possibili sono compresi fra 100% e 70%, tuttavia sono accettati "
                               "anche valori diversi"),
                QStringLiteral("0"), true, {}}};
    d.controlli = {
        {[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) > aderenza_massima; },
         QStringLiteral("- valore massimo ammesso 120")},
        {[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) < aderenza_minima; },
         QStringLiteral("- valore minimo ammesso 20")},
    };
    d.intestazione = QStringLiteral("Aderenza");
    d.aiuto = QStringLiteral(
        "I valori normalmete possibili di aderenza sono compresi fra 100% (condizioni ottime di aderenza) "
        "e 70% (condizioni di scarsa aderenza), tuttavia "
        "sono ammessi anche valori inferiori e superiori per simulare condizioni particolari.\r\n"
        "In questa casella è indicato il valore di aderenza lungo il percorso. ");
    d.prepara = [](FinestraEditore& f) {
        aggiungi_visualizzazione(f, "aderenza", "Label6", QStringLiteral("%"))->setText(QStringLiteral("0"));
    };
    // A view position that is no number counts as 0.
    d.mostra_posizione = [](FinestraEditore& f) { mostra_cella_vicina(f, "aderenza", base::ValoreCella::aderenza, 1, false); };
    return d;
}

}  // namespace editors
