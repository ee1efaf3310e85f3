// The program's language: Qt's own texts (the buttons of message boxes and file dialogs) and its dates in Italian.
#pragma once

#include <filesystem>

class QCoreApplication;

namespace app {

// Makes Italian the program's locale (dates, and the texts Qt takes from it), then loads Qt's Italian catalogue into
// the application, from the program folder's "translations" first and then from where Qt's installation keeps them,
// with the few texts of Qt's dialogs that catalogue lacks; false when neither folder has the catalogue (its buttons
// then stay in English, nothing else changes). The translators live with the application.
bool installa_traduzioni_qt(QCoreApplication& applicazione, const std::filesystem::path& cartella_programma);

}  // namespace app
