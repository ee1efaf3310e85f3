// Tests of the scene state at a position: the rebuild after a jump and what stepping keeps.
#include "scena_prova.h"

#include "preview/engine/scena/effetti_timer.h"
#include "preview/engine/motore/motore_anteprima.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/engine/scena/scena_posizione.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace preview;
using prova_scena::metti;

namespace {
using namespace prova_scena::tipo;

bool memorizzato(const StatoAnteprima& s, int posizione) {
    return std::find(s.linea_aerea.posizioni_paloni.begin(), s.linea_aerea.posizioni_paloni.end(), posizione) != s.linea_aerea.posizioni_paloni.end();
}
}  // namespace

TEST(ScenaPosizione, UnSaltoRicostruisceLoStato) {
    auto m = prova_scena::percorso_dritto();
    metti(*m, 40, paloni, 2);           // second-type masts from 2000 m
    metti(*m, 60, numero_binari, 1, 0);  // single track from 3000 m
    metti(*m, 100, consenso, 0);         // consent to pass a closed signal at 5000 m
    FabbricaTemporizzatoriManuale tempo;
    MotoreAnteprima motore(*m, {});
    ScenaAnteprima logica(motore.stato(), tempo);
    logica.installa(motore.passi());
    int preparazioni = 0;
    auto prepara = motore.passi().scenario_stabilizza;
    motore.passi().scenario_stabilizza = [&](StatoAnteprima& s) {
        ++preparazioni;
        prepara(s);
    };
    QImage editor(400, 300, QImage::Format_RGB32);
    StatoAnteprima& s = motore.stato();
    auto vai = [&](int posizione, int primo = 0) {
        motore.aggiorna_anteprima(editor, QString::number(posizione), 0, primo, opzioni_anteprima::predefinite);
    };

    vai(100, 1);
    EXPECT_EQ(preparazioni, 1);
    s.metro_in_esame = 2100;
    EXPECT_EQ(tipo_paloni(s, 2100), 1) << "the change at 2000 m lies beyond the 1500 m of the first preparation";
    EXPECT_EQ(s.posizione_cambio_binari, 0);
    EXPECT_EQ(s.segnali.consenso_superamento, 0);

    vai(5100);
    EXPECT_EQ(preparazioni, 2) << "a jump of more than 200 m prepares the scene again";
    EXPECT_EQ(s.posizione_treno, 5100.0001);
    EXPECT_EQ(tipo_paloni(s, 2100), 2);
    EXPECT_EQ(s.posizione_cambio_binari, 3000);
    EXPECT_EQ(s.binari_dopo_cambio, 1);
    EXPECT_EQ(s.segnali.consenso_superamento, 1) << "the consent 100 m behind is replayed";

    // Walking back 50 m at a time prepares nothing: what was passed stays as it is.
    for (int p = 5050; p >= 4000; p -= 50) vai(p);
    EXPECT_EQ(preparazioni, 2);
    EXPECT_EQ(s.segnali.consenso_superamento, 1);
    EXPECT_EQ(s.binari_dopo_cambio, 1);
    EXPECT_TRUE(memorizzato(s, 2000));
    // And forwards again over the mast change: the table follows the positions.
    for (int p = 1900; p <= 2300; p += 50) {
        vai(p);
        s.metro_in_esame = p;
        EXPECT_EQ(tipo_paloni(s, p), p >= 2000 ? 2 : 1) << p;
    }
}

