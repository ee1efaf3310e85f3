// The compile driver: the route model from the source files, the code drops of speed restrictions, the built files.
#pragma once

#include "base/esito_compilazione.h"
#include "scenario/modello/modello_percorso.h"
#include "scenario/sezioni/formato_sorgente.h"

#include <QString>
#include <QStringList>

namespace scenario {

// The default train file read in place of a train for "xxxx".
QStringList righe_treno_xxxx();

// Places the code drops that speed restrictions and their warning signals need and
// checks that every restriction has its end; "" or the message.
QString passo_rallentamenti(ModelloPercorso& modello);

// Whether a file stands at the path and may not be written: the target rule leaves such a built file untouched.
bool file_sola_lettura(const QString& percorso);

// Clears the model, reads both source files, finishes the model and writes the three
// built files into the destination folder (both folders end with a separator).
// A content failure writes no built file; a built file that cannot be written (read-only,
// a missing folder, a failed write) is reported as an output failure. propria, when given, writes
// the files it takes.
base::EsitoCompilazione compila_scenario(ModelloPercorso& modello, const QString& prefisso_linea, const QString& treno,
                                         const QString& cartella_sorgenti, const QString& cartella_destinazione,
                                         const ScritturaPropria* propria = nullptr);

}  // namespace scenario
