// Junctions: the cached branch of each junction slot, and the branch's ballast, sleepers and rails over the track bed.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"
#include "preview/track/oggetti_cella.h"
#include "preview/track/stato_traccia.h"

namespace scenario {
class ModelloPercorso;
}

namespace preview::binario {

// The junction slot of the dispatcher: finds its cached junction (a start slot traces a
// new one into a free record with the compile's own routine) and draws the wide mast
// where the junction's single-mast stretch holds the cell base.
void disegna_bivio(StatoAnteprima& s, StatoTraccia& t, scenario::ModelloPercorso& modello, const ChiamataOggetto& c);

// The track-bed pieces, in the order the track beds call them: the ballast (which first
// frees the records of junctions out of range), the sleepers and the rails of every
// cached branch in sight.
void disegna_bivio_m_t_r_massicciata(StatoAnteprima& s, StatoTraccia& t, scenario::ModelloPercorso& modello);
void disegna_bivio_m_t_r_traversine(StatoAnteprima& s, StatoTraccia& t);
void disegna_bivio_m_t_r_rotaie(StatoAnteprima& s, StatoTraccia& t);
// The tunnel track bed's variant of the rails: only the rail-head lines, in their tunnel colour.
void disegna_bivio_galleria_rotaie(StatoAnteprima& s, StatoTraccia& t);

// The masts of the branches at the slice being drawn, and the wide mast over route and
// branch at a cell base inside a junction's single-mast stretch. Both leave the slice's
// mast type as they found it.
void disegna_bivio_paloni(StatoAnteprima& s);
void disegna_bivio_palone_largo(StatoAnteprima& s, StatoTraccia& t, std::int32_t posizione_palo,
                                std::int32_t distanza_bivio, int bivio);

}  // namespace preview::binario
