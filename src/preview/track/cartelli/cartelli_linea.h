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

// A worksite board (lato 0 left, else right) of slot posto: a letter on a small board.
void disegna_cartello_cfs(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int lato, int posto);
// The end-of-departure-route board: a panel with a triangle pointing right, on the left.
void disegna_cartello_tip(StatoAnteprima& s, std::int32_t cella);
// A stop orientation board (lato 0 left, else right) with 0, 1 or 2 stripes below.
void disegna_tabella_fermata(StatoAnteprima& s, std::int32_t cella, int lato, int posto);

// The pantograph signs of slot posto over each track they are wanted on.
void disegna_abbassamento_archetti(StatoAnteprima& s, std::int32_t cella, int posto);
// One pantograph sign, top-left corner at (x, y): tipo 0 advance warning, 1 lower, 2 raise.
void disegna_cartello_abbassamento_archetti(StatoAnteprima& s, int tipo, std::int32_t x, std::int32_t y);
// A neutral-section sign, the middle of its bottom edge at (x, y); tipo 0 end blocks apart.
void disegna_cartello_tratto_neutro(StatoAnteprima& s, std::int32_t tipo, std::int32_t x, std::int32_t y, std::int32_t metro);

}  // namespace preview::binario
