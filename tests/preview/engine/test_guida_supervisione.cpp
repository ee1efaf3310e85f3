// Tests of the timing and speed supervision of a driving run: event times, acknowledgement deadlines, stopping distance, ceilings and penalty.
#include "percorso_di_prova.h"

#include "preview/engine/guida/cabina.h"
#include "preview/engine/guida/supervisione.h"
#include "preview/engine/scena/effetti_timer.h"

#include <gtest/gtest.h>

using namespace preview;
using namespace preview::guida;

TEST(SupervisioneGuida, ScadenzeDelRiconoscimento) {
    struct Caso {
        const char* regola;
        // before
        int stato, frenatura, seconda;
        double cambio, richiesta, scad_frenatura, scad_riconoscimento;
        double orologio;  // system clock, seconds
        // after
        int stato_dopo, frenatura_dopo, attesa, spia;
        double scad_frenatura_dopo, scad_riconoscimento_dopo, richiesta_dopo;
    };
    constexpr double N = valore_nessuno;
    constexpr double C = scadenza_consumata;
    // The scene clock stands at 100 s.
    const Caso casi[] = {
        {"a permissive change is forgotten after 0.6 s", 1, 0, 0, 99.3, 0, N, N, 0, 0, 0, 0, 0, N, N, 0},
        {"not yet after 0.5 s", 1, 0, 0, 99.5, 0, N, N, 0, 1, 0, 0, 0, N, N, 0},
        {"no acknowledgement within 3 s brakes", 2, 0, 0, 0, 96.9, N, N, 0.7, 2, 1, 0, 1, C, N, 96.9},
        {"within 3 s nothing yet", 2, 0, 0, 0, 97.5, N, N, 0.7, 2, 0, 0, 0, N, N, 97.5},
        {"the brake blinks the lamp (off)", 0, 1, 0, 0, 90, N, N, 0.5, 0, 1, 0, 0, N, N, 90},
        {"after 60 s the braking holds", 2, 1, 0, 0, 39, N, N, 0.5, 0, 2, 0, 1, C, N, 39},
        {"the second braking blinks too", 0, 0, 1, 0, 0, N, N, 1.9, 0, 0, 0, 1, N, N, 0},
        {"a braking deadline 4 s back waits the pre-acknowledgement", 0, 0, 0, 0, 0, 95.9, N, 0, 0, 0, 1, 0, C, N, 0},
        {"an acknowledgement deadline 12 s back brakes again", 0, 0, 0, 0, 0, 50, 87.9, 0.5, 0, 1, 0, 0, N, N, 100},
    };
    for (const auto& c : casi) {
        StatoAnteprima s;
        StatoGuida g;
        s.ora_scenario = 100;
        auto& z = s.scena;
        z.stato_riconoscimento = c.stato;
        z.riconoscimento_richiesto = 1;
        z.frenatura_ritardata = c.frenatura;
        z.frenatura_seconda = c.seconda;
        z.ora_cambio_permissivo = c.cambio;
        z.ora_richiesta_riconoscimento = c.richiesta;
        z.scadenza_frenatura = c.scad_frenatura;
        z.scadenza_riconoscimento = c.scad_riconoscimento;
        temporizza_riconoscimento(s, g, c.orologio);
        EXPECT_EQ(z.stato_riconoscimento, c.stato_dopo) << c.regola;
        EXPECT_EQ(z.frenatura_ritardata, c.frenatura_dopo) << c.regola;
        EXPECT_EQ(g.prericonoscimento_in_attesa, c.attesa) << c.regola;
        EXPECT_EQ(g.spia_avviso, c.spia) << c.regola;
        EXPECT_DOUBLE_EQ(z.scadenza_frenatura, c.scad_frenatura_dopo) << c.regola;
        EXPECT_DOUBLE_EQ(z.scadenza_riconoscimento, c.scad_riconoscimento_dopo) << c.regola;
        EXPECT_DOUBLE_EQ(z.ora_richiesta_riconoscimento, c.richiesta_dopo) << c.regola;
    }
}

