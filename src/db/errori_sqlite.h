// The engine's result codes in the author's words: what happened to the file or to the statement.
#pragma once

#include <QString>

namespace db {

// What a result code of the engine (primary or extended) says happened, as a clause to follow
// the caller's own words: lowercase, without a final stop. A code the table lacks is told by its number.
QString testo_codice_sqlite(int codice);

}  // namespace db
