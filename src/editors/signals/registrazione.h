// The factories of the light-signal and dwarf-signal editors.
#pragma once

namespace editors {

void registra_editori_segnali();

}  // namespace editors
