// Station masts against their offsets at near slices: the contact-wire ends of the one-track and three-wire layouts, the first departure signal of a four-track station, the orientation boards of the wide stations.
#include "../track/banco_fetta.h"
#include "../track/costanti_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/paloni/paloni_disegnatori.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/engine/superficie/superficie_registrata.h"
#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/scenery/codici_stazione.h"
#include "preview/scenery/parti_segnale.h"
#include "preview/stations/paloni_stazione.h"
#include "preview/stations/profili_paloni.h"
#include "preview/stations/stato_stazioni.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::p;

namespace {

// A station from 2000 to 2400 m of a layout code, masts of a kind every 50 m, drawn from an observer by its family's pass.
struct Banco : prova_binario::BancoFetta {
    DisegnatoriLinea d;
    explicit Banco(int codice, int tipo_palo = 1) {
        auto& st = prova_scena::stazione(*m, 1, 2000, 2400, 2000);
        st.tipo_stazione = static_cast<std::uint8_t>(codice);
        st.con_scambi = 0;
        st.gruppo_scambi = static_cast<std::uint8_t>(paesaggio::classe_stazione(codice));
        z.s.stazione_corrente = 1;
        z.s.stazioni.prendi();
        memorizza_paloni(z.s, 50, tipo_palo);
        z.s.scena.disegnatori = &d;
    }
    void disegna(PaloniOggetti famiglia, double osservatore) {
        prova_costanti::a(z, osservatore);
        stazioni::disegna_paloni_stazione(z.s, *stazioni::profilo_paloni(famiglia));
    }
};

TEST(CostantiPaloniStazione, EstremiDelFiloAiDuePali) {
    // The last slice drawn is the first one 6 m or more ahead; straight track: +0.2 at whole hundreds, else -0.2.
    struct Caso {
        int codice;
        PaloniOggetti famiglia;
    };
    for (const Caso caso : {Caso{111, PaloniOggetti::stazionebu1}, Caso{75, PaloniOggetti::stazione23}}) {
        for (double osservatore : {2093.5, 2088.5, 2081.5, 2143.5, 2137.5}) {
            Banco b(caso.codice);
            b.disegna(caso.famiglia, osservatore);
            StatoAnteprima& s = b.z.s;
            std::vector<PuntoGdi> fili;
            for (const auto& c : b.chiamate("PolyPolyline"))
                for (const PuntoGdi& v : prova_costanti::punti(c)) fili.push_back(v);
            auto c_e = [&](PuntoGdi v) { return std::find(fili.begin(), fili.end(), v) != fili.end(); };
            const int ultimo = static_cast<int>(std::ceil((osservatore + 6) / 50)) * 50;
            for (int metro : {ultimo, ultimo + 50}) {
                const double stagger = metro % 100 == 0 ? 0.2 : -0.2;
                proietta_punto_binario(s, metro, 2.35, 8.0, 1);
                const double xd = s.punto_schermo_x, yd = s.punto_schermo_y, wd = s.larghezza_proiettata, hd = s.altezza_proiettata;
                proietta_punto_binario(s, metro, 1.5, 8.0, -1);
                const double ws = s.larghezza_proiettata, xs = s.punto_schermo_x - 6 * ws, ys = s.punto_schermo_y, hs = s.altezza_proiettata;
                // Each end is where one span of the wire finishes and the next starts.
                EXPECT_TRUE(c_e(p(xd + (stagger + 1.58) * wd, yd + 2.2 * hd))) << caso.codice << ' ' << osservatore << ' ' << metro;
                EXPECT_TRUE(c_e(p(xs + (stagger + 4.52) * ws, ys + 2.17 * hs))) << caso.codice << ' ' << osservatore << ' ' << metro;
            }
        }
    }
}

TEST(CostantiPaloniStazione, PortaleESegnaleDelPrimoBinario) {
    // Four tracks, no catenary: the gantry, and the first track's round lamp 1.87 m right of the left mast reference (-4.37 + 2.5
    // to its left), 0.4 m below the higher of the first two tracks' drops; the signal slice is 2350.
    for (double osservatore : {2330.5, 2325.5, 2318.5}) {
        Banco b(11, 0);
        auto& st = b.m->dati_scenario.elenco_stazioni[1];
        st.binari[0] = {4, 0, 0, 0, 1, 0};
        b.z.s.segnali.segnali_partenza[1] = {4, 0, 0, 0};
        b.disegna(PaloniOggetti::stazione24, osservatore);
        StatoAnteprima& s = b.z.s;
        proietta_punto_binario(s, 2350, -1.0, 8.0, -1);
        const double w = s.larghezza_proiettata, x = s.punto_schermo_x - 6 * w, y = s.punto_schermo_y, h = s.altezza_proiettata;
        // With no catenary the signals hang from a gantry: its beam 26.1 m long from 4 m left of the reference.
        const double xt = x + (0.3 - 4.3) * w, yt = y + 1.4 * h;
        const prova_costanti::Rett trave = {prova_costanti::px(xt), prova_costanti::px(yt), prova_costanti::px(xt + 26.1 * w),
                                            prova_costanti::px(prova_costanti::px(yt) + 0.21 * h)};
        const auto rettangoli = b.chiamate("Rectangle");
        EXPECT_TRUE(std::any_of(rettangoli.begin(), rettangoli.end(), [&](const auto& c) { return c.numeri == trave; })) << osservatore;
        const double alto = -std::max(scostamento_binario_stazione(s, 1), scostamento_binario_stazione(s, 2));
        SuperficieRegistrata atteso(600, 378);
        s.superficie = &atteso;
        s.metro_in_esame = 2350;
        s.distanza_in_esame = 2350 - s.posizione_treno;
        scenografia::disegna_disco(s, x - (-4.37 + 2.5) * w, y + (alto + 0.4) * w, w, 4, false, false);
        int trovati = 0;
        for (const auto& c : b.chiamate("Ellipse"))
            for (const auto& e : atteso.chiamate())
                if (e.nome == u"Ellipse" && e.numeri == c.numeri) ++trovati;
        EXPECT_GE(trovati, 1) << osservatore;
    }
}

TEST(CostantiPaloniStazione, FiloBassoSopraLOsservatoreAlPenultimoPalo) {
    // A wide station on the through track, the eye in the span from the last-but-one mast (2350): the lower
    // wire's eye end lies on the line from 2.42 m left of the second stagger beside that mast to the stagger
    // of the mast ahead (the last slice drawn), 5.7 m high, at the fraction of the span 5.5 m ahead of the eye.
    for (double osservatore : {2345.5, 2348.5, 2352.5, 2357.5}) {
        Banco b(1);
        b.disegna(PaloniOggetti::stazione7, osservatore);
        StatoAnteprima& s = b.z.s;
        const int S = 2350;
        // Straight track: +0.2 at whole hundreds (2400), else -0.2 (2350).
        const double sfalsamento = 0.2, secondo = -0.2;
        const double t = static_cast<double>(std::llround(osservatore * 100 + 550) % 5000) / 5000;
        // Beside metre m of the straight route (0, m), lateral l lies at (l, m).
        const double a = 0, indietro = 2.42;  // the lateral values of the through track's last-but-one mast
        const double x = (secondo - indietro) + (sfalsamento - a - (secondo - indietro)) * t;
        const double y = S + 50.0 * t;
        double u = 0, v = 0;
        trasforma_coordinate(s, u, v, x, y, 5.7);
        const PuntoGdi atteso = {static_cast<std::int32_t>(prova_costanti::px((s.centro_schermo_x + u) * s.scala_schermo_x)),
                                 static_cast<std::int32_t>(prova_costanti::px((s.centro_schermo_y + v) * s.scala_schermo_y))};
        bool trovato = false;
        for (const char* nome : {"PolyPolyline", "Polyline"})
            for (const auto& c : b.chiamate(nome))
                for (const PuntoGdi& q : prova_costanti::punti(c)) trovato = trovato || q == atteso;
        EXPECT_TRUE(trovato) << osservatore << ' ' << atteso.x << ',' << atteso.y;
    }
}

TEST(CostantiPaloniStazione, TabelleOrientamentoSulBinarioDelTreno) {
    // A wide station from 2000 to 2800 m with its boards, the track bed's last sample left on a ramp
    // (shifts between 0 and their full values): the boards stand by the slice's own shifts, -2500 or
    // -7800 mm for the train's track and -2500 for the through pair, 6 m and 3.2 m left of the left mast
    // reference, from 4.5 to 8 heights below it.
    struct Caso {
        int codice;
        PaloniOggetti famiglia;
        std::uint8_t percorso;
        double osservatore;
        std::int32_t tabella;  // the route metre of the board drawn
    };
    const Caso casi[] = {
        {1, PaloniOggetti::stazione7, 0, 2000.5, 2030},   {1, PaloniOggetti::stazione7, 1, 2000.5, 2030},
        {1, PaloniOggetti::stazione7, 0, 2100.5, 2120},   {2, PaloniOggetti::stazione7, 1, 2110.5, 2120},
        {41, PaloniOggetti::stazione760, 0, 2140.5, 2157}, {41, PaloniOggetti::stazione760, 1, 2185.5, 2195},
        {51, PaloniOggetti::stazione460, 1, 2200.5, 2232},
    };
    for (const Caso& c : casi) {
        Banco b(c.codice);
        auto& st = b.m->dati_scenario.elenco_stazioni[1];
        st.fine_stazione = 2800;
        st.tabelle = 1;
        st.percorso_in_stazione = c.percorso;
        stazioni::StatoStazioni& z = b.z.s.stazioni.prendi();
        z.scostamento_corretto_tracciato = -900;
        z.scostamento_primo_binario = -3100;
        b.disegna(c.famiglia, c.osservatore);

        StatoAnteprima& s = b.z.s;
        const double treno = c.percorso != 0 ? -7800 : -2500, corretto = -2500;
        proietta_punto_binario(s, c.tabella, treno / 1000 + 1.5, 8.0, -1);
        const double w = s.larghezza_proiettata, h = s.altezza_proiettata;
        const double x = s.punto_schermo_x - 6 * w - (treno / 1000) * w + (corretto / 1000) * w;
        const auto palo = prova_costanti::px(x - 3.2 * w);
        const auto alto = prova_costanti::px(s.punto_schermo_y + 4.5 * h);
        const prova_costanti::Rett sostegno = {std::max<std::int64_t>(0, palo), std::max<std::int64_t>(0, alto),
                                               prova_costanti::px(prova_costanti::px(palo + 0.06 * w) + std::max(1.0, 0.15 * w)),
                                               prova_costanti::px(alto + 3.5 * h)};
        // The field "12", upper left of the board's centre, 0.57 m wide and 0.42 m high.
        const auto e = prova_costanti::px(palo + 0.075 * w), f = prova_costanti::px(alto - 0.42 * h);
        const prova_costanti::Rett campo_12 = {std::max<std::int64_t>(0, prova_costanti::px(e - 0.57 * w)),
                                               std::max<std::int64_t>(0, prova_costanti::px(f - 0.42 * h)), e, f + 1};
        const auto rettangoli = b.chiamate("Rectangle");
        auto disegnato = [&](const prova_costanti::Rett& q) {
            return std::any_of(rettangoli.begin(), rettangoli.end(), [&](const auto& r) { return r.numeri == q; });
        };
        EXPECT_TRUE(disegnato(sostegno)) << c.codice << ' ' << int(c.percorso) << ' ' << c.osservatore;
        EXPECT_TRUE(disegnato(campo_12)) << c.codice << ' ' << int(c.percorso) << ' ' << c.osservatore;
    }
}

}  // namespace
