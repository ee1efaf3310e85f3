// Every editor library's windows made known to the window registry, at once.
#pragma once

namespace editors {

// Before the first menu entry is chosen.
void registra_tutti_gli_editori();

}  // namespace editors
