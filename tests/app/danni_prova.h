// Damage a test makes in a database file at rest: what only the engine's full check finds.
#pragma once

#include "db/archivio.h"

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

#include <filesystem>

namespace prova {

// A table with an index over its keys "chiave-0000" to "chiave-0099", for riga_fuori_dal_suo_indice.
inline void crea_tabella_con_indice(db::Archivio& archivio)
{
    ASSERT_TRUE(archivio.esegui_script(QStringLiteral("CREATE TABLE prova_indice (id INTEGER PRIMARY KEY, chiave TEXT);"
                                                      "CREATE INDEX prova_indice_chiave ON prova_indice (chiave)")));
    for (int k = 0; k < 100; ++k)
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO prova_indice (chiave) VALUES (?)"),
                                    {QStringLiteral("chiave-%1").arg(k, 4, 10, QLatin1Char('0'))}));
}

// The file with one row of a table given another value in its page, so that it no longer matches its
// index: every page reads, only the full check fails.
inline QByteArray riga_fuori_dal_suo_indice(const std::filesystem::path& file)
{
    qint64 pagina = 0;
    {
        db::Archivio lettore;
        EXPECT_TRUE(lettore.apri(file, db::Archivio::Accesso::sola_lettura));
        auto p = lettore.interroga(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'prova_indice' AND pagetype = 'leaf' LIMIT 1"));
        EXPECT_TRUE(p && !p->empty());
        pagina = p && !p->empty() ? p->front().valore(0).toLongLong() : 0;
    }
    QFile f(QString::fromStdString(file.string()));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray byte = f.readAll();
    const qsizetype misura = uchar(byte.at(16)) << 8 | uchar(byte.at(17));
    const qsizetype dove = byte.indexOf("chiave-0042", (pagina - 1) * misura);
    EXPECT_GE(dove, (pagina - 1) * misura);
    EXPECT_LT(dove, pagina * misura);
    byte[dove + 10] = '9';  // chiave-0049, in the table only
    return byte;
}

}  // namespace prova
