// Catenary mast parts: the junction tests that suppress a plain mast, the insulator, registration arm, stay, far masts and the transition mast.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview::binario {

// A position inside the single-mast stretch of junction record bivio (or of any record).
bool bivio_no_palone(const StatoAnteprima& s, std::int32_t posizione, int bivio);
bool bivio_no_paloneb(const StatoAnteprima& s, std::int32_t posizione);

// The high insulator and its support standing on (x, y); scala in pixels per metre.
void palone1_isolatore_alto(StatoAnteprima& s, std::int32_t x, std::int32_t y, double scala);
// The registration arm hanging from (x, y) toward verso (+1 or −1).
void palone1_poligolazione(StatoAnteprima& s, double x, double y, double scala, double verso);
// The stay from (x, y) with extent (dx, dy).
void palone1_linea_inclinata(StatoAnteprima& s, double x, double y, double dx, double dy);
// A far mast as a beam and an upright of single lines (the upright left out when its
// extents add up to 0); the right side's pair is kept for the left side's call, which
// draws both where the slice has masts on both sides.
void palone1_palone_lontano(StatoAnteprima& s, double x1, double y1, double dx1, double dy1, double x2, double y2,
                            double dx2, double dy2);
void palone1_palone_lontanoa(StatoAnteprima& s, double x1, double y1, double dx1, double dy1, double x2, double y2,
                             double dx2, double dy2);
void palone1_palone_lontanob(StatoAnteprima& s, double x1, double y1, double dx1, double dy1, double x2, double y2,
                             double dx2, double dy2);
// The mast with the long cantilever in the middle of a one/two-track transition; sets
// the contact-wire point 3.
void binari_paloni(StatoAnteprima& s, std::int32_t posizione);
// The type-2 portal whose left leg's top the caller has just projected; sets the
// board boxes' x.
void palone2(StatoAnteprima& s);
// The spans of the second track's wire leaving or joining the first around the
// track-count change point, for the slice at posizione.
void binari_linea_aerea(StatoAnteprima& s, std::int32_t posizione);

}  // namespace preview::binario
