// The track bed of a station: four tracks (the observer's, the folded second, and the two crossover tracks before and after the station), drawn by the layout family's profile.
#pragma once

#include "preview/engine/motore/motore_anteprima.h"
#include "preview/engine/motore/stato_anteprima.h"

namespace preview::stazioni {

struct Campione;

// Which crossover tracks a family lays beside the station.
enum class Comunicazioni : std::uint8_t {
    da_record,        // where the station record says it has them
    sempre,           // every station of the family
    nessuna,          // never: the crossover tracks lie on the line tracks
    solo_precedente,  // only the exit crossover of the previous station, also on single track
};

// What one track-bed family does differently from the others.
struct ProfiloLetto {
    bool apertura_stazione;      // the second track opens around the station on single track
    Comunicazioni comunicazioni;
    bool traversine_23;          // near sleepers of the 23 kind
    bool pixel_solo_binari_1_3;  // far rail-top pixels only of the rails of tracks 1 and 3
    double margine;              // station samples this far outside the area (0 or 50 m)
    bool margine_da_classe;      // the margin is 50 m only for the station class below
    int classe_con_margine;
    bool test_curva;  // the curve of the station is measured at its first sample
    // Writes a sample of the station area (null: the line tracks run straight through).
    void (*campione)(StatoAnteprima&, int, const Campione&);
};

const ProfiloLetto& profilo_letto(LettoBinario famiglia);

// Writes the x of every edge of the station bed buffers for the current station record.
void calcola_letto_stazione(StatoAnteprima& s, const ProfiloLetto& p);

// The whole station bed of a frame: edges, ground, ballast, sleepers, rails, rail tops.
void disegna_letto_stazione(StatoAnteprima& s, const PezziLetto& pezzi, const ProfiloLetto& p);

}  // namespace preview::stazioni
