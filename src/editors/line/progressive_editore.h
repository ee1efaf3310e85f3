// The kilometre-post editor (code 907): the thirty kilometre stretches of the current line, saved all at once.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_progressive();

}  // namespace editors
