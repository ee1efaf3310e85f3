// What the author sees of a window's controls: where each stands, whether it lies in sight, whether its text is cut,
// whether anything scrolls. Shared by the tests of the windows that take their size at their load.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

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

// The room a control's text needs at its font, and the room it has: a label's inside its margins (a wrapped one at
// its width), a button's inside its border of a pixel, a check's or an option's beside its mark.
struct MisuraTesto {
    QSize serve;
    QSize ha;
};
inline std::optional<MisuraTesto> misura_testo(const QWidget& w)
{
    const QFontMetrics metrica = w.fontMetrics();
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText) return std::nullopt;
        const QRect dentro = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const int a_capo = l->wordWrap() ? Qt::TextWordWrap : 0;
        const QSize serve = metrica.boundingRect(QRect(0, 0, l->wordWrap() ? dentro.width() : 100000, 100000),
                                                 Qt::TextShowMnemonic | a_capo, l->text()).size();
        return MisuraTesto{serve, dentro.size()};
    }
    const auto* p = qobject_cast<const QAbstractButton*>(&w);
    if (!p || p->text().isEmpty()) return std::nullopt;
    const QSize testo = metrica.size(Qt::TextShowMnemonic, p->text());
    const QStyle* stile = p->style();
    const bool segno = qobject_cast<const QCheckBox*>(p) || qobject_cast<const QRadioButton*>(p);
    if (!segno) return MisuraTesto{testo, p->size() - QSize(2, 2)};
    const bool opzione = qobject_cast<const QRadioButton*>(p);
    const int accanto = stile->pixelMetric(opzione ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, p) +
                        stile->pixelMetric(opzione ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, p);
    return MisuraTesto{testo, p->size() - QSize(accanto, 0)};
}

// The visible labels, buttons, checks and options whose text does not fit the room they have at their font.
inline QStringList testi_tagliati(const QWidget& finestra)
{
    QStringList tagliati;
    for (const QWidget* w : finestra.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow()) continue;
        const auto m = misura_testo(*w);
        if (!m || (m->serve.width() <= m->ha.width() && m->serve.height() <= m->ha.height())) continue;
        tagliati << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()) +
                        QStringLiteral(" ha %1x%2, serve %3x%4").arg(m->ha.width()).arg(m->ha.height()).arg(m->serve.width()).arg(m->serve.height());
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
