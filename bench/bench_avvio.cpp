// The start-up to the main window on a program folder with a ~50 MB database, beside an empty QMainWindow.
//
// bench_avvio                                   the benchmarks, in one process
// bench_avvio --una-volta editor|vuota CARTELLA  one start of the main window (or of an empty
//                                               QMainWindow) on that folder and the end of the
//                                               process: for timing whole processes from outside
//                                               (/usr/bin/time -v, or several runs in a row)
// bench_avvio --prepara CARTELLA MB             makes a program folder with a database of about MB megabytes
#include "app/finestra_principale.h"
#include "confronto.h"
#include "db/apertura.h"
#include "editors/frame/menu_principale.h"
#include "linea_generata.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// Waits until the window is on the screen, as the author sees it.
void attendi_esposta(QWidget& finestra)
{
    while (!finestra.windowHandle() || !finestra.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

// The start of the program as its main() does it, up to the window on the screen. The
// editors' registrations are left out: a few entries of a table, the same in every run.
void avvia_editor(const std::filesystem::path& cartella)
{
    app::FinestraPrincipale finestra;
    app::OpzioniAvvio opzioni;
    opzioni.cartella_programma = cartella;
    if (base::Esito esito = finestra.avvia(opzioni); !esito) {
        std::fprintf(stderr, "avvio non riuscito: %s\n", qPrintable(esito.messaggio));
        std::exit(1);
    }
    editors::installa_menu_principale(finestra, finestra.contesto());
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        finestra.setGeometry(schermo->availableGeometry());
    finestra.showMaximized();
    attendi_esposta(finestra);
}

void avvia_finestra_vuota()
{
    QMainWindow finestra;
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        finestra.setGeometry(schermo->availableGeometry());
    finestra.showMaximized();
    attendi_esposta(finestra);
}

// A program folder with the shipped data files and a database of about mb megabytes
// (none at all for 0: the start makes a new one).
void prepara_cartella(const std::filesystem::path& cartella, int mb)
{
    std::filesystem::create_directories(cartella);
    for (const char* sotto : {"bmp", "help"}) {
        const QString da = QStringLiteral(DATI_SORGENTE "/") + QLatin1String(sotto);
        const QString a = QString::fromStdString((cartella / sotto).string());
        QDir().mkpath(a);
        for (const QString& nome : QDir(da).entryList(QDir::Files))
            QFile::copy(da + u'/' + nome, a + u'/' + nome);
    }
    // The generated database carries the benchmarks' password; the folder's setting names it.
    QSettings(QString::fromStdString((cartella / "impostazioni.ini").string()), QSettings::IniFormat)
        .setValue(QStringLiteral("archivio/password"), QStringLiteral("prova"));
    if (mb <= 0)
        return;
    banco::LineaGenerata linea(300);
    banco::ingrossa(linea, mb);
    linea.archivio.chiudi();
    std::filesystem::copy_file(linea.cartella.path().toStdString() + "/database.mdb", cartella / "database.mdb",
                               std::filesystem::copy_options::overwrite_existing);
    // The first start gives the database its markers and indexes; the runs measure the later ones.
    avvia_editor(cartella);
}

// Argument: the database of the folder in MB (0: an empty folder).
void BM_avvio(benchmark::State& state)
{
    QTemporaryDir cartella;
    const std::filesystem::path programma = cartella.path().toStdString();
    prepara_cartella(programma, static_cast<int>(state.range(0)));
    banco::a_confronto(state, [&] { avvia_editor(programma); }, [] { avvia_finestra_vuota(); });
    std::error_code ec;
    state.counters["archivio_mb"] = static_cast<double>(std::filesystem::file_size(programma / "database.mdb", ec)) / 1e6;
}
BENCHMARK(BM_avvio)->Arg(0)->Arg(50)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--una-volta") == 0) {
        if (std::strcmp(argv[2], "editor") == 0)
            avvia_editor(argv[3]);
        else
            avvia_finestra_vuota();
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--prepara") == 0) {
        prepara_cartella(argv[2], std::atoi(argv[3]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
