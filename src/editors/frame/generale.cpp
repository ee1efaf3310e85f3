// Window placing, the frame's button states and the digits-only key filter.
#include "editors/frame/generale.h"

#include "base/numeri.h"
#include "editors/frame/catena_tab.h"
#include "editors/frame/contesto.h"
#include "editors/frame/tasti_barra.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QFrame>
#include <QCompleter>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

namespace editors {
namespace {

// 1000 twips above the centre and at least 50 twips from the top, at 15 twips a pixel.
constexpr int sopra_il_centro = 67;
constexpr int margine_alto = 3;

struct StatoPulsanti {
    const char* stato;
    std::array<bool, 5> visibili;  // Nuovo, Salva, Modifica, Elimina, Copia
};
constexpr std::array<StatoPulsanti, 3> stati_pulsanti{{
    {"inizio", {true, false, false, false, false}},
    {"salva", {true, true, false, false, false}},
    {"modifica", {false, false, true, true, true}},
}};
constexpr std::array<const char*, 5> nomi_pulsanti{"Nuovo", "Salva", "Modifica", "Elimina", "Copia"};

}  // namespace

void centra_form(QWidget& finestra)
{
    QWidget* ospite = &finestra;
    QSize spazio;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(finestra.parentWidget())) {
        ospite = sub;
        if (auto* area = sub->mdiArea()) spazio = area->viewport()->size();
    } else if (QScreen* schermo = QGuiApplication::primaryScreen()) {
        spazio = schermo->availableGeometry().size();
    }
    if (spazio.isEmpty()) return;
    int alto = (spazio.height() - ospite->height()) / 2 - sopra_il_centro;
    // Near the top, but never so low that its bottom leaves the room: a window as tall as the room stands at its top.
    if (alto <= 0) alto = std::clamp(spazio.height() - ospite->height(), 0, margine_alto);
    ospite->move((spazio.width() - ospite->width()) / 2, alto);
}

