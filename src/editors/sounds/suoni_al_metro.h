// The four sound editors that place their objects to the metre, 20 m ahead of the view, with the move group:
// rail-joint noise (402), rail squeal (403), switch noise (404) and sounds to play (405).
#pragma once

#include "editors/frame/descrittore_editore.h"

#include <vector>

namespace editors {

// The descriptors of codes 402 to 405, in code order.
std::vector<DescrittoreEditore> descrittori_suoni_al_metro();

}  // namespace editors
