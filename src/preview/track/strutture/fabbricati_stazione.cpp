// Where a station's passenger buildings stand: the slices that get one, handed to the building drawer of the side asked.
#include "preview/track/strutture/fabbricati_stazione.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/scenery/codici_stazione.h"
#include "preview/scenery/fabbricati_viaggiatori.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <iterator>

namespace preview::binario {

namespace {

// The places of the buildings in metres from their reference, alternating behind and
// beyond it as the station grows.
constexpr std::int32_t scostamenti_fabbricati[] = {-50, 0, -100, 50, -150, 100, -200, 150, -250};

}  // namespace

void disegna_fabbricato_viaggiatori(StatoAnteprima& s, std::int32_t posizione, int lato, bool abilitati) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st) return;
    const bool da_fine = paesaggio::fabbricati_da_fine_stazione(st->tipo_stazione);
    if (!da_fine && !abilitati) return;
    const std::int32_t riferimento = da_fine ? st->fine_stazione
                                     : paesaggio::fabbricati_su_posizione(st->tipo_stazione)
                                         ? st->posizione_stazione
                                         : st->posizione_stazione + 100;
    const auto posti = std::min<std::ptrdiff_t>(st->fabbricati_viaggiatori, std::size(scostamenti_fabbricati));
    for (std::ptrdiff_t i = 0; i < posti; ++i) {
        if (riferimento + scostamenti_fabbricati[i] != posizione) continue;
        if (lato == 0)
            paesaggio::disegna_fabbricato_viaggiatori_sx(s);
        else
            paesaggio::disegna_fabbricato_viaggiatori_dx(s);
    }
}

}  // namespace preview::binario
