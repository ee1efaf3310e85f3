// The cost of one save: both source files exported, compiled and the built files written, on a 300 km line;
// the save the author waits for, the program's own (its note, its files written beside their names and put there,
// its database checkpoint), beside its floor.
#include "app/punto_ripristino.h"
#include "base/orologi.h"
#include "db/apertura.h"
#include "scenario/lettura/compilatore.h"
#include "scenario/lettura/compilazione.h"
#include "../tests/app/programma_prova.h"
#include "../tests/scenario/sezioni_a/treno_ogni_tipo.h"
#include "confronto.h"
#include "linea_generata.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

namespace {

using banco::LineaGenerata;
using banco::a_confronto;

qint64 byte_nella_cartella(const QString& cartella)
{
    qint64 totale = 0;
    QDirIterator it(cartella, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        totale += QFileInfo(it.next()).size();
    return totale;
}

// Saves over and over: line file, train file, compile and built files.
void misura_salvataggi(benchmark::State& state, LineaGenerata& linea)
{
    scenario::Compilatore compilatore(linea.archivio, linea.stato, linea.cartella.path().toStdString(), linea.modello);
    for (auto _ : state) {
        const base::EsitoCompilazione esito = compilatore.crea_linea_txt();
        if (!esito.riuscito()) {
            state.SkipWithError(esito.messaggio.toStdString().c_str());
            break;
        }
    }
    const qint64 scritti = byte_nella_cartella(linea.cartella.path() + QStringLiteral("/Scenari sorgenti")) +
                           byte_nella_cartella(linea.cartella.path() + QStringLiteral("/Scenari"));
    state.counters["byte_scritti"] = static_cast<double>(scritti);
    state.counters["oggetti"] = linea.oggetti;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * scritti);
}

void BM_salvataggio_linea(benchmark::State& state)
{
    LineaGenerata linea(static_cast<int>(state.range(0)));
    misura_salvataggi(state, linea);
}
// The argument is the line length in km: the time should grow with it in proportion.
BENCHMARK(BM_salvataggio_linea)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// The share of the database and the section writers: the line file's lines, not written.
void BM_sezioni_linea(benchmark::State& state)
{
    LineaGenerata linea(static_cast<int>(state.range(0)));
    scenario::Compilatore compilatore(linea.archivio, linea.stato, linea.cartella.path().toStdString(), linea.modello);
    for (auto _ : state)
        benchmark::DoNotOptimize(compilatore.testo_file_linea());
}
BENCHMARK(BM_sezioni_linea)->Arg(300)->Unit(benchmark::kMillisecond);

// The share of the compile: the source files already written, read back and built.
void BM_compilazione(benchmark::State& state)
{
    LineaGenerata linea(static_cast<int>(state.range(0)));
    scenario::Compilatore compilatore(linea.archivio, linea.stato, linea.cartella.path().toStdString(), linea.modello);
    compilatore.crea_linea_txt();
    const QString sorgenti = compilatore.cartella_sorgenti();
    const QString destinazione = compilatore.cartella_destinazione();
    for (auto _ : state)
        benchmark::DoNotOptimize(scenario::compila_scenario(linea.modello, linea.stato.prefisso_linea(), linea.stato.treno, sorgenti, destinazione));
}
BENCHMARK(BM_compilazione)->Arg(300)->Unit(benchmark::kMillisecond);

// A save on the line whose train holds an object of every kind.
void BM_salvataggio_treno(benchmark::State& state)
{
    LineaGenerata linea(static_cast<int>(state.range(0)));
    linea.oggetti += scenario::test::aggiungi_treno_ogni_tipo(linea.archivio, linea.stato, static_cast<int>(state.range(0)) * 1000);
    misura_salvataggi(state, linea);
}
BENCHMARK(BM_salvataggio_treno)->Arg(300)->Unit(benchmark::kMillisecond);

// ---- The save with its checkpoint, beside its floor ----

// The checkpoint of the program on the generated folder, alone. The clock stands ten minutes
// after now when the safety copy is due at every save, at now when it never is.
struct PuntoDiProva {
    prova::DialoghiRegistrati dialoghi;
    base::OrologioManuale orologio;
    prova::AggiornamentoRegistrato finestre;
    app::PuntoRipristinoArchivio punto;
    PuntoDiProva(db::Archivio& archivio, bool sicurezza_dovuta)
        : orologio(QDateTime::currentDateTime().addSecs(sicurezza_dovuta ? 600 : 0)),
          punto(archivio, dialoghi, orologio, finestre, [] { return base::EsitoCompilazione::ok(); })
    {
        punto.prendi_punto_avvio();
    }
};

// The floor of a save: the same rows read, the same bytes written and the database file
// copied, each in its plainest form.
struct Soglia {
    db::Archivio& archivio;
    std::filesystem::path file_archivio;
    std::filesystem::path cartella;  // scratch folder of the floor's files
    std::vector<qint64> file_scritti;  // the size of every file a save writes
    std::int64_t idlinea = 0;
    std::int64_t idtreno = 0;
    int copie = 1;  // plain copies of the database file: two when the safety copy is due

