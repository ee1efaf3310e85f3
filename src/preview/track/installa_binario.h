// The track and lineside renderers put into the preview: their one installer and the state they keep.
#pragma once

#include "preview/engine/motore_anteprima.h"
#include "preview/engine/paloni_disegnatori.h"
#include "preview/track/oggetti_cella.h"
#include "preview/track/stato_traccia.h"

namespace scenario {
class ModelloPercorso;
}

namespace preview::binario {

// The track-bed pieces the track beds of the open line and of the stations call.
struct PezziLetto {
    std::function<void(StatoAnteprima&)> bivio_massicciata;
    std::function<void(StatoAnteprima&)> bivio_traversine;
    std::function<void(StatoAnteprima&)> bivio_rotaie;
};

class RenderBinario {
public:
    // modello: the route whose junction cache the junction drawers fill and free.
    explicit RenderBinario(scenario::ModelloPercorso& modello) : modello_(modello) {}
    RenderBinario(const RenderBinario&) = delete;
    RenderBinario& operator=(const RenderBinario&) = delete;

    // The fills of the track bed into the state, the lineside object dispatcher and the
    // mast parts into the drawers of the mast pass.
    void installa(StatoAnteprima& s, PassiAnteprima& passi, DisegnatoriLinea& linea);

    const PezziLetto& pezzi_letto() const { return pezzi_; }
    StatoTraccia& stato() { return stato_; }
    DisegnatoriOggetti& oggetti() { return oggetti_; }

private:
    scenario::ModelloPercorso& modello_;
    StatoTraccia stato_;
    DisegnatoriOggetti oggetti_;
    PezziLetto pezzi_;
};

}  // namespace preview::binario
