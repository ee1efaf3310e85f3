// The procedures of the renderers that the scene logic calls: far mountains, bridges, pictures, coupling, train configuration.
#pragma once

#include "preview/engine/motore/elenco_passi.h"

#include <functional>

namespace preview {

struct StatoAnteprima;

// Each entry may be left empty: the step then does nothing. The renderers that own
// the state fill their entries.
struct CollegamentiScena {
    using Passo = std::function<void(StatoAnteprima&)>;

    // Far mountains: the per-run table of the mountain stretches, and the current one.
    Passo memorizza_posizione_montagne;
    Passo montagna_vicina;

    // Bridge and river/road memories of the structure renderers; the overpass, bridge
    // and crossing stores the driver refreshes on every redraw.
    Passo azzera_memorie_ponti;
    // Each structure renderer adds its store (overpasses, bridges, crossings).
    ElencoPassi<StatoAnteprima&> stabilizza_strutture_per_editor;
    std::function<void(StatoAnteprima&, int cella, int posto)> disegna_ponte_memorizza_dati;
    std::function<void(StatoAnteprima&, int cella, int posto)> disegna_fiume_strada_ferrovia_memorizza_dati;
    Passo ponte_fiume_strada_ferrovia_varie;

    // Scene pictures: modo 2 frees the stored pixels of store slot indice.
    std::function<void(StatoAnteprima&, int modo, int indice)> disegna_immagine_aggiorna;

    // Coupling scene: the values its renderer keeps to 0 (the state's own are zeroed by the
    // scene preparation); the coupled vehicles joining the train.
    Passo azzera_aggancio;
    Passo aggancio_aggiungi_rotabili;
    // A coupling made too fast: the sequence stops.
    Passo interrompi_aggancio;
    // Train configuration: the towed-stock rows back to their first entries.
    Passo rotabili_prime_voci;
};

// The links of the scene, none where the program has set none; a step runs only where it is set.
const CollegamentiScena& collegamenti_scena(const StatoAnteprima& s);
void esegui_passo(const CollegamentiScena::Passo& p, StatoAnteprima& s);

}  // namespace preview
