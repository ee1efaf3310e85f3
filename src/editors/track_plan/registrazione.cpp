// The factories of the track plan windows, one per kind.
#include "editors/track_plan/registrazione.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/track_plan/finestre_planimetria.h"

namespace editors {

void registra_editori_planimetria()
{
    using planimetria::Elemento;
    for (Elemento e : {Elemento::curva, Elemento::esse, Elemento::bivio, Elemento::binari})
        registra_editor(planimetria::descrizione(e).codice,
                        [e](Contesto& c) { return new FinestraEditore(c, descrittore_planimetria(e)); });
}

}  // namespace editors
