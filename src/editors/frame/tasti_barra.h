// The keys that take a window to its menu bar: F10 and a bare Alt, the same every time however the keys come in.
#pragma once

class QMenuBar;
class QWidget;

namespace editors {

// The bar of every window is reached by F10 and by a bare Alt: the first key puts the bar's first title under the
// keys, the second goes back to the control the author left. The program has one handler for every bar, made by the
// first call; each builder of a bar calls it.
void raggiungi_le_barre_coi_tasti();

// The bar that stands for the window holding `w` (a popup counts as the window it opened from): the first shown one
// among the bars of `w` and of the widgets that hold it. Null where none is shown.
QMenuBar* barra_della_finestra(QWidget* w);

}  // namespace editors
