// What a screen reader follows as windows open from the menus by keys and as a list's drop-down opens and closes: it
// stands at the control that has the focus, told last and once, and hears what the keys then do in it.
#include "editors/frame/navigazione.h"

#include "ascolto_lettore.h"
#include "posto_lettore.h"
#include "lettura_tab.h"
#include "programma_con_treno.h"
#include "../supporto/dialogo_file_prova.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using prova::PostoLettore;
using prova::EventoPosto;

void lascia_andare()
{
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// A key as the keyboard gives it: to the window that holds the system's keyboard focus, a menu's or a drop-down's too.
void premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier)
{
    QWindow* w = QGuiApplication::focusWindow();
    ASSERT_TRUE(w) << "no window has the keyboard";
    QTest::keyClick(w, tasto, modificatori);
    lascia_andare();
}

// As a menu or a drop-down closes, the window system gives the keyboard back to the main window: the test's platform
// does not, so it is done here as the desktop's does it.
void tastiera_alla_principale(QMainWindow& principale)
{
    principale.windowHandle()->requestActivate();
    lascia_andare();
}

// The menus from the bar down to the one that holds `voce`, the bar's own first; none when the bar does not reach it.
bool via_per(const QList<QAction*>& voci, const QAction* voce, std::vector<QMenu*>& via)
{
    for (QAction* a : voci) {
        QMenu* m = a->menu();
        if (!m || !a->isVisible()) continue;
        via.push_back(m);
        if (m->actions().contains(voce) || via_per(m->actions(), voce, via)) return true;
        via.pop_back();
    }
    return false;
}

// The entry chosen by keys alone: Alt, Right to its menu on the bar, Down to open it, Down to each entry on the way,
// Right into a submenu, Return on the entry.
void scegli_dal_menu(QMenuBar& barra, const QString& nome_voce)
{
    QAction* voce = nullptr;
    for (QAction* a : barra.findChildren<QAction*>(nome_voce))
        if (!a->menu()) voce = a;
    ASSERT_TRUE(voce) << nome_voce.toStdString();
    std::vector<QMenu*> menu;
    ASSERT_TRUE(via_per(barra.actions(), voce, menu)) << nome_voce.toStdString();
    premi(Qt::Key_Alt);
    for (int i = 0; i < 20 && barra.activeAction() != menu.front()->menuAction(); ++i) premi(Qt::Key_Right);
    ASSERT_EQ(barra.activeAction(), menu.front()->menuAction()) << "Alt and Right reach " << menu.front()->title().toStdString();
    premi(Qt::Key_Down);
    for (std::size_t livello = 0; livello < menu.size(); ++livello) {
        const bool ultimo = livello + 1 == menu.size();
        QAction* prossima = ultimo ? voce : menu[livello + 1]->menuAction();
        for (int i = 0; i < 60 && menu[livello]->activeAction() != prossima; ++i) premi(Qt::Key_Down);
        ASSERT_EQ(menu[livello]->activeAction(), prossima) << "Down reaches " << prossima->text().toStdString();
        premi(ultimo ? Qt::Key_Return : Qt::Key_Right);
    }
}

// Whether the screen reader's object `id` is `o` or stands inside it.
bool dentro(QAccessible::Id id, const QObject* o)
{
    for (QAccessibleInterface* i = QAccessible::accessibleInterface(id); i; i = i->parent())
        if (i->object() == o) return true;
    return false;
}

class AnnuncioFinestre : public prova::ProgrammaConTreno {
protected:
    void SetUp() override
    {
        ProgrammaConTreno::SetUp();
        if (HasFatalFailure()) return;
        // A second train: a chooser's list has a value for Down to go to.
        ASSERT_TRUE(prova.finestra->archivio().esegui(
            QStringLiteral("INSERT INTO Treno (idtreno, n_treno, idlinea, mezzo_di_trazione) VALUES (2, '2347', 1, 'E 464')")));
        prova.finestra->ripristino().conferma_modifica();
        tastiera_alla_principale(*prova.finestra);
    }

