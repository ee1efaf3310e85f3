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
    bool lato_destro = false;        // name boards and passenger building on the right
};

// A dwarf signal of the station end: its lateral place (m, plus pixel pixels at the
// observer's scale) and the shift of its drawing point in units of that scale.
struct PostoMarmotta {
    std::int32_t binario = 0;  // station track 1..4; 0 ends the list
    double laterale = 0;
    double spostamento = 0;
    double pixel = 0;
};
using PostiMarmotte = std::array<PostoMarmotta, 4>;

// How the masts and wires of the station area are laid out.
enum class FormaPali : std::uint8_t {
    quattro_fili,  // four wires over a four-track station, its masts outside the side tracks
    tre_fili,      // three wires, the left mast's second arm over the third track
    un_binario,    // one station track on the line: the open line's masts and wires
    sette_binari,  // the four wires of layout 24 with the portals of the wide stations
};

// The wide stations (layouts 1-8, 41-48, 51-54): the four-wire form with the right mast
// reaching over the station tracks, and these parts of their own.
struct Sette {
    bool portali_esterni = false;  // intermediate and outer portals, the outer tracks' wires, signal group 5
    bool testate = false;          // the end masts 2.76 m wider, with their head wires and parts
    bool campata_quattro = false;  // four wires over the observer all through the station, never more
};

// The constants of the three-wire layouts: the left gantry's offsets, the left
// supports' and signals' places from the left mast, and the gantry drawn where the
// signal slice has no masts (column, beam start, beam length from the left mast).
struct TreFili {
    double G1 = 0, G2 = 0;
    double sostegno_1 = 0, sostegno_2 = 0;
    double segnale_1 = 0, segnale_2 = 0;
    double colonna_portale = 0, inizio_trave = 0, trave = 0;
    // The end corrections of the 2360 and bu260 layouts: the left mast moved over the
    // crossover at the area ends, with its extra insulator, arm and wire.
    bool testate = false;
    // Single track (bu2, bu260): one row of masts between the two station tracks, no
    // right mast; where the signal slice has no masts two posts, each with a short bar
    // (foot x, bar start, bar length from the mast).
    bool binario_unico = false;
    std::array<std::array<double, 3>, 2> pali_segnali{};
};

struct ProfiloPaloni {
    FormaStazione (*forma)(int codice) = nullptr;
    FormaPali pali = FormaPali::quattro_fili;
    TreFili tre{};
    Sette sette{};
    // The signal gantry drawn where the slice has no masts: beam length and the second
    // post's offset from the left reference (m), four-track and two-track shapes.
    double trave_portale_4 = 0, secondo_palo_4 = 0;
    double trave_portale_2 = 0, secondo_palo_2 = 0;
    // The right edge of the terminus head's back wall from the left reference (m).
    double destra_testa = 0;
    // Dwarf signals of a station with tracks beside the line's (through route, first-track
    // route), of a two-track one and of a two-track one inside a tunnel.
    PostiMarmotte marmotte_corretto{}, marmotte_primo{}, marmotte_2{}, marmotte_2_galleria{};
    // The family has a form of its own for a station whose position lies in a tunnel
    // cell: no signal supports, gantry or open-air building, the signals of tracks 2 and 3
    // hung lower, and the platform, name boards and building repainted for the tunnel.
    bool forma_galleria = false;
    // Its signal heads from the left mast (m across, m down, pixels added to both) and
    // whether their lamps fade toward black; its building's face and back (m left of the
    // centre line) and the distance of the far end up to which it is not drawn.
    double segnale_galleria_x = 0, segnale_galleria_y = 0, segnale_galleria_pixel = 0;
    bool dischi_galleria = false;
    double faccia_galleria = 0, retro_galleria = 0, limite_galleria = 0;
};

// The profile of a family built so far; null for the others.
const ProfiloPaloni* profilo_paloni(PaloniOggetti famiglia);

}  // namespace preview::stazioni
