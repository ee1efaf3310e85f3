// Signal and dwarf-signal aspects: line signals, line dwarfs, departure signals and dwarfs of the current station.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

#include <cstdint>

namespace preview {

// The aspect of the line signal in slot posto of cella: aspetto_lampada_1..3 (left
// colour × 10 + right colour), segnale_aperto, the sudden-closing phase and the approach state.
void mt_aspetto_segnale_linea(StatoAnteprima& s, long long cella, int posto);
// The aspect of the line dwarf signal in slot posto of cella: marmotta_linea_sinistra/_destra.
void mt_aspetto_marmotta_linea_editor(StatoAnteprima& s, long long cella, int posto);

// The departure signals of the current station, once per frame.
void mt_aspetto_segnale_partenza(StatoAnteprima& s);
// Lamp 1 red, lamps 2 and 3 off (absent lamps stay absent).
void mt_chiude_segnale_partenza(StatoAnteprima& s);
// The stored aspects, once the 3 s delay of the timer window has run out.
void mt_assegna_segnale_partenza(StatoAnteprima& s);
// Consulted for the stop-time bookkeeping of driving runs: always 0.
void mt_test_segnale_partenza(StatoAnteprima& s, std::int32_t& risultato);
// The dwarf signals of the current station; at the entry of a station with a stop, the
// random stop time, once per entry.
void mt_aspetto_marmotta_stazione(StatoAnteprima& s);

// What a train running ahead makes of a signal behind it.
enum class RestrizioneTrenoAvanti : std::uint8_t {
    nessuna,  // the signal shows its own aspect
    avviso,   // no lamp of the left signal shows more than yellow
    chiuso,   // the signal closes (first category only)
};

// The train-ahead restriction of a signal at posizione (prima_categoria: it can close).
// Only while a train ahead is set (treno_avanti_posizione above 0) and the signal lies
// at most 4500 m behind it: the nearest first-category signal the train ahead has
// passed by 25 m closes, and each signal behind closes (first category) below 500 m
// to the next closed signal, 800 m inside a repetition stretch, or warns below 1200 m.
RestrizioneTrenoAvanti treno_avanti_restrizione(const StatoAnteprima& s, double posizione, bool prima_categoria);
// The restriction applied to the aspect of the line signal just evaluated.
void mt_treno_avanti_segnale_linea(StatoAnteprima& s, long long cella, int posto);
// The restriction applied to the departure signals of the current station (at its end).
void mt_treno_avanti_segnale_partenza(StatoAnteprima& s);

// The pressures of the driving model that the brake test follows.
struct PressioniProvaFreno {
    double condotta_generale = 0;     // bar
    double cilindri_freno = 0;        // the model's units
    double serbatoi_principali = 0;   // the model's units
};
// One step of the brake test of a driving run (fase_prova_freno 1 to 4, lamps of the
// test lit from stage 3); at its end the stop goes on for a random stop time. The stage
// is the test's one flag: above 0 the test holds the train, the run start clears it.
void mt_prova_freno(StatoAnteprima& s, const PressioniProvaFreno& p);
// The lamps of a completed brake test go out once the moving train is past the end of
// the current station's area.
void mt_fine_prova_freno(StatoAnteprima& s);

// True when the three lamp colours show a clear aspect for a train passing through.
bool segnale_via_libera_per_transito(int c1, int c2, int c3);

}  // namespace preview
