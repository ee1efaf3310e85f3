// An up-down control of two arrows, stacked, that stands beside a box and has no box of its own.
#include "editors/frame/frecce_su_giu.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace editors {

namespace {

constexpr QSize misura_usuale{17, 21};  // pixels: the usual up-down beside a one-line box

// An arrow drawn to the button's size: half the control's height is its whole size.
class Freccia : public QToolButton {
public:
    Freccia(QWidget* genitore, Qt::ArrowType verso, const QString& nome, const QString& accessibile) : QToolButton(genitore)
    {
        setObjectName(nome);
        setArrowType(verso);
        setAccessibleName(accessibile);
        setAutoRepeat(true);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    QSize sizeHint() const override { return {misura_usuale.width(), misura_usuale.height() / 2}; }
    QSize minimumSizeHint() const override { return {1, 1}; }
};

}  // namespace

FrecceSuGiu::FrecceSuGiu(QWidget* genitore)
    : QWidget(genitore),
      su_(new Freccia(this, Qt::UpArrow, QStringLiteral("freccia_su"), QStringLiteral("Su"))),
      giu_(new Freccia(this, Qt::DownArrow, QStringLiteral("freccia_giu"), QStringLiteral("Giù")))
{
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(su_, 1);
    colonna->addWidget(giu_, 1);
}

QSize FrecceSuGiu::sizeHint() const { return misura_usuale; }

QSize FrecceSuGiu::minimumSizeHint() const { return {1, 2}; }

}  // namespace editors
