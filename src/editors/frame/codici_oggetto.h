// The object codes: for each kind its editor window, owner key, table, menu entry and file keyword.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace editors {

// Whose rows a kind's rows are; stored as the choice of id_treno or id_linea.
enum class ChiaveOggetto : std::uint8_t {
    treno,  // rows owned by the current train (id_treno = idtreno)
    linea,  // rows owned by the current line (id_linea = idlinea)
};

struct CodiceOggetto {
    std::int16_t codice;        // numero_oggetto
    ChiaveOggetto chiave;
    const char* tabella;        // the table (or tables) holding the rows
    const char* finestra;       // the editor window's name, which is also its key in the registry
    const char* titolo;         // the window's title
    const char* voce_menu;      // the menu entry that opens it; nullptr when no menu names it
    const char* parola_chiave;  // the section keyword(s) of the source file
    bool memorizzato;           // false for codes that only select an editor and never reach numero_oggetto
};

// The whole table, one row per code.
std::span<const CodiceOggetto> tabella_codici_oggetto();

// The row of a code; nullptr for a code the table does not know.
const CodiceOggetto* cerca_codice_oggetto(int codice);

// The row whose editor window has this name (the first one: 200 before 201).
const CodiceOggetto* cerca_finestra_oggetto(QStringView finestra);

}  // namespace editors
