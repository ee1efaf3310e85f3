// Where a screen reader stands: the focus and window events the platform's bridge passes on, followed as Orca follows them.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

namespace prova {

// One event as the bridge sends it: a focus, a window that says it became active or stopped being, or a change of a
// control's text or value (what a screen reader speaks of a control that keeps the focus).
struct EventoPosto {
    enum class Tipo { fuoco, attiva, disattiva, testo } tipo;
    QAccessible::Id chi = 0;
    QPointer<QObject> oggetto;
    QString nome;
};

// While it lives, Qt sends its accessibility events as to a screen reader, and they are recorded as the bridge passes
// them on: a window's activation both as the program's active window changes (its window events) and as a change of
// the window's active state, told by the state the window has when the change comes; and a screen reader's place is
// kept as Orca keeps it: a focus moves it to the focused object and its window (the nearest frame or dialog round
// it), and a window that says it became active, other than the one the place is in, takes the place.
class PostoLettore : public QObject {
public:
    PostoLettore()
    {
        corrente_ = this;
        precedente_ = QAccessible::installUpdateHandler(&registra);
        qApp->installEventFilter(this);
        if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) a->setActive(true);
    }
    ~PostoLettore() override
    {
        if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) a->setActive(false);
        qApp->removeEventFilter(this);
        QAccessible::installUpdateHandler(precedente_);
        corrente_ = nullptr;
    }
    PostoLettore(const PostoLettore&) = delete;
    PostoLettore& operator=(const PostoLettore&) = delete;

    // The events since the last call, taken.
    std::vector<EventoPosto> prendi() { return std::exchange(eventi_, {}); }

    // The object the screen reader stands at, and the window it takes as active.
    QAccessible::Id posto() const { return posto_; }
    QAccessible::Id finestra() const { return finestra_; }

    // The screen reader as a window that says it became active leaves it: at that window.
    void come_se_attiva(QObject* finestra) { posto_ = finestra_ = di(finestra); }

    // A key pressed: standing at a window, not at a control, Orca looks for the focused object from its active window,
    // the first one found going down the tree, and stands there.
    void tasto()
    {
        QAccessibleInterface* qui = QAccessible::accessibleInterface(posto_);
        if (!qui || !e_finestra(qui->role())) return;
        if (QAccessibleInterface* trovato = primo_con_fuoco(QAccessible::accessibleInterface(finestra_))) posto_ = QAccessible::uniqueId(trovato);
    }

    static QAccessible::Id di(QObject* o)
    {
        QAccessibleInterface* i = o ? QAccessible::queryAccessibleInterface(o) : nullptr;
        return i ? QAccessible::uniqueId(i) : 0;
    }
    static QString descrivi(QAccessible::Id id)
    {
        QAccessibleInterface* i = QAccessible::accessibleInterface(id);
        if (!i) return QStringLiteral("(nessuno)");
        const QObject* o = i->object();
        return QStringLiteral("%1 '%2'").arg(o ? (o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className()) : o->objectName())
                                                : QStringLiteral("elemento"),
                                             i->text(QAccessible::Name));
    }

    // The first object with the focus going down the tree from `radice`, itself first: what Orca takes as focused.
    static QAccessibleInterface* primo_con_fuoco(QAccessibleInterface* radice)
    {
        if (!radice) return nullptr;
        if (radice->state().focused) return radice;
        for (int i = 0; i < radice->childCount(); ++i)
            if (QAccessibleInterface* trovato = primo_con_fuoco(radice->child(i))) return trovato;
        return nullptr;
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // The bridge hears the program's active window change in the window events Qt sends as it does.
        if ((evento->type() == QEvent::WindowActivate || evento->type() == QEvent::WindowDeactivate) && evento->spontaneous())
            aggiungi(evento->type() == QEvent::WindowActivate ? EventoPosto::Tipo::attiva : EventoPosto::Tipo::disattiva,
                     QAccessible::queryAccessibleInterface(oggetto));
        return QObject::eventFilter(oggetto, evento);
    }

private:
    static bool e_finestra(QAccessible::Role r) { return r == QAccessible::Window || r == QAccessible::Dialog || r == QAccessible::AlertMessage; }

    // Orca's window of an object: the nearest one round it that is a frame or a dialog, else the one under the program.
    static QAccessibleInterface* finestra_di(QAccessibleInterface* i)
    {
        while (i && !e_finestra(i->role())) {
            QAccessibleInterface* su = i->parent();
            if (!su || su->role() == QAccessible::Application) break;
            i = su;
        }
        return i;
    }

    static void registra(QAccessibleEvent* e)
    {
        if (!corrente_) return;
        QAccessibleInterface* i = e->accessibleInterface();
        if (!i) return;
        switch (e->type()) {
        case QAccessible::Focus: corrente_->aggiungi(EventoPosto::Tipo::fuoco, i); break;
        case QAccessible::StateChanged:
            // The bridge turns a change of the active state of a window into "active" or "not active" by the state the
            // window has as the event comes, whatever changed.
            if (static_cast<QAccessibleStateChangeEvent*>(e)->changedStates().active && i->role() == QAccessible::Window)
                corrente_->aggiungi(i->state().active ? EventoPosto::Tipo::attiva : EventoPosto::Tipo::disattiva, i);
            break;
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::ValueChanged: corrente_->aggiungi(EventoPosto::Tipo::testo, i); break;
        default: break;
        }
    }

    void aggiungi(EventoPosto::Tipo tipo, QAccessibleInterface* i)
    {
        if (!i) return;
        const QAccessible::Id id = QAccessible::uniqueId(i);
        eventi_.push_back({tipo, id, i->object(), i->text(QAccessible::Name)});
        switch (tipo) {
        case EventoPosto::Tipo::fuoco:
            posto_ = id;
            if (QAccessibleInterface* f = finestra_di(i)) finestra_ = QAccessible::uniqueId(f);
            break;
        case EventoPosto::Tipo::attiva:
            if (id != finestra_) posto_ = finestra_ = id;
            break;
        case EventoPosto::Tipo::disattiva:
            if (id == finestra_) posto_ = finestra_ = 0;
            break;
        case EventoPosto::Tipo::testo: break;
        }
    }

    static inline PostoLettore* corrente_ = nullptr;
    QAccessible::UpdateHandler precedente_ = nullptr;
    std::vector<EventoPosto> eventi_;
    QAccessible::Id posto_ = 0;
    QAccessible::Id finestra_ = 0;
};

}  // namespace prova
