// The factories of the light-signal and dwarf-signal editors.
#include "editors/signals/registrazione.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/signals/dwarf/marmotta.h"

namespace editors {

void registra_editori_segnali()
{
    const DescrittoreEditore marmotta = descrittore_marmotta();
    registra_editor(marmotta.codice, [marmotta](Contesto& c) { return new FinestraEditore(c, marmotta); });
}

}  // namespace editors
