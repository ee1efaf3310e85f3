// The station window in the real main window on 1024x768 and 1366x768: through New, a step, a save, a load and the
// track panel and back it stands whole in the room without scrolling on 1366x768, and on 1024x768 only its boxes
// scroll, the preview, the position, the steps and the switch of the views in sight; the track panel keeps its row
// titles in sight beside their rows, its lists and boxes at their places, an entry longer than its list shown whole in
// the list's tool tip and open list, its columns scrolling across where the screen is small; Tab reads the station's
// controls before the commands and comes into each group of choices at the chosen one.
#include "editors/all/registrazione.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"

#include "lettura_tab.h"
#include "../supporto/misure_finestra.h"
#include "passi_finestra.h"
#include "programma_prova.h"
#include "../editors/frame/schermo_di_prova.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

const bool schermi_impostati = prova::schermi_affiancati("schermi_stazioni_schermo.json", {{1024, 768}, {1366, 768}});

void assesta()
{
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// The main window maximized on the screen of the case, a line and a train chosen, the station window open at 1000.
class StazioniSulloSchermo : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(schermi_impostati);
        ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
        ASSERT_TRUE(prova.massimizza_sullo_schermo(GetParam()));
        ASSERT_TRUE(prova.aggiungi_linea_e_treno());
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = 1000;
        f = qobject_cast<editors::FinestraEditore*>(prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_stazioni")));
        ASSERT_TRUE(f);
        f->timer()->stop();
        assesta();
    }
    void clic(const char* nome)
    {
        auto* b = f->findChild<QAbstractButton*>(QLatin1String(nome));
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << nome;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        assesta();
    }
    // A new station of the type "Stazione di transito" with this many tracks, in the station view.
    void nuova_stazione(int binari)
    {
        if (f->findChild<QWidget*>(QStringLiteral("area_pannello"))->isVisible()) {
            ASSERT_NO_FATAL_FAILURE(clic("Command3"));
        }
        ASSERT_NO_FATAL_FAILURE(clic("Nuovo"));
        prova::esegui_passi(*f, QStringLiteral("@Combostazione=Stazione di transito %1 binari").arg(binari).toUtf8().constData(),
                            prova::Scrittura::digitata);
    }
    // A new five-track station stored (with `altri_passi` after the usual ones) and loaded again from the grid.
    void salva_e_ricarica(const QString& altri_passi = {})
    {
        clic("Nuovo");
        prova::esegui_passi(*f, prova::passi_stazione, prova::Scrittura::digitata);
        if (!altri_passi.isEmpty()) prova::esegui_passi(*f, altri_passi.toUtf8().constData(), prova::Scrittura::digitata);
        clic("Salva");
        clic("Modifica");
        QTableView* g = f->griglia();
        ASSERT_GT(g->model()->rowCount(), 0);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 1)).center());
        assesta();
    }
    prova::ProgrammaInProva prova;
    editors::FinestraEditore* f = nullptr;
};

// The faults of the window as it stands after `dopo`, each a line.
QStringList difetti(editors::FinestraEditore& f, QMdiArea& area, const QString& dopo)
{
    QStringList d;
    auto* sub = qobject_cast<QMdiSubWindow*>(f.parentWidget());
    auto* corpo = f.findChild<QScrollArea*>(QStringLiteral("area_finestra"));
    if (!sub || !corpo) return {dopo + QStringLiteral(": senza finestra")};
    const QString dove = QStringLiteral(" (%1x%2)").arg(sub->width()).arg(sub->height());
    // On a screen with room nothing scrolls; on a smaller one only the boxes' region does, and what the author steers
    // by stays in sight, the switch of the views too.
    // A 1366x768 screen has room, under the main window's band too.
    const bool con_spazio = area.viewport()->height() >= 700 && area.viewport()->width() > 1300;
    if (corpo->verticalScrollBar()->isVisible() || corpo->horizontalScrollBar()->isVisible())
        d << dopo + QStringLiteral(": scorre") + dove;
    // The room of the screen is used: the window is as wide as the area it stands in.
    if (sub->width() < area.viewport()->width() - 8) d << dopo + QStringLiteral(": lascia libera parte dello schermo") + dove;
    for (const char* nome : {"Picture1", "Picture2", "Frame4(0)", "Frame4(1)", "DBGrid1", "var_1", "testo_1", "Command3", "posizione", "Avanti"}) {
        auto* w = f.findChild<QWidget*>(QLatin1String(nome));
        const bool guida = QLatin1String(nome) == QLatin1String("Picture1") || QLatin1String(nome) == QLatin1String("posizione") ||
                           QLatin1String(nome) == QLatin1String("Avanti") || QLatin1String(nome) == QLatin1String("Command3");
        if (!w || !w->isVisible() || (!con_spazio && !guida)) continue;
        const QRect nella_vista(w->mapTo(corpo->viewport(), QPoint(0, 0)), w->size());
        if (!corpo->viewport()->rect().contains(nella_vista)) d << dopo + QStringLiteral(": %1 tagliato").arg(QLatin1String(nome)) + dove;
    }
    return d;
}

