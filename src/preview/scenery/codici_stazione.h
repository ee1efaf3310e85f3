// What a station's layout code says about it: terminus, layouts whose end differs, class of its boards.
#pragma once

#include <cstdint>

namespace preview::paesaggio {

// Terminus layouts: the tracks end at the platforms.
constexpr bool stazione_di_testa(int codice) {
    return codice == 5 || codice == 6 || codice == 45 || codice == 46 || codice == 61 || codice == 62;
}
// Layouts whose passenger buildings are counted back from the end of the station area.
constexpr bool fabbricati_da_fine_stazione(int codice) {
    return codice == 7 || codice == 8 || codice == 47 || codice == 48;
}
// Layouts whose passenger buildings stand around the station's own position (the
// terminus layouts); the others' stand 100 m beyond it.
constexpr bool fabbricati_su_posizione(int codice) { return stazione_di_testa(codice); }
// Layouts whose end is laid out differently (the signal-passing test keeps testing ahead there).
constexpr bool variante_fine_stazione(int codice) {
    return (codice >= 25 && codice <= 28) || (codice >= 121 && codice <= 128);
}
// The station's class: 1 for 1-8, 11, 12; 2 for 41-48, 51-54; 3 for 71-76, 91, 92;
// 4 for 81-86, 101, 102; 0 for every other code.
constexpr int classe_stazione(int codice) {
    if ((codice >= 1 && codice <= 8) || codice == 11 || codice == 12) return 1;
    if ((codice >= 41 && codice <= 48) || (codice >= 51 && codice <= 54)) return 2;
    if ((codice >= 71 && codice <= 76) || codice == 91 || codice == 92) return 3;
    if ((codice >= 81 && codice <= 86) || codice == 101 || codice == 102) return 4;
    return 0;
}

}  // namespace preview::paesaggio
