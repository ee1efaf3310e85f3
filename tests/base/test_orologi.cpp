// Tests of the clocks: the one set by hand and the real one.
#include "base/orologi.h"

#include <gtest/gtest.h>

namespace {

TEST(Orologi, ManualeAvanzaEDAvvolgeA32Bit)
{
    const QDateTime inizio(QDate(2026, 3, 1), QTime(10, 0));
    base::OrologioManuale orologio(inizio, 0xFFFFFFF0u);
    orologio.avanza(0x20);
    EXPECT_EQ(orologio.millisecondi(), 0x10u);
    EXPECT_EQ(orologio.adesso(), inizio.addMSecs(0x20));

    orologio.imposta_millisecondi(5);
    orologio.imposta_passo_lettura(10);
    const base::Orologio& seam = orologio;
    EXPECT_EQ(seam.millisecondi(), 5u);
    EXPECT_EQ(seam.millisecondi(), 15u);
    EXPECT_EQ(seam.millisecondi(), 25u);
}

TEST(Orologi, SistemaDaLOraDellaMacchina)
{
    const base::OrologioSistema orologio;
    const QDateTime prima = QDateTime::currentDateTime();
    const QDateTime letta = orologio.adesso();
    EXPECT_GE(letta, prima);
    EXPECT_LE(letta, QDateTime::currentDateTime());
    const std::uint32_t t0 = orologio.millisecondi();
    EXPECT_GE(orologio.millisecondi(), t0);
}

}  // namespace
