// Signal boards at the masts of a slice: the orientation boards before a light signal and the chequered boards before a level-crossing warning signal.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::binario {

// The boards of cell cella in the left and right board boxes of the slice's masts.
void disegna_tavola(StatoAnteprima& s, std::int32_t cella);

}  // namespace preview::binario
