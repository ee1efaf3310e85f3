// The window registry and the three switching rules of the menus.
#include "editors/frame/navigazione.h"

#include "base/numeri.h"
#include "editors/frame/alt_non_scrive.h"
#include "editors/frame/annunci_accessibili.h"
#include "editors/frame/casella_accessibile.h"
#include "editors/frame/codici_oggetto.h"
#include "editors/frame/contesto.h"
#include "editors/frame/elenco_accessibile.h"
#include "editors/frame/finestre_accessibili.h"
#include "editors/frame/generale.h"
#include "editors/frame/membri_finestra.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <unordered_map>

namespace editors {
namespace {

std::unordered_map<QString, FabbricaFinestra>& fabbriche()
{
    static std::unordered_map<QString, FabbricaFinestra> tabella;
    return tabella;
}

MembriFinestra* membri(QWidget* finestra) { return dynamic_cast<MembriFinestra*>(finestra); }

// The position box's text as the carried whole metres (an empty box carries 0).
int posizione_della_finestra(QWidget* finestra)
{
    auto* m = membri(finestra);
    QLineEdit* box = m ? m->posizione() : nullptr;
    return box ? static_cast<int>(base::val(box->text())) : 0;
}

// Ctrl+F4 closes the window as the sub-window's own Ctrl+W does: the desktop's key for a window of a document area.
void chiudi_anche_con_ctrl_f4(QMdiSubWindow& sub)
{
    const QList<QKeySequence> chiudi = QKeySequence::keyBindings(QKeySequence::Close);
    const QMenu* menu = sub.systemMenu();
    if (!menu || chiudi.isEmpty()) return;
    for (QAction* a : menu->actions())
        if (a->shortcuts() == chiudi) {
            const QKeySequence ctrl_f4(Qt::CTRL | Qt::Key_F4);
            if (!chiudi.contains(ctrl_f4)) a->setShortcuts(chiudi + QList<QKeySequence>{ctrl_f4});
            return;
        }
}

const QString scelta_treno = QStringLiteral("Form_scelta_treno");
const QString scelta_linea = QStringLiteral("Form_scelta_linea");

}  // namespace

void registra_finestra(const QString& nome_finestra, FabbricaFinestra fabbrica)
{
    fabbriche()[nome_finestra] = std::move(fabbrica);
}

void registra_editor(int codice, FabbricaFinestra fabbrica)
{
    if (const auto* c = cerca_codice_oggetto(codice)) registra_finestra(QString::fromLatin1(c->finestra), std::move(fabbrica));
}

bool finestra_registrata(const QString& nome_finestra) { return fabbriche().count(nome_finestra) > 0; }

QStringList finestre_registrate()
{
    QStringList nomi;
    for (const auto& [nome, fabbrica] : fabbriche()) nomi.append(nome);
    nomi.sort();
    return nomi;
}

Navigazione::Navigazione(Contesto& contesto, QMainWindow* principale, QObject* genitore)
    : QObject(genitore), contesto_(contesto), principale_(principale)
{
    // Before any window is built, as the readings below: a window met once keeps the reading it was first given.
    il_fuoco_resta_al_controllo();
    alt_con_lettera_non_scrive();
    // Before any window is built: a list met once keeps the reading it was first given.
    nomina_gli_elenchi_per_quello_che_sono();
    leggi_le_caselle_per_intero();
    annuncia_solo_il_visibile();
}

Navigazione::~Navigazione()
{
    for (auto& a : aperte_)
        if (a.ospite) a.ospite->removeEventFilter(this);
}

QWidget* Navigazione::aperta(const QString& nome_finestra) const
{
    for (const auto& a : aperte_)
        if (a.nome == nome_finestra && a.finestra) return a.finestra;
    return nullptr;
}

std::vector<QWidget*> Navigazione::finestre_aperte() const
{
    std::vector<QWidget*> elenco;
    for (const auto& a : aperte_)
        if (a.finestra) elenco.push_back(a.finestra);
    return elenco;
}

QString Navigazione::nome_di(const QWidget& finestra) const
{
    for (const auto& a : aperte_)
        if (a.finestra == &finestra) return a.nome;
    return finestra.objectName();
}

QWidget* Navigazione::mostra(const QString& nome_finestra)
{
    for (const auto& a : aperte_) {
        if (a.nome != nome_finestra || !a.finestra) continue;
        a.ospite->show();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(a.ospite.data()); sub && contesto_.area)
            contesto_.area->setActiveSubWindow(sub);
        a.ospite->raise();
        return a.finestra;
    }
    auto trovata = fabbriche().find(nome_finestra);
    if (trovata == fabbriche().end()) {
        contesto_.dialoghi.messaggio(QString::fromUtf8(testo_editor_non_disponibile), QStringLiteral("Editor"),
                                     base::IconaMessaggio::informazione);
        return nullptr;
    }
    QWidget* finestra = trovata->second(contesto_);
    if (!finestra) return nullptr;
    if (finestra->objectName().isEmpty()) finestra->setObjectName(nome_finestra);
    nomina_caselle_degli_elenchi(*finestra);
    elenchi_aperti_interi(*finestra);
    QWidget* ospite = finestra;
    if (contesto_.area) {
        // The host sizes itself to the window's layout hint, which is smaller than the size the window
        // set for itself at load: without this a small window opens too narrow for its caption.
        const QSize voluta = finestra->testAttribute(Qt::WA_Resized) ? finestra->size() : QSize();
        auto* sub = contesto_.area->addSubWindow(finestra);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // The frame is no stop of Tab: reached at the wrap of the window's round it passes the focus on to the
        // control after it and then takes the focus event for itself, so a screen reader would say the window's
        // title, not the control that has the focus. A click on it still activates the window.
        sub->setFocusPolicy(Qt::ClickFocus);
        chiudi_anche_con_ctrl_f4(*sub);
        if (voluta.isValid()) {
            const QSize cornice = sub->sizeHint() - finestra->sizeHint();  // title bar and borders
            sub->resize(sub->size().expandedTo(voluta + cornice));
        }
        ospite = sub;
    } else {
        finestra->setAttribute(Qt::WA_DeleteOnClose);
    }
    aperte_.push_back({nome_finestra, finestra, ospite});
    ospite->installEventFilter(this);
    // Only the registry is tidied here: a window destroyed with the main window must not touch its bar.
    connect(ospite, &QObject::destroyed, this, [this](QObject* o) {
        std::erase_if(aperte_, [o](const Aperta& a) { return a.ospite == o || !a.finestra; });
        // Once the window is gone (its controls pass the focus among themselves as they go).
        QTimer::singleShot(0, this, [this] { fuoco_dopo_la_chiusura(); });
    });
    // The first control is chosen before the host shows: shown first, the host would give the focus to the first of
    // its chain, a hidden key box too, and a screen reader would say that box before the control that has the focus.
    prepara_tastiera(*finestra);
    // The main window's bar goes before the window shows: the window takes its size once, at its first show, from
    // the room of the document area, which the bar's going makes taller.
    aggiorna_barra_principale();
    ospite->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(ospite)) contesto_.area->setActiveSubWindow(sub);
    return finestra;
}

