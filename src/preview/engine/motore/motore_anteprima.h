// The preview driver: set-up, run preparation, position clamps, the frame in painter's order, the copy into the editor's picture and its captions.
#pragma once

#include "preview/engine/guida/finestra.h"
#include "preview/engine/guida/stato_guida.h"
#include "preview/engine/motore/elenco_passi.h"
#include "preview/engine/motore/stato_anteprima.h"
#include "preview/engine/superficie/superficie_immagine.h"

#include <QImage>
#include <QSet>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace scenario {
class ModelloPercorso;
}

namespace preview {

// One pass of the preview, written by the renderers and the scene logic; an empty pass
// does nothing. A pass that meets a data failure calls errore_fatale and returns.
using Passo = std::function<void(StatoAnteprima&)>;
// A pass that more than one library extends: its entries run in installation order.
using ElencoPassiStato = ElencoPassi<StatoAnteprima&>;

// The track-bed renderers, by layout family.
enum class LettoBinario : std::uint8_t {
    linea,        // disegna_m_t_r: open line
    stazione7,    // disegna_stazione7_m_t_r
    stazione24,   // disegna_stazione24_m_t_r
    stazione460,  // disegna_stazione460_m_t_r
    stazione23,   // disegna_stazione23_m_t_r
    stazionebu2,  // disegna_stazionebu2_m_t_r
    stazionebu1,  // disegna_stazionebu1_m_t_r
    nessuno,      // a layout code of no family: nothing of the scene is drawn
};
inline constexpr int numero_letti = 7;

// The mast-and-object renderers, by layout family.
enum class PaloniOggetti : std::uint8_t {
    linea,           // disegna_paloni_oggetti: open line
    stazione7,       // disegna_stazione7_paloni_oggetti
    stazione24,      // disegna_stazione24_paloni_oggetti
    stazione760,     // disegna_stazione760_paloni_oggetti
    stazione460,     // disegna_stazione460_paloni_oggetti
    stazione23,      // disegna_stazione23_paloni_oggetti
    stazione2360,    // disegna_stazione2360_paloni_oggetti
    stazionebu2,     // disegna_stazionebu2_paloni_oggetti
    stazionebu260,   // disegna_stazionebu260_paloni_oggetti
    stazionebu1,     // disegna_stazionebu1_paloni_oggetti
    nessuno,
};
inline constexpr int numero_paloni = 10;

struct FamigliaScena {
    LettoBinario letto;
    PaloniOggetti paloni;
};
// The renderer pair of a frame: the open line without a current station, else by the
// station's layout code.
FamigliaScena famiglia_scena(bool in_stazione, int codice_schema);

// The passes the driver calls, in the order it calls them; the renderers and the scene
// logic fill them.
struct PassiAnteprima {
    // Run preparation
    Passo configurazione_treno_inizializza;
    Passo tabelle_percorso;  // memorizza_velocita_deviate, _rallentamenti, _posizione_montagne, _altri_file, memorizza_suolo
    // The run state back to the start of a run: the scene logic's first, then each
    // renderer library's, in installation order.
    ElencoPassiStato azzera_stato_percorso;
    // Scene state
    Passo scenario_stabilizza;
    Passo scenario_stabilizza_nebbia_pioggia;
    Passo stabilizza_per_editor;  // overpass, bridge and mast stores of the editor
    // Frame, in painter's order
    Passo disegna_sfondo;
    Passo aggiorna_stato_scena;  // the logic pass
    Passo oggetti_vari;
    std::array<Passo, numero_letti> letti;
    Passo disegna_nebbia;
    Passo disegna_montagne_lontane;
    std::array<Passo, numero_paloni> paloni;
    Passo disegna_aggancio_estensione_disegno;
    // The per-frame marks of the renderer libraries, cleared after the engine's own
    // before the background of every frame.
    ElencoPassiStato azzera_stato_fotogramma;
};

// The editor's option bits.
namespace opzioni_anteprima {
inline constexpr int mantieni = -1;         // keep the rows of the previous call
inline constexpr int pendenza = 1;
inline constexpr int progressiva = 4;
inline constexpr int codice_ripetizione = 8;
inline constexpr int senza_eventi = 16;
inline constexpr int predefinite = 15;      // gradient, kilometre value, cab code, labels
}  // namespace opzioni_anteprima

struct ServiziMotore {
    base::ServizioDialoghi* dialoghi = nullptr;
    const base::Orologio* orologio = nullptr;
    Casuale* casuale = nullptr;
    QString cartella_programma;
};

class MotoreAnteprima {
public:
    MotoreAnteprima(scenario::ModelloPercorso& modello, ServiziMotore servizi);

