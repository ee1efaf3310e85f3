// The preview state: every value the driver, the projection and the renderers share while frames are drawn.
#pragma once

#include "base/servizi.h"
#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/colori/colori_file.h"
#include "preview/engine/colori/colori_tabella.h"
#include "preview/engine/colori/luce.h"
#include "preview/engine/meteo/meteo.h"
#include "preview/engine/meteo/meteo_casuale.h"
#include "preview/engine/motore/sottostato.h"
#include "preview/engine/colori/sfondo.h"
#include "preview/engine/paloni/paloni_stato.h"
#include "preview/engine/scena/scena_stato.h"
#include "preview/engine/scena/stato_aggancio.h"
#include "preview/engine/scena/stato_segnali.h"
#include "preview/engine/motore/servizi_anteprima.h"
#include "preview/engine/superficie/superficie_disegno.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace scenario {
class ModelloPercorso;
}

namespace preview {

// The sub-structures of the renderer libraries, each defined by its owner.
namespace binario {
struct StatoTraccia;  // track and lineside rendering (preview/track/stato_traccia.h)
}
namespace stazioni {
struct StatoStazioni;  // station scene rendering (preview/stations/stato_stazioni.h)
}
namespace paesaggio {
struct StatoPaesaggio;  // scenery, tunnel and lighting rendering (preview/scenery/stato_paesaggio.h)
}

struct StatoAnteprima;

// The pieces of the track renderers that the track beds of the open line and of the
// stations call in their order; an empty one is left out.
struct PezziLetto {
    std::function<void(StatoAnteprima&)> fiume_strada_ferrovia;  // under the line, before the ballast
    std::function<void(StatoAnteprima&)> bivio_massicciata;
    std::function<void(StatoAnteprima&)> ponte;
    std::function<void(StatoAnteprima&)> bivio_traversine;
    std::function<void(StatoAnteprima&)> passaggio_livello;      // road surfaces, over sleepers, under rails
    std::function<void(StatoAnteprima&)> bivio_rotaie;
    std::function<void(StatoAnteprima&)> bivio_galleria_rotaie;  // a tunnel's track bed, in place of bivio_rotaie
};

// The frame picture's size; the vertical scale of the projection assumes 380 rows.
inline constexpr int larghezza_fotogramma = 600;
inline constexpr int altezza_fotogramma_pixel = 378;

// "None" of every time and distance of the scene state.
inline constexpr double valore_nessuno = 1000000.0;

struct Punto3d {
    double x = 0;
    double y = 0;
    double z = 0;
};

// Ground colour change point of one band.
struct ColoreSuolo {
    int r = 0;
    int g = 0;
    int b = 0;
    std::int32_t posizione = 0;
};

// The screen box of the overpass being drawn (left x, right x, upper y, lower y).
struct RiquadroCavalcavia {
    std::int32_t sinistra = -50;
    std::int32_t destra = 650;
    std::int32_t alto = -50;
    std::int32_t basso = 428;
};

// The whole state. One object per preview, handed by reference to the driver and to
// every renderer; the names are the ones every renderer reads. What the fading reads is
// its base: posizione_treno, metro_in_esame, inizio_cavalcavia and fine_cavalcavia are
// kept there, once, so that a renderer writing them fades with them.
struct StatoAnteprima : QuadroColori {
    // --- Services and failures --------------------------------------------------------
    base::ServizioDialoghi* dialoghi = nullptr;
    const base::Orologio* orologio = nullptr;
    Casuale* casuale = nullptr;
    QString cartella_programma;
    // The message of a failure met while a frame is drawn (a damaged or missing data
    // file): the frame is abandoned, the editor keeps its last picture and the message
    // is shown once.
    QString errore_fotogramma;
    QString titolo_errore_fotogramma;
    // A warning a renderer asks to show after the frame, with the exclamation mark (the
    // frame itself is kept); the renderer decides how often it asks.
    QString avviso_fotogramma;
    Attesa attesa;  // a pause asked by a renderer: frames keep the last picture meanwhile

