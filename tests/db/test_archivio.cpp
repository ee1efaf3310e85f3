// The database layer: bound parameters, rows by name, transactions and copies.
#include "db/archivio.h"
#include "db/integrita.h"

#include <QFile>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <csignal>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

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

// A field is found by its name in any case, letters beyond ASCII folded as well.
TEST_F(ArchivioProva, IlCampoSiTrovaConLeMaiuscoleOltreASCII)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT 1 AS \"Città\", 2 AS \"var_1\", 3 AS \"kvar\", 4 AS \"var_2\""));
    ASSERT_TRUE(righe);
    const db::Riga& riga = righe->front();
    const struct {
        std::u16string_view nome;
        std::int64_t valore;  // 0: no such field
    } casi[] = {
        {u"CITTÀ", 1}, {u"città", 1}, {u"citta", 0}, {u"VAR_1", 2}, {u"Var_2", 4},
        {u"\u212Avar", 3},  // the Kelvin sign folds to k
        {u"var_3", 0},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(riga.contiene(c.nome), c.valore != 0) << QStringView(c.nome).toString().toStdString();
        EXPECT_EQ(riga.intero(c.nome), c.valore) << QStringView(c.nome).toString().toStdString();
    }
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

TEST_F(ArchivioProva, UnaParteNonConfermataAnnullaSoloISuoiComandi)
{
    {
        db::Archivio::Transazione esterna(archivio);
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('prima')")));
        {
            db::Archivio::Transazione fallita(archivio);
            ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('fallita')")));
            db::Archivio::Transazione riuscita_dentro(archivio);
            ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('dentro la fallita')")));
            ASSERT_TRUE(riuscita_dentro.conferma());
        }
        {
            db::Archivio::Transazione riuscita(archivio);
            ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('riuscita')")));
            ASSERT_TRUE(riuscita.conferma());
        }
        ASSERT_TRUE(esterna.conferma());
    }
    {
        // Confirmed inside, undone with the outer one all the same.
        db::Archivio::Transazione esterna(archivio);
        db::Archivio::Transazione parte(archivio);
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('senza esterna')")));
        ASSERT_TRUE(parte.conferma());
    }
    auto righe = archivio.interroga(QStringLiteral("SELECT nome FROM t ORDER BY id"));
    ASSERT_TRUE(righe);
    QStringList nomi;
    for (const auto& r : *righe) nomi << r.testo(u"nome");
    EXPECT_EQ(nomi.join(QStringLiteral(", ")).toStdString(), "prima, riuscita");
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

QByteArray contenuto(const std::filesystem::path& file)
{
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<QString> nomi_in(const std::filesystem::path& file)
{
    db::Archivio copia;
    std::vector<QString> nomi;
    if (!copia.apri(file))
        return nomi;
    auto integrita = copia.interroga(QStringLiteral("PRAGMA integrity_check"));
    if (!integrita || integrita->front().valore(0).toString() != QLatin1String("ok"))
        return {QStringLiteral("danneggiato")};
    auto righe = copia.interroga(QStringLiteral("SELECT nome FROM t ORDER BY id"));
    if (!righe)
        return {righe.messaggio()};
    for (const db::Riga& riga : *righe)
        nomi.push_back(riga.testo(u"nome"));
    return nomi;
}

TEST_F(ArchivioProva, LaCopiaEIlFileComeConfermatoNientePiuENienteMeno)
{
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('confermata')")));
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    EXPECT_EQ(contenuto(file("DATABASE.bak")), contenuto(file("database.mdb")));
    EXPECT_FALSE(std::filesystem::exists(file("DATABASE.bak.parziale")));

    // Another program in the middle of a change: the copy holds what was committed, not its change.
    db::Archivio altro;
    ASSERT_TRUE(altro.apri(file("database.mdb")));
    ASSERT_TRUE(altro.esegui_script(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO t (nome) VALUES ('in corso');")));
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    EXPECT_EQ(nomi_in(file("DATABASE.bak")), std::vector<QString>({QStringLiteral("confermata")}));
    ASSERT_TRUE(altro.esegui_script(QStringLiteral("ROLLBACK")));

    // Inside a transaction of its own there is no committed state to copy: refused, the copy
    // and the one beside it stay.
    const QByteArray accanto = contenuto(file("DATABASE.bak.scambio"));
    ASSERT_FALSE(accanto.isEmpty());
    {
        db::Archivio::Transazione t(archivio);
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('propria')")));
        EXPECT_FALSE(archivio.copia_in(file("DATABASE.bak")));
    }
    EXPECT_EQ(nomi_in(file("DATABASE.bak")), std::vector<QString>({QStringLiteral("confermata")}));
    EXPECT_EQ(contenuto(file("DATABASE.bak.scambio")), accanto);
}

TEST_F(ArchivioProva, UnaCopiaUgualeAllArchivioNonSiRiscrive)
{
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('prima')")));
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    const auto scritta = std::filesystem::last_write_time(file("DATABASE.bak"));
    std::filesystem::last_write_time(file("DATABASE.bak"), scritta - std::chrono::hours(1));
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak"), db::Archivio::ModoCopia::se_diversa));
    EXPECT_EQ(std::filesystem::last_write_time(file("DATABASE.bak")), scritta - std::chrono::hours(1));
    // One row more: the bytes differ and the copy is made.
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('dopo')")));
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak"), db::Archivio::ModoCopia::se_diversa));
    EXPECT_EQ(nomi_in(file("DATABASE.bak")), std::vector<QString>({QStringLiteral("prima"), QStringLiteral("dopo")}));
    EXPECT_EQ(contenuto(file("DATABASE.bak")), contenuto(file("database.mdb")));
}

TEST_F(ArchivioProva, UnaCopiaNonRiuscitaLasciaLaCopiaPrecedente)
{
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('prima')")));
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    const QByteArray prima = contenuto(file("DATABASE.bak"));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('dopo')")));
    // Another program writing the file holds it until its commit: no consistent copy can be read.
    db::Archivio altro;
    ASSERT_TRUE(altro.apri(file("database.mdb")));
    ASSERT_TRUE(altro.esegui_script(QStringLiteral("BEGIN EXCLUSIVE")));
    const base::Esito esito = archivio.copia_in(file("DATABASE.bak"));
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.messaggio.startsWith(QStringLiteral("Impossibile scrivere"))) << esito.messaggio.toStdString();
    EXPECT_EQ(contenuto(file("DATABASE.bak")), prima);
    EXPECT_FALSE(std::filesystem::exists(file("DATABASE.bak.parziale")));
    ASSERT_TRUE(altro.esegui_script(QStringLiteral("ROLLBACK")));
    // The transaction of the failed copy is over: the next copy and change go through.
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    EXPECT_EQ(nomi_in(file("DATABASE.bak")), std::vector<QString>({QStringLiteral("prima"), QStringLiteral("dopo")}));
}

// Rows enough for a file over a megabyte, so that a copy spans more than one stretch it reads at a time.
void riempi(db::Archivio& archivio, int righe)
{
    db::Archivio::Transazione t(archivio);
    for (int k = 0; k < righe; ++k)
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES (?)"), {QString(200, QChar(u'a' + k % 26))}));
    ASSERT_TRUE(t.conferma());
}

// A database of its own in the folder, with 3000 rows in t (and the index of their names).
void archivio_di_righe(db::Archivio& a, const std::filesystem::path& dir, bool con_indice)
{
    ASSERT_TRUE(a.apri(dir / "database.mdb"));
    ASSERT_TRUE(a.esegui_script(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, nome TEXT)")));
    if (con_indice) {
        ASSERT_TRUE(a.esegui_script(QStringLiteral("CREATE INDEX t_nome ON t (nome)")));
    }
    riempi(a, 3000);
}

ino_t inode(const std::filesystem::path& file)
{
    struct stat stato {};
    return ::stat(file.c_str(), &stato) == 0 ? stato.st_ino : 0;
}

TEST_F(ArchivioProva, LaCopiaSiScambiaConQuellaAccantoCheTieneLaCopiaPrima)
{
    riempi(archivio, 6000);
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE t SET nome = 'seconda' WHERE id = 10")));
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    const QByteArray seconda = contenuto(file("database.mdb"));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE t SET nome = 'terza' WHERE id = 5000")));
    const ino_t accanto = inode(file("DATABASE.bak.scambio"));
    const ino_t prima = inode(file("DATABASE.bak"));
    ASSERT_NE(accanto, 0u);
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    // The file beside was brought up to date and took the name; the old copy went beside.
    EXPECT_EQ(inode(file("DATABASE.bak")), accanto);
    EXPECT_EQ(inode(file("DATABASE.bak.scambio")), prima);
    EXPECT_EQ(contenuto(file("DATABASE.bak")), contenuto(file("database.mdb")));
    EXPECT_EQ(contenuto(file("DATABASE.bak.scambio")), seconda);
}

TEST_F(ArchivioProva, IlFileAccantoGuastoSiRisanaAllaCopiaSeguente)
{
    riempi(archivio, 6000);
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    struct Guasto {
        const char* nome;
        void (*guasta)(const std::filesystem::path&);
    };
    const Guasto guasti[] = {
        {"tagliato a metà", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); }},
        {"vuoto", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 0); }},
        {"più lungo dell'archivio", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) + 3 * 4096 + 17); }},
        {"blocchi sovrascritti", [](const std::filesystem::path& f) {
             QFile file(QString::fromStdString(f.string()));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             for (qint64 dove : {qint64(0), qint64(4096 * 7 + 100), file.size() - 10}) {
                 file.seek(dove);
                 file.write(QByteArray(10, '\xA5'));
             }
         }},
    };
    int riga = 0;
    for (const Guasto& g : guasti) {
        SCOPED_TRACE(g.nome);
        ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE t SET nome = ? WHERE id = ?"), {QString::fromUtf8(g.nome), ++riga * 1000}));
        g.guasta(file("DATABASE.bak.scambio"));
        ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
        EXPECT_EQ(contenuto(file("DATABASE.bak")), contenuto(file("database.mdb")));
        EXPECT_EQ(nomi_in(file("DATABASE.bak")).size(), 6000u);
    }
}

