// The coupling scene's first vehicle seen from near: its 3.2 m wide front and the right wall's edge against the width.
#include "../banco_fetta.h"
#include "../costanti_prova.h"

#include "preview/track/ambiente/aggancio.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

TEST(CostantiAggancio, LarghezzaDelPrimoVeicolo) {
    // The vehicle's near end 3 m past the coupling point at 1200 (cell 24), its far end 28 m past it.
    for (double osservatore : {1190.5, 1186.5, 1180.5, 1170.5}) {
        prova_binario::BancoFetta b;
        b.z.s.cartella_programma = prova::cartella_dati();
        b.z.s.luce.luce_diurna = 1;
        // Picture 7, wall points 2 and 3, grey walls and outlines, stretch mode 3.
        prova_scena::metti(*b.m, 24, 75, (2 * 7 + 3) * 40 + 7, 2080, 2080, 2080, 3);
        prova_costanti::a(b.z, osservatore);
        binario::ScenaAggancio a;
        binario::disegna_aggancio(b.z.s, a, 24, 0);
        auto punto = [&](int metro) {
            binario::disegna_aggancio_calcola_posizione(b.z.s, metro);
            return std::array<double, 2>{b.z.s.punto_schermo_x, b.z.s.larghezza_proiettata};
        };
        const auto [xf, lf] = punto(1228);
        const auto [xv, lv] = punto(1203);
        const auto copie = b.chiamate("StretchBlt");
        ASSERT_EQ(copie.size(), 2u) << osservatore;
        EXPECT_EQ(copie[1].numeri[2], prova_costanti::px(3.2 * lv)) << osservatore;
        // The right wall runs from 3.2 m right of the far end's left edge (less a pixel) to the near end's.
        const auto lontano = prova_costanti::px(xf + prova_costanti::px(3.2 * lf) - 1);
        const auto vicino = prova_costanti::px(xv + prova_costanti::px(3.2 * lv) - 1);
        int trovate = 0;
        for (const auto& c : b.chiamate("Polygon"))
            if (c.numeri.size() == 8 && c.numeri[0] == lontano && c.numeri[4] == vicino && c.numeri[6] == lontano) ++trovate;
        EXPECT_EQ(trovate, 1) << osservatore;
    }
}

}  // namespace
