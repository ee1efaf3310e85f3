// Tunnel guard huts and dwarf signal bodies against their own formulas at several distances and sizes.
#include "../banco_fetta.h"
#include "../costanti_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/cartelli/cartelli.h"
#include "preview/track/segnali/marmotta.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::p;
using prova_costanti::punti;

namespace {

TEST(CostantiGaritta, DueNicchieLungoLArcoDellaGalleria) {
    for (int binari : {1, 2})
        for (double o : {960.5, 1000.5, 1040.5}) {
            prova_binario::BancoFetta b;
            b.z.s.binari_al_metro = binari;
            prova_costanti::a(b.z, o);
            b.fetta(1100);
            binario::disegna_garitta(b.z.s, 22);
            const double k = (1100 - b.z.s.metro_corrente - 55) / 130.0;
            std::vector<PuntoGdi> sinistra, destra;
            double a = 3.9;
            for (int sezione = 0; sezione < 2; ++sezione) {
                proietta_punto_binario(b.z.s, sezione == 0 ? 1049 : 1047, 1.3, 2.88, 1);
                const double l = b.z.s.larghezza_proiettata, h = b.z.s.altezza_proiettata * 0.9;
                const double x0 = b.z.s.punto_schermo_x, y0 = b.z.s.punto_schermo_y;
                for (int i = 0; i < 6; ++i) {
                    if (sezione == 1) a += 0.15;
                    sinistra.push_back(p(x0 + 6 * l * std::cos(a), y0 - 6 * h * std::sin(a)));
                    destra.push_back(p(x0 + (6 * std::cos(a + 2.39) + 2.7 - k) * l, y0 - 6 * h * std::sin(a + 2.39)));
                    if (sezione == 0) a -= 0.15;
                }
            }
            std::vector<PuntoGdi> attesi = sinistra;
            if (binari == 2) attesi.insert(attesi.end(), destra.begin(), destra.end());
            EXPECT_EQ(punti(b.chiamate("PolyPolygon").at(0)), attesi) << binari << " tracks from " << o;
        }
}

TEST(CostantiMarmotta, IlCorpoDaiSuoiSettePunti) {
    for (double l : {2.0, 4.5, 7.3, 12.0, 19.6, 33.0}) {
        prova_binario::BancoFetta b;
        const double x = 212.4, y = 301.7;
        binario::disegna_marmotta(b.z.s, x, y, l, 0);
        const PuntoGdi p0 = p(x, y), p1 = {p0.x, p(0, y - 0.95 * l).y};
        const PuntoGdi p2 = p(p0.x + 0.05 * l, p1.y - 0.06 * l), p3 = {p(p2.x + 0.06 * l, 0).x, p2.y};
        const PuntoGdi p4 = p(p3.x + 0.5 * l, p3.y + 0.5 * l);
        EXPECT_EQ(punti(b.chiamate("Polygon").at(0)), (std::vector<PuntoGdi>{p0, p1, p2, p3, p4, {p4.x, p0.y}, p0})) << l;
    }
}

}  // namespace
