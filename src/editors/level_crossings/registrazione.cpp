// The factories of the level crossing, protection signal and speed restriction editors.
#include "editors/level_crossings/registrazione.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/level_crossings/descrittori.h"

namespace editors {

void registra_editori_passaggi_livello()
{
    for (auto descrittore : {descrittore_passaggio_livello, descrittore_segnale_pl, descrittore_rallentamento,
                             descrittore_segnale_pl_senza_barriere}) {
        const DescrittoreEditore d = descrittore();
        registra_editor(d.codice, [d](Contesto& c) { return new FinestraEditore(c, d); });
    }
}

}  // namespace editors
