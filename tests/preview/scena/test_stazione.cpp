// Tests of the current station, the turnout zones and the start indicators in reach.
#include "scena_prova.h"

#include "preview/engine/scena/scena_stazione.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_scena::metti;

namespace {
using namespace prova_scena::tipo;
}  // namespace

TEST(StazioneCorrente, PrimaInPortataOUltimaOltreLaFine) {
    struct Caso {
        const char* regola;
        bool con_b;
        double posizione;
        int attesa;
    };
    const Caso casi[] = {
        {"A ended 50 m behind: A, the search stops there", true, 1650, 1},
        {"A ended 100 m behind: still in reach, but B starts within 1250 m", true, 1700, 2},
        {"300 m past A's end, nothing else: open line", false, 1900, 0},
        {"before A, within 1250 m of its start", false, 100, 1},
        {"more than 1250 m before A", false, -300, 0},
    };
    for (const auto& c : casi) {
        auto m = prova_scena::percorso_dritto();
        prova_scena::stazione(*m, 1, 1000, 1600);
        if (c.con_b) prova_scena::stazione(*m, 2, 2500, 3000);
        prova_scena::Scena z(*m, c.posizione);
        stazione_vicina(z.s);
        EXPECT_EQ(z.s.stazione_corrente, c.attesa) << c.regola;
    }
}

TEST(ZoneScambi, SoloLePrimeTre) {
    auto m = prova_scena::percorso_dritto();
    // A junction, a family-1 station with turnouts on double track and a track-count
    // change: four zones over the train at 1010 m.
    m->bivi_calcolati[0].posizione = 1000;
    auto& st = prova_scena::stazione(*m, 1, 1000, 1600);
    st.gruppo_scambi = 1;
    st.con_scambi = 1;
    prova_scena::Scena z(*m, 1010);
    z.s.stazione_corrente = 1;
    z.s.binari_al_metro = 2;
    z.s.posizione_cambio_binari = 900;
    mt_treno_scambi(z.s);
    const auto& zone = z.s.scena.zone_scambi;
    EXPECT_EQ(zone[0].inizio_zona, 1000) << "the junction";
    EXPECT_EQ(zone[1].inizio_zona, 1000) << "the station's entry turnout";
    EXPECT_EQ(zone[1].fine_zona, 1020);
    EXPECT_EQ(zone[2].inizio_zona, 930) << "the switch 70 m before the start; the track-count change finds no room";
}

TEST(AvvioAvanzamento, IndicatoreAccesoDiUnSegnaleAperto) {
    struct Caso {
        const char* regola;
        int ritardo;     // 0: the signal shows its open aspect
        int indicatore;  // valore_2 of the side features: codes ×60 and ×240
        int acceso;
    };
    const Caso casi[] = {
        {"open signal 120 m ahead with a flashing indicator", 0, 3 * 60, 1},
        {"the same with a lit indicator in the second code", 0, 2 * 240, 1},
        {"an indicator that is off", 0, 1 * 60, 0},
        {"the same signal closed (a delay that never runs out)", 150, 3 * 60, 0},
    };
    for (const auto& c : casi) {
        auto m = prova_scena::percorso_dritto();
        metti(*m, 23, segnale, 40, 0, 0, 6, c.ritardo);
        metti(*m, 23, indicatori, 0, c.indicatore);
        prova_scena::Scena z(*m, 1030);
        mt_avvio_avanzamento(z.s);
        EXPECT_EQ(z.s.segnali.avvio_acceso, c.acceso) << c.regola;
    }
}
