// Slow-down boards against their own placement, pole, panel and lamp formulas, both sides, at distances a metre apart, and the pole's colour on the frame.
#include "../banco_fetta.h"
#include "../costanti_prova.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/cartelli/cartelli_linea.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::p;
using prova_costanti::px;
using prova_costanti::Rett;
using prova_costanti::rettangolo;

namespace {

struct Tavola {
    const char* nome;
    int tipo;          // the cell object's kind
    double metri;      // the board stands at 50 x cell - metri
    double palo_da;    // the pole's top, metres below the reference point
    double palo_alto;
};
constexpr Tavola tavole[] = {
    {"end", 2, 47, 6.45, 1.5},
    {"start", 3, 50, 6.5, 1.5},
    {"warning", 4, 43, 6.5, 1.5},
    {"distance", 5, 43, 7.5, 0.5},
};

void disegna(prova_binario::BancoFetta& b, const Tavola& t, int cella, int lato, int posto) {
    switch (t.tipo) {
    case 2: binario::disegna_rallentamento_fine(b.z.s, cella, lato); break;
    case 3: binario::disegna_rallentamento_inizio(b.z.s, cella, lato); break;
    case 4: binario::disegna_rallentamento_avviso(b.z.s, b.t, cella, lato, posto); break;
    default: binario::disegna_tavole_rallentamento(b.z.s, cella, lato, posto); break;
    }
}


// The lamps in the order drawn: left, top, right and, below the stored top, the bottom, as
// shares of L and A from the reference point plus pixels.
struct Lampada {
    int tipo;
    double da_l, meno, a_l, piu, cima_a, cima_px, sotto_px;
};
constexpr Lampada lampade[] = {
    {2, 1.2, 0.95, 1.39, 0.95, 5.905, 0, 1.9},
    {3, 1.05, 0.9, 1.24, 0.9, 5.905, 0, 1.8},
    {3, 1.35, 0.9, 1.54, 0.9, 5.905, 0, 1.8},
    {4, 1.04, 0.2, 1.23, 1.2, 5.83, 0, 1.4},
    {4, 1.4, 0.7, 1.59, 0.7, 6.13, -0.7, 1.4},
};

TEST(CostantiRallentamenti, PaloEPannelloDaiLoroRiferimenti) {
    const int cella = 22;
    for (const Tavola& t : tavole)
        for (int lato : {0, 1})
            for (double osservatore : prova_costanti::vicini(50 * cella - t.metri)) {
                prova_binario::BancoFetta b;
                const int posto = prova_scena::metti(*b.m, cella, t.tipo, 60, 60);
                prova_costanti::a(b.z, osservatore);
                b.fetta(50 * cella);
                disegna(b, t, cella, lato, posto);
                const std::int32_t metro = 50 * cella - static_cast<std::int32_t>(t.metri);
                if (lato == 1)
                    proietta_punto_binario(b.z.s, metro, 2.35, 8.0, 1);
                else
                    proietta_punto_binario(b.z.s, metro, 1.5, 8.0, -1);
                const double l = b.z.s.larghezza_proiettata, a = b.z.s.altezza_proiettata;
                const double x = b.z.s.punto_schermo_x + (lato == 1 ? 3.5 : -6.0) * l, y = b.z.s.punto_schermo_y;
                const auto q = b.chiamate("Rectangle");
                ASSERT_GE(q.size(), 1u);
                const std::string caso = std::string(t.nome) + " side " + std::to_string(lato) + " at " +
                                         std::to_string(osservatore);
                // The pole's right and bottom run from its stored left and top.
                const double sinistra_palo = px(x + 1.25 * l), cima = px(y + t.palo_da * a);
                EXPECT_EQ(q[0].numeri, rettangolo(sinistra_palo, cima, sinistra_palo + 0.1 * l, cima + t.palo_alto * a)) << caso;
                std::vector<Rett> attese, ellissi;
                for (const Lampada& k : lampade) {
                    if (k.tipo != t.tipo) continue;
                    const double alto = px(y + k.cima_a * a + k.cima_px);
                    // Ellipses are not clamped to the picture.
                    attese.push_back({px(x + k.da_l * l - k.meno), px(alto), px(x + k.a_l * l + k.piu), px(alto + 0.145 * a + k.sotto_px)});
                }
                for (const auto& e : b.chiamate("Ellipse")) ellissi.push_back(e.numeri);
                EXPECT_EQ(ellissi, attese) << caso;
                if (t.tipo == 2 || t.tipo == 3) {
                    ASSERT_GE(q.size(), 2u);
                    const double alto = px(y + 5.5 * a);
                    EXPECT_EQ(q[1].numeri, rettangolo(x + 0.9 * l, alto, x + 1.7 * l, alto + a)) << caso;
                } else if (t.tipo == 5) {
                    ASSERT_GE(q.size(), 2u);
                    const double sinistra = px(x + 1.1 * l), alto = px(y + 6.25 * a);
                    EXPECT_EQ(q[1].numeri, rettangolo(sinistra, alto, sinistra + 0.4 * l, alto + 1.25 * a)) << caso;
                } else {
                    const auto esagono = prova_costanti::punti(b.chiamate("Polygon").at(0));
                    const double xc = x + 1.3 * l;
                    ASSERT_EQ(esagono.size(), 6u);
                    EXPECT_EQ(esagono[0].x, px(xc - 0.43 * l)) << caso;
                    EXPECT_EQ(esagono[1].y, px(y + 5.5 * a)) << caso;
                    EXPECT_EQ(esagono[4].y, px(y + 6.6 * a)) << caso;
                    // The inner hexagon: the outer points as stored, moved inward.
                    ASSERT_GT(l, 5) << caso;
                    const auto dentro = prova_costanti::punti(b.chiamate("Polygon").at(1));
                    const double x0 = px(esagono[0].x + 0.1 * l), y0 = px(esagono[0].y + 0.05 * a);
                    const double x2 = px(esagono[2].x - 0.1 * l), y3 = px(esagono[3].y - 0.05 * a);
                    EXPECT_EQ(dentro, (std::vector<PuntoGdi>{p(x0, y0), p(esagono[1].x, esagono[1].y + 0.1 * a), p(x2, y0), p(x2, y3),
                                                             p(esagono[4].x, esagono[4].y - 0.1 * a), p(x0, y3)}))
                        << caso;
                    // The plate with the speed, 1 m wide, from 1.3 m down to 0.85 m.
                    const double xr = x + 1.78 * l, tp = y + 6.7 * a;
                    EXPECT_EQ(q.back().numeri, rettangolo(xr - l, tp, xr, tp + 0.45 * a)) << caso;
                }
            }
}

TEST(CostantiRallentamenti, IlPaloHaIlSuoColore) {
    prova_binario::CartellaColoriDistinti colori;
    auto m = prova::percorso_dritto(20000);
    prova_scena::metti(*m, 22, 2, 60);  // an end board at 1053 m
    prova_binario::Vista v(std::move(m), colori.percorso());
    v.disegna(1030);
    StatoAnteprima& s = v.s();
    proietta_punto_binario(s, 1053, 1.5, 8.0, -1);
    const double l = s.larghezza_proiettata, a = s.altezza_proiettata, x = s.punto_schermo_x - 6 * l;
    EXPECT_EQ(v.fotogramma().pixel(static_cast<int>(px(x + 1.3 * l)), static_cast<int>(px(s.punto_schermo_y + 7.2 * a))) & 0xFFFFFF,
              prova_costanti::sfumato(colori, s, QStringLiteral("rallentamento palo"), 1053 - s.posizione_treno, 1));
}

}  // namespace
