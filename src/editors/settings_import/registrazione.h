// Registers the windows of the train settings, the scenario chaining and the import with the window registry.
#pragma once

namespace editors {

// Called once at start-up, beside the other editor libraries' registrations.
void registra_editori_impostazioni_importazione();

}  // namespace editors
