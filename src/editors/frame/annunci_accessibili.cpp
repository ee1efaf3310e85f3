// The one way the program's accessibility events reach a screen reader, and the containers that offer only the
// controls shown.
#include "editors/frame/annunci_accessibili.h"

#include "editors/frame/avviso_accessibile.h"
#include "editors/frame/menu_accessibili.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QFocusFrame>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace editors {
namespace {

// What one object told during a pause, reduced to what a screen reader needs at its end.
struct Tenuto {
    QPointer<QObject> oggetto;
    std::optional<bool> mostrato_prima;  // from its first show or hide: whether it showed before the pause
    std::optional<QString> testo_prima;  // from its first text change: its text before the pause
    QAccessible::Event ultimo_testo = QAccessible::TextUpdated;
    bool nome = false;
    bool descrizione = false;
    bool valore = false;
    bool cursore = false;
    QAccessible::State stati;                           // every state that changed
    std::vector<std::pair<int, QAccessible::Event>> celle;  // a view's cells selected or unselected: the last of each
};

// The rule's own state: Qt takes one plain function for every event of the program.
struct Annunci {
    QAccessible::UpdateHandler destinatario = nullptr;
    int pause = 0;
    std::vector<Tenuto> tenuti;
    bool fuoco_tenuto = false;
    QPointer<QObject> oggetto_fuoco_tenuto;  // what the held focus named: the control, or the list for its field
    // The focus taken while hidden, told once it shows.
    QPointer<QObject> fuoco_in_attesa;
    int figlio_in_attesa = -1;
    // The last focus told, so that a grid's cell is told when it is another.
    QPointer<QObject> ultimo_fuoco;
    int ultimo_figlio = -1;
    // The controls whose text changes are held until their holder ends: each with its text before.
    std::vector<Tenuto> testi_tenuti;
    // The value and the text each control was last told with: a reload that sets a list back to its value, or a walk
    // that ends where it began, tells nothing of it.
    std::vector<std::pair<QPointer<QObject>, QString>> valori_detti;
    std::vector<std::pair<QPointer<QObject>, QString>> testi_detti;
    // What a command left to say, until the focus it ends on is told; a later message takes its place.
    std::optional<QString> da_dire;
    int messaggi = 0;  // messages left to say so far: a wait for the focus knows whether its own is still the one
    QPointer<QObject> avviso;  // the message of the focused control last told
    // The window whose focus moves are held, while a FuocoTenuto lives.
    QPointer<QWidget> finestra_fuoco_tenuto;
    QPointer<QObject> fine_fuoco_tenuto;  // what ends the hold at the author's key or click
    int diretti = 0;  // while above 0, events pass on as they come: what the end of a pause tells itself
    // The fields whose new text the focus reads, until the event loop turns.
    std::vector<QPointer<QObject>> letti_col_fuoco;
    // A window being closed, while a DettoDopoLaChiusura lives: what a command leaves to say waits for the focus to be
    // told in another window; `dopo_la_chiusura` while it waits.
    QPointer<QWidget> finestra_che_chiude;
    bool chiusura_in_corso = false;
    bool dopo_la_chiusura = false;
};

// How long a command's message waits for the focus to come back to the program (a question has just closed) before
// it is told where the focus then is, or dropped.
constexpr int attesa_del_fuoco_ms = 1500;

Annunci& annunci()
{
    static Annunci a;
    return a;
}

bool e_testo(QAccessible::Event tipo);
QString testo_di(QObject* oggetto);

QString valore_di(QObject* oggetto)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(oggetto);
    if (!i) return {};
    if (QAccessibleValueInterface* v = i->valueInterface()) return v->currentValue().toString();
    return i->text(QAccessible::Value);
}

QString* detto_in(std::vector<std::pair<QPointer<QObject>, QString>>& detti, const QObject* oggetto)
{
    std::erase_if(detti, [](const auto& d) { return !d.first; });
    for (auto& [chi, valore] : detti)
        if (chi == oggetto) return &valore;
    return nullptr;
}

QString* valore_detto(const QObject* oggetto) { return detto_in(annunci().valori_detti, oggetto); }

void ricorda_detto(std::vector<std::pair<QPointer<QObject>, QString>>& detti, QObject* oggetto, const QString& ora)
{
    if (QString* detto = detto_in(detti, oggetto)) *detto = ora;
    else detti.emplace_back(oggetto, ora);
}

void descrivi_col_fuoco(QWidget& w, const QString& testo);

// Whether `w` is a control outside the window being closed, shown, to take what was left to say after the close.
bool fuori_dalla_finestra_chiusa(const QWidget* w)
{
    const QWidget* chiusa = annunci().finestra_che_chiude;
    return w && w->isVisible() && !(chiusa && chiusa->isVisible() && (chiusa == w || chiusa->isAncestorOf(w)));
}

void di_come_avviso(QWidget& fuoco, const QString& testo);

