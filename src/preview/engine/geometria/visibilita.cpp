// The cheap questions the renderers ask before drawing: is a point in the field of view, and how sharply the track curves there.
#include "preview/engine/geometria/visibilita.h"

#include "preview/engine/geometria/proiezione.h"
#include "scenario/modello/modello_percorso.h"

#include <cmath>

namespace preview {

namespace {

int segno(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

void visibilita_punto(StatoAnteprima& s, double qx, double qy, double& soglia, double margine_stretto) {
    const double e = s.osservatore_x - qx + 0.00001;
    const double r = (s.osservatore_y - qy) / e;
    const double t = -(s.coefficiente_angolare_vista - r) / (s.coefficiente_angolare_vista * r + 1);
    double alfa = std::atan(r);
    if (e > 0) alfa += 3.1415;
    if (alfa < 0) alfa += 6.283;
    if (s.angolo_vista < 0) s.angolo_vista += 6.283;
    double d = std::abs(alfa - s.angolo_vista);
    if (d > 5.0) d = 6.283 - d;
    const double angolo = std::atan(soglia);
    soglia = angolo;
    if (d < angolo) {
        s.lato_visibile = 0;
        s.fuori_vista_stretto = 0;
        s.fuori_vista_largo = 0;
        return;
    }
    s.lato_visibile = segno(t);
    s.fuori_vista_stretto = d >= angolo + margine_stretto ? 1 : 0;
    s.fuori_vista_largo = d >= angolo + 0.2 ? 1 : 0;
}

// Classes by the sagitta value c = 15100 × sagitta, lower bound first.
struct ClasseCurva {
    double da;
    std::int32_t classe;
};
constexpr ClasseCurva classi_curva[] = {{31.0, 37}, {23.6, 30}, {15.7, 23}, {7.9, 16},       {3.2, 8},
                                        {1.7, 3},   {0.9, 2},   {0.0000001, 1}};

std::int32_t classe_di(double c, bool bivio) {
    for (const auto& k : classi_curva) {
        if (bivio && k.classe > 23) continue;  // a junction's branch stops at class 23
        if (c >= k.da) return k.classe;
    }
    return 0;
}

struct Terna {
    PuntoPiano prima, punto, dopo;
};

void curva_di(const Terna& p, std::int32_t& curva, bool bivio) {
    const double mx = (p.prima.x + p.dopo.x) / 2 - p.punto.x;
    const double my = (p.prima.y + p.dopo.y) / 2 - p.punto.y;
    const double c = 15100 * std::sqrt(mx * mx + my * my);
    double xn = p.dopo.x;
    if (p.punto.x - p.dopo.x == 0) xn += 0.00000001;
    double xp = p.prima.x;
    if (p.prima.x - p.punto.x == 0) xp += 0.00000001;
    const std::int32_t classe = classe_di(c, bivio);
    if (c < 0.0000001) {
        curva = 0;
        return;
    }
    double a1 = std::atan((p.punto.y - p.dopo.y) / (p.punto.x - xn));
    double a2 = std::atan((p.prima.y - p.punto.y) / (xp - p.punto.x));
    if (bivio && segno(a1) != segno(a2)) {
        if (a1 < 0) a1 += 3.1415;
        if (a2 < 0) a2 += 3.1415;
    }
    curva = a1 < a2 ? -classe : classe;
}

PuntoPiano piano(const scenario::PuntoTracciato& p) { return {p.x, p.y}; }

}  // namespace

void test_visibile(StatoAnteprima& s, std::int32_t metro, double& soglia) {
    const auto& q = punto_tracciato(s, metro);
    visibilita_punto(s, q.x, q.y, soglia, 0.11);
}

void test_visibile_bivio(StatoAnteprima& s, std::int32_t bivio, std::int32_t punto, double& soglia) {
    const PuntoPiano q = punto_bivio(s, bivio, punto);
    visibilita_punto(s, q.x, q.y, soglia, 0.08);
}

void test_curva(const StatoAnteprima& s, std::int32_t& curva, std::int32_t metro) {
    if (metro <= 0) return;
    curva_di({piano(punto_tracciato(s, metro - 1)), piano(punto_tracciato(s, metro)),
              piano(punto_tracciato(s, static_cast<long long>(metro) + 1))},
             curva, false);
}

void test_curva_bivio(const StatoAnteprima& s, std::int32_t& curva, std::int32_t punto, std::int32_t bivio) {
    if (punto == 0) return;
    curva_di({punto_bivio(s, bivio, punto - 1), punto_bivio(s, bivio, punto), punto_bivio(s, bivio, punto + 1)}, curva,
             true);
}

void coordinata_visibile(const StatoAnteprima& s, double x, double y, double& esito) {
    const double wx = s.punto_direzione_x - s.osservatore_x;
    const double wy = s.punto_direzione_y - s.osservatore_y;
    const double l = (y - s.osservatore_y) * wx - (x - s.osservatore_x) * wy;
    const double f = (x - s.osservatore_x) * wx + (y - s.osservatore_y) * wy;
    const double rapporto = l / f;
    esito = std::abs(rapporto) > 1.3 ? static_cast<double>(segno(rapporto)) : 0.0;
}

}  // namespace preview
