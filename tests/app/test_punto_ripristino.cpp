// The checkpoint after every export and the undo of a rejected change, with its second-failure end.
#include "app/punto_ripristino.h"
#include "base/orologi.h"

#include "danni_prova.h"
#include "servizi_prova.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <mutex>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const QString errore = QStringLiteral("Troppi oggetti alla posizione 1250");

// What the check's thread hands to the main thread, kept for the test to deliver when it chooses.
class PostaDelFilo {
public:
    void usa(app::PuntoRipristinoArchivio& punto)
    {
        punto.usa_filo_principale([this](std::function<void()> compito) {
            const std::lock_guard<std::mutex> c(chiave_);
            posta_.push_back(std::move(compito));
        });
    }
    bool arrivata()
    {
        const std::lock_guard<std::mutex> c(chiave_);
        return !posta_.empty();
    }
    void consegna_la_prima() { posta_.front()(); }
private:
    std::vector<std::function<void()>> posta_;
    std::mutex chiave_;
};

struct Ripristino : ::testing::Test {
    prova::CartellaProgramma programma;
    db::Archivio archivio;
    prova::DialoghiRegistrati dialoghi;
    base::OrologioManuale orologio{QDateTime::currentDateTime()};
    prova::AggiornamentoRegistrato finestre;
    std::vector<QString> sequenza;
    std::vector<base::EsitoCompilazione> ricostruzioni;  // what each rebuild returns, in turn
    int righe_alla_ricostruzione = -1;  // the rows the last rebuild read
    std::unique_ptr<app::PuntoRipristinoArchivio> punto;

    void SetUp() override
    {
        ASSERT_TRUE(archivio.apri(programma.file("database.mdb")));
        ASSERT_TRUE(archivio.esegui_script(QStringLiteral("CREATE TABLE t (nome TEXT)")));
        dialoghi.sequenza = &sequenza;
        finestre.sequenza = &sequenza;
        nuova_sessione();
    }

    // The checkpoint of another run on the same database: its full check not yet made.
    void nuova_sessione()
    {
        punto = std::make_unique<app::PuntoRipristinoArchivio>(archivio, dialoghi, orologio, finestre, [this] {
            sequenza.push_back(QStringLiteral("ricostruisci"));
            if (auto righe = archivio.interroga(QStringLiteral("SELECT count(*) FROM t")))
                righe_alla_ricostruzione = static_cast<int>(righe->front().valore(0).toInt());
            if (ricostruzioni.empty())
                return base::EsitoCompilazione::ok();
            base::EsitoCompilazione esito = ricostruzioni.front();
            ricostruzioni.erase(ricostruzioni.begin());
            return esito;
        });
    }

    void aggiungi(const char* nome) { ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES (?)"), {QString::fromUtf8(nome)})); }
    // A change as a command makes it: held open from its first row to the compile's result.
    bool salva(const char* nome, const base::EsitoCompilazione& esito)
    {
        const base::ModificaTrattenuta modifica(*punto);
        aggiungi(nome);
        aggiungi(nome);  // two rows: the change is taken back whole or not at all
        return punto->copia_ripristina_database(esito);
    }
    bool salva(const char* nome, const QString& errore_compilazione)
    {
        return salva(nome, errore_compilazione.isEmpty() ? base::EsitoCompilazione::ok()
                                                         : base::EsitoCompilazione::errore_contenuto(errore_compilazione));
    }

    QStringList nomi(const std::filesystem::path& file)
    {
        db::Archivio altro;
        EXPECT_TRUE(altro.apri(file));
        QStringList risultato;
        auto righe = altro.interroga(QStringLiteral("SELECT nome FROM t ORDER BY rowid"));
        if (righe) {
            for (const db::Riga& riga : *righe)
                risultato.append(riga.testo(u"nome"));
        }
        return risultato;
    }
    QStringList nomi_aperti() { return nomi(programma.file("database.mdb")); }
};

TEST_F(Ripristino, CompilazioneRiuscitaCopiaERinfresca)
{
    aggiungi("a");
    punto->copia_ripristina_database(QString());
    EXPECT_EQ(nomi(punto->file_punto()), QStringList({QStringLiteral("a")}));
    EXPECT_EQ(nomi(punto->file_sicurezza()), QStringList({QStringLiteral("a")}));
    EXPECT_EQ(punto->file_punto(), programma.file("DATABASE.bak"));
    EXPECT_EQ(punto->file_sicurezza(), programma.file("DATABASE_copia di sicurezza.MDB"));
    EXPECT_EQ(finestre.volte, 1);
    EXPECT_TRUE(dialoghi.messaggi.isEmpty());
}

TEST_F(Ripristino, LaCopiaDiSicurezzaSiRinnovaSoloDopoPiuDiTreMinuti)
{
    struct Caso {
        int secondi_dopo;
        bool rinnovata;
    };
    const Caso casi[] = {{60, false}, {180, false}, {181, true}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.secondi_dopo);
        ASSERT_TRUE(archivio.esegui(QStringLiteral("DELETE FROM t")));
        aggiungi("vecchio");
        punto->conferma_modifica();
        const QDateTime scritta = QFileInfo(QString::fromStdString(punto->file_sicurezza().string())).lastModified();
        aggiungi("nuovo");
        orologio.imposta_adesso(scritta.addSecs(caso.secondi_dopo));
        punto->copia_ripristina_database(QString());
        EXPECT_EQ(nomi(punto->file_punto()).size(), 2);  // the checkpoint follows every success
        EXPECT_EQ(nomi(punto->file_sicurezza()).size(), caso.rinnovata ? 2 : 1);
        std::filesystem::remove(punto->file_sicurezza());
    }
}

