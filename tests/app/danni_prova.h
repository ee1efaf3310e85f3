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

// The file's bytes, its page size, and the first leaf page (counted from 1) of the table or index nome.
struct FogliaDelFile {
    QByteArray byte;
    qsizetype misura = 0;
    qint64 pagina = 0;
};
inline FogliaDelFile prima_foglia(const std::filesystem::path& file, const char* nome)
{
    FogliaDelFile foglia;
    {
        db::Archivio lettore;
        EXPECT_TRUE(lettore.apri(file, db::Archivio::Accesso::sola_lettura));
        auto p = lettore.interroga(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' LIMIT 1"),
                                   {QString::fromLatin1(nome)});
        EXPECT_TRUE(p && !p->empty());
        foglia.pagina = p && !p->empty() ? p->front().valore(0).toLongLong() : 0;
    }
    QFile f(QString::fromStdString(file.string()));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    foglia.byte = f.readAll();
    foglia.misura = uchar(foglia.byte.at(16)) << 8 | uchar(foglia.byte.at(17));
    return foglia;
}

// The file with one row of a table given another value in its page, so that it no longer matches its
// index: every page reads, only the full check fails.
inline QByteArray riga_fuori_dal_suo_indice(const std::filesystem::path& file)
{
    auto [byte, misura, pagina] = prima_foglia(file, "prova_indice");
    const qsizetype dove = byte.indexOf("chiave-0042", (pagina - 1) * misura);
    EXPECT_GE(dove, (pagina - 1) * misura);
    EXPECT_LT(dove, pagina * misura);
    byte[dove + 10] = '9';  // chiave-0049, in the table only
    return byte;
}

// The file with the entry of an index over one whole-number column that holds valore told 0 instead, so that the index
// no longer matches its table: every page reads, a query through the index finds no row of valore, and only the full
// check fails. The entry is read from the index's first leaf page (one page holds a small table's index).
inline QByteArray indice_fuori_dalla_sua_tabella(const std::filesystem::path& file, const char* indice, int valore)
{
    auto [byte, misura, pagina] = prima_foglia(file, indice);
    const qsizetype inizio = (pagina - 1) * misura;
    const qsizetype testa = inizio + (pagina == 1 ? 100 : 0);
    EXPECT_EQ(uchar(byte.at(testa)), 0x0a) << "a leaf page of an index";
    const int celle = uchar(byte.at(testa + 3)) << 8 | uchar(byte.at(testa + 4));
    for (int c = 0; c < celle; ++c) {
        // A cell: its payload's length (one byte, for so short a record), then the record: its header's length, the
        // column's type, the key's, and then their values. Type 9 is the value 1 with no byte; type 1 one byte.
        const qsizetype cella = inizio + (uchar(byte.at(testa + 8 + 2 * c)) << 8 | uchar(byte.at(testa + 9 + 2 * c)));
        const qsizetype record = cella + 1;
        const qsizetype tipo = record + 1;
        const qsizetype valori = record + uchar(byte.at(record));
        if (uchar(byte.at(tipo)) == 9 && valore == 1) {
            byte[tipo] = 8;  // the value 0, with no byte either
            return byte;
        }
        if (uchar(byte.at(tipo)) == 1 && uchar(byte.at(valori)) == valore) {
            byte[valori] = 0;
            return byte;
        }
    }
    ADD_FAILURE() << "no entry of " << valore << " in " << indice;
    return byte;
}

}  // namespace prova
