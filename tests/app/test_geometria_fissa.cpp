// Every registered window, opened through the registry in the main window maximized on screens of 1366x768 and
// 1024x768, keeps the size it opened with and every control where it stood: after New, a step, a save, a refused
// save, a stored row loaded from the grid, and each option and list choice it offers (a window of its own design:
// after a row of its grid, its choices and its save). On 1366x768 nothing has to be scrolled to (but the station's
// signal panel, whose lists are as wide as their longest entries, across in its own region); on 1024x768 the
// preview, the view position, the stepping buttons and the commands stay in sight and only the boxes' region
// scrolls. Every box the window can show is reachable, no caption, button text, grid heading or closed list's entry
// is cut by its own control or by a scroll bar, no caption touches the box at its right, no open list cuts an entry,
// and no grid's last column narrows. After New the box that takes the focus shows with every box above it in the boxes' region. The
// line catalogue's buttons stand at their design's places with a line shown and without; the station's signal panel
// moves nothing it shows with the station view but the two pictures, which take the panel's places. Each window's
// picture as it opens, after New and in its second view is saved in the build folder, one folder per screen.
#include "editors/all/registrazione.h"
#include "editors/frame/dimensione_finestra.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/frame/posti_controlli.h"

#include "../supporto/catture_prova.h"
#include "../supporto/misure_finestra.h"
#include "programma_prova.h"
#include "../editors/frame/schermo_di_prova.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace {

const QString cartella_immagini = QStringLiteral(QT_TESTCASE_BUILDDIR "/geometria");

const bool schermi_impostati = prova::schermi_affiancati("schermi_geometria_fissa.json", {{1366, 768}, {1024, 768}});

// The windows are walked in this many groups, each a case of its own: a case stays well within the suite's timeout.
constexpr int gruppi = 4;

// The controls the author reads or uses; the parts that views, lists and spinners own for themselves are theirs.
bool da_misurare(const QWidget* w, const QWidget& finestra)
{
    if (!(qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
          qobject_cast<const QComboBox*>(w) || qobject_cast<const QSpinBox*>(w) || qobject_cast<const QGroupBox*>(w) ||
          qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QScrollBar*>(w)))
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != &finestra; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p) ||
            (qobject_cast<const QAbstractScrollArea*>(p) && !qobject_cast<const QAbstractScrollArea*>(p)->viewport()->isAncestorOf(w)))
            return false;
    return w->isVisibleTo(&finestra);
}

// Where a control stands: in the coordinates of what scrolls round it (its place in the form, wherever the area is
// scrolled to), else of the window.
QRect posto(const QWidget* w, const QWidget& finestra)
{
    const QWidget* riferimento = &finestra;
    for (const QWidget* p = w->parentWidget(); p && p != &finestra; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(w)) {
            riferimento = area->widget();
            break;
        }
    return {w->mapTo(riferimento, QPoint(0, 0)), w->size()};
}

struct Fotografia {
    QSize ospite;
    std::map<const QWidget*, std::pair<QString, QRect>> controlli;
    std::map<QString, int> ultime_colonne;  // each grid's last column shown, its width
};

QWidget& ospite_di(QWidget& finestra)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(finestra.parentWidget());
    return sub ? static_cast<QWidget&>(*sub) : finestra;
}

Fotografia fotografa(QWidget& finestra)
{
    Fotografia f{ospite_di(finestra).size(), {}};
    for (QWidget* w : finestra.findChildren<QWidget*>())
        if (da_misurare(w, finestra)) f.controlli[w] = {QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName(), posto(w, finestra)};
    for (const QTableView* g : finestra.findChildren<QTableView*>()) {
        const QHeaderView* h = g->horizontalHeader();
        if (!g->isVisibleTo(&finestra) || h->count() == 0) continue;
        const int ultima = h->logicalIndex(h->count() - 1);
        if (!h->isSectionHidden(ultima)) f.ultime_colonne[g->objectName()] = h->sectionSize(ultima);
    }
    return f;
}

