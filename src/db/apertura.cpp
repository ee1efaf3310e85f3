// Opening database.mdb with the password setting; a missing file is created with the schema and the seed content.
#include "db/apertura.h"

#include "base/lettura_file.h"
#include "db/seme.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

#include <system_error>

namespace db {

namespace {

constexpr const char* nome_file_impostazioni = "impostazioni.ini";
constexpr const char* chiave_password = "archivio/password";
// The settings' default values, built in from a data file; written into the settings file when it lacks them.
constexpr const char* impostazioni_predefinite = ":/db/impostazioni_predefinite.ini";

// SQLite has no password of its own: the file records a salted digest of the
// password it was created with, and an opening with another one is refused.
constexpr const char* crea_sicurezza = "CREATE TABLE sicurezza_archivio (sale TEXT NOT NULL, impronta TEXT NOT NULL)";

QString nome_file(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

QString impronta(const QByteArray& sale, const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash(sale + password.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool uguali(const QString& a, const QString& b)
{
    // Every character compared, so that the time taken says nothing of where they differ.
    if (a.size() != b.size())
        return false;
    int differenze = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        differenze |= a[i].unicode() ^ b[i].unicode();
    return differenze == 0;
}

base::Esito registra_password(Archivio& archivio, const QString& password)
{
    QByteArray sale(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sale.data()), sale.size() / 4);
    if (auto e = archivio.esegui(QString::fromLatin1(crea_sicurezza)); !e)
        return e;
    return archivio.esegui(QStringLiteral("INSERT INTO sicurezza_archivio (sale, impronta) VALUES (?, ?)"),
                           {QString::fromLatin1(sale.toHex()), impronta(sale, password)});
}

// Every table, the seed rows and the password record in one transaction: a
// failure leaves no half-built archive behind.
base::Esito prepara_archivio_nuovo(Archivio& archivio, const QString& password)
{
    Archivio::Transazione transazione(archivio);
    if (auto e = crea_schema(archivio); !e)
        return e;
    if (auto e = inserisci_seme(archivio); !e)
        return e;
    if (auto e = registra_password(archivio, password); !e)
        return base::Esito::errore(QStringLiteral("Impossibile registrare la password dell'archivio: ") + e.messaggio);
    return transazione.conferma();
}

bool esiste_tabella(Archivio& archivio, const char* nome)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                                    {QString::fromLatin1(nome)});
    return righe && !righe->empty();
}

// A non-empty file that does not start with the SQLite header is no archive at
// all; telling it apart here gives a clear message instead of the engine's own.
bool intestazione_sqlite(const std::filesystem::path& file)
{
    const base::FileLetto intestazione = base::leggi_file(file, 16);
    if (!intestazione.letto())
        return true;  // unreadable: the engine reports why
    if (intestazione.byte.isEmpty())
        return true;
    return intestazione.byte == QByteArray("SQLite format 3", 16);
}

base::Esito controlla_password(Archivio& archivio, const std::filesystem::path& file, const QString& password)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT sale, impronta FROM sicurezza_archivio ORDER BY rowid LIMIT 1"));
    if (!righe)
        return base::Esito::errore(QStringLiteral("Impossibile leggere l'archivio %1: %2").arg(nome_file(file), righe.messaggio()));
    if (righe->empty())
        return base::Esito::errore(QStringLiteral("L'archivio %1 non contiene la password registrata: non può essere aperto.").arg(nome_file(file)));
    const Riga& riga = righe->front();
    const QByteArray sale = QByteArray::fromHex(riga.testo(u"sale").toLatin1());
    if (!uguali(impronta(sale, password), riga.testo(u"impronta")))
        return base::Esito::errore(QStringLiteral("La password dell'archivio %1 non è corretta: l'archivio non può essere aperto.\n"
                                                  "Controllare la password nel file %2 della cartella del programma.")
                                       .arg(nome_file(file), QString::fromLatin1(nome_file_impostazioni)));
    return base::Esito::ok();
}

base::Esito apri_esistente(Archivio& archivio, const std::filesystem::path& file, const QString& password)
{
    auto tabelle = archivio.interroga(QStringLiteral("SELECT count(*) AS n FROM sqlite_master WHERE type = 'table'"));
    if (!tabelle)
        return base::Esito::errore(QStringLiteral("Impossibile leggere l'archivio %1: %2").arg(nome_file(file), tabelle.messaggio()));
    // An empty database (a file of no bytes, or one left by a creation that failed) holds nothing to keep.
    if (tabelle->front().intero(u"n") == 0) {
        if (archivio.sola_lettura())
            return base::Esito::errore(QStringLiteral("L'archivio %1 è vuoto e, in sola lettura, non può essere preparato.").arg(nome_file(file)));
        return prepara_archivio_nuovo(archivio, password);
    }
    if (esiste_tabella(archivio, "sicurezza_archivio"))
        return controlla_password(archivio, file, password);
    if (!esiste_tabella(archivio, "tabella_oggetti"))
        return base::Esito::errore(QStringLiteral("Il file %1 non è un archivio dell'editor.").arg(nome_file(file)));
    // Read-only, nothing can be recorded, and there is nothing a password would keep safe from.
    if (archivio.sola_lettura())
        return base::Esito::ok();
    // An archive of the editor that records no password yet takes the current setting.
    Archivio::Transazione transazione(archivio);
    if (auto e = registra_password(archivio, password); !e)
        return base::Esito::errore(QStringLiteral("Impossibile registrare la password dell'archivio: ") + e.messaggio);
    return transazione.conferma();
}

}  // namespace

