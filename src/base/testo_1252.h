// Windows-1252 text with CR LF line ends, read and written byte for byte as the simulator expects.
#pragma once

#include "base/esito.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace base {

// Every byte has a character: the five bytes 1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same number, so that a
// file read and written again keeps every byte.
QString decodifica_1252(QByteArrayView byte);

// The bytes of a text; a character that 1252 lacks becomes "?" and, when asked,
// completo is set to false.
QByteArray codifica_1252(QStringView testo, bool* completo = nullptr);

// True when every character of the text has a byte in 1252.
bool rappresentabile_1252(QStringView testo);

// Writes the lines, each ended by CR LF, replacing the file only once all of it
// is written. A line with a character that 1252 lacks writes nothing and fails.
Esito scrivi_righe_1252(const QString& percorso, const QStringList& righe);

// The lines of a file; a line ends at CR LF (a lone LF or CR ends one too), and
// the end of the file ends the last line when it has no line end of its own.
Risultato<QStringList> leggi_righe_1252(const QString& percorso);

}  // namespace base
