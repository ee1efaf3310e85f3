// The fills of the track bed: bands and quadrilaterals drawn as one-pixel rows, and rails thickened by narrowed outlines.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::binario {

// Fills numero closed outlines of punti_per_contorno points (from index inizio of each
// outline) row by row in the pen colour, the rows between two sample rows interpolated,
// then draws each outline.
void riempi_contorni(StatoAnteprima& s, int punti_per_contorno, const PuntoGdi* punti, int numero, int inizio);

// The first numero rail outlines of 170 points of the rail buffer, each drawn and then
// redrawn narrowed by a pixel a side until it is as wide as its nearest sample; the
// outlines are left narrowed.
void disegna_linee_binari(StatoAnteprima& s, int numero);

// Fills numero quadrilaterals (top-left, top-right, bottom-right, bottom-left, with
// horizontal top and bottom edges) in the pen colour with zig-zag rows.
void riempi_quadrilateri(StatoAnteprima& s, const PuntoGdi* quadrilateri, int numero);

// Appends to the row pairs at k the pair (a, b) of a sample row g screen rows below the
// previous pair, with the g − 1 rows between interpolated (g of 2 to 4; any other g adds
// the pair alone); returns the new k, or k when the rows would not fit in capienza.
int aggiungi_riga_campione(PuntoGdi* righe, int k, int capienza, std::int32_t a, std::int32_t b, int g);

// The rail outlines of the track beds: 14 of 170 points.
inline PuntoGdi* punti_rotaie(StatoAnteprima& s) { return s.poligoni_fascia_b.data(); }

}  // namespace preview::binario