QString testo(const QRect& r) { return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The lines naming what moved or changed size from `prima` to `dopo`, among the controls shown in both.
QStringList mossi(const Fotografia& prima, const Fotografia& dopo, const QString& come)
{
    QStringList d;
    if (prima.ospite != dopo.ospite)
        d << come + QStringLiteral(": la finestra passa da %1x%2 a %3x%4")
                        .arg(prima.ospite.width()).arg(prima.ospite.height()).arg(dopo.ospite.width()).arg(dopo.ospite.height());
    // A grid's last column takes the room its neighbours leave: narrower, it cuts what it showed.
    for (const auto& [griglia, larghezza] : dopo.ultime_colonne)
        if (const auto p = prima.ultime_colonne.find(griglia); p != prima.ultime_colonne.end() && larghezza < p->second)
            d << come + QLatin1Char('/') + griglia + QStringLiteral(": l'ultima colonna passa da %1 a %2").arg(p->second).arg(larghezza);
    for (const auto& [w, nome_e_posto] : dopo.controlli) {
        const auto p = prima.controlli.find(w);
        if (p != prima.controlli.end() && p->second.second != nome_e_posto.second)
            d << come + QLatin1Char('/') + nome_e_posto.first + QStringLiteral(": da ") + testo(p->second.second) + QStringLiteral(" a ") +
                     testo(nome_e_posto.second);
    }
    return d;
}

// The station's panel view places the two pictures anew, from where the station view had them: the preview 2700
// twips high and 350 wider, its right edge kept (its left no further out than its area's edge), the plan view 6000
// wide with its height in proportion. Where they stand, in the lines of `mossi`; they are then taken out of both
// records, whose other controls must stand still.
QStringList immagini_fuori_posto(Fotografia& prima, Fotografia& dopo, const QString& come)
{
    QStringList d;
    constexpr int t = editors::twips_per_pixel;
    const auto attesa = [](const QString& nome, const QRect& r) {
        if (nome.endsWith(QLatin1String("Picture1"))) {
            const int sinistra = std::max(0, r.left() - 350 / t);
            return QRect(sinistra, r.top(), r.right() + 1 - sinistra, 2700 / t);
        }
        return QRect(r.left(), r.top(), 6000 / t, r.height() * (6000 / t) / std::max(1, r.width()));
    };
    for (auto i = prima.controlli.begin(); i != prima.controlli.end();) {
        const QString& nome = i->second.first;
        if (!nome.endsWith(QLatin1String(" Picture1")) && !nome.endsWith(QLatin1String(" Picture2"))) {
            ++i;
            continue;
        }
        const auto j = dopo.controlli.find(i->first);
        const QRect voluto = attesa(nome, i->second.second);
        if (j == dopo.controlli.end()) d << come + QLatin1Char('/') + nome + QStringLiteral(": non si vede");
        else if (j->second.second != voluto)
            d << come + QLatin1Char('/') + nome + QStringLiteral(": a ") + testo(j->second.second) + QStringLiteral(" invece di ") + testo(voluto);
        if (j != dopo.controlli.end()) dopo.controlli.erase(j);
        i = prima.controlli.erase(i);
    }
    return d;
}

// Whether all of `w` is on screen, as the window stands: inside the window and inside the part of every scroll area
// round it that shows.
bool in_vista(const QWidget* w, const QWidget& finestra)
{
    const QRect dove(w->mapTo(&finestra, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != &finestra; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p); area && area->viewport()->isAncestorOf(w))
            if (!QRect(area->viewport()->mapTo(&finestra, QPoint(0, 0)), area->viewport()->size()).contains(dove)) return false;
    return finestra.rect().contains(dove);
}

// The station's signal panel: its lists as wide as their longest entries make it wider than its room even on a screen
// with room. There it alone scrolls, across and never down, and what it holds lies in sight but for its scrolling.
bool scorre_di_traverso(const QScrollArea& area)
{
    return area.objectName() == QLatin1String("area_pannello") && !area.verticalScrollBar()->isVisible();
}
bool in_vista_di_traverso(const QWidget* w, const QWidget& finestra)
{
    const QScrollArea* area = nullptr;
    for (const QWidget* p = w->parentWidget(); p && p != &finestra && !area; p = p->parentWidget())
        if (const auto* a = qobject_cast<const QScrollArea*>(p); a && a->viewport()->isAncestorOf(w)) area = a;
    if (!area || !scorre_di_traverso(*area) || !in_vista(area, finestra)) return false;
    const int cima = w->mapTo(area->viewport(), QPoint(0, 0)).y();
    return cima >= 0 && cima + w->height() <= area->viewport()->height();
}

const char* const guide[] = {"Picture1", "posizione", "Indietro", "Command1", "Command2", "Avanti", "Nuovo", "Salva", "Modifica", "Elimina", "Copia"};

// What the author would have to scroll to: on a screen with room, any control out of sight or any scroll area of the
// window's form (not a grid's rows) showing a bar; on a small one, what the author steers by out of sight.
QStringList da_scorrere(QWidget& finestra, const QString& come, bool con_spazio)
{
    QStringList d;
    if (con_spazio) {
        for (auto* area : finestra.findChildren<QScrollArea*>())
            if (area->isVisibleTo(&finestra) && (area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible()) &&
                !scorre_di_traverso(*area))
                d << come + QStringLiteral("/") + area->objectName() + QStringLiteral(": scorre");
        for (QWidget* w : finestra.findChildren<QWidget*>())
            if (da_misurare(w, finestra) && !in_vista(w, finestra) && !in_vista_di_traverso(w, finestra))
                d << come + QStringLiteral("/") + w->objectName() + QStringLiteral(": fuori vista ") + testo({w->mapTo(&finestra, QPoint(0, 0)), w->size()});
        return d;
    }
    for (const char* nome : guide)
        if (auto* w = finestra.findChild<QWidget*>(QLatin1String(nome)); w && w->isVisibleTo(&finestra) && !in_vista(w, finestra))
            d << come + QStringLiteral("/") + QLatin1String(nome) + QStringLiteral(": fuori vista");
    // The boxes' region alone gives up height: the body round the views does not scroll. What it holds may scroll
    // across within it.
    const auto in_regione = [&finestra](const QScrollArea& area) {
        for (const QWidget* p = &area; p && p != &finestra; p = p->parentWidget())
            if (const auto* a = qobject_cast<const QScrollArea*>(p); a && editors::regione_campi(*a)) return true;
        return false;
    };
    for (auto* area : finestra.findChildren<QScrollArea*>())
        if (area->isVisibleTo(&finestra) && !in_regione(*area) &&
            (area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible()))
            d << come + QStringLiteral("/") + area->objectName() + QStringLiteral(": scorre");
    return d;
}

// The scroll area of the window's form that `w` stands in, if any (not a grid's or a list's own).
const QScrollArea* area_di(const QWidget* w, const QWidget& finestra)
{
    for (const QWidget* p = w->parentWidget(); p && p != &finestra; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QScrollArea*>(p); area && area->viewport()->isAncestorOf(w)) return area;
    return nullptr;
}

// Every box the window can ever show (those hidden now as if shown: they keep their room) can be reached: in sight on
// a screen with room; on a small one in sight or inside the boxes' region, whose scrolling brings it into view.
QStringList irraggiungibili(QWidget& finestra, const QString& come, bool con_spazio)
{
    QStringList d;
    auto* corpo = finestra.findChild<QScrollArea*>(QStringLiteral("area_finestra"));
    if (!corpo || !corpo->widget()) return d;
    editors::ComeSeMostrati tutti(*corpo->widget());
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        if (!(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QSpinBox*>(w)) || !da_misurare(w, finestra)) continue;
        if (in_vista(w, finestra)) continue;
        const QScrollArea* regione = area_di(w, finestra);
        const bool nella_regione = !con_spazio && regione && editors::regione_campi(*regione) &&
                                   QRect(QPoint(0, 0), QSize(regione->viewport()->width(), regione->widget()->height()))
                                       .contains(QRect(w->mapTo(regione->widget(), QPoint(0, 0)), w->size()));
        if (!nella_regione) d << come + QLatin1Char('/') + w->objectName() + QStringLiteral(": irraggiungibile");
    }
    // While the boxes under it scroll the grid keeps to its least: the height goes to the boxes.
    const auto* griglia = finestra.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    const auto orizzontale = [&finestra](const QWidget* w) {
        const int x = w->mapTo(&finestra, QPoint(0, 0)).x();
        return std::pair{x, x + w->width()};
    };
    for (const auto* regione : finestra.findChildren<QScrollArea*>())
        if (editors::regione_campi(*regione) && regione->verticalScrollBar()->isVisible() && griglia && griglia->isVisibleTo(&finestra) &&
            orizzontale(griglia).first < orizzontale(regione).second && orizzontale(regione).first < orizzontale(griglia).second &&
            griglia->height() > griglia->minimumSizeHint().height())
            d << come + QStringLiteral("/DBGrid1: alta %1 mentre i campi scorrono").arg(griglia->height());
    return d;
}

