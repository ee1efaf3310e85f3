// What a screen reader hears: the accessibility events that pass the program's rule, recorded while a listener lives.
#pragma once

#include "editors/frame/annunci_accessibili.h"

#include <QAccessible>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

namespace prova {

// One event as a screen reader receives it, with what it would read of its object as it comes.
struct Annuncio {
    QAccessible::Event tipo;
    QPointer<QObject> oggetto;
    int figlio = -1;              // a cell of a grid, or -1 for the object itself
    QString nome;                 // the name of the object, or of its cell
    QString descrizione;          // its description
    QPointer<QObject> genitore;   // the object of its parent, for one that is no object (a control's message)
    QStringList figli;            // the names of its children, for one that is no object
    QAccessible::Role ruolo = QAccessible::NoRole;
    QString testo;                // a text change: the text it tells, whole
    QAccessible::State stati;     // the object's states as the event comes
    bool visibile = true;         // a control: shown as the event comes
};

// While it lives, Qt sends its accessibility events as to a screen reader, and those that pass the program's rule
// are recorded in place of the platform's bridge.
class AscoltoLettore {
public:
    AscoltoLettore()
    {
        eventi().clear();
        editors::annuncia_solo_il_visibile();
        precedente_ = editors::inoltra_annunci_a(&registra);
        if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) a->setActive(true);
    }
    ~AscoltoLettore()
    {
        if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) a->setActive(false);
        editors::inoltra_annunci_a(precedente_);
    }
    AscoltoLettore(const AscoltoLettore&) = delete;
    AscoltoLettore& operator=(const AscoltoLettore&) = delete;

    // The events since the last call, taken.
    static std::vector<Annuncio> prendi() { return std::exchange(eventi(), {}); }

private:
    static std::vector<Annuncio>& eventi()
    {
        static std::vector<Annuncio> v;
        return v;
    }
    static void registra(QAccessibleEvent* e)
    {
        Annuncio a{e->type(), e->object(), e->child()};
        if (QAccessibleInterface* i = e->accessibleInterface()) {
            a.nome = i->text(QAccessible::Name);
            a.descrizione = i->text(QAccessible::Description);
            if (QAccessibleInterface* g = i->parent()) a.genitore = g->object();
            if (!i->object())
                for (int f = 0; f < i->childCount(); ++f)
                    if (QAccessibleInterface* figlio = i->child(f)) a.figli << figlio->text(QAccessible::Name);
            a.ruolo = i->role();
            a.stati = i->state();
        }
        if (e->type() == QAccessible::TextInserted) a.testo = static_cast<QAccessibleTextInsertEvent*>(e)->textInserted();
        else if (e->type() == QAccessible::TextUpdated) a.testo = static_cast<QAccessibleTextUpdateEvent*>(e)->textInserted();
        if (const auto* w = qobject_cast<QWidget*>(e->object())) a.visibile = w->isVisible();
        eventi().push_back(a);
    }
    QAccessible::UpdateHandler precedente_ = nullptr;
};

}  // namespace prova