TEST_F(Ripristino, AllAvvioUnaCopiaSolaLaCopiaDiSicurezzaSoloSeManca)
{
    aggiungi("primo avvio");
    punto->prendi_punto_avvio();
    EXPECT_EQ(nomi(punto->file_punto()), QStringList({QStringLiteral("primo avvio")}));
    EXPECT_EQ(nomi(punto->file_sicurezza()), QStringList({QStringLiteral("primo avvio")}));
    // A later start, long after the safety copy: only the checkpoint is written.
    aggiungi("secondo avvio");
    orologio.imposta_adesso(QDateTime::currentDateTime().addSecs(3600));
    nuova_sessione();
    punto->prendi_punto_avvio();
    EXPECT_EQ(nomi(punto->file_punto()).size(), 2);
    EXPECT_EQ(nomi(punto->file_sicurezza()), QStringList({QStringLiteral("primo avvio")}));
    EXPECT_EQ(finestre.volte, 0);
    EXPECT_TRUE(dialoghi.messaggi.isEmpty());
}

// The files are rebuilt from the database taken back before the box is shown: the views, drawn while
// it is up, draw the database's scene and not the refused one.
TEST_F(Ripristino, ModificaRifiutataAnnullataERicostruitaPoiDettaPoiFinestreRinfrescate)
{
    EXPECT_TRUE(salva("accettata", QString()));
    sequenza.clear();
    finestre.volte = 0;
    const base::ModificaTrattenuta modifica(*punto);
    aggiungi("rifiutata");
    // The rows of the change are in the database, held open while the compile runs.
    EXPECT_TRUE(punto->modifica_trattenuta());
    int letto_in_compilazione = 0;
    ricostruzioni = {base::EsitoCompilazione::ok()};
    if (auto righe = archivio.interroga(QStringLiteral("SELECT count(*) FROM t")))
        letto_in_compilazione = static_cast<int>(righe->front().valore(0).toInt());
    EXPECT_EQ(letto_in_compilazione, 3);

    EXPECT_FALSE(punto->copia_ripristina_database(errore));
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_EQ(dialoghi.messaggi[0], errore + QStringLiteral("\r\n L'ultima modifica sarà anullata."));
    EXPECT_EQ(dialoghi.titoli[0], QStringLiteral("Editor"));
    EXPECT_EQ(dialoghi.icone[0], base::IconaMessaggio::nessuna);
    EXPECT_EQ(nomi_aperti(), QStringList({QStringLiteral("accettata"), QStringLiteral("accettata")}));
    EXPECT_EQ(sequenza, (std::vector<QString>{"ricostruisci", "messaggio", "aggiorna"}));
    EXPECT_EQ(righe_alla_ricostruzione, 2);

    // The rebuild compiled: a later rejection, in the same command, is undone again rather than ending the program.
    aggiungi("altra");
    EXPECT_FALSE(punto->copia_ripristina_database(errore));
    EXPECT_EQ(nomi_aperti(), QStringList({QStringLiteral("accettata"), QStringLiteral("accettata")}));
}

// The undo needs no copy: with no DATABASE.bak at all, nor a safety copy, the refused change is
// taken back all the same, and the confirmed one stays.
TEST_F(Ripristino, SenzaDATABASEBakLaModificaRifiutataSiAnnullaLoStesso)
{
    EXPECT_TRUE(salva("accettata", QString()));
    std::filesystem::remove(punto->file_punto());
    std::filesystem::remove(punto->file_sicurezza());
    dialoghi = {};
    EXPECT_FALSE(salva("rifiutata", errore));
    EXPECT_EQ(dialoghi.messaggi, QStringList{errore + QStringLiteral("\r\n L'ultima modifica sarà anullata.")});
    EXPECT_EQ(nomi_aperti(), QStringList({QStringLiteral("accettata"), QStringLiteral("accettata")}));
    // The checkpoint after the rebuild is the database as it now stands.
    EXPECT_EQ(nomi(punto->file_punto()), nomi_aperti());

    // Even the very first change of a fresh folder, before any copy exists.
    ASSERT_TRUE(archivio.esegui(QStringLiteral("DELETE FROM t")));
    std::filesystem::remove(punto->file_punto());
    dialoghi = {};
    EXPECT_FALSE(salva("unica", errore));
    EXPECT_EQ(dialoghi.messaggi.value(0), errore + QStringLiteral("\r\n L'ultima modifica sarà anullata."));
    EXPECT_TRUE(nomi_aperti().isEmpty());
}