constexpr int stacco_dalla_casella = 6;  // pixels a caption's text keeps from the box it names at its right

// The captions whose text reaches within a few pixels of the box they name, where the box stands at their right.
QStringList didascalie_attaccate(const QWidget& finestra, const QString& come)
{
    QStringList d;
    for (const QLabel* l : finestra.findChildren<QLabel*>()) {
        const QWidget* casella = l->buddy();
        if (!casella || !l->isVisibleTo(&finestra) || !casella->isVisibleTo(&finestra) || l->text().isEmpty()) continue;
        const QRect r_casella(casella->mapTo(&finestra, QPoint(0, 0)), casella->size());
        const QRect r_etichetta(l->mapTo(&finestra, QPoint(0, 0)), l->size());
        if (r_casella.left() < r_etichetta.center().x() || r_casella.bottom() < r_etichetta.top() || r_casella.top() > r_etichetta.bottom()) continue;
        for (const prova::MisuraTesto& m : prova::misure_testi(*l)) {
            const int fine = l->mapTo(&finestra, m.serve.topRight()).x();
            if (r_casella.left() - fine - 1 < stacco_dalla_casella)
                d << come + QLatin1Char('/') + l->objectName() + QStringLiteral(" \"%1\": a %2 pixel da %3")
                                                              .arg(QString(l->text()).replace(u'\n', u' ')).arg(r_casella.left() - fine - 1).arg(casella->objectName());
        }
    }
    return d;
}

