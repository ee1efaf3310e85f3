// Whether a database file is whole: its header, its opening and the engine's own integrity check.
#pragma once

#include <cstdint>
#include <filesystem>

namespace db {

enum class StatoFileArchivio : std::uint8_t {
    integro,      // opens, holds tables and passes the check
    vuoto,        // no bytes, or no table at all: nothing of the author's in it
    danneggiato,  // not a database, or one that fails the check
    occupato,     // another program holds it locked: nothing can be said now
};

// Reads the file only, never writes it. completo: the engine's full check (a copy about to
// replace the database); otherwise a quick one that every start-up can afford: every page the
// header counts is in the file and every table's first page reads.
StatoFileArchivio esamina_file_archivio(const std::filesystem::path& file, bool completo);

}  // namespace db
