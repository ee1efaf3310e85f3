// The four track plan windows (curves, S-curves, junctions, track-count points) as descriptors of the one editor frame.
#pragma once

#include "editors/frame/descrittore_editore.h"
#include "editors/track_plan/elementi.h"

namespace editors {

// The descriptor of the window of one kind: its fields, offsets, walk and the hooks that keep its rows in planimetria.
DescrittoreEditore descrittore_planimetria(planimetria::Elemento elemento);

}  // namespace editors
