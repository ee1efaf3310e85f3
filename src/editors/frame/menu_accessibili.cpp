// A menu and its entries as a screen reader reads them: Qt's reading, with the entries that open a submenu as menus.
#include "editors/frame/menu_accessibili.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWindow>

namespace editors {
namespace {

QString senza_mnemonico(QString testo)
{
    // "&&" is an ampersand shown; a single "&" marks the key.
    return testo.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The menu that holds `voce` as one of its entries, not the submenu the entry opens; none for a title of a bar, which
// the bar's own overflow menu holds too.
QMenu* menu_di(const QAction* voce)
{
    QMenu* trovato = nullptr;
    for (QObject* dove : voce->associatedObjects()) {
        if (qobject_cast<QMenuBar*>(dove)) return nullptr;
        if (auto* menu = qobject_cast<QMenu*>(dove); menu && menu != voce->menu() && !trovato) trovato = menu;
    }
    return trovato;
}

// An entry of a menu. Qt reads every entry as a plain one (its role does not tell that it opens a submenu, and the
// screen reader's bridge has no other), and Qt's menu finds its entries by that role: the menu is read here too.
class VoceDiMenu : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    VoceDiMenu(QAction* voce, QMenu* menu) : voce_(voce), menu_(menu) {}

    bool isValid() const override { return voce_ && menu_; }
    QObject* object() const override { return voce_; }
    QWindow* window() const override { return menu_ ? menu_->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override { return {}; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return menu_ ? QAccessible::queryAccessibleInterface(menu_) : nullptr; }
    QAccessibleInterface* child(int indice) const override
    {
        return indice == 0 && sottomenu() ? QAccessible::queryAccessibleInterface(sottomenu()) : nullptr;
    }
    int childCount() const override { return sottomenu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* figlio) const override { return figlio && figlio == child(0) ? 0 : -1; }
    QString text(QAccessible::Text quale) const override
    {
        if (!voce_) return {};
        if (quale == QAccessible::Name) return senza_mnemonico(voce_->text());
        if (quale == QAccessible::Accelerator && !voce_->shortcut().isEmpty()) return voce_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid() || !menu_->isVisible()) return {};
        const QRect r = menu_->actionGeometry(voce_);
        return QRect(menu_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        if (!voce_) return QAccessible::MenuItem;
        if (voce_->isSeparator()) return QAccessible::Separator;
        return sottomenu() ? QAccessible::PopupMenu : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) return s;
        s.invisible = !menu_->isVisible() || !voce_->isVisible();
        s.focused = menu_->activeAction() == voce_;
        s.disabled = voce_->isSeparator() || !voce_->isEnabled();
        s.checkable = voce_->isCheckable();
        s.checked = voce_->isChecked();
        s.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        s.hasPopup = sottomenu() != nullptr;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!isValid() || voce_->isSeparator() || !voce_->isEnabled()) return {};
        return {sottomenu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& azione) override
    {
        if (!actionNames().contains(azione)) return;
        if (azione == pressAction()) voce_->trigger();
        else if (sottomenu()->isVisible()) sottomenu()->hide();
        else menu_->setActiveAction(voce_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* sottomenu() const { return voce_ ? voce_->menu() : nullptr; }

    QPointer<QAction> voce_;
    QPointer<QMenu> menu_;
};

// A menu, as Qt reads it: its entries its children, found by their actions, its parent the entry that opens it.
class MenuAccessibile : public QAccessibleWidget {
public:
    explicit MenuAccessibile(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface* child(int indice) const override
    {
        const QList<QAction*> voci = menu()->actions();
        return indice >= 0 && indice < voci.size() ? QAccessible::queryAccessibleInterface(voci.at(indice)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override
    {
        return figlio ? int(menu()->actions().indexOf(qobject_cast<QAction*>(figlio->object()))) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* voce = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return voce ? QAccessible::queryAccessibleInterface(voce) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        QAction* voce = menu()->activeAction();
        return voce ? QAccessible::queryAccessibleInterface(voce) : nullptr;
    }
    // Named as Qt names it, by its window title alone: the entry that opens it has said its title.
    QString text(QAccessible::Text quale) const override
    {
        QString testo = QAccessibleWidget::text(quale);
        if (testo.isEmpty() && quale == QAccessible::Name) testo = menu()->windowTitle();
        return testo;
    }
    QAccessibleInterface* parent() const override
    {
        // The entry that opens it, in the menu or the bar that shows it.
        QAction* apre = menu()->menuAction();
        for (QObject* dove : apre->associatedObjects()) {
            auto* w = qobject_cast<QWidget*>(dove);
            if (!w || !w->isVisible()) continue;
            if (qobject_cast<QMenu*>(w)) return QAccessible::queryAccessibleInterface(apre);
            if (auto* barra = qobject_cast<QMenuBar*>(w)) {
                QAccessibleInterface* b = QAccessible::queryAccessibleInterface(barra);
                return b ? b->child(int(barra->actions().indexOf(apre))) : nullptr;
            }
        }
        return QAccessibleWidget::parent();
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

}  // namespace

QAccessibleInterface* interfaccia_di_menu(const QString& classe, QObject* oggetto)
{
    if (classe == QLatin1String("QMenu")) {
        auto* menu = qobject_cast<QMenu*>(oggetto);
        return menu ? new MenuAccessibile(menu) : nullptr;
    }
    if (classe != QLatin1String("QAction")) return nullptr;
    auto* voce = qobject_cast<QAction*>(oggetto);
    QMenu* menu = voce ? menu_di(voce) : nullptr;
    return menu ? new VoceDiMenu(voce, menu) : nullptr;
}

}  // namespace editors
