// The size a frame window takes once as it opens: that of everything it can show, bounded by the room of its screen.
#include "editors/frame/dimensione_finestra.h"

#include "editors/frame/generale.h"

#include <QAbstractSpinBox>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace editors {
namespace {

constexpr int passo_larghezza = 20;  // pixels a window too tall is tried wider by
constexpr int stacco_dalla_barra = 6;  // pixels between what the boxes' region holds and its scroll bar
constexpr int soglia_immagini = 4;  // pixels below which the pictures' width is left as it is
constexpr int passi_immagini = 6;   // passes of measuring and setting the pictures' width
constexpr const char* proprieta_adattata = "dimensione_adattata";  // the size the window was last given here
constexpr const char* proprieta_posto = "posto_della_finestra";      // where the author put the window's host
constexpr const char* proprieta_posto_dato = "posto_dato";           // where this sizing last left it
constexpr const char* proprieta_aperta = "apertura_finita";          // the window has been seen at its first size
constexpr const char* nome_fine_apertura = "fine_apertura";          // the zero timer that ends the opening
constexpr const char* proprieta_dimensionata = "dimensione_data";     // the window has taken its size
constexpr const char* proprieta_regione = "regione_campi_minima";     // on the boxes' region: its least height

// The size the body asks for at `larghezza` or wider: a wrapped text needs more lines at a narrower width than
// the hint assumes.
QSize naturale(const QWidget& corpo, int larghezza)
{
    const QSize hint = corpo.sizeHint().expandedTo(corpo.minimumSizeHint());
    const int l = std::max(larghezza, hint.width());
    const int a = corpo.hasHeightForWidth() ? std::max(hint.height(), corpo.heightForWidth(l)) : hint.height();
    return {l, a};
}

// The room the main window's area or the screen gives a window's contents.
QSize spazio(const QWidget& finestra)
{
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(finestra.parentWidget()))
        if (const QMdiArea* mdi = sub->mdiArea()) return mdi->viewport()->size();
    const QScreen* schermo = finestra.screen();
    const QSize libero = schermo ? schermo->availableGeometry().size() : QSize(1024, 768);
    // A window of its own leaves room for the title bar and borders the window system puts round it.
    return libero - (finestra.frameGeometry().size() - finestra.size()).expandedTo(QSize(0, 0));
}

// The sub-window's title bar and borders.
QSize cornice_di(const QWidget& finestra)
{
    const auto* sub = qobject_cast<const QMdiSubWindow*>(finestra.parentWidget());
    return sub ? (sub->sizeHint() - finestra.sizeHint()).expandedTo(QSize(0, 0)) : QSize(0, 0);
}

void adatta_una_volta(QWidget& finestra, QScrollArea& area, const QWidget& corpo);

// What stands round the body in the window: the menu bar, the margins, the commands. The area has no frame: its
// own size, scroll bars or not, is the body's room.
QSize intorno_del_corpo(QWidget& finestra, const QScrollArea& area)
{
    if (QLayout* l = finestra.layout()) l->activate();
    return (finestra.size() - area.size()).expandedTo(QSize(0, 0));
}

// The same for a window's host: its title bar and borders too.
QSize intorno_dell_ospite(const QWidget& finestra)
{
    const auto* area = finestra.findChild<QScrollArea*>(QStringLiteral("area_finestra"));
    const auto* ospite = qobject_cast<const QMdiSubWindow*>(finestra.parentWidget());
    const QSize fuori = ospite ? ospite->size() : finestra.size();
    return fuori - (area ? area->size() : finestra.size());
}

// The room a window's host stands in, in the coordinates of the host's position, and the host's outer size: the
// main window's area for a sub-window, the screen's available area for a window of its own. Empty where the host
// has no place of its own to keep (maximized, minimized, or an area not yet known).
std::pair<QRect, QSize> stanza_e_misura(const QWidget& finestra, const QWidget& ospite)
{
    if (ospite.isMaximized() || ospite.isMinimized() || ospite.isFullScreen()) return {};
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(&ospite)) {
        const QMdiArea* mdi = sub->mdiArea();
        return mdi ? std::pair{QRect(QPoint(0, 0), mdi->viewport()->size()), sub->size()} : std::pair<QRect, QSize>{};
    }
    const QScreen* schermo = finestra.screen();
    return schermo ? std::pair{schermo->availableGeometry(), ospite.frameGeometry().size()} : std::pair<QRect, QSize>{};
}