TEST(SupervisioneGuida, OreDiIngressoEDiAvvistamento) {
    auto m = prova::percorso_dritto(5000);
    m->celle_percorso[40].oggetti[0].codice = 1;    // a line signal at 2000 m
    m->celle_percorso[30].oggetti[0].codice = 104;  // a line dwarf signal at 1500 m
    auto& st = m->dati_scenario.elenco_stazioni[1];
    st.tipo_stazione = 1;
    st.inizio_stazione = 3000;
    st.posizione_stazione = 3200;
    st.fine_stazione = 3400;
    struct Caso {
        int metro;
        int stazione;
        double s700, s250, marmotta, ingresso, posizione;
    };
    constexpr double N = valore_nessuno;
    const Caso casi[] = {
        {1300, 0, 50, N, N, N, N},    // the signal 700 m ahead
        {1350, 0, 50, N, 50, N, N},   // the dwarf 150 m ahead
        {1580, 0, 50, N, N, N, N},    // past the dwarf
        {1750, 0, 50, 50, N, N, N},   // the signal 250 m ahead
        {2060, 0, N, N, N, N, N},     // past the signal: both start again
        {3100, 1, N, N, N, 50, N},
        {3300, 1, N, N, N, 50, 50},
        {3430, 1, N, N, N, N, N},     // 25 m past the station's end
    };
    StatoAnteprima s = prova::stato_su(*m, 0);
    StatoGuida g;
    s.ora_scenario = 50;
    s.scena.ora_fermata_stazione = 7;
    for (const auto& c : casi) {
        s.metro_corrente = c.metro;
        s.posizione_treno = c.metro;
        s.stazione_corrente = c.stazione;
        temporizzazioni(s, g, 0);
        const auto& z = s.scena;
        EXPECT_DOUBLE_EQ(z.ora_segnale_700, c.s700) << c.metro;
        EXPECT_DOUBLE_EQ(z.ora_segnale_250, c.s250) << c.metro;
        EXPECT_DOUBLE_EQ(z.ora_marmotta_150, c.marmotta) << c.metro;
        EXPECT_DOUBLE_EQ(z.ora_ingresso_stazione, c.ingresso) << c.metro;
        EXPECT_DOUBLE_EQ(z.ora_posizione_stazione, c.posizione) << c.metro;
    }
    EXPECT_DOUBLE_EQ(s.scena.ora_fermata_stazione, N);
}

TEST(SupervisioneGuida, DistanzaDalPuntoDiFermata) {
    struct Caso {
        const char* regola;
        DatiFermata d;
        double metro, velocita;
        int rotabili;
        int atteso;
    };
    constexpr auto N = static_cast<std::int32_t>(valore_nessuno);
    // Station 1000..1400, its position at 1300; train 100 m long.
    const DatiFermata base{1000, 1400, 1300};
    const auto con = [&](auto modifica) {
        DatiFermata d = base;
        modifica(d);
        return d;
    };
    const auto tabelle = con([](DatiFermata& d) { d.fermata_alle_tabelle = true; });
    const Caso casi[] = {
        {"too fast", base, 1100, 20, 0, N},
        {"not yet 50 m inside", base, 1050, 5, 0, N},
        {"20 m past the end", base, 1420, 5, 0, N},
        {"before the platform end", base, 1100, 5, 0, 236},
        {"offset excluded", con([](DatiFermata& d) { d.scostamento_escluso = true; }), 1100, 5, 0, 229},
        {"far platform end", con([](DatiFermata& d) { d.fine_marciapiede = true; }), 1100, 5, 0, 175},
        {"at most half the train past the position", con([](DatiFermata& d) { d.posizione_stazione = 1200; }),
         1100, 5, 0, 150},
        {"boards, short train", tabelle, 1100, 5, 9, 320},
        {"boards, 10 vehicles", tabelle, 1100, 5, 10, 357},
        {"boards, 13 vehicles", tabelle, 1100, 5, 13, 395},
        {"boards, 16 vehicles", tabelle, 1100, 5, 16, 432},
        {"terminus", con([](DatiFermata& d) { d.stazione_di_testa = true; }), 1100, 5, 0, 130},
        {"own stop point", con([](DatiFermata& d) { d.punto_fermata = 30; }), 1100, 5, 0, 270},
    };
    for (const auto& c : casi)
        EXPECT_EQ(distanza_punto_fermata(c.d, c.metro, c.velocita, c.rotabili, 100), c.atteso) << c.regola;
}

TEST(SupervisioneGuida, TettiPerMassaFrenata) {
    const std::pair<int, std::array<int, 4>> casi[] = {
        {0, {230, 200, 160, 100}},   {120, {230, 200, 160, 100}}, {125, {245, 220, 170, 110}},
        {129, {245, 220, 170, 110}}, {130, {250, 225, 175, 110}}, {134, {250, 225, 175, 110}},
        {135, {250, 230, 180, 115}}, {200, {250, 230, 180, 115}},
    };
    for (const auto& [percentuale, kmh] : casi) {
        const auto tetti = tetti_velocita(percentuale);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(tetti[i], kmh[i] / 3.6) << percentuale << " " << i;
    }
}

