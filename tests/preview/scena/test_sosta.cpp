// Tests of the stop time of driving runs: drawn once when a station stop begins, and again at the end of the brake test.
#include "scena_prova.h"

#include "preview/engine/meteo/meteo_casuale.h"
#include "preview/engine/scena/scena_logica.h"
#include "preview/engine/scena/scena_segnali.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

// A station over 1000..1500 m with a stop of the given departure code and random times, current.
scenario::StazioneScenario& stazione_con_sosta(scenario::ModelloPercorso& m, int modo_partenza, int minima, int massima) {
    auto& st = prova_scena::stazione(m, 1, 1000, 1500, 1200);
    st.modo_partenza = static_cast<std::uint8_t>(modo_partenza);
    st.tempo_casuale_min = static_cast<std::uint8_t>(minima);
    st.tempo_casuale_max = static_cast<std::uint8_t>(massima);
    return st;
}

// That station current, the observer at a position, with random numbers of its own.
struct InStazione {
    std::unique_ptr<scenario::ModelloPercorso> m = prova_scena::percorso_dritto();
    scenario::StazioneScenario& st;
    prova_scena::Scena z;
    CasualeRiproducibile casuale;
    InStazione(int modo_partenza, int minima, int massima, double posizione)
        : st(stazione_con_sosta(*m, modo_partenza, minima, massima)), z(*m, posizione) {
        z.s.casuale = &casuale;
        z.s.stazione_corrente = 1;
    }
};

}  // namespace

TEST(TempoSosta, EstrattoQuandoCominciaLaSostaInStazione) {
    struct Caso {
        const char* regola;
        int modo_partenza, minima, massima;
        double posizione;
        int tipo_servizio;
        double atteso;
    };
    const Caso casi[] = {
        {"entering a station with a stop: its time", 5, 30, 30, 1010, 0, 30},
        {"no stop at the station: none drawn", 0, 30, 30, 1010, 0, 0},
        {"inside the station past its entry: none drawn", 5, 30, 30, 1300, 0, 0},
        {"no random times: 2 s for a train", 5, 0, 0, 1010, 0, 2},
        {"no random times: 1 s for a shunting movement", 5, 0, 0, 1010, 1, 1},
    };
    for (const auto& c : casi) {
        InStazione in(c.modo_partenza, c.minima, c.massima, c.posizione);
        in.m->dati_scenario.tipo_servizio = static_cast<std::uint8_t>(c.tipo_servizio);
        mt_aspetto_segnale_partenza(in.z.s);
        EXPECT_DOUBLE_EQ(in.z.s.scena.tempo_sosta, c.atteso) << c.regola;
    }
}

TEST(TempoSosta, UnaSolaVoltaPerSosta) {
    InStazione in(5, 40, 40, 1010);
    auto& st = in.st;
    auto& z = in.z;
    mt_aspetto_segnale_partenza(z.s);
    EXPECT_DOUBLE_EQ(z.s.scena.tempo_sosta, 40);
    // The next frames at the entry find the stop begun: the time stays.
    st.tempo_casuale_min = st.tempo_casuale_max = 50;
    z.a(1020);
    mt_aspetto_segnale_partenza(z.s);
    EXPECT_DOUBLE_EQ(z.s.scena.tempo_sosta, 40);
}

