// The station scene renderers put into the preview: their one installer (today the track bed of the open line).
#pragma once

#include "preview/engine/motore_anteprima.h"
#include "preview/track/installa_binario.h"

namespace preview::stazioni {

// Fills the track-bed passes with the beds built so far, drawing the junction pieces
// of the track renderers.
void installa_stazioni(PassiAnteprima& passi, const binario::RenderBinario& binario);

}  // namespace preview::stazioni
