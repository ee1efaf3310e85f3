// Registers the train-ahead editors with the window registry.
#pragma once

namespace editors {

// Called once at start-up, beside the other editor libraries' registrations.
void registra_editori_treno_avanti();

}  // namespace editors
