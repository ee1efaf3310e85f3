// The observer (where the eye stands and looks) and the projections of track, junction and plan points onto the frame.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace scenario {
struct PuntoTracciato;
struct StazioneScenario;
}  // namespace scenario

namespace preview {

// Recomputes the observer state from posizione_treno, the current station and the
// track centre line.
void aggiorna_dati_stazione_corrente(StatoAnteprima& s);

// The centre-line point of metro moved scostamento metres sideways at altezza metres,
// and the point moved scostamento + larghezza one metre lower: writes punto_schermo_*,
// punto_schermo_alto_*, larghezza_proiettata, altezza_proiettata(_ridotta).
void proietta_punto_binario(StatoAnteprima& s, std::int32_t metro, double scostamento, double altezza,
                            double larghezza);
// The same on the diverging track of the junction record bivio (0..4).
void proietta_punto_bivio(StatoAnteprima& s, std::int32_t metro, double scostamento, double altezza,
                          double larghezza, std::int32_t bivio);
// Only the vertical results, without the cosine of the side angle.
void proietta_segmento_binario(StatoAnteprima& s, std::int32_t metro, double scostamento, double altezza,
                               double larghezza);
// Normalised view coordinates of a plan point; pixels are (centro + u) × scala.
void trasforma_coordinate(const StatoAnteprima& s, double& u, double& v, double x, double y, double altezza);
// The same with the side term taken without the tangent.
void trasforma_coordinate2(const StatoAnteprima& s, double& u, double& v, double x, double y, double altezza);
// The intersection of the line through 1 and 2 with the line through 3 and 4.
void intersezione_rette(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double& x, double& y);

// Point i of the centre line, the nearest existing one for an index outside it.
const scenario::PuntoTracciato& punto_tracciato(const StatoAnteprima& s, long long i);
// Point k of a junction's branch (k = 0 at the junction), the nearest existing one outside.
struct PuntoPiano {
    double x = 0;
    double y = 0;
};
PuntoPiano punto_bivio(const StatoAnteprima& s, int bivio, long long k);
// The station record of stazione_corrente, null on the open line.
const scenario::StazioneScenario* stazione_attuale(const StatoAnteprima& s);

}  // namespace preview
