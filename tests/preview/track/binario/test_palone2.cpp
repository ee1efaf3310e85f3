// Tests of the type-2 portal: what is drawn at which distance, the board boxes it sets, and a screenshot of a line with portals.
#include "../banco_prova.h"
#include "../vista_prova.h"

#include "preview/track/binario/paloni_parti.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

struct BancoPalone2 : prova_binario::BancoRegistrato {
    BancoPalone2() {
        proietta_punto_binario(s, 1100, 1.5, 8.0, -1);
        s.punto_schermo_x -= 6 * s.larghezza_proiettata;
        s.linea_aerea.poligonazione = 0.2;
    }
    QStringList a(int distanza) {
        r.azzera();
        s.distanza_in_esame_intera = distanza;
        s.distanza_in_esame = distanza;
        binario::palone2(s);
        return disegni();
    }
};

TEST(Palone2, ParticolariSecondoLaDistanza) {
    BancoPalone2 b;
    const QString PL = QStringLiteral("Polyline"), PG = QStringLiteral("Polygon"), PP = QStringLiteral("PolyPolygon"),
                  PPL = QStringLiteral("PolyPolyline"), R = QStringLiteral("Rectangle");
    // 400 m: the outline, its thickness passes and the two gussets only.
    const QStringList lontano = b.a(400);
    EXPECT_EQ(lontano.count(PP), 0);
    EXPECT_EQ(lontano.count(PG), 2);
    EXPECT_EQ(b.r.chiamate()[2].numeri.size(), 4u * 2);  // from 250 m on, legs and beam as one line
    // 250 m: the first outline is the four-point line of legs and beam; brackets, arms, ties, blocks, insulators and feet.
    const QStringList medio = b.a(250);
    EXPECT_EQ(medio.count(PPL), 0);
    EXPECT_EQ(medio.count(PP), 3);       // brackets, arms, insulators
    EXPECT_EQ(medio.count(PG), 2 + 2);   // gussets and ties
    EXPECT_EQ(medio.count(R), 2 + 2);    // blocks and foundations
    EXPECT_EQ(b.a(300).count(PP), 1);    // only the brackets
    EXPECT_EQ(b.a(199).count(PPL), 1 + static_cast<int>(arrotonda(std::pow(0.04 * b.s.larghezza_proiettata, 1.7))));
    EXPECT_EQ(b.a(200).count(PPL), 0);
    // The boards hang on the portal's legs.
    EXPECT_EQ(b.s.linea_aerea.palo_sinistro_x, arrotonda(b.s.punto_schermo_x - 0.17 * b.s.larghezza_proiettata));
    EXPECT_EQ(b.s.linea_aerea.palo_destro_x, arrotonda(b.s.punto_schermo_x + 13.02 * b.s.larghezza_proiettata));
}

TEST(Palone2, UnaSchermataConIPortali) {
    auto m = prova::percorso_dritto(20000);
    prova_binario::metti(*m, 19, 130, 2);
    prova_binario::Vista v(std::move(m));
    v.disegna(1000);
    v.disegna(1000);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("portali"));
    EXPECT_GT(v.registro->nomi().count(QStringLiteral("PolyPolygon")), 3);
}

}  // namespace
