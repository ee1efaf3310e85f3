// The tunnel bore's section arch against its own angles: 18 points from -0.6981 rad in steps of 0.26692, at several distances.
#include "../track/costanti_prova.h"
#include "preview/engine/geometria/fette.h"
#include "preview/scenery/gallerie.h"
#include "preview/scenery/stato_paesaggio.h"
#include "vista_paesaggio.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::p;
using prova_costanti::punti;

namespace {

TEST(CostantiGallerie, LArcoDellaPrimaSezione) {
    // Observers for whom the section at 1300 m is the only arch drawn, so the arch's stored frame is its own.
    for (double o : {1000.5, 1270.5, 1280.5, 1285.5, 1290.5}) {
        prova_paesaggio::BancoGalleria b(o, 500, 1500, 2);
        entra_fetta(b.s, 1300);
        paesaggio::galleria_prospettiva(b.s);
        const auto& t = b.s.paesaggio.prendi();
        std::vector<PuntoGdi> arco;
        for (int k = 0; k <= 17; ++k) {
            const double a = -0.6981 + 0.26692 * k;
            arco.push_back(p(t.arco_x + (6 * std::cos(a) + 2) * t.arco_larghezza, t.arco_y - 6 * std::sin(a) * t.arco_altezza));
        }
        const auto poligoni = b.chiamate("Polygon");
        ASSERT_EQ(poligoni.size(), 1u) << o;
        EXPECT_EQ(punti(poligoni[0]), arco) << o;
    }
}

}  // namespace
