// Speed of one preview frame along a generated curving line with dense objects; saves a frame and a plan view.
#include "confronto.h"
#include "preview/engine/motore/motore_anteprima.h"
#include "preview/engine/meteo/passi_colori_meteo.h"
#include "preview/engine/scena/scena_anteprima.h"
#include "preview/engine/planimetria/planimetria.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/geometria/visibilita.h"
#include "preview/engine/motore/installazione.h"
#include "preview/scenery/installa_paesaggio.h"
#include "preview/stations/installa_stazioni.h"
#include "preview/track/installa_binario.h"
#include "scenario/modello/modello_percorso.h"

#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace preview;

namespace {

constexpr int lunghezza_linea = 30000;

// A line of alternating curves, a tunnel, a station area and an event every cell.
std::unique_ptr<scenario::ModelloPercorso> linea_generata() {
    auto m = std::make_unique<scenario::ModelloPercorso>();
    m->dimensiona(lunghezza_linea);
    double x = 0, y = 0, rotta = 1.2;
    for (std::size_t i = 0; i < m->punti_tracciato.size(); ++i) {
        m->punti_tracciato[i] = {x, y};
        rotta += 0.0015 * std::sin(static_cast<double>(i) / 700);
        x += std::cos(rotta);
        y += std::sin(rotta);
    }
    const int codici[] = {46, 45, 64, 47, 13, 50, 31, 40};
    for (std::size_t c = 0; c < m->celle_percorso.size(); ++c) {
        auto& cella = m->celle_percorso[c];
        cella.pendenza_cella = static_cast<std::uint8_t>(100 + (c / 40) % 7);
        cella.oggetti[0] = {static_cast<std::uint8_t>(codici[c % 8]), 0, 0, 0, 10, 0};
        cella.oggetti[1] = {11, 0, 0, 0, 0, 0};
        if (c % 120 > 100) cella.galleria = 1;
    }
    // Fog of 150 m from 10 km to 13 km: the fog band and its soft edge in those frames.
    m->celle_percorso[200].oggetti[2] = {80, 150, 0, 200, 204, 210};
    m->celle_percorso[260].oggetti[2] = {80, 0, 0, 0, 0, 0};
    auto& st = m->dati_scenario.elenco_stazioni[1];
    st.tipo_stazione = 1;
    st.inizio_stazione = 5000;
    st.fine_stazione = 5600;
    m->dati_scenario.nome_linea_scenario = QStringLiteral("prova");
    m->dati_scenario.nome_treno_scenario = QStringLiteral("1");
    m->dati_scenario.ore_inizio = 15;  // afternoon light
    m->dati_scenario.tratti_progressiva[0] = {0, 12000, 0};
    return m;
}

// The generated line with a dense stretch from 14 km to 16 km: a signal every 250 m with
// its orientation boards, a junction, balises, dwarf signals, a level crossing with its
// boards, a bridge, an overpass, speed, slow-down, worksite and stop boards, pantograph
// signs, kilometre posts, a placed picture, a mountain over a tunnel and a station area in every view.
std::unique_ptr<scenario::ModelloPercorso> linea_densa() {
    auto m = linea_generata();
    auto metti = [&](int cella, std::uint8_t codice, int v1, int v2 = 0, int v3 = 0, int v4 = 0, int v5 = 0) {
        for (auto& o : m->celle_percorso[static_cast<std::size_t>(cella)].oggetti)
            if (o.codice == 0 || o.codice == 46 || o.codice == 45 || o.codice == 64 || o.codice == 47 || o.codice == 13 ||
                o.codice == 50 || o.codice == 31 || o.codice == 40 || o.codice == 11) {
                o = {codice, static_cast<std::int16_t>(v1), static_cast<std::int16_t>(v2), static_cast<std::int16_t>(v3),
                     static_cast<std::int16_t>(v4), static_cast<std::uint8_t>(v5)};
                return;
            }
    };
    for (int c = 280; c < 320; ++c) {
        m->celle_percorso[static_cast<std::size_t>(c)].galleria = 0;
        for (auto& o : m->celle_percorso[static_cast<std::size_t>(c)].oggetti) o = {};
    }
    for (int c = 281; c < 320; c += 5) {
        metti(c, 1, 43, 30, 0, 8 + 20, 0);           // two main signals with a rappel
        metti(c, 101, 12 + 3 * 2000, 4 + 2 * 20 + 2 * 60 + 960, 3 + 2000 + 5000, 500);  // their side features
        metti(c, 102, 0, 10);
        for (int g = 1; g <= 4; ++g) metti(c - 2 * g, 100, g + 10 * 8, 1, g == 4 ? 1 : 0, 0, 0);
        metti(c, 135, 1, 1, 0, 0, 20);               // balises
        metti(c + 1, 104, 1, 2, 0, 0, 0);            // dwarf signals
        metti(c + 2, 61, 1);                         // RS board
        metti(c + 3, 14, 1);                         // indication board
    }
    metti(290, 95, 300, 0, 1, 0, 0);                 // a junction and its continuations
    for (int k = 1; k <= 4; ++k) metti(290 + k, 95, 0, 0, 0, 10 + k, 0);
    metti(296, 57, 130, 0, 2, 0, 0);                 // level crossing
    metti(291, 103, 2);                              // the signals before it protect it
    for (int c = 300; c <= 302; ++c) metti(c, 86, 100, 0, 0, c == 302 ? 1 : 0, c == 300 ? 1 : 0);  // bridge
    for (int c = 305; c <= 306; ++c) metti(c, 88, 60, 0, 0, c == 306 ? 1 : 0, c == 305 ? 1 : 0);   // overpass
    metti(298, 70, 1000 + 1, 10, 10, 10, 20 + 15);   // placed picture and its companion
    metti(298, 71, 1000 + 1, 0, 0, 500, 0);
    metti(295, 59, 14, 300, 0, 0, 1);                // the crossing's kilometre boards
    metti(294, 58, 1, 1);                            // yellow "PL" boards
    metti(284, 6, 2418, 1612, 1208, 21);             // maximum-speed boards
    for (int c = 286; c <= 289; ++c) metti(c, 5, 290 - c, 290 - c);  // slow-down: distance boards,
    metti(293, 4, 60, 60);                           // warning,
    metti(299, 3, 60, 60);                           // start
    metti(303, 2, 60, 60);                           // and end boards
    metti(285, 60, 1, 2);                            // worksite boards
    metti(297, 63, 2, 2);                            // stop boards
    metti(292, 33, 0, 0, 0, 11);                     // pantograph signs
    metti(297, 120, 1, 0);                           // one track from here on
    for (int c = 318; c < 324; ++c) m->celle_percorso[static_cast<std::size_t>(c)].galleria = 2;  // a mountain ahead
    auto& st = m->dati_scenario.elenco_stazioni[2];  // a station with its island platform and crossovers
    st.tipo_stazione = 11;
    st.inizio_stazione = 14600;
    st.fine_stazione = 15000;
    st.posizione_stazione = 14800;
    st.con_scambi = 1;
    st.gruppo_scambi = 1;
    return m;
}

std::int32_t intero(double v) { return static_cast<std::int32_t>(std::lrint(v)); }

// A stand-in open-line scene with the load of the real renderers: ballast and rails
// from the 85 ground samples, near sleepers, a mast with wires and a signal every 50 m
// out to 1500 m. The background band, the ground below it and the fog are the engine's own.
void letto_binario(StatoAnteprima& s) {
    SuperficieDisegno& f = *s.superficie;
    disegna_suolo_predefinito(s);  // the ground first, as the track beds draw it
    auto fascia = [&](double sinistra, double destra, ColoreGdi colore) {
        PuntoGdi* p = s.poligono_fascia.data();
        for (int k = 0; k < 85; ++k) {
            const double d = s.righe_suolo[static_cast<std::size_t>(k)] / 10.0;
            const auto metro = static_cast<std::int32_t>(s.metro_corrente + d);
            proietta_punto_binario(s, metro, sinistra, 0, destra - sinistra);
            p[k].x = intero(s.punto_schermo_x);
            p[169 - k].x = intero(s.punto_schermo_alto_x);
        }
        f.imposta_penna(colore);
        f.imposta_riempimento(colore);
        f.polygon(p, 170);
    };
    fascia(-2.6, 2.6, rgb(120, 110, 100));
    fascia(-0.78, -0.72, rgb(200, 200, 210));
    fascia(0.72, 0.78, rgb(200, 200, 210));
    // Near sleepers: two quadrilaterals a metre from 23 m down to 10 m.
    PuntoGdi* q = s.vertici_traversine.data();
    int n = 0;
    for (int p = s.metro_corrente + 23; p >= s.metro_corrente + 10; --p) {
        for (double mezzo : {0.0, 0.5}) {
            proietta_punto_binario(s, p, -1.3, 0, 2.6);
            const int y = intero(s.punto_schermo_y + mezzo * 3);
            q[n++] = {intero(s.punto_schermo_x), y};
            q[n++] = {intero(s.punto_schermo_alto_x), y};
            q[n++] = {intero(s.punto_schermo_alto_x) + 2, y + 2};
            q[n++] = {intero(s.punto_schermo_x) - 2, y + 2};
        }
    }
    f.imposta_penna(rgb(70, 50, 40));
    f.imposta_riempimento(rgb(70, 50, 40));
    f.poly_polygon(q, s.vertici_quadrilateri.data(), n / 4);
}

void paloni_oggetti(StatoAnteprima& s) {
    SuperficieDisegno& f = *s.superficie;
    const std::int32_t primo = (s.metro_corrente + s.distanza_disegno) / 50 * 50;
    PuntoGdi filo_precedente{10000, 0};
    for (std::int32_t metro = primo; metro > s.metro_corrente + 5; metro -= 50) {
        double soglia = 0.6;
        test_visibile(s, metro, soglia);
        if (s.fuori_vista_largo) continue;
        proietta_punto_binario(s, metro, 3.4, 0, 0.3);
        const int larghezza = std::max(1, intero(s.larghezza_proiettata));
        const int alto = intero(s.altezza_proiettata * 7);
        PuntoGdi* p = s.punti_poligono.data();
        const int x = intero(s.punto_schermo_x);
        const int y = intero(s.punto_schermo_y);
        p[0] = {x, y};
        p[1] = {x + larghezza, y};
        p[2] = {x + larghezza, y - alto};
        p[3] = {x, y - alto};
        f.imposta_penna(rgb(60, 60, 60));
        f.imposta_riempimento(rgb(90, 90, 90));
        f.polygon(p, 4);
        const PuntoGdi filo{x, y - alto};
        if (filo_precedente.x != 10000) {
            p[0] = filo_precedente;
            p[1] = filo;
            f.imposta_penna(rgb(30, 30, 30));
            f.polyline(p, 2);
        }
        filo_precedente = filo;
        proietta_punto_binario(s, metro, -3.0, 4.0, 0.4);
        const int r = std::max(1, intero(s.larghezza_proiettata));
        f.imposta_penna(0);
        f.imposta_riempimento(rgb(0, 200, 0));
        f.ellipse(intero(s.punto_schermo_x), intero(s.punto_schermo_y), intero(s.punto_schermo_x) + r,
                  intero(s.punto_schermo_y) + r);
    }
}

// A program folder with the shipped pictures, colours and texts; the star file is written there.
struct CartellaProgramma {
    QTemporaryDir cartella;
    CartellaProgramma() {
        for (const QString& sotto : {QStringLiteral("bmp"), QStringLiteral("help")}) {
            const QString da = QStringLiteral(DATI_SORGENTE "/") + sotto;
            QDir(cartella.path()).mkdir(sotto);
            for (const QString& nome : QDir(da).entryList(QDir::Files))
                QFile::copy(da + u'/' + nome, cartella.path() + u'/' + sotto + u'/' + nome);
        }
    }
};

struct Banco {
    CartellaProgramma programma;
    std::unique_ptr<scenario::ModelloPercorso> modello;
    OrologioSistema orologio;
    OrologioManuale orologio_fermo;  // frames that depend on nothing but the calls
    CasualeRiproducibile casuale;
    MotoreAnteprima motore;
    QImage editor = QImage(600, 378, QImage::Format_RGB32);
    int primo = 1;
    FabbricaTemporizzatoriManuale temporizzatori;
    std::unique_ptr<ScenaAnteprima> scena;