void invia(QAccessibleEvent& evento)
{
    Annunci& a = annunci();
    const bool attende_la_chiusura = a.dopo_la_chiusura || a.chiusura_in_corso;
    if (evento.type() == QAccessible::Focus && a.da_dire && !attende_la_chiusura && (evento.object() != a.ultimo_fuoco || evento.child() != a.ultimo_figlio))
        if (auto* w = qobject_cast<QWidget*>(evento.object())) descrivi_col_fuoco(*w, *std::exchange(a.da_dire, std::nullopt));
    if (evento.type() == QAccessible::Focus) {
        a.ultimo_fuoco = evento.object();
        a.ultimo_figlio = evento.child();
        a.fuoco_in_attesa = nullptr;
    }
    if (evento.type() == QAccessible::ValueChanged && evento.object()) ricorda_detto(a.valori_detti, evento.object(), valore_di(evento.object()));
    if (e_testo(evento.type()) && evento.object()) ricorda_detto(a.testi_detti, evento.object(), testo_di(evento.object()));
    if (a.destinatario) {
        a.destinatario(&evento);
    } else if (QPlatformAccessibility* piattaforma = QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        piattaforma->notifyAccessibilityUpdate(&evento);
    }
    // The focus come to another window after a close: what the command left to say follows it.
    if (evento.type() == QAccessible::Focus && a.dopo_la_chiusura && !a.chiusura_in_corso && a.da_dire)
        if (auto* w = qobject_cast<QWidget*>(evento.object()); fuori_dalla_finestra_chiusa(w)) {
            a.dopo_la_chiusura = false;
            di_come_avviso(*w, *std::exchange(a.da_dire, std::nullopt));
        }
}

// The control that has the focus, or a part of it that keeps the caret for it (a list's edit field, a spin box's box).
bool ha_il_fuoco(const QWidget& w)
{
    const QWidget* fuoco = QApplication::focusWidget();
    return fuoco && (fuoco == &w || fuoco->isAncestorOf(&w));
}

// One control for the focus: itself, or a control and its part (a list and its edit field).
bool stesso_controllo(const QObject* a, const QWidget& w)
{
    const auto* c = qobject_cast<const QWidget*>(a);
    return c && (c == &w || c->isAncestorOf(&w) || w.isAncestorOf(c));
}

// Whether the screen reader was last told the focus is on `w` or the control it is part of. A box that takes the
// focus selects its text before the focus is told: told then, the selection would be read once on its own and again
// with the box ("400 selected. Lunghezza text. 400 selected.").
bool fuoco_detto(const QWidget& w) { return stesso_controllo(annunci().ultimo_fuoco.data(), w); }

bool e_cursore(QAccessible::Event tipo)
{
    return tipo == QAccessible::TextCaretMoved || tipo == QAccessible::TextSelectionChanged;
}

bool e_testo(QAccessible::Event tipo)
{
    return tipo == QAccessible::TextUpdated || tipo == QAccessible::TextInserted || tipo == QAccessible::TextRemoved;
}

// A show or hide of the control itself, not one it takes with its container: the container's tells it.
bool cambio_proprio(const QWidget& w, QAccessible::Event tipo)
{
    if (w.isWindow()) return true;
    if (tipo == QAccessible::ObjectHide) return !w.parentWidget() || w.parentWidget()->isVisible();
    return w.isVisible() && w.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

QString testo_di(QObject* oggetto)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(oggetto);
    QAccessibleTextInterface* t = i ? i->textInterface() : nullptr;
    return t ? t->text(0, t->characterCount()) : QString();
}

// The text before a change, from the text after it and what the change took out and put in.
QString testo_prima_del_cambio(const QAccessibleEvent& evento)
{
    const QString dopo = testo_di(evento.object());
    if (evento.type() == QAccessible::TextUpdated) {
        const auto& e = static_cast<const QAccessibleTextUpdateEvent&>(evento);
        return dopo.left(e.changePosition()) + e.textRemoved() + dopo.mid(e.changePosition() + e.textInserted().size());
    }
    if (evento.type() == QAccessible::TextInserted) {
        const auto& e = static_cast<const QAccessibleTextInsertEvent&>(evento);
        return dopo.left(e.changePosition()) + dopo.mid(e.changePosition() + e.textInserted().size());
    }
    const auto& e = static_cast<const QAccessibleTextRemoveEvent&>(evento);
    return dopo.left(e.changePosition()) + e.textRemoved() + dopo.mid(e.changePosition());
}

// The bits of a set of states are its only data: sets are joined and compared bit by bit.
quint64 bit_di(const QAccessible::State& s)
{
    static_assert(sizeof(QAccessible::State) == sizeof(quint64));
    quint64 b = 0;
    std::memcpy(&b, &s, sizeof b);
    return b;
}

QAccessible::State unione(const QAccessible::State& a, const QAccessible::State& b)
{
    const quint64 bit = bit_di(a) | bit_di(b);
    QAccessible::State s;
    std::memcpy(static_cast<void*>(&s), &bit, sizeof bit);
    return s;
}

Tenuto& tenuto(QObject* oggetto)
{
    for (Tenuto& t : annunci().tenuti)
        if (t.oggetto == oggetto) return t;
    annunci().tenuti.push_back({oggetto});
    return annunci().tenuti.back();
}

