// The line table and the line copy, free of widgets: the checks of a line's boxes and every read and write of Linea and its line data.
#pragma once

#include "base/esito.h"

#include <QString>
#include <cstdint>

namespace db {
class Archivio;
}

namespace editors {

// The outcome of the checks of the three boxes of a line.
struct ControlloLinea {
    bool record_vuoto = false;  // both ends empty: nothing else is looked at
    QString errori;             // one "- ..." line per invalid field, each ended by CR LF
    int lunghezza = 0;          // the length in metres when the boxes pass
    bool valido() const { return !record_vuoto && errori.isEmpty(); }
};

// The first end may not be empty, both ends become file names, the length is a
// whole number of metres within what a route can hold.
ControlloLinea controlla_linea(const QString& da, const QString& a, const QString& lunghezza);

// The two ends typed for a new line (line copy): the same rules as the line editor's.
base::Esito controlla_nomi_linea(const QString& da, const QString& a);

// The line prefix: da, or da_a.
QString etichetta_linea(const QString& da, const QString& a);

// Whether a line with exactly these ends exists (the database's own text equality).
base::Risultato<bool> linea_presente(db::Archivio& archivio, const QString& da, const QString& a);
// Adds a line; its new idlinea.
base::Risultato<std::int64_t> inserisci_linea(db::Archivio& archivio, const QString& da, const QString& a, int lunghezza);
base::Esito modifica_linea(db::Archivio& archivio, std::int64_t idlinea, const QString& da, const QString& a, int lunghezza);
// Whether any train runs on the line.
base::Risultato<bool> linea_con_treni(db::Archivio& archivio, std::int64_t idlinea);
// The Linea row and every planimetria, progressive and tabella_oggetti row of the line, all or nothing.
base::Esito elimina_linea(db::Archivio& archivio, std::int64_t idlinea);

struct LineaCopiata {
    std::int64_t idlinea = 0;  // the new line
    int oggetti_copiati = 0;   // rows added to the three line-keyed tables
};

// A new line with these ends and the given length, holding a copy of every
// tabella_oggetti, progressive and planimetria row of the source line, all or nothing.
base::Risultato<LineaCopiata> copia_linea(db::Archivio& archivio, std::int64_t sorgente, const QString& da, const QString& a,
                                          int lunghezza);

}  // namespace editors
