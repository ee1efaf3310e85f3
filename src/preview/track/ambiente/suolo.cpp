// The ground beside the track bed: four strips of one-pixel rows, cut into colour runs at the rows of the ground-colour changes ahead.
#include "preview/track/ambiente/suolo.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/track/binario/primitive_binario.h"

#include <algorithm>

namespace preview::binario {

namespace {

// The change points reach this far ahead.
constexpr double portata_cambi = 900;

// The edges of strip b at sample row i.
struct Bordi {
    std::int32_t sinistra, destra;
};
Bordi bordi_striscia(const StatoAnteprima& s, int b, int i, int larghezza) {
    const auto sx = static_cast<std::size_t>(i);
    const auto dx = static_cast<std::size_t>(169 - i);
    switch (b) {
    case 0: return {0, s.limiti_suolo[sx]};
    case 1: return {s.limiti_suolo[sx], s.poligono_fascia[sx].x + 1};
    case 2: return {s.poligono_fascia[dx].x, s.limiti_suolo[dx]};
    default: return {s.limiti_suolo[dx], larghezza};
    }
}

// One pair of x per screen row 192..382 of strip b; returns the points written.
int righe_striscia(StatoAnteprima& s, int b) {
    PuntoGdi* p = s.segmenti_righe.data();
    const int capienza = static_cast<int>(s.segmenti_righe.size());
    const int larghezza = s.superficie->larghezza();
    int n = 0;
    for (int i = 0; i < 85; ++i) {
        const Bordi e = bordi_striscia(s, b, i, larghezza);
        const int g = i == 0 ? 1 : s.righe_suolo[static_cast<std::size_t>(85 + i)] - s.righe_suolo[static_cast<std::size_t>(84 + i)];
        const int dopo = aggiungi_riga_campione(p, n, capienza, e.sinistra, e.destra, g);
        if (dopo == n) break;
        n = dopo;
    }
    return n;
}

}  // namespace

void disegna_suolo(StatoAnteprima& s) {
    SuperficieDisegno& sup = *s.superficie;
    const double limite = s.posizione_treno + portata_cambi;
    for (int b = 0; b < 4; ++b) {
        const auto& cambi = s.colori_suolo[static_cast<std::size_t>(b)];
        const int ultimo = static_cast<int>(cambi.size()) - 1;
        int k = std::clamp(s.cursore_suolo[static_cast<std::size_t>(b)], 0, ultimo);
        while (k + 1 <= ultimo && cambi[static_cast<std::size_t>(k + 1)].posizione >= 1 &&
               cambi[static_cast<std::size_t>(k + 1)].posizione < limite)
            ++k;
        while (k >= 1 && (cambi[static_cast<std::size_t>(k)].posizione == 0 || cambi[static_cast<std::size_t>(k)].posizione > limite))
            --k;
        s.cursore_suolo[static_cast<std::size_t>(b)] = k;

        const int n = righe_striscia(s, b);
        int c0 = 0;
        auto colore_di = [&](int i) {
            const ColoreSuolo& c = cambi[static_cast<std::size_t>(i)];
            return rgb_con_luminosita(c.r, c.g, c.b, s.luce.luce_diurna);
        };
        // The rows above a change's row take its colour; each nearer change cuts below.
        while (k >= 0 && cambi[static_cast<std::size_t>(k)].posizione - 10 >= s.posizione_treno) {
            proietta_segmento_binario(s, cambi[static_cast<std::size_t>(k)].posizione, 2.0, 4.2, -1);
            const std::int32_t riga = r(s.altezza_proiettata_ridotta * 5.75 + s.punto_schermo_y - 191);
            const int c = std::clamp(2 * riga, c0, n);
            if (c != c0) {
                sup.imposta_penna(colore_di(k));
                s.esito_api = sup.poly_polyline(s.segmenti_righe.data() + c0, s.vertici_segmenti.data(), (c - c0) / 2);
                c0 = c;
            }
            --k;
        }
        sup.imposta_penna(colore_di(std::max(k, 0)));
        if (n - c0 > 0)
            s.esito_api = sup.poly_polyline(s.segmenti_righe.data() + c0, s.vertici_segmenti.data(), (n - c0) / 2);
    }
}

}  // namespace preview::binario
