// Small helpers the lineside drawers share: pixel rounding, the text flags and a key's colour faded for its place.
#pragma once

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/motore/stato_anteprima.h"

#include <cmath>
#include <cstdint>

namespace preview::binario {

// A pixel value stored into a whole-number field: nearest, halves to even.
inline std::int32_t r(double v) { return static_cast<std::int32_t>(arrotonda(v)); }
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

}  // namespace preview::binario
