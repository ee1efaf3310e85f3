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

}  // namespace editors
