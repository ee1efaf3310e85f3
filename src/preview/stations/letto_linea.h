// The track bed of the open line: ground, ballast, sleepers, rails and rail tops of one or two tracks from the 85 sample rows.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::stazioni {

// The pieces of the track renderers the open-line bed calls, from the state's hook.
using PezziLettoLinea = PezziLetto;

// Writes the x of every edge of the frame's track-bed buffers, for the observer's track
// and the second track folded onto it by the track-count factor of each sample.
void calcola_letto_linea(StatoAnteprima& s);

// The whole open-line bed of a frame: the edges, then the ground, the ballast, the
// sleepers, the rails and the rail tops, with the pieces between them.
void disegna_m_t_r(StatoAnteprima& s, const PezziLettoLinea& pezzi);

}  // namespace preview::stazioni
