// What the author sees of a window's controls: where each stands, whether it lies in sight, whether its text is cut,
// whether anything scrolls. Shared by the tests of the windows that take their size at their load.
#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace prova {

// Where every named control stands in the window, and its size; hidden ones too, as they keep their room.
inline QMap<QString, QRect> geometrie(const QWidget& finestra)
{
    QMap<QString, QRect> dove;
    for (const QWidget* w : finestra.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->isWindow()) continue;
        dove.insert(w->objectName(), QRect(w->mapTo(&finestra, QPoint(0, 0)), w->size()));
    }
    return dove;
}

// The controls whose place or size differs between two records, each with both.
inline QStringList spostati(const QMap<QString, QRect>& prima, const QMap<QString, QRect>& dopo)
{
    QStringList diversi;
    const auto testo = [](const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    for (auto i = prima.cbegin(); i != prima.cend(); ++i)
        if (dopo.value(i.key()) != i.value()) diversi << i.key() + u' ' + testo(i.value()) + QStringLiteral(" -> ") + testo(dopo.value(i.key()));
    return diversi;
}

// The part of `w` the author can see: its rect cut by the window and by the view of every scroll area round it.
inline QRect parte_in_vista(const QWidget& finestra, const QWidget& w)
{
    QRect vista(w.mapTo(&finestra, QPoint(0, 0)), w.size());
    vista &= finestra.rect();
    for (const QWidget* su = w.parentWidget(); su && su != &finestra; su = su->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(su->parentWidget()); area && su == area->viewport())
            vista &= QRect(su->mapTo(&finestra, QPoint(0, 0)), su->size());
    return vista;
}

// The visible named controls the author cannot see whole without scrolling or resizing.
inline QStringList fuori_vista(const QWidget& finestra)
{
    QStringList fuori;
    for (const QWidget* w : finestra.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisible() || w->isWindow())
            continue;
        if (parte_in_vista(finestra, *w).size() != w->size()) fuori << w->objectName();
    }
    return fuori;
}

// Where a text of a control is drawn whole at its font and the room the control draws it in, both in the
// coordinates of the widget it is drawn on: a label's inside its margins (a wrapped one at its width), a button's
// inside the style's margins round its contents, a check's or an option's beside its mark with the style's own
// margins, a group box's title, a grid's heading inside its section (in bold where the style draws the section of a
// selected column so), a closed list's current entry inside its edit field.
struct MisuraTesto {
    const QWidget* su;  // the widget the text is drawn on
    QString chi;        // the control's name; for a grid's heading also which one
    QString testo;
    QRect serve;        // the text as drawn whole
    QRect ha;           // the room it is drawn in
    QRect in_vista;     // what of it must stand in sight: the text itself, or a group box's title
    bool tagliato() const { return !ha.contains(serve); }
};

inline QString nome_di(const QWidget& w)
{
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

// A grid's headings, one for each section shown, at the font the header draws each with.
inline void misura_intestazioni(const QHeaderView& h, const QTableView& griglia, std::vector<MisuraTesto>& misure)
{
    const QAbstractItemModel* modello = h.model();
    if (!modello) return;
    for (int c = 0; c < h.count(); ++c) {
        if (h.isSectionHidden(c) || h.sectionSize(c) <= 0) continue;
        QStyleOptionHeader o;
        o.initFrom(&h);
        o.orientation = Qt::Horizontal;
        o.section = c;
        o.text = modello->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (o.text.isEmpty()) continue;
        const QVariant allineamento = modello->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole);
        o.textAlignment = allineamento.isValid() ? Qt::Alignment(allineamento.toInt()) : h.defaultAlignment();
        if (h.isSortIndicatorShown() && h.sortIndicatorSection() == c)
            o.sortIndicator = h.sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
        o.rect = QRect(h.sectionViewportPosition(c), 0, h.sectionSize(c), h.viewport()->height());
        QRect ha = h.style()->subElementRect(QStyle::SE_HeaderLabel, &o, &h);
        // A section past the grid's edge, with no bar to scroll it into view, is cut there; with one, what shows of
        // it is what must stand in sight.
        const bool scorre = griglia.horizontalScrollBar()->isVisible();
        if (!scorre) ha &= h.viewport()->rect();
        const QVariant carattere = modello->headerData(c, Qt::Horizontal, Qt::FontRole);
        QFont font = carattere.canConvert<QFont>() ? carattere.value<QFont>() : h.font();
        if (h.highlightSections() && griglia.selectionModel() && griglia.selectionModel()->columnIntersectsSelection(c, griglia.rootIndex()))
            font.setBold(true);
        const QFontMetrics metrica(font);
        // By its advance, trailing spaces too: the header elides a text whose advance passes its room.
        const QRect serve = QStyle::alignedRect(h.layoutDirection(), o.textAlignment,
                                                QSize(metrica.horizontalAdvance(o.text), metrica.height()), ha);
        misure.push_back({h.viewport(), nome_di(griglia) + QStringLiteral(" intestazione %1").arg(c), o.text, serve, ha,
                          scorre ? serve & h.viewport()->rect() : serve});
    }
}

