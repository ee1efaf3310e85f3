// The editors of how the scene looks along a train's run: ground colours (114), fog (118), rain (117), pictures (304),
// background changes (316) and colour file changes (314).
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_suolo();
DescrittoreEditore descrittore_nebbia();
DescrittoreEditore descrittore_pioggia();
DescrittoreEditore descrittore_immagini();
DescrittoreEditore descrittore_sfondo();
DescrittoreEditore descrittore_colori();

// Called once at start-up, beside the other editor libraries' registrations.
void registra_editori_aspetto();

}  // namespace editors
