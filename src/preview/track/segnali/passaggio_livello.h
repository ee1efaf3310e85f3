// Level crossings and kilometre posts: the crossing with its road, islands, road signals, crosses, barriers and boards, and the posts beside the line.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"
#include "preview/track/stato_traccia.h"

namespace preview::binario {

// The kilometre post of the slice at posizione (a multiple of 50), lato 0 left, 1 right.
void disegna_cippo(StatoAnteprima& s, StatoTraccia& t, std::int32_t posizione, std::int32_t lato);

// The level crossing of slot posto: everything but its road, which is stored for the
// next track bed.
void disegna_pl(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto);
// The identification boards 8 m before the road (tabella 0 none, 1 left, else both).
void disegna_pl_tabella_identificativa(StatoAnteprima& s, std::int32_t posizione, int tabella);
// The track-bed piece: paints and empties the stored roads, nearest first, then the islands.
void disegna_pl_mtr(StatoAnteprima& s, StatoTraccia& t);

// The yellow "PL" board and the crossing's kilometre board of slot posto.
void disegna_cartello_giallo_pl(StatoAnteprima& s, std::int32_t cella, int posto);
void disegna_cartello_progressiva_pl(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto);

// The protection signal of level crossings without barriers (kind 55) and its warning
// signal 200 m before it (kind 56), on the left of the track.
void disegna_segnale_protezione_pl_senza_barriere(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto);
void disegna_segnale_attenzione_pl_senza_barriere(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto);

}  // namespace preview::binario
