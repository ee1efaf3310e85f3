// The open-line pass: masts, contact-wire spans, tunnel mouths, boards, lineside objects and kilometre posts, far slices first.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// disegna_paloni_oggetti: every 50 m slice from 1500 m ahead down to the observer, then
// the span over the observer.
void disegna_paloni_oggetti(StatoAnteprima& s);

// The stagger of the contact wire at a mast: ±0.2 m by the side of the curve, on
// straight track alternating from mast to mast. curva is the curve class at the mast.
double poligonazione_palo(const StatoAnteprima& s, std::int32_t metro, std::int32_t curva);

}  // namespace preview
