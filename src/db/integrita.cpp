// Whether a database file is whole.
#include "db/integrita.h"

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

bool occupato(int rc)
{
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// What every start can afford on a large file: the pages the header counts are all there (a
// copy cut short is the common damage), and the first page of every table reads. The whole
// check would read every page of the file at each start.
StatoFileArchivio esame_rapido(sqlite3* db, qint64 dimensione)
{
    QByteArray pagine, pagina;
    for (const auto& [sql, testo] : {std::pair{"PRAGMA page_count", &pagine}, std::pair{"PRAGMA page_size", &pagina}})
        if (const int rc = primo_testo(db, sql, *testo); rc != SQLITE_ROW)
            return occupato(rc) ? StatoFileArchivio::occupato : StatoFileArchivio::danneggiato;
    if (pagine.toLongLong() * pagina.toLongLong() > dimensione)
        return StatoFileArchivio::danneggiato;
    sqlite3_stmt* tabelle = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &tabelle, nullptr) != SQLITE_OK)
        return StatoFileArchivio::danneggiato;
    StatoFileArchivio stato = StatoFileArchivio::integro;
    while (stato == StatoFileArchivio::integro && sqlite3_step(tabelle) == SQLITE_ROW) {
        const QByteArray nome(reinterpret_cast<const char*>(sqlite3_column_text(tabelle, 0)));
        QByteArray riga;
        // The name is the file's own, quoted as an identifier: nothing of it reaches the SQL as code.
        const QByteArray sql = "SELECT 1 FROM \"" + QByteArray(nome).replace('"', "\"\"") + "\" LIMIT 1";
        const int rc = primo_testo(db, sql.constData(), riga);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            stato = occupato(rc) ? StatoFileArchivio::occupato : StatoFileArchivio::danneggiato;
    }
    sqlite3_finalize(tabelle);
    return stato;
}

}  // namespace

StatoFileArchivio esamina_file_archivio(const std::filesystem::path& file, bool completo)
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
        stato = occupato(rc) ? StatoFileArchivio::occupato : StatoFileArchivio::danneggiato;
    } else if (tabelle == "0") {
        stato = StatoFileArchivio::vuoto;
    } else if (completo) {
        QByteArray esito;
        const int rc = primo_testo(db, "PRAGMA integrity_check", esito);
        if (occupato(rc))
            stato = StatoFileArchivio::occupato;
        else if (rc != SQLITE_ROW || esito != "ok")
            stato = StatoFileArchivio::danneggiato;
    } else {
        stato = esame_rapido(db, dimensione);
    }
    sqlite3_close(db);
    return stato;
}

}  // namespace db