    // The window of `finestra` opened by keys through the main bar's `voce`, the keyboard back with the main window.
    QWidget* apri(const char* voce, const char* finestra, bool scelti)
    {
        auto& stato = prova.finestra->stato();
        if (scelti) prova.scegli_linea_e_treno();
        else stato.idtreno = 0;
        stato.posizione_da_visualizzare = 1000;
        scegli_dal_menu(*prova.finestra->menuBar(), QLatin1String(voce));
        if (::testing::Test::HasFatalFailure()) return nullptr;
        tastiera_alla_principale(*prova.finestra);
        return prova.finestra->contesto().navigazione->aperta(QLatin1String(finestra));
    }
    void chiudi(QWidget* w)
    {
        prova.finestra->contesto().navigazione->chiudi(*w);
        tastiera_alla_principale(*prova.finestra);
    }

    // Since the last take: the screen reader stands at the control that has the focus, told last by name, with no
    // window told active after it, and finds that control again when it looks for the focused one at a key.
    void sta_al_fuoco(PostoLettore& lettore, const char* dopo)
    {
        SCOPED_TRACE(dopo);
        QWidget* fuoco = QApplication::focusWidget();
        ASSERT_TRUE(fuoco);
        const QAccessible::Id atteso = PostoLettore::di(fuoco);
        const std::vector<EventoPosto> eventi = lettore.prendi();
        std::size_t ultimo_fuoco = eventi.size();
        for (std::size_t i = 0; i < eventi.size(); ++i)
            if (eventi[i].tipo == EventoPosto::Tipo::fuoco) ultimo_fuoco = i;
        ASSERT_LT(ultimo_fuoco, eventi.size()) << "no focus told";
        EXPECT_EQ(PostoLettore::descrivi(eventi[ultimo_fuoco].chi).toStdString(), PostoLettore::descrivi(atteso).toStdString());
        EXPECT_FALSE(eventi[ultimo_fuoco].nome.trimmed().isEmpty());
        EXPECT_EQ(std::count_if(eventi.begin(), eventi.end(), [atteso](const EventoPosto& e) { return e.tipo == EventoPosto::Tipo::fuoco && e.chi == atteso; }), 1)
            << "the control is told once";
        for (std::size_t i = ultimo_fuoco + 1; i < eventi.size(); ++i)
            EXPECT_FALSE(eventi[i].tipo == EventoPosto::Tipo::attiva) << "told active after the focus: " << PostoLettore::descrivi(eventi[i].chi).toStdString();
        EXPECT_EQ(PostoLettore::descrivi(lettore.posto()).toStdString(), PostoLettore::descrivi(atteso).toStdString());
        lettore.tasto();
        EXPECT_EQ(PostoLettore::descrivi(lettore.posto()).toStdString(), PostoLettore::descrivi(atteso).toStdString())
            << "what the screen reader finds focused from its window at a key";
    }
};

}  // namespace

// Each window opened from the main bar by keys, as the desktop gives the keyboard back to the main window once the
// menu closes: the screen reader is left at the control with the focus, not at the main window ("Editor frame.").
TEST_F(AnnuncioFinestre, UnaFinestraApertaDalMenuLasciaIlLettoreAlControllo)
{
    const struct {
        const char* voce;
        const char* finestra;
        bool scelti;  // the line and the train chosen: else an object editor opens its chooser first
    } casi[] = {
        {"menu_linea_dati_generali", "Form_linea", true},         // Tabella Linea
        {"menu_treno_dati_generali", "Form_treno_modificato", true},  // Tabella Treni
        {"menu_montagna", "Form_scelta_treno", false},             // Ricerca treno
        {"menu_velocita", "Form_velocita_limite", true},
        {"menu_montagna", "Form_mont", true},                      // Gallerie
        {"menu_stazioni", "Form_stazioni", true},
        {"menu_sg", "Form_segnali", true},                         // Segnali luminosi
        {"menu_importa", "Form_importa", true},
    };
    PostoLettore lettore;
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        lettore.prendi();
        QWidget* w = apri(caso.voce, caso.finestra, caso.scelti);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->isAncestorOf(QApplication::focusWidget()));
        sta_al_fuoco(lettore, "aperta");
        chiudi(w);
    }
}