void Navigazione::chiudi(QWidget& finestra)
{
    QPointer<QWidget> ospite;
    for (const auto& a : aperte_)
        if (a.finestra == &finestra) ospite = a.ospite;
    if (!ospite) ospite = &finestra;
    // Out of the registry first: nothing may reach a window that is going away.
    togli(ospite);
    ospite->removeEventFilter(this);
    ospite->close();
}

void Navigazione::fuoco_dopo_la_chiusura()
{
    if (const QWidget* fuoco = QApplication::focusWidget(); fuoco && fuoco->isVisible()) return;
    if (!contesto_.area || !contesto_.area->isVisible()) return;
    // The window that stays active has its own control take the focus again; with none, the main window's first
    // control Tab reaches does (the document area would keep Tab and tell a screen reader nothing more), and the
    // area only where the main window has no such control.
    QWidget* destinazione = contesto_.area;
    if (const QMdiSubWindow* attiva = contesto_.area->activeSubWindow(); attiva && attiva->widget()) {
        destinazione = attiva->widget()->focusWidget() ? attiva->widget()->focusWidget() : attiva->widget();
    } else if (QWidget* primo = primo_controllo_fuori_dall_area()) {
        destinazione = primo;
    }
    destinazione->setFocus(Qt::OtherFocusReason);
}