TEST_P(StazioniSulloSchermo, NuovoUnPassoUnSalvataggioEUnCaricamentoStannoInteriNelloSchermo)
{
    QMdiArea& area = *prova.finestra->area();
    QStringList tutti;
    const std::pair<const char*, std::function<void()>> passi[] = {
        {"Nuovo", [&] { clic("Nuovo"); }},
        {"Avanti", [&] { clic("Avanti"); }},
        {"Nuovo di nuovo", [&] { clic("Nuovo"); }},
        {"i dati della stazione", [&] { prova::esegui_passi(*f, prova::passi_stazione, prova::Scrittura::digitata); }},
        {"Salva", [&] { clic("Salva"); }},
        {"la manovra ritardata", [&] {
             clic("Option18");
             prova::esegui_passi(*f, "var_7=5", prova::Scrittura::digitata);
         }},
        {"Modifica", [&] { clic("Modifica"); }},
        {"la riga della griglia", [&] {
             QTableView* g = f->griglia();
             ASSERT_GT(g->model()->rowCount(), 0);
             QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 1)).center());
             assesta();
         }},
        {"il pannello dei binari", [&] { clic("Command3"); }},
        {"di nuovo la stazione", [&] { clic("Command3"); }},
    };
    for (const auto& [dopo, passo] : passi) {
        passo();
        f->Timer1_Timer();
        tutti << difetti(*f, area, QLatin1String(dopo));
    }
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    EXPECT_TRUE(prova.dialoghi.messaggi.empty()) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
    prova.finestra->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/stazioni_%1.png").arg(QLatin1String(GetParam())));
    EXPECT_EQ(tutti.join(QLatin1Char('\n')).toStdString(), "");
}

// The note about the option frames shows with them, wherever the screen's layout puts it: not as the window opens
// with no station, and after New with them.
TEST_P(StazioniSulloSchermo, LaNotaSiVedeConIRiquadriDelleOpzioni)
{
    auto* nota = f->findChild<QLabel*>(QStringLiteral("Label7"));
    auto* riquadro = f->findChild<QWidget*>(QStringLiteral("Frame4(0)"));
    ASSERT_TRUE(nota && riquadro);
    EXPECT_FALSE(riquadro->isVisible());
    EXPECT_FALSE(nota->isVisible());
    clic("Nuovo");
    EXPECT_TRUE(riquadro->isVisible());
    EXPECT_TRUE(nota->isVisible());
}

// A station loaded from its row shows its whole name: the box holds the text with its margins, none of it scrolled out.
TEST_P(StazioniSulloSchermo, IlNomeDellaStazioneCaricataSiLeggeIntero)
{
    const QString nome = QStringLiteral("Borgo San Pietro");
    ASSERT_NO_FATAL_FAILURE(salva_e_ricarica(QStringLiteral("testo_1=%1").arg(nome)));
    auto* box = f->findChild<QLineEdit*>(QStringLiteral("testo_1"));
    ASSERT_TRUE(box && box->isVisible());
    ASSERT_EQ(box->text(), nome);
    QStyleOptionFrame opzione;
    opzione.initFrom(box);
    opzione.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, box) : 0;
    const QRect testo = box->style()->subElementRect(QStyle::SE_LineEditContents, &opzione, box)
                            .marginsRemoved(box->textMargins());
    // The line edit keeps two pixels free at each side of its text.
    EXPECT_GE(testo.width() - 4, box->fontMetrics().horizontalAdvance(nome)) << "box " << box->width() << " px";
    box->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/stazioni_nome_%1.png").arg(QLatin1String(GetParam())));
}

