// A station's passenger building beside the track: the main block with doors and gable windows and the low annex in front of it.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::paesaggio {

// The unit of the 50 m section at metro_in_esame: main block from 70 to 30 m before
// it, 17 to 22 m from the track, 8 m high; annex from 54 to 46 m, 15 to 17.2 m, 4 m high.
// Nearer parts are cut away and details left out by distance.
void disegna_fabbricato_viaggiatori_dx(StatoAnteprima& s);
// Its mirror on the left of the track.
void disegna_fabbricato_viaggiatori_sx(StatoAnteprima& s);

}  // namespace preview::paesaggio