// The captions and button texts that do not show whole: larger than their control, or reaching past the part of the
// scroll area round them that shows (under its scroll bar) or past the window.
QStringList testi_tagliati(const QWidget& finestra, const QString& come)
{
    QStringList d = prova::testi_tagliati(finestra, prova::Vista::senza_barre);
    for (QString& t : d) t.prepend(come + QLatin1Char('/'));
    d << didascalie_attaccate(finestra, come);
    return d;
}

// After New on a small screen: the box that takes the focus in sight in the boxes' region, with every box above it
// there, whatever the region was scrolled to for the object before.
QStringList sopra_il_fuoco_fuori_vista(QWidget& finestra, const QString& come)
{
    QStringList d;
    QWidget* fuoco = QApplication::focusWidget();
    const QScrollArea* regione = fuoco && finestra.isAncestorOf(fuoco) ? area_di(fuoco, finestra) : nullptr;
    if (!regione || !editors::regione_campi(*regione) || !regione->widget()) return d;
    const int cima = fuoco->mapTo(regione->widget(), QPoint(0, 0)).y();
    for (QWidget* w : regione->widget()->findChildren<QWidget*>()) {
        if (!(w == fuoco || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QSpinBox*>(w)) ||
            !da_misurare(w, finestra) || w->mapTo(regione->widget(), QPoint(0, 0)).y() > cima)
            continue;
        if (!in_vista(w, finestra)) d << come + QLatin1Char('/') + w->objectName() + QStringLiteral(": fuori vista sopra il fuoco");
    }
    return d;
}

void assesta()
{
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

void clic(QAbstractButton* b)
{
    // On its mark: a check or option button wider than its caption answers only there.
    const bool segno = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, segno ? QPoint(6, b->height() / 2) : b->rect().center());
    assesta();
}

