// What a screen reader is told of the focus: the accessibility focus events, recorded while a listener lives.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

namespace prova {

// One focus event: the object it names, and the name a screen reader would say for it.
struct EventoFuoco {
    QPointer<QObject> oggetto;
    QString nome;
};

// While it lives, Qt sends its accessibility events as to a screen reader, and the focus events are recorded.
// Qt sends none while no assistive tool is active: the offscreen platform never activates one by itself.
class AscoltoFuoco {
public:
    AscoltoFuoco()
    {
        eventi().clear();
        precedente_ = QAccessible::installUpdateHandler(&registra);
        if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) a->setActive(true);
    }
    ~AscoltoFuoco()
    {
        if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) a->setActive(false);
        QAccessible::installUpdateHandler(precedente_);
    }
    AscoltoFuoco(const AscoltoFuoco&) = delete;
    AscoltoFuoco& operator=(const AscoltoFuoco&) = delete;

    // The focus events since the last call, taken.
    static std::vector<EventoFuoco> prendi() { return std::exchange(eventi(), {}); }

private:
    static std::vector<EventoFuoco>& eventi()
    {
        static std::vector<EventoFuoco> v;
        return v;
    }
    static void registra(QAccessibleEvent* e)
    {
        if (e->type() != QAccessible::Focus) return;
        QAccessibleInterface* i = e->accessibleInterface();
        eventi().push_back({e->object(), i ? i->text(QAccessible::Name) : QString()});
    }
    QAccessible::UpdateHandler precedente_ = nullptr;
};

}  // namespace prova
