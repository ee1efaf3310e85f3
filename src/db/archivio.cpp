// The open database: a small layer over SQLite with bound parameters, rows read by field name, transactions and copies.
#include "db/archivio.h"

#include "base/file_scenario.h"
#include "base/lettura_file.h"
#include "base/numeri.h"
#include "db/errori_sqlite.h"
#include "db/integrita.h"
#include "db/registro_scritture.h"

#include <QRegularExpression>
#include <QSaveFile>

#include <sqlite3.h>

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

QString testo_errore_apertura(const std::filesystem::path& percorso, const QString& motivo)
{
    return QStringLiteral("Impossibile aprire l'archivio %1: %2").arg(QString::fromStdString(percorso.string()), motivo);
}

// The system's reason why a file of a copy could not be written, in the author's words, said of
// the file; the rarest ones by number.
struct CausaDiSistema {
    int codice;
    const char* testo;
};
constexpr CausaDiSistema cause_di_sistema[] = {
    {EISDIR, "è una cartella"},
    {EACCES, "non si ha il permesso di scriverlo"},
    {EPERM, "non si ha il permesso di scriverlo"},
    {EROFS, "il disco può essere solo letto"},
    {ENOSPC, "il disco è pieno"},
    {EDQUOT, "il disco è pieno"},
    {EFBIG, "supera la lunghezza che il sistema consente a un file"},
    {EIO, "il disco non si è lasciato leggere o scrivere"},
    {ENOENT, "la sua cartella non c'è"},
    {ENOTDIR, "la sua cartella non c'è"},
    {ENOTEMPTY, "è una cartella che contiene altri file"},
    {EEXIST, "un altro file ne ha preso il nome"},
    {ETXTBSY, "è in uso da un altro programma"},
    {EBUSY, "è in uso da un altro programma"},
};

QString testo_errno(int codice)
{
    for (const CausaDiSistema& causa : cause_di_sistema)
        if (causa.codice == codice)
            return QString::fromUtf8(causa.testo);
    return QStringLiteral("errore di sistema %1").arg(codice);
}

QString testo_file(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

// val(x): the leading number of a text, used by queries that sort train numbers.
void funzione_val(sqlite3_context* contesto, int, sqlite3_value** argomenti)
{
    switch (sqlite3_value_type(argomenti[0])) {
    case SQLITE_INTEGER:
        sqlite3_result_int64(contesto, sqlite3_value_int64(argomenti[0]));
        return;
    case SQLITE_FLOAT:
        sqlite3_result_double(contesto, sqlite3_value_double(argomenti[0]));
        return;
    case SQLITE_NULL:
        sqlite3_result_int(contesto, 0);
        return;
    default: {
        const auto* testo = reinterpret_cast<const char*>(sqlite3_value_text(argomenti[0]));
        sqlite3_result_double(contesto, base::val(QString::fromUtf8(testo ? testo : "")));
    }
    }
}

QVariant leggi_colonna(sqlite3_stmt* istruzione, int i)
{
    switch (sqlite3_column_type(istruzione, i)) {
    case SQLITE_INTEGER:
        // The value's own constructor: the generic one through the type's description costs several times
        // as much, at every value of every row.
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(istruzione, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(istruzione, i));
    case SQLITE_NULL:
        return QVariant();
    default: {
        const auto* testo = reinterpret_cast<const char*>(sqlite3_column_text(istruzione, i));
        return QVariant(QString::fromUtf8(testo, sqlite3_column_bytes(istruzione, i)));
    }
    }
}

int lega(sqlite3_stmt* istruzione, int i, const QVariant& valore)
{
    if (!valore.isValid() || valore.isNull())
        return sqlite3_bind_null(istruzione, i);
    switch (valore.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int(istruzione, i, valore.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(istruzione, i, valore.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = valore.toDouble();
        // Whole values go in as integers, so that they read back as "400", never "400.0".
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return sqlite3_bind_int64(istruzione, i, static_cast<sqlite3_int64>(d));
        return sqlite3_bind_double(istruzione, i, d);
    }
    default: {
        const QByteArray testo = valore.toString().toUtf8();
        return sqlite3_bind_text(istruzione, i, testo.constData(), static_cast<int>(testo.size()), SQLITE_TRANSIENT);
    }
    }
}

}  // namespace

// ---- Riga ----

Riga::Riga(std::shared_ptr<const std::vector<QString>> nomi, std::vector<QVariant> valori)
    : nomi_(std::move(nomi)), valori_(std::move(valori))
{
}

namespace {

// Two names of one length, without regard to case: letter by letter while both are ASCII, as the fields'
// names are, and by the full case folding from the first character that is not.
bool stesso_nome(QStringView a, QStringView b)
{
    auto minuscola = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        if (minuscola(x) != minuscola(y))
            return false;
    }
    return true;
}

}  // namespace

int Riga::indice(QStringView nome) const
{
    if (!nomi_)
        return -1;
    // Case folding keeps the length: only names as long as the one asked can be it.
    for (std::size_t i = 0; i < nomi_->size(); ++i)
        if ((*nomi_)[i].size() == nome.size() && stesso_nome((*nomi_)[i], nome))
            return static_cast<int>(i);
    return -1;
}

QVariant Riga::operator[](QStringView nome) const
{
    const int i = indice(nome);
    return i < 0 ? QVariant() : valori_[static_cast<std::size_t>(i)];
}

bool Riga::contiene(QStringView nome) const { return indice(nome) >= 0; }

std::int64_t Riga::intero(QStringView nome) const
{
    const QVariant v = (*this)[nome];
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString)
        return static_cast<std::int64_t>(base::val(v.toString()));
    if (v.typeId() == QMetaType::Double)
        return static_cast<std::int64_t>(v.toDouble());
    return v.toLongLong();
}

double Riga::numero(QStringView nome) const
{
    const QVariant v = (*this)[nome];
    if (v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::QString)
        return base::val(v.toString());
    return v.toDouble();
}

QString Riga::testo(QStringView nome) const { return testo_valore((*this)[nome]); }

QString testo_valore(const QVariant& valore)
{
    if (!valore.isValid() || valore.isNull())
        return {};
    switch (valore.typeId()) {
    case QMetaType::Double: {
        const double d = valore.toDouble();
        if (d == std::floor(d) && std::fabs(d) < 1e15)
            return base::testo_intero(static_cast<std::int64_t>(d));
        QString t = QString::number(d, 'g', 15);
        return t;
    }
    case QMetaType::LongLong:
    case QMetaType::Int:
        return base::testo_intero(valore.toLongLong());
    default:
        return valore.toString();
    }
}

// ---- Archivio ----

Archivio::Archivio() = default;

Archivio::~Archivio() { chiudi(); }

QString testo_errore_sistema(int codice)
{
    return testo_errno(codice);
}

QString messaggio_sola_lettura()
{
    return QStringLiteral("L'archivio è aperto in sola lettura: la modifica non è stata fatta.");
}

