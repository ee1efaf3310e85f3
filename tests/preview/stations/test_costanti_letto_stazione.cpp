// The station track bed's far sleeper bands of the crossover tracks against their offsets, where no crossover moves them.
#include "../engine/percorso_di_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/stations/letto_stazione.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

TEST(CostantiLettoStazione, TraversineLontaneDeiBinariDIncrocio) {
    // Left and right edges (mm) of the far sleeper bands of tracks 1 to 4 on the open line round a station.
    struct Banda {
        int sinistra, destra;  // indices of sample k: sinistra + k, destra - k
        double l_sinistra, l_destra;
    };
    const Banda bande[] = {{0, 87, -1290, 1290}, {88, 175, 2980, 5700}, {176, 263, -1290, 1290}, {264, 351, 3170, 5700}};
    for (double osservatore : {900.5, 1000.5, 1820.5}) {
        auto m = prova::percorso_dritto();
        StatoAnteprima s = prova::stato_su(*m, osservatore);
        auto& st = m->dati_scenario.elenco_stazioni[1];
        st.tipo_stazione = 24;
        st.inizio_stazione = 1300;
        st.fine_stazione = 1600;
        st.posizione_stazione = 1300;
        st.con_scambi = 1;
        s.stazione_corrente = 1;
        s.posizione_cambio_binari = 0;
        s.binari_prima_cambio = s.binari_dopo_cambio = 2;
        aggiorna_dati_stazione_corrente(s);
        stazioni::calcola_letto_stazione(s, stazioni::profilo_letto(LettoBinario::stazione24));
        int viste = 0;
        for (int k = 0; k < 44; ++k) {
            const double metro = s.righe_suolo[static_cast<std::size_t>(k)] / 10.0 + s.posizione_treno;
            // Away from the station and its two crossover zones.
            if (!(metro < 1300 - 201 || metro > 1600 + 201)) continue;
            ++viste;
            const double scala = 4.45 / s.righe_suolo[static_cast<std::size_t>(k)];
            auto x = [&](double mm) { return static_cast<int>(arrotonda(300 + scala * mm)); };
            for (const Banda& b : bande) {
                EXPECT_EQ(s.poligoni_fascia_corti[static_cast<std::size_t>(b.sinistra + k)].x, x(b.l_sinistra)) << k << " from " << osservatore;
                EXPECT_EQ(s.poligoni_fascia_corti[static_cast<std::size_t>(b.destra - k)].x, x(b.l_destra)) << k << " from " << osservatore;
            }
        }
        EXPECT_GT(viste, 3) << osservatore;
    }
}

}  // namespace
