// The logic pass of every frame and the cab-signal repetition code at the observer.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// aggiorna_stato_scena: current station, signal and dwarf aspects, light, colour file
// and cab-signal code, before anything that depends on them is drawn.
void aggiorna_stato_scena(StatoAnteprima& s);

// codice_ripetizione: one of 0, 75, 120, 130, 180, 190, 270, 280, 290.
void calcola_codice_ripetizione(StatoAnteprima& s);
// The code one step up the ladder, by the code of the next target.
void aumenta_codice(std::int32_t& codice, std::int32_t codice_successivo);
// 1 when a repetition stretch ends at posizione, 2 when the next one starts right there, 0 otherwise.
int fine_tratto_ripetizione(const StatoAnteprima& s, std::int32_t posizione);
// The type (4, 5 or 9) of the repetition stretch at the observer, 0 outside every stretch.
int tipo_tratto_ripetizione(const StatoAnteprima& s);

}  // namespace preview
