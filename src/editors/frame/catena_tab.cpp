// The Tab order of a window built from its layouts and from where its hand-placed controls stand.
#include "editors/frame/catena_tab.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <set>

namespace editors {
namespace {

// A control whose parts are its own: Tab stops at it whole, never inside it.
bool intero(const QWidget& w)
{
    return qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QAbstractSlider*>(&w) ||
           (qobject_cast<const QAbstractScrollArea*>(&w) && !qobject_cast<const QScrollArea*>(&w));
}

// Qt lets Tab stop at one choice of a group only, the one focused last, and takes the Tab stop from the others as
// the focus moves among them: each keeps its place in the chain, whichever holds the stop when the order is set.
bool scelta_di_gruppo(const QWidget& w)
{
    const auto* b = qobject_cast<const QAbstractButton*>(&w);
    return b && b->isCheckable() && (b->autoExclusive() || b->group()) && (w.focusPolicy() & Qt::ClickFocus);
}

}  // namespace

bool fermata_tab(const QWidget& w)
{
    return ((w.focusPolicy() & Qt::TabFocus) || scelta_di_gruppo(w)) && !w.focusProxy() && !qobject_cast<const QComboBox*>(w.parentWidget());
}

namespace {

// A scroll bar or a list the window placed as a control, not a part of another one: the bars a scrolled
// view keeps at its edges, the headings of a grid.
bool controllo_proprio(const QWidget& w, const QWidget& finestra)
{
    for (const QWidget* p = w.parentWidget(); p && p != &finestra; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p)) return false;
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p); area && (area->horizontalScrollBar() == &w || area->verticalScrollBar() == &w))
            return false;
    }
    return true;
}

// Only what Tab can stop at shapes the lines: a tall caption beside two boxes does not make them one line.
bool porta_fermate(const QWidget& w)
{
    if (fermata_tab(w)) return true;
    const auto dentro = w.findChildren<QWidget*>();
    return std::any_of(dentro.begin(), dentro.end(), [](const QWidget* c) { return fermata_tab(*c); });
}

class Lettura {
public:
    explicit Lettura(QWidget& finestra) : finestra_(finestra) {}

    std::vector<QWidget*> leggi()
    {
        figli(finestra_);
        return fermate_;
    }

private:
    void controllo(QWidget& w)
    {
        if (w.isWindow() || !visti_.insert(&w).second) return;
        if (fermata_tab(w)) fermate_.push_back(&w);
        if (intero(w)) return;
        if (auto* area = qobject_cast<QScrollArea*>(&w)) {
            if (area->widget()) controllo(*area->widget());
            return;
        }
        figli(w);
    }

