// The speed limit editor (code 317): the points where the train's maximum speed changes.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_velocita_limite();

}  // namespace editors