// A compile with nothing changed (a window's load) that fails: nothing is copied over the
// database, not even a checkpoint older than it; the author reads the same words as before.
TEST_F(Ripristino, UnCaricamentoCheNonCompilaNonCopiaNullaSullArchivio)
{
    EXPECT_TRUE(salva("vecchia", QString()));
    // The checkpoint is left behind (its copy failed, say) while a later save commits.
    const QByteArray vecchio = programma.leggi("DATABASE.bak");
    EXPECT_TRUE(salva("nuova", QString()));
    programma.scrivi("DATABASE.bak", vecchio);
    dialoghi = {};
    ricostruzioni = {base::EsitoCompilazione::ok()};
    EXPECT_FALSE(punto->copia_ripristina_database(errore));
    EXPECT_EQ(dialoghi.messaggi.value(0), errore + QStringLiteral("\r\n L'ultima modifica sarà anullata."));
    EXPECT_EQ(nomi_aperti().size(), 4);
}

// Rows committed outside any hold are not taken back by a refusal, and the message says so
// rather than telling an undo that did not happen.
TEST_F(Ripristino, UnaModificaNonTrattenutaRestaEDettoCosi)
{
    EXPECT_TRUE(salva("accettata", QString()));
    aggiungi("fuori");
    dialoghi = {};
    dialoghi.sequenza = &sequenza;
    sequenza.clear();
    EXPECT_FALSE(punto->copia_ripristina_database(errore));
    EXPECT_EQ(dialoghi.messaggi, QStringList{errore + QStringLiteral("\r\nL'ultima modifica non può essere annullata e resta nell'archivio.")});
    EXPECT_EQ(nomi_aperti().size(), 3);
    EXPECT_EQ(sequenza, (std::vector<QString>{"messaggio", "aggiorna"}));
}

