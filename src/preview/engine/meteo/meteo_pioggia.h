// Rain strokes over the frame, the arcing flash, and the random stop time at the current station.
#pragma once

#include "preview/engine/meteo/meteo.h"
#include "preview/engine/meteo/meteo_casuale.h"
#include "preview/engine/motore/stato_anteprima.h"

#include <cstdint>

namespace preview {

// What bounds and shortens the drops of one frame.
struct LimitiPioggia {
    RiquadroCavalcavia riquadro_cavalcavia;       // drops starting outside it are moved off the frame
    std::int32_t distanza_uscita_galleria = 0;    // metres to a tunnel exit just ahead
    std::int32_t limite_pioggia_cavalcavia = 0;   // metres under an overpass
};

// Draws the drops of the rain in force as short strokes pointing away from the vanishing
// point; a new random set is made when the tick count moved by more than 100 ms, so the
// calls of one frame draw the same drops. classe_curva is the curvature class of the track
// at the observer.
void disegna_pioggia(SuperficieDisegno& fotogramma, StatoMeteo& meteo, std::int32_t colore_pioggia,
                     std::uint32_t millisecondi, Casuale& casuale, double velocita_treno, int classe_curva,
                     const LimitiPioggia& limiti);

// The arcing flash of the pantograph: the whole frame in the arc colour while it lasts.
struct StatoArco {
    double intensita = 0;
    double intensita_precedente = 0;
    double pendente_1 = 0;  // added to the first two counters at the flash
    double pendente_2 = 0;  // added to the third, weighted by the darkness
    std::array<double, 3> contatori{};
};

void disegna_arco(SuperficieDisegno& fotogramma, StatoArco& arco, std::int32_t colore_arco, double luce_diurna,
                  bool in_galleria, int servizio_viaggiatori, double passo_tempo_scena);

// A stop time between the current station's minimum and maximum; at least 2 s for a
// train and 1 s for a shunting movement. On the open line (stazione_corrente 0) the
// values of the last station stand; the station's values are read only when it is > 0.
double tempo_sosta_casuale(StatoSosta& stato, std::int32_t stazione_corrente, int sosta_minima, int sosta_massima,
                           int treno_o_manovra, Casuale& casuale);

}  // namespace preview
