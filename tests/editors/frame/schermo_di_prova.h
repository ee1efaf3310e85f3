// A test program's offscreen screens of given sizes, set before its application starts.
#pragma once

#include <QByteArray>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <unistd.h>

namespace prova {

// Points the offscreen platform at a description of `schermi` (its JSON list of screens), kept in the test's
// build folder under `nome` marked with a digest of its text. Every test case is a process of its own and many
// start at once: a description, once in place, is never written over (a replacing rename is not atomic on every
// file system, and a process could find no file in between), and a new one is written apart and linked into
// place in one step, so that no process reads a description another is still writing.
inline void schermi_offscreen(const std::string& nome, const std::string& schermi)
{
    const std::string testo = R"({"screens": )" + schermi + "}";
    std::uint32_t impronta = 2166136261u;
    for (unsigned char c : testo) impronta = (impronta ^ c) * 16777619u;
    char cifre[9];
    std::snprintf(cifre, sizeof cifre, "%08x", impronta);
    const std::string file = QT_TESTCASE_BUILDDIR "/" + nome + "." + cifre;
    if (::access(file.c_str(), R_OK) != 0) {
        const std::string provvisorio = file + "." + std::to_string(::getpid());
        std::ofstream(provvisorio) << testo;
        if (::link(provvisorio.c_str(), file.c_str()) != 0 && errno != EEXIST)
            std::rename(provvisorio.c_str(), file.c_str());
        std::remove(provvisorio.c_str());
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(file));
}

// Screens of the sizes given, side by side from the left in this order (the first is the primary one), each named
// by its size ("1366x768"). Called from an initializer at namespace scope: the platform reads them when the
// application starts.
inline bool schermi_affiancati(const std::string& nome, std::initializer_list<std::pair<int, int>> misure)
{
    std::string elenco;
    int x = 0;
    for (const auto& [larghezza, altezza] : misure) {
        const std::string misura = std::to_string(larghezza) + "x" + std::to_string(altezza);
        elenco += std::string(elenco.empty() ? "" : ", ") + R"({"name": ")" + misura + R"(", "x": )" + std::to_string(x) +
                  R"(, "y": 0, "width": )" + std::to_string(larghezza) + R"(, "height": )" + std::to_string(altezza) +
                  R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})";
        x += larghezza;
    }
    schermi_offscreen(nome, "[" + elenco + "]");
    return true;
}

// One screen of `larghezza` by `altezza`.
inline bool schermo_offscreen(int larghezza, int altezza)
{
    return schermi_affiancati("schermo_" + std::to_string(larghezza) + "x" + std::to_string(altezza) + ".json", {{larghezza, altezza}});
}

}  // namespace prova
