// The gradient profile editor (code 909): the points where the line's gradient changes, with the height display and the smoothing.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_pendenze();

}  // namespace editors
