// The three built files of the simulator, byte for byte from the route model: track, scenario and cell file.
#pragma once

#include "scenario/modello/modello_percorso.h"

#include <QByteArray>

namespace scenario {

// Bytes of one cell on file: fifteen slots of ten bytes, then the six profile bytes.
inline constexpr int byte_per_cella = 156;
// Bytes of one centre-line point: x then y, two 8-byte floats.
inline constexpr int byte_per_punto = 16;

// Every point of the centre line, in order: 16 x (length + 7001) bytes.
QByteArray contenuto_file_tracciato(const ModelloPercorso& modello);
// The members of the scenario record in order: 29,262 bytes plus the bytes of its texts.
QByteArray contenuto_file_scenario(const ModelloPercorso& modello);
// Every cell in order: 156 bytes each.
QByteArray contenuto_file_celle(const ModelloPercorso& modello);

}  // namespace scenario
