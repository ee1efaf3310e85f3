// The stored forms of a light signal's values: the opening delay, the lamps, the permissive letter or inverted V, and the board.
#pragma once

#include <QString>
#include <cstdint>
#include <utility>

namespace segnali {

// Which option goes with the delay: its activation distance.
enum class Attivazione : std::uint8_t {
    nessuna,  // Option3 "nessu ritardo"
    a_700,    // Option1: stored as thousands of seconds, below 1
    a_300,    // Option2: stored as whole seconds
};

struct Ritardo {
    double secondi = 0;
    Attivazione attivazione = Attivazione::nessuna;
    bool operator==(const Ritardo&) const = default;
};

// The delay belongs to the left signal: none is stored without it.
double codifica_ritardo(const Ritardo& r, bool sinistro_presente);
// Thousands of seconds come back as the nearest whole second, a half to the even one.
Ritardo decodifica_ritardo(double valore);
// The most each activation distance takes.
inline constexpr double ritardo_massimo_700 = 980;
inline constexpr double ritardo_massimo_300 = 400;

// A lamp's code: 8 marks the lamps of an absent side, which no list offers, and is stored as 0.
inline constexpr int disco_lato_assente = 8;
int codifica_disco(int codice);

// The rows of permissivo the editor relies on.
inline constexpr int permissivo_nessuno = 15;  // "No Permissivo"
inline constexpr int v_assente = 14;           // "Assente"
inline constexpr int v_prima = 11;             // inverted-V rows: 11 to 14
inline constexpr int v_ultima = 14;
inline constexpr int nessuna_scelta = -1;      // a lookup pair without a chosen row

// One number for the two lists of a side: the permissive code, or with "No Permissivo" the inverted V (0 when absent).
int codifica_permissivo(int permissivo, int v);
// The two codes a stored value shows: -1 for both when the value names no row of permissivo.
struct SceltaPermissivo {
    int permissivo = nessuna_scelta;
    int v = nessuna_scelta;
    bool operator==(const SceltaPermissivo&) const = default;
};
SceltaPermissivo decodifica_permissivo(int valore, bool riga_trovata);
// The row whose text a stored value shows in the permissive or inverted-V list (15 for a stored 0).
int riga_permissivo(int valore);

// The twelve boards ("Prot.esterna" 1 ... "Part.interna 4" 12) as two stored numbers; anything else is no board (0, 0).
std::pair<int, int> codifica_tabella(int codice);
// The board code of a stored pair; -1 for no board or a pair outside the table.
int decodifica_tabella(int colore, int scritta);
QString testo_tabella(int codice);  // empty outside 1..12

}  // namespace segnali
