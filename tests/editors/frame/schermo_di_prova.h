// A test program's offscreen screen of a given size, set before its application starts.
#pragma once

#include <QByteArray>

#include <fstream>
#include <string>

namespace prova {

// Writes the offscreen platform's description of one screen of `larghezza` by `altezza` into the test's build
// folder and points the platform at it. Called from an initializer at namespace scope: the platform reads it when
// the application starts.
inline bool schermo_offscreen(int larghezza, int altezza)
{
    const std::string misura = std::to_string(larghezza) + "x" + std::to_string(altezza);
    const std::string file = QT_TESTCASE_BUILDDIR "/schermo_" + misura + ".json";
    std::ofstream(file) << R"({"screens": [{"name": ")" << misura << R"(", "x": 0, "y": 0, "width": )" << larghezza
                        << R"(, "height": )" << altezza << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(file));
    return true;
}

}  // namespace prova
