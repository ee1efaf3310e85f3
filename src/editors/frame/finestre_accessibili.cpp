// The program's windows as a screen reader meets them: one report of each activation, the focus where the control is.
#include "editors/frame/finestre_accessibili.h"

#include "editors/frame/avviso_accessibile.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace editors {
namespace {

// Whether a control has the focus that a screen reader is told of: a menu bar keeps the focus the keys gave it when
// it held none before, out of its menus, and is told nothing.
bool fuoco_da_dire()
{
    const QWidget* fuoco = QApplication::focusWidget();
    return fuoco && !qobject_cast<const QMenuBar*>(fuoco);
}

// A window's message of where the author stands, as a notification of its own.
class AvvisoDellaFinestra : public QObject {
public:
    explicit AvvisoDellaFinestra(QWidget& finestra) : QObject(&finestra), avviso(finestra) {}
    Avviso avviso;
};

// The window the author comes back to holds no control with the focus (the main window with no window open in it):
// the focus would tell nothing and the screen reader, not told the activation, says nothing of where the author is.
// The window's title and the way to its menus are told, with nothing added to the window that Tab would reach.
void di_dove_si_e(QWidget& finestra)
{
    AvvisoDellaFinestra* avviso = nullptr;
    for (QObject* figlio : finestra.children())
        if (auto* a = dynamic_cast<AvvisoDellaFinestra*>(figlio)) avviso = a;
    if (!avviso) avviso = new AvvisoDellaFinestra(finestra);
    QString testo = finestra.windowTitle().remove(QStringLiteral("[*]"));
    if (finestra.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) testo += QStringLiteral(": barra dei menu con F10");
    avviso->avviso.di(testo);
}

// Qt tells a screen reader of a window's activation twice: as the program's active window changes (the platform's
// bridge hears that itself), and again as a state change of the active window at every move of the system's keyboard
// focus to or from the window's surface. The second report is made of the window's state as it stands, so it says
// "active" for the main window also as a menu or a drop-down of it takes the keyboard and gives it back, which leaves
// the active window as it is; and it comes after the focus the menu or the drop-down hands back was told. The window
// surface takes these focus events only to send that report and, for a move by Tab between windows, to focus the
// first or last control: those moves pass.
//
// A window shown over the active one (a message, the file dialog, the manual) gives the activation back as it closes:
// the platform's bridge told that as "Editor frame." before the focus came back to the control, and a screen reader
// then said the window and every panel down to the control. The window the author comes back to is the one he left:
// it takes its activation as ever, but not as the window system's own event, the only one the bridge tells; the
// screen reader, told the closed window lost the activation, follows the focus alone. The window left loses the
// activation as the other shows in the same way, untold: told it, and never told it back, a screen reader kept it as
// a window in the background and, once the focus came back to a control of it outside the windows of the document
// area, said no focus in it any more. To see those events before the bridge does, this filter goes back in front of
// the application's filters as such a window shows.
class SoloAttivazioniVere : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && oggetto->isWidgetType()) sopra_un_altra(static_cast<QWidget*>(oggetto));
        if (evento->type() == QEvent::WindowActivate && oggetto->isWidgetType() && static_cast<QWidget*>(oggetto)->isWindow())
            ultima_attiva_ = static_cast<QWidget*>(oggetto);
        if (evento->type() == QEvent::WindowActivate && evento->spontaneous() && oggetto->isWidgetType() &&
            si_torna_a(static_cast<QWidget*>(oggetto))) {
            QEvent attivata(QEvent::WindowActivate);
            QCoreApplication::sendEvent(oggetto, &attivata);
            // Once the activation has given the focus back to a control, if there is one to take it.
            QTimer::singleShot(0, oggetto, [finestra = QPointer<QWidget>(static_cast<QWidget*>(oggetto))] {
                if (finestra && finestra->isActiveWindow() && !fuoco_da_dire()) di_dove_si_e(*finestra);
            });
            return true;
        }
        if (evento->type() == QEvent::WindowDeactivate && evento->spontaneous() && oggetto->isWidgetType() &&
            coperta(static_cast<QWidget*>(oggetto))) {
            QEvent disattivata(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(oggetto, &disattivata);
            return true;
        }
        if ((evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) && oggetto->isWindowType() &&
            oggetto->inherits("QWidgetWindow")) {
            const Qt::FocusReason perche = static_cast<QFocusEvent*>(evento)->reason();
            return perche != Qt::TabFocusReason && perche != Qt::BacktabFocusReason;
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    struct Sopra {
        QPointer<QWidget> finestra;  // shown over the active window
        QPointer<QWidget> lasciata;  // the window active as it showed
    };

    void sopra_un_altra(QWidget* w)
    {
        // A window opened from a menu shows while the menu still holds the keyboard, and no window is active.
        QWidget* attiva = QApplication::activeWindow() ? QApplication::activeWindow() : ultima_attiva_.data();
        const bool finestra = w->isWindow() && (w->windowType() == Qt::Dialog || w->windowType() == Qt::Window);
        if (!finestra || !attiva || attiva == w) return;
        std::erase_if(sopra_, [](const Sopra& s) { return !s.lasciata; });
        sopra_.push_back({w, attiva});
        // Removed and put back first: the filters after this one in the list keep their places for this event.
        QCoreApplication::instance()->installEventFilter(this);
    }

    // Whether `w` stops being active as a window shows over it.
    bool coperta(const QWidget* w) const
    {
        return std::any_of(sopra_.begin(), sopra_.end(), [w](const Sopra& s) { return s.lasciata == w && s.finestra && s.finestra->isVisible(); });
    }

    // Whether `w` becomes active as a window shown over it closed.
    bool si_torna_a(const QWidget* w)
    {
        bool torna = false;
        std::erase_if(sopra_, [w, &torna](const Sopra& s) {
            if (!s.lasciata) return true;
            // A window closed for good may be gone before the one it leaves takes the activation back.
            if (s.lasciata != w || (s.finestra && s.finestra->isVisible())) return false;
            torna = true;
            return true;
        });
        return torna;
    }

    std::vector<Sopra> sopra_;
    QPointer<QWidget> ultima_attiva_;
};

// A window of the document area as Qt reads it, named by its title, with its one child, the window it hosts; but
// focused only when it holds the focus itself. Qt's own reading calls it focused whenever a control inside it has
// the focus, and a screen reader that looks for the focused object from the main window (after the main window was
// told active, at any key) stops at the first one it meets: the window's frame, in place of the control.
class FinestraInterna : public QAccessibleWidget {
public:
    explicit FinestraInterna(QMdiSubWindow* finestra) : QAccessibleWidget(finestra, QAccessible::Window) {}

    QString text(QAccessible::Text quale) const override
    {
        if (quale == QAccessible::Name) return finestra()->windowTitle().remove(QStringLiteral("[*]"));
        return QAccessibleWidget::text(quale);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = finestra()->focusPolicy() != Qt::NoFocus;
        s.focused = finestra()->hasFocus();
        s.movable = s.sizeable = !finestra()->isMaximized();
        s.invisible = !finestra()->isVisible();
        s.disabled = !finestra()->isEnabled();
        if (const QWidget* area = finestra()->parentWidget()) s.offscreen = !area->contentsRect().contains(finestra()->geometry());
        return s;
    }
    // The title bar's buttons are the window system's part, not the author's controls: the one child is the window.
    int childCount() const override { return finestra()->widget() ? 1 : 0; }
    QAccessibleInterface* child(int indice) const override
    {
        return indice == 0 && finestra()->widget() ? QAccessible::queryAccessibleInterface(finestra()->widget()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override
    {
        return figlio && figlio->object() && figlio->object() == finestra()->widget() ? 0 : -1;
    }
    QRect rect() const override
    {
        if (finestra()->isHidden()) return {};
        return {finestra()->mapToGlobal(QPoint(0, 0)), finestra()->size()};
    }

private:
    QMdiSubWindow* finestra() const { return static_cast<QMdiSubWindow*>(widget()); }
};

QAccessibleInterface* interfaccia_finestra(const QString& classe, QObject* oggetto)
{
    auto* finestra = classe == QLatin1String(QMdiSubWindow::staticMetaObject.className()) ? qobject_cast<QMdiSubWindow*>(oggetto) : nullptr;
    return finestra ? new FinestraInterna(finestra) : nullptr;
}

}  // namespace

void il_fuoco_resta_al_controllo()
{
    static const bool installata = (QAccessible::installFactory(interfaccia_finestra), true);
    (void)installata;
    // The filter lives with the application object it watches: a program that makes a new one gets a new filter.
    static QPointer<QObject> filtro;
    if (!filtro && QCoreApplication::instance()) {
        filtro = new SoloAttivazioniVere(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filtro);
    }
}

}  // namespace editors
