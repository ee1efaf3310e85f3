// Scene lighting: daylight from the scenario clock and the weather, and the lit colour of every entry of the table.
#pragma once

#include "preview/engine/colori/colori_tabella.h"

#include <cstdint>

namespace preview {

struct StatoLuce {
    double ora_scenario = 0;              // scenario clock, seconds since midnight
    double luce_diurna = 0;               // daylight 0 (night) to 1 (full day); held at 10 while the stars settle
    double luce_riflessa = 0;             // strength of artificial light; 0.8 once the preview is set up
    double luce_diurna_precedente = 0;    // daylight of the last recompute; 2 forces the next one
    double luce_riflessa_precedente = 0;  // artificial light of the last recompute
};

// The daylight of a time of day under a weather brightness (1 clear, 0 heaviest rain).
double luce_diurna_all_ora(double ora_scenario, double luminosita_meteo);

// Sets luce_diurna from the clock and the weather and relights the table when the light
// moved by more than 0.004 since the last recompute. true when it relit.
bool luminosita_orario(StatoLuce& luce, double luminosita_meteo, TabellaColori& tabella);

// Recomputes every lit colour from the current light.
void luminosita_colori(TabellaColori& tabella, const StatoLuce& luce);

// One colour in the open air and inside a tunnel; livello_artificiale -1 means artificial
// light has no effect on the element.
std::int32_t luminosita_calcola_colore_esterno(int r, int g, int b, double luminosita_propria,
                                               double livello_artificiale, const StatoLuce& luce);
std::int32_t luminosita_calcola_colore_galleria(int r, int g, int b, double luminosita_propria,
                                                double livello_artificiale, const StatoLuce& luce);

// Both lit colours of the rail tops: they follow the artificial light, not the colour file's light values.
void calcola_colori_luce(TabellaColori& tabella, const StatoLuce& luce);

}  // namespace preview
