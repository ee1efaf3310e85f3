// What a screen reader is told of the program's windows: each activation once, and the focus in the control that has it.
#pragma once

namespace editors {

// From the first call on, for the program's application object:
// - a window tells a screen reader that it became active, or stopped being, only when it does: Qt's own report of
//   every move of the system's keyboard focus between the program's windows is dropped. That report comes also as a
//   menu or a drop-down opens and closes, while the main window stays the active one, after the focus that the menu
//   or the drop-down hands back was told: a screen reader took it for a new window and left the focused control for
//   the main window's frame ("Editor frame."), and no longer followed what the keys did in the control.
// - a window in the document area is focused, for a screen reader, only when it holds the focus itself, not when a
//   control inside it does: a screen reader that looks for the focused object from the main window takes the first
//   one it meets, and found the window's frame in place of the control.
// - a window shown over the active one (a message, a dialog, the manual) gives the activation back as it closes, to
//   the window the author left: that return is not told as a new activation, which a screen reader said as the main
//   window's frame and every panel down to the control before the control itself; the focus alone tells it. Nor is
//   the window it leaves told inactive as it shows: for a screen reader that window stays the active one throughout.
// Once per application object; the next calls change nothing.
void il_fuoco_resta_al_controllo();

}  // namespace editors
