// The open-file dialog of the scenario text files, and the program folder made current again after it.
#include "editors/settings_import/scelta_file.h"

#include "editors/frame/contesto.h"

#include <QDir>
#include <QFileDialog>
#include <system_error>

namespace editors {

QString scegli_file_testo(Contesto& contesto, QWidget* genitore, const QString& filtro)
{
    QString percorso;
    if (contesto.scelta_file)
        percorso = contesto.scelta_file->scegli_file(filtro);
    else
        percorso = QFileDialog::getOpenFileName(genitore, QString(), QDir::currentPath(), filtro);
    // The dialog may leave the process in the folder it ended in; every relative path of the program
    // (data files, the source files) is read from the program folder.
    std::error_code errore;
    if (!contesto.cartella_programma.empty()) std::filesystem::current_path(contesto.cartella_programma, errore);
    return percorso;
}

}  // namespace editors
