// The type-2 portal's frame and the high insulator of the type-1 masts against their own formulas at several distances and scales.
#include "../banco_prova.h"
#include "../costanti_prova.h"

#include "preview/track/binario/paloni_parti.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::p;
using prova_costanti::punti;
using prova_costanti::px;
using prova_costanti::rettangolo;

namespace {

TEST(CostantiPali, TelaioDelPortaleDiTipoDue) {
    for (int metro : {1030, 1060, 1120, 1200}) {
        prova_binario::BancoRegistrato b;
        proietta_punto_binario(b.s, metro, 1.5, 8.0, -1);
        b.s.punto_schermo_x -= 6 * b.s.larghezza_proiettata;
        b.s.distanza_in_esame = metro - b.s.posizione_treno;
        b.s.distanza_in_esame_intera = static_cast<std::int32_t>(metro - 1000);
        binario::palone2(b.s);
        const double X = b.s.punto_schermo_x, Y = b.s.punto_schermo_y, L = b.s.larghezza_proiettata;
        const double R = b.s.altezza_proiettata_ridotta, H = b.s.altezza_proiettata;
        std::vector<PuntoGdi> q(13);
        q[0] = p(X - 0.25 * L, Y + 7.25 * H);
        q[1] = {q[0].x, p(0, Y - 0.25 * R).y};
        q[2] = {p(X + 13.58 * L, 0).x, q[1].y};
        q[3] = {q[2].x, q[0].y};
        q[4] = p(q[3].x - 0.22 * L, q[0].y + 0.6 * R);
        q[5] = {p(q[3].x - 0.4 * L, 0).x, q[4].y};
        q[6] = {p(q[3].x - 0.65 * L, 0).x, q[0].y};
        q[7] = {q[6].x, p(0, q[1].y + 0.65 * R).y};
        q[8] = {p(q[0].x + 0.65 * L, 0).x, q[7].y};
        q[9] = {q[8].x, q[0].y};
        q[10] = {p(q[9].x - 0.22 * L, 0).x, q[4].y};
        q[11] = {p(q[9].x - 0.4 * L, 0).x, q[4].y};
        q[12] = q[0];
        EXPECT_EQ(punti(b.chiamate("Polyline").at(0)), q) << metro;
    }
}

TEST(CostantiPali, IsolatoreAltoSostegnoEBlocco) {
    for (double l : {6.5, 9.3, 14.0, 17.9, 20.0, 25.0}) {
        prova_binario::BancoRegistrato b;
        b.s.tipo_palo = 1;
        const std::int32_t x = 250, y = 120;
        binario::palone1_isolatore_alto(b.s, x, y, l);
        const double left = px(x + 0.04 * l), right = px(left + 0.08 * l), alto = px(y - 0.15 * l);
        const auto q = b.chiamate("Rectangle");
        ASSERT_GE(q.size(), 1u) << l;
        EXPECT_EQ(q[0].numeri, rettangolo(left, y, right + 1, alto)) << l;
        if (l < 18) {
            ASSERT_EQ(q.size(), 2u) << l;
            EXPECT_EQ(q[1].numeri, rettangolo(left + 0.01 * l, alto, px(right + 0.01 * l) + 1, alto - 0.2 * l)) << l;
        } else {
            // The first wide line on the support's upper edge, the first narrow one above it.
            const auto righe = punti(b.chiamate("PolyPolyline").at(0));
            EXPECT_EQ(righe[0], p(left - 0.07 * l, alto)) << l;
            EXPECT_EQ(righe[1], p(right + 0.07 * l, alto)) << l;
            const std::size_t stretta = l > 22 ? 4 : 2;
            EXPECT_EQ(righe[stretta], p(left - 0.01 * l, alto - (l > 22 ? 2 : 1))) << l;
        }
    }
}

}  // namespace
