// What a screen reader reads of a box: its whole text, in runs of text attributes that cover every character.
#pragma once

#include <QString>

namespace editors {

// From the first call on, every box (a QLineEdit, the edit field of a list too) is read by a screen reader as Qt's
// own reading does, but with its text in one run of attributes that covers it: Qt's own reading reports runs of no
// length, and a screen reader that builds the line it speaks from the runs drops the last character (496 as "49").
// Once per program; the next calls change nothing.
void leggi_le_caselle_per_intero();

// The run of text attributes that holds any character of a plain text of `lunghezza` characters: the whole text,
// with no attribute of its own.
QString attributi_per_intero(int lunghezza, int* inizio, int* fine);

// The characters of `testo` from `inizio` up to `fine`, the end when `fine` is -1; none for a range out of order.
QString parte_del_testo(const QString& testo, int inizio, int fine);

}  // namespace editors