// Whether a pause holds the event back; the rest (a view's rows added or removed, an object made or destroyed, a
// window activated) is told as it happens, for the screen reader's picture of the program to stay true.
bool trattieni(const QAccessibleEvent& evento)
{
    Annunci& a = annunci();
    const QAccessible::Event tipo = evento.type();
    QObject* oggetto = evento.object();
    if (!oggetto) return false;
    if (tipo == QAccessible::Focus) {
        a.fuoco_tenuto = true;
        a.oggetto_fuoco_tenuto = oggetto;
        return true;
    }
    if (tipo == QAccessible::ObjectShow || tipo == QAccessible::ObjectHide) {
        Tenuto& t = tenuto(oggetto);
        if (!t.mostrato_prima) t.mostrato_prima = tipo == QAccessible::ObjectHide;
        return true;
    }
    if (e_testo(tipo)) {
        Tenuto& t = tenuto(oggetto);
        if (!t.testo_prima) t.testo_prima = testo_prima_del_cambio(evento);
        t.ultimo_testo = tipo;
        return true;
    }
    switch (tipo) {
    case QAccessible::NameChanged: tenuto(oggetto).nome = true; return true;
    case QAccessible::DescriptionChanged: tenuto(oggetto).descrizione = true; return true;
    case QAccessible::ValueChanged: tenuto(oggetto).valore = true; return true;
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged: tenuto(oggetto).cursore = true; return true;
    case QAccessible::StateChanged: {
        Tenuto& t = tenuto(oggetto);
        t.stati = unione(t.stati, static_cast<const QAccessibleStateChangeEvent&>(evento).changedStates());
        return true;
    }
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
    case QAccessible::Selection: {
        Tenuto& t = tenuto(oggetto);
        std::erase_if(t.celle, [&](const auto& c) { return c.first == evento.child(); });
        t.celle.emplace_back(evento.child(), tipo);
        return true;
    }
    default: return false;
    }
}

// The cell of a grid's current index as the grid's child, or -1.
int cella_corrente(QObject* oggetto)
{
    auto* vista = qobject_cast<QAbstractItemView*>(oggetto);
    if (!vista || !vista->currentIndex().isValid()) return -1;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(vista);
    QAccessibleTableInterface* tabella = i ? i->tableInterface() : nullptr;
    QAccessibleInterface* cella = tabella ? tabella->cellAt(vista->currentIndex().row(), vista->currentIndex().column()) : nullptr;
    return cella ? i->indexOfChild(cella) : -1;
}

void invia_fuoco(QObject* oggetto, int figlio)
{
    QAccessibleEvent fuoco(oggetto, QAccessible::Focus);
    fuoco.setChild(figlio);
    invia(fuoco);
}

bool fuoco_nella_finestra_tenuta(const QWidget& w)
{
    const QWidget* finestra = annunci().finestra_fuoco_tenuto;
    return finestra && (finestra == &w || finestra->isAncestorOf(&w));
}

// A control's description while the focus a command moved to it stays there: the description it had comes back as the
// focus leaves it or it hides. A box the program shows over it before the author's next key (a warning that follows
// the save) takes the focus, and the screen reader, reading the box, cuts the command's news short: the description
// stays for the focus that comes back to the control as the box closes, and goes only where the focus comes to
// another control.
class DescrizioneDelComando : public QObject {
public:
    DescrizioneDelComando(QWidget& controllo, QString prima) : QObject(&controllo), controllo_(controllo), prima_(std::move(prima))
    {
        controllo.installEventFilter(this);
    }
    const QString& prima() const { return prima_; }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        // A key of the author's is a command of its own: a box it brings asks about that one.
        if (evento->type() == QEvent::KeyPress) dopo_un_tasto_ = true;
        if (evento->type() == QEvent::FocusOut && !riquadro_ && !dopo_un_tasto_) {
            const QWidget* davanti = QApplication::activeModalWidget();
            if (davanti && davanti != controllo_.window() && !davanti->isAncestorOf(&controllo_)) {
                riquadro_ = davanti;
                connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
                    if (ora == &controllo_) {
                        riquadro_ = nullptr;
                        disconnect(qApp, &QApplication::focusChanged, this, nullptr);
                    } else if (ora && (!riquadro_ || (ora != riquadro_ && !riquadro_->isAncestorOf(ora)))) {
                        togli();
                    }
                });
                return false;
            }
        }
        if (evento->type() == QEvent::FocusOut || evento->type() == QEvent::Hide) togli();
        return false;
    }

private:
    void togli()
    {
        disconnect(qApp, &QApplication::focusChanged, this, nullptr);
        controllo_.removeEventFilter(this);
        controllo_.setAccessibleDescription(prima_);
        deleteLater();
    }
    QWidget& controllo_;
    QString prima_;
    QPointer<const QWidget> riquadro_;  // the box in front, while the focus is in it
    bool dopo_un_tasto_ = false;        // the author has pressed a key on the control since the news
};

void descrivi_col_fuoco(QWidget& w, const QString& testo)
{
    QString prima = w.accessibleDescription();
    // A description an earlier command left that has not gone yet is not the control's own.
    for (QObject* figlio : w.children())
        if (auto* d = dynamic_cast<DescrizioneDelComando*>(figlio)) {
            prima = d->prima();
            w.removeEventFilter(d);
            delete d;
            break;
        }
    new DescrizioneDelComando(w, prima);
    // Told at once, before the focus that reads it.
    ++annunci().diretti;
    w.setAccessibleDescription(testo);
    --annunci().diretti;
}

// The message of a command as the focused control's own, the last one's gone.
class AvvisoDelComando : public QObject {
public:
    explicit AvvisoDelComando(QWidget& controllo) : QObject(&controllo), avviso(controllo) {}
    Avviso avviso;
};

