// The check of names that become file names (line ends, train numbers), of texts written into the source files, and the join
// of a folder and a file name.
#pragma once

#include "base/esito.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace base {

// Refuses a name that cannot be, or must not be, part of a file name on Windows
// and in the simulator's files: empty, only dots, a trailing blank or dot, one of
// <>:"/\|?*, a control character, a character without a Windows-1252 byte, or a
// reserved device name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, with or without
// an extension, any case). The message names the field (its label as the author sees it).
Esito verifica_nome_file(QStringView nome, QStringView campo);

// Refuses a name that becomes part of a scenario's name (a line end, a train number): one that cannot be a file
// name, and one holding a comma, since the scenario's name is an item of "carica scenario" in the train file of the
// scenario before it, where the comma would cut it and the chaining could never be written.
Esito verifica_nome_scenario(QStringView nome, QStringView campo);

// A tab, a line break or another control character: the source files would hold it as it is, inside an item.
bool ha_caratteri_controllo(QStringView testo);

// Why a text cannot stand as an item of a scenario source file, in the order the writers look. Every item of every
// line is judged by this one rule, by the writers as they build the line and by the windows as they store the text.
enum class DifettoVoce : std::uint8_t {
    nessuno,     // written as it is
    virgola,     // read back as two items, shifting the rest of the line: the writer refuses the line
    controllo,   // a tab or a line break would stand inside the item: the writer refuses the line
    fuori_1252,  // a character without a Windows-1252 byte: the compile refuses the line
};
DifettoVoce difetto_voce(QStringView testo);

// What the author is told after the box's name: "non può contenere la virgola".
QString motivo_difetto_voce(DifettoVoce difetto);

// The path of a file inside a folder; refused when the name is empty, absolute,
// or leads out of the folder ("..", a drive). "\" counts as a separator, as in the
// paths the original wrote.
Risultato<QString> percorso_in_cartella(const QString& cartella, const QString& nome);

}  // namespace base
