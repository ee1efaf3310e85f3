// The tunnel seen from inside: the bore as dark bands between section arches, the open exit arch, the floor band and the rail tops lit by the exit.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::paesaggio {

// What to draw for the 50 m section at metro_in_esame whose cell before it is in a tunnel.
void galleria_prospettiva(StatoAnteprima& s);
// Prepares the exit arch at metro (into the arch table), drawing nothing.
void fine_galleria(StatoAnteprima& s, std::int32_t metro);
// One section of the bore at metro: the band from the previous arch to this one.
void galleria_sezione(StatoAnteprima& s, std::int32_t metro);
// The dark floor band beyond the mouth and the rail tops catching the exit's light.
void galleria_mtr(StatoAnteprima& s);

// How many of the last points of each rail-top line show the exit's light in fog, from
// the top of the latest arch; never more than a line holds.
int punti_rotaie_uscita(std::int32_t alto);

}  // namespace preview::paesaggio
