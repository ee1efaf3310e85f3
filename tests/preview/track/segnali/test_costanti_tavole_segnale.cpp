// Signal boards at the masts against their own formulas over several board boxes: post, board, tall board and the first stripe.
#include "../../scena/scena_prova.h"
#include "../costanti_prova.h"

#include "preview/track/segnali/tavole_segnale.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::punti;
using prova_costanti::px;
using prova_costanti::Rett;

namespace {

TEST(CostantiTavoleSegnale, PaloTavolaEPrimaStriscia) {
    struct Riquadro {
        int x, y, w;
        double h;
    };
    for (const Riquadro q : {Riquadro{100, 150, 10, 40}, Riquadro{130, 170, 7, 26.6}, Riquadro{220, 182, 4, 12.3}, Riquadro{60, 120, 16, 63.5},
                             Riquadro{-4, 0, 7, 3.2}})  // at the picture's left edge: the post's left is raised to 2
        for (bool alta : {false, true}) {
            auto m = prova_scena::percorso_dritto();
            prova_scena::Scena z{*m, 1000};
            SuperficieRegistrata registro{600, 378};
            z.s.superficie = &registro;
            z.s.metro_in_esame = 1100;
            z.s.distanza_in_esame = 100;
            z.s.tipo_palo = 0;  // a plain post under the board
            z.s.linea_aerea.palo_sinistro_x = q.x;
            z.s.linea_aerea.palo_sinistro_y = q.y;
            z.s.linea_aerea.palo_sinistro_larghezza = q.w;
            z.s.linea_aerea.palo_sinistro_altezza = q.h;
            // A left board of a second-category signal with two stripes.
            prova_scena::metti(*m, 22, 100, 2 + 10 * (3 * 2 + 0), 0, alta ? 1 : 0);
            binario::disegna_tavola(z.s, 22);
            std::vector<Rett> q2;
            for (const auto& c : registro.chiamate())
                if (c.nome == QLatin1String("Rectangle")) q2.push_back(c.numeri);
            ASSERT_EQ(q2.size(), 2u);
            // The post's right and bottom run from its stored (unclamped) left and top.
            const double sx = px(q.x + q.w / 3.0), alto = px(q.y + q.h - 2);
            EXPECT_EQ(q2[0], (Rett{std::max<std::int64_t>(2, px(sx)), std::max<std::int64_t>(2, px(alto)), px(sx + q.w / 3.0), px(alto + 0.89 * q.h)}))
                << q.h;
            const double top = alta ? px(q.y - 0.2 * q.h) : q.y;
            const double bottom = alta ? px(top + q.h + 0.42 * q.h) : px(q.y + q.h);
            EXPECT_EQ(q2[1], (Rett{std::max<std::int64_t>(2, q.x), std::max<std::int64_t>(2, px(top)), q.x + q.w, px(bottom)})) << q.h << " " << alta;
            // The first stripe's left edge, rising across the board's width from its centre line.
            const double y = top + 0.378 * q.h - 0.108 * q.h;
            const auto strisce = punti(*std::find_if(registro.chiamate().begin(), registro.chiamate().end(),
                                                     [](const auto& c) { return c.nome == QLatin1String("PolyPolyline"); }));
            EXPECT_EQ(strisce[0], (PuntoGdi{q.x, static_cast<std::int32_t>(px(y + (q.w - 1)))})) << q.h << " " << alta;
            EXPECT_EQ(strisce[1], (PuntoGdi{q.x + q.w - 1, static_cast<std::int32_t>(px(y))})) << q.h << " " << alta;
        }
}

}  // namespace
