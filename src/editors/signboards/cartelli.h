// The trackside signboard editors (103, 107, 108, 111, 112): one configuration each, from one table.
#pragma once

#include "editors/frame/descrittore_editore.h"

#include <vector>

namespace editors {

// The second window of the worksite boards (code 103), which differs from Form_cartelli_cantiere only in its
// name and caption.
inline constexpr const char* nome_esegui_programma = "Form_esegui_programma";

// The descriptors of the signboard windows of each code.
std::vector<DescrittoreEditore> descrittori_cartelli();

// Called once at start-up, before the first menu entry is chosen.
void registra_editori_cartelli();

}  // namespace editors
