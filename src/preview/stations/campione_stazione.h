// The sample rows inside a station area: the station's own tracks parted around its platforms, written into the track bed's buffers.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"
#include "preview/stations/letto_linea.h"

namespace preview::stazioni {

// Sample k of a station of the family of layout 24: through tracks parted around an
// island platform (codes 11 and 12), the first track swung out to the left, or a halt
// with its crossover (codes 25 and 26). Leaves the shifts and the reference x in s.stazioni.
void campione_stazione24(StatoAnteprima& s, int k, const Campione& c);

// The platforms the station rows laid: face and top of each, each a polygon in its colour.
void disegna_marciapiedi(StatoAnteprima& s);

// u ^ (2 - 2u): rises smoothly from 0 at u = 0 to 1 at u = 1.
double rampa_unitaria(double u);

}  // namespace preview::stazioni
