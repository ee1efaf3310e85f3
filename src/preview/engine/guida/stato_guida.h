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
};

}  // namespace preview::guida