inline std::vector<MisuraTesto> misure_testi(const QWidget& w)
{
    std::vector<MisuraTesto> misure;
    const QString chi = nome_di(w);
    const auto aggiungi = [&](const QString& testo, QRect serve, QRect ha) { misure.push_back({&w, chi, testo, serve, ha, serve}); };
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        const bool ricco = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (l->text().isEmpty() || !l->pixmap().isNull() || ricco) return misure;
        const QRect dentro = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // A label hides the mark of its shortcut only when it has a buddy to give the focus to; else it shows the '&'.
        const int flag = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0) | (l->buddy() ? Qt::TextShowMnemonic : 0);
        aggiungi(l->text(), l->fontMetrics().boundingRect(dentro, flag, l->text()), dentro);
    } else if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
        if (g->title().isEmpty()) return misure;
        // Its title and what it holds at their least; of it the title must be in sight.
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel | (g->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
        const QRect titolo = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        misure.push_back({&w, chi, g->title(), QRect(QPoint(0, 0), g->minimumSizeHint()), g->rect(), titolo});
    } else if (const auto* p = qobject_cast<const QAbstractButton*>(&w); p && !p->text().isEmpty()) {
        const QFontMetrics metrica = p->fontMetrics();
        if (qobject_cast<const QCheckBox*>(p) || qobject_cast<const QRadioButton*>(p)) {
            // The mark, the spacing and the text with the style's margins round them, as its size hint holds them.
            const QSize serve = p->sizeHint();
            aggiungi(p->text(), QRect(QPoint(0, std::max(0, (p->height() - serve.height()) / 2)), serve), p->rect());
        } else if (const auto* b = qobject_cast<const QPushButton*>(p)) {
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            o.features = (b->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None) |
                         (b->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None) |
                         (b->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None);
            QRect ha = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            // Across, the margins the style gives a button round its text, beyond any least width it gives one.
            constexpr int largo = 400;
            const int margine = (b->style()->sizeFromContents(QStyle::CT_PushButton, &o, {largo, 10}, b).width() - largo) / 2;
            ha.setLeft(std::max(ha.left(), margine));
            ha.setRight(std::min(ha.right(), b->width() - 1 - margine));
            QSize testo = metrica.size(Qt::TextShowMnemonic, b->text());
            if (!b->icon().isNull()) testo.rwidth() += b->iconSize().width() + 4;
            aggiungi(b->text(), QStyle::alignedRect(b->layoutDirection(), Qt::AlignCenter, testo, ha), ha);
        } else {
            const QRect ha = p->rect().adjusted(1, 1, -1, -1);
            aggiungi(p->text(), QStyle::alignedRect(p->layoutDirection(), Qt::AlignCenter, metrica.size(Qt::TextShowMnemonic, p->text()), ha), ha);
        }
    } else if (const auto* c = qobject_cast<const QComboBox*>(&w); c && !c->currentText().isEmpty()) {
        // A closed list draws its current entry in its edit field; an editable one in its line edit, inside the
        // frame's contents and the two pixels the line edit keeps free at each side.
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        o.currentText = c->currentText();
        QRect ha = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        if (const QLineEdit* testo = c->lineEdit()) {
            QStyleOptionFrame riquadro;
            riquadro.initFrom(testo);
            riquadro.lineWidth = testo->hasFrame() ? testo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &riquadro, testo) : 0;
            ha = testo->style()->subElementRect(QStyle::SE_LineEditContents, &riquadro, testo).marginsRemoved(testo->textMargins());
            ha = QRect(testo->mapTo(c, ha.topLeft()), ha.size()).adjusted(2, 0, -2, 0);
        }
        const QFontMetrics metrica = c->fontMetrics();
        const QRect serve = QStyle::alignedRect(c->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                                QSize(metrica.horizontalAdvance(c->currentText()), metrica.height()), ha);
        // A closed list narrower than its entry shows it whole all the same: in its tool tip, which follows it, and in
        // its open list, as wide as its entries.
        const bool altrove = c->toolTip() == c->currentText() && c->view() && c->view()->minimumWidth() >= serve.width();
        aggiungi(c->currentText(), altrove ? serve & ha : serve, ha);
    } else if (const auto* h = qobject_cast<const QHeaderView*>(&w); h && h->orientation() == Qt::Horizontal) {
        if (const auto* griglia = qobject_cast<const QTableView*>(h->parentWidget()); griglia && griglia->horizontalHeader() == h)
            misura_intestazioni(*h, *griglia, misure);
    }
    return misure;
}

// How far a text must show: within its control, or also within the part of the scroll areas round it that shows.
enum class Vista : std::uint8_t {
    nel_controllo,  // its own control's room
    senza_barre,    // and in sight, a few pixels clear of the vertical scroll bar of an area round it
};

constexpr int stacco_dalla_barra = 3;  // pixels a text keeps from the edge of a scroll area's view

