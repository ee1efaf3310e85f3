// The handlers that turn the records of a version-2 scenario into rows: one per record kind, and the three rows every import ends with.
#pragma once

#include "base/esito.h"
#include "editors/settings_import/import/regole_v2.h"
#include "editors/settings_import/import/stato_importazione.h"

#include <QStringView>
#include <array>

namespace db {
class Archivio;
}

namespace editors::importazione {

// Runs the handler of a record whose values are in the state; `voce` is its keyword item.
// Fails for a record that needs the new line or train before the length record made
// them, for a text that holds a comma, and for a station type not in the catalogue.
base::Esito esegui_gestore(Gestore gestore, StatoImportazioneV2& stato, db::Archivio& archivio, QStringView voce);

// The rows that follow the train file: the towed stock, the line voltage point and the default settings.
base::Esito importa_rotabili_rimorchiati(const StatoImportazioneV2& stato, db::Archivio& archivio);
base::Esito importa_tensione_linea(const StatoImportazioneV2& stato, db::Archivio& archivio);
base::Esito importa_impostazioni(const StatoImportazioneV2& stato, db::Archivio& archivio);

// The lines of a board text, each between an opening and a closing parenthesis, paired
// by their order; a group without its closing one runs to the end of the text, one
// whose closing parenthesis comes first is empty.
std::array<QString, 3> dividi_testo_cartello(const QString& testo);

// 50 times the position divided by 50, rounded to the nearest whole number, halves to the even one.
std::int64_t arrotonda_a_50(std::int32_t posizione);

}  // namespace editors::importazione
