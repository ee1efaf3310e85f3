// Tests of a driving run's information rows over the frame and of its stop and departure messages.
#include "percorso_di_prova.h"

#include "preview/engine/guida/informazioni.h"
#include "preview/engine/scena/scena_segnali.h"
#include "preview/engine/superficie/superficie_registrata.h"

#include <gtest/gtest.h>

using namespace preview;
using namespace preview::guida;

namespace {

void testi(StatoAnteprima& s) {
    for (int voce : {57, 58, 59, 60, 61, 62, 69, 70, 80, 81, 82, 83, 84, 85})
        s.tabella_testi[static_cast<std::size_t>(voce)][0] = QStringLiteral("T%1").arg(voce);
}

// The DrawText calls of a recording surface: box, format and text.
std::vector<std::pair<std::vector<std::int64_t>, QString>> scritte(const SuperficieRegistrata& r) {
    std::vector<std::pair<std::vector<std::int64_t>, QString>> v;
    for (const auto& c : r.chiamate())
        if (c.nome == u"DrawText") v.emplace_back(c.numeri, c.testo);
    return v;
}

// A straight route whose station 1, from 1000 to 1400 m with its position at 1300, stops the train.
std::unique_ptr<scenario::ModelloPercorso> percorso_con_fermata() {
    auto m = prova::percorso_dritto(5000);
    auto& st = m->dati_scenario.elenco_stazioni[1];
    st.tipo_stazione = 1;
    st.inizio_stazione = 1000;
    st.posizione_stazione = 1300;
    st.fine_stazione = 1400;
    st.modo_partenza = 5;
    return m;
}

// The preview standing at that station's position, writing on r.
StatoAnteprima ferma_alla_stazione(const scenario::ModelloPercorso& m, SuperficieRegistrata& r) {
    StatoAnteprima s = prova::stato_su(m, 1300);
    testi(s);
    s.superficie = &r;
    s.metro_corrente = 1300;
    s.stazione_corrente = 1;
    return s;
}

}  // namespace

TEST(InformazioniGuida, RigheAiLoroPosti) {
    auto m = prova::percorso_dritto(5000);
    struct Caso {
        const char* regola;
        std::int32_t StatoGuida::*mostra;  // null: the preview's own flags
        int slot;
        const char* testo;
    };
    const Caso casi[] = {
        {"speed", &StatoGuida::mostra_velocita, 0, "  T57  72"},
        {"the ceiling", &StatoGuida::mostra_valori_logica, 1, "  T58  100"},
        {"the sight point of the signal ahead", &StatoGuida::mostra_valori_logica, 2, "  T59  200"},
        {"the stop time", &StatoGuida::mostra_valori_logica, 3, "  T80  45"},
        {"main pipe pressure", &StatoGuida::mostra_pressione_condotta, 5, "  T60"},
        {"brake cylinder pressure", &StatoGuida::mostra_pressione_cilindri, 6, "  T61"},
        {"the train ahead", &StatoGuida::mostra_treno_avanti, 8, "  Distanza del treno avanti  500"},
        {"the first-raising reservoir", &StatoGuida::mostra_primo_alzamento, 8,
         "  Pressione serbatoio primo alzamento 4.5"},
    };
    for (const auto& c : casi) {
        StatoAnteprima s = prova::stato_su(*m, 1000.4);
        StatoGuida g;
        testi(s);
        s.velocita_treno = -20;  // 72 km/h backwards
        g.velocita_massima_treno = 100;
        s.scena.avvicinamento_segnale = 1;
        s.scena.punto_avvicinamento = 1200;
        s.scena.tempo_sosta = 45.4;
        s.treno_avanti_posizione = 1500;
        g.pressione_primo_alzamento = 4.5;
        g.*c.mostra = 1;
        std::vector<std::pair<int, QString>> attese;
        attese.emplace_back(c.slot, QString::fromUtf8(c.testo));
        if (c.mostra == &StatoGuida::mostra_valori_logica) {  // one flag for slots 1 to 3
            attese = {{1, QStringLiteral("  T58  100")}, {2, QStringLiteral("  T59  200")}, {3, QStringLiteral("  T80  45")}};
        }
        EXPECT_EQ(righe_informazioni(s, g), attese) << c.regola;
    }
    // Slot 8 without a train ahead; the train-ahead option wins over the reservoir.
    StatoAnteprima s = prova::stato_su(*m, 1000);
    StatoGuida g;
    testi(s);
    g.mostra_treno_avanti = g.mostra_primo_alzamento = 1;
    EXPECT_EQ(righe_informazioni(s, g), (std::vector<std::pair<int, QString>>{{8, QStringLiteral("  Non ci sono treni avanti ")}}));
    // No signal in sight: the distance row keeps only its label.
    g = StatoGuida{};
    g.mostra_valori_logica = 1;
    EXPECT_EQ(righe_informazioni(s, g)[1].second, QStringLiteral("  T59"));
    // The gradient and kilometre rows follow the editor's flags.
    g = StatoGuida{};
    s.mostra_pendenza = s.mostra_progressiva = 1;
    const auto righe = righe_informazioni(s, g);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0], (std::pair{4, QStringLiteral("  T81    0")}));
    EXPECT_EQ(righe[1].first, 7);
    EXPECT_TRUE(righe[1].second.startsWith(QStringLiteral("  T62   "))) << righe[1].second.toStdString();
}

