// The scenario files a compile is writing, named beside the database until they agree with it again.
//
// A compile writes the source and built files of a change that the database still holds open; a
// kill before that change is committed, or before its refusal has rebuilt the files, leaves files
// that no row of the database backs. The note is written before every compile and taken away once
// the files are known to agree with the database, so that the next start finds it and rebuilds them.
// It also names the files the compiles since then made where there was none, so that those of a
// name the database does not hold (a renaming taken back) can go, and no other file of the folders.
#pragma once

#include "base/stato_lavoro.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace app {

class FileDaRicostruire {
public:
    explicit FileDaRicostruire(std::filesystem::path file) : file_(std::move(file)) {}

    // A file a compile makes where there was none: in the source folder or in the built files' one.
    enum class Cartella : char {
        sorgenti = 's',   // the scenario source files
        costruiti = 'c',  // the destination folder of the built files
    };
    struct FileNuovo {
        Cartella cartella = Cartella::sorgenti;
        QString nome;
        bool operator==(const FileNuovo&) const = default;
    };

    // Before a compile of the line and train the state names; nuovi are the files of its names that
    // are not there yet. They are added to those of the compiles since the files last agreed with the
    // database. A note that cannot be written is no reason to stop the compile: only the rebuild after
    // a kill is lost.
    void segna(const base::StatoLavoro& stato, const std::vector<FileNuovo>& nuovi);
    // The compile's result has been dealt with, and the files still do not agree with the database (they
    // could not be written, or the database does not compile): a start that finds the note then knows
    // that no kill cut a compile short.
    void concludi();
    // The files agree with the database.
    void togli();

    // The line and train of the last compile, as their ids: their names may have been part of the change
    // the database took back.
    struct Segnati {
        std::int64_t idlinea = 0;
        std::int64_t idtreno = 0;
        bool interrotta = true;  // a compile was cut short; false: the run went on after its result
        std::vector<FileNuovo> nuovi;
    };
    // Nothing when there is no note; a note that cannot be read names the line 0. What it holds becomes
    // this note's own, so that the compiles of this run add to it.
    std::optional<Segnati> leggi();

    const std::vector<FileNuovo>& nuovi() const { return segnati_.nuovi; }
    const std::filesystem::path& file() const { return file_; }

private:
    void scrivi();

    std::filesystem::path file_;
    Segnati segnati_;
    QByteArray scritto_;  // what the note holds now: the same text is not written a second time
};

}  // namespace app