namespace {

// Centres its window at the first Show event, then goes.
class CentraAllaPrimaApparizione : public QObject {
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && oggetto == parent()) {
            centra_form(*static_cast<QWidget*>(oggetto));
            deleteLater();
            oggetto->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

void centra_alla_prima_apparizione(QWidget& finestra)
{
    finestra.installEventFilter(new CentraAllaPrimaApparizione(&finestra));
}

void imposta_pulsanti(QWidget& finestra, const QString& stato)
{
    for (const auto& s : stati_pulsanti) {
        if (stato != QLatin1String(s.stato)) continue;
        std::array<QPushButton*, nomi_pulsanti.size()> pulsanti{};
        for (std::size_t i = 0; i < nomi_pulsanti.size(); ++i) pulsanti[i] = finestra.findChild<QPushButton*>(QLatin1String(nomi_pulsanti[i]));
        cambia_al_posto_del_fuoco(
            finestra,
            [&] {
                // Those that show first: the one taking the place of a command that hides is there to take its focus.
                for (const bool mostra : {true, false})
                    for (std::size_t i = 0; i < pulsanti.size(); ++i)
                        if (pulsanti[i] && s.visibili[i] == mostra) pulsanti[i]->setVisible(mostra);
            },
            {pulsanti[2], pulsanti[1], pulsanti[0], pulsanti[3], pulsanti[4]});
    }
}

namespace {

// The first of `al_suo_posto` that is shown and enabled in `finestra`; none when none is.
QWidget* primo_al_posto(const QWidget& finestra, const std::vector<QWidget*>& al_suo_posto)
{
    for (QWidget* w : al_suo_posto)
        if (w && w->isVisibleTo(&finestra) && w->isEnabled()) return w;
    return nullptr;
}

// While it lives, the control that holds the focus passes it, as it hides, straight to the one in its place where
// that one already shows: hidden with the focus, it would pass it down the Tab chain first, and a screen reader
// would say that control before the one in its place.
class PassaggioAlNascondere : public QObject {
public:
    PassaggioAlNascondere(QWidget& finestra, QWidget* fuoco, const std::vector<QWidget*>& al_suo_posto)
        : finestra_(finestra), fuoco_(fuoco), al_suo_posto_(al_suo_posto)
    {
        if (fuoco_) fuoco_->installEventFilter(this);
    }
    ~PassaggioAlNascondere() override
    {
        if (fuoco_) fuoco_->removeEventFilter(this);
    }
    PassaggioAlNascondere(const PassaggioAlNascondere&) = delete;
    PassaggioAlNascondere& operator=(const PassaggioAlNascondere&) = delete;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // Hiding, the control is no longer shown itself: the one in its place is another.
        if (oggetto == fuoco_ && evento->type() == QEvent::Hide && fuoco_->hasFocus())
            if (QWidget* w = primo_al_posto(finestra_, al_suo_posto_)) w->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    QWidget& finestra_;
    QPointer<QWidget> fuoco_;
    const std::vector<QWidget*>& al_suo_posto_;
};

}  // namespace

void cambia_al_posto_del_fuoco(QWidget& finestra, const std::function<void()>& cambia, std::initializer_list<QWidget*> al_suo_posto)
{
    // The control the window gives its focus back to once it is active again.
    QWidget* prima = finestra.window()->focusWidget();
    if (prima && !finestra.isAncestorOf(prima)) prima = nullptr;
    const QPointer<QWidget> fuoco(prima);
    const std::vector<QWidget*> posti(al_suo_posto);
    {
        const PassaggioAlNascondere passaggio(finestra, prima, posti);
        cambia();
    }
    if (!fuoco || (fuoco->isVisibleTo(&finestra) && fuoco->isEnabled())) return;
    if (QWidget* w = primo_al_posto(finestra, posti)) w->setFocus(Qt::OtherFocusReason);
}

void barra_uscita_e_aiuto(QMenuBar& barra, AzioniPrincipali& azioni, const QString& nome_uscita, std::function<void()> uscita)
{
    raggiungi_le_barre_coi_tasti();
    QAction* esci = barra.addAction(QStringLiteral("Uscita"));
    esci->setObjectName(nome_uscita);
    QObject::connect(esci, &QAction::triggered, &barra, std::move(uscita));
    QMenu* info = barra.addMenu(QStringLiteral("?"));
    info->setObjectName(QStringLiteral("info_"));
    QAction* istruzioni = info->addAction(QStringLiteral("Istruzioni"));
    istruzioni->setObjectName(QStringLiteral("istruzioni_"));
    QObject::connect(istruzioni, &QAction::triggered, &barra, [&azioni] { azioni.mostra_istruzioni(); });
    QAction* informazioni = info->addAction(QStringLiteral("Informazioni"));
    informazioni->setObjectName(QStringLiteral("informazioni_"));
    QObject::connect(informazioni, &QAction::triggered, &barra, [&azioni] { azioni.mostra_informazioni(); });
}

void nomina_caselle_degli_elenchi(QWidget& finestra)
{
    for (QComboBox* elenco : finestra.findChildren<QComboBox*>()) {
        QLineEdit* casella = elenco->lineEdit();
        if (casella && casella->objectName().isEmpty()) casella->setObjectName(elenco->objectName() + QStringLiteral("_testo"));
    }
}

namespace {

// Keeps a list's open view as wide as its widest entry: measured again once, at the event loop's next turn, after
// any number of entries changed, so that a list filled entry by entry is measured once.
class VistaIntera : public QObject {
public:
    static constexpr const char* nome = "vista_intera";
    explicit VistaIntera(QComboBox& elenco) : QObject(&elenco), elenco_(elenco)
    {
        setObjectName(QLatin1String(nome));
        QAbstractItemModel* modello = elenco.model();
        for (const auto segnale : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(modello, segnale, this, [this] { da_misurare(); });
        connect(modello, &QAbstractItemModel::modelReset, this, [this] { da_misurare(); });
        connect(modello, &QAbstractItemModel::dataChanged, this, [this] { da_misurare(); });
        connect(modello, &QAbstractItemModel::layoutChanged, this, [this] { da_misurare(); });
        misura();
    }

private:
    void da_misurare()
    {
        if (atteso_) return;
        atteso_ = true;
        QTimer::singleShot(0, this, [this] {
            atteso_ = false;
            misura();
        });
    }
    void misura()
    {
        // The measure is public where it is declared.
        QAbstractItemView& vista = *elenco_.view();
        vista.ensurePolished();
        int larghezza = elenco_.count() > 0 ? vista.sizeHintForColumn(elenco_.modelColumn()) : 0;
        if (larghezza > 0) {
            // A bar beside the entries takes its room from them: a list longer than its open view shows one, and so
            // does a short one where the screen leaves the open view less height than the entries.
            larghezza += vista.verticalScrollBar()->sizeHint().width();
            if (const auto* cornice = qobject_cast<const QFrame*>(&vista)) larghezza += 2 * cornice->frameWidth();
        }
        vista.setMinimumWidth(larghezza);
    }
    QComboBox& elenco_;
    bool atteso_ = false;
};

}  // namespace

void elenchi_aperti_interi(QWidget& finestra)
{
    for (QComboBox* elenco : finestra.findChildren<QComboBox*>())
        if (!elenco->findChild<QObject*>(QLatin1String(VistaIntera::nome), Qt::FindDirectChildrenOnly)) new VistaIntera(*elenco);
}

void prepara_tastiera(QWidget& finestra)
{
    for (QAbstractItemView* vista : finestra.findChildren<QAbstractItemView*>()) vista->setTabKeyNavigation(false);
    // A scroll area that holds controls is no stop of Tab: the controls in it are, and it scrolls to each.
    for (QScrollArea* area : finestra.findChildren<QScrollArea*>())
        if (area->widget()) area->setFocusPolicy(Qt::NoFocus);
    const QWidget* fuoco = finestra.focusWidget();
    if (fuoco && !qobject_cast<const QAbstractItemView*>(fuoco)) return;
    for (QWidget* w = finestra.nextInFocusChain(); w != &finestra; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&finestra) && w->isEnabled() && !qobject_cast<QAbstractItemView*>(w) &&
            finestra.isAncestorOf(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

std::vector<QWidget*> fermate_tab(QWidget& finestra, const QWidget& gruppo)
{
    std::vector<QWidget*> v;
    for (QWidget* w = finestra.nextInFocusChain(); w && w != &finestra; w = w->nextInFocusChain())
        if ((w == &gruppo || gruppo.isAncestorOf(w)) && fermata_tab(*w)) v.push_back(w);
    return v;
}

void tab_nell_ordine(QWidget& finestra, const std::vector<const QWidget*>& parti)
{
    std::vector<QWidget*> catena;
    for (const QWidget* parte : parti)
        for (QWidget* w : fermate_tab(finestra, *parte)) catena.push_back(w);
    for (std::size_t i = 1; i < catena.size(); ++i) QWidget::setTabOrder(catena[i - 1], catena[i]);
}

bool fuoco_lascia_elenco(const QWidget& finestra, const QComboBox& elenco, const QObject* oggetto, const QEvent* evento)
{
    // The keys taken to the menu bar leave nothing: the bar gives them back to the list.
    if (!lascia_il_controllo(*evento) || evento->type() != QEvent::FocusOut || (oggetto != &elenco && oggetto != elenco.lineEdit()))
        return false;
    const QWidget* nuovo = QApplication::focusWidget();
    return nuovo && nuovo != &elenco && nuovo != elenco.lineEdit() && finestra.isAncestorOf(nuovo);
}

void prepara_elenco_di_scelta(QComboBox& elenco)
{
    elenco.setEditable(true);
    elenco.setInsertPolicy(QComboBox::NoInsert);
    // The list's own completion ignores case, and on leaving the box would take "roma_1" for "Roma_1" after
    // the check had refused it.
    if (QCompleter* completamento = elenco.completer()) completamento->setCaseSensitivity(Qt::CaseSensitive);
}

int scegli_voce_del_testo(QComboBox& elenco)
{
    const QString testo = elenco.currentText();
    const int scelta = elenco.currentIndex();
    if (scelta >= 0 && elenco.itemText(scelta) == testo) return scelta;
    const int nominata = testo.isEmpty() ? -1 : elenco.findText(testo, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (nominata >= 0) elenco.setCurrentIndex(nominata);
    return nominata;
}

namespace {

class SceltaAllUscita : public QObject {
public:
    explicit SceltaAllUscita(QComboBox& elenco) : QObject(&elenco), elenco_(elenco) {}

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (!lascia_il_controllo(*evento)) return false;
        const int prima = elenco_.currentIndex();
        if (const int scelta = scegli_voce_del_testo(elenco_); scelta >= 0 && scelta != prima) {
            emit elenco_.activated(scelta);
            emit elenco_.textActivated(elenco_.itemText(scelta));
        }
        return false;
    }

private:
    QComboBox& elenco_;
};

}  // namespace

void scegli_voce_all_uscita(QComboBox& elenco) { elenco.installEventFilter(new SceltaAllUscita(elenco)); }

void segui_il_fuoco(QScrollArea& area)
{
    QObject::connect(qApp, &QApplication::focusChanged, &area, [&area](QWidget*, QWidget* ora) {
        // Only as far as the control shows whole, with a few pixels round it: the less the body moves, the more of
        // what the author steers by (the preview at its top) stays in sight.
        constexpr int margine = 8;
        if (!ora || !area.widget() || !area.widget()->isAncestorOf(ora)) return;
        // The whole control, not only its text cursor, which Qt's own scroll brings into sight: a list or a box at
        // the right of the region would show its left edge only. A list's edit field stands for the list.
        QWidget* controllo = ora;
        if (auto* elenco = qobject_cast<QComboBox*>(ora->parentWidget()); elenco && elenco->lineEdit() == ora) controllo = elenco;
        const QRect posto(controllo->mapTo(area.widget(), QPoint(0, 0)), controllo->size());
        const QRect visibile(-area.widget()->pos(), area.viewport()->size());
        if (posto.width() + 2 * margine > visibile.width() || posto.height() + 2 * margine > visibile.height()) {
            // Larger than the room: Qt's scroll to the cursor or to the current cell of a grid.
            area.ensureWidgetVisible(ora, margine, margine);
            return;
        }
        if (!visibile.contains(posto)) area.ensureVisible(posto.center().x(), posto.center().y(), posto.width() / 2 + margine, posto.height() / 2 + margine);
    });
}

QEvent::Type uscita_per_comando()
{
    static const auto tipo = static_cast<QEvent::Type>(QEvent::registerEventType());
    return tipo;
}

namespace {

// The leaving given for a store, which a rule of the control may refuse.
class UscitaPerComando : public QFocusEvent {
public:
    UscitaPerComando() : QFocusEvent(uscita_per_comando(), Qt::OtherFocusReason) {}
    bool rifiutata = false;
};

}  // namespace

bool lascia_per_il_comando(QWidget& controllo)
{
    // A list's edit field leaves as the list: its rules watch the list.
    QWidget* lasciato = &controllo;
    if (auto* elenco = qobject_cast<QComboBox*>(controllo.parentWidget()); elenco && elenco->lineEdit() == &controllo) lasciato = elenco;
    UscitaPerComando uscita;
    QCoreApplication::sendEvent(lasciato, &uscita);
    return !uscita.rifiutata;
}

void rifiuta_uscita_per_comando(QEvent& evento)
{
    if (evento.type() == uscita_per_comando()) static_cast<UscitaPerComando&>(evento).rifiutata = true;
}

bool lascia_il_controllo(const QEvent& evento, const QWidget& finestra)
{
    if (!lascia_il_controllo(evento)) return false;
    if (evento.type() == uscita_per_comando()) return true;
    const QWidget* nuovo = QApplication::focusWidget();
    return nuovo && finestra.isAncestorOf(nuovo);
}

bool lascia_il_controllo(const QEvent& evento)
{
    if (evento.type() == uscita_per_comando()) return true;
    if (evento.type() != QEvent::FocusOut) return false;
    const auto motivo = static_cast<const QFocusEvent&>(evento).reason();
    return motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::MenuBarFocusReason;
}

namespace {

constexpr const char* nome_solo_cifre = "solo_cifre";

// What a key filter lets a box take, for a text that arrives whole (pasted, dropped, set through the accessibility
// interface): the digits and the characters whose keys it lets through (a pasted "1.249,5" stays as it came, to be
// read as every number box reads it).
class CaratteriDelFiltro : public QValidator {
public:
    CaratteriDelFiltro(QObject* genitore, QList<QChar> altri) : QValidator(genitore), altri_(std::move(altri)) {}
    State validate(QString& testo, int&) const override
    {
        for (const QChar c : testo)
            if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !altri_.contains(c)) return Invalid;
        return Acceptable;
    }

private:
    QList<QChar> altri_;
};

}  // namespace

void FiltroSoloCifre::installa(QWidget& casella)
{
    casella.installEventFilter(new FiltroSoloCifre(&casella));
    casella.setProperty(nome_solo_cifre, true);
    if (auto* box = qobject_cast<QLineEdit*>(&casella)) box->setValidator(new CaratteriDelFiltro(box, {}));
}

bool FiltroSoloCifre::installato(const QWidget& casella)
{
    return casella.property(nome_solo_cifre).toBool();
}

bool tasto_digita(const QKeyEvent& tasto)
{
    // Delete types "\x7f" and Ctrl+A "\x01": control characters, which edit and select, not type.
    const QString testo = tasto.text();
    return !testo.isEmpty() && testo.at(0).isPrint() && !(tasto.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

bool FiltroSoloCifre::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto& tasto = *static_cast<QKeyEvent*>(evento);
        // Only keys that type a character are filtered, as a key-press handler sees them.
        if (tasto_digita(tasto) && base::solo_cifre(tasto.text().at(0).unicode()) == 0) return true;
    }
    return QObject::eventFilter(oggetto, evento);
}

void FiltroCifreE::installa(QLineEdit& casella, QHash<QChar, QChar> altri)
{
    casella.setValidator(new CaratteriDelFiltro(&casella, altri.keys()));
    casella.installEventFilter(new FiltroCifreE(&casella, std::move(altri)));
}

bool FiltroCifreE::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress) return false;
    const auto& tasto = *static_cast<QKeyEvent*>(evento);
    if (!tasto_digita(tasto)) return false;
    const QChar carattere = tasto.text().at(0);
    if (auto altro = altri_.constFind(carattere); altro != altri_.constEnd()) {
        if (*altro == carattere) return false;
        static_cast<QLineEdit*>(oggetto)->insert(QString(*altro));
        return true;
    }
    return base::solo_cifre(carattere.unicode()) == 0;
}

}  // namespace editors