QPushButton* pulsante_attivo(QWidget& w, const char* nome)
{
    auto* p = w.findChild<QPushButton*>(QLatin1String(nome));
    return p && p->isVisible() && p->isEnabled() ? p : nullptr;
}

// The controls a window of its own design puts at the places of its design, in twips from the window's left edge,
// shown or hidden: each keeps its place whichever of its neighbours show.
struct PostoDato {
    const char* finestra;
    const char* controllo;
    int sinistra;
    int larghezza;
};
constexpr PostoDato posti_dati[] = {
    {"Form_linea", "Command1", 450, 1065},
    {"Form_linea", "Command2", 450, 1065},
    {"Form_linea", "Command3", 1650, 1065},
    {"Form_linea", "Command4", 2850, 1065},
};

// The controls of `posti_dati` that stand elsewhere, or out of the row they share.
QStringList fuori_posto(const QWidget& finestra, const QString& come)
{
    QStringList d;
    std::optional<int> riga;
    for (const PostoDato& p : posti_dati) {
        if (finestra.objectName() != QLatin1String(p.finestra)) continue;
        const auto* w = finestra.findChild<const QWidget*>(QLatin1String(p.controllo));
        if (!w) {
            d << come + QLatin1Char('/') + QLatin1String(p.controllo) + QStringLiteral(": manca");
            continue;
        }
        const QPoint dove = w->mapTo(&finestra, QPoint(0, 0));
        if (!riga) riga = dove.y();
        if (dove.x() != p.sinistra / editors::twips_per_pixel || w->width() != p.larghezza / editors::twips_per_pixel || dove.y() != *riga)
            d << come + QLatin1Char('/') + QLatin1String(p.controllo) + QStringLiteral(": a ") + testo({dove, w->size()});
    }
    return d;
}

// The lists shown whose entries do not show whole once opened (F4): each entry wider than the open view shows it.
QStringList elenchi_tagliati(QWidget& finestra, const QString& come)
{
    QStringList d;
    for (QPointer<QComboBox> elenco : finestra.findChildren<QComboBox*>()) {
        if (!elenco || !elenco->isVisible() || !elenco->isEnabled() || elenco->count() == 0) continue;
        elenco->setFocus(Qt::TabFocusReason);
        QTest::keyClick(elenco, Qt::Key_F4);
        assesta();
        if (!elenco) continue;
        QAbstractItemView* vista = elenco->view();
        if (!vista->isVisible()) {
            d << come + QLatin1Char('/') + elenco->objectName() + QStringLiteral(": non si apre");
            continue;
        }
        for (int r = 0; r < elenco->count(); ++r) {
            const QModelIndex voce = elenco->model()->index(r, elenco->modelColumn());
            const int serve = vista->sizeHintForIndex(voce).width();
            // The entry's own rectangle may reach past the view: what shows of it is what the view's width shows.
            const int ha = vista->viewport()->width() - vista->visualRect(voce).left();
            if (ha < serve)
                d << come + QLatin1Char('/') + elenco->objectName() + QStringLiteral(": voce \"%1\" larga %2 nella vista di %3")
                                                                           .arg(voce.data().toString()).arg(serve).arg(ha);
        }
        // A list no longer than the entries it may show at once shows each of them whole, one under the other.
        if (elenco->count() <= elenco->maxVisibleItems())
            for (int r = 0; r < elenco->count(); ++r) {
                const QModelIndex voce = elenco->model()->index(r, elenco->modelColumn());
                const QRect dove = vista->visualRect(voce);
                if (dove.top() < 0 || dove.bottom() >= vista->viewport()->height()) {
                    d << come + QLatin1Char('/') + elenco->objectName() + QStringLiteral(": voce \"%1\" in %2..%3 nella vista alta %4")
                                                                               .arg(voce.data().toString()).arg(dove.top()).arg(dove.bottom())
                                                                               .arg(vista->viewport()->height());
                    break;
                }
            }
        prova::salva_cattura(*vista->window(), come + QLatin1Char('_') + elenco->objectName() + QStringLiteral(".png"));
        elenco->hidePopup();
        assesta();
    }
    return d;
}