// A list's drop-down opened and closed by keys: as it opens the screen reader stands in its entries; once closed, at
// the list, and Down there tells the list's new value to the list the screen reader stands at.
TEST_F(AnnuncioFinestre, LaTendinaDiUnElencoLasciaIlLettoreAllElenco)
{
    const struct {
        const char* voce;
        const char* finestra;
        bool scelti;
        const char* prima;  // the control reached by Tab and pressed first, that shows the list
        Qt::Key tasto;      // the key that presses it
        const char* elenco;
    } casi[] = {
        {"menu_montagna", "Form_scelta_treno", false, nullptr, {}, "Combotreno"},      // Ricerca treno: a list with an edit field
        {"menu_treno_dati_generali", "Form_treno_modificato", true, "DBGrid1", Qt::Key_Return, "Combo1"},  // Tabella Treni
        {"menu_fiume_strada", "Form_fiume", true, "Nuovo", Qt::Key_Space, "Combofiume"},  // a list without an edit field
        {"menu_sg", "Form_segnali", true, "Nuovo", Qt::Key_Space, "Combo_permissivo_sx"},  // Segnali luminosi
    };
    PostoLettore lettore;
    const auto tab_fino_a = [](QWidget* meta) {
        for (int i = 0; i < 80 && prova::fuoco() != meta; ++i) premi(Qt::Key_Tab);
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        QWidget* w = apri(caso.voce, caso.finestra, caso.scelti);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(w);
        if (caso.prima) {
            auto* prima = w->findChild<QWidget*>(QLatin1String(caso.prima));
            ASSERT_TRUE(prima);
            tab_fino_a(prima);
            ASSERT_EQ(prova::fuoco(), prima) << "Tab reaches " << caso.prima;
            premi(caso.tasto);
        }
        auto* elenco = w->findChild<QComboBox*>(QLatin1String(caso.elenco));
        ASSERT_TRUE(elenco);
        ASSERT_GE(elenco->count(), 2);
        tab_fino_a(elenco);
        ASSERT_EQ(prova::fuoco(), elenco) << "Tab reaches the list";
        elenco->setCurrentIndex(0);
        lascia_andare();
        lettore.prendi();

        premi(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(elenco->view()->isVisible()) << "Alt+Down opens the drop-down";
        EXPECT_TRUE(dentro(lettore.posto(), elenco->view())) << "open, the screen reader stands at " << PostoLettore::descrivi(lettore.posto()).toStdString();
        premi(Qt::Key_Escape);
        ASSERT_FALSE(elenco->view()->isVisible());
        tastiera_alla_principale(*prova.finestra);
        sta_al_fuoco(lettore, "chiusa");

        premi(Qt::Key_Down);
        EXPECT_EQ(elenco->currentIndex(), 1);
        QWidget* fuoco = QApplication::focusWidget();
        bool detto = false;
        for (const EventoPosto& e : lettore.prendi())
            detto = detto || (e.tipo == EventoPosto::Tipo::testo && (e.oggetto == elenco || (e.oggetto && e.oggetto == elenco->lineEdit())));
        EXPECT_TRUE(detto) << "the new value is told";
        lettore.tasto();
        EXPECT_EQ(PostoLettore::descrivi(lettore.posto()).toStdString(), PostoLettore::descrivi(PostoLettore::di(fuoco)).toStdString())
            << "the screen reader stands at the list whose value Down changed";
        chiudi(w);
    }
}

// The import window, in both its states, walked with Tab and Shift+Tab: the focus stays on its one command, and the
// screen reader with it; also when it stands at the main window as the key comes, and looks for the focused object
// from there: it finds the command, not the window round it.
TEST_F(AnnuncioFinestre, TabNellaFinestraDiImportazioneRestaAiSuoiControlli)
{
    PostoLettore lettore;
    for (const bool file_scelti : {false, true}) {
        SCOPED_TRACE(file_scelti ? "file scelti" : "in attesa dei file");
        QWidget* w = apri("menu_importa", "Form_importa", true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(w);
        if (file_scelti) {
            for (const char* nome : {"varsorgente", "varsorgente_treno"}) w->findChild<QLineEdit*>(QLatin1String(nome))->setText(QStringLiteral("x"));
            premi(Qt::Key_Tab);
        }
        const char* comando = file_scelti ? "Command1" : "Command2";
        for (const bool alla_principale : {false, true})
            for (const Qt::KeyboardModifiers tasti : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)})
                for (int i = 0; i < 3; ++i) {
                    if (alla_principale) lettore.come_se_attiva(prova.finestra.get());
                    premi(Qt::Key_Tab, tasti);
                    QWidget* fuoco = QApplication::focusWidget();
                    ASSERT_TRUE(fuoco && w->isAncestorOf(fuoco)) << "Tab leaves the window for " << prova::nome_di(fuoco).toStdString();
                    EXPECT_EQ(fuoco->objectName().toStdString(), comando);
                    lettore.tasto();
                    EXPECT_EQ(PostoLettore::descrivi(lettore.posto()).toStdString(), PostoLettore::descrivi(PostoLettore::di(fuoco)).toStdString())
                        << (alla_principale ? "from the main window" : "");
                }
        chiudi(w);
    }
}

