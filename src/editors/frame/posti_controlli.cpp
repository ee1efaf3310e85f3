// A frame window laid out by its design's table of control places in twips, sized once from that table as it opens.
#include "editors/frame/posti_controlli.h"

#include "editors/frame/dimensione_finestra.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace editors {
namespace {

constexpr const char* proprieta_fattore = "fattore_posti";  // the factor the window took as it opened
constexpr double passo_fattore = 0.01;                      // a factor too small for the texts is tried larger by

int in_pixel(int twips, double fattore) { return static_cast<int>(std::lround(twips * fattore / twips_per_pixel)); }

QRect in_pixel(const QRect& twips, double fattore)
{
    const int x = in_pixel(twips.left(), fattore);
    const int y = in_pixel(twips.top(), fattore);
    // Right and bottom edges rounded as the left and top ones: two boxes the design puts edge to edge stay so.
    return {x, y, std::max(1, in_pixel(twips.left() + twips.width(), fattore) - x),
            std::max(1, in_pixel(twips.top() + twips.height(), fattore) - y)};
}

// The least size from `posto` on at which the control's text shows whole at its font: a box the design made for
// another font or a smaller factor grows right and down only as far as its text needs.
QSize per_il_testo(const QWidget& w, QSize posto)
{
    const QFontMetrics metrica = w.fontMetrics();
    if (const auto* p = qobject_cast<const QPushButton*>(&w)) {
        QStyleOptionButton o;
        o.initFrom(p);
        o.text = p->text();
        o.rect = QRect(QPoint(0, 0), posto);
        const QRect dentro = p->style()->subElementRect(QStyle::SE_PushButtonContents, &o, p);
        const QSize testo = metrica.size(Qt::TextShowMnemonic, p->text());
        return posto + QSize(std::max(0, testo.width() - dentro.width()), std::max(0, testo.height() - dentro.height()));
    }
    if (qobject_cast<const QRadioButton*>(&w) || qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QGroupBox*>(&w))
        return posto.expandedTo(w.minimumSizeHint());
    if (const auto* l = qobject_cast<const QLabel*>(&w); l && !l->text().isEmpty()) {
        const QMargins m = l->contentsMargins();
        const int bordo_l = m.left() + m.right() + 2 * l->margin();
        const int bordo_a = m.top() + m.bottom() + 2 * l->margin();
        // A caption the design gives one line keeps to one line: it grows to the right, where a design leaves a
        // caption's room, rather than down onto the box under it.
        return posto.expandedTo(metrica.size(0, l->text()) + QSize(bordo_l, bordo_a));
    }
    // A box or a bar keeps its place: its style draws it whole there.
    return posto;
}

}  // namespace

StratoAPosti::~StratoAPosti()
{
    for (Voce& v : voci_) delete v.voce;
}

void StratoAPosti::aggiungi(QWidget& w, const PostoControllo& posto)
{
    addChildWidget(&w);
    voci_.push_back({new QWidgetItem(&w), posto, in_pixel(posto.twips, fattore_)});
    invalidate();
}

void StratoAPosti::addItem(QLayoutItem* voce)
{
    // Only aggiungi gives a control its place: anything else is kept at the corner, without a place of its own.
    voci_.push_back({voce, {}, {}});
}

QLayoutItem* StratoAPosti::itemAt(int indice) const
{
    return indice >= 0 && indice < count() ? voci_[static_cast<std::size_t>(indice)].voce : nullptr;
}

QLayoutItem* StratoAPosti::takeAt(int indice)
{
    if (indice < 0 || indice >= count()) return nullptr;
    QLayoutItem* voce = voci_[static_cast<std::size_t>(indice)].voce;
    voci_.erase(voci_.begin() + indice);
    return voce;
}

