// The natural size of a frame window, followed as its boxes appear.
#include "editors/frame/dimensione_finestra.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace editors {
namespace {

constexpr int passo_larghezza = 20;  // pixels a window too tall is tried wider by

// The size the body asks for at `larghezza` or wider: a wrapped text needs more lines at a narrower width than
// the hint assumes.
QSize naturale(const QWidget& corpo, int larghezza)
{
    const QSize hint = corpo.sizeHint().expandedTo(corpo.minimumSizeHint());
    const int l = std::max(larghezza, hint.width());
    const int a = corpo.hasHeightForWidth() ? std::max(hint.height(), corpo.heightForWidth(l)) : hint.height();
    return {l, a};
}

void adatta(QWidget& finestra, QScrollArea& area)
{
    const QWidget* corpo = area.widget();
    // Not before it is shown: only then does it stand in the main window's area, whose frame counts.
    if (!corpo || !finestra.isVisible()) return;
    auto* sub = qobject_cast<QMdiSubWindow*>(finestra.parentWidget());
    // The sub-window's title bar and borders.
    const QSize cornice = sub ? (sub->sizeHint() - finestra.sizeHint()).expandedTo(QSize(0, 0)) : QSize(0, 0);
    // The menu bar and the margins around the body.
    QSize intorno(0, 0);
    if (const QLayout* principale = finestra.layout()) {
        const QMargins m = principale->contentsMargins();
        intorno = QSize(m.left() + m.right(), m.top() + m.bottom());
        if (const QWidget* barra = principale->menuBar()) intorno.rheight() += barra->sizeHint().height();
    }
    const QSize massima = dimensione_massima_finestra - cornice;
    QSize voluta = naturale(*corpo, area.viewport()->width()) + intorno;
    // Too tall: wider, wrapped texts take fewer lines; what does not fit even at the widest scrolls, its scroll bar
    // beside it.
    for (int l = voluta.width(); voluta.height() > massima.height(); l += passo_larghezza) {
        const int larghezza = std::min(l, massima.width());
        if (const QSize prova = naturale(*corpo, larghezza - intorno.width()) + intorno; prova.height() <= massima.height()) {
            voluta = prova;
        } else if (larghezza == massima.width()) {
            const int barra = area.verticalScrollBar()->sizeHint().width();
            voluta = naturale(*corpo, larghezza - intorno.width() - barra) + intorno + QSize(barra, 0);
            break;
        }
    }
    voluta = voluta.boundedTo(massima).expandedTo(finestra.size());
    if (voluta == finestra.size()) return;
    if (!sub) {
        finestra.resize(voluta);
        return;
    }
    sub->resize(voluta + cornice);
    // A window that grew stays inside the main window's area.
    if (QMdiArea* mdi = sub->mdiArea()) {
        const QSize spazio = mdi->viewport()->size();
        const int x = std::max(0, std::min(sub->x(), spazio.width() - sub->width()));
        const int y = std::max(0, std::min(sub->y(), spazio.height() - sub->height()));
        if (x != sub->x() || y != sub->y()) sub->move(x, y);
    }
}

class DimensioneNaturale : public QObject {
public:
    DimensioneNaturale(QWidget& finestra, QScrollArea& area) : QObject(&finestra), finestra_(finestra), area_(area) {}
    bool eventFilter(QObject*, QEvent* evento) override
    {
        // The layout has already answered the request: its hints are those of the controls now shown.
        if (evento->type() == QEvent::Show || evento->type() == QEvent::LayoutRequest) adatta(finestra_, area_);
        return false;
    }

private:
    QWidget& finestra_;
    QScrollArea& area_;
};

}  // namespace

void adatta_subito(QWidget& finestra, QScrollArea& area)
{
    if (QWidget* corpo = area.widget(); corpo && corpo->layout()) corpo->layout()->activate();
    adatta(finestra, area);
    // The area gives the body its new room (or its scroll bars) now, not at its own turn.
    QEvent richiesta(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&area, &richiesta);
}

void segui_dimensione_naturale(QWidget& finestra, QScrollArea& area)
{
    auto* filtro = new DimensioneNaturale(finestra, area);
    finestra.installEventFilter(filtro);
    if (area.widget()) area.widget()->installEventFilter(filtro);
}

}  // namespace editors
