// The track bed of the open line: ground, ballast, sleepers, rails and rail tops of one or two tracks from the 85 sample rows.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::stazioni {

// The pieces of the track renderers the open-line bed calls, from the state's hook.
using PezziLettoLinea = PezziLetto;

// Writes the x of every edge of the frame's track-bed buffers, for the observer's track
// and the second track folded onto it by the track-count factor of each sample.
void calcola_letto_linea(StatoAnteprima& s);

// One sample row of a track bed: its distance (tenths of a metre), metre m and fraction,
// the fold factor of the second track, the centre x (pinned off the side for a far
// point out of view) and the scale of a millimetre.
struct Campione {
    double d = 0;
    std::int32_t m = 0;
    double phi = 0;
    double f = 0;
    double x = 0;
    double scala = 0;
};
Campione campione_letto(StatoAnteprima& s, int k);
// Writes sample k of the two line tracks, the ballast, ground and bridge edges.
void scrivi_binari_linea(StatoAnteprima& s, int k, const Campione& c);

// The layers of a bed after its edges are written: how many rails, the near sleepers,
// whether far rail-top pixels are set only for the rails of tracks 1 and 3, and what is
// drawn on the rails (platforms, heads) before the junction's rails.
struct ProfiloLetto;
struct StratiLetto {
    int rotaie;
    bool pixel_solo_binari_1_3;
    void (*traversine)(StatoAnteprima&, const ProfiloLetto*);
    void (*dopo_rotaie)(StatoAnteprima&, const ProfiloLetto*);
    const ProfiloLetto* profilo = nullptr;  // the station family the two hooks serve
};
void disegna_strati_letto(StatoAnteprima& s, const PezziLetto& pezzi, const StratiLetto& strati);

// The whole open-line bed of a frame: the edges, then the ground, the ballast, the
// sleepers, the rails and the rail tops, with the pieces between them.
void disegna_m_t_r(StatoAnteprima& s, const PezziLettoLinea& pezzi);

}  // namespace preview::stazioni