TEST_F(ArchivioProva, SenzaScambioLaCopiaSiRinomina)
{
    riempi(archivio, 100);
    archivio.usa_scambio([](const std::filesystem::path&, const std::filesystem::path&) { return false; });
    for (const char* nome : {"prima", "seconda"}) {
        ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE t SET nome = ? WHERE id = 1"), {QString::fromLatin1(nome)}));
        ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
        EXPECT_EQ(contenuto(file("DATABASE.bak")), contenuto(file("database.mdb")));
        EXPECT_FALSE(std::filesystem::exists(file("DATABASE.bak.scambio")));
    }
    // With the swap back, a whole copy beside is made once and swapped in.
    archivio.usa_scambio(db::scambia_file);
    ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE t SET nome = 'terza' WHERE id = 1")));
    const QByteArray seconda = contenuto(file("DATABASE.bak"));
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    EXPECT_EQ(contenuto(file("DATABASE.bak")), contenuto(file("database.mdb")));
    EXPECT_EQ(contenuto(file("DATABASE.bak.scambio")), seconda);
}

// A copy's file, or the one beside it, replaced by a link to the database: the copy is written into a file of its
// own, which takes the name, and the database stays the one file with its name: no copy becomes the live database.
TEST_F(ArchivioProva, UnCollegamentoAllArchivioAlPostoDiUnaCopiaNonDiventaLaCopia)
{
    struct Caso {
        const char* nome;
        const char* file;
        bool simbolico;
        db::Archivio::ModoCopia modo;
    };
    const Caso casi[] = {
        {"file accanto, collegamento simbolico", "DATABASE.bak.scambio", true, db::Archivio::ModoCopia::sempre},
        {"file accanto, collegamento fisico", "DATABASE.bak.scambio", false, db::Archivio::ModoCopia::sempre},
        {"copia, collegamento simbolico", "DATABASE.bak", true, db::Archivio::ModoCopia::se_diversa},
        {"copia, collegamento fisico", "DATABASE.bak", false, db::Archivio::ModoCopia::se_diversa},
    };
    riempi(archivio, 100);
    int riga = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
        ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
        std::filesystem::remove(file(c.file));
        if (c.simbolico)
            std::filesystem::create_symlink(file("database.mdb"), file(c.file));
        else
            std::filesystem::create_hard_link(file("database.mdb"), file(c.file));
        // Two copies: the link, wherever it stood, is met as the file beside by one of them.
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE t SET nome = ? WHERE id = ?"), {QString::fromUtf8(c.nome), ++riga}));
            const base::Esito esito = archivio.copia_in(file("DATABASE.bak"), c.modo);
            ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        }
        for (const char* nome : {"DATABASE.bak", "DATABASE.bak.scambio"}) {
            SCOPED_TRACE(nome);
            struct stat stato {};
            ASSERT_EQ(::lstat(file(nome).c_str(), &stato), 0);
            EXPECT_TRUE(S_ISREG(stato.st_mode));
            EXPECT_EQ(stato.st_nlink, 1u);
            EXPECT_NE(stato.st_ino, inode(file("database.mdb")));
        }
        EXPECT_EQ(contenuto(file("DATABASE.bak")), contenuto(file("database.mdb")));
        // A change of the database after the copy stays out of it.
        const std::vector<QString> copiati = nomi_in(file("DATABASE.bak"));
        ASSERT_EQ(copiati.size(), 100u);
        ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE t SET nome = 'dopo la copia' WHERE id = 50")));
        EXPECT_EQ(nomi_in(file("DATABASE.bak")), copiati);
        EXPECT_EQ(nomi_in(file("database.mdb")).at(49), QStringLiteral("dopo la copia"));
    }
}