// A five-track station's panel shows every entry its lists hold whole, the one it loaded and the longest each offers:
// in the closed list where it fits, else in its tool tip, which follows it, and in its open list, as wide as its
// entries. Wherever the screen is too small for the five columns they scroll, the preview, the position, the steps and
// the switch of the views stay in sight and the window itself does not scroll.
TEST_P(StazioniSulloSchermo, IlPannelloACinqueBinariMostraIntereLeVociDegliElenchi)
{
    ASSERT_NO_FATAL_FAILURE(salva_e_ricarica());
    clic("Command3");
    auto* pannello = f->findChild<QWidget*>(QStringLiteral("pannello_binari"));
    ASSERT_TRUE(pannello && pannello->isVisible());
    QStringList tutti = difetti(*f, *prova.finestra->area(), QStringLiteral("il pannello"));
    tutti << prova::testi_tagliati(*f, prova::Vista::senza_barre);
    std::vector<QComboBox*> elenchi;
    for (QComboBox* c : pannello->findChildren<QComboBox*>())
        if (c->isVisible() && c->count() > 0) elenchi.push_back(c);
    ASSERT_EQ(elenchi.size(), 5u * 6u);
    for (QComboBox* c : elenchi) {
        int piu_lunga = 0;
        for (int i = 1; i < c->count(); ++i)
            if (c->fontMetrics().horizontalAdvance(c->itemText(i)) > c->fontMetrics().horizontalAdvance(c->itemText(piu_lunga))) piu_lunga = i;
        c->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 2 * c->count() && c->currentIndex() != piu_lunga; ++i)
            QTest::keyClick(c, c->currentIndex() < piu_lunga ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(c->currentIndex(), piu_lunga) << c->objectName().toStdString();
    }
    assesta();
    for (QComboBox* c : elenchi) {
        const int voce = c->fontMetrics().horizontalAdvance(c->currentText());
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        const int campo = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
        if (voce > campo - 4) { EXPECT_EQ(c->toolTip(), c->currentText()) << c->objectName().toStdString(); }
        c->showPopup();
        assesta();
        EXPECT_GE(c->view()->viewport()->width(), voce) << c->objectName().toStdString() << ": the open list cuts its entry";
        c->hidePopup();
    }
    assesta();
    tutti << difetti(*f, *prova.finestra->area(), QStringLiteral("le voci più lunghe"));
    tutti << prova::testi_tagliati(*f, prova::Vista::senza_barre);
    prova.finestra->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/stazioni_pannello_%1.png").arg(QLatin1String(GetParam())));
    tutti.removeDuplicates();
    EXPECT_EQ(tutti.join(QLatin1Char('\n')).toStdString(), "");
}

