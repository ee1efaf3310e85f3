// A test program's offscreen screens of given sizes, set before its application starts.
#pragma once

#include <QByteArray>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace prova {

// Points the offscreen platform at a description of `schermi` (its JSON list of screens), kept as `nome` in the
// test's build folder. Every test case is a process of its own and many start at once: each writes its copy
// apart and moves it into place in one step, so that no process reads a description another is still writing.
inline void schermi_offscreen(const std::string& nome, const std::string& schermi)
{
    const std::string file = QT_TESTCASE_BUILDDIR "/" + nome;
    const std::string provvisorio = file + "." + std::to_string(::getpid());
    std::ofstream(provvisorio) << R"({"screens": )" << schermi << "}";
    std::rename(provvisorio.c_str(), file.c_str());
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(file));
}

// One screen of `larghezza` by `altezza`. Called from an initializer at namespace scope: the platform reads it
// when the application starts.
inline bool schermo_offscreen(int larghezza, int altezza)
{
    const std::string misura = std::to_string(larghezza) + "x" + std::to_string(altezza);
    schermi_offscreen("schermo_" + misura + ".json",
                      R"([{"name": ")" + misura + R"(", "x": 0, "y": 0, "width": )" + std::to_string(larghezza) +
                          R"(, "height": )" + std::to_string(altezza) +
                          R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}])");
    return true;
}

}  // namespace prova
