// The dwarf-signal editor (109): left and right dwarf signals at one position and their opening delay.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_marmotta();

}  // namespace editors
