// The leave checks of single boxes: a refused box gets its message, is emptied where the editor says so and keeps the
// focus once; a text the window showed, a second leaving with the same text and a move to a command never trap it.
#include "editors/frame/guardia_uscita.h"

#include "editors/frame/annunci_accessibili.h"
#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/generale.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace editors {

namespace {

QString testo_di(const QWidget& box)
{
    if (auto* l = qobject_cast<const QLineEdit*>(&box)) return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(&box)) return c->currentText();
    return {};
}

void imposta_testo(QWidget& box, const QString& testo)
{
    if (auto* l = qobject_cast<QLineEdit*>(&box)) l->setText(testo);
    else if (auto* c = qobject_cast<QComboBox*>(&box)) c->setCurrentText(testo);
}

QLineEdit* riga_di(QWidget& box)
{
    if (auto* l = qobject_cast<QLineEdit*>(&box)) return l;
    if (auto* c = qobject_cast<QComboBox*>(&box)) return c->lineEdit();
    return nullptr;
}

}  // namespace

GuardiaUscita::GuardiaUscita(FinestraEditore& finestra, std::vector<QWidget*> comandi)
    : QObject(&finestra), finestra_(finestra), comandi_(std::move(comandi))
{
    const auto& controlli = finestra_.descrittore().controlli_uscita;
    caselle_.reserve(controlli.size());
    for (const auto& c : controlli) {
        auto* box = finestra_.findChild<QWidget*>(c.casella);
        if (!box) continue;
        box->installEventFilter(this);
        caselle_.push_back({box, &c, testo_di(*box), false});
        // Any change of the text, by the author or the window, makes a new text to judge.
        if (QLineEdit* riga = riga_di(*box))
            connect(riga, &QLineEdit::textChanged, this, [this, i = caselle_.size() - 1] { caselle_[i].rifiutata = false; });
    }
}

void GuardiaUscita::ricorda_mostrati()
{
    for (auto& c : caselle_) {
        if (!c.box) continue;
        // A text the author typed is still the author's when a load or a new object leaves it in its box (a list that
        // keeps its text across loads): only what the window put there itself, from a row or a default, is its own.
        // Setting a text clears the line's mark of typing; typing sets it.
        const QLineEdit* riga = riga_di(*c.box);
        if (!riga || !riga->isModified()) c.mostrato = testo_di(*c.box);
        c.rifiutata = false;
    }
    in_sospeso_.clear();
}

GuardiaUscita::Casella* GuardiaUscita::casella_di(const QObject* box)
{
    for (auto& c : caselle_)
        if (c.box == box) return &c;
    return nullptr;
}

bool GuardiaUscita::controlla(Casella& c, bool per_comando)
{
    QWidget& box = *c.box;
    const ControlloUscita& k = *c.controllo;
    // A hidden or disabled box holds nothing the author is entering, unless a store reads it all the same.
    const bool fuori_vista = per_comando && k.anche_nascosta ? box.isHidden() : !box.isVisible();
    if (fuori_vista || !box.isEnabled()) return true;
    QString testo = testo_di(box);
    if (testo.isEmpty() && !k.se_vuota.isEmpty()) {
        imposta_testo(box, k.se_vuota);
        testo = k.se_vuota;
    }
    if (testo == c.mostrato) return true;
    if (c.rifiutata && !per_comando) return true;
    if (!k.errato || !k.errato(finestra_, testo)) return true;
    in_corso_ = true;
    finestra_.contesto().dialoghi.messaggio(k.messaggio, k.titolo, k.icona);
    // Emptied while another control holds the focus, the box would be taken by a screen reader for the focus with
    // no word, and the focus that comes back to it found no news: its empty text is read with that focus.
    if (k.svuota && QApplication::focusWidget() != &box) letto_col_fuoco(box);
    if (k.svuota) imposta_testo(box, {});
    c.rifiutata = true;
    box.setFocus(Qt::OtherFocusReason);
    in_corso_ = false;
    return false;
}

bool GuardiaUscita::prima_del_comando()
{
    std::vector<QPointer<QWidget>> da_vedere = std::exchange(in_sospeso_, {});
    da_vedere.insert(da_vedere.begin(), finestra_.focusWidget());
    for (const auto& box : da_vedere)
        if (Casella* c = box ? casella_di(box) : nullptr; c && !controlla(*c, true)) return false;
    // Whatever way the author came to the command, a box the author changed is judged before it is stored: a text
    // refused once and left as it was, or one whose leaving never ran (an empty box holds nothing to refuse).
    for (auto& c : caselle_)
        if (c.box && (c.rifiutata || !testo_di(*c.box).isEmpty()) && !controlla(c, true)) return false;
    return true;
}

bool GuardiaUscita::verso_la_navigazione(const QWidget* nuovo) const
{
    if (!nuovo || !finestra_.isAncestorOf(nuovo)) return true;
    if (auto* b = qobject_cast<const QAbstractButton*>(nuovo))
        return !b->isCheckable() && std::find(comandi_.begin(), comandi_.end(), nuovo) == comandi_.end();
    return qobject_cast<const QAbstractItemView*>(nuovo) || qobject_cast<const QScrollBar*>(nuovo) || qobject_cast<const QMenuBar*>(nuovo);
}

bool GuardiaUscita::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (in_corso_ || !lascia_il_controllo(*evento)) return false;
    const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
    Casella* c = casella_di(oggetto);
    if (!c) return false;
    // Left for a store that is about to run: its check comes with the command's, once.
    if (evento->type() == uscita_per_comando()) {
        in_sospeso_.emplace_back(c->box);
        return false;
    }
    // The focus is already the new widget's. A click on a command button checks the box when its command runs (a
    // Tab onto the button is a leaving like any other); a move about the window stores nothing and holds no one.
    QWidget* nuovo = QApplication::focusWidget();
    const bool clic_su_comando = motivo == Qt::MouseFocusReason && std::find(comandi_.begin(), comandi_.end(), nuovo) != comandi_.end();
    if (clic_su_comando || verso_la_navigazione(nuovo)) {
        in_sospeso_.emplace_back(c->box);
        return false;
    }
    controlla(*c, false);
    return false;
}

}  // namespace editors