// The window's top-left corner stays where the author put it: a size of its layouts never moves it under the
// mouse. Only a size that would leave the room moves it, as far as needed, and once a later size fits again it goes
// back. A host moved by anyone but this function (the author's drag) has been put there: that becomes its place, and
// it is not pulled back into the room while its size stays. While the window opens (until the event loop has turned
// once with nothing left to size) it has not been seen yet: wherever its first sizes leave it is its place.
void colloca(QWidget& finestra, QWidget& ospite, bool ridimensionata)
{
    const auto [stanza, misura] = stanza_e_misura(finestra, ospite);
    if (stanza.isEmpty()) return;
    auto* apertura = finestra.findChild<QTimer*>(QLatin1String(nome_fine_apertura), Qt::FindDirectChildrenOnly);
    const bool in_apertura = apertura && !finestra.property(proprieta_aperta).toBool();
    const QVariant dato = finestra.property(proprieta_posto_dato);
    const bool spostata_da_altri = !dato.isValid() || dato.toPoint() != ospite.pos();
    if (spostata_da_altri) finestra.setProperty(proprieta_posto, ospite.pos());
    if (!spostata_da_altri || ridimensionata) {
        const QPoint posto = finestra.property(proprieta_posto).toPoint();
        const QPoint dove(std::max(stanza.left(), std::min(posto.x(), stanza.left() + stanza.width() - misura.width())),
                          std::max(stanza.top(), std::min(posto.y(), stanza.top() + stanza.height() - misura.height())));
        if (dove != ospite.pos()) ospite.move(dove);
    }
    finestra.setProperty(proprieta_posto_dato, ospite.pos());
    if (in_apertura) {
        finestra.setProperty(proprieta_posto, ospite.pos());
        apertura->start();
    }
}

void adatta_una_volta(QWidget& finestra, QScrollArea& area, const QWidget& corpo_)
{
    const QWidget* corpo = &corpo_;
    auto* sub = qobject_cast<QMdiSubWindow*>(finestra.parentWidget());
    const QSize cornice = cornice_di(finestra);
    // The menu bar, the margins and whatever stands in the window beside the body (the commands), as laid out.
    const QSize intorno = intorno_del_corpo(finestra, area);
    const QSize massima = dimensione_massima(finestra) - cornice;
    // The size the author gave the window stays; the one this function gave it follows the controls shown. What is
    // compared is the size of what the author drags: the sub-window, where the window stands in one.
    QWidget& ospite = sub ? static_cast<QWidget&>(*sub) : finestra;
    const bool dell_autore = ospite.size() != finestra.property(proprieta_adattata).toSize();
    // ImmagineVista has no meta-object of its own: a cast by meta-object would take every label for one.
    std::vector<ImmagineVista*> immagini;
    for (QLabel* l : finestra.findChildren<QLabel*>())
        if (auto* i = dynamic_cast<ImmagineVista*>(l)) immagini.push_back(i);
    QSize voluta;
    // Each pass measures the layout as it stands; a change of the pictures' width is measured again by the next.
    // The last pass only measures: the pictures' width it finds stays.
    for (int passo = 0; passo <= passi_immagini; ++passo) {
        voluta = naturale(*corpo, 0) + intorno;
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
        if (dell_autore) {
            const int larghezza = std::min(std::max(voluta.width(), finestra.width()), massima.width());
            voluta = QSize(larghezza, std::max(voluta.height(), finestra.height()));
        }
        if (immagini.empty() || passo == passi_immagini) break;
        // The pictures take what room is left, in their proportions, or give back their growth before anything has
        // to scroll; a step never overshoots.
        const ImmagineVista& prima = *immagini.front();
        const int attuale = prima.width();
        int proporzioni = 0;  // how many pixels the pictures, one under the other, grow in height per 1000 of width
        for (const ImmagineVista* i : immagini) proporzioni += i->altezza_per(1000);
        const QSize ora = naturale(*corpo, 0) + intorno;
        const QSize bersaglio = (dell_autore ? voluta : massima).boundedTo(massima);
        int nuova = attuale;
        if (barra > 0 && attuale <= prima.minima().width()) {
            nuova = prima.minima().width();
        } else if (ora.height() > bersaglio.height() || ora.width() > bersaglio.width()) {
            const int per_altezza = (std::max(0, ora.height() - bersaglio.height()) * 1000 + proporzioni - 1) / proporzioni;
            nuova = attuale - std::max(per_altezza, ora.width() - bersaglio.width());
        } else {
            const int spazio_largo = bersaglio.width() - ora.width();
            const int spazio_alto = (bersaglio.height() - ora.height()) * 1000 / proporzioni;
            nuova = attuale + std::max(0, std::min(spazio_largo, spazio_alto));
        }
        nuova = std::clamp(nuova, prima.minima().width(), std::max(prima.minima().width(), larghezza_massima_anteprima));
        // A shrink is made however small, a growth only from a few pixels on: what is too tall never stays so.
        if (nuova == attuale || (nuova > attuale && nuova - attuale < soglia_immagini)) break;
        for (ImmagineVista* i : immagini) i->imposta_larghezza(nuova);
        // Every layout of the body measures again: each keeps the hints of its items until told.
        if (QLayout* l = corpo->layout()) {
            for (QLayout* interno : l->findChildren<QLayout*>()) interno->invalidate();
            l->invalidate();
        }
    }
    voluta = voluta.boundedTo(massima);
    const bool ridimensionata = voluta + cornice != ospite.size();
    if (ridimensionata) ospite.resize(voluta + cornice);
    finestra.setProperty(proprieta_adattata, ospite.size());
    colloca(finestra, ospite, ridimensionata);
}