QString Archivio::messaggio_rifiuto() const
{
    const QString nome = QString::fromStdString(percorso_.string());
    switch (motivo_) {
    case MotivoRifiuto::danneggiato:
        // Which copy is whole, and whether only the indexes are damaged, only the next start's full check can tell:
        // the box says what that start does in each case, and promises no copy.
        return QStringLiteral("L'archivio %1 è danneggiato. Fino alla chiusura del programma nessuna modifica viene fatta, "
                              "nessuna copia viene scritta e i file degli scenari non vengono riscritti.\r\nAl prossimo avvio "
                              "il programma controlla il file per intero: se sono danneggiati solo gli indici, li ricostruisce "
                              "dalle tabelle, e chiede se ripristinare una copia integra, con la sua data, solo se questa ha "
                              "righe diverse; per un altro danno chiede se ripristinare la più recente delle copie integre, "
                              "con la sua data, e se nessuna copia è integra lo dice e apre il file in sola lettura, o si "
                              "chiude se il file non si può leggere.")
            .arg(nome);
    case MotivoRifiuto::sostituito: {
        // The next start opens whatever then stands at the name, as any start does: DATABASE.bak may lag behind the
        // last save (its copies may have failed), so it is not named as that. The work of the run is in the file written
        // aside, which the author alone may put back: the file now at the name may be the one the author wants.
        const QString lavoro = !copia_lavoro_.empty()
            ? QStringLiteral("L'archivio che il programma teneva aperto, con ogni modifica salvata in questa sessione, è stato "
                             "scritto per intero il %1 alle %2 nel file %3, che nessuna copia del programma prende o sostituisce "
                             "e che il programma non legge. Ripristinarlo è una scelta dell'autore: a programma chiuso, "
                             "rinominandolo in database.mdb al posto del file che allora ha quel nome.\r\n")
                  .arg(ora_copia_lavoro_.toString(QStringLiteral("dd/MM/yyyy")), ora_copia_lavoro_.toString(QStringLiteral("HH:mm:ss")),
                       QString::fromStdString(copia_lavoro_.string()))
            : !copia_lavoro_non_scritta_.isEmpty()
            ? QStringLiteral("Non è stato possibile scrivere l'archivio che il programma teneva aperto, con ogni modifica "
                             "salvata in questa sessione, %1.\r\n")
                  .arg(copia_lavoro_non_scritta_)
            : QString();
        return QStringLiteral("Il file dell'archivio %1 è stato sostituito o rimosso mentre il programma lo usava. Fino alla "
                              "chiusura del programma nessuna modifica viene fatta, nessuna copia viene scritta e i file degli "
                              "scenari non vengono riscritti.\r\n")
                   .arg(nome)
            + lavoro
            + QStringLiteral("Al prossimo avvio il programma apre il file che allora ha quel nome; se non c'è, chiede se "
                             "ripristinare la più recente delle copie integre, con la sua data, e se nessuna copia è integra "
                             "lo dice e si chiude.");
    }
    default:
        return messaggio_sola_lettura();
    }
}

void Archivio::rifiuta_modifiche(MotivoRifiuto motivo)
{
    // What happened to the file says more than the read-only opening, and is kept once known.
    if (motivo_ == MotivoRifiuto::danneggiato || motivo_ == MotivoRifiuto::sostituito)
        return;
    const bool per_modifiche = motivo_ == MotivoRifiuto::nessuno;
    motivo_ = motivo;
    // The work of the run is in the file the connection holds, which the program no longer reaches by its name and
    // which goes with the connection: written aside before anything else is told.
    if (motivo == MotivoRifiuto::sostituito && per_modifiche)
        scrivi_copia_del_lavoro();
    // The start-up's quick look could pass a file damaged in its middle: the mark beside it
    // asks the next start for the full check, which finds the damage and offers the copy.
    if (motivo == MotivoRifiuto::danneggiato && db_ && sqlite3_db_readonly(db_, "main") == 0) {
        base::crea_se_manca(file_segno_danno(percorso_));
    }
    if (al_rifiuto_)
        al_rifiuto_();
}

MotivoRifiuto Archivio::motivo_del_file(int codice_esteso) const
{
    if (codice_esteso == SQLITE_READONLY_DBMOVED)
        return MotivoRifiuto::sostituito;
    if ((codice_esteso & 0xff) == SQLITE_CORRUPT || (codice_esteso & 0xff) == SQLITE_NOTADB)
        return MotivoRifiuto::danneggiato;
    // The engine reads a file cut to nothing as a database without tables, and a file put in
    // place of it not at all: the name is asked what it now leads to.
    struct stat ora {};
    if (file_aperto_.st_ino == 0)
        return MotivoRifiuto::nessuno;  // no file of its own (a database in memory)
    if (::stat(percorso_.c_str(), &ora) != 0 || ora.st_dev != file_aperto_.st_dev || ora.st_ino != file_aperto_.st_ino)
        return MotivoRifiuto::sostituito;
    if (ora.st_size == 0 && ha_contenuto_)
        return MotivoRifiuto::danneggiato;
    return MotivoRifiuto::nessuno;
}

bool Archivio::al_suo_nome()
{
    if (!db_ || file_aperto_.st_ino == 0)
        return true;
    if (motivo_ == MotivoRifiuto::sostituito)
        return false;
    struct stat ora {};
    if (::stat(percorso_.c_str(), &ora) == 0 && ora.st_dev == file_aperto_.st_dev && ora.st_ino == file_aperto_.st_ino)
        return true;
    rifiuta_modifiche(MotivoRifiuto::sostituito);
    return false;
}

