// The main window's menu tree and the window registry it switches through.
#pragma once

class QMainWindow;

namespace editors {

struct Contesto;

// Builds the main window's bar from the menu table, creates the program's window
// registry (owned by the main window) and records it in the context
// (contesto.navigazione, contesto.finestre_aperte).
void installa_menu_principale(QMainWindow& finestra, Contesto& contesto);

}  // namespace editors
