// An up-down control of two arrows, stacked, that stands beside a box and has no box of its own.
#pragma once

#include <QWidget>

class QToolButton;

namespace editors {

// Two arrow buttons one over the other, as small as the place a design gives them; a window gives their clicks
// whatever action it has for them.
class FrecceSuGiu : public QWidget {
public:
    explicit FrecceSuGiu(QWidget* genitore = nullptr);

    QToolButton* su() const { return su_; }
    QToolButton* giu() const { return giu_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QToolButton* su_;
    QToolButton* giu_;
};

}  // namespace editors
