// The new-document editor (code 306): points where the driver is handed one of the scenario's documents.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_nuovo_modulo();

}  // namespace editors
