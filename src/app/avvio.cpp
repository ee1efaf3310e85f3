// The start-up sequence: about text, program folder, compaction, opening of the database, upgrades.
#include "app/avvio.h"

#include "app/aggiornamenti.h"
#include "base/lettura_file.h"
#include "db/apertura.h"
#include "db/integrita.h"

#include <QFile>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

QString testo_percorso(const std::filesystem::path& percorso)
{
    return QString::fromStdString(percorso.string());
}

// The copy must be on disk before it replaces the database, or a power cut
// right after the rename could leave an empty file in its place.
bool scrivi_su_disco(const std::filesystem::path& file)
{
    const int descrittore = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descrittore < 0)
        return false;
    const bool riuscito = ::fsync(descrittore) == 0;
    ::close(descrittore);
    return riuscito;
}

void segna(const OpzioniAvvio& opzioni, const char* passo)
{
    if (opzioni.traccia)
        opzioni.traccia(QString::fromLatin1(passo));
}

// Room under which a lock file that cannot be written is told as a full disk: too little for
// the lock, and for any save after it.
constexpr std::uintmax_t spazio_minimo_blocco = 1 << 20;

class BloccoFile : public BloccoCartella {
public:
    explicit BloccoFile(const std::filesystem::path& file) : blocco_(QString::fromStdString(file.string())) {}
    Esito prendi(const std::filesystem::path& cartella, const SpazioLibero& spazio_libero)
    {
        // Anything but a plain file or a folder at the lock's name (a FIFO, a socket) is no lock of an
        // editor, and the lock would wait on it reading what it holds: it is the program's own name,
        // taken back.
        const QByteArray nome = QFile::encodeName(blocco_.fileName());
        struct stat al_nome {};
        if (::lstat(nome.constData(), &al_nome) == 0 && !S_ISREG(al_nome.st_mode) && !S_ISDIR(al_nome.st_mode))
            ::unlink(nome.constData());
        if (blocco_.tryLock(0))
            return Esito::preso;
        // The lock of an editor that no longer runs is removed by the lock itself only when it
        // can write the mark of that removal beside it; on a full disk it cannot, and the
        // dead editor's lock would read as a running one.
        if (blocco_.error() == QLockFile::LockFailedError) {
            if (!di_un_editor_finito())
                return Esito::altro_editor;
            blocco_.removeStaleLockFile();
            if (blocco_.tryLock(0))
                return Esito::preso;
            if (blocco_.error() == QLockFile::LockFailedError)
                return Esito::altro_editor;
        }
        const std::optional<std::uintmax_t> spazio = spazio_libero ? spazio_libero(cartella) : std::nullopt;
        if (spazio && *spazio < spazio_minimo_blocco)
            return Esito::spazio_esaurito;
        // A folder where no lock file can be written (read-only) holds no other editor either.
        return Esito::preso;
    }

private:
    // The lock names a process of this machine that is no longer running: none of that number,
    // or one of a boot before this one (the lock's fifth line, when it has one).
    bool di_un_editor_finito() const
    {
        qint64 processo = 0;
        QString macchina, programma;
        if (!blocco_.getLockInfo(&processo, &macchina, &programma) || processo <= 0)
            return false;
        if (!macchina.isEmpty() && macchina != QSysInfo::machineHostName())
            return false;
        const QList<QByteArray> righe = base::leggi_file(blocco_.fileName(), 4096).byte.split('\n');
        if (righe.size() > 4 && !righe[4].isEmpty() && righe[4] != QSysInfo::bootUniqueId())
            return true;
        return ::kill(static_cast<pid_t>(processo), 0) != 0 && errno == ESRCH;
    }

    QLockFile blocco_;
};

// The compaction copies the whole file, so it runs only when it gives room back: free
// pages over a tenth of the file. Below that the room won is under a tenth of a copy's
// cost, and the engine fills free pages with the next rows anyway; a compaction of a
// compact file would write the same content again and change nothing.
bool da_compattare(db::Archivio& archivio)
{
    auto pagine = archivio.interroga(QStringLiteral("PRAGMA page_count"));
    auto libere = archivio.interroga(QStringLiteral("PRAGMA freelist_count"));
    if (!pagine || !libere || pagine->empty() || libere->empty())
        return true;  // the engine cannot tell: compact, as every start did
    return libere->front().valore(0).toLongLong() * 10 > pagine->front().valore(0).toLongLong();
}

