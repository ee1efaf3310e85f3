// The scene state at a position, rebuilt after a jump by replaying the route from its start up to the observer.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// scenario_stabilizza: pictures, weather, colours, bridges, track count, consent,
// masts, daylight, train ahead, coupling timers and picture store, in this order;
// posizione_treno holds its entry value again on return.
void scenario_stabilizza(StatoAnteprima& s);

// A track-count change met at cella: binari (1 or 2) from there on, the other count before.
void binari_numero(StatoAnteprima& s, std::int32_t cella, std::int32_t binari, std::int32_t opzione_velocita);

// The start values of the track-count state: two tracks, no change met.
void azzera_numero_binari(StatoAnteprima& s);

}  // namespace preview
