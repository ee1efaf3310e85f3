// Labels on the frame for the scenario events that have no picture of their own, each with an arrow to its spot on the track.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

#include <vector>

namespace preview {

// The labels of the events from 20 m behind to 200 m ahead of the observer, farther
// cells first. posizioni_tensione: the positions of the current train's line-voltage
// points, in increasing order.
void disegna_elenco_eventi(StatoAnteprima& s, const std::vector<std::int32_t>& posizioni_tensione);

// One label in its row with the arrow to posizione_evento (through s.posizione_immagine;
// without it the label has no arrow); none for events less than 5 m ahead.
void disegna_etichetta_evento(StatoAnteprima& s, std::int32_t riga_etichetta, std::int32_t posizione_evento,
                              const QString& testo_etichetta);

}  // namespace preview
