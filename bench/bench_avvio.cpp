// The start-up to the main window on a program folder with a ~50 MB database, in each start case, beside an empty QMainWindow;
// a save while the start's full check runs, beside the same save after it, on a ~120 MB database; a quit
// right after such a save, beside the check alone.
//
// bench_avvio                                   the benchmarks, in one process
// bench_avvio --una-volta editor|vuota CARTELLA  one start of the main window (or of an empty
//                                               QMainWindow) on that folder and the end of the
//                                               process: for timing whole processes from outside
//                                               (/usr/bin/time -v, or several runs in a row)
// bench_avvio --prepara CARTELLA MB             makes a program folder with a database of about MB megabytes
#include "app/finestra_principale.h"
#include "app/punto_ripristino.h"
#include "base/interfacce.h"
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

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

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

// The start cases: what the folder holds beside its database at each start.
enum class Caso : std::uint8_t {
    punto_attuale,  // DATABASE.bak and the safety copy are the database as it is
    senza_copie,    // neither copy: the start's checkpoint takes both, after the window shows
    segno_danno,    // the last run found the database damaged: the start checks it in full first
};
struct DatiCaso {
    Caso caso;
    const char* nome;
};
constexpr DatiCaso casi[] = {
    {Caso::punto_attuale, "DATABASE.bak attuale"},
    {Caso::senza_copie, "senza DATABASE.bak né copia di sicurezza"},
    {Caso::segno_danno, "segno di danno accanto all'archivio"},
};

// The copies of the folder made as the program makes them: the database as it is.
void prendi_copie(const std::filesystem::path& cartella)
{
    db::Archivio archivio;
    if (!archivio.apri(cartella / "database.mdb") || !archivio.copia_in(cartella / "DATABASE.bak")
        || !archivio.copia_in(cartella / "DATABASE_copia di sicurezza.MDB")) {
        std::fprintf(stderr, "copie non riuscite\n");
        std::exit(1);
    }
}

// Before each start, the folder as the case has it.
void prepara_caso(const std::filesystem::path& cartella, Caso caso)
{
    std::error_code ec;
    switch (caso) {
    case Caso::punto_attuale:
        break;
    case Caso::senza_copie:
        for (const char* nome : {"DATABASE.bak", "DATABASE.bak.scambio", "DATABASE_copia di sicurezza.MDB",
                                 "DATABASE_copia di sicurezza.MDB.scambio"})
            std::filesystem::remove(cartella / nome, ec);
        break;
    case Caso::segno_danno:
        QFile(QString::fromStdString((cartella / "database.mdb-danneggiato").string())).open(QIODevice::WriteOnly);
        break;
    }
}

// Arguments: the database of the folder in MB, and the start case (for a database).
void BM_avvio(benchmark::State& state)
{
    QTemporaryDir cartella;
    const std::filesystem::path programma = cartella.path().toStdString();
    const int mb = static_cast<int>(state.range(0));
    prepara_cartella(programma, mb);
    const DatiCaso& dati = casi[state.range(1)];
    if (mb > 0)
        prendi_copie(programma);
    state.SetLabel(mb > 0 ? dati.nome : "cartella vuota");
    banco::a_confronto(
        state, [&] { if (mb > 0) prepara_caso(programma, dati.caso); }, [&] { avvia_editor(programma); }, [] { avvia_finestra_vuota(); });
    std::error_code ec;
    state.counters["archivio_mb"] = static_cast<double>(std::filesystem::file_size(programma / "database.mdb", ec)) / 1e6;
}
BENCHMARK(BM_avvio)
    ->Args({0, 0})
    ->Args({50, static_cast<int>(Caso::punto_attuale)})
    ->Args({50, static_cast<int>(Caso::senza_copie)})
    ->Args({50, static_cast<int>(Caso::segno_danno)})
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

// The program started on a benchmark's folder, as often as a benchmark asks, with the author's save
// of the generated 300 km line: a speed board's value changed, held, the line's files written and
// compiled, and the checkpoint.
class ProgrammaDelBanco {
public:
    // A folder of its own with a database of the benchmark's argument in MB, and its copies.
    explicit ProgrammaDelBanco(benchmark::State& state) : cartella_(cartella_provvisoria_.path().toStdString()), state_(state)
    {
        prepara_cartella(cartella_, static_cast<int>(state.range(0)));
        prendi_copie(cartella_);
    }
    ~ProgrammaDelBanco() { finestra_.reset(); }

