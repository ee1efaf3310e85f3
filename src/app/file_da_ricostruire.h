// The scenario files a compile is writing, named beside the database until they agree with it again.
//
// A compile writes the source and built files of a change that the database still holds open; a
// kill before that change is committed, or before its refusal has rebuilt the files, leaves files
// that no row of the database backs. The note is written before every compile and taken away once
// the files are known to agree with the database, so that the next start finds it and rebuilds them.
#pragma once

#include "base/stato_lavoro.h"

#include <QByteArray>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace app {

class FileDaRicostruire {
public:
    explicit FileDaRicostruire(std::filesystem::path file) : file_(std::move(file)) {}

    // Before a compile of the line and train the state names. A note that cannot be written is
    // no reason to stop the compile: only the rebuild after a kill is lost.
    void segna(const base::StatoLavoro& stato);
    // The files agree with the database.
    void togli();

    // The line and train of the compile a kill cut short, as their ids: their names may have been
    // part of the change the database took back.
    struct Segnati {
        std::int64_t idlinea = 0;
        std::int64_t idtreno = 0;
    };
    // Nothing when no compile was cut short; a note that cannot be read names the line 0.
    std::optional<Segnati> leggi() const;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    QByteArray scritto_;  // what the note holds now: the rebuild right after a refused compile of the same train writes it no second time
};

}  // namespace app