base::Esito Archivio::apri(const std::filesystem::path& percorso, Accesso accesso)
{
    chiudi();
    sqlite3* db = nullptr;
    // A connection is used by one thread only (the program has no other): without the
    // engine's lock around every call, as reading a row's columns takes one call each.
    const int modo = accesso == Accesso::sola_lettura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // The file layer that records this connection's writes, so that a copy can tell them from
    // a change of the file that came from elsewhere.
    const int rc = sqlite3_open_v2(percorso.string().c_str(), &db, modo | SQLITE_OPEN_NOMUTEX, nome_vfs_registrato());
    if (rc != SQLITE_OK) {
        const QString motivo = testo_codice_sqlite(db ? sqlite3_extended_errcode(db) : rc);
        const base::Esito esito = base::Esito::errore(testo_errore_apertura(percorso, motivo));
        sqlite3_close(db);
        return esito;
    }
    db_ = db;
    motivo_ = accesso == Accesso::sola_lettura ? MotivoRifiuto::sola_lettura : MotivoRifiuto::nessuno;
    percorso_ = percorso;
    // Known only once the file opens as a database: until then a failure is the opening's.
    file_aperto_ = {};
    struct stat aperto {};
    if (::stat(percorso.c_str(), &aperto) != 0)
        aperto = {};
    ha_contenuto_ = aperto.st_size > 0;
    registro_ = std::make_unique<RegistroScritture>(aperto.st_size);
    if (!collega_registro(db_, registro_.get()))
        registro_.reset();  // every copy is then read whole by the engine's check
    copie_.clear();
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_create_function(db_, "val", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, funzione_val, nullptr, nullptr);
    // One plain file, so that a copy of the file holds everything (a read-only file stays as it is).
    const QString impostazioni = sola_lettura() ? QStringLiteral("PRAGMA foreign_keys=OFF;")
                                               : QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA foreign_keys=OFF;");
    if (auto e = esegui_script(impostazioni); !e) {
        chiudi();
        return base::Esito::errore(testo_errore_apertura(percorso, e.messaggio));
    }
    // A file that is not a database fails here, not at the first query of an editor.
    auto prova = interroga(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (!prova) {
        const QString m = prova.messaggio();
        chiudi();
        return base::Esito::errore(testo_errore_apertura(percorso, m));
    }
    file_aperto_ = aperto;
    return base::Esito::ok();
}

void Archivio::libera_istruzioni()
{
    for (auto& [sql, istruzione] : istruzioni_)
        sqlite3_finalize(istruzione);
    istruzioni_.clear();
}

void Archivio::attendi_verifica()
{
    if (verifica_.joinable())
        verifica_.join();
}

void Archivio::avvia_verifica_piena(const std::filesystem::path& punto, std::function<void()> finita)
{
    if (!db_ || verifica_.joinable() || verifica_da_riprendere_)
        return;
    punto_verifica_ = punto;
    finita_verifica_ = std::move(finita);
    lancia_verifica();
}

void Archivio::lancia_verifica()
{
    interruzione_ = std::make_unique<InterruzioneVerifica>();
    verifica_avviata_ = true;
    esito_verifica_ = {};
    verifica_ = std::thread([this, database = percorso_, punto = punto_verifica_, finita = finita_verifica_,
                             interruzione = interruzione_.get()] {
        esito_verifica_ = verifica_piena(database, punto, interruzione);
        // A run stopped for a write tells nothing: the one begun after it tells the end.
        if (finita && !esito_verifica_.interrotta)
            finita();
        interruzione->segna_finita();
    });
}

void Archivio::verifica_senza_confronto()
{
    punto_verifica_.clear();
    if (interruzione_)
        interruzione_->salta_confronto();
}

void Archivio::prima_di_scrivere()
{
    if (alla_prima_scrittura_ && db_ && sqlite3_get_autocommit(db_)) {
        const std::function<void()> apri = std::move(alla_prima_scrittura_);
        alla_prima_scrittura_ = nullptr;
        apri();
    }
    ferma_verifica();
}

void Archivio::ferma_verifica()
{
    if (!verifica_.joinable())
        return;
    // The engine may not see an interruption asked before its statement began: asked again until
    // the check's thread is over, which takes a few milliseconds once it is seen.
    while (!interruzione_->finita()) {
        interruzione_->interrompi();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    verifica_.join();
    if (esito_verifica_.interrotta)
        verifica_da_riprendere_ = true;
}

void Archivio::dopo_istruzione()
{
    riprendi_verifica();
    if (copia_lavoro_in_attesa_)
        scrivi_copia_del_lavoro();
}

void Archivio::riprendi_verifica()
{
    if (verifica_da_riprendere_ && db_ && sqlite3_get_autocommit(db_) && !verifica_.joinable()) {
        verifica_da_riprendere_ = false;
        lancia_verifica();
    }
}

std::optional<EsitoVerificaPiena> Archivio::attendi_verifica_piena()
{
    riprendi_verifica();
    attendi_verifica();
    if (!verifica_avviata_)
        return std::nullopt;
    return esito_verifica_;
}

void Archivio::chiudi()
{
    // A check still running is of this file: stopped, it says nothing.
    ferma_verifica();
    verifica_avviata_ = false;
    verifica_da_riprendere_ = false;
    // A hold waiting for the first write was of the file closed.
    alla_prima_scrittura_ = nullptr;
    if (!db_)
        return;
    libera_istruzioni();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    motivo_ = MotivoRifiuto::nessuno;
    copia_lavoro_.clear();
    copia_lavoro_non_scritta_.clear();
    copia_lavoro_in_attesa_ = false;
    file_aperto_ = {};
    registro_.reset();
    copie_.clear();
    profondita_transazione_ = 0;
}

QString Archivio::errore_sqlite(Effetto effetto)
{
    if (!db_)
        return QStringLiteral("L'archivio non è aperto.");
    const int codice = sqlite3_extended_errcode(db_);
    if (const MotivoRifiuto motivo = motivo_del_file(codice); motivo != MotivoRifiuto::nessuno) {
        if (file_aperto_.st_ino == 0)
            return QStringLiteral("il file è danneggiato o non è un archivio");  // the opening fails, and says so
        rifiuta_modifiche(motivo);
        return messaggio_rifiuto();
    }
    // A file the system does not let this program write: the program's words, not the engine's.
    if ((codice & 0xff) == SQLITE_READONLY)
        return sola_lettura() ? messaggio_rifiuto() : messaggio_sola_lettura();
    // The engine's own words are English: the author reads what happened, and what became of the change.
    const QString causa = testo_codice_sqlite(codice);
    if (file_aperto_.st_ino == 0)
        return causa;  // the opening fails, and tells it after the file's name
    const QString esito = effetto == Effetto::modifica ? QStringLiteral("La modifica non è stata fatta.")
                                                       : QStringLiteral("Nessun dato è stato cambiato.");
    return QStringLiteral("Errore dell'archivio: ") + causa + QStringLiteral(". ") + esito;
}

base::Risultato<sqlite3_stmt*> Archivio::prepara(const QString& sql, const Parametri& parametri)
{
    if (!db_)
        return base::Risultato<sqlite3_stmt*>::errore(QStringLiteral("L'archivio non è aperto."));
    sqlite3_stmt* istruzione = nullptr;
    if (auto it = istruzioni_.find(sql); it != istruzioni_.end()) {
        istruzione = it->second;
        sqlite3_reset(istruzione);
        sqlite3_clear_bindings(istruzione);
    } else {
        const QByteArray testo = sql.toUtf8();
        if (sqlite3_prepare_v3(db_, testo.constData(), static_cast<int>(testo.size()), SQLITE_PREPARE_PERSISTENT,
                               &istruzione, nullptr) != SQLITE_OK) {
            const QString errore = errore_sqlite(Effetto::lettura);
            // The statement is told only when it is at fault, not the file.
            if (motivo_ == MotivoRifiuto::danneggiato || motivo_ == MotivoRifiuto::sostituito)
                return base::Risultato<sqlite3_stmt*>::errore(errore);
            return base::Risultato<sqlite3_stmt*>::errore(errore + QStringLiteral(" (") + sql + QLatin1Char(')'));
        }
        istruzioni_.emplace(sql, istruzione);
    }
    // Refused before it runs, in the program's words rather than the engine's.
    if (sola_lettura() && !sqlite3_stmt_readonly(istruzione))
        return base::Risultato<sqlite3_stmt*>::errore(messaggio_rifiuto());
    if (!sqlite3_stmt_readonly(istruzione))
        prima_di_scrivere();
    if (static_cast<int>(parametri.size()) != sqlite3_bind_parameter_count(istruzione))
        return base::Risultato<sqlite3_stmt*>::errore(QStringLiteral("Numero di parametri errato per: ") + sql);
    for (std::size_t i = 0; i < parametri.size(); ++i)
        if (lega(istruzione, static_cast<int>(i + 1), parametri[i]) != SQLITE_OK)
            return base::Risultato<sqlite3_stmt*>::errore(errore_sqlite(effetto_di(istruzione)));
    return istruzione;
}

base::Risultato<Righe> Archivio::interroga(const QString& sql, const Parametri& parametri)
{
    auto preparata = prepara(sql, parametri);
    if (!preparata)
        return base::Risultato<Righe>::errore(preparata.messaggio());
    sqlite3_stmt* istruzione = *preparata;
    const int colonne = sqlite3_column_count(istruzione);
    auto nomi = std::make_shared<std::vector<QString>>();
    nomi->reserve(static_cast<std::size_t>(colonne));
    for (int i = 0; i < colonne; ++i)
        nomi->push_back(QString::fromUtf8(sqlite3_column_name(istruzione, i)));
    Righe righe;
    int rc;
    while ((rc = sqlite3_step(istruzione)) == SQLITE_ROW) {
        std::vector<QVariant> valori;
        valori.reserve(static_cast<std::size_t>(colonne));
        for (int i = 0; i < colonne; ++i)
            valori.push_back(leggi_colonna(istruzione, i));
        righe.emplace_back(nomi, std::move(valori));
    }
    const bool ok = rc == SQLITE_DONE;
    const QString errore = ok ? QString() : errore_sqlite(effetto_di(istruzione));
    sqlite3_reset(istruzione);
    dopo_istruzione();
    if (!ok)
        return base::Risultato<Righe>::errore(errore);
    return righe;
}

base::Esito Archivio::esegui(const QString& sql, const Parametri& parametri)
{
    auto preparata = prepara(sql, parametri);
    if (!preparata)
        return base::Esito::errore(preparata.messaggio());
    sqlite3_stmt* istruzione = *preparata;
    int rc;
    while ((rc = sqlite3_step(istruzione)) == SQLITE_ROW) {
    }
    const bool ok = rc == SQLITE_DONE;
    const QString errore = ok ? QString() : errore_sqlite(effetto_di(istruzione));
    sqlite3_reset(istruzione);
    dopo_istruzione();
    return ok ? base::Esito::ok() : base::Esito::errore(errore);
}

base::Esito Archivio::esegui_script(const QString& sql) { return esegui_script(sql, Effetto::modifica); }

base::Esito Archivio::esegui_script(const QString& sql, Effetto effetto, bool controllo)
{
    if (!db_)
        return base::Esito::errore(QStringLiteral("L'archivio non è aperto."));
    if (effetto == Effetto::modifica) {
        if (controllo)
            ferma_verifica();
        else
            prima_di_scrivere();
    }
    const bool ok = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    const QString errore = ok ? QString() : errore_sqlite(effetto);
    dopo_istruzione();
    return ok ? base::Esito::ok() : base::Esito::errore(errore);
}

Archivio::Effetto Archivio::effetto_di(sqlite3_stmt* istruzione)
{
    return sqlite3_stmt_readonly(istruzione) ? Effetto::lettura : Effetto::modifica;
}

std::int64_t Archivio::ultimo_id() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

int Archivio::righe_cambiate() const { return db_ ? sqlite3_changes(db_) : 0; }

namespace {

// Copies every page of one open database into another with the online backup API,
// so that the copy is consistent even while the source is in use.
base::Esito copia_pagine(sqlite3* da, sqlite3* a)
{
    sqlite3_backup* copia = sqlite3_backup_init(a, "main", da, "main");
    if (!copia)
        return base::Esito::errore(testo_codice_sqlite(sqlite3_extended_errcode(a)));
    const int rc = sqlite3_backup_step(copia, -1);
    sqlite3_backup_finish(copia);
    if (rc != SQLITE_DONE)
        return base::Esito::errore(testo_codice_sqlite(rc));
    return base::Esito::ok();
}

// Every byte of the database file into an open file, read through the engine's own handle
// of it: a second descriptor of the file would drop the engine's locks when closed.
constexpr sqlite3_int64 tratto_su_disco = 8 << 20;
constexpr int blocco_confronto = 4096;

// Reads up to n bytes at a place; fewer only at the end of the file. -1 on a failure.
ssize_t leggi_da(int f, char* dove, int n, sqlite3_int64 posizione)
{
    ssize_t letti = 0;
    while (letti < n) {
        const ssize_t k = ::pread(f, dove + letti, static_cast<std::size_t>(n - letti), posizione + letti);
        if (k < 0 && errno == EINTR)
            continue;
        if (k < 0)
            return -1;
        if (k == 0)
            break;
        letti += k;
    }
    return letti;
}

bool scrivi_in(int f, const char* da, std::size_t n, sqlite3_int64 posizione)
{
    for (std::size_t scritti = 0; scritti < n;) {
        const ssize_t k = ::pwrite(f, da + scritti, n - scritti, posizione + static_cast<sqlite3_int64>(scritti));
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        scritti += static_cast<std::size_t>(k);
    }
    return true;
}

}  // namespace

// What a copy is checked against as it is written. The file beside held a copy that passed
// the check; a block of the database that this connection has not written since that copy was
// taken must be as it is there, and one it has written must hold the bytes it last wrote, and
// have held, before each write, what the connection last wrote there or, before its first, what
// the copy beside holds. A database that passes is exactly what the engine made from a whole one.
// Without a copy beside that this connection knows, the copy is left to the engine's check of
// every page and tree; a change this connection did not make (a block, or the length, that its
// writes do not explain) to the engine's full check, indexes compared with their tables: what
// was changed under the program may be anything, such as a row moved away from its index.
struct Archivio::VerificaCopia {
    const RegistroScritture* registro = nullptr;
    std::optional<std::uint64_t> generazione_accanto;
    bool da_esaminare = false;  // every page and tree read
    bool estranea = false;      // a change not of this connection: the full check

    void inizia(sqlite3_int64 lunghezza)
    {
        da_esaminare = da_esaminare || !registro || !generazione_accanto || registro->ultima_ignota() > *generazione_accanto;
        estranea = estranea
            || (registro && (registro->ultima_estranea() > generazione_accanto.value_or(0) || registro->lunghezza() != lunghezza));
    }
    void blocco(sqlite3_int64 dove, const char* byte, int n, bool come_accanto, const char* accanto)
    {
        if (da_esaminare || estranea)
            return;
        const std::int64_t b = dove / blocco_registro;
        const RegistroScritture::Scrittura* s = registro->scrittura(b);
        if (!s || s->generazione <= *generazione_accanto) {
            estranea = !come_accanto;
            return;
        }
        if (n != blocco_registro || impronta_blocco({byte, static_cast<std::size_t>(n)}) != s->impronta) {
            estranea = true;
            return;
        }
        // First written after the copy beside was taken: that copy holds what the block held before.
        if (s->prima_generazione > *generazione_accanto)
            if (const std::uint64_t* prima = registro->originale(b))
                estranea = !accanto || impronta_blocco({accanto, static_cast<std::size_t>(blocco_registro)}) != *prima;
    }
};

namespace {

// Brings an open file up to the database's bytes in place: only the blocks that differ are
// written, and the file is cut or lengthened to the database's length. The file may hold
// anything before (an older copy, a copy cut short, nothing at all): every block is compared.
template <class Verifica>
bool aggiorna_byte(sqlite3_file* da, int a, BlocchiCopia& b, bool& scritto, Verifica& verifica)
{
    static_assert(blocco_confronto == blocco_registro);
    scritto = false;
    sqlite3_int64 lunghezza = 0;
    struct stat stato {};
    if (da->pMethods->xFileSize(da, &lunghezza) != SQLITE_OK || ::fstat(a, &stato) != 0)
        return false;
    verifica.inizia(lunghezza);
    std::vector<char>& mio = b.archivio;
    std::vector<char>& suo = b.copia;
    bool scritto_nel_tratto = false;
    for (sqlite3_int64 posizione = 0; posizione < lunghezza;) {
        const int n = static_cast<int>(std::min<sqlite3_int64>(lunghezza - posizione, static_cast<sqlite3_int64>(mio.size())));
        if (da->pMethods->xRead(da, mio.data(), n, posizione) != SQLITE_OK) {
            errno = EIO;
            return false;
        }
        const ssize_t letti = posizione < stato.st_size ? leggi_da(a, suo.data(), n, posizione) : 0;
        if (letti < 0)
            return false;
        // Runs of differing blocks go out in one write each.
        int corsa = -1;
        for (int p = 0; p <= n; p += blocco_confronto) {
            const int m = std::min(blocco_confronto, n - p);
            const bool uguale = p == n || (p + m <= letti && std::memcmp(mio.data() + p, suo.data() + p, static_cast<std::size_t>(m)) == 0);
            if (p < n)
                verifica.blocco(posizione + p, mio.data() + p, m, uguale,
                                p + blocco_confronto <= letti ? suo.data() + p : nullptr);
            if (!uguale && corsa < 0)
                corsa = p;
            if (uguale && corsa >= 0) {
                if (!scrivi_in(a, mio.data() + corsa, static_cast<std::size_t>(p - corsa), posizione + corsa))
                    return false;
                scritto_nel_tratto = true;
                scritto = true;
                corsa = -1;
            }
            if (p == n)
                break;
        }
        posizione += n;
#ifdef __linux__
        // The disk starts on each written stretch while the next is compared, so that the
        // one sync at the end waits for little more than the last stretch.
        if (posizione % tratto_su_disco == 0 && scritto_nel_tratto) {
            ::sync_file_range(a, posizione - tratto_su_disco, tratto_su_disco, SYNC_FILE_RANGE_WRITE);
            scritto_nel_tratto = false;
        }
#endif
    }
    if (stato.st_size == lunghezza)
        return true;
    scritto = true;
    return ::ftruncate(a, lunghezza) == 0;
}

// Whether an open file is a copy's own: a plain file with this one name, not the database
// under another name (a link to it, symbolic links being refused at the opening).
bool file_proprio_della_copia(int f, const struct stat& archivio)
{
    struct stat stato {};
    return ::fstat(f, &stato) == 0 && S_ISREG(stato.st_mode) && stato.st_nlink == 1
        && !(stato.st_dev == archivio.st_dev && stato.st_ino == archivio.st_ino);
}

// A name of a copy taken back for a copy: whatever else stands there (a link, a FIFO, a socket, a
// device, an empty folder) goes, which leaves what it led to as it is. A folder that holds files
// stays, and the copy is not written (errno says why).
bool libera_nome(const std::filesystem::path& file)
{
    struct stat stato {};
    if (::lstat(file.c_str(), &stato) != 0)
        return errno == ENOENT;
    if (S_ISDIR(stato.st_mode)) {
        if (::rmdir(file.c_str()) == 0)
            return true;
        errno = (errno == ENOTEMPTY || errno == EEXIST) ? EISDIR : errno;
        return false;
    }
    return ::unlink(file.c_str()) == 0;
}

// The file a copy is written into, never through a link: a name that leads elsewhere (a symbolic
// link, a hard link to the database or to any other file) or to no plain file is taken away, and a
// new file takes it. Writing through it would write the database itself, and the swap would then
// give the copy's name to the live database; a FIFO or a device would take the copy's bytes, or
// hold the program waiting. Nothing is opened before it is known a plain file, and never so that
// the opening can wait.
int apri_file_copia(const std::filesystem::path& file, const struct stat& archivio)
{
    struct stat stato {};
    int f = -1;
    if (::lstat(file.c_str(), &stato) == 0 && S_ISREG(stato.st_mode)) {
        f = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (f >= 0 && file_proprio_della_copia(f, archivio))
            return f;
        // A file the program may not write (made read-only) is the program's own to take away, as
        // the folder allows: the copy is then written whole into a new one.
        if (f < 0 && errno != ELOOP && errno != ENOENT && errno != EACCES && errno != EPERM)
            return -1;
        if (f >= 0)
            ::close(f);
    }
    if (!libera_nome(file))
        return -1;
    f = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (f >= 0 && !file_proprio_della_copia(f, archivio)) {
        ::close(f);
        errno = EEXIST;
        return -1;
    }
    return f;
}

// The header of a database file: the engine's change counter, which every commit advances, and
// every other field that says what the file holds.
constexpr int lunghezza_intestazione = 100;

// True when the file holds the database as it is now: a file of its own (not the database reached
// through a link), as long, and with the same header: a copy taken after its last commit. Only the
// two headers are read, so that the start-up does not read two whole files to find what it nearly
// always finds. A file changed since without a commit (a damage of either) passes: the copy there
// is then kept, which is what a copy of a damaged database must never replace, and the next
// checkpoint, which reads the whole database, writes the copy anew.
bool stessa_versione(sqlite3_file* da, const std::filesystem::path& file, const struct stat& archivio)
{
    sqlite3_int64 lunghezza = 0;
    if (da->pMethods->xFileSize(da, &lunghezza) != SQLITE_OK || lunghezza < lunghezza_intestazione)
        return false;
    // Only a plain file is opened: a FIFO at the name would hold the start until a writer came.
    struct stat stato {};
    if (::lstat(file.c_str(), &stato) != 0 || !S_ISREG(stato.st_mode))
        return false;
    const int f = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (f < 0)
        return false;
    char mio[lunghezza_intestazione];
    char suo[lunghezza_intestazione];
    const bool uguali = file_proprio_della_copia(f, archivio) && ::fstat(f, &stato) == 0 && stato.st_size == lunghezza
        && da->pMethods->xRead(da, mio, lunghezza_intestazione, 0) == SQLITE_OK
        && leggi_da(f, suo, lunghezza_intestazione, 0) == lunghezza_intestazione
        && std::memcmp(mio, suo, lunghezza_intestazione) == 0;
    ::close(f);
    return uguali;
}

}  // namespace

bool scambia_file(const std::filesystem::path& a, const std::filesystem::path& b)
{
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
#else
    (void)a;
    (void)b;
    return false;
#endif
}

namespace {

bool stesso_stato(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec
        && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

}  // namespace

bool Archivio::su_disco(int f) const
{
    struct stat stato {};
    if (::fstat(f, &stato) != 0)
        return false;
    for (const struct stat& s : su_disco_)
        if (stesso_stato(s, stato))
            return true;
    return false;
}

void Archivio::segna_su_disco(int f)
{
    struct stat stato {};
    if (::fstat(f, &stato) != 0)
        return;
    // One entry per file: the state it had when it was last known on disk.
    std::erase_if(su_disco_, [&](const struct stat& s) { return s.st_dev == stato.st_dev && s.st_ino == stato.st_ino; });
    su_disco_.push_back(stato);
}

BlocchiCopia& Archivio::blocchi()
{
    // Kept for the next copy: fresh memory of this size costs a page fault per page,
    // more than comparing the pages it holds.
    if (!blocchi_) {
        blocchi_ = std::make_unique<BlocchiCopia>();
        blocchi_->archivio.resize(1 << 20);
        blocchi_->copia.resize(1 << 20);
    }
    return *blocchi_;
}

base::Esito Archivio::copia_file_in(const std::filesystem::path& destinazione, const std::filesystem::path& file, bool se_diversa,
                                    bool& uguale, VerificaCopia& verifica)
{
    // A read transaction holds the shared lock on the database: no writer, of this
    // program or another, can change the file while its bytes are copied, and a journal
    // left by a writer that died is rolled back before the first read. Outside a
    // transaction of this connection the file then holds exactly what was committed.
    const QString non_letto = QStringLiteral("Impossibile scrivere %1: %2").arg(testo_file(destinazione));
    if (base::Esito e = esegui_script(QStringLiteral("BEGIN"), Effetto::lettura); !e)
        return base::Esito::errore(non_letto.arg(e.messaggio));
    base::Esito esito = base::Esito::ok();
    if (auto letto = interroga(QStringLiteral("SELECT count(*) FROM sqlite_master")); !letto)
        esito = base::Esito::errore(non_letto.arg(letto.messaggio()));
    sqlite3_file* da = nullptr;
    if (esito && (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &da) != SQLITE_OK || !da || !da->pMethods))
        esito = base::Esito::errore(non_letto.arg(QStringLiteral("il file dell'archivio non si lascia leggere")));
    uguale = esito && se_diversa && stessa_versione(da, destinazione, file_aperto_);
    const QString non_scritto = QStringLiteral("Impossibile scrivere %1: %2");
    const int a = esito && !uguale ? apri_file_copia(file, file_aperto_) : -1;
    if (esito && !uguale && a < 0)
        esito = base::Esito::errore(non_scritto.arg(testo_file(file), testo_errno(errno)));
    bool scritto = true;
    const bool era_su_disco = a >= 0 && su_disco(a);
    // A file beside that is not as this connection last left it holds no copy it knows.
    verifica.da_esaminare = verifica.da_esaminare || !era_su_disco;
    if (a >= 0 && !aggiorna_byte(da, a, blocchi(), scritto, verifica))
        esito = base::Esito::errore(non_scritto.arg(testo_file(file), testo_errno(errno)));
    // The end of a read: no write, which would stop a full check running beside.
    esegui_script(QStringLiteral("COMMIT"), Effetto::lettura);
    // On disk before it goes under its name: a power cut leaves the old copy or the new one.
    // A file this connection left on disk and nobody wrote since needs no sync when the
    // update wrote nothing either: every byte of it is already there.
    if (a >= 0) {
        if (esito && (scritto || !era_su_disco) && ::fdatasync(a) != 0)
            esito = base::Esito::errore(non_scritto.arg(testo_file(file), testo_errno(errno)));
        if (esito)
            segna_su_disco(a);
        if (::close(a) != 0 && esito)
            esito = base::Esito::errore(non_scritto.arg(testo_file(file), testo_errno(errno)));
        // A copy cut short is no copy, and on a full disk it holds the room the next one needs.
        if (!esito)
            ::unlink(file.c_str());
    }
    return esito;
}

std::filesystem::path nome_copia_del_lavoro(const std::filesystem::path& cartella, const QDateTime& ora, int numero)
{
    QString nome = QStringLiteral("database_della_sessione_") + ora.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    if (numero > 1)
        nome += QStringLiteral("_%1").arg(numero);
    return cartella / (nome + QStringLiteral(".mdb")).toStdString();
}

bool e_nome_copia_del_lavoro(const QString& nome)
{
    static const QRegularExpression forma(
        QStringLiteral("^database_della_sessione_\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}(_[1-9][0-9]?)?\\.mdb$"));
    return forma.match(nome).hasMatch();
}

QString nome_scrittura_copia_del_lavoro()
{
    return QStringLiteral("database_della_sessione.mdb");
}

std::filesystem::path file_segno_sostituzione(const std::filesystem::path& database)
{
    std::filesystem::path segno = database;
    segno += "-sostituito";
    return segno;
}

bool Archivio::scrivi_copia_del_lavoro()
{
    if (!copia_lavoro_.empty())
        return true;
    if (!db_ || motivo_ != MotivoRifiuto::sostituito || file_aperto_.st_ino == 0)
        return false;
    // Once a change has written into the journal its pages may be in the file too: the file is the last commit again
    // only once the change has ended. Before its first page (a refused write is the first) the file is that commit.
    sqlite3_file* giornale = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &giornale) == SQLITE_OK && giornale && giornale->pMethods) {
        copia_lavoro_in_attesa_ = true;
        return false;
    }
    copia_lavoro_in_attesa_ = false;
    const std::filesystem::path cartella = percorso_.parent_path();
    const QDateTime ora = QDateTime::currentDateTime();
    // Written whole under a name of its own first, made anew: a kill leaves no file cut short at a dated name.
    const std::filesystem::path provvisorio =
        cartella / base::nome_provvisorio(nome_scrittura_copia_del_lavoro()).toStdString();
    // A kill during the write leaves that file cut short: the mark names it before, for the next start to tell.
    scrivi_segno_sostituzione(provvisorio);
    int causa = 0;
    // Read through the engine's own handle of the file: the name leads elsewhere, and a second descriptor would drop
    // the engine's locks when closed.
    sqlite3_file* da = nullptr;
    sqlite3_int64 lunghezza = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &da) != SQLITE_OK || !da || !da->pMethods
        || da->pMethods->xFileSize(da, &lunghezza) != SQLITE_OK)
        causa = EIO;
    const int f = causa ? -1 : ::open(provvisorio.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (!causa && f < 0)
        causa = errno;
    std::vector<char>& blocco = blocchi().archivio;
    for (sqlite3_int64 posizione = 0; !causa && posizione < lunghezza;) {
        const int n = static_cast<int>(std::min<sqlite3_int64>(lunghezza - posizione, static_cast<sqlite3_int64>(blocco.size())));
        if (da->pMethods->xRead(da, blocco.data(), n, posizione) != SQLITE_OK)
            causa = EIO;
        else if (!scrivi_in(f, blocco.data(), static_cast<std::size_t>(n), posizione))
            causa = errno ? errno : EIO;
        posizione += n;
    }
    if (f >= 0) {
        if (!causa && ::fdatasync(f) != 0)
            causa = errno;
        if (::close(f) != 0 && !causa)
            causa = errno;
    }
    // Put at a name no file has: never over anything.
    std::filesystem::path scritto;
    for (int numero = 1; !causa && scritto.empty() && numero < 100; ++numero) {
        const std::filesystem::path nome = nome_copia_del_lavoro(cartella, ora, numero);
        if (::renameat2(AT_FDCWD, provvisorio.c_str(), AT_FDCWD, nome.c_str(), RENAME_NOREPLACE) == 0)
            scritto = nome;
        else if (errno == EINVAL || errno == ENOSYS) {
            if (::link(provvisorio.c_str(), nome.c_str()) == 0)
                scritto = nome;
            else if (errno != EEXIST)
                causa = errno;
        } else if (errno != EEXIST)
            causa = errno;
    }
    // Only the file this call made: gone already when it took its name by a rename.
    if (f >= 0)
        ::unlink(provvisorio.c_str());
    if (scritto.empty()) {
        copia_lavoro_non_scritta_ = QStringLiteral("nel file %1: %2").arg(testo_file(nome_copia_del_lavoro(cartella, ora)),
                                                                        causa ? testo_errno(causa) : QStringLiteral("nessun nome è libero"));
        return false;
    }
    copia_lavoro_ = scritto;
    ora_copia_lavoro_ = ora;
    copia_lavoro_non_scritta_.clear();
    // The box of this run may go unread: the next start names the file again.
    scrivi_segno_sostituzione(scritto);
    return true;
}

