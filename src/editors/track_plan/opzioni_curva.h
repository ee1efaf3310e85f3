// The curve window's own controls: the sixteen options of "Tipo di curva", left and right by class, with the radius of each class.
#pragma once

#include <QString>

namespace editors {

class FinestraEditore;

// Builds the frame Frame1 with the options s1..s8 and d1..d8 into the window's own zone.
void aggiungi_opzioni_curva(FinestraEditore& f);
// The keyword of the option that is set; empty when none is.
QString parola_curva_scelta(FinestraEditore& f);
// Sets the option of the keyword; no keyword of an option unsets every one.
void scegli_parola_curva(FinestraEditore& f, const QString& parola);
void mostra_opzioni_curva(FinestraEditore& f, bool visibili);

}  // namespace editors