// A message and a window of its own (as the manual is) shown over the main window and closed by keys, as the desktop
// gives the keyboard back: the screen reader hears the closed window lose the activation and then the control that
// has the focus again, with no activation of the main window, which it said as "Editor frame." and every panel down
// to the control before the control.
TEST_F(AnnuncioFinestre, UnaFinestraChiusaRidaIlLettoreAlControlloSenzaLaPrincipale)
{
    const struct {
        const char* caso;
        bool messaggio;  // a message box waiting for OK; else a window of its own, gone as it closes
    } casi[] = {
        {"messaggio", true},
        {"finestra propria", false},
    };
    QWidget* w = apri("menu_linea_dati_generali", "Form_linea", true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(w);
    QWidget* fuoco = QApplication::focusWidget();
    ASSERT_TRUE(w->isAncestorOf(fuoco));
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        PostoLettore lettore;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Tabella Linea"), QStringLiteral("Non è possibile inserire un record vuoto !"),
                        QMessageBox::Ok, prova.finestra.get());
        QPointer<QWidget> propria = new QWidget(nullptr, Qt::Window);
        propria->setAttribute(Qt::WA_DeleteOnClose);
        bool chiusa = false;
        QTimer::singleShot(0, [&] {
            lascia_andare();
            lettore.prendi();
            if (caso.messaggio) premi(Qt::Key_Return);
            else propria->close();
            chiusa = true;
        });
        if (caso.messaggio) {
            box.exec();
        } else {
            propria->show();
            propria->windowHandle()->requestActivate();
            ASSERT_TRUE(QTest::qWaitFor([&] { return chiusa; }, 5000));
            // Gone before the desktop gives the keyboard back.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(propria);
        }
        delete propria;
        ASSERT_TRUE(chiusa);
        tastiera_alla_principale(*prova.finestra);
        EXPECT_EQ(QApplication::focusWidget(), fuoco);
        const std::vector<EventoPosto> eventi = lettore.prendi();
        QStringList attivate;
        for (const EventoPosto& e : eventi)
            if (e.tipo == EventoPosto::Tipo::attiva) attivate << PostoLettore::descrivi(e.chi);
        EXPECT_EQ(attivate.join(QLatin1Char('\n')).toStdString(), "") << "told active as the window closed";
        ASSERT_FALSE(eventi.empty());
        EXPECT_EQ(eventi.back().tipo, EventoPosto::Tipo::fuoco);
        EXPECT_EQ(PostoLettore::descrivi(eventi.back().chi).toStdString(), PostoLettore::descrivi(PostoLettore::di(fuoco)).toStdString());
        EXPECT_TRUE(prova.finestra->isActiveWindow());
    }
    chiudi(w);
}

