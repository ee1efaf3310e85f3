// The frame from the keyboard: the grid's highlight is the row the commands work on, Tab and Enter move from control
// to control, Escape drops a new object, and the first focus and the focus after New are where the author types.
#include "banco_frame.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace editors;

namespace {

DescrittoreEditore velocita()
{
    DescrittoreEditore d;
    d.codice = 317;
    d.campi = {casella_campo("var_1", "Velocità", "", "0"), casella_campo("var_2", "Altro", "", "0")};
    d.aiuto = QStringLiteral("Aiuto della finestra");
    return d;
}

class Tastiera : public BancoFrame {
protected:
    // The window shown and active, as the author finds it, with rows at 1000, 2000 and 3000.
    FinestraEditore& con_tre_righe(DescrittoreEditore d = velocita())
    {
        for (int p : {1000, 2000, 3000})
            amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1) "
                                               "VALUES (%1, %2, %3, %4)").arg(treno).arg(d.codice).arg(p).arg(p / 10));
        auto& f = apri(std::move(d), 500);
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        return f;
    }
    static QWidget* fuoco() { return QApplication::focusWidget(); }
    static QString nome_fuoco() { return fuoco() ? fuoco()->objectName() : QStringLiteral("(nessuno)"); }
};

}  // namespace

TEST_F(Tastiera, LaRigaEvidenziataDaiTastiEQuellaCheSiElimina)
{
    auto& f = con_tre_righe();
    auto* g = f.griglia();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 1)).center());
    EXPECT_EQ(f.casella(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("2000"));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(f.casella(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("3000")) << "the arrow loads the row it highlights";
    EXPECT_EQ(f.casella(QStringLiteral("var_1"))->text(), QStringLiteral("300"));
    QTest::mouseClick(f.Elimina(), Qt::LeftButton);
    EXPECT_EQ(righe("SELECT posizione_oggetto FROM tabella_oggetti ORDER BY posizione_oggetto"), QStringList({"1000", "2000"}));
}

TEST_F(Tastiera, InvioESpazioCaricanoLaRigaETabEsceDallaGriglia)
{
    auto& f = con_tre_righe();
    auto* g = f.griglia();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 1)).center());
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(f.casella(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("2000"));
    // The view moved elsewhere highlights no row; back in the grid, Enter, and Space, load the row it marks.
    for (auto tasto : {Qt::Key_Return, Qt::Key_Space}) {
        ASSERT_TRUE(doppi::tab_fino_a(f.posizione()));
        f.posizione()->selectAll();
        QTest::keyClicks(f.posizione(), QStringLiteral("100"));
        QTest::keyClick(f.posizione(), Qt::Key_Return);
        EXPECT_TRUE(f.casella(QStringLiteral("var_1"))->isHidden());
        EXPECT_FALSE(g->currentIndex().isValid()) << tasto;
        ASSERT_TRUE(doppi::tab_fino_a(g));
        QTest::keyClick(g, tasto);
        EXPECT_EQ(f.casella(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1000")) << tasto;
        EXPECT_TRUE(f.casella(QStringLiteral("var_1"))->isVisible()) << tasto;
        EXPECT_TRUE(g->selectionModel()->isRowSelected(0)) << tasto;
    }
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_NE(fuoco(), g) << "Tab leaves the grid rather than walk its cells";
    EXPECT_EQ(g->currentIndex().row(), 0);
}

// A move of the view to a place with no object, by a stepping button or a typed position, leaves no row current or
// highlighted; the first arrow in the grid then shows the first row, and the next goes on from it.
TEST_F(Tastiera, LaVistaSenzaOggettoNonEvidenziaRigheELaFrecciaPartiDallaPrima)
{
    struct Caso {
        const char* pulsante;  // the stepping button pressed; null: `vista` typed into the position box
        const char* vista;
        Qt::Key freccia;
    };
    const Caso casi[] = {
        {"Avanti", nullptr, Qt::Key_Down}, {"Indietro", nullptr, Qt::Key_Up}, {nullptr, "1500", Qt::Key_Down}, {nullptr, "100", Qt::Key_Up},
    };
    auto& f = con_tre_righe();
    auto* g = f.griglia();
    QLineEdit* posizione_oggetto = f.casella(QStringLiteral("posizione_oggetto"));
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pulsante ? c.pulsante : c.vista);
        // From the last row, shown and highlighted through the grid.
        ASSERT_TRUE(doppi::tab_fino_a(g));
        QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
        ASSERT_EQ(posizione_oggetto->text(), QStringLiteral("3000"));
        if (c.pulsante) {
            ASSERT_TRUE(doppi::premi(f.findChild<QPushButton*>(QLatin1String(c.pulsante))));
        } else {
            ASSERT_TRUE(doppi::tab_fino_a(f.posizione()));
            f.posizione()->selectAll();
            QTest::keyClicks(f.posizione(), QLatin1String(c.vista));
            QTest::keyClick(f.posizione(), Qt::Key_Return);
        }
        ASSERT_TRUE(f.casella(QStringLiteral("var_1"))->isHidden()) << "no object at " << f.posizione()->text().toStdString();
        EXPECT_FALSE(g->currentIndex().isValid());
        EXPECT_FALSE(g->selectionModel()->hasSelection());
        ASSERT_TRUE(doppi::tab_fino_a(g));
        EXPECT_FALSE(g->selectionModel()->hasSelection()) << "getting the focus highlights nothing";
        EXPECT_TRUE(f.casella(QStringLiteral("var_1"))->isHidden()) << "nor loads anything";
        QTest::keyClick(g, c.freccia);
        EXPECT_EQ(posizione_oggetto->text(), QStringLiteral("1000"));
        EXPECT_TRUE(g->selectionModel()->isRowSelected(0));
        QTest::keyClick(g, Qt::Key_Down);
        EXPECT_EQ(posizione_oggetto->text(), QStringLiteral("2000"));
        EXPECT_EQ(g->currentIndex().row(), 1);
    }
}

