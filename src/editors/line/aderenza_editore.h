// The adhesion editor (code 312): the points where the adhesion between wheel and rail changes.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_aderenza();

}  // namespace editors
