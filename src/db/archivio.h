// The open database: a small layer over SQLite with bound parameters, rows read by field name, transactions and copies.
#pragma once

#include "base/esito.h"
#include "db/integrita.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class RegistroScritture;

// One row of a query. Fields are found by name without regard to case, as the
// stored queries and the older tables spell the same field in several ways.
class Riga {
public:
    Riga() = default;
    Riga(std::shared_ptr<const std::vector<QString>> nomi, std::vector<QVariant> valori);

    // A field by name; an invalid QVariant when the row has no such field.
    QVariant operator[](QStringView nome) const;
    bool contiene(QStringView nome) const;
    // NULL and missing fields read as 0 or the empty text: every reader expects a value.
    std::int64_t intero(QStringView nome) const;
    double numero(QStringView nome) const;
    QString testo(QStringView nome) const;

    int conta() const { return static_cast<int>(valori_.size()); }
    const QVariant& valore(int i) const { return valori_.at(static_cast<std::size_t>(i)); }
    const QString& nome(int i) const { return nomi_->at(static_cast<std::size_t>(i)); }

private:
    int indice(QStringView nome) const;
    std::shared_ptr<const std::vector<QString>> nomi_;
    std::vector<QVariant> valori_;
};

using Righe = std::vector<Riga>;
using Parametri = std::vector<QVariant>;

// Text of a stored value as the boxes and the source files show it: whole numbers
// without a decimal part, fractions with "." and at most 15 significant digits.
QString testo_valore(const QVariant& valore);

// The two stretches a copy reads at a time: the database's and the copy's.
struct BlocchiCopia {
    std::vector<char> archivio;
    std::vector<char> copia;
};

// The one answer to every change asked of a database opened read-only.
QString messaggio_sola_lettura();
// The system's reason (an errno value) why a file could not be written, replaced or removed, in the
// author's words, said of the file ("il disco è pieno").
QString testo_errore_sistema(int codice);

// Why an open database refuses every change until the program opens it again.
enum class MotivoRifiuto : std::uint8_t {
    nessuno,       // changes are made
    sola_lettura,  // opened read-only
    danneggiato,   // the file failed the check of a copy, or the engine read it damaged or emptied
    sostituito,    // another file took its name, or none is left there, while it was open
};

// Swaps the names of two files in one step; false when the system refuses (one of them
// missing, a file system or kernel without the swap).
bool scambia_file(const std::filesystem::path& a, const std::filesystem::path& b);
using ScambioFile = bool (*)(const std::filesystem::path& a, const std::filesystem::path& b);

// The file kept beside a copy of the database: the copy before the last one, which the next
// copy brings up to date in place and swaps in.
std::filesystem::path file_di_scambio(const std::filesystem::path& destinazione);

class Archivio {
public:
    Archivio();
    ~Archivio();
    Archivio(const Archivio&) = delete;
    Archivio& operator=(const Archivio&) = delete;

    // Opens (or creates) the file; registers the SQL function val(). Read-only, the file
    // must exist and every statement that would change it is refused with messaggio_sola_lettura().
    enum class Accesso : std::uint8_t { lettura_e_scrittura, sola_lettura };
    base::Esito apri(const std::filesystem::path& percorso, Accesso accesso = Accesso::lettura_e_scrittura);
    void chiudi();
    bool aperto() const { return db_ != nullptr; }
    // True while every change is refused: opened read-only, or found damaged or replaced since.
    bool sola_lettura() const { return motivo_ != MotivoRifiuto::nessuno; }
    MotivoRifiuto motivo_rifiuto() const { return motivo_; }
    // The answer to every change refused, in the author's words: what happened to the file.
    QString messaggio_rifiuto() const;
    const std::filesystem::path& percorso() const { return percorso_; }
    // Whether the name still leads to the file opened. Another file at the name, or none, is taken as a change
    // refused for it takes it: from then on every change is refused as of a file replaced. A database with no
    // file of its own, or none open, is always at its name.
    bool al_suo_nome();
    // Once a file opened for changes is found replaced: the file the connection still holds, every change committed
    // in this run in it, written whole beside it under a name of its own carrying the date and time of the write
    // (nome_copia_del_lavoro), which no copy of the program takes or writes over. Written as soon as the replacement
    // is found, or once the change then under way has ended; none while it is not written. scrivi_copia_del_lavoro
    // tries again after a failure (true when the file stands).
    const std::filesystem::path& copia_del_lavoro() const { return copia_lavoro_; }
    bool scrivi_copia_del_lavoro();

