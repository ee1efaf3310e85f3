// The light-signal editor (101): both sides of one signal position, their extras, the opening delay and the SCMT settings.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

// A descriptor per window: it holds the state of the window's own controls.
DescrittoreEditore descrittore_segnali_luminosi();

}  // namespace editors
