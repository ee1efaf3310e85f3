// The per-run position tables: diverging-route and slow-down speed stretches, companion files of the scenario, ground colour changes.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

void memorizza_velocita_deviate(StatoAnteprima& s);
void memorizza_velocita_rallentamenti(StatoAnteprima& s);
// The scenario's message, driver-form, sound and picture files in the folder "scenari",
// by the number in their names; a name whose number does not fit is a fatal data error.
void memorizza_altri_file(StatoAnteprima& s);
void memorizza_suolo(StatoAnteprima& s);

// The first slot of kind 1 of the cell, else the first of kind 10, else 0.
int trova_indice_segnale(const StatoAnteprima& s, long long cella);
// The diverging speed an aspect announces (velocita_deviata, riduzione_anticipata);
// codes it does not match leave both unchanged.
void velocita_segnale(StatoAnteprima& s, int a, int b, int c);

}  // namespace preview
