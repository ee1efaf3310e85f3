// The scene state of the preview's logic that no renderer draws from: event times, delays, sudden closing, cab-code bookkeeping, per-run tables.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace preview {

class FinestraTimer;
struct CollegamentiScena;
struct DisegnatoriLinea;

// "None" of the event times: the event has not happened.
inline constexpr double evento_mai = 1000000.0;
// The closing time of a sudden closing armed without a delay.
inline constexpr double chiusura_senza_tempo = 10000000.0;

// One speed stretch of the per-run tables.
struct TrattoVelocita {
    std::int32_t inizio = 0;
    std::int32_t fine = 0;
    std::uint8_t velocita = 0;  // units of 5 km/h
};
inline constexpr int numero_tratti_velocita = 101;  // record 0 stays empty

// A target of the cab-signal code ahead of the observer.
struct ObiettivoCodice {
    std::int32_t posizione_obiettivo = 0;
    std::int32_t codice_obiettivo = 0;
    std::int32_t obiettivo_fisso = 0;  // 1 for a fixed restriction, 0 for a signal or a station
};

// A turnout zone the train is over; free while inizio_zona is 0.
struct ZonaScambi {
    double inizio_zona = 0;
    double fine_zona = 0;
};

// A delayed scenario sound (one per sound slot 1..30).
struct RitardoSuono {
    std::int32_t in_attesa = 0;
    std::int32_t dati_suono = 0;
    std::int32_t ritardo = 0;  // milliseconds; the interval of the slot's timer
    std::int32_t altri_dati = 0;
};

// The stop values last taken from a station by the random stop time; 0 until one is met.
struct StatoSosta {
    std::int32_t sosta_minima = 0;
    std::int32_t sosta_massima = 0;
};

struct StatoScena {
    // Links to the timer window, to the procedures of the other parts of the preview
    // and to the lineside drawers; set by ScenaAnteprima.
    FinestraTimer* timer = nullptr;
    const CollegamentiScena* collegamenti = nullptr;
    const DisegnatoriLinea* disegnatori = nullptr;

    // --- Event times (seconds of the scene clock) --------------------------------------
    double ora_segnale_700 = evento_mai;
    double ora_segnale_250 = evento_mai;
    double ora_ingresso_stazione = evento_mai;
    double ora_posizione_stazione = evento_mai;
    double ora_fermata_stazione = 0;
    double ora_marmotta_150 = evento_mai;

    // --- Departure signals and dwarfs of the current station ---------------------------
    std::int32_t ritardo_marmotta_scaduto = 0;
    std::int32_t orario_partenza_raggiunto = 0;
    std::int32_t secondi_iniziali = 0;  // seconds since the run started: the clock stands still
    double tempo_sosta = 0;             // stop time of a driving run; nothing counts it down here
    StatoSosta sosta_casuale;           // kept from run to run, as the program keeps it
    // 1 while the observer is at the entry of the current station and the dwarf signals'
    // procedure has taken the stop time there: one stop time per entry.
    std::int32_t sosta_marmotte_iniziata = 0;

    // --- Approach to a signal (read by the speed supervision of driving runs) ----------
    std::int32_t avvicinamento_segnale = 0;
    std::int32_t punto_avvicinamento = 0;
    std::int32_t stato_avvicinamento = 0;

    // --- Sudden closing of a signal ------------------------------------------------------
    std::int32_t chiusura_armata = 0;
    double attesa_chiusura = 0;
    double attesa_riapertura = 0;
    std::int32_t fase_chiusura = 0;
    std::int32_t fine_chiusura_1 = 0;
    std::int32_t fine_chiusura_2 = 0;
    std::int32_t fine_chiusura_3 = 0;
    double attesa_documento = 0;
    std::int32_t documento_in_corso = 0;

    // --- Cab-signal code --------------------------------------------------------------
    double fine_assenza_codice = 0;
    std::vector<ObiettivoCodice> obiettivi_codice;  // rebuilt on every pass
    std::int32_t codice_cabina = 0;
    double inizio_cambio_codice = 0;
    std::int32_t stato_riconoscimento = 0;
    std::int32_t riconoscimento_richiesto = 0;  // the companion flag of stato_riconoscimento
    double ora_cambio_permissivo = 0;
    double ora_richiesta_riconoscimento = 0;
    double scadenza_frenatura = evento_mai;
    double scadenza_riconoscimento = evento_mai;
    std::int32_t frenatura_ritardata = 0;
    std::int32_t frenatura_seconda = 0;
    std::int32_t treno_riposizionato = 0;
    std::int32_t segnale_superato = 0;  // raised by the signal-passing test of driving runs only
    double conto_partenza = 0;          // departure countdown of driving runs: 0 here
    double distanza_punto_fermata = 0;

    // --- Stations, turnouts ------------------------------------------------------------
    std::int32_t stazione_entro_2000 = 0;
    std::array<ZonaScambi, 3> zone_scambi{};

    // --- Placing of the train at a run's start -----------------------------------------
    std::int32_t treno_partito = 0;  // 1 once the run has started (asked so, or the train moves)
    double ora_prova_freno = 0;      // when the brake test's current stage began

    // --- Uncoupling (stage 0: no path of the editor starts it) -----------------------
    std::int32_t stato_taglio = 0;

    // --- End of a manoeuvre ------------------------------------------------------------
    // Raised to 1 when a coupling has ended; above 0.5 the drive's stop and departure
    // texts are no longer written. A new run starts it at 0 again.
    double fine_manovra = 0;

    // --- Train configuration values the tables read ------------------------------------
    std::int32_t composizione_speciale = 0;

    // --- Mast-type table bookkeeping ---------------------------------------------------
    std::int32_t cursore_memorizza_paloni = 0;
    std::int32_t cursore_stabilizza_paloni = 0;
    double ora_scansione_paloni = 0;  // seconds since midnight of the last full scan

    // --- Per-run tables ------------------------------------------------------------------
    std::array<TrattoVelocita, numero_tratti_velocita> tratti_velocita_deviata{};
    std::array<TrattoVelocita, numero_tratti_velocita> tratti_rallentamento{};
    std::int32_t cursore_velocita_deviata = 0;
    std::int32_t cursore_rallentamenti = 0;
    std::int32_t velocita_deviata = 0;
    std::int32_t riduzione_anticipata = 0;
    std::array<QString, 100> file_messaggi{};
    std::array<QString, 60> file_moduli{};
    std::array<QString, 100> file_suoni{};
    std::array<QString, 100> file_immagini{};
    std::array<QString, 60> elenco_documenti{};

    // --- Scene pictures ----------------------------------------------------------------
    // The picture-store slot (1..20) holding the picture of each kind-71 slot, at
    // cell × 15 + slot; 0 = not loaded. Kept here rather than in the route model, which
    // the preview only reads.
    std::vector<std::uint8_t> immagini_celle;

    // --- Sounds ----------------------------------------------------------------------------
    std::array<RitardoSuono, 31> ritardi_suoni_scenario{};  // slots 1..30
    // The preview makes no sound: the names of the sounds that would play, in order.
    QStringList suoni_eseguiti;
};

}  // namespace preview
