// The menu bars from the keyboard, as a screen reader's user reaches them: F10 and a bare Alt put every window's bar
// under the keys from any control, Down opens the first menu, and the keys go back where they were; the same when a
// screen reader's bus holds each key back and hands the program a copy. Ctrl+F4 closes the active window.
#include "editors/frame/navigazione.h"

#include "ascolto_lettore.h"
#include "programma_con_treno.h"
#include "programma_prova.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>

namespace {

// What the accessibility bus of a screen reader does to the keys on this platform: it takes each key as the system
// gives it, tells the reader, and once the reader has answered hands the program a copy, built from the key as
// the program would read it, in the order of the keys. A slow reader answers after the author let go of the key.
class BusDelLettore : public QObject {
public:
    BusDelLettore() { qApp->installEventFilter(this); }
    ~BusDelLettore() override { qApp->removeEventFilter(this); }
    BusDelLettore(const BusDelLettore&) = delete;
    BusDelLettore& operator=(const BusDelLettore&) = delete;

    // The reader answers every key held back: the program gets their copies.
    void rispondi()
    {
        while (!in_attesa_.empty()) {
            auto [destinatario, copia] = std::move(in_attesa_.front());
            in_attesa_.pop_front();
            if (destinatario) QCoreApplication::postEvent(destinatario, copia.release());
        }
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (!evento->spontaneous() || (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)) return false;
        const auto* k = static_cast<QKeyEvent*>(evento);
        in_attesa_.emplace_back(oggetto, std::make_unique<QKeyEvent>(k->type(), k->key(), k->modifiers(), k->nativeScanCode(),
                                                                     k->nativeVirtualKey(), k->nativeModifiers(), k->text(),
                                                                     k->isAutoRepeat(), k->count()));
        return true;
    }

private:
    std::deque<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> in_attesa_;
};

// How the keys reach the program: straight, through the bus of a reader that answers each key at once, or through
// the bus of one that answers after the author let go.
enum class Via { diretta, lettore_pronto, lettore_lento };

struct Tasto {
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori = Qt::NoModifier;
};

class TastiBarra : public prova::ProgrammaAttivoConTreno {
protected:
    editors::Navigazione& navigazione() { return *prova.finestra->contesto().navigazione; }

    // The window opened as its menu entry would open it, `pulsante` pressed, the focus on `controllo` (null: where the
    // window put it).
    QWidget* apri(const char* nome, const char* controllo, const char* pulsante = nullptr)
    {
        QWidget* w = navigazione().mostra(QLatin1String(nome));
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        if (w && pulsante)
            if (auto* p = w->findChild<QAbstractButton*>(QLatin1String(pulsante))) QTest::mouseClick(p, Qt::LeftButton);
        if (w && controllo)
            if (auto* c = w->findChild<QWidget*>(QLatin1String(controllo))) c->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        return w;
    }

    // A key pressed and let go as the system gives it to the main window, and on to the program by `via`.
    void premi(Via via, Tasto t)
    {
        std::unique_ptr<BusDelLettore> bus;
        if (via != Via::diretta) bus = std::make_unique<BusDelLettore>();
        QWindow* schermo = prova.finestra->windowHandle();
        QTest::keyPress(schermo, t.tasto, t.modificatori);
        if (via == Via::lettore_pronto) bus->rispondi();
        QTest::keyRelease(schermo, t.tasto, t.modificatori);
        if (bus) bus->rispondi();
        QCoreApplication::processEvents();
    }

    // The last focus a screen reader was told, through the program's rule for what it is told.
    static QString ultimo_detto()
    {
        QString detto = QStringLiteral("(niente)");
        for (const prova::Annuncio& a : prova::AscoltoLettore::prendi())
            if (a.tipo == QAccessible::Focus) detto = a.nome;
        return detto;
    }

