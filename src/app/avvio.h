// The start-up sequence: about text, program folder, compaction, opening of the database, upgrades.
#pragma once

#include "app/recupero_archivio.h"
#include "base/esito.h"
#include "base/servizi.h"
#include "base/stato_lavoro.h"
#include "db/archivio.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <filesystem>
#include <functional>
#include <optional>

namespace app {

// The about text shown by every "Informazioni" entry.
QString testo_informazioni();

// The program folder without a trailing separator (the root stays the root).
std::filesystem::path cartella_senza_separatore(const std::filesystem::path& cartella);

// Free bytes for new files in a folder; no value when the system cannot tell.
using SpazioLibero = std::function<std::optional<std::uintmax_t>(const std::filesystem::path&)>;
std::optional<std::uintmax_t> spazio_libero_disco(const std::filesystem::path& cartella);

enum class EsitoCompattazione : std::uint8_t {
    compattato,              // the database was replaced by its compacted copy
    compatto,                // free pages not over a tenth of the file: left as it is
    senza_database,          // no database.mdb yet: nothing to compact
    senza_spazio,            // not more room than the file's length: skipped
    copia_vuota,             // the compacted copy came out empty: both files left as they are
    non_aperto,              // the database does not open: the opening that follows says why
    in_uso,                  // another editor or program has the file open: never swap it under them
};

// The mark that an editor is running on a program folder (a lock file beside the database).
class BloccoCartella {
public:
    enum class Esito : std::uint8_t {
        preso,            // the folder is this editor's (or no lock file can be written there: no other editor either)
        altro_editor,     // another running editor holds it
        spazio_esaurito,  // the lock file cannot be written for lack of room on the disk
    };
    struct Presa {
        std::shared_ptr<BloccoCartella> blocco;  // null unless taken
        Esito esito = Esito::preso;
    };
    // A lock left by an editor that ended without removing it (killed, a power cut) is no
    // other editor: it is removed and the lock taken again.
    static Presa prendi(const std::filesystem::path& cartella_programma, const SpazioLibero& spazio_libero);
    virtual ~BloccoCartella() = default;
};

// Compacts database.mdb of the program folder into dbtmp.tmp beside it when its free
// pages are over a tenth of the file, then puts the copy in its place with one atomic rename: the database is never removed before its
// replacement is complete. A folder that another editor holds is never compacted, as
// the rename would leave that editor writing to the replaced file.
base::Risultato<EsitoCompattazione> compatta_database(const std::filesystem::path& cartella_programma,
                                                      const QString& password, const SpazioLibero& spazio_libero,
                                                      bool cartella_in_uso = false);

struct OpzioniAvvio {
    std::filesystem::path cartella_programma;
    SpazioLibero spazio_libero = spazio_libero_disco;
    ProvaScrittura scrivibile = scrivibile_dal_sistema;
    std::function<void(const QString&)> traccia;  // told the name of each step as it starts
};

class BloccoCartella;

// The program-wide values the start-up sets.
struct ValoriProgramma {
    QString testo_informazioni;
    std::filesystem::path cartella_programma;
    std::shared_ptr<BloccoCartella> blocco;  // held while the program runs; null when another editor holds it
    // The folder cannot be written, or another editor has it: the database is open
    // read-only, nothing is compacted, upgraded or copied, and no change is made.
    bool sola_lettura = false;
};

// Runs the start-up in its order. Only a database that cannot be opened stops it (the
// error is returned; an empty message when the author chose to end, already told why);
// a compaction or an upgrade that fails is told to the author and the start-up goes on
// with the database as it was.
base::Esito esegui_avvio(const OpzioniAvvio& opzioni, base::StatoLavoro& stato, db::Archivio& archivio,
                         base::ServizioDialoghi& dialoghi, ValoriProgramma& valori);

}  // namespace app
