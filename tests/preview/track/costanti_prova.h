// Helpers of the drawing-constant tests: the points of a recorded call, a key's colour as a faded pixel, a whole-pixel rounding.
#pragma once

#include "../scena/scena_prova.h"
#include "colori_prova.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/superficie/superficie_registrata.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace prova_costanti {

// Nearest whole pixel, halves to even, as a drawer stores a vertex.
inline std::int64_t px(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

// A recorded rectangle's numbers: left and top raised to at least 0, every edge rounded.
using Rett = std::vector<std::int64_t>;
inline Rett rettangolo(double left, double top, double right, double bottom) {
    return {std::max<std::int64_t>(0, px(left)), std::max<std::int64_t>(0, px(top)), px(right), px(bottom)};
}
// A vertex as a drawer stores it.
inline preview::PuntoGdi p(double x, double y) { return {static_cast<std::int32_t>(px(x)), static_cast<std::int32_t>(px(y))}; }

// The observer moved to a place, with the view the projection works from.
inline void a(prova_scena::Scena& z, double posizione) {
    z.a(posizione);
    preview::aggiorna_dati_stazione_corrente(z.s);
}

// Observers 10 to 40 m before a metre, one a metre: a small part moves by less than a pixel when its
// constant is wrong, so some of these distances show it.
inline std::vector<double> vicini(double metro) {
    std::vector<double> v;
    for (int d = 10; d <= 40; ++d) v.push_back(metro - d - 0.5);
    return v;
}

// The points of a recorded polygon, polyline or polygon-set call, counts left out.
inline std::vector<preview::PuntoGdi> punti(const preview::ChiamataRegistrata& c) {
    std::size_t inizio = 0;
    if (c.nome == QLatin1String("PolyPolygon") || c.nome == QLatin1String("PolyPolyline")) {
        std::int64_t totale = 0, conteggi = 0;
        // Counts come first; the points are what is left, two numbers each.
        const auto n = static_cast<std::int64_t>(c.numeri.size());
        while (conteggi < n && conteggi + 2 * totale != n) totale += c.numeri[static_cast<std::size_t>(conteggi++)];
        inizio = static_cast<std::size_t>(conteggi);
    }
    std::vector<preview::PuntoGdi> v;
    for (std::size_t i = inizio; i + 1 < c.numeri.size(); i += 2)
        v.push_back({static_cast<std::int32_t>(c.numeri[i]), static_cast<std::int32_t>(c.numeri[i + 1])});
    return v;
}

// The pixel a key of the distinct-colour folder paints at a distance, faded as colore_con_distanza fades it.
inline unsigned sfumato(const prova_binario::CartellaColoriDistinti& colori, const preview::QuadroColori& q,
                        const QString& chiave, double distanza, double fattore, long galleria = 0) {
    const unsigned p = colori.rgb(chiave);
    const auto gdi = static_cast<std::int32_t>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
    return preview::pixel_da_colore(preview::colore_con_distanza(q, gdi, distanza, galleria, fattore)) & 0xFFFFFFu;
}

}  // namespace prova_costanti