void di_come_avviso(QWidget& fuoco, const QString& testo)
{
    Annunci& a = annunci();
    delete a.avviso.data();
    auto* nuovo = new AvvisoDelComando(fuoco);
    a.avviso = nuovo;
    ++a.diretti;
    nuovo->avviso.di(testo);
    --a.diretti;
}

// What a command left to say waits a while for the focus to come to a control `adatto` to take it, and is told there
// as its message, or dropped; a later message takes its place.
void aspetta_il_fuoco(bool (*adatto)(const QWidget*))
{
    const int numero = annunci().messaggi;
    QTimer::singleShot(attesa_del_fuoco_ms, qApp, [numero, adatto] {
        Annunci& a = annunci();
        if (a.messaggi != numero || !a.da_dire) return;
        a.dopo_la_chiusura = false;
        QWidget* fuoco = QApplication::focusWidget();
        if (adatto(fuoco) && QAccessible::isActive()) di_come_avviso(*fuoco, *a.da_dire);
        a.da_dire.reset();
    });
}

// What a command left to say, once nothing holds the focus back: the focus just told has read it, else it is the
// focused control's message; while no control has the focus, it waits a while for the focus to come back.
void concludi_messaggio()
{
    Annunci& a = annunci();
    if (!a.da_dire || a.pause > 0 || a.finestra_fuoco_tenuto || a.chiusura_in_corso || a.dopo_la_chiusura) return;
    if (QWidget* fuoco = QApplication::focusWidget(); fuoco && fuoco->isVisible()) {
        di_come_avviso(*fuoco, *std::exchange(a.da_dire, std::nullopt));
        return;
    }
    aspetta_il_fuoco([](const QWidget* w) { return w && w->isVisible(); });
}

// Ends a hold of the focus at the author's key or click, before the key or the click acts.
class FineFuocoTenuto : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
};

void rilascia_fuoco_tenuto()
{
    Annunci& a = annunci();
    if (QObject* fine = a.fine_fuoco_tenuto.data()) {
        qApp->removeEventFilter(fine);
        fine->deleteLater();
    }
    a.fine_fuoco_tenuto = nullptr;
    if (!std::exchange(a.finestra_fuoco_tenuto, nullptr) || a.pause > 0 || !QAccessible::isActive()) return;
    if (QWidget* fuoco = QApplication::focusWidget(); fuoco && fuoco->isVisible()) {
        const int figlio = cella_corrente(fuoco);
        if (!fuoco_detto(*fuoco) || (figlio >= 0 && (fuoco != a.ultimo_fuoco || figlio != a.ultimo_figlio))) invia_fuoco(fuoco, figlio);
    }
    concludi_messaggio();
}

bool FineFuocoTenuto::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::MouseButtonPress) rilascia_fuoco_tenuto();
    return QObject::eventFilter(oggetto, evento);
}

// The end of the last pause: each object's changes once, in the order a screen reader builds its picture from,
// and the focus last.
void riprendi()
{
    Annunci& a = annunci();
    std::vector<Tenuto> tenuti = std::exchange(a.tenuti, {});
    const bool fuoco_tenuto = std::exchange(a.fuoco_tenuto, false);
    if (!QAccessible::isActive()) return;
    auto visibile_prima = [&tenuti](const QWidget* w) {
        for (const Tenuto& t : tenuti)
            if (t.oggetto == w && t.mostrato_prima) return *t.mostrato_prima;
        return w->isVisible();
    };
    for (const Tenuto& t : tenuti) {
        auto* w = qobject_cast<QWidget*>(t.oggetto.data());
        if (!w || !t.mostrato_prima || *t.mostrato_prima == w->isVisible()) continue;
        const QWidget* genitore = w->isWindow() ? nullptr : w->parentWidget();
        const bool proprio = w->isVisible() ? !genitore || visibile_prima(genitore) : !genitore || genitore->isVisible();
        if (!proprio) continue;
        QAccessibleEvent e(w, w->isVisible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        invia(e);
    }
    for (const Tenuto& t : tenuti) {
        QObject* o = t.oggetto;
        auto* w = qobject_cast<QWidget*>(o);
        if (!o || (w && !w->isVisible())) continue;
        if (t.testo_prima) {
            const QString ora = testo_di(o);
            if (ora != *t.testo_prima) {
                if (t.ultimo_testo == QAccessible::TextInserted) {
                    // A text told as put in whole (a list's new value) is told so again.
                    QAccessibleTextInsertEvent e(o, 0, ora);
                    invia(e);
                } else {
                    QAccessibleTextUpdateEvent e(o, 0, *t.testo_prima, ora);
                    invia(e);
                }
            }
        }
        // A control that comes into sight in this pause is read whole as the author meets it: what its caption
        // became on the way (a caption broken again for the new layout) is no news.
        const bool appena_mostrato = [&] {
            for (const QWidget* su = w; su && !su->isWindow(); su = su->parentWidget())
                if (!visibile_prima(su)) return true;
            return false;
        }();
        if (t.nome && !appena_mostrato) {
            QAccessibleEvent e(o, QAccessible::NameChanged);
            invia(e);
        }
        if (t.descrizione) {
            QAccessibleEvent e(o, QAccessible::DescriptionChanged);
            invia(e);
        }
        if (const QString* detto = t.valore ? valore_detto(o) : nullptr; t.valore && (!detto || *detto != valore_di(o))) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
            QAccessibleValueInterface* v = i ? i->valueInterface() : nullptr;
            QAccessibleValueChangeEvent e(o, v ? v->currentValue() : QVariant(i ? i->text(QAccessible::Value) : QString()));
            invia(e);
        }
        if (bit_di(t.stati) != 0) {
            QAccessibleStateChangeEvent e(o, t.stati);
            invia(e);
        }
        for (const auto& [figlio, tipo] : t.celle) {
            QAccessibleEvent e(o, tipo);
            e.setChild(figlio);
            invia(e);
        }
        if (t.cursore && w && ha_il_fuoco(*w) && fuoco_detto(*w)) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
            QAccessibleTextInterface* testo = i ? i->textInterface() : nullptr;
            QAccessibleTextCursorEvent e(o, testo ? testo->cursorPosition() : 0);
            invia(e);
        }
    }
    // The focus as a screen reader follows it: the control named by the focus held (a list rather than its field),
    // else the one that has it; a grid's current cell.
    QWidget* fuoco = QApplication::focusWidget();
    QObject* tenuto = std::exchange(a.oggetto_fuoco_tenuto, nullptr);
    // A focus held across turns is told where that hold ends, with what the command left to say.
    if (fuoco && fuoco->isVisible() && fuoco_nella_finestra_tenuta(*fuoco)) return;
    if (fuoco && fuoco->isVisible()) {
        QObject* bersaglio = fuoco_tenuto && stesso_controllo(tenuto, *fuoco) ? tenuto : fuoco;
        const int figlio = cella_corrente(bersaglio);
        const bool nuovo = !fuoco_detto(*fuoco) || (figlio >= 0 && (bersaglio != a.ultimo_fuoco || figlio != a.ultimo_figlio));
        if (fuoco_tenuto || nuovo) invia_fuoco(bersaglio, figlio);
    }
    concludi_messaggio();
}

