// The save, modify, copy and delete of a track plan element, headless: checks, tests and the write, with the outcome the window shows.
#pragma once

#include "db/archivio.h"
#include "editors/track_plan/elementi.h"

#include <cstdint>
#include <optional>

namespace editors::planimetria {

// What an action came to; the window picks the box to show by it.
enum class Riuscita : std::uint8_t {
    memorizzato,     // the row was written (or deleted)
    campi_errati,    // the list of invalid fields; nothing written
    rifiutato,       // an overlap test found a row; nothing written
    fuori_linea,     // the start lies before 0 or beyond the line's end; nothing written
    non_numerico,    // a copy's answer that is no number; nothing written, nothing exported
    riga_mancante,   // the row to change or delete is no longer stored, or was changed elsewhere since it was read
    errore_archivio, // the database failed; nothing written
};

struct EsitoAzione {
    Riuscita riuscita = Riuscita::memorizzato;
    QString messaggio;       // the text of the box to show; empty after a success
    std::int64_t id = 0;     // the key of the written row
    int inizio = 0;          // its start
};

// What the action acts on: the line, its length, the window's boxes (checked and rewritten in
// place, as the window shows them after the action) and the view position.
struct Richiesta {
    Elemento elemento = Elemento::curva;
    std::int64_t id_linea = 0;
    int lunghezza_linea = 0;
    CampiElemento campi;
    QString posizione_vista;  // the track-count point is placed where the view is
    // The row to modify as the window read it: one gone or changed since is refused as every editor window
    // refuses it, and nothing is written.
    std::optional<db::Riga> letta;
};

inline const QString titolo_campi = QStringLiteral("Inserire correttamente i seguenti dati:");
inline const QString testo_non_numerico = QStringLiteral("Inserire un valore numerico");
QString testo_fuori_linea(int lunghezza_linea);

// Save (`id` empty) or modify of the row `id`: field checks, rounded start, end and stretch, overlap tests, write.
EsitoAzione salva_elemento(db::Archivio& archivio, Richiesta& richiesta, std::optional<std::int64_t> id = std::nullopt);
// A new row from the boxes at the start `risposta` rounds to; the source row is neither read nor changed.
EsitoAzione copia_elemento(db::Archivio& archivio, Richiesta& richiesta, const QString& risposta);
// The row `id`; `letta` as for a modify.
EsitoAzione elimina(db::Archivio& archivio, std::int64_t id, const std::optional<db::Riga>& letta = std::nullopt);

// The target the view walks back to after a save or modify at `inizio`: start + K − 17.
int obiettivo_dopo_salvataggio(Elemento elemento, int inizio);

}  // namespace editors::planimetria
