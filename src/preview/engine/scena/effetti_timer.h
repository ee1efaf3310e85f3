// The one-shot timers of the hidden timer window: the delays of the scene logic, each firing once after its interval.
#pragma once

#include "preview/engine/motore/servizi_anteprima.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace preview {

// The timers some path of the editor can start or stop. The window's other timers
// belong to driving runs and have nothing that starts them here.
enum class TimerScena : std::uint8_t {
    ritardo_ac_frenatura,      // Timer_ritardo_ac_frenatura, 1200 ms
    ritardo_marmotta_segnale,  // Timer_ritardo_marmotta_segnale, 3000 ms: departure signals take their aspect
    aggancio_meccanico,        // timer_aggancio_meccanico, 15000 ms
    aggancio_pneumatico,       // timer_aggancio_pneumatico, 15000 ms
    aggancio_fine,             // timer_aggancio_fine, 30000 ms
    aggancio_errore,           // Timer_aggancio_errore, 3000 ms
    taglio_scarica1,           // Timer_taglio_scarica1, 40000 ms
    taglio_scarica2,           // Timer_taglio_scarica2, 30000 ms
    taglio_sgancio_maglia,     // Timer_taglio_sgancio_maglia, 30000 ms
    mt_fermata_treno,          // Timer_mt_fermata_treno, 500 ms
};
inline constexpr int numero_timer_scena = 10;
// Timer_suono_scenario_start(1..30): one per delayed scenario sound.
inline constexpr int numero_timer_suoni = 30;

// The interval a timer is built with, in milliseconds.
int intervallo_predefinito(TimerScena timer);

// The window of timers. Enabling (re)starts a timer's interval; disabling cancels a
// pending tick. A tick reaches the handler given at construction, between other
// handlers on the one user-interface thread.
class FinestraTimer {
public:
    using Gestore = std::function<void(TimerScena)>;
    using GestoreSuono = std::function<void(int indice)>;

    FinestraTimer(FabbricaTemporizzatori& fabbrica, Gestore gestore, GestoreSuono gestore_suono = {});

    void abilita(TimerScena timer);
    void disabilita(TimerScena timer);
    bool abilitato(TimerScena timer) const;
    void imposta_intervallo(TimerScena timer, int millisecondi);
    int intervallo(TimerScena timer) const;

    // The scenario-sound timers, indice 1..30.
    void abilita_suono(int indice, int millisecondi);
    void disabilita_suono(int indice);
    bool suono_abilitato(int indice) const;

private:
    struct Voce {
        std::unique_ptr<Temporizzatore> temporizzatore;
        int intervallo = 0;
    };
    std::array<Voce, numero_timer_scena> timer_;
    std::array<std::unique_ptr<Temporizzatore>, numero_timer_suoni + 1> suoni_;
    Gestore gestore_;
    GestoreSuono gestore_suono_;
};

}  // namespace preview
