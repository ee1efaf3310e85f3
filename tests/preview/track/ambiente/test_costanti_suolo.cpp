// The ground strips: a colour change ahead cuts each strip at the change's own screen row, at several distances.
#include "../banco_prova.h"
#include "../costanti_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/ambiente/suolo.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::px;

namespace {

TEST(CostantiSuolo, IlCambioDiColoreTagliaAllaSuaRiga) {
    for (int cambio : {125, 160, 230, 420, 800}) {
        prova_binario::BancoRegistrato b;
        b.s.luce.luce_diurna = 1;
        b.s.posizione_treno = 100.5;
        aggiorna_dati_stazione_corrente(b.s);
        for (int i = 0; i < 85; ++i) {
            b.s.limiti_suolo[static_cast<std::size_t>(i)] = 100;
            b.s.limiti_suolo[static_cast<std::size_t>(169 - i)] = 500;
            b.s.poligono_fascia[static_cast<std::size_t>(i)].x = 250;
            b.s.poligono_fascia[static_cast<std::size_t>(169 - i)].x = 350;
        }
        for (auto& banda : b.s.colori_suolo) {
            banda[0] = {0, 128, 0, 0};
            banda[1] = {200, 0, 0, cambio};
        }
        binario::disegna_suolo(b.s);
        // The change's row on the ground: the point 4.2 m up brought down by 5.75 reduced heights.
        proietta_segmento_binario(b.s, cambio, 2.0, 4.2, -1);
        const int riga = static_cast<int>(px(b.s.altezza_proiettata_ridotta * 5.75 + b.s.punto_schermo_y));
        for (int x : {50, 200, 420, 550}) {
            EXPECT_EQ(b.r.immagine().pixel(x, riga) & 0xFFFFFF, 0xC80000u) << cambio << " at x " << x;
            EXPECT_EQ(b.r.immagine().pixel(x, riga + 1) & 0xFFFFFF, 0x008000u) << cambio << " at x " << x;
        }
    }
}

}  // namespace
