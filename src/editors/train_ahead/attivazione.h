// The train-ahead activation editor (code 310): where the train ahead starts and ends, and whether it starts at a
// distance from the driven train or at a time of day.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_attivazione_treno_avanti();

}  // namespace editors