// A hold that ends with no export's result keeps what it holds; holds nest in one transaction.
// Another program reading the database (a read transaction open in it) while a change is refused:
// the author reads that the change is undone, and nothing more. What the command holds again after
// the result holds no row, and ending it asks the file for nothing a reader can refuse.
TEST_F(Ripristino, UnLettoreDiUnAltroProgrammaNonAggiungeUnErroreAlRifiuto)
{
    EXPECT_TRUE(salva("accettata", QString()));
    sqlite3* lettore = nullptr;
    ASSERT_EQ(sqlite3_open(programma.file("database.mdb").c_str(), &lettore), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(lettore, "BEGIN; SELECT count(*) FROM t;", nullptr, nullptr, nullptr), SQLITE_OK);
    dialoghi = {};
    EXPECT_FALSE(salva("rifiutata", errore));
    EXPECT_EQ(dialoghi.messaggi, QStringList{errore + QStringLiteral("\r\n L'ultima modifica sarà anullata.")});
    // A change with rows whose commit the reader holds up is told, once, and is not in the database.
    dialoghi = {};
    EXPECT_FALSE(salva("trattenuta dal lettore", QString()));
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_TRUE(dialoghi.messaggi[0].contains(QStringLiteral("bloccato"))) << dialoghi.messaggi[0].toStdString();
    EXPECT_TRUE(dialoghi.messaggi[0].endsWith(QStringLiteral(" L'ultima modifica sarà anullata.")));
    sqlite3_exec(lettore, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(lettore);
    EXPECT_EQ(nomi_aperti(), QStringList({QStringLiteral("accettata"), QStringLiteral("accettata")}));
}

TEST_F(Ripristino, UnaTrattenutaSenzaEsitoTieneIRighiENidifica)
{
    {
        const base::ModificaTrattenuta esterna(*punto);
        {
            const base::ModificaTrattenuta interna(*punto);
            aggiungi("dentro");
        }
        EXPECT_TRUE(punto->modifica_trattenuta());
        aggiungi("fuori");
    }
    EXPECT_FALSE(punto->modifica_trattenuta());
    EXPECT_EQ(nomi_aperti(), QStringList({QStringLiteral("dentro"), QStringLiteral("fuori")}));
    // A confirmation without export commits the hold before it copies.
    {
        const base::ModificaTrattenuta modifica(*punto);
        aggiungi("confermata");
        punto->conferma_modifica();
        EXPECT_EQ(nomi(punto->file_punto()).size(), 3);
    }
    EXPECT_TRUE(dialoghi.messaggi.isEmpty());
}

TEST_F(Ripristino, SecondoErroreAvvisaTieneLArchivioRipristinatoENonTermina)
{
    const QString testo_atteso =
        QStringLiteral("Anche annullando l'ultima modifica si è verificato questo errore:\r\n") + errore
        + QStringLiteral("\r\n Cancellare il file 'database.mdb' e rinominare il file 'DATABASE_copia di sicurezza.MDB' in 'database.mdb'.\r\n"
                         "Le modifiche più recenti saranno annullate.");
    // A database that already fails to compile: every rebuild fails. The rebuild may return
    // its result, or report it to the checkpoint as an export does.
    for (bool riporta_al_punto : {false, true}) {
        SCOPED_TRACE(riporta_al_punto);
        ASSERT_TRUE(archivio.esegui(QStringLiteral("DELETE FROM t")));
        aggiungi("di prima");
        punto->conferma_modifica();
        if (riporta_al_punto) {
            punto = std::make_unique<app::PuntoRipristinoArchivio>(archivio, dialoghi, orologio, finestre, [this] {
                punto->copia_ripristina_database(errore);
                return base::EsitoCompilazione::ok();
            });
        }
        // The author goes on: each change is undone and told, and the program never ends.
        for (const char* modifica : {"prima modifica", "seconda modifica"}) {
            SCOPED_TRACE(modifica);
            dialoghi = {};
            if (!riporta_al_punto)
                ricostruzioni = {base::EsitoCompilazione::errore_contenuto(errore)};
            EXPECT_FALSE(salva(modifica, errore));
            ASSERT_EQ(dialoghi.messaggi.size(), 2);
            EXPECT_EQ(dialoghi.messaggi[1], testo_atteso);
            EXPECT_EQ(dialoghi.titoli[1], QStringLiteral("Editor"));
            EXPECT_EQ(dialoghi.icone[1], base::IconaMessaggio::nessuna);
            ASSERT_TRUE(archivio.aperto());
            EXPECT_EQ(nomi_aperti(), QStringList({QStringLiteral("di prima")}));
            EXPECT_EQ(nomi(punto->file_punto()), QStringList({QStringLiteral("di prima")}));
        }
    }
    // A change that compiles again is kept as before.
    punto = std::make_unique<app::PuntoRipristinoArchivio>(archivio, dialoghi, orologio, finestre, [] { return base::EsitoCompilazione::ok(); });
    aggiungi("corretta");
    EXPECT_TRUE(punto->copia_ripristina_database(QString()));
    EXPECT_EQ(nomi(punto->file_punto()).size(), 2);
}

TEST_F(Ripristino, UscitaNonScrivibileTieneLaModificaENonTermina)
{
    aggiungi("prima");
    punto->conferma_modifica();
    aggiungi("tenuta");
    punto->copia_ripristina_database(
        base::EsitoCompilazione::uscita_non_scrivibile(QStringLiteral("Impossibile scrivere la cartella Scenari.")));
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_TRUE(dialoghi.messaggi[0].startsWith(QStringLiteral("Impossibile scrivere la cartella Scenari.\r\n")));
    EXPECT_EQ(nomi_aperti().size(), 2);
    EXPECT_EQ(nomi(punto->file_punto()).size(), 2);
    EXPECT_EQ(finestre.volte, 1);

    // During the rebuild after an undo, the same failure keeps the restored state and goes on.
    ricostruzioni = {base::EsitoCompilazione::uscita_non_scrivibile(QStringLiteral("Cartella non scrivibile."))};
    salva("rifiutata", errore);
    EXPECT_EQ(nomi_aperti().size(), 2);
}

// The scenario files are told to agree with the database only after a compile of what the database
// keeps: a change kept, or the rebuild after a refusal; never when a file could not be written. Either
// way the result is told once it is dealt with, so that a note of the compile says no kill cut it short.
TEST_F(Ripristino, IFileSiDiconoAllineatiSoloDopoUnaCompilazioneDiCioCheLArchivioTiene)
{
    const base::EsitoCompilazione non_scritti = base::EsitoCompilazione::uscita_non_scrivibile(QStringLiteral("Cartella Scenari non scrivibile."));
    const base::EsitoCompilazione rifiutata = base::EsitoCompilazione::errore_contenuto(errore);
    struct Caso {
        const char* nome;
        base::EsitoCompilazione compilazione;
        base::EsitoCompilazione ricostruzione;
        std::vector<QString> attesa;
    };
    const Caso casi[] = {
        {"tenuta", base::EsitoCompilazione::ok(), {}, {"aggiorna", "allineati"}},
        {"tenuta, file non scritti", non_scritti, {}, {"messaggio", "aggiorna", "non allineati"}},
        {"rifiutata", rifiutata, base::EsitoCompilazione::ok(), {"ricostruisci", "messaggio", "aggiorna", "allineati"}},
        {"rifiutata, ricostruzione non scritta", rifiutata, non_scritti, {"ricostruisci", "messaggio", "messaggio", "aggiorna", "non allineati"}},
        {"rifiutata due volte", rifiutata, rifiutata, {"ricostruisci", "messaggio", "aggiorna", "messaggio", "non allineati"}},
    };
    punto->al_esito_file([this](bool allineati) { sequenza.push_back(allineati ? QStringLiteral("allineati") : QStringLiteral("non allineati")); });
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        sequenza.clear();
        ricostruzioni = {c.ricostruzione};
        salva(c.nome, c.compilazione);
        EXPECT_EQ(sequenza, c.attesa);
    }
}

