// The open-line pass: masts, contact-wire spans, tunnel mouths, boards, lineside objects and kilometre posts, far slices first.
#pragma once

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// disegna_paloni_oggetti: every 50 m slice from 1500 m ahead down to the observer, then
// the span over the observer.
void disegna_paloni_oggetti(StatoAnteprima& s);

// The stagger of the contact wire at a mast: ±0.2 m by the side of the curve, on
// straight track alternating from mast to mast. curva is the curve class at the mast.
double poligonazione_palo(const StatoAnteprima& s, std::int32_t metro, std::int32_t curva);

// The three sections of a mast whose foot's left edge is x (l pixels per metre, the foot
// half a metre wide) into palo_x_* and palo_larghezza_*, and drawing them from the mast
// top y: 1.1 m (top), 2.1 m (from 1 m below the top) and 5.0 m (from 3 m below).
void sezioni_palo(StatoAnteprima& s, double x, double l);
void disegna_sezioni_palo(StatoAnteprima& s, double y, double h);

// The plan point of centre-line metre k moved scostamento metres along its normal.
PuntoPiano punto_a_lato(const StatoAnteprima& s, std::int32_t k, double scostamento);
// The pixel of the wire at fraction f from indietro to avanti, altezza metres up.
PuntoGdi punto_filo_osservatore(const StatoAnteprima& s, PuntoPiano avanti, PuntoPiano indietro, double f, double altezza);

}  // namespace preview
