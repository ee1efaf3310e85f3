// Bridges, overpasses and the crossings under the line: the short lists of the structures near the viewer and their drawers.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"
#include "preview/track/stato_traccia.h"

namespace preview::binario {

// Enters the bridge of slot posto (a kind-86 slot) when the slot is its first cell.
void disegna_ponte_memorizza_dati(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto);
// Enters the crossing under a bridge of slot posto (a kind-87 slot).
void disegna_fiume_strada_ferrovia_memorizza_dati(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto);
// Collects one overpass drawn in this frame; (−1, −1) publishes the collection for the next.
void disegna_cavalcavia_memorizza_dati_per_editor(StatoTraccia& t, const StatoAnteprima& s, std::int32_t inizio,
                                                  std::int32_t fine);
// The bridge and crossing lists rebuilt around the viewer.
void scenario_stabilizza_ponti_per_editor(StatoAnteprima& s, StatoTraccia& t);
// One ordering step of the crossing list and a search of seven cells, once per frame.
void ponte_fiume_strada_ferrovia_varie(StatoAnteprima& s, StatoTraccia& t);
// The scene preparation's clearing: bridge starts and ends, crossing starts.
void azzera_memorie_ponti(StatoTraccia& t);

// The railings of one cell of a bridge (light railing or large trusses).
void disegna_ponte_ringhiera(StatoAnteprima& s, std::int32_t cella, int posto);
// The floor strips of the listed bridges, beside the ballast (a piece of the track bed).
void disegna_ponte_m_t_r(StatoAnteprima& s, const StatoTraccia& t);

// The overpass piece of slot posto: its inside darkened, in its first cell the face with
// ramps, railing and (type 2) poles.
void disegna_cavalcavia(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto);
// Darkens screen row riga − 1 from x_sinistra to x_destra − 2 by fattore, toward the fog
// colour by the fog share of metro.
void cavalcavia_sfuma(StatoAnteprima& s, int riga, int x_sinistra, int x_destra, double fattore, std::int32_t metro);
// The part of published overpass indice within 9 to 500 m ahead; both 0 when none.
void cavalcavia_visibili(const StatoAnteprima& s, const StatoTraccia& t, int indice, std::int32_t& inizio_visibile,
                         std::int32_t& fine_visibile);
// The frame's rails drawn again, darkened, just before an overpass.
void cavalcavia_ridisegna_rotaie_sopra(StatoAnteprima& s, const StatoTraccia& t);

// What passes under the bridges ahead (rivers, roads, railways) and the ground under the
// overpasses seen: a piece of the track bed, before the bridge floor.
void disegna_fiume_strada_ferrovia_mtr(StatoAnteprima& s, const StatoTraccia& t);
// A line across a road (solid, or dashed when tratteggio ≠ 0) at metro.
void strada_riga(StatoAnteprima& s, std::int32_t metro, double abbassamento, int tratteggio);
// A guard rail across a road at metro.
void strada_spartitraffico(StatoAnteprima& s, std::int32_t metro, double abbassamento);
// One track of a railway under the line, its ballast from metro − 8 to metro; modo 1 or 2:
// masts with contact wire on the near or the far edge.
void strada_ferrovia(StatoAnteprima& s, std::int32_t metro, int modo_linea_aerea);

}  // namespace preview::binario