    void leggi_righe() const
    {
        struct Lettura {
            const char* sql;
            bool del_treno;
        };
        static constexpr Lettura letture[] = {
            {"SELECT * FROM Linea WHERE idlinea = ?", false},
            {"SELECT * FROM tabella_oggetti WHERE id_linea = ?", false},
            {"SELECT * FROM planimetria WHERE id_linea = ?", false},
            {"SELECT * FROM progressive WHERE id_linea = ?", false},
            {"SELECT * FROM tabella_oggetti WHERE id_treno = ?", true},
            {"SELECT * FROM tabella_stazioni WHERE id_treno = ?", true},
            {"SELECT * FROM segnali WHERE id_treno = ?", true},
            {"SELECT * FROM segnali_pl WHERE id_treno = ?", true},
            {"SELECT * FROM segnali_uc WHERE id_treno = ?", true},
            {"SELECT * FROM tensione_linea WHERE id_treno = ?", true},
            {"SELECT * FROM impostazioni WHERE id_treno = ?", true},
            {"SELECT * FROM mezzi_rimorchiati WHERE id_treno = ?", true},
        };
        std::int64_t somma = 0;
        for (const Lettura& l : letture) {
            sqlite3_stmt* istruzione = nullptr;
            sqlite3_prepare_v2(archivio.handle(), l.sql, -1, &istruzione, nullptr);
            sqlite3_bind_int64(istruzione, 1, l.del_treno ? idtreno : idlinea);
            while (sqlite3_step(istruzione) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(istruzione); ++c)
                    somma += sqlite3_column_bytes(istruzione, c);
            sqlite3_finalize(istruzione);
        }
        benchmark::DoNotOptimize(somma);
    }

    void scrivi_byte() const
    {
        static const QByteArray blocco(4 << 20, 'x');
        int n = 0;
        for (qint64 misura : file_scritti) {
            QFile file(QString::fromStdString((cartella / ("file" + std::to_string(n++))).string()));
            file.open(QIODevice::WriteOnly);
            for (qint64 restanti = misura; restanti > 0; restanti -= blocco.size())
                file.write(blocco.constData(), std::min<qint64>(restanti, blocco.size()));
        }
    }

    void copia_archivio() const
    {
        for (int k = 0; k < copie; ++k)
            std::filesystem::copy_file(file_archivio, cartella / ("copia" + std::to_string(k) + ".mdb"),
                                       std::filesystem::copy_options::overwrite_existing);
    }