void compatta_e_avvisa(const std::filesystem::path& cartella, const QString& password, const SpazioLibero& spazio_libero,
                       base::ServizioDialoghi& dialoghi)
{
    auto compattazione = compatta_database(cartella, password, spazio_libero);
    if (compattazione && *compattazione == EsitoCompattazione::in_uso)
        dialoghi.messaggio(QStringLiteral("L'archivio della cartella %1 è in uso da un altro programma: non è stato compattato.")
                               .arg(testo_percorso(cartella)),
                           QStringLiteral("Editor"), base::IconaMessaggio::informazione);
    if (!compattazione)
        dialoghi.messaggio(compattazione.messaggio() + QStringLiteral("\r\nL'archivio resta com'era."),
                           QStringLiteral("Editor"), base::IconaMessaggio::avviso);
}

// A run that found the database's file replaced wrote the database it held to a file of its own, and a mark naming it:
// the start after it tells, once, where that file is while it is there (the restore's box, when the start had one, has
// told it already); the mark goes where the folder may be written. Only a mark as the program writes it is taken away.
void di_la_sostituzione_precedente(const std::filesystem::path& database, const std::optional<LavoroDellaSessione>& lavoro,
                                   bool gia_detto, bool sola_lettura, base::ServizioDialoghi& dialoghi)
{
    if (!lavoro)
        return;
    if (lavoro->presente && !gia_detto)
        dialoghi.messaggio(lavoro->incompleto
                               ? QStringLiteral("Durante una sessione precedente il file dell'archivio %1 è stato sostituito o rimosso "
                                                "mentre il programma lo usava, e il programma si è chiuso mentre scriveva nel file %2 "
                                                "l'archivio che teneva aperto, con ogni modifica salvata in quella sessione: quel file "
                                                "è incompleto, e il programma non lo legge e non lo toglie. Il programma ha aperto il "
                                                "file che ora ha il nome dell'archivio.")
                                     .arg(testo_percorso(database), testo_percorso(lavoro->file))
                               : QStringLiteral("Durante una sessione precedente il file dell'archivio %1 è stato sostituito o rimosso "
                                                "mentre il programma lo usava. L'archivio che il programma teneva aperto, con ogni "
                                                "modifica salvata in quella sessione, è nel file %2: il programma non lo legge e ha "
                                                "aperto il file che ora ha il nome dell'archivio. Ripristinarlo è una scelta "
                                                "dell'autore: a programma chiuso, rinominandolo in database.mdb al posto di quel file.")
                                     .arg(testo_percorso(database), testo_percorso(lavoro->file)),
                           QStringLiteral("Editor"), base::IconaMessaggio::informazione);
    // Read again just before it goes: a file that took the mark's name since is none of the program's.
    if (!sola_lettura && base::leggi_file(db::file_segno_sostituzione(database), 4096).byte == lavoro->segno) {
        std::error_code ec;
        std::filesystem::remove(db::file_segno_sostituzione(database), ec);
    }
}

}  // namespace

BloccoCartella::Presa BloccoCartella::prendi(const std::filesystem::path& cartella_programma, const SpazioLibero& spazio_libero)
{
    auto blocco = std::make_shared<BloccoFile>(cartella_programma / "editor_in_uso.lck");
    const Esito esito = blocco->prendi(cartella_programma, spazio_libero);
    if (esito != Esito::preso)
        return {nullptr, esito};
    return {std::move(blocco), esito};
}

QString testo_informazioni()
{
    const QString fine = QStringLiteral("\r\n");
    const QString diciannove(19, QLatin1Char(' '));
    return QStringLiteral("Vuridu dezovov 4.03") + fine + fine + fine + QStringLiteral("Programma realizzato da:") + fine
        + QStringLiteral("Progetto Editor scenari ") + fine + diciannove + fine + diciannove + fine;
}

