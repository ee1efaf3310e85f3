// Qt's own texts (the buttons of message boxes and file dialogs) in Italian.
#include "app/traduzioni_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

bool installa_traduzioni_qt(QCoreApplication& applicazione, const std::filesystem::path& cartella_programma)
{
    // The program speaks Italian whatever the system's language: its own texts are Italian.
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    const QString cartelle[] = {
        QString::fromStdString((cartella_programma / "translations").string()),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
    };
    auto* traduttore = new QTranslator(&applicazione);
    for (const QString& cartella : cartelle) {
        if (traduttore->load(italiano, QStringLiteral("qtbase"), QStringLiteral("_"), cartella))
            return QCoreApplication::installTranslator(traduttore);
    }
    delete traduttore;
    return false;
}

}  // namespace app
