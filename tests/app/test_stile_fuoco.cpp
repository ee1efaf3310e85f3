// The program's style shows where the focus is on a scroll bar and on a grid, which the platform's style draws alike either
// way, and opens a list's entries whole.
#include "app/stile_fuoco.h"

#include "servizi_prova.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QWidget* barra()
{
    auto* b = new QScrollBar(Qt::Horizontal);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

// A grid with a selected row, as a window's grid stands once it shows its rows.
QWidget* griglia()
{
    auto* g = new QTableView;
    auto* modello = new QStandardItemModel(3, 2, g);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) modello->setItem(r, c, new QStandardItem(QString::number(r * 2 + c)));
    g->setModel(modello);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->selectRow(0);
    return g;
}

// The control drawn with the focus on it and with the focus on the box beside it.
std::pair<QImage, QImage> con_e_senza_fuoco(QStyle* stile, const std::function<QWidget*()>& fai)
{
    QWidget finestra;
    auto* strato = new QVBoxLayout(&finestra);
    QWidget* controllo = fai();
    auto* casella = new QLineEdit;
    for (QWidget* w : {controllo, static_cast<QWidget*>(casella)}) {
        w->setStyle(stile);
        strato->addWidget(w);
    }
    finestra.resize(300, 200);
    finestra.show();
    finestra.activateWindow();
    QApplication::setActiveWindow(&finestra);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
    controllo->setFocus();
    EXPECT_TRUE(controllo->hasFocus());
    const QImage con = controllo->grab().toImage();
    casella->setFocus();
    const QImage senza = controllo->grab().toImage();
    return {con, senza};
}

}  // namespace

TEST(StileFuoco, IlControlloConIlFuocoSiVede)
{
    prova::applicazione();
    const struct {
        const char* controllo;
        std::function<QWidget*()> fai;
        bool uguale_nella_piattaforma;  // the platform's style draws it alike with the focus and without
    } casi[] = {{"barra", barra, true}, {"griglia", griglia, false}};  // a grid's selected row changes its colour
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.controllo);
        QStyle* piattaforma = QStyleFactory::create(QStringLiteral("Fusion"));
        ASSERT_TRUE(piattaforma);
        const QColor evidenza = QApplication::palette().color(QPalette::Highlight);
        const auto [prima, dopo] = con_e_senza_fuoco(piattaforma, caso.fai);
        if (caso.uguale_nella_piattaforma) { EXPECT_EQ(prima, dopo) << "the platform's style draws the focused control as any other"; }
        EXPECT_NE(prima.pixelColor(1, prima.height() / 2), evidenza) << "the platform's style marks no focused control at its edge";
        app::StileFuoco nostro(QStyleFactory::create(QStringLiteral("Fusion")));
        const auto [con, senza] = con_e_senza_fuoco(&nostro, caso.fai);
        EXPECT_NE(senza.pixelColor(1, senza.height() / 2), evidenza) << "no mark without the focus";
        EXPECT_EQ(con.pixelColor(1, con.height() / 2), evidenza) << "the frame at the left edge";
        EXPECT_EQ(con.pixelColor(con.width() - 2, con.height() / 2), evidenza) << "the frame at the right edge";
        EXPECT_EQ(con.pixelColor(con.width() / 2, con.height() - 2), evidenza) << "the frame at the bottom";
        delete piattaforma;
    }
}

// A list's drop-down is as wide as its widest entry, where the screen has room: "Verde lampeggiante (fase 1)" is not
// cut to "Verde lam… (fase 1)" in a narrow list. A list wider than its entries, and a list the platform opens as a
// menu (not editable), open as the platform opens them.
TEST(StileFuoco, LeVociDiUnElencoApertoSonoIntere)
{
    prova::applicazione();
    const QString lunga = QStringLiteral("Fermata su binario unico con banchina a sinistra, lunga");
    const struct {
        const char* caso;
        bool modificabile;
        int larghezza;  // of the list
        int voci;       // entries besides the long ones
        int ripeti;     // the long entry, written so many times over
    } casi[] = {
        {"elenco stretto", true, 80, 0, 1},
        {"elenco stretto con la barra di scorrimento", true, 80, 20, 1},
        {"voce piu larga dello schermo", true, 80, 0, 8},
        {"elenco piu largo delle voci", true, 500, 0, 1},
        {"elenco non modificabile", false, 80, 0, 1},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        int larghezze[2] = {};  // the drop-down's, with the platform's style and with the program's
        for (int nostro = 0; nostro < 2; ++nostro) {
            // The program's style owns the platform's it is made of.
            std::unique_ptr<QStyle> stile(QStyleFactory::create(QStringLiteral("Fusion")));
            ASSERT_TRUE(stile);
            if (nostro) stile = std::make_unique<app::StileFuoco>(stile.release());
            QWidget finestra;
            finestra.resize(caso.larghezza + 40, 100);
            auto* elenco = new QComboBox(&finestra);
            elenco->setStyle(stile.get());
            elenco->setEditable(caso.modificabile);
            elenco->setGeometry(10, 10, caso.larghezza, 25);
            elenco->addItem(QStringLiteral("Verde lampeggiante (fase 1)"));
            elenco->addItem(QStringList(caso.ripeti, lunga).join(QLatin1Char(' ')));
            for (int v = 0; v < caso.voci; ++v) elenco->addItem(QStringLiteral("Rosso %1").arg(v));
            finestra.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
            // The arrow at the list's right end opens it.
            QTest::mouseClick(elenco, Qt::LeftButton, {}, QPoint(elenco->width() - 6, elenco->height() / 2));
            QAbstractItemView* vista = elenco->view();
            ASSERT_TRUE(QTest::qWaitFor([&] { return vista->isVisible(); }));
            QWidget* discesa = vista->window();
            larghezze[nostro] = discesa->width();
            if (nostro && caso.modificabile) {
                const int schermo = elenco->screen()->availableGeometry().width();
                int piu_larga = 0;
                QStyleOptionViewItem opzione;
                opzione.initFrom(vista);
                for (int r = 0; r < elenco->count(); ++r) {
                    const QModelIndex voce = elenco->model()->index(r, 0);
                    piu_larga = std::max(piu_larga, vista->itemDelegateForIndex(voce)->sizeHint(opzione, voce).width());
                }
                EXPECT_LE(discesa->width(), schermo);
                EXPECT_GE(discesa->width(), elenco->width());
                if (discesa->width() < schermo) {
                    EXPECT_GE(vista->viewport()->width(), piu_larga);
                } else {
                    EXPECT_GE(discesa->x(), elenco->screen()->availableGeometry().x());
                }
            }
            elenco->hidePopup();
            delete elenco;
        }
        if (!caso.modificabile || caso.larghezza >= 500) {
            EXPECT_EQ(larghezze[1], larghezze[0]) << "as the platform opens it";
        }
    }
}
