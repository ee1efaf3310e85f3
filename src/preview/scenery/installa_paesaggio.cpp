// The one installer of the scenery, tunnel and lighting renderers: every drawer of this library into the preview engine.
#include "preview/scenery/installa_paesaggio.h"

#include "preview/scenery/stato_paesaggio.h"

namespace preview::paesaggio {

void installa_paesaggio(Installazione& in) {
    in.stato.paesaggio.prendi();
    in.passi.azzera_stato_percorso.aggiungi([](StatoAnteprima& s) { s.paesaggio.azzera(); });
}

}  // namespace preview::paesaggio