// A control of the dialog that waits for the author: a pause round the command that opened it does not hold it, for
// the dialog to be heard while it is up.
bool nel_dialogo(const QWidget* w)
{
    const QWidget* dialogo = QApplication::activeModalWidget();
    return w && dialogo && (w == dialogo || dialogo->isAncestorOf(w));
}

Tenuto* testo_tenuto(const QObject* oggetto)
{
    for (Tenuto& t : annunci().testi_tenuti)
        if (t.oggetto == oggetto) return &t;
    return nullptr;
}

// Qt tells the focus of the control a move was for once the move is over, whatever happened on its way: a box that
// refused what the author left in it and took the focus back is then named after itself, and the screen reader
// stands at the control the keys do not go to. Another control of the same window holds the focus: no news. A bar
// tells its title before it takes the keys, and a menu has the keys with no focus of its own: theirs always count.
bool fuoco_passato_oltre(const QWidget& w)
{
    const QWidget* fuoco = QApplication::focusWidget();
    return fuoco && !w.isWindow() && !qobject_cast<const QMenuBar*>(&w) && fuoco->window() == w.window() && !stesso_controllo(fuoco, w);
}

bool e_tendina(const QWidget& w) { return w.parentWidget() && w.parentWidget()->inherits("QComboBoxPrivateContainer"); }

// A view takes the focus as a whole, a grid reached by Tab ("Oggetti. table with 2 rows") as a list's drop-down ("List
// with 5 items"): the screen reader is told the entry it stands on, as an arrow's move to it tells it, for the first
// arrow not to pass it by unheard. A grid that stands on no row says so with the focus; the current row stays as it is.
int figlio_del_fuoco(QWidget& w, int figlio)
{
    if (figlio >= 0 || !qobject_cast<QAbstractItemView*>(&w)) return figlio;
    const int cella = cella_corrente(&w);
    if (cella < 0 && !e_tendina(w)) descrivi_col_fuoco(w, QStringLiteral("Nessuna riga scelta"));
    return cella;
}