// Bytes written into the file by something else than this connection.
void sovrascrivi(const std::filesystem::path& file, qint64 dove, qint64 quanti)
{
    QFile f(QString::fromStdString(file.string()));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(dove));
    ASSERT_EQ(f.write(QByteArray(static_cast<int>(quanti), '\xA5')), quanti);
}

// The copy checks what it is about to become: a database changed under this connection that
// the engine reads as damaged never takes the name, and from then on every change is refused;
// one changed by another program that is whole is copied as always.
TEST_F(ArchivioProva, UnaCopiaDiUnArchivioDanneggiatoNonPrendeIlNome)
{
    struct Caso {
        const char* nome;
        void (*cambia)(const std::filesystem::path& database);
        bool copiata;
    };
    const Caso casi[] = {
        {"pagine che la connessione non ha scritto", [](const std::filesystem::path& f) { sovrascrivi(f, 4096 * 40, 4096 * 30); }, false},
        {"la prima pagina, che ogni modifica scrive", [](const std::filesystem::path& f) { sovrascrivi(f, 100, 4096 - 100); }, false},
        {"svuotato", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 0); }, false},
        {"una riga di un altro programma", [](const std::filesystem::path& f) {
             db::Archivio altro;
             ASSERT_TRUE(altro.apri(f));
             ASSERT_TRUE(altro.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('altrui')")));
         }, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir sua;
        const std::filesystem::path dir = sua.path().toStdString();
        db::Archivio a;
        archivio_di_righe(a, dir, false);
        // Three copies: the file beside then holds one this connection made and knows.
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(a.esegui(QStringLiteral("UPDATE t SET nome = ? WHERE id = ?"), {QStringLiteral("giro"), k + 1}));
            ASSERT_TRUE(a.copia_in(dir / "DATABASE.bak"));
        }
        ASSERT_TRUE(a.esegui(QStringLiteral("UPDATE t SET nome = 'dopo' WHERE id = 2000")));
        const QByteArray punto = contenuto(dir / "DATABASE.bak");

        c.cambia(dir / "database.mdb");
        const base::Esito esito = a.copia_in(dir / "DATABASE.bak");
        EXPECT_EQ(bool(esito), c.copiata) << esito.messaggio.toStdString();
        EXPECT_EQ(db::esamina_file_archivio(dir / "DATABASE.bak", true), db::StatoFileArchivio::integro);
        EXPECT_EQ(contenuto(dir / "DATABASE.bak") == punto, !c.copiata);
        EXPECT_EQ(a.sola_lettura(), !c.copiata);
        EXPECT_EQ(std::filesystem::exists(db::file_segno_danno(dir / "database.mdb")), !c.copiata);
        if (!c.copiata) {
            EXPECT_EQ(a.motivo_rifiuto(), db::MotivoRifiuto::danneggiato);
            EXPECT_EQ(esito.messaggio, a.messaggio_rifiuto());
            EXPECT_EQ(a.esegui(QStringLiteral("INSERT INTO t (nome) VALUES ('rifiutata')")).messaggio, a.messaggio_rifiuto());
        }
    }
}

