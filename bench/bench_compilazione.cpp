// The cost of one save: both source files exported, compiled and the built files written, on a 300 km line.
#include "db/apertura.h"
#include "scenario/compilatore.h"
#include "scenario/compilazione.h"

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

// A train on the generated line with an object of every train kind, every 20 km: the
// stations, boards, structures, scene and events in the first 15 km of each stretch,
// sounds, signals, crossings, restrictions and SCMT in the last 5 km.
struct OggettoTreno {
    int codice;
    int posizione;  // within its 20 km stretch
    std::initializer_list<std::pair<const char*, int>> valori;
    const char* tabella = "tabella_oggetti";
};

const OggettoTreno oggetti_treno[] = {
    {200, 1000, {{"var_17", 1}, {"var_1", 400}, {"var_14", 2}}, "tabella_stazioni"},
    {201, 1000, {{"var_2", 1}, {"var_3", 1}}},
    {103, 1500, {{"var_1", 2}, {"var_2", 1}}}, {106, 2000, {{"var_1", 100}}}, {107, 2500, {{"var_1", 1}}},
    {108, 3000, {{"var_1", 1}, {"var_2", 1}}}, {111, 3500, {}}, {112, 4000, {{"var_1", 1}, {"var_2", 2}}},
    {113, 4500, {{"var_1", 400}, {"var_2", 1}, {"var_3", 1}}}, {115, 2010, {{"var_1", 1}, {"var_2", 20}, {"var_15", 1}}},
    {116, 5500, {{"var_1", 50}}}, {117, 6000, {{"var_1", 50}, {"var_2", 10}}}, {118, 6500, {{"var_1", 200}}},
    {114, 7000, {{"var_1", 10}}}, {119, 7510, {{"var_1", 30}, {"var_3", 1}, {"var_8", 1}}}, {301, 8000, {{"var_1", 1}}},
    {302, 8500, {}}, {303, 9000, {{"var_1", 2}}}, {304, 9500, {{"var_1", 3}, {"var_3", 200}}}, {305, 10000, {{"var_1", 1}}},
    {306, 10500, {{"var_1", 1}}}, {307, 11000, {}}, {308, 11500, {{"var_2", 30}}}, {309, 12000, {{"var_1", 10}, {"var_2", 20}}},
    {310, 12500, {{"var_1", 15000}, {"var_2", 2000}, {"var_3", 100}, {"var_9", 1}}}, {311, 13000, {{"var_1", 60}, {"var_5", 3}}},
    {313, 13500, {{"var_4", 3}, {"var_5", 4}}}, {314, 14000, {{"var_1", 2}}}, {315, 14500, {{"var_8", 3}}},
    {318, 15000, {{"var_1", 75}}},
    {316, 0, {{"var_1", 3}, {"var_4", 90}}}, {317, 0, {{"var_1", 100}}}, {312, 0, {{"var_1", 80}}},
    {401, 15500, {{"var_1", 1}}}, {402, 15600, {{"var_1", 1}, {"var_2", 80}}},
    {403, 15700, {{"var_1", 1}, {"var_2", 100}, {"var_3", 20}, {"var_4", 60}}}, {404, 15800, {{"var_1", 1}}},
    {405, 15900, {{"var_1", 1}, {"var_2", 300}}}, {102, 17000, {{"var_4", 12}, {"var_5", 5}}},
    {109, 18000, {{"var_1", 1}, {"var_3", 300}}}, {105, 18200, {{"var_1", 60}, {"var_2", 300}, {"var_4", 1}}},
    {110, 19000, {{"var_1", 1}}}, {500, 19500, {{"var_1", 30}, {"var_2", 1}}}, {501, 19600, {{"var_1", 1}}},
    {502, 19700, {{"var_1", 1}}},
};
constexpr int tratto_treno = 20000;

void aggiungi_treno(LineaGenerata& linea, int lunghezza)
{
    db::Archivio& a = linea.archivio;
    db::Archivio::Transazione t(a);
    a.esegui(QStringLiteral("INSERT INTO Treno (n_treno, idlinea, mezzo_di_trazione) VALUES ('1', ?, 'E444')"),
             {QVariant::fromValue(linea.stato.idlinea)});
    const QVariant treno = QVariant::fromValue(a.ultimo_id());
    linea.stato.idtreno = a.ultimo_id();
    linea.stato.treno = QStringLiteral("1");
    a.esegui(QStringLiteral("INSERT INTO mezzi_rimorchiati (id_treno, riga_mezzo_rimorchiato, nome_rotabile, massa) VALUES (?, 1, 'Vn', '40')"),
             {treno});
    a.esegui(QStringLiteral("INSERT INTO impostazioni (id_treno, scenario, c1, f3) VALUES (?, 'Seguente', 8, 2600)"), {treno});
    for (int base = 0; base + tratto_treno <= lunghezza; base += tratto_treno) {
        a.esegui(QStringLiteral("INSERT INTO tensione_linea (id_treno, a, b, c, d, e, f) VALUES (?, ?, 3000, 2, 0, 1, 0)"), {treno, base});
        const int s = base + 16500;
        a.esegui(QStringLiteral("INSERT INTO segnali (id_treno, posizione_sg, tipo_sx_sg, disco1_sx_sg, tavole_sx_sg) VALUES (?, ?, 2, 1, 1)"),
                 {treno, s});
        a.esegui(QStringLiteral("INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx, numero_sg) VALUES (?, ?, 0, 12)"), {treno, s});
        a.esegui(QStringLiteral("INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx, numero_sg, scritta_d_sg, itinerario_sg) "
                                "VALUES (?, ?, 3, 1, 1, 100)"),
                 {treno, s});
        a.esegui(QStringLiteral("INSERT INTO segnali_pl (id_treno, posizione_sg, tipo_sx_sg, disco1_sx_sg, pl_protetti_sg) VALUES (?, ?, 2, 1, 1)"),
                 {treno, base + 17500});
        a.esegui(QStringLiteral("INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx, numero_sg) VALUES (?, ?, 2, 1)"), {treno, base + 17500});
        for (const OggettoTreno& o : oggetti_treno) {
            QString campi = QStringLiteral("id_treno, numero_oggetto, posizione_oggetto");
            QString segni = QStringLiteral("?, ?, ?");
            db::Parametri valori{treno, o.codice, base + o.posizione};
            for (const auto& [campo, v] : o.valori) {
                campi += QStringLiteral(", ") + QString::fromLatin1(campo);
                segni += QStringLiteral(", ?");
                valori.push_back(v);
            }
            a.esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QString::fromLatin1(o.tabella), campi, segni), valori);
            ++linea.oggetti;
        }
    }
    a.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1) VALUES (?, 120, ?, 1)"),
             {treno, lunghezza - 1000});
    t.conferma();
}

// A save on the line whose train holds an object of every kind.
void BM_salvataggio_treno(benchmark::State& state)
{
    LineaGenerata linea(static_cast<int>(state.range(0)));
    aggiungi_treno(linea, static_cast<int>(state.range(0)) * 1000);
    misura_salvataggi(state, linea);
}
BENCHMARK(BM_salvataggio_treno)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
