// The signal values of the scene logic: the aspect of the signal being drawn, the departure signals of the current station, the passing permissions and the cab code.
#pragma once

#include <array>
#include <cstdint>

namespace preview {

// Lamps of one departure signal (one track of the current station).
struct SegnalePartenza {
    int lampada_1 = 0;
    int lampada_2 = 0;
    int lampada_3 = 0;
    int rappel = 0;
};

// Reached as s.segnali; the scene logic writes it and the signal drawers read it.
struct StatoSegnali {
    std::int32_t aspetto_lampada_1 = 0;
    std::int32_t aspetto_lampada_2 = 0;
    std::int32_t aspetto_lampada_3 = 0;
    std::int32_t segnale_aperto = 0;
    std::int32_t marmotta_linea_sinistra = 0;
    std::int32_t marmotta_linea_destra = 0;
    std::array<SegnalePartenza, 6> segnali_partenza{};  // tracks 1..5
    std::array<std::int32_t, 6> marmotte_partenza{};    // tracks 1..5
    std::int32_t segnale_partenza_assegnato = 0;
    std::int32_t consenso_superamento = 0;
    std::int32_t consenso_superamento_con_arresto = 0;
    std::int32_t avvio_acceso = 0;
    std::int32_t codice_ripetizione = 0;
    std::int32_t fase_prova_freno = 0;
    std::int32_t prova_freno_completata = 0;
    std::int32_t segnale_cercato_trovato = 0;   // next-signal search of the signal logic
    std::int32_t segnale_cercato_posizione = 0;
};

}  // namespace preview
