// The driver's cab-signal buttons of a driving run (brake re-arm, pre-acknowledgement, acknowledgement) and the message bands written over the frame.
#pragma once

#include "preview/engine/guida/stato_guida.h"
#include "preview/engine/motore/stato_anteprima.h"

#include <QString>

namespace preview::guida {

// Brake re-arm: a braking that holds is released.
void p_riarmo_freno(StatoAnteprima& s);
// Pre-acknowledgement: an awaited or overdue acknowledgement deadline starts again now.
void p_prericonoscimento(StatoAnteprima& s, StatoGuida& g);
// Acknowledgement of a requested change, while no braking is under way.
void p_riconoscimento(StatoAnteprima& s);

// Whether the drive's stop and departure texts are written: not while the vehicles to couple
// to are in sight, nor once a coupling has ended.
bool mostra_informazioni_fermata_partenza(const StatoAnteprima& s);

// A message written centred, in Arial bold of the given size, across the frame in the
// band 140..240 (centre) or 190..290 (bottom) below the information rows.
void scrivi_finestra_centro(StatoAnteprima& s, const QString& testo, std::int32_t dimensione);
void scrivi_finestra_basso(StatoAnteprima& s, const QString& testo, std::int32_t dimensione);

// The picture shown while a run is prepared, on the run's window surface: the waiting
// picture "bmp/immagine_attesa.bmp" of the program folder, or the text when it is missing.
void carica_immagine_iniziale(StatoAnteprima& s, SuperficieDisegno& finestra, const QString& testo,
                              std::int32_t dimensione);

}  // namespace preview::guida
