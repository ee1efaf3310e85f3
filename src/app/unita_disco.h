// The mounted file systems the main window's drive list shows, and where the start-up's compaction reads the free space.
#pragma once

#include <QString>
#include <filesystem>
#include <vector>

namespace app {

// One mounted file system as the list shows it.
struct UnitaDisco {
    QString radice;  // where it is mounted
    QString testo;   // the entry: the mount point, and its label in brackets where it has one
};

struct ElencoUnita {
    std::vector<UnitaDisco> unita;  // by mount point
    int scelta = -1;                // the one that holds the folder asked about
};

// Every mounted file system that can be read, the one holding `cartella` among them even where the system's list
// leaves it out.
ElencoUnita elenco_unita(const QString& cartella);

// The folder whose file system's free space the compaction reads: the chosen file system where it holds the
// program folder, else the program folder itself, as the compacted copy is written there and another file system's
// room says nothing of whether it fits.
std::filesystem::path cartella_da_misurare(const QString& radice_scelta, const std::filesystem::path& cartella_programma);

}  // namespace app
