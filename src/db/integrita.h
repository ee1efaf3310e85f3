// Whether a database file is whole: its header, its opening and the engine's own integrity check; the rollback of a transaction cut short.
#pragma once

#include "base/esito.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>

struct sqlite3;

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

// What the full check of a database found, and whether the checkpoint beside it holds, byte for
// byte, the database it checked.
struct EsitoVerificaPiena {
    StatoFileArchivio archivio = StatoFileArchivio::occupato;
    bool punto_uguale = false;
    bool interrotta = false;  // stopped before its end (InterruzioneVerifica): it says nothing of the file
};
// The connection of a full check running on another thread, for this one to stop it: the check
// then ends at once and says nothing of the file (occupato).
class InterruzioneVerifica {
public:
    void interrompi();
    // The check's own side: its connection while it runs, none once it is closed. False when
    // the check was stopped before it began.
    bool tieni(sqlite3* db);
    bool interrotta() const { return interrotta_; }
    // Told by the check's thread as its last act, so that the one that stops it knows when it is over.
    void segna_finita() { finita_ = true; }
    bool finita() const { return finita_; }
    // How far the check has come, in thousandths of its work, told by the check's thread as it reads;
    // never less than it told before.
    void segna_avanzamento(int millesimi);
    int avanzamento() const { return avanzamento_; }
    // The checkpoint need not be compared with the database any more: the check passes it over, or
    // stops comparing, and tells it not the same.
    void salta_confronto() { senza_confronto_ = true; }
    bool senza_confronto() const { return senza_confronto_; }

private:
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::atomic<bool> interrotta_ = false;
    std::atomic<bool> finita_ = false;
    std::atomic<int> avanzamento_ = 0;
    std::atomic<bool> senza_confronto_ = false;
};

// The full check (every index compared with its table) in one read transaction of a read-only
// connection of its own, so that it can run on a thread beside the program's connection while the
// program goes on; in the same transaction the file punto is compared with the database.
EsitoVerificaPiena verifica_piena(const std::filesystem::path& database, const std::filesystem::path& punto,
                                  InterruzioneVerifica* interruzione);

// Whether the name leads to a plain file. Anything else (a FIFO, a socket, a device, a folder)
// is no database and no copy, and opening a FIFO to read would wait for a writer for ever.
bool file_regolare(const std::filesystem::path& file);

// Whether the file opens as a database and the list of its tables reads: what a read-only
// opening needs to show what is left of a damaged file.
bool schema_leggibile(const std::filesystem::path& file);

// Rebuilds every index of the file from its tables (REINDEX), in one transaction: a read-write
// opening of the file, never a creation. The caller checks the file afterwards.
base::Esito ricostruisci_indici(const std::filesystem::path& file);

// Whether two database files hold the same rows in every table (and the same tables), whatever
// their pages: what a file repaired by REINDEX is to be compared with a copy by. Read-only.
bool stesse_tabelle(const std::filesystem::path& a, const std::filesystem::path& b);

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
