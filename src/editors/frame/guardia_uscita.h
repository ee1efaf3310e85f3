// The checks made when the author leaves a box: on focus-out, and again before each of the window's commands.
#pragma once

#include <QObject>
#include <QPointer>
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
    // The check of the box that was left for a command button, or that still holds the focus; false: the
    // box was refused, the author told, and the command must not run.
    bool prima_del_comando();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    const ControlloUscita* controllo_di(const QObject* box) const;
    bool controlla(QWidget& box);  // false: refused

    FinestraEditore& finestra_;
    std::vector<QWidget*> comandi_;
    QPointer<QWidget> in_sospeso_;  // left for a command button: the command checks it
    bool in_corso_ = false;         // a check's own message takes the focus away: that is no leaving
};

}  // namespace editors
