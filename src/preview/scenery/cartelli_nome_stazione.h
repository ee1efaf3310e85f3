// The boards carrying the current station's name: left and right of the track and inside a tunnel station.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::paesaggio {

// The left-hand board of the 50 m section at metro_in_esame: 20 m nearer, 13 m left
// of the track, the name ending at its reference point; from 31 m.
void disegna_cartello_nome_stazione(StatoAnteprima& s);
// The right-hand board: the name starting 13 m right of the track centre; from 39 m.
void disegna_cartello_nome_stazione_dx(StatoAnteprima& s);
// The lower board of a tunnel station at posizione, in tunnel colours, when the
// station's fifth track has a departure signal; from 9.4 m.
void disegna_cartello_nome_stazione_galleria(StatoAnteprima& s, std::int32_t posizione);

}  // namespace preview::paesaggio