std::optional<QString> nome_nel_segno(const QByteArray& byte)
{
    if (!byte.endsWith('\n'))
        return std::nullopt;
    const QString nome = QString::fromUtf8(byte.chopped(1));
    if (!e_nome_copia_del_lavoro(nome) && !base::e_nome_provvisorio(nome, nome_scrittura_copia_del_lavoro()))
        return std::nullopt;
    return nome;
}

void Archivio::scrivi_segno_sostituzione(const std::filesystem::path& lavoro) const
{
    // Written whole or not at all. Whatever else stands at the mark's name (a link, a FIFO) is taken away, never
    // written through; a plain file there is written over only when it is a mark of the program's.
    const std::filesystem::path nome_segno = file_segno_sostituzione(percorso_);
    if (struct stat al_nome {}; ::lstat(nome_segno.c_str(), &al_nome) == 0) {
        if (S_ISREG(al_nome.st_mode)) {
            if (!nome_nel_segno(base::leggi_file(nome_segno, 4096).byte))
                return;
        } else if (!S_ISDIR(al_nome.st_mode)) {
            ::unlink(nome_segno.c_str());
        }
    }
    QSaveFile segno(testo_file(nome_segno));
    if (segno.open(QIODevice::WriteOnly)) {
        segno.write(QString::fromStdString(lavoro.filename().string()).toUtf8() + '\n');
        segno.commit();
    }
}

