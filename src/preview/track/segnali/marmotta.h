// Dwarf signals: the low body with its white lamps, on the open line beside the track and at the points the station renderers give.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::binario {

// The dwarf signal whose body's left edge stands on (x, y), l pixels per metre; aspect
// 1 closed, 2 open, 3 flashing (by the preview's clock). Fades with distanza_marmotta.
void disegna_marmotta(StatoAnteprima& s, double x, double y, double l, int aspetto);
// The left (lato 1) or right dwarf signal of the cell's dwarf slot.
void disegna_marmotta_linea(StatoAnteprima& s, std::int32_t cella, int aspetto, int lato);

}  // namespace preview::binario
