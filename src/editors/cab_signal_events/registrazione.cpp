// The factories of the cab-signal code and signal event editors.
#include "editors/cab_signal_events/registrazione.h"

#include "editors/cab_signal_events/descrittori.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"

namespace editors {

void registra_editori_eventi_codice()
{
    for (auto descrittore : {descrittore_ripetizione_segnali, descrittore_abbattimento_codice, descrittore_assenza_codice,
                             descrittore_consenso_superamento, descrittore_improvvisa_chiusura}) {
        const DescrittoreEditore d = descrittore();
        registra_editor(d.codice, [d](Contesto& c) { return new FinestraEditore(c, d); });
    }
}

}  // namespace editors
