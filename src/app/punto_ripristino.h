// The database checkpoint after every export and the undo of a change the compiler rejects.
#pragma once

#include "base/esito_compilazione.h"
#include "base/interfacce.h"
#include "base/servizi.h"
#include "db/archivio.h"

#include <filesystem>
#include <functional>
#include <optional>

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
    void avvisa_seconda_errore(const QString& errore);
    void avvisa_copia_non_riuscita(const base::Esito& esito);

    db::Archivio& archivio_;
    base::ServizioDialoghi& dialoghi_;
    base::Orologio& orologio_;
    base::AggiornamentoFinestre& finestre_;
    Ricostruzione ricostruisci_;
    bool ricostruzione_in_corso_ = false;
    std::optional<base::EsitoCompilazione> esito_annidato_;
};

}  // namespace app
