// Registers the station window (object code 200, whose track rows are code 201) with the window registry.
#pragma once

namespace editors {

// Called once at start-up, beside the other editor libraries' registrations.
void registra_editori_stazioni();

}  // namespace editors