TEST(InformazioniGuida, ScritteSulFotogramma) {
    auto m = prova::percorso_dritto(5000);
    SuperficieRegistrata r(600, 378);
    StatoAnteprima s = prova::stato_su(*m, 1000);
    StatoGuida g;
    testi(s);
    s.superficie = &r;
    s.riga_base_informazioni = 3;
    s.colori.colore_informazioni_scritta.esterno.colore_attuale = 0x123456;
    g.mostra_velocita = g.mostra_pressione_cilindri = 1;
    scrivi_informazioni(s, g);
    EXPECT_EQ(scritte(r), (std::vector<std::pair<std::vector<std::int64_t>, QString>>{
                              {{10, 3, 180, 23, 0x124}, QStringLiteral("  T57  0")},
                              {{10, 123, 180, 143, 0x124}, QStringLiteral("  T61")}}));
    EXPECT_EQ(r.nomi(), (QStringList{QStringLiteral("penna"), QStringLiteral("carattere"), QStringLiteral("DrawText"),
                                     QStringLiteral("carattere"), QStringLiteral("DrawText")}));
    EXPECT_EQ(r.chiamate()[0].numeri, (std::vector<std::int64_t>{0x123456}));
}

TEST(InformazioniGuida, MessaggiDellaFermata) {
    auto m = percorso_con_fermata();
    auto& st = m->dati_scenario.elenco_stazioni[1];
    struct Caso {
        const char* regola;
        int stazione, modo_partenza, metro;
        double velocita;
        bool assegnato;
        int fase_prova_freno;
        bool porte;
        double orologio;
        QStringList righe;
    };
    const QString N;
    const Caso casi[] = {
        {"open line", 0, 5, 1300, 0, false, 0, false, 1.2, {}},
        {"a station without a stop", 1, 0, 1300, 0, false, 0, false, 1.2, {}},
        {"not yet 50 m into the station", 1, 5, 1040, 3, false, 0, false, 1.2, {}},
        {"running in: the distance to the stopping point", 1, 5, 1100, 5, false, 0, false, 1.2,
         {QStringLiteral("T69  211 m")}},
        {"standing, the departure not allowed", 1, 5, 1300, 0, false, 0, false, 1.2,
         {QStringLiteral("T70"), QStringLiteral("T82")}},
        {"the departure allowed, prompt lit", 1, 5, 1300, 0, true, 0, false, 1.2,
         {QStringLiteral("T83"), QStringLiteral("T85")}},
        {"the departure allowed, prompt dark", 1, 5, 1300, 0, true, 0, false, 0.5, {N, QStringLiteral("T85")}},
        {"the doors still working", 1, 5, 1300, 0, true, 0, true, 1.2, {QStringLiteral("T83"), QStringLiteral("T84")}},
        {"the brake test holds the train", 1, 5, 1300, 0, true, 2, false, 1.2,
         {QStringLiteral("T70"), QStringLiteral("T82")}},
        {"in its last stage too", 1, 5, 1300, 0, true, 4, false, 1.2, {QStringLiteral("T70"), QStringLiteral("T82")}},
        {"pulling out past the stopping point: the prompt steady", 1, 5, 1350, 5, true, 0, false, 0.5,
         {QStringLiteral("T83"), QStringLiteral("T85")}},
        {"running in with the signal already open", 1, 5, 1100, 5, true, 0, false, 1.2,
         {QStringLiteral("T69  211 m")}},
    };
    for (const auto& c : casi) {
        st.modo_partenza = static_cast<std::uint8_t>(c.modo_partenza);
        StatoAnteprima s = prova::stato_su(*m, c.metro);
        testi(s);
        s.metro_corrente = c.metro;
        s.stazione_corrente = c.stazione;
        s.velocita_treno = c.velocita;
        s.segnali.segnale_partenza_assegnato = c.assegnato ? 1 : 0;
        s.segnali.fase_prova_freno = c.fase_prova_freno;
        mt_calcola_d_punto_fermata_stazione(s, 0);
        const auto righe = righe_fermata_partenza(s, {2, c.porte}, c.orologio);
        EXPECT_EQ(QStringList(righe.begin(), righe.end()), c.righe) << c.regola;
    }
    // Written centred in the band 400..600; a dark prompt leaves its row empty.
    st.modo_partenza = 5;
    SuperficieRegistrata r(600, 378);
    StatoAnteprima s = ferma_alla_stazione(*m, r);
    s.riga_base_informazioni = 2;
    scrivi_informazioni_fermata_partenza(s, {}, 0, 1.2);
    EXPECT_EQ(scritte(r), (std::vector<std::pair<std::vector<std::int64_t>, QString>>{
                              {{400, 2, 600, 22, 0x125}, QStringLiteral("T70")},
                              {{400, 22, 600, 42, 0x125}, QStringLiteral("T82")}}));
    EXPECT_DOUBLE_EQ(s.scena.distanza_punto_fermata, 11);  // half the train past the station's position
    r.azzera();
    s.segnali.segnale_partenza_assegnato = 1;
    scrivi_informazioni_fermata_partenza(s, {}, 0, 0.5);
    EXPECT_EQ(scritte(r), (std::vector<std::pair<std::vector<std::int64_t>, QString>>{
                              {{400, 22, 600, 42, 0x125}, QStringLiteral("T85")}}));
}

