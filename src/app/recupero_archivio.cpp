// The start-up's care of the program folder: writability, and the restore of a missing or damaged database.
#include "app/recupero_archivio.h"

#include "base/file_scenario.h"
#include "base/lettura_file.h"
#include "db/archivio.h"
#include "db/integrita.h"

#include <QDateTime>
#include <QFileInfo>

#include <string_view>

#include <unistd.h>

namespace app {

namespace {

const QString a_capo_recupero = QStringLiteral("\r\n");

QString testo_percorso_recupero(const std::filesystem::path& percorso) { return QString::fromStdString(percorso.string()); }

// A folder with the copies or the source files of earlier work: an empty database there
// would hide that work, not start it. What is no plain file at a copy's name is no copy.
bool cartella_usata(const std::filesystem::path& cartella)
{
    std::error_code ec;
    for (const char* copia : {"DATABASE.bak", "DATABASE_copia di sicurezza.MDB"})
        if (db::file_regolare(cartella / copia))
            return true;
    for (const auto& voce : std::filesystem::directory_iterator(cartella / "Scenari sorgenti", ec))
        if (voce.is_regular_file(ec))
            return true;
    return false;
}

// A name beside the others that no file and no journal has yet.
std::filesystem::path nome_da_parte(const std::filesystem::path& cartella, const QString& radice, const QString& estensione)
{
    std::error_code ec;
    std::filesystem::path nome = cartella / (radice + estensione).toStdString();
    for (int n = 2; std::filesystem::exists(nome, ec) || std::filesystem::exists(db::file_giornale(nome), ec); ++n)
        nome = cartella / QStringLiteral("%1_%2%3").arg(radice).arg(n).arg(estensione).toStdString();
    return nome;
}

// The file goes aside with the journal beside it, which takes the matching name: the engine
// can still roll it back onto that file, and never onto the copy restored in its place.
// Nothing is moved when either cannot go.
bool metti_da_parte(const std::filesystem::path& file, const std::filesystem::path& da_parte)
{
    std::error_code ec;
    const std::filesystem::path giornale = db::file_giornale(file);
    const bool con_giornale = std::filesystem::exists(giornale, ec);
    if (con_giornale) {
        std::filesystem::rename(giornale, db::file_giornale(da_parte), ec);
        if (ec)
            return false;
    }
    std::filesystem::rename(file, da_parte, ec);
    if (ec && con_giornale) {
        std::error_code indietro;
        std::filesystem::rename(db::file_giornale(da_parte), giornale, indietro);
    }
    return !ec;
}

QString nome_file_recupero(const std::filesystem::path& file) { return QString::fromStdString(file.filename().string()); }

QString scritta_il(const std::filesystem::path& file)
{
    return QFileInfo(testo_percorso_recupero(file)).lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

// The copy goes in place of the database. The damaged file (and its journal) goes aside first when
// da_parte is given, and so does a damaged DATABASE.bak that the next checkpoint would write over.
// Ok, or why the start ends.
base::Esito metti_copia_al_posto(const std::filesystem::path& cartella, const std::filesystem::path& copia,
                                 const std::optional<std::filesystem::path>& da_parte,
                                 const std::optional<std::filesystem::path>& punto_da_parte, const QString& difetto)
{
    const std::filesystem::path database = cartella / "database.mdb";
    const std::filesystem::path punto = cartella / "DATABASE.bak";
    std::error_code ec;
    const QString non_ripristinato = QStringLiteral(": l'archivio non è stato ripristinato.");
    if (punto_da_parte && !metti_da_parte(punto, *punto_da_parte))
        return base::Esito::errore(QStringLiteral("Non è stato possibile mettere da parte la copia %1 come %2")
                                       .arg(testo_percorso_recupero(punto), testo_percorso_recupero(*punto_da_parte))
                                   + non_ripristinato);
    if (da_parte && !metti_da_parte(database, *da_parte))
        return base::Esito::errore(difetto + a_capo_recupero
                                   + QStringLiteral("Non è stato possibile metterlo da parte come %1").arg(testo_percorso_recupero(*da_parte))
                                   + non_ripristinato);
    // A journal with no file of its own to roll back (the engine deletes one beside an empty
    // file) would be rolled onto the restored copy.
    if (!da_parte)
        std::filesystem::remove(db::file_giornale(database), ec);
    std::filesystem::copy_file(copia, database, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::filesystem::remove(database, ec);
        return base::Esito::errore(QStringLiteral("Non è stato possibile copiare %1 in %2")
                                       .arg(testo_percorso_recupero(copia), testo_percorso_recupero(database))
                                   + non_ripristinato);
    }
    std::filesystem::remove(db::file_segno_danno(database), ec);
    return base::Esito::ok();
}

std::optional<std::filesystem::path> punto_da_mettere_da_parte(const std::filesystem::path& cartella, const CopiaRipristinabile& scelta)
{
    if (!scelta.punto_danneggiato)
        return std::nullopt;
    return nome_da_parte(cartella, QStringLiteral("DATABASE_danneggiato"), QStringLiteral(".bak"));
}

// A file whose every page and tree reads but whose indexes do not match their tables (the full
// check fails, the check of pages passes) has its indexes built again from the tables. That keeps
// every row the tables hold, but the damage may have changed a value in a table's page too, which
// no check can tell: only a whole copy can, and one that holds other rows is offered, and kept
// whatever the answer. None when the indexes could not be rebuilt; otherwise ok to open the
// database, or the failure that ends the start (empty when the author chose to end).
std::optional<base::Esito> indici_ricostruiti(const std::filesystem::path& cartella, base::ServizioDialoghi& dialoghi,
                                              const std::function<QString(QString)>& con_lavoro)
{
    const std::filesystem::path database = cartella / "database.mdb";
    if (db::esamina_copia_archivio(database) != db::StatoFileArchivio::integro)
        return std::nullopt;
    const CopiaRipristinabile scelta = copia_ripristinabile(cartella);
    if (!db::ricostruisci_indici(database) || db::esamina_file_archivio(database, true) != db::StatoFileArchivio::integro)
        return std::nullopt;
    std::error_code ec;
    std::filesystem::remove(db::file_segno_danno(database), ec);
    const QString ricostruiti = QStringLiteral("Gli indici dell'archivio %1 erano danneggiati e sono stati ricostruiti dalle tabelle.")
                                    .arg(testo_percorso_recupero(database));
    if (!scelta.copia) {
        dialoghi.messaggio(con_lavoro(ricostruiti + a_capo_recupero
                                      + QStringLiteral("Nessuna copia integra permette di confrontarne le righe: il danno potrebbe "
                                                       "avere cambiato anche dei valori delle tabelle, che restano come il file li "
                                                       "conserva.")),
                           QStringLiteral("Editor"), base::IconaMessaggio::avviso);
        return base::Esito::ok();
    }
    const QString copia = nome_file_recupero(*scelta.copia);
    if (db::stesse_tabelle(database, *scelta.copia)) {
        dialoghi.messaggio(con_lavoro(ricostruiti + a_capo_recupero
                                      + QStringLiteral("Le righe delle tabelle sono le stesse della copia integra %1 del %2.")
                                            .arg(copia, scritta_il(*scelta.copia))),
                           QStringLiteral("Editor"), base::IconaMessaggio::informazione);
        return base::Esito::ok();
    }
    const std::filesystem::path tenuta = nome_da_parte(cartella, QStringLiteral("DATABASE_integro"), QStringLiteral(".bak"));
    const std::filesystem::path ricostruito = nome_da_parte(cartella, QStringLiteral("database_ricostruito"), QStringLiteral(".mdb"));
    const QString domanda = con_lavoro(ricostruiti + a_capo_recupero
                                       + QStringLiteral("Le sue righe non sono quelle della copia integra %1 del %2: il danno può "
                                                        "avere cambiato dei valori, o la copia essere di prima delle ultime modifiche.")
                                             .arg(copia, scritta_il(*scelta.copia)))
        + a_capo_recupero
        + QStringLiteral("Ripristinare l'archivio dalla copia %1? L'archivio ricostruito resta nella cartella come %2.")
              .arg(copia, nome_file_recupero(ricostruito))
        + a_capo_recupero
        + QStringLiteral("Scegliendo No si apre l'archivio ricostruito, e la copia resta nella cartella come %1.")
              .arg(nome_file_recupero(tenuta));
    if (dialoghi.domanda_si_no(domanda, QStringLiteral("Editor"), base::IconaMessaggio::avviso))
        return metti_copia_al_posto(cartella, *scelta.copia, ricostruito, punto_da_mettere_da_parte(cartella, scelta), ricostruiti);
    // The checkpoint of this run will write over DATABASE.bak: the whole copy the author did not
    // take stays under a name of its own.
    std::filesystem::copy_file(*scelta.copia, tenuta, ec);
    if (ec)
        return base::Esito::errore(QStringLiteral("Non è stato possibile conservare la copia %1 come %2: l'archivio non è stato aperto.")
                                       .arg(testo_percorso_recupero(*scelta.copia), testo_percorso_recupero(tenuta)));
    return base::Esito::ok();
}

}  // namespace

std::optional<LavoroDellaSessione> lavoro_segnato(const std::filesystem::path& database)
{
    const base::FileLetto letto = base::leggi_file(db::file_segno_sostituzione(database), 4096);
    const std::optional<QString> nome = letto.letto() ? db::nome_nel_segno(letto.byte) : std::nullopt;
    if (!nome)
        return std::nullopt;
    LavoroDellaSessione lavoro;
    lavoro.segno = letto.byte;
    lavoro.incompleto = !db::e_nome_copia_del_lavoro(*nome);
    lavoro.file = database.parent_path() / nome->toStdString();
    std::error_code ec;
    lavoro.presente = std::filesystem::is_regular_file(std::filesystem::symlink_status(lavoro.file, ec));
    return lavoro;
}

QString frase_del_lavoro(const LavoroDellaSessione& lavoro)
{
    const QString file = testo_percorso_recupero(lavoro.file);
    if (lavoro.incompleto)
        return QStringLiteral("Nella sessione in cui il file dell'archivio è stato sostituito o rimosso mentre il programma lo "
                              "usava, il programma si è chiuso mentre scriveva nel file %1 l'archivio che teneva aperto, con ogni "
                              "modifica salvata in quella sessione: quel file è incompleto, e il programma non lo legge e non lo "
                              "toglie.")
            .arg(file);
    return QStringLiteral("L'archivio che il programma teneva aperto nella sessione in cui il file dell'archivio è stato "
                          "sostituito o rimosso mentre il programma lo usava, con ogni modifica salvata in quella sessione, è "
                          "nel file %1, che può essere più recente di ogni copia: il programma non lo legge e non lo ripristina. "
                          "Ripristinarlo è una scelta dell'autore: a programma chiuso, rinominandolo in database.mdb.")
        .arg(file);
}

bool scrivibile_dal_sistema(const std::filesystem::path& percorso)
{
    return ::access(percorso.c_str(), W_OK) == 0;
}

std::optional<std::filesystem::path> primo_non_scrivibile(const std::filesystem::path& cartella, const ProvaScrittura& scrivibile)
{
    std::error_code ec;
    for (const std::filesystem::path& p : {cartella, cartella / "database.mdb", cartella / "Scenari sorgenti", cartella / "Scenari"}) {
        // What is not there yet is made in the folder, which the first test covers.
        if (p != cartella && !std::filesystem::exists(p, ec))
            continue;
        if (!scrivibile(p))
            return p;
    }
    return std::nullopt;
}

QString avviso_sola_lettura(const std::filesystem::path& non_scrivibile)
{
    std::error_code ec;
    const QString dove = std::filesystem::is_directory(non_scrivibile, ec)
        ? QStringLiteral("nella cartella %1").arg(testo_percorso_recupero(non_scrivibile))
        : QStringLiteral("nel file %1").arg(testo_percorso_recupero(non_scrivibile));
    return QStringLiteral("Il programma non può scrivere %1.").arg(dove) + a_capo_recupero
        + QStringLiteral("L'archivio è aperto in sola lettura: linee, treni e oggetti si possono vedere, ma non modificare, "
                         "e i file degli scenari non vengono scritti.");
}

CopiaRipristinabile copia_ripristinabile(const std::filesystem::path& cartella)
{
    std::error_code ec;
    CopiaRipristinabile esito;
    std::filesystem::file_time_type scritta{};
    for (const char* copia : {"DATABASE.bak", "DATABASE_copia di sicurezza.MDB"}) {
        const std::filesystem::path file = cartella / copia;
        if (!db::file_regolare(file))
            continue;
        const db::StatoFileArchivio stato = db::esamina_file_archivio(file, true);
        if (stato != db::StatoFileArchivio::integro) {
            if (std::string_view(copia) == "DATABASE.bak")
                esito.punto_danneggiato = stato != db::StatoFileArchivio::vuoto;
            continue;
        }
        // Every copy is written just after a commit: the one written last holds the later commit.
        // The engine's change counter says nothing across a compaction, which starts it again.
        const std::filesystem::file_time_type quando = std::filesystem::last_write_time(file, ec);
        if (esito.copia && quando <= scritta) {
            esito.altra = file;
            continue;
        }
        esito.altra = esito.copia;
        esito.copia = file;
        scritta = quando;
    }
    return esito;
}

base::Risultato<AperturaDopoRecupero> recupera_archivio(const std::filesystem::path& cartella, bool sola_lettura,
                                                        base::ServizioDialoghi& dialoghi,
                                                        const std::optional<LavoroDellaSessione>& lavoro, bool& lavoro_detto)
{
    using R = base::Risultato<AperturaDopoRecupero>;
    // A copy offered may be older than the work a run that found the file replaced wrote aside: every box about the
    // files names that file too, where it is there.
    const std::function<QString(QString)> con_lavoro = [&](QString testo) {
        if (!lavoro || !lavoro->presente)
            return testo;
        lavoro_detto = true;
        return testo + a_capo_recupero + frase_del_lavoro(*lavoro);
    };
    const std::filesystem::path database = cartella / "database.mdb";
    std::error_code ec;
    const bool esiste = std::filesystem::exists(database, ec);
    // A file the last run found damaged gets the full check: the quick one may pass a damage in its middle.
    const std::filesystem::path segno = db::file_segno_danno(database);
    const bool completo = std::filesystem::exists(segno, ec);
    db::StatoFileArchivio stato = esiste ? db::esamina_file_archivio(database, completo) : db::StatoFileArchivio::vuoto;
    if (stato == db::StatoFileArchivio::interrotto) {
        // The rollback writes the file and deletes the journal: read-only, the file cannot
        // be read as committed, and nothing is opened to write it.
        if (sola_lettura)
            return R::errore(
                QStringLiteral("Una modifica dell'archivio %1 è stata interrotta a metà: il file %2 ne conserva il contenuto di prima.")
                    .arg(testo_percorso_recupero(database), nome_file_recupero(db::file_giornale(database)))
                + a_capo_recupero
                + QStringLiteral("Il programma riporta l'archivio com'era prima della modifica solo se può scrivere nella cartella: "
                                 "in sola lettura non può aprirlo."));
        // Whatever the rollback answers, the check that follows says what the file now is; a
        // journal the engine could not roll back leaves the file damaged, and it goes aside with it.
        db::annulla_transazione_interrotta(database);
        stato = db::esamina_file_archivio(database, completo);
        if (stato == db::StatoFileArchivio::interrotto)
            stato = db::StatoFileArchivio::danneggiato;
    }
    // A locked file is told by the opening, as before; a fresh folder gets its empty schema there.
    if (stato == db::StatoFileArchivio::occupato)
        return AperturaDopoRecupero::normale;
    // The mark has been read: a whole file (put back by hand), or the copy restored below, needs it no more.
    if (stato == db::StatoFileArchivio::integro) {
        std::filesystem::remove(segno, ec);
        return AperturaDopoRecupero::normale;
    }
    const bool danneggiato = stato == db::StatoFileArchivio::danneggiato;
    if (danneggiato && !sola_lettura)
        if (const std::optional<base::Esito> riparato = indici_ricostruiti(cartella, dialoghi, con_lavoro)) {
            if (!*riparato)
                return R::errore(riparato->messaggio);
            return AperturaDopoRecupero::normale;
        }
    if (!danneggiato && !cartella_usata(cartella)) {
        std::filesystem::remove(segno, ec);
        return AperturaDopoRecupero::normale;
    }

    const QString seguito = QStringLiteral(", ma la cartella ha le copie o gli scenari di un lavoro precedente.");
    const QString difetto = danneggiato ? QStringLiteral("L'archivio %1 è danneggiato.").arg(testo_percorso_recupero(database))
        : esiste                        ? QStringLiteral("L'archivio %1 è vuoto").arg(testo_percorso_recupero(database)) + seguito
                                        : QStringLiteral("Manca l'archivio %1").arg(testo_percorso_recupero(database)) + seguito;
    const CopiaRipristinabile scelta = copia_ripristinabile(cartella);
    const QString nessuna_copia = QStringLiteral("Nessuna copia (DATABASE.bak o 'DATABASE_copia di sicurezza.MDB') "
                                                 "è integra e può sostituirlo.");
    if (!scelta.copia && (!danneggiato || !db::schema_leggibile(database)))
        return R::errore(con_lavoro(difetto + a_capo_recupero + nessuna_copia));
    if (!scelta.copia) {
        // The damaged file is all that is left of the work: ending the program would keep the
        // author from it. Read-only, nothing of it is written, nor copied over the copies, and
        // the mark stays, so that the next start checks it in full again.
        dialoghi.messaggio(con_lavoro(difetto + a_capo_recupero + nessuna_copia + a_capo_recupero
                                      + QStringLiteral("L'archivio è aperto in sola lettura: linee, treni e oggetti che si possono "
                                                       "ancora leggere si vedono, ma non si possono modificare.")),
                           QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return AperturaDopoRecupero::sola_lettura;
    }
    const std::filesystem::path& copia = *scelta.copia;
    if (sola_lettura)
        return R::errore(con_lavoro(difetto + a_capo_recupero
                                    + QStringLiteral("La copia %1 potrebbe sostituirlo, ma la cartella non può essere scritta.")
                                          .arg(nome_file_recupero(copia))));
    const std::filesystem::path da_parte = nome_da_parte(cartella, QStringLiteral("database_danneggiato"), QStringLiteral(".mdb"));
    // The next checkpoint writes DATABASE.bak: one that is damaged goes aside first, as the database does.
    const std::optional<std::filesystem::path> punto_da_parte = punto_da_mettere_da_parte(cartella, scelta);
    QString domanda = difetto + a_capo_recupero
        + QStringLiteral("Ripristinare l'archivio dalla copia %1 del %2?").arg(nome_file_recupero(copia), scritta_il(copia));
    // Never the older where a newer whole copy exists: the author is told which was passed over.
    if (scelta.altra)
        domanda += a_capo_recupero
            + QStringLiteral("È la più recente delle copie integre: la copia %1 è del %2.")
                  .arg(nome_file_recupero(*scelta.altra), scritta_il(*scelta.altra));
    if (danneggiato)
        domanda += a_capo_recupero + QStringLiteral("Il file danneggiato resta nella cartella come %1.").arg(nome_file_recupero(da_parte));
    if (punto_da_parte)
        domanda += a_capo_recupero
            + QStringLiteral("Anche la copia DATABASE.bak è danneggiata: resta nella cartella come %1.").arg(nome_file_recupero(*punto_da_parte));
    domanda = con_lavoro(domanda) + a_capo_recupero + QStringLiteral("Scegliendo No il programma sarà chiuso.");
    if (!dialoghi.domanda_si_no(domanda, QStringLiteral("Editor"), base::IconaMessaggio::avviso))
        return R::errore({});
    if (base::Esito messa = metti_copia_al_posto(cartella, copia, danneggiato ? std::optional(da_parte) : std::nullopt, punto_da_parte,
                                                 difetto);
        !messa)
        return R::errore(messa.messaggio);
    return AperturaDopoRecupero::normale;
}

}  // namespace app