    StatoAnteprima& stato() { return stato_; }
    const StatoAnteprima& stato() const { return stato_; }
    PassiAnteprima& passi() { return passi_; }
    SuperficieDisegno& fotogramma() { return *fotogramma_; }
    // The frame surface (a recording one in tests), 600 × 378.
    void usa_superficie(std::unique_ptr<SuperficieDisegno> superficie);
    // Off, the captions are drawn anew every frame (as a check of the remembered ones).
    void imposta_memoria_didascalie(bool attiva) { didascalie_.imposta_memoria_testi(attiva); }
    // Off, the frame is always copied into the editor's picture, never traded (as a check of the trade).
    void imposta_scambio_pixel(bool attivo) { scambio_pixel_ = attivo; }

    // The positions of the current train's line-voltage points, for the event labels; in
    // any order (the labels take them in order along the route).
    void imposta_posizioni_tensione(std::vector<std::int32_t> posizioni);
    // Told the whole number the position stops at before a terminus (every open
    // editor's position box shows it).
    std::function<void(int)> posizione_fermata;
    // The screen the drawing surface's window is laid out for, read once by the set-up;
    // empty: a screen wide and deep enough, that warns of nothing.
    std::function<guida::Schermo()> schermo;

    // One redraw as an editor asks for it: position text, reduction (0 = 1:1 centre),
    // first-drawing flag (in and out), option bits. A picture of the frame's size in 32-bit
    // RGB at 1:1 trades its pixels with the frame, so it must own them (not wrap the
    // caller's buffer); any other is drawn into.
    void aggiorna_anteprima(QImage& immagine_editor, const QString& testo_posizione, int riduzione,
                            int& primo_disegno, int opzioni);
    void componi_fotogramma();
    void azzera_stato_fotogramma();

    // The content of the route model (its count of compiles that changed the built files) the run was last
    // prepared over; none before the first preparation.
    std::optional<std::uint64_t> contenuto_preparato() const { return contenuto_preparato_; }
    // The layout of the drawing surface's window, made once by the set-up.
    const guida::DisposizioneFinestra& disposizione_finestra() const { return disposizione_finestra_; }

    // The gradient caption's value in per mille at the observer.
    int pendenza_osservatore() const;
    // The texts of the caption rows (slot, text), as scrivi_didascalie_anteprima writes them.
    std::vector<std::pair<int, QString>> righe_didascalie();

private:
    void inizializza_anteprima();
    void prepara_anteprima_percorso();
    // Writes the captions; with toppe, first keeps there the pixels each caption may cover.
    void scrivi_didascalie_anteprima(QImage& immagine_editor, std::vector<SuperficieImmagine::Toppa>* toppe = nullptr);
    void esegui(const Passo& passo);
    void esegui(const ElencoPassiStato& passi);
    // Shows a pending failure once; true when there was one.
    bool gestisci_errore();

    scenario::ModelloPercorso& modello_;
    ServiziMotore servizi_;
    StatoAnteprima stato_;
    PassiAnteprima passi_;
    std::unique_ptr<SuperficieDisegno> fotogramma_;
    SuperficieImmagine* fotogramma_immagine_ = nullptr;  // the frame when it draws into a picture
    SuperficieImmagine didascalie_{0, 0};  // drawn into each editor's picture in turn
    bool scambio_pixel_ = true;
    std::vector<std::int32_t> posizioni_tensione_;
    guida::StatoGuida guida_;  // the driving run's state beside the drawing surface
    guida::DisposizioneFinestra disposizione_finestra_;
    QSet<QString> errori_mostrati_;
    std::uint64_t compilazione_errori_ = 0;
    std::optional<std::uint64_t> contenuto_preparato_;
};

}  // namespace preview
