// Junction rails and the second track's junction mast against their own formulas, at several observers and on both sides.
#include "../banco_prova.h"
#include "../costanti_prova.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/track/binario/bivio.h"
#include "preview/track/binario/paloni_parti.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::px;

namespace {

// A forward junction at S, its four continuation slots and its single-mast stretch.
void metti_bivio_costanti(scenario::ModelloPercorso& m, int inizio, int destra, int palone_unico = 20) {
    const int c = inizio / 50;
    prova_binario::metti(m, c, 95, palone_unico * 10, destra, 1, 0, 0);
    for (int k = 1; k <= 4; ++k) prova_binario::metti(m, c + k, 95, 0, 0, 0, 10 + k, 0);
}

TEST(CostantiBivio, RotaieAllargateLontanoDalCentro) {
    struct Caso {
        int destra;
        double osservatore;
    };
    for (const Caso caso : {Caso{0, 1040}, Caso{0, 1075}, Caso{1, 1040}, Caso{1, 1090}}) {
        auto m = prova::percorso_dritto(20000);
        metti_bivio_costanti(*m, 1100, caso.destra);
        prova_binario::Vista v(std::move(m));
        v.disegna(caso.osservatore);
        v.disegna(caso.osservatore);
        const int j = v.modello->bivi_calcolati.cerca(1100);
        ASSERT_GE(j, 0);
        StatoAnteprima& s = v.s();
        ASSERT_EQ(s.binari_al_metro, 2);
        v.registro->azzera();
        binario::disegna_bivio_m_t_r_rotaie(s, s.binari.prendi());
        std::vector<std::vector<PuntoGdi>> rotaie;
        for (const auto& c : v.registro->chiamate())
            if (c.nome == QLatin1String("Polygon")) rotaie.push_back(prova_costanti::punti(c));
        ASSERT_EQ(rotaie.size(), 4u) << caso.osservatore;

        // Each rail's edges in units from the branch's centre line, and the place whose distance from the
        // screen's centre widens it on both sides.
        struct Rotaia {
            double sinistra, destra, riferimento;
        };
        constexpr Rotaia rotaia[4] = {{-860, -670, -670}, {670, 860, 860}, {3530, 3710, 3740}, {5085, 5265, 5320}};
        const scenario::BivioCalcolato& b = v.modello->bivi_calcolati[j];
        int confrontate = 0;
        for (int i = 1; i < 85; ++i) {
            const double d = s.righe_suolo[static_cast<std::size_t>(i)];
            const double p = d / 10 + s.posizione_treno;
            const double metro = std::nearbyint(p);
            const double f = p - metro;
            const auto k = static_cast<long long>(metro) - 1100;
            if (k <= 0 || k + 2 > scenario::numero_punti_ramo) continue;
            const auto& pa = b.punti_ramo[static_cast<std::size_t>(k + 1)];
            const auto& pb = b.punti_ramo[static_cast<std::size_t>(k + 2)];
            double xt = 0, yt = 0;
            trasforma_coordinate2(s, xt, yt, pa.x + (pb.x - pa.x) * f, pa.y + (pb.y - pa.y) * f, 0);
            const double X = (s.centro_schermo_x + xt) * s.scala_schermo_x;
            const double u = 4.45 / d;
            // Off the picture the walk clamps or stops: only rows well inside it.
            if (X < 40 || X > 560) continue;
            const std::int32_t y = s.righe_suolo[static_cast<std::size_t>(85 + i)];
            for (int r = 0; r < 4; ++r) {
                const auto& poligono = rotaie[static_cast<std::size_t>(r)];
                const std::size_t n = poligono.size() / 2;
                // Left vertices from the last row back, then the right ones from the first.
                std::size_t riga = n;
                for (std::size_t q = 0; q < n; ++q)
                    if (poligono[q].y == y) riga = q;
                ASSERT_LT(riga, n) << caso.osservatore << " riga " << i;
                const double t = std::abs(X + rotaia[r].riferimento * u - 300) * 0.4;
                EXPECT_EQ(poligono[riga].x, px(X + (rotaia[r].sinistra - t) * u)) << caso.osservatore << " riga " << i << " rotaia " << r;
                EXPECT_EQ(poligono[2 * n - 1 - riga].x, px(X + (rotaia[r].destra + t) * u))
                    << caso.osservatore << " riga " << i << " rotaia " << r;
            }
            ++confrontate;
        }
        EXPECT_GE(confrontate, 10) << caso.osservatore;
    }
}

// The drawing calls of a recording, without pen, fill and font settings.
std::vector<ChiamataRegistrata> disegni_bivio(const SuperficieRegistrata& r) {
    std::vector<ChiamataRegistrata> v;
    for (const auto& c : r.chiamate())
        if (!c.nome.front().isLower()) v.push_back(c);
    return v;
}

TEST(CostantiBivio, PaloDelSecondoBinarioAccantoAlRamo) {
    // Near masts only (at most 170 m ahead, the junction within 400 m), past the single-mast stretch, on both sides.
    struct Caso {
        int destra;
        double osservatore;
        std::int32_t palo;
    };
    for (const Caso caso : {Caso{0, 1100.5, 1200}, Caso{0, 1150.5, 1200}, Caso{0, 1100.5, 1250}, Caso{1, 1120.5, 1200},
                            Caso{1, 1170.5, 1200}, Caso{1, 1100.5, 1250}}) {
        prova_binario::BancoRegistrato b(caso.osservatore);
        metti_bivio_costanti(*b.m, 1100, caso.destra);
        binario::StatoTraccia t;
        binario::disegna_bivio(b.s, t, *b.m, {22, 0, 0, 0});
        const int j = b.m->bivi_calcolati.cerca(1100);
        ASSERT_GE(j, 0);
        StatoAnteprima& s = b.s;
        s.binari_al_metro = 2;
        s.tipo_palo = 1;
        s.metro_in_esame = caso.palo;
        s.distanza_in_esame = caso.palo - s.posizione_treno;
        b.r.azzera();
        binario::disegna_bivio_paloni(s);
        const auto disegnati = disegni_bivio(b.r);

        // The second track's mast by hand: its reference 7.5 m right of the branch, moved 5.6 m back.
        SuperficieRegistrata atteso(600, 378);
        s.superficie = &atteso;
        s.disegno_paloni_bivio = 1;
        proietta_punto_bivio(s, caso.palo, 7.5, 8.0, -1, j);
        const double u = s.larghezza_proiettata, a = s.altezza_proiettata, Y = s.punto_schermo_y;
        const double X = s.punto_schermo_x - 5.6 * u;
        const double sfalsamento = caso.destra == 1 ? 0.2 : -0.2;
        binario::palone1_isolatore_alto(s, static_cast<std::int32_t>(px((sfalsamento + 1.45) * u + X)),
                                        static_cast<std::int32_t>(px(1.4 * a + Y)), u);
        binario::palone1_linea_inclinata(s, 2.6 * u + X, 1.4 * a + Y, 3.2 * u, -0.85 * a);
        const bool a_sinistra = sfalsamento >= 0;
        binario::palone1_poligolazione(s, (sfalsamento + (a_sinistra ? 1.32 : 1.71)) * u + X, 1.5 * a + Y, u, a_sinistra ? -1 : 1);
        palone1_barra_orizzontale(s, X, 1.4 * a + Y, 5.7 * u, 0.17 * a);
        std::int32_t x1 = static_cast<std::int32_t>(px(X + 5.5 * u)), w1 = static_cast<std::int32_t>(px(0.5 * u + 0.4));
        std::int32_t x2 = 0, x3 = 0, w2 = 0, w3 = 0;
        tre_sezioni_palo(x1, x2, x3, w1, w2, w3);
        palone1_barra_verticale(s, x3, Y, w3, 1.1 * a);
        palone1_barra_verticale(s, x2, Y + a, w2, 2.1 * a);
        palone1_barra_verticale(s, x1, Y + 3 * a, w1, 5 * a);
        s.disegno_paloni_bivio = 0;
        s.superficie = &b.r;

        const auto attesi = disegni_bivio(atteso);
        ASSERT_GT(attesi.size(), 5u);
        auto uguali = [](const ChiamataRegistrata& x, const ChiamataRegistrata& y) { return x.nome == y.nome && x.numeri == y.numeri; };
        EXPECT_NE(std::search(disegnati.begin(), disegnati.end(), attesi.begin(), attesi.end(), uguali), disegnati.end())
            << caso.destra << ' ' << caso.osservatore << ' ' << caso.palo;
    }
}

}  // namespace
