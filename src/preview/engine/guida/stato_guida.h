// The state of a driving run that the preview's drawing surface keeps beside the preview state: documents, recorder, train panel, supervision.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace preview::guida {

// One sample of the speed recorder, 6 bytes on file (little-endian, no padding).
struct CampioneZona {
    std::int16_t velocita_centesimi = 0;  // |speed| in hundredths of a metre per second
    std::int16_t traccia_distanza = 0;    // distance pen, 0..500, a triangle wave of period 1000 m
    std::uint8_t ora = 0;                 // hour of the start time
    std::uint8_t indicatori = 0;          // cab indications, bit values 1, 2, 4, 8, 16
};

struct StatoGuida {
    // The line's documents (the train's live in the scene state, where the per-run scan
    // of companion files counts them); "" marks a free entry, the filled ones first.
    std::array<QString, 30> elenco_documenti_linea{};
    // The documents whose file names carry "_dmdt"; nothing fills them yet.
    std::array<QString, 20> elenco_documenti_dmdt{};

    // --- Speed recorder ----------------------------------------------------------------
    CampioneZona campione_zona_corrente;
    CampioneZona campione_zona_precedente;
    double distanza_zona = 0;
    double ultimo_orario_zona = 0;
    double ultima_posizione_zona = 0;
    std::int32_t evento_zona = 0;          // 1: mark an event on the next sample
    std::int32_t ora_iniziale = 0;         // hour and minute of the run's start time
    std::int32_t minuti_iniziali = 0;
    std::int32_t grafico_zona_da_salvare = 0;
    QString tipo_mezzo_trazione;  // the selected traction unit type, in capitals

    // --- Supervision ------------------------------------------------------------------
    std::int32_t prericonoscimento_in_attesa = 0;  // a pre-acknowledgement is awaited
    std::int32_t spia_avviso = 0;                  // the cab's warning lamp
    std::array<double, 4> tetti_velocita{};        // m/s, by braked mass
    std::int32_t velocita_massima_treno = 0;       // km/h of the ceiling in force
    double prossimo_controllo_velocita = 0;        // scene time of the next overspeed check
    std::int32_t treno_fermo = 0;                  // below 7 m/s, until above 8 m/s
    // Restrictive signals passed in a row (the approach flag that goes with it is the
    // scene's avvicinamento_segnale).
    std::int32_t segnali_restrittivi = 0;
    // The station whose departure was last seen allowed (0 none).
    std::int32_t stazione_partenza_consentita = 0;
    double ora_codice_180 = 0;                     // when the driver noted a code 180

    // --- Run start ------------------------------------------------------------------
    std::int32_t stato_pl_senza_barriere = 0;
    double ora_superamento_segnale = 0;
    // 1 while the train stands at a stop it has not left yet; a run starts standing.
    std::int32_t movimento_in_stazione = 0;
    std::int32_t riga_base_informazioni_massima = 0;  // nothing raises it: the rows stay at 0

    // --- Information rows of a run that no option of the editor selects ---------------
    std::int32_t mostra_velocita = 0;            // slot 0
    std::int32_t mostra_valori_logica = 0;       // slots 1 to 3
    std::int32_t mostra_pressione_condotta = 0;  // slot 5
    std::int32_t mostra_pressione_cilindri = 0;  // slot 6
    std::int32_t mostra_treno_avanti = 0;        // slot 8, the first option
    std::int32_t mostra_primo_alzamento = 0;     // slot 8 when only this second option is set
    double pressione_primo_alzamento = 0;        // nothing computes it: the driving model would
};

}  // namespace preview::guida