std::filesystem::path file_di_scambio(const std::filesystem::path& destinazione)
{
    std::filesystem::path scambio = destinazione;
    scambio += ".scambio";
    return scambio;
}

base::Esito Archivio::copia_in(const std::filesystem::path& destinazione, ModoCopia modo)
{
    if (!db_)
        return base::Esito::errore(QStringLiteral("L'archivio non è aperto."));
    // A file that no longer has the database's name holds no state the author can go back to by it.
    if (!al_suo_nome())
        return base::Esito::errore(messaggio_rifiuto());
    // The copy is brought up to date in the file beside the target, then the two swap their
    // names in one step: the target is never half-written, and the file beside it then holds
    // the copy before, so that the next copy writes only what changed since.
    const std::filesystem::path scambio = file_di_scambio(destinazione);
    std::error_code ec;
    // A partial copy left by an older version of the program that was stopped midway.
    std::filesystem::path vecchio_provvisorio = destinazione;
    vecchio_provvisorio += ".parziale";
    std::filesystem::remove(vecchio_provvisorio, ec);
    // Inside a transaction of this connection the file may hold pages not yet committed,
    // and no copy of them would be a state to go back to.
    StatoCopia& copia = stato_copia(destinazione);
    VerificaCopia verifica{registro_.get(), copia.generazione_accanto};
    const std::uint64_t generazione = registro_ ? registro_->chiudi_generazione() : 0;
    bool uguale = false;
    base::Esito esito = sqlite3_get_autocommit(db_)
        ? copia_file_in(destinazione, scambio, modo == ModoCopia::se_diversa, uguale, verifica)
        : base::Esito::errore(QStringLiteral("Impossibile scrivere %1: una modifica è in corso").arg(testo_file(destinazione)));
    if (esito && uguale)
        return esito;  // the copy there is already the database: nothing is written
    // Whatever happens from here, the file beside no longer holds the copy it held.
    copia.generazione_accanto.reset();
    if (!esito)
        return esito;
    // The copy is checked as it is about to take the name: the database it was read from
    // may have been damaged under the program (a disk fault, another program writing into
    // it), and a damaged copy would put the last good state out of reach. An empty copy is
    // sound only of a database that never held anything.
    const StatoFileArchivio stato = verifica.estranea ? esamina_file_archivio(scambio, true)
        : verifica.da_esaminare                    ? esamina_copia_archivio(scambio)
                                                   : StatoFileArchivio::integro;
    if (stato == StatoFileArchivio::danneggiato || (stato == StatoFileArchivio::vuoto && ha_contenuto_)) {
        rifiuta_modifiche(MotivoRifiuto::danneggiato);
        return base::Esito::errore(messaggio_rifiuto());
    }
    if (stato != StatoFileArchivio::integro && stato != StatoFileArchivio::vuoto)
        return base::Esito::errore(QStringLiteral("Impossibile verificare la copia %1.").arg(QString::fromStdString(destinazione.string())));
    ha_contenuto_ = ha_contenuto_ || (stato == StatoFileArchivio::integro && std::filesystem::file_size(scambio, ec) > 0);
    // Without a target yet, or on a file system that cannot swap, the copy is renamed and
    // the next one starts from a whole copy again.
    // A folder at the name would take the copy's place beside it: one that holds files stays,
    // and the copy waits beside it for the next time.
    struct stat al_nome {};
    if (::lstat(destinazione.c_str(), &al_nome) == 0 && S_ISDIR(al_nome.st_mode) && !libera_nome(destinazione))
        return base::Esito::errore(QStringLiteral("Impossibile scrivere %1: %2").arg(testo_file(destinazione), testo_errno(errno)));
    const std::optional<std::uint64_t> di_prima = copia.generazione;
    copia.generazione = generazione;
    if (scambio_(scambio, destinazione)) {
        copia.generazione_accanto = di_prima;
        return base::Esito::ok();
    }
    if (::rename(scambio.c_str(), destinazione.c_str()) != 0) {
        const int causa = errno;
        copia.generazione = di_prima;
        std::filesystem::remove(scambio, ec);
        return base::Esito::errore(QStringLiteral("Impossibile scrivere %1: %2").arg(testo_file(destinazione), testo_errno(causa)));
    }
    return base::Esito::ok();
}