TEST_F(Tastiera, IlPrimoFuocoELaPosizioneEInvioPassaAllaCasellaSeguente)
{
    auto& f = con_tre_righe();
    EXPECT_EQ(nome_fuoco(), QStringLiteral("posizione")) << "never the grid";
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    EXPECT_EQ(nome_fuoco(), QStringLiteral("var_1")) << "New puts the focus on the first value box";
    QTest::keyClick(f.casella(QStringLiteral("var_1")), Qt::Key_Return);
    EXPECT_EQ(nome_fuoco(), QStringLiteral("var_2"));
    // Escape drops the new object, as leaving would, and the window stays.
    QTest::keyClick(f.casella(QStringLiteral("var_2")), Qt::Key_Escape);
    EXPECT_EQ(f.stato_maschera(), QStringLiteral("inizio"));
    EXPECT_TRUE(f.casella(QStringLiteral("var_1"))->isHidden());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(righe("SELECT count(*) FROM tabella_oggetti"), QStringList({"3"}));
}

TEST_F(Tastiera, TabRaggiungeLeBarreENonSiFermaSuiContenitori)
{
    auto& f = con_tre_righe();
    QStringList catena;
    for (QWidget* w = f.nextInFocusChain(); w != &f; w = w->nextInFocusChain())
        if (w->isVisibleTo(&f) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) catena << w->objectName();
    EXPECT_TRUE(catena.contains(QStringLiteral("HScroll1"))) << catena.join(u' ').toStdString();
    EXPECT_TRUE(catena.contains(QStringLiteral("HScroll4")));
    EXPECT_FALSE(catena.contains(QStringLiteral("area_finestra")));
    EXPECT_FALSE(catena.contains(QStringLiteral("Picture1")));
}

TEST_F(Tastiera, NuovoLasciaIlFuocoEdAiutoConICampiDoveIlDescrittoreLoDice)
{
    DescrittoreEditore d = velocita();
    d.nuovo_lascia_fuoco = true;
    d.aiuto_con_i_campi = true;
    auto& f = con_tre_righe(std::move(d));
    auto* aiuto = f.findChild<QLabel*>(QStringLiteral("Label5"));
    EXPECT_TRUE(aiuto->isHidden()) << "no object at the view: no help";
    f.posizione()->setFocus();
    f.Nuovo()->click();
    EXPECT_EQ(nome_fuoco(), QStringLiteral("posizione"));
    EXPECT_TRUE(aiuto->isVisible());
    QTest::keyClick(f.posizione(), Qt::Key_Escape);
    EXPECT_TRUE(aiuto->isHidden());
}