    // The layout's controls first, in its order; then those placed by hand, a line at a time from the top.
    void figli(QWidget& w)
    {
        if (w.layout()) disposizione(*w.layout());
        std::vector<QWidget*> a_mano;
        for (QObject* o : w.children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && !visti_.count(c) && porta_fermate(*c)) a_mano.push_back(c);
        std::stable_sort(a_mano.begin(), a_mano.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        for (std::size_t inizio = 0; inizio < a_mano.size();) {
            // A line: the controls that start before the first one of it ends.
            const int fondo = a_mano[inizio]->geometry().bottom();
            std::size_t fine = inizio + 1;
            while (fine < a_mano.size() && a_mano[fine]->y() <= fondo) ++fine;
            std::stable_sort(a_mano.begin() + static_cast<std::ptrdiff_t>(inizio), a_mano.begin() + static_cast<std::ptrdiff_t>(fine),
                             [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
            for (std::size_t i = inizio; i < fine; ++i) controllo(*a_mano[i]);
            inizio = fine;
        }
    }

    void disposizione(QLayout& l)
    {
        struct Cella {
            int riga, colonna, righe;
        };
        std::vector<Cella> celle;
        auto* griglia = qobject_cast<QGridLayout*>(&l);
        for (int i = 0; i < l.count(); ++i) {
            int riga = i, colonna = 0, righe = 1, colonne = 1;
            if (griglia) griglia->getItemPosition(i, &riga, &colonna, &righe, &colonne);
            celle.push_back({riga, colonna, righe});
        }
        const auto con_fermate = [&l](int i) {
            QLayoutItem* voce = l.itemAt(i);
            return voce->layout() || (voce->widget() && porta_fermate(*voce->widget()));
        };
        std::vector<std::pair<std::pair<int, int>, QLayoutItem*>> voci;
        for (int i = 0; i < l.count(); ++i) {
            const Cella& c = celle[static_cast<std::size_t>(i)];
            // A cell as tall as several rows, with controls at its left in them (a button beside three boxes), is
            // read after those rows; one that starts its rows, at their left, is read first.
            bool dopo_le_righe = false;
            for (int j = 0; j < l.count() && c.righe > 1 && !dopo_le_righe; ++j) {
                const Cella& a = celle[static_cast<std::size_t>(j)];
                dopo_le_righe = a.colonna < c.colonna && a.riga >= c.riga && a.riga < c.riga + c.righe && con_fermate(j);
            }
            voci.push_back({{dopo_le_righe ? c.riga + c.righe - 1 : c.riga, c.colonna}, l.itemAt(i)});
        }
        std::stable_sort(voci.begin(), voci.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [posto, voce] : voci) {
            if (QWidget* w = voce->widget()) controllo(*w);
            else if (QLayout* interno = voce->layout()) disposizione(*interno);
        }
    }

    QWidget& finestra_;
    std::set<const QWidget*> visti_;
    std::vector<QWidget*> fermate_;
};

}  // namespace

std::vector<QWidget*> fermate_in_lettura(QWidget& finestra) { return Lettura(finestra).leggi(); }

namespace {

// The buttons of the group `b` is one of, as Qt makes them exclusive: its button group, or its exclusive siblings.
std::vector<QAbstractButton*> compagni(QAbstractButton& b)
{
    std::vector<QAbstractButton*> v;
    if (QButtonGroup* g = b.group()) {
        for (QAbstractButton* c : g->buttons()) v.push_back(c);
        return v;
    }
    if (QWidget* genitore = b.parentWidget())
        for (QAbstractButton* c : genitore->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (c->isCheckable() && c->autoExclusive() && !c->group()) v.push_back(c);
    return v;
}

// Qt moves the group's Tab stop only to the button the focus comes to, so that Tab came back into a group at the
// button last focused (the first, before any), not at the chosen one a screen reader names as the group's value.
// Each choice moves the stop to it, and so does the focus leaving a button of the group: a focus the window itself
// put on a button not chosen (New on its first option) keeps the stop there only while it stays.
class FermataSullaScelta : public QObject {
public:
    // Found again by its name: a class of no meta-object of its own cannot be told apart by its type.
    static constexpr QLatin1StringView nome{"fermata_sulla_scelta"};
    explicit FermataSullaScelta(QAbstractButton& b) : QObject(&b), bottone_(b)
    {
        setObjectName(nome);
        b.installEventFilter(this);
    }
    static void sposta(QAbstractButton& b)
    {
        const std::vector<QAbstractButton*> gruppo = compagni(b);
        QAbstractButton* fermata = gruppo.empty() ? nullptr : gruppo.front();
        for (QAbstractButton* c : gruppo)
            if (c->isChecked()) fermata = c;
        for (QAbstractButton* c : gruppo) {
            const Qt::FocusPolicy p = c->focusPolicy();
            c->setFocusPolicy(c == fermata ? Qt::FocusPolicy(p | Qt::TabFocus) : Qt::FocusPolicy(p & ~Qt::TabFocus));
        }
    }

protected:
    // The Tab that leaves the button has found where it goes already: the stop moves for the Tab that comes back.
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == &bottone_ && evento->type() == QEvent::FocusOut) sposta(bottone_);
        return QObject::eventFilter(oggetto, evento);
    }

private:
    QAbstractButton& bottone_;
};

}  // namespace

void tab_sulla_scelta(QWidget& finestra)
{
    for (QAbstractButton* b : finestra.findChildren<QAbstractButton*>()) {
        const bool esclusivo = b->group() ? b->group()->exclusive() : b->autoExclusive();
        if (!b->isCheckable() || !esclusivo || !(b->focusPolicy() & Qt::ClickFocus) ||
            b->findChild<QObject*>(FermataSullaScelta::nome, Qt::FindDirectChildrenOnly))
            continue;
        auto* f = new FermataSullaScelta(*b);
        QObject::connect(b, &QAbstractButton::toggled, f, [b](bool scelto) {
            if (scelto) FermataSullaScelta::sposta(*b);
        });
        FermataSullaScelta::sposta(*b);
    }
}

void parti_dopo_il_controllo(QWidget& finestra)
{
    for (QWidget* parte : finestra.findChildren<QWidget*>()) {
        QWidget* controllo = parte->parentWidget();
        if (!controllo || parte->focusProxy() != controllo || parte->isWindow() || controllo->nextInFocusChain() == parte) continue;
        // Qt moves a control with its part as one piece, from the control to the part, whatever stands between;
        // with its proxy on, the part would be taken for the end of the control it is being put after.
        parte->setFocusProxy(nullptr);
        QWidget::setTabOrder(controllo, parte);
        parte->setFocusProxy(controllo);
    }
}

void tab_in_lettura(QWidget& finestra)
{
    parti_dopo_il_controllo(finestra);
    tab_sulla_scelta(finestra);
    // A list, a grid or a scroll bar of the window is a control like a box: the keyboard must reach it.
    std::vector<QWidget*> elenchi_e_barre;
    for (QAbstractItemView* vista : finestra.findChildren<QAbstractItemView*>()) elenchi_e_barre.push_back(vista);
    for (QScrollBar* barra : finestra.findChildren<QScrollBar*>()) elenchi_e_barre.push_back(barra);
    for (QWidget* w : elenchi_e_barre) {
        if (!controllo_proprio(*w, finestra)) continue;
        if (!(w->focusPolicy() & Qt::TabFocus)) w->setFocusPolicy(Qt::StrongFocus);
        // Tab leaves a grid for the next control, as it leaves a box; the arrows walk its cells.
        if (auto* vista = qobject_cast<QAbstractItemView*>(w)) vista->setTabKeyNavigation(false);
    }
    const std::vector<QWidget*> catena = fermate_in_lettura(finestra);
    for (std::size_t i = 1; i < catena.size(); ++i) QWidget::setTabOrder(catena[i - 1], catena[i]);
}

void tab_nell_ordine_dato(QWidget& finestra, const std::vector<QWidget*>& ordine)
{
    parti_dopo_il_controllo(finestra);
    std::vector<QWidget*> catena;
    const auto aggiungi = [&catena](QWidget* w) {
        if (w && fermata_tab(*w) && std::find(catena.begin(), catena.end(), w) == catena.end()) catena.push_back(w);
    };
    for (QWidget* w : ordine) aggiungi(w);
    for (QWidget* w = finestra.nextInFocusChain(); w && w != &finestra; w = w->nextInFocusChain())
        if (finestra.isAncestorOf(w)) aggiungi(w);
    for (std::size_t i = 1; i < catena.size(); ++i) QWidget::setTabOrder(catena[i - 1], catena[i]);
}

QWidget* primo_nell_ordine(const QWidget& finestra, const std::vector<QWidget*>& ordine)
{
    for (QWidget* w : ordine)
        if (w && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&finestra) && w->isEnabled()) return w;
    return nullptr;
}

}  // namespace editors
