// The station window (object code 200) as a configuration of the editor frame: its station view, its per-track signal panel and the hooks that hand the rows to the station rules.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

// A fresh descriptor for each window: the hooks share the state of that window's own controls.
DescrittoreEditore descrittore_stazioni();

}  // namespace editors
