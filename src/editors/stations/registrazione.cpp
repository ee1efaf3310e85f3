// The factory of the station window.
#include "editors/stations/registrazione.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/stations/finestra_stazioni.h"
#include "editors/stations/stazione.h"

namespace editors {

void registra_editori_stazioni()
{
    registra_editor(stazioni::codice_stazione, [](Contesto& c) { return new FinestraEditore(c, descrittore_stazioni()); });
}

}  // namespace editors
