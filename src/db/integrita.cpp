// Whether a database file is whole.
#include "db/integrita.h"

#include "base/lettura_file.h"
#include "db/errori_sqlite.h"
#include "db/registro_scritture.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    if (!file_regolare(file))
        return StatoFileArchivio::danneggiato;
    std::error_code ec;
    const qint64 dimensione = static_cast<qint64>(std::filesystem::file_size(file, ec));
    if (ec)
        return StatoFileArchivio::danneggiato;
    {
        const base::FileLetto intestazione = base::leggi_file(file, 16);
        if (!intestazione.letto())
            return StatoFileArchivio::danneggiato;
        if (intestazione.byte.isEmpty())
            return StatoFileArchivio::vuoto;
        if (intestazione.byte != QByteArray("SQLite format 3", 16))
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

bool file_regolare(const std::filesystem::path& file)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

namespace {

// The shares of the full check's work, in thousandths, at the end of each of its parts: the walk of
// every page, the rows of every table beside their indexes, the comparison with the checkpoint.
constexpr int fine_pagine = 50;
constexpr int fine_righe = 950;
constexpr int fine_confronto = 1000;

// How far the engine's full check has come, told from what it reads. It first walks every page once,
// in one step of its program; then it reads every table again, row by row, looking each row up in
// the table's indexes: that part reads each leaf page of the tables once more, as many as the walk
// met (the engine's cache, of a few megabytes, keeps few of them), and takes most of the time.
class AvanzamentoVerifica : public OsservatoreLetture {
public:
    AvanzamentoVerifica(InterruzioneVerifica* interruzione, long long pagine) : interruzione_(interruzione), pagine_(pagine) {}

    void letto(const void* byte, int n, std::int64_t dove) override
    {
        // Only whole pages: the engine reads the header of the file on its own.
        if (n < 512)
            return;
        ++lette_;
        // The first byte of a page's tree header (after the file header on the first page): 13 is a leaf of a table.
        if (static_cast<const unsigned char*>(byte)[dove == 0 ? 100 : 0] == 13)
            ++foglie_[righe_ ? 1 : 0];
        segna();
    }
    // The engine's progress handler, called between steps of the check's program: once the walk is over.
    static int passo(void* questo)
    {
        auto* a = static_cast<AvanzamentoVerifica*>(questo);
        a->righe_ = true;
        a->segna();
        return 0;
    }

private:
    void segna()
    {
        if (!interruzione_)
            return;
        const auto parte = [](long long fatto, long long tutto) { return std::min(1.0, static_cast<double>(fatto) / std::max(1LL, tutto)); };
        const double avanzamento = righe_ ? fine_pagine + (fine_righe - fine_pagine) * parte(foglie_[1], foglie_[0])
                                          : fine_pagine * parte(lette_, pagine_);
        interruzione_->segna_avanzamento(static_cast<int>(avanzamento));
    }

    InterruzioneVerifica* interruzione_;
    long long pagine_;
    long long lette_ = 0;
    long long foglie_[2] = {0, 0};  // met by the walk, then read again with the rows
    bool righe_ = false;
};

// Whether an open file holds the bytes the engine's own handle of the database reads, read through
// that handle: a second descriptor of the database would drop the engine's locks when closed.
bool stessi_byte(sqlite3* db, const std::filesystem::path& file, InterruzioneVerifica* interruzione)
{
    sqlite3_file* da = nullptr;
    sqlite3_int64 lunghezza = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &da) != SQLITE_OK || !da || !da->pMethods
        || da->pMethods->xFileSize(da, &lunghezza) != SQLITE_OK)
        return false;
    const int f = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (f < 0)
        return false;
    struct stat stato {};
    bool uguali = ::fstat(f, &stato) == 0 && S_ISREG(stato.st_mode) && stato.st_size == lunghezza;
    std::vector<char> mio(1 << 20), suo(1 << 20);
    // The comparison reads two whole files: a check stopped gives way here too, within a block.
    const auto fermato = [interruzione] { return interruzione && (interruzione->interrotta() || interruzione->senza_confronto()); };
    for (sqlite3_int64 posizione = 0; uguali && posizione < lunghezza && !fermato();) {
        const int n = static_cast<int>(std::min<sqlite3_int64>(lunghezza - posizione, static_cast<sqlite3_int64>(mio.size())));
        uguali = da->pMethods->xRead(da, mio.data(), n, posizione) == SQLITE_OK
            && ::pread(f, suo.data(), static_cast<std::size_t>(n), posizione) == n
            && std::memcmp(mio.data(), suo.data(), static_cast<std::size_t>(n)) == 0;
        posizione += n;
        if (interruzione)
            interruzione->segna_avanzamento(
                static_cast<int>(fine_righe + (fine_confronto - fine_righe) * static_cast<double>(posizione) / static_cast<double>(lunghezza)));
    }
    ::close(f);
    return uguali && !fermato();
}

}  // namespace

void InterruzioneVerifica::interrompi()
{
    const std::lock_guard<std::mutex> chiave(mutex_);
    interrotta_ = true;
    if (db_)
        sqlite3_interrupt(db_);
}

void InterruzioneVerifica::segna_avanzamento(int millesimi)
{
    int prima = avanzamento_;
    while (millesimi > prima && !avanzamento_.compare_exchange_weak(prima, millesimi)) {
    }
}

bool InterruzioneVerifica::tieni(sqlite3* db)
{
    const std::lock_guard<std::mutex> chiave(mutex_);
    db_ = db;
    return !interrotta_;
}

