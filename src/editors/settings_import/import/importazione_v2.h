// The import of a version-2 scenario: both files read and stored in one transaction, then the export that keeps or undoes it.
#pragma once

#include "editors/settings_import/import/stato_importazione.h"

#include <QString>
#include <cstdint>

namespace base {
class Esportazione;
class ServizioDialoghi;
struct StatoLavoro;
}  // namespace base
namespace db {
class Archivio;
}

namespace editors::importazione {

enum class EsitoImportazione : std::uint8_t {
    non_versione_2,  // no line file, or no "[generale]" in it: nothing read
    rifiutata,       // a damaged file or a refused value: nothing stored
    annullata,       // stored, then undone by the compile of the export
    effettuata,      // stored and exported
};

struct RisultatoImportazione {
    EsitoImportazione esito = EsitoImportazione::rifiutata;
    QString messaggio;  // why it was refused
    std::int64_t id_linea = 0;
    std::int64_t id_treno = 0;
};

// Reads the line file, then the train file, and writes every row they give, with the
// towed stock, the voltage point and the default settings: all of it or, when
// anything fails, nothing. No export.
RisultatoImportazione importa_scenario_v2(db::Archivio& archivio, const SceltaV2& scelta);

// The click of "Importa": the import, then the imported line and train made current,
// the export with its checkpoint, and the author told how it ended.
EsitoImportazione esegui_importazione(db::Archivio& archivio, base::StatoLavoro& stato, base::Esportazione& esportazione,
                                      base::ServizioDialoghi& dialoghi, const SceltaV2& scelta);

}  // namespace editors::importazione
