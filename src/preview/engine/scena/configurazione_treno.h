// The check of the rolling-stock catalogue at every run preparation: a damaged or missing help/treno.dat stops the preview.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// Reads the catalogue of the program folder; when it cannot be read or its check value
// does not match, a failure with the catalogue's message (the driver shows it once and
// goes on). The train configuration panel its lists would fill is never shown, so
// nothing else is kept.
void configurazione_treno_inizializza(StatoAnteprima& s);

}  // namespace preview