// Nuovo, a station type of three, four or five tracks and the switch to the track panel: every row title stands in
// sight, within the panel's region and the screen, beside its row and clear of the columns, and each track's lists and
// boxes stand at their column's place and width. Where the screen has room the titles stand at their place and
// nothing of the panel scrolls, the SCMT frame in sight; where it has not, the columns scroll across and the titles
// stay where they are.
TEST_P(StazioniSulloSchermo, ITitoliDelleRigheDelPannelloRestanoInVistaAccantoAlleRighe)
{
    struct Riga {
        const char* titolo;
        const char* controllo;
        int larghezza;  // twips
    };
    const Riga righe[] = {
        {"Lab_disco_1", "Combo_1", 915}, {"Lab_disco_2", "Combo_2", 915}, {"Lab_disco_3", "Combo_3", 915},
        {"lab_rappel", "rappel", 840}, {"lab_destra", "dx", 840}, {"lab_Marmotta", "marmotta", 840},
        {"lab_luci_prova_freno", "prova_freno", 840}, {"Lab_numero_sg", "numero", 840},
        {"Lab_permissivo", "Combo_permissivo", 1515}, {"Lab_v", "Combo_v", 1365}, {"Lab_itinerario", "itinerario", 840},
        {"Lab_triangolo", "triangolo", 840}, {"Lab_avanzamento", "avanzamento", 840}, {"Lab_avvio", "avvio", 840},
        {"Lab_tabella", "Combo_tabella", 1365}, {"Lab_progressiva", "prog_km", 465}, {"Lab_pl_prot", "pl_prot", 840},
        {"Lab_scritta_bis_ter", "scritta_bis_ter", 840},
    };
    constexpr int twips = 15;
    const bool con_spazio = QLatin1String(GetParam()) == QLatin1String("1366x768");
    const auto globale = [](const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); };
    // Whole in sight: within every widget round it and the screen.
    const auto in_vista = [&globale](const QWidget& w) {
        QRect visibile = globale(w);
        for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget()) visibile &= globale(*p);
        return visibile == globale(w) && w.screen()->geometry().contains(globale(w));
    };
    QStringList d;
    for (int binari : {3, 4, 5}) {
        const QString caso = QStringLiteral("%1 binari: ").arg(binari);
        SCOPED_TRACE(caso.toStdString());
        ASSERT_NO_FATAL_FAILURE(nuova_stazione(binari));
        ASSERT_NO_FATAL_FAILURE(clic("Command3"));
        auto* area = f->findChild<QScrollArea*>(QStringLiteral("area_pannello"));
        // The columns' places are taken from what holds them; they may scroll across in a region of their own.
        auto* binario_1 = f->findChild<QWidget*>(QStringLiteral("Combo_1(1)"));
        ASSERT_TRUE(area && area->isVisible() && binario_1);
        QWidget* colonne = binario_1->parentWidget();
        auto* area_colonne = colonne->parentWidget() ? qobject_cast<QScrollArea*>(colonne->parentWidget()->parentWidget()) : nullptr;
        if (area_colonne == area) area_colonne = nullptr;
        if (binari < 5) {
            auto* oltre = colonne->findChild<QWidget*>(QStringLiteral("Combo_1(%1)").arg(binari + 1));
            ASSERT_TRUE(oltre && !oltre->isVisible()) << "the type of the case chosen";
        }
        const auto controlla = [&](const QString& come) {
            QWidget* vista_colonne = area_colonne ? area_colonne->viewport() : area->viewport();
            QRect colonne_in_vista(vista_colonne->mapToGlobal(QPoint(0, 0)), vista_colonne->size());
            colonne_in_vista &= globale(*colonne);
            for (const Riga& r : righe) {
                auto* titolo = f->findChild<QLabel*>(QLatin1String(r.titolo));
                if (!titolo || !titolo->isVisible()) {
                    d << caso + come + QLatin1String(r.titolo) + QStringLiteral(" non si vede");
                    continue;
                }
                if (!in_vista(*titolo)) d << caso + come + QLatin1String(r.titolo) + QStringLiteral(" fuori vista");
                if (globale(*titolo).left() < colonne_in_vista.right())
                    d << caso + come + QLatin1String(r.titolo) + QStringLiteral(" sopra le colonne");
                if (con_spazio && globale(*titolo).left() - globale(*colonne).left() != 7730 / twips)
                    d << caso + come + QLatin1String(r.titolo) + QStringLiteral(" non al suo posto");
                for (int t = 1; t <= binari; ++t) {
                    const QString nome = QStringLiteral("%1(%2)").arg(QLatin1String(r.controllo)).arg(t);
                    auto* c = colonne->findChild<QWidget*>(nome);
                    if (!c || !c->isVisible()) {
                        d << caso + come + nome + QStringLiteral(" non si vede");
                        continue;
                    }
                    const int sinistra = (80 + 1500 * (t - 1)) / twips;
                    if (c->geometry().left() != sinistra || c->width() != r.larghezza / twips)
                        d << caso + come + nome + QStringLiteral(" a x=%1 largo %2").arg(c->geometry().left()).arg(c->width());
                    if (globale(*c).center().y() != globale(*titolo).center().y())
                        d << caso + come + nome + QStringLiteral(" non accanto al suo titolo");
                    if (con_spazio && !in_vista(*c)) d << caso + come + nome + QStringLiteral(" fuori vista");
                    // The track's title over its column, at its left edge.
                    auto* titolo_binario = f->findChild<QWidget*>(QStringLiteral("Lab_binario(%1)").arg(t));
                    if (!titolo_binario || !titolo_binario->isVisible() || globale(*titolo_binario).left() != globale(*c).left())
                        d << caso + come + QStringLiteral("Lab_binario(%1) non sopra la sua colonna").arg(t);
                }
            }
        };
        controlla(QString());
        if (con_spazio) {
            if (area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible() ||
                (area_colonne && area_colonne->horizontalScrollBar()->isVisible()))
                d << caso + QStringLiteral("il pannello scorre");
            if (!in_vista(*f->findChild<QWidget*>(QStringLiteral("Frame5")))) d << caso + QStringLiteral("Frame5 fuori vista");
        } else {
            // The columns scrolled to their end: the titles stay, each beside its row.
            QScrollBar* barra = (area_colonne ? area_colonne : area)->horizontalScrollBar();
            barra->setValue(barra->maximum());
            assesta();
            controlla(QStringLiteral("colonne scorse: "));
        }
        if (binari != 4)
            prova.finestra->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/stazioni_titoli_%1_%2.png").arg(binari).arg(QLatin1String(GetParam())));
    }
    EXPECT_EQ(d.join(QLatin1Char('\n')).toStdString(), "");
}