// A question over the main window, answered by keys, and the window it asked for closed after it, as Uscita does: the
// screen reader is never told the main window stopped being active, so that it hears the focus in it afterwards, in
// the document area and in the next window opened (told inactive and never told back, it took every focus there for
// one of a window in the background, and said none).
TEST_F(AnnuncioFinestre, DopoUnaDomandaLaPrincipaleRestaAttivaPerIlLettore)
{
    QWidget* w = apri("menu_treno_dati_generali", "Form_treno_modificato", true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(w);
    PostoLettore lettore;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Dati Treno"), QStringLiteral("Salvare le modifiche apportate ai dati del treno?"),
                    QMessageBox::Yes | QMessageBox::No, prova.finestra.get());
    bool risposto = false;
    QTimer::singleShot(0, [&] {
        lascia_andare();
        premi(Qt::Key_Tab);
        premi(Qt::Key_Space);
        risposto = true;
    });
    box.exec();
    ASSERT_TRUE(risposto);
    tastiera_alla_principale(*prova.finestra);
    chiudi(w);
    const QAccessible::Id principale = PostoLettore::di(prova.finestra.get());
    const std::vector<EventoPosto> eventi = lettore.prendi();
    bool domanda = false;
    for (const EventoPosto& e : eventi) {
        domanda = domanda || (e.tipo == EventoPosto::Tipo::attiva && e.oggetto == &box);
        EXPECT_FALSE(e.tipo == EventoPosto::Tipo::disattiva && e.chi == principale) << "the main window told inactive";
    }
    EXPECT_TRUE(domanda) << "the question told active as it came";
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(prova.finestra.get())->state().active);
}

// A message over the main window closed by keys, the main window holding no control with the focus (the menu bar the
// keys left it on, which tells nothing): the screen reader hears where the author is, the window's title and the key
// to its menus, as a notification of the window's, and nothing is added that Tab would reach. With a window open in
// it, the focus that comes back tells it, and nothing more is said; with none, and no control focused as the message
// showed, the focus comes back to the drive list of the band, the main window's first control, which tells it.
TEST_F(AnnuncioFinestre, UnMessaggioSullaPrincipaleSenzaFuocoDiceDoveSiE)
{
    const struct {
        const char* caso;
        bool barra;       // the menu bar holds the focus as the message shows
        bool finestra;    // a window is open in the main window
    } casi[] = {
        {"nessun controllo", false, false},
        {"barra dei menu", true, false},
        {"finestra aperta", false, true},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        QWidget* w = caso.finestra ? apri("menu_linea_dati_generali", "Form_linea", true) : nullptr;
        ASSERT_FALSE(HasFatalFailure());
        if (!caso.finestra && QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
        if (caso.barra) prova.finestra->menuBar()->setFocus(Qt::MenuBarFocusReason);
        QMessageBox* mostrato = nullptr;
        // The controls of the main window that Tab may reach, the message's aside.
        const auto raggiungibili = [&] {
            QList<QWidget*> r;
            for (QWidget* c : prova.finestra->findChildren<QWidget*>())
                if (c->isVisible() && (c->focusPolicy() & Qt::TabFocus) && !(mostrato && (c == mostrato || mostrato->isAncestorOf(c)))) r << c;
            return r;
        };
        const QList<QWidget*> prima = raggiungibili();
        prova::AscoltoLettore ascolto;
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Editor"), QStringLiteral("Gli scenari realizzati sono inseriti nella cartella 'Scenari' dell'editor."),
                        QMessageBox::Ok, prova.finestra.get());
        mostrato = &box;
        bool chiuso = false;
        QTimer::singleShot(0, [&] {
            lascia_andare();
            premi(Qt::Key_Return);
            chiuso = true;
        });
        box.exec();
        ASSERT_TRUE(chiuso);
        tastiera_alla_principale(*prova.finestra);
        const std::vector<prova::Annuncio> eventi = prova::AscoltoLettore::prendi();
        std::vector<prova::Annuncio> avvisi;
        std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(avvisi), [](const prova::Annuncio& a) { return a.ruolo == QAccessible::Notification; });
        if (caso.finestra) {
            EXPECT_TRUE(avvisi.empty());
            chiudi(w);
            continue;
        }
        if (!caso.barra) {
            EXPECT_TRUE(avvisi.empty());
            EXPECT_EQ(QApplication::focusWidget(), prova.finestra->findChild<QComboBox*>(QStringLiteral("Drive1")));
            EXPECT_EQ(raggiungibili(), prima) << "no control added";
            continue;
        }
        ASSERT_EQ(avvisi.size(), 1u);
        EXPECT_EQ(avvisi[0].tipo, QAccessible::ObjectShow);
        EXPECT_EQ(avvisi[0].figli, QStringList{QStringLiteral("Editor: barra dei menu con F10")});
        EXPECT_EQ(avvisi[0].genitore, prova.finestra.get());
        EXPECT_EQ(raggiungibili(), prima) << "no control added";
        EXPECT_FALSE(QApplication::focusWidget() && !qobject_cast<QMenuBar*>(QApplication::focusWidget()));
    }
}

