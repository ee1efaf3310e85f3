// The orientation boards of a long station: each board's nearest distance and the post's place against its offsets.
#include "../track/banco_prova.h"
#include "../track/costanti_prova.h"
#include "preview/engine/geometria/fette.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/scenery/tabelle_orientamento.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

// Station 1 from 1000 to 2000 m at 1500 with its boards, seen from an observer, drawing one section.
struct Banco : prova_binario::BancoRegistrato {
    Banco(double osservatore, std::int32_t sezione) : BancoRegistrato(osservatore) {
        auto& st = prova_scena::stazione(*m, 1, 1000, 2000, 1500);
        st.tabelle = 1;
        s.stazione_corrente = 1;
        aggiorna_dati_stazione_corrente(s);
        entra_fetta(s, sezione);
        paesaggio::disegna_tabelle_orientamento_stazione(s, {});
    }
    // Each board draws a post and four fields.
    int tabelle() const { return static_cast<int>(chiamate("Rectangle").size()) / 5; }
};

TEST(CostantiTabelleOrientamento, UltimaDistanzaDiOgniTabella) {
    // Boards 30, 120, 157, 195 and 232 m past the station position; each is drawn while its section is
    // farther than 24, 34, 47, 9 and 22 m. Boards 3 and 4 share the section at 1700.
    struct Caso {
        double osservatore;
        std::int32_t sezione;
        int tabelle;
    };
    const Caso casi[] = {
        {1550 - 24, 1550, 0}, {1550 - 25, 1550, 1}, {1650 - 34, 1650, 0}, {1650 - 35, 1650, 1},
        {1700 - 47, 1700, 1}, {1700 - 48, 1700, 2}, {1700 - 9, 1700, 0},  {1700 - 10, 1700, 1},
        {1750 - 22, 1750, 0}, {1750 - 23, 1750, 1},
    };
    for (const Caso& c : casi) EXPECT_EQ(Banco(c.osservatore, c.sezione).tabelle(), c.tabelle) << c.osservatore << ' ' << c.sezione;
}

TEST(CostantiTabelleOrientamento, PaloDellaPrimaTabella) {
    // The post stands 6 m and then 3.2 m left of the left mast reference, from 4.5 to 8 heights below it.
    for (double osservatore : {1480.0, 1500.0, 1515.0}) {
        Banco b(osservatore, 1550);
        ASSERT_EQ(b.tabelle(), 1) << osservatore;
        proietta_punto_binario(b.s, 1530, 1.5, 8.0, -1);
        const double w = b.s.larghezza_proiettata, h = b.s.altezza_proiettata;
        const auto palo = prova_costanti::px(b.s.punto_schermo_x - 6 * w - 3.2 * w);
        const auto alto = prova_costanti::px(b.s.punto_schermo_y + 4.5 * h);
        const prova_costanti::Rett atteso = {std::max<std::int64_t>(0, palo), std::max<std::int64_t>(0, alto),
                                             prova_costanti::px(prova_costanti::px(palo + 0.06 * w) + std::max(1.0, 0.15 * w)),
                                             prova_costanti::px(alto + 3.5 * h)};
        EXPECT_EQ(b.chiamate("Rectangle").front().numeri, atteso) << osservatore;
    }
}

}  // namespace