// The part of `w` that shows: within every widget round it.
QRect visibile(const QWidget& w)
{
    QRect r(w.mapToGlobal(QPoint(0, 0)), w.size());
    for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget()) r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return r;
}

// The controls and scroll bars shown in the window that lie one under another, each pair a line.
QStringList sovrapposti(editors::FinestraEditore& f)
{
    std::vector<QWidget*> mostrati;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        const bool controllo = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                               qobject_cast<QComboBox*>(w) || qobject_cast<QScrollBar*>(w) || qobject_cast<QTableView*>(w);
        QWidget* dentro = w->parentWidget();
        // A list's own field, a grid's own bars: parts of one control.
        const bool parte = qobject_cast<QComboBox*>(dentro) ||
                           (qobject_cast<QScrollBar*>(w) && dentro && qobject_cast<QTableView*>(dentro->parentWidget()));
        if (controllo && !parte && w->isVisible() && !visibile(*w).isEmpty()) mostrati.push_back(w);
    }
    QStringList d;
    for (std::size_t i = 0; i < mostrati.size(); ++i)
        for (std::size_t j = i + 1; j < mostrati.size(); ++j) {
            QWidget* a = mostrati[i];
            QWidget* b = mostrati[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            // The permissive lists are 1515 twips wide on columns 1500 apart: each reaches a pixel into the next
            // column's, where that column's list begins.
            if (a->objectName().startsWith(QLatin1String("Combo_permissivo(")) && b->objectName().startsWith(QLatin1String("Combo_permissivo(")))
                continue;
            if (visibile(*a).intersects(visibile(*b))) d << prova::nome_di(a) + QStringLiteral(" sotto ") + prova::nome_di(b);
        }
    return d;
}

// The track panel of a three- and a five-track station, as it opens and with every scroll bar shown at either end: no
// control or scroll bar lies under another, one vertical bar at most scrolls the panel's rows, and each track's title
// stays whole in sight over its column whatever row shows. Where the screen has room nothing scrolls. The station
// view first: its grid shows three whole rows at least.
TEST_P(StazioniSulloSchermo, IlPannelloNonHaControlliNeBarreUnoSottoLAltro)
{
    QStringList d;
    for (int binari : {3, 5}) {
        const QString caso = QStringLiteral("%1 binari").arg(binari);
        ASSERT_NO_FATAL_FAILURE(nuova_stazione(binari));
        QTableView* g = f->griglia();
        const int righe_intere = (g->viewport()->height()) / g->verticalHeader()->defaultSectionSize();
        if (righe_intere < 3) d << caso + QStringLiteral(": la griglia mostra %1 righe intere").arg(righe_intere);
        for (const QString& s : sovrapposti(*f)) d << caso + QStringLiteral(", vista stazione: ") + s;
        ASSERT_NO_FATAL_FAILURE(clic("Command3"));
        std::vector<QScrollBar*> barre;
        for (QScrollBar* b : f->findChildren<QScrollBar*>())
            if (b->isVisible() && !qobject_cast<QTableView*>(b->parentWidget() ? b->parentWidget()->parentWidget() : nullptr)) barre.push_back(b);
        int verticali = 0;
        for (QScrollBar* b : barre) verticali += b->orientation() == Qt::Vertical && (b->maximum() > 0) ? 1 : 0;
        if (verticali > 1) d << caso + QStringLiteral(": %1 barre verticali").arg(verticali);
        if (QLatin1String(GetParam()) == QLatin1String("1366x768") && !barre.empty()) d << caso + QStringLiteral(": il pannello scorre");
        std::vector<std::pair<QString, std::function<void()>>> stati{{QStringLiteral("come si apre"), [] {}}};
        for (QScrollBar* b : barre)
            for (bool fine : {true, false})
                stati.push_back({prova::nome_di(b->parentWidget() ? b->parentWidget()->parentWidget() : nullptr) +
                                     (b->orientation() == Qt::Vertical ? QStringLiteral(" in verticale") : QStringLiteral(" in orizzontale")) +
                                     (fine ? QStringLiteral(" alla fine") : QStringLiteral(" all'inizio")),
                                 [b, fine] { b->setValue(fine ? b->maximum() : b->minimum()); }});
        for (const auto& [come, passo] : stati) {
            passo();
            assesta();
            const QString dove = caso + QStringLiteral(", ") + come + QStringLiteral(": ");
            for (const QString& s : sovrapposti(*f)) d << dove + s;
            auto* colonne = f->findChild<QScrollArea*>(QStringLiteral("area_colonne"));
            ASSERT_TRUE(colonne);
            const QRect vista_colonne = visibile(*colonne->viewport());
            for (int t = 1; t <= binari; ++t) {
                auto* titolo = f->findChild<QWidget*>(QStringLiteral("Lab_binario(%1)").arg(t));
                ASSERT_TRUE(titolo && titolo->isVisible());
                const QRect intero(titolo->mapToGlobal(QPoint(0, 0)), titolo->size());
                const QRect atteso = intero & QRect(vista_colonne.left(), intero.top(), vista_colonne.width(), intero.height());
                if (visibile(*titolo) != atteso) d << dove + QStringLiteral("Lab_binario(%1) fuori vista").arg(t);
            }
        }
        prova.finestra->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/stazioni_sovrapposti_%1_%2.png").arg(binari).arg(QLatin1String(GetParam())));
    }
    d.removeDuplicates();
    EXPECT_EQ(d.join(QLatin1Char('\n')).toStdString(), "");
}

