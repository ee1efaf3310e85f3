// Lateral offsets of the contact wires at the start of the nearest span in station layouts, keyed by curve class: constant tables only.
#pragma once

#include <cstdint>

namespace preview::paesaggio {

// The fifteen tables of four offsets, named by the layouts and the section that use them
// (ingresso: first or second section of the station, uscita and fn3xx/fn4xx: the section
// near its end, st: a section strictly inside; b1: the train takes the first track,
// b2: it runs through).
enum class TabellaScostamenti : std::uint8_t {
    fnvdingresso_23_b2,
    fnvdingresso_23_b1,
    fnvdingresso_23_2b1,
    fnvdingresso_2360_b2,
    fnvdingresso_2360_b1,
    fnvdingresso_2360_2b1,
    fnvduscita_2360_b1,
    fnvdingressob2,
    fnvdingressob1,
    fnvdingresso2b2,
    fnvdingresso2b1,
    fnvdst_23_b2,
    fnvdst_23_b1,
    fnvdstb2,
    fnvdstb1,
};

// The four tables of one offset each: fn301 and fn302 for the second wire, fn401 and
// fn402 for the fourth.
enum class ScostamentoSingolo : std::uint8_t { fn301, fn401, fn302, fn402 };

// The row of a curve class: 0 for every class above 20, then one row each for 16, 8, 3,
// 2, 1, 0, -1, -2, -3, -8, -16, and 12 for any other value (between 4 and 20 too).
int riga_classe_curva(std::int32_t classe);

// Writes the offsets (metres from the route centre line) that the table holds for the
// class into o1..o4; a table of three offsets leaves o4 as the caller gave it.
void scostamenti_sezione(TabellaScostamenti tabella, std::int32_t classe, double& o1, double& o2, double& o3,
                         double& o4);

// The one offset of a single-offset table for the class, in metres.
double scostamento_singolo(ScostamentoSingolo tabella, std::int32_t classe);

}  // namespace preview::paesaggio
