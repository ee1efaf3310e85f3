// The 50 m slices of the view, far to near: entering one (the slice state the drawers fade with), the overpass stretch, and the fifteen slots of a slice's cell.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"
#include "scenario/modello/modello_percorso.h"

#include <cstdint>
#include <span>

namespace preview {

// The slices a mast-and-object pass draws, far to near: from the multiple of 50 m at or
// below metro_corrente + distanza_disegno down to the last multiple of 50 m at least 6 m
// beyond metro_corrente; osservatore is the slice after the last, the observer's own span.
struct FetteVista {
    std::int32_t prima = 0;
    std::int32_t osservatore = 0;

    struct Iteratore {
        std::int32_t metro;
        std::int32_t operator*() const { return metro; }
        Iteratore& operator++() {
            metro -= 50;
            return *this;
        }
        bool operator!=(const Iteratore& altro) const { return metro != altro.metro; }
    };
    Iteratore begin() const { return {prima}; }
    Iteratore end() const { return {osservatore}; }
};
FetteVista fette_vista(const StatoAnteprima& s);

// Enters the slice at metre m: metro_in_esame, distanza_in_esame (from the observer),
// distanza_in_esame_intera (from the observer's whole metre) and distanza_oggetto, the
// values every drawer of the slice fades and sizes with.
void entra_fetta(StatoAnteprima& s, std::int32_t metro);

// The overpass stretch the fading darkens under (both 0: none).
void imposta_tratto_cavalcavia(StatoAnteprima& s, std::int32_t inizio, std::int32_t fine);

// The fifteen slots of cell n in slot order (the order the compiler stored them); a cell
// outside the route has only free slots.
std::span<const scenario::OggettoCella, scenario::numero_posti_cella> posti_cella(const StatoAnteprima& s,
                                                                                   long long n);

}  // namespace preview
