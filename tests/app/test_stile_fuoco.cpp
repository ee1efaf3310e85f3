// The program's style shows where the focus is on a scroll bar, which the platform's style draws alike either way.
#include "app/stile_fuoco.h"

#include "servizi_prova.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The bar drawn with the focus on it and with the focus on the box beside it.
std::pair<QImage, QImage> con_e_senza_fuoco(QStyle* stile)
{
    QWidget finestra;
    auto* strato = new QVBoxLayout(&finestra);
    auto* barra = new QScrollBar(Qt::Horizontal);
    auto* casella = new QLineEdit;
    barra->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* w : {static_cast<QWidget*>(barra), static_cast<QWidget*>(casella)}) {
        w->setStyle(stile);
        strato->addWidget(w);
    }
    finestra.resize(300, 80);
    finestra.show();
    finestra.activateWindow();
    QApplication::setActiveWindow(&finestra);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
    barra->setFocus();
    EXPECT_TRUE(barra->hasFocus());
    const QImage con = barra->grab().toImage();
    casella->setFocus();
    const QImage senza = barra->grab().toImage();
    return {con, senza};
}

}  // namespace

TEST(StileFuoco, LaBarraConIlFuocoSiVede)
{
    prova::applicazione();
    QStyle* piattaforma = QStyleFactory::create(QStringLiteral("Fusion"));
    ASSERT_TRUE(piattaforma);
    const auto [prima, dopo] = con_e_senza_fuoco(piattaforma);
    EXPECT_EQ(prima, dopo) << "the platform's style draws the focused bar as any other";
    app::StileFuoco nostro(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto [con, senza] = con_e_senza_fuoco(&nostro);
    EXPECT_NE(con, senza);
    EXPECT_EQ(con.pixelColor(1, con.height() / 2), QApplication::palette().color(QPalette::Highlight)) << "the frame at the bar's edge";
    delete piattaforma;
}
