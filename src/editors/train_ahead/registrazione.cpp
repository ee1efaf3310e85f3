// The factories of the train-ahead editors.
#include "editors/train_ahead/registrazione.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/train_ahead/aggancio.h"
#include "editors/train_ahead/attivazione.h"
#include "editors/train_ahead/impostazioni.h"

namespace editors {

void registra_editori_treno_avanti()
{
    registra_editor(313, [](Contesto& c) { return new FinestraEditore(c, descrittore_aggancio()); });
    registra_editor(310, [](Contesto& c) { return new FinestraEditore(c, descrittore_attivazione_treno_avanti()); });
    registra_editor(311, [](Contesto& c) { return new FinestraEditore(c, descrittore_impostazioni_treno_avanti()); });
}

}  // namespace editors