TEST(ScenaPosizione, PassiDellaPreparazione) {
    struct Caso {
        const char* regola;
        double posizione;
        std::function<void(scenario::ModelloPercorso&, StatoAnteprima&)> prepara;
        std::function<bool(const StatoAnteprima&)> vale;
    };
    const Caso casi[] = {
        {"a consent with required stop 20 m behind, initial speed 0: consent", 2020,
         [](auto& m, auto&) { metti(m, 40, consenso, 1); },
         [](const auto& s) { return s.segnali.consenso_superamento == 1 && s.segnali.consenso_superamento_con_arresto == 1; }},
        {"a consent 600 m behind is not seen", 2600, [](auto& m, auto&) { metti(m, 40, consenso, 0); },
         [](const auto& s) { return s.segnali.consenso_superamento == 0; }},
        {"without a mast object in cell 1, first-type masts from 50 m", 1000, [](auto&, auto&) {},
         [](const auto& s) { return memorizzato(s, 50) && tipo_paloni(s, 60) == 1; }},
        {"a mast object in cell 1 sets its own type there", 1000, [](auto& m, auto&) { metti(m, 1, paloni, 2); },
         [](const auto& s) { return memorizzato(s, 50) && tipo_paloni(s, 60) == 2; }},
        {"a track-count change up to 1500 m ahead is applied", 1000,
         [](auto& m, auto&) { metti(m, 50, numero_binari, 1, 0); },
         [](const auto& s) {
             return s.posizione_cambio_binari == 2500 && s.binari_dopo_cambio == 1 && s.binari_prima_cambio == 2 &&
                    s.velocita_cambio_binari == 0;
         }},
        {"one beyond 1500 m ahead is not", 1000, [](auto& m, auto&) { metti(m, 51, numero_binari, 1, 0); },
         [](const auto& s) { return s.posizione_cambio_binari == 0 && s.binari_dopo_cambio == 2; }},
        {"the coupling timers are cancelled and the coupling scene cleared", 1000,
         [](auto&, auto& s) {
             s.scena.timer->abilita(TimerScena::aggancio_meccanico);
             s.aggancio.stato_aggancio = 2;
         },
         [](const auto& s) { return !s.scena.timer->abilitato(TimerScena::aggancio_meccanico) && s.aggancio.stato_aggancio == 0; }},
        {"the picture store is emptied", 1000, [](auto&, auto& s) { s.immagini_caricate[3] = 3; },
         [](const auto& s) { return s.immagini_caricate[3] == 0; }},
        {"the position is given back", 1234.5, [](auto&, auto&) {}, [](const auto& s) { return s.posizione_treno == 1234.5; }},
    };
    for (const auto& c : casi) {
        auto m = prova_scena::percorso_dritto();
        prova_scena::Scena z(*m, c.posizione);
        m->dati_scenario.impostazioni_scenario.velocita_iniziale = 0;
        c.prepara(*m, z.s);
        scenario_stabilizza(z.s);
        EXPECT_TRUE(c.vale(z.s)) << c.regola;
    }
}