    app::FinestraPrincipale& finestra() { return *finestra_; }
    void avvia()
    {
        finestra_.reset();
        finestra_ = std::make_unique<app::FinestraPrincipale>();
        app::OpzioniAvvio opzioni;
        opzioni.cartella_programma = cartella_;
        if (base::Esito esito = finestra_->avvia(opzioni); !esito) {
            std::fprintf(stderr, "avvio non riuscito: %s\n", qPrintable(esito.messaggio));
            std::exit(1);
        }
        base::StatoLavoro& stato = finestra_->stato();
        auto linea = finestra_->archivio().interroga(QStringLiteral("SELECT idlinea, lunghezza FROM Linea WHERE linea_da = 'Nord'"));
        stato.idlinea = linea->front().intero(u"idlinea");
        stato.lunghezza = linea->front().numero(u"lunghezza");
        stato.da = QStringLiteral("Nord");
        stato.a = QStringLiteral("Sud");
        stato.treno = QStringLiteral("xxxx");
    }
    void salva()
    {
        const base::ModificaTrattenuta modifica(finestra_->ripristino());
        finestra_->archivio().esegui(QStringLiteral("UPDATE tabella_oggetti SET var_1 = ? WHERE id_oggetto = (SELECT min(id_oggetto) "
                                                    "FROM tabella_oggetti WHERE id_linea = ? AND numero_oggetto = 905)"),
                                     {100 + 5 * (++giro_ % 2), QVariant::fromValue(finestra_->stato().idlinea)});
        if (!finestra_->contesto().esportazione.crea_linea_txt())
            state_.SkipWithError("salvataggio annullato");
    }
    bool verificato() { return static_cast<app::PuntoRipristinoArchivio&>(finestra_->ripristino()).verificato(); }
    void attendi_verifica()
    {
        while (!verificato())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
    }

    // The medians of the times under their names, in ms, and the database's size.
    void segna_mediane(std::initializer_list<std::pair<const char*, const std::vector<double>*>> tempi)
    {
        for (const auto& [nome, valori] : tempi)
            state_.counters[nome] = banco::mediana(*valori) * 1000;
        std::error_code ec;
        state_.counters["archivio_mb"] = static_cast<double>(std::filesystem::file_size(cartella_ / "database.mdb", ec)) / 1e6;
    }

private:
    QTemporaryDir cartella_provvisoria_;
    std::filesystem::path cartella_;
    benchmark::State& state_;
    std::unique_ptr<app::FinestraPrincipale> finestra_;
    int giro_ = 0;
};

// A save made while the start's full check runs beside the window, beside the same save once the
// check has passed: the check gives way to the save, which should take at most 0.3 s more.
// Argument: the database in MB.
void BM_salvataggio_durante_la_verifica(benchmark::State& state)
{
    ProgrammaDelBanco p(state);
    std::vector<double> durante, dopo, differenze;
    bool verifica_in_corso = true;
    for (auto _ : state) {
        p.avvia();
        // The save comes while the check runs: the figure measures what it is meant to.
        verifica_in_corso = verifica_in_corso && !p.verificato();
        const auto inizio = banco::Orologio::now();
        p.salva();
        const double td = banco::secondi_da(inizio);
        p.attendi_verifica();
        const auto inizio_dopo = banco::Orologio::now();
        p.salva();
        const double ta = banco::secondi_da(inizio_dopo);
        state.SetIterationTime(td);
        durante.push_back(td);
        dopo.push_back(ta);
        differenze.push_back(td - ta);
    }
    if (!verifica_in_corso)
        state.SkipWithError("la verifica era già finita al salvataggio");
    p.segna_mediane({{"durante_verifica_ms", &durante}, {"dopo_verifica_ms", &dopo}, {"in_piu_ms", &differenze}});
}
BENCHMARK(BM_salvataggio_durante_la_verifica)->Arg(120)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A quit right after a save made while the start's full check runs: it waits for the check, which the
// save began again from its start, and then for the save's copies. Beside it, the start's check alone,
// which no wait for it can be shorter than. Argument: the database in MB.
void BM_uscita_durante_la_verifica(benchmark::State& state)
{
    ProgrammaDelBanco p(state);
    std::vector<double> verifica, uscita, differenze;
    bool verifica_in_corso = true;
    for (auto _ : state) {
        p.avvia();
        const auto inizio_verifica = banco::Orologio::now();
        p.attendi_verifica();
        const double tv = banco::secondi_da(inizio_verifica);
        p.avvia();
        p.salva();
        verifica_in_corso = verifica_in_corso && !p.verificato();
        const auto inizio = banco::Orologio::now();
        p.finestra().close();
        const double tu = banco::secondi_da(inizio);
        state.SetIterationTime(tu);
        verifica.push_back(tv);
        uscita.push_back(tu);
        differenze.push_back(tu - tv);
    }
    if (!verifica_in_corso)
        state.SkipWithError("la verifica era già finita all'uscita");
    p.segna_mediane({{"uscita_ms", &uscita}, {"verifica_ms", &verifica}, {"in_piu_ms", &differenze}});
}
BENCHMARK(BM_uscita_durante_la_verifica)->Arg(120)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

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
