// The scene logic of the preview put together: its timer window, its links to the other parts and its passes in the driver.
#pragma once

#include "preview/engine/guida/configurazione.h"
#include "preview/engine/scena/effetti_timer.h"
#include "preview/engine/motore/motore_anteprima.h"
#include "preview/engine/paloni/paloni_disegnatori.h"
#include "preview/engine/scena/scena_collegamenti.h"

namespace preview {

class ScenaAnteprima {
public:
    // Links the scene state of s to this object's timers, links and drawers.
    ScenaAnteprima(StatoAnteprima& s, FabbricaTemporizzatori& fabbrica);
    ~ScenaAnteprima();
    ScenaAnteprima(const ScenaAnteprima&) = delete;
    ScenaAnteprima& operator=(const ScenaAnteprima&) = delete;

    CollegamentiScena& collegamenti() { return collegamenti_; }
    DisegnatoriLinea& disegnatori() { return disegnatori_; }
    FinestraTimer& timer() { return timer_; }
    // The train configuration panel of the drawing surface, whose lists every run
    // preparation fills from the catalogue.
    guida::ConfigurazioneTreno& pannello() { return pannello_; }

    // Fills the driver's passes of the scene logic: the per-run tables and reset, the
    // scene preparation, the mast store of every refresh, the logic pass, the effects
    // and the open-line mast and object pass.
    void installa(PassiAnteprima& passi);

    // The run state of the scene logic back to the start of a run.
    void azzera_stato_percorso();
    // A tick of the timer window.
    void scatto(TimerScena timer);

private:
    StatoAnteprima& s_;
    CollegamentiScena collegamenti_;
    DisegnatoriLinea disegnatori_;
    FinestraTimer timer_;
    guida::ConfigurazioneTreno pannello_;
};

}  // namespace preview
