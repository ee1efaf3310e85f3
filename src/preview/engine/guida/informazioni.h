// The information rows a driving run writes over the frame picture, and its stop and departure messages.
#pragma once

#include "preview/engine/guida/stato_guida.h"
#include "preview/engine/guida/supervisione.h"
#include "preview/engine/motore/stato_anteprima.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace preview::guida {

// The stopping-point distance of the current station into s.scena.distanza_punto_fermata
// (valore_nessuno while the train is not slowly inside a station).
void mt_calcola_d_punto_fermata_stazione(StatoAnteprima& s, std::int32_t numero_rotabili_rimorchiati);

// The enabled information rows as (slot, text): speed, ceiling, distance to the signal
// in sight, stop time, gradient, the two pressures, kilometre value, train ahead.
std::vector<std::pair<int, QString>> righe_informazioni(StatoAnteprima& s, const StatoGuida& g);
// Writes them on the frame picture, 20 pixels a slot from riga_base_informazioni, x 10 to 180.
void scrivi_informazioni(StatoAnteprima& s, const StatoGuida& g);

// The state of the stop at the current station.
enum class StatoFermata : std::uint8_t {
    nessuna,        // no stop at a station in reach
    avvicinamento,  // running in towards the stopping point
    attesa,         // standing, the departure not allowed yet (or the brake test going on)
    partenza,       // the departure allowed: standing, or pulling out past the stopping point
};
StatoFermata stato_fermata(const StatoAnteprima& s);

// The stop and departure messages (one or two rows, top first); the departure prompt
// blinks on orologio_sistema (seconds since midnight) while the train stands.
std::vector<QString> righe_fermata_partenza(StatoAnteprima& s, const PorteTreno& porte,
                                            double orologio_sistema);
// Works out the stopping distance, then writes the messages centred in the band x 400
// to 600 of the frame picture, 20 pixels a row from riga_base_informazioni; near a
// coupling and after it nothing is written.
void scrivi_informazioni_fermata_partenza(StatoAnteprima& s, const PorteTreno& porte,
                                          std::int32_t numero_rotabili_rimorchiati, double orologio_sistema);

}  // namespace preview::guida
