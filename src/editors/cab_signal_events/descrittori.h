// The descriptors of the signal repetition stretch (908), code drop (318), sudden code absence (302), signal passing
// permission (301) and sudden signal closing (315) editors.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_ripetizione_segnali();
DescrittoreEditore descrittore_abbattimento_codice();
DescrittoreEditore descrittore_assenza_codice();
DescrittoreEditore descrittore_consenso_superamento();
DescrittoreEditore descrittore_improvvisa_chiusura();

}  // namespace editors