void StratoAPosti::imposta_fattore(double fattore)
{
    fattore_ = fattore;
    area_ = in_pixel(QRect(QPoint(0, 0), area_twips_), fattore).size();
    struct Misure {
        QRect posto;   // the design's place at the factor
        QSize comoda;  // the least size its style draws it whole at
        QSize stretta; // the least that holds its text
        bool mostrabile;
    };
    std::vector<Misure> misure;
    for (Voce& v : voci_) {
        QWidget* w = v.voce->widget();
        if (!w || v.posto.nome.isEmpty()) {
            misure.push_back({});
            continue;
        }
        // A place that runs past the client area is cut at its edge, as the design's own window cuts it.
        const QRect r = in_pixel(v.posto.twips, fattore).intersected(QRect(QPoint(0, 0), area_));
        // What the style asks is measured free of the size an earlier factor fixed.
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        QSize comoda = r.size().expandedTo(w->minimumSizeHint());
        if (w->hasHeightForWidth()) comoda.setHeight(std::max(comoda.height(), w->heightForWidth(comoda.width())));
        misure.push_back({r, comoda, per_il_testo(*w, r.size()), !w->property(senza_posto_nascosto).toBool()});
    }
    for (std::size_t i = 0; i < voci_.size(); ++i) {
        Voce& v = voci_[i];
        const Misure& m = misure[i];
        QWidget* w = v.voce->widget();
        if (!w || v.posto.nome.isEmpty()) continue;
        // The size its style asks, unless that covers a neighbour's place the design keeps it clear of: then only
        // what its text needs.
        v.pixel = QRect(m.posto.topLeft(), m.comoda);
        for (std::size_t j = 0; j < misure.size() && m.mostrabile; ++j)
            if (j != i && misure[j].mostrabile && v.pixel.intersects(misure[j].posto) && !m.posto.intersects(misure[j].posto))
                v.pixel = QRect(m.posto.topLeft(), m.stretta);
        // Its size is its place's, whatever it shows or hides later.
        w->setFixedSize(v.pixel.size());
        area_ = area_.expandedTo(QSize(v.pixel.right() + 1, v.pixel.bottom() + 1));
    }
    invalidate();
}

void StratoAPosti::setGeometry(const QRect& r)
{
    QLayout::setGeometry(r);
    for (const Voce& v : voci_)
        if (QWidget* w = v.voce->widget(); w && !v.posto.nome.isEmpty()) w->setGeometry(v.pixel.translated(r.topLeft()));
}

namespace {

// Every widget the layout and its inner layouts hold, taken out of them; the inner layouts are deleted.
void svuota(QLayout& l, std::vector<QWidget*>& widget)
{
    while (QLayoutItem* voce = l.takeAt(0)) {
        if (QWidget* w = voce->widget()) widget.push_back(w);
        if (QLayout* interno = voce->layout()) {
            svuota(*interno, widget);
            delete interno;
        } else {
            delete voce;
        }
    }
}

}  // namespace

void metti_al_posto(QWidget& w, const QRect& twips)
{
    w.setGeometry(twips.x() / twips_per_pixel, twips.y() / twips_per_pixel, twips.width() / twips_per_pixel, twips.height() / twips_per_pixel);
    if (auto* l = qobject_cast<QLabel*>(&w)) {
        if (l->wordWrap()) return;
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
        return;
    }
    w.resize(w.size().expandedTo(w.minimumSizeHint()));
}

void disponi_a_posti(QWidget& finestra, QWidget& corpo, const PostiControlli& posti)
{
    std::vector<QWidget*> tenuti;
    if (QLayout* vecchio = corpo.layout()) {
        svuota(*vecchio, tenuti);
        delete vecchio;
    }
    auto* strato = new StratoAPosti(&corpo);
    strato->setContentsMargins(0, 0, 0, 0);
    strato->imposta_area(posti.area);
    std::vector<QWidget*> posti_dati;
    for (const PostoControllo& p : posti.posti) {
        auto* w = corpo.findChild<QWidget*>(p.nome);
        if (!w) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (p.allineamento) l->setAlignment(p.allineamento);
            // A caption the design gives one line's height reads on one line, grown to the right, rather than wrap
            // below its place.
            if (p.twips.height() < 2 * l->fontMetrics().lineSpacing() * twips_per_pixel) l->setWordWrap(false);
        }
        strato->aggiungi(*w, p);
        posti_dati.push_back(w);
    }
    for (QWidget* w : tenuti)
        if (std::find(posti_dati.begin(), posti_dati.end(), w) == posti_dati.end()) mai_mostrato(*w);
    for (const LineaDisegno& l : posti.linee) {
        auto* linea = new QFrame(&corpo);
        linea->setObjectName(l.nome);
        const bool orizzontale = l.twips.dy() == 0;
        linea->setFrameShape(orizzontale ? QFrame::HLine : QFrame::VLine);
        linea->setFrameShadow(QFrame::Sunken);
        // Its two pixels centred on the line.
        const QRect posto = orizzontale ? QRect(l.twips.x1(), l.twips.y1() - twips_per_pixel, l.twips.dx(), 2 * twips_per_pixel)
                                        : QRect(l.twips.x1() - twips_per_pixel, l.twips.y1(), 2 * twips_per_pixel, l.twips.dy());
        strato->aggiungi(*linea, {l.nome, posto});
    }
    if (QLayout* l = finestra.layout()) l->setContentsMargins(0, 0, 0, 0);
    strato->imposta_fattore(1);
}

