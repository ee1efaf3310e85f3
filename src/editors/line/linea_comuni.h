// Small pieces the line data windows share: a labelled box, the key filter of boxes that take a sign or a comma, the display of a cell value.
#pragma once

#include "base/interfacce.h"

#include <QHash>
#include <QObject>
#include <utility>

class QBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QWidget;

namespace editors {

class FinestraEditore;

// A box with its objectName and a label (its buddy, so the box is named by it).
QLineEdit* casella_linea(QWidget* genitore, const char* nome);
QLabel* etichetta_linea_di(QWidget* genitore, const char* nome, const char* testo, QWidget* compagno);

// The box layout, within `layout` or below it, that holds `widget` directly or in a nested layout, and the index of
// that item; {nullptr, -1} when none does. The editors use it to place their controls in the frame's columns.
std::pair<QBoxLayout*, int> posto_di(QLayout* layout, QWidget* widget);

// The window opens at least at its natural size: at the frame's common size its wrapped help text would squeeze
// the boxes and itself.
void apri_a_dimensione_naturale(QWidget& finestra);

// A heading at the top of the right column, and a read-only box and its unit in the editor's own zone: the display
// of a value of the route model.
QLineEdit* aggiungi_visualizzazione(FinestraEditore& f, const char* nome_titolo, const QString& titolo, const char* nome,
                                    const char* nome_unita, const QString& unita);

// The value of the cell nearest the view (halves to the even one: a view 4 m before a point
// already shows the point's value), times `fattore`, into the display box. Nothing changes
// without a compiled cell there, nor, with `solo_numero`, while the position is no number.
void mostra_cella_vicina(FinestraEditore& f, const char* nome, base::ValoreCella valore, double fattore, bool solo_numero);

}  // namespace editors
