// The coupling values of the scene logic: the coupling step, the buffers' compression and force, and whether the train to couple to is in view.
#pragma once

#include <cstdint>

namespace preview {

// Reached as s.aggancio; the scene logic keeps it from frame to frame.
struct StatoAggancio {
    std::int32_t stato_aggancio = 0;
    double compressione_respingenti = 0;
    double forza_respingenti = 0;
    std::int32_t aggancio_in_vista = 0;
};

}  // namespace preview