// The main bar's menus walked by keys: an entry that opens a submenu is told as a menu, in the role a screen reader
// says ("Planimetria menu"), one that the menu holding it finds among its entries; its submenu's entries and the
// plain ones are read as Qt reads them.
TEST_F(AnnuncioFinestre, UnaVoceConSottomenuSiSenteComeUnMenu)
{
    QMenuBar& barra = *prova.finestra->menuBar();
    QMenu* linea = barra.findChild<QMenu*>(QStringLiteral("menu_linea"));
    QMenu* planimetria = barra.findChild<QMenu*>(QStringLiteral("menu_planimetria"));
    ASSERT_TRUE(linea && planimetria);
    prova::AscoltoLettore ascolto;
    premi(Qt::Key_Alt);
    for (int i = 0; i < 20 && barra.activeAction() != linea->menuAction(); ++i) premi(Qt::Key_Right);
    premi(Qt::Key_Down);
    // The last entry told before each key, and how it was told.
    const auto ultimo_fuoco = [] {
        const std::vector<prova::Annuncio> eventi = prova::AscoltoLettore::prendi();
        for (auto e = eventi.rbegin(); e != eventi.rend(); ++e)
            if (e->tipo == QAccessible::Focus) return *e;
        return prova::Annuncio{QAccessible::Focus};
    };
    prova::Annuncio detto = ultimo_fuoco();
    EXPECT_EQ(detto.ruolo, QAccessible::MenuItem) << detto.nome.toStdString();
    for (int i = 0; i < 20 && linea->activeAction() != planimetria->menuAction(); ++i) {
        premi(Qt::Key_Down);
        detto = ultimo_fuoco();
        if (linea->activeAction() != planimetria->menuAction()) {
            EXPECT_EQ(detto.ruolo, QAccessible::MenuItem) << detto.nome.toStdString();
        }
    }
    ASSERT_EQ(linea->activeAction(), planimetria->menuAction());
    EXPECT_EQ(detto.nome, QStringLiteral("Planimetria"));
    EXPECT_EQ(detto.ruolo, QAccessible::PopupMenu);
    EXPECT_TRUE(detto.stati.focused);
    EXPECT_TRUE(detto.stati.hasPopup);
    QAccessibleInterface* voce = QAccessible::queryAccessibleInterface(planimetria->menuAction());
    ASSERT_TRUE(voce && voce->parent());
    EXPECT_EQ(voce->parent()->object(), linea);
    EXPECT_EQ(voce->parent()->indexOfChild(voce), linea->actions().indexOf(planimetria->menuAction())) << "found among the menu's entries";
    EXPECT_EQ(voce->parent()->child(voce->parent()->indexOfChild(voce)), voce);
    ASSERT_EQ(voce->childCount(), 1);
    EXPECT_EQ(voce->child(0)->object(), planimetria);
    EXPECT_EQ(voce->child(0)->parent(), voce);
    premi(Qt::Key_Right);
    detto = ultimo_fuoco();
    EXPECT_EQ(detto.nome, QStringLiteral("Binario unico o doppio binario"));
    EXPECT_EQ(detto.ruolo, QAccessible::MenuItem);
    while (QWidget* aperto = QApplication::activePopupWidget()) aperto->close();
    tastiera_alla_principale(*prova.finestra);
}

