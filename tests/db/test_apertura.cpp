// Opening database.mdb: creation when missing, the password check, files that are not archives, the settings file.
#include "db/apertura.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Apertura : ::testing::Test {
    QTemporaryDir cartella;
    std::filesystem::path percorso(const char* nome) const { return std::filesystem::path(cartella.path().toStdString()) / nome; }
    std::filesystem::path file() const { return percorso("database.mdb"); }
    static QByteArray contenuto(const std::filesystem::path& p)
    {
        QFile f(QString::fromStdString(p.string()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void scrivi(const std::filesystem::path& p, const QByteArray& byte)
    {
        QFile f(QString::fromStdString(p.string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(byte);
    }
};

TEST_F(Apertura, UnaSecondaAperturaLasciaIlFileComE)
{
    {
        db::Archivio archivio;
        ASSERT_TRUE(db::apri_database(archivio, file(), QStringLiteral("Zq7-segreta")));
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da, lunghezza) VALUES (?, ?)"), {QStringLiteral("Roma"), 12000}));
    }
    const QByteArray prima = contenuto(file());
    ASSERT_FALSE(prima.isEmpty());
    {
        db::Archivio archivio;
        const auto esito = db::apri_database(archivio, file(), QStringLiteral("Zq7-segreta"));
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        auto linee = archivio.interroga(QStringLiteral("SELECT linea_da FROM Linea"));
        ASSERT_TRUE(linee);
        ASSERT_EQ(linee->size(), 1u);
        auto stazioni = archivio.interroga(QStringLiteral("SELECT count(*) AS n FROM stazioni"));
        EXPECT_EQ(stazioni->front().intero(u"n"), 58);  // no seed rows added a second time
    }
    EXPECT_EQ(contenuto(file()), prima);
}

TEST_F(Apertura, PasswordDiversaRifiutataSenzaMostrarla)
{
    { db::Archivio archivio; ASSERT_TRUE(db::apri_database(archivio, file(), QStringLiteral("Zq7-segreta"))); }
    const QByteArray prima = contenuto(file());
    EXPECT_FALSE(prima.contains("Zq7-segreta"));  // only the salted digest is stored
    for (const char* altra : {"zq7-segreta", "Zq7-segreta ", "", "Xy9-altra"}) {
        db::Archivio archivio;
        const auto esito = db::apri_database(archivio, file(), QString::fromLatin1(altra));
        EXPECT_FALSE(esito) << '"' << altra << '"';
        EXPECT_TRUE(esito.messaggio.contains(QStringLiteral("password dell'archivio"))) << esito.messaggio.toStdString();
        EXPECT_FALSE(esito.messaggio.contains(QStringLiteral("segreta")));
        EXPECT_FALSE(esito.messaggio.contains(QStringLiteral("Xy9")));
        EXPECT_FALSE(archivio.aperto());
    }
    EXPECT_EQ(contenuto(file()), prima);
}

TEST_F(Apertura, FileCheNonSonoArchiviDellEditorRifiutati)
{
    const struct { const char* caso; bool sqlite; const char* messaggio; } casi[] = {
        {"testo qualsiasi", false, "non è un archivio dell'editor"},
        {"archivio SQLite di altro programma", true, "non è un archivio dell'editor"},
    };
    for (const auto& c : casi) {
        std::filesystem::remove(file());
        if (c.sqlite) {
            db::Archivio altro;
            ASSERT_TRUE(altro.apri(file()));
            ASSERT_TRUE(altro.esegui_script(QStringLiteral("CREATE TABLE clienti (nome TEXT)")));
        } else {
            scrivi(file(), QByteArray("Questo non e' un archivio, solo una lettera qualsiasi di prova.\r\n").repeated(40));
        }
        const QByteArray prima = contenuto(file());
        db::Archivio archivio;
        const auto esito = db::apri_database(archivio, file(), QStringLiteral("Zq7-segreta"));
        EXPECT_FALSE(esito) << c.caso;
        EXPECT_TRUE(esito.messaggio.contains(QString::fromUtf8(c.messaggio))) << c.caso << ": " << esito.messaggio.toStdString();
        EXPECT_EQ(contenuto(file()), prima) << c.caso;  // never overwritten
    }
}

TEST_F(Apertura, ArchivioDellEditorSenzaPasswordPrendeQuellaImpostata)
{
    {
        db::Archivio vecchio;
        ASSERT_TRUE(vecchio.apri(file()));
        ASSERT_TRUE(db::crea_schema(vecchio));
    }
    {
        db::Archivio archivio;
        const auto esito = db::apri_database(archivio, file(), QStringLiteral("Zq7-segreta"));
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    }
    db::Archivio archivio;
    EXPECT_FALSE(db::apri_database(archivio, file(), QStringLiteral("Xy9-altra")));
    EXPECT_TRUE(db::apri_database(archivio, file(), QStringLiteral("Zq7-segreta")));
}

TEST_F(Apertura, FileVuotoDiventaUnArchivioNuovo)
{
    scrivi(file(), QByteArray());
    db::Archivio archivio;
    ASSERT_TRUE(db::apri_database(archivio, file(), QStringLiteral("Zq7-segreta")));
    auto tipi = archivio.interroga(QStringLiteral("SELECT count(*) AS n FROM stazioni"));
    EXPECT_EQ(tipi->front().intero(u"n"), 58);
}

TEST_F(Apertura, CartellaMancanteDaUnMessaggioENonLasciaFile)
{
    db::Archivio archivio;
    const auto dove = percorso("manca") / "database.mdb";
    const auto esito = db::apri_database(archivio, dove, QStringLiteral("Zq7-segreta"));
    EXPECT_FALSE(esito);
    EXPECT_FALSE(esito.messaggio.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(dove));
}

TEST_F(Apertura, ImpostazioniScritteAllaPrimaLetturaERiletteDopo)
{
    const auto cartella_programma = std::filesystem::path(cartella.path().toStdString());
    const auto prima = db::ImpostazioniProgramma::leggi(cartella_programma);
    EXPECT_FALSE(prima.password_archivio.isEmpty());
    ASSERT_TRUE(std::filesystem::exists(cartella_programma / "impostazioni.ini"));
    EXPECT_TRUE(contenuto(cartella_programma / "impostazioni.ini").contains(prima.password_archivio.toUtf8()));
    EXPECT_EQ(db::ImpostazioniProgramma::leggi(cartella_programma).password_archivio, prima.password_archivio);

    scrivi(cartella_programma / "impostazioni.ini", QByteArray("[archivio]\r\npassword=Zq7-segreta\r\n"));
    EXPECT_EQ(db::ImpostazioniProgramma::leggi(cartella_programma).password_archivio, QStringLiteral("Zq7-segreta"));
}

}  // namespace
