// The structure editors of a scenario: tunnels (113), bridges (106), overpasses (116) and the rivers, roads and
// railways under the bridges (115).
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_gallerie();
DescrittoreEditore descrittore_ponti();
DescrittoreEditore descrittore_cavalcavia();
DescrittoreEditore descrittore_fiumi();

// Called once at start-up, beside the other editor libraries' registrations.
void registra_editori_strutture();

}  // namespace editors