    void operator()() const
    {
        leggi_righe();
        scrivi_byte();
        copia_archivio();
    }
};

std::vector<qint64> misure_file(const QString& cartella)
{
    std::vector<qint64> misure;
    QDirIterator it(cartella, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        misure.push_back(QFileInfo(it.next()).size());
    return misure;
}

// The generated line with the train of every kind, the database grown to mb megabytes
// (0: its natural size), its compiler and checkpoint after a first save, and the floor of
// a save on it.
struct LineaConTreno : LineaGenerata {
    LineaConTreno(int km, int mb) : LineaGenerata(km)
    {
        oggetti += scenario::test::aggiungi_treno_ogni_tipo(archivio, stato, km * 1000);
        if (mb > 0)
            banco::ingrossa(*this, mb);
    }
};

// Before each timed part, everything written before it is on the disk, as the system's own flush leaves it between
// two saves of an author: the save's waits on the disk (its note synced, its files put at their names) are for its
// own bytes, never for the floor's.
void sul_disco()
{
    ::sync();
}

// The program started as its author starts it, on a program folder of its own that holds the generated database, its
// line and train current: every save is the program's own, from the editor's Salva down to the files put in place.
// The clock stands ten minutes after now when the safety copy is due at every save, at now when it never is.
class ProgrammaConLinea {
public:
    ProgrammaConLinea(LineaGenerata& linea, bool sicurezza_dovuta)
    {
        linea.archivio.chiudi();
        const std::filesystem::path cartella = programma_.programma.percorso();
        std::filesystem::copy_file(linea.cartella.path().toStdString() + "/database.mdb", cartella / "database.mdb");
        // The generated database carries the benchmarks' password; the folder's setting names it.
        QSettings(QString::fromStdString((cartella / "impostazioni.ini").string()), QSettings::IniFormat)
            .setValue(QStringLiteral("archivio/password"), QStringLiteral("prova"));
        programma_.orologio.imposta_adesso(QDateTime::currentDateTime().addSecs(sicurezza_dovuta ? 600 : 0));
        if (const base::Esito esito = programma_.avvia(); !esito)
            errore_ = esito.messaggio;
        else if (!prova::attendi_finche([this] { return static_cast<app::PuntoRipristinoArchivio&>(finestra().ripristino()).verificato(); }))
            errore_ = QStringLiteral("la verifica dell'avvio non è finita");
        else
            finestra().stato() = linea.stato;
    }

    app::FinestraPrincipale& finestra() { return *programma_.finestra; }
    db::Archivio& archivio() { return finestra().archivio(); }
    std::filesystem::path cartella() const { return programma_.programma.percorso(); }

    // What the editor's Salva of a line object does once its row is written: the line's and the train's files exported,
    // compiled and put in place, and the checkpoint, all in the change held open from the first row to the compile's
    // result. False, with the reason, for a save refused or one that told the author anything.
    bool salva()
    {
        programma_.dialoghi = {};
        const base::ModificaTrattenuta modifica(finestra().contesto().esportazione);
        if (!finestra().contesto().esportazione.crea_linea_txt())
            errore_ = QStringLiteral("salvataggio annullato");
        else if (!programma_.dialoghi.messaggi.isEmpty())
            errore_ = programma_.dialoghi.messaggi.join(u'|');
        return errore_.isEmpty();
    }
    const QString& errore() const { return errore_; }

private:
    prova::ProgrammaInProva programma_;
    QString errore_;
};

struct SalvataggioDiProva {
    LineaConTreno linea;
    ProgrammaConLinea programma;
    QTemporaryDir scratch;
    Soglia soglia;

    SalvataggioDiProva(benchmark::State& state, bool sicurezza)
        : linea(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))),
          programma(linea, sicurezza),
          soglia{programma.archivio(), programma.cartella() / "database.mdb", scratch.path().toStdString(), {}}
    {
        if (!programma.errore().isEmpty() || !programma.salva())
            return;
        for (const char* cartella : {"Scenari sorgenti", "Scenari"})
            for (qint64 m : misure_file(QString::fromStdString((programma.cartella() / cartella).string())))
                soglia.file_scritti.push_back(m);
        soglia.idlinea = linea.stato.idlinea;
        soglia.idtreno = linea.stato.idtreno;
        soglia.copie = sicurezza ? 2 : 1;
    }
    bool pronta(benchmark::State& state) const
    {
        if (!programma.errore().isEmpty())
            state.SkipWithError(programma.errore().toStdString().c_str());
        return programma.errore().isEmpty();
    }

    void salva(benchmark::State& state)
    {
        if (!programma.salva())
            state.SkipWithError(programma.errore().toStdString().c_str());
    }

    void conta(benchmark::State& state) const
    {
        state.counters["archivio_mb"] = static_cast<double>(std::filesystem::file_size(soglia.file_archivio)) / 1e6;
    }
};

// Arguments: line length in km, database grown to that many MB (0: its natural size),
// and 1 when the safety copy is due at every save.
void BM_salvataggio_con_punto(benchmark::State& state)
{
    SalvataggioDiProva prova(state, state.range(2) != 0);
    if (!prova.pronta(state))
        return;
    a_confronto(state, sul_disco, [&] { prova.salva(state); }, sul_disco, prova.soglia);
    prova.conta(state);
}
BENCHMARK(BM_salvataggio_con_punto)
    ->ArgsProduct({{100, 300}, {0, 50}, {0, 1}})
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

