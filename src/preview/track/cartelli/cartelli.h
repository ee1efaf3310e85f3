// Lineside boards and fittings: the indication boards of the line, the RS board of the cab-signal code and the tunnel guard huts.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"
#include "preview/track/stato_traccia.h"

#include <QString>

namespace preview::binario {

// An indication board of the cell with its text of up to three bracketed lines.
void disegna_cartello_indicatore(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, const QString& testo);

// The RS board of slot posto, under the cell's left signal when one was drawn.
void disegna_cartello_rs(StatoAnteprima& s, const StatoTraccia& t, std::int32_t cella, int posto);

// A guard hut in the tunnel walls of the cell (both walls on double track).
void disegna_garitta(StatoAnteprima& s, std::int32_t cella);

}  // namespace preview::binario
