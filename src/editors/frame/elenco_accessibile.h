// What a screen reader calls a list: the name of what it is, whatever value it shows.
#pragma once

namespace editors {

// From the first call on, every list (a QComboBox) is named for a screen reader by its accessible name, else by
// its caption label, as any other control; the value it shows is its value. Qt's own reading on this platform names
// a list by the value it shows, so two lists showing "Rosso" sound alike and a list that shows a value loses its
// name. Once per program; the next calls change nothing.
void nomina_gli_elenchi_per_quello_che_sono();

}  // namespace editors