void filtra(QAccessibleEvent* evento)
{
    Annunci& a = annunci();
    if (a.diretti > 0) {
        invia(*evento);
        return;
    }
    auto* w = qobject_cast<QWidget*>(evento->object());
    const QAccessible::Event tipo = evento->type();
    // A list with an edit field: the field tells the new text, and the list's own change would have it said again.
    if (const auto* elenco = qobject_cast<const QComboBox*>(evento->object());
        tipo == QAccessible::ValueChanged && elenco && elenco->isEditable() && elenco->lineEdit())
        return;
    if (tipo == QAccessible::Focus && w && fuoco_passato_oltre(*w)) return;
    if (tipo == QAccessible::Focus && w && fuoco_nella_finestra_tenuta(*w) && !nel_dialogo(w)) return;
    // A text set again as it was tells nothing: a screen reader would read it once more.
    if (tipo == QAccessible::TextUpdated) {
        const auto* e = static_cast<const QAccessibleTextUpdateEvent*>(evento);
        if (e->textRemoved() == e->textInserted()) return;
    }
    if ((e_testo(tipo) || e_cursore(tipo)) &&
        std::any_of(a.letti_col_fuoco.begin(), a.letti_col_fuoco.end(), [evento](const QPointer<QObject>& o) { return o == evento->object(); }))
        return;
    if (Tenuto* t = testo_tenuto(evento->object()); t && (e_testo(tipo) || e_cursore(tipo))) {
        if (e_testo(tipo) && !t->testo_prima) {
            t->testo_prima = testo_prima_del_cambio(*evento);
            t->ultimo_testo = tipo;
        }
        return;
    }
    const bool in_pausa = a.pause > 0 && !nel_dialogo(w);
    if (tipo == QAccessible::Focus && w && w->isVisible())
        if (const int voce = figlio_del_fuoco(*w, evento->child()); voce != evento->child()) {
            // The row the view marks by itself as it takes the focus has told its cell already.
            if (a.ultimo_fuoco != w || a.ultimo_figlio != voce) {
                QAccessibleEvent alla_voce(w, QAccessible::Focus);
                alla_voce.setChild(voce);
                filtra(&alla_voce);
            }
            // A grid is still told entered as a whole: its first arrow tells the row it loads or stays on (the only
            // row) as a move does, for that key not to pass unheard.
            if (a.ultimo_fuoco == w && !e_tendina(*w)) a.ultimo_figlio = -1;
            return;
        }
    if (w && !w->isVisible() && tipo == QAccessible::Focus) {
        a.fuoco_in_attesa = w;
        a.figlio_in_attesa = evento->child();
        return;
    }
    const bool mostra_o_nasconde = tipo == QAccessible::ObjectShow || tipo == QAccessible::ObjectHide;
    if (w && mostra_o_nasconde && in_pausa) {
        // Every show and hide is held, those a control takes with its container too: the end of the pause compares
        // each control with how it stood before.
        trattieni(*evento);
    } else {
        bool passa = true;
        if (w && mostra_o_nasconde) passa = cambio_proprio(*w, tipo);
        else if (w && !w->isVisible()) passa = false;
        else if (w && e_cursore(tipo)) passa = ha_il_fuoco(*w) && fuoco_detto(*w);
        // Held in a pause, told when it ends.
        if (passa && !(in_pausa && trattieni(*evento))) invia(*evento);
    }
    // A focus taken while hidden is told once the control shows, if it still has it.
    if (tipo == QAccessible::ObjectShow && a.fuoco_in_attesa) {
        auto* atteso = qobject_cast<QWidget*>(a.fuoco_in_attesa.data());
        if (atteso && atteso->isVisible() && atteso == QApplication::focusWidget()) {
            const int figlio = figlio_del_fuoco(*atteso, a.figlio_in_attesa);
            a.fuoco_in_attesa = nullptr;
            QAccessibleEvent fuoco(atteso, QAccessible::Focus);
            fuoco.setChild(figlio);
            if (in_pausa) a.fuoco_tenuto = true;
            else invia(fuoco);
        }
    }
}

// The widgets a container offers a screen reader: its child widgets as Qt offers them, less those hidden.
QList<QWidget*> figli_mostrati(const QWidget& contenitore)
{
    QList<QWidget*> figli;
    for (QObject* o : contenitore.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden() || qobject_cast<QFocusFrame*>(w) || qobject_cast<QMenu*>(w) ||
            w->objectName() == QLatin1String("qt_rubberband") || w->objectName() == QLatin1String("qt_spinbox_lineedit"))
            continue;
        figli << w;
    }
    return figli;
}

// A plain container (a window's body, a panel, a scroll area's viewport) and a titled group: their children are
// the controls shown. The group reads as Qt reads it: named by its title, a check box when it can be ticked, the
// label of the controls in it.
class ContenitoreAccessibile : public QAccessibleWidget {
public:
    explicit ContenitoreAccessibile(QWidget* w) : QAccessibleWidget(w, ruolo(w)) {}

    int childCount() const override { return int(figli_mostrati(*widget()).size()); }
    QAccessibleInterface* child(int indice) const override
    {
        const QList<QWidget*> figli = figli_mostrati(*widget());
        return indice >= 0 && indice < figli.size() ? QAccessible::queryAccessibleInterface(figli.at(indice)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override
    {
        if (!figlio || !figlio->object()) return -1;
        return int(figli_mostrati(*widget()).indexOf(qobject_cast<QWidget*>(figlio->object())));
    }

    QString text(QAccessible::Text quale) const override
    {
        QString testo = QAccessibleWidget::text(quale);
        if (const QGroupBox* g = gruppo(); g && testo.isEmpty()) {
            if (quale == QAccessible::Name) testo = QString(g->title()).remove(QLatin1Char('&'));
            else if (quale == QAccessible::Description) testo = g->toolTip();
        }
        return testo;
    }
    QAccessible::Role role() const override
    {
        if (const QGroupBox* g = gruppo()) return g->isCheckable() ? QAccessible::CheckBox : QAccessible::Grouping;
        return QAccessibleWidget::role();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const QGroupBox* g = gruppo()) {
            s.checkable = g->isCheckable();
            s.checked = g->isChecked();
        }
        return s;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation quali) const override
    {
        auto r = QAccessibleWidget::relations(quali);
        if (const QGroupBox* g = gruppo(); g && (quali & QAccessible::Labelled) && !g->title().isEmpty())
            for (QWidget* figlio : figli_mostrati(*g))
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(figlio)) r.append({i, QAccessible::Labelled});
        return r;
    }
    QStringList actionNames() const override
    {
        const QGroupBox* g = gruppo();
        return g && g->isCheckable() ? QStringList{toggleAction()} : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& azione) override
    {
        if (QGroupBox* g = gruppo(); g && azione == toggleAction()) g->setChecked(!g->isChecked());
        else QAccessibleWidget::doAction(azione);
    }

private:
    static QAccessible::Role ruolo(const QWidget* w) { return qobject_cast<const QGroupBox*>(w) ? QAccessible::Grouping : QAccessible::Client; }
    QGroupBox* gruppo() const { return qobject_cast<QGroupBox*>(widget()); }
};

