// The leave checks of single boxes: a refused box gets its message, is emptied where the editor says so and keeps the focus.
#include "editors/frame/guardia_uscita.h"

#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <algorithm>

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

}  // namespace

GuardiaUscita::GuardiaUscita(FinestraEditore& finestra, std::vector<QWidget*> comandi)
    : QObject(&finestra), finestra_(finestra), comandi_(std::move(comandi))
{
    for (const auto& c : finestra_.descrittore().controlli_uscita)
        if (auto* box = finestra_.findChild<QWidget*>(c.casella)) box->installEventFilter(this);
}

const ControlloUscita* GuardiaUscita::controllo_di(const QObject* box) const
{
    if (!box) return nullptr;
    for (const auto& c : finestra_.descrittore().controlli_uscita)
        if (c.casella == box->objectName()) return &c;
    return nullptr;
}

bool GuardiaUscita::controlla(QWidget& box)
{
    const ControlloUscita* c = controllo_di(&box);
    // A hidden or disabled box holds nothing the author is entering.
    if (!c || !box.isVisible() || !box.isEnabled()) return true;
    QString testo = testo_di(box);
    if (testo.isEmpty()) {
        if (c->se_vuota.isEmpty()) return true;
        imposta_testo(box, c->se_vuota);
        testo = c->se_vuota;
    }
    if (!c->errato || !c->errato(finestra_, testo)) return true;
    in_corso_ = true;
    finestra_.contesto().dialoghi.messaggio(c->messaggio, c->titolo, c->icona);
    if (c->svuota) imposta_testo(box, {});
    box.setFocus(Qt::OtherFocusReason);
    in_corso_ = false;
    return false;
}

bool GuardiaUscita::prima_del_comando()
{
    QWidget* box = in_sospeso_ ? in_sospeso_.data() : finestra_.focusWidget();
    in_sospeso_ = nullptr;
    return !box || !controllo_di(box) || controlla(*box);
}

bool GuardiaUscita::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::FocusOut || in_corso_) return false;
    // The window losing the focus (a message box, another window) or a popup opening is no leaving of the box.
    const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return false;
    auto* box = qobject_cast<QWidget*>(oggetto);
    if (!box) return false;
    // The focus is already the new widget's: a click on a command button checks the box itself when its command
    // runs (a Tab onto the button is a leaving like any other).
    if (motivo == Qt::MouseFocusReason && std::find(comandi_.begin(), comandi_.end(), QApplication::focusWidget()) != comandi_.end()) {
        in_sospeso_ = box;
        return false;
    }
    controlla(*box);
    return false;
}

}  // namespace editors