// The height the body lacks in the area's view: what would have to scroll.
int altezza_mancante(const QScrollArea& area)
{
    const QWidget* corpo = area.widget();
    if (!corpo) return 0;
    const int larghezza = area.viewport()->width();
    const int serve = corpo->hasHeightForWidth() ? std::max(corpo->minimumSizeHint().height(), corpo->heightForWidth(larghezza))
                                                 : corpo->minimumSizeHint().height();
    return serve - area.viewport()->height();
}

// The height a boxes' region lacks to show what it holds whole, as the layout stands.
int altezza_mancante_regione(const QAbstractScrollArea& regione)
{
    const auto* scorrevole = qobject_cast<const QScrollArea*>(&regione);
    const QWidget* interno = scorrevole ? scorrevole->widget() : nullptr;
    if (!interno) return 0;
    const int larghezza = regione.viewport()->width();
    const int serve = interno->hasHeightForWidth() ? std::max(interno->minimumSizeHint().height(), interno->heightForWidth(larghezza))
                                                   : interno->minimumSizeHint().height();
    return serve - regione.viewport()->height();
}

// The area decides on its scroll bars at the width its view has now: with a bar shown from an earlier, smaller
// size, wrapped texts measured at the narrower view keep it shown though the body fits. It decides again from a view
// without bars.
void barre_da_capo(QScrollArea& area)
{
    const Qt::ScrollBarPolicy verticale = area.verticalScrollBarPolicy();
    const Qt::ScrollBarPolicy orizzontale = area.horizontalScrollBarPolicy();
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(verticale);
    area.setHorizontalScrollBarPolicy(orizzontale);
}

// Every layout of the body measures again, those of the groups inside it too: each keeps the hints of its items
// until told.
void attiva_strati(const QWidget& corpo)
{
    for (QLayout* l : corpo.findChildren<QLayout*>()) l->invalidate();
    if (QLayout* l = corpo.layout()) {
        l->invalidate();
        l->activate();
    }
}

}  // namespace

QSize dimensione_massima(const QWidget& finestra) { return spazio(finestra); }

bool corpo_entra_in_larghezza(const QWidget& finestra, int larghezza)
{
    return larghezza + intorno_dell_ospite(finestra).width() <= dimensione_massima(finestra).width();
}

ImmagineVista::ImmagineVista(QSize minima, QWidget* genitore) : QLabel(genitore), minima_(minima)
{
    setScaledContents(true);
    setFixedSize(minima);
}

void ImmagineVista::imposta_larghezza(int larghezza)
{
    larghezza = std::clamp(larghezza, minima_.width(), std::max(minima_.width(), larghezza_massima_anteprima));
    setFixedSize(larghezza, altezza_per(larghezza));
}

void immagini_al_minimo(QWidget& finestra)
{
    for (QLabel* l : finestra.findChildren<QLabel*>())
        if (auto* immagine = dynamic_cast<ImmagineVista*>(l)) immagine->imposta_larghezza(immagine->minima().width());
}

