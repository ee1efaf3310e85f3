// The trackside signboard editors (103, 107, 108, 111, 112): one configuration each, from one table.
#pragma once

#include "editors/frame/descrittore_editore.h"

#include <vector>

namespace editors {

// The descriptors of every signboard window.
std::vector<DescrittoreEditore> descrittori_cartelli();

// Called once at start-up, before the first menu entry is chosen.
void registra_editori_cartelli();

}  // namespace editors
