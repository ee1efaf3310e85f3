// Walking a real window round with Tab, and whether the round reads its controls as the author reads them.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QApplication>
#include <QComboBox>
#include <QRect>
#include <QScrollArea>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace prova {

// The windows whose design gives their keyboard order: Tab goes round that order, not as the window reads.
inline bool ordine_dato(const QString& finestra)
{
    static const QStringList nomi{QStringLiteral("Form_copia_linea"),       QStringLiteral("Form_copia_treno"),
                                  QStringLiteral("Form_linea"),             QStringLiteral("Form_cartelli_cantiere"),
                                  QStringLiteral("Form_esegui_programma"),  QStringLiteral("Form_cartelli_plad"),
                                  QStringLiteral("Form_cartelli_rs"),       QStringLiteral("Form_cartelli_tip"),
                                  QStringLiteral("Form_tabelle_fermata"),   QStringLiteral("Form_fiume")};
    return nomi.contains(finestra);
}

inline QString nome_di(const QWidget* w)
{
    if (!w) return QStringLiteral("(nessuno)");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

inline QString nomi(const std::vector<QWidget*>& v)
{
    QStringList n;
    for (const QWidget* w : v) n << nome_di(w);
    return n.join(u' ');
}

// The control that holds the focus, an editable list for its own edit field.
inline QWidget* fuoco()
{
    QWidget* f = QApplication::focusWidget();
    if (f && qobject_cast<QComboBox*>(f->parentWidget())) return f->parentWidget();
    return f;
}

// Whether a round of Tab that began at `inizio` is back at its place at `f`: the control itself, or, where the window
// put the focus on a choice of a group that is not the chosen one (New on the first option), the chosen one, at which
// Tab comes back into the group.
inline bool al_posto_di(const QWidget* f, const QWidget* inizio)
{
    if (f == inizio) return true;
    const auto* a = qobject_cast<const QAbstractButton*>(f);
    const auto* b = qobject_cast<const QAbstractButton*>(inizio);
    if (!a || !b || !a->isCheckable() || !b->isCheckable() || !a->isChecked() || b->isChecked()) return false;
    if (a->group() || b->group()) return a->group() == b->group();
    return a->autoExclusive() && b->autoExclusive() && a->parentWidget() == b->parentWidget();
}

// The controls met pressing the key from the focus until the focus comes back (or leaves the window).
inline std::vector<QWidget*> giro(QWidget& finestra, Qt::KeyboardModifiers tasti = Qt::NoModifier)
{
    std::vector<QWidget*> visti{fuoco()};
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(finestra.window()->windowHandle(), Qt::Key_Tab, tasti);
        QWidget* f = fuoco();
        if (al_posto_di(f, visti.front())) break;
        visti.push_back(f);
        if (!f || !finestra.isAncestorOf(f)) break;
    }
    return visti;
}

// Where `w` stands in `finestra` as laid out, whatever its scroll areas are scrolled to (Tab scrolls them as it
// walks), and the scroll areas it stands in, the outermost first, each where it stands.
struct Luogo {
    QRect proprio;
    std::vector<const QWidget*> aree;
    std::vector<QRect> luoghi_aree;
};

inline Luogo luogo_di(const QWidget& w, const QWidget& finestra)
{
    const auto disposto = [&finestra](const QWidget& c) {
        QPoint p;
        for (const QWidget* x = &c; x && x != &finestra; x = x->parentWidget()) {
            const auto* area = x->parentWidget() ? qobject_cast<const QScrollArea*>(x->parentWidget()->parentWidget()) : nullptr;
            if (!(area && area->widget() == x)) p += x->pos();
        }
        return QRect(p, c.size());
    };
    Luogo l{disposto(w), {}, {}};
    for (const QWidget* x = w.parentWidget(); x && x != &finestra; x = x->parentWidget())
        if (const auto* area = qobject_cast<const QScrollArea*>(x); area && area->widget()) {
            l.aree.insert(l.aree.begin(), area);
            l.luoghi_aree.insert(l.luoghi_aree.begin(), disposto(*area));
        }
    return l;
}

// Where `a` stands as the author sees it beside `b`: a control inside a scroll area that `b` is not in stands where
// the area does, for its content shows only there (the commands under a scrolled body stand under all of it).
inline QRect visto_accanto(const Luogo& a, const Luogo& b)
{
    std::size_t i = 0;
    while (i < a.aree.size() && i < b.aree.size() && a.aree[i] == b.aree[i]) ++i;
    return i < a.aree.size() ? a.luoghi_aree[i] : a.proprio;
}

