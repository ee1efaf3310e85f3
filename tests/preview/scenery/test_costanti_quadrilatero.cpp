// A mountain face is judged beyond the view's left edge by where its sloping right edge reaches 3 m up, not by its foot.
#include "../track/banco_prova.h"
#include "preview/scenery/quadrilatero.h"
#include "preview/scenery/stato_paesaggio.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

TEST(CostantiQuadrilatero, PuntoAAltezzaDOcchio) {
    // Observer at 1000.5 m looking along +y; the left edge of the view at y = 1100 lies at x = -0.68 x 99.5.
    // The right edge runs from its foot at x = -20 (inside) to its top at x = -120 (beyond) at height z: its
    // 3 m point lies at the fraction 3 / z of the way, and on the view's edge at the fraction q.
    const double q = (0.68 * 99.5 - 20) / 100;
    struct Caso {
        double altezza;
        bool disegnata;
    };
    // A little higher than 3 / q: the 3 m point falls short of the edge and the face is drawn, cut;
    // a little lower: the point lies beyond the edge with the top, and the face is left out.
    for (const Caso c : {Caso{3.1 / q, true}, Caso{2.9 / q, false}}) {
        prova_binario::BancoRegistrato b(1000.5);
        auto& v = b.s.paesaggio.prendi().vertici_3d;
        v[1] = {-20, 1100, 0};
        v[2] = {-40, 1100, 0};
        v[3] = {-140, 1100, c.altezza};
        v[4] = {-120, 1100, c.altezza};
        const int n = paesaggio::disegna_quadrilatero(b.s, 1, 2, 3, 4, 0x111111, 0x222222);
        EXPECT_EQ(n > 0, c.disegnata) << c.altezza;
        EXPECT_EQ(b.chiamate("Polygon").size(), c.disegnata ? 1u : 0u) << c.altezza;
    }
}

}  // namespace