    // A query with positional parameters ("?"), every value bound, never spliced into the text.
    base::Risultato<Righe> interroga(const QString& sql, const Parametri& parametri = {});
    // A statement that returns no rows.
    base::Esito esegui(const QString& sql, const Parametri& parametri = {});
    // Several statements without parameters (schema creation).
    base::Esito esegui_script(const QString& sql);
    // Key of the last inserted row.
    std::int64_t ultimo_id() const;
    // Rows changed by the last statement.
    int righe_cambiate() const;

    // A consistent copy of the whole database into another file (replaced if present):
    // written beside it (file_di_scambio), on disk, checked, then swapped or renamed into
    // place, so that the file is never half-written. A copy that fails the check never takes
    // the name: the database is damaged, and from then on refuses every change.
    // se_diversa: a destination that already holds the database as it is now (as long, with the
    // same header, which every commit changes) is left as it is.
    enum class ModoCopia : std::uint8_t { sempre, se_diversa };
    base::Esito copia_in(const std::filesystem::path& destinazione, ModoCopia modo = ModoCopia::sempre);
    // How copia_in swaps the new copy with the old one (tests stand in a refusing one).
    void usa_scambio(ScambioFile scambio) { scambio_ = scambio; }
    // Replaces the whole content with that of another database file, once that file passes the
    // check of a copy; otherwise, or when the engine fails, the database stays as it was. The
    // failure is a clause (lowercase, no final stop) saying why, to follow the caller's words.
    base::Esito ripristina_da(const std::filesystem::path& origine);

    // The engine's full check of the file (every index compared with its table) on a thread of its
    // own, with a read-only connection of its own, so that the start need not wait for it; the file
    // punto is compared with the database in the same read. finita is called on that thread as the
    // check ends. The check gives way to a change: the first write of this connection stops it (a
    // commit would otherwise wait for the check's read, past the engine's patience), and it begins
    // again, from the start, once no transaction of this connection is open; finita is called only
    // by the run that ends, and its result is of the database as that run found it.
    void avvia_verifica_piena(const std::filesystem::path& punto, std::function<void()> finita);
    // The check's result once it has ended, waiting for it while it runs; none when none was begun.
    std::optional<EsitoVerificaPiena> attendi_verifica_piena();
    // Whether a check was begun and has not yet told its end (running, or waiting to begin again).
    bool verifica_in_corso() const { return verifica_da_riprendere_ || (verifica_.joinable() && !interruzione_->finita()); }
    // The checkpoint will be written whatever it holds (a save's copies wait for the check): the run
    // under way compares it no more, nor does any run begun again, and each tells it not the same.
    void verifica_senza_confronto();
    // How far the run of the check under way has come, in thousandths (a run begun again starts from nothing).
    int avanzamento_verifica() const { return interruzione_ ? interruzione_->avanzamento() : 0; }
    // Run once, just before the next write of this connection while no transaction is open (a
    // statement that changes the file, or a transaction opened): what opens a hold at the first row
    // of a change, after the command's own checks and their boxes. An empty one takes it back.
    void alla_prima_scrittura(std::function<void()> apri) { alla_prima_scrittura_ = std::move(apri); }
    // A file the full check found damaged is refused from then on as one the engine read damaged.
    void segna_danneggiato() { rifiuta_modifiche(MotivoRifiuto::danneggiato); }
    // Told, on the thread that uses the connection, when the database begins to refuse every
    // change while open (found damaged or replaced), so that the windows can say so.
    void al_rifiuto(std::function<void()> avvisa) { al_rifiuto_ = std::move(avvisa); }

    // A transaction that rolls back unless confirmed. Nested in another, it is a part of the outer
    // one: confirmed, its statements go with the outer one; not confirmed, they alone are undone.
    class Transazione {
    public:
        explicit Transazione(Archivio& archivio);
        ~Transazione();
        Transazione(const Transazione&) = delete;
        Transazione& operator=(const Transazione&) = delete;
        base::Esito conferma();

    private:
        // The nested one's savepoint, named after the depth around it.
        QString punto_salvataggio() const;
        Archivio& archivio_;
        bool esterna_ = false;  // true when an outer transaction was already open
        bool chiusa_ = false;
    };

