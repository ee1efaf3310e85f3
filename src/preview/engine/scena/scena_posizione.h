// The scene state at a position, rebuilt after a jump by replaying the route from its start up to the observer.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// scenario_stabilizza: pictures, weather, colours, bridges, track count, consent,
// masts, daylight, train ahead, coupling timers and picture store, in this order;
// posizione_treno holds its entry value again on return.
void scenario_stabilizza(StatoAnteprima& s);

// Puts the train at the start position of a run: posizione kept clear of the first
// station's layout, of the last station's end and of the first obstacle; the event times
// go back 300 s, the train counts as started when modo is not 0 or it moves, and the
// stop timer is cancelled.
void posiziona_treno(StatoAnteprima& s, double posizione, int modo);

// The line and train of a scenario file name ("linea_treno.estensione": the last "_"
// before the first "."). Without that "_", or with it first, the failure of text 33 is
// raised and false returned, line and train unchanged.
bool nome_percorso_nome_treno(StatoAnteprima& s, const QString& nome, QString& linea, QString& treno);

// A track-count change met at cella: binari (1 or 2) from there on, the other count before.
void binari_numero(StatoAnteprima& s, std::int32_t cella, std::int32_t binari, std::int32_t opzione_velocita);

// The start values of the track-count state: two tracks, no change met.
void azzera_numero_binari(StatoAnteprima& s);

}  // namespace preview
