// The one-time database upgrades run at start-up, each marked by a row of tabella_oggetti.
#pragma once

#include "base/esito.h"
#include "db/archivio.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

namespace app {

// Runs every upgrade whose marker row is missing, in the order 4, 402, 403. Each
// marker row is stored in the same transaction as its steps, so an upgrade that
// fails leaves nothing behind and is tried again at the next start. The messages
// of the upgrades that failed are returned; the others are kept.
QStringList esegui_aggiornamenti(db::Archivio& archivio, const std::filesystem::path& cartella_programma,
                                 const std::function<void(const QString&)>& traccia = {});

// The marker texts, in the order they run.
QStringList marcatori_aggiornamento();
// The one lookup of the markers present, with one parameter per marker text.
QString ricerca_marcatori();

// The import of the towed-stock types of help/treno.dat that the catalogue lacks.
base::Esito salva_nuovi_tipo_mezzi_rimorchiati(db::Archivio& archivio, const std::filesystem::path& cartella_programma);

}  // namespace app
