// The one installer of the track and lineside renderers: every drawer of this library into the preview engine.
#pragma once

#include "preview/engine/motore/installazione.h"

namespace preview::binario {

// The fills of the track bed and the junction pieces into the state, the lineside object
// dispatcher (with the drawers of every kind) and the mast parts into the drawers of the
// mast pass; makes this library's sub-structure of the state (s.binari, a StatoTraccia).
void installa_binario(Installazione& in);

}  // namespace preview::binario
