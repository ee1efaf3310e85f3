// The values of the station scene renderers that outlive one call: the sub-structure of the preview state this library owns.
#pragma once

namespace preview::stazioni {

// Reached as s.stazioni.prendi(); set back to its defaults by this library's per-run reset.
struct StatoStazioni {};

}  // namespace preview::stazioni
