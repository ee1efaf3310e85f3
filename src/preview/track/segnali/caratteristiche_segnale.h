// Side features of light signals: the boards and indicators that hang under a line signal's or a departure signal's lamps.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"
#include "preview/track/stato_traccia.h"

namespace scenario {
struct OggettoCella;
}

namespace preview::binario {

// The fifteen features of one signal side, as the compile packs them into a slot's four
// values; every value folded into its range.
struct CaratteristicheSegnale {
    int numero_sg = 0;              // number on the information board, 0 none
    int scritta_d_sg = 0;           // 1: a "d" follows the number
    int lettera_p_sg = 0;           // 0 none, 1 "P" plate, 2..13 permissive letter and state
    int itinerario_sg = 0;          // itinerary number, 0 no board, 19 a board without number
    int triangolo_sg = 0;           // 0 none, 1 triangle, 2 triangle with "60"
    int avanzamento_sg = 0;         // advance indicator: 0 none, 1 unlit, 2 lit, 3 flashing
    int avvio_sg = 0;               // start indicator, the same codes
    int colore_tabella_pp_sg = 0;   // inner/outer board: 0 none, 1 protection, 2 departure colours
    int scritta_tabella_pp_sg = 0;  // 0 "EST.", 1 "INT.", 2..5 "INT." over "N.1".."N.4"
    int prog_km_sg = 0;
    int pl_protetti_sg = 0;         // 0 none, 1 "PL", 2..4 the digit and "PL"
    int scritta_km_sg = 0;          // 1: "Km " before the kilometre position
    int scritta_rossa_sg = 0;       // 1: the kilometre position in red
    int prog_m_sg = 0;
    int scritta_bis_ter_sg = 0;     // 0 none, 1 "Bis", 2 "Ter"
};
CaratteristicheSegnale decodifica_caratteristiche(const scenario::OggettoCella& o);

// The side features of the line signal of cell cella (lato 0: the left signal's slot, any
// other: the right one's), stacked down from punto_schermo_y on the pole line
// punto_schermo_x; leaves punto_schermo_y below the last feature. The left signal's
// itinerary number and indicator follow segnale_aperto, which a left signal without a lit
// indicator clears.
void disegna_segnale_altre_caratteristiche(StatoAnteprima& s, StatoTraccia& t, long long cella, bool galleria,
                                           int lato);

// The same stack for the departure signal of a station track (its slot in cell cella), in
// daylight colours, with the brake-test lights of a track that has them; aspetto_1 and
// aspetto_2 are the codes its lamps 1 and 2 show.
void disegna_segnale_partenza_altre_caratteristiche(StatoAnteprima& s, StatoTraccia& t, long long cella,
                                                    int aspetto_1, int aspetto_2);

}  // namespace preview::binario
