// The lineside drawers the mast pass and the overhead line call: track count, junction masts, mast parts, boards, objects, tunnels, rain.
#pragma once

#include <cstdint>
#include <functional>

namespace preview {

struct StatoAnteprima;

// Filled by the renderers of the lineside objects; an empty entry draws nothing (and
// an empty bivio_no_paloneb answers false).
struct DisegnatoriLinea {
    using Passo = std::function<void(StatoAnteprima&)>;
    using PassoMetro = std::function<void(StatoAnteprima&, std::int32_t metro)>;

    std::function<bool(const StatoAnteprima&, std::int32_t metro)> bivio_no_paloneb;
    Passo disegna_bivio_paloni;

    // First-type mast parts (pixels; l = projected width per metre).
    std::function<void(StatoAnteprima&, std::int32_t x, std::int32_t y, double l)> palone1_isolatore_alto;
    std::function<void(StatoAnteprima&, double x, double y, double dx, double dy)> palone1_linea_inclinata;
    std::function<void(StatoAnteprima&, double x, double y, double l, double verso)> palone1_poligolazione;
    // A distant first-type mast: bracket x, y, length, thickness; mast x, y, width, height.
    using PaloneLontano = std::function<void(StatoAnteprima&, double, double, double, double, double, double, double, double)>;
    PaloneLontano palone1_palone_lontanoa;  // right side
    PaloneLontano palone1_palone_lontanob;  // left side
    Passo palone2;
    PassoMetro binari_paloni;
    PassoMetro binari_linea_aerea;

    // A neutral-section board, its lower middle at pixel (x, y); tipo 0 start, 1 end.
    std::function<void(StatoAnteprima&, std::int32_t tipo, std::int32_t x, std::int32_t y, std::int32_t posizione)>
        disegna_cartello_tratto_neutro;

    std::function<void(StatoAnteprima&, std::int32_t cella)> disegna_tavola;
    std::function<void(StatoAnteprima&, std::int32_t cella)> disegna_oggetto;
    std::function<void(StatoAnteprima&, std::int32_t metro, std::int32_t lato)> disegna_cippo;
    Passo cavalcavia_ridisegna_rotaie_sopra;
    Passo galleria_prospettiva;
    PassoMetro disegna_montagna;
};

// The lineside drawers the scene logic holds, an empty set when none is linked.
const DisegnatoriLinea& disegnatori_linea(const StatoAnteprima& s);

// Calls a drawer when it is set.
template <typename F, typename... A>
void chiama_disegnatore(const F& f, StatoAnteprima& s, A... a) {
    if (f) f(s, a...);
}

}  // namespace preview
