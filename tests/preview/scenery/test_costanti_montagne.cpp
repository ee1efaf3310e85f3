// A mountain's four default colours (walls, wall lines, mouth, mouth lines) lit and faded with its distance, at three distances.
#include "../track/banco_prova.h"
#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/colori/luce.h"
#include "preview/scenery/montagne.h"
#include "vista_paesaggio.h"

#include <gtest/gtest.h>

#include <set>

using namespace preview;

namespace {

TEST(CostantiMontagne, IQuattroColoriPredefiniti) {
    for (int inizio : {1100, 1400, 1800}) {
        prova_paesaggio::BancoGalleria b(1000.5, inizio, inizio + 500, 1);
        paesaggio::disegna_montagna(b.s, inizio);
        std::set<std::int64_t> usati;
        for (const auto& c : b.r.chiamate())
            if (c.nome == u"riempimento" || c.nome == u"penna") usati.insert(c.numeri.at(0));
        const double distanza = inizio - b.s.posizione_treno - 19;
        struct Colore {
            const char* parte;
            int r, g, b;
            double artificiale;  // -1: daylight only
        };
        const Colore colori[] = {{"walls", 128, 96, 80, -1}, {"wall lines", 48, 48, 48, -1}, {"mouth", 119, 119, 119, 0}, {"mouth lines", 51, 51, 51, 0}};
        for (const Colore& c : colori) {
            const std::int32_t v = luminosita_calcola_colore_esterno(c.r, c.g, c.b, 0, c.artificiale, b.s.luce);
            EXPECT_TRUE(usati.count(colore_con_distanza(b.s, v, distanza, 0, 15))) << c.parte << " of the mountain at " << inizio;
        }
    }
}

}  // namespace
