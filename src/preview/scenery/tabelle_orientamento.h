// The five orientation boards of a long station, with their numbered yellow, red and white fields.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::paesaggio {

// Where the station layout stands the boards: the train's track offset and the route
// correction, in millimetres, as the layout's pass left them for the section.
struct ScostamentiTabelle {
    double binario_treno = 0;
    double corretto_tracciato = 0;
};

// The boards of the current station that belong to the section at metro_in_esame: kind k
// stands at the station position + 30, 120, 157, 195, 232 m and is drawn with the section
// just beyond it while more than 24, 34, 47, 9, 22 m ahead of the observer's metre.
void disegna_tabelle_orientamento_stazione(StatoAnteprima& s, const ScostamentiTabelle& o);
// One board of kind 1..5 at route metre posizione: fields 9, 12, 15, 18; field f yellow
// for kind f + 1, red for kind f + 2, its number shown while kind < f + 3.
void disegna_tabella_orientamento(StatoAnteprima& s, std::int32_t tipo, std::int32_t posizione,
                                  const ScostamentiTabelle& o);

}  // namespace preview::paesaggio
