// Whether a database file is whole.
#include "db/integrita.h"

#include "db/errori_sqlite.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <utility>

namespace db {

namespace {

// The first text of the first row of a statement, and the engine's code of the step.
int primo_testo(sqlite3* db, const char* sql, QByteArray& testo)
{
    sqlite3_stmt* istruzione = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &istruzione, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(istruzione);
        if (rc == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(istruzione, 0));
            testo = QByteArray(t ? t : "");
        }
    }
    sqlite3_finalize(istruzione);
    return rc;
}

// What a failed read says of the file. A read-only connection answers "read-only" to the
// journal of a transaction cut short: it may not roll it back, and the file without it is
// not what was committed; that is no damage of the file.
StatoFileArchivio stato_dopo_errore(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StatoFileArchivio::occupato;
    case SQLITE_READONLY:
        return StatoFileArchivio::interrotto;
    default:
        return StatoFileArchivio::danneggiato;
    }
}

// What every start can afford on a large file: the pages the header counts are all there (a
// copy cut short is the common damage), and the first page of every table reads. The whole
// check would read every page of the file at each start.
StatoFileArchivio esame_rapido(sqlite3* db, qint64 dimensione)
{
    QByteArray pagine, pagina;
    for (const auto& [sql, testo] : {std::pair{"PRAGMA page_count", &pagine}, std::pair{"PRAGMA page_size", &pagina}})
        if (const int rc = primo_testo(db, sql, *testo); rc != SQLITE_ROW)
            return stato_dopo_errore(rc);
    if (pagine.toLongLong() * pagina.toLongLong() > dimensione)
        return StatoFileArchivio::danneggiato;
    sqlite3_stmt* tabelle = nullptr;
    if (const int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &tabelle, nullptr);
        rc != SQLITE_OK)
        return stato_dopo_errore(rc);
    StatoFileArchivio stato = StatoFileArchivio::integro;
    while (stato == StatoFileArchivio::integro && sqlite3_step(tabelle) == SQLITE_ROW) {
        const QByteArray nome(reinterpret_cast<const char*>(sqlite3_column_text(tabelle, 0)));
        QByteArray riga;
        // The name is the file's own, quoted as an identifier: nothing of it reaches the SQL as code.
        const QByteArray sql = "SELECT 1 FROM \"" + QByteArray(nome).replace('"', "\"\"") + "\" LIMIT 1";
        const int rc = primo_testo(db, sql.constData(), riga);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            stato = stato_dopo_errore(rc);
    }
    sqlite3_finalize(tabelle);
    return stato;
}

// How deep a file is read: the rapid look of every start, the engine's check of pages and
// trees, or its full check with every index compared to its table.
enum class Esame : std::uint8_t { rapido, pagine, completo };

StatoFileArchivio esamina(const std::filesystem::path& file, Esame esame)
{
    qint64 dimensione = 0;
    {
        QFile f(QString::fromStdString(file.string()));
        if (!f.open(QIODevice::ReadOnly))
            return StatoFileArchivio::danneggiato;
        dimensione = f.size();
        if (dimensione == 0)
            return StatoFileArchivio::vuoto;
        if (f.read(16) != QByteArray("SQLite format 3", 16))
            return StatoFileArchivio::danneggiato;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return StatoFileArchivio::danneggiato;
    }
    sqlite3_busy_timeout(db, 2000);
    QByteArray tabelle;
    StatoFileArchivio stato = StatoFileArchivio::integro;
    if (const int rc = primo_testo(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", tabelle); rc != SQLITE_ROW) {
        stato = stato_dopo_errore(rc);
    } else if (tabelle == "0") {
        stato = StatoFileArchivio::vuoto;
    } else if (esame != Esame::rapido) {
        QByteArray esito;
        const int rc = primo_testo(db, esame == Esame::completo ? "PRAGMA integrity_check" : "PRAGMA quick_check", esito);
        if (rc != SQLITE_ROW)
            stato = stato_dopo_errore(rc);
        else if (esito != "ok")
            stato = StatoFileArchivio::danneggiato;
    } else {
        stato = esame_rapido(db, dimensione);
    }
    sqlite3_close(db);
    return stato;
}

}  // namespace

StatoFileArchivio esamina_file_archivio(const std::filesystem::path& file, bool completo)
{
    return esamina(file, completo ? Esame::completo : Esame::rapido);
}

StatoFileArchivio esamina_copia_archivio(const std::filesystem::path& file) { return esamina(file, Esame::pagine); }

namespace {

std::filesystem::path accanto(const std::filesystem::path& file, const char* suffisso)
{
    std::filesystem::path vicino = file;
    vicino += suffisso;
    return vicino;
}

}  // namespace

std::filesystem::path file_segno_danno(const std::filesystem::path& file) { return accanto(file, "-danneggiato"); }

std::filesystem::path file_giornale(const std::filesystem::path& file) { return accanto(file, "-journal"); }

base::Esito annulla_transazione_interrotta(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    QByteArray tabelle;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        // The first read of a read-write connection rolls the journal back and deletes it.
        rc = primo_testo(db, "SELECT count(*) FROM sqlite_master", tabelle);
    }
    sqlite3_close(db);
    if (rc != SQLITE_OK && rc != SQLITE_ROW)
        return base::Esito::errore(testo_codice_sqlite(rc));
    return base::Esito::ok();
}

bool schema_leggibile(const std::filesystem::path& file)
{
    {
        QFile f(QString::fromStdString(file.string()));
        if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3", 16))
            return false;
    }
    sqlite3* db = nullptr;
    QByteArray tabelle;
    const bool letto = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && primo_testo(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", tabelle) == SQLITE_ROW && tabelle != "0";
    sqlite3_close(db);
    return letto;
}

base::Esito ricostruisci_indici(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        rc = sqlite3_exec(db, "PRAGMA journal_mode=DELETE; BEGIN IMMEDIATE; REINDEX; COMMIT;", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        return base::Esito::errore(QStringLiteral("gli indici non sono stati ricostruiti"));
    return base::Esito::ok();
}

}  // namespace db
