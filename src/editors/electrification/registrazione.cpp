// The factories of the electrification event editors.
#include "editors/electrification/descrittori.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"

namespace editors {

void registra_editori_elettrificazione()
{
    struct Voce {
        int codice;
        DescrittoreEditore (*descrittore)();
    };
    for (const Voce& v : {Voce{0, descrittore_tensione_linea}, Voce{119, descrittore_abbassamento_archetti},
                          Voce{303, descrittore_derivazione_corrente}, Voce{309, descrittore_mancanza_tensione}})
        registra_editor(v.codice, [d = v.descrittore()](Contesto& c) { return new FinestraEditore(c, d); });
}

}  // namespace editors
