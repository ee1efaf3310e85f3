// Station name boards over a sweep of near distances and the passenger buildings' distance thresholds by side and route.
#include "../track/banco_prova.h"
#include "../track/costanti_prova.h"
#include "preview/engine/geometria/fette.h"
#include "preview/scenery/cartelli_nome_stazione.h"
#include "preview/scenery/fabbricati_viaggiatori.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::px;
using prova_costanti::Rett;
using prova_costanti::rettangolo;

namespace {

// The observer in station 1 (a plain through station over the whole route), a slice entered.
struct Stazione : prova_binario::BancoRegistrato {
    Stazione(double posizione, std::int32_t sezione, int percorso = 0) : BancoRegistrato(posizione) {
        auto& st = m->dati_scenario.elenco_stazioni[1];
        st.tipo_stazione = 1;
        st.inizio_stazione = 0;
        st.fine_stazione = 5000;
        st.nome_stazione = QStringLiteral("ROMA");
        st.percorso_in_stazione = static_cast<std::uint8_t>(percorso);
        st.binari[4].disco_1 = 1;
        s.stazione_corrente = 1;
        aggiorna_dati_stazione_corrente(s);
        entra_fetta(s, sezione);
        r.azzera();
    }
};

TEST(CostantiCartelliNome, TavolaEPaliDeiTreCartelli) {
    struct Forma {
        const char* nome;
        double laterale, inizio, margine, altezza, pali;  // inizio < 0: the name's length to the left
    };
    const Forma forme[] = {{"left", -13.0, -1, 0.3, 1.5, 3}, {"right", 0, 13, 0.3, 1.5, 3}, {"tunnel", -5.5, -1, 0.25, 1, 3.5}};
    for (const Forma& c : forme)
        for (int d = 40; d <= 70; ++d) {
            Stazione b(1000, 1000 + d + 20);
            const std::int32_t metro = 1000 + d;
            if (c.laterale == -13.0)
                paesaggio::disegna_cartello_nome_stazione(b.s);
            else if (c.laterale == 0)
                paesaggio::disegna_cartello_nome_stazione_dx(b.s);
            else
                paesaggio::disegna_cartello_nome_stazione_galleria(b.s, metro);
            proietta_punto_binario(b.s, metro, c.laterale, 4.5, 1);
            const double w = b.s.larghezza_proiettata, v = b.s.altezza_proiettata;
            const double x0 = c.inizio < 0 ? b.s.punto_schermo_x - 4 * w : b.s.punto_schermo_x + c.inizio * w;
            const double left = px(x0 - c.margine * w), top = px(b.s.punto_schermo_y), right = px(x0 + (4 + c.margine) * w);
            const double bottom = px(b.s.punto_schermo_y + c.altezza * v);
            std::vector<Rett> attesi{rettangolo(left, top, right, bottom)};
            for (double quota : {0.2, 0.8}) {
                const double x1 = px(left + quota * (right - left));
                attesi.push_back(rettangolo(x1, bottom, x1 + 0.25 * w, bottom + c.pali * v));
            }
            std::vector<Rett> fatti;
            for (const auto& q : b.chiamate("Rectangle")) fatti.push_back(q.numeri);
            EXPECT_EQ(fatti, attesi) << c.nome << " board " << d << " m ahead";
        }
}

TEST(CostantiFabbricati, SogliePerLatoEPercorso) {
    // The thresholds move by K metres: right side -3 through, -17 on the first track; left side 0 and 8.
    struct Caso {
        bool destra;
        int percorso, k;
    };
    const Caso casi[] = {{true, 0, -3}, {true, 1, -17}, {false, 0, 0}, {false, 1, 8}};
    for (const Caso& c : casi) {
        // The block's far end P2 = slice - 30: nothing while its distance is at most 23 - K; the gable from 62 - K on.
        auto disegna = [&](int distanza_p2) {
            Stazione b(1000, 1000 + distanza_p2 + 30, c.percorso);
            if (c.destra)
                paesaggio::disegna_fabbricato_viaggiatori_dx(b.s);
            else
                paesaggio::disegna_fabbricato_viaggiatori_sx(b.s);
            return std::pair<std::size_t, std::size_t>{b.chiamate("Polygon").size(), b.chiamate("PolyPolygon").size()};
        };
        const std::string caso = std::string(c.destra ? "right" : "left") + " side, route " + std::to_string(c.percorso);
        EXPECT_EQ(disegna(23 - c.k).first, 0u) << caso;
        EXPECT_GT(disegna(24 - c.k).first, 0u) << caso;
        EXPECT_EQ(disegna(62 - c.k).second, 0u) << caso;
        EXPECT_EQ(disegna(63 - c.k).second, 1u) << caso;
    }
}

}  // namespace
