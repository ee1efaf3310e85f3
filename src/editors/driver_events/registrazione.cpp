// The factories of the driver event editors.
#include "editors/driver_events/registrazione.h"

#include "editors/driver_events/messaggio.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"

namespace editors {

void registra_editori_eventi_macchinista()
{
    registra_editor(305, [](Contesto& c) { return new FinestraEditore(c, descrittore_messaggio()); });
}

}  // namespace editors
