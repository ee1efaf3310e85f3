// The one installer of the station scene renderers: every drawer of this library into the preview engine (today the track bed of the open line).
#include "preview/stations/installa_stazioni.h"

#include "preview/stations/letto_linea.h"
#include "preview/stations/stato_stazioni.h"

namespace preview::stazioni {

void installa_stazioni(Installazione& in) {
    in.stato.stazioni.prendi();
    in.passi.azzera_stato_percorso.aggiungi([](StatoAnteprima& s) { s.stazioni.azzera(); });
    in.passi.letti[static_cast<std::size_t>(LettoBinario::linea)] = [](StatoAnteprima& s) {
        disegna_m_t_r(s, s.pezzi_letto);
    };
}

}  // namespace preview::stazioni
