// The background noise editor (code 401): points where the noise the simulator plays changes.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_rumore_fondo();

}  // namespace editors