std::filesystem::path cartella_senza_separatore(const std::filesystem::path& cartella)
{
    std::filesystem::path risultato = cartella;
    while (!risultato.has_filename() && risultato.has_relative_path())
        risultato = risultato.parent_path();
    return risultato;
}

std::optional<std::uintmax_t> spazio_libero_disco(const std::filesystem::path& cartella)
{
    std::error_code ec;
    const std::filesystem::space_info spazio = std::filesystem::space(cartella, ec);
    if (ec)
        return std::nullopt;
    return spazio.available;
}

base::Risultato<EsitoCompattazione> compatta_database(const std::filesystem::path& cartella_programma,
                                                      const QString& password, const SpazioLibero& spazio_libero,
                                                      bool cartella_in_uso)
{
    using R = base::Risultato<EsitoCompattazione>;
    const std::filesystem::path database = cartella_programma / "database.mdb";
    const std::filesystem::path provvisorio = cartella_programma / "dbtmp.tmp";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(database, ec))
        return EsitoCompattazione::senza_database;
    if (cartella_in_uso)
        return EsitoCompattazione::in_uso;
    const std::uintmax_t lunghezza = std::filesystem::file_size(database, ec);
    if (ec)
        return R::errore(QStringLiteral("Impossibile leggere la dimensione dell'archivio %1.").arg(testo_percorso(database)));
    // The copy needs as much room as the file; when the system cannot tell, do not risk it.
    const std::optional<std::uintmax_t> libero = spazio_libero ? spazio_libero(cartella_programma) : std::nullopt;
    if (!libero || lunghezza >= *libero)
        return EsitoCompattazione::senza_spazio;

    // A copy left by an earlier run is never read: it only takes the room the new one needs.
    std::filesystem::remove(provvisorio, ec);
    if (ec)
        return R::errore(QStringLiteral("Impossibile eliminare il file %1 rimasto da una compattazione precedente.")
                             .arg(testo_percorso(provvisorio)));
    {
        db::Archivio archivio;
        if (!db::apri_database(archivio, database, password))
            return EsitoCompattazione::non_aperto;
        // A program in the middle of a transaction on the file would go on writing to
        // the replaced one: an exclusive lock that cannot be had says so.
        if (!archivio.esegui_script(QStringLiteral("BEGIN EXCLUSIVE")))
            return EsitoCompattazione::in_uso;
        archivio.esegui_script(QStringLiteral("ROLLBACK"));
        if (!da_compattare(archivio))
            return EsitoCompattazione::compatto;
        base::Esito esito = archivio.esegui(QStringLiteral("VACUUM INTO ?"), {testo_percorso(provvisorio)});
        archivio.chiudi();
        if (!esito) {
            std::filesystem::remove(provvisorio, ec);
            return R::errore(QStringLiteral("Compattazione dell'archivio non riuscita: %1").arg(esito.messaggio));
        }
    }
    const std::uintmax_t lunghezza_copia = std::filesystem::file_size(provvisorio, ec);
    if (ec || lunghezza_copia == 0)
        return EsitoCompattazione::copia_vuota;
    if (!scrivi_su_disco(provvisorio))
        return R::errore(QStringLiteral("Impossibile scrivere su disco la copia compattata %1.").arg(testo_percorso(provvisorio)));
    // rename() replaces the old file in one step: at every moment one whole database is in place.
    std::filesystem::rename(provvisorio, database, ec);
    if (ec)
        return R::errore(QStringLiteral("Impossibile sostituire l'archivio con la copia compattata: %1.")
                             .arg(db::testo_errore_sistema(ec.value())));
    return EsitoCompattazione::compattato;
}

