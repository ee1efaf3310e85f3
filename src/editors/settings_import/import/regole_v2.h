// The keyword tables of the version-2 files: which items start which record, the values each reads and its handler.
#pragma once

#include <QStringView>
#include <cstdint>
#include <span>

namespace editors::importazione {

// The handler a record runs once its values are read; its own conditions are part of it.
enum class Gestore : std::uint8_t {
    nessuno,               // the values are read and not used
    linea_e_treno,         // the line length: the new line, then its train
    progressiva,           // a kilometre stretch
    sfondo,                // a background
    ripetizione_segnali,   // the signal-repetition stretch
    pendenza,              // a gradient
    curva,                 // a curve
    montagna,              // a mountain over a tunnel
    indicatori_velocita,   // a line speed board
    cartello_indicatore,   // an indication board
    vetture,               // the count of coaches
    velocita,              // a maximum speed
    aderenza,              // an adhesion value
    orologio,              // the start time
    sabbia,                // the sand quantity
    segnale,               // a light signal
    rallentamento,         // a speed restriction
    abbattimento,          // a code drop, or a sudden absence of code
    stazione,              // a station
};

// One row of a table: an item that contains both words (the second may be absent)
// reads the values dato_primo .. dato_(primo + quanti - 1), then a text when asked, and
// runs the handler.
struct RegolaV2 {
    const char* parola_1;
    const char* parola_2;
    bool maiuscole_esatte;   // the words compared case by case, as written (lower case)
    std::uint8_t primo;      // first register read
    std::uint8_t quanti;     // how many numbers
    bool testo;              // a text after the numbers, into testo_letto
    std::int8_t tratto;      // the stretch (1 to 3) the keyword names; 0: indice_tratto unchanged
    Gestore gestore;
};

std::span<const RegolaV2> regole_generale();  // the general section of the line file
std::span<const RegolaV2> regole_linea();     // the other sections of the line file
std::span<const RegolaV2> regole_treno();     // the train file

// Whether the item starts the record of the row.
bool regola_vale(const RegolaV2& regola, QStringView voce);

// The items that mark the files and the end of the general section.
bool contiene_generale(QStringView voce);
bool intestazione_sezione(QStringView voce);

}  // namespace editors::importazione
