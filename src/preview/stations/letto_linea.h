// The track bed of the open line: ground, ballast, sleepers, rails and rail tops of one or two tracks from the 85 sample rows.
#pragma once

#include "preview/engine/stato_anteprima.h"

#include <functional>

namespace preview::stazioni {

// The pieces of other renderers the open-line bed calls in its order; an empty one is
// left out.
struct PezziLettoLinea {
    std::function<void(StatoAnteprima&)> fiume_strada_ferrovia;  // under the line, before the ballast
    std::function<void(StatoAnteprima&)> bivio_massicciata;
    std::function<void(StatoAnteprima&)> ponte;
    std::function<void(StatoAnteprima&)> bivio_traversine;
    std::function<void(StatoAnteprima&)> passaggio_livello;      // road surfaces, over sleepers, under rails
    std::function<void(StatoAnteprima&)> bivio_rotaie;
};

// Writes the x of every edge of the frame's track-bed buffers, for the observer's track
// and the second track folded onto it by the track-count factor of each sample.
void calcola_letto_linea(StatoAnteprima& s);

// The whole open-line bed of a frame: the edges, then the ground, the ballast, the
// sleepers, the rails and the rail tops, with the pieces between them.
void disegna_m_t_r(StatoAnteprima& s, const PezziLettoLinea& pezzi);

}  // namespace preview::stazioni
