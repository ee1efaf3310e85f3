// The one place the renderer libraries plug into the engine: their drawers, their per-run and per-frame resets, their own state.
#pragma once

#include "preview/engine/motore/motore_anteprima.h"
#include "preview/engine/motore/stato_anteprima.h"
#include "preview/engine/paloni/paloni_disegnatori.h"
#include "preview/engine/scena/scena_collegamenti.h"

namespace preview {

// Every hook of the engine, handed to each renderer library's one installer:
//
//     void binario::installa_binario(Installazione& in);      // preview/track
//     void stazioni::installa_stazioni(Installazione& in);    // preview/stations
//     void paesaggio::installa_paesaggio(Installazione& in);  // preview/scenery
//
// AnteprimaScenario installs the scene logic first, then these three in that order.
// The engine knows none of them. A library may draw with another's primitives as long
// as the links keep without a cycle (today stations -> track -> scenery: the station
// track beds draw with the track's rail polylines and ground strips, the signals with
// the scenery's signal-head parts); what a library needs drawn at its own steps by
// another comes through a hook of the engine (as the pieces of the track beds do).
// Inside its installer a library:
//   - fills the single hooks it owns (one owner each; a later installer would overwrite):
//         in.passi.letti[static_cast<std::size_t>(LettoBinario::stazione7)] = ...;  // the driver's passes
//         in.disegnatori.disegna_oggetto = ...;       // the lineside drawers of the mast pass
//         in.collegamenti.montagna_vicina = ...;      // the procedures the scene logic calls
//         in.stato.riempi_segmenti_linee = ...;       // the fills and steps the engine calls
//         in.stato.pezzi_letto.bivio_rotaie = ...;    // the junction pieces the track beds call
//   - adds to a list hook (an ElencoPassi; every entry runs, in installation order):
//         in.collegamenti.stabilizza_strutture_per_editor.aggiungi(...);
//   - registers its per-run reset (run after the scene logic's, when a run is prepared):
//         in.passi.azzera_stato_percorso.aggiungi([](StatoAnteprima& s) { s.binari.azzera(); });
//   - registers its per-frame reset (run after the engine's own, before each background):
//         in.passi.azzera_stato_fotogramma.aggiungi([](StatoAnteprima& s) { ... });
//   - keeps its own values in its sub-structure of the state, defined in its own folder
//     and made by its installer:
//         binario::StatoTraccia& t = s.binari.prendi();
struct Installazione {
    scenario::ModelloPercorso& modello;  // the route, whose junction cache the drawers fill
    StatoAnteprima& stato;
    PassiAnteprima& passi;
    DisegnatoriLinea& disegnatori;
    CollegamentiScena& collegamenti;
};

}  // namespace preview
