// The field checks of the track plan editors: the boxes that become "0" (or "13"), and the lines of the invalid fields.
#pragma once

#include "editors/track_plan/elementi.h"

#include <QStringList>

namespace editors::planimetria {

// Which check: a save and a modify look at the position box; a copy of a curve or an
// S-curve does not (its start is the answer), and a track-count copy tests the 50..200 rule on its own start.
enum class Verifica : std::uint8_t {
    salva,  // save and modify
    copia,  // copy to `inizio_copia`
};

// Puts the default into every value box that holds no number, then returns the lines
// ("- ...") of the invalid fields in the editor's order; empty when all are valid.
QStringList controlla_campi(Elemento elemento, CampiElemento& campi, Verifica verifica = Verifica::salva, int inizio_copia = 0);

}  // namespace editors::planimetria
