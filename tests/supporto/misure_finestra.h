// What the author sees of a window's controls: where each stands, whether it lies in sight, whether its text is cut,
// whether anything scrolls. Shared by the tests of the windows that take their size at their load.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QMap>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace prova {

// Where every named control stands in the window, and its size; hidden ones too, as they keep their room.
inline QMap<QString, QRect> geometrie(const QWidget& finestra)
{
    QMap<QString, QRect> dove;
    for (const QWidget* w : finestra.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->isWindow()) continue;
        dove.insert(w->objectName(), QRect(w->mapTo(&finestra, QPoint(0, 0)), w->size()));
    }
    return dove;
}

// The controls whose place or size differs between two records, each with both.
inline QStringList spostati(const QMap<QString, QRect>& prima, const QMap<QString, QRect>& dopo)
{
    QStringList diversi;
    const auto testo = [](const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    for (auto i = prima.cbegin(); i != prima.cend(); ++i)
        if (dopo.value(i.key()) != i.value()) diversi << i.key() + u' ' + testo(i.value()) + QStringLiteral(" -> ") + testo(dopo.value(i.key()));
    return diversi;
}

// The part of `w` the author can see: its rect cut by the window and by the view of every scroll area round it.
inline QRect parte_in_vista(const QWidget& finestra, const QWidget& w)
{
    QRect vista(w.mapTo(&finestra, QPoint(0, 0)), w.size());
    vista &= finestra.rect();
    for (const QWidget* su = w.parentWidget(); su && su != &finestra; su = su->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(su->parentWidget()); area && su == area->viewport())
            vista &= QRect(su->mapTo(&finestra, QPoint(0, 0)), su->size());
    return vista;
}

// The visible named controls the author cannot see whole without scrolling or resizing.
inline QStringList fuori_vista(const QWidget& finestra)
{
    QStringList fuori;
    for (const QWidget* w : finestra.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisible() || w->isWindow())
            continue;
        if (parte_in_vista(finestra, *w).size() != w->size()) fuori << w->objectName();
    }
    return fuori;
}

// The visible labels, buttons and checks whose text does not fit their rect at their font: a wrapped text needs
// its lines at its width, any other its hint.
inline QStringList testi_tagliati(const QWidget& finestra)
{
    QStringList tagliati;
    for (const QWidget* w : finestra.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow()) continue;
        const auto* etichetta = qobject_cast<const QLabel*>(w);
        const auto* pulsante = qobject_cast<const QAbstractButton*>(w);
        if ((!etichetta || etichetta->text().isEmpty() || !etichetta->pixmap().isNull()) && (!pulsante || pulsante->text().isEmpty()))
            continue;
        const bool a_capo = w->hasHeightForWidth();
        const bool taglia = a_capo ? w->width() < w->minimumSizeHint().width() || w->height() < w->heightForWidth(w->width())
                                   : w->width() < w->sizeHint().width() || w->height() < w->minimumSizeHint().height();
        if (taglia)
            tagliati << (w->objectName().isEmpty() ? (etichetta ? etichetta->text() : pulsante->text()) : w->objectName()) +
                            QStringLiteral(" %1x%2, serve %3x%4").arg(w->width()).arg(w->height())
                                .arg(w->sizeHint().width()).arg(a_capo ? w->heightForWidth(w->width()) : w->sizeHint().height());
    }
    return tagliati;
}

// The scroll areas of the window's layout (not lists and grids, whose rows scroll by their nature) showing a bar.
inline QStringList barre_mostrate(const QWidget& finestra)
{
    QStringList con_barra;
    for (const QScrollArea* a : finestra.findChildren<QScrollArea*>())
        if (a->isVisible() && (a->verticalScrollBar()->isVisible() || a->horizontalScrollBar()->isVisible()))
            con_barra << a->objectName();
    return con_barra;
}

}  // namespace prova
