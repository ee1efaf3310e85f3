// The order Tab goes round a window's controls: the order the author reads them in.
#pragma once

#include <vector>

class QWidget;

namespace editors {

// Whether Tab stops at `w` in its place: a control that takes the focus by Tab, or a choice of a group (radio
// buttons), at which Tab stops when it is the one chosen or last focused; a list's own edit field is the list's.
bool fermata_tab(const QWidget& w);

// The controls of `finestra` that Tab stops at, hidden and disabled ones in their place too, as the window
// reads: the items of a layout in its order (a grid row by row, each row from the left, a column whole before
// the next one), the controls placed by hand from the top, those that share a line from the left.
std::vector<QWidget*> fermate_in_lettura(QWidget& finestra);

// Tab comes into each group of choices of `finestra` (radio buttons of one button group, or exclusive ones that
// share a parent) at its chosen button, the first when none is chosen: the group's one Tab stop follows its choice.
void tab_sulla_scelta(QWidget& finestra);

// Every part of a control of `finestra` that hands its focus to the control (the edit field of a list that takes
// typing) stands right after the control in the focus chain. Qt puts a part made after the window was built (a list
// made editable) at the chain's end, and then carries whatever stands between the two along with the control
// whenever it sets the control's place.
void parti_dopo_il_controllo(QWidget& finestra);

// Tab and Shift+Tab go round every control of `finestra` in reading order, one way and back, its lists,
// grids and scroll bars of their own included.
void tab_in_lettura(QWidget& finestra);

// A window whose design fixes its keyboard order keeps it, wherever its controls stand: Tab goes round `ordine`
// first, in that order, then round the window's other controls in the order they had. Hidden and disabled
// controls keep their place in it and Tab passes them over; what takes no focus by Tab is left out.
void tab_nell_ordine_dato(QWidget& finestra, const std::vector<QWidget*>& ordine);

// Where such a window opens: the first of `ordine` shown, enabled and taking the focus by Tab; none when none is.
QWidget* primo_nell_ordine(const QWidget& finestra, const std::vector<QWidget*>& ordine);

}  // namespace editors