Archivio::StatoCopia& Archivio::stato_copia(const std::filesystem::path& destinazione)
{
    for (StatoCopia& copia : copie_)
        if (copia.destinazione == destinazione)
            return copia;
    return copie_.emplace_back(StatoCopia{destinazione, std::nullopt, std::nullopt});
}

base::Esito Archivio::controlla_da_ripristinare(const std::filesystem::path& origine) const
{
    const QString nome = QString::fromStdString(origine.filename().string());
    // A checkpoint that is a link (to the database or elsewhere) is no copy of its own: restoring the
    // database from itself takes nothing back, and from another file brings in what no save wrote.
    struct stat stato {};
    if (::lstat(origine.c_str(), &stato) == 0
        && (!S_ISREG(stato.st_mode) || stato.st_nlink != 1
            || (stato.st_dev == file_aperto_.st_dev && stato.st_ino == file_aperto_.st_ino)))
        return base::Esito::errore(QStringLiteral("la copia %1 non è un file a sé ma un collegamento").arg(nome));
    switch (esamina_copia_archivio(origine)) {
    case StatoFileArchivio::integro:
        return base::Esito::ok();
    case StatoFileArchivio::vuoto:
        // Empty is the copy of a database that never held anything, and of no other.
        if (!ha_contenuto_)
            return base::Esito::ok();
        return base::Esito::errore(QStringLiteral("la copia %1 è vuota").arg(nome));
    case StatoFileArchivio::danneggiato:
        return base::Esito::errore(QStringLiteral("la copia %1 è danneggiata").arg(nome));
    case StatoFileArchivio::occupato:
        return base::Esito::errore(QStringLiteral("la copia %1 è bloccata da un altro programma").arg(nome));
    case StatoFileArchivio::interrotto:
        break;
    }
    return base::Esito::errore(QStringLiteral("una modifica della copia %1 è stata interrotta a metà").arg(nome));
}