// The last window closed by its Uscita, by keys: the focus comes back to the main window's first control, the drive
// list of the band, which the screen reader hears, and Tab moves on from it. Left with the document area, the author
// heard "Finestre dell'editor 0 items." and then nothing at Tab, which the area kept.
TEST_F(AnnuncioFinestre, LUltimaFinestraChiusaRidaIlFuocoAllaBanda)
{
    QWidget* w = apri("menu_linea_dati_generali", "Form_linea", true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(w);
    QPushButton* uscita = nullptr;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text().remove(QLatin1Char('&')) == QStringLiteral("Uscita")) uscita = b;
    ASSERT_TRUE(uscita);
    uscita->setFocus(Qt::TabFocusReason);
    lascia_andare();
    PostoLettore lettore;
    premi(Qt::Key_Space);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tastiera_alla_principale(*prova.finestra);
    ASSERT_TRUE(prova.finestra->contesto().navigazione->finestre_aperte().empty());
    auto* drive = prova.finestra->findChild<QComboBox*>(QStringLiteral("Drive1"));
    ASSERT_TRUE(drive);
    EXPECT_EQ(QApplication::focusWidget(), drive);
    sta_al_fuoco(lettore, "Uscita");
    premi(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), static_cast<QWidget*>(prova.finestra->contesto().area)) << "Tab stays at the document area";
}

// The desktop's keyboard given to `principale` as the dialog it watches hides, straight, as the events of a desktop
// that does so at once come in before the program has closed what the dialog still had open.
class TastieraAllaChiusura : public QObject {
public:
    explicit TastieraAllaChiusura(QWidget& principale) : principale_(principale) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Hide && oggetto->isWidgetType() && static_cast<QWidget*>(oggetto)->isWindow()) {
            QWindowSystemInterface::handleWindowActivated(principale_.windowHandle(), Qt::ActiveWindowFocusReason);
            QWindowSystemInterface::flushWindowSystemEvents();
        }
        return false;
    }

private:
    QWidget& principale_;
};

