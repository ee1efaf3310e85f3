// Signal and dwarf-signal aspects: line signals, line dwarfs, departure signals and dwarfs of the current station.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// The aspect of the line signal in slot posto of cella: aspetto_lampada_1..3 (left
// colour × 10 + right colour), segnale_aperto, the sudden-closing phase and the approach state.
void mt_aspetto_segnale_linea(StatoAnteprima& s, long long cella, int posto);
// The aspect of the line dwarf signal in slot posto of cella: marmotta_linea_sinistra/_destra.
void mt_aspetto_marmotta_linea_editor(StatoAnteprima& s, long long cella, int posto);

// The departure signals of the current station, once per frame.
void mt_aspetto_segnale_partenza(StatoAnteprima& s);
// Lamp 1 red, lamps 2 and 3 off (absent lamps stay absent).
void mt_chiude_segnale_partenza(StatoAnteprima& s);
// The stored aspects, once the 3 s delay of the timer window has run out.
void mt_assegna_segnale_partenza(StatoAnteprima& s);
// Consulted for the stop-time bookkeeping of driving runs: always 0.
void mt_test_segnale_partenza(StatoAnteprima& s, std::int32_t& risultato);
// The dwarf signals of the current station.
void mt_aspetto_marmotta_stazione(StatoAnteprima& s);

// True when the three lamp colours show a clear aspect for a train passing through.
bool segnale_via_libera_per_transito(int c1, int c2, int c3);

}  // namespace preview
