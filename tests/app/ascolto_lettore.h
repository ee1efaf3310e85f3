// What a screen reader hears: the accessibility events that pass the program's rule, recorded while a listener lives.
#pragma once

#include "editors/frame/annunci_accessibili.h"

#include <QAbstractItemView>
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

// How every message of what a command stored or deleted begins.
inline const QStringList detti_memorizzati{QStringLiteral("Salvato"), QStringLiteral("Eliminato"), QStringLiteral("Copiato"),
                                            QStringLiteral("Spostato"), QStringLiteral("Impostazioni salvate")};

// "riga N di GRIGLIA: heading value, ..." for the row whose first cell is `chiave`, as the grid shows it.
inline QString riga_della_griglia(const QAbstractItemView& griglia, const QString& chiave)
{
    const QAbstractItemModel& m = *griglia.model();
    for (int r = 0; r < m.rowCount(); ++r) {
        if (m.index(r, 0).data().toString() != chiave) continue;
        QStringList celle;
        for (int c = 0; c < m.columnCount(); ++c)
            celle << m.headerData(c, Qt::Horizontal).toString().simplified() + QLatin1Char(' ') + m.index(r, c).data().toString();
        return QStringLiteral("riga %1 di %2: %3").arg(r + 1).arg(griglia.accessibleName(), celle.join(QStringLiteral(", ")));
    }
    return {};
}

// What a command told of what it stored, as a screen reader hears it: the description a focus came with, or a
// control's message, each with its place among the events. Only the texts that begin with one of `inizi`.
struct Detto {
    std::size_t indice;
    QString testo;
};
inline std::vector<Detto> detti_di_comando(const std::vector<Annuncio>& eventi, const QStringList& inizi)
{
    std::vector<Detto> detti;
    const auto cercato = [&inizi](const QString& t) {
        for (const QString& i : inizi)
            if (t.startsWith(i)) return true;
        return false;
    };
    for (std::size_t k = 0; k < eventi.size(); ++k) {
        const Annuncio& a = eventi[k];
        if (a.tipo == QAccessible::Focus && cercato(a.descrizione)) detti.push_back({k, a.descrizione});
        if (a.tipo == QAccessible::ObjectShow && a.ruolo == QAccessible::Notification && cercato(a.figli.join(QLatin1Char(' '))))
            detti.push_back({k, a.figli.join(QLatin1Char(' '))});
    }
    return detti;
}

// Empty when `atteso` was told once and as the last news of the command: with the last focus told, or after it; else
// what was wrong.
inline QString detto_una_volta_alla_fine(const std::vector<Annuncio>& eventi, const QString& atteso, const QStringList& inizi)
{
    const std::vector<Detto> detti = detti_di_comando(eventi, inizi);
    if (detti.size() != 1) {
        QStringList t;
        for (const Detto& d : detti) t << d.testo;
        return QStringLiteral("told %1 times: %2").arg(detti.size()).arg(t.join(QStringLiteral(" | ")));
    }
    if (detti.front().testo != atteso) return QStringLiteral("told \"%1\", not \"%2\"").arg(detti.front().testo, atteso);
    for (std::size_t k = detti.front().indice + 1; k < eventi.size(); ++k)
        if (eventi[k].tipo == QAccessible::Focus) return QStringLiteral("a focus came after it");
    return {};
}

}  // namespace prova
