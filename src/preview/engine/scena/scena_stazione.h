// The current station, the turnout zones the train is over, and the lit start and advance indicators in reach.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// stazione_corrente: the first station in reach whose end lies less than 75 m behind
// the observer, or else the last station in reach (within 220 m past its end).
void stazione_vicina(StatoAnteprima& s);
// The same with a 2000 m look-ahead into stazione_entro_2000.
void stazione_vicina_2000(StatoAnteprima& s);
// Rebuilds the three turnout zones.
void mt_treno_scambi(StatoAnteprima& s);
void aggiungi_zona_scambi(StatoAnteprima& s, double inizio, double lunghezza);
// avvio_acceso := 1 when an open signal or an assigned departure signal within reach
// shows a lit or flashing start or advance indicator (only while the train stands).
void mt_avvio_avanzamento(StatoAnteprima& s);
// Penalties of a train moving in a station before its departure: the train never moves here.
void mt_movimento_in_stazione(StatoAnteprima& s);
// Called once per frame by the station renderers; does nothing.
void ripeti_segnale_stazione(StatoAnteprima& s);

}  // namespace preview