// A whole number of four bytes, high byte first, as the database's header holds it.
void scrivi_intero(const std::filesystem::path& file, qint64 dove, quint32 valore)
{
    QFile f(QString::fromStdString(file.string()));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(dove));
    const char byte[4] = {char(valore >> 24), char(valore >> 16), char(valore >> 8), char(valore)};
    ASSERT_EQ(f.write(byte, 4), 4);
}

quint32 leggi_intero(const std::filesystem::path& file, qint64 dove)
{
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly) || !f.seek(dove))
        return 0;
    const QByteArray b = f.read(4);
    return b.size() == 4 ? quint32(uchar(b[0])) << 24 | quint32(uchar(b[1])) << 16 | quint32(uchar(b[2])) << 8 | uchar(b[3]) : 0;
}

// The free-list fields of the header (its first trunk page and its count) pointing past the end
// of the file: the engine reads the header again, changes it and writes it back with them.
void guasta_lista_libere(const std::filesystem::path& database)
{
    const quint32 pagine = leggi_intero(database, 28);
    scrivi_intero(database, 32, pagine + 300);
    scrivi_intero(database, 36, 7);
}

// A row of the table given another value in its page, so that it no longer matches its index, with
// the change counter advanced as a writer advances it: every page reads, only the full check fails.
void sposta_riga_dal_suo_indice(const std::filesystem::path& database)
{
    qint64 pagina = 0, misura = 0;
    {
        db::Archivio lettore;
        ASSERT_TRUE(lettore.apri(database, db::Archivio::Accesso::sola_lettura));
        auto p = lettore.interroga(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 't' AND pagetype = 'leaf' LIMIT 1 OFFSET 3"));
        auto m = lettore.interroga(QStringLiteral("PRAGMA page_size"));
        ASSERT_TRUE(p && m && !p->empty() && !m->empty());
        pagina = p->front().valore(0).toLongLong();
        misura = m->front().valore(0).toLongLong();
    }
    QFile f(QString::fromStdString(database.string()));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((pagina - 1) * misura));
    QByteArray byte = f.read(misura);
    // The letters of one row's name, in the middle of the page.
    const qsizetype dove = byte.indexOf(QByteArray(200, byte.at(byte.size() - 10)));
    ASSERT_GE(dove, 0);
    byte[dove + 100] = byte.at(dove + 100) == 'z' ? 'y' : 'z';
    ASSERT_TRUE(f.seek((pagina - 1) * misura));
    ASSERT_EQ(f.write(byte), misura);
    f.close();
    const quint32 contatore = leggi_intero(database, 24) + 1;
    scrivi_intero(database, 24, contatore);
    scrivi_intero(database, 92, contatore);
}

