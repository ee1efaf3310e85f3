// The element actions: one road for save, modify and copy, differing only in where the start comes from and what is left out.
#include "editors/track_plan/azioni.h"

#include "base/numeri.h"
#include "editors/track_plan/archivio_planimetria.h"
#include "editors/track_plan/controlli.h"
#include "editors/frame/riga_letta.h"

namespace editors::planimetria {
namespace {

const QString a_capo = QStringLiteral("\r\n");

EsitoAzione esito(Riuscita r, QString messaggio) { return {r, std::move(messaggio), 0, 0}; }
EsitoAzione errore(const QString& messaggio) { return esito(Riuscita::errore_archivio, messaggio); }

EsitoAzione campi_errati(const QStringList& righe)
{
    QString testo = titolo_campi + a_capo;
    for (const QString& r : righe) testo += r + a_capo;
    return esito(Riuscita::campi_errati, testo);
}

// The row to change still stored, and as the window read it when it says how it read it.
std::optional<EsitoAzione> riga_non_come_letta(db::Archivio& archivio, std::int64_t id, const std::optional<db::Riga>& letta)
{
    if (letta) {
        const base::Esito e = riga_come_letta(archivio, QStringLiteral("planimetria"), QStringLiteral("id_planimetria"),
                                              QVariant(static_cast<qint64>(id)), *letta);
        if (!e) return esito(Riuscita::riga_mancante, e.messaggio);
        return std::nullopt;
    }
    auto presente = esiste_elemento(archivio, id);
    if (!presente) return errore(presente.messaggio());
    if (!*presente) return esito(Riuscita::riga_mancante, testo_riga_mancante);
    return std::nullopt;
}

// The tests and the write once the start is known: bounds of the line, overlaps, then the row.
EsitoAzione scrivi(db::Archivio& archivio, const Richiesta& r, int inizio, std::optional<std::int64_t> id)
{
    if (inizio < 0 || inizio > r.lunghezza_linea) return esito(Riuscita::fuori_linea, testo_fuori_linea(r.lunghezza_linea));
    const Estensione e = estendi(r.elemento, inizio, r.campi);
    auto conflitto = sovrapposto(archivio, r.elemento, r.id_linea, e, id);
    if (!conflitto) return errore(conflitto.messaggio());
    if (*conflitto) return esito(Riuscita::rifiutato, QString::fromUtf8(descrizione(r.elemento).rifiuto));
    EsitoAzione fatto{Riuscita::memorizzato, {}, 0, inizio};
    if (id) {
        auto cambiata = modifica_elemento(archivio, *id, r.elemento, r.id_linea, r.campi, e);
        if (!cambiata) return errore(cambiata.messaggio());
        if (!*cambiata) return esito(Riuscita::riga_mancante, testo_riga_mancante);
        fatto.id = *id;
    } else {
        auto nuovo = inserisci_elemento(archivio, r.elemento, r.id_linea, r.campi, e);
        if (!nuovo) return errore(nuovo.messaggio());
        fatto.id = *nuovo;
    }
    return fatto;
}

}  // namespace

QString testo_fuori_linea(int lunghezza_linea)
{
    return QStringLiteral("La posizione deve essere compresa tra 0 e la lunghezza della linea (%1 metri) !").arg(lunghezza_linea);
}

EsitoAzione salva_elemento(db::Archivio& archivio, Richiesta& r, std::optional<std::int64_t> id)
{
    // One transaction from the test of the row to its change: nobody writes between them.
    db::Archivio::Transazione transazione(archivio);
    // A row gone or changed since it was loaded is told apart from a refusal.
    if (id)
        if (auto e = riga_non_come_letta(archivio, *id, r.letta)) return *e;
    const QStringList righe = controlla_campi(r.elemento, r.campi);
    if (!righe.isEmpty()) return campi_errati(righe);
    // The track-count point goes where the view is; the others where their position box says.
    const int inizio = arrotonda_posizione_oggetto(r.elemento, r.elemento == Elemento::binari ? QStringView(r.posizione_vista)
                                                                                              : QStringView(r.campi.posizione_oggetto));
    r.campi.posizione_oggetto = QString::number(inizio);
    EsitoAzione fatto = scrivi(archivio, r, inizio, id);
    if (fatto.riuscita == Riuscita::memorizzato)
        if (auto e = transazione.conferma(); !e) return errore(e.messaggio);
    return fatto;
}

EsitoAzione copia_elemento(db::Archivio& archivio, Richiesta& r, const QString& risposta)
{
    const auto letta = base::numero_digitato(risposta);
    if (!letta) return esito(Riuscita::non_numerico, testo_non_numerico);
    // The start is judged as a number before it becomes a whole one: no answer can overflow it.
    const double risposta_numero = *letta;
    const double inizio_copia = base::arrotonda(risposta_numero / 50) * 50;
    if (!(inizio_copia >= 0 && inizio_copia <= r.lunghezza_linea))
        return esito(Riuscita::fuori_linea, testo_fuori_linea(r.lunghezza_linea));
    const int inizio = arrotonda_copia(risposta_numero);
    const QStringList righe = controlla_campi(r.elemento, r.campi, Verifica::copia, inizio);
    if (!righe.isEmpty()) return campi_errati(righe);
    return scrivi(archivio, r, inizio, std::nullopt);
}

EsitoAzione elimina(db::Archivio& archivio, std::int64_t id, const std::optional<db::Riga>& letta)
{
    db::Archivio::Transazione transazione(archivio);
    if (auto e = riga_non_come_letta(archivio, id, letta)) return *e;
    auto eliminata = elimina_elemento(archivio, id);
    if (!eliminata) return errore(eliminata.messaggio());
    if (!*eliminata) return esito(Riuscita::riga_mancante, testo_riga_mancante);
    if (auto e = transazione.conferma(); !e) return errore(e.messaggio);
    return {Riuscita::memorizzato, {}, id, 0};
}

int obiettivo_dopo_salvataggio(Elemento elemento, int inizio) { return inizio + descrizione(elemento).costante - 17; }

}  // namespace editors::planimetria
