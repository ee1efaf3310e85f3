// The program's language: Qt's own texts (the buttons of message boxes and file dialogs) and its dates in Italian.
#include "app/traduzioni_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace app {
namespace {

// Texts Qt's dialogs show that its Italian catalogue does not translate: the kinds of entry in the file dialog's list
// ("Folder"), under the name Qt gives them now.
struct TestoMancante {
    const char* contesto;
    const char* originale;
    const char* italiano;
};
constexpr TestoMancante testi_mancanti[] = {
    {"QAbstractFileIconProvider", "Folder", "Cartella"},
    {"QAbstractFileIconProvider", "Drive", "Unità"},
    {"QAbstractFileIconProvider", "Link", "Collegamento"},
};

class TraduzioniMancanti : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* contesto, const char* originale, const char* /*distinzione*/, int /*n*/) const override
    {
        if (!contesto || !originale) return {};
        for (const auto& t : testi_mancanti)
            if (std::strcmp(contesto, t.contesto) == 0 && std::strcmp(originale, t.originale) == 0) return QString::fromUtf8(t.italiano);
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

bool installa_traduzioni_qt(QCoreApplication& applicazione, const std::filesystem::path& cartella_programma)
{
    // The program speaks Italian whatever the system's language: its own texts are Italian.
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italiano);
    const QString cartelle[] = {
        QString::fromStdString((cartella_programma / "translations").string()),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
    };
    auto* traduttore = new QTranslator(&applicazione);
    bool caricato = false;
    for (const QString& cartella : cartelle) {
        if (traduttore->load(italiano, QStringLiteral("qtbase"), QStringLiteral("_"), cartella)) {
            caricato = QCoreApplication::installTranslator(traduttore);
            break;
        }
    }
    if (!caricato) delete traduttore;
    // Asked before the catalogue: the last installed answers first.
    QCoreApplication::installTranslator(new TraduzioniMancanti(&applicazione));
    return caricato;
}

}  // namespace app
