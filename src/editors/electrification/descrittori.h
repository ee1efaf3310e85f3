// The descriptors of the electrification event editors.
#pragma once

#include "editors/frame/descrittore_editore.h"

namespace editors {

DescrittoreEditore descrittore_tensione_linea();        // code 0, its own table tensione_linea, two modes
DescrittoreEditore descrittore_abbassamento_archetti();  // code 119, to the metre, with the move add-on
DescrittoreEditore descrittore_derivazione_corrente();   // code 303
DescrittoreEditore descrittore_mancanza_tensione();      // code 309

// Called once at start-up, beside the other editor libraries' registrations.
void registra_editori_elettrificazione();

}  // namespace editors
