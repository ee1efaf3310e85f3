// The settings window on a screen of the size the build names (SCHERMO_LARGHEZZA by SCHERMO_ALTEZZA): its size
// taken once at its load, every box in sight where the screen holds them, the boxes alone scrolling where it does
// not, no text cut, and nothing moving while trains are chosen, saved, preset or found without settings.
#include "banco_impostazioni.h"

#include "editors/frame/dimensione_finestra.h"
#include "editors/frame/schermo_di_prova.h"
#include "supporto/catture_prova.h"
#include "supporto/misure_finestra.h"

#include <QScrollArea>
#include <QScrollBar>
#include <functional>

using namespace editors;
using namespace editors::prova_impostazioni;

namespace {

const bool schermo_impostato = prova::schermo_offscreen(SCHERMO_LARGHEZZA, SCHERMO_ALTEZZA);
// A screen as tall as 768 pixels and at least 1366 wide holds every box.
constexpr bool schermo_largo = SCHERMO_LARGHEZZA >= 1366;
// What the author steers by: the grid, the presets, the commands and the follow-on scenario.
const char* const comandi[] = {"DBGrid1", "Command_11(0)", "Command_11(1)", "Command2", "Command4", "Frame1", "Check1", "scenario", "Command_44"};

class ImpostazioniSchermo : public Impostazioni {
protected:
    void apri_e_guarda(const char* cattura)
    {
        apri();
        f->activateWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        prova::salva_cattura(*f, QStringLiteral("impostazioni_%1x%2_%3.png").arg(SCHERMO_LARGHEZZA).arg(SCHERMO_ALTEZZA).arg(QLatin1String(cattura)));
    }
    QScrollArea* regione() { return f->findChild<QScrollArea*>(QStringLiteral("area_impostazioni")); }
};

}  // namespace

TEST_F(ImpostazioniSchermo, ApreGrandeQuantoServeEntroLoSchermoConTuttoInVista)
{
    ASSERT_TRUE(schermo_impostato);
    apri_e_guarda("apertura");
    const QSize stanza = dimensione_massima(*f);
    EXPECT_LE(f->width(), stanza.width());
    EXPECT_LE(f->height(), stanza.height());
    // The design size is the least: the room of either screen holds i
    EXPECT_GE(f->width(), 10950 / 15);
    EXPECT_GE(f->height(), 9435 / 15);
    EXPECT_EQ(prova::testi_tagliati(*f).join(u'\n').toStdString(), "");
    QStringList comandi_fuori;
    for (const char* nome : comandi) {
        auto* w = f->findChild<QWidget*>(QLatin1String(nome));
        ASSERT_TRUE(w) << nome;
        if (prova::parte_in_vista(*f, *w).size() != w->size()) comandi_fuori << QLatin1String(nome);
    }
    EXPECT_EQ(comandi_fuori.join(u'\n').toStdString(), "");
    if (schermo_largo) {
        EXPECT_EQ(prova::barre_mostrate(*f).join(u'\n').toStdString(), "");
        EXPECT_EQ(prova::fuori_vista(*f).join(u'\n').toStdString(), "");
    } else {
        // The boxes alone scroll, and every one of them, reached by Tab, comes into sigh
        EXPECT_EQ(prova::barre_mostrate(*f).join(u'\n').toStdString(), "area_impostazioni");
        box(88)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(prova::parte_in_vista(*f, *box(88)).size(), box(88)->size());
    }
}

TEST_F(ImpostazioniSchermo, LeCaselleSeguonoIlLoroOrdineDiColonnaInColonnaEPerTab)
{
    apri_e_guarda("ordine");
    int precedente = -1;
    QRect dove_precedente;
    for (int k = 0; k < numero_impostazioni; ++k) {
        if (!box(k)->isVisible()) continue;
        const QRect dove(box(k)->mapTo(f, QPoint(0, 0)), box(k)->size());
        if (precedente >= 0) {
            // The next box stands under the one before, or at the top of the next column to its righ
            EXPECT_TRUE(dove.top() > dove_precedente.top() ? dove.left() == dove_precedente.left() : dove.left() > dove_precedente.left())
                << precedente << " -> " << k;
            QWidget* dopo = box(precedente)->nextInFocusChain();
            while (dopo && !(dopo->isVisible() && dopo->focusPolicy() & Qt::TabFocus)) dopo = dopo->nextInFocusChain();
            EXPECT_EQ(dopo, box(k)) << "Tab from box " << precedente;
        }
        // Each box stands beside its own label, on its row.
        const QRect etichetta(f->etichetta(k)->mapTo(f, QPoint(0, 0)), f->etichetta(k)->size());
        EXPECT_LT(etichetta.right(), dove.left()) << k;
        EXPECT_TRUE(etichetta.intersects(QRect(0, dove.top(), f->width(), dove.height()))) << k;
        precedente = k;
        dove_precedente = dove;
    }
}

TEST_F(ImpostazioniSchermo, NullaSiSpostaMentreLaFinestraEAperta)
{
    apri_e_guarda("prima");
    const auto all_apertura = prova::geometrie(*f);
    const QSize misura = f->size();
    struct Passo {
        const char* cosa;
        std::function<void()> fai;
    };
    const Passo passi[] = {
        {"un altro treno", [this] { scegli(roma_2345); }},
        {"un treno senza impostazioni", [this] { scegli(roma_99); }},
        {"di nuovo un treno con impostazioni", [this] { scegli(ancona_12); }},
        {"una preimpostazione", [this] { clic(QStringLiteral("Command_11(1)")); }},
        {"un salvataggio", [this] { clic(QStringLiteral("Command2")); }},
        {"un salvataggio rifiutato", [this] {
             scrivi(2, QStringLiteral("30"));
             clic(QStringLiteral("Command2"));
         }},
    };
    for (const Passo& p : passi) {
        p.fai();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        EXPECT_EQ(f->size(), misura) << p.cosa;
        EXPECT_EQ(prova::spostati(all_apertura, prova::geometrie(*f)).join(u'\n').toStdString(), "") << p.cosa;
    }
    EXPECT_FALSE(amb.dialoghi.messaggi.empty()) << "the hour 30 was refused";
}
