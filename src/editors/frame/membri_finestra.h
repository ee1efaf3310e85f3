// The members that the checkpoint, the preview and the menus reach on every open window.
#pragma once

#include <QStringView>

class QLineEdit;
class QPushButton;

namespace editors {

// A window implements what it has; whatever it lacks keeps the default, and the
// caller passes over it without a message.
class MembriFinestra {
public:
    virtual ~MembriFinestra() = default;

    // Refreshes the grid; false when the window has none.
    virtual bool aggiornagriglia() { return false; }
    // Runs the position handler again on the current text; false when there is none.
    virtual bool posizione_Change() { return false; }

    virtual QLineEdit* posizione() { return nullptr; }
    virtual QPushButton* Nuovo() { return nullptr; }
    virtual QPushButton* Salva() { return nullptr; }
    virtual QPushButton* Modifica() { return nullptr; }
    virtual QPushButton* Elimina() { return nullptr; }
    virtual QPushButton* Copia() { return nullptr; }
    // The object code whose rows the window edits, 0 for none.
    virtual int codice_oggetto() const { return 0; }

    // A menu entry of the window's own bar, offered to the window before the common
    // rule runs; true when the window has handled it (its own commands and exit).
    virtual bool gestisci_voce(QStringView nome) { return false; }
};

}  // namespace editors
