// Line signals: the left and right signal of one signal position (posts, lamps on their plates, rappel, side features), a level crossing's own protection signal and the SCMT balises on the sleepers.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"
#include "preview/track/stato_traccia.h"

namespace preview::binario {

// The signal position drawn at metre posizione: the lamp colours of discs 1..3 as
// left × 10 + right, and the packed signal code of the slot.
void disegna_segnale(StatoAnteprima& s, StatoTraccia& t, std::int32_t posizione, int colori_1, int colori_2,
                     int colori_3, int codice_segnale);

// A level crossing's own protection signal on one side (0 left, 1 right) of the signal
// at metre posizione: tipo 1 warning, 2 main; colore_luce is the code of its disc 1 (2
// red and 3 yellow light the lower row, 4 green the upper pair); numero_pl crossings.
// Leaves punto_schermo_* below the panel (and its number board).
void disegna_segnale_protezione_propria_pl(StatoAnteprima& s, StatoTraccia& t, std::int32_t posizione, bool galleria,
                                           int colore_luce, int tipo, int lato, int numero_pl);

// The balises of a balise record (da_oggetto true: cella and posto of the record) or
// the balise pairs of a signal at posizione on the track places whose flag is set.
void disegna_boe_segnale(StatoAnteprima& s, std::int32_t posizione, const std::array<int, 4>& posti);
void disegna_boe_oggetto(StatoAnteprima& s, std::int32_t cella, int posto);

}  // namespace preview::binario
