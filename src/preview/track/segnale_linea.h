// Line signals: the left and right signal of one signal position (posts, lamps on their plates, rappel) and the SCMT balises on the sleepers.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"
#include "preview/track/stato_traccia.h"

namespace preview::binario {

// The signal position drawn at metre posizione: the lamp colours of discs 1..3 as
// left × 10 + right, and the packed signal code of the slot.
void disegna_segnale(StatoAnteprima& s, StatoTraccia& t, std::int32_t posizione, int colori_1, int colori_2,
                     int colori_3, int codice_segnale);

// The balises of a balise record (da_oggetto true: cella and posto of the record) or
// the balise pairs of a signal at posizione on the track places whose flag is set.
void disegna_boe_segnale(StatoAnteprima& s, std::int32_t posizione, const std::array<int, 4>& posti);
void disegna_boe_oggetto(StatoAnteprima& s, std::int32_t cella, int posto);

}  // namespace preview::binario
