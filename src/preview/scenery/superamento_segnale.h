// The signal-passing test of a driving run: has the train passed a stop signal at danger, and is it time to end the run.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace preview::paesaggio {

// The run values the test reads and keeps from one cycle to the next; owned by the host
// that runs the driving logic. All 0 at the start of a run (the flags and timers from
// distanza_partenza_iniziale to superamento_sospeso are what a run's start clears).
struct StatoSuperamentoSegnale {
    double passo_tempo = 0;                  // length of one cycle, seconds
    double pressione_condotta_generale = 0;  // brake pipe, bar
    double valore_reazione = 0;              // compared with 2.85 by the supervision
    std::int32_t distanza_partenza_iniziale = 0;  // above 0 near the first station: no test
    std::int32_t avvio_in_avanzamento = 0;        // 1: passing authorised at the start
    std::int32_t consenso_superamento_segnale = 0;  // 1: consent to pass a signal at danger
    std::int32_t indicatore_consenso = 0;
    std::int32_t richiesta_ripristino = 0;
    std::int32_t ripristino = 0;
    std::int32_t segnale_superato = 0;       // 1: a signal passed at danger (latched)
    double ora_superamento = 0;              // clock of the first detection
    std::int32_t ora_superamento_registrata = 0;
    std::int32_t esito_superamento = 0;      // 0, or 38 / 92: the text that ends the run
    std::int32_t annota_superamento = 0;
    std::int32_t superamento_annotato = 0;
    double sorveglianza = 0;
    std::int32_t sorveglianza_esclusa = 0;
    std::int32_t superamento_confermato = 0;
    double tempo_sorveglianza = 0;
    double tempo_reazione = 0;
    std::int32_t reazione_rilevata = 0;
    std::int32_t superamento_sospeso = 0;
    double scadenza_superamento = 0;         // clock + 2 s shortly after a passing
    std::int32_t frenatura_apparecchiatura = 0;  // the control equipment brakes: no end meanwhile
};

// What the cycle decided. The test never ends the program: the host ends the run
// with testo (entry voce of the texts table) when termina holds.
struct EsitoSuperamento {
    bool termina = false;
    std::int32_t voce = 0;           // 38 passed at danger, 92 the same under supervision, 42 terminus overrun
    QString testo;
    bool nascondi_comandi = false;   // with 92: the message box and its button go away first
};

// The two aspect codes (ten times a lamp code plus a units digit) of the line signal in
// slot posto of cella; by default the preview's own signal aspect.
using AspettoSegnaleLinea = std::function<std::array<std::int32_t, 2>(StatoAnteprima&, long long cella, int posto)>;
std::array<std::int32_t, 2> aspetto_segnale_linea_anteprima(StatoAnteprima& s, long long cella, int posto);

// One cycle of the test, on the observer's place, the route and the departure-signal
// lamps of the preview state and the run values r.
EsitoSuperamento mt_test_superamento_segnale(StatoAnteprima& s, StatoSuperamentoSegnale& r,
                                             const AspettoSegnaleLinea& aspetto = aspetto_segnale_linea_anteprima);

}  // namespace preview::paesaggio
