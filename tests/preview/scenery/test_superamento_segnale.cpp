// The signal-passing test of a driving run: detection at signals and departure signals, the release behind the train, the end of the run.
#include "../engine/percorso_di_prova.h"
#include "preview/scenery/superamento_segnale.h"

#include <gtest/gtest.h>

using namespace preview;
using namespace preview::paesaggio;

namespace {

constexpr std::uint8_t segnale = 1, segno_stazione = 10;

struct Corsa {
    std::unique_ptr<scenario::ModelloPercorso> modello = prova::percorso_dritto(20000);
    StatoAnteprima s = prova::stato_su(*modello, 0);
    StatoSuperamentoSegnale r;
    std::array<std::int32_t, 2> codici{20, 10};  // red over dark
    int chiamate_aspetto = 0;
    AspettoSegnaleLinea aspetto = [this](StatoAnteprima&, long long, int) {
        ++chiamate_aspetto;
        return codici;
    };

    Corsa() {
        for (int v : {38, 42, 92}) s.tabella_testi[static_cast<std::size_t>(v)][0] = QStringLiteral("testo %1").arg(v);
    }
    void metti(int cella, std::uint8_t codice, std::int16_t valore_4 = 3) {
        scenario::OggettoCella o;
        o.codice = codice;
        o.valore_4 = valore_4;
        modello->celle_percorso[static_cast<std::size_t>(cella)].oggetti[0] = o;
    }
    void osservatore(std::int32_t metro) {
        s.metro_corrente = metro;
        s.posizione_treno = metro;
    }
    EsitoSuperamento ciclo() { return mt_test_superamento_segnale(s, r, aspetto); }
};

}  // namespace

TEST(SuperamentoSegnale, SoloICodiciDiSegnaleDiPrimaCategoriaVengonoProvati) {
    struct Caso {
        std::int16_t valore_4;
        std::array<std::int32_t, 2> codici;
        bool superato;
        const char* regola;
    } casi[] = {
        {10, {20, 10}, false, "units digit 0: never tested"},
        {21, {20, 10}, false, "units digit 1: never tested"},
        {2, {20, 10}, false, "units digit 2: never tested"},
        {3, {20, 10}, true, "red and dark: passed at danger"},
        {16, {20, 20}, true, "two red lights: passed at danger"},
        {3, {20, 30}, false, "a proceed light above 2: not at danger"},
        {3, {40, 10}, false, "green first light: not at danger"},
    };
    for (const auto& c : casi) {
        Corsa k;
        k.osservatore(1000);
        k.metti(20, segnale, c.valore_4);  // (1000 + 14) / 50 = 20.28
        k.codici = c.codici;
        EXPECT_FALSE(k.ciclo().termina) << c.regola;
        EXPECT_EQ(k.r.segnale_superato, c.superato ? 1 : 0) << c.regola;
        EXPECT_EQ(k.chiamate_aspetto, c.valore_4 % 10 >= 3 ? 1 : 0) << c.regola;
    }
}

TEST(SuperamentoSegnale, LaFineDellaCorsaArrivaDopoCinqueSecondi) {
    Corsa k;
    k.osservatore(1000);
    k.metti(20, segnale);
    k.s.ora_scenario = 100;
    EXPECT_FALSE(k.ciclo().termina);
    EXPECT_EQ(k.r.ora_superamento, 100);
    EXPECT_EQ(k.r.esito_superamento, 38);
    k.s.ora_scenario = 105;
    EXPECT_FALSE(k.ciclo().termina) << "t + 5 itself does not end the run";
    EXPECT_EQ(k.r.ora_superamento, 100) << "the first detection's clock is kept";
    k.r.frenatura_apparecchiatura = 1;
    k.s.ora_scenario = 105.5;
    EXPECT_FALSE(k.ciclo().termina) << "not while the equipment brakes";
    k.r.frenatura_apparecchiatura = 0;
    const EsitoSuperamento e = k.ciclo();
    EXPECT_TRUE(e.termina);
    EXPECT_EQ(e.voce, 38);
    EXPECT_EQ(e.testo, QStringLiteral("testo 38"));
    EXPECT_FALSE(e.nascondi_comandi);
    EXPECT_EQ(k.r.esito_superamento, 0);
}

TEST(SuperamentoSegnale, LaSorveglianzaTrattieneEPoiChiudeConIlTesto92) {
    Corsa k;
    k.osservatore(1000);
    k.metti(20, segnale);
    k.r.sorveglianza = 1;
    k.r.passo_tempo = 1;
    k.r.valore_reazione = 3;
    k.r.pressione_condotta_generale = 5;
    k.s.velocita_treno = -2;
    k.s.ora_scenario = 10;
    k.ciclo();
    EXPECT_EQ(k.r.segnale_superato, 0) << "held back until the reaction is seen";
    EXPECT_EQ(k.r.superamento_sospeso, 1);
    EXPECT_EQ(k.r.scadenza_superamento, 12);
    for (int t = 11; t <= 14; ++t) {
        k.s.ora_scenario = t;
        EXPECT_FALSE(k.ciclo().termina);
    }
    EXPECT_EQ(k.r.reazione_rilevata, 1) << "more than 3 s watched and 0.5 s of reaction";
    k.s.ora_scenario = 15.5;
    const EsitoSuperamento e = k.ciclo();
    EXPECT_EQ(k.r.segnale_superato, 1);
    EXPECT_TRUE(e.termina);
    EXPECT_EQ(e.voce, 92);
    EXPECT_TRUE(e.nascondi_comandi);
}

