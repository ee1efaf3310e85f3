// The light signals of a train in segnali and segnali_uc: read one position, and add, rewrite or remove a signal with its rows in one transaction.
#pragma once

#include "base/esito.h"
#include "db/archivio.h"
#include "editors/signals/modello/caselle_segnale.h"
#include "editors/signals/modello/segnale_luminoso.h"

#include <cstdint>
#include <optional>

namespace segnali {

// The train's signal at a position with its side rows and SCMT row (rows of other kinds there are not its own).
base::Risultato<std::optional<SegnaleLuminoso>> leggi_segnale(db::Archivio& archivio, std::int64_t id_treno, double posizione);
// Whether the train already has a signal at the position.
base::Risultato<bool> posizione_occupata(db::Archivio& archivio, std::int64_t id_treno, double posizione);

// A new signal: the segnali row, its side rows and its SCMT row; the key the database gave it.
base::Risultato<std::int64_t> inserisci_segnale(db::Archivio& archivio, std::int64_t id_treno, const SegnaleLuminoso& s);
// The signal of key s.id, which stood at `precedente`: the row rewritten in place; its side rows follow it and become
// what `s` holds (a side without extras keeps no row); its SCMT row is rewritten, added, or kept at 0 when none is asked.
// `letta`: the segnali row as the window read it; one gone or changed since is refused as every editor window refuses
// it, and nothing is written.
base::Esito modifica_segnale(db::Archivio& archivio, std::int64_t id_treno, double precedente, const SegnaleLuminoso& s,
                             const std::optional<db::Riga>& letta = std::nullopt);
// The signal of that key and its side and SCMT rows at its position; a level-crossing signal's row there stays.
base::Esito elimina_segnale(db::Archivio& archivio, std::int64_t id_treno, std::int64_t id, double posizione,
                            const std::optional<db::Riga>& letta = std::nullopt);

// The lookup texts the window shows, read once.
base::Risultato<TestiElenchi> leggi_elenchi(db::Archivio& archivio);

}  // namespace segnali
