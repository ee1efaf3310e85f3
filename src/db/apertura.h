// Opening database.mdb with the password setting; a missing file is created with the schema and the seed content.
#pragma once

#include "base/esito.h"
#include "db/archivio.h"

#include <filesystem>

namespace db {

// The program's settings kept in the program folder (the database password among them).
struct ImpostazioniProgramma {
    QString password_archivio;  // never logged or shown

    // Reads the settings file of the folder; writes it with the defaults when missing.
    static ImpostazioniProgramma leggi(const std::filesystem::path& cartella_programma);
};

// Opens the file. When it does not exist it is created with every table and the
// seed rows (never the upgrade markers) and records the password's hash; an
// existing file opened with another password is refused with a clear message.
// Read-only, the file must be there and is never changed: nothing is created or recorded.
base::Esito apri_database(Archivio& archivio, const std::filesystem::path& file, const QString& password,
                          Archivio::Accesso accesso = Archivio::Accesso::lettura_e_scrittura);

// Creates every table of the schema in an empty database.
base::Esito crea_schema(Archivio& archivio);
// Creates the indexes of the schema that a database made by an earlier release lacks.
base::Esito assicura_indici(Archivio& archivio);

}  // namespace db
