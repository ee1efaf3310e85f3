// The checkpoint's copy refused by the system itself, not by a stand-in: the program run as another
// user beside files it may not write, and a file system with no room left. Each case runs in a child
// of this test program, which alone changes its user or mounts the small file system (in a mount
// namespace of its own, gone with it), so that nothing of the machine changes.
#include "app/punto_ripristino.h"
#include "base/orologi.h"
#include "db/archivio.h"

#include "figlio_prova.h"
#include "servizi_prova.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <iostream>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const nome_figlio = "GuastiVeri.Figlio";
constexpr int non_qui = 77;  // the child could not set its case up on this machine
constexpr uid_t nessuno = 65534;

QStringList nomi(db::Archivio& archivio)
{
    QStringList risultato;
    if (auto righe = archivio.interroga(QStringLiteral("SELECT nome FROM t ORDER BY rowid")))
        for (const db::Riga& riga : *righe)
            risultato.append(riga.testo(u"nome"));
    return risultato;
}

// A file of the given size, written through to the disk: on a small file system, it takes the room.
bool riempi(const fs::path& file, off_t byte)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const std::vector<char> blocco(4096, 'x');
    bool fatto = true;
    for (off_t scritti = 0; fatto && scritti < byte; scritti += static_cast<off_t>(blocco.size()))
        fatto = ::write(fd, blocco.data(), blocco.size()) == static_cast<ssize_t>(blocco.size());
    ::close(fd);
    return fatto;
}

}  // namespace

// The child: its case set up, two saves the compile accepts while the checkpoint cannot be written,
// then a change it refuses. Every confirmed save stays, the refused change is gone, the author reads
// the system's cause in Italian, and no half-written copy keeps the room it took.
TEST(GuastiVeri, Figlio)
{
    const QByteArray caso = qgetenv("PROVA_GUASTO");
    if (caso.isEmpty())
        GTEST_SKIP() << "solo come processo figlio delle prove dei guasti veri";
    const fs::path cartella = qEnvironmentVariable("PROVA_GUASTO_CARTELLA").toStdString();
    if (caso == "scambio") {
        // A swap file the program's user may not write, in a folder it may write: the file is the
        // program's own, taken away and made anew, and every checkpoint holds its save.
        if (::setgid(nessuno) != 0 || ::setuid(nessuno) != 0)
            std::_Exit(non_qui);
        db::Archivio archivio;
        ASSERT_TRUE(archivio.apri(cartella / "database.mdb"));
        ASSERT_TRUE(archivio.esegui_script(QStringLiteral("CREATE TABLE t (nome TEXT)")));
        prova::DialoghiRegistrati dialoghi;
        base::OrologioManuale orologio{QDateTime::currentDateTime()};
        prova::AggiornamentoRegistrato finestre;
        app::PuntoRipristinoArchivio punto(archivio, dialoghi, orologio, finestre, [] { return base::EsitoCompilazione::ok(); });
        for (const char* nome : {"prima", "seconda"}) {
            const base::ModificaTrattenuta modifica(punto);
            EXPECT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES (?)"), {QString::fromUtf8(nome)}));
            EXPECT_TRUE(punto.copia_ripristina_database(base::EsitoCompilazione::ok()));
            db::Archivio copia;
            ASSERT_TRUE(copia.apri(cartella / "DATABASE.bak", db::Archivio::Accesso::sola_lettura));
            EXPECT_EQ(nomi(copia).size(), nomi(archivio).size()) << nome;
        }
        EXPECT_TRUE(dialoghi.messaggi.isEmpty()) << dialoghi.messaggi.join(u'|').toStdString();
        return;
    }
    QString causa;
    if (caso == "permesso") {
        if (::setgid(nessuno) != 0 || ::setuid(nessuno) != 0)
            std::_Exit(non_qui);
        causa = QStringLiteral("non si ha il permesso di scriverlo");
    } else {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", cartella.c_str(), "tmpfs", 0, "size=512k") != 0)
            std::_Exit(non_qui);
        causa = QStringLiteral("il disco è pieno");
    }
    db::Archivio archivio;
    ASSERT_TRUE(archivio.apri(cartella / "database.mdb"));
    ASSERT_TRUE(archivio.esegui_script(QStringLiteral("CREATE TABLE t (nome TEXT, riempimento BLOB)")));
    if (caso == "disco") {
        // A database of some 200 KB, then the room left taken but for what its commits need.
        ASSERT_TRUE(archivio.esegui_script(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
            "INSERT INTO t (nome, riempimento) SELECT 'pieno', randomblob(3500) FROM n; DELETE FROM t;")));
        ASSERT_TRUE(riempi(cartella / "riempimento", 512 * 1024 - 200 * 1024 - 96 * 1024));
    }
    prova::DialoghiRegistrati dialoghi;
    base::OrologioManuale orologio{QDateTime::currentDateTime()};
    prova::AggiornamentoRegistrato finestre;
    app::PuntoRipristinoArchivio punto(archivio, dialoghi, orologio, finestre, [] { return base::EsitoCompilazione::ok(); });
    const auto salva = [&](const char* nome, const QString& errore) {
        const base::ModificaTrattenuta modifica(punto);
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES (?)"), {QString::fromUtf8(nome)}));
        return punto.copia_ripristina_database(errore.isEmpty() ? base::EsitoCompilazione::ok()
                                                                : base::EsitoCompilazione::errore_contenuto(errore));
    };
    EXPECT_TRUE(salva("prima", QString()));
    EXPECT_TRUE(salva("seconda", QString()));
    ASSERT_FALSE(dialoghi.messaggi.isEmpty());
    EXPECT_TRUE(dialoghi.messaggi[0].contains(causa)) << dialoghi.messaggi[0].toStdString();
    EXPECT_FALSE(fs::exists(cartella / "DATABASE.bak")) << "a copy that was not written is no checkpoint";
    if (caso == "disco") {
        EXPECT_FALSE(fs::exists(cartella / "DATABASE.bak.scambio")) << "the half-written copy is taken away";
    }
    dialoghi = {};
    const QString errore = QStringLiteral("Troppi oggetti alla posizione 1250");
    EXPECT_FALSE(salva("rifiutata", errore));
    ASSERT_FALSE(dialoghi.messaggi.isEmpty());
    EXPECT_EQ(dialoghi.messaggi[0], errore + QStringLiteral("\r\n L'ultima modifica sarà anullata."));
    EXPECT_EQ(nomi(archivio), QStringList({QStringLiteral("prima"), QStringLiteral("prima"), QStringLiteral("seconda"),
                                           QStringLiteral("seconda")}));
    EXPECT_FALSE(archivio.sola_lettura());
}

