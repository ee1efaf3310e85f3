// Tests of the installation point: what each renderer library plugs into the engine, and in which order.
#include "preview/engine/motore/installazione.h"
#include "preview/scenery/installa_paesaggio.h"
#include "preview/stations/installa_stazioni.h"
#include "preview/track/installa_binario.h"
#include "scenario/modello_percorso.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

struct Agganci {
    scenario::ModelloPercorso modello;
    StatoAnteprima s;
    PassiAnteprima passi;
    DisegnatoriLinea disegnatori;
    CollegamentiScena collegamenti;
    Installazione in{modello, s, passi, disegnatori, collegamenti};
};

}  // namespace

TEST(Installazione, OgniLibreriaFaIlSuoStato) {
    struct Caso {
        const char* libreria;
        void (*installa)(Installazione&);
        bool (*creato)(const StatoAnteprima&);
    };
    const Caso casi[] = {
        {"track", binario::installa_binario, [](const StatoAnteprima& s) { return s.binari.creato(); }},
        {"stations", stazioni::installa_stazioni, [](const StatoAnteprima& s) { return s.stazioni.creato(); }},
        {"scenery", paesaggio::installa_paesaggio, [](const StatoAnteprima& s) { return s.paesaggio.creato(); }},
    };
    for (const auto& c : casi) {
        Agganci a;
        c.installa(a.in);
        EXPECT_TRUE(c.creato(a.s)) << c.libreria;
    }
}
