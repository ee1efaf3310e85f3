// Tests of the scenario-object effects, the one-shot timers of the timer window and the delayed sounds.
#include "scena_prova.h"

#include "preview/engine/guida/cabina.h"
#include "preview/engine/scena/effetti_oggetti.h"
#include "preview/engine/scena/effetti_suoni.h"
#include "preview/engine/scena/effetti_timer.h"
#include "preview/engine/scena/scena_posizione.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_scena::metti;

namespace {
using namespace prova_scena::tipo;
}  // namespace

TEST(EffettiOggetti, ConsensoAlSuperamento) {
    struct Caso {
        const char* regola;
        double posizione;
        int cella, valore_1;
        int consenso, con_arresto;
    };
    const Caso casi[] = {
        {"a consent with required stop sets only its own flag", 1250, 25, 1, 0, 1},
        {"one without stop (0) gives the consent", 1250, 25, 0, 1, 0},
        {"one with 2 gives the consent too", 1250, 25, 2, 1, 0},
        {"1230 m looks at cell 25", 1230, 25, 0, 1, 0},
        {"1225 m (24.5) looks at cell 24", 1225, 25, 0, 0, 0},
        {"1275 m (25.5) looks at cell 26", 1275, 26, 0, 1, 0},
    };
    for (const auto& c : casi) {
        auto m = prova_scena::percorso_dritto();
        metti(*m, c.cella, consenso, c.valore_1);
        prova_scena::Scena z(*m, c.posizione);
        oggetti_vari(z.s);
        EXPECT_EQ(z.s.segnali.consenso_superamento, c.consenso) << c.regola;
        EXPECT_EQ(z.s.segnali.consenso_superamento_con_arresto, c.con_arresto) << c.regola;
    }
}

TEST(EffettiOggetti, ChiusuraImprovvisaArmata) {
    struct Caso {
        const char* regola;
        int cella_oggetto, valore_5;
        bool armata;
        double attesa;
    };
    const Caso casi[] = {
        {"a signal two cells behind: never armed", 22, 4, false, 0},
        {"no signal within 150 m behind: armed, 4^1.5 + 2 = 10 s", 25, 4, true, 10},
        {"a delay byte of 0: no closing time", 25, 0, true, chiusura_senza_tempo},
    };
    for (const auto& c : casi) {
        auto m = prova_scena::percorso_dritto();
        metti(*m, 20, segnale, 20, 0, 0, 6);
        metti(*m, c.cella_oggetto, chiusura_improvvisa, 4, 0, 0, 0, c.valore_5);
        prova_scena::Scena z(*m, c.cella_oggetto * 50.0);
        oggetti_vari(z.s);
        EXPECT_EQ(z.s.scena.chiusura_armata == 1, c.armata) << c.regola;
        EXPECT_DOUBLE_EQ(z.s.scena.attesa_chiusura, c.attesa) << c.regola;
    }
}

TEST(EffettiOggetti, UnaSolaChiusuraPerCorsa) {
    auto m = prova_scena::percorso_dritto();
    metti(*m, 25, chiusura_improvvisa, 4, 0, 0, 0, 4);
    metti(*m, 40, chiusura_improvvisa, 4, 0, 0, 0, 9);
    prova_scena::Scena z(*m, 1250);
    oggetti_vari(z.s);
    ASSERT_DOUBLE_EQ(z.s.scena.attesa_chiusura, 10);
    // The signal closes, opens again (phases set by the aspect logic), the closing reaches a signal.
    z.s.scena.fase_chiusura = 2;
    metti(*m, 41, segnale, 20, 0, 0, 6);
    z.a(2000);
    oggetti_vari(z.s);
    EXPECT_EQ(z.s.scena.attesa_chiusura, 0) << "completed";
    EXPECT_EQ(z.s.scena.chiusura_armata, 1) << "still armed";
    z.a(2000);
    oggetti_vari(z.s);
    EXPECT_EQ(z.s.scena.attesa_chiusura, 0) << "a second object in the same run is never armed";
}