TEST_F(Ripristino, IlTipoDellEsitoDecideNonIlSuoTesto)
{
    aggiungi("prima");
    punto->conferma_modifica();
    // An output failure whose message reads like a compiler's is still kept.
    aggiungi("tenuta");
    EXPECT_TRUE(punto->copia_ripristina_database(base::EsitoCompilazione::uscita_non_scrivibile(QStringLiteral("Troppi oggetti alla posizione "))));
    EXPECT_EQ(nomi_aperti().size(), 2);
    // A content error without words is undone all the same, and says so.
    dialoghi.messaggi.clear();
    EXPECT_FALSE(salva("rifiutata", base::EsitoCompilazione::errore_contenuto({})));
    EXPECT_EQ(nomi_aperti().size(), 2);
    ASSERT_FALSE(dialoghi.messaggi.isEmpty());
    EXPECT_TRUE(dialoghi.messaggi[0].startsWith(QStringLiteral("Errore di compilazione."))) << dialoghi.messaggi[0].toStdString();
}

// A checkpoint damaged since it was written plays no part in the undo: the refused change is
// rolled back inside the database, and the checkpoint after the rebuild is whole again.
TEST_F(Ripristino, UnPuntoGuastoNonConta)
{
    const char* casi[] = {"la seconda pagina sovrascritta", "l'intestazione sovrascritta", "svuotato"};
    for (int caso = 0; caso < 3; ++caso) {
        SCOPED_TRACE(casi[caso]);
        ASSERT_TRUE(archivio.esegui(QStringLiteral("DELETE FROM t")));
        EXPECT_TRUE(salva("accettata", QString()));
        {
            QFile f(QString::fromStdString(punto->file_punto().string()));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            if (caso == 0) {
                f.seek(4096);
                f.write(QByteArray(4096, '\x5a'));
            } else if (caso == 1) {
                f.write(QByteArray(100, 'x'));
            } else {
                f.resize(0);
            }
        }
        dialoghi = {};
        EXPECT_FALSE(salva("rifiutata", errore));
        EXPECT_EQ(dialoghi.messaggi, QStringList{errore + QStringLiteral("\r\n L'ultima modifica sarà anullata.")});
        EXPECT_EQ(nomi_aperti(), QStringList({QStringLiteral("accettata"), QStringLiteral("accettata")}));
        EXPECT_EQ(nomi(punto->file_punto()), nomi_aperti());
        EXPECT_FALSE(archivio.sola_lettura());
    }
}

// A file that even root may not change or rename (the immutable flag), or one the owner may not
// write where the flag is not to be had; the flag is taken away again at the end.
struct FileBloccato {
    std::filesystem::path file;
    bool immutabile = false;
    explicit FileBloccato(std::filesystem::path f) : file(std::move(f))
    {
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
        int flag = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flag) == 0) {
            flag |= FS_IMMUTABLE_FL;
            immutabile = ::ioctl(fd, FS_IOC_SETFLAGS, &flag) == 0;
        }
        if (fd >= 0)
            ::close(fd);
        if (!immutabile)
            ::chmod(file.c_str(), 0444);
    }
    ~FileBloccato()
    {
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
        int flag = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flag) == 0) {
            flag &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flag);
        }
        if (fd >= 0)
            ::close(fd);
        ::chmod(file.c_str(), 0644);
    }
};

bool scambio_rifiutato(const std::filesystem::path&, const std::filesystem::path&) { return false; }

