// Registers the line data windows (line catalogue, line copy, kilometre posts, gradients, adhesion) with the window registry.
#pragma once

namespace editors {

void registra_editori_dati_linea();

}  // namespace editors
