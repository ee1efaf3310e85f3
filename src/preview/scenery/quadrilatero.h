// One face of a mountain: a quadrilateral of four 3-D points cut at one side edge of the view, projected and filled.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::paesaggio {

// Corners a (bottom right), b (bottom left), c (top left), d (top right) as seen from
// the face's front: indices in s.paesaggio.prendi().vertici_3d (plan metres, height above the track).
// Nothing is drawn for a face wholly beyond one side of the view or seen from behind
// (up to 0.01 rad edge-on is still drawn); a face reaching beyond the left edge of the
// view is cut there, else one reaching beyond the right edge is cut there. Leaves the
// pen and fill at the two colours when the face is not rejected; returns the number
// of polygon points (in s.punti_poligono).
int disegna_quadrilatero(StatoAnteprima& s, int a, int b, int c, int d, std::int32_t contorno,
                         std::int32_t riempimento);

// The bearing of plan point (x, y) from the viewing direction, radians, positive to the
// left of the picture (points behind the observer beyond ±3.1415 / 2).
double rilevamento(const StatoAnteprima& s, double x, double y, double epsilon = 0.00001);

// A plan point with its height projected to frame pixels (halves to even).
PuntoGdi proietta_punto_3d(const StatoAnteprima& s, const Punto3d& p);

}  // namespace preview::paesaggio
