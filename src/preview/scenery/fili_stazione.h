// The contact wires of the outer station tracks 5, 6 and 7, joined section by section from far to near.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::paesaggio {

// The section's wire points the station layout projected: tracks 5 and 6 here, track 7
// straight into entry 13 of punti_filo.
struct PuntiFili567 {
    PuntoGdi inizio;  // track 5
    PuntoGdi fine;    // track 6
};

// Joins each wire's point of the previous (farther) section, entries 8, 10, 12 of
// punti_filo, to this section's (9, 11, 13), then keeps this section's points for the
// next. Near the station's ends only some wires are drawn, the nearest of them toward
// fixed points of the frame. A section without masts neither draws nor keeps; the
// first section of a frame (entry 8 at x 10000) only keeps.
void fili567(StatoAnteprima& s, const PuntiFili567& punti);

}  // namespace preview::paesaggio
