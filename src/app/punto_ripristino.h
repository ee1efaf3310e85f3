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

#include <filesystem>
#include <functional>
#include <optional>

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

    using base::PuntoDiRipristino::copia_ripristina_database;
    bool copia_ripristina_database(const base::EsitoCompilazione& esito) override;
    void conferma_modifica() override;
    void apri_modifica() override;
    void chiudi_modifica() override;
    // Whether a change is held open now, waiting for an export's result.
    bool modifica_trattenuta() const { return trattenuta_.has_value(); }
    // The checkpoint of the start-up, so that a change rejected before any successful
    // export has a state to go back to. Only DATABASE.bak is written, and only when it
    // differs from the database: the safety copy follows the compiles, and the start-up
    // makes it only when there is none yet.
    void prendi_punto_avvio();

    // The copies lie beside the open database, in the program folder.
    std::filesystem::path cartella() const { return archivio_.percorso().parent_path(); }
    std::filesystem::path file_punto() const { return cartella() / "DATABASE.bak"; }
    std::filesystem::path file_sicurezza() const { return cartella() / "DATABASE_copia di sicurezza.MDB"; }

    // The safety copy is refreshed only when it is older than this.
    static constexpr int secondi_copia_sicurezza = 3 * 60;

private:
    void salva_punto();
    // False when the copy was not made; the author has been told why.
    bool copia(const std::filesystem::path& file, db::Archivio::ModoCopia modo = db::Archivio::ModoCopia::sempre);
    void tieni(const base::EsitoCompilazione& esito, const QString& nota_uscita);
    void annulla(const QString& errore);
    // Commits the change held, when there is one; false (and the change gone) when the commit fails,
    // or, after an export, when the engine had already ended the transaction.
    base::Esito conferma_trattenuta(bool dopo_esportazione = false);
    // Rolls the change held back; false when the engine could not.
    base::Esito annulla_trattenuta();
    // A new hold for the rest of the open scope, once the last one was decided.
    void riapri_trattenuta();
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
    bool ricostruzione_in_corso_ = false;
    std::optional<base::EsitoCompilazione> esito_annidato_;
    int profondita_modifica_ = 0;  // open ModificaTrattenuta scopes
    std::optional<db::Archivio::Transazione> trattenuta_;
    long long modifiche_decise_ = 0;
    sqlite3* connessione_decisa_ = nullptr;  // the engine's count of this connection's changes at the last decision
};

}  // namespace app
