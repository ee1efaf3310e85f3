// The cheap questions the renderers ask before drawing: is a point in the field of view, and how sharply the track curves there.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

namespace preview {

// soglia is the tangent of the half view angle; on return it holds that angle. Writes
// lato_visibile, fuori_vista_stretto (narrow margin 0.11 rad) and fuori_vista_largo
// (0.2 rad), and brings angolo_vista into [0, 6.283).
void test_visibile(StatoAnteprima& s, std::int32_t metro, double& soglia);
// The same for point punto of the branch of junction record bivio (narrow margin 0.08 rad).
void test_visibile_bivio(StatoAnteprima& s, std::int32_t bivio, std::int32_t punto, double& soglia);
// Curve class of the track at metro (0, ±1, ±2, ±3, ±8, ±16, ±23, ±30, ±37; negative
// turns right); curva is left alone for metro <= 0.
void test_curva(const StatoAnteprima& s, std::int32_t& curva, std::int32_t metro);
// The same on a junction's branch (classes up to ±23); curva is left alone for punto = 0.
void test_curva_bivio(const StatoAnteprima& s, std::int32_t& curva, std::int32_t punto, std::int32_t bivio);
// Side of a plan point relative to the view axis: ±1 beyond a slope of 1.3, else 0.
void coordinata_visibile(const StatoAnteprima& s, double x, double y, double& esito);

}  // namespace preview
