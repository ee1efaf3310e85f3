// The driver's documents of a run: the train's and the line's lists in the folder "scenari", their order and display names.
#pragma once

#include "preview/engine/guida/stato_guida.h"
#include "preview/engine/motore/stato_anteprima.h"

#include <QString>

namespace preview::guida {

// Rebuilds the train's list (s.scena.elenco_documenti) and the line's list from the
// files of the run's line and train; empty forms are left out and both lists sorted.
// Too many documents is a fatal data error (the lists keep what was read so far).
void memorizza_documenti(StatoAnteprima& s, StatoGuida& g);
// Kept for the traction-unit documents, which have no list of their own yet.
void memorizza_documenti_mezzi_di_trazione(StatoAnteprima& s, StatoGuida& g);
// True when s1 sorts after s2: blanks ignored, train cards first.
bool documento_stringa1_maggiore_stringa2(const QString& s1, const QString& s2);
// 1 when the file is a text document still holding a blank form line (nineteen dots).
int testa_documento_puntini(const QString& percorso);
// 1 when the file is a text document that says "NESSUNA PRESCRIZIONE".
int testa_documento_nessuna_prescrizione(const QString& percorso);
// The display form: "modulo n 3" becomes "modulo    N° 3".
QString documento_nome(const QString& nome);

}  // namespace preview::guida
