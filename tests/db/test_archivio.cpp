// The database layer: bound parameters, rows by name, transactions and copies.
#include "db/archivio.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ArchivioProva : ::testing::Test {
    QTemporaryDir cartella;
    db::Archivio archivio;
    std::filesystem::path file(const char* nome) const { return std::filesystem::path(cartella.path().toStdString()) / nome; }
    void SetUp() override
    {
        ASSERT_TRUE(archivio.apri(file("database.mdb")));
        ASSERT_TRUE(archivio.esegui_script(QStringLiteral(
            "CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, nome TEXT COLLATE NOCASE DEFAULT '', v NUMERIC DEFAULT 0)")));
    }
};

TEST_F(ArchivioProva, ValoriLegatiERilettiPerNomeSenzaRiguardoAlleMaiuscole)
{
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome, v) VALUES (?, ?)"), {QStringLiteral("x'); DROP TABLE t;--"), QStringLiteral("075")}));
    EXPECT_EQ(archivio.ultimo_id(), 1);
    auto righe = archivio.interroga(QStringLiteral("SELECT * FROM t WHERE nome = ?"), {QStringLiteral("X'); drop TABLE t;--")});
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe->size(), 1u);
    EXPECT_EQ((*righe)[0].intero(u"V"), 75);
    EXPECT_EQ((*righe)[0].testo(u"v"), QStringLiteral("75"));
    EXPECT_FALSE((*righe)[0].contiene(u"assente"));
    EXPECT_EQ((*righe)[0].testo(u"assente"), QString());
}

TEST_F(ArchivioProva, NumeriInteriNonDiventanoTestoConDecimali)
{
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (v) VALUES (?)"), {400.0}));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (v) VALUES (?)"), {0.6}));
    auto righe = archivio.interroga(QStringLiteral("SELECT v FROM t ORDER BY id"));
    ASSERT_TRUE(righe);
    EXPECT_EQ((*righe)[0].testo(u"v"), QStringLiteral("400"));
    EXPECT_EQ((*righe)[1].testo(u"v"), QStringLiteral("0.6"));
}

TEST_F(ArchivioProva, TransazioneNonConfermataSiAnnulla)
{
    {
        db::Archivio::Transazione t(archivio);
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('a')")));
    }
    {
        db::Archivio::Transazione t(archivio);
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('b')")));
        ASSERT_TRUE(t.conferma());
    }
    auto righe = archivio.interroga(QStringLiteral("SELECT nome FROM t"));
    ASSERT_EQ(righe->size(), 1u);
    EXPECT_EQ((*righe)[0].testo(u"nome"), QStringLiteral("b"));
}

TEST_F(ArchivioProva, CopiaERipristino)
{
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('prima')")));
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("DELETE FROM t")));
    ASSERT_TRUE(archivio.ripristina_da(file("DATABASE.bak")));
    auto righe = archivio.interroga(QStringLiteral("SELECT nome FROM t"));
    ASSERT_EQ(righe->size(), 1u);
    EXPECT_EQ((*righe)[0].testo(u"nome"), QStringLiteral("prima"));
}

TEST_F(ArchivioProva, ValOrdinaINumeriDeiTreni)
{
    for (const char* n : {"10", "9", "2a"})
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES (?)"), {QString::fromLatin1(n)}));
    auto righe = archivio.interroga(QStringLiteral("SELECT nome FROM t ORDER BY val(nome)"));
    ASSERT_EQ(righe->size(), 3u);
    EXPECT_EQ((*righe)[0].testo(u"nome"), QStringLiteral("2a"));
    EXPECT_EQ((*righe)[2].testo(u"nome"), QStringLiteral("10"));
}

TEST(Archivio, FileCheNonEUnArchivioDaUnMessaggio)
{
    QTemporaryDir cartella;
    const auto percorso = std::filesystem::path(cartella.path().toStdString()) / "database.mdb";
    { FILE* f = fopen(percorso.string().c_str(), "wb"); fputs("non sono un archivio, davvero no, proprio per niente........", f); fclose(f); }
    db::Archivio archivio;
    const auto esito = archivio.apri(percorso);
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.messaggio.startsWith(QStringLiteral("Impossibile aprire l'archivio")));
}

}  // namespace