// Damage made in the file while it is open that the check of pages alone, or the record of what the
// program wrote, would let through: the saves after it never make the damaged file a copy. The last
// whole copy keeps its name, the database refuses every change and gets its mark.
TEST(Archivio, UnDannoFattoSottoLArchivioApertoNonPassaNelleCopieDeiSalvataggiSeguenti)
{
    struct Caso {
        const char* nome;
        void (*guasta)(const std::filesystem::path& database);
    };
    const Caso casi[] = {
        {"la lista delle pagine libere, che il programma riscrive", guasta_lista_libere},
        {"una riga che non corrisponde più al suo indice", sposta_riga_dal_suo_indice},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir sua;
        const std::filesystem::path dir = sua.path().toStdString();
        db::Archivio a;
        archivio_di_righe(a, dir, true);
        // Three saves: the file beside then holds a copy this connection made and knows.
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(a.esegui(QStringLiteral("UPDATE t SET nome = ? WHERE id = ?"), {QStringLiteral("giro"), k + 1}));
            ASSERT_TRUE(a.copia_in(dir / "DATABASE.bak"));
        }
        const QByteArray punto = contenuto(dir / "DATABASE.bak");
        c.guasta(dir / "database.mdb");
        ASSERT_EQ(db::esamina_file_archivio(dir / "database.mdb", true), db::StatoFileArchivio::danneggiato);
        // Two saves, each a change the engine makes in place and a checkpoint.
        for (int k = 0; k < 2; ++k) {
            (void)a.esegui(QStringLiteral("UPDATE t SET nome = ? WHERE id = ?"), {QStringLiteral("dopo"), 2000 + k});
            (void)a.copia_in(dir / "DATABASE.bak");
        }
        EXPECT_EQ(db::esamina_file_archivio(dir / "DATABASE.bak", true), db::StatoFileArchivio::integro);
        EXPECT_EQ(contenuto(dir / "DATABASE.bak"), punto);
        EXPECT_EQ(a.motivo_rifiuto(), db::MotivoRifiuto::danneggiato);
        EXPECT_TRUE(std::filesystem::exists(db::file_segno_danno(dir / "database.mdb")));
    }
}

