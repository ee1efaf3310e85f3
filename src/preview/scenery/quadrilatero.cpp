// One face of a mountain: a quadrilateral of four 3-D points cut at one side edge of the view, projected and filled.
#include "preview/scenery/quadrilatero.h"

#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/scenery/stato_paesaggio.h"

#include <array>
#include <cmath>

namespace preview::paesaggio {

namespace {

// The face's corners at their eye-height points: the point of the edge from the ground
// corner to the top corner where it reaches 3 m. A top corner on the ground gives no
// such point; its own plan place is taken then (no division by zero).
Punto3d a_altezza_occhio(const Punto3d& terra, const Punto3d& cima) {
    if (cima.z == 0) return cima;
    const double f = 3.0 / cima.z;
    return {terra.x + (cima.x - terra.x) * f, terra.y + (cima.y - terra.y) * f, 0};
}

// Where edge p-q meets the plan line through the observer along direction (ux, uy);
// its height follows the edge (0 on the ground edge). The height is interpolated along
// whichever plan coordinate changes, so an edge running across x alone has one too.
Punto3d incrocio(const StatoAnteprima& s, const Punto3d& p, const Punto3d& q, double ux, double uy, bool a_terra) {
    const double ex = q.x - p.x, ey = q.y - p.y;
    const double det = ex * uy - ey * ux;
    const double t = det == 0 ? 0 : ((s.osservatore_x - p.x) * uy - (s.osservatore_y - p.y) * ux) / det;
    Punto3d x{p.x + ex * t, p.y + ey * t, 0};
    if (!a_terra) {
        if (ex != 0)
            x.z = p.z + (x.x - p.x) * (q.z - p.z) / ex;
        else if (ey != 0)
            x.z = p.z + (x.y - p.y) * (q.z - p.z) / ey;
        else
            x.z = p.z;
    }
    return x;
}

}  // namespace

double rilevamento(const StatoAnteprima& s, double x, double y, double epsilon) {
    const double ox = s.osservatore_x, oy = s.osservatore_y;
    const double rx = s.punto_direzione_x, ry = s.punto_direzione_y;
    const double c = (y - oy) * (rx - ox) - (x - ox) * (ry - oy);
    const double d = (x - ox) * (rx - ox) + (y - oy) * (ry - oy) + epsilon;
    double b = std::atan(c / d);
    if (d > 0) b -= (c > 0 ? 1 : c < 0 ? -1 : 0) * 3.1415;
    return b;
}

PuntoGdi proietta_punto_3d(const StatoAnteprima& s, const Punto3d& p) {
    double u = 0, v = 0;
    trasforma_coordinate(s, u, v, p.x, p.y, p.z);
    return {static_cast<std::int32_t>(arrotonda((s.centro_schermo_x + u) * s.scala_schermo_x)),
            static_cast<std::int32_t>(arrotonda((s.centro_schermo_y + v) * s.scala_schermo_y))};
}

int disegna_quadrilatero(StatoAnteprima& s, int ia, int ib, int ic, int id, std::int32_t contorno,
                         std::int32_t riempimento) {
    const std::array<Punto3d, 4> v = {s.paesaggio.prendi().vertici_3d[static_cast<std::size_t>(ia)],
                                      s.paesaggio.prendi().vertici_3d[static_cast<std::size_t>(ib)],
                                      s.paesaggio.prendi().vertici_3d[static_cast<std::size_t>(ic)],
                                      s.paesaggio.prendi().vertici_3d[static_cast<std::size_t>(id)]};
    const Punto3d occhio_a = a_altezza_occhio(v[0], v[3]);
    const Punto3d occhio_b = a_altezza_occhio(v[1], v[2]);
    const std::array<double, 4> r = {rilevamento(s, occhio_a.x, occhio_a.y),
                                     rilevamento(s, occhio_b.x, occhio_b.y, 0.000001),
                                     rilevamento(s, v[2].x, v[2].y), rilevamento(s, v[3].x, v[3].y)};
    const double h = s.angolo_quadrilatero;
    if (r[0] > h && r[3] > h) return 0;
    if (r[2] < -h && r[1] < -h) return 0;
    if (r[0] > r[1] + 0.01) return 0;

    auto attraversa = [&](int i, double limite) {
        const int j = (i + 1) % 4;
        return (r[i] - limite) * (r[j] - limite) < 0;
    };
    auto taglia = [&](double limite) {
        for (int i = 0; i < 4; ++i)
            if (attraversa(i, limite)) return true;
        return false;
    };
    // The edges of the view, as plan directions: the viewing direction turned by ±h.
    const double vx = s.osservatore_x - s.punto_direzione_x, vy = s.osservatore_y - s.punto_direzione_y;
    const double ch = std::cos(h), sh = std::sin(h);

    int n = 0;
    auto aggiungi = [&](const Punto3d& p) { s.punti_poligono[static_cast<std::size_t>(n++)] = proietta_punto_3d(s, p); };
    const bool a_sinistra = taglia(h);
    if (a_sinistra || taglia(-h)) {
        const double limite = a_sinistra ? h : -h;
        const double verso = a_sinistra ? 1 : -1;
        const double ux = vx * ch - vy * sh * verso, uy = vy * ch + vx * sh * verso;
        auto visibile = [&](int i) { return a_sinistra ? r[i] < h : r[i] > -h; };
        for (int i = 0; i < 4; ++i) {
            if (visibile(i)) aggiungi(v[static_cast<std::size_t>(i)]);
            if (attraversa(i, limite))
                aggiungi(incrocio(s, v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>((i + 1) % 4)], ux, uy,
                                  i == 0));
        }
    } else {
        for (const Punto3d& p : v) aggiungi(p);
    }
    SuperficieDisegno& f = *s.superficie;
    f.imposta_penna(contorno);
    f.imposta_riempimento(riempimento);
    if (n > 0) s.esito_api = f.polygon(s.punti_poligono.data(), n);
    return n;
}

}  // namespace preview::paesaggio