// A radio button read as Qt reads it, less the titled group it stands in as its label: a screen reader says the
// group as the focus enters it, and would say it again as the button's group ("Tipologia panel. Tipologia.
// Stazione radio button").
class OpzioneAccessibile : public QAccessibleWidget {
public:
    explicit OpzioneAccessibile(QRadioButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) { addControllingSignal(QStringLiteral("toggled(bool)")); }

    QString text(QAccessible::Text quale) const override
    {
        QString testo;
        if (quale == QAccessible::Name) {
            testo = widget()->accessibleName();
            if (testo.isEmpty()) testo = QString(pulsante()->text()).remove(QLatin1Char('&'));
        }
        return testo.isEmpty() ? QAccessibleWidget::text(quale) : testo;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = pulsante()->isChecked();
        s.pressed = pulsante()->isDown();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList azioni;
        if (widget()->isEnabled()) azioni << toggleAction();
        return azioni + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& azione) override
    {
        if (!widget()->isEnabled()) return;
        if (azione == toggleAction() || azione == pressAction()) pulsante()->click();
        else QAccessibleWidget::doAction(azione);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation quali) const override
    {
        auto r = QAccessibleWidget::relations(quali);
        r.removeIf([this](const QPair<QAccessibleInterface*, QAccessible::Relation>& p) {
            const auto* gruppo = p.first ? qobject_cast<const QGroupBox*>(p.first->object()) : nullptr;
            return p.second == QAccessible::Label && gruppo && gruppo->isAncestorOf(widget());
        });
        return r;
    }

private:
    QRadioButton* pulsante() const { return static_cast<QRadioButton*>(widget()); }
};

// A scroll area read as Qt reads it (its view, the bars shown, the corner), with the widgets of the program's own
// that stand beside its view before them: a strip of titles over the rows, which Qt's reading leaves out.
class AreaAccessibile : public QAccessibleWidget {
public:
    explicit AreaAccessibile(QScrollArea* a) : QAccessibleWidget(a, QAccessible::Client) {}