TEST(EffettiOggetti, ImmagineLasciataIndietroLiberataUnaVolta) {
    struct Caso {
        double posizione;
        int cella;  // the cell behind the observer
    };
    for (const Caso& c : {Caso{1260, 24}, Caso{75, 0}, Caso{76, 1}}) {
        auto m = prova_scena::percorso_dritto();
        const int posto = metti(*m, c.cella, immagine);
        prova_scena::Scena z(*m, c.posizione);
        std::vector<int> liberate;
        z.logica->collegamenti().disegna_immagine_aggiorna = [&](StatoAnteprima&, int modo, int i) {
            if (modo == 2) liberate.push_back(i);
        };
        imposta_slot_immagine(z.s, c.cella, posto, 7);
        z.s.immagini_caricate[7] = 7;
        oggetti_vari(z.s);
        oggetti_vari(z.s);
        EXPECT_EQ(liberate, std::vector<int>{7}) << c.posizione;
        EXPECT_EQ(z.s.immagini_caricate[7], 0);
        EXPECT_EQ(slot_immagine(z.s, c.cella, posto), 0);
    }
}

TEST(EffettiOggetti, OstacoloSuperatoFermaLaCorsa) {
    struct Caso {
        const char* regola;
        double posizione;
        std::initializer_list<std::pair<int, int>> ostacoli;  // cell, valore_4
        double fermo;  // where the train stands after the call; 0: the run goes on
    };
    const Caso casi[] = {
        {"at 20 m not even the current cell is looked at", 20, {{0, 10}}, 0},
        {"30 m: the current cell is 1, its obstacle at 25 m is passed", 30, {{1, -25}}, 25},
        {"30 m: an obstacle at 50 m ahead is not passed", 30, {{1, 0}}, 0},
        {"30 m: the cell behind is 0, its obstacle at 10 m is passed", 30, {{0, 10}}, 10},
        {"30 m: the cell behind's obstacle at 40 m is ahead", 30, {{0, 40}}, 0},
        {"an obstacle at 0 m is none", 30, {{0, 0}}, 0},
        {"at 76 m the cell two behind is not looked at", 76, {{0, 10}}, 0},
        {"80 m: the current cell is 2, its obstacle at 70 m is passed", 80, {{2, -30}}, 70},
        {"80 m: the current cell's obstacle at 100 m is ahead", 80, {{2, 0}}, 0},
        {"80 m: the cell behind is 1, its obstacle at 70 m is passed", 80, {{1, 20}}, 70},
        {"80 m: the cell behind's obstacle at 90 m is ahead", 80, {{1, 40}}, 0},
        {"80 m: two behind is cell 0, its obstacle at 10 m is passed", 80, {{0, 10}}, 10},
        {"the farther one wins over a passed one nearer", 80, {{2, -30}, {0, 90}}, 0},
        {"of two passed the farther stands", 80, {{2, -30}, {1, 5}}, 55},
        {"no obstacle", 80, {}, 0},
    };
    for (const auto& c : casi) {
        auto m = prova_scena::percorso_dritto();
        for (const auto& [cella, valore_4] : c.ostacoli) metti(*m, cella, ostacolo, 0, 0, 0, valore_4);
        prova_scena::Scena z(*m, c.posizione);
        z.s.tabella_testi[207][0] = QStringLiteral("t207");
        z.s.velocita_treno = 5;
        ogg_ostacolo(z.s);
        const bool fermato = c.fermo != 0;
        EXPECT_EQ(z.s.errore_fotogramma, fermato ? QStringLiteral(" Errore n. t207") : QString()) << c.regola;
        EXPECT_DOUBLE_EQ(z.s.posizione_treno, fermato ? c.fermo : c.posizione) << c.regola;
        EXPECT_DOUBLE_EQ(z.s.velocita_treno, fermato ? 0 : 5) << c.regola;
    }
}

TEST(TimerScena, CatenaDellAggancio) {
    auto m = prova_scena::percorso_dritto();
    prova_scena::Scena z(*m, 1000);
    int aggiunti = 0;
    z.logica->collegamenti().aggancio_aggiungi_rotabili = [&](StatoAnteprima&) { ++aggiunti; };
    FinestraTimer& t = z.logica->timer();
    t.abilita(TimerScena::aggancio_meccanico);
    z.tempo.avanza(14999);
    EXPECT_EQ(z.s.aggancio.stato_aggancio, 0);
    z.tempo.avanza(1);
    EXPECT_EQ(z.s.aggancio.stato_aggancio, 3) << "mechanical coupling after 15 s";
    EXPECT_EQ(z.s.scena.suoni_eseguiti, QStringList{QStringLiteral("suono_aggancio_maglia")});
    EXPECT_FALSE(t.abilitato(TimerScena::aggancio_meccanico));
    EXPECT_TRUE(t.abilitato(TimerScena::aggancio_pneumatico));
    z.tempo.avanza(15000);
    EXPECT_EQ(aggiunti, 1) << "air coupling 15 s later adds the vehicles";
    EXPECT_TRUE(t.abilitato(TimerScena::aggancio_fine));
    z.tempo.avanza(30000);
    EXPECT_FALSE(t.abilitato(TimerScena::aggancio_fine));
    z.tempo.avanza(60000);
    EXPECT_EQ(aggiunti, 1) << "each enabling gives one tick";
}