namespace {

class AltezzaDeiTesti : public QObject {
public:
    AltezzaDeiTesti(QLabel& etichetta, QStringList testi) : QObject(&etichetta), etichetta_(etichetta), testi_(std::move(testi))
    {
        etichetta.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Resize) tieni();
        return false;
    }

private:
    void tieni()
    {
        const QMargins m = etichetta_.contentsMargins();
        const int margine = etichetta_.margin();
        const int larghezza = std::max(1, etichetta_.width() - m.left() - m.right() - 2 * margine);
        const QFontMetrics metrica = etichetta_.fontMetrics();
        int altezza = 0;
        for (const QString& t : testi_) {
            const int flag = Qt::TextWordWrap | static_cast<int>(etichetta_.alignment());
            altezza = std::max(altezza, metrica.boundingRect(QRect(0, 0, larghezza, 100000), flag, t).height());
        }
        altezza += m.top() + m.bottom() + 2 * margine;
        if (altezza != etichetta_.minimumHeight()) etichetta_.setMinimumHeight(altezza);
    }

    QLabel& etichetta_;
    QStringList testi_;
};

}  // namespace

void tieni_altezza_dei_testi(QLabel& etichetta, QStringList testi)
{
    testi.append(etichetta.text());
    testi.removeDuplicates();
    new AltezzaDeiTesti(etichetta, std::move(testi));
}

ComeSeMostrati::ComeSeMostrati(QWidget& corpo)
{
    for (QWidget* w : corpo.findChildren<QWidget*>())
        if (w->isHidden() && w->sizePolicy().retainSizeWhenHidden() && !w->isWindow()) nascosti_.push_back(w);
    for (QWidget* w : nascosti_) w->setVisible(true);
    attiva_strati(corpo);
}

ComeSeMostrati::~ComeSeMostrati()
{
    for (QWidget* w : nascosti_)
        if (w) w->setVisible(false);
}

QSize misura_corpo(const QWidget& corpo) { return naturale(corpo, 0); }

bool corpo_entra(const QWidget& finestra, QSize corpo)
{
    const QSize intorno = intorno_dell_ospite(finestra);
    const QSize massima = dimensione_massima(finestra);
    return corpo.width() + intorno.width() <= massima.width() && corpo.height() + intorno.height() <= massima.height();
}

bool corpo_entra_in_altezza(const QWidget& finestra, const QWidget& corpo)
{
    const QSize intorno = intorno_dell_ospite(finestra);
    const QSize massima = dimensione_massima(finestra);
    const int larghezza = std::max(corpo.minimumSizeHint().width(), std::min(misura_corpo(corpo).width(), massima.width() - intorno.width()));
    const int altezza = corpo.hasHeightForWidth() ? std::max(misura_corpo(corpo).height(), corpo.heightForWidth(larghezza))
                                                 : misura_corpo(corpo).height();
    return altezza + intorno.height() <= massima.height();
}

namespace {

constexpr const char* proprieta_barra_altrove = "barra_decisa_altrove";  // on a scroll area: its bar is not watched
constexpr const char* proprieta_barra_guardata = "barra_guardata";        // on a scroll area: its bar is watched

// The controls the author reads or uses, not the containers that only lay them out, nor the parts of a list, a
// spinner or a view: a container shown whose controls are all hidden holds nothing to scroll to.
bool e_controllo(const QWidget& w, const QWidget& corpo)
{
    if (w.metaObject() == &QWidget::staticMetaObject || w.metaObject() == &QFrame::staticMetaObject) return false;
    for (const QWidget* p = w.parentWidget(); p && p != &corpo; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p))
            return false;
    return true;
}

