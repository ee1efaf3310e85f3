// The descriptors of the level crossing (102), protection signal (104), speed restriction (105) and unbarriered crossing signal (110) editors.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_passaggio_livello();
DescrittoreEditore descrittore_rallentamento();
DescrittoreEditore descrittore_segnale_pl_senza_barriere();
DescrittoreEditore descrittore_segnale_pl();

}  // namespace editors
