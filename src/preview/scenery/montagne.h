// The mountains over the tunnels: the list of mountains of the route, the nearest one, the distant ones, one mountain with its tunnel mouth.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::paesaggio {

// One run of tunnel-marked cells is one mountain: its start (first marked cell × 50) and
// end (first unmarked cell after it × 50). Only the first 200 runs are kept.
void memorizza_posizione_montagne(StatoAnteprima& s);
// The first mountain whose end lies ahead of the observer (0 when none).
void montagna_vicina(StatoAnteprima& s);
// The mountains that start beyond the view distance, far to near, at most six.
void disegna_montagne_lontane(StatoAnteprima& s);
// The mountain of the tunnel that starts at inizio (metres): its portal 15 m before the
// start, with the mouth, and the faces behind it, as its tunnel mark's type says.
void disegna_montagna(StatoAnteprima& s, std::int32_t inizio);

// The shape point k (track-local metres: right, ahead, up) of a mountain type: 1, 2, 4
// and the graded types 6..29 (a = (t - 5) / 5 sizes the right half, b = (t - 5) mod 5
// the left one).
Punto3d punto_sagoma(const StatoAnteprima& s, int tipo, int k);

// The colours of one mountain after fading with its distance.
struct ColoriMontagna {
    std::int32_t pareti = 0;
    std::int32_t righe_pareti = 0;
    std::int32_t ingresso = 0;
    std::int32_t righe_ingresso = 0;
};

// The portal face (corners a..d in vertici_3d, as for a face) with the tunnel mouth cut
// into it, anchored on the track at metro; xr and xl are the shape x of the bottom-right
// and bottom-left portal corners.
void disegna_quadrilatero_ingresso_galleria(StatoAnteprima& s, int a, int b, int c, int d, const ColoriMontagna& k,
                                            std::int32_t metro, double xr, double xl);

}  // namespace preview::paesaggio
