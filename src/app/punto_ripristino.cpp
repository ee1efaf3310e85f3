// The database checkpoint after every export and the undo of a change the compiler rejects.
#include "app/punto_ripristino.h"

#include "db/integrita.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <sqlite3.h>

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

PuntoRipristinoArchivio::~PuntoRipristinoArchivio()
{
    // The connection outlives this object: neither its hook nor a hold waiting for its first write may
    // call into it any more.
    if (archivio_.aperto())
        sqlite3_commit_hook(archivio_.handle(), nullptr, nullptr);
    if (profondita_modifica_ > 0)
        archivio_.alla_prima_scrittura({});
}

int PuntoRipristinoArchivio::commit_fuori_dalla_trattenuta(void* punto)
{
    const auto* questo = static_cast<const PuntoRipristinoArchivio*>(punto);
    // Non-zero turns the commit into a rollback.
    return questo->trattenuta_ && !questo->confermando_ ? 1 : 0;
}

bool PuntoRipristinoArchivio::comando_in_corso() const
{
    return in_esito_ || profondita_modifica_ > 0 || trattenuta_ || (archivio_.aperto() && !sqlite3_get_autocommit(archivio_.handle()));
}

bool PuntoRipristinoArchivio::copia_ripristina_database(const base::EsitoCompilazione& esito_ricevuto)
{
    const QScopedValueRollback<bool> in_esito(in_esito_, true);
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
        // A database found damaged or replaced while a change was held: the change, refused row by
        // row since, is taken back whole rather than kept in part.
        if (trattenuta_)
            annulla_trattenuta();
        decidi_file(false);
        // Nothing was changed, so nothing is undone or copied: the compile of the stored
        // data is only told when it failed.
        if (!esito.riuscito())
            dialoghi_.messaggio(esito.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::avviso);
        finestre_.aggiorna_finestre_aperte();
        if (esito_file_)
            esito_file_(false);
        return true;
    }
    bool resta = false;
    file_allineati_ = false;
    // A window's load compiles with nothing held or written: no change is then told saved.
    const bool salvata = cambiato_dall_ultima_decisione();
    if (esito.tipo == base::TipoEsitoCompilazione::errore_contenuto) {
        annulla(esito.messaggio);
    } else if (base::Esito confermata = conferma_trattenuta(true); !confermata) {
        // The engine refused the commit (a full disk): the change is not in the database, and the
        // scenario files, compiled with it, are rebuilt without it as after a refusal.
        annulla(confermata.messaggio);
    } else {
        decidi_file(true, &esito);
        const QString nota = !salvata ? esito.nota_senza_modifica()
            : esito.non_scritti.isEmpty()
            ? QStringLiteral("La modifica è stata salvata nell'archivio, ma i file dello scenario non sono stati scritti.")
            : QStringLiteral("La modifica è stata salvata nell'archivio e i file dello scenario sono stati scritti, ") + esito.elenco_non_scritti();
        tieni(esito, nota);
        resta = true;
    }
    if (esito_file_)
        esito_file_(file_allineati_);
    // What the rest of the command writes, before its scope ends, is held again until the next result.
    riapri_trattenuta();
    return resta;
}

void PuntoRipristinoArchivio::decidi_file(bool salvata, base::EsitoCompilazione* esito)
{
    if (!decisa_file_)
        return;
    const base::EsitoCompilazione posati = decisa_file_(salvata);
    // A file the stored change could not put at its name is told as one not written, never as done; an
    // output already not written says so itself.
    if (esito)
        esito->aggiungi_posa(posati);
}

void PuntoRipristinoArchivio::apri_modifica()
{
    if (profondita_modifica_++ == 0)
        riapri_trattenuta();
}