    int childCount() const override { return int(figli().size()); }
    QAccessibleInterface* child(int indice) const override
    {
        const QList<QWidget*> f = figli();
        return indice >= 0 && indice < f.size() ? QAccessible::queryAccessibleInterface(f.at(indice)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override
    {
        if (!figlio || !figlio->object()) return -1;
        return int(figli().indexOf(qobject_cast<QWidget*>(figlio->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!widget()->isVisible()) return nullptr;
        for (QWidget* w : figli())
            if (QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(x, y)) return QAccessible::queryAccessibleInterface(w);
        return nullptr;
    }

private:
    QList<QWidget*> figli() const
    {
        const auto* a = static_cast<const QScrollArea*>(widget());
        QWidget* barre[] = {a->horizontalScrollBar(), a->verticalScrollBar()};
        const auto di_qt = [&](const QWidget* w) {
            return w == a->viewport() || w == a->cornerWidget() || (barre[0] && w == barre[0]->parentWidget()) ||
                   (barre[1] && w == barre[1]->parentWidget());
        };
        QList<QWidget*> f;
        for (QWidget* w : figli_mostrati(*a))
            if (!di_qt(w)) f << w;
        if (a->viewport()) f << a->viewport();
        for (QWidget* barra : barre)
            if (barra && barra->isVisible() && barra->parentWidget()) f << barra->parentWidget();
        if (a->cornerWidget() && a->cornerWidget()->isVisible()) f << a->cornerWidget();
        return f;
    }
};

QAccessibleInterface* interfaccia_propria(const QString& classe, QObject* oggetto)
{
    // Asked at each class from the object's own up: a class of the program's own reaches QWidget's or QGroupBox's,
    // where Qt would give a plain widget's reading or its group's.
    if (classe == QLatin1String("QRadioButton")) {
        auto* b = qobject_cast<QRadioButton*>(oggetto);
        return b ? new OpzioneAccessibile(b) : nullptr;
    }
    if (QAccessibleInterface* menu = interfaccia_di_menu(classe, oggetto)) return menu;
    if (classe == QLatin1String("QScrollArea")) {
        auto* a = qobject_cast<QScrollArea*>(oggetto);
        return a ? new AreaAccessibile(a) : nullptr;
    }
    if (classe != QLatin1String("QWidget") && classe != QLatin1String("QGroupBox")) return nullptr;
    auto* w = qobject_cast<QWidget*>(oggetto);
    return w ? new ContenitoreAccessibile(w) : nullptr;
}

}  // namespace

PausaAnnunci::PausaAnnunci() { ++annunci().pause; }

PausaAnnunci::~PausaAnnunci()
{
    if (--annunci().pause == 0) riprendi();
}

TestoTenuto::TestoTenuto(std::initializer_list<QObject*> oggetti)
{
    for (QObject* o : oggetti)
        if (o && !testo_tenuto(o)) {
            oggetti_.emplace_back(o);
            annunci().testi_tenuti.push_back({o});
        }
}

TestoTenuto::~TestoTenuto()
{
    auto& tenuti = annunci().testi_tenuti;
    for (const QPointer<QObject>& o : oggetti_) {
        const auto t = std::find_if(tenuti.begin(), tenuti.end(), [&o](const Tenuto& x) { return x.oggetto == o; });
        if (t == tenuti.end()) continue;
        const std::optional<QString> prima = t->testo_prima;
        tenuti.erase(t);
        if (!o || !prima || !QAccessible::isActive()) continue;
        // From what the screen reader was last told of it; through the rule, as the control's own change would have
        // come: a pause round the end holds it too.
        const QString* detto = detto_in(annunci().testi_detti, o);
        if (const QString ora = testo_di(o), da = detto ? *detto : *prima; ora != da) {
            QAccessibleTextUpdateEvent e(o, 0, da, ora);
            filtra(&e);
        }
    }
    std::erase_if(tenuti, [](const Tenuto& x) { return !x.oggetto; });
}

FuocoTenuto::FuocoTenuto(QWidget& finestra)
{
    rilascia_fuoco_tenuto();
    Annunci& a = annunci();
    a.finestra_fuoco_tenuto = &finestra;
    auto* fine = new FineFuocoTenuto(qApp);
    qApp->installEventFilter(fine);
    a.fine_fuoco_tenuto = fine;
}

FuocoTenuto::~FuocoTenuto() { rilascia_fuoco_tenuto(); }

void di_a_fine_comando(const QString& testo)
{
    if (testo.isEmpty() || !QAccessible::isActive()) return;
    Annunci& a = annunci();
    a.da_dire = testo;
    ++a.messaggi;
    concludi_messaggio();
}

DettoDopoLaChiusura::DettoDopoLaChiusura(QWidget& finestra)
{
    Annunci& a = annunci();
    a.finestra_che_chiude = &finestra;
    a.chiusura_in_corso = true;
    a.dopo_la_chiusura = false;
}

DettoDopoLaChiusura::~DettoDopoLaChiusura()
{
    Annunci& a = annunci();
    a.chiusura_in_corso = false;
    if (!a.da_dire || !QAccessible::isActive()) {
        a.dopo_la_chiusura = false;
        return;
    }
    // The focus already told outside the window takes it now; else the next focus told outside it does, or, should
    // none come, the control that has the focus a while later.
    if (QWidget* fuoco = QApplication::focusWidget(); fuori_dalla_finestra_chiusa(fuoco) && fuoco_detto(*fuoco)) {
        di_come_avviso(*fuoco, *std::exchange(a.da_dire, std::nullopt));
        return;
    }
    a.dopo_la_chiusura = true;
    aspetta_il_fuoco(fuori_dalla_finestra_chiusa);
}

void letto_col_fuoco(QObject& campo)
{
    auto& letti = annunci().letti_col_fuoco;
    letti.emplace_back(&campo);
    QTimer::singleShot(0, qApp, [p = QPointer<QObject>(&campo)] {
        auto& l = annunci().letti_col_fuoco;
        if (const auto i = std::find(l.begin(), l.end(), p); i != l.end()) l.erase(i);
        std::erase_if(l, [](const QPointer<QObject>& o) { return !o; });
    });
}

QString testo_della_riga(const QAbstractItemView& griglia, const QString& chiave)
{
    const QAbstractItemModel* m = griglia.model();
    int riga = -1;
    for (int r = 0; m && !chiave.isEmpty() && riga < 0 && r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == chiave) riga = r;
    if (riga < 0) return {};
    QStringList celle;
    for (int c = 0; c < m->columnCount(); ++c)
        celle << m->headerData(c, Qt::Horizontal).toString().simplified() + QLatin1Char(' ') + m->index(riga, c).data().toString();
    return QStringLiteral("riga %1 di %2: ").arg(riga + 1).arg(griglia.accessibleName()) + celle.join(QStringLiteral(", "));
}

void dici_la_cella_corrente(QAbstractItemView& vista)
{
    const int figlio = cella_corrente(&vista);
    if (figlio < 0 || !vista.hasFocus() || !QAccessible::isActive()) return;
    if (annunci().ultimo_fuoco == &vista && annunci().ultimo_figlio == figlio) return;
    QAccessibleEvent fuoco(&vista, QAccessible::Focus);
    fuoco.setChild(figlio);
    // Through the rule, as the view's own focus comes: a pause holds it too.
    QAccessible::updateAccessibility(&fuoco);
}

QAccessible::UpdateHandler inoltra_annunci_a(QAccessible::UpdateHandler destinatario)
{
    return std::exchange(annunci().destinatario, destinatario);
}

void annuncia_solo_il_visibile()
{
    static const bool installata = (QAccessible::installFactory(interfaccia_propria), true);
    (void)installata;
    QAccessible::installUpdateHandler(filtra);
}

}  // namespace editors
