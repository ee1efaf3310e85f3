// Registers the SCMT editors with the window registry.
#pragma once

namespace editors {

// Called once at start-up, before the first menu entry is chosen.
void registra_editori_scmt();

}  // namespace editors
