// The choice of a version-2 scenario: the names read from the train file's name, the line file beside it, and the checks against what is stored.
#pragma once

#include "base/esito.h"
#include "editors/settings_import/import/stato_importazione.h"

#include <QString>
#include <optional>

namespace base {
class ServizioDialoghi;
}
namespace db {
class Archivio;
}

namespace editors::importazione {

inline constexpr const char* titolo_importazione_treno = "Importazione treno";

// The names and the line file's path of a train file "prefix_number-.txt"; the prefix
// is one end name or two joined by "_". The names are checked as the line and train
// editors check typed names, since they become file names. The failure's message
// is the whole text the author is shown.
base::Risultato<SceltaV2> analizza_percorso_treno(const QString& percorso);

// The whole choice of a chosen path: names, the line file, a train already stored
// (refused), a line already stored (asked whether to replace it). Each refusal is
// shown here; none for an empty path (a cancelled dialog).
std::optional<SceltaV2> scegli_file_treno(db::Archivio& archivio, base::ServizioDialoghi& dialoghi, const QString& percorso);

}  // namespace editors::importazione
