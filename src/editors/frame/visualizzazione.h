// The display of a route-model value at the view position, in an editor's own zone.
#pragma once

#include "base/interfacce.h"

#include <QString>

class QLineEdit;

namespace editors {

class FinestraEditore;

// A read-only box and its unit in the editor's own zone, named by the window's heading (the descriptor's
// `intestazione`) when it has one: the display of a value of the route model.
QLineEdit* aggiungi_visualizzazione(FinestraEditore& f, const char* nome, const char* nome_unita, const QString& unita);

// The value of the cell nearest the view (halves to the even one: a view 4 m before a point
// already shows the point's value), times `fattore`, into the display box. Nothing changes
// without a compiled cell there, nor, with `solo_numero`, while the position is no number.
void mostra_cella_vicina(FinestraEditore& f, const char* nome, base::ValoreCella valore, double fattore, bool solo_numero);

}  // namespace editors