// Whatever stands at a copy's name or beside it is no copy: nothing there is opened so that it can
// wait (a FIFO read or written waits for the other end for ever), nor written through, and the copy
// takes the name as a plain file of its own.
TEST_F(ArchivioProva, CioCheStaAlNomeDiUnaCopiaNonLaFermaENonDiventaLaCopia)
{
    riempi(archivio, 200);
    struct Caso {
        const char* nome;
        const char* dove;
        bool (*metti)(const std::filesystem::path& file);
    };
    const Caso casi[] = {
        {"una FIFO al nome", "DATABASE.bak", [](const std::filesystem::path& f) { return ::mkfifo(f.c_str(), 0666) == 0; }},
        {"una FIFO accanto", "DATABASE.bak.scambio", [](const std::filesystem::path& f) { return ::mkfifo(f.c_str(), 0666) == 0; }},
        {"un collegamento a una FIFO", "DATABASE.bak",
         [](const std::filesystem::path& f) {
             const std::filesystem::path fifo = f.parent_path() / "altrove";
             return ::mkfifo(fifo.c_str(), 0666) == 0 && ::symlink(fifo.c_str(), f.c_str()) == 0;
         }},
        {"un dispositivo accanto", "DATABASE.bak.scambio",
         [](const std::filesystem::path& f) { return ::mknod(f.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
        {"una cartella vuota al nome", "DATABASE.bak", [](const std::filesystem::path& f) { return std::filesystem::create_directory(f); }},
        {"una cartella vuota accanto", "DATABASE.bak.scambio",
         [](const std::filesystem::path& f) { return std::filesystem::create_directory(f); }},
    };
    for (const Caso& c : casi)
        for (const db::Archivio::ModoCopia modo : {db::Archivio::ModoCopia::se_diversa, db::Archivio::ModoCopia::sempre}) {
            SCOPED_TRACE(std::string(c.nome) + (modo == db::Archivio::ModoCopia::sempre ? ", sempre" : ", se diversa"));
            for (const char* nome : {"DATABASE.bak", "DATABASE.bak.scambio", "altrove"})
                std::filesystem::remove(file(nome));
            if (!c.metti(file(c.dove))) {
                ADD_FAILURE() << "non si è potuto preparare " << c.dove;
                continue;
            }
            ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE t SET nome = ? WHERE id = 1"), {QString::fromUtf8(c.nome)}));
            const base::Esito esito = archivio.copia_in(file("DATABASE.bak"), modo);
            ASSERT_TRUE(esito) << esito.messaggio.toStdString();
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file("DATABASE.bak"))));
            EXPECT_EQ(contenuto(file("DATABASE.bak")), contenuto(file("database.mdb")));
            // The next copy takes back the name beside, whatever the swap left there.
            ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE t SET nome = 'dopo' WHERE id = 1")));
            ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
            EXPECT_EQ(contenuto(file("DATABASE.bak")), contenuto(file("database.mdb")));
        }
}

// A copy that cannot be written says which file and why in the author's words, leaves the last
// copy as it was, and leaves no half-written file beside it to hold the room the next one needs.
TEST_F(ArchivioProva, UnaCopiaNonScrittaDiceQualeFileEPercheENonLasciaMezzoFile)
{
    riempi(archivio, 6000);
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    std::filesystem::remove(file("DATABASE.bak.scambio"));
    const QByteArray punto = contenuto(file("DATABASE.bak"));
    auto cartella_piena = [](const std::filesystem::path& f) {
        std::filesystem::create_directory(f);
        QFile(QString::fromStdString((f / "dentro.txt").string())).open(QIODevice::WriteOnly);
    };
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        std::function<void()> dopo;
        const char* file_detto;
        QString causa;
    };
    struct rlimit limite {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
    const Caso casi[] = {
        {"una cartella con dei file accanto", [&] { cartella_piena(file("DATABASE.bak.scambio")); },
         [&] { std::filesystem::remove_all(file("DATABASE.bak.scambio")); }, "DATABASE.bak.scambio", QStringLiteral("è una cartella")},
        {"una cartella con dei file al nome",
         [&] {
             std::filesystem::rename(file("DATABASE.bak"), file("tenuta"));
             cartella_piena(file("DATABASE.bak"));
         },
         [&] {
             EXPECT_TRUE(std::filesystem::exists(file("DATABASE.bak") / "dentro.txt"));
             std::filesystem::remove_all(file("DATABASE.bak"));
             std::filesystem::rename(file("tenuta"), file("DATABASE.bak"));
         },
         "DATABASE.bak", QStringLiteral("è una cartella")},
        // The room for a file ends a quarter into the copy, as a disk that fills up does.
        {"un file più lungo di quanto il sistema consente",
         [&] {
             ::signal(SIGXFSZ, SIG_IGN);
             struct rlimit stretto = limite;
             stretto.rlim_cur = static_cast<rlim_t>(punto.size() / 4);
             ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &stretto), 0);
         },
         [&] { ::setrlimit(RLIMIT_FSIZE, &limite); }, "DATABASE.bak.scambio",
         QStringLiteral("supera la lunghezza che il sistema consente a un file")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE t SET nome = ? WHERE id = 7"), {QString::fromUtf8(c.nome)}));
        c.prepara();
        const base::Esito esito = archivio.copia_in(file("DATABASE.bak"));
        const bool accanto_regolare = std::filesystem::is_regular_file(file("DATABASE.bak.scambio"));
        c.dopo();
        EXPECT_FALSE(esito);
        EXPECT_EQ(esito.messaggio, QStringLiteral("Impossibile scrivere %1: %2")
                                       .arg(QString::fromStdString(file(c.file_detto).string()), c.causa));
        EXPECT_FALSE(esito.messaggio.contains(QStringLiteral("errore di sistema")));
        EXPECT_EQ(contenuto(file("DATABASE.bak")), punto);
        if (std::string_view(c.file_detto) == "DATABASE.bak.scambio") {
            EXPECT_FALSE(accanto_regolare);  // the half-written file is gone
        }
        EXPECT_FALSE(archivio.sola_lettura());
        std::filesystem::remove(file("DATABASE.bak.scambio"));
    }
    // Nothing in the way any more: the copy goes through.
    ASSERT_TRUE(archivio.copia_in(file("DATABASE.bak")));
    EXPECT_EQ(contenuto(file("DATABASE.bak")), contenuto(file("database.mdb")));
}

