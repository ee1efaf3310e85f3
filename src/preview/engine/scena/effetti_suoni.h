// Sound entry points of the scene logic: the preview makes no sound, it only notes what would play.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

void suono_aggancio_respingenti(StatoAnteprima& s);
void suono_aggancio_automatico(StatoAnteprima& s);
void suono_aggancio_maglia(StatoAnteprima& s);
void suono_taglio_scarica(StatoAnteprima& s);
void suono_taglio_maglia(StatoAnteprima& s);
// A scenario sound of a delayed-sound record.
void suoni_riproduci_buffer_scenario(StatoAnteprima& s, std::int32_t& in_attesa, std::int32_t& dati_suono,
                                     std::int32_t& altri_dati);
// Schedules the sound of record indice (1..30): at once when its delay is 0, else
// through that record's one-shot timer.
void suoni_riproduci_buffer_scenario_attivazione(StatoAnteprima& s, std::int16_t indice);
// The tick of the timer of record indice.
void timer_suono_scenario_start(StatoAnteprima& s, int indice);

}  // namespace preview
