// Whether a database file is whole: its header, its opening and the engine's own integrity check; the rollback of a transaction cut short.
#pragma once

#include "base/esito.h"

#include <cstdint>
#include <filesystem>

namespace db {

enum class StatoFileArchivio : std::uint8_t {
    integro,      // opens, holds tables and passes the check
    vuoto,        // no bytes, or no table at all: nothing of the author's in it
    danneggiato,  // not a database, or one that fails the check
    occupato,     // another program holds it locked: nothing can be said now
    interrotto,   // a transaction cut short left its journal beside it: read-only, it cannot be read
};

// Reads the file only, never writes it. completo: the engine's full check (a copy about to
// replace the database); otherwise a quick one that every start-up can afford: every page the
// header counts is in the file and every table's first page reads.
StatoFileArchivio esamina_file_archivio(const std::filesystem::path& file, bool completo);
// The check of a copy about to take the name of one: every page and the structure of every
// table and index read, without comparing the indexes with their tables.
StatoFileArchivio esamina_copia_archivio(const std::filesystem::path& file);

// Whether the file opens as a database and the list of its tables reads: what a read-only
// opening needs to show what is left of a damaged file.
bool schema_leggibile(const std::filesystem::path& file);

// Rebuilds every index of the file from its tables (REINDEX), in one transaction: a read-write
// opening of the file, never a creation. The caller checks the file afterwards.
base::Esito ricostruisci_indici(const std::filesystem::path& file);

// The mark an open database leaves beside its file when it finds the file damaged: the next
// start gives that file the full check, which a damage in its middle needs.
std::filesystem::path file_segno_danno(const std::filesystem::path& file);

// The journal a transaction writes beside the file, under the name the engine looks for.
std::filesystem::path file_giornale(const std::filesystem::path& file);

// Lets the engine roll back the transaction cut short whose journal stands beside the file,
// which brings the file back to its last commit: a read-write opening of the file (never a
// creation), so the folder must be one the program may write.
base::Esito annulla_transazione_interrotta(const std::filesystem::path& file);

}  // namespace db
