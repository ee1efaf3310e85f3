// The one handler of F10 and of a bare Alt for every menu bar of the program.
#include "editors/frame/tasti_barra.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace editors {
namespace {

const QString nome_gestore = QStringLiteral("tasti_barra");

// Alt with no other modifier held. Its own flag may be there or not: Qt turns it over for the key itself, and a copy
// of the event built from what the event reads (as a screen reader's bus makes one) turns it over again.
bool alt_da_solo(const QKeyEvent& tasto)
{
    return tasto.key() == Qt::Key_Alt && (tasto.modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

// The override that starts Qt's own watch of a bare Alt in a bar.
bool avvia_la_guardia(const QKeyEvent& tasto)
{
    return alt_da_solo(tasto) || (tasto.key() == Qt::Key_Meta && tasto.modifiers() == Qt::AltModifier);
}

// Qt's bar keeps its keyboard state (a title under the keys, the control to go back to) to itself and changes it only
// from its own watch of a bare Alt. That watch is told of one press and one release here, straight: no event goes
// out, so no other bar of the program hears it and the watch itself hears of no key but these two.
void commuta(QMenuBar& barra)
{
    QObject& guardia = barra;
    // Built without the flag: Qt adds it for Alt's own press.
    QKeyEvent premuto(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    guardia.eventFilter(barra.parentWidget(), &premuto);
    QKeyEvent lasciato(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    guardia.eventFilter(&barra, &lasciato);
    // The bar starts on its first title even where that is greyed (an editor's commands): there Down and Return would
    // do nothing. The keys start on the first title they can open; the bar's own Right passes over the greyed ones.
    if (QAction* titolo = barra.activeAction(); titolo && !titolo->isEnabled() && QApplication::focusWidget() == &barra) {
        QKeyEvent destra(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(&barra, &destra);
    }
}

// Why the program keeps the bare Alt from Qt's bars: a bar turns its keys on at an Alt released after a press it was
// told of, and off at the next such pair. A screen reader's bus holds every key back until the reader has seen it and
// then hands the program a copy, which goes through the press's override once more: when the reader answers after
// the author let go of Alt, the bar is told of a second press and turns its keys off at the copy of the release. The
// author hears the bar's first title, and the arrows go nowhere. Here each key counts once: only as the control (or
// the popup) that is to take it receives it, which a key held back by the bus reaches only as its copy.
class TastiBarra : public QObject {
public:
    explicit TastiBarra(QObject* genitore) : QObject(genitore) { setObjectName(nome_gestore); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::ShortcutOverride:
            // No bar hears of a bare Alt but from commuta.
            return avvia_la_guardia(*static_cast<QKeyEvent*>(evento));
        case QEvent::KeyPress: {
            if (!oggetto->isWidgetType()) break;
            auto* tasto = static_cast<QKeyEvent*>(evento);
            if (tasto->key() == Qt::Key_Alt) {
                // In an open menu Alt is the menu's own: it closes the menu and leaves the bar.
                alt_solo_ = alt_da_solo(*tasto) && !QApplication::activePopupWidget();
                break;
            }
            alt_solo_ = false;
            if (tasto->key() != Qt::Key_F10 || (tasto->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) break;
            QMenuBar* barra = barra_della_finestra(static_cast<QWidget*>(oggetto));
            if (!barra) break;
            // From an open menu or list F10 closes it first, then goes on as from the bar or the control under it.
            for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
            commuta(*barra);
            tasto->accept();
            return true;
        }
        case QEvent::KeyRelease: {
            if (!oggetto->isWidgetType() || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Alt || !alt_solo_) break;
            // The release travels on to the widgets that hold the control: it counts once, here.
            alt_solo_ = false;
            if (QMenuBar* barra = barra_della_finestra(static_cast<QWidget*>(oggetto))) commuta(*barra);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::WindowDeactivate:
            alt_solo_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool alt_solo_ = false;  // Alt is down and no other key or click came since
};

}  // namespace

QMenuBar* barra_della_finestra(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        for (QMenuBar* b : p->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
            if (b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

void raggiungi_le_barre_coi_tasti()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(nome_gestore, Qt::FindDirectChildrenOnly)) return;
    app->installEventFilter(new TastiBarra(app));
}

}  // namespace editors
