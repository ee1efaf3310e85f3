// The test that a change still finds the row as the window read it.
#include "editors/frame/riga_letta.h"

namespace editors {

const QString testo_riga_mancante = QStringLiteral(
    "La riga mostrata non è più nell'archivio (un'altra finestra o un altro programma l'ha eliminata, "
    "o la modifica che l'aveva salvata è stata annullata): nulla è stato scritto. "
    "Spostare la posizione o scegliere di nuovo la riga per rileggere l'archivio.");
const QString testo_riga_cambiata = QStringLiteral(
    "La riga mostrata è stata cambiata da un'altra finestra o da un altro programma dopo che questa finestra l'ha letta: "
    "nulla è stato scritto e il cambiamento fatto altrove resta. "
    "Spostare la posizione o scegliere di nuovo la riga per rileggerla prima di cambiarla.");

base::Risultato<std::optional<db::Riga>> leggi_riga(db::Archivio& archivio, const QString& tabella, const QString& chiave,
                                                    const QVariant& id)
{
    using R = base::Risultato<std::optional<db::Riga>>;
    auto righe = archivio.interroga(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE ") + chiave + QStringLiteral(" = ?"),
                                    {id});
    if (!righe) return R::errore(righe.messaggio());
    if (righe->empty()) return std::optional<db::Riga>();
    return std::optional<db::Riga>(righe->front());
}

base::Esito riga_come_letta(db::Archivio& archivio, const QString& tabella, const QString& chiave, const QVariant& id,
                            const db::Riga& letta)
{
    auto ora = leggi_riga(archivio, tabella, chiave, id);
    if (!ora) return base::Esito::errore(ora.messaggio());
    if (!ora->has_value()) return base::Esito::errore(testo_riga_mancante);
    const db::Riga& r = **ora;
    // Every column the window read, by the stored texts: a value read twice from one column compares equal
    // whatever type the driver gave it.
    bool uguale = true;
    for (int i = 0; uguale && i < letta.conta(); ++i)
        uguale = r.contiene(letta.nome(i)) && db::testo_valore(r[letta.nome(i)]) == db::testo_valore(letta.valore(i));
    if (!uguale) return base::Esito::errore(testo_riga_cambiata);
    return base::Esito::ok();
}

}  // namespace editors