// The checkpoint made unwritable in each way seen, during the session; then two saves
// the compiler accepts and a change it refuses. Every confirmed save stays, the refused change is
// gone, and the box says that it is undone, which is true.
TEST_F(Ripristino, UnPuntoCheNonSiScriveNonTogliaLeModificheConfermate)
{
    struct Caso {
        const char* nome;
        std::function<std::shared_ptr<void>(Ripristino&)> blocca;  // what it returns is kept to the end of the case
    };
    const auto punto_file = [](Ripristino& r) { return r.punto->file_punto(); };
    const Caso casi[] = {
        {"DATABASE.bak una cartella",
         [&](Ripristino& r) {
             std::filesystem::remove(punto_file(r));
             std::filesystem::remove(db::file_di_scambio(punto_file(r)));
             std::filesystem::create_directories(punto_file(r) / "dentro");
             return std::shared_ptr<void>();
         }},
        {"DATABASE.bak.scambio una cartella",
         [&](Ripristino& r) {
             std::filesystem::remove(db::file_di_scambio(punto_file(r)));
             std::filesystem::create_directories(db::file_di_scambio(punto_file(r)) / "dentro");
             return std::shared_ptr<void>();
         }},
        {"DATABASE.bak che non si può scrivere",
         [&](Ripristino& r) {
             std::filesystem::remove(db::file_di_scambio(punto_file(r)));
             return std::static_pointer_cast<void>(std::make_shared<FileBloccato>(punto_file(r)));
         }},
        {"DATABASE.bak.scambio che non si può scrivere",
         [&](Ripristino& r) {
             r.archivio.copia_in(punto_file(r));  // the .scambio now holds the copy before
             return std::static_pointer_cast<void>(std::make_shared<FileBloccato>(db::file_di_scambio(punto_file(r))));
         }},
        {"uno scambio rifiutato e una cartella al nome",
         [&](Ripristino& r) {
             r.archivio.usa_scambio(scambio_rifiutato);
             std::filesystem::remove(punto_file(r));
             std::filesystem::create_directories(punto_file(r) / "dentro");
             return std::shared_ptr<void>();
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        archivio.usa_scambio(db::scambia_file);
        std::filesystem::remove_all(punto->file_punto());
        std::filesystem::remove_all(db::file_di_scambio(punto->file_punto()));
        ASSERT_TRUE(archivio.esegui(QStringLiteral("DELETE FROM t")));
        EXPECT_TRUE(salva("prima", QString()));
        const std::shared_ptr<void> blocco = c.blocca(*this);
        dialoghi = {};
        EXPECT_TRUE(salva("seconda", QString()));
        EXPECT_TRUE(salva("terza", QString()));
        // The checkpoint was left behind, and the author told so (a folder at the name may first be swapped aside).
        ASSERT_GE(dialoghi.messaggi.size(), 1);
        dialoghi = {};
        EXPECT_FALSE(salva("rifiutata", errore));
        ASSERT_FALSE(dialoghi.messaggi.isEmpty());
        EXPECT_EQ(dialoghi.messaggi[0], errore + QStringLiteral("\r\n L'ultima modifica sarà anullata."));
        EXPECT_EQ(nomi_aperti(), QStringList({QStringLiteral("prima"), QStringLiteral("prima"), QStringLiteral("seconda"),
                                               QStringLiteral("seconda"), QStringLiteral("terza"), QStringLiteral("terza")}));
        EXPECT_FALSE(archivio.sola_lettura());
    }
    archivio.usa_scambio(db::scambia_file);
}

QByteArray contenuto_di(const std::filesystem::path& file)
{
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The start's checkpoint waits for the full check, which runs beside the window: nothing is copied
// before its end reaches the program's thread. A DATABASE.bak damaged in its middle, its header and
// length intact, is then written anew, as its bytes are not the database's.
TEST_F(Ripristino, IlPuntoDellAvvioAspettaLaVerificaPienaERiscriveUnPuntoGuastoAMeta)
{
    for (int k = 0; k < 400; ++k)
        aggiungi("una riga abbastanza lunga da riempire più pagine del file dell'archivio");
    punto->conferma_modifica();
    {
        QFile f(QString::fromStdString(punto->file_punto().string()));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() / 2);
        f.write(QByteArray(512, '\x5a'));
    }
    ASSERT_NE(contenuto_di(punto->file_punto()), contenuto_di(programma.file("database.mdb")));
    std::filesystem::remove(punto->file_sicurezza());
    nuova_sessione();
    PostaDelFilo posta;
    posta.usa(*punto);
    punto->prendi_punto_avvio();
    EXPECT_FALSE(punto->verificato());
    EXPECT_FALSE(std::filesystem::exists(punto->file_sicurezza()));
    ASSERT_TRUE(prova::attendi_finche([&] { return posta.arrivata(); }));
    EXPECT_FALSE(std::filesystem::exists(punto->file_sicurezza()));  // still on the check's thread
    posta.consegna_la_prima();
    EXPECT_TRUE(punto->verificato());
    EXPECT_EQ(contenuto_di(punto->file_punto()), contenuto_di(programma.file("database.mdb")));
    EXPECT_EQ(contenuto_di(punto->file_sicurezza()), contenuto_di(programma.file("database.mdb")));
    EXPECT_TRUE(dialoghi.messaggi.isEmpty()) << dialoghi.messaggi.join(u'|').toStdString();
}

// A save while the start's full check runs does not wait for it: the change is committed at once,
// and its copies are taken when the check, which gave way to the save's writes and began again, has
// passed. Nothing is told of a change in progress.
TEST_F(Ripristino, UnSalvataggioDuranteLaVerificaPienaNonLAttendeELeCopieSeguonoLaVerifica)
{
    for (int k = 0; k < 2000; ++k)
        aggiungi("una riga abbastanza lunga da riempire più pagine del file dell'archivio");
    punto->conferma_modifica();
    const QByteArray punto_prima = contenuto_di(punto->file_punto());
    nuova_sessione();
    PostaDelFilo posta;
    posta.usa(*punto);
    punto->prendi_punto_avvio();
    EXPECT_TRUE(salva("durante la verifica", QString()));
    EXPECT_EQ(nomi_aperti().count(QStringLiteral("durante la verifica")), 2);
    // No copy before the check has passed.
    EXPECT_EQ(contenuto_di(punto->file_punto()), punto_prima);
    ASSERT_TRUE(prova::attendi_finche([&] { return posta.arrivata(); }));
    posta.consegna_la_prima();
    EXPECT_TRUE(punto->verificato());
    EXPECT_EQ(contenuto_di(punto->file_punto()), contenuto_di(programma.file("database.mdb")));
    EXPECT_EQ(nomi(punto->file_punto()).count(QStringLiteral("durante la verifica")), 2);
    EXPECT_TRUE(dialoghi.messaggi.isEmpty()) << dialoghi.messaggi.join(u'|').toStdString();
}

// A quit while the copies of a save wait for the check's end takes them: the check ends (its end never
// reaches the program's thread, which is quitting) and DATABASE.bak holds the save. The safety copy is
// as the save would have left it taking its copies at once: its age is the one it had at the save,
// however long the quit came after it.
TEST_F(Ripristino, LUscitaDuranteLaVerificaPienaPrendeLeCopieDelSalvataggio)
{
    {
        db::Archivio::Transazione righe(archivio);
        for (int k = 0; k < 2000; ++k)
            aggiungi("una riga abbastanza lunga da riempire più pagine del file dell'archivio");
        ASSERT_TRUE(righe.conferma());
    }
    punto->conferma_modifica();
    struct Caso {
        int secondi_al_salvataggio;  // the safety copy's age at the save
        bool sicurezza_rinnovata;
    };
    const Caso casi[] = {{60, false}, {240, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.secondi_al_salvataggio);
        const QByteArray sicurezza_prima = contenuto_di(punto->file_sicurezza());
        const QDateTime scritta = QFileInfo(QString::fromStdString(punto->file_sicurezza().string())).lastModified();
        nuova_sessione();
        PostaDelFilo posta;
        posta.usa(*punto);
        punto->prendi_punto_avvio();
        orologio.imposta_adesso(scritta.addSecs(c.secondi_al_salvataggio));
        ASSERT_TRUE(salva(c.sicurezza_rinnovata ? "rinnovata" : "lasciata", QString()));
        orologio.imposta_adesso(scritta.addSecs(3600));
        ASSERT_TRUE(punto->prepara_copie_all_uscita());
        ASSERT_TRUE(prova::attendi_finche([&] { return !punto->verifica_in_lettura(); }));
        EXPECT_EQ(punto->avanzamento_verifica(), 1000);
        punto->prendi_copie_all_uscita();
        EXPECT_EQ(contenuto_di(punto->file_punto()), contenuto_di(programma.file("database.mdb")));
        if (c.sicurezza_rinnovata)
            EXPECT_EQ(contenuto_di(punto->file_sicurezza()), contenuto_di(programma.file("database.mdb")));
        else
            EXPECT_EQ(contenuto_di(punto->file_sicurezza()), sicurezza_prima);
        // Nothing more to take: the end of the check, delivered late, copies nothing again.
        EXPECT_FALSE(punto->prepara_copie_all_uscita());
        posta.consegna_la_prima();
        EXPECT_TRUE(dialoghi.messaggi.isEmpty()) << dialoghi.messaggi.join(u'|').toStdString();
    }
}

// A command's own checks come before its first row: a box they show stands outside any write
// transaction, and a command they refuse opens none. The hold opens at the first row.
TEST_F(Ripristino, LaTrattenutaSiApreAllaPrimaScritturaDopoIControlliDelComando)
{
    std::vector<bool> in_transazione;
    dialoghi.al_messaggio = [&](const QString&) { in_transazione.push_back(!sqlite3_get_autocommit(archivio.handle())); };
    const auto controllo_rifiutato = [&] {
        dialoghi.messaggio(QStringLiteral("Attenzione treno già presente in Archivio !"), QStringLiteral("Editor"),
                           base::IconaMessaggio::nessuna);
    };
    {
        const base::ModificaTrattenuta modifica(*punto);
        controllo_rifiutato();
        EXPECT_FALSE(punto->modifica_trattenuta());
    }
    EXPECT_TRUE(sqlite3_get_autocommit(archivio.handle()));
    {
        const base::ModificaTrattenuta modifica(*punto);
        controllo_rifiutato();
        aggiungi("dopo i controlli");
        EXPECT_TRUE(punto->modifica_trattenuta());
        EXPECT_FALSE(punto->copia_ripristina_database(errore));
        EXPECT_FALSE(punto->modifica_trattenuta());
    }
    EXPECT_EQ(in_transazione, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(nomi_aperti().contains(QStringLiteral("dopo i controlli")));
}

// Damage made while the program was closed that every page passes but the full check does not
// never reaches a copy: the first save of the run finds it, and both copies stay as they were.
TEST_F(Ripristino, UnDannoARiposoCheSoloLaVerificaPienaTrovaNonRaggiungeLeCopie)
{
    prova::crea_tabella_con_indice(archivio);
    punto->conferma_modifica();
    const QByteArray punto_prima = contenuto_di(punto->file_punto());
    const QByteArray sicurezza_prima = contenuto_di(punto->file_sicurezza());
    archivio.chiudi();
    const QByteArray guasto = prova::riga_fuori_dal_suo_indice(programma.file("database.mdb"));
    {
        QFile f(QString::fromStdString(programma.file("database.mdb").string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(guasto);
    }
    ASSERT_EQ(db::esamina_copia_archivio(programma.file("database.mdb")), db::StatoFileArchivio::integro);
    ASSERT_TRUE(archivio.apri(programma.file("database.mdb")));
    nuova_sessione();
    orologio.imposta_adesso(QDateTime::currentDateTime().addSecs(3600));
    aggiungi("dopo il danno");
    EXPECT_TRUE(punto->copia_ripristina_database(QString()));
    EXPECT_EQ(contenuto_di(punto->file_punto()), punto_prima);
    EXPECT_EQ(contenuto_di(punto->file_sicurezza()), sicurezza_prima);
    EXPECT_EQ(archivio.motivo_rifiuto(), db::MotivoRifiuto::danneggiato);
    EXPECT_TRUE(std::filesystem::exists(db::file_segno_danno(programma.file("database.mdb"))));
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_EQ(dialoghi.messaggi[0], archivio.messaggio_rifiuto());
    EXPECT_FALSE(dialoghi.messaggi[0].contains(QStringLiteral("integra resta")));
    EXPECT_EQ(dialoghi.icone, std::vector<base::IconaMessaggio>{base::IconaMessaggio::critico});
}

// What stands in the way of a copy is told in one line that names the file and the cause when it
// first fails, and once more when a later save finds it failing still, so that the stale copy is not
// taken for a current one; not at every save; once a copy has gone through, a new obstacle is told again.
TEST_F(Ripristino, UnaCopiaCheNonSiScriveSiDiceInUnaRigaEAncoraUnaVoltaSeNonRiesceAncora)
{
    std::filesystem::create_directory(punto->file_punto());
    QFile(QString::fromStdString((punto->file_punto() / "dentro.txt").string())).open(QIODevice::WriteOnly);
    const QString causa = QStringLiteral("Impossibile scrivere %1: è una cartella.").arg(QString::fromStdString(punto->file_punto().string()));
    const QStringList detti = {causa + QStringLiteral(" L'archivio resta com'è; la copia sarà ritentata alla prossima modifica."),
                               causa + QStringLiteral(" La copia non riesce ancora: resta quella di un salvataggio precedente, mentre "
                                                      "l'archivio ha ogni modifica salvata.")};
    for (const char* nome : {"uno", "due", "tre", "quattro"}) {
        aggiungi(nome);
        EXPECT_TRUE(punto->copia_ripristina_database(QString()));
    }
    EXPECT_EQ(dialoghi.messaggi, detti);
    for (const QString& detto : dialoghi.messaggi)
        EXPECT_FALSE(detto.contains(QStringLiteral("\r\n")));
    EXPECT_EQ(nomi(punto->file_sicurezza()), QStringList({QStringLiteral("uno")}));
    EXPECT_FALSE(archivio.sola_lettura());
    std::filesystem::remove_all(punto->file_punto());
    aggiungi("quattro");
    EXPECT_TRUE(punto->copia_ripristina_database(QString()));
    EXPECT_EQ(nomi(punto->file_punto()).size(), 5);
    std::filesystem::create_directory(punto->cartella() / "DATABASE.bak.scambio");
    QFile(QString::fromStdString((punto->cartella() / "DATABASE.bak.scambio" / "dentro.txt").string())).open(QIODevice::WriteOnly);
    aggiungi("cinque");
    EXPECT_TRUE(punto->copia_ripristina_database(QString()));
    ASSERT_EQ(dialoghi.messaggi.size(), 3);
    EXPECT_TRUE(dialoghi.messaggi[2].startsWith(
        QStringLiteral("Impossibile scrivere %1: è una cartella.").arg(QString::fromStdString((punto->cartella() / "DATABASE.bak.scambio").string()))))
        << dialoghi.messaggi[2].toStdString();
}

}  // namespace
