// The lines of the train (or line) source file that begin with one keyword, as the export writes them from the test's database.
#pragma once

#include "base/stato_lavoro.h"
#include "db/archivio.h"
#include "scenario/sezioni/contesto_sezioni.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace doppi {

inline QStringList righe_esportate(db::Archivio& archivio, const base::StatoLavoro& stato, const QString& parola, bool linea = false)
{
    QStringList righe;
    scenario::ContestoSezioni c(archivio, stato, righe);
    // Only the kind's own writer: the test database lacks the tables of the others.
    for (const auto& sezione : linea ? scenario::sezioni_linea() : scenario::sezioni_treno())
        if (sezione.scrivi && QString::fromUtf8(sezione.parole_chiave) == parola) sezione.scrivi(c);
    EXPECT_TRUE(c.errore().isEmpty()) << c.errore().toStdString();
    righe.removeAll(QString());
    return righe;
}

}  // namespace doppi
