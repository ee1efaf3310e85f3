// Tests of the near track: track count and merge factor, near sleepers of the route and of a junction branch.
#include "percorso_di_prova.h"

#include "preview/engine/geometria/binario_vicino.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/superficie/superficie_registrata.h"

#include <gtest/gtest.h>

using namespace preview;

TEST(BinarioVicino, FattoreDiFusione) {
    auto m = prova::percorso_dritto();
    StatoAnteprima s = prova::stato_su(*m, 100);
    s.posizione_cambio_binari = 1000;
    s.binari_prima_cambio = 2;
    s.binari_dopo_cambio = 1;  // the second track ends at 1000
    struct Caso {
        int velocita;
        double metro, atteso;
        int binari;
    } casi[] = {
        {0, 950, 0, 2}, {0, 975, 0.5, 2}, {0, 999, std::pow(49.0 / 50, 2 - 2 * 49.0 / 50), 2}, {0, 1000, 1, 1},
        {1, 900, 0, 2}, {1, 999, 1, 2},   {1, 950, std::pow(25.0 / 50, 2 - 2 * 25.0 / 50), 2},
    };
    for (const auto& c : casi) {
        s.velocita_cambio_binari = c.velocita;
        EXPECT_NEAR(binari12_calcola(s, c.metro), c.atteso, 1e-12) << c.metro << " v " << c.velocita;
        EXPECT_EQ(s.binari_al_metro, c.binari);
    }
    s.velocita_cambio_binari = 0;
    EXPECT_EQ(binari12_calcola(s, 990), std::pow(40.0 / 50, 2 - 2 * 40.0 / 50));
    EXPECT_EQ(s.binari_per_fusione, 1);
    s.posizione_cambio_binari = 60;
    EXPECT_EQ(binari12_calcola(s, 50), 0) << "below metre 99 on double track the tracks never merge";
    EXPECT_EQ(s.binari_per_fusione, 2);
}

TEST(BinarioVicino, TraversineDelPercorsoSpessoriEConteggi) {
    auto m = prova::percorso_dritto();
    StatoAnteprima s = prova::stato_su(*m, 1000);
    SuperficieRegistrata superficie(600, 378);
    s.superficie = &superficie;
    aggiorna_dati_stazione_corrente(s);
    traversine_vicine(s, 0);
    // 52 quadrilaterals, then the two far bands of 88 points.
    const auto& chiamate = superficie.chiamate();
    int quadrilateri = 0, bande = 0;
    for (const auto& c : chiamate) {
        if (c.nome == QLatin1String("PolyPolygon")) quadrilateri += static_cast<int>(c.numeri.size() - 2 * 4 * 52);
        if (c.nome == QLatin1String("Polygon")) bande += c.numeri.size() == 2 * 88;
    }
    EXPECT_EQ(quadrilateri, 52);
    EXPECT_EQ(bande, 2);
    // Sleeper of metre +23 first; own track corners in drawing order, centred on x 300.
    const PuntoGdi* v = s.vertici_traversine.data();
    EXPECT_LT(v[0].x, 300);
    EXPECT_GT(v[1].x, 300);
    EXPECT_EQ(v[0].y, v[1].y);
    EXPECT_EQ(v[2].y - v[1].y, 0) << "23 m ahead: a line";
    // Metre +12 (index (23 - 12) x 2 sleepers x 8 points): 3 pixels thick; +16: 1.
    EXPECT_EQ(v[11 * 16 + 2].y - v[11 * 16 + 1].y, 3);
    EXPECT_EQ(v[7 * 16 + 2].y - v[7 * 16 + 1].y, 1);
    // Open line on double track: the second track 2.98 m to the right at the far edge.
    EXPECT_NEAR(v[4].x - 300, 2980 * 0.445 / 23, 1.0);
}

TEST(BinarioVicino, UnaSolaTraversinaSenzaDisegnoEScostamentiInStazione) {
    auto m = prova::percorso_dritto();
    auto& st = m->dati_scenario.elenco_stazioni[1];
    st.tipo_stazione = 1;
    st.inizio_stazione = 1000;
    st.fine_stazione = 2000;
    st.posizione_stazione = 1500;
    st.gruppo_scambi = 1;
    st.gruppo_scambi_basso = 1;
    st.con_scambi = 1;
    StatoAnteprima s = prova::stato_su(*m, 1020);
    s.stazione_corrente = 1;
    SuperficieRegistrata superficie(600, 378);
    s.superficie = &superficie;
    aggiorna_dati_stazione_corrente(s);
    traversine_vicine(s, 1040);
    EXPECT_TRUE(superficie.chiamate().empty()) << "a single-metre call draws nothing";
    EXPECT_NEAR(s.scostamento_binario_proprio, -1250, 1e-9) << "-2500 x (40 / 80)^1";
    EXPECT_NEAR(s.scostamento_altro_binario, -6800 * std::pow(0.8, 0.4), 1e-9) << "40 m lies within the 50 m ramp";
    traversine_vicine(s, 1060);
    EXPECT_NEAR(s.scostamento_altro_binario, -6800, 1e-9) << "beyond its 50 m ramp";
    EXPECT_EQ(s.numero_quadrilateri, 104);
    EXPECT_EQ(s.numero_poligoni, 4);
}
