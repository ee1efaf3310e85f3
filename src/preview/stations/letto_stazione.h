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
    solo_precedente,  // only the exit crossover of the previous station (where it has one), also on single track
};

// How a family finishes its bed after the rails: the terminus head and the raised platforms.
enum class Testa : std::uint8_t {
    nessuna,
    due_binari_dopo,  // the two-track head, after the platforms
    sette_prima,      // the seven-track head, before the platforms
};
enum class Rialzati : std::uint8_t {
    nessuno,
    per_stati,     // one or both as the rows completed them (both unless the record reduces them)
    codici_52_53,  // the first one, only for layouts 52 and 53
};

// What one track-bed family does differently from the others.
struct ProfiloLetto {
    LettoBinario famiglia;
    bool apertura_stazione;      // the second track opens around the station on single track
    Comunicazioni comunicazioni;
    bool traversine_23;          // near sleepers of the 23 kind
    bool binario_unico;          // a single-track layout: the near sleepers of the second track fold onto the first
    bool pixel_solo_binari_1_3;  // far rail-top pixels only of the rails of tracks 1 and 3
    bool test_curva;             // the curve of the station is measured at its first sample
    int rotaie;                  // rails, rail tops and far groups drawn (8 or 14)
    bool sette_binari;           // tracks 5-7 outside as copies of track 2, their far bands and joint
    bool marciapiedi_in_galleria_nascosti;
    bool larghezze_fermata;      // the halt's platform widths from its code; each drawn only if wide
    Testa testa;
    Rialzati rialzati;
};

const ProfiloLetto& profilo_letto(LettoBinario famiglia);

// Writes the x of every edge of the station bed buffers for the current station record.
void calcola_letto_stazione(StatoAnteprima& s, const ProfiloLetto& p);

// The whole station bed of a frame: edges, ground, ballast, sleepers, rails, rail tops.
void disegna_letto_stazione(StatoAnteprima& s, const PezziLetto& pezzi, const ProfiloLetto& p);

}  // namespace preview::stazioni
