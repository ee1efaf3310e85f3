// The head of a terminus: the ground and platform edge where the tracks end, the covered head building with its portal and doors, the buffer stops.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

#include <array>

namespace preview::paesaggio {

// The lateral offsets of the station's tracks the platform rows left, in millimetres.
struct ScostamentiTesta {
    double corretto_tracciato = 0;  // the through tracks
    double primo_binario = 0;       // the first track
};

// The ground beyond the track ends and the cross-platform edge of a seven-track (layouts
// 7 and 760) or two-track (layout 24) terminus, drawn with the track bed; keeps the two
// reference frames of the buffer stops and marks the head prepared for this frame.
// Returns the offset of the track the train uses (mm).
double testa_stazione_fine_marciapiede(StatoAnteprima& s, const ScostamentiTesta& o);
double testa_stazione_fine_marciapiede_2binari(StatoAnteprima& s, const ScostamentiTesta& o);

// The head building at the section fine_stazione - 150, in the caller's frame
// (punto_schermo_x/_y, larghezza_/altezza_proiettata) with the back wall in
// rettangolo_figura; the buffer stops when the head was prepared in this frame and the
// section lies between 14 and 525 m ahead. bordo_marciapiede: two points of the first
// platform's edge, where the stops of the third track are cut back (seven tracks only).
void testa_stazione(StatoAnteprima& s, const std::array<PuntoGdi, 2>& bordo_marciapiede);
void testa_stazione_2binari(StatoAnteprima& s);

}  // namespace preview::paesaggio