base::Esito Archivio::ripristina_da(const std::filesystem::path& origine)
{
    if (!db_)
        return base::Esito::errore(QStringLiteral("l'archivio non è aperto"));
    if (sola_lettura())
        return base::Esito::errore(QStringLiteral("l'archivio non accetta modifiche"));
    // The pages go over the database as they are: a copy damaged since it was written (a disk
    // fault, another program writing into it) would spread its damage over the whole database
    // and put every confirmed change out of reach. It is checked as a copy is before it takes
    // a name, and a copy that fails leaves the database as it is.
    if (base::Esito controllo = controlla_da_ripristinare(origine); !controllo)
        return controllo;
    sqlite3* altro = nullptr;
    if (const int rc = sqlite3_open_v2(origine.string().c_str(), &altro, SQLITE_OPEN_READONLY, nullptr); rc != SQLITE_OK) {
        const QString motivo = testo_codice_sqlite(altro ? sqlite3_extended_errcode(altro) : rc);
        sqlite3_close(altro);
        return base::Esito::errore(
            QStringLiteral("la copia %1 non si può leggere: %2").arg(QString::fromStdString(origine.filename().string()), motivo));
    }
    libera_istruzioni();
    base::Esito esito = copia_pagine(altro, db_);
    sqlite3_close(altro);
    return esito;
}

