// The factory of the import window.
#pragma once

namespace editors {

void registra_importazione_v2();

}  // namespace editors