void PuntoRipristinoArchivio::chiudi_modifica()
{
    if (profondita_modifica_ == 0 || --profondita_modifica_ > 0)
        return;
    // A command that wrote nothing (its own checks refused it) opened no hold.
    if (archivio_.aperto())
        archivio_.alla_prima_scrittura({});
    // No export's result came since the last rows: they stand as the command's own transactions left them.
    if (base::Esito confermata = conferma_trattenuta(); !confermata)
        dialoghi_.messaggio(confermata.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
    prendi_copie_in_attesa();
}

void PuntoRipristinoArchivio::riapri_trattenuta()
{
    if (profondita_modifica_ == 0 || trattenuta_ || !archivio_.aperto() || archivio_.sola_lettura())
        return;
    // Opened at the first write, not now: the command's own checks come first, and a box they show
    // never stands inside a write transaction, which would hold every other writer and the full
    // check waiting.
    archivio_.alla_prima_scrittura([this] { apri_trattenuta(); });
}

void PuntoRipristinoArchivio::apri_trattenuta()
{
    if (profondita_modifica_ == 0 || trattenuta_ || !archivio_.aperto() || archivio_.sola_lettura())
        return;
    // Inside a transaction that is not the hold's own, no hold could be committed before the copies.
    if (!sqlite3_get_autocommit(archivio_.handle()))
        return;
    trattenuta_.emplace(archivio_);
    // A transaction the engine would not open is no hold: the command's rows go as they always did.
    if (sqlite3_get_autocommit(archivio_.handle())) {
        trattenuta_->conferma();
        trattenuta_.reset();
        return;
    }
    sqlite3_commit_hook(archivio_.handle(), &PuntoRipristinoArchivio::commit_fuori_dalla_trattenuta, this);
}

base::Esito PuntoRipristinoArchivio::conferma_trattenuta(bool dopo_esportazione)
{
    if (!trattenuta_)
        return base::Esito::ok();
    if (archivio_.aperto() && sqlite3_get_autocommit(archivio_.handle())) {
        // The engine ended the transaction itself (a full disk, an error of the file): what it held
        // is gone, and the statement that met the failure has told it. A compile that read those rows
        // compiled a change the database no longer has.
        trattenuta_.reset();
        segna_decisione();
        if (dopo_esportazione)
            return base::Esito::errore(QStringLiteral("Errore dell'archivio: la modifica non è stata fatta."));
        return base::Esito::ok();
    }
    confermando_ = true;
    base::Esito esito = trattenuta_->conferma();
    confermando_ = false;
    trattenuta_.reset();
    if (esito)
        return esito;
    // A hold that wrote no row loses nothing when its commit is refused (another program reading
    // the file holds the lock a commit asks for): there is no change to report as not made.
    const bool vuota = !cambiato_dall_ultima_decisione();
    // A commit the engine refused leaves nothing of the change: taken back here when the engine has not.
    if (archivio_.aperto() && !sqlite3_get_autocommit(archivio_.handle()))
        archivio_.esegui_script(QStringLiteral("ROLLBACK"));
    segna_decisione();
    return vuota ? base::Esito::ok() : esito;
}

base::Esito PuntoRipristinoArchivio::annulla_trattenuta()
{
    trattenuta_.reset();  // the transaction's end without confirmation: ROLLBACK
    if (archivio_.aperto() && !sqlite3_get_autocommit(archivio_.handle())) {
        const base::Esito di_nuovo = archivio_.esegui_script(QStringLiteral("ROLLBACK"));
        if (!sqlite3_get_autocommit(archivio_.handle()))
            return base::Esito::errore(di_nuovo.messaggio.isEmpty() ? QStringLiteral("l'archivio non l'ha accettato") : di_nuovo.messaggio);
    }
    segna_decisione();
    return base::Esito::ok();
}

void PuntoRipristinoArchivio::segna_decisione()
{
    connessione_decisa_ = archivio_.handle();
    modifiche_decise_ = connessione_decisa_ ? sqlite3_total_changes64(connessione_decisa_) : 0;
}

bool PuntoRipristinoArchivio::cambiato_dall_ultima_decisione() const
{
    sqlite3* connessione = archivio_.handle();
    if (!connessione)
        return false;
    // A connection opened since counts from nothing.
    const long long prima = connessione == connessione_decisa_ ? modifiche_decise_ : 0;
    return sqlite3_total_changes64(connessione) != prima;
}

void PuntoRipristinoArchivio::tieni(const base::EsitoCompilazione& esito, const QString& nota_uscita)
{
    // An output that could not be written says nothing against the content: it stays.
    if (esito.tipo == base::TipoEsitoCompilazione::uscita_non_scrivibile)
        dialoghi_.messaggio(esito.messaggio + a_capo + nota_uscita, QStringLiteral("Editor"), base::IconaMessaggio::avviso);
    else
        file_allineati_ = true;
    segna_decisione();
    salva_punto();
    finestre_.aggiorna_finestre_aperte();
}

void PuntoRipristinoArchivio::conferma_modifica()
{
    if (archivio_.sola_lettura())
        return;
    // The copies are of committed states only: a change held is committed first.
    if (base::Esito confermata = conferma_trattenuta(); !confermata) {
        dialoghi_.messaggio(confermata.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
        riapri_trattenuta();
        return;
    }
    segna_decisione();
    salva_punto();
    riapri_trattenuta();
}

void PuntoRipristinoArchivio::avvisa_copia_non_riuscita(const base::Esito& esito)
{
    // At the quit no later change will try again: the author is told what the copy now holds.
    const QString seguito = all_uscita_
        ? QStringLiteral(". L'archivio resta com'è, con ogni modifica salvata; la copia resta quella di un salvataggio precedente.")
        : QStringLiteral(". L'archivio resta com'è; la copia sarà ritentata alla prossima modifica.");
    dialoghi_.messaggio(esito.messaggio + seguito, QStringLiteral("Editor"), base::IconaMessaggio::avviso);
}

bool PuntoRipristinoArchivio::copia(const std::filesystem::path& file, db::Archivio::ModoCopia modo)
{
    base::Esito esito = archivio_.copia_in(file, modo);
    auto detta = std::find_if(non_riuscite_.begin(), non_riuscite_.end(), [&](const auto& voce) { return voce.file == file; });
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
    // stays: told when it first fails, and once more when a later save finds it failing still, so
    // that the copy is not taken for a current one; not at every save, until a copy goes through
    // or the cause changes.
    if (detta != non_riuscite_.end() && detta->messaggio == esito.messaggio) {
        if (detta->volte >= 2)
            return false;
        ++detta->volte;
        dialoghi_.messaggio(esito.messaggio + QStringLiteral(". La copia non riesce ancora: resta quella di un salvataggio precedente, "
                                                             "mentre l'archivio ha ogni modifica salvata."),
                            QStringLiteral("Editor"), base::IconaMessaggio::avviso);
        return false;
    }
    if (detta != non_riuscite_.end())
        *detta = {file, esito.messaggio, 1};
    else
        non_riuscite_.push_back({file, esito.messaggio, 1});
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
    if (superata_)
        superata_();
    // A save about to copy takes the copies itself.
    if (da_salvataggio || archivio_.sola_lettura())
        return;
    // Saves made while the check ran left their copies to it; a command under way (its box up, its
    // change held) takes them at its end, as a save does.
    if (copie_in_attesa_ || profondita_modifica_ > 0 || trattenuta_ || !sqlite3_get_autocommit(archivio_.handle())) {
        copie_in_attesa_ = true;
        prendi_copie_in_attesa();
        return;
    }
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
    if (verifica_ == Verifica::superata || verifica_ == Verifica::fallita)
        return verifica_ == Verifica::superata;
    // With the check on its own thread, a save does not wait for it: the check, which gave way to
    // the save's writes, begins again, and takes the copies once it has passed.
    if (posta_) {
        copie_in_attesa_ = true;
        if (verifica_ == Verifica::da_fare)
            avvia_verifica();
        // The copies will be taken whatever DATABASE.bak holds: the check need not read it, and a
        // quit that waits for the check waits the less.
        archivio_.verifica_senza_confronto();
        return false;
    }
    // Otherwise the save waits for the check: one not yet begun is begun and waited for here.
    if (verifica_ == Verifica::da_fare) {
        verifica_ = Verifica::in_corso;
        archivio_.avvia_verifica_piena(file_punto(), {});
    }
    concludi_verifica(true);
    return verifica_ == Verifica::superata;
}

void PuntoRipristinoArchivio::prendi_copie_in_attesa()
{
    // Only between commands: the copies are of committed states, and none is taken while a change
    // is held or a box of a command is up.
    if (!copie_in_attesa_ || verifica_ != Verifica::superata || profondita_modifica_ > 0 || trattenuta_ || !archivio_.aperto()
        || !sqlite3_get_autocommit(archivio_.handle()))
        return;
    prendi_copie();
}

void PuntoRipristinoArchivio::salva_punto()
{
    // The copies left for later are still those of this save: the safety copy's age is the one it has now.
    ora_salvataggio_ = orologio_.adesso();
    prendi_copie();
}

void PuntoRipristinoArchivio::prendi_copie()
{
    // The copies are of committed states: inside a transaction of a command's own they wait for its end.
    if (archivio_.aperto() && !sqlite3_get_autocommit(archivio_.handle())) {
        copie_in_attesa_ = true;
        return;
    }
    if (!copie_ammesse())
        return;
    copie_in_attesa_ = false;
    if (!copia(file_punto()) && archivio_.sola_lettura())
        return;
    // The safety copy lags behind: it is refreshed only when strictly more than three
    // minutes have passed since it was last written.
    const QFileInfo sicurezza(testo_percorso_ripristino(file_sicurezza()));
    const bool da_rinnovare = !db::file_regolare(file_sicurezza())
        || (ora_salvataggio_.isValid() && ora_salvataggio_ > sicurezza.lastModified().addSecs(secondi_copia_sicurezza));
    if (da_rinnovare)
        copia(file_sicurezza());
}

bool PuntoRipristinoArchivio::prepara_copie_all_uscita()
{
    // A database found damaged or replaced never becomes a copy; nor does one the check failed.
    if (!copie_in_attesa_ || archivio_.sola_lettura() || verifica_ == Verifica::fallita || !archivio_.aperto())
        return false;
    // From here the copies are taken as the program ends, the check's own end included.
    all_uscita_ = true;
    if (verifica_ == Verifica::da_fare)
        avvia_verifica();
    return true;
}

void PuntoRipristinoArchivio::prendi_copie_all_uscita()
{
    if (!copie_in_attesa_ || archivio_.sola_lettura() || !archivio_.aperto())
        return;
    // The end of the check's run may still be on its way to the program's thread: taken here, it
    // finds nothing left to do when it comes.
    concludi_verifica(false);
    if (verifica_ == Verifica::superata) {
        prendi_copie_in_attesa();
        return;
    }
    // Locked by another program again: no later save will take the copies in this run.
    if (verifica_ == Verifica::da_fare)
        dialoghi_.messaggio(QStringLiteral("L'archivio è in uso da un altro programma e non è stato possibile verificarlo: "
                                           "le copie '%1' e '%2' non hanno le ultime modifiche, che restano nell'archivio.")
                                .arg(QString::fromStdString(file_punto().filename().string()),
                                     QString::fromStdString(file_sicurezza().filename().string())),
                            QStringLiteral("Editor"), base::IconaMessaggio::avviso);
}

void PuntoRipristinoArchivio::prendi_punto_avvio()
{
    segna_decisione();
    if (archivio_.sola_lettura() || verifica_ != Verifica::da_fare)
        return;
    avvia_verifica();
}

void PuntoRipristinoArchivio::annulla(const QString& errore)
{
    const bool cambiata = cambiato_dall_ultima_decisione();
    const bool trattenuta = trattenuta_.has_value();
    // Undone before the author is told, inside the database: the held transaction is rolled
    // back, which takes every row of the refused change and nothing else. A crash (a power
    // cut, a kill) before it finds the change absent too, as the engine rolls back a
    // transaction it finds cut short; after the box, the change taken back, as the box said.
    const base::Esito annullata = trattenuta ? annulla_trattenuta() : base::Esito::ok();
    // What the refused compile wrote aside goes with it, before the rebuild reads what stands at the names.
    decidi_file(false);
    if (trattenuta) {
        if (const base::Esito& esito = annullata; !esito) {
            const QString perche = QStringLiteral("L'ultima modifica non è stata annullata: ") + esito.messaggio;
            dialoghi_.messaggio(errore + a_capo + perche + QLatin1Char('.'), QStringLiteral("Editor"), base::IconaMessaggio::critico);
            finestre_.aggiorna_finestre_aperte();
            return;
        }
    } else if (cambiata) {
        // Rows committed outside any hold since the last result (no command that exports writes
        // so): no copy takes them back, and the author is told that they stay.
        dialoghi_.messaggio(errore + a_capo + QStringLiteral("L'ultima modifica non può essere annullata e resta nell'archivio."),
                            QStringLiteral("Editor"), base::IconaMessaggio::critico);
        segna_decisione();
        finestre_.aggiorna_finestre_aperte();
        return;
    }
    // The files are rebuilt from the database as it now is before the author is told: the compile
    // refused has left its scene in the route model, which the views would draw while the box is up.
    // Where nothing was changed (a window's load that compiles), nothing is taken back: the
    // author reads the same words, and the files are rebuilt from the database as it is.
    base::EsitoCompilazione ricostruito;
    esito_annidato_.reset();
    ricostruzione_in_corso_ = true;
    if (ricostruisci_)
        ricostruito = ricostruisci_();
    ricostruzione_in_corso_ = false;
    if (esito_annidato_ && ricostruito.riuscito())
        ricostruito = *esito_annidato_;
    esito_annidato_.reset();

    dialoghi_.messaggio(errore + a_capo + QStringLiteral(" L'ultima modifica sarà anullata."));
    if (ricostruito.tipo == base::TipoEsitoCompilazione::errore_contenuto) {
        finestre_.aggiorna_finestre_aperte();
        avvisa_seconda_errore(ricostruito.messaggio);
        return;
    }
    // Where some were rewritten, those that were not are named.
    tieni(ricostruito, !cambiata ? ricostruito.nota_senza_modifica()
                       : ricostruito.non_scritti.isEmpty()
                       ? QStringLiteral("L'ultima modifica è stata annullata, ma i file dello scenario non sono stati riscritti.")
                       : QStringLiteral("L'ultima modifica è stata annullata e i file dello scenario sono stati riscritti, ")
                           + ricostruito.elenco_non_scritti());
}

void PuntoRipristinoArchivio::avvisa_seconda_errore(const QString& errore)
{
    // A database that already failed before the change (a text the writers now refuse,
    // a row of an older program) fails again here at every change: ending the program
    // would lock the author out of the scenario. The restored database stays open and
    // stays the checkpoint; the author corrects the object the message names.
    // The files are named as they stand in the program folder, so that what the box says can be done.
    const QString archivio = QString::fromStdString(archivio_.percorso().filename().string());
    const QString sicurezza = QString::fromStdString(file_sicurezza().filename().string());
    dialoghi_.messaggio(QStringLiteral("Anche annullando l'ultima modifica si è verificato questo errore:") + a_capo + errore + a_capo
                        + QStringLiteral(" Cancellare il file '%1' e rinominare il file '%2' in '%1'.").arg(archivio, sicurezza)
                        + a_capo + QStringLiteral("Le modifiche più recenti saranno annullate."));
}

}  // namespace app
