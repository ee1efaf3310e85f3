// The furniture of light signals: a light unit with its plate, the arrow indicator, the rappel board and the post with its striped board.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::scenografia {

// Lit while the flashing lamps of code 5 and 6 show, from the preview's clock (the
// lamps of code 7 show in the other phase): a 1.6 s cycle split after its ninth tenth.
bool fase_lampeggio(const StatoAnteprima& s);

// One light unit centred on (x, y); scala in pixels per metre. Lamp codes: 0 no unit,
// 1 dark, 2 red, 3 yellow, 4 green, 5 flashing yellow, 6 and 7 flashing green in the two
// phases, any other dark. In a tunnel the colours fade toward black and the rim is left out.
void disegna_disco(StatoAnteprima& s, double x, double y, double scala, int lampada, bool galleria, bool quadrata);
// The arrow indicator centred on (x, y).
void disegna_freccia(StatoAnteprima& s, double x, double y, double scala, bool accesa);
// The rappel board centred on (x, y): code 1 one lit bar, 2 two, any other none.
void disegna_rappel(StatoAnteprima& s, double x, double y, double scala, int codice, bool galleria);
// The post (left x, top y, width, height in pixels) in the colours set by the caller, and
// with tavole 1 the black board with nine white stripes on its upper part.
void disegna_palo_segnale(StatoAnteprima& s, double x, double y, double larghezza, double altezza, bool galleria,
                          int tavole);

}  // namespace preview::scenografia
