// The projected quadrilateral of a mountain face: rejection, the cut at one edge of the view, the corner order, the guarded heights.
#include "../track/banco_prova.h"
#include "preview/scenery/quadrilatero.h"
#include "preview/scenery/stato_paesaggio.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace preview;
using namespace preview::paesaggio;

namespace {

// The observer at 1000.5 m on a straight route along +y (x = 0), looking ahead.
struct Faccia : prova_binario::BancoRegistrato {
    Faccia() : BancoRegistrato(1000.5) {}
    std::vector<PuntoGdi> disegna(Punto3d a, Punto3d b, Punto3d c, Punto3d d) {
        s.paesaggio.prendi().vertici_3d[1] = a;
        s.paesaggio.prendi().vertici_3d[2] = b;
        s.paesaggio.prendi().vertici_3d[3] = c;
        s.paesaggio.prendi().vertici_3d[4] = d;
        r.azzera();
        const int n = disegna_quadrilatero(s, 1, 2, 3, 4, 0x111111, 0x222222);
        const auto poligoni = chiamate("Polygon");
        if (n == 0) {
            EXPECT_TRUE(r.chiamate().empty()) << "a rejected face touches nothing";
            return {};
        }
        EXPECT_EQ(poligoni.size(), 1u);
        EXPECT_EQ(s.superficie->penna(), 0x111111);
        EXPECT_EQ(s.superficie->riempimento(), 0x222222);
        return {s.punti_poligono.begin(), s.punti_poligono.begin() + n};
    }
    PuntoGdi p(double x, double y, double z) const { return proietta_punto_3d(s, {x, y, z}); }
};

void vicino(const PuntoGdi& a, const PuntoGdi& b, const char* che) {
    EXPECT_NEAR(a.x, b.x, 1) << che;
    EXPECT_NEAR(a.y, b.y, 1) << che;
}

// The x of a point at y on the left edge of the view (bearing atan 0.68).
double bordo_sinistro(double y) { return -0.68 * (y - 1000.5); }

}  // namespace

TEST(Quadrilatero, FacciaInVistaIQuattroAngoliInOrdine) {
    Faccia f;
    const auto punti = f.disegna({10, 1100, 0}, {-10, 1100, 0}, {-10, 1100, 20}, {10, 1100, 20});
    ASSERT_EQ(punti.size(), 4u);
    EXPECT_EQ(punti[0], f.p(10, 1100, 0));
    EXPECT_EQ(punti[1], f.p(-10, 1100, 0));
    EXPECT_EQ(punti[2], f.p(-10, 1100, 20));
    EXPECT_EQ(punti[3], f.p(10, 1100, 20));
    EXPECT_GT(punti[0].x, punti[1].x) << "A is the bottom right corner";
    EXPECT_LT(punti[2].y, punti[1].y) << "C stands above B";
}

TEST(Quadrilatero, FacceScartate) {
    struct Caso {
        Punto3d a, b, c, d;
        bool disegnata;
        const char* regola;
    } casi[] = {
        {{-10, 1100, 0}, {10, 1100, 0}, {10, 1100, 20}, {-10, 1100, 20}, false, "seen from behind"},
        {{-300, 1100, 0}, {-400, 1100, 0}, {-400, 1100, 20}, {-300, 1100, 20}, false, "wholly beyond the left edge"},
        {{400, 1100, 0}, {300, 1100, 0}, {300, 1100, 20}, {400, 1100, 20}, false, "wholly beyond the right edge"},
        // Bottom right 0.5 m left of bottom left at 100 m: about 0.005 rad edge-on.
        {{-0.25, 1100, 0}, {0.25, 1100, 0}, {0.25, 1100, 20}, {-0.25, 1100, 20}, true, "edge-on within 0.01 rad"},
        {{-1.5, 1100, 0}, {1.5, 1100, 0}, {1.5, 1100, 20}, {-1.5, 1100, 20}, false, "0.03 rad from behind"},
    };
    for (const auto& c : casi) {
        Faccia f;
        EXPECT_EQ(!f.disegna(c.a, c.b, c.c, c.d).empty(), c.disegnata) << c.regola;
    }
}

TEST(Quadrilatero, TagliataAlBordoSinistro) {
    Faccia f;
    // Only B lies beyond the left edge: A, X(AB), X(BC), C, D.
    const auto punti = f.disegna({20, 1100, 0}, {-300, 1100, 0}, {-20, 1100, 30}, {20, 1100, 30});
    ASSERT_EQ(punti.size(), 5u);
    EXPECT_EQ(punti[0], f.p(20, 1100, 0));
    vicino(punti[1], f.p(bordo_sinistro(1100), 1100, 0), "X(AB) on the ground");
    const double x = bordo_sinistro(1100);
    vicino(punti[2], f.p(x, 1100, (x + 300) * 30 / 280), "X(BC), its height along the edge");
    EXPECT_EQ(punti[3], f.p(-20, 1100, 30));
    EXPECT_EQ(punti[4], f.p(20, 1100, 30));
}

TEST(Quadrilatero, TagliataAlBordoDestro) {
    Faccia f;
    // C and D beyond the right edge: A, B, X(BC), X(DA).
    const auto punti = f.disegna({20, 1100, 0}, {-20, 1100, 0}, {400, 1100, 30}, {400, 1100, 30});
    ASSERT_EQ(punti.size(), 4u);
    EXPECT_EQ(punti[0], f.p(20, 1100, 0));
    EXPECT_EQ(punti[1], f.p(-20, 1100, 0));
    EXPECT_LT(punti[2].y, punti[1].y);
    EXPECT_LT(punti[3].y, punti[0].y);
}

TEST(Quadrilatero, OltreEntrambiIBordiSiTagliaSoloASinistra) {
    Faccia f;
    const auto punti = f.disegna({300, 1100, 0}, {-300, 1100, 0}, {-300, 1100, 30}, {300, 1100, 30});
    ASSERT_EQ(punti.size(), 4u);
    EXPECT_EQ(punti[0], f.p(300, 1100, 0));
    vicino(punti[1], f.p(bordo_sinistro(1100), 1100, 0), "X(AB)");
    vicino(punti[2], f.p(bordo_sinistro(1100), 1100, 30), "X(CD)");
    EXPECT_EQ(punti[3], f.p(300, 1100, 30)) << "the right corners stay, beyond the frame";
}

TEST(Quadrilatero, AltezzeSenzaDivisioniPerZero) {
    {
        // Edge BC runs along y only: its crossing height follows y.
        Faccia f;
        const auto punti = f.disegna({20, 1100, 0}, {-300, 1100, 0}, {-300, 2000, 40}, {20, 2000, 40});
        ASSERT_EQ(punti.size(), 5u);
        const double y = 1000.5 + 300 / 0.68;
        vicino(punti[2], f.p(-300, y, (y - 1100) * 40 / 900), "X(BC) of an edge with one x");
    }
    {
        // A top corner on the ground: no eye-height point, the corner's own place.
        Faccia f;
        const auto punti = f.disegna({10, 1100, 0}, {-10, 1100, 0}, {-10, 1100, 20}, {10, 1100, 0});
        ASSERT_EQ(punti.size(), 4u);
        for (const auto& q : punti) EXPECT_LT(std::abs(q.x) + std::abs(q.y), 5000) << "finite pixels";
    }
}