// The brake test has one flag, its stage: while mt_prova_freno steps it, the stop message
// holds the train though the departure signal is open; the test's end lets it go.
TEST(InformazioniGuida, LaProvaFrenoInCorsoTieneIlTreno) {
    const auto m = percorso_con_fermata();
    SuperficieRegistrata r(600, 378);
    StatoAnteprima s = ferma_alla_stazione(*m, r);
    s.segnali.segnale_partenza_assegnato = 1;
    mt_calcola_d_punto_fermata_stazione(s, 0);
    const std::vector<QString> trattenuto = {QStringLiteral("T70"), QStringLiteral("T82")};
    const std::vector<QString> partenza = {QStringLiteral("T83"), QStringLiteral("T85")};
    ASSERT_EQ(righe_fermata_partenza(s, {}, 1.2), partenza) << "no test: the departure is allowed";
    const PressioniProvaFreno carica{5.0, 0, 6000}, frenata{4.2, 3500, 6000};
    struct Passo {
        const char* regola;
        PressioniProvaFreno pressioni;
        double secondi;
        std::vector<QString> righe;
    };
    s.segnali.fase_prova_freno = 1;  // the test asked for at this stop
    const Passo passi[] = {
        {"the pipe charged: the test begins", carica, 0, trattenuto},
        {"the brake applied", frenata, 0, trattenuto},
        {"held for 10 s", frenata, 10, trattenuto},
        {"released, not yet 5 s", carica, 0, trattenuto},
        {"released for 5 s: the test is over", carica, 5, partenza},
    };
    for (const auto& p : passi) {
        s.ora_scenario += p.secondi;
        mt_prova_freno(s, p.pressioni);
        EXPECT_EQ(righe_fermata_partenza(s, {}, 1.2), p.righe) << p.regola;
    }
    EXPECT_EQ(s.segnali.prova_freno_completata, 1);
}

TEST(InformazioniGuida, NienteMessaggiVicinoAdUnAggancio) {
    const auto m = percorso_con_fermata();
    struct Caso {
        const char* regola;
        double fine_manovra;
        std::int32_t aggancio_in_vista;
        bool scritti;
    };
    const Caso casi[] = {
        {"no coupling", 0, 0, true},
        {"the end flag at half still lets them be written", 0.5, 0, true},
        {"just above half they are not", 0.51, 0, false},
        {"the coupling ended", 1.0, 0, false},
        {"the vehicles to couple to in sight", 0, 1, false},
    };
    for (const auto& c : casi) {
        SuperficieRegistrata r(600, 378);
        StatoAnteprima s = ferma_alla_stazione(*m, r);
        s.scena.fine_manovra = c.fine_manovra;
        s.aggancio.aggancio_in_vista = c.aggancio_in_vista;
        scrivi_informazioni_fermata_partenza(s, {}, 0, 1.2);
        EXPECT_EQ(scritte(r).size(), c.scritti ? 2u : 0u) << c.regola;
        // The stopping distance is worked out whether or not the messages are written.
        EXPECT_DOUBLE_EQ(s.scena.distanza_punto_fermata, 11) << c.regola;
    }
}
