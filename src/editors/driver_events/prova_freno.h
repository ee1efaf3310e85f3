// The brake-test editor (code 308): requests for a brake test in an intermediate station of the route.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_prova_freno();

}  // namespace editors
