// The editors of the objects every train of a line sees: line speed boards (905), indication boards (906), catenary masts (910).
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_cartelli_velocita();
DescrittoreEditore descrittore_cartelli_indicazioni();
DescrittoreEditore descrittore_paloni();

// Called once at start-up, beside the other editor libraries' registrations.
void registra_editori_cartelli_linea();

}  // namespace editors
