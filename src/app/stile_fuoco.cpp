// The program's widget style: the platform's own, with a visible mark on a scroll bar or a grid that holds the focus,
// and a list's drop-down as wide as its entries.
#include "app/stile_fuoco.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QStyleOption>
#include <algorithm>

namespace app {
namespace {

// The highlight colour the style gives a focused box, two pixels wide inside the control's edge.
void incornicia(const QStyleOption& opzione, QPainter& pittore)
{
    pittore.save();
    QPen penna(opzione.palette.color(QPalette::Highlight));
    penna.setWidth(2);
    pittore.setPen(penna);
    pittore.setBrush(Qt::NoBrush);
    pittore.drawRect(QRectF(opzione.rect).adjusted(1, 1, -1, -1));
    pittore.restore();
}

bool griglia(const QWidget* widget) { return qobject_cast<const QAbstractItemView*>(widget); }

}  // namespace

void StileFuoco::drawComplexControl(ComplexControl controllo, const QStyleOptionComplex* opzione, QPainter* pittore,
                                    const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(controllo, opzione, pittore, widget);
    if (controllo == CC_ScrollBar && (opzione->state & State_HasFocus)) incornicia(*opzione, *pittore);
}

void StileFuoco::drawControl(ControlElement elemento, const QStyleOption* opzione, QPainter* pittore, const QWidget* widget) const
{
    QProxyStyle::drawControl(elemento, opzione, pittore, widget);
    // The mark goes on the grid's frame, round its cells and headings, where nothing covers it: the rows keep
    // their own look. A list without a frame (a drop-down's) has nowhere to show it.
    const auto* cornice = qstyleoption_cast<const QStyleOptionFrame*>(opzione);
    if (elemento == CE_ShapedFrame && (opzione->state & State_HasFocus) && griglia(widget) && cornice && cornice->frameShape != QFrame::NoFrame)
        incornicia(*opzione, *pittore);
}

int StileFuoco::pixelMetric(PixelMetric misura, const QStyleOption* opzione, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(misura, opzione, widget);
    // A frame one pixel thin would hide the mark under the grid's headings and cells.
    return misura == PM_DefaultFrameWidth && griglia(widget) ? std::max(base, 2) : base;
}

QRect StileFuoco::subControlRect(ComplexControl controllo, const QStyleOptionComplex* opzione, SubControl parte,
                                 const QWidget* widget) const
{
    QRect r = QProxyStyle::subControlRect(controllo, opzione, parte, widget);
    const auto* elenco = qobject_cast<const QComboBox*>(widget);
    // A list the platform opens as a menu is made as wide as its entries by the list itself.
    if (controllo != CC_ComboBox || parte != SC_ComboBoxListBoxPopup || !elenco || styleHint(SH_ComboBox_Popup, opzione, widget))
        return r;
    const QAbstractItemView* vista = elenco->view();
    int larghezza = vista->sizeHintForColumn(elenco->modelColumn()) + 2 * vista->frameWidth();
    if (elenco->count() > elenco->maxVisibleItems()) larghezza += vista->verticalScrollBar()->sizeHint().width();
    if (const auto* cornice = qobject_cast<const QFrame*>(vista->parentWidget())) larghezza += 2 * cornice->frameWidth();
    r.setWidth(std::max(r.width(), larghezza));
    return r;
}

}  // namespace app