// Root alone can run the program as another user and mount a file system: elsewhere the stand-ins of the
// checkpoint's own tests are all there is.
TEST(GuastiVeri, UnDiscoPienoEUnPermessoNegatoNonTolgonoLeModificheConfermate)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "solo come root";
    for (const char* caso : {"permesso", "disco"}) {
        SCOPED_TRACE(caso);
        QTemporaryDir temporanea;
        const fs::path cartella = temporanea.path().toStdString();
        if (std::string_view(caso) == "permesso") {
            // A folder all may write where each may take away only their own files (as /tmp), holding
            // root's copy and swap file: the program's user can write neither.
            ASSERT_EQ(::chmod(cartella.c_str(), 01777), 0);
            ASSERT_TRUE(riempi(cartella / "DATABASE.bak", 4096));
            ASSERT_TRUE(riempi(cartella / "DATABASE.bak.scambio", 4096));
            fs::remove(cartella / "DATABASE.bak");  // only the swap file stands in the way
        }
        const pid_t figlio = prova::avvia_figlio(nome_figlio, {std::string("PROVA_GUASTO=") + caso, "PROVA_GUASTO_CARTELLA=" + cartella.string()});
        ASSERT_GE(figlio, 0);
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        ASSERT_TRUE(WIFEXITED(stato));
        if (WEXITSTATUS(stato) == non_qui) {
            std::cout << "[ caso " << caso << " non possibile su questa macchina ]\n";
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(stato), 0) << "the child's failures are above";
    }
}

// Root alone can run the program as another user: a swap file left read-only (by another user, or by
// hand) is no obstacle where the folder lets the program take it away.
TEST(GuastiVeri, UnFileDiScambioDiSolaLetturaSiRifaNuovo)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "solo come root";
    QTemporaryDir temporanea;
    const fs::path cartella = temporanea.path().toStdString();
    ASSERT_EQ(::chmod(cartella.c_str(), 0777), 0);
    ASSERT_TRUE(riempi(cartella / "DATABASE.bak.scambio", 4096));
    ASSERT_EQ(::chmod((cartella / "DATABASE.bak.scambio").c_str(), 0444), 0);
    const pid_t figlio = prova::avvia_figlio(nome_figlio, {"PROVA_GUASTO=scambio", "PROVA_GUASTO_CARTELLA=" + cartella.string()});
    ASSERT_GE(figlio, 0);
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato));
    if (WEXITSTATUS(stato) == non_qui)
        GTEST_SKIP() << "un altro utente non è possibile su questa macchina";
    EXPECT_EQ(WEXITSTATUS(stato), 0) << "the child's failures are above";
}
