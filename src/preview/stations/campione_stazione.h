// The sample rows inside a station area: each layout's own tracks parted around its platforms, written into the track bed's buffers.
#pragma once

#include "preview/engine/motore/motore_anteprima.h"
#include "preview/engine/motore/stato_anteprima.h"
#include "preview/stations/letto_linea.h"

namespace scenario {
struct StazioneScenario;
}

namespace preview::stazioni {

// What one layout's station rows do differently: shifts, reference, edges, platforms.
struct ProfiloCampione;

// The row member of a track-bed family for a station record: 24 with an island platform
// or a halt, 23 or 2360, bu2 or bu260, bu1, 7 or 760, 460.
const ProfiloCampione& profilo_campione(LettoBinario famiglia, const scenario::StazioneScenario& st);

// The margin (m) outside the station area in which the member still writes the rows.
double margine_campioni(const ProfiloCampione& p);

// Sample k of the station area by its member: writes every edge of the sample and adds
// it to the platform strips and the raised platforms; leaves the shifts, the reference x
// and distanza_inizio_stazione / distanza_fine_stazione of the sample in the state.
void campione_stazione(StatoAnteprima& s, int k, const Campione& c, const ProfiloCampione& p);

// The halt's platform widths read by its rows, from the layout code at every frame.
void imposta_larghezze_fermata(StatoAnteprima& s, int codice);

// The platforms the station rows laid, face then top of each; a platform left out when
// its flag is false.
void disegna_marciapiedi(StatoAnteprima& s, bool primo, bool secondo);

// The first numero raised platforms: tops in the platform colour, then their faces.
void disegna_rialzati(StatoAnteprima& s, int numero);

// u ^ (2 - 2u): rises smoothly from 0 at u = 0 to 1 at u = 1.
double rampa_unitaria(double u);

}  // namespace preview::stazioni
