// Tests of the cab-signal code and of the aspects of line signals, line dwarfs and departure signals.
#include "scena_prova.h"

#include "preview/engine/scena/scena_logica.h"
#include "preview/engine/scena/scena_segnali.h"

#include <gtest/gtest.h>

#include <functional>

using namespace preview;
using prova_scena::metti;

namespace {

using namespace prova_scena::tipo;
// valore_4 of a signal whose left signal is of the first category (3 × 2 + right type 0).
constexpr int prima_categoria = 6;

struct CasoCodice {
    const char* regola;
    int tipo_tratto;                                              // 0: no repetition stretch
    std::function<void(scenario::ModelloPercorso&, StatoAnteprima&)> prepara;
    int atteso;
};

// Station k over 900..1400 m on its diverted route, current.
void stazione_deviata(scenario::ModelloPercorso& m, StatoAnteprima& s, int k) {
    prova_scena::stazione(m, k, 900, 1400).percorso_in_stazione = 1;
    s.stazione_corrente = k;
}

}  // namespace

TEST(CodiceRipetizione, CasiDellaRegola) {
    const CasoCodice casi[] = {
        {"outside every repetition stretch the code is 0", 0, [](auto&, auto&) {}, 0},
        {"four codes, nothing within 4200 m: 270", 4, [](auto&, auto&) {}, 270},
        {"nine codes, nothing within 7400 m: 290", 9, [](auto&, auto&) {}, 290},
        {"red signal with lamp 2 off 800 m ahead: 75", 9,
         [](auto& m, auto&) { metti(m, 36, segnale, 20, 10, 0, prima_categoria); }, 75},
        {"the same signal 2000 m ahead on a free line: raised once to 180", 9,
         [](auto& m, auto&) { metti(m, 60, segnale, 20, 10, 0, prima_categoria); }, 180},
        {"a slow-down warning 500 m ahead: 180", 9, [](auto& m, auto&) { metti(m, 30, avviso_rallentamento); }, 180},
        {"a code drop to 120 300 m ahead", 9, [](auto& m, auto&) { metti(m, 26, caduta_codice, 120); }, 120},
        {"a sudden code absence in the observer's cell: 0", 9,
         [](auto& m, auto&) {
             metti(m, 36, segnale, 40, 0, 0, prima_categoria);
             metti(m, 20, assenza_codice);
         },
         0},
        {"inside a diverted station that is not the first: 0", 9,
         [](auto& m, auto& s) { stazione_deviata(m, s, 2); },
         0},
        {"the first station of the list is never taken as diverted", 9,
         [](auto& m, auto& s) { stazione_deviata(m, s, 1); },
         290},
    };
    for (const auto& c : casi) {
        auto m = prova_scena::percorso_dritto();
        if (c.tipo_tratto != 0) m->dati_scenario.tratti_ripetizione_segnali[0] = {0, 20000, static_cast<std::uint8_t>(c.tipo_tratto)};
        prova_scena::Scena z(*m, 1000);
        c.prepara(*m, z.s);
        calcola_codice_ripetizione(z.s);
        EXPECT_EQ(z.s.segnali.codice_ripetizione, c.atteso) << c.regola;
    }
}

TEST(CodiceRipetizione, TreObiettiviNelloStessoPuntoPrendonoIlPiuBasso) {
    auto m = prova_scena::percorso_dritto();
    m->dati_scenario.tratti_ripetizione_segnali[0] = {0, 20000, 9};
    // A signal giving 120 (red, lamp 2 yellow), a slow-down warning (180) and a code drop to 270.
    metti(*m, 30, segnale, 20, 30, 0, prima_categoria);
    metti(*m, 30, avviso_rallentamento);
    metti(*m, 30, caduta_codice, 270);
    prova_scena::Scena z(*m, 1000);
    calcola_codice_ripetizione(z.s);
    ASSERT_EQ(z.s.scena.obiettivi_codice.size(), 3u);
    for (const auto& o : z.s.scena.obiettivi_codice) EXPECT_EQ(o.codice_obiettivo, 120);
    EXPECT_EQ(z.s.segnali.codice_ripetizione, 120);
}