TEST(SuperamentoSegnale, IlSegnaleDiPartenzaDelBinarioPercorso) {
    struct Caso {
        std::uint8_t percorso;
        int lampada_1, lampada_2;
        bool superato;
    } casi[] = {{1, 2, 1, true}, {1, 3, 1, false}, {0, 2, 0, true}, {0, 2, 4, false}};
    for (const auto& c : casi) {
        Corsa k;
        k.modello->dati_scenario.elenco_stazioni[1] = {};
        auto& st = k.modello->dati_scenario.elenco_stazioni[1];
        st.tipo_stazione = 1;
        st.fine_stazione = 3000;
        st.percorso_in_stazione = c.percorso;
        k.s.stazione_corrente = 1;
        const std::size_t gruppo = c.percorso == 1 ? 1 : 2;
        k.s.segnali.segnali_partenza[gruppo] = {c.lampada_1, c.lampada_2, 0, 0};
        k.s.segnali.segnali_partenza[3 - gruppo] = {2, 1, 0, 0};  // the other track's signal is not read
        if (c.superato) k.s.segnali.segnali_partenza[3 - gruppo] = {4, 0, 0, 0};
        k.osservatore(1000);
        k.metti(20, segno_stazione);
        k.ciclo();
        EXPECT_EQ(k.r.segnale_superato, c.superato ? 1 : 0) << int(c.percorso) << " " << c.lampada_1 << c.lampada_2;
    }
}

TEST(SuperamentoSegnale, NegliUltimiCentoMetriSiProvaLaCellaDietro) {
    // Station end 3020: at 2920 the cell 14 m ahead (59), from 2921 the one 26 m behind (58).
    struct Caso {
        std::uint8_t tipo;
        std::int32_t metro;
        int cella_provata;
    } casi[] = {{1, 2920, 59}, {1, 2921, 58}, {25, 2921, 59}, {121, 2950, 59}};
    for (const auto& c : casi) {
        for (int cella : {58, 59, 60}) {
            Corsa k;
            auto& st = k.modello->dati_scenario.elenco_stazioni[1];
            st.tipo_stazione = c.tipo;
            st.fine_stazione = 3020;
            k.s.stazione_corrente = 1;
            k.osservatore(c.metro);
            k.metti(cella, segnale);
            k.ciclo();
            EXPECT_EQ(k.r.segnale_superato, cella == c.cella_provata ? 1 : 0) << int(c.tipo) << " " << c.metro << " " << cella;
        }
    }
}

TEST(SuperamentoSegnale, OltreLaTestaDiUnaStazioneDiTestaFinisceLaCorsa) {
    Corsa k;
    auto& st = k.modello->dati_scenario.elenco_stazioni[1];
    st.tipo_stazione = 45;
    st.fine_stazione = 3000;
    k.s.stazione_corrente = 1;
    k.osservatore(2840);
    EXPECT_FALSE(k.ciclo().termina) << "exactly 160 m before the end";
    k.osservatore(2841);
    const EsitoSuperamento e = k.ciclo();
    EXPECT_TRUE(e.termina);
    EXPECT_EQ(e.voce, 42);
    EXPECT_EQ(e.testo, QStringLiteral("testo 42"));
}

TEST(SuperamentoSegnale, UnSegnaleDietroIlTrenoTogliIConsensi) {
    for (double posizione : {500.0, 500.1}) {
        Corsa k;
        k.s.posizione_treno = posizione;
        k.s.metro_corrente = 500;
        k.metti(8, segnale);  // (500.1 - 100) / 50 = 8.0
        k.metti(10, segnale);  // the cell under test: at danger
        k.r.consenso_superamento_segnale = 1;
        k.r.richiesta_ripristino = 1;
        k.ciclo();
        const bool sciolto = posizione > 500;
        EXPECT_EQ(k.r.consenso_superamento_segnale, sciolto ? 0 : 1) << posizione;
        EXPECT_EQ(k.r.ripristino, sciolto ? 1 : 0) << posizione;
        EXPECT_EQ(k.r.segnale_superato, sciolto ? 1 : 0) << "with the consent the test does nothing";
    }
    Corsa k;
    k.osservatore(1000);
    k.metti(20, segnale);
    k.r.distanza_partenza_iniziale = 1;
    k.ciclo();
    EXPECT_EQ(k.r.segnale_superato, 0) << "near the first station the test does nothing";
}
