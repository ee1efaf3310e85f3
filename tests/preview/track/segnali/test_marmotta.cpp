// Tests of dwarf signals: size limits, the closed and open pairs, the dashes of far ones, flashing by the preview's clock, the side.
#include "../banco_prova.h"

#include "preview/track/segnali/marmotta.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

using BancoMarmotta = prova_binario::BancoRegistrato;

TEST(Marmotta, LimitiDiGrandezzaEAspetti) {
    const QString P = QStringLiteral("Polygon"), E = QStringLiteral("Ellipse"), L = QStringLiteral("Polyline");
    struct Caso {
        double scala;
        int aspetto;
        QStringList attesi;
    };
    for (const Caso& c : {Caso{1.49, 1, {}}, Caso{20, 1, {P, E, E}}, Caso{20, 2, {P, E, E}},
                          // 1 pixel lamps: lamp A left out, the pair shown as a dash.
                          Caso{7, 1, {P, L}}, Caso{7, 2, {P, L}}}) {
        BancoMarmotta b;
        binario::disegna_marmotta(b.s, 100, 200, c.scala, c.aspetto);
        EXPECT_EQ(b.disegni(), c.attesi) << c.scala << " " << c.aspetto;
    }
    BancoMarmotta b;
    binario::disegna_marmotta(b.s, 100, 200, 7, 1);
    const auto& trattino = b.r.chiamate().back().numeri;
    EXPECT_EQ(trattino[2] - trattino[0], 4);  // max(2, min(4, 0.7 × 7))
    EXPECT_EQ(trattino[3], trattino[1]);
}

TEST(Marmotta, LampeggiaDueSecondiSuTre) {
    BancoMarmotta b;
    int accese = 0;
    for (int secondo = 0; secondo < 3; ++secondo) {
        b.r.azzera();
        binario::disegna_marmotta(b.s, 100, 200, 20, 3);
        accese += b.disegni().count(QStringLiteral("Ellipse")) == 2 ? 1 : 0;
        b.orologio.avanza(1000);
    }
    EXPECT_EQ(accese, 2);
}

TEST(Marmotta, DallaCellaDellaLineaAiDueLati) {
    BancoMarmotta b;
    b.s.distanza_in_esame_intera = 131;
    binario::disegna_marmotta_linea(b.s, 22, 1, 1);
    EXPECT_TRUE(b.r.chiamate().empty());
    b.s.distanza_in_esame_intera = 100;
    binario::disegna_marmotta_linea(b.s, 22, 1, 1);
    proietta_punto_binario(b.s, 1100, -1.9, 0, 1);
    EXPECT_EQ(b.r.chiamate()[2].numeri[0], arrotonda(b.s.punto_schermo_x));
    EXPECT_DOUBLE_EQ(b.s.distanza_marmotta, 1100 - 1000.5);
}

}  // namespace
