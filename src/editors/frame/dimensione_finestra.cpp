// The natural size of a frame window, followed as its boxes appear, bounded by the room of its screen.
#include "editors/frame/dimensione_finestra.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace editors {
namespace {

constexpr int passo_larghezza = 20;  // pixels a window too tall is tried wider by
// The width the body may grow by for its pictures, tried from the most down: the preview from its smallest width to
// its own frame, and as much again for the column beside it.
constexpr int crescita_massima = 2 * (larghezza_massima_anteprima - 320);
constexpr int passo_crescita = 40;
constexpr const char* proprieta_adattata = "dimensione_adattata";  // the size the window was last given here

// The size the body asks for at `larghezza` or wider: a wrapped text needs more lines at a narrower width than
// the hint assumes.
QSize naturale(const QWidget& corpo, int larghezza)
{
    const QSize hint = corpo.sizeHint().expandedTo(corpo.minimumSizeHint());
    const int l = std::max(larghezza, hint.width());
    const int a = corpo.hasHeightForWidth() ? std::max(hint.height(), corpo.heightForWidth(l)) : hint.height();
    return {l, a};
}

// The room the main window's area or the screen gives a window.
QSize spazio(const QWidget& finestra)
{
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(finestra.parentWidget()))
        if (const QMdiArea* mdi = sub->mdiArea()) return mdi->viewport()->size();
    const QScreen* schermo = finestra.screen();
    return schermo ? schermo->availableGeometry().size() : QSize(1024, 768);
}

// The sub-window's title bar and borders.
QSize cornice_di(const QWidget& finestra)
{
    const auto* sub = qobject_cast<const QMdiSubWindow*>(finestra.parentWidget());
    return sub ? (sub->sizeHint() - finestra.sizeHint()).expandedTo(QSize(0, 0)) : QSize(0, 0);
}

void adatta(QWidget& finestra, QScrollArea& area)
{
    const QWidget* corpo = area.widget();
    // Not before it is shown: only then does it stand in the main window's area, whose frame counts.
    if (!corpo || !finestra.isVisible()) return;
    auto* sub = qobject_cast<QMdiSubWindow*>(finestra.parentWidget());
    const QSize cornice = cornice_di(finestra);
    // The menu bar, the margins and whatever stands in the window beside the body (the commands).
    QSize intorno(0, 0);
    if (const QLayout* principale = finestra.layout()) {
        const QMargins m = principale->contentsMargins();
        intorno = QSize(m.left() + m.right(), m.top() + m.bottom());
        if (const QWidget* barra = principale->menuBar()) intorno.rheight() += barra->sizeHint().height();
        for (int i = 0; i < principale->count(); ++i) {
            QLayoutItem* voce = principale->itemAt(i);
            if (voce->widget() == &area || voce->isEmpty()) continue;
            intorno.rheight() += voce->sizeHint().height() + std::max(0, principale->spacing());
        }
    }
    const QSize massima = dimensione_massima(finestra) - cornice;
    QSize voluta = naturale(*corpo, 0) + intorno;
    // Too tall: wider, wrapped texts take fewer lines; what does not fit even at the widest scrolls, at its own
    // width, its scroll bar beside it.
    int barra = 0;
    if (voluta.height() > massima.height()) {
        bool entra = false;
        for (int l = voluta.width() + passo_larghezza; l <= massima.width() && !entra; l += passo_larghezza)
            if (const QSize prova = naturale(*corpo, l - intorno.width()) + intorno; prova.height() <= massima.height()) {
                voluta = prova;
                entra = true;
            }
        if (!entra) {
            barra = area.verticalScrollBar()->sizeHint().width();
            voluta += QSize(barra, 0);
        }
    }
    // Where the screen has room the pictures grow with the window, in their proportions: the widest that still fits.
    // A window that scrolls keeps them at their smallest.
    for (int crescita = crescita_massima; crescita > 0 && barra == 0; crescita -= passo_crescita) {
        const QSize prova = naturale(*corpo, voluta.width() - intorno.width() + crescita) + intorno;
        if (prova.width() <= massima.width() && prova.height() <= massima.height()) {
            voluta = voluta.expandedTo(prova);
            break;
        }
    }
    // The size the author gave the window stays; the one this function gave it follows the controls shown. What is
    // compared is the size of what the author drags: the sub-window, where the window stands in one.
    QWidget& ospite = sub ? static_cast<QWidget&>(*sub) : finestra;
    const bool dell_autore = ospite.size() != finestra.property(proprieta_adattata).toSize();
    if (dell_autore) {
        const int larghezza = std::min(std::max(voluta.width(), finestra.width()), massima.width());
        voluta = QSize(larghezza, std::max(voluta.height(), std::max(finestra.height(), naturale(*corpo, larghezza - intorno.width() - barra).height() + intorno.height())));
    }
    voluta = voluta.boundedTo(massima);
    if (voluta + cornice != ospite.size()) ospite.resize(voluta + cornice);
    finestra.setProperty(proprieta_adattata, ospite.size());
    if (!sub) return;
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

QSize dimensione_massima(const QWidget& finestra) { return spazio(finestra); }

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
