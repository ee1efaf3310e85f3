// The export entry points: database rows to the line and train source files, then the compile into the built files.
#pragma once

#include "base/esito_compilazione.h"
#include "base/file_scenario.h"
#include "base/servizi.h"
#include "base/stato_lavoro.h"
#include "db/archivio.h"
#include "scenario/modello/modello_percorso.h"
#include "scenario/sezioni/formato_sorgente.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

namespace scenario {

// One per application: the app glue calls crea_linea_txt or crea_treno_txt after every
// saved change and hands the result to the database checkpoint.
// The result tells apart success, a content error of the change (the compile's message,
// to be undone) and an output file or folder that could not be written.
// The files a compile of one line prefix and train number writes, named where every scenario file is named.
using base::FileCompilazione;
using base::file_compilazione;

class Compilatore {
public:
    // dialoghi shows the one message of the export (a destination setting naming no
    // folder); without it the message is not shown and the default folder is used.
    Compilatore(db::Archivio& archivio, const base::StatoLavoro& stato, std::filesystem::path cartella_programma,
                ModelloPercorso& modello, base::ServizioDialoghi* dialoghi = nullptr);

    // The line source file, then everything crea_treno_txt does.
    base::EsitoCompilazione crea_linea_txt();
    // The train source file, the destination folder, the compile and the built files.
    base::EsitoCompilazione crea_treno_txt();

    // Program folder (or, after a refusal, the folder given for it) + "Scenari sorgenti/".
    QString cartella_sorgenti();
    // The destination folder of the built files, read afresh from cartella_destinazione.txt
    // (created empty when missing); ends with a separator.
    QString cartella_destinazione();
    // The same folder, without a word when the setting names none (the default folder is then used).
    QString cartella_destinazione_senza_avviso();

    // Writes the files it takes of every compile from now on.
    void usa_scrittura_propria(ScritturaPropria propria) { propria_ = std::move(propria); }
    // Once the database refuses changes, every file of the compiles goes to the folder cartella gives (asked
    // once, holding "Scenari sorgenti" and "Scenari"), written there plainly, until the program ends.
    void a_parte_dal_rifiuto(std::function<std::filesystem::path()> cartella) { cartella_del_rifiuto_ = std::move(cartella); }

    // The texts of the two source files as the export writes them (lines without CR LF).
    base::Risultato<QStringList> testo_file_linea();
    base::Risultato<QStringList> testo_file_treno();

private:
    // Writes one source file. The character rule of the source files: they are
    // Windows-1252, which the simulator reads; a line with a character outside it
    // (typed or pasted by the author) is refused as a content error, naming the line,
    // rather than written with a substitute the simulator would show.
    base::EsitoCompilazione scrivi_sorgente(const QString& nome, base::Risultato<QStringList> righe);
    // Moves to the folder of the refusal once the database has begun to refuse changes.
    void segui_il_rifiuto();

    db::Archivio& archivio_;
    const base::StatoLavoro& stato_;
    QString cartella_programma_;
    ModelloPercorso& modello_;
    base::ServizioDialoghi* dialoghi_;
    ScritturaPropria propria_;
    std::function<std::filesystem::path()> cartella_del_rifiuto_;  // emptied once followed
};

}  // namespace scenario
