// The menus as a screen reader meets them: an entry that opens a submenu read as a menu.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace editors {

// The reading of a menu (a QMenu) and of each of its entries, as Qt reads them, save that an entry that opens a
// submenu ("Oggetti linea" > "Planimetria") is read in the role of a menu, which a screen reader says ("Planimetria
// menu"), not as a plain entry; null for any other object (the titles of a bar are read by Qt's own reading).
QAccessibleInterface* interfaccia_di_menu(const QString& classe, QObject* oggetto);

}  // namespace editors
