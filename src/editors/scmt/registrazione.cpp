// The factories of the SCMT editors.
#include "editors/scmt/registrazione.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/scmt/descrittori.h"

namespace editors {

void registra_editori_scmt()
{
    for (auto descrittore : {descrittore_scmt_approccio_tronchino, descrittore_scmt_boe, descrittore_scmt_impostazioni_varie}) {
        const DescrittoreEditore d = descrittore();
        registra_editor(d.codice, [d](Contesto& c) { return new FinestraEditore(c, d); });
    }
}

}  // namespace editors
