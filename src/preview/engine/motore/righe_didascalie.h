// The texts of the information rows that the editor's captions and a driving run's rows share: gradient, kilometre value, cab-signal code.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

#include <QString>

namespace preview {

// The gradient in per mille at the observer, from the cells under and behind it.
int pendenza_osservatore(const StatoAnteprima& s);
// Slot 4: the gradient row.
QString riga_pendenza(const StatoAnteprima& s);
// Slot 7: the kilometre row (leaves metro_in_esame and progressiva_chilometrica).
QString riga_progressiva(StatoAnteprima& s);
// The cab-signal code as the rows write it: 130, 190, 280 and 290 with their stars.
QString testo_codice_ripetizione(std::int32_t codice);

}  // namespace preview
