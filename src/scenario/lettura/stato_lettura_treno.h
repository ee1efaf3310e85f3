// The reader's running state of the train file: counters and profile fills that start afresh at every compile.
#pragma once

#include <cstdint>

namespace scenario {

// A profile fill of the cells: the next cell to fill and the value of the last
// change point read (parametri: the voltage's second byte).
struct RiempimentoCelle {
    long long prossima_cella = 0;
    std::uint8_t valore = 0;
    std::uint8_t parametri = 0;
};

// Each train-section family keeps its counters and running values here; every
// member starts at its start value for each compile (a default-built value).
struct StatoLetturaTreno {
    int numero_stazioni = 0;            // stations stored so far (index 0 is never used)
    int numero_variazioni_sfondo = 0;   // background change points read
    int numero_rotabili = 0;            // towed-stock lines read
    RiempimentoCelle velocita;          // speed limit fill
    RiempimentoCelle aderenza;          // adhesion fill
    RiempimentoCelle tensione;          // voltage fill (tensione, parametri_tensione)
};

}  // namespace scenario
