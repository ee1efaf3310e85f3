// Catenary masts: the table of mast-type change points near the observer, the type in force, and the bars of a first-type mast.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// Records a change point (position, mast type) in the nine-entry table.
void memorizza_paloni(StatoAnteprima& s, std::int32_t posizione, std::int32_t tipo);
// Records the change points around the observer, and those up to 1500 m ahead at most
// once every 3 s of wall-clock time; the driver calls it on every refresh.
void scenario_stabilizza_paloni_per_editor(StatoAnteprima& s);
// Empties the table (the scene preparation refills it).
void svuota_paloni(StatoAnteprima& s);
// The mast type in force at a position: 0 none, 1 first type, 2 second type.
std::int32_t tipo_paloni(const StatoAnteprima& s, std::int32_t posizione);

// The three tapered sections of a mast from its lower section's left edge and width.
void tre_sezioni_palo(std::int32_t x_base, std::int32_t& x_medio, std::int32_t& x_cima, std::int32_t larghezza_base,
                      std::int32_t& larghezza_media, std::int32_t& larghezza_cima);

// Filled bars of a first-type mast (pixels).
void palone1_barra_orizzontale(StatoAnteprima& s, double x, double y, double larghezza, double altezza);
void palone1_barra_verticale(StatoAnteprima& s, std::int32_t x, double y, std::int32_t larghezza, double altezza);
void palone1_sostegno_segnali(StatoAnteprima& s, std::int32_t x, double y, std::int32_t larghezza, double altezza);

// The station catenary flags from metri_da_inizio_stazione and metri_a_fine_stazione.
void binari_paloni_in_stazione_calcola(StatoAnteprima& s);

// bivio_no_paloneb of the lineside drawers, false when none is set.
bool bivio_no_paloneb(const StatoAnteprima& s, std::int32_t metro);

}  // namespace preview