// Where the boxes beside the grid scroll in the station view (a longer list of stations, a shorter screen), the panel
// still takes the whole room that view frees down to the station's name: the boxes' scroll bar bounds nothing there.
TEST_P(StazioniSulloSchermo, IlPannelloPrendeTuttoIlPostoAncheConLeCaselleCheScorrono)
{
    ASSERT_NO_FATAL_FAILURE(salva_e_ricarica());
    auto* campi = f->findChild<QScrollArea*>(QStringLiteral("area_campi"));
    if (!campi) GTEST_SKIP() << "the boxes have no region of their own on this screen";
    campi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    assesta();
    clic("Command3");
    auto* area = f->findChild<QScrollArea*>(QStringLiteral("area_pannello"));
    auto* nome = f->findChild<QWidget*>(QStringLiteral("testo_1"));
    ASSERT_TRUE(area && area->isVisible() && nome);
    const QRect zona(area->mapTo(f, QPoint(0, 0)), area->size());
    const QRect casella(nome->mapTo(f, QPoint(0, 0)), nome->size());
    ASSERT_GT(casella.top(), zona.top());
    EXPECT_GE(zona.bottom(), casella.top() - 16) << "il pannello finisce a " << zona.bottom() << ", il nome è a " << casella.top();
}

// After New by keys, Tab goes through the station's kind, type, option frames and boxes before it reaches Salva.
TEST_P(StazioniSulloSchermo, DopoNuovoTabLeggeLaStazionePrimaDiSalva)
{
    for (int i = 0; i < 100 && QApplication::focusWidget() != f->Nuovo(); ++i) QTest::keyClick(f->window()->windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f->Nuovo());
    QTest::keyClick(f->Nuovo(), Qt::Key_Space);
    assesta();
    std::vector<QWidget*> giro = prova::giro(*f);
    const auto fino_a_salva = std::find(giro.begin(), giro.end(), f->Salva());
    ASSERT_NE(fino_a_salva, giro.end()) << prova::nomi(giro).toStdString();
    QStringList prima;
    for (auto it = giro.begin(); it != fino_a_salva; ++it) prima << prova::nome_di(*it);
    for (const char* nome : {"Option1", "Option4", "Option6", "Combostazione", "Option13", "Option16", "var_1", "var_16", "testo_1", "Command3"})
        EXPECT_TRUE(prima.contains(QLatin1String(nome))) << nome << " after Salva: " << prova::nomi(giro).toStdString();
}

