// The values of the station scene renderers that outlive one call: the sub-structure of the preview state this library owns.
#pragma once


#include <array>
#include <cstdint>

namespace preview::stazioni {

// The frame values of a station bed, left after its loop for the platforms and for the
// station heads and masts that read the shifts.
struct StatoStazioni {
    std::int32_t stazione_iniziata = 0;  // a station sample was met in this frame
    std::int32_t curva_stazione_calcolata = 0;
    std::int32_t curva_stazione = 0;
    double scostamento_corretto_tracciato = 0;  // s1: shift of the through-track pair (mm)
    double scostamento_primo_binario = 0;       // s2: shift of the first-track pair (mm)
    double x_riferimento_stazione = 0;
};

}  // namespace preview::stazioni
