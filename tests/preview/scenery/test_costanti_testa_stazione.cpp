// A terminus head's second buffer stop against its edges, in the seven-track and the two-track head, seen from near.
#include "../track/banco_prova.h"
#include "../track/costanti_prova.h"
#include "preview/engine/geometria/fette.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/scenery/testa_stazione.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::p;

namespace {

TEST(CostantiTestaStazione, SecondoTronchino) {
    // The stop stands on the frames 159 m (far) and 157 m (near) before the end, edges 3.65 and 5.10 m, top 5.6 m.
    for (bool sette : {true, false}) {
        for (double osservatore : {2984.0, 2980.0, 2975.0}) {
            prova_binario::BancoRegistrato b(osservatore);
            auto& st = prova_scena::stazione(*b.m, 1, 2000, 3150, 3000);
            st.tipo_stazione = 5;
            b.s.stazione_corrente = 1;
            b.s.tipo_palo = 1;
            aggiorna_dati_stazione_corrente(b.s);
            auto cornice = [&](int metro) {
                proietta_punto_binario(b.s, metro, 1.5, 7.0, -1);
                const double w = b.s.larghezza_proiettata, x = b.s.punto_schermo_x - 6 * w, y = b.s.punto_schermo_y,
                             h = b.s.altezza_proiettata;
                return [=](double a, double c) { return p(x + a * w, y + c * h); };
            };
            const auto l = cornice(3150 - 159), v = cornice(3150 - 157);
            if (sette)
                paesaggio::testa_stazione_fine_marciapiede(b.s, {});
            else
                paesaggio::testa_stazione_fine_marciapiede_2binari(b.s, {});
            entra_fetta(b.s, 3000);
            b.s.rettangolo_figura = {250, 170, 400, 190};
            b.r.azzera();
            if (sette)
                paesaggio::testa_stazione(b.s, {PuntoGdi{0, 300}, PuntoGdi{100, 260}});
            else
                paesaggio::testa_stazione_2binari(b.s);
            // The stops' polygon set: three polygons of sixteen points per track.
            const std::size_t binari = sette ? 7 : 2;
            std::vector<PuntoGdi> z;
            for (const auto& c : b.chiamate("PolyPolygon"))
                if (c.numeri.size() == binari * (3 + 32)) z = prova_costanti::punti(c);
            ASSERT_EQ(z.size(), binari * 16) << sette << ' ' << osservatore;
            const double a = 3.65, e = 5.10;
            const std::vector<PuntoGdi> attesi = {l(a + 0.04, 7.05), l(a + 0.04, 5.6), l(e + 0.21, 5.6), l(e + 0.21, 7.05),
                                                  l(e, 7.05),        l(e, 5.81),        l(a + 0.25, 5.81), l(a + 0.25, 7.05)};
            EXPECT_EQ(std::vector<PuntoGdi>(z.begin() + 16, z.begin() + 24), attesi) << sette << ' ' << osservatore;
            EXPECT_EQ(z[16 + 9], v(e + 0.21, 7.05)) << sette << ' ' << osservatore;
            EXPECT_EQ(z[16 + 14], v(a, 7.05)) << sette << ' ' << osservatore;
        }
    }
}

}  // namespace