// The full check on a thread of its own finds what the quick one lets through, and tells whether
// DATABASE.bak is the database byte for byte, which its header alone cannot tell.
TEST(Archivio, LaVerificaPienaTrovaIlDannoCheIlControlloDellePagineLascia)
{
    struct Caso {
        const char* nome;
        void (*guasta_archivio)(const std::filesystem::path& database);
        void (*guasta_punto)(const std::filesystem::path& punto);
        db::StatoFileArchivio atteso;
        bool punto_uguale;
    };
    const Caso casi[] = {
        {"integro, DATABASE.bak uguale", nullptr, nullptr, db::StatoFileArchivio::integro, true},
        {"integro, DATABASE.bak rovinato a metà", nullptr,
         [](const std::filesystem::path& punto) { sovrascrivi(punto, static_cast<qint64>(std::filesystem::file_size(punto) / 2), 64); },
         db::StatoFileArchivio::integro, false},
        {"una riga fuori dal suo indice", sposta_riga_dal_suo_indice, nullptr, db::StatoFileArchivio::danneggiato, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir sua;
        const std::filesystem::path dir = sua.path().toStdString();
        db::Archivio a;
        archivio_di_righe(a, dir, true);
        a.chiudi();
        if (c.guasta_archivio)
            c.guasta_archivio(dir / "database.mdb");
        std::filesystem::copy_file(dir / "database.mdb", dir / "DATABASE.bak");
        if (c.guasta_punto)
            c.guasta_punto(dir / "DATABASE.bak");
        ASSERT_EQ(db::esamina_copia_archivio(dir / "database.mdb"), db::StatoFileArchivio::integro);
        ASSERT_TRUE(a.apri(dir / "database.mdb"));
        std::atomic<int> finite = 0;
        a.avvia_verifica_piena(dir / "DATABASE.bak", [&] { ++finite; });
        const std::optional<db::EsitoVerificaPiena> esito = a.attendi_verifica_piena();
        ASSERT_TRUE(esito);
        EXPECT_EQ(finite, 1);
        EXPECT_EQ(esito->archivio, c.atteso);
        EXPECT_EQ(esito->punto_uguale, c.punto_uguale);
    }
}

// A database in dir with rows enough that its full check lasts a while, and its DATABASE.bak beside it.
void archivio_di_molte_righe(db::Archivio& a, const std::filesystem::path& dir, int righe)
{
    ASSERT_TRUE(a.apri(dir / "database.mdb"));
    ASSERT_TRUE(a.esegui(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)")));
    ASSERT_TRUE(a.esegui(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                        "INSERT INTO t (v) SELECT hex(randomblob(24)) FROM n"),
                         {righe}));
    ASSERT_TRUE(a.esegui(QStringLiteral("CREATE INDEX iv ON t (v)")));
    ASSERT_TRUE(a.copia_in(dir / "DATABASE.bak"));
}

// The full check tells how far it has come as it reads: never back, through the walk of the pages and
// then through the rows of the tables, and to its end once it has ended. A run begun again starts anew,
// and one told that the checkpoint need not be compared does not compare it.
TEST(Archivio, LaVerificaPienaDiceQuantoEAvanti)
{
    QTemporaryDir sua;
    const std::filesystem::path dir = sua.path().toStdString();
    db::Archivio a;
    ASSERT_NO_FATAL_FAILURE(archivio_di_molte_righe(a, dir, 200000));
    EXPECT_EQ(a.avanzamento_verifica(), 0);
    a.avvia_verifica_piena(dir / "DATABASE.bak", {});
    std::vector<int> visti;
    while (a.verifica_in_corso()) {
        visti.push_back(a.avanzamento_verifica());
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const std::optional<db::EsitoVerificaPiena> esito = a.attendi_verifica_piena();
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->archivio, db::StatoFileArchivio::integro);
    EXPECT_TRUE(esito->punto_uguale);
    EXPECT_EQ(a.avanzamento_verifica(), 1000);
    EXPECT_TRUE(std::is_sorted(visti.begin(), visti.end()));
    // Seen on its way through the rows, neither at the start nor at the end.
    EXPECT_TRUE(std::any_of(visti.begin(), visti.end(), [](int v) { return v > 100 && v < 900; }));
    // Begun again with the checkpoint left out of it (the copies are to be written whatever it holds):
    // the same database, told whole, and the checkpoint not the same, as it was not read.
    a.avvia_verifica_piena(dir / "DATABASE.bak", {});
    EXPECT_LT(a.avanzamento_verifica(), 1000);
    a.verifica_senza_confronto();
    const std::optional<db::EsitoVerificaPiena> senza_confronto = a.attendi_verifica_piena();
    ASSERT_TRUE(senza_confronto);
    EXPECT_EQ(senza_confronto->archivio, db::StatoFileArchivio::integro);
    EXPECT_FALSE(senza_confronto->punto_uguale);
    EXPECT_EQ(a.avanzamento_verifica(), 1000);
}

// A change asked while the full check runs gives it way, rather than waiting for its end or failing
// on its read: the check is stopped and begun again once the change is written, and what it tells,
// once, is of the database with the change (DATABASE.bak, the database before it, is no longer the same).
TEST(Archivio, UnaModificaDuranteLaVerificaPienaLaFermaELaFaRicominciare)
{
    QTemporaryDir sua;
    const std::filesystem::path dir = sua.path().toStdString();
    db::Archivio a;
    ASSERT_NO_FATAL_FAILURE(archivio_di_molte_righe(a, dir, 60000));
    for (const bool in_transazione : {false, true}) {
        SCOPED_TRACE(in_transazione ? "in una transazione" : "da sola");
        std::atomic<int> finite = 0;
        a.avvia_verifica_piena(dir / "DATABASE.bak", [&] { ++finite; });
        {
            std::optional<db::Archivio::Transazione> transazione;
            if (in_transazione)
                transazione.emplace(a);
            EXPECT_TRUE(a.esegui(QStringLiteral("INSERT INTO t (v) VALUES ('durante')")));
            // Not begun again while the change is open: its commit would wait for the check's read.
            if (in_transazione) {
                EXPECT_TRUE(a.verifica_in_corso());
                EXPECT_TRUE(transazione->conferma());
            }
        }
        EXPECT_TRUE(a.verifica_in_corso());
        const std::optional<db::EsitoVerificaPiena> esito = a.attendi_verifica_piena();
        ASSERT_TRUE(esito);
        EXPECT_EQ(finite, 1);
        EXPECT_EQ(esito->archivio, db::StatoFileArchivio::integro);
        EXPECT_FALSE(esito->interrotta);
        EXPECT_FALSE(esito->punto_uguale);
        EXPECT_FALSE(a.verifica_in_corso());
        ASSERT_TRUE(a.copia_in(dir / "DATABASE.bak"));
    }
}

// Two files with the same rows are told the same whatever their pages; one value changed is not.
TEST_F(ArchivioProva, StesseTabelleConfrontaLeRigheNonLePagine)
{
    riempi(archivio, 500);
    ASSERT_TRUE(archivio.esegui(QStringLiteral("VACUUM INTO ?"), {QString::fromStdString(file("compatta.mdb").string())}));
    ASSERT_NE(contenuto(file("compatta.mdb")), contenuto(file("database.mdb")));
    EXPECT_TRUE(db::stesse_tabelle(file("database.mdb"), file("compatta.mdb")));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE t SET v = 2351 WHERE id = 40")));
    EXPECT_FALSE(db::stesse_tabelle(file("database.mdb"), file("compatta.mdb")));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE t SET v = 0 WHERE id = 40")));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("CREATE TABLE nuova (x)")));
    EXPECT_FALSE(db::stesse_tabelle(file("database.mdb"), file("compatta.mdb")));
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
