// The checks made when the author leaves a box: on focus-out to another box, and again before each command that stores the boxes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace editors {

class FinestraEditore;
struct ControlloUscita;

class GuardiaUscita : public QObject {
public:
    // Watches every box that has a check among the window's children; `comandi` are the buttons whose
    // command runs the check itself (a click on one of them does not check twice).
    GuardiaUscita(FinestraEditore& finestra, std::vector<QWidget*> comandi);
    // The texts the window itself now shows in the boxes (a loaded row, the defaults of a new object): the author
    // may always leave a box with one of them. A text the author typed and the window only kept is not among them.
    void ricorda_mostrati();
    // Before a command that stores the boxes: the check of the box that holds the focus, of the boxes left for a
    // command or for a control that moves about the window, then of every other box whose text the window did not
    // show itself; false: a box was refused, the author told once, and the command must not run.
    bool prima_del_comando();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    struct Casella {
        QPointer<QWidget> box;
        const ControlloUscita* controllo = nullptr;
        QString mostrato;        // what the window last showed in it
        bool rifiutata = false;  // refused, and unchanged since: a second leaving lets the focus go
    };
    Casella* casella_di(const QObject* box);
    // False: refused and the focus kept. `per_comando`: a store is about to read the box, so a text refused
    // before is refused again.
    bool controlla(Casella& c, bool per_comando);
    // The focus went to a control that moves about the window and stores nothing (a stepping button, the grid, a
    // scroll bar, the menu bar) or out of the window: nothing to check until a store runs.
    bool verso_la_navigazione(const QWidget* nuovo) const;

    FinestraEditore& finestra_;
    std::vector<QWidget*> comandi_;
    std::vector<Casella> caselle_;
    std::vector<QPointer<QWidget>> in_sospeso_;  // left unchecked: the next store checks them
    bool in_corso_ = false;  // a check's own message takes the focus away: that is no leaving
};

}  // namespace editors
