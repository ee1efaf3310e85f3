// The obstacle editor (code 307): points of the route the train must not pass, placed to the metre.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_ostacolo();

}  // namespace editors
