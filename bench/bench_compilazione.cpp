// The cost of one save: both source files exported, compiled and the built files written, on a 300 km line.
#include "db/apertura.h"
#include "scenario/lettura/compilatore.h"
#include "scenario/lettura/compilazione.h"
#include "../tests/scenario/sezioni_a/treno_ogni_tipo.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {


// A line with 10,000 placed objects: gradients, speed boards, indication boards, mast changes and track plan elements.
// Train objects join when their sections exist; the train is "xxxx" (the default train file).
struct LineaGenerata {
    QTemporaryDir cartella;
    db::Archivio archivio;
    base::StatoLavoro stato;
    scenario::ModelloPercorso modello;
    int oggetti = 0;

    // km kilometres; at 300 km the objects are 10,000.
    explicit LineaGenerata(int km)
    {
        const int lunghezza_linea = km * 1000;
        QDir(cartella.path()).mkpath(QStringLiteral("Scenari sorgenti"));
        QDir(cartella.path()).mkpath(QStringLiteral("Scenari"));
        db::apri_database(archivio, (cartella.path() + QStringLiteral("/database.mdb")).toStdString(), QStringLiteral("prova"));
        db::Archivio::Transazione t(archivio);
        archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES ('Nord', 'Sud', ?)"), {lunghezza_linea});
        stato.idlinea = archivio.ultimo_id();
        stato.da = QStringLiteral("Nord");
        stato.a = QStringLiteral("Sud");
        stato.treno = QStringLiteral("xxxx");
        const QVariant l = QVariant::fromValue(stato.idlinea);
        const QString oggetto = QStringLiteral(
            "INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1, var_2, var_3, var_4, var_5, var_6, "
            "var_7, var_8, testo_1, testo_2, testo_3) VALUES (?, ?, ?, ?, 120, 140, 1, 150, 0, 100, 2, 'ROMA', 'TERMINI', 'km 3')");
        for (int p = 0; p < lunghezza_linea; p += 60, ++oggetti)  // 5000 gradient points
            archivio.esegui(oggetto, {l, 909, p, (p / 60) % 21 - 10});
        for (int i = 0; i < 2750 * km / 300; ++i, ++oggetti)  // 2750 speed boards at 300 km
            archivio.esegui(oggetto, {l, 905, 100 + i * 109, 100});
        for (int i = 0; i < 250 * km / 300; ++i, ++oggetti)  // 250 indication boards at 300 km (a scenario holds 299 texts)
            archivio.esegui(oggetto, {l, 906, 125 + i * 1200, 0});
        for (int p = 10; p < lunghezza_linea; p += 300, ++oggetti)  // 1000 mast changes
            archivio.esegui(oggetto, {l, 910, p, (p / 300) % 3});
        // One track plan element every 300 m; the track-count changes lie 1800 m apart.
        const char* ciclo[] = {"curvad3", "curvas3", "esse", "bivio", "curvad2", "binari"};
        const QString elemento = QStringLiteral(
            "INSERT INTO planimetria (id_linea, parola_chiave, posizione_inizio, lunghezza, direzione, tipo, calcio, destra, "
            "corretto_tracciato, velocita, distanza_palone_unico, numero_binari) VALUES (?, ?, ?, 100, ?, 0, 0, 1, ?, 1, 30, ?)");
        for (int i = 0; i < 1000 * km / 300; ++i, ++oggetti) {
            const int p = 150 + 300 * i;
            archivio.esegui(elemento, {l, QString::fromLatin1(ciclo[i % 6]), p, i % 2, (i / 6) % 2, 1 + (i / 6) % 2});
        }
        t.conferma();
    }
};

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

}  // namespace

BENCHMARK_MAIN();
