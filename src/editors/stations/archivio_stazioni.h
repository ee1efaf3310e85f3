// The station rows headless: the station type catalogue, the station that covers a position, and save, modify, copy and delete of a station with its track rows, each in one transaction.
#pragma once

#include "base/esito.h"
#include "db/archivio.h"
#include "editors/stations/stazione.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace editors::stazioni {

// One type of the catalogue `stazioni`.
struct TipoStazione {
    QString id;          // id_stazione
    QString nome;        // stazione
    int codice_schema = -1;  // n_stazione: the layout code the preview draws
    int binari = 0;
    bool binario_unico = false;
};

inline const QString testo_archivio_vuoto = QStringLiteral("L'archivio stazioni è vuoto!");

// The types that match the kind, points speed and building chosen by Option1 .. Option7, in the table's order.
base::Risultato<std::vector<TipoStazione>> tipi_stazione(db::Archivio& archivio, const std::array<bool, numero_opzioni + 1>& opzioni);
// The catalogue row of a key; nothing when there is none.
base::Risultato<std::optional<TipoStazione>> tipo_stazione(db::Archivio& archivio, const QString& id);

// The station that covers the view position p, loaded into the fields: a terminus head reaches its length
// on both sides, any other station half of it. Tracks without a row, and the SCMT settings when track 1
// has none, keep what `c` held. The station's row, or nothing (and `c` untouched) when no station covers p.
base::Risultato<std::optional<db::Riga>> carica_stazione(db::Archivio& archivio, std::int64_t id_treno, double p, CampiStazione& c);

// What an action came to; the window picks the box to show by it.
enum class Riuscita : std::uint8_t {
    memorizzato,      // written (or deleted)
    campi_errati,     // the list of invalid fields; nothing written
    rifiutato,        // another station of the train at the position; nothing written
    riga_mancante,    // the station shown is no longer stored, or was changed elsewhere since it was read
    errore_archivio,  // the database failed; nothing written
};

struct EsitoStazione {
    Riuscita riuscita = Riuscita::memorizzato;
    QString messaggio;      // the text of the box to show; empty after a success
    std::int64_t id = 0;    // the key of the written station row
    double posizione = 0;   // its position
};

inline const QString testo_posizione_rifiutata = QStringLiteral("La posizione dell' oggetto non può essere accettata !");
inline const QString titolo_cambia_posizione = QStringLiteral("Variazione posizione della stazione");
inline const QString domanda_cambia_posizione = QStringLiteral("Si desidera cambiare anche la posizione della stazione?");

// The questions an action may ask, answered by the window.
struct Domande {
    std::function<bool()> stazione_lunga;    // Yes keeps a length above 1000 m
    std::function<bool()> cambia_posizione;  // Yes moves a changed station to the view's cell
};

// What every action acts on: the train, the window's fields (normalised and rewritten in place as the window
// then shows them) and the view position.
struct Richiesta {
    std::int64_t id_treno = 0;
    CampiStazione& campi;
    QString posizione_vista;
    const Domande& domande;
};

// A new station row at posizione_oggetto and a track row for each track with data.
EsitoStazione salva_stazione(db::Archivio& archivio, Richiesta& r);
// The station id_oggetto rewritten with its five track rows (each edited, or added when missing);
// `posizione_memorizzata` is its position as loaded, `letta` its row as the window read it: a row gone or changed
// since is refused as every editor window refuses it, and nothing is written.
EsitoStazione modifica_stazione(db::Archivio& archivio, Richiesta& r, const QString& posizione_memorizzata,
                                const std::optional<db::Riga>& letta = std::nullopt);
// A new station from the fields at the 50-m cell of `risposta` (already known to be a number), with the
// track rows of the tracks with data; the fields keep showing the source station.
EsitoStazione copia_stazione(db::Archivio& archivio, Richiesta& r, const QString& risposta);
// The station row and every track row of the train that points to it; `letta` as for a change.
EsitoStazione elimina_stazione(db::Archivio& archivio, std::int64_t id_treno, std::int64_t id,
                               const std::optional<db::Riga>& letta = std::nullopt);

}  // namespace editors::stazioni
