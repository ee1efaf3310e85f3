// Guard huts in a tunnel's walls: a niche on each wall drawn along the tunnel's arc at two cross-sections 2 m apart.
#include "preview/track/cartelli/cartelli.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/proiezione.h"

#include <cmath>

namespace preview::binario {

namespace {

// The tunnel profile's radius, the right niche's turn along it and the arc's step.
constexpr double raggio_galleria = 6;
constexpr double giro_destra = 2.39;
constexpr double passo_arco = 0.15;

}  // namespace

void disegna_garitta(StatoAnteprima& s, std::int32_t cella) {
    const double b = 50.0 * cella;
    const double k = (s.metro_in_esame - s.metro_corrente - 55) / 130.0;
    PuntoGdi* p = s.punti_poligono.data();
    double a = 3.9;
    // The far cross-section down the arc, then the near one back up.
    for (int sezione = 0; sezione < 2; ++sezione) {
        proietta_punto_binario(s, static_cast<std::int32_t>(arrotonda(b - (sezione == 0 ? 51 : 53))), 1.3, 2.88, 1);
        const double l = s.larghezza_proiettata, h = s.altezza_proiettata * 0.9;
        const double x0 = s.punto_schermo_x, y0 = s.punto_schermo_y;
        for (int j = 0; j < 6; ++j) {
            if (sezione == 1) a += passo_arco;
            const int i = sezione == 0 ? j : 6 + j;
            p[i] = {r(x0 + raggio_galleria * l * std::cos(a)), r(y0 - raggio_galleria * h * std::sin(a))};
            p[12 + i] = {r(x0 + (raggio_galleria * std::cos(a + giro_destra) + 2.7 - k) * l),
                         r(y0 - raggio_galleria * h * std::sin(a + giro_destra))};
            if (sezione == 0) a -= passo_arco;
        }
    }
    const std::int32_t c = colore_con_distanza(s, s.colori.colore_garitta.esterno.colore_attuale,
                                               s.metro_in_esame - s.metro_corrente - 60, 1, 0.7);
    s.superficie->imposta_penna(c);
    s.superficie->imposta_riempimento(c);
    static constexpr std::int32_t conteggi[2] = {12, 12};
    s.esito_api = s.superficie->poly_polygon(p, conteggi, s.binari_al_metro == 1 ? 1 : 2);
}

}  // namespace preview::binario
