// Tests of the coupling scene and sequence: colour decoding, walls and front picture through the recording layer, recolouring pixels, the drawing after the frame, the held train, the timers and the failed coupling.
#include "../banco_fetta.h"
#include "../vista_prova.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/track/ambiente/aggancio.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace preview;
using prova_scena::metti;
using Banco = prova_binario::BancoFetta;
using binario::ScenaAggancio;

namespace {

// The coupling point of the tests: cell 24, metre 1200.
constexpr int cella_aggancio = 24;
constexpr double punto = 1200;

// A coupling as the compiler stores it: air 0, wall points alta and bassa, the picture,
// wall and outline colours packed per channel, coupler type and stretch mode.
int metti_aggancio(scenario::ModelloPercorso& m, int immagine, int tipo = 0, int modo = 4, int alta = 2, int bassa = 3,
                   int parete = 160, int bordo = 40) {
    const int colore = static_cast<int>(std::lrint(100.0 * bordo + parete / 2.0));
    return metti(m, cella_aggancio, 75, ((0 * 7 + alta) * 7 + bassa) * 40 + immagine, colore, colore, colore,
                 tipo * 10 + modo);
}
// The wall records of a rake of n vehicles after the first, with or without passengers.
void metti_pareti(scenario::ModelloPercorso& m, const std::vector<int>& veicoli, bool viaggiatori = true) {
    for (std::size_t k = 0; k < veicoli.size(); ++k)
        metti(m, cella_aggancio + 1 + static_cast<int>(k), 76, veicoli[k], 8040, 8040, 8040, viaggiatori ? 1 : 0);
}

struct BancoAggancio : Banco {
    ScenaAggancio a;
    BancoAggancio() {
        z.s.cartella_programma = prova::cartella_dati();
        z.s.luce.luce_diurna = 1;
        z.s.luce.luce_riflessa = 0.8;
    }
    void a_metro(double p) {
        z.a(p);
        aggiorna_dati_stazione_corrente(z.s);
    }
    struct Punto {
        double x, y, l, h;
    };
    Punto punto_di(std::int32_t metro) {
        binario::disegna_aggancio_calcola_posizione(z.s, metro);
        return {z.s.punto_schermo_x, z.s.punto_schermo_y, z.s.larghezza_proiettata, z.s.altezza_proiettata_ridotta};
    }
};

std::vector<std::int64_t> numeri_arrotondati(std::initializer_list<double> v) {
    std::vector<std::int64_t> n;
    for (double x : v) n.push_back(std::lrint(x));
    return n;
}

TEST(Aggancio, ColoriLettiDalValoreCompilato) {
    struct Caso {
        int parete, bordo;       // what the author gave
        int letta_p, letto_b;    // what the preview reads back
    } casi[] = {
        {60, 100, 60, 100},    // even outline: as always
        {200, 0, 200, 0},      // the wall's half above a hundred, with an even outline
        {60, 255, 60, 255},    // odd outline: the wall stays 60, not 260
        {100, 1, 100, 1},      // odd outline, half wall 50: not 300
        {255, 255, 255, 255},  // half of 255 rounds to 128: outline 255, wall 256 kept at 255
        {0, 0, 0, 0},
        // Written the same as (200, 0): the one reading that cannot tell the two apart.
        {0, 1, 200, 0},
    };
    for (const Caso& c : casi) {
        const auto v = static_cast<std::int32_t>(std::lrint(100.0 * c.bordo + c.parete / 2.0));
        const binario::CanaleAggancio d = binario::decodifica_canale_aggancio(v);
        EXPECT_EQ(d.parete, c.letta_p) << c.parete << "/" << c.bordo;
        EXPECT_EQ(d.bordo, c.letto_b) << c.parete << "/" << c.bordo;
    }
}

TEST(Aggancio, PrimoVeicoloPareteEImmagine) {
    BancoAggancio b;
    metti_aggancio(*b.m, 7, 0, 3);
    b.a_metro(1100.5);
    binario::disegna_aggancio(b.z.s, b.a, cella_aggancio, 0);
    // Wall points 2 and 3: heights 3.99 − 0.7 and 6.8 − 0.3.
    const double alta = 3.99 - 0.35 * 2, bassa = 6.8 - 0.1 * 3;
    EXPECT_DOUBLE_EQ(b.a.altezza_parete_alta, alta);
    EXPECT_DOUBLE_EQ(b.a.altezza_parete_bassa, bassa);
    const auto f = b.punto_di(1228), n = b.punto_di(1203);
    const double i = 0.4 * n.l;
    const auto poligoni = b.chiamate("Polygon");
    ASSERT_EQ(poligoni.size(), 2u);
    // The scene is to the right of the rake's left edge: the left wall first.
    ASSERT_GE(n.l * 1.6 + n.x, 300);
    EXPECT_EQ(poligoni[0].numeri, numeri_arrotondati({n.x + i, n.y + alta * n.l, f.x, f.y + alta * f.l, f.x, f.y + bassa * f.h, n.x,
                                         n.y + bassa * n.h}));
    const double df = f.x + std::lrint(3.2 * f.l) - 1, dn = n.x + std::lrint(3.2 * n.l) - 1;
    EXPECT_EQ(poligoni[1].numeri, numeri_arrotondati({df, f.y + alta * f.l, dn - i, n.y + alta * n.l, dn, n.y + bassa * n.h, df,
                                         f.y + bassa * f.h}));
    // The picture over the near end, its mask first, in the record's stretch mode.
    const auto modi = b.chiamate("modo_stiramento");
    ASSERT_EQ(modi.size(), 1u);
    EXPECT_EQ(modi[0].numeri[0], 3);
    const auto copie = b.chiamate("StretchBlt");
    ASSERT_EQ(copie.size(), 2u);
    const auto riquadro = numeri_arrotondati({n.x, n.y, 3.2 * n.l, 7.64 * n.h});
    for (const auto& c : copie) {
        EXPECT_EQ(std::vector<std::int64_t>(c.numeri.begin(), c.numeri.begin() + 4), riquadro);
        EXPECT_EQ(c.numeri[6], 86);
        EXPECT_EQ(c.numeri[7], 207);
    }
    EXPECT_EQ(copie[0].numeri[8], static_cast<std::int64_t>(OperazioneRaster::mergepaint));
    EXPECT_EQ(copie[1].numeri[8], static_cast<std::int64_t>(OperazioneRaster::srcand));
    EXPECT_EQ(b.a.immagine_aggancio_corrente, 7);
    EXPECT_EQ(b.z.s.aggancio.aggancio_in_vista, 1) << "less than 597 m ahead";
    // The same number again: the picture is not loaded again.
    const auto* caricata = b.a.aggancio.get();
    binario::disegna_aggancio(b.z.s, b.a, cella_aggancio, 0);
    EXPECT_EQ(b.a.aggancio.get(), caricata);
}

TEST(Aggancio, VeicoliSeguentiFinoAlBordoDelloSchermo) {
    struct Caso {
        double osservatore;
        int poligoni;        // two walls a vehicle drawn
        int viaggiatori;
    } casi[] = {
        {1000.5, 4, 1},  // both vehicles of the record: 1253..1278 and 1228..1253
        {1227.9, 2, 1},  // the nearer one's end 0.1 m ahead falls far off the screen
        {1252.9, 0, 0},  // so does the farther one's: nothing of the record
    };
    for (const Caso& c : casi) {
        BancoAggancio b;
        metti_pareti(*b.m, {2});
        b.a_metro(c.osservatore);
        b.a.altezza_parete_alta = 3.29;
        b.a.altezza_parete_bassa = 6.5;
        binario::disegna_aggancio_pareti(b.z.s, b.a, cella_aggancio + 1, 0);
        const auto poligoni = b.chiamate("Polygon");
        ASSERT_EQ(static_cast<int>(poligoni.size()), c.poligoni) << c.osservatore;
        EXPECT_EQ(b.a.viaggiatori_agganciati, c.viaggiatori) << c.osservatore;
        if (c.poligoni == 0) continue;
        // The farther vehicle first; no inset at the near end.
        const auto f = b.punto_di(1278), n = b.punto_di(1253);
        EXPECT_EQ(poligoni[0].numeri, numeri_arrotondati({n.x, n.y + 3.29 * n.l, f.x, f.y + 3.29 * f.l, f.x, f.y + 6.5 * f.h, n.x,
                                             n.y + 6.5 * n.h}));
    }
}

TEST(Aggancio, ColoriDellePareteConLaLuce) {
    struct Caso {
        double luce, riflessa;
        bool galleria;
        double k;
    } casi[] = {
        {0.0, 0.8, false, 0.24},  // night: the reflected light
        {0.0, 0.0, false, 0.2},   // never below a fifth
        {0.6, 0.8, false, 0.6},   // daylight
        {0.6, 0.8, true, 0.24},   // no daylight in a tunnel
    };
    for (const Caso& c : casi) {
        BancoAggancio b;
        metti_pareti(*b.m, {1});
        if (c.galleria) b.m->celle_percorso[25].galleria = 1;
        b.z.s.luce.luce_diurna = c.luce;
        b.z.s.luce.luce_riflessa = c.riflessa;
        binario::disegna_aggancio_pareti(b.z.s, b.a, cella_aggancio + 1, 0);
        // 8040: outline 80, wall 80.
        const long v = std::lrint(80 * c.k);
        const double d = 1228 - b.z.s.posizione_treno;
        const auto atteso = colore_con_distanza(b.z.s, rgb(v, v, v), d, c.galleria ? 1 : 0, 1.0);
        const auto riempimenti = b.chiamate("riempimento");
        ASSERT_FALSE(riempimenti.empty());
        EXPECT_EQ(riempimenti[0].numeri[0], atteso) << c.luce << " " << c.riflessa << " " << c.galleria;
        EXPECT_EQ(b.chiamate("penna")[0].numeri[0], atteso);
    }
}

TEST(Aggancio, RicoloreDellaFronte) {
    BancoAggancio b;
    QImage q(3, 1, QImage::Format_RGB32);
    q.setPixel(0, 0, qRgb(255, 255, 255));
    q.setPixel(1, 0, qRgb(103, 50, 200));
    q.setPixel(2, 0, qRgb(250, 250, 250));
    binario::carica_con_maschera(q, b.a.aggancio, b.a.agganciom);
    binario::disegna_aggancio_memorizza_immagine(b.a);
    struct Caso {
        double luce, riflessa;
        double distanza;
        bool galleria;
        QRgb pixel_1, pixel_2;
    } casi[] = {
        // f = 0.5 at the observer: every channel rounded, halves to even (51.5 → 52).
        {0.5, 0.8, 0, false, qRgb(52, 25, 100), qRgb(125, 125, 125)},
        // A fifth of the way to 500 m toward the grey 60: red rounded before blending.
        {0.5, 0.8, 100, false, qRgb(54, 32, 92), qRgb(112, 112, 112)},
        // In a tunnel: the reflected light, toward black.
        {0.5, 0.8, 250, true, qRgb(13, 6, 24), qRgb(30, 30, 30)},
        // At night with no reflected light: never below 0.15, toward black.
        {0.0, 0.0, 500, false, qRgb(0, 0, 0), qRgb(0, 0, 0)},
        {0.0, 0.0, 0, false, qRgb(15, 8, 30), qRgb(38, 38, 38)},
    };
    for (const Caso& c : casi) {
        b.z.s.luce.luce_diurna = c.luce;
        b.z.s.luce.luce_riflessa = c.riflessa;
        const auto m = static_cast<std::int32_t>(b.z.s.posizione_treno + c.distanza);
        for (auto& cella : b.m->celle_percorso) cella.galleria = 0;
        if (c.galleria) b.m->celle_percorso[static_cast<std::size_t>(std::lrint(m / 50.0))].galleria = 1;
        // Twice: the colours never build up.
        for (int volta = 0; volta < 2; ++volta) {
            binario::disegna_aggancio_aggiorna_immagine(b.z.s, b.a, m);
            const QImage& r = b.a.aggancio->immagine();
            EXPECT_EQ(r.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu) << "pure white stays";
            EXPECT_EQ(r.pixel(1, 0) & 0xFFFFFF, c.pixel_1 & 0xFFFFFF) << c.luce << " " << c.distanza;
            EXPECT_EQ(r.pixel(2, 0) & 0xFFFFFF, c.pixel_2 & 0xFFFFFF) << c.luce << " " << c.distanza;
        }
    }
}

TEST(Aggancio, DisegnatoDopoIlFotogrammaAlPuntoDiAggancio) {
    // With the point B: the object pass draws the first vehicle up to B − 6; after it,
    // the drawing after the frame takes over up to B + 36.5.
    struct Caso {
        double osservatore;
        bool disegnato;
    } casi[] = {{punto - 6, false}, {punto - 5, true}, {punto + 36, true}, {punto + 36.5, false}};
    for (const Caso& c : casi) {
        BancoAggancio b;
        metti(*b.m, cella_aggancio, 1);  // another object first: the coupling's slot is found
        metti_aggancio(*b.m, 1);
        b.a_metro(c.osservatore);
        binario::disegna_aggancio_estensione_disegno(b.z.s, b.a);
        EXPECT_EQ(b.chiamate("StretchBlt").size(), c.disegnato ? 2u : 0u) << c.osservatore;
    }
}

TEST(Aggancio, ImmagineMancanteONumeroZero) {
    struct Caso {
        int numero;
        bool cartella_vuota;
    } casi[] = {{0, false}, {5, true}};
    for (const Caso& c : casi) {
        QTemporaryDir vuota;
        BancoAggancio b;
        if (c.cartella_vuota) b.z.s.cartella_programma = vuota.path();
        metti_aggancio(*b.m, c.numero);
        b.a_metro(1100.5);
        QStringList avvisi;
        for (int volta = 0; volta < 3; ++volta) {
            binario::disegna_aggancio(b.z.s, b.a, cella_aggancio, 0);
            if (!b.z.s.avviso_fotogramma.isEmpty()) avvisi << std::exchange(b.z.s.avviso_fotogramma, QString());
        }
        // Told once; the walls stand, the picture is left out.
        ASSERT_EQ(avvisi.size(), 1) << c.numero;
        EXPECT_EQ(avvisi[0], binario::testo_immagine_aggancio_mancante(QStringLiteral("aggancio%1.bmp").arg(c.numero)));
        EXPECT_EQ(b.chiamate("Polygon").size(), 6u);
        EXPECT_TRUE(b.chiamate("StretchBlt").empty());
    }
}

TEST(SequenzaAggancio, RespingentiEdOsservatoreTrattenuto) {
    struct Caso {
        double osservatore;
        double posizione;   // where the train stands after the step
        double forza;
        int fase;
        bool meccanico;     // the screw-coupling timer running
    } casi[] = {
        {punto - 1, punto - 1, 0, 0, false},
        {punto - 0.05, punto - 0.05, -0.05 * 750000, 1, false},  // the buffers touch 0.1 m before the point
        {punto + 0.05, punto + 0.05, -0.15 * 750000, 1, false},  // pressed, below the threshold
        {punto + 0.25, punto + 0.25, -0.35 * 750000, 1, true},   // pressed past it
        {punto + 9, punto + 0.35, -0.45 * 750000, 1, true},      // held 0.35 m past the point
    };
    for (const Caso& c : casi) {
        BancoAggancio b;
        metti_aggancio(*b.m, 1);
        b.a_metro(c.osservatore);
        binario::disegna_aggancio_sequenza(b.z.s, b.a, cella_aggancio, 0);
        EXPECT_DOUBLE_EQ(b.z.s.posizione_treno, c.posizione) << c.osservatore;
        EXPECT_EQ(b.z.s.metro_corrente, static_cast<int>(std::floor(c.posizione))) << "observer recomputed";
        EXPECT_NEAR(b.z.s.aggancio.forza_respingenti, c.forza, 1e-6) << c.osservatore;
        EXPECT_EQ(b.z.s.aggancio.stato_aggancio, c.fase) << c.osservatore;
        EXPECT_EQ(b.z.logica->timer().abilitato(TimerScena::aggancio_meccanico), c.meccanico) << c.osservatore;
        EXPECT_EQ(b.z.s.scena.suoni_eseguiti.size(), c.fase == 1 ? 1 : 0);
    }
}

TEST(SequenzaAggancio, UrtoGiudicatoDallaVelocita) {
    struct Caso {
        double kmh;
        int tipo;          // 0 buffers, 1 automatic coupler
        double penalita;
        bool errore;
        int fase;
    } casi[] = {
        {1.5, 0, 0, false, 1}, {4, 0, 300, false, 1}, {6, 0, 500, true, 1},
        {4, 1, 300, false, 4}, {6, 1, 500, true, 2},  // too fast: the automatic coupler does not close
    };
    for (const Caso& c : casi) {
        BancoAggancio b;
        metti_aggancio(*b.m, 1, c.tipo);
        b.a.viaggiatori_agganciati = 1;
        b.a.posizione_treno_precedente = punto - 1;
        b.z.s.velocita_treno = c.kmh / 3.6;
        b.a_metro(punto + 0.3);
        binario::disegna_aggancio_sequenza(b.z.s, b.a, cella_aggancio, 0);
        EXPECT_NEAR(b.z.s.penalita, c.penalita, 1e-9) << c.kmh << " " << c.tipo;
        EXPECT_EQ(b.z.logica->timer().abilitato(TimerScena::aggancio_errore), c.errore) << c.kmh << " " << c.tipo;
        EXPECT_EQ(b.z.s.aggancio.stato_aggancio, c.fase) << c.kmh << " " << c.tipo;
    }
}

TEST(SequenzaAggancio, GancioAutomaticoAggiungeIRotabili) {
    BancoAggancio b;
    metti_aggancio(*b.m, 1, 1);
    metti_pareti(*b.m, {2, 1});
    b.a.posizione_treno_precedente = punto - 1;
    b.a_metro(punto + 2);
    binario::disegna_aggancio_sequenza(b.z.s, b.a, cella_aggancio, 0);
    // Held at the point, then 0.12 m past it once coupled.
    EXPECT_DOUBLE_EQ(b.z.s.posizione_treno, punto + 0.12);
    EXPECT_EQ(b.z.s.aggancio.stato_aggancio, 4);
    EXPECT_DOUBLE_EQ(b.a.lunghezza_rotabili_aggiunti, 100) << "1 + 2 + 1 vehicles";
    EXPECT_TRUE(b.z.logica->timer().abilitato(TimerScena::aggancio_fine));
    EXPECT_EQ(b.z.s.scena.suoni_eseguiti, QStringList{QStringLiteral("suono_aggancio_automatico")});
    // The coupled train grows at 5 m/s of time step; with no time step nothing changes.
    EXPECT_DOUBLE_EQ(b.z.s.lunghezza_treno, 22);
    b.z.s.passo_tempo_scena = 2;
    binario::disegna_aggancio_sequenza(b.z.s, b.a, cella_aggancio, 0);
    EXPECT_DOUBLE_EQ(b.z.s.lunghezza_treno, 32);
    EXPECT_DOUBLE_EQ(b.z.s.volume_condotta_principale, 32 * 4 + 30);
    // The coupled train cannot back away; a view moved farther back stays where it is.
    b.a_metro(punto - 3);
    binario::disegna_aggancio_sequenza(b.z.s, b.a, cella_aggancio, 0);
    EXPECT_DOUBLE_EQ(b.z.s.posizione_treno, punto + 0.12);
    b.a_metro(punto - 100);
    binario::disegna_aggancio_sequenza(b.z.s, b.a, cella_aggancio, 0);
    EXPECT_DOUBLE_EQ(b.z.s.posizione_treno, punto - 100);
}

// A preview with a buffered coupling at metre 1200 and two wall records behind it.
std::unique_ptr<scenario::ModelloPercorso> percorso_con_aggancio() {
    auto m = prova::percorso_dritto(20000);
    metti_aggancio(*m, 14, 0, 4, 4, 3, 200, 150);
    metti_pareti(*m, {2, 1});
    return m;
}

TEST(SequenzaAggancio, NellAnteprimaITimerCompletanoLAggancio) {
    prova_binario::Vista v(percorso_con_aggancio());
    v.disegna(1210);
    // The view is held at the coupling, the buffers pressed: 15 s of screw coupling, then
    // 15 s of air before the vehicles are added.
    EXPECT_DOUBLE_EQ(v.s().posizione_treno, punto + 0.35);
    ASSERT_TRUE(v.scena.timer().abilitato(TimerScena::aggancio_meccanico));
    v.tempo.avanza(15000);
    EXPECT_EQ(v.s().aggancio.stato_aggancio, 3);
    v.tempo.avanza(15000);
    EXPECT_EQ(v.s().aggancio.stato_aggancio, 4);
    EXPECT_DOUBLE_EQ(v.s().binari.prendi().aggancio.lunghezza_rotabili_aggiunti, 100);
    EXPECT_TRUE(v.dialoghi.messaggi.empty());
}

TEST(SequenzaAggancio, UnAgganciaTroppoVeloceSiFermaSenzaChiudereLEditor) {
    prova_binario::Vista v(percorso_con_aggancio());
    v.disegna(1000);
    v.s().velocita_treno = 6 / 3.6;
    v.s().binari.prendi().aggancio.viaggiatori_agganciati = 1;
    v.disegna(1210);
    ASSERT_TRUE(v.scena.timer().abilitato(TimerScena::aggancio_errore));
    v.tempo.avanza(3000);
    ASSERT_EQ(v.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(v.dialoghi.messaggi[0].testo, QStringLiteral(" Errore n. ") + v.s().tabella_testi[210][0]);
    // The sequence has stopped: no coupling timer, nothing more told; the preview draws on.
    for (int i = 0; i < 3; ++i) v.disegna(1210);
    v.tempo.avanza(60000);
    EXPECT_FALSE(v.scena.timer().abilitato(TimerScena::aggancio_meccanico));
    EXPECT_EQ(v.s().aggancio.stato_aggancio, 1);
    EXPECT_EQ(v.dialoghi.messaggi.size(), 1u);
    EXPECT_GT(v.registro->chiamate().size(), 0u);
    // A new preparation of the scene starts the sequence again.
    v.s().velocita_treno = 0;
    v.disegna(700);
    v.disegna(1210);
    EXPECT_TRUE(v.scena.timer().abilitato(TimerScena::aggancio_meccanico));
}

TEST(Aggancio, SchermataDiUnAggancio) {
    // Far, near, and at the coupling point (the view held at the buffers).
    for (const auto& [posizione, nome] : {std::pair{1150.0, "aggancio"}, std::pair{1190.0, "aggancio_vicino"},
                                          std::pair{1220.0, "aggancio_al_punto"}}) {
        prova_binario::Vista v(percorso_con_aggancio());
        v.disegna(posizione);
        v.disegna(posizione);
        prova_binario::salva_schermata(v.fotogramma(), QString::fromLatin1(nome));
        EXPECT_TRUE(v.dialoghi.messaggi.empty());
        EXPECT_EQ(v.registro->nomi().count(QStringLiteral("StretchBlt")), 2);
    }
}

}  // namespace
