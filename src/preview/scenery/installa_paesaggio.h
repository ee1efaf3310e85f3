// The one installer of the scenery, tunnel and lighting renderers: every drawer of this library into the preview engine.
#pragma once

#include "preview/engine/motore/installazione.h"

namespace preview::paesaggio {

// Fills this library's hooks of the engine, registers its per-run and per-frame resets
// and makes its sub-structure of the state (see Installazione for how).
void installa_paesaggio(Installazione& in);

}  // namespace preview::paesaggio
