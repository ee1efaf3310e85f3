// The fills of the track bed: bands and quadrilaterals drawn as one-pixel rows, and rails thickened by narrowed outlines.
#include "preview/track/binario/primitive_binario.h"

#include <algorithm>
#include <array>

namespace preview::binario {

namespace {

std::int32_t riga_campione(const StatoAnteprima& s, int j) {
    return s.righe_suolo[static_cast<std::size_t>(85 + j)];
}

}  // namespace

int aggiungi_riga_campione(PuntoGdi* righe, int k, int capienza, std::int32_t a, std::int32_t b, int g) {
    const bool interpola = k >= 2 && g >= 2 && g <= 4;
    if (k + 2 * (interpola ? g : 1) > capienza) return k;
    if (interpola) {
        const std::int32_t ap = righe[k - 2].x;
        const std::int32_t bp = righe[k - 1].x;
        for (int q = g - 1; q >= 1; --q) {
            if (g == 2) {
                // Halves by integer division, toward zero.
                righe[k++].x = a - (a - ap) / 2;
                righe[k++].x = b - (b - bp) / 2;
            } else {
                righe[k++].x = r(a - static_cast<double>(q) * (a - ap) / g);
                righe[k++].x = r(b - static_cast<double>(q) * (b - bp) / g);
            }
        }
    }
    righe[k++].x = a;
    righe[k++].x = b;
    return k;
}

void riempi_contorni(StatoAnteprima& s, int m, const PuntoGdi* punti, int numero, int inizio) {
    SuperficieDisegno& sup = *s.superficie;
    PuntoGdi* righe = s.segmenti_righe.data();
    const int capienza = static_cast<int>(s.segmenti_righe.size());
    const int campioni = std::min(m / 2, 85);
    for (int r = 0; r < numero; ++r) {
        const PuntoGdi* c = punti + r * m + inizio;
        int k = 0;
        for (int j = 0; j < campioni; ++j) {
            const int g = j == 0 ? 1 : riga_campione(s, j) - riga_campione(s, j - 1);
            const int dopo = aggiungi_riga_campione(righe, k, capienza, c[j].x + 1, c[m - 1 - j].x + 1, g);
            if (dopo == k) break;
            k = dopo;
        }
        s.esito_api = sup.poly_polyline(righe, s.vertici_segmenti.data(), k / 2);
        s.esito_api = sup.polyline(c, m);
    }
}

void disegna_linee_binari(StatoAnteprima& s, int numero) {
    SuperficieDisegno& sup = *s.superficie;
    constexpr int massimo_rotaie = 14;
    std::array<std::array<PuntoGdi, 170>, massimo_rotaie> come_date;  // each rail's outline before its passes
    for (int t = 0; t < std::min(numero, massimo_rotaie); ++t) {
        PuntoGdi* p = punti_rotaie(s) + 170 * t;
        std::copy(p, p + 170, come_date[static_cast<std::size_t>(t)].begin());
        // A rail on the outline of one drawn before (the two pairs of a single track) puts the
        // same pixels in the same pen: it takes that one's narrowed points and draws nothing.
        const auto stessa = std::find(come_date.begin(), come_date.begin() + t, come_date[static_cast<std::size_t>(t)]);
        if (stessa != come_date.begin() + t) {
            const PuntoGdi* fatta = punti_rotaie(s) + 170 * (stessa - come_date.begin());
            std::copy(fatta, fatta + 170, p);
            continue;
        }
        s.esito_api = sup.polyline(p, 170);
        const int passi = (p[85].x - p[84].x) / 2;
        for (int n = 0; n < passi; ++n) {
            for (int j = 84; j >= 0; --j) {
                if (p[j].x >= p[169 - j].x) break;
                ++p[j].x;
                --p[169 - j].x;
            }
            s.esito_api = sup.polyline(p, 170);
        }
    }
}

void riempi_quadrilateri(StatoAnteprima& s, const PuntoGdi* q, int numero) {
    SuperficieDisegno& sup = *s.superficie;
    PuntoGdi* uscita = s.punti_poligoni.data();
    std::int32_t* conteggi = s.segmento_conteggi.data();
    const int capienza = static_cast<int>(s.punti_poligoni.size());
    const int massimo_conteggi = static_cast<int>(s.segmento_conteggi.size());
    const int ultima_riga = sup.altezza() - 1;
    int n = 0;      // points written
    int linee = 0;  // polylines written
    auto svuota = [&] {
        if (linee > 0) s.esito_api = sup.poly_polyline(uscita, conteggi, linee);
        n = 0;
        linee = 0;
    };
    for (int i = 0; i < numero; ++i) {
        const PuntoGdi* p = q + 4 * i;
        const int y0 = p[0].y;
        const int y1 = p[3].y + 1;
        if (y1 - y0 <= 0) continue;
        // Rows outside the picture draw nothing: they are stepped over, not written, so a
        // sleeper beside the observer never fills more than the picture's rows.
        const int prima = std::max(y0, 0);
        const int ultima = std::min(y1 - 1, ultima_riga);
        const int righe = std::max(0, ultima - prima + 1);
        const int punti_forma = 4 + 2 * righe;
        if (punti_forma > capienza) continue;
        if (n + punti_forma > capienza || linee >= massimo_conteggi) svuota();
        const int inizio = n;
        for (int c = 0; c < 4; ++c) uscita[n++] = p[c];
        double xl = p[0].x;
        double xr = p[1].x;
        double dl = 0, dr = 0;
        if (y1 - y0 > 1) {
            dl = static_cast<double>(p[3].x - p[0].x) / (y1 - y0 - 1);
            dr = static_cast<double>(p[2].x - p[1].x) / (y1 - y0 - 1);
        }
        xl += dl * (prima - y0);
        xr += dr * (prima - y0);
        for (int y = prima; y <= ultima; ++y) {
            const PuntoGdi sinistra{r(xl), y};
            const PuntoGdi destra{r(xr), y};
            if ((y - y0) % 2 == 0) {
                uscita[n++] = sinistra;
                uscita[n++] = destra;
            } else {
                uscita[n++] = destra;
                uscita[n++] = sinistra;
            }
            xl += dl;
            xr += dr;
        }
        conteggi[linee++] = n - inizio;
    }
    svuota();
}

}  // namespace preview::binario
