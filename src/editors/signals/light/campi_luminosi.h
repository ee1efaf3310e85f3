// The controls of the light-signal window as data: the lines of the two columns, tool tips, leave rules and lookup lists.
#pragma once

#include <cstdint>

namespace editors::luminosi {

enum class Genere : std::uint8_t {
    casella,      // a number box, digits only
    spunta,       // a check box, its caption the line's label
    elenco,       // a lookup list the author may also type into
    progressiva,  // the kilometre box and the metre box of the kilometre inscription
};

// One line of the signal area: the left control, the line's label in the middle, the right control.
struct RigaSegnale {
    const char* etichetta;  // the label's name
    const char* testo;      // its caption
    const char* sx;         // null: no left control on this line
    const char* dx;
    Genere genere;
};
extern const RigaSegnale righe_segnale[];
extern const int numero_righe_segnale;

struct Suggerimento {
    const char* casella;
    const char* testo;
};
extern const Suggerimento suggerimenti[];
extern const int numero_suggerimenti;

// A box with a small range, refused on leaving it with its allowed values.
struct RegolaCodice {
    const char* caselle[2];
    int massimo;
    const char* titolo;
    const char* righe;  // the lines after "I valori ammessi sono:", "|" between them
};
extern const RegolaCodice regole_codice[];
extern const int numero_regole_codice;

// A box of at most three characters.
struct RegolaLunghezza {
    const char* caselle[2];
    const char* titolo;
    bool a_ogni_cambio;  // the kilometre boxes: at once; the signal numbers: on leaving the box
};
extern const RegolaLunghezza regole_lunghezza[];
extern const int numero_regole_lunghezza;

// A lookup list: its table, the ids it offers, its leave message and whether that keeps the focus.
struct ElencoSegnale {
    const char* caselle[2];
    const char* codici[2];  // the names under which the stored-signal texts carry the code of the choice
    const char* tabella;
    int primo_id, ultimo_id;  // offered ids: from primo to ultimo, or, with `fuori`, those outside
    bool fuori;
    std::uint32_t esclusi;  // bits of ids not offered within the range
    const char* messaggi[2];
    bool trattiene;
};
extern const ElencoSegnale elenchi_segnale[];
extern const int numero_elenchi_segnale;
bool offerto(const ElencoSegnale& e, int id);

}  // namespace editors::luminosi
