// The adhesion editor as a frame descriptor, with its display of the adhesion in force at the view.
#include "editors/line/aderenza_editore.h"

#include "base/interfacce.h"
#include "base/numeri.h"
#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace editors {
namespace {

constexpr double aderenza_minima = 20;
constexpr double aderenza_massima = 120;

// The cell nearest the view (halves to the even one): a view 4 m before a point shows the point's value.
void mostra_aderenza(FinestraEditore& f)
{
    auto* aderenza = f.findChild<QLineEdit*>(QStringLiteral("aderenza"));
    if (!aderenza || !f.contesto().percorso) return;
    const int cella = static_cast<int>(base::arrotonda(base::val(f.posizione()->text()) / 50));
    if (auto v = f.contesto().percorso->valore_cella(base::ValoreCella::aderenza, cella))
        aderenza->setText(base::testo_numero(*v));
}

void aggiungi_visualizzazione(FinestraEditore& f)
{
    auto* zona = f.zona_propria();
    auto* titolo = new QLabel(QStringLiteral("Aderenza"), &f);
    titolo->setObjectName(QStringLiteral("Label4"));
    auto* aderenza = new QLineEdit(QStringLiteral("0"), &f);
    aderenza->setObjectName(QStringLiteral("aderenza"));
    aderenza->setReadOnly(true);
    titolo->setBuddy(aderenza);
    auto* unita = new QLabel(QStringLiteral("%"), &f);
    unita->setObjectName(QStringLiteral("Label6"));
    zona->addWidget(titolo, 0, 0);
    zona->addWidget(aderenza, 0, 1);
    zona->addWidget(unita, 0, 2);
}

}  // namespace

DescrittoreEditore descrittore_aderenza()
{
    DescrittoreEditore d;
    d.codice = 312;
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
    d.aiuto = QStringLiteral(
        "I valori normalmete possibili di aderenza sono compresi fra 100% (condizioni ottime di aderenza) "
        "e 70% (condizioni di scarsa aderenza), tuttavia "
        "sono ammessi anche valori inferiori e superiori per simulare condizioni particolari.\r\n"
        "In questa casella è indicato il valore di aderenza lungo il percorso. ");
    d.prepara = aggiungi_visualizzazione;
    d.mostra_posizione = mostra_aderenza;
    return d;
}

}  // namespace editors
