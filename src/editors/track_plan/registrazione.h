// Registers the four track plan windows (object codes 901 to 904) with the window registry.
#pragma once

namespace editors {

// Called once at start-up, beside the other editor libraries' registrations.
void registra_editori_planimetria();

}  // namespace editors
