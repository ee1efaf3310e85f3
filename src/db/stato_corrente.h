// The working state's line and train made current from their stored rows, each one whole.
#pragma once

#include "base/esito.h"
#include "base/stato_lavoro.h"
#include "db/archivio.h"

#include <cstdint>

namespace db {

// The train of this id becomes current with its number and its line's id, ends and length, all from the rows stored
// now. False, with no train current and the line left as it was, when no such train on a stored line is there.
base::Risultato<bool> rendi_corrente_treno(Archivio& archivio, base::StatoLavoro& stato, std::int64_t idtreno);

// The line of this id becomes current with its ends and length; the current train stays only if it runs on it.
// False, with no line current, when no such line is stored.
base::Risultato<bool> rendi_corrente_linea(Archivio& archivio, base::StatoLavoro& stato, std::int64_t idlinea);

// The current train with its line, or with no train the current line, read again as stored; what is no longer stored
// is current no longer. True when a line is current afterwards.
base::Risultato<bool> rileggi_stato_corrente(Archivio& archivio, base::StatoLavoro& stato);

}  // namespace db
