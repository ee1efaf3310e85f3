// Scenario-object effects of the observer's cell: consent to pass a closed signal, sudden closing, picture release, the obstacle, and the empty ones.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// oggetti_vari: the effects in their order, once per frame.
void oggetti_vari(StatoAnteprima& s);

void ogg_chiusura_improvvisa_segnale(StatoAnteprima& s);
void ogg_messaggio(StatoAnteprima& s);
void ogg_consenso_supero_segnale_chiuso(StatoAnteprima& s);
void ogg_suono(StatoAnteprima& s);
void ogg_prova_freno(StatoAnteprima& s);
void ogg_segnale_pl_senza_barriere(StatoAnteprima& s);
void ogg_immagine_reset(StatoAnteprima& s);
void ogg_taglio(StatoAnteprima& s);

// The stop at an obstacle of a driving run; no frame calls it, as nothing moves the train
// in the editor. An obstacle (kind 64) in the observer's cell or in the one behind it,
// once the position is above 26 m, or two behind it, above 76 m, stands at that cell × 50
// + its valore_4, the farthest behind winning. Once the observer is past it, the train
// stands at it and the run ends with the first text of entry 207.
void ogg_ostacolo(StatoAnteprima& s);

// The picture-store slot held by the picture of slot posto of cella (0 none); the
// picture drawer writes it when it loads the picture.
std::uint8_t slot_immagine(const StatoAnteprima& s, long long cella, int posto);
void imposta_slot_immagine(StatoAnteprima& s, long long cella, int posto, std::uint8_t slot);
// Every picture of the route unloaded.
void libera_immagini_celle(StatoAnteprima& s);

}  // namespace preview
