// Registers the sound object editors with the window registry.
#pragma once

namespace editors {

// Called once at start-up, beside the other editor libraries' registrations.
void registra_editori_suoni();

}  // namespace editors
