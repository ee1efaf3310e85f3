// The factories of the sound object editors.
#include "editors/sounds/registrazione.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/sounds/rumore_fondo.h"
#include "editors/sounds/suoni_al_metro.h"

namespace editors {

void registra_editori_suoni()
{
    registra_editor(401, [](Contesto& c) { return new FinestraEditore(c, descrittore_rumore_fondo()); });
    for (DescrittoreEditore& d : descrittori_suoni_al_metro()) {
        const int codice = d.codice;
        registra_editor(codice, [d = std::move(d)](Contesto& c) { return new FinestraEditore(c, d); });
    }
}

}  // namespace editors