// A boxes' region's vertical bar shows only while a control shown in it lies below or above its view: boxes hidden
// keep their room, and with all those beyond the view hidden the bar would scroll to nothing. Its room stays while
// it is away, taken by the margin of what the region holds: nothing in it moves as the bar comes and goes.
class BarraSoloSeServe : public QObject {
public:
    explicit BarraSoloSeServe(QScrollArea& area) : QObject(&area), area_(area)
    {
        decidi_.setSingleShot(true);
        decidi_.setInterval(0);
        connect(&decidi_, &QTimer::timeout, this, [this] { decidi(); });
        // A wheel or a key that scrolls a region with nothing beyond its view would only move what shows away.
        connect(area.verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valore) {
            if (tolta_ && valore != 0) area_.verticalScrollBar()->setValue(0);
        });
        guarda(*area.viewport());
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::ChildAdded:
            if (QObject* figlio = static_cast<QChildEvent*>(evento)->child(); figlio->isWidgetType())
                guarda(*static_cast<QWidget*>(figlio));
            decidi_.start();
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::LayoutRequest:
            decidi_.start();
            break;
        default:
            break;
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    void guarda(QWidget& w)
    {
        w.installEventFilter(this);
        for (QWidget* figlio : w.findChildren<QWidget*>()) figlio->installEventFilter(this);
    }
    // Whether a control shown lies beyond the view, up or down, with what the region holds at its top.
    bool qualcosa_oltre() const
    {
        const QWidget* corpo = area_.widget();
        if (!corpo) return false;
        const int altezza = area_.viewport()->height();
        for (const QWidget* w : corpo->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(corpo) || !e_controllo(*w, *corpo)) continue;
            const QPoint alto = w->mapTo(corpo, QPoint(0, 0));
            if (alto.y() < 0 || alto.y() + w->height() > altezza) return true;
        }
        return false;
    }
    void decidi()
    {
        QWidget* corpo = area_.widget();
        if (!corpo || area_.property(proprieta_barra_altrove).toBool()) return;
        const bool togli = altezza_mancante_regione(area_) > 0 && !qualcosa_oltre();
        tolta_ = togli;
        const int stanza = togli ? area_.verticalScrollBar()->sizeHint().width() : 0;
        QLayout* interno = corpo->layout();
        if (interno && stanza != stanza_) {
            QMargins m = interno->contentsMargins();
            m.setRight(m.right() - std::exchange(stanza_, stanza) + stanza);
            interno->setContentsMargins(m);
        }
        if (togli) area_.verticalScrollBar()->setValue(0);
        // Set again only where it changes: each setting lays the area out anew, which would ask for another decision.
        if (const Qt::ScrollBarPolicy voluta = togli ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded; area_.verticalScrollBarPolicy() != voluta)
            area_.setVerticalScrollBarPolicy(voluta);
    }

    QScrollArea& area_;
    QTimer decidi_;
    bool tolta_ = false;  // the bar is away while Qt would show it
    int stanza_ = 0;      // the room its margin keeps for it
};

}  // namespace

void barra_solo_se_serve(QScrollArea& area)
{
    // Marked by a property: the watcher has no meta-object of its own, and a cast by meta-object would take any child.
    if (area.property(proprieta_barra_guardata).toBool()) return;
    area.setProperty(proprieta_barra_guardata, true);
    new BarraSoloSeServe(area);
}

void marca_regione_campi(QAbstractScrollArea& regione, int minima)
{
    regione.setProperty(proprieta_regione, minima);
    if (auto* area = qobject_cast<QScrollArea*>(&regione)) barra_solo_se_serve(*area);
}

void barra_decisa_altrove(QScrollArea& area, bool altrove) { area.setProperty(proprieta_barra_altrove, altrove); }

bool regione_campi(const QAbstractScrollArea& area) { return area.property(proprieta_regione).isValid(); }

QScrollArea* nuova_regione_campi(QWidget& genitore, const QString& nome, const QString& nome_accessibile, int minima)
{
    auto* regione = new QScrollArea(&genitore);
    regione->setObjectName(nome);
    regione->setAccessibleName(nome_accessibile);
    regione->setFrameShape(QFrame::NoFrame);
    regione->setWidgetResizable(true);
    regione->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    regione->setFocusPolicy(Qt::NoFocus);
    segui_il_fuoco(*regione);
    marca_regione_campi(*regione, minima);
    return regione;
}

bool dimensionata(const QWidget& finestra) { return finestra.property(proprieta_dimensionata).toBool(); }

