// Small helpers over the route's cells and stations: minimum and maximum, slot search, kilometric value, signal extent.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// The smaller of two values; on a tie the first.
template <typename T>
T valore_minimo(T a, T b) {
    return a > b ? b : a;
}
// The larger of two values; on a tie the second.
template <typename T>
T valore_massimo(T a, T b) {
    return a > b ? a : b;
}

// A cell index from a position in cells: nearest whole number, halves to even.
long long cella_arrotondata(double cella);

// The first slot 0..14 of the cell (rounded) holding an object of the kind: true and
// its number in indice; false, indice unchanged, when none (or no such cell).
bool cerca_oggetto_in_cella(const StatoAnteprima& s, double cella, int codice, int& indice);

// True when no line signal whose left first disc is 2 and no station whose track-2
// first disc is 2 stands in the cells from cella to at most 54 cells ahead.
bool verifica_assenza_segnale_avanti(const StatoAnteprima& s, long long cella);

// From metro_in_esame: progressiva_chilometrica (m) and progressiva_decrescente.
void calcola_progressiva_chilometrica(StatoAnteprima& s);

// The stack height, in projected metres, of the departure-signal group of a track of
// the current station: -10 when the signal carries nothing, else at least -1.
double scostamento_binario_stazione(const StatoAnteprima& s, int binario);

}  // namespace preview
