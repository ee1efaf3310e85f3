// The train tables, free of widgets: a new train with its default rows, modify, the towed-row removal, delete and copy.
#pragma once

#include "base/esito.h"
#include "editors/train/treno_dati.h"

#include <QString>
#include <array>
#include <cstdint>

namespace db {
class Archivio;
}

namespace editors {

// Whether the line already has a train of this number (the database's text equality).
base::Risultato<bool> treno_presente(db::Archivio& archivio, const QString& n_treno, std::int64_t idlinea);

// The rows every new train starts with: first and last station, settings, one voltage
// point, speed 30 and adhesion 90 at position 0.
base::Esito crea_righe_predefinite(db::Archivio& archivio, std::int64_t idtreno, std::int64_t idlinea);

// The Treno row, its towed rows and its default rows, all or nothing; the new idtreno.
base::Risultato<std::int64_t> salva_nuovo_treno(db::Archivio& archivio, const CaselleTreno& caselle);

// The stored traction unit's name; an empty text when the train is not stored.
base::Risultato<QString> mezzo_memorizzato(db::Archivio& archivio, std::int64_t idtreno);
base::Risultato<int> conta_mezzi_rimorchiati(db::Archivio& archivio, std::int64_t idtreno);

// The row keys (id_mezzi) the window shows, row by row; empty for a row not stored.
using ChiaviRighe = std::array<QString, righe_composizione>;

// Rewrites the Treno row and the towed rows from the boxes, all or nothing. With
// `elimina_rimorchiati` every stored towed row goes first (a change of class);
// otherwise a shown stored row whose type the author emptied is removed. The rows
// left are numbered 1, 2, ... in window order.
base::Esito modifica_treno(db::Archivio& archivio, std::int64_t idtreno, const CaselleTreno& caselle,
                           const ChiaviRighe& chiavi, bool elimina_rimorchiati);

// Every towed row of the train; how many there were.
base::Risultato<int> elimina_mezzi_rimorchiati_treno(db::Archivio& archivio, std::int64_t idtreno);

// Removes the stored row shown as row `riga` (1 to 4) and moves each following stored row up one place.
base::Esito elimina_riga_rimorchiata(db::Archivio& archivio, const ChiaviRighe& chiavi, int riga);

// The Treno row, then every row of the eight train-keyed tables, all or nothing.
base::Esito elimina_treno(db::Archivio& archivio, std::int64_t idtreno);

struct TrenoCopiato {
    std::int64_t idtreno = 0;
    std::int64_t oggetti_copiati = 0;  // rows added to the eight train-keyed tables
};

// A new train of this number on the source's line with its traction unit, holding a
// copy of every row the source owns; station tracks refer to the new stations. All or
// nothing. The caller has refused a number the line already has.
base::Risultato<TrenoCopiato> copia_treno(db::Archivio& archivio, std::int64_t sorgente, const QString& n_treno);

}  // namespace editors
