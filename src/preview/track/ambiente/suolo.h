// The ground beside the track bed: four strips of one-pixel rows, cut into colour runs at the rows of the ground-colour changes ahead.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::binario {

// Paints the four strips (far left, near left, near right, far right) from the ballast
// edges of poligono_fascia and the ground limits of limiti_suolo, which the track bed has
// written for the frame; moves cursore_suolo to the change in force at the far end.
void disegna_suolo(StatoAnteprima& s);

}  // namespace preview::binario
