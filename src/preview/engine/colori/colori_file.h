// Reader of the colour files (the default one of the picture folder and the scenario's) into the colour table.
#pragma once

#include "base/esito.h"
#include "base/servizi.h"
#include "preview/engine/colori/colori_celle.h"
#include "preview/engine/colori/colori_tabella.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace preview {

struct StatoLuce;

enum class LetturaColori : std::uint8_t {
    completa,  // every record read and applied
    troncata,  // the file ends inside a record: nothing applied
    mancante,  // the file cannot be opened
};

// Reads a colour file: records of six items (key, r, g, b, own light, reflectance)
// separated by commas or line breaks. Numbers keep their low eight bits; keys outside
// the list are skipped; a repeated key keeps its last record. A file that ends inside
// a record changes nothing, so a damaged file never leaves the table half overwritten.
LetturaColori carica_file_colori(const QString& percorso, TabellaColori& tabella);

// The same reading over a text already in memory.
LetturaColori carica_testo_colori(const QString& testo, TabellaColori& tabella);

// The default colours: "bmp/colori.txt" of the program folder. When that file is missing
// or damaged the copy built into the program is read instead and the message says why;
// testo_45 is the first text of entry 45 of the texts table.
base::Esito carica_colori_predefiniti(const QString& cartella_programma, TabellaColori& tabella,
                                      const QString& testo_45);

// The items of a colour or star file: separated by commas or line breaks, a text item
// may stand in double quotes, blanks around an item do not count, empty lines hold none.
std::vector<QString> elementi_testo(const QString& testo);

// A text file as the simulator's tools wrote it (Windows-1252).
QString testo_windows_1252(const QByteArray& byte);

// A file name taken from the scenario that stays inside its folder.
bool nome_file_sicuro(const QString& nome);

// A file of a folder whose name matches regardless of letter case (the program's folders
// were named on a system that ignores case); the exact name when none matches.
QString percorso_senza_maiuscole(const QString& cartella, const QString& nome);

// Whether the colour file of a colour-file object is loaded while the observer stays in its cell.
struct StatoFileColori {
    bool file_colori_caricato = false;
};

// What the scenario colour files need to know of the run.
struct ScenarioColori {
    QString cartella_programma;
    QString nome_linea_anteprima;
    QString nome_treno_anteprima;
    QString testo_45;  // first text of entry 45 of the texts table
};

// Loads the scenario colour file of the colour-file object in the observer's cell, once
// per entry into that cell, and relights the table. A missing file is shown as information;
// a damaged one is returned as a failure with its message and changes nothing.
base::Esito mt_file_colori(StatoFileColori& stato, double posizione_treno, const scenario::ModelloPercorso& percorso,
                           const ScenarioColori& scenario, TabellaColori& tabella, const StatoLuce& luce,
                           base::ServizioDialoghi& dialoghi);

// The colours of a fresh scene preparation: the defaults, then the scenario colour files
// of the colour-file objects already passed, in route order.
base::Esito colori_ripercorri(StatoFileColori& stato, double posizione_treno, const scenario::ModelloPercorso& percorso,
                              const ScenarioColori& scenario, TabellaColori& tabella, const StatoLuce& luce,
                              base::ServizioDialoghi& dialoghi);

}  // namespace preview