struct Caso {
    const char* schermo;
    bool con_spazio;
    int gruppo;
};

// A window of its own design (the settings, the train and line tables, the copies and the choosers): what moves after
// a stored row is chosen from its grid, after each option, check and next list entry, and after its save, and what
// would have to be scrolled to. The walk stops where a choice closed the window.
QStringList geometria_propria(QWidget& finestra, const QString& nome, bool con_spazio, const QString& cartella)
{
    QPointer<QWidget> w(&finestra);
    QStringList d;
    const Fotografia all_apertura = fotografa(finestra);
    d << da_scorrere(finestra, nome, con_spazio);
    d << testi_tagliati(finestra, nome);
    d << fuori_posto(finestra, nome);
    ospite_di(finestra).grab().save(cartella + QLatin1Char('/') + nome + QStringLiteral("_apertura.png"));
    const auto controlla = [&](const QString& dopo) {
        assesta();
        if (!w) return false;
        d << mossi(all_apertura, fotografa(*w), nome + QStringLiteral(" dopo ") + dopo);
        d << da_scorrere(*w, nome + QStringLiteral(" dopo ") + dopo, con_spazio);
        d << testi_tagliati(*w, nome + QStringLiteral(" dopo ") + dopo);
        d << fuori_posto(*w, nome + QStringLiteral(" dopo ") + dopo);
        return true;
    };
    if (auto* griglia = finestra.findChild<QTableView*>(QStringLiteral("DBGrid1")); griglia && griglia->isVisible() && griglia->model()->rowCount() > 0) {
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(griglia->model()->index(0, 1)).center());
        if (!controlla(QStringLiteral("una riga caricata"))) return d;
        d << elenchi_tagliati(finestra, nome + QStringLiteral(" dopo una riga caricata"));
        ospite_di(finestra).grab().save(cartella + QLatin1Char('/') + nome + QStringLiteral("_riga.png"));
    }
    for (auto* scelta : finestra.findChildren<QAbstractButton*>()) {
        if (!(qobject_cast<QRadioButton*>(scelta) || qobject_cast<QCheckBox*>(scelta)) || !scelta->isVisible() || !scelta->isEnabled()) continue;
        clic(scelta);
        if (!controlla(scelta->objectName())) return d;
    }
    for (QPointer<QComboBox> elenco : finestra.findChildren<QComboBox*>()) {
        if (!elenco || !elenco->isVisible() || !elenco->isEnabled() || elenco->count() < 2) continue;
        elenco->setFocus(Qt::TabFocusReason);
        QTest::keyClick(elenco, Qt::Key_Down);
        if (!controlla(elenco->objectName())) return d;
    }
    for (auto* salva : finestra.findChildren<QPushButton*>())
        if (salva->text() == QStringLiteral("Modifica") && salva->isVisible() && salva->isEnabled()) {
            clic(salva);
            if (!controlla(QStringLiteral("Modifica"))) return d;
            ospite_di(finestra).grab().save(cartella + QLatin1Char('/') + nome + QStringLiteral("_modifica.png"));
            break;
        }
    return d;
}

class GeometriaFissa : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(schermi_impostati);
        ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
        ASSERT_TRUE(prova.massimizza_sullo_schermo(GetParam().schermo)) << GetParam().schermo;
        ASSERT_TRUE(prova.aggiungi_linea_e_treno());
        // A station stored at 1000, which the station window loads from its grid.
        ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral(
            "INSERT INTO tabella_stazioni (id_treno, numero_oggetto, posizione_oggetto, var_1, option_1, option_4, option_6, "
            "Combocodicestazione) VALUES (1, 200, 1000, 400, 1, 1, 1, 91)")));
        // The train's settings, which the settings window shows in its boxes.
        ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("INSERT INTO impostazioni (id_treno) VALUES (1)")));
    }
    prova::ProgrammaInProva prova;
};

