// A list as a screen reader meets it: named by what it is, valued by what it shows, opened by its action.
#include "editors/frame/elenco_accessibile.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

namespace editors {
namespace {

class ElencoAccessibile : public QAccessibleWidget {
public:
    explicit ElencoAccessibile(QComboBox* elenco) : QAccessibleWidget(elenco, QAccessible::ComboBox) {}

    QString text(QAccessible::Text quale) const override
    {
        if (quale == QAccessible::Value) return elenco()->currentText();
        const QString testo = QAccessibleWidget::text(quale);
        return quale == QAccessible::Name && testo.isEmpty() ? didascalia() : testo;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = elenco()->view() && elenco()->view()->isVisible();
        s.editable = elenco()->isEditable();
        return s;
    }
    QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& azione) override
    {
        if (azione == showMenuAction()) elenco()->showPopup();
        else QAccessibleWidget::doAction(azione);
    }

private:
    QComboBox* elenco() const { return static_cast<QComboBox*>(widget()); }
    // The caption of the label that names the list from anywhere in its window: a list the window keeps in a box
    // of its own with another (a colour and its hidden id) has its caption beside the box, not beside itself.
    QString didascalia() const
    {
        for (const QLabel* l : elenco()->window()->findChildren<QLabel*>())
            if (l->buddy() == elenco() && !l->text().isEmpty()) return l->text().remove(QLatin1Char('&')).simplified();
        return {};
    }
};

QAccessibleInterface* interfaccia_elenco(const QString& classe, QObject* oggetto)
{
    // Asked by every class of the object from its own up: a list of a class of its own is answered at QComboBox's.
    auto* elenco = classe == QLatin1String(QComboBox::staticMetaObject.className()) ? qobject_cast<QComboBox*>(oggetto) : nullptr;
    return elenco ? new ElencoAccessibile(elenco) : nullptr;
}

}  // namespace

void nomina_gli_elenchi_per_quello_che_sono()
{
    static const bool installata = (QAccessible::installFactory(interfaccia_elenco), true);
    (void)installata;
}

}  // namespace editors
