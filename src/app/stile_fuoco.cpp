// The program's widget style: the platform's own, with a visible mark on a scroll bar that holds the focus.
#include "app/stile_fuoco.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>

namespace app {

void StileFuoco::drawComplexControl(ComplexControl controllo, const QStyleOptionComplex* opzione, QPainter* pittore,
                                    const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(controllo, opzione, pittore, widget);
    if (controllo != CC_ScrollBar || !(opzione->state & State_HasFocus)) return;
    // The highlight colour the style gives a focused box, two pixels wide inside the bar's edge.
    pittore->save();
    QPen penna(opzione->palette.color(QPalette::Highlight));
    penna.setWidth(2);
    pittore->setPen(penna);
    pittore->setBrush(Qt::NoBrush);
    pittore->drawRect(QRectF(opzione->rect).adjusted(1, 1, -1, -1));
    pittore->restore();
}

}  // namespace app
