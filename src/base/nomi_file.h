// The check of names that become file names (line ends, train numbers), of texts written into the source files, and the join
// of a folder and a file name.
#pragma once

#include "base/esito.h"

#include <QString>
#include <QStringView>

namespace base {

// Refuses a name that cannot be, or must not be, part of a file name on Windows
// and in the simulator's files: empty, only dots, a trailing blank or dot, one of
// <>:"/\|?*, a control character, a character without a Windows-1252 byte, or a
// reserved device name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, with or without
// an extension, any case). The message names the field (its label as the author sees it).
Esito verifica_nome_file(QStringView nome, QStringView campo);

// A tab, a line break or another control character: the source files would hold it as it is, inside an item.
bool ha_caratteri_controllo(QStringView testo);

// The path of a file inside a folder; refused when the name is empty, absolute,
// or leads out of the folder ("..", a drive). "\" counts as a separator, as in the
// paths the original wrote.
Risultato<QString> percorso_in_cartella(const QString& cartella, const QString& nome);

}  // namespace base
