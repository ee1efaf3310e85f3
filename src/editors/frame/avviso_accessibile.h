// A short message a screen reader says as it comes, beside a control that keeps the focus.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace editors {

// A message of a control that changes something else (a step button moves the view box): a screen reader says it as
// it is told, while the focus stays on the control and the author sees nothing new. It stands for a screen reader as
// a notification of the control's, known to no widget, that comes into sight at each message: the focused control's
// own changes (its name, its description) reach a screen reader through the platform's bridge without their new
// text, and are not said; a notification is said as it shows, whatever has the focus, and its text put on braille.
class Avviso {
public:
    explicit Avviso(QWidget& controllo);
    ~Avviso();
    Avviso(const Avviso&) = delete;
    Avviso& operator=(const Avviso&) = delete;

    // Tells `testo` once, through the program's rule for what a screen reader is told.
    void di(const QString& testo);

private:
    QAccessible::Id id_ = 0;     // the notification
    QAccessible::Id testo_ = 0;  // its text
};

}  // namespace editors