// Whether the author reads `a` before `b`: `a` stands wholly above `b` in the same column, or wholly to its left
// on the same line.
inline bool letto_prima(const Luogo& la, const Luogo& lb)
{
    const QRect a = visto_accanto(la, lb), b = visto_accanto(lb, la);
    const bool colonna = a.left() <= b.right() && b.left() <= a.right();
    const bool riga = a.top() <= b.bottom() && b.top() <= a.bottom();
    return (colonna && a.bottom() < b.top()) || (riga && a.right() < b.left());
}

// The first pair of `lettura` (read from its start) whose second control the author reads before the first: how
// many controls come before its first one, and the pair as "first before second". None: every control in order.
struct Fuori {
    std::size_t in_ordine = 0;
    QString coppia;
};

inline Fuori primo_fuori_lettura(const std::vector<QWidget*>& lettura, const std::vector<Luogo>& luoghi)
{
    for (std::size_t i = 0; i < lettura.size(); ++i)
        for (std::size_t j = i + 1; j < lettura.size(); ++j)
            if (letto_prima(luoghi[j], luoghi[i])) return {i, nome_di(lettura[i]) + QStringLiteral(" before ") + nome_di(lettura[j])};
    return {lettura.size(), {}};
}

// The round `giro` from its best start: empty when from some control it reads every one in order (a round comes
// back to where it started, so the author may start reading anywhere); else the first pair out of order from the
// start that reads the most in order.
inline QString fuori_lettura(QWidget& finestra, const std::vector<QWidget*>& giro)
{
    std::vector<Luogo> luoghi_giro;
    for (const QWidget* w : giro) luoghi_giro.push_back(luogo_di(*w, finestra));
    Fuori migliore;
    for (std::size_t inizio = 0; inizio < giro.size(); ++inizio) {
        std::vector<QWidget*> lettura;
        std::vector<Luogo> luoghi;
        for (std::size_t i = 0; i < giro.size(); ++i) {
            lettura.push_back(giro[(inizio + i) % giro.size()]);
            luoghi.push_back(luoghi_giro[(inizio + i) % giro.size()]);
        }
        Fuori f = primo_fuori_lettura(lettura, luoghi);
        if (f.coppia.isEmpty()) return {};
        if (migliore.coppia.isEmpty() || f.in_ordine > migliore.in_ordine) migliore = std::move(f);
    }
    return migliore.coppia;
}

// A window laid out half by half, the boxes beside the preview: the round reads the controls left of the
// preview whole, then those of the preview's half, the stepping and the commands before the grid and its bars;
// each of the three in reading order. The first fault, else empty.
inline QString fuori_meta_per_meta(QWidget& finestra, const std::vector<QWidget*>& giro)
{
    const QWidget* anteprima = finestra.findChild<QWidget*>(QStringLiteral("Picture1"));
    if (!anteprima) return QStringLiteral("no preview to part the halves by");
    const Luogo confine = luogo_di(*anteprima, finestra);
    const auto a_sinistra = [&](const QWidget* w) {
        const Luogo l = luogo_di(*w, finestra);
        return visto_accanto(l, confine).right() < visto_accanto(confine, l).left();
    };
    // The round from the first control of the left half that follows one of the right half; with none of the left
    // half shown (no object at the view), from whichever control reads the right half in its order.
    std::vector<std::size_t> inizi;
    for (std::size_t i = 0; i < giro.size(); ++i)
        if (a_sinistra(giro[i]) && !a_sinistra(giro[(i + giro.size() - 1) % giro.size()])) inizi = {i};
    if (inizi.empty())
        for (std::size_t i = 0; i < giro.size(); ++i) inizi.push_back(i);
    QString primo_difetto;
    for (const std::size_t inizio : inizi) {
        std::vector<QWidget*> parti[3];
        std::vector<Luogo> luoghi[3];
        std::size_t parte = 0;
        QString difetto;
        for (std::size_t i = 0; i < giro.size() && difetto.isEmpty(); ++i) {
            QWidget* w = giro[(inizio + i) % giro.size()];
            if (a_sinistra(w) && parte > 0) difetto = nome_di(w) + QStringLiteral(" of the left half after the right half");
            if (!a_sinistra(w)) parte = std::max<std::size_t>(parte, qobject_cast<QAbstractItemView*>(w) ? 2 : 1);
            parti[parte].push_back(w);
            luoghi[parte].push_back(luogo_di(*w, finestra));
        }
        for (std::size_t p = 0; p < 3 && difetto.isEmpty(); ++p) difetto = primo_fuori_lettura(parti[p], luoghi[p]).coppia;
        if (difetto.isEmpty()) return {};
        if (primo_difetto.isEmpty()) primo_difetto = difetto;
    }
    return primo_difetto;
}

}  // namespace prova
