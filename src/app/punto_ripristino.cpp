// The database checkpoint after every export and the undo of a change the compiler rejects.
#include "app/punto_ripristino.h"

#include <QFileInfo>

namespace app {

namespace {

const QString a_capo = QStringLiteral("\r\n");

QString testo_percorso_ripristino(const std::filesystem::path& percorso)
{
    return QString::fromStdString(percorso.string());
}

}  // namespace

PuntoRipristinoArchivio::PuntoRipristinoArchivio(db::Archivio& archivio, base::ServizioDialoghi& dialoghi, base::Orologio& orologio,
                                                 base::AggiornamentoFinestre& finestre, Ricostruzione ricostruisci)
    : archivio_(archivio),
      dialoghi_(dialoghi),
      orologio_(orologio),
      finestre_(finestre),
      ricostruisci_(std::move(ricostruisci))
{
}

bool PuntoRipristinoArchivio::copia_ripristina_database(const base::EsitoCompilazione& esito_ricevuto)
{
    base::EsitoCompilazione esito = esito_ricevuto;
    // A content error is undone and shown even when the compile gave it no words.
    if (esito.tipo == base::TipoEsitoCompilazione::errore_contenuto && esito.messaggio.isEmpty())
        esito.messaggio = QStringLiteral("Errore di compilazione.");
    if (ricostruzione_in_corso_) {
        // The rebuild after an undo reports here: the outer call decides.
        esito_annidato_ = esito;
        return esito.tipo != base::TipoEsitoCompilazione::errore_contenuto;
    }
    if (archivio_.sola_lettura()) {
        // Nothing was changed, so nothing is undone or copied: the compile of the stored
        // data is only told when it failed.
        if (!esito.riuscito())
            dialoghi_.messaggio(esito.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::avviso);
        finestre_.aggiorna_finestre_aperte();
        return true;
    }
    if (esito.tipo == base::TipoEsitoCompilazione::errore_contenuto) {
        annulla(esito.messaggio);
        return false;
    }
    tieni(esito, QStringLiteral("La modifica è stata salvata nell'archivio, ma i file dello scenario non sono stati scritti."));
    return true;
}

void PuntoRipristinoArchivio::tieni(const base::EsitoCompilazione& esito, const QString& nota_uscita)
{
    // An output that could not be written says nothing against the content: it stays.
    if (esito.tipo == base::TipoEsitoCompilazione::uscita_non_scrivibile)
        dialoghi_.messaggio(esito.messaggio + a_capo + nota_uscita, QStringLiteral("Editor"), base::IconaMessaggio::avviso);
    salva_punto();
    finestre_.aggiorna_finestre_aperte();
}

void PuntoRipristinoArchivio::conferma_modifica()
{
    if (!archivio_.sola_lettura())
        salva_punto();
}

void PuntoRipristinoArchivio::avvisa_copia_non_riuscita(const base::Esito& esito)
{
    dialoghi_.messaggio(esito.messaggio + a_capo + QStringLiteral("L'archivio resta com'è; la copia sarà ritentata alla prossima modifica."),
                        QStringLiteral("Editor"), base::IconaMessaggio::avviso);
}

bool PuntoRipristinoArchivio::copia(const std::filesystem::path& file, db::Archivio::ModoCopia modo)
{
    base::Esito esito = archivio_.copia_in(file, modo);
    if (esito)
        return true;
    // A database found damaged or replaced is no copy to try again: the message says what
    // happened, that the copies keep the last good state, and that no change is made now.
    if (archivio_.sola_lettura())
        dialoghi_.messaggio(esito.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
    else
        avvisa_copia_non_riuscita(esito);
    return false;
}

void PuntoRipristinoArchivio::salva_punto()
{
    if (!copia(file_punto()) && archivio_.sola_lettura())
        return;
    // The safety copy lags behind: it is refreshed only when strictly more than three
    // minutes have passed since it was last written.
    const QFileInfo sicurezza(testo_percorso_ripristino(file_sicurezza()));
    const bool da_rinnovare = !sicurezza.exists()
        || orologio_.adesso() > sicurezza.lastModified().addSecs(secondi_copia_sicurezza);
    if (da_rinnovare)
        copia(file_sicurezza());
}

void PuntoRipristinoArchivio::prendi_punto_avvio()
{
    if (archivio_.sola_lettura())
        return;
    // The checkpoint of the last run is usually the database as it is: reading both costs
    // far less than writing a copy and waiting for the disk.
    if (!copia(file_punto(), db::Archivio::ModoCopia::se_diversa) && archivio_.sola_lettura())
        return;
    std::error_code ec;
    if (!std::filesystem::exists(file_sicurezza(), ec))
        copia(file_sicurezza());
}

void PuntoRipristinoArchivio::annulla(const QString& errore)
{
    // Without a checkpoint yet, the current database becomes it: the undo then changes nothing.
    std::error_code ec;
    if (!std::filesystem::exists(file_punto(), ec)) {
        if (base::Esito esito = archivio_.copia_in(file_punto()); !esito) {
            dialoghi_.messaggio(errore + a_capo + esito.messaggio + a_capo
                                + QStringLiteral("L'ultima modifica non può essere annullata e resta nell'archivio."));
            return;
        }
    }
    // Undone before the author is told: a crash (a power cut, a kill) after the box must find
    // the change taken back, as the box said. A crash before it finds the change kept and
    // nothing said, and the restore itself is one transaction of the engine.
    if (base::Esito esito = archivio_.ripristina_da(file_punto()); !esito) {
        // The database stays as it is, with the change, and the author is told why in one line.
        const QString perche = QStringLiteral("L'ultima modifica non è stata annullata e resta nell'archivio: ") + esito.messaggio;
        dialoghi_.messaggio(errore + a_capo + perche + QLatin1Char('.'), QStringLiteral("Editor"), base::IconaMessaggio::critico);
        finestre_.aggiorna_finestre_aperte();
        return;
    }
    dialoghi_.messaggio(errore + a_capo + QStringLiteral(" L'ultima modifica sarà anullata."));
    finestre_.aggiorna_finestre_aperte();

    base::EsitoCompilazione ricostruito;
    esito_annidato_.reset();
    ricostruzione_in_corso_ = true;
    if (ricostruisci_)
        ricostruito = ricostruisci_();
    ricostruzione_in_corso_ = false;
    if (esito_annidato_ && ricostruito.riuscito())
        ricostruito = *esito_annidato_;
    esito_annidato_.reset();

    if (ricostruito.tipo == base::TipoEsitoCompilazione::errore_contenuto) {
        avvisa_seconda_errore(ricostruito.messaggio);
        return;
    }
    tieni(ricostruito, QStringLiteral("L'ultima modifica è stata annullata, ma i file dello scenario non sono stati riscritti."));
}

void PuntoRipristinoArchivio::avvisa_seconda_errore(const QString& errore)
{
    // A database that already failed before the change (a text the writers now refuse,
    // a row of an older program) fails again here at every change: ending the program
    // would lock the author out of the scenario. The restored database stays open and
    // stays the checkpoint; the author corrects the object the message names.
    dialoghi_.messaggio(QStringLiteral("Anche annullando l'ultima modifica si è verificato questo errore:") + a_capo + errore + a_capo
                        + QStringLiteral(" Cancellare il file 'DATABASE.MDB' e rinominare il file 'DATABASE_copia di sicurezza.MDB' in 'DATABASE.MDB'.")
                        + a_capo + QStringLiteral("Le modifiche più recenti saranno annullate."));
}

}  // namespace app
