// A box as a screen reader reads it: Qt's own reading of a line of text, with runs of attributes that cover the text.
#include "editors/frame/casella_accessibile.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QComboBox>
#include <QValidator>

namespace editors {
namespace {

class CasellaAccessibile : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit CasellaAccessibile(QLineEdit* casella) : QAccessibleWidget(casella, QAccessible::EditableText) {}

    QString text(QAccessible::Text quale) const override
    {
        // A list's edit field is read through its list, which gives the name: a name of its own would be read again
        // as the list's value whenever the field is empty ("Treno editable combo box. Treno.").
        if (quale == QAccessible::Name && nel_suo_elenco()) return {};
        QString testo;
        if (quale == QAccessible::Value && casella()->echoMode() == QLineEdit::Normal) testo = casella()->text();
        else if (quale == QAccessible::Value && casella()->echoMode() != QLineEdit::NoEcho)
            testo = QString(casella()->text().size(), QLatin1Char('*'));
        if (testo.isEmpty()) testo = QAccessibleWidget::text(quale);
        if (testo.isEmpty() && quale == QAccessible::Description) testo = casella()->placeholderText();
        return testo;
    }
    void setText(QAccessible::Text quale, const QString& testo) override
    {
        if (quale != QAccessible::Value) {
            QAccessibleWidget::setText(quale, testo);
            return;
        }
        imposta_se_ammesso(testo);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.readOnly = casella()->isReadOnly();
        s.passwordEdit = casella()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }
    // A box given a name of its own says more than the caption beside it (the side of a pair of boxes under one
    // caption): a screen reader, which reads a box by the caption that labels it, is given the name alone.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation quali) const override
    {
        auto r = QAccessibleWidget::relations(quali);
        const QString nome = widget()->accessibleName();
        if (!nome.isEmpty())
            r.removeIf([&nome](const QPair<QAccessibleInterface*, QAccessible::Relation>& p) {
                return p.second == QAccessible::Label && p.first && p.first->text(QAccessible::Name) != nome;
            });
        return r;
    }
    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        if (tipo == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (tipo == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    void selection(int indice, int* inizio, int* fine) const override
    {
        *inizio = *fine = 0;
        if (indice != 0 || !casella()->hasSelectedText()) return;
        *inizio = casella()->selectionStart();
        *fine = *inizio + int(casella()->selectedText().size());
    }
    int selectionCount() const override { return casella()->hasSelectedText() ? 1 : 0; }
    void addSelection(int inizio, int fine) override { setSelection(0, inizio, fine); }
    void removeSelection(int indice) override
    {
        if (indice == 0) casella()->deselect();
    }
    void setSelection(int indice, int inizio, int fine) override
    {
        if (indice == 0) casella()->setSelection(inizio, fine - inizio);
    }
    int cursorPosition() const override { return casella()->cursorPosition(); }
    void setCursorPosition(int posizione) override { casella()->setCursorPosition(posizione); }
    // A hidden text is not told, character by character or whole.
    QString text(int inizio, int fine) const override
    {
        return casella()->echoMode() == QLineEdit::Normal ? parte_del_testo(casella()->text(), inizio, fine) : QString();
    }
    QString textBeforeOffset(int posizione, QAccessible::TextBoundaryType confine, int* inizio, int* fine) const override
    {
        if (nascosto(inizio, fine)) return {};
        return QAccessibleTextInterface::textBeforeOffset(al_cursore(posizione), confine, inizio, fine);
    }
    QString textAfterOffset(int posizione, QAccessible::TextBoundaryType confine, int* inizio, int* fine) const override
    {
        if (nascosto(inizio, fine)) return {};
        return QAccessibleTextInterface::textAfterOffset(al_cursore(posizione), confine, inizio, fine);
    }
    QString textAtOffset(int posizione, QAccessible::TextBoundaryType confine, int* inizio, int* fine) const override
    {
        if (nascosto(inizio, fine)) return {};
        return QAccessibleTextInterface::textAtOffset(al_cursore(posizione), confine, inizio, fine);
    }
    int characterCount() const override { return int(casella()->text().size()); }
    // The box tells only which cursor position a point is nearest to: the middle of a character is where the
    // nearest position passes beyond it, and the character spans its own width round that.
    QRect characterRect(int posizione) const override
    {
        const QString carattere = text(posizione, posizione + 1);
        if (carattere.isEmpty()) return {};
        const QFontMetrics metrica(casella()->font());
        const int y = casella()->height() / 2;
        int basso = 0;
        int alto = casella()->width();
        while (basso < alto) {
            const int mezzo = (basso + alto) / 2;
            if (casella()->cursorPositionAt(QPoint(mezzo, y)) > posizione) alto = mezzo;
            else basso = mezzo + 1;
        }
        const int larghezza = metrica.horizontalAdvance(carattere);
        const QRect r(basso - larghezza / 2, (casella()->height() - metrica.height()) / 2, larghezza, metrica.height());
        return r.translated(casella()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& punto) const override { return casella()->cursorPositionAt(casella()->mapFromGlobal(punto)); }
    void scrollToSubstring(int inizio, int fine) override
    {
        casella()->setCursorPosition(fine);
        casella()->setCursorPosition(inizio);
    }
    QString attributes(int, int* inizio, int* fine) const override { return attributi_per_intero(characterCount(), inizio, fine); }

    void deleteText(int inizio, int fine) override { imposta_se_ammesso(casella()->text().remove(inizio, fine - inizio)); }
    void insertText(int posizione, const QString& testo) override { imposta_se_ammesso(casella()->text().insert(posizione, testo)); }
    void replaceText(int inizio, int fine, const QString& testo) override
    {
        imposta_se_ammesso(casella()->text().replace(inizio, fine - inizio, testo));
    }

private:
    QLineEdit* casella() const { return static_cast<QLineEdit*>(widget()); }
    // An assistive tool's edit takes what the box's validator takes, as a paste does, and nothing else.
    void imposta_se_ammesso(QString nuovo) const
    {
        int posizione = 0;
        if (casella()->validator() && casella()->validator()->validate(nuovo, posizione) != QValidator::Acceptable) return;
        casella()->setText(nuovo);
    }
    bool nel_suo_elenco() const
    {
        const auto* elenco = qobject_cast<const QComboBox*>(casella()->parentWidget());
        return elenco && elenco->lineEdit() == casella();
    }
    // -2 asks at the cursor.
    int al_cursore(int posizione) const { return posizione == -2 ? cursorPosition() : posizione; }
    bool nascosto(int* inizio, int* fine) const
    {
        if (casella()->echoMode() == QLineEdit::Normal) return false;
        *inizio = *fine = -1;
        return true;
    }
};

QAccessibleInterface* interfaccia_casella(const QString& classe, QObject* oggetto)
{
    // A box of a class of its own is answered at QLineEdit's; a spin box's box is read through its spin box, as Qt
    // reads it.
    auto* casella = classe == QLatin1String(QLineEdit::staticMetaObject.className()) ? qobject_cast<QLineEdit*>(oggetto) : nullptr;
    if (!casella || casella->objectName() == QLatin1String("qt_spinbox_lineedit")) return nullptr;
    return new CasellaAccessibile(casella);
}

}  // namespace

QString attributi_per_intero(int lunghezza, int* inizio, int* fine)
{
    *inizio = 0;
    *fine = lunghezza;
    return {};
}

QString parte_del_testo(const QString& testo, int inizio, int fine)
{
    if (fine == -1) fine = int(testo.size());
    if (inizio < 0 || inizio > fine) return {};
    return testo.mid(inizio, fine - inizio);
}

void leggi_le_caselle_per_intero()
{
    static const bool installata = (QAccessible::installFactory(interfaccia_casella), true);
    (void)installata;
}

}  // namespace editors
