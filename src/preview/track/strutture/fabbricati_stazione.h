// Where a station's passenger buildings stand: the slices that get one, handed to the building drawer of the side asked.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::binario {

// At the slice posizione of the current station's scene: the passenger building of the
// place that stands there, on the left (lato 0) or right side. abilitati is the station
// renderer's choice: without it only the places counted from the end of the station
// area exist.
void disegna_fabbricato_viaggiatori(StatoAnteprima& s, std::int32_t posizione, int lato, bool abilitati);

}  // namespace preview::binario
