// The scenario-chaining editor (code 120): where the running scenario ends and how the next one starts.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_cambia_scenario();

}  // namespace editors
