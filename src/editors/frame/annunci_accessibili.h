// What a screen reader is told: only the controls the author can meet, and of a window reloaded only what changed.
#pragma once

#include <QAccessible>
#include <QPointer>

#include <initializer_list>
#include <vector>

class QAbstractItemView;
class QString;
class QWidget;

namespace editors {

// From the first call on, what the program tells a screen reader passes through one rule (a later call puts it back
// where a listener of Qt's own took its place):
// - a control that is hidden, or inside a hidden one, sends no event and is not among the children its container
//   offers; the focus it takes while hidden is told once it shows, if it still has it;
// - a box sends no caret or selection moves but while it has the focus and the screen reader has been told so:
//   told of a box without the focus, a screen reader shows it on braille as though it had the focus, or takes it
//   for the focus and then finds the focus event no news; told before the focus, it reads the selection twice;
// - a view that takes the focus (a grid reached by Tab, a file list) is told at the row it stands on, as an arrow's
//   move to it is told, or, standing on none, with the description that none is chosen;
// - a control hidden or shown with its container is told by its container's change alone;
// - a radio button is not labelled by the titled group it stands in, which is said as the focus enters it.
void annuncia_solo_il_visibile();

// While one lives, a window's reload (a row loaded, boxes emptied and refilled, controls hidden and shown again)
// is held back; when the last one ends a screen reader is told only what changed from before: each control's new
// text and state once, what hid or showed, and last the focus, the current cell of a grid that has it included, so
// that the control the author stands on is what the screen reader speaks.
class PausaAnnunci {
public:
    PausaAnnunci();
    ~PausaAnnunci();
    PausaAnnunci(const PausaAnnunci&) = delete;
    PausaAnnunci& operator=(const PausaAnnunci&) = delete;
};

// While one lives, the text changes of some controls are held back, across any number of the program's turns; when
// it ends each control's new text is told once, if it differs from the text before: a box rewritten a step at a time
// (the view walking toward an object, a metre a tick) is heard at its end, not at each step.
class TestoTenuto {
public:
    explicit TestoTenuto(std::initializer_list<QObject*> oggetti);
    ~TestoTenuto();
    TestoTenuto(const TestoTenuto&) = delete;
    TestoTenuto& operator=(const TestoTenuto&) = delete;

private:
    std::vector<QPointer<QObject>> oggetti_;
};

// While one lives, the moves of the focus inside `finestra` are not told, across any number of the program's turns: a
// view that walks toward what a command stored hides and shows the commands on its way, and the focus passes from one
// to another and back. When it ends, or as the author presses a key or a mouse button, the focus is told where it
// stands if that is not where the screen reader was last told it is, with what the command left to say (below).
class FuocoTenuto {
public:
    explicit FuocoTenuto(QWidget& finestra);
    ~FuocoTenuto();
    FuocoTenuto(const FuocoTenuto&) = delete;
    FuocoTenuto& operator=(const FuocoTenuto&) = delete;
};

// Tells a screen reader `testo` once, what a command stored or deleted, as the last news of the command, wherever it
// leaves the focus: where the focus comes to another control, as that control's description, read with it and gone as
// the focus leaves it; where the focus stays, as a message of the focused control. Within a pause or while the focus
// is held, at their end; while no window of the program has the focus (a question has just closed and the window it
// stood over has not taken the focus back yet), with the focus that comes back.
void di_a_fine_comando(const QString& testo);

// While one lives, what a command leaves to say waits for `finestra` to close (a save made as the author leaves it):
// it is told as a notification of the control the focus then comes to in another window (the main window's document
// area where none is open), after that focus is told, so that the focus does not cut it short; never with the focus
// as its description, which a screen reader does not read of every control. Nothing when the command left nothing.
class DettoDopoLaChiusura {
public:
    explicit DettoDopoLaChiusura(QWidget& finestra);
    ~DettoDopoLaChiusura();
    DettoDopoLaChiusura(const DettoDopoLaChiusura&) = delete;
    DettoDopoLaChiusura& operator=(const DettoDopoLaChiusura&) = delete;
};

// "riga N di GRIGLIA: intestazione valore, ...": the row of `griglia` whose first column holds `chiave`, each cell under
// its column's heading, as a screen reader is told what a command stored there; empty when the grid has no such row.
QString testo_della_riga(const QAbstractItemView& griglia, const QString& chiave);

// Tells a screen reader the current cell of `vista`, which has the focus, unless that cell is the last focus it was
// told: an arrow that finds no row to move to (the only row of a grid) moves nothing, and the screen reader, told of
// the grid alone as the focus came, would say nothing of the row the author stands on. Told once; a screen reader
// takes the same cell again for no news.
void dici_la_cella_corrente(QAbstractItemView& vista);

// The text `campo` takes before the event loop turns again is read with the focus that comes to it at the same time
// (an entry chosen in a list's drop-down, the list's field filled as the focus comes back): its text and caret changes
// until then are not told, or the screen reader would read the value a second time.
void letto_col_fuoco(QObject& campo);

// Where the events that pass the rule go: the platform's screen reader bridge while none is given. A listener put
// here hears what a screen reader would hear; the one it replaces is returned.
QAccessible::UpdateHandler inoltra_annunci_a(QAccessible::UpdateHandler destinatario);

}  // namespace editors
