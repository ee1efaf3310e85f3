// The background, ground stand-in, fog and rain of a frame and the scene's weather, colour files and daylight, run on the preview state.
#pragma once

#include "base/esito.h"
#include "preview/engine/motore/stato_anteprima.h"

#include <QString>

namespace preview {

struct PassiAnteprima;

// --- Frame passes --------------------------------------------------------------------
// The band of the background picture in force, turned with the view (first thing drawn).
void disegna_sfondo(StatoAnteprima& s);
// The ground below the band while no track-bed renderer draws it: the near-left and
// near-right ground bands in force at the observer, each on its half of the frame,
// scaled by the daylight.
void disegna_suolo_predefinito(StatoAnteprima& s);
// The fog band (or the far fog bank through disegna_nebbia_lontana), then the fading
// values of the rest of the frame follow the fog just computed.
void disegna_nebbia(StatoAnteprima& s);
// The rain drops of the rain in force.
void disegna_pioggia(StatoAnteprima& s);
// The rain seen over the observer when no mast-and-object renderer draws it: only
// where the observer stands in the open.
void disegna_pioggia_sopra_osservatore(StatoAnteprima& s);

// --- Scene preparation and logic pass ------------------------------------------------
// Fog and rain for the observer at once (the driver runs it before each frame).
void scenario_stabilizza_nebbia_pioggia(StatoAnteprima& s);
// Clear targets, then the fog and rain objects passed up to posizione.
void ripercorri_meteo(StatoAnteprima& s, double posizione);
void porta_meteo_a_obiettivo(StatoAnteprima& s);
// The fog and rain objects of the observer's cell, and the gradual change of one pass.
void ogg_nebbia_neve_pioggia(StatoAnteprima& s);
// The default colours, then the scenario colour files passed up to posizione.
base::Esito ripercorri_colori(StatoAnteprima& s, double posizione);
// The scenario colour file of the observer's cell, once per entry into it.
base::Esito mt_file_colori(StatoAnteprima& s);
// Daylight from the clock and the weather; relights the colours when it moved.
void luminosita_orario(StatoAnteprima& s);
void stabilizza_luminosita_sfondo(StatoAnteprima& s);
void luminosita_sfondo_varia(StatoAnteprima& s);
// The change point in force keeps its picture's brightness whatever the light.
bool sfondo_bloccato(const StatoAnteprima& s);

// Fills the driver's passes that these procedures draw: background, fog, and the
// weather established before each frame.
void collega_colori_meteo(PassiAnteprima& passi);

}  // namespace preview
