// The factories of the driver event editors.
#include "editors/driver_events/registrazione.h"

#include "editors/driver_events/messaggio.h"
#include "editors/driver_events/nuovo_modulo.h"
#include "editors/driver_events/ostacolo.h"
#include "editors/driver_events/prova_freno.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"

namespace editors {

void registra_editori_eventi_macchinista()
{
    registra_editor(305, [](Contesto& c) { return new FinestraEditore(c, descrittore_messaggio()); });
    registra_editor(306, [](Contesto& c) { return new FinestraEditore(c, descrittore_nuovo_modulo()); });
    registra_editor(307, [](Contesto& c) { return new FinestraEditore(c, descrittore_ostacolo()); });
    registra_editor(308, [](Contesto& c) { return new FinestraEditore(c, descrittore_prova_freno()); });
}

}  // namespace editors
