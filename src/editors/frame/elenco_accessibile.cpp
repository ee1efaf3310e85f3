// A list as a screen reader meets it: named by what it is, valued by what it shows, opened by its action, its
// entries offered, and its new value told when the keys change it.
#include "editors/frame/elenco_accessibile.h"

#include "editors/frame/annunci_accessibili.h"
#include "editors/frame/casella_accessibile.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace editors {
namespace {

// The value a list without an edit field shows, as a screen reader reads it: an entry with no text (the blank one
// that takes a row out of a list's choices) reads as these words, its empty text telling the author nothing of the
// key that moved to it, nor of the list it stands on; a list on no entry reads empty.
QString valore_letto(const QComboBox& elenco)
{
    const QString testo = elenco.currentText();
    return testo.isEmpty() && elenco.currentIndex() >= 0 && !elenco.isEditable() ? QStringLiteral("voce vuota") : testo;
}

// Tells a screen reader the value that replaces another in a list without an edit field, as text that takes the
// place of the shown one: only that has it speak the new value of a list that keeps the focus (it takes a list's
// change of name for no news). A value chosen in the drop-down is not told: the focus that comes back to the list
// as the drop-down closes reads it already.
class AnnuncioValore : public QObject {
public:
    explicit AnnuncioValore(QComboBox* elenco) : QObject(elenco), testo_(elenco->currentText())
    {
        elenco->view()->installEventFilter(this);
        // Before the text's change: from an empty list to the blank entry the text does not change, and a list
        // may then tell no change of its text.
        connect(elenco, &QComboBox::currentIndexChanged, this, [this, elenco](int indice) {
            vuota_detta_ = indice >= 0 && testo_.isEmpty() && elenco->itemText(indice).isEmpty();
            if (vuota_detta_) di(elenco, QString());
        });
        connect(elenco, &QComboBox::currentTextChanged, this, [this, elenco](const QString& testo) {
            testo_ = testo;
            if (!(std::exchange(vuota_detta_, false) && testo.isEmpty())) di(elenco, testo);
        });
    }

protected:
    // The drop-down hides before the list takes the value chosen in it.
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Hide) {
            tendina_appena_chiusa_ = true;
            QTimer::singleShot(0, this, [this] { tendina_appena_chiusa_ = false; });
            // The focus coming back to a list with an edit field reads the entry chosen, which the field then takes.
            if (auto* campo = static_cast<QComboBox*>(parent())->lineEdit()) letto_col_fuoco(*campo);
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    void di(QComboBox* elenco, const QString& testo)
    {
        // An edit field tells its own text.
        if (elenco->isEditable() || tendina_appena_chiusa_ || !QAccessible::isActive()) return;
        QAccessibleTextInsertEvent evento(elenco, 0, testo.isEmpty() ? valore_letto(*elenco) : testo);
        QAccessible::updateAccessibility(&evento);
    }

    QString testo_;  // the text shown before the change under way
    bool vuota_detta_ = false;  // the change under way, to the blank entry, is told already
    bool tendina_appena_chiusa_ = false;
};

// The value of a list without an edit field is offered as its text as well: the platform's bridge passes a list's
// value on only that way, and a screen reader reads a list's value from its text when it finds no chosen entry.
// Its entries are the list of the drop-down, as the edit field of a list that has one is its second child.
class ElencoAccessibile : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ElencoAccessibile(QComboBox* elenco) : QAccessibleWidget(elenco, QAccessible::ComboBox), annuncio_(new AnnuncioValore(elenco)) {}
    ~ElencoAccessibile() override { delete annuncio_; }
    ElencoAccessibile(const ElencoAccessibile&) = delete;
    ElencoAccessibile& operator=(const ElencoAccessibile&) = delete;

    QString text(QAccessible::Text quale) const override
    {
        if (quale == QAccessible::Value) return valore_letto(*elenco());
        const QString testo = QAccessibleWidget::text(quale);
        return quale == QAccessible::Name && testo.isEmpty() ? didascalia() : testo;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = aperto();
        s.editable = elenco()->isEditable();
        return s;
    }
    QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& azione) override
    {
        if (azione == showMenuAction()) elenco()->showPopup();
        else QAccessibleWidget::doAction(azione);
    }

    int childCount() const override { return ha_campo() ? 2 : 1; }
    QAccessibleInterface* child(int indice) const override
    {
        if (indice == 0) return QAccessible::queryAccessibleInterface(elenco()->view());
        if (indice == 1 && ha_campo()) return QAccessible::queryAccessibleInterface(elenco()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override
    {
        if (!figlio) return -1;
        if (figlio->object() == elenco()->view()) return 0;
        if (ha_campo() && figlio->object() == elenco()->lineEdit()) return 1;
        return -1;
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        if (tipo == QAccessible::TextInterface && !elenco()->isEditable()) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    // The shown value is what the next key replaces whole: it reads as selected, as a box's text after Tab does, and
    // a screen reader speaks the value that replaces a selected text. Always, focused or not: a selection that went
    // as the focus leaves would be told ("unselected") in place of the control the focus goes to.
    void selection(int indice, int* inizio, int* fine) const override
    {
        *inizio = 0;
        *fine = indice == 0 ? characterCount() : 0;
    }
    int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int inizio, int fine) const override { return parte_del_testo(valore_letto(*elenco()), inizio, fine); }
    int characterCount() const override { return int(valore_letto(*elenco()).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* inizio, int* fine) const override { return attributi_per_intero(characterCount(), inizio, fine); }

private:
    QComboBox* elenco() const { return static_cast<QComboBox*>(widget()); }
    bool ha_campo() const { return elenco()->isEditable() && elenco()->lineEdit(); }
    bool aperto() const { return elenco()->view() && elenco()->view()->isVisible(); }
    // The caption of the label that names the list from anywhere in its window: a list the window keeps in a box
    // of its own with another (a colour and its hidden id) has its caption beside the box, not beside itself.
    QString didascalia() const
    {
        for (const QLabel* l : elenco()->window()->findChildren<QLabel*>())
            if (l->buddy() == elenco() && !l->text().isEmpty()) return l->text().remove(QLatin1Char('&')).simplified();
        return {};
    }
    QPointer<AnnuncioValore> annuncio_;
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
