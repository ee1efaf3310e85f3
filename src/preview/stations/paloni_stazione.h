// The mast-and-object pass of a station area: masts, contact wires, departure signals, balises, dwarf signals, head, boards and slice contents, far slices first.
#pragma once

#include "preview/stations/profili_paloni.h"

namespace preview::stazioni {

// Draws one frame's station area above the track bed for the current station, with the
// steps and constants of the family's profile; nothing without a current station.
void disegna_paloni_stazione(StatoAnteprima& s, const ProfiloPaloni& p);

}  // namespace preview::stazioni