    // --- Frame surface and shared buffers -------------------------------------------
    SuperficieDisegno* superficie = nullptr;  // Picture2: the 600 × 378 frame
    const scenario::ModelloPercorso* modello = nullptr;
    std::int32_t altezza_fotogramma = altezza_fotogramma_pixel;
    std::int32_t riga_base_informazioni = 0;
    std::int32_t esito_api = 0;  // receives the result of every drawing call; never read
    Rettangolo rettangolo_testo;
    Rettangolo rettangolo_figura;
    Rettangolo rettangolo_interno;
    QString testo_informazione;
    // tabella_testi(i, 0) and (i, 1) of "testi.dat": 601 entries of two texts.
    std::array<std::array<QString, 2>, 601> tabella_testi{};

    std::vector<PuntoGdi> punti_poligono = std::vector<PuntoGdi>(4096);   // small shapes
    std::vector<PuntoGdi> punti_poligoni = std::vector<PuntoGdi>(16384);  // PolyPolygon / PolyPolyline lists
    std::vector<std::int32_t> segmento_conteggi = std::vector<std::int32_t>(2048);  // caller-filled counts
    std::array<std::int32_t, 4096> vertici_quadrilateri{};  // every element 4
    std::array<std::int32_t, 8192> vertici_segmenti{};      // every element 2
    std::array<std::int32_t, 14> vertici_fasce{};           // 65 each: the rail-top polylines
    std::array<std::int32_t, 21> vertici_testa_stazione{};  // 8, 4, 4 seven times
    std::array<std::int32_t, 2> vertici_12{};
    std::array<std::int32_t, 6> vertici_10_12{};

    // Ground rows: 0..84 distances ahead in tenths of a metre, 85..169 the screen rows.
    std::array<std::int16_t, 170> righe_suolo{};
    std::array<PuntoGdi, 382> segmenti_righe{};             // one pair per row 192..382
    std::array<PuntoGdi, 170> poligono_fascia{};
    std::array<PuntoGdi, 7 * 170> poligoni_fascia_a{};
    std::array<PuntoGdi, 14 * 170> poligoni_fascia_b{};
    // Far sleeper bands of samples 0..43 (also called vertici_traversine_sfumate).
    std::array<PuntoGdi, 7 * 88> poligoni_fascia_corti{};
    std::array<PuntoGdi, 14 * 18> poligono_righe_lontane{};  // rail-top points, samples 2..19, 18 per line
    std::array<PuntoGdi, 14 * 65> poligono_righe_vicine{};   // rail-top polylines, samples 20..84, 65 per line
    std::array<PuntoGdi, 2> punti_riferimento{};
    std::array<std::int32_t, 170> limiti_suolo{};            // inner ground edges per sample
    std::array<std::int32_t, 170> bordo_esterno_righe{};     // outer track-bed / bridge edges
    std::array<PuntoGdi, 512> vertici_traversine{};          // near-sleeper quadrilaterals
    std::array<PuntoGdi, 320> vertici_bivio{};               // junction far-sleeper band
    std::int32_t punti_bordo_bivio = 0;
    std::int32_t traversine_vicine_attive = 1;               // sleepers 0..43 as 88-point bands
    std::vector<std::uint8_t> buffer_pixel = std::vector<std::uint8_t>(110 * 2400);

    // --- Presets ----------------------------------------------------------------------
    double centro_schermo_x = 0.75;
    double centro_schermo_y = 0.35;
    double scala_schermo_x = 400.0;
    double scala_schermo_y = 380.0 / 0.7;
    double pendenza_quadrilatero = 0.68;
    double angolo_quadrilatero = 0.5971766580926776;
    std::int32_t distanza_disegno = 1500;
    std::int32_t distanza_ricerca_stazione = 1250;
    double distanza_1200 = 1200.0;
    std::array<double, 7> misure_testa_stazione{};
    std::array<Punto3d, 18> montagna_1{};
    std::array<Punto3d, 10> montagna_2{};
    std::array<Punto3d, 10> montagna_3{};
    std::array<Punto3d, 10> montagna_4{};
    std::array<Punto3d, 25 * 18> montagne_classi{};  // variant v = 5 j + i, point p at 25 p + v
    std::array<std::uint8_t, 3301> onda_nebbia{};
    std::array<std::uint8_t, 600> profilo_nebbia{};
    double misura_testi_213 = 0;
    double misura_testi_214 = 0;
    double misura_testi_216 = 0;
    std::int32_t misura_testi_217 = 0;
    std::int32_t misura_testi_218 = 0;
    std::int32_t misura_testi_219 = 0;
    std::int32_t misura_testi_220 = 0;
    std::int32_t misura_testi_221 = 0;
    std::int32_t misura_testi_222 = 0;

