// The train-ahead settings editor (code 311): where the train ahead stops in a station, stops on the line or
// takes a new maximum speed.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_impostazioni_treno_avanti();

}  // namespace editors
