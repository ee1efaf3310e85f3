// What the station-row tests share: the station they lay out and the easing of a track's opening.
#pragma once

#include <cmath>

namespace prova_stazione {

// The station of the row tests, from its first to its last metre.
inline constexpr int inizio = 1300;
inline constexpr int fine = 1600;

// The easing of a track's lateral opening over its ramp, 0 at the start and 1 at the end.
inline double r01(double u) { return std::pow(u, 2 - 2 * u); }

}  // namespace prova_stazione