EsitoVerificaPiena verifica_piena(const std::filesystem::path& database, const std::filesystem::path& punto,
                                  InterruzioneVerifica* interruzione)
{
    EsitoVerificaPiena esito;
    if (!file_regolare(database)) {
        esito.archivio = StatoFileArchivio::danneggiato;
        return esito;
    }
    sqlite3* db = nullptr;
    // Through the program's file layer, which tells the reads the check's progress is measured by.
    if (sqlite3_open_v2(database.string().c_str(), &db, SQLITE_OPEN_READONLY, nome_vfs_registrato()) != SQLITE_OK) {
        sqlite3_close(db);
        esito.archivio = StatoFileArchivio::danneggiato;
        return esito;
    }
    if (interruzione && !interruzione->tieni(db)) {
        sqlite3_close(db);
        esito.interrotta = true;
        return esito;
    }
    sqlite3_busy_timeout(db, 2000);
    // One read transaction: what is checked and what is compared are the same commit.
    QByteArray tabelle, pagine, risposta;
    int rc = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = primo_testo(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", tabelle);
    if (rc == SQLITE_ROW && tabelle != "0")
        rc = primo_testo(db, "PRAGMA page_count", pagine);
    if (rc == SQLITE_ROW && tabelle != "0") {
        AvanzamentoVerifica avanzamento(interruzione, pagine.toLongLong());
        collega_letture(db, &avanzamento);
        sqlite3_progress_handler(db, 1000, &AvanzamentoVerifica::passo, &avanzamento);
        rc = primo_testo(db, "PRAGMA integrity_check", risposta);
        sqlite3_progress_handler(db, 0, nullptr, nullptr);
        collega_letture(db, nullptr);
    }
    if (tabelle.isEmpty()) {
        // The tables could not even be counted.
        esito.archivio = stato_dopo_errore(rc);
    } else if (tabelle == "0") {
        esito.archivio = StatoFileArchivio::vuoto;
    } else if (rc != SQLITE_ROW) {
        // An interrupted check says nothing of the file.
        esito.interrotta = (rc & 0xff) == SQLITE_INTERRUPT;
        esito.archivio = esito.interrotta ? StatoFileArchivio::occupato : stato_dopo_errore(rc);
    } else {
        esito.archivio = risposta == "ok" ? StatoFileArchivio::integro : StatoFileArchivio::danneggiato;
    }
    if (esito.archivio == StatoFileArchivio::integro && !punto.empty() && !(interruzione && interruzione->senza_confronto()))
        esito.punto_uguale = stessi_byte(db, punto, interruzione);
    // Stopped at any step (an interruption that came before the engine's statement began is not
    // seen by the engine): the check says nothing.
    if (interruzione && interruzione->interrotta()) {
        esito = {};
        esito.interrotta = true;
    } else if (interruzione) {
        interruzione->segna_avanzamento(fine_confronto);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (interruzione)
        interruzione->tieni(nullptr);
    sqlite3_close(db);
    return esito;
}

namespace {

std::filesystem::path accanto(const std::filesystem::path& file, const char* suffisso)
{
    std::filesystem::path vicino = file;
    vicino += suffisso;
    return vicino;
}

}  // namespace

bool stesse_tabelle(const std::filesystem::path& a, const std::filesystem::path& b)
{
    if (!file_regolare(a) || !file_regolare(b))
        return false;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(a.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    // The other file by a bound name: nothing of its path reaches the SQL as code.
    sqlite3_stmt* unisci = nullptr;
    const QByteArray nome_b = QByteArray::fromStdString(b.string());
    bool uguali = sqlite3_prepare_v2(db, "ATTACH DATABASE ? AS altra", -1, &unisci, nullptr) == SQLITE_OK
        && sqlite3_bind_text(unisci, 1, nome_b.constData(), static_cast<int>(nome_b.size()), SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_step(unisci) == SQLITE_DONE;
    sqlite3_finalize(unisci);
    QByteArray diverse;
    // The same tables, each with the same rows both ways; a table of one that the other lacks fails
    // its query, which counts as a difference.
    uguali = uguali
        && primo_testo(db,
                       "SELECT (SELECT count(*) FROM (SELECT name, sql FROM main.sqlite_master WHERE type = 'table' "
                       "EXCEPT SELECT name, sql FROM altra.sqlite_master WHERE type = 'table')) + "
                       "(SELECT count(*) FROM (SELECT name, sql FROM altra.sqlite_master WHERE type = 'table' "
                       "EXCEPT SELECT name, sql FROM main.sqlite_master WHERE type = 'table'))",
                       diverse)
            == SQLITE_ROW
        && diverse == "0";
    std::vector<QByteArray> tabelle;
    if (uguali) {
        sqlite3_stmt* elenco = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM main.sqlite_master WHERE type = 'table'", -1, &elenco, nullptr) == SQLITE_OK)
            while (sqlite3_step(elenco) == SQLITE_ROW)
                tabelle.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(elenco, 0)));
        sqlite3_finalize(elenco);
    }
    for (const QByteArray& tabella : tabelle) {
        if (!uguali)
            break;
        // The name is the file's own, quoted as an identifier.
        const QByteArray t = "\"" + QByteArray(tabella).replace('"', "\"\"") + "\"";
        const QByteArray sql = "SELECT (SELECT count(*) FROM (SELECT * FROM main." + t + " EXCEPT SELECT * FROM altra." + t
            + ")) + (SELECT count(*) FROM (SELECT * FROM altra." + t + " EXCEPT SELECT * FROM main." + t + "))";
        uguali = primo_testo(db, sql.constData(), diverse) == SQLITE_ROW && diverse == "0";
    }
    sqlite3_close(db);
    return uguali;
}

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
    if (!file_regolare(file))
        return false;
    if (const base::FileLetto intestazione = base::leggi_file(file, 16); intestazione.byte != QByteArray("SQLite format 3", 16))
        return false;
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
