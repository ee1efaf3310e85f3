// The contact-wire ends the one-track and the three-wire station layouts hang from their masts, against their offsets, at near slices of both staggers.
#include "../scena/scena_prova.h"
#include "../track/costanti_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/paloni/paloni_disegnatori.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/engine/superficie/superficie_registrata.h"
#include "preview/scenery/codici_stazione.h"
#include "preview/stations/paloni_stazione.h"
#include "preview/stations/profili_paloni.h"
#include "preview/stations/stato_stazioni.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::p;

namespace {

TEST(CostantiPaloniStazione, EstremiDelFiloAiDuePali) {
    // The last slice drawn is the first one 6 m or more ahead; straight track: +0.2 at whole hundreds, else -0.2.
    struct Caso {
        int codice;
        PaloniOggetti famiglia;
    };
    for (const Caso caso : {Caso{111, PaloniOggetti::stazionebu1}, Caso{75, PaloniOggetti::stazione23}}) {
        for (double osservatore : {2093.5, 2088.5, 2081.5, 2143.5, 2137.5}) {
            auto m = prova_scena::percorso_dritto();
            prova_scena::Scena z{*m, osservatore};
            SuperficieRegistrata registro{600, 378};
            OrologioManuale orologio;
            DisegnatoriLinea d;
            auto& st = prova_scena::stazione(*m, 1, 2000, 2400, 2000);
            st.tipo_stazione = static_cast<std::uint8_t>(caso.codice);
            st.con_scambi = 0;
            st.gruppo_scambi = static_cast<std::uint8_t>(paesaggio::classe_stazione(caso.codice));
            z.s.superficie = &registro;
            z.s.orologio = &orologio;
            z.s.stazione_corrente = 1;
            z.s.stazioni.prendi();
            memorizza_paloni(z.s, 50, 1);
            z.s.scena.disegnatori = &d;
            prova_costanti::a(z, osservatore);
            stazioni::disegna_paloni_stazione(z.s, *stazioni::profilo_paloni(caso.famiglia));

            std::vector<PuntoGdi> fili;
            for (const auto& c : registro.chiamate())
                if (c.nome == QLatin1String("PolyPolyline"))
                    for (const PuntoGdi& v : prova_costanti::punti(c)) fili.push_back(v);
            auto c_e = [&](PuntoGdi v) { return std::find(fili.begin(), fili.end(), v) != fili.end(); };
            const int ultimo = static_cast<int>(std::ceil((osservatore + 6) / 50)) * 50;
            for (int metro : {ultimo, ultimo + 50}) {
                const double stagger = metro % 100 == 0 ? 0.2 : -0.2;
                proietta_punto_binario(z.s, metro, 2.35, 8.0, 1);
                const double xd = z.s.punto_schermo_x, yd = z.s.punto_schermo_y, wd = z.s.larghezza_proiettata, hd = z.s.altezza_proiettata;
                proietta_punto_binario(z.s, metro, 1.5, 8.0, -1);
                const double ws = z.s.larghezza_proiettata, xs = z.s.punto_schermo_x - 6 * ws, ys = z.s.punto_schermo_y, hs = z.s.altezza_proiettata;
                // Each end is where one span of the wire finishes and the next starts.
                EXPECT_TRUE(c_e(p(xd + (stagger + 1.58) * wd, yd + 2.2 * hd))) << caso.codice << ' ' << osservatore << ' ' << metro;
                EXPECT_TRUE(c_e(p(xs + (stagger + 4.52) * ws, ys + 2.17 * hs))) << caso.codice << ' ' << osservatore << ' ' << metro;
            }
        }
    }
}

}  // namespace