TEST(CodiceRipetizione, ScalaDiAumentaCodice) {
    struct Caso {
        int prima, successivo, dopo;
    };
    const Caso casi[] = {{0, 130, 130}, {0, 75, 120},   {75, 120, 120},  {75, 130, 130}, {75, 75, 180},
                         {120, 130, 130}, {120, 0, 180}, {130, 180, 180}, {130, 0, 190},  {180, 0, 270},
                         {190, 0, 270},  {270, 0, 280},  {280, 0, 290},   {290, 0, 290}};
    for (const auto& c : casi) {
        std::int32_t codice = c.prima;
        aumenta_codice(codice, c.successivo);
        EXPECT_EQ(codice, c.dopo) << c.prima << " by " << c.successivo;
    }
}

TEST(CodiceRipetizione, UnRecordVuotoNonFinisceAZeroMetri) {
    auto m = prova_scena::percorso_dritto();
    m->dati_scenario.tratti_ripetizione_segnali[0] = {100, 20000, 9};
    prova_scena::Scena z(*m, 1000);
    EXPECT_EQ(fine_tratto_ripetizione(z.s, 0), 0);
    EXPECT_EQ(fine_tratto_ripetizione(z.s, 20000), 1);
    m->dati_scenario.tratti_ripetizione_segnali[1] = {20000, 30000, 4};
    EXPECT_EQ(fine_tratto_ripetizione(z.s, 20000), 2);
}

TEST(AspettoSegnaleLinea, RitardoEChiusuraImprovvisa) {
    struct Caso {
        const char* regola;
        int cella, v1, v2, v3, v5;
        double attesa_chiusura;
        int a1, a2, a3, aperto;
    };
    const Caso casi[] = {
        {"no delay: the stored colours, open", 30, 44, 35, 7, 0, 0, 44, 35, 7, 1},
        {"delay 150 never runs out here: left lamp 1 red, lamp 2 off, right unchanged", 30, 44, 35, 7, 150, 0, 24, 15, 7, 0},
        {"a lamp 2 of 7 (no left lamp) stays 7 when closed", 30, 44, 7, 0, 150, 0, 24, 7, 0, 0},
        {"a pending sudden closing closes a first-category signal 600 m ahead", 32, 44, 35, 7, 0, 100, 24, 15, 7, 1},
        {"the same signal 750 m ahead keeps its open aspect", 35, 44, 35, 7, 0, 100, 44, 35, 7, 1},
    };
    for (const auto& c : casi) {
        auto m = prova_scena::percorso_dritto();
        const int posto = metti(*m, c.cella, segnale, c.v1, c.v2, c.v3, prima_categoria, c.v5);
        prova_scena::Scena z(*m, 1000);
        z.s.scena.attesa_chiusura = c.attesa_chiusura;
        mt_aspetto_segnale_linea(z.s, c.cella, posto);
        EXPECT_EQ(z.s.segnali.aspetto_lampada_1, c.a1) << c.regola;
        EXPECT_EQ(z.s.segnali.aspetto_lampada_2, c.a2) << c.regola;
        EXPECT_EQ(z.s.segnali.aspetto_lampada_3, c.a3) << c.regola;
        EXPECT_EQ(z.s.segnali.segnale_aperto, c.aperto) << c.regola;
    }
}

TEST(AspettoMarmottaLinea, RitardataMostraChiusoONiente) {
    auto m = prova_scena::percorso_dritto();
    const int ritardata = metti(*m, 20, marmotta, 2, 0, 0, 0, 1);
    const int pronta = metti(*m, 21, marmotta, 3, 2);
    prova_scena::Scena z(*m, 1000);
    mt_aspetto_marmotta_linea_editor(z.s, 20, ritardata);
    EXPECT_EQ(z.s.segnali.marmotta_linea_sinistra, 1);
    EXPECT_EQ(z.s.segnali.marmotta_linea_destra, 0);
    mt_aspetto_marmotta_linea_editor(z.s, 21, pronta);
    EXPECT_EQ(z.s.segnali.marmotta_linea_sinistra, 3);
    EXPECT_EQ(z.s.segnali.marmotta_linea_destra, 2);
}