    // The first title of `barra` that the keys can take (the commands greyed in the bar are passed over).
    static QAction* primo_titolo(const QMenuBar& barra)
    {
        for (QAction* a : barra.actions())
            if (a->isVisible() && a->isEnabled()) return a;
        return nullptr;
    }
    static QString nome_detto(QWidget* w)
    {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        return i ? i->text(QAccessible::Name) : QString();
    }
};

const char* nome_via(Via v)
{
    switch (v) {
    case Via::diretta: return "straight";
    case Via::lettore_pronto: return "prompt reader";
    case Via::lettore_lento: return "slow reader";
    }
    return "";
}

}  // namespace

// From a control of every kind of window, by both keys and by every way the keys come in: the key puts the bar's
// first title that is not greyed under the keys and says it; Right goes on to a title with a menu, and Down opens
// the menu on its first entry and says it; Escape twice goes back to the control; the key twice goes there and back.
TEST_F(TastiBarra, F10EAltPortanoAllaBarraDaOgniControllo)
{
    struct Caso {
        const char* finestra;   // null: the main window alone
        const char* controllo;  // null: the focus where the window put it
        const char* pulsante = nullptr;  // pressed first
    };
    const Caso casi[] = {
        {nullptr, nullptr},
        {"Form_treno_modificato", nullptr},     // Tabella Treni
        {"Form_segnali", "tipo_sx_sg", "Nuovo"},  // Segnali luminosi, on a box whose leaving has rules of its own
        {"Form_velocita_limite", "var_1", "Nuovo"},  // in a new object's box that is checked as the author leaves it
        {"Form_mont", nullptr},
        {"Form_stazioni", nullptr},
        {"Form_linea", nullptr},
        {"Form_scelta_treno", nullptr},
    };
    const Tasto chiavi[] = {{Qt::Key_F10}, {Qt::Key_Alt}};
    prova::AscoltoLettore ascolto;
    for (const Caso& c : casi) {
        QPointer<QWidget> w = c.finestra ? apri(c.finestra, c.controllo, c.pulsante) : prova.finestra.get();
        ASSERT_TRUE(w) << c.finestra;
        QMenuBar* barra = c.finestra ? w->findChild<QMenuBar*>() : prova.finestra->menuBar();
        ASSERT_TRUE(barra && barra->isVisible()) << c.finestra;
        QAction* titolo = primo_titolo(*barra);
        ASSERT_TRUE(titolo) << c.finestra;
        const QPointer<QWidget> controllo = QApplication::focusWidget();
        if (c.controllo) {
            ASSERT_TRUE(controllo && controllo->objectName() == QLatin1String(c.controllo))
                << c.finestra << (controllo ? controllo->objectName().toStdString() : "");
        }
        for (const Tasto& chiave : chiavi)
            for (Via via : {Via::diretta, Via::lettore_pronto, Via::lettore_lento}) {
                const std::string dove = std::string(c.finestra ? c.finestra : "main window") + ", " +
                                         QKeySequence(chiave.tasto).toString().toStdString() + ", " + nome_via(via);
                prova::AscoltoLettore::prendi();
                premi(via, chiave);
                EXPECT_EQ(QApplication::focusWidget(), barra) << dove;
                EXPECT_EQ(barra->activeAction(), titolo) << dove;
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << dove;
                EXPECT_EQ(ultimo_detto(), titolo->text()) << dove;

                for (int i = 0; i < 3 && barra->activeAction() && !barra->activeAction()->menu(); ++i) {
                    premi(via, {Qt::Key_Right});
                    EXPECT_EQ(ultimo_detto(), barra->activeAction()->text()) << dove;
                }
                ASSERT_TRUE(barra->activeAction() && barra->activeAction()->menu()) << dove;
                QMenu* menu = barra->activeAction()->menu();
                premi(via, {Qt::Key_Down});
                EXPECT_EQ(QApplication::activePopupWidget(), menu) << dove;
                ASSERT_TRUE(menu->activeAction()) << dove;
                EXPECT_TRUE(menu->activeAction()->isEnabled()) << dove;
                EXPECT_EQ(ultimo_detto(), menu->activeAction()->text()) << dove;

                premi(via, {Qt::Key_Escape});
                premi(via, {Qt::Key_Escape});
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << dove;
                EXPECT_EQ(barra->activeAction(), nullptr) << dove;
                if (controllo) {
                    EXPECT_EQ(QApplication::focusWidget(), controllo) << dove;
                    EXPECT_EQ(ultimo_detto(), nome_detto(controllo)) << dove;
                }

                premi(via, chiave);
                EXPECT_EQ(QApplication::focusWidget(), barra) << dove << ": pressed again";
                premi(via, chiave);
                EXPECT_EQ(barra->activeAction(), nullptr) << dove << ": pressed a second time";
                if (controllo) {
                    EXPECT_EQ(QApplication::focusWidget(), controllo) << dove << ": pressed a second time";
                }
            }
        if (c.finestra && w) navigazione().chiudi(*w);
        QCoreApplication::processEvents();
    }
}

