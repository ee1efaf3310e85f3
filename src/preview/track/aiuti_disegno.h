// Small helpers the lineside drawers share: pixel rounding, the text flags and a key's colour faded for its place.
#pragma once

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/motore/stato_anteprima.h"

#include <cmath>
#include <cstdint>

namespace preview::binario {

// A pixel value stored into a whole-number field: nearest, halves to even.
// Int: rounds down.
inline std::int32_t intero(double v) { return static_cast<std::int32_t>(std::floor(v)); }

// Centre, vertical centre, single line, no clipping.
inline constexpr std::uint32_t testo_centrato = formato_testo::centro | formato_testo::centro_verticale |
                                                formato_testo::riga_singola | formato_testo::senza_ritaglio;

// The key's colour (its tunnel entry inside a tunnel) faded with the distance, toward
// black inside a tunnel.
inline std::int32_t colore_sfumato(const StatoAnteprima& s, const ColoreScena& k, double distanza, bool galleria,
                                   double fattore = 1.0) {
    return colore_con_distanza(s, galleria ? k.galleria.colore_attuale : k.esterno.colore_attuale, distanza,
                               galleria ? 1 : 0, fattore);
}

// A solid shape's colour: the same value as pen and fill.
inline void colore_pieno(SuperficieDisegno& f, std::int32_t colore) {
    f.imposta_penna(colore);
    f.imposta_riempimento(colore);
}

// A rectangle whose left and top are raised to at least 0.
inline int rettangolo_positivo(SuperficieDisegno& f, const Rettangolo& q) {
    return f.rectangle(q.left < 0 ? 0 : q.left, q.top < 0 ? 0 : q.top, q.right, q.bottom);
}

// A quadrilateral of four points into the vertex buffer at q.
inline void quadrilatero(PuntoGdi* q, PuntoGdi a, PuntoGdi b, PuntoGdi c, PuntoGdi d) {
    q[0] = a;
    q[1] = b;
    q[2] = c;
    q[3] = d;
}

// Horizontal stripes on a panel from left to right − 1: stripe i's upper edge lies
// altezze[i] metres above bottom, each spessore metres tall less a pixel; written into q
// as quadrilaterals for one polygon-set call.
inline void strisce_orizzontali(PuntoGdi* q, std::int32_t left, std::int32_t right, std::int32_t bottom, double a,
                                const double* altezze, int numero, double spessore) {
    for (int i = 0; i < numero; ++i) {
        const std::int32_t y0 = r(bottom - altezze[i] * a);
        const std::int32_t y1 = r(y0 + spessore * a - 1);
        q[4 * i] = {left, y0};
        q[4 * i + 1] = {left, y1};
        q[4 * i + 2] = {right - 1, y1};
        q[4 * i + 3] = {right - 1, y0};
    }
}

// The white stripes of a stripe board in the box (X1, Yt)-(X2, Yb): one band from the
// bottom-left to the top-right corner (uno), else two parallel bands rising to the right.
inline void strisce_diagonali(StatoAnteprima& s, double x1, double yt, double x2, double yb, bool uno) {
    SuperficieDisegno& f = *s.superficie;
    PuntoGdi* p = s.punti_poligono.data();
    const double w = x2 - x1, h = yb - yt;
    if (uno) {
        p[0] = {r(x2 - 0.09 * w), r(yt)};
        p[1] = {r(x2), r(yt)};
        p[2] = {r(x2), r(yt + 0.09 * h)};
        p[3] = {r(x1 + 0.09 * w), r(yb)};
        p[4] = {r(x1), r(yb)};
        p[5] = {r(x1), r(yb - 0.09 * h)};
        s.esito_api = f.polygon(p, 6);
        return;
    }
    quadrilatero(p, {r(x1), r(yb - 0.25 * h)}, {r(x1), r(yb - 0.4 * h)}, {r(x2 - 0.35 * w), r(yt)}, {r(x2 - 0.19 * w), r(yt)});
    quadrilatero(p + 4, {r(x1 + 0.35 * w), r(yb)}, {r(x2), r(yt + 0.4 * h)}, {r(x2), r(yt + 0.25 * h)}, {r(x1 + 0.19 * w), r(yb)});
    s.esito_api = f.poly_polygon(p, s.vertici_quadrilateri.data(), 2);
}

}  // namespace preview::binario
