// The choice of a scenario text file through the open-file dialog, as the settings and import windows make it.
#pragma once

#include <QString>

class QWidget;

namespace editors {

struct Contesto;

// The filter of the dialog: the train source files.
inline constexpr const char* filtro_file_treno = "Documenti di testo (*-.txt)";

// Shows the open-file dialog (the context's, or the system's) in `cartella` with the filter; the chosen full path,
// empty when cancelled. Whatever the outcome, the program folder is the current folder again afterwards.
QString scegli_file_testo(Contesto& contesto, QWidget* genitore, const QString& cartella,
                          const QString& filtro = QString::fromLatin1(filtro_file_treno));

}  // namespace editors
