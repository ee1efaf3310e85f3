// Tests of the timing and speed supervision of a driving run: event times, acknowledgement deadlines, stopping distance, ceilings and penalty.
#include "percorso_di_prova.h"

#include "preview/engine/guida/cabina.h"
#include "preview/engine/guida/supervisione.h"
#include "preview/engine/scena/effetti_timer.h"
#include "preview/engine/scena/scena_segnali.h"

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
        applica_limiti_velocita(s, g, c.l, c.servizio);
        EXPECT_EQ(g.velocita_massima_treno, c.tetto_kmh) << c.regola;
        EXPECT_NEAR(s.penalita, c.penalita, 1e-9) << c.regola;
    }
    // The next check comes 5 s later; the standing flag has a gap between 7 and 8 m/s.
    StatoAnteprima s;
    StatoGuida g;
    s.ora_scenario = 10;
    for (const auto& [v, fermo] : {std::pair{6.9, 1}, {7.5, 1}, {8.1, 0}, {7.5, 0}, {6.0, 1}}) {
        s.velocita_treno = v;
        applica_limiti_velocita(s, g, LimitiVelocita{}, 1);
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

namespace {

// A line signal in cell c: stored green on the left, closed by a delay unless aperto,
// with a rappel digit.
void segnale(scenario::ModelloPercorso& m, int c, bool aperto, int rappel = 0) {
    auto& o = m.celle_percorso[static_cast<std::size_t>(c)].oggetti[0];
    o.codice = 1;
    o.valore_1 = 44;
    o.valore_4 = rappel * 10 + 6;  // first category on the left
    o.valore_5 = aperto ? 0 : 150;  // the delay never runs out with the clock at rest
}

}  // namespace

TEST(SupervisioneGuida, SegnaliRestrittiviDiSeguito) {
    auto m = prova::percorso_dritto(8000);
    // Sight points 45 m before each cell: 955, 1955, 2955, 3955, 4955, 5955.
    segnale(*m, 20, false);
    segnale(*m, 40, false);
    segnale(*m, 60, false, 1);
    segnale(*m, 80, false);
    segnale(*m, 100, true);
    segnale(*m, 120, true, 2);  // clear wins over the rappel
    StatoAnteprima s = prova::stato_su(*m, 0);
    StatoGuida g;
    const std::pair<double, int> attesi[] = {
        {1004, 0},  // not yet 50 m past the first sight point
        {1006, 1}, {2006, 2}, {3006, 1}, {4006, 2}, {5006, 0}, {5800, 0}, {6006, 0},
    };
    double p = 800;
    for (const auto& [dove, conteggio] : attesi) {
        // The train runs on in 2 m steps; the signal renderer evaluates each signal in sight.
        for (; p <= dove; p += 2) {
            s.posizione_treno = p;
            for (int c = 20; c <= 120; c += 20)
                if (50 * c - 200 < p && p < 50 * c) mt_aspetto_segnale_linea(s, c, 0);
            velocita_gg30(s, g);
        }
        EXPECT_EQ(g.segnali_restrittivi, conteggio) << dove;
    }
}

TEST(SupervisioneGuida, FinestreDei30AllOra) {
    auto m = prova::percorso_dritto(12000);
    auto& el = m->dati_scenario.elenco_stazioni;
    el[1].tipo_stazione = 1;
    el[1].inizio_stazione = 2000;
    el[1].fine_stazione = 2600;
    el[1].con_scambi = 1;
    el[2] = el[1];
    el[2].inizio_stazione = 3500;
    el[2].fine_stazione = 3900;
    el[2].con_scambi = 0;
    el[3] = el[2];
    el[3].inizio_stazione = 10500;
    el[3].fine_stazione = 10900;
    el[3].gruppo_scambi = 2;  // a layout family without turnouts
    const auto metti = [&](int cella, int codice, int valore_1, int valore_4) {
        auto& o = m->celle_percorso[static_cast<std::size_t>(cella)].oggetti[1];
        o.codice = codice;
        o.valore_1 = valore_1;
        o.valore_4 = valore_4;
    };
    metti(100, 95, 0, 0);  // junction at 5000
    metti(120, 95, 0, 1);  // junction taken straight at 6000
    metti(160, 95, 1, 0);  // near junction at 8000
    metti(180, 120, 0, 0);  // track-count change at 9000
    metti(190, 120, 1, 0);  // near track-count change at 9500
    struct Caso {
        const char* regola;
        int conteggio, stazione;
        double p;
        bool trenta;
    };
    const Caso casi[] = {
        {"before the station's entry window", 2, 1, 1803, false},
        {"196 m before the station", 2, 1, 1804, true},
        {"the tail 20 m into the station", 2, 1, 2042, true},
        {"past the entry window", 2, 1, 2043, false},
        {"before the exit window", 2, 1, 2549, false},
        {"50 m before the station's end", 2, 1, 2550, true},
        {"the tail 165 m past the end", 2, 1, 2787, true},
        {"past the exit window", 2, 1, 2788, false},
        {"one restrictive signal only", 1, 1, 1900, false},
        {"a station without turnouts or family", 2, 2, 3400, false},
        {"a layout family counts", 2, 3, 10400, true},
        {"before a junction", 2, 0, 4999, false},
        {"at a junction", 2, 0, 5000, true},
        {"the tail 100 m past the junction", 2, 0, 5122, true},
        {"past the junction", 2, 0, 5123, false},
        {"a junction taken straight", 2, 0, 6050, false},
        {"a near junction 70 m earlier", 2, 0, 7930, true},
        {"before the near junction", 2, 0, 7929, false},
        {"the near junction's end 70 m earlier", 2, 0, 8052, true},
        {"past the near junction", 2, 0, 8053, false},
        {"a track-count change", 2, 0, 9050, true},
        {"a near track-count change", 2, 0, 9431, true},
        {"no restriction without signals", 0, 0, 5000, false},
    };
    for (const auto& c : casi) {
        StatoAnteprima s = prova::stato_su(*m, c.p);
        StatoGuida g;
        g.segnali_restrittivi = c.conteggio;
        s.stazione_corrente = c.stazione;
        EXPECT_DOUBLE_EQ(velocita_gg30(s, g), c.trenta ? 8.333 : 10000) << c.regola;
    }
}

TEST(SupervisioneGuida, CursoriDeiTratti) {
    std::array<TrattoVelocita, numero_tratti_velocita> tratti{};
    tratti[1] = {1000, 1200, 12};  // 60 km/h
    tratti[2] = {1500, 1800, 6};   // 30 km/h
    tratti[3] = {4000, 4100, 20};
    std::int32_t cursore = 0;
    const std::pair<double, double> passi[] = {
        {900, 0}, {1000, 60}, {1200, 60}, {1201, 0}, {1600, 30}, {1900, 0},
        {4050, 100},  // a jump forward
        {1100, 60},   // and back
        {500, 0},     {5000, 0},
    };
    for (const auto& [metro, kmh] : passi) EXPECT_NEAR(velocita_tratto(tratti, cursore, metro), kmh / 3.6, 1e-9) << metro;
    EXPECT_EQ(cursore, 3);  // on the last stretch: the empty record after it ends the table
    std::array<TrattoVelocita, numero_tratti_velocita> vuoti{};
    cursore = 0;
    EXPECT_EQ(velocita_tratto(vuoti, cursore, 1000), 0);
    EXPECT_EQ(cursore, 0);
}

TEST(SupervisioneGuida, TettoDalPercorso) {
    auto m = prova::percorso_dritto(5000);
    for (auto& c : m->celle_percorso) c.velocita_limite = 30;  // 150 km/h
    m->celle_percorso[60].oggetti[0].codice = 120;               // a track-count change at 3000
    struct Caso {
        const char* regola;
        double metro;
        int restrittivi;
        int tetto_kmh;
    };
    const Caso casi[] = {
        {"the line limit", 500, 0, 150},
        {"a turnout stretch", 1100, 0, 60},
        {"a slow-down stretch", 2100, 0, 80},
        {"the lower of two stretches", 2650, 0, 40},
        {"30 km/h past a track-count change", 3050, 2, 30},
    };
    StatoAnteprima s = prova::stato_su(*m, 0);
    StatoGuida g;
    s.scena.tratti_velocita_deviata[1] = {1000, 1200, 12};
    s.scena.tratti_velocita_deviata[2] = {2600, 2700, 8};
    s.scena.tratti_rallentamento[1] = {2000, 2700, 16};
    for (const auto& c : casi) {
        s.metro_corrente = static_cast<std::int32_t>(c.metro);
        s.posizione_treno = c.metro;
        g.segnali_restrittivi = c.restrittivi;
        controllo_velocita(s, g, LimitiEsterni{}, 1);
        EXPECT_EQ(g.velocita_massima_treno, c.tetto_kmh) << c.regola;
    }
}

TEST(SupervisioneGuida, FineCorsaAllaPartenza) {
    auto m = prova::percorso_dritto(8000);
    auto& el = m->dati_scenario.elenco_stazioni;
    el[1].tipo_stazione = el[2].tipo_stazione = 1;
    el[1].inizio_stazione = 1000;
    el[1].fine_stazione = 1400;
    el[2].inizio_stazione = 3000;
    el[2].fine_stazione = 3400;
    struct Caso {
        const char* regola;
        int metro, stazione;
        bool consentita;
        double conto;
        int fermo, modo_porte;
        bool porte_in_funzione;
        double velocita;
        const char* testo;  // "" when the run goes on
    };
    const Caso casi[] = {
        {"the tail before the line's start", 30, 0, true, 0, 0, 0, false, 1, "t37"},
        {"past a station without departure", 3421, 2, false, 0, 0, 0, false, 1, "t32"},
        {"20 m past the end is still allowed", 3420, 2, false, 0, 0, 0, false, 1, ""},
        {"past the station with the departure allowed", 3421, 2, true, 0, 0, 0, false, 1, ""},
        {"past the first station without departure", 1421, 1, false, 0, 0, 0, false, 1, "t71"},
        {"beyond the first station's countdown", 1601, 0, false, 200, 0, 0, false, 1, "t71"},
        {"at the countdown's end", 1600, 0, false, 200, 0, 0, false, 1, ""},
        {"the countdown passed with permission", 1601, 0, true, 200, 0, 0, false, 1, ""},
        {"leaving with the doors of mode 2 working", 3200, 2, true, 0, 1, 2, true, 1, "t91 partiti senza blocco"},
        {"leaving with the doors of mode 5 working", 3200, 2, true, 0, 1, 5, true, 1, "t91 partiti senza blocco"},
        {"doors of mode 3 close by themselves", 3200, 2, true, 0, 1, 3, true, 1, ""},
        {"doors locked", 3200, 2, true, 0, 1, 2, false, 1, ""},
        {"standing with the doors working", 3200, 2, true, 0, 1, 2, true, 0, ""},
        {"on the way, not at a stop", 3200, 2, true, 0, 0, 2, true, 1, ""},
    };
    for (const auto& c : casi) {
        StatoAnteprima s = prova::stato_su(*m, c.metro);
        StatoGuida g;
        for (int voce : {32, 37, 71, 91}) s.tabella_testi[static_cast<std::size_t>(voce)][0] = QStringLiteral("t%1").arg(voce);
        s.metro_corrente = c.metro;
        s.stazione_corrente = c.stazione;
        s.segnali.segnale_partenza_assegnato = c.consentita ? 1 : 0;
        s.scena.conto_partenza = c.conto;
        s.velocita_treno = c.velocita;
        g.movimento_in_stazione = c.fermo;
        const bool finita = mt_controllo_fermata_partenza(s, g, {c.modo_porte, c.porte_in_funzione});
        EXPECT_EQ(finita, *c.testo != 0) << c.regola;
        EXPECT_EQ(s.errore_fotogramma, *c.testo ? QStringLiteral(" Errore n. ") + QString::fromUtf8(c.testo) : QString())
            << c.regola;
    }
    // A departure allowed earlier at the same station and then taken back ends with text 71.
    StatoAnteprima s = prova::stato_su(*m, 3300);
    StatoGuida g;
    s.tabella_testi[71][0] = QStringLiteral("t71");
    s.stazione_corrente = 2;
    s.metro_corrente = 3300;
    s.segnali.segnale_partenza_assegnato = 1;
    EXPECT_FALSE(mt_controllo_fermata_partenza(s, g, {}));
    s.segnali.segnale_partenza_assegnato = 0;
    s.metro_corrente = 3421;
    EXPECT_TRUE(mt_controllo_fermata_partenza(s, g, {}));
    EXPECT_EQ(s.errore_fotogramma, QStringLiteral(" Errore n. t71"));
}