ImpostazioniProgramma ImpostazioniProgramma::leggi(const std::filesystem::path& cartella_programma)
{
    const std::filesystem::path percorso = cartella_programma / nome_file_impostazioni;
    // The file is read only when it is a plain one, and through a copy of its bytes: the settings
    // engine opens its file in a way that waits on a FIFO. Anything else at the name gives the
    // defaults, and nothing is written over it.
    const base::FileLetto letto = base::leggi_file(percorso);
    QTemporaryFile copia;
    const bool in_copia = copia.open() && copia.write(letto.byte) == letto.byte.size() && copia.flush();
    copia.close();
    ImpostazioniProgramma impostazioni;
    const QString chiave = QString::fromLatin1(chiave_password);
    if (in_copia && letto.letto()) {
        const QSettings file(copia.fileName(), QSettings::IniFormat);
        if (file.contains(chiave)) {
            impostazioni.password_archivio = file.value(chiave).toString();
            return impostazioni;
        }
    }
    const QSettings predefinite(QString::fromLatin1(impostazioni_predefinite), QSettings::IniFormat);
    impostazioni.password_archivio = predefinite.value(chiave).toString();
    if (!in_copia || (letto.stato != base::StatoFileLetto::letto && letto.stato != base::StatoFileLetto::mancante))
        return impostazioni;
    // The default goes into the file beside what it already holds, written whole or not at all.
    {
        QSettings file(copia.fileName(), QSettings::IniFormat);
        file.setValue(chiave, impostazioni.password_archivio);
        file.sync();
    }
    const base::FileLetto scritto = base::leggi_file(copia.fileName());
    QSaveFile nuovo(nome_file(percorso));
    if (scritto.letto() && nuovo.open(QIODevice::WriteOnly) && nuovo.write(scritto.byte) == scritto.byte.size())
        nuovo.commit();
    return impostazioni;
}

base::Esito apri_database(Archivio& archivio, const std::filesystem::path& file, const QString& password, Archivio::Accesso accesso)
{
    std::error_code ec;
    const bool esiste = std::filesystem::exists(file, ec);
    if (!esiste && accesso == Archivio::Accesso::sola_lettura)
        return base::Esito::errore(QStringLiteral("L'archivio %1 non c'è e, in sola lettura, non può essere creato.").arg(nome_file(file)));
    if (esiste && !std::filesystem::is_regular_file(file, ec))
        return base::Esito::errore(QStringLiteral("%1 non è un file: l'archivio non può essere aperto.").arg(nome_file(file)));
    if (esiste && !intestazione_sqlite(file))
        return base::Esito::errore(QStringLiteral("Il file %1 non è un archivio dell'editor o è danneggiato.").arg(nome_file(file)));
    if (auto e = archivio.apri(file, accesso); !e) {
        if (!esiste)
            std::filesystem::remove(file, ec);
        return e;
    }
    base::Esito esito = esiste ? apri_esistente(archivio, file, password) : prepara_archivio_nuovo(archivio, password);
    if (!esito) {
        archivio.chiudi();
        // Only a file made by this call goes; an existing one is never touched.
        if (!esiste)
            std::filesystem::remove(file, ec);
    }
    return esito;
}

}  // namespace db