QWidget* Navigazione::primo_controllo_fuori_dall_area() const
{
    QWidget* principale = contesto_.area->window();
    for (QWidget* c = principale->nextInFocusChain(); c && c != principale; c = c->nextInFocusChain())
        if (c != contesto_.area && !contesto_.area->isAncestorOf(c) && c->isVisible() && c->isEnabled()
            && (c->focusPolicy() & Qt::TabFocus))
            return c;
    return nullptr;
}

void Navigazione::togli(QObject* ospite)
{
    std::erase_if(aperte_, [ospite](const Aperta& a) { return a.ospite == ospite || !a.finestra; });
    aggiorna_barra_principale();
}

bool Navigazione::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::Close) togli(oggetto);
    return QObject::eventFilter(oggetto, evento);
}

void Navigazione::aggiorna_barra_principale()
{
    // A child window's own bar stands in place of the main window's: the main
    // tree is in reach only while no child window is open.
    if (!principale_) return;
    principale_->menuBar()->setVisible(finestre_aperte().empty());
    // The document area takes its new room now, not at the next turn of the event loop.
    if (QLayout* strato = principale_->layout()) strato->activate();
}

QString Navigazione::finestra_del_codice(int codice) const
{
    const auto* c = cerca_codice_oggetto(codice);
    return c ? QString::fromLatin1(c->finestra) : QString();
}

void Navigazione::apri_editor_con_verifica(int codice)
{
    const auto* c = cerca_codice_oggetto(codice);
    if (!c) return;
    const bool serve_treno = c->chiave == ChiaveOggetto::treno;
    const std::int64_t id = serve_treno ? contesto_.stato.idtreno : contesto_.stato.idlinea;
    if (id == 0) {
        contesto_.stato.cosa_apro = codice;
        mostra(serve_treno ? scelta_treno : scelta_linea);
    } else {
        mostra(QString::fromLatin1(c->finestra));
    }
}

void Navigazione::passa_a_editor(QWidget& da, const QString& destinazione)
{
    contesto_.stato.posizione_da_visualizzare = posizione_della_finestra(&da);
    chiudi(da);
    mostra(destinazione);
}

void Navigazione::passa_a_editor_con_verifica(QWidget& da, int codice)
{
    chiudi(da);
    apri_editor_con_verifica(codice);
}

void Navigazione::apri_editor_oggetto()
{
    if (!contesto_.stato.cosa_apro) return;
    const auto* c = cerca_codice_oggetto(*contesto_.stato.cosa_apro);
    // Only codes a menu names have an editor to open (201 has none).
    if (!c || !c->voce_menu) return;
    mostra(QString::fromLatin1(c->finestra));
}

void Navigazione::imposta_flag(FlagVoce flag)
{
    auto& s = contesto_.stato;
    switch (flag) {
    case FlagVoce::nessuno: break;
    case FlagVoce::nuova_linea_si: s.nuova_linea = true; break;
    case FlagVoce::nuova_linea_no: s.nuova_linea = false; break;
    case FlagVoce::nuovo_treno_si: s.nuovo_treno = true; break;
    case FlagVoce::nuovo_treno_no: s.nuovo_treno = false; break;
    }
}

