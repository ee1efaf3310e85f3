// Balises against their own corner and diamond formulas, at three distances, and the diamond's colour on the frame.
#include "../../scena/scena_prova.h"
#include "../banco_fetta.h"
#include "../costanti_prova.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/binario_vicino.h"
#include "preview/track/segnali/segnale_linea.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::p;
using prova_costanti::px;
using prova_costanti::Rett;
using prova_costanti::rettangolo;
using prova_costanti::punti;

namespace {

// The four corners of a balise (far left, far right, near right, near left) on the open line:
// place 2 is centred on the observer's track, place 3 on the one beside it.
std::array<std::array<double, 2>, 4> angoli_boa(StatoAnteprima& s, std::int32_t q, int posto) {
    std::array<std::array<double, 2>, 4> c{};
    for (int riga = 0; riga < 2; ++riga) {
        traversine_vicine(s, q - riga);
        const double l = s.larghezza_proiettata, a = s.scostamento_binario_proprio;
        auto X = [&](double u) { return u * l + s.punto_schermo_x; };
        const double sinistra = posto == 2 ? X(a - 370 - 100 * s.inclinazione_traversina) : X(3930 - a);
        const double destra = posto == 2 ? X(a + 370 - 100 * s.inclinazione_traversina) : X(4700 - a);
        c[riga == 0 ? 0 : 3] = {sinistra, s.punto_schermo_y};
        c[riga == 0 ? 1 : 2] = {destra, s.punto_schermo_y};
    }
    return c;
}

std::vector<PuntoGdi> rombo(const std::array<std::array<double, 2>, 4>& c) {
    const double X1 = c[0][0], X2 = c[1][0], X3 = c[2][0], X4 = c[3][0];
    const double Y1 = c[0][1], Y2 = c[1][1], Y3 = c[2][1], Y4 = c[3][1];
    auto p = [](double x, double y) { return PuntoGdi{static_cast<std::int32_t>(px(x)), static_cast<std::int32_t>(px(y))}; };
    return {p((X1 + X2) / 2 - (X2 - X3) * 0.24, Y1 + (Y3 - Y1) * 0.27), p((X2 + X3) / 2 - (X2 - X1) * 0.12, Y2 - (Y1 - Y3) / 2),
            p((X3 + X4) / 2 + (X2 - X3) * 0.24, Y3 - (Y3 - Y1) * 0.27), p((X1 + X4) / 2 + (X3 - X4) * 0.12, Y4 - (Y3 - Y1) / 2)};
}


TEST(CostantiBoe, CorpoERomboDaiLoroAngoli) {
    // Three balises far apart, and one seen from every metre between 10 and 40 m: the diamond's
    // vertices move by less than a pixel when one of its factors is wrong.
    std::vector<std::pair<double, int>> casi{{1000.5, 1015}, {1000.5, 1070}, {1000.5, 1140}};
    for (double o : prova_costanti::vicini(1100)) casi.emplace_back(o, 1100);
    for (const auto& [o, q] : casi) {
        prova_binario::BancoFetta b;
        b.z.s.binari_per_fusione = 2;
        const int cella = (q - 1) / 50 + 1;
        // Tracks 1 and 2 of the record: on the open line places 2 and 3.
        const int posto = prova_scena::metti(*b.m, cella, 135, 1, 1, 0, 0, q - (cella - 1) * 50);
        prova_costanti::a(b.z, o);
        b.fetta(50 * cella);
        binario::disegna_boe_oggetto(b.z.s, cella, posto);
        const auto poligoni = b.chiamate("Polygon");
        ASSERT_EQ(poligoni.size(), 4u) << q;
        for (int i = 0; i < 2; ++i) {
            const auto a = angoli_boa(b.z.s, q, i == 0 ? 2 : 3);
            std::vector<PuntoGdi> corpo;
            for (const auto& v : a) corpo.push_back({static_cast<std::int32_t>(px(v[0])), static_cast<std::int32_t>(px(v[1]))});
            EXPECT_EQ(punti(poligoni[2 * i]), corpo) << q << " from " << o << " place " << (i == 0 ? 2 : 3);
            EXPECT_EQ(punti(poligoni[2 * i + 1]), rombo(a)) << q << " from " << o << " place " << (i == 0 ? 2 : 3);
        }
    }
}

TEST(CostantiBoe, IlRomboHaIlSuoColore) {
    prova_binario::CartellaColoriDistinti colori;
    auto m = prova::percorso_dritto(20000);
    prova_scena::metti(*m, 21, 135, 1, 0, 0, 0, 30);  // at 1030 m, on the observer's track
    prova_binario::Vista v(std::move(m), colori.percorso());
    v.disegna(1015);
    v.disegna(1015);
    const auto r = rombo(angoli_boa(v.s(), 1030, 2));
    const int x = (r[0].x + r[2].x) / 2, y = (r[0].y + r[2].y) / 2;
    EXPECT_EQ(v.fotogramma().pixel(x, y) & 0xFFFFFF,
              prova_costanti::sfumato(colori, v.s(), QStringLiteral("boa rombo"), 1030 - v.s().posizione_treno, 1));
}

}  // namespace
