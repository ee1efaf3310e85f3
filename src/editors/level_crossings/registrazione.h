// Registers the level crossing, protection signal and speed restriction editors with the window registry.
#pragma once

namespace editors {

// Called once at start-up, before the first menu entry is chosen.
void registra_editori_passaggi_livello();

}  // namespace editors
