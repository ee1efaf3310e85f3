// The state of one version-2 import: the names taken from the train file's name, the registers the reader fills and the keys of the new rows.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace editors::importazione {

// What the chooser found: the names of the scenario, its two files and the stored line it replaces.
struct SceltaV2 {
    QString linea_da_file;      // start name of the line
    QString linea_a_file;       // end name; empty for a line named by its start only
    QString numero_treno_file;  // the train number
    QString percorso_file_treno;
    QString percorso_file_linea;
    bool linea_da_sostituire = false;  // the author accepted to replace the stored line of the same names
    std::int64_t id_linea_esistente = 0;
};

// Made afresh for every import, so that nothing of an earlier import reaches the next one.
struct StatoImportazioneV2 {
    explicit StatoImportazioneV2(SceltaV2 s) : scelta(std::move(s)) {}

    SceltaV2 scelta;
    // dato_1 .. dato_23: the numbers of the record being read; a value that a record
    // does not read stays as an earlier record left it.
    std::array<std::int32_t, 24> dato{};  // [0] unused, so that dato[n] is dato_n
    QString testo_letto;                  // the text of a record, or the curve keyword composed for it
    std::array<QString, 3> testo_riga;    // the three lines cut from a board's text
    int indice_tratto = 0;                // 1, 2 or 3: the stretch or background the keyword names
    std::int32_t numero_vetture_letto = 0;
    bool orologio_letto = false;  // a clock record set c1: the defaults leave it
    bool sabbia_letta = false;    // a sand record set f1: the defaults leave it
    std::int64_t id_linea_nuova = 0;  // 0 until the length record has created the line
    std::int64_t id_treno_nuovo = 0;  // 0 until the length record has created the train
};

}  // namespace editors::importazione