// The file dialog closed by keys, whichever way: the file's path typed whole in "Nome del file" (its list of
// completions open) and Return, the file reached in the list and Return, or Escape. The focus comes back to the window
// the dialog was opened from, on the button now in the place of the one that opened it (the import's "Importa" in
// place of "Trova Treno" once a file is chosen), and the screen reader hears it: also where the desktop does not give
// the keyboard back to that window, as it did not after the completions (the author heard "return " and nothing more;
// Tab, Escape and F10 said nothing), and where it does (the focus went to the band's drive list).
TEST_F(AnnuncioFinestre, DopoLaSceltaDelFileIlFuocoTornaAlPulsanteAlSuoPosto)
{
    enum class Chiusura { nome_scritto, dalla_lista, annullata };
    // When the desktop gives the keyboard back to the main window: never; as the dialog hides, before its completions
    // are closed (Qt then makes none of its windows active, the system's keyboard on the main window); or once the
    // dialog is gone.
    enum class Tastiera { mai, alla_chiusura, dopo };
    const struct {
        const char* caso;
        const char* voce;
        const char* finestra;
        const char* apre;      // the button that opens the dialog, reached by Tab
        Chiusura chiusura;
        Tastiera tastiera;
        const char* pulsante;  // the control with the focus afterwards
    } casi[] = {
        {"nome scritto", "menu_importa", "Form_importa", "Command2", Chiusura::nome_scritto, Tastiera::mai, "Command1"},
        {"nome scritto, tastiera alla chiusura", "menu_importa", "Form_importa", "Command2", Chiusura::nome_scritto, Tastiera::alla_chiusura, "Command1"},
        {"nome scritto, tastiera dopo", "menu_importa", "Form_importa", "Command2", Chiusura::nome_scritto, Tastiera::dopo, "Command1"},
        {"dalla lista", "menu_importa", "Form_importa", "Command2", Chiusura::dalla_lista, Tastiera::mai, "Command1"},
        {"dalla lista, tastiera alla chiusura", "menu_importa", "Form_importa", "Command2", Chiusura::dalla_lista, Tastiera::alla_chiusura, "Command1"},
        {"dalla lista, tastiera dopo", "menu_importa", "Form_importa", "Command2", Chiusura::dalla_lista, Tastiera::dopo, "Command1"},
        {"annullata", "menu_importa", "Form_importa", "Command2", Chiusura::annullata, Tastiera::mai, "Command2"},
        {"annullata, tastiera dopo", "menu_importa", "Form_importa", "Command2", Chiusura::annullata, Tastiera::dopo, "Command2"},
        {"impostazioni, nome scritto", "menu_impostazioni_generali", "Form_impostazioni", "Command_44", Chiusura::nome_scritto, Tastiera::alla_chiusura, "Command_44"},
        {"impostazioni, annullata", "menu_impostazioni_generali", "Form_impostazioni", "Command_44", Chiusura::annullata, Tastiera::mai, "Command_44"},
    };
    const QString treno = QStringLiteral("Siena_Pisa_8888-.txt");
    prova.programma.scrivi("Siena_Pisa_8888-.txt", "[generale]\r\n");
    prova.programma.scrivi("Siena_Pisa_linea.txt", "[generale]\r\n");
    const QString percorso = QString::fromStdString(prova.programma.file("Siena_Pisa_8888-.txt").string());
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        QWidget* w = apri(caso.voce, caso.finestra, true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(w);
        auto* apre = w->findChild<QPushButton*>(QLatin1String(caso.apre));
        ASSERT_TRUE(apre);
        for (int i = 0; i < 200 && QApplication::focusWidget() != apre; ++i) premi(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), apre);
        PostoLettore lettore;
        bool chiuso = false;
        TastieraAllaChiusura resa(*prova.finestra);
        // The keys go to the dialog once it shows: Space presses the button only at its release, after which the dialog
        // waits for the author.
        QTimer attesa;
        al_dialogo_file(attesa, [&](QFileDialog* dialogo) {
            auto* elenco = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            const auto riga_del_treno = [&] {
                for (int r = 0; elenco && r < elenco->model()->rowCount(elenco->rootIndex()); ++r)
                    if (elenco->model()->index(r, 0, elenco->rootIndex()).data().toString() == treno) return r;
                return -1;
            };
            ASSERT_TRUE(elenco && nome);
            ASSERT_TRUE(QTest::qWaitFor([&] { return riga_del_treno() >= 0; }, 60000)) << "the list shows the train's file";
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == nome; }, 5000)) << "the dialog opens at its name";
            if (caso.tastiera == Tastiera::alla_chiusura) dialogo->installEventFilter(&resa);
            switch (caso.chiusura) {
            case Chiusura::nome_scritto: {
                QTest::keyClicks(QApplication::focusWidget(), percorso);
                lascia_andare();
                EXPECT_EQ(nome->text(), percorso);
                // The completions take the keyboard as they show, and give it back as Return closes them.
                const QAbstractItemView* completamenti = nome->completer() ? nome->completer()->popup() : nullptr;
                EXPECT_TRUE(completamenti && QTest::qWaitFor([&] { return completamenti->isVisible(); }, 5000)) << "the completions show";
                premi(Qt::Key_Return);
                break;
            }
            case Chiusura::dalla_lista:
                for (int i = 0; i < 20 && QApplication::focusWidget() != elenco; ++i) premi(Qt::Key_Tab);
                for (int i = 0; i < 20 && elenco->currentIndex().row() != riga_del_treno(); ++i) premi(Qt::Key_Down);
                EXPECT_EQ(elenco->currentIndex().data().toString(), treno);
                premi(Qt::Key_Return);
                break;
            case Chiusura::annullata:
                premi(Qt::Key_Escape);
                break;
            }
            chiuso = !dialogo->isVisible();
        });
        attesa.start();
        premi(Qt::Key_Space);
        attesa.stop();
        ASSERT_TRUE(chiuso) << "the dialog closed by its keys";
        if (caso.tastiera == Tastiera::dopo) tastiera_alla_principale(*prova.finestra);
        lascia_andare();
        EXPECT_TRUE(prova.finestra->isActiveWindow()) << "the window the dialog was opened from is active again";
        const QWidget* fuoco = QApplication::focusWidget();
        EXPECT_EQ(fuoco ? fuoco->objectName().toStdString() : "(nessuno)", caso.pulsante);
        if (fuoco) sta_al_fuoco(lettore, caso.caso);
        prova.dialoghi.risposte = {false};
        chiudi(w);
        prova.dialoghi.risposte.clear();
    }
}
