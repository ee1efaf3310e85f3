// The database checkpoint after every export and the undo of a change the compiler rejects.
//
// The undo is the database's own: the change is held open, in one transaction, from its first row
// (ModificaTrattenuta) to the compile's result, and a refusal rolls it back. DATABASE.bak is only
// ever written during a session, never copied back over the database: whatever becomes of the
// copies (a full disk, a file in the way), a refusal takes back the refused change and nothing else.
#pragma once

#include "base/esito_compilazione.h"
#include "base/interfacce.h"
#include "base/servizi.h"
#include "db/archivio.h"

#include <QDateTime>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;

namespace app {

// The rebuild of the scenario files from the database after an undo: it rewrites and
// compiles the line and train files and returns the result. It should not report to the
// checkpoint itself; when it does (an export that always ends in copia_ripristina_database),
// that nested report is taken as the rebuild's result.
using Ricostruzione = std::function<base::EsitoCompilazione()>;

class PuntoRipristinoArchivio : public base::PuntoDiRipristino {
public:
    PuntoRipristinoArchivio(db::Archivio& archivio, base::ServizioDialoghi& dialoghi,
                            base::Orologio& orologio, base::AggiornamentoFinestre& finestre,
                            Ricostruzione ricostruisci);
    ~PuntoRipristinoArchivio() override;
    PuntoRipristinoArchivio(const PuntoRipristinoArchivio&) = delete;
    PuntoRipristinoArchivio& operator=(const PuntoRipristinoArchivio&) = delete;

    using base::PuntoDiRipristino::copia_ripristina_database;
    bool copia_ripristina_database(const base::EsitoCompilazione& esito) override;
    void conferma_modifica() override;
    void apri_modifica() override;
    void chiudi_modifica() override;
    // Told at the end of every export's result, the change decided: allineati when the scenario files
    // have just been compiled from the database as it stands (a change kept, or the rebuild after a
    // refusal), so that no note of unfinished files outlives it; false when they could not be (not
    // written, or the database as it stands does not compile either).
    void al_esito_file(std::function<void(bool allineati)> esito) { esito_file_ = std::move(esito); }
    // Told as soon as an export's change is decided, before the author or the rebuild: stored (true), when
    // the files the compile wrote aside are to be put at their names (a file not written: one could not be, told
    // as files not written, by name when others were), or taken back (false), when they are to go.
    void alla_decisione_file(std::function<base::EsitoCompilazione(bool salvata)> decisa) { decisa_file_ = std::move(decisa); }
    // Whether a change is held open now, waiting for an export's result.
    bool modifica_trattenuta() const { return trattenuta_.has_value(); }
    // The checkpoint of the start-up, so that a change rejected before any successful
    // export has a state to go back to. No copy is replaced before the database has passed the
    // engine's full check in this run: damage that the start's quick look passes would otherwise
    // reach every copy. The check runs on a thread of its own when a way back to the program's
    // thread is given (usa_filo_principale), so that the main window need not wait for it, and at
    // once otherwise; then DATABASE.bak is written unless it already holds the database byte for
    // byte, and the safety copy only when there is none yet. A save made meanwhile waits for the
    // check's end before its copies.
    void prendi_punto_avvio();
    // Hands a task to the program's own thread, to run there later.
    using AlFiloPrincipale = std::function<void(std::function<void()>)>;
    void usa_filo_principale(AlFiloPrincipale posta) { posta_ = std::move(posta); }
    // Whether the copies may be replaced: the check has passed in this run.
    bool verificato() const { return verifica_ == Verifica::superata; }
    // Told on the program's thread as soon as the check has passed: what waits for a database known whole may be done.
    void alla_verifica_superata(std::function<void()> superata) { superata_ = std::move(superata); }
    // Whether a command is under way: its change held or about to be, its export's result being dealt with, or a
    // transaction of its own open. What must not come between its rows and its result waits for its end.
    bool comando_in_corso() const;

    // The quit. The copies of saves made while the check ran wait for its end, which may be far: a
    // quit first lets it end (begun again when a lock stopped it) and takes them, so that the copies
    // hold every save when the program has ended. False when there is nothing to wait for or take.
    bool prepara_copie_all_uscita();
    // How far the check is, in thousandths, and whether it is still reading the file.
    int avanzamento_verifica() const { return archivio_.avanzamento_verifica(); }
    bool verifica_in_lettura() const { return archivio_.verifica_in_corso(); }
    // Once the check has ended its read: its result, then the copies, each told as at a save when not made.
    void prendi_copie_all_uscita();

