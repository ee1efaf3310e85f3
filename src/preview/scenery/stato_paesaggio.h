// The values of the scenery, tunnel and lighting renderers that outlive one call: the sub-structure of the preview state this library owns.
#pragma once

namespace preview::paesaggio {

// Reached as s.paesaggio.prendi(); set back to its defaults by this library's per-run reset.
struct StatoPaesaggio {};

}  // namespace preview::paesaggio
