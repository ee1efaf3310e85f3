// The station families of the mast-and-object pass as profiles: their constants, their dwarf-signal places and the steps of their own.
#pragma once

#include "preview/engine/motore/motore_anteprima.h"

#include <array>
#include <cstdint>

namespace scenario {
struct StazioneScenario;
}

namespace preview::stazioni {

// What a layout code says about the station's shape, as the pass reads it.
struct FormaStazione {
    bool binari_laterali = false;    // four tracks: the side tracks beside the two main ones
    bool senza_segnali = false;      // no departure signals, balises or dwarf signals
    bool cippi_in_stazione = false;  // kilometre posts also inside the station area
};

// A dwarf signal of the station end: its lateral place (m) and the shift of its drawing
// point in units of the observer's projected metre.
struct PostoMarmotta {
    std::int32_t binario = 0;  // station track 1..4; 0 ends the list
    double laterale = 0;
    double spostamento = 0;
};
using PostiMarmotte = std::array<PostoMarmotta, 4>;

struct ProfiloPaloni {
    FormaStazione (*forma)(int codice) = nullptr;
    // The signal gantry drawn where the slice has no masts: beam length and the second
    // post's offset from the left reference (m), four-track and two-track shapes.
    double trave_portale_4 = 0, secondo_palo_4 = 0;
    double trave_portale_2 = 0, secondo_palo_2 = 0;
    // The right edge of the terminus head's back wall from the left reference (m).
    double destra_testa = 0;
    // Dwarf signals: four-track through route, four-track first-track route, two-track.
    PostiMarmotte marmotte_4_corretto{}, marmotte_4_primo{}, marmotte_2{};
    // The side of the passenger building: 0 left-hand form, 1 right-hand form.
    int lato_fabbricato = 0;
    // The whole pass drawn instead when the station position lies in a tunnel cell
    // (none: the open form is drawn there too).
    void (*in_galleria)(StatoAnteprima& s, const ProfiloPaloni& p) = nullptr;
};

// The profile of a family built so far; null for the others.
const ProfiloPaloni* profilo_paloni(PaloniOggetti famiglia);

}  // namespace preview::stazioni