    // The copies lie beside the open database, in the program folder.
    std::filesystem::path cartella() const { return archivio_.percorso().parent_path(); }
    std::filesystem::path file_punto() const { return cartella() / "DATABASE.bak"; }
    std::filesystem::path file_sicurezza() const { return cartella() / "DATABASE_copia di sicurezza.MDB"; }

    // The safety copy is refreshed only when it is older than this.
    static constexpr int secondi_copia_sicurezza = 3 * 60;

private:
    // The full check's state in this run: not begun (or stopped by a lock, to be begun again),
    // running, passed, or failed (the database is then damaged and refuses every change).
    enum class Verifica : std::uint8_t { da_fare, in_corso, superata, fallita };
    void avvia_verifica();
    // Takes the check's result once it has ended (waiting for it), and the start's copies after it
    // passes unless a save is about to write them. A check stopped by a lock is begun again by the
    // next save, which then takes the copies.
    void concludi_verifica(bool da_salvataggio);
    // Whether the copies may be taken now; false leaves them to the check's end when it runs.
    bool copie_ammesse();
    // The copies a save left to the check, once it has passed and no command is under way.
    void prendi_copie_in_attesa();
    // At a save: its copies now, or once the check has passed.
    void salva_punto();
    // The copies of the last save, the safety copy's age taken at that save.
    void prendi_copie();
    // False when the copy was not made; the author has been told why.
    bool copia(const std::filesystem::path& file, db::Archivio::ModoCopia modo = db::Archivio::ModoCopia::sempre);
    void tieni(const base::EsitoCompilazione& esito, const QString& nota_uscita);
    void annulla(const QString& errore);
    // Commits the change held, when there is one; false (and the change gone) when the commit fails,
    // or, after an export, when the engine had already ended the transaction.
    base::Esito conferma_trattenuta(bool dopo_esportazione = false);
    // Rolls the change held back; false when the engine could not.
    base::Esito annulla_trattenuta();
    // A new hold for the rest of the open scope, once the last one was decided: opened at its first write.
    void riapri_trattenuta();
    void apri_trattenuta();
    // Once the engine has ended a hold's transaction itself (a full disk), the command's later rows would
    // each be committed on their own, outside the hold: the engine is asked to refuse every commit but
    // the hold's own, so that a change told not made leaves no row.
    static int commit_fuori_dalla_trattenuta(void* punto);
    bool confermando_ = false;  // the hold's own commit is running
    // Changes this connection made since the last decision (a result, a confirmation, a rollback).
    bool cambiato_dall_ultima_decisione() const;
    void segna_decisione();
    void avvisa_seconda_errore(const QString& errore);
    void avvisa_copia_non_riuscita(const base::Esito& esito);

    db::Archivio& archivio_;
    base::ServizioDialoghi& dialoghi_;
    base::Orologio& orologio_;
    base::AggiornamentoFinestre& finestre_;
    Ricostruzione ricostruisci_;
    std::function<void(bool)> esito_file_;
    std::function<base::EsitoCompilazione(bool)> decisa_file_;
    void decidi_file(bool salvata, base::EsitoCompilazione* esito = nullptr);
    bool file_allineati_ = false;  // the scenario files were compiled from the database in this result
    bool ricostruzione_in_corso_ = false;
    Verifica verifica_ = Verifica::da_fare;
    AlFiloPrincipale posta_;
    std::function<void()> superata_;
    bool in_esito_ = false;  // an export's result is being dealt with (its boxes may be up)
    // The last failure told for each copy's file, and how often: the same one is not told at every save.
    struct CopiaNonRiuscita {
        std::filesystem::path file;
        QString messaggio;
        int volte = 0;
    };
    std::vector<CopiaNonRiuscita> non_riuscite_;
    bool all_uscita_ = false;  // the copies taken as the program ends, with no later save to try again
    bool copie_in_attesa_ = false;  // a save's copies, left to the check running
    QDateTime ora_salvataggio_;     // when the last save whose copies are to be taken was made
    std::optional<base::EsitoCompilazione> esito_annidato_;
    int profondita_modifica_ = 0;  // open ModificaTrattenuta scopes
    std::optional<db::Archivio::Transazione> trattenuta_;
    long long modifiche_decise_ = 0;
    sqlite3* connessione_decisa_ = nullptr;  // the engine's count of this connection's changes at the last decision
};

}  // namespace app
