// The program's widget style: the platform's own, with a visible mark on a scroll bar that holds the focus.
#pragma once

#include <QProxyStyle>

namespace app {

// A scroll bar is a stop of Tab ("Orientamento", "Zoom"), yet the platform's style draws it the same with the focus
// as without: a keyboard user would not see where the next arrow key goes. This style frames it while it has it.
class StileFuoco : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl controllo, const QStyleOptionComplex* opzione, QPainter* pittore,
                            const QWidget* widget = nullptr) const override;
};

}  // namespace app
