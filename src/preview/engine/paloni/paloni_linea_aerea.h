// The overhead line: the contact wires of one catenary span, neutral sections with their boards and pieces, and the overpass test.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// Draws the span whose nearer mast stands at metro (a multiple of 50) from the wire ends
// in punti_filo: modo is the number of wires held there (2, 3 or 4).
void disegna_linea_aerea_tratto_neutro(StatoAnteprima& s, std::int32_t metro, std::int32_t modo);
// True when the span would run past the side of the overpass standing in the next cell.
bool cavalcavia_test_no_linea_aerea(const StatoAnteprima& s, std::int32_t metro);

// The boards of a neutral section on each wire; tipo 0 at its start, 1 at its end.
void disegna_cartello_tratto_neutro_sx(StatoAnteprima& s, std::int32_t tipo, std::int32_t posizione, std::int32_t in_stazione);
void disegna_cartello_tratto_neutro_dx(StatoAnteprima& s, std::int32_t tipo, std::int32_t posizione, std::int32_t in_stazione);
void disegna_cartello_tratto_neutro_b1(StatoAnteprima& s, std::int32_t tipo, std::int32_t posizione);
void disegna_cartello_tratto_neutro_b4(StatoAnteprima& s, std::int32_t tipo, std::int32_t posizione);
// The short thick piece over the first 2 m from posizione on each wire.
void disegna_tampone_sx(StatoAnteprima& s, std::int32_t posizione, std::int32_t in_stazione);
void disegna_tampone_dx(StatoAnteprima& s, std::int32_t posizione, std::int32_t in_stazione);
void disegna_tampone_b1(StatoAnteprima& s, std::int32_t posizione);
void disegna_tampone_b4(StatoAnteprima& s, std::int32_t posizione);

}  // namespace preview
