// Labels on the frame for the scenario events that have no picture of their own, each with an arrow to its spot on the track.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

#include <array>
#include <vector>

namespace preview {

// How a point beside the track is placed in each station case (0 open line or a layout
// of the third or fourth group on the straight track, 2 that group on a diverging route,
// 3 and 4 a one-to-four-track station on the straight or a diverging route; 1 unused):
// the lateral offset in metres (plus the station's reference offset when asked) and
// how many projected widths the point moves left.
struct CasoPuntoATerra {
    double scostamento;
    bool con_riferimento;
    double fattore;
};
using CasiPuntoATerra = std::array<CasoPuntoATerra, 5>;
// Projects the point of posizione 8 m up by its station case, moves it left and down by
// abbassamento reduced heights: leaves punto_schermo_x/_y, larghezza_proiettata and
// altezza_proiettata_ridotta.
void punto_a_terra_per_caso(StatoAnteprima& s, std::int32_t posizione, const CasiPuntoATerra& casi, double abbassamento);

// The screen point of the foot of a picture (or an event) at a route metre: leaves
// punto_schermo_x/_y, larghezza_proiettata and altezza_proiettata_ridotta.
void disegna_immagine_calcola_posizione(StatoAnteprima& s, std::int32_t posizione);

// The labels of the events from 20 m behind to 200 m ahead of the observer, farther
// cells first. posizioni_tensione: the positions of the current train's line-voltage
// points, in increasing order.
void disegna_elenco_eventi(StatoAnteprima& s, const std::vector<std::int32_t>& posizioni_tensione);

// One label in its row with the arrow to posizione_evento; none for events less than
// 5 m ahead.
void disegna_etichetta_evento(StatoAnteprima& s, std::int32_t riga_etichetta, std::int32_t posizione_evento,
                              const QString& testo_etichetta);

}  // namespace preview
