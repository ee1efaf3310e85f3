// The coded columns of a station and of its track rows: departure and dwarf-signal modes, the permissive/inverted-V pair, the board group and which tracks carry a row.
#pragma once

#include "editors/stations/stazione.h"

#include <optional>
#include <utility>

namespace editors::stazioni {

// var_6 of the chosen mode and the box's number; nothing when no option is chosen.
std::optional<double> codifica_partenza(ModoPartenza modo, double casella);
// The mode a stored var_6 selects and the number its box then shows.
std::pair<ModoPartenza, double> decodifica_partenza(double valore);

// var_7 likewise; a stored value of 2 to 999 (or negative) selects no option: the group keeps what it had.
std::optional<double> codifica_marmotta(ModoMarmotta modo, double casella);
std::pair<ModoMarmotta, double> decodifica_marmotta(double valore);

// var_4 of a track row: the permissive key unless it is "No Permissivo", else the inverted-V key unless it is
// "Assente", else 0.
double codifica_permissivo(double permissivo, double v);

inline constexpr int permissivo_nessuno = 15;  // "No Permissivo"
inline constexpr int v_assente = 14;           // "Assente"
bool chiave_v(double chiave);                  // 11..14: an inverted V

// var_14 and var_15 of a board key: boards 1-6 form group 1, 7-12 group 2, any other key group 0.
std::pair<int, int> gruppo_tabella(const QString& chiave);

// Whether a track needs a track row: a panel value that says something is set, or any SCMT box ticked.
bool binario_con_dati(const PannelloBinario& b, const ImpostazioniScmt& scmt);

// The layout codes whose stations are viewed from 100 m before their position.
bool vista_anticipata(int codice_schema);

}  // namespace editors::stazioni