// The same save after the author changed one object, as every real save follows a change:
// the checkpoint then writes the pages that changed and waits for them on the disk.
// Arguments: line length in km, database grown to that many MB (0: its natural size).
void BM_salvataggio_dopo_modifica(benchmark::State& state)
{
    SalvataggioDiProva prova(state, false);
    if (!prova.pronta(state))
        return;
    int giro = 0;
    a_confronto(
        state,
        [&] {
            // A line speed board's first speed, 100 and 105 in turn.
            prova.programma.archivio().esegui(
                QStringLiteral("UPDATE tabella_oggetti SET var_1 = ? WHERE id_oggetto = (SELECT min(id_oggetto) "
                               "FROM tabella_oggetti WHERE id_linea = ? AND numero_oggetto = 905)"),
                {100 + 5 * (++giro % 2), QVariant::fromValue(prova.linea.stato.idlinea)});
            sul_disco();
        },
        [&] { prova.salva(state); }, sul_disco, prova.soglia);
    prova.conta(state);
}
BENCHMARK(BM_salvataggio_dopo_modifica)
    ->ArgsProduct({{300}, {0, 50}})
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

// The page copy the checkpoint made before it copied the file: the online backup API
// into a new database, renamed into place.
void copia_con_pagine(db::Archivio& archivio, const std::filesystem::path& destinazione)
{
    std::filesystem::path provvisorio = destinazione;
    provvisorio += ".parziale";
    std::filesystem::remove(provvisorio);
    sqlite3* altro = nullptr;
    sqlite3_open_v2(provvisorio.string().c_str(), &altro, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_backup* copia = sqlite3_backup_init(altro, "main", archivio.handle(), "main");
    sqlite3_backup_step(copia, -1);
    sqlite3_backup_finish(copia);
    sqlite3_close(altro);
    std::filesystem::rename(provvisorio, destinazione);
}

// The checkpoint alone (DATABASE.bak, the safety copy not due) beside one plain copy of
// the same file. Argument: the database grown to that many MB (0: its natural size).
void BM_punto_ripristino(benchmark::State& state)
{
    LineaGenerata linea(300);
    if (state.range(0) > 0)
        banco::ingrossa(linea, static_cast<int>(state.range(0)));
    PuntoDiProva punto(linea.archivio, false);
    QTemporaryDir scratch;
    const std::filesystem::path copia = scratch.path().toStdString() + "/copia.mdb";
    a_confronto(
        state, [&] { punto.punto.conferma_modifica(); },
        [&] { std::filesystem::copy_file(linea.archivio.percorso(), copia, std::filesystem::copy_options::overwrite_existing); });
    state.counters["archivio_mb"] = static_cast<double>(std::filesystem::file_size(linea.archivio.percorso())) / 1e6;
}
BENCHMARK(BM_punto_ripristino)->Arg(0)->Arg(50)->UseManualTime()->Iterations(25)->Unit(benchmark::kMillisecond);

// The checkpoint beside a plain copy that is then synced to disk, as the checkpoint's own
// copy is before it takes the name: the share of the disk in the ratio above.
void BM_punto_ripristino_su_disco(benchmark::State& state)
{
    LineaGenerata linea(300);
    if (state.range(0) > 0)
        banco::ingrossa(linea, static_cast<int>(state.range(0)));
    PuntoDiProva punto(linea.archivio, false);
    QTemporaryDir scratch;
    const std::filesystem::path copia = scratch.path().toStdString() + "/copia.mdb";
    a_confronto(
        state, [&] { punto.punto.conferma_modifica(); },
        [&] {
            std::filesystem::copy_file(linea.archivio.percorso(), copia, std::filesystem::copy_options::overwrite_existing);
            QFile file(QString::fromStdString(copia.string()));
            file.open(QIODevice::ReadWrite);
            ::fdatasync(file.handle());
        });
}
BENCHMARK(BM_punto_ripristino_su_disco)->Arg(50)->UseManualTime()->Iterations(25)->Unit(benchmark::kMillisecond);

// The same plain copy beside the page copy of before, for the gain in the same run.
void BM_copia_pagine(benchmark::State& state)
{
    LineaGenerata linea(300);
    if (state.range(0) > 0)
        banco::ingrossa(linea, static_cast<int>(state.range(0)));
    QTemporaryDir scratch;
    const std::filesystem::path copia = scratch.path().toStdString() + "/copia.mdb";
    const std::filesystem::path pagine = scratch.path().toStdString() + "/pagine.mdb";
    a_confronto(
        state, [&] { copia_con_pagine(linea.archivio, pagine); },
        [&] { std::filesystem::copy_file(linea.archivio.percorso(), copia, std::filesystem::copy_options::overwrite_existing); });
}
BENCHMARK(BM_copia_pagine)->Arg(50)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
