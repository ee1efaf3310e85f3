// The arrow indicator of a light signal: its plate by the scale and its eight points by the band of the plate's half side.
#include "../track/banco_prova.h"
#include "../track/costanti_prova.h"
#include "preview/scenery/parti_segnale.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

TEST(CostantiPartiSegnale, FrecciaPerFasciaDiMisura) {
    // Half side h = 0.525 x scale; offsets from the plate's left and bottom edges; point 8 repeats point 1.
    struct Caso {
        double h;
        std::vector<std::array<int, 2>> punti;  // empty: the short diagonal stroke
    };
    const Caso casi[] = {
        {13.0, {{3, -4}, {3, -14}, {6, -11}, {17, -22}, {21, -18}, {10, -7}, {13, -4}}},
        {11.8, {{3, -4}, {3, -13}, {6, -10}, {16, -20}, {19, -17}, {9, -7}, {12, -4}}},
        {9.5, {{2, -3}, {2, -9}, {4, -7}, {12, -15}, {14, -13}, {6, -5}, {8, -3}}},
        {4.5, {{1, -2}, {1, -4}, {2, -3}, {6, -7}, {6, -7}, {2, -3}, {3, -2}}},
        {3.0, {}},
    };
    const double x = 100.3, y = 200.2;
    for (const Caso& c : casi) {
        prova_binario::BancoRegistrato b;
        scenografia::disegna_freccia(b.s, x, y, c.h / 0.525, false);
        const auto left = prova_costanti::px(x - c.h), bottom = prova_costanti::px(y + c.h);
        const auto piastra = b.chiamate("Rectangle");
        ASSERT_EQ(piastra.size(), 1u) << c.h;
        EXPECT_EQ(piastra[0].numeri, prova_costanti::rettangolo(x - c.h, y - c.h, x + c.h, y + c.h)) << c.h;
        std::vector<PuntoGdi> attesi;
        for (const auto& [dx, dy] : c.punti) attesi.push_back({static_cast<std::int32_t>(left + dx), static_cast<std::int32_t>(bottom + dy)});
        if (attesi.empty()) {
            attesi.assign(7, prova_costanti::p(left + 1, bottom - 2));
            attesi.push_back(prova_costanti::p(left + 1 + c.h, bottom - 2 - c.h));
        } else {
            attesi.push_back(attesi.front());
        }
        const auto freccia = b.chiamate("Polygon");
        ASSERT_EQ(freccia.size(), 1u) << c.h;
        EXPECT_EQ(prova_costanti::punti(freccia[0]), attesi) << c.h;
    }
}

}  // namespace
