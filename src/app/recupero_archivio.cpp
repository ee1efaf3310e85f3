// The start-up's care of the program folder: writability, and the restore of a missing or damaged database.
#include "app/recupero_archivio.h"

#include "db/integrita.h"

#include <QDateTime>
#include <QFileInfo>

#include <unistd.h>

namespace app {

namespace {

const QString a_capo_recupero = QStringLiteral("\r\n");

QString testo_percorso_recupero(const std::filesystem::path& percorso) { return QString::fromStdString(percorso.string()); }

// A folder with the copies or the source files of earlier work: an empty database there
// would hide that work, not start it.
bool cartella_usata(const std::filesystem::path& cartella)
{
    std::error_code ec;
    for (const char* copia : {"DATABASE.bak", "DATABASE_copia di sicurezza.MDB"})
        if (std::filesystem::exists(cartella / copia, ec))
            return true;
    for (const auto& voce : std::filesystem::directory_iterator(cartella / "Scenari sorgenti", ec))
        if (voce.is_regular_file(ec))
            return true;
    return false;
}

// The damaged file stays beside the restored one, under a name no other file has.
std::filesystem::path nome_per_danneggiato(const std::filesystem::path& cartella)
{
    std::error_code ec;
    std::filesystem::path nome = cartella / "database_danneggiato.mdb";
    for (int n = 2; std::filesystem::exists(nome, ec); ++n)
        nome = cartella / QStringLiteral("database_danneggiato_%1.mdb").arg(n).toStdString();
    return nome;
}

}  // namespace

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

std::optional<std::filesystem::path> copia_ripristinabile(const std::filesystem::path& cartella)
{
    std::error_code ec;
    for (const char* copia : {"DATABASE.bak", "DATABASE_copia di sicurezza.MDB"}) {
        const std::filesystem::path file = cartella / copia;
        if (std::filesystem::is_regular_file(file, ec) && db::esamina_file_archivio(file, true) == db::StatoFileArchivio::integro)
            return file;
    }
    return std::nullopt;
}

base::Esito recupera_archivio(const std::filesystem::path& cartella, bool sola_lettura, base::ServizioDialoghi& dialoghi)
{
    const std::filesystem::path database = cartella / "database.mdb";
    std::error_code ec;
    const db::StatoFileArchivio stato = std::filesystem::exists(database, ec) ? db::esamina_file_archivio(database, false)
                                                                             : db::StatoFileArchivio::vuoto;
    // A locked file is told by the opening, as before; a fresh folder gets its empty schema there.
    if (stato == db::StatoFileArchivio::integro || stato == db::StatoFileArchivio::occupato)
        return base::Esito::ok();
    const bool danneggiato = stato == db::StatoFileArchivio::danneggiato;
    if (!danneggiato && !cartella_usata(cartella))
        return base::Esito::ok();

    const QString difetto = danneggiato
        ? QStringLiteral("L'archivio %1 è danneggiato.").arg(testo_percorso_recupero(database))
        : QStringLiteral("Manca l'archivio %1, ma la cartella ha le copie o gli scenari di un lavoro precedente.")
              .arg(testo_percorso_recupero(database));
    const std::optional<std::filesystem::path> copia = copia_ripristinabile(cartella);
    if (!copia)
        return base::Esito::errore(difetto + a_capo_recupero
                                   + QStringLiteral("Nessuna copia (DATABASE.bak o 'DATABASE_copia di sicurezza.MDB') "
                                                    "è integra e può sostituirlo."));
    const QFileInfo info(testo_percorso_recupero(*copia));
    if (sola_lettura)
        return base::Esito::errore(difetto + a_capo_recupero
                                   + QStringLiteral("La copia %1 potrebbe sostituirlo, ma la cartella non può essere scritta.")
                                         .arg(info.fileName()));
    const std::filesystem::path da_parte = nome_per_danneggiato(cartella);
    QString domanda = difetto + a_capo_recupero
        + QStringLiteral("Ripristinare l'archivio dalla copia %1 del %2?")
              .arg(info.fileName(), info.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    if (danneggiato)
        domanda += a_capo_recupero + QStringLiteral("Il file danneggiato resta nella cartella come %1.").arg(QString::fromStdString(da_parte.filename().string()));
    domanda += a_capo_recupero + QStringLiteral("Scegliendo No il programma sarà chiuso.");
    if (!dialoghi.domanda_si_no(domanda, QStringLiteral("Editor"), base::IconaMessaggio::avviso))
        return base::Esito::errore({});

    if (danneggiato) {
        std::filesystem::rename(database, da_parte, ec);
        if (ec)
            return base::Esito::errore(difetto + a_capo_recupero
                                       + QStringLiteral("Non è stato possibile metterlo da parte come %1: l'archivio non è stato ripristinato.")
                                             .arg(testo_percorso_recupero(da_parte)));
    }
    std::filesystem::copy_file(*copia, database, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::filesystem::remove(database, ec);
        return base::Esito::errore(QStringLiteral("Non è stato possibile copiare %1 in %2: l'archivio non è stato ripristinato.")
                                       .arg(testo_percorso_recupero(*copia), testo_percorso_recupero(database)));
    }
    return base::Esito::ok();
}

}  // namespace app
