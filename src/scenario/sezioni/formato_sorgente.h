// The line form of the scenario source files: the right-aligned position field and the items after it.
#pragma once

#include "base/esito.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

namespace scenario {

// "," then blanks then the position: one to six digits end nine characters after the
// comma, every longer text (and a negative one of seven characters) gets three blanks.
QString campo_posizione(std::int64_t posizione);

// The number of blanks the position field holds for a position.
int spazi_campo_posizione(std::int64_t posizione);

// The text of a stored value: whole numbers as plain digits, fractions with ".".
QString testo_voce(const QVariant& valore);


}  // namespace scenario

namespace scenario {

// The program's own handling of the files of a compile, in place of the plain write and read.
struct ScritturaPropria {
    // The write of a file: nothing when it leaves the file to the plain write, else whether it wrote it. The
    // program so writes the files it makes where there was none, so that it can later know them for its own,
    // and those of a change that may yet be taken back, which wait beside their names.
    std::function<std::optional<bool>(const QString& percorso, const QByteArray& byte)> scrivi;
    // Where the bytes the compile wrote for a file's name stand now; empty: at the name itself.
    std::function<QString(const QString& percorso)> dove;
};
// The path the compile reads the file of percorso from: its own bytes, wherever propria keeps them.
QString file_da_leggere(const ScritturaPropria* propria, const QString& percorso);
// Writes the bytes at the path, through propria when it takes the file, else replaced whole in place
// (not synced: the files are rewritten at every export); false when they were not written.
bool scrivi_file_compilazione(const ScritturaPropria* propria, const QString& percorso, const QByteArray& byte);

// The lines of a source file (or a working copy) written in Windows-1252, each ended by
// CR LF, encoded as one block: a converter per line would cost more than the export.
base::Esito scrivi_righe_sorgente(const QString& percorso, const QStringList& righe, const ScritturaPropria* propria = nullptr);
// The same lines as bytes; completo false when a character has no byte (it becomes "?").
QByteArray byte_righe_sorgente(const QStringList& righe, bool& completo);
// Bytes already encoded, written as a source file or working copy is.
base::Esito scrivi_byte_sorgente(const QString& percorso, const QByteArray& byte, const ScritturaPropria* propria = nullptr);

// The first line with a character that Windows-1252 lacks, or -1.
qsizetype riga_non_rappresentabile(const QStringList& righe);

// The lines of a file decoded as one block; a line ends at CR LF (a lone CR or LF too).
base::Risultato<QStringList> leggi_righe_sorgente(const QString& percorso);

}  // namespace scenario