TEST(SupervisioneGuida, TettoEPenalita) {
    struct Caso {
        const char* regola;
        LimitiVelocita l;
        double velocita_kmh;
        int servizio;
        double ora;
        int tetto_kmh;
        double penalita;
    };
    const auto lim = [](auto modifica) {
        LimitiVelocita l;
        l.byte_limite_linea = 30;  // 150 km/h
        modifica(l);
        return l;
    };
    const auto nulla = [](LimitiVelocita&) {};
    const Caso casi[] = {
        {"the line limit", lim(nulla), 100, 2, 10, 150, 0},
        {"gg30", lim([](LimitiVelocita& l) { l.velocita_gg30 = 30 / 3.6; }), 20, 2, 10, 30, 0},
        {"turnout stretch", lim([](LimitiVelocita& l) { l.velocita_deviata = 60 / 3.6; }), 20, 2, 10, 60, 0},
        {"slow-down", lim([](LimitiVelocita& l) { l.velocita_rallentamento = 80 / 3.6; }), 20, 2, 10, 80, 0},
        {"further limit", lim([](LimitiVelocita& l) { l.limite_aggiuntivo_kmh = 100; }), 20, 2, 10, 100, 0},
        {"sudden closing", lim([](LimitiVelocita& l) { l.chiusura_30 = true; }), 20, 2, 10, 30, 0},
        {"the lowest wins", lim([](LimitiVelocita& l) { l.velocita_deviata = 60 / 3.6; l.limite_aggiuntivo_kmh = 100; }),
         20, 2, 10, 60, 0},
        {"overspeed with passengers", lim(nulla), 170, 2, 10, 150, (170 / 3.6 - 150 / 3.6 - 0.3) * 3.6 - 0.5 + 1},
        {"overspeed without passengers", lim(nulla), 170, 1, 10, 150, 0},
        {"within the tolerance", lim(nulla), 151.5, 2, 10, 150, 0},
        {"check suspended", lim([](LimitiVelocita& l) { l.controllo_sospeso = true; }), 170, 2, 10, 150, 0},
        {"before the next check time", lim(nulla), 170, 2, 4, 150, 0},
    };
    for (const auto& c : casi) {
        StatoAnteprima s;
        StatoGuida g;
        g.prossimo_controllo_velocita = 5;
        s.ora_scenario = c.ora;
        s.velocita_treno = -c.velocita_kmh / 3.6;  // either direction
        controllo_velocita(s, g, c.l, c.servizio);
        EXPECT_EQ(g.velocita_massima_treno, c.tetto_kmh) << c.regola;
        EXPECT_NEAR(s.penalita, c.penalita, 1e-9) << c.regola;
    }
    // The next check comes 5 s later; the standing flag has a gap between 7 and 8 m/s.
    StatoAnteprima s;
    StatoGuida g;
    s.ora_scenario = 10;
    for (const auto& [v, fermo] : {std::pair{6.9, 1}, {7.5, 1}, {8.1, 0}, {7.5, 0}, {6.0, 1}}) {
        s.velocita_treno = v;
        controllo_velocita(s, g, LimitiVelocita{}, 1);
        EXPECT_EQ(g.treno_fermo, fermo) << v;
    }
    EXPECT_DOUBLE_EQ(g.prossimo_controllo_velocita, 15);
}

TEST(SupervisioneGuida, TimerDellaFermataEDelRiarmo) {
    FabbricaTemporizzatoriManuale fabbrica;
    std::vector<TimerScena> scattati;
    FinestraTimer finestra(fabbrica, [&](TimerScena t) { scattati.push_back(t); });
    StatoAnteprima s;
    s.scena.timer = &finestra;
    mt_fermata_treno(s);
    EXPECT_TRUE(finestra.abilitato(TimerScena::mt_fermata_treno));
    // The re-arm of the second braking stops the braking delay.
    finestra.abilita(TimerScena::ritardo_ac_frenatura);
    s.scena.frenatura_seconda = 2;
    p_riarmo_freno(s);
    EXPECT_FALSE(finestra.abilitato(TimerScena::ritardo_ac_frenatura));
    fabbrica.avanza(2000);
    EXPECT_EQ(scattati, std::vector<TimerScena>{TimerScena::mt_fermata_treno});
}
