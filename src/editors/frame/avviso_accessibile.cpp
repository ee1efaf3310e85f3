// A control's message as a screen reader meets it: a notification of its own, in no widget.
#include "editors/frame/avviso_accessibile.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace editors {
namespace {

// What both parts of the message are: no object, no relation, no focus, not to be changed from outside.
class ParteAvviso : public QAccessibleInterface {
public:
    explicit ParteAvviso(QWidget& controllo) : controllo_(&controllo) {}

    bool isValid() const override { return controllo() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return controllo() ? controllo()->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override { return {}; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    // Where the control is on the screen.
    QRect rect() const override
    {
        const QWidget* c = controllo();
        return c && c->isVisible() ? QRect(c->mapToGlobal(QPoint(0, 0)), c->size()) : QRect();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !controllo() || !controllo()->isVisible();
        return s;
    }

protected:
    QWidget* controllo() const { return controllo_; }

private:
    QPointer<QWidget> controllo_;
};

// The text, as a label: a screen reader says a notification's labels after its role, and shows them on braille.
class TestoAvviso : public ParteAvviso {
public:
    using ParteAvviso::ParteAvviso;

    QAccessibleInterface* parent() const override { return QAccessible::accessibleInterface(avviso); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text quale) const override { return quale == QAccessible::Name ? testo : QString(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QAccessible::Id avviso = 0;
    QString testo;
};

// The notification: the control's, though no child of it (it is nothing the author can move to), with no name of its
// own, for its text not to be said twice nor left off braille as the name already said.
class AvvisoAccessibile : public ParteAvviso {
public:
    using ParteAvviso::ParteAvviso;

    QAccessibleInterface* parent() const override { return controllo() ? QAccessible::queryAccessibleInterface(controllo()) : nullptr; }
    QAccessibleInterface* child(int indice) const override { return indice == 0 ? QAccessible::accessibleInterface(testo) : nullptr; }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* figlio) const override { return figlio && figlio == child(0) ? 0 : -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }

    QAccessible::Id testo = 0;
};

}  // namespace

Avviso::Avviso(QWidget& controllo)
{
    // Registered, Qt owns the two parts and the bridge finds them by their ids; they go with this object.
    auto* avviso = new AvvisoAccessibile(controllo);
    auto* testo = new TestoAvviso(controllo);
    id_ = QAccessible::registerAccessibleInterface(avviso);
    testo_ = QAccessible::registerAccessibleInterface(testo);
    avviso->testo = testo_;
    testo->avviso = id_;
}

Avviso::~Avviso()
{
    QAccessible::deleteAccessibleInterface(testo_);
    QAccessible::deleteAccessibleInterface(id_);
}

void Avviso::di(const QString& testo)
{
    QAccessibleInterface* avviso = QAccessible::accessibleInterface(id_);
    auto* parte = static_cast<TestoAvviso*>(QAccessible::accessibleInterface(testo_));
    if (!avviso || !parte || !avviso->isValid() || !QAccessible::isActive()) return;
    parte->testo = testo;
    // Each message comes into sight anew: a screen reader says a notification as it shows.
    QAccessibleEvent mostrato(avviso, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&mostrato);
}

}  // namespace editors