TEST(ScenaPosizione, ImmaginiLiberateUnaAUna) {
    auto m = prova_scena::percorso_dritto();
    prova_scena::Scena z(*m, 1000);
    std::vector<int> liberate;
    z.logica->collegamenti().disegna_immagine_aggiorna = [&](StatoAnteprima&, int modo, int indice) {
        if (modo == 2) liberate.push_back(indice);
    };
    scenario_stabilizza(z.s);
    ASSERT_EQ(liberate.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(liberate[static_cast<std::size_t>(i)], i + 1);
}

TEST(ScenaPosizione, FileColoriDellUltimoOggettoPassato) {
    QTemporaryDir cartella;
    ASSERT_TRUE(QDir(cartella.path()).mkpath(QStringLiteral("scenari")));
    for (int n : {1, 2}) {
        QFile f(cartella.filePath(QStringLiteral("scenari/prova_1_colori%1.txt").arg(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("\"linea aerea\",%1,0,0,10,0\r\n").arg(n * 100).toLatin1());
    }
    auto m = prova_scena::percorso_dritto();
    metti(*m, 6, file_colori, 1);   // 300 m
    metti(*m, 18, file_colori, 2);  // 900 m
    prova_scena::Scena z(*m, 2000);
    z.s.cartella_programma = cartella.path();
    z.s.nome_linea_anteprima = QStringLiteral("prova");
    z.s.nome_treno_anteprima = QStringLiteral("1");
    scenario_stabilizza(z.s);
    EXPECT_EQ(z.s.colori.colore_linea_aerea.esterno.r, 200);
    z.a(600);
    scenario_stabilizza(z.s);
    EXPECT_EQ(z.s.colori.colore_linea_aerea.esterno.r, 100);
}

TEST(PosizionaTreno, PosizioneDiPartenzaTenutaDentroIlPercorso) {
    // The train is 22 m long: the start keeps 42 m from the route's start.
    struct Caso {
        const char* regola;
        int schema_prima;          // layout code of the first station (0: no station)
        int fine_prima;
        int fine_ultima;           // end of a second, last station (0: none)
        int testa_ultima;
        int cella_ostacolo, metri_ostacolo;  // -1: no obstacle
        double chiesta, attesa;
    };
    const Caso casi[] = {
        {"no station, no obstacle: the position asked", 0, 0, 0, 0, -1, 0, 3000, 3000},
        {"near the route's start: the train's length and 20 m", 0, 0, 0, 0, -1, 0, 10, 42},
        {"inside the first station: 116 m before its end", 1, 1000, 0, 0, -1, 0, 500, 884},
        {"a first station of layout 7 lets the train start inside it", 7, 1000, 0, 0, -1, 0, 500, 500},
        {"layout 48 alike", 48, 1000, 0, 0, -1, 0, 500, 500},
        {"layout 47, still the train's length from the start", 47, 1000, 0, 0, -1, 0, 30, 42},
        {"beyond the last station: 64 m before its end", 1, 1000, 5000, 0, -1, 0, 6000, 4936},
        {"beyond a terminus: 170 m before its end", 1, 1000, 5000, 1, -1, 0, 6000, 4830},
        {"with the first station the last one, its own end bounds the start", 1, 1000, 0, 0, -1, 0, 2000, 936},
        {"30 m before the first obstacle (cell × 50 + its metres)", 0, 0, 0, 0, 40, 20, 3000, 1990},
        {"the obstacle comes last: it wins over the first station's margin", 1, 1000, 5000, 0, 18, 0, 500, 870},
    };
    for (const auto& c : casi) {
        auto m = prova_scena::percorso_dritto();
        if (c.schema_prima != 0) prova_scena::stazione(*m, 1, c.fine_prima - 400, c.fine_prima).tipo_stazione =
            static_cast<std::uint8_t>(c.schema_prima);
        if (c.fine_ultima != 0)
            prova_scena::stazione(*m, 2, c.fine_ultima - 400, c.fine_ultima).testa_2 = static_cast<std::uint8_t>(c.testa_ultima);
        if (c.cella_ostacolo >= 0) metti(*m, c.cella_ostacolo, ostacolo, 0, 0, 0, c.metri_ostacolo);
        prova_scena::Scena z(*m, 1000);
        posiziona_treno(z.s, c.chiesta, 1);
        EXPECT_DOUBLE_EQ(z.s.posizione_treno, c.attesa) << c.regola;
    }
}

TEST(PosizionaTreno, EventiPassatiPartenzaETimerDellaFermata) {
    struct Caso {
        const char* regola;
        int modo;
        double velocita;
        int partito;
    };
    const Caso casi[] = {
        {"asked to start", 1, 0, 1},
        {"standing and not asked: not started", 0, 0, 0},
        {"moving: started", 0, 3.5, 1},
    };
    for (const auto& c : casi) {
        auto m = prova_scena::percorso_dritto();
        prova_scena::Scena z(*m, 1000);
        z.logica->timer().abilita(TimerScena::mt_fermata_treno);
        z.s.velocita_treno = c.velocita;
        posiziona_treno(z.s, 2000, c.modo);
        const StatoScena& e = z.s.scena;
        const double prima = z.s.ora_scenario - 300;
        for (double t : {e.ora_ingresso_stazione, e.ora_posizione_stazione, e.ora_segnale_700, e.ora_segnale_250,
                         e.ora_marmotta_150})
            EXPECT_DOUBLE_EQ(t, prima) << c.regola;
        EXPECT_DOUBLE_EQ(e.ora_fermata_stazione, z.s.ora_scenario) << c.regola;
        EXPECT_EQ(e.treno_riposizionato, -1) << c.regola;
        EXPECT_EQ(e.treno_partito, c.partito) << c.regola;
        EXPECT_FALSE(z.logica->timer().abilitato(TimerScena::mt_fermata_treno)) << c.regola;
    }
}

TEST(NomePercorsoNomeTreno, LineaETrenoDalNomeDelFile) {
    struct Caso {
        const char* nome;
        const char* linea;  // null: the name is refused
        const char* treno;
    };
    const Caso casi[] = {
        {"Milano_2301.txt", "Milano", "2301"},
        {"Roma_Napoli_2301.txt", "Roma_Napoli", "2301"},
        {"a_b_c.d.e", "a_b", "c"},
        {"Milano_2301", "Milano", "2301"},  // no ".": the whole name
        {"Milano.txt_2301", nullptr, nullptr},
        {"_2301.txt", nullptr, nullptr},
        {"Milano2301.txt", nullptr, nullptr},
        {".txt", nullptr, nullptr},
    };
    for (const auto& c : casi) {
        StatoAnteprima s;
        s.tabella_testi[33][0] = QStringLiteral("nome dello scenario non valido");
        QString linea = QStringLiteral("prima"), treno = QStringLiteral("prima");
        const bool ok = nome_percorso_nome_treno(s, QString::fromUtf8(c.nome), linea, treno);
        EXPECT_EQ(ok, c.linea != nullptr) << c.nome;
        if (c.linea) {
            EXPECT_EQ(linea, QString::fromUtf8(c.linea)) << c.nome;
            EXPECT_EQ(treno, QString::fromUtf8(c.treno)) << c.nome;
            EXPECT_TRUE(s.errore_fotogramma.isEmpty()) << c.nome;
        } else {
            EXPECT_EQ(linea, QStringLiteral("prima")) << c.nome;
            EXPECT_EQ(s.errore_fotogramma, QStringLiteral(" Errore n. nome dello scenario non valido")) << c.nome;
        }
    }
}
