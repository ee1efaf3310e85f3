// Timing and speed supervision of a driving run: event times, cab acknowledgement deadlines, the stopping distance and the speed ceiling with its penalty.
#pragma once

#include "preview/engine/guida/stato_guida.h"
#include "preview/engine/motore/stato_anteprima.h"

#include <array>
#include <cstdint>

namespace preview::guida {

// A deadline that has been acted on: apart from "none" so that it never fires again.
inline constexpr double scadenza_consumata = 1111111.0;

// The event times of the current station and of the signals and dwarf signals ahead,
// then the acknowledgement deadlines; orologio_sistema in seconds since midnight
// makes the warning lamp blink.
void temporizzazioni(StatoAnteprima& s, StatoGuida& g, double orologio_sistema);
// Only the acknowledgement deadlines (the last step of temporizzazioni).
void temporizza_riconoscimento(StatoAnteprima& s, StatoGuida& g, double orologio_sistema);

// What the stopping point of the current station depends on.
struct DatiFermata {
    std::int32_t inizio_stazione = 0;
    std::int32_t fine_stazione = 0;
    std::int32_t posizione_stazione = 0;
    bool fermata_alle_tabelle = false;  // boards setting 1 with a diverted route or family 3 or 4
    bool scostamento_escluso = false;
    bool fine_marciapiede = false;      // the platform-end setting
    bool stazione_di_testa = false;
    std::int32_t punto_fermata = 0;
};

// Metres from metro_corrente to the stopping point, or valore_nessuno (1,000,000) when
// the train is not slowly inside the station.
std::int32_t distanza_punto_fermata(const DatiFermata& d, double metro_corrente, double velocita_treno,
                                    std::int32_t numero_rotabili_rimorchiati, double lunghezza_treno);

// The train has stopped: the stop timer of the timer window starts (its tick does nothing yet).
void mt_fermata_treno(StatoAnteprima& s);

// The four speed ceilings (m/s) by the rounded braked-mass percentage.
std::array<double, 4> tetti_velocita(std::int32_t percentuale_massa_frenata_arrotondata);

// The limits the driving model sets from outside the route: a limit of 0 or below is none.
struct LimitiEsterni {
    double limite_aggiuntivo_kmh = 0;
    bool chiusura_30 = false;            // a sudden closing holds the train to 30 km/h
    bool controllo_sospeso = false;      // a sudden closing suspends the overspeed check
};

// The limits in force at the train; a limit of 0 or below is none.
struct LimitiVelocita : LimitiEsterni {
    std::int32_t byte_limite_linea = 0;  // line limit of the cell, km/h / 5
    double velocita_gg30 = 10000;        // m/s, 10000 = no limit
    double velocita_deviata = 0;         // m/s of the turnout stretch at the train
    double velocita_rallentamento = 0;   // m/s of the slow-down stretch at the train
};

// The ceiling from the limits and its overspeed penalty: sets velocita_massima_treno and
// the standing flag, and every 5 s of scene time adds to s.penalita when passengers are
// carried.
void applica_limiti_velocita(StatoAnteprima& s, StatoGuida& g, const LimitiVelocita& limiti,
                             std::int32_t servizio_viaggiatori);

// The ceiling at the train: the line limit of the cell of metro_corrente lowered to
// velocita_gg30 and to the turnout and slow-down stretches at the train, whose cursors
// follow it; then the limits from outside and the penalty as applica_limiti_velocita.
void controllo_velocita(StatoAnteprima& s, StatoGuida& g, const LimitiEsterni& esterni,
                        std::int32_t servizio_viaggiatori);

// The speed (m/s) of the stretch of a per-run table that holds metro, 0 for none. The
// cursor steps one record at a time, forward over the stretches that begin at or before
// metro and back over those that begin after it, so the table must be in route order.
double velocita_tratto(const std::array<TrattoVelocita, numero_tratti_velocita>& tratti, std::int32_t& cursore,
                       double metro);

// 30 km/h (8.333 m/s) where a train that passed two or more restrictive signals in a row
// must crawl (about a station with turnouts, past a junction or a track-count change),
// else 10000 (no limit). It counts the signals from the approach state that the signal
// aspects leave: 50 m past the sight point a clear signal resets the count, one with a
// rappel sets it to 1, any other adds 1.
double velocita_gg30(StatoAnteprima& s, StatoGuida& g);

// What the run's end checks need of the doors.
struct PorteTreno {
    std::int32_t modo_porte = 0;
    bool in_funzione = false;  // the doors are still being worked
};

// Ends the run (errore_e_termina) when the train broke a departure rule: its tail ran back
// before the line's start (text 37); it went more than 20 m past the end of the current
// station without the departure allowed (text 32; 71 at the first station or when the
// departure had been allowed there earlier); it passed the first station's departure
// countdown without permission (text 71); it left a stop with the doors of mode 2 or 5
// still working (text 91 and " partiti senza blocco"). True when the run ended.
bool mt_controllo_fermata_partenza(StatoAnteprima& s, StatoGuida& g, const PorteTreno& porte);

}  // namespace preview::guida