    // --- Driver and options -----------------------------------------------------------
    bool anteprima_inizializzata = false;
    double posizione_ultima_preparazione = 0;
    // posizione_treno: in the base
    std::int32_t stazione_corrente = 0;
    std::int32_t mostra_pendenza = 0;
    std::int32_t mostra_progressiva = 0;
    std::int32_t mostra_riga_terza = 0;  // selected by no option
    std::int32_t mostra_codice_ripetizione = 0;
    std::int32_t mostra_eventi = 0;
    QString nome_linea_anteprima;
    QString nome_treno_anteprima;
    double ora_scenario = 0;
    double ora_scenario_iniziale = 0;  // the second copy of the clock kept by a run
    std::int32_t ora_partenza = 0;
    std::int32_t minuti_partenza = 0;
    std::int32_t secondi_partenza = 0;
    double velocita_treno = 0;
    double lunghezza_treno = 22.0;
    double volume_condotta_principale = 0;  // m³ of brake pipe; grows with the coupled train
    double passo_tempo_scena = 0;
    std::int32_t impostazione_3_4 = 0;
    std::int32_t impostazione_3_6 = 0;

    // --- Slice state of the drawing passes (metro_in_esame in the base; entra_fetta) ---
    double distanza_in_esame = 0;
    std::int32_t distanza_in_esame_intera = 0;
    double distanza_oggetto = 0;
    double distanza_marmotta = 0;
    std::int32_t metri_da_inizio_stazione = 0;
    std::int32_t metri_a_fine_stazione = 0;
    std::int32_t tipo_palo = 0;
    double fattore_fusione = 0;
    std::int32_t distanza_uscita_galleria = 0;
    std::int32_t stato_galleria_prospettiva = 0;

    // --- Observer and projection ------------------------------------------------------
    std::int32_t metro_corrente = 0;
    double frazione_metro = 0;
    double scostamento_osservatore = 0;
    double osservatore_x = 0;
    double osservatore_y = 0;
    std::int32_t metro_direzione = 0;
    double distanza_punto_direzione = 8.0;
    double punto_direzione_x = 0;
    double punto_direzione_y = 0;
    double direzione_seno = 0;
    double direzione_coseno = 0;
    double coefficiente_angolare_vista = 0;
    double angolo_vista = 0;
    double distanza_inizio_stazione = 0;
    double distanza_fine_stazione = 0;
    double punto_schermo_x = 0;
    double punto_schermo_y = 0;
    double punto_schermo_alto_x = 0;
    double punto_schermo_alto_y = 0;
    double larghezza_proiettata = 0;
    double altezza_proiettata = 0;
    double altezza_proiettata_ridotta = 0;
    std::array<double, 5> correzione_bivio{};
    // The sample loops of the track beds keep their own copies so that the observer
    // state stays as the observer update left it.
    double frazione_campione = 0;
    double distanza_campione_inizio = 0;
    double distanza_campione_fine = 0;

    // --- Visibility -------------------------------------------------------------------
    std::int32_t lato_visibile = 0;
    std::int32_t fuori_vista_stretto = 0;
    std::int32_t fuori_vista_largo = 0;

    // --- Cell and route helpers -------------------------------------------------------
    std::int32_t progressiva_chilometrica = 0;
    std::int32_t progressiva_decrescente = 0;

    // --- Colours, light and weather ---------------------------------------------------
    TabellaColori colori;
    StatoLuce luce;                 // ora_scenario, luce_diurna, luce_riflessa of the lighting
    std::int32_t colore_rotaie_lontane = 0;
    StatoMeteo meteo;               // fog and rain in force, the fog band, the rain drops
    StatoFileColori file_colori;    // the scenario colour file of the observer's cell is loaded
    // The star renderer (one step: at most 200 stars into the shown background) and the
    // far fog bank; empty: no stars, no bank.
    std::function<void(StatoAnteprima&)> disegna_stelle;
    std::function<void(StatoAnteprima&)> disegna_nebbia_lontana;
    // The orientation in degrees of background change point indice (the scenery renderers
    // read it from the route); empty: every background is drawn unturned.
    std::function<double(const StatoAnteprima&, long indice)> orientamento_sfondo;
    std::int32_t nebbia_trovata = 0;  // a fog slot met since the frame began
    RiquadroCavalcavia riquadro_cavalcavia;
    std::int32_t limite_pioggia_cavalcavia = 0;

