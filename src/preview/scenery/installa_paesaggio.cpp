// The one installer of the scenery, tunnel and lighting renderers: every drawer of this library into the preview engine.
#include "preview/scenery/installa_paesaggio.h"

#include "preview/scenery/gallerie.h"
#include "preview/scenery/montagne.h"
#include "preview/scenery/orientamento_sfondi.h"
#include "preview/scenery/stato_paesaggio.h"
#include "scenario/modello/modello_percorso.h"

namespace preview::paesaggio {

void installa_paesaggio(Installazione& in) {
    in.stato.paesaggio.prendi();
    // The list of mountains is built just before, with the route's other tables, and the
    // head's last floor colour lasts as long as the program: both stay, and so does the
    // drawers' scratch.
    in.passi.azzera_stato_percorso.aggiungi([](StatoAnteprima& s) {
        StatoPaesaggio& t = s.paesaggio.prendi();
        StatoPaesaggio nuovo;
        nuovo.numero_montagne = t.numero_montagne;
        nuovo.inizio_montagne = t.inizio_montagne;
        nuovo.fine_montagne = t.fine_montagne;
        nuovo.ultimo_colore_pavimento = t.ultimo_colore_pavimento;
        nuovo.punti_arco = t.punti_arco;
        nuovo.vertici_3d = t.vertici_3d;
        t = nuovo;
    });
    // The terminus head is prepared anew by each frame's track bed.
    in.passi.azzera_stato_fotogramma.aggiungi([](StatoAnteprima& s) { s.paesaggio.prendi().testa_preparata = 0; });
    // The background is turned by the orientation of the change point in force.
    in.stato.orientamento_sfondo = [](const StatoAnteprima& s, long indice) {
        if (!s.modello) return 0.0;
        return decodifica_orientamento_sfondi(s.modello->dati_scenario.testi_scenario[0],
                                              static_cast<std::int32_t>(indice));
    };
    in.collegamenti.memorizza_posizione_montagne = memorizza_posizione_montagne;
    in.collegamenti.montagna_vicina = montagna_vicina;
    in.passi.disegna_montagne_lontane = disegna_montagne_lontane;
    in.disegnatori.disegna_montagna = disegna_montagna;
    in.disegnatori.galleria_prospettiva = galleria_prospettiva;
}

}  // namespace preview::paesaggio