TEST_P(GeometriaFissa, NienteSiMuoveMentreLaFinestraEAperta)
{
    app::FinestraPrincipale& principale = *prova.finestra;
    const QString cartella = cartella_immagini + QLatin1Char('/') + QLatin1String(GetParam().schermo);
    QDir().mkpath(cartella);
    editors::Navigazione& navigazione = *principale.contesto().navigazione;
    const QStringList nomi = editors::finestre_registrate();
    ASSERT_GT(nomi.size(), 40);
    QStringList tutti;
    int misurate = 0;
    int proprie = 0;  // windows of their own design
    for (qsizetype n = 0; n < nomi.size(); ++n) {
        if (n % gruppi != GetParam().gruppo) continue;
        const QString& nome = nomi[n];
        prova.scegli_linea_e_treno();
        principale.stato().posizione_da_visualizzare = 2500;
        QWidget* w = navigazione.mostra(nome);
        ASSERT_TRUE(w) << nome.toStdString();
        // The room the window took its size from is the room it keeps: the main window changes nothing round the
        // document area once the window has shown.
        const QSize stanza = principale.area()->viewport()->size();
        assesta();
        if (principale.area()->viewport()->size() != stanza)
            tutti << nome + QStringLiteral(": lo spazio delle finestre passa da %1x%2 a %3x%4 dopo l'apertura")
                                .arg(stanza.width()).arg(stanza.height())
                                .arg(principale.area()->viewport()->width()).arg(principale.area()->viewport()->height());
        auto* f = qobject_cast<editors::FinestraEditore*>(w);
        if (!f) {
            ++proprie;
            tutti << geometria_propria(*w, nome, GetParam().con_spazio, cartella);
            // A choice may have led to another window, and closed this one.
            for (QWidget* aperta : navigazione.finestre_aperte()) navigazione.chiudi(*aperta);
            // The line catalogue opened for a new line: no line shown, Salva in the place of Modifica.
            if (nome == QLatin1String("Form_linea")) {
                principale.stato().nuova_linea = true;
                QWidget* nuova = navigazione.mostra(nome);
                principale.stato().nuova_linea = false;
                ASSERT_TRUE(nuova);
                assesta();
                tutti << geometria_propria(*nuova, nome + QStringLiteral("_nuova_linea"), GetParam().con_spazio, cartella);
                for (QWidget* aperta : navigazione.finestre_aperte()) navigazione.chiudi(*aperta);
            }
            continue;
        }
        ++misurate;
        // The view's walk after a save would step the view by itself between the pictures taken.
        f->timer()->stop();
        assesta();
        const Fotografia all_apertura = fotografa(*f);
        tutti << da_scorrere(*f, nome, GetParam().con_spazio);
        tutti << testi_tagliati(*f, nome);
        ospite_di(*f).grab().save(cartella + QLatin1Char('/') + nome + QStringLiteral("_apertura.png"));
        // What the author sees after `dopo`; where the window shows the same view, all where it stood.
        const auto vista_in_ordine = [&](const QString& dopo) {
            assesta();
            f->timer()->stop();
            tutti << da_scorrere(*f, nome + QStringLiteral(" dopo ") + dopo, GetParam().con_spazio);
            tutti << testi_tagliati(*f, nome + QStringLiteral(" dopo ") + dopo);
        };
        const auto controlla = [&](const QString& dopo) {
            vista_in_ordine(dopo);
            tutti << mossi(all_apertura, fotografa(*f), nome + QStringLiteral(" dopo ") + dopo);
        };
        if (QPushButton* nuovo = pulsante_attivo(*f, "Nuovo")) {
            // The boxes' region as the author may have left it for the object before: scrolled to its end.
            for (QScrollArea* regione : f->findChildren<QScrollArea*>())
                if (editors::regione_campi(*regione)) regione->verticalScrollBar()->setValue(regione->verticalScrollBar()->maximum());
            clic(nuovo);
            tutti << sopra_il_fuoco_fuori_vista(*f, nome + QStringLiteral(" dopo Nuovo"));
            controlla(QStringLiteral("Nuovo"));
            tutti << irraggiungibili(*f, nome + QStringLiteral(" dopo Nuovo"), GetParam().con_spazio);
            ospite_di(*f).grab().save(cartella + QLatin1Char('/') + nome + QStringLiteral("_nuovo.png"));
            tutti << elenchi_tagliati(*f, nome + QStringLiteral(" dopo Nuovo"));
        }
        // Every option and check the window offers, and the next entry of every list.
        for (auto* scelta : f->findChildren<QAbstractButton*>()) {
            if (!(qobject_cast<QRadioButton*>(scelta) || qobject_cast<QCheckBox*>(scelta)) || !scelta->isVisible() || !scelta->isEnabled()) continue;
            clic(scelta);
            controlla(scelta->objectName());
        }
        for (auto* elenco : f->findChildren<QComboBox*>()) {
            if (!elenco->isVisible() || !elenco->isEnabled() || elenco->count() < 2) continue;
            elenco->setFocus(Qt::TabFocusReason);
            QTest::keyClick(elenco, Qt::Key_Down);
            controlla(elenco->objectName());
        }
        if (QPushButton* salva = pulsante_attivo(*f, "Salva")) {
            clic(salva);
            controlla(QStringLiteral("Salva"));
        }
        // A save refused: the object's position emptied.
        if (QPushButton* nuovo = pulsante_attivo(*f, "Nuovo")) {
            clic(nuovo);
            if (QLineEdit* p = f->casella(QStringLiteral("posizione_oggetto")); p && p->isEnabled()) p->clear();
            if (QPushButton* salva = pulsante_attivo(*f, "Salva")) {
                clic(salva);
                controlla(QStringLiteral("un rifiuto"));
            }
        }
        if (QPushButton* avanti = pulsante_attivo(*f, "Avanti")) {
            clic(avanti);
            controlla(QStringLiteral("un passo"));
        }
        // A stored row loaded from the grid, one saved above or one stored before.
        if (QTableView* griglia = f->griglia(); griglia && griglia->isVisible() && griglia->model()->rowCount() > 0) {
            const QRect cella = griglia->visualRect(griglia->model()->index(0, 1));
            QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, cella.center());
            controlla(QStringLiteral("una riga caricata"));
            // The second view that Command3 shows, and back: the station view stands as before.
            if (QPushButton* command3 = pulsante_attivo(*f, "Command3")) {
                Fotografia prima_vista = fotografa(*f);
                clic(command3);
                vista_in_ordine(QStringLiteral("Command3"));
                if (nome == QLatin1String("Form_stazioni")) {
                    Fotografia seconda_vista = fotografa(*f);
                    tutti << immagini_fuori_posto(prima_vista, seconda_vista, nome + QStringLiteral(" dopo Command3"));
                    tutti << mossi(prima_vista, seconda_vista, nome + QStringLiteral(" dopo Command3"));
                }
                ospite_di(*f).grab().save(cartella + QLatin1Char('/') + nome + QStringLiteral("_command3.png"));
                if (QPushButton* indietro = pulsante_attivo(*f, "Command3")) clic(indietro);
                controlla(QStringLiteral("Command3 due volte"));
            }
        }
        navigazione.chiudi(*f);
    }
    EXPECT_GT(misurate, 5);
    EXPECT_GT(proprie, 0);
    tutti.removeAll(QString());
    tutti.removeDuplicates();
    EXPECT_EQ(tutti.join(QLatin1Char('\n')).toStdString(), "");
}

std::vector<Caso> casi()
{
    std::vector<Caso> c;
    for (const auto& [schermo, con_spazio] : {std::pair{"1366x768", true}, {"1024x768", false}})
        for (int g = 0; g < gruppi; ++g) c.push_back({schermo, con_spazio, g});
    return c;
}

INSTANTIATE_TEST_SUITE_P(Schermi, GeometriaFissa, ::testing::ValuesIn(casi()), [](const auto& info) {
    std::string nome = std::string(info.param.schermo) + "_gruppo_" + std::to_string(info.param.gruppo);
    std::replace(nome.begin(), nome.end(), 'x', '_');
    return nome;
});

}  // namespace
