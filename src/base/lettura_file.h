// The reading of a file the program takes from its folder or its data: a plain file only, opened so that nothing at its name can hold the program waiting.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <filesystem>

namespace base {

// What stood at the name when it was to be read.
enum class StatoFileLetto : std::uint8_t {
    letto,         // a plain file, read whole
    mancante,      // nothing at the name
    non_regolare,  // a FIFO, a socket, a device or a folder: never read
    illeggibile,   // a plain file the system would not let be read
};

struct FileLetto {
    StatoFileLetto stato = StatoFileLetto::mancante;
    QByteArray byte;  // the file's bytes when letto, empty otherwise
    bool letto() const { return stato == StatoFileLetto::letto; }
};

// The whole file when the name leads (through links too) to a plain file. Anything else there is
// never read: opening a FIFO to read waits for a writer for ever, and a device may answer nothing.
// The name is looked at before the opening, and the opening itself can neither wait nor take
// what took the name meanwhile. Names of the program's own resources (":/...") are read as such.
// massimo, when given, is the most bytes read from the start (a header).
FileLetto leggi_file(const std::filesystem::path& file, qint64 massimo = -1);
FileLetto leggi_file(const QString& percorso, qint64 massimo = -1);

// Makes an empty file at the name when nothing stands there, leaving an existing file as it is; true
// when a plain file stands there afterwards. Whatever else is at the name is not opened so as to wait.
bool crea_se_manca(const std::filesystem::path& file);
bool crea_se_manca(const QString& percorso);

// Whether the name leads to a plain file: what a reader asks in place of "does it exist", so that
// anything else at the name is taken as the file missing.
bool file_regolare(const std::filesystem::path& file);
bool file_regolare(const QString& percorso);

}  // namespace base
