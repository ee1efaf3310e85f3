// Qt's own texts (the buttons of message boxes and file dialogs) in Italian.
#pragma once

#include <filesystem>

class QCoreApplication;

namespace app {

// Loads Qt's Italian catalogue into the application, from the program folder's "translations"
// first and then from where Qt's installation keeps them; false when neither has it (the
// buttons then stay in English, nothing else changes). The translator lives with the application.
bool installa_traduzioni_qt(QCoreApplication& applicazione, const std::filesystem::path& cartella_programma);

}  // namespace app
