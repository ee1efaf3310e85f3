// Small helpers of the editor windows: placing a window, the button states, the digits-only key filter.
#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QComboBox;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QMenuBar;
class QScrollArea;
class QWidget;

namespace editors {

class AzioniPrincipali;

// Places the window (or the sub-window holding it) a little above the centre of
// the space it opens in, never closer than a few pixels to the top edge.
void centra_form(QWidget& finestra);
// Runs centra_form when the window is first shown, once it stands in the space it opens in.
void centra_alla_prima_apparizione(QWidget& finestra);

// Shows the buttons Nuovo, Salva, Modifica, Elimina and Copia of the window for the
// state "inizio", "salva" or "modifica"; any other text (case counts) changes nothing.
void imposta_pulsanti(QWidget& finestra, const QString& stato);

// Runs `cambia`, which shows and hides controls. Where it hid or disabled the control that held the window's focus
// (Salva giving its place to Modifica), the focus goes to the first of `al_suo_posto` that is shown and enabled, not
// to whatever follows in the Tab chain: the author's next key acts from the command in its place. The window need
// not be active (a message box may stand over it).
void cambia_al_posto_del_fuoco(QWidget& finestra, const std::function<void()>& cambia, std::initializer_list<QWidget*> al_suo_posto);

// The bar of the small utility windows: "Uscita" (named `nome_uscita`, running `uscita`)
// and the menu "?" with "Istruzioni" and "Informazioni".
void barra_uscita_e_aiuto(QMenuBar& barra, AzioniPrincipali& azioni, const QString& nome_uscita, std::function<void()> uscita);

// True when `evento` on `oggetto` is the focus leaving the editable list `elenco` (or its
// text box) for another control of `finestra`: the moment a chooser checks the choice.
// The edit field inside every editable list of the window gets an object name of its own after the list's. A screen
// reader reads it through its list, which names it.
void nomina_caselle_degli_elenchi(QWidget& finestra);
// Every list of the window opens as wide as its widest entry (never narrower than itself), as its entries change.
void elenchi_aperti_interi(QWidget& finestra);

// A window just shown, for the keyboard: Tab leaves its grids instead of walking their cells and passes over the
// scroll areas that hold controls, and its first focus is the first control Tab reaches that is not a grid.
void prepara_tastiera(QWidget& finestra);

// The controls of `gruppo` (itself or those inside it) that Tab stops at, in the window's present order (a list's own edit field is the list's).
std::vector<QWidget*> fermate_tab(QWidget& finestra, const QWidget& gruppo);
// Tab goes through `parti` one after another, each in its own order, as a window laid out anew reads.
void tab_nell_ordine(QWidget& finestra, const std::vector<const QWidget*>& parti);

// True when `evento` is the focus leaving a control for another one: its own popup opening, another window (a
// message box) coming up or the menu bar taking the keys is no leaving, and the focus comes back to the control. The
// rules that run when the author leaves a box wait for a real leaving: one that showed a message or moved the focus
// as the bar took the keys would take them back from it.
// A command about to store gives this leaving to the control the author was editing (lascia_per_il_comando), so
// that every rule waiting for a real leaving runs before the store reads the control.
bool lascia_il_controllo(const QEvent& evento);
// The leaving a store gives the control being edited: a focus event of a type of its own, which lascia_il_controllo
// takes as a real leaving and the control itself ignores (the focus stays where it is, nothing is told).
QEvent::Type uscita_per_comando();
// False: a rule of the control's leaving told the author something and changed what the store would read (a text
// cut to its length): the author sees it before anything is stored, and the command does not run.
bool lascia_per_il_comando(QWidget& controllo);
// Called by such a rule on the leaving it was given; any other event is left as it is.
void rifiuta_uscita_per_comando(QEvent& evento);
// lascia_il_controllo within `finestra`: the focus going on to a control of another window is no leaving either (the
// author may come back); a store in `finestra` leaves the control all the same.
bool lascia_il_controllo(const QEvent& evento, const QWidget& finestra);

bool fuoco_lascia_elenco(const QWidget& finestra, const QComboBox& elenco, const QObject* oggetto, const QEvent* evento);
// Makes `elenco` the list of a chooser: the author types a name or picks one, and neither adds an entry; the
// names it completes and the one it takes on leaving are those written as the list shows them, case and all.
void prepara_elenco_di_scelta(QComboBox& elenco);
// Selects the entry of a chooser's list that its text names as the list shows it, as a click would, and gives
// its index: the selected entry where its text is the box's, else the first so named; -1 where none is.
int scegli_voce_del_testo(QComboBox& elenco);
// The lookup lists of the editor windows: each time the focus leaves `elenco` for another control, a text that names
// an entry as the list shows it chooses that entry as a click does (scegli_voce_del_testo, then the list's
// `activated`). The filters and checks installed on the list before this call see the entry chosen.
void scegli_voce_all_uscita(QComboBox& elenco);

// Whatever brings the focus to a control inside `area` (Tab from a control outside it, a check that names a box),
// the area scrolls to show it. An area inside another is to be given this before the outer one.
void segui_il_fuoco(QScrollArea& area);

// True when the key types a character; Delete, Backspace, the arrows and the selection and clipboard
// shortcuts type none and always reach the box.
bool tasto_digita(const QKeyEvent& tasto);

// The key filter of a number box: only the digits reach it as typed characters; keys that
// type nothing pass. A text box gets a validator of the same digits besides, so that a paste, a drop or a text set
// through the accessibility interface brings in nothing the keys would not; the window's own texts still show.
class FiltroSoloCifre : public QObject {
public:
    using QObject::QObject;
    // Installs one filter (a child of `casella`) on the box.
    static void installa(QWidget& casella);
    // The box takes the digits only: no number below 0 reaches it.
    static bool installato(const QWidget& casella);
protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
};

// Digits reach the box; each typed key of `altri` types the character it maps to
// ("." typing ","); every other key that types something is dropped. A text that arrives whole is refused where it
// holds a character none of those keys types.
class FiltroCifreE : public QObject {
public:
    FiltroCifreE(QObject* genitore, QHash<QChar, QChar> altri) : QObject(genitore), altri_(std::move(altri)) {}
    // Installs one filter (a child of `casella`) on the box.
    static void installa(QLineEdit& casella, QHash<QChar, QChar> altri);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QHash<QChar, QChar> altri_;
};

}  // namespace editors
