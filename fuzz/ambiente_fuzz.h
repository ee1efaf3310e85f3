// What the fuzz targets share: a scratch folder for the files a reader opens, the input written into it, a silent dialog layer.
#pragma once

#include "base/servizi.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace fuzz {

// One scratch folder for the whole run, in memory when the machine has /dev/shm: most
// readers open a file by name, and every input is written there first.
inline QString cartella_lavoro()
{
    static QTemporaryDir cartella(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/fuzz-XXXXXX")
                                                                           : QDir::tempPath() + QStringLiteral("/fuzz-XXXXXX"));
    if (!cartella.isValid())
        std::abort();
    return cartella.path() + QLatin1Char('/');
}

// Writes the bytes to a file of the scratch folder (subfolders made as needed) and returns its path.
inline QString scrivi(const QString& relativo, const QByteArray& byte)
{
    const QString percorso = cartella_lavoro() + relativo;
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(byte) != byte.size())
        std::abort();
    return percorso;
}

inline QByteArray byte_di(const std::uint8_t* dati, std::size_t dimensione)
{
    return QByteArray(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
}

// The readers that draw or lay out text need Qt's fonts: one application, offscreen, for the run.
inline void applicazione_grafica()
{
    static int argc = 1;
    static char nome[] = "fuzz";
    static char* argv[] = {nome, nullptr};
    static QGuiApplication* applicazione = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)applicazione;
}

using base::DialoghiMuti;

}  // namespace fuzz
