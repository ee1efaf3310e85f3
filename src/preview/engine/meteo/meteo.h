// Weather of the scene: fog and rain in force at the observer, their gradual change, and the fog band of the frame.
#pragma once

#include "preview/engine/colori/colori_tabella.h"
#include "preview/engine/superficie/superficie_disegno.h"
#include "scenario/modello/modello_percorso.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace preview {

struct StatoLuce;

// Where the scan of the cells for the last fog and rain objects stopped: a long route is
// scanned 1001 cells per call, the next call goes on from there. One walk serves both kinds.
struct ScansioneMeteo {
    long prossima_cella = 0;
    long ultima_nebbia = -1;  // cell of the last fog object met, -1 none
    long ultima_pioggia = -1;
};

struct StatoMeteo {
    double visibilita_nebbia_obiettivo = 0;  // visibility set by the last fog object passed; 0 = no fog
    double visibilita_nebbia_attuale = 0;    // fog in force, moving toward the target, 0..500
    double residuo_nebbia = 0;               // 325 while fog is in force, counted down while it lifts
    double visibilita_nebbia = 0;            // effective visibility the fading uses; 0 = no fog
    std::int32_t riga_nebbia = 0;            // frame row the fog band reaches down to
    double posizione_banco_nebbia = 0;       // route position of a fog bank ahead; 0 = none
    std::int32_t visibilita_banco_nebbia = 0;
    double pioggia_obiettivo = 0;            // rain intensity 0..100
    double pioggia_attuale = 0;
    double luminosita_meteo_obiettivo = 1;   // brightness the weather leaves, 1 = clear
    double luminosita_meteo = 1;

    // The band a terminus head asks for, in frame rows of the band's edge (0 = nothing asked):
    // the head writes them while it is drawn, and the next frame's band comes down to them.
    double nebbia_obiettivo = 0;  // the row the head pulls the band toward while it is more than 200 m ahead
    double nebbia_valore = 0;     // the row asked of the next band
    double nebbia_vicina = 0;     // nearer than that: the row the band comes down to, from the head's distance

    std::int32_t visibilita_nebbia_memorizzata = 0;  // while fog was in force, rounded
    std::int32_t riga_nebbia_memorizzata = 0;        // band edge of the last frame with fog in force
    ScansioneMeteo scansione;

    // Rain drops: a new set at most every 100 ms.
    std::uint32_t ultimo_calcolo_pioggia = 0;
    std::int32_t numero_gocce = 0;
    std::vector<PuntoGdi> punti_pioggia = std::vector<PuntoGdi>(4000);
    std::vector<std::int32_t> vertici_gocce = std::vector<std::int32_t>(2000, 2);
};

// Sets the fog's channels from a fog object and lights them (fog objects give no light values).
void imposta_colore_nebbia(ColoreScena& colore_nebbia, const scenario::OggettoCella& nebbia, const StatoLuce& luce);

// Establishes fog and rain for the observer at once: the fog bank ahead, the last fog
// object and the last rain object passed. passo_stelle takes the star pass one step of
// 5 s of scene time first.
void scenario_stabilizza_nebbia_pioggia(StatoMeteo& meteo, double posizione_treno, const scenario::ModelloPercorso& percorso,
                                        std::int32_t distanza_disegno, ColoreScena& colore_nebbia, const StatoLuce& luce,
                                        const std::function<void()>& passo_stelle);

// Applies the fog and rain objects of the observer's cell and moves the weather toward
// its targets by the scene time of one pass.
void ogg_nebbia_neve_pioggia(StatoMeteo& meteo, double posizione_treno, const scenario::ModelloPercorso& percorso,
                             double passo_tempo_scena, ColoreScena& colore_nebbia, const StatoLuce& luce);

// The start of the weather replay of a fresh scene preparation: no fog, no rain, clear.
void meteo_azzera_obiettivi(StatoMeteo& meteo);
// The replay itself: clear targets, then the objects of every 50 m step beyond 100 m up
// to the observer, so that the targets end as the last objects passed set them.
void meteo_ripercorri(StatoMeteo& meteo, double posizione_treno, const scenario::ModelloPercorso& percorso,
                      double passo_tempo_scena, ColoreScena& colore_nebbia, const StatoLuce& luce);
// Its end: the weather stands at its targets at once.
void meteo_porta_a_obiettivo(StatoMeteo& meteo);

// A terminus head in fog, distanza metres ahead, moves the band of the next frame: from
// 490 m down to 250 m its target row follows the head down to row 240 and the band is
// asked to come down to it; nearer than 200 m the target is cleared and the band asked
// down to a row that rises as the head comes closer.
void sposta_banda_nebbia_testa(StatoMeteo& meteo, double distanza);

// What the fog step of a frame did.
enum class DisegnoNebbia : std::uint8_t {
    nessuno,        // no fog
    banda,          // the band over the sky with its soft edge
    banco_lontano,  // a fog bank ahead: the caller has the far fog drawn
};

// The fog band's edge row for a visibility.
std::int32_t riga_bordo_nebbia(double visibilita_nebbia_attuale);

// Computes the effective visibility and the band's row and draws the band: everything
// above the row in the fog colour, then 110 rows shaded toward it by the fog profile.
DisegnoNebbia disegna_nebbia(SuperficieDisegno& fotogramma, StatoMeteo& meteo, std::int32_t colore_nebbia,
                             const std::array<std::uint8_t, 600>& profilo_nebbia, double posizione_treno,
                             double velocita_treno, double passo_tempo_scena);

}  // namespace preview
