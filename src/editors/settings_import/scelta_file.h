// The choice of a scenario text file through the open-file dialog, as the settings and import windows make it.
#pragma once

#include <QString>
#include <QStyleOptionViewItem>

class QListView;
class QWidget;

namespace editors {

struct Contesto;

// The filter of the dialog: the train source files.
inline constexpr const char* filtro_file_treno = "Documenti di testo (*-.txt)";

// Shows the open-file dialog (the context's, or the system's) in `cartella` with the filter; the chosen full path,
// empty when cancelled. Whatever the outcome, the program folder is the current folder again afterwards, and the window
// of `genitore` the active one, with the focus on the control that had it.
QString scegli_file_testo(Contesto& contesto, QWidget* genitore, const QString& cartella,
                          const QString& filtro = QString::fromLatin1(filtro_file_treno));

// A list's entry as the list draws it (its font, its icon at the list's size): the option that measures the room the
// entry's text and icon take.
QStyleOptionViewItem opzione_voce(const QListView& elenco);

}  // namespace editors
