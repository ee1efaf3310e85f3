// Plan points beside the route and the distances the tunnel and mountain drawers test the sight line with.
#pragma once

#include "preview/engine/geometria/proiezione.h"

#include <cmath>

namespace preview::paesaggio {

// The track point at metre m.
inline PuntoPiano punto_piano(const StatoAnteprima& s, long long m) {
    const auto& p = punto_tracciato(s, m);
    return {p.x, p.y};
}
// The point o metres to the right of the track point at metre m.
inline PuntoPiano a_lato(const StatoAnteprima& s, long long m, double o) {
    const auto& p = punto_tracciato(s, m);
    const auto& q = punto_tracciato(s, m + 1);
    return {p.x + o * (q.y - p.y), p.y - o * (q.x - p.x)};
}
// The distance of p from the straight line through q and t (from q when they coincide).
inline double distanza_retta(PuntoPiano p, PuntoPiano q, PuntoPiano t) {
    const double dx = t.x - q.x, dy = t.y - q.y;
    const double l = std::hypot(dx, dy);
    return l == 0 ? std::hypot(p.x - q.x, p.y - q.y) : std::abs(dx * (p.y - q.y) - dy * (p.x - q.x)) / l;
}
// The tangent of the bearing of the track point at metro, by which arches and mouths narrow.
inline double tangente_rilevamento(const StatoAnteprima& s, std::int32_t metro) {
    const auto& p = punto_tracciato(s, metro);
    const double ox = s.osservatore_x, oy = s.osservatore_y, rx = s.punto_direzione_x, ry = s.punto_direzione_y;
    const double c = (rx - ox) * (p.y - oy) - (ry - oy) * (p.x - ox);
    const double e = (p.x - ox) * (rx - ox) + (p.y - oy) * (ry - oy) + 0.000001;
    return std::abs(c / e);
}

}  // namespace preview::paesaggio
