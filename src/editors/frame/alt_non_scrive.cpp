// The one filter that keeps a letter typed with Alt held out of every control of the program.
#include "editors/frame/alt_non_scrive.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

namespace editors {
namespace {

// Whether the key is a letter or a digit typed with Alt and without Ctrl: AltGr's characters come without Alt (the
// window system gives AltGr a modifier of its own), or with Ctrl as well where AltGr is Ctrl and Alt together.
bool lettera_con_alt(const QKeyEvent& tasto)
{
    const Qt::KeyboardModifiers m = tasto.modifiers();
    if (!(m & Qt::AltModifier) || (m & (Qt::ControlModifier | Qt::GroupSwitchModifier))) return false;
    const QString testo = tasto.text();
    return !testo.isEmpty() && std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

class AltNonScrive : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // Only the press types; its override is left to the shortcuts, which the program gives no letter with Alt.
        if (evento->type() == QEvent::KeyPress && oggetto->isWidgetType() && lettera_con_alt(*static_cast<QKeyEvent*>(evento))) {
            evento->accept();
            return true;
        }
        return QObject::eventFilter(oggetto, evento);
    }
};

}  // namespace

void alt_con_lettera_non_scrive()
{
    // The filter lives with the application object it watches: a program that makes a new one gets a new filter.
    static QPointer<QObject> filtro;
    if (!filtro && QCoreApplication::instance()) {
        filtro = new AltNonScrive(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filtro);
    }
}

}  // namespace editors