namespace {
std::unique_ptr<scenario::ModelloPercorso> con_stazione(int modo_partenza) {
    auto m = prova_scena::percorso_dritto();
    auto& st = prova_scena::stazione(*m, 1, 900, 1500, 1200);
    st.modo_partenza = static_cast<std::uint8_t>(modo_partenza);
    st.binari[1] = {4, 0, 0, 0, 0, 2};  // track 2: green, dwarf open
    metti(*m, 29, stazione, 1);
    return m;
}
}  // namespace

TEST(SegnalePartenza, SiApreTreSecondiDopoLaRichiesta) {
    auto m = con_stazione(0);
    prova_scena::Scena z(*m, 1000);
    aggiorna_stato_scena(z.s);
    ASSERT_EQ(z.s.stazione_corrente, 1);
    EXPECT_EQ(z.s.segnali.segnali_partenza[2].lampada_1, 2) << "closed on the first pass: the request starts the timer";
    EXPECT_TRUE(z.logica->timer().abilitato(TimerScena::ritardo_marmotta_segnale));
    z.tempo.avanza(1500);
    aggiorna_stato_scena(z.s);  // a second request does not restart the delay
    z.tempo.avanza(1499);
    aggiorna_stato_scena(z.s);
    EXPECT_EQ(z.s.segnali.segnali_partenza[2].lampada_1, 2) << "still closed 2999 ms after the request";
    z.tempo.avanza(1);
    EXPECT_EQ(z.s.scena.ritardo_marmotta_scaduto, 1);
    EXPECT_FALSE(z.logica->timer().abilitato(TimerScena::ritardo_marmotta_segnale));
    aggiorna_stato_scena(z.s);
    EXPECT_EQ(z.s.segnali.segnali_partenza[2].lampada_1, 4) << "open on the first pass after the timer fired";
    EXPECT_EQ(z.s.segnali.segnale_partenza_assegnato, 1);
    for (int passo = 0; passo < 3; ++passo) {
        z.tempo.avanza(1000);
        aggiorna_stato_scena(z.s);
        EXPECT_EQ(z.s.segnali.segnali_partenza[2].lampada_1, 4) << "stays open";
    }
    EXPECT_EQ(z.s.segnali.marmotte_partenza[2], 2);
}


TEST(SegnalePartenza, UnaSostaATempoRestaChiusa) {
    auto m = con_stazione(5);  // a stop of 5^1.5 = 11.2 s: the clock stands still
    prova_scena::Scena z(*m, 1000);
    for (int passo = 0; passo < 5; ++passo) {
        aggiorna_stato_scena(z.s);
        z.tempo.avanza(5000);
    }
    aggiorna_stato_scena(z.s);
    EXPECT_EQ(z.s.segnali.segnali_partenza[2].lampada_1, 2);
    EXPECT_EQ(z.s.segnali.segnale_partenza_assegnato, 0);
}

TEST(AspettoSegnaleLinea, ViaLiberaPerTransito) {
    struct Caso {
        int c1, c2, c3;
        bool libero;
    };
    const Caso casi[] = {{4, 0, 0, true},  {3, 4, 0, true},  {3, 3, 0, false}, {2, 4, 0, true},
                         {2, 3, 4, true},  {2, 3, 3, false}, {2, 1, 1, false}, {5, 0, 0, true}};
    for (const auto& c : casi)
        EXPECT_EQ(segnale_via_libera_per_transito(c.c1, c.c2, c.c3), c.libero) << c.c1 << c.c2 << c.c3;
}
