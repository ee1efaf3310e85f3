// The boxes a window shows and their texts, as a screen reader is told of them.
#include "editors/frame/caselle_mostrate.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

namespace editors {
namespace {

// A list's or a spin box's own text box is named by the control that holds it.
const QWidget& nominato(const QLineEdit& casella)
{
    QWidget* su = casella.parentWidget();
    if (su && (qobject_cast<QComboBox*>(su) || qobject_cast<QAbstractSpinBox*>(su))) return *su;
    return casella;
}

QString detto(const QString& nome, const QString& testo)
{
    return nome + QLatin1Char(' ') + (testo.isEmpty() ? QStringLiteral("vuota") : testo);
}

}  // namespace

CaselleMostrate::CaselleMostrate(const QWidget& finestra, std::initializer_list<const QWidget*> escluse) : finestra_(&finestra)
{
    for (QLineEdit* c : finestra.findChildren<QLineEdit*>()) {
        if (c->isReadOnly() || !c->isVisibleTo(&finestra)) continue;
        bool escluso = false;
        for (const QWidget* e : escluse) escluso = escluso || (e && (e == c || e->isAncestorOf(c)));
        if (escluso) continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&nominato(*c)));
        const QString nome = i ? i->text(QAccessible::Name) : QString();
        // A box with no name is nothing a screen reader could point to.
        if (!nome.isEmpty()) caselle_.push_back({c, nome, c->text()});
    }
}

QString CaselleMostrate::elenco() const
{
    QStringList detti;
    for (const Casella& c : caselle_) detti << detto(c.nome, c.testo);
    return detti.join(QStringLiteral(", "));
}

QString CaselleMostrate::cambiate() const
{
    QStringList cambiate;
    for (const Casella& c : caselle_)
        if (c.casella && c.casella->isVisibleTo(finestra_) && c.casella->text() != c.testo) cambiate << detto(c.nome, c.casella->text());
    return cambiate.isEmpty() ? QString() : QStringLiteral("Valori cambiati dal salvataggio: ") + cambiate.join(QStringLiteral(", "));
}

QString CaselleMostrate::con_le_cambiate(const QString& detto_prima) const
{
    const QString c = detto_prima.isEmpty() ? QString() : cambiate();
    return c.isEmpty() ? detto_prima : detto_prima + QStringLiteral(". ") + c;
}

}  // namespace editors