    sqlite3* handle() const { return db_; }

private:
    base::Risultato<sqlite3_stmt*> prepara(const QString& sql, const Parametri& parametri);
    // Whether a failed statement was to change the database or only to read it: the failure
    // then tells the change not made, or no data changed.
    enum class Effetto : std::uint8_t { lettura, modifica };
    static Effetto effetto_di(sqlite3_stmt* istruzione);
    // controllo: a statement of a transaction's own (BEGIN, COMMIT, ROLLBACK, SAVEPOINT), which is
    // no first write of a change.
    base::Esito esegui_script(const QString& sql, Effetto effetto, bool controllo = false);
    // The engine's last failure in the author's words: what happened, and what became of the
    // change. A file found damaged or replaced refuses every change from then on, and the
    // failure says what happened to it.
    QString errore_sqlite(Effetto effetto);
    MotivoRifiuto motivo_del_file(int codice_esteso) const;
    // Whether a file may be restored over the database: a clause saying why not.
    base::Esito controlla_da_ripristinare(const std::filesystem::path& origine) const;
    void rifiuta_modifiche(MotivoRifiuto motivo);
    void attendi_verifica();
    void lancia_verifica();
    // Stops a check running and waits for its thread's end (a few milliseconds).
    void ferma_verifica();
    // Before a write: the hold waiting for it opens, and a check running is stopped (to begin again).
    void prima_di_scrivere();
    // After a statement: the check stopped for a write begins again once no transaction is open.
    void riprendi_verifica();
    // After a statement: what waits for its end (the check begun again, the copy of the work of a file replaced).
    void dopo_istruzione();
    void libera_istruzioni();
    BlocchiCopia& blocchi();
    // Whether an open file is as this connection last left it on disk (same file, length
    // and time of the last write), and the note of it after a sync.
    bool su_disco(int f) const;
    void segna_su_disco(int f);
    // The copies of the database this connection made, each with the generation of the
    // writes its file holds and the one the file beside it holds (none when not known).
    struct StatoCopia {
        std::filesystem::path destinazione;
        std::optional<std::uint64_t> generazione;
        std::optional<std::uint64_t> generazione_accanto;
    };
    StatoCopia& stato_copia(const std::filesystem::path& destinazione);
    struct VerificaCopia;
    // Brings file (the one beside destinazione) up to the database; with se_diversa, nothing is
    // written when destinazione already holds it (uguale). A failure names the file at fault.
    base::Esito copia_file_in(const std::filesystem::path& destinazione, const std::filesystem::path& file, bool se_diversa,
                              bool& uguale, VerificaCopia& verifica);

    sqlite3* db_ = nullptr;
    MotivoRifiuto motivo_ = MotivoRifiuto::nessuno;
    std::filesystem::path percorso_;
    struct stat file_aperto_ {};  // the file the name led to at the opening
    bool ha_contenuto_ = false;     // the file held pages since it was opened: empty now, it was emptied
    std::unordered_map<QString, sqlite3_stmt*> istruzioni_;  // prepared once, reused
    int profondita_transazione_ = 0;
    ScambioFile scambio_ = scambia_file;
    std::unique_ptr<BlocchiCopia> blocchi_;
    std::vector<struct stat> su_disco_;  // the copies' files as last synced, at most a few
    std::unique_ptr<RegistroScritture> registro_;  // what this connection wrote into the file
    std::vector<StatoCopia> copie_;
    std::unique_ptr<InterruzioneVerifica> interruzione_;
    std::thread verifica_;
    EsitoVerificaPiena esito_verifica_;  // written by the check's thread, read after it is joined
    bool verifica_avviata_ = false;
    std::filesystem::path punto_verifica_;
    std::function<void()> finita_verifica_;
    bool verifica_da_riprendere_ = false;  // stopped by a write, to begin again
    std::function<void()> alla_prima_scrittura_;
    std::function<void()> al_rifiuto_;
    void scrivi_segno_sostituzione(const std::filesystem::path& lavoro) const;
    std::filesystem::path copia_lavoro_;  // the file the work went to once the database's file was replaced
    QDateTime ora_copia_lavoro_;
    QString copia_lavoro_non_scritta_;    // why it could not be written, when it could not
    bool copia_lavoro_in_attesa_ = false;  // found during a change whose pages may be in the file: at its end
};

// The name the file a connection holds is written under once its own name leads elsewhere: the date and time of the
// write, and a number from 2 on when a file already has the name. No copy of the program writes such a name.
std::filesystem::path nome_copia_del_lavoro(const std::filesystem::path& cartella, const QDateTime& ora, int numero = 1);
// Whether nome is one nome_copia_del_lavoro gives (the file's name alone, without its folder).
bool e_nome_copia_del_lavoro(const QString& nome);
// The name that file is first written under is one base::nome_provvisorio gives this one.
QString nome_scrittura_copia_del_lavoro();
// The mark left beside the database once the work of a run goes to such a file: the name of its own the write goes
// through, written before it, then the file's once it is written, for the next start to tell.
std::filesystem::path file_segno_sostituzione(const std::filesystem::path& database);
// The name a mark's bytes give, where they are a mark as the program writes it (one line, a name of the two above);
// nothing for any other bytes, an author's file at the mark's name among them.
std::optional<QString> nome_nel_segno(const QByteArray& byte);

}  // namespace db
