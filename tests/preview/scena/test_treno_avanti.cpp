// Tests of the train-ahead restriction: the signal that protects a train running ahead closes, the signals behind it close or warn by their distance, departure signals alike.
#include "scena_prova.h"

#include "preview/engine/scena/scena_segnali.h"

#include <gtest/gtest.h>

#include <vector>

using namespace preview;
using prova_scena::metti;

namespace {

using namespace prova_scena::tipo;
// valore_4 of a signal whose left signal is of the first category (3 × 2), or a warning one (3 × 1).
constexpr int valore_prima_categoria = 6;
constexpr int valore_avviso = 3;
// Left and right lamp 1 green, left lamp 2 green over a right one off: a clear signal.
constexpr int verde_lampada_1 = 44, verde_lampada_2 = 41;

struct SegnaleDiLinea {
    int cella, valore_4;
};

}  // namespace

TEST(TrenoAvanti, ChiudeIlSegnaleDiProtezioneERestringeQuelliDietro) {
    // Signals of the first category at 2000, 3000, 3500 and 4000 m and a warning signal at
    // 3250 m; the train ahead at 4020 m has passed the one at 4000 m by 20 m only.
    const std::vector<SegnaleDiLinea> linea = {{40, valore_prima_categoria}, {60, valore_prima_categoria}, {65, valore_avviso},
                                        {70, valore_prima_categoria}, {80, valore_prima_categoria}};
    struct Caso {
        const char* regola;
        std::vector<SegnaleDiLinea> segnali;
        bool ripetizione;  // the whole line inside a repetition stretch
        double treno_avanti;
        int cella;
        int a1, a2, aperto;  // aspect after
    };
    const Caso casi[] = {
        {"no train ahead: every aspect is its own", linea, false, 0, 70, verde_lampada_1, verde_lampada_2, 1},
        {"a signal passed by less than 25 m stays as it is", linea, false, 4020, 80, verde_lampada_1, verde_lampada_2, 1},
        {"the nearest first-category signal passed by 25 m closes", linea, false, 4020, 70, 24, 11, 0},
        {"a warning signal 250 m behind the closed one warns", linea, false, 4020, 65, 34, 31, 1},
        {"500 m behind the closed one: a warning", linea, false, 4020, 60, 34, 31, 1},
        {"the same 500 m inside a repetition stretch: below 800 m, closed", linea, true, 4020, 60, 24, 11, 0},
        {"1500 m behind the closed one: its own aspect", linea, false, 4020, 40, verde_lampada_1, verde_lampada_2, 1},
        {"inside a repetition stretch the closed one at 3000 m is 1000 m ahead: a warning", linea, true, 4020, 40, 34,
         31, 1},
        {"a signal beyond the train ahead is not touched", linea, false, 3400, 80, verde_lampada_1, verde_lampada_2, 1},
        {"the train ahead past 3500 m by 25 m exactly closes it", linea, false, 3525, 70, 24, 11, 0},
        {"more than 4500 m behind the train ahead: its own aspect, however near the closed one",
         {{8, valore_prima_categoria}, {16, valore_prima_categoria}}, false, 5020, 8, verde_lampada_1, verde_lampada_2, 1},
        {"within 4500 m the same signal closes", {{8, valore_prima_categoria}, {16, valore_prima_categoria}}, false, 4820, 8, 24, 11,
         0},
    };
    for (const auto& c : casi) {
        auto m = prova_scena::percorso_dritto();
        for (const auto& g : c.segnali) metti(*m, g.cella, segnale, verde_lampada_1, verde_lampada_2, 0, g.valore_4);
        if (c.ripetizione) m->dati_scenario.tratti_ripetizione_segnali[0] = {0, 9000, 9};
        prova_scena::Scena z(*m, 1000);
        z.s.treno_avanti_posizione = c.treno_avanti;
        mt_aspetto_segnale_linea(z.s, c.cella, 0);
        EXPECT_EQ(z.s.segnali.aspetto_lampada_1, c.a1) << c.regola;
        EXPECT_EQ(z.s.segnali.aspetto_lampada_2, c.a2) << c.regola;
        EXPECT_EQ(z.s.segnali.segnale_aperto, c.aperto) << c.regola;
    }
}

TEST(TrenoAvanti, UnSegnaleGiaChiusoNonSiRiapreConLAvviso) {
    // A delayed signal shows closed in the preview; 500 m behind a closed one it only warns,
    // and a warning takes colours away, never gives them.
    auto m = prova_scena::percorso_dritto();
    metti(*m, 60, segnale, verde_lampada_1, verde_lampada_2, 0, valore_prima_categoria, 150);
    metti(*m, 70, segnale, verde_lampada_1, verde_lampada_2, 0, valore_prima_categoria);
    prova_scena::Scena z(*m, 1000);
    z.s.treno_avanti_posizione = 4020;
    mt_aspetto_segnale_linea(z.s, 60, 0);
    EXPECT_EQ(z.s.segnali.aspetto_lampada_1, 24);
    EXPECT_EQ(z.s.segnali.aspetto_lampada_2, 11);
}

TEST(TrenoAvanti, SegnaliDiPartenzaDellaStazioneCorrente) {
    struct Caso {
        const char* regola;
        double treno_avanti;
        bool segnale_oltre;  // a first-category line signal at 3500 m
        bool deviato;        // the route through track 1: lamp 1 red over two green lamps
        int lampada_1, lampada_2, lampada_3;  // of the route's track
    };
    const Caso casi[] = {
        {"no train ahead: the stored aspect", 0, true, false, 4, 4, 0},
        {"no signal between the station's end and the train ahead: the departure signal closes", 3700, false, false,
         2, 1, 0},
        {"the line signal at 3500 m protects it, 500 m ahead: a warning", 3700, true, false, 3, 3, 0},
        {"the train ahead still within 25 m of the station's end: the stored aspect", 3020, false, false, 4, 4, 0},
        {"a diverted route warns too: its green lamps turn yellow, the red one stays", 3700, true, true, 2, 3, 3},
        {"a diverted route closes: lamps 2 and 3 off", 3700, false, true, 2, 1, 1},
    };
    for (const auto& c : casi) {
        auto m = prova_scena::percorso_dritto();
        auto& st = prova_scena::stazione(*m, 1, 2500, 3000, 2700);
        st.binari[1] = {4, 4, 0, 0, 0, 0};  // track 2: lamps 1 and 2 green
        st.binari[0] = {2, 4, 4, 0, 0, 0};  // track 1
        st.percorso_in_stazione = c.deviato ? 1 : 0;
        if (c.segnale_oltre) metti(*m, 70, segnale, verde_lampada_1, verde_lampada_2, 0, valore_prima_categoria);
        prova_scena::Scena z(*m, 2900);
        z.s.stazione_corrente = 1;
        z.s.scena.ritardo_marmotta_scaduto = 1;  // the 3 s of the first opening have run out
        z.s.treno_avanti_posizione = c.treno_avanti;
        mt_aspetto_segnale_partenza(z.s);
        const SegnalePartenza& g = z.s.segnali.segnali_partenza[c.deviato ? 1 : 2];
        EXPECT_EQ(g.lampada_1, c.lampada_1) << c.regola;
        EXPECT_EQ(g.lampada_2, c.lampada_2) << c.regola;
        EXPECT_EQ(g.lampada_3, c.lampada_3) << c.regola;
    }
}