TEST_F(Tastiera, DopoOgniAggiornamentoLaGrigliaStaSullaRigaMostrata)
{
    auto& f = apri(velocita(), 500);
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    auto* g = f.griglia();
    QLineEdit* var_1 = f.casella(QStringLiteral("var_1"));
    auto salva_a = [&](const char* vista, const char* velocita) {
        ASSERT_TRUE(doppi::tab_fino_a(f.posizione()));
        f.posizione()->selectAll();
        QTest::keyClicks(f.posizione(), QLatin1String(vista));
        QTest::keyClick(f.posizione(), Qt::Key_Return);
        ASSERT_TRUE(doppi::premi(f.Nuovo()));
        QTest::keyClicks(var_1, QLatin1String(velocita));
        ASSERT_TRUE(doppi::premi(f.Salva()));
    };
    salva_a("500", "30");
    EXPECT_EQ(g->currentIndex().row(), 0);
    salva_a("1000", "40");
    ASSERT_EQ(griglia(f).size(), 3);
    EXPECT_EQ(g->currentIndex().row(), 1) << "the grid stands on the row just saved";
    EXPECT_TRUE(g->selectionModel()->isRowSelected(1));
    // Up from there shows the first; Modifica changes only the row shown and highlighted.
    ASSERT_TRUE(doppi::tab_fino_a(g));
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(f.casella(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("500"));
    EXPECT_EQ(var_1->text(), QStringLiteral("30"));
    ASSERT_TRUE(doppi::tab_fino_a(var_1));
    var_1->selectAll();
    QTest::keyClicks(var_1, QStringLiteral("70"));
    ASSERT_TRUE(doppi::premi(f.Modifica()));
    EXPECT_EQ(righe("SELECT posizione_oggetto, var_1 FROM tabella_oggetti ORDER BY posizione_oggetto"), QStringList({"500|70", "1000|40"}));
    EXPECT_EQ(g->currentIndex().row(), 0);
    // A deletion leaves no object shown, and no row highlighted.
    ASSERT_TRUE(doppi::premi(f.Elimina()));
    EXPECT_EQ(righe("SELECT posizione_oggetto FROM tabella_oggetti"), QStringList({"1000"}));
    EXPECT_FALSE(g->currentIndex().isValid());
    EXPECT_FALSE(g->selectionModel()->hasSelection());
}

// A command that gives its place to others never keeps the focus hidden: after Salva the author's next key acts from
// Modifica, after Elimina from Nuovo, also where a box stood over the window while it stored (as a message does).
TEST_F(Tastiera, IlFuocoPassaAlComandoCheNePrendeIlPosto)
{
    for (const bool coperta : {false, true}) {
        SCOPED_TRACE(coperta ? "a window over it while it stores" : "alone");
        auto& f = apri(velocita(), 500);
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        QWidget sopra;
        if (coperta)
            amb.esportazione.dopo = [&sopra] {
                sopra.show();
                sopra.activateWindow();
                QApplication::setActiveWindow(&sopra);
            };
        ASSERT_TRUE(doppi::premi(f.Nuovo()));
        QTest::keyClicks(f.casella(QStringLiteral("var_1")), QStringLiteral("30"));
        ASSERT_TRUE(doppi::premi(f.Salva()));
        sopra.hide();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        ASSERT_EQ(righe("SELECT var_1 FROM tabella_oggetti"), QStringList({"30"}));
        EXPECT_TRUE(f.Salva()->isHidden());
        EXPECT_EQ(fuoco(), f.Modifica()) << nome_fuoco().toStdString();
        QTest::keyClick(fuoco(), Qt::Key_Tab);
        EXPECT_EQ(fuoco(), f.Elimina()) << nome_fuoco().toStdString();
        QTest::keyClick(fuoco(), Qt::Key_Space);
        sopra.hide();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        ASSERT_EQ(righe("SELECT count(*) FROM tabella_oggetti"), QStringList({"0"}));
        EXPECT_EQ(fuoco(), f.Nuovo()) << nome_fuoco().toStdString();
        amb.esportazione.dopo = nullptr;
        f.close();
    }
}
