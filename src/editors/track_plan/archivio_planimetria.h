// The rows of planimetria as the track plan editors read and write them: grid, lookup, overlap tests, insert, change, delete.
#pragma once

#include "base/esito.h"
#include "db/archivio.h"
#include "editors/track_plan/elementi.h"

#include <cstdint>
#include <optional>

namespace editors::planimetria {

// The condition that picks the rows of a kind, with one "?" for parola_del_tipo: curves by the
// first five letters "curva", track-count points by both spellings "binari" and "binario".
QString condizione_del_tipo(Elemento elemento);
QString parola_del_tipo(Elemento elemento);

// The rows of a kind of the line, id_planimetria and posizione_inizio, by start.
base::Risultato<db::Righe> righe_griglia(db::Archivio& archivio, Elemento elemento, std::int64_t id_linea);

// The element a window shows at `posizione`: curves and S-curves that cover it (start included,
// end excluded), a junction less than 25 m away, a track-count point exactly there; the first by start.
base::Risultato<std::optional<db::Riga>> elemento_alla_posizione(db::Archivio& archivio, Elemento elemento, std::int64_t id_linea,
                                                                 double posizione);

// The kind's overlap tests, in their order, one query each; true at the first that finds a row.
// `escluso`: the row being changed, which never conflicts with itself.
base::Risultato<bool> sovrapposto(db::Archivio& archivio, Elemento elemento, std::int64_t id_linea, const Estensione& estensione,
                                  std::optional<std::int64_t> escluso);

// Writes the kind's columns, and only those, of a new row (its key back) or of the row `id`.
base::Risultato<std::int64_t> inserisci_elemento(db::Archivio& archivio, Elemento elemento, std::int64_t id_linea,
                                                 const CampiElemento& campi, const Estensione& estensione);
// False when no row has that key any more.
base::Risultato<bool> modifica_elemento(db::Archivio& archivio, std::int64_t id, Elemento elemento, std::int64_t id_linea,
                                        const CampiElemento& campi, const Estensione& estensione);
base::Risultato<bool> elimina_elemento(db::Archivio& archivio, std::int64_t id);
base::Risultato<bool> esiste_elemento(db::Archivio& archivio, std::int64_t id);

}  // namespace editors::planimetria