// ---- Transazione ----

Archivio::Transazione::Transazione(Archivio& archivio) : archivio_(archivio)
{
    // A hold waiting for the first write opens first, so that this transaction is a part of it.
    if (!archivio_.sola_lettura() && archivio_.profondita_transazione_ == 0)
        archivio_.prima_di_scrivere();
    esterna_ = archivio_.profondita_transazione_ > 0;
    if (!esterna_)
        // Read-only, a deferred transaction: it only reads, and takes no write lock.
        archivio_.esegui_script(archivio_.sola_lettura() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"),
                                Effetto::modifica, true);
    else
        // Inside another one, a savepoint: a part that fails takes back its own statements
        // and leaves the outer work to its own end.
        archivio_.esegui_script(QStringLiteral("SAVEPOINT %1").arg(punto_salvataggio()), Effetto::modifica, true);
    ++archivio_.profondita_transazione_;
}

QString Archivio::Transazione::punto_salvataggio() const
{
    return QStringLiteral("annidata_%1").arg(archivio_.profondita_transazione_);
}

Archivio::Transazione::~Transazione()
{
    if (chiusa_)
        return;
    --archivio_.profondita_transazione_;
    if (!esterna_) {
        archivio_.esegui_script(QStringLiteral("ROLLBACK"), Effetto::modifica, true);
        return;
    }
    const QString punto = punto_salvataggio();
    archivio_.esegui_script(QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(punto), Effetto::modifica, true);
}

base::Esito Archivio::Transazione::conferma()
{
    if (chiusa_)
        return base::Esito::ok();
    chiusa_ = true;
    --archivio_.profondita_transazione_;
    if (esterna_)
        return archivio_.esegui_script(QStringLiteral("RELEASE %1").arg(punto_salvataggio()), Effetto::modifica, true);
    return archivio_.esegui_script(QStringLiteral("COMMIT"), Effetto::modifica, true);
}

}  // namespace db
