// The factories of the train window and of the train copy window.
#pragma once

namespace editors {

// Makes Form_treno_modificato and Form_copia_treno known to the window registry.
void registra_editori_treno();

}  // namespace editors