void Navigazione::esegui_voce(const VoceMenu& voce, RegolaMenu regola, QWidget* finestra)
{
    const QString nome = QString::fromLatin1(voce.nome);
    if (auto* m = membri(finestra); m && m->gestisci_voce(nome)) return;
    const bool dal_principale = regola == RegolaMenu::principale || !finestra;
    switch (voce.azione) {
    case AzioneVoce::sottomenu:
    case AzioneVoce::separatore:
    case AzioneVoce::comando:
        break;
    case AzioneVoce::editore:
        if (dal_principale)
            apri_editor_con_verifica(voce.codice);
        else if (regola == RegolaMenu::passa_a_editor)
            passa_a_editor(*finestra, finestra_del_codice(voce.codice));
        else
            passa_a_editor_con_verifica(*finestra, voce.codice);
        break;
    case AzioneVoce::finestra: {
        const QString destinazione = QString::fromLatin1(voce.finestra);
        if (dal_principale) {
            imposta_flag(voce.flag);
            mostra(destinazione);
        } else if (regola == RegolaMenu::passa_a_editor) {
            imposta_flag(voce.flag);
            passa_a_editor(*finestra, destinazione);
        } else {
            chiudi(*finestra);
            imposta_flag(voce.flag);
            mostra(destinazione);
        }
        break;
    }
    case AzioneVoce::cambia_treno: {
        if (dal_principale) break;
        contesto_.stato.posizione_da_visualizzare = posizione_della_finestra(finestra);
        // A second window of a code is not the code table's: it names its own code.
        const auto* c = cerca_finestra_oggetto(nome_di(*finestra));
        if (const auto* m = membri(finestra); !c && m) c = cerca_codice_oggetto(m->codice_oggetto());
        chiudi(*finestra);
        if (c) contesto_.stato.cosa_apro = c->codice;
        mostra(scelta_treno);
        break;
    }
    case AzioneVoce::uscita:
        if (dal_principale) {
            if (principale_) principale_->close();
            break;
        }
        if (regola == RegolaMenu::passa_a_editor) contesto_.stato.posizione_da_visualizzare = 0;
        chiudi(*finestra);
        break;
    case AzioneVoce::file_scenari: contesto_.azioni.mostra_file_scenari(); break;
    case AzioneVoce::istruzioni: contesto_.azioni.mostra_istruzioni(); break;
    case AzioneVoce::informazioni: contesto_.azioni.mostra_informazioni(); break;
    }
}

std::unordered_map<QString, QAction*> Navigazione::installa_barra(QMenuBar& barra, QWidget& finestra, RegolaMenu regola,
                                                                   const OpzioniBarra& opzioni)
{
    QPointer<QWidget> custode(&finestra);
    const QStringList con_verifica = opzioni.voci_con_verifica;
    auto azioni = costruisci_barra(barra, barra_editore, opzioni, [this, custode, regola, con_verifica](const VoceMenu& voce) {
        if (!custode) return;
        const bool verifica = con_verifica.contains(QString::fromLatin1(voce.nome));
        esegui_voce(voce, verifica ? RegolaMenu::con_verifica : regola, custode);
    });
    // The line, settings and train windows have no train to change.
    if (regola == RegolaMenu::con_verifica) azioni.at(QStringLiteral("menu_treno"))->setEnabled(false);
    return azioni;
}

void Navigazione::aggiorna_finestre_aperte()
{
    std::vector<QPointer<QWidget>> elenco;
    for (const auto& a : aperte_) elenco.emplace_back(a.finestra);
    for (auto& f : elenco) {
        auto* m = f ? membri(f) : nullptr;
        if (!m) continue;
        m->aggiornagriglia();
        if (f) m->posizione_Change();
    }
}

void Navigazione::scrivi_posizione_finestre(const QString& testo)
{
    std::vector<QPointer<QWidget>> elenco;
    for (const auto& a : aperte_) elenco.emplace_back(a.finestra);
    for (auto& f : elenco) {
        auto* m = f ? membri(f) : nullptr;
        if (QLineEdit* box = m ? m->posizione() : nullptr) box->setText(testo);
    }
}

}  // namespace editors