    // --- Track, cells, sleepers -------------------------------------------------------
    std::int32_t binario_unico = 0;
    std::int32_t numero_poligoni = 2;        // far sleeper bands of the last near-sleeper call
    std::int32_t numero_quadrilateri = 52;   // near-sleeper quadrilaterals of the last call
    // The fills of the near track (row-by-row fills of the track renderers); empty:
    // plain polygons in the pen colour.
    std::function<void(StatoAnteprima&, const PuntoGdi*, int)> riempi_segmenti_linee;
    std::function<void(StatoAnteprima&, int, const PuntoGdi*, int, int)> riempi_rotaie_polilinea;
    PezziLetto pezzi_letto;
    double scostamento_binario_proprio = 0;
    double scostamento_altro_binario = 0;
    double scostamento_aggiuntivo = 0;
    double inclinazione_traversina = 0;
    double inclinazione_altro_binario = 0;
    double correzione_traversina = 0;
    double correzione_traversina_2 = 0;
    double correzione_traversina_3 = 0;
    std::int32_t posizione_cambio_binari = 0;
    std::int32_t binari_dopo_cambio = 2;
    std::int32_t binari_prima_cambio = 2;
    std::int32_t velocita_cambio_binari = 1;
    std::int32_t binari_al_metro = 2;
    std::int32_t binari_per_fusione = 2;
    std::int32_t binari_oltre_scambio = 2;
    std::array<std::array<ColoreSuolo, 301>, 4> colori_suolo{};  // sx, centro_sx, centro_dx, dx
    std::array<std::int32_t, 4> cursore_suolo{};
    std::int32_t disegno_paloni_bivio = 0;

    // --- Structures and per-frame marks -----------------------------------------------
    std::int32_t cavalcavia_in_disegno = 0;
    // inizio_cavalcavia, fine_cavalcavia: in the base (imposta_tratto_cavalcavia)
    std::int32_t cavalcavia_limite_sinistro_x = 0;
    std::int32_t cavalcavia_limite_destro_x = 0;
    std::int32_t tipo_oggetto_visto = 0;        // object-kind seen mark of the object pass
    std::int32_t stato_parapetto_ponte = 0;     // bridge railing state

    // --- Pictures, background -------------------------------------------------------
    std::array<std::int32_t, 21> immagini_caricate{};
    StatoSfondo sfondo;  // background picture, stars and brightness sweep
    // The screen point of the foot of a picture at a route metre, where the track
    // renderers stand their pictures (leaves punto_schermo_x/_y, larghezza_proiettata and
    // altezza_proiettata_ridotta); the event labels point their arrows there.
    std::function<void(StatoAnteprima&, std::int32_t posizione)> posizione_immagine;
    double penalita = 0;
    std::int32_t treno_avanti_stato = 0;
    double treno_avanti_posizione = 0;

    // --- Engine sub-structures: the catenary of the mast pass, the signals and the
    // coupling of the scene logic ---------------------------------------------------
    StatoLineaAerea linea_aerea;
    StatoSegnali segnali;
    StatoAggancio aggancio;

    // --- Scene logic: event times, delays, sudden closing, cab code, per-run tables ----
    StatoScena scena;

    // --- Renderer libraries: each keeps its own values here, made by its installer ----
    Sottostato<binario::StatoTraccia> binari;
    Sottostato<stazioni::StatoStazioni> stazioni;
    Sottostato<paesaggio::StatoPaesaggio> paesaggio;
};

// Fills the presets of the shared buffers and tables (the surface set-up, once per program run).
void imposta_superficie_disegno(StatoAnteprima& stato);

// The second text of an entry of the texts table read as a number, 0 when it is none.
double numero_testo(const StatoAnteprima& stato, int voce);

}  // namespace preview
