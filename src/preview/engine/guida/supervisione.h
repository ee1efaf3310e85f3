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

// The limits in force at the train; a limit of 0 or below is none.
struct LimitiVelocita {
    std::int32_t byte_limite_linea = 0;  // line limit of the cell, km/h / 5
    double velocita_gg30 = 10000;        // m/s, 10000 = no limit
    double velocita_deviata = 0;         // m/s of the turnout stretch at the train
    double velocita_rallentamento = 0;   // m/s of the slow-down stretch at the train
    double limite_aggiuntivo_kmh = 0;
    bool chiusura_30 = false;            // a sudden closing holds the train to 30 km/h
    bool controllo_sospeso = false;      // a sudden closing suspends the overspeed check
};

// The ceiling and its overspeed penalty: sets velocita_massima_treno and the standing
// flag, and every 5 s of scene time adds to s.penalita when passengers are carried.
void controllo_velocita(StatoAnteprima& s, StatoGuida& g, const LimitiVelocita& limiti,
                        std::int32_t servizio_viaggiatori);

}  // namespace preview::guida
