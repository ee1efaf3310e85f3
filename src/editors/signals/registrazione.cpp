// The factories of the light-signal and dwarf-signal editors.
#include "editors/signals/registrazione.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/signals/dwarf/marmotta.h"
#include "editors/signals/light/segnali_luminosi.h"

namespace editors {

void registra_editori_segnali()
{
    registra_editor(109, [](Contesto& c) { return new FinestraEditore(c, descrittore_marmotta()); });
    // Each window gets a descriptor of its own: the light-signal one holds the state of its own controls.
    registra_editor(101, [](Contesto& c) { return new FinestraEditore(c, descrittore_segnali_luminosi()); });
}

}  // namespace editors