TEST(ProvaFreno, QuattroFasiEPoiLaSosta) {
    InStazione in(5, 25, 25, 1200);
    auto& z = in.z;
    StatoSegnali& g = z.s.segnali;
    g.fase_prova_freno = 1;
    const PressioniProvaFreno scarica{4.0, 0, 6000}, carica{5.0, 0, 6000}, frenata{4.2, 3500, 6000},
        poco_frenata{4.2, 2000, 6000}, serbatoi_vuoti{5.0, 0, 4000};
    const auto passo = [&](const PressioniProvaFreno& p, double secondi = 0) {
        z.s.ora_scenario += secondi;
        mt_prova_freno(z.s, p);
        return g.fase_prova_freno;
    };
    EXPECT_EQ(passo(scarica), 1) << "the pipe not charged: the test waits";
    EXPECT_EQ(passo(serbatoi_vuoti), 1) << "the reservoirs not full: the test waits";
    EXPECT_EQ(passo(carica), 2);
    EXPECT_EQ(passo(poco_frenata), 2) << "the cylinders below 3000: not applied";
    EXPECT_EQ(passo(frenata), 3);
    EXPECT_EQ(passo(frenata, 9), 3) << "held 9 s of 10";
    EXPECT_EQ(passo(frenata, 1), 4);
    EXPECT_EQ(passo(carica, 4), 4) << "released 4 s of 5";
    EXPECT_DOUBLE_EQ(z.s.scena.tempo_sosta, 0);
    EXPECT_EQ(passo(carica, 5), 0);
    EXPECT_EQ(g.prova_freno_completata, 1);
    EXPECT_DOUBLE_EQ(z.s.scena.tempo_sosta, 25) << "the stop goes on for the station's random time";
}

TEST(ProvaFreno, RilasciataTroppoPrestoRicomincia) {
    auto m = prova_scena::percorso_dritto();
    prova_scena::Scena z(*m, 1200);
    StatoSegnali& g = z.s.segnali;
    g.fase_prova_freno = 3;
    z.s.scena.ora_prova_freno = z.s.ora_scenario;
    z.s.ora_scenario += 5;
    mt_prova_freno(z.s, {5.0, 0, 6000});
    EXPECT_EQ(g.fase_prova_freno, 2);
    // Idle, it does nothing.
    g.fase_prova_freno = 0;
    mt_prova_freno(z.s, {4.2, 3500, 6000});
    EXPECT_EQ(g.fase_prova_freno, 0);
    EXPECT_EQ(g.prova_freno_completata, 0);
}

TEST(TempoSosta, ImpostatoAncheDalleMarmotteDellaStazione) {
    InStazione in(5, 30, 30, 1010);
    auto& st = in.st;
    auto& z = in.z;
    struct Passo {
        const char* regola;
        double posizione;
        int minima_massima;  // the station's random times, both
        int modo_partenza;
        double atteso;
    };
    const Passo passi[] = {
        {"entering a station with a stop: its time", 1010, 30, 5, 30},
        {"still at the entry: the time taken stays", 1020, 50, 5, 30},
        {"inside the station past its entry: nothing taken", 1300, 60, 5, 30},
        {"at the entry again: the stop begins again", 1000, 40, 5, 40},
        {"a station without a stop, left", 1300, 45, 0, 40},
        {"and entered again: nothing taken", 1010, 45, 0, 40},
    };
    for (const auto& p : passi) {
        z.a(p.posizione);
        st.tempo_casuale_min = st.tempo_casuale_max = static_cast<std::uint8_t>(p.minima_massima);
        st.modo_partenza = static_cast<std::uint8_t>(p.modo_partenza);
        mt_aspetto_marmotta_stazione(z.s);
        EXPECT_DOUBLE_EQ(z.s.scena.tempo_sosta, p.atteso) << p.regola << " at " << p.posizione;
    }
}

TEST(ProvaFreno, LeLuciDellaProvaFinitaSiSpengonoOltreLaStazione) {
    struct Caso {
        const char* regola;
        double posizione, velocita;
        int completata;
    };
    const Caso casi[] = {
        {"moving past the end of the station area: the lamps go out", 1510, 5, 0},
        {"standing past its end: they stay", 1510, 0, 1},
        {"moving inside the area: they stay", 1450, 5, 1},
        {"moving at its end: they stay", 1500, 5, 1},
    };
    for (const auto& c : casi) {
        InStazione in(5, 0, 0, c.posizione);
        auto& z = in.z;
        z.s.velocita_treno = c.velocita;
        z.s.segnali.prova_freno_completata = 1;
        aggiorna_stato_scena(z.s);
        EXPECT_EQ(z.s.segnali.prova_freno_completata, c.completata) << c.regola;
    }
}