    // con_scena: the engine's own scene logic and open-line mast pass in place of the stand-in masts;
    // con_binario: with the track, lineside and station renderers too, over the dense line;
    // ora_ferma: on a clock that moves only by hand.
    explicit Banco(bool con_scena = false, bool con_binario = false, bool ora_ferma = false)
        : modello(con_binario ? linea_densa() : linea_generata()),
          motore(*modello, ServiziMotore{nullptr, ora_ferma ? static_cast<const base::Orologio*>(&orologio_fermo) : &orologio,
                                         &casuale, programma.cartella.path()}) {
        PassiAnteprima& p = motore.passi();
        p.paloni[static_cast<std::size_t>(PaloniOggetti::linea)] = paloni_oggetti;
        if (con_scena) {
            scena = std::make_unique<ScenaAnteprima>(motore.stato(), temporizzatori);
            scena->installa(p);
        }
        p.letti[static_cast<std::size_t>(LettoBinario::linea)] = letto_binario;
        if (con_binario) {
            Installazione in{*modello, motore.stato(), p, scena->disegnatori(), scena->collegamenti()};
            binario::installa_binario(in);
            stazioni::installa_stazioni(in);
            paesaggio::installa_paesaggio(in);
        }
    }
    void disegna(int posizione) {
        motore.aggiorna_anteprima(editor, QString::number(posizione), 0, primo, opzioni_anteprima::predefinite);
        primo = 0;  // the run is prepared once; the editor's timer ticks pass 0
    }
};

// Frames 7 m apart, from da to a and again. The run is prepared before the clock starts, as the
// editor prepares it once when it opens and then draws frame after frame.
void fotogrammi(benchmark::State& stato, int da, int a, bool con_scena = false, bool con_binario = false) {
    Banco b(con_scena, con_binario);
    b.disegna(da);
    int posizione = da;
    for (auto _ : stato) {
        b.disegna(posizione);
        posizione += 7;
        if (posizione > a) posizione = da;
    }
    stato.SetItemsProcessed(stato.iterations());
}

void BM_fotogramma(benchmark::State& stato) { fotogrammi(stato, 1000, lunghezza_linea - 1000); }
BENCHMARK(BM_fotogramma)->Unit(benchmark::kMillisecond);

// The same inside the fog: the band with its soft edge in every frame.
void BM_fotogramma_nebbia(benchmark::State& stato) { fotogrammi(stato, 10100, 12900); }
BENCHMARK(BM_fotogramma_nebbia)->Unit(benchmark::kMillisecond);

// With the logic pass, the scenario-object effects and the real open-line mast pass.
void BM_fotogramma_scena(benchmark::State& stato) { fotogrammi(stato, 1000, lunghezza_linea - 1000, true); }
BENCHMARK(BM_fotogramma_scena)->Unit(benchmark::kMillisecond);

// The dense stretch with every renderer built so far.
void BM_fotogramma_denso(benchmark::State& stato) { fotogrammi(stato, 14100, 15300, true, true); }
BENCHMARK(BM_fotogramma_denso)->Unit(benchmark::kMillisecond);

// A frame beside its yardstick in turn, the median of their ratio pair by pair, so that a
// drift of the machine's speed cancels; the fill is timed warm, as the row below times it.
void su_riempimento(benchmark::State& stato, int da, int a, bool con_scena = false, bool con_binario = false) {
    Banco b(con_scena, con_binario);
    b.disegna(da);
    QImage immagine(600, 378, QImage::Format_RGB32);
    int posizione = da;
    unsigned colore = 0;
    const auto riempi = [&] {
        immagine.fill(colore++);
        benchmark::DoNotOptimize(immagine.constBits());
    };
    banco::a_confronto(
        stato, [] {},
        [&] {
            b.disegna(posizione);
            posizione += 7;
            if (posizione > a) posizione = da;
        },
        riempi,  // back into the cache the frame took it out of
        riempi);
}

// The open-line frame beside the fill.
void BM_fotogramma_su_riempimento(benchmark::State& stato) { su_riempimento(stato, 1000, lunghezza_linea - 1000); }
BENCHMARK(BM_fotogramma_su_riempimento)->Unit(benchmark::kMillisecond);

// The dense frame (every renderer) beside the fill.
void BM_fotogramma_denso_su_riempimento(benchmark::State& stato) { su_riempimento(stato, 14100, 15300, true, true); }
BENCHMARK(BM_fotogramma_denso_su_riempimento)->Unit(benchmark::kMillisecond);

// The yardstick of the frames: one plain fill of a picture of the frame's size.
void BM_riempimento_immagine(benchmark::State& stato) {
    QImage immagine(600, 378, QImage::Format_RGB32);
    unsigned colore = 0;
    for (auto _ : stato) {
        immagine.fill(colore++);
        benchmark::DoNotOptimize(immagine.constBits());
    }
}
BENCHMARK(BM_riempimento_immagine)->Unit(benchmark::kMicrosecond);

// The same with the picture made anew each time, as a frame's first fill meets fresh memory.
void BM_riempimento_immagine_nuova(benchmark::State& stato) {
    unsigned colore = 0;
    for (auto _ : stato) {
        QImage immagine(600, 378, QImage::Format_RGB32);
        immagine.fill(colore++);
        benchmark::DoNotOptimize(immagine.constBits());
    }
}
BENCHMARK(BM_riempimento_immagine_nuova)->Unit(benchmark::kMicrosecond);

void BM_planimetria(benchmark::State& stato) {
    Banco b;
    QImage pianta(300, 200, QImage::Format_RGB32);
    int posizione = 1000;
    for (auto _ : stato) {
        int zoom = 5;
        disegna_planimetria_su_immagine(
            calcola_planimetria(*b.modello, {}, QString::number(posizione), zoom, 0, pianta.width(), pianta.height()),
            pianta);
        posizione += 7;
    }
}
BENCHMARK(BM_planimetria)->Unit(benchmark::kMillisecond);

// A frame and a plan view for looking at.
void salva_immagini() {
    Banco b;
    b.disegna(4950);
    b.editor.save(QStringLiteral("/tmp/anteprima_fotogramma.png"));
    b.disegna(11000);
    b.editor.save(QStringLiteral("/tmp/anteprima_fotogramma_nebbia.png"));
    QImage pianta(400, 300, QImage::Format_RGB32);
    int zoom = 4;
    disegna_planimetria_su_immagine(calcola_planimetria(*b.modello, {{4000, 6000}}, QStringLiteral("4950"), zoom, 0,
                                                        pianta.width(), pianta.height()),
                                    pianta);
    pianta.save(QStringLiteral("/tmp/anteprima_planimetria.png"));
    Banco denso(true, true);
    denso.disegna(14400);
    denso.disegna(14400);
    denso.editor.save(QStringLiteral("/tmp/anteprima_fotogramma_denso.png"));
}

// Frames after a warm-up, for an instruction profiler to count alone:
// valgrind --tool=callgrind --toggle-collect='*fotogrammi_contati*' bench_anteprima --conta N [denso]
__attribute__((noinline)) void fotogrammi_contati(Banco& b, int n, int da, int a) {
    for (int i = 0; i < n; ++i) b.disegna(da + 7 * (i % ((a - da) / 7)));
}

// The benchmark scenes' frames in the benchmarks' order on a clock moved 40 ms a frame,
// one line each with a hash of the editor's picture: two builds that print the same lines
// draw the same pixels.
void stampa_impronte() {
    struct Scena {
        const char* nome;
        bool con_scena, con_binario;
        int da, a, fotogrammi;
    };
    const Scena scene[] = {
        {"linea", false, false, 1000, lunghezza_linea - 1000, 100},
        {"nebbia", false, false, 10100, 12900, 100},
        {"scena", true, false, 1000, lunghezza_linea - 1000, 100},
        {"denso", true, true, 14100, 15300, 400},
    };
    for (const Scena& sc : scene) {
        Banco b(sc.con_scena, sc.con_binario, true);
        b.disegna(sc.da);
        int posizione = sc.da;
        for (int i = 0; i < sc.fotogrammi; ++i) {
            b.orologio_fermo.avanza(40);
            b.disegna(posizione);
            const QByteArray impronta = QCryptographicHash::hash(
                QByteArrayView(b.editor.constBits(), b.editor.sizeInBytes()), QCryptographicHash::Sha1);
            std::printf("%s %d %d %s\n", sc.nome, i, posizione, impronta.toHex().constData());
            posizione += 7;
            if (posizione > sc.a) posizione = sc.da;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    if ((argc == 3 || argc == 4) && std::string_view(argv[1]) == "--conta") {
        const bool denso = argc == 4 && std::string_view(argv[3]) == "denso";
        Banco b(denso, denso);
        const int da = denso ? 14100 : 1000;
        const int a = denso ? 15300 : lunghezza_linea - 1000;
        for (int i = 0; i < 20; ++i) b.disegna(a - 7 * i);
        fotogrammi_contati(b, std::atoi(argv[2]), da, a);
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--impronte") {
        stampa_impronte();
        return 0;
    }
    salva_immagini();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
