// Trackside boards of speeds and stops: maximum-speed stacks, the slow-down family, worksite, TIP and stop boards.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"
#include "preview/track/stato_traccia.h"

namespace preview::binario {

// The stack of one track (lato 0 left, 1 right) of the maximum-speed object in slot posto.
void disegna_indicatori_vmax(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int lato, int posto);

// The boards of a slow-down: end (one lamp), start (two lamps), warning (two lamps on a
// diagonal over the speed plate) and the distance boards with 1 to 4 stripes.
void disegna_rallentamento_fine(StatoAnteprima& s, std::int32_t cella, int lato);
void disegna_rallentamento_inizio(StatoAnteprima& s, std::int32_t cella, int lato);
void disegna_rallentamento_avviso(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int lato, int posto);
void disegna_tavole_rallentamento(StatoAnteprima& s, std::int32_t cella, int lato, int posto);

}  // namespace preview::binario