// In the bar the arrows go from title to title and Return opens the title's menu; F10 in an open menu closes it and
// goes back to the control.
TEST_F(TastiBarra, NellaBarraFrecceEInvio)
{
    prova::AscoltoLettore ascolto;
    QWidget* w = apri("Form_segnali", "tipo_sx_sg");
    ASSERT_TRUE(w);
    QMenuBar* barra = w->findChild<QMenuBar*>();
    QWidget* controllo = QApplication::focusWidget();
    QAction* primo = primo_titolo(*barra);
    for (Via via : {Via::diretta, Via::lettore_lento}) {
        premi(via, {Qt::Key_F10});
        ASSERT_EQ(barra->activeAction(), primo) << nome_via(via);
        premi(via, {Qt::Key_Right});
        QAction* secondo = barra->activeAction();
        ASSERT_TRUE(secondo && secondo != primo && secondo->isEnabled()) << nome_via(via);
        EXPECT_EQ(ultimo_detto(), secondo->text()) << nome_via(via);
        premi(via, {Qt::Key_Left});
        EXPECT_EQ(barra->activeAction(), primo) << nome_via(via);
        premi(via, {Qt::Key_Return});
        EXPECT_EQ(QApplication::activePopupWidget(), primo->menu()) << nome_via(via);
        premi(via, {Qt::Key_F10});
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << nome_via(via);
        EXPECT_EQ(barra->activeAction(), nullptr) << nome_via(via);
        EXPECT_EQ(QApplication::focusWidget(), controllo) << nome_via(via);
    }
}

