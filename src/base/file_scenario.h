// The names of the files a line and its trains write, and the rules that keep them apart and within the file system.
#pragma once

#include "base/esito.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace base {

// A train as its files are named; cambiato marks the train whose name the author is entering.
struct TrenoScenario {
    std::int64_t idtreno = 0;
    QString numero;
    bool cambiato = false;
};

// A line and its trains; a changed line changes the names of all its trains' files too.
struct LineaScenario {
    std::int64_t idlinea = 0;
    QString da;
    QString a;
    std::vector<TrenoScenario> treni;
    bool cambiato = false;
};

// The longest file name, in bytes as the file writers put it on disk, that the file
// systems the scenarios go to accept (NTFS, FAT32 long names and ext4 alike).
constexpr int lunghezza_massima_nome_file = 255;

// da, or da "_" a: the start of every file name of the line and of its trains.
QString prefisso_scenario(const QString& da, const QString& a);

// The files a compile of one line prefix and train number writes, the train number as the working state holds it: the
// source files, in the source folder, and the built files, in the destination folder. Every name the program gives a
// scenario file is made here, and a cleanup acts on no other name.
struct FileCompilazione {
    QString linea;        // the line source file
    QString treno;        // the train source file
    QString predefinito;  // the default train file the compiler writes for the train "xxxx"; empty for any other
    QString tracciato;    // the built track file
    QString scenario;     // the built scenario file
    QString celle;        // the built cell file
    // The same names by folder, in the order above: the source folder's, then the destination folder's.
    QStringList sorgenti;
    QStringList costruiti;
};
FileCompilazione file_compilazione(const QString& prefisso, const QString& treno);

// The name of its own beside nome that a file of the program is written under before it takes nome: one no author gives
// a file, and no other write of the program picks. A kill may leave it; only such a name is taken for the program's.
QString nome_provvisorio(const QString& nome);
// Whether candidato is a name nome_provvisorio gives nome, in the same folder.
bool e_nome_provvisorio(QStringView candidato, QStringView nome);

// The line's own files: its source and track files, and those of the line alone (train "xxxx").
QStringList file_della_linea(const QString& prefisso);
// A train's source, scenario and cell files.
QStringList file_del_treno(const QString& prefisso, const QString& numero);

// The catalogue as it would be after the author's change, with the changed line or train
// marked: refused when a file of what changed would be longer than the file system takes,
// or would have the name of a file of another line or train, or of its own line's files.
// Names are compared regardless of case, as the simulator's file system does. What was
// already shared before, between objects the change leaves alone, is not this change's fault.
Esito verifica_file_scenario(const std::vector<LineaScenario>& catalogo);

}  // namespace base