base::Esito esegui_avvio(const OpzioniAvvio& opzioni, base::StatoLavoro& stato, db::Archivio& archivio,
                         base::ServizioDialoghi& dialoghi, ValoriProgramma& valori)
{
    segna(opzioni, "informazioni");
    valori.testo_informazioni = testo_informazioni();

    segna(opzioni, "cartella");
    valori.cartella_programma = cartella_senza_separatore(opzioni.cartella_programma);
    const std::filesystem::path& cartella = valori.cartella_programma;
    // The folders the export writes into: a program folder just unpacked may lack them.
    // A folder that cannot be made is told by the first export, which keeps the change.
    for (const char* sottocartella : {"Scenari sorgenti", "Scenari"}) {
        std::error_code ec;
        std::filesystem::create_directories(cartella / sottocartella, ec);
    }
    valori.blocco.reset();
    valori.sola_lettura = false;
    const std::optional<std::filesystem::path> non_scrivibile = primo_non_scrivibile(cartella, opzioni.scrivibile);
    if (non_scrivibile) {
        valori.sola_lettura = true;
    } else if (BloccoCartella::Presa presa = BloccoCartella::prendi(cartella, opzioni.spazio_libero);
               (valori.blocco = presa.blocco) == nullptr) {
        // Two editors writing one folder would each save over the other's changes; on a full
        // disk no change could be saved either.
        const QString motivo = presa.esito == BloccoCartella::Esito::spazio_esaurito
            ? QStringLiteral("Lo spazio sul disco della cartella %1 è esaurito: il programma non può segnarla come aperta, "
                             "e nessuna modifica potrebbe essere salvata.")
            : QStringLiteral("Un altro editor ha già aperto la cartella %1.");
        const QString domanda = motivo.arg(testo_percorso(cartella))
            + QStringLiteral("\r\nAprire l'archivio in sola lettura? Scegliendo No il programma sarà chiuso.");
        if (!dialoghi.domanda_si_no(domanda, QStringLiteral("Editor"), base::IconaMessaggio::domanda))
            return base::Esito::errore({});
        valori.sola_lettura = true;
    }
    const db::ImpostazioniProgramma impostazioni = db::ImpostazioniProgramma::leggi(cartella);
    const std::optional<LavoroDellaSessione> lavoro = lavoro_segnato(cartella / "database.mdb");
    bool lavoro_detto = false;
    const base::Risultato<AperturaDopoRecupero> recupero =
        recupera_archivio(cartella, valori.sola_lettura, dialoghi, lavoro, lavoro_detto);
    if (!recupero)
        return base::Esito::errore(recupero.messaggio());
    valori.sola_lettura = valori.sola_lettura || *recupero == AperturaDopoRecupero::sola_lettura;
    const auto accesso = valori.sola_lettura ? db::Archivio::Accesso::sola_lettura : db::Archivio::Accesso::lettura_e_scrittura;

    segna(opzioni, "compattazione");
    // A read-only folder cannot take the compacted copy, nor another editor's file be swapped under it.
    if (!valori.sola_lettura)
        compatta_e_avvisa(cartella, impostazioni.password_archivio, opzioni.spazio_libero, dialoghi);

    stato.zoom_planimetria = 5;
    stato.idlinea = 0;
    stato.linea.clear();
    stato.nessun_treno();
    stato.da.clear();
    stato.a.clear();
    stato.lunghezza = 0;
    stato.tensione_modo_1 = false;

    segna(opzioni, "apertura");
    if (base::Esito esito = db::apri_database(archivio, cartella / "database.mdb", impostazioni.password_archivio, accesso); !esito)
        return esito;
    stato.posizione_da_visualizzare = 0;
    di_la_sostituzione_precedente(cartella / "database.mdb", lavoro, lavoro_detto, valori.sola_lettura, dialoghi);
    // Told once the database is open to be seen: a start that ends says only why it ends.
    if (non_scrivibile)
        dialoghi.messaggio(avviso_sola_lettura(*non_scrivibile), QStringLiteral("Editor"), base::IconaMessaggio::avviso);
    // The upgrades write their markers and rows: a read-only database is shown as it is.
    if (valori.sola_lettura)
        return base::Esito::ok();

    const QStringList errori = esegui_aggiornamenti(archivio, cartella, opzioni.traccia);
    for (const QString& errore : errori)
        dialoghi.messaggio(errore, QStringLiteral("Editor"), base::IconaMessaggio::avviso);
    return base::Esito::ok();
}

}  // namespace app
