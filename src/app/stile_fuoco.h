// The program's widget style: the platform's own, with a visible mark on a scroll bar or a grid that holds the focus,
// and a list's drop-down as wide as its entries.
#pragma once

#include <QProxyStyle>

namespace app {

// A scroll bar is a stop of Tab ("Orientamento", "Zoom"), and so is a grid, yet the platform's style draws each the
// same with the focus as without (a grid shows only its selected row): a keyboard user would not see where the next
// arrow key goes. This style frames either while it has it.
class StileFuoco : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl controllo, const QStyleOptionComplex* opzione, QPainter* pittore,
                            const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement elemento, const QStyleOption* opzione, QPainter* pittore,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric misura, const QStyleOption* opzione = nullptr, const QWidget* widget = nullptr) const override;
    // The platform opens a list's drop-down (an editable list's) as wide as the list, and cuts each longer entry in
    // its middle ("Verde lam… (fase 1)"): here it is as wide as its widest entry, the list's own width at least.
    // The list keeps it within the screen.
    QRect subControlRect(ComplexControl controllo, const QStyleOptionComplex* opzione, SubControl parte,
                         const QWidget* widget = nullptr) const override;
};

}  // namespace app
