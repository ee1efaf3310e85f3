// Registers the driver event editors with the window registry.
#pragma once

namespace editors {

// Called once at start-up, beside the other editor libraries' registrations.
void registra_editori_eventi_macchinista();

}  // namespace editors
