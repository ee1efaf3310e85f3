// The message editor (code 305): points where the driver is shown one of the scenario's message files.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_messaggio();

}  // namespace editors