TEST(TimerScena, LaFineDellAgganciaFermaITestiDiFermataEPartenza) {
    auto m = prova_scena::percorso_dritto();
    prova_scena::Scena z(*m, 1000);
    FinestraTimer& t = z.logica->timer();
    t.abilita(TimerScena::aggancio_fine);
    z.tempo.avanza(29999);
    EXPECT_EQ(z.s.scena.fine_manovra, 0);
    EXPECT_TRUE(guida::mostra_informazioni_fermata_partenza(z.s));
    z.tempo.avanza(1);
    EXPECT_EQ(z.s.scena.fine_manovra, 1.0) << "the end flag 30 s after the air coupling";
    EXPECT_FALSE(t.abilitato(TimerScena::aggancio_fine));
    EXPECT_FALSE(guida::mostra_informazioni_fermata_partenza(z.s));
    // The flag outlives a scene preparation; a new run lowers it.
    scenario_stabilizza(z.s);
    EXPECT_EQ(z.s.scena.fine_manovra, 1.0);
    z.logica->azzera_stato_percorso();
    EXPECT_EQ(z.s.scena.fine_manovra, 0);
    EXPECT_TRUE(guida::mostra_informazioni_fermata_partenza(z.s));
}

TEST(TimerScena, LaPreparazioneInterrompeLaCatena) {
    auto m = prova_scena::percorso_dritto();
    prova_scena::Scena z(*m, 1000);
    int aggiunti = 0;
    z.logica->collegamenti().aggancio_aggiungi_rotabili = [&](StatoAnteprima&) { ++aggiunti; };
    z.logica->timer().abilita(TimerScena::aggancio_meccanico);
    z.tempo.avanza(15000);
    scenario_stabilizza(z.s);
    z.tempo.avanza(60000);
    EXPECT_EQ(aggiunti, 0);
    EXPECT_EQ(z.s.aggancio.stato_aggancio, 0);
}

TEST(TimerScena, LaPreparazioneAzzeraLaScenaDellAggancioSenzaIlSuoRenderer) {
    auto m = prova_scena::percorso_dritto();
    prova_scena::Scena z(*m, 1000);
    // A coupling in view, its buffers pressed; no coupling renderer is installed.
    z.s.aggancio.stato_aggancio = 3;
    z.s.aggancio.compressione_respingenti = 0.4;
    z.s.aggancio.forza_respingenti = 120;
    z.s.aggancio.aggancio_in_vista = 1;
    scenario_stabilizza(z.s);
    EXPECT_EQ(z.s.aggancio.stato_aggancio, 0);
    EXPECT_EQ(z.s.aggancio.compressione_respingenti, 0);
    EXPECT_EQ(z.s.aggancio.forza_respingenti, 0);
    EXPECT_EQ(z.s.aggancio.aggancio_in_vista, 0);
}

TEST(SuoniScenario, RitardatoOSubito) {
    auto m = prova_scena::percorso_dritto();
    prova_scena::Scena z(*m, 1000);
    auto& r = z.s.scena.ritardi_suoni_scenario;
    r[3] = {1, 33, 500, 0};
    r[4] = {1, 44, 0, 0};
    suoni_riproduci_buffer_scenario_attivazione(z.s, 3);
    suoni_riproduci_buffer_scenario_attivazione(z.s, 4);
    EXPECT_EQ(z.s.scena.suoni_eseguiti, QStringList{QStringLiteral("suoni_riproduci_buffer_scenario 44")});
    EXPECT_EQ(r[4].in_attesa, 0);
    z.tempo.avanza(499);
    EXPECT_EQ(r[3].in_attesa, 1);
    z.tempo.avanza(1);
    EXPECT_EQ(r[3].in_attesa, 0);
    EXPECT_EQ(z.s.scena.suoni_eseguiti.last(), QStringLiteral("suoni_riproduci_buffer_scenario 33"));
}