// After the switch of the views by keys, Tab goes once round through the signal panel as it reads: its rows one
// after the other, each across the tracks the type has, then the SCMT frame, one stretch, each control whole in sight
// as it is reached, the last track's too where the columns scroll across. Back at the station view Tab goes round as
// before the panel.
TEST_P(StazioniSulloSchermo, TabPercorreIlPannelloConOgniControlloInVista)
{
    for (int binari : {3, 5}) {
        SCOPED_TRACE(binari);
        ASSERT_NO_FATAL_FAILURE(nuova_stazione(binari));
        auto* command3 = f->findChild<QPushButton*>(QStringLiteral("Command3"));
        ASSERT_TRUE(command3 && command3->isVisible());
        // The station view's round, from the switch.
        const auto dallo_scambio = [&] {
            std::vector<QWidget*> g = prova::giro(*f);
            const auto s = std::find(g.begin(), g.end(), command3);
            if (s != g.end()) std::rotate(g.begin(), s, g.end());
            return g;
        };
        command3->setFocus(Qt::TabFocusReason);
        const std::vector<QWidget*> vista_stazione = dallo_scambio();
        ASSERT_EQ(QApplication::focusWidget(), command3);

        QTest::keyClick(command3, Qt::Key_Space);
        assesta();
        ASSERT_EQ(QApplication::focusWidget(), command3);
        ASSERT_EQ(command3->accessibleName(), QStringLiteral("Impostazioni stazione"));

        QStringList attesi;
        for (const char* riga : {"Combo_1", "Combo_2", "Combo_3", "rappel", "dx", "marmotta", "prova_freno", "numero", "Combo_permissivo", "Combo_v",
                                 "itinerario", "triangolo", "avanzamento", "avvio", "Combo_tabella", "prog_km", "pl_prot", "scritta_bis_ter"})
            for (int t = 1; t <= binari; ++t) {
                attesi << QStringLiteral("%1(%2)").arg(QLatin1String(riga)).arg(t);
                if (QLatin1String(riga) == QLatin1String("prog_km")) attesi << QStringLiteral("prog_m(%1)").arg(t);
            }
        // The distance box waits, disabled, for its check box.
        attesi << QStringLiteral("Check1(0)") << QStringLiteral("Check1(1)") << QStringLiteral("Check1(2)");
        auto* pannello = f->findChild<QWidget*>(QStringLiteral("pannello_binari"));
        QStringList giro, letti, fuori_vista;
        int primo = -1, ultimo = -1;
        for (int i = 0; i < 300; ++i) {
            QTest::keyClick(f->window()->windowHandle(), Qt::Key_Tab);
            QWidget* w = prova::fuoco();
            if (!w || w == command3 || !f->isAncestorOf(w)) break;
            giro << prova::nome_di(w);
            if (!pannello->isAncestorOf(w)) continue;
            if (primo < 0) primo = i;
            ultimo = i;
            letti << prova::nome_di(w);
            // Whole in sight: within every widget round it, the columns' region and the panel's as they scroll.
            const QRect proprio(w->mapToGlobal(QPoint(0, 0)), w->size());
            QRect visibile = proprio;
            for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) visibile &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
            if (visibile != proprio) fuori_vista << prova::nome_di(w);
        }
        EXPECT_EQ(letti.join(QLatin1Char(' ')).toStdString(), attesi.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(ultimo - primo + 1, letti.size()) << "one stretch: " << giro.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(fuori_vista.join(QLatin1Char(' ')).toStdString(), "");
        if (binari == 5 && QLatin1String(GetParam()) == QLatin1String("1024x768")) {
            auto* colonne = f->findChild<QScrollArea*>(QStringLiteral("area_colonne"));
            ASSERT_TRUE(colonne);
            EXPECT_GT(colonne->horizontalScrollBar()->maximum(), 0) << "on this screen the five columns scroll across";
        }

        command3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(command3, Qt::Key_Space);
        assesta();
        ASSERT_EQ(command3->accessibleName(), QStringLiteral("Impostazioni segnali"));
        const std::vector<QWidget*> di_nuovo = dallo_scambio();
        EXPECT_EQ(prova::nomi(di_nuovo).toStdString(), prova::nomi(vista_stazione).toStdString());
    }
}

// A group whose choice the window set (a loaded station, New) is entered by Tab and Shift+Tab at that choice.
TEST_P(StazioniSulloSchermo, TabEntraInUnGruppoSullaScelta)
{
    clic("Nuovo");
    struct Caso {
        const char* scelta;
        const char* da;  // the control Tab or Shift+Tab leaves for the group
        bool indietro;
    };
    const Caso casi[] = {
        {"Option12", "Combostazione", false},
        {"Option8", "Combostazione", false},
        {"Option17", "var_6", false},
        {"Option5", "Option1", false},
        {"Option7", "Combostazione", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scelta);
        auto* scelta = f->findChild<QRadioButton*>(QLatin1String(c.scelta));
        ASSERT_TRUE(scelta);
        scelta->setChecked(true);
        assesta();
        QWidget* da = f->findChild<QWidget*>(QLatin1String(c.da));
        ASSERT_TRUE(da && da->isVisible());
        da->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f->window()->windowHandle(), c.indietro ? Qt::Key_Backtab : Qt::Key_Tab, c.indietro ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(prova::nome_di(QApplication::focusWidget()).toStdString(), c.scelta);
    }
}

