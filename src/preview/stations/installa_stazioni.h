// The one installer of the station scene renderers: every drawer of this library into the preview engine (today the track bed of the open line).
#pragma once

#include "preview/engine/motore/installazione.h"

namespace preview::stazioni {

// Fills the track-bed passes with the beds built so far; they draw the pieces of the
// track renderers through the state's pezzi_letto, whatever installs them.
void installa_stazioni(Installazione& in);

}  // namespace preview::stazioni