void dimensiona_all_apertura(QWidget& finestra, QScrollArea& area)
{
    const QWidget* corpo = area.widget();
    // Not before it is shown: only then does it stand in the main window's area, whose frame counts.
    if (!corpo || !finestra.isVisible() || dimensionata(finestra)) return;
    finestra.setProperty(proprieta_dimensionata, true);
    // A control not yet shown has not had its style's fonts and margins: hidden, it would count smaller than it
    // shows, and its showing would move the others.
    for (QWidget* w : finestra.findChildren<QWidget*>()) w->ensurePolished();
    // Twice: captions that keep the height of their tallest text learn it from the width the first size gives them.
    for (int volta = 0; volta < 2; ++volta) {
        attiva_strati(*corpo);
        adatta_una_volta(finestra, area, *corpo);
        if (finestra.layout()) finestra.layout()->activate();
    }
    // Wide enough for a second view too, which takes the place of the boxes when the editor shows it, and as tall
    // as the room: measured here it would stand beside the boxes whose place it takes.
    for (QWidget* vista : corpo->findChildren<QWidget*>()) {
        if (!vista->property(seconda_vista).toBool() || !vista->isHidden()) continue;
        vista->setVisible(true);
        attiva_strati(*corpo);
        const int manca = corpo->minimumSizeHint().width() - area.viewport()->width();
        vista->setVisible(false);
        attiva_strati(*corpo);
        QWidget& ospite = qobject_cast<QMdiSubWindow*>(finestra.parentWidget()) ? *finestra.parentWidget() : finestra;
        const QSize massima = dimensione_massima(finestra);
        ospite.resize(std::min(ospite.width() + std::max(0, manca), massima.width()), massima.height());
        finestra.setProperty(proprieta_adattata, ospite.size());
        if (finestra.layout()) finestra.layout()->activate();
    }
    barre_da_capo(area);
    // Too short a room: the boxes' region gives the height that lacks, down to its least, and scrolls itself; the
    // pictures stay at their least so that it has to give as little as it can.
    QAbstractScrollArea* regione = nullptr;
    for (QAbstractScrollArea* a : finestra.findChildren<QAbstractScrollArea*>())
        if (regione_campi(*a)) regione = a;
    const int manca = altezza_mancante(area);
    if (manca > 0 && !regione) {
        // What scrolls anyway has the whole height of the room to show, and the width of its scroll bar beside it.
        QWidget& ospite = qobject_cast<QMdiSubWindow*>(finestra.parentWidget()) ? *finestra.parentWidget() : finestra;
        const QSize massima = dimensione_massima(finestra);
        ospite.resize(std::min(massima.width(), ospite.width() + area.verticalScrollBar()->sizeHint().width()), massima.height());
        finestra.setProperty(proprieta_adattata, ospite.size());
        if (finestra.layout()) finestra.layout()->activate();
        barre_da_capo(area);
    }
    if (!regione || manca <= 0) return;
    immagini_al_minimo(finestra);
    attiva_strati(*corpo);
    const int ancora = altezza_mancante(area);
    const int minima = regione->property(proprieta_regione).toInt();
    regione->setMinimumHeight(std::max(minima, regione->minimumHeight() - std::max(0, ancora)));
    // Its scroll bar takes width, and a gap before it that no text reaches into: what it holds keeps the width it had.
    int stacco = 0;
    const auto* scorrevole = qobject_cast<QScrollArea*>(regione);
    if (QLayout* interno = scorrevole && scorrevole->widget() ? scorrevole->widget()->layout() : nullptr) {
        QMargins margini = interno->contentsMargins();
        stacco = std::max(0, stacco_dalla_barra - margini.right());
        margini.setRight(margini.right() + stacco);
        interno->setContentsMargins(margini);
    }
    if (regione->minimumWidth() > 0)
        regione->setMinimumWidth(regione->minimumWidth() + regione->verticalScrollBar()->sizeHint().width() + stacco);
    attiva_strati(*corpo);
    // While the boxes scroll, the height the layout has beyond every control's least is theirs, not an empty grid's
    // beside them: the region takes as much as keeps the body within the room.
    if (const int scorre = altezza_mancante_regione(*regione); scorre > 0) {
        regione->setMinimumHeight(regione->minimumHeight() + scorre);
        attiva_strati(*corpo);
        // What would make the body itself scroll goes back.
        if (const int troppo = altezza_mancante(area); troppo > 0) regione->setMinimumHeight(std::max(minima, regione->minimumHeight() - troppo));
        attiva_strati(*corpo);
    }
    adatta_una_volta(finestra, area, *corpo);
    if (finestra.layout()) finestra.layout()->activate();
    barre_da_capo(area);
}

void adatta_subito(QWidget& finestra, QScrollArea& area)
{
    if (QWidget* corpo = area.widget(); corpo && corpo->layout()) corpo->layout()->activate();
    if (finestra.layout()) finestra.layout()->activate();
    // The area gives the body its room (or its scroll bars) now, not at its own turn.
    QEvent richiesta(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&area, &richiesta);
}

void prepara_dimensione(QWidget& finestra, QScrollArea&)
{
    // Started again by the sizing of the opening: it fires once the event loop has turned with nothing left to size.
    auto* apertura = new QTimer(&finestra);
    apertura->setObjectName(QLatin1String(nome_fine_apertura));
    apertura->setSingleShot(true);
    apertura->setInterval(0);
    QObject::connect(apertura, &QTimer::timeout, &finestra, [&finestra] { finestra.setProperty(proprieta_aperta, true); });
}

}  // namespace editors
