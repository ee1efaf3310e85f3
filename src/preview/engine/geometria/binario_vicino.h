// The track close in front of the cab: how many tracks lie at a metre, and the near sleepers of the route and of a junction branch.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// The merge factor of the second track at metro (0 two separate tracks, 1 merged), and
// binari_al_metro, binari_per_fusione and binari_oltre_scambio.
double binari12_calcola(StatoAnteprima& s, double metro);

// The near sleepers of the observer's route, metres +23 down to +10: in stations of
// families 1 and 2 (traversine_vicine) or 3 and 4 (traversine_vicine23). With
// metro_richiesto > 0 only the first sleeper of that metre is computed, nothing drawn.
void traversine_vicine(StatoAnteprima& s, std::int32_t metro_richiesto);
void traversine_vicine23(StatoAnteprima& s, std::int32_t metro_richiesto);
// The near sleepers of the diverging track of junction record bivio.
void traversine_vicine_bivio(StatoAnteprima& s, std::int32_t bivio);

// The two fills the near track draws with, in the pen colour set before: quadrilaterals
// (four corners each: top-left, top-right, bottom-right, bottom-left) and closed outlines
// of m points each from index inizio. They use the state's own fills when it has them.
void disegna_segmenti_linee(StatoAnteprima& s, const PuntoGdi* quadrilateri, int numero);
void disegna_rotaie_polilinea(StatoAnteprima& s, int punti_per_contorno, const PuntoGdi* punti, int numero,
                              int inizio);

}  // namespace preview
