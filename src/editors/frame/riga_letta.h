// A change rewrites only the row the window read: the stored row, read again by its key, is compared with it first.
#pragma once

#include "base/esito.h"
#include "db/archivio.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace editors {

// The row of `tabella` whose `chiave` is `id`, every column; no value when there is none.
base::Risultato<std::optional<db::Riga>> leggi_riga(db::Archivio& archivio, const QString& tabella, const QString& chiave,
                                                    const QVariant& id);

// Ok when the stored row still holds, column by column, what `letta` held when the window read it; otherwise the
// one refusal every window gives: the row is gone, or another window or program changed it since. Run it inside
// the change's own transaction, so that nobody writes between the test and the change.
base::Esito riga_come_letta(db::Archivio& archivio, const QString& tabella, const QString& chiave, const QVariant& id,
                            const db::Riga& letta);

// The two refusals, as the author reads them.
extern const QString testo_riga_mancante;
extern const QString testo_riga_cambiata;

}  // namespace editors