// Where `m`'s text leaves the part of the window that shows, if it does: past the window, or past the view of a
// scroll area round it (not one whose bar scrolls it across), or within a few pixels of that view's vertical bar.
inline std::optional<QString> fuori_della_vista(const QWidget& finestra, const MisuraTesto& m)
{
    if (m.in_vista.isEmpty()) return std::nullopt;
    const QRect nella_finestra(m.su->mapTo(&finestra, m.in_vista.topLeft()), m.in_vista.size());
    int sinistra = std::numeric_limits<int>::min(), destra = std::numeric_limits<int>::max();
    for (const QWidget* p = m.su->parentWidget(); p && p != &finestra; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p); area && area->viewport()->isAncestorOf(m.su)) {
            // What an area scrolls across is reached by its bar, wherever the areas round it stand.
            if (area->horizontalScrollBar()->isVisible()) return std::nullopt;
            const int x = area->viewport()->mapTo(&finestra, QPoint(0, 0)).x();
            sinistra = std::max(sinistra, x);
            // A text that reaches the edge of the view touches the scroll bar beside it: it keeps a few pixels from it.
            const int stacco = area->verticalScrollBar()->isVisible() ? stacco_dalla_barra : 0;
            destra = std::min(destra, x + area->viewport()->width() - stacco);
        }
    sinistra = std::max(sinistra, 0);
    destra = std::min(destra, finestra.width());
    if (nella_finestra.left() >= sinistra && nella_finestra.right() < destra) return std::nullopt;
    return QStringLiteral("testo da x=%1 a %2 fuori della parte visibile da %3 a %4")
        .arg(nella_finestra.left()).arg(nella_finestra.right()).arg(sinistra).arg(destra - 1);
}

// The texts shown in the window that do not show whole: larger than their room, or (where asked) out of sight.
inline QStringList testi_tagliati(const QWidget& finestra, Vista vista = Vista::nel_controllo)
{
    QStringList tagliati;
    const auto detto = [](const MisuraTesto& m) { return m.chi + QStringLiteral(" \"") + QString(m.testo).replace(u'\n', u' ') + u'"'; };
    for (const QWidget* w : finestra.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&finestra) || w->isWindow()) continue;
        for (const MisuraTesto& m : misure_testi(*w)) {
            if (m.tagliato()) {
                tagliati << detto(m) + QStringLiteral(": testo di %1x%2 in %3x%4")
                                        .arg(m.serve.width()).arg(m.serve.height()).arg(m.ha.width()).arg(m.ha.height());
            } else if (vista == Vista::senza_barre) {
                if (const auto fuori = fuori_della_vista(finestra, m)) tagliati << detto(m) + QStringLiteral(": ") + *fuori;
            }
        }
    }
    return tagliati;
}

// The scroll areas of the window's layout (not lists and grids, whose rows scroll by their nature) showing a bar.
inline QStringList barre_mostrate(const QWidget& finestra)
{
    QStringList con_barra;
    for (const QScrollArea* a : finestra.findChildren<QScrollArea*>())
        if (a->isVisible() && (a->verticalScrollBar()->isVisible() || a->horizontalScrollBar()->isVisible()))
            con_barra << a->objectName();
    return con_barra;
}

// The controls a scroll area holds that the author reads or uses: not the containers that only lay them out, nor the
// parts a list, a spinner or a view owns for itself.
inline std::vector<const QWidget*> controlli_in(const QScrollArea& area)
{
    std::vector<const QWidget*> controlli;
    const QWidget* corpo = area.widget();
    if (!corpo) return controlli;
    for (const QWidget* w : corpo->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(corpo) || w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QFrame::staticMetaObject) continue;
        bool parte = false;
        for (const QWidget* p = w->parentWidget(); p && p != corpo && !parte; p = p->parentWidget())
            parte = qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p);
        if (!parte) controlli.push_back(w);
    }
    return controlli;
}

// The scroll areas of the window's layout showing a bar while no control they hold lies beyond their view that way:
// a bar that scrolls nothing into sight. Each a line naming the area and the bar.
inline QStringList barre_senza_nulla_oltre(const QWidget& finestra)
{
    QStringList vuote;
    for (const QScrollArea* a : finestra.findChildren<QScrollArea*>()) {
        if (!a->isVisible()) continue;
        const QRect vista(QPoint(0, 0), a->viewport()->size());
        bool sotto = false, di_lato = false;
        for (const QWidget* w : controlli_in(*a)) {
            const QRect dove(w->mapTo(a->viewport(), QPoint(0, 0)), w->size());
            sotto = sotto || dove.top() < vista.top() || dove.bottom() > vista.bottom();
            di_lato = di_lato || dove.left() < vista.left() || dove.right() > vista.right();
        }
        if (a->verticalScrollBar()->isVisible() && !sotto) vuote << a->objectName() + QStringLiteral(": barra verticale con nulla da scorrere");
        if (a->horizontalScrollBar()->isVisible() && !di_lato)
            vuote << a->objectName() + QStringLiteral(": barra orizzontale con nulla da scorrere");
    }
    return vuote;
}

}  // namespace prova
