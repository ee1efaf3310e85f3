// The sky effects of the track renderers: the distant fog bank and the star field.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

#include <vector>

namespace preview::binario {

// The two segment lists of the star field: one is filled over several calls while the
// other, complete, is drawn; they swap when a pass ends.
struct StelleCielo {
    static constexpr int capienza = 10000;
    std::vector<PuntoGdi> punti_a = std::vector<PuntoGdi>(capienza);
    std::vector<PuntoGdi> punti_b = std::vector<PuntoGdi>(capienza);
    int conteggio_a = 0, conteggio_b = 0;
    long indice_stella = 0;
    bool lista_a_attiva = true;
    long inizio_finestra = 0, fine_finestra = 0;
    double soglia_attuale = 0;
    double soglia_stelle = 0;
};

// The fog bank ahead as a band of fog colour with soft edges; sets the band's lower row.
void disegna_nebbia_lontana(StatoAnteprima& s);
// One step of the star field: up to 200 stars examined, the last complete field drawn
// into the shown background.
void disegna_stelle(StatoAnteprima& s, StelleCielo& c);

}  // namespace preview::binario
