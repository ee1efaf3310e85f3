// The one installer of the station scene renderers: every drawer of this library into the preview engine (the track beds of the open line and of the station families, the masts and objects of the station families).
#include "preview/stations/installa_stazioni.h"

#include "preview/stations/letto_linea.h"
#include "preview/stations/letto_stazione.h"
#include "preview/stations/paloni_stazione.h"
#include "preview/stations/stato_stazioni.h"

namespace preview::stazioni {

void installa_stazioni(Installazione& in) {
    in.stato.stazioni.prendi();
    in.passi.azzera_stato_percorso.aggiungi([](StatoAnteprima& s) { s.stazioni.azzera(); });
    in.passi.letti[static_cast<std::size_t>(LettoBinario::linea)] = [](StatoAnteprima& s) {
        disegna_m_t_r(s, s.pezzi_letto);
    };
    for (LettoBinario f : {LettoBinario::stazione24, LettoBinario::stazione23, LettoBinario::stazionebu2,
                           LettoBinario::stazionebu1, LettoBinario::stazione7, LettoBinario::stazione460}) {
        const ProfiloLetto* p = &profilo_letto(f);
        in.passi.letti[static_cast<std::size_t>(f)] = [p](StatoAnteprima& s) {
            disegna_letto_stazione(s, s.pezzi_letto, *p);
        };
    }
    for (int f = 0; f < numero_paloni; ++f) {
        const ProfiloPaloni* p = profilo_paloni(static_cast<PaloniOggetti>(f));
        if (!p) continue;
        in.passi.paloni[static_cast<std::size_t>(f)] = [p](StatoAnteprima& s) { disegna_paloni_stazione(s, *p); };
    }
}

}  // namespace preview::stazioni
