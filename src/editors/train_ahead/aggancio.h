// The coupling editor (code 313): where the driven train meets vehicles to couple, and what they look like.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_aggancio();

}  // namespace editors
