// The database checkpoint after every export and the undo of a change the compiler rejects.
#include "app/punto_ripristino.h"

#include "db/integrita.h"

#include <QFileInfo>

#include <algorithm>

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
    dialoghi_.messaggio(esito.messaggio + QStringLiteral(". L'archivio resta com'è; la copia sarà ritentata alla prossima modifica."),
                        QStringLiteral("Editor"), base::IconaMessaggio::avviso);
}

bool PuntoRipristinoArchivio::copia(const std::filesystem::path& file, db::Archivio::ModoCopia modo)
{
    base::Esito esito = archivio_.copia_in(file, modo);
    auto detta = std::find_if(non_riuscite_.begin(), non_riuscite_.end(), [&](const auto& voce) { return voce.first == file; });
    if (esito) {
        if (detta != non_riuscite_.end())
            non_riuscite_.erase(detta);
        return true;
    }
    // A database found damaged or replaced is no copy to try again: the message says what
    // happened, and that no change is made now.
    if (archivio_.sola_lettura()) {
        dialoghi_.messaggio(esito.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return false;
    }
    // What stands in the way of a copy (a folder at its name, a file it may not write) usually
    // stays: told once, not at every save, until a copy goes through or the cause changes.
    if (detta != non_riuscite_.end() && detta->second == esito.messaggio)
        return false;
    if (detta != non_riuscite_.end())
        detta->second = esito.messaggio;
    else
        non_riuscite_.emplace_back(file, esito.messaggio);
    avvisa_copia_non_riuscita(esito);
    return false;
}

void PuntoRipristinoArchivio::avvia_verifica()
{
    verifica_ = Verifica::in_corso;
    if (!posta_) {
        archivio_.avvia_verifica_piena(file_punto(), {});
        concludi_verifica(false);
        return;
    }
    // The end is told on the check's thread; what follows it is done on the program's own.
    archivio_.avvia_verifica_piena(file_punto(), [this, posta = posta_] { posta([this] { concludi_verifica(false); }); });
}

void PuntoRipristinoArchivio::concludi_verifica(bool da_salvataggio)
{
    if (verifica_ != Verifica::in_corso)
        return;
    const std::optional<db::EsitoVerificaPiena> esito = archivio_.attendi_verifica_piena();
    const db::StatoFileArchivio stato = esito ? esito->archivio : db::StatoFileArchivio::occupato;
    if (stato == db::StatoFileArchivio::danneggiato) {
        verifica_ = Verifica::fallita;
        archivio_.segna_danneggiato();
        dialoghi_.messaggio(archivio_.messaggio_rifiuto(), QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    // Locked by another program, the file could not be read: the check is begun again at the next save.
    if (stato != db::StatoFileArchivio::integro && stato != db::StatoFileArchivio::vuoto) {
        verifica_ = Verifica::da_fare;
        return;
    }
    verifica_ = Verifica::superata;
    // A save about to copy takes the copies itself.
    if (da_salvataggio || archivio_.sola_lettura())
        return;
    // A DATABASE.bak damaged in its middle keeps its header and length: only its bytes, compared
    // in the check's read, tell it from the database.
    if (!esito->punto_uguale && !copia(file_punto()) && archivio_.sola_lettura())
        return;
    // What is no plain file at the name (a FIFO, a folder) is no safety copy either.
    if (!db::file_regolare(file_sicurezza()))
        copia(file_sicurezza());
}

bool PuntoRipristinoArchivio::copie_ammesse()
{
    // A save waits for the check in any case: one not yet begun is begun and waited for here.
    if (verifica_ == Verifica::da_fare) {
        verifica_ = Verifica::in_corso;
        archivio_.avvia_verifica_piena(file_punto(), {});
    }
    concludi_verifica(true);
    return verifica_ == Verifica::superata;
}

void PuntoRipristinoArchivio::salva_punto()
{
    if (!copie_ammesse())
        return;
    if (!copia(file_punto()) && archivio_.sola_lettura())
        return;
    // The safety copy lags behind: it is refreshed only when strictly more than three
    // minutes have passed since it was last written.
    const QFileInfo sicurezza(testo_percorso_ripristino(file_sicurezza()));
    const bool da_rinnovare = !db::file_regolare(file_sicurezza())
        || orologio_.adesso() > sicurezza.lastModified().addSecs(secondi_copia_sicurezza);
    if (da_rinnovare)
        copia(file_sicurezza());
}

void PuntoRipristinoArchivio::prendi_punto_avvio()
{
    if (archivio_.sola_lettura() || verifica_ != Verifica::da_fare)
        return;
    avvia_verifica();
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