bool dimensiona_a_posti(QWidget& finestra, QScrollArea& area)
{
    auto* strato = area.widget() ? dynamic_cast<StratoAPosti*>(area.widget()->layout()) : nullptr;
    if (!strato) return false;
    if (finestra.property(proprieta_fattore).isValid()) return true;
    // The texts are measured at the fonts and margins their style gives them shown.
    for (QWidget* w : finestra.findChildren<QWidget*>()) w->ensurePolished();
    auto* sub = qobject_cast<QMdiSubWindow*>(finestra.parentWidget());
    QWidget& ospite = sub ? static_cast<QWidget&>(*sub) : finestra;
    const QMargins m = sub ? sub->contentsMargins() : QMargins();
    const QSize cornice(m.left() + m.right(), m.top() + m.bottom());
    const QSize stanza = dimensione_massima(finestra) - cornice;
    const QMenuBar* barra = finestra.layout() ? qobject_cast<QMenuBar*>(finestra.layout()->menuBar()) : nullptr;
    strato->imposta_fattore(1);
    const QSize piena = strato->area_in_pixel();
    const auto altezza_barra = [&](int larghezza) { return barra ? barra->heightForWidth(larghezza) : 0; };
    double fattore = std::min({1.0, static_cast<double>(stanza.width()) / piena.width(),
                               static_cast<double>(stanza.height() - altezza_barra(stanza.width())) / piena.height()});
    // The boxes grown to their texts at full size, and which of them then stand over one another (a caption the
    // design lays across a button's edge): only a cover that the factor adds makes it too small.
    const auto rettangoli = [&] {
        std::vector<QRect> r;
        strato->setGeometry(QRect(QPoint(0, 0), strato->area_in_pixel()));
        for (int i = 0; i < strato->count(); ++i)
            if (QWidget* w = strato->itemAt(i)->widget()) r.push_back(w->geometry());
        return r;
    };
    const std::vector<QRect> a_piena = rettangoli();
    const auto copre = [&](double f) {
        strato->imposta_fattore(f);
        const std::vector<QRect> r = rettangoli();
        // What is never shown covers nothing.
        const auto mostrabile = [&](std::size_t i) {
            return !strato->itemAt(static_cast<int>(i))->widget()->property(senza_posto_nascosto).toBool();
        };
        for (std::size_t i = 0; i < r.size(); ++i)
            for (std::size_t j = i + 1; j < r.size(); ++j)
                if (mostrabile(i) && mostrabile(j) && r[i].intersects(r[j]) && !a_piena[i].intersects(a_piena[j])) return true;
        return false;
    };
    while (fattore < 1 && copre(fattore)) fattore = std::min(1.0, fattore + passo_fattore);
    strato->imposta_fattore(fattore);
    finestra.setProperty(proprieta_fattore, fattore);
    const QSize cliente = strato->area_in_pixel();
    const QSize voluta = QSize(cliente.width(), cliente.height() + altezza_barra(cliente.width())).boundedTo(stanza.expandedTo(QSize(1, 1)));
    ospite.resize(voluta + cornice);
    if (finestra.layout()) finestra.layout()->activate();
    return true;
}

double fattore_posti(const QWidget& finestra) { return finestra.property(proprieta_fattore).toDouble(); }

}  // namespace editors