// The interfaces a screen reader finds going down the tree from `i`, itself first, each with the one it came from.
void discendenti(QAccessibleInterface* i, QAccessibleInterface* da, std::vector<std::pair<QAccessibleInterface*, QAccessibleInterface*>>& trovati)
{
    if (!i) return;
    trovati.push_back({i, da});
    for (int k = 0; k < i->childCount(); ++k) discendenti(i->child(k), i, trovati);
}

// The panel of a three- and a five-track station: a screen reader going down the window's tree finds, in the
// group "Impostazioni segnali", each track's title shown as a label, where it shows over its column, and its way
// back up to the group; the columns scroll across only where those shown do not stand whole in their room.
TEST_P(StazioniSulloSchermo, ITitoliDeiBinariSiLeggonoSopraLeColonneCheScorronoSoloSeNonStannoIntere)
{
    QStringList d;
    for (int binari : {3, 5}) {
        const QString caso = QStringLiteral("%1 binari: ").arg(binari);
        ASSERT_NO_FATAL_FAILURE(nuova_stazione(binari));
        ASSERT_NO_FATAL_FAILURE(clic("Command3"));
        std::vector<std::pair<QAccessibleInterface*, QAccessibleInterface*>> albero;
        discendenti(QAccessible::queryAccessibleInterface(f), nullptr, albero);
        const auto gruppo = std::find_if(albero.begin(), albero.end(), [](const auto& n) {
            return n.first->text(QAccessible::Name) == QLatin1String("Impostazioni segnali") && n.first->role() != QAccessible::Button;
        });
        ASSERT_NE(gruppo, albero.end());
        std::vector<std::pair<QAccessibleInterface*, QAccessibleInterface*>> nel_gruppo;
        discendenti(gruppo->first, nullptr, nel_gruppo);
        QStringList titoli;
        for (const auto& [i, da] : nel_gruppo) {
            if (i->role() != QAccessible::StaticText || !i->text(QAccessible::Name).startsWith(QLatin1String("BINARIO"))) continue;
            titoli << i->text(QAccessible::Name);
            auto* etichetta = qobject_cast<QWidget*>(i->object());
            const int t = etichetta ? etichetta->objectName().mid(12, 1).toInt() : 0;
            auto* colonna = f->findChild<QWidget*>(QStringLiteral("Combo_1(%1)").arg(t));
            if (!colonna || i->rect() != QRect(etichetta->mapToGlobal(QPoint(0, 0)), etichetta->size()) ||
                i->rect().left() != colonna->mapToGlobal(QPoint(0, 0)).x())
                d << caso + i->text(QAccessible::Name) + QStringLiteral(" non sopra la sua colonna");
            QAccessibleInterface* su = i;
            while (su && su->object() != gruppo->first->object()) {
                QAccessibleInterface* p = su->parent();
                if (!p || p->indexOfChild(su) < 0) d << caso + i->text(QAccessible::Name) + QStringLiteral(" senza via verso il gruppo");
                if (!p || p->indexOfChild(su) < 0) break;
                su = p;
            }
        }
        QStringList attesi;
        for (int t = 1; t <= binari; ++t) attesi << QStringLiteral("BINARIO %1").arg(t);
        if (titoli != attesi) d << caso + QStringLiteral("titoli letti: ") + titoli.join(QStringLiteral(", "));

        auto* area = f->findChild<QScrollArea*>(QStringLiteral("area_colonne"));
        ASSERT_TRUE(area);
        QScrollBar* barra = area->horizontalScrollBar();
        barra->setValue(barra->minimum());
        assesta();
        bool interi = true;
        const QRect vista(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
        for (QWidget* w : area->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && !vista.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))) interi = false;
        if (barra->isVisible() == interi)
            d << caso + QStringLiteral("barra %1 con le colonne %2 (0-%3)")
                            .arg(barra->isVisible() ? QStringLiteral("mostrata") : QStringLiteral("nascosta"),
                                 interi ? QStringLiteral("intere") : QStringLiteral("tagliate"))
                            .arg(barra->maximum());
        prova.finestra->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/stazioni_binari_%1_%2.png").arg(binari).arg(QLatin1String(GetParam())));
    }
    EXPECT_EQ(d.join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Schermi, StazioniSulloSchermo, ::testing::Values("1024x768", "1366x768"), [](const auto& info) {
    std::string n = info.param;
    std::replace(n.begin(), n.end(), 'x', '_');
    return n;
});

}  // namespace
