// The rows a new database starts with: traction units, station types and the signal lookup lists.
#pragma once

#include "base/esito.h"
#include "db/archivio.h"

namespace db {

// Writes every seed row into the freshly created tables.
base::Esito inserisci_seme(Archivio& archivio);

}  // namespace db
