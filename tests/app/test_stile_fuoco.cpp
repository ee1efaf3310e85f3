// The program's style shows where the focus is on a scroll bar and on a grid, which the platform's style draws alike either way.
#include "app/stile_fuoco.h"

#include "servizi_prova.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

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