// A box left for the bar is not left: its leaving rule (too long a number, a text not in the list, each told in a
// message) waits, and the bar keeps the keys, its first title heard; Escape gives them back to the box, heard again;
// back in the box, Tab leaves it and the rule runs. The choosers' and the copies' lists the same.
TEST_F(TastiBarra, IlControlloLasciatoPerLaBarraAttendeLaSuaRegola)
{
    struct Caso {
        const char* finestra;
        const char* controllo;
        const char* testo;
        const char* pulsante = nullptr;  // pressed first
    };
    const Caso casi[] = {
        {"Form_segnali", "numero_sx_sg", "12345", "Nuovo"},
        {"Form_segnali", "Combo_permissivo_sx", "nessuno qui", "Nuovo"},
        {"Form_copia_linea", "Combolinea", "Xyz"},
        {"Form_scelta_treno", "Combotreno", "Xyz"},
        {"Form_scelta_linea", "Combolinea", "Xyz"},
        {"Form_copia_treno", "Combotreno", "Xyz"},
    };
    prova::AscoltoLettore ascolto;
    for (const Caso& c : casi) {
        const std::string caso = std::string(c.finestra) + " " + c.controllo;
        QPointer<QWidget> w = apri(c.finestra, c.controllo, c.pulsante);
        ASSERT_TRUE(w) << caso;
        QWidget* controllo = QApplication::focusWidget();
        ASSERT_TRUE(controllo && controllo->objectName() == QLatin1String(c.controllo)) << caso;
        QTest::keyClicks(controllo, QLatin1String(c.testo));
        QMenuBar* barra = w->findChild<QMenuBar*>();
        ASSERT_TRUE(barra) << caso;
        const qsizetype messaggi = prova.dialoghi.messaggi.size();
        for (const Tasto chiave : {Tasto{Qt::Key_F10}, Tasto{Qt::Key_Alt}}) {
            const std::string dove = caso + ", " + QKeySequence(chiave.tasto).toString().toStdString();
            prova::AscoltoLettore::prendi();
            premi(Via::lettore_lento, chiave);
            EXPECT_EQ(QApplication::focusWidget(), barra) << dove;
            EXPECT_EQ(prova.dialoghi.messaggi.size(), messaggi) << dove << ": " << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
            ASSERT_TRUE(primo_titolo(*barra)) << dove;
            EXPECT_EQ(barra->activeAction(), primo_titolo(*barra)) << dove;
            EXPECT_EQ(ultimo_detto(), primo_titolo(*barra)->text()) << dove;
            premi(Via::lettore_lento, {Qt::Key_Escape});
            EXPECT_EQ(QApplication::focusWidget(), controllo) << dove;
            EXPECT_EQ(ultimo_detto(), nome_detto(controllo)) << dove;
            EXPECT_EQ(prova.dialoghi.messaggi.size(), messaggi) << dove;
        }
        premi(Via::lettore_lento, {Qt::Key_Tab});
        EXPECT_EQ(prova.dialoghi.messaggi.size(), messaggi + 1) << caso << ": the box's own rule at a real leaving";
        if (w) navigazione().chiudi(*w);
        QCoreApplication::processEvents();
    }
}

// With two windows open only the bar of the one that has the keys takes them, and Ctrl+F4 (as Ctrl+W) closes that
// one and no other.
TEST_F(TastiBarra, LaFinestraAttivaPrendeITastiECtrlF4LaChiude)
{
    const Tasto chiudi[] = {{Qt::Key_F4, Qt::ControlModifier}, {Qt::Key_W, Qt::ControlModifier}};
    for (const Tasto& t : chiudi)
        for (Via via : {Via::diretta, Via::lettore_lento}) {
            const std::string dove = QKeySequence(t.tasto | t.modificatori).toString().toStdString() + ", " + nome_via(via);
            QPointer<QWidget> prima = apri("Form_mont", nullptr);
            QPointer<QWidget> seconda = apri("Form_velocita_limite", nullptr);
            ASSERT_TRUE(prima && seconda) << dove;
            QMenuBar* barra_prima = prima->findChild<QMenuBar*>();
            QMenuBar* barra_seconda = seconda->findChild<QMenuBar*>();
            const QPointer<QWidget> controllo = QApplication::focusWidget();
            ASSERT_TRUE(controllo && seconda->isAncestorOf(controllo)) << dove;
            premi(via, {Qt::Key_Alt});
            EXPECT_EQ(QApplication::focusWidget(), barra_seconda) << dove;
            EXPECT_EQ(barra_prima->activeAction(), nullptr) << dove;
            premi(via, {Qt::Key_Alt});
            EXPECT_EQ(QApplication::focusWidget(), controllo) << dove;

            premi(via, t);
            for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
            EXPECT_FALSE(navigazione().aperta(QStringLiteral("Form_velocita_limite"))) << dove;
            EXPECT_TRUE(navigazione().aperta(QStringLiteral("Form_mont"))) << dove;
            if (seconda) navigazione().chiudi(*seconda);
            if (prima) navigazione().chiudi(*prima);
            QCoreApplication::processEvents();
        }
}
