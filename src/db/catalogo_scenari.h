// The lines and trains of the database as their files are named, and the check of a name the author enters against them.
#pragma once

#include "base/esito.h"
#include "base/file_scenario.h"
#include "db/archivio.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace db {

// Every line with its trains, in key order.
base::Risultato<std::vector<base::LineaScenario>> leggi_catalogo_scenari(Archivio& archivio);

// A line that gets these ends: idlinea 0 for a new line (made or copied).
base::Esito verifica_file_linea(Archivio& archivio, std::int64_t idlinea, const QString& da, const QString& a);

// A train that gets this number on this line: idtreno 0 for a new train (made or copied).
base::Esito verifica_file_treno(Archivio& archivio, std::int64_t idtreno, std::int64_t idlinea, const QString& numero);

}  // namespace db
