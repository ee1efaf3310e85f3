// What a screen reader reads of the windows' lists and boxes through the accessibility interface it queries, read
// as Orca 43 reads it over this platform's bridge: a list's value and entries, the value that replaces another,
// and a box's text up to its last character.
#include "editors/all/registrazione.h"
#include "editors/frame/navigazione.h"

#include "programma_con_treno.h"
#include "programma_prova.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

namespace {

// One change of text told to a screen reader, with what the object reported selected as it was told.
struct EventoTesto {
    QPointer<QObject> oggetto;
    QAccessible::Event tipo;
    int posizione;
    QString testo;
    int inizio_selezione;
    QString selezionato;
};

// While it lives, Qt sends its accessibility events as to a screen reader, and the changes of text are recorded.
class AscoltoTesto {
public:
    AscoltoTesto()
    {
        eventi().clear();
        precedente_ = QAccessible::installUpdateHandler(&registra);
        if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) a->setActive(true);
    }
    ~AscoltoTesto()
    {
        if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) a->setActive(false);
        QAccessible::installUpdateHandler(precedente_);
    }
    AscoltoTesto(const AscoltoTesto&) = delete;
    AscoltoTesto& operator=(const AscoltoTesto&) = delete;

    // The changes of `oggetto`'s text since the last call, taken.
    static std::vector<EventoTesto> prendi(const QObject* oggetto)
    {
        std::vector<EventoTesto> suoi;
        for (EventoTesto& e : std::exchange(eventi(), {}))
            if (e.oggetto == oggetto) suoi.push_back(std::move(e));
        return suoi;
    }

private:
    static std::vector<EventoTesto>& eventi()
    {
        static std::vector<EventoTesto> v;
        return v;
    }
    static void registra(QAccessibleEvent* e)
    {
        EventoTesto evento{e->object(), e->type(), -1, {}, -1, {}};
        if (e->type() == QAccessible::TextInserted) {
            const auto* inserito = static_cast<QAccessibleTextInsertEvent*>(e);
            evento.posizione = inserito->changePosition();
            evento.testo = inserito->textInserted();
        } else if (e->type() == QAccessible::TextRemoved) {
            const auto* tolto = static_cast<QAccessibleTextRemoveEvent*>(e);
            evento.posizione = tolto->changePosition();
            evento.testo = tolto->textRemoved();
        } else if (e->type() == QAccessible::TextUpdated) {
            const auto* cambiato = static_cast<QAccessibleTextUpdateEvent*>(e);
            evento.posizione = cambiato->changePosition();
            evento.testo = cambiato->textInserted();
        } else {
            return;
        }
        QAccessibleInterface* i = e->accessibleInterface();
        if (QAccessibleTextInterface* t = i ? i->textInterface() : nullptr; t && t->selectionCount() > 0) {
            int fine = 0;
            t->selection(0, &evento.inizio_selezione, &fine);
            evento.selezionato = t->text(evento.inizio_selezione, fine);
        }
        eventi().push_back(std::move(evento));
    }
    QAccessible::UpdateHandler precedente_ = nullptr;
};

QAccessibleInterface* interfaccia(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// The text a screen reader finds in an object: none where it offers no text.
QString testo_intero(QAccessibleInterface* i)
{
    QAccessibleTextInterface* t = i ? i->textInterface() : nullptr;
    return t ? t->text(0, t->characterCount()) : QString();
}

// The value Orca says of a list: the text of its edit field, where a child is one; else the list's own text (the
// bridge offers no chosen entry: it has no selection to offer). A list with neither has no value to say.
QString valore_detto(QAccessibleInterface* elenco)
{
    for (int c = 0; c < elenco->childCount(); ++c)
        if (QAccessibleInterface* figlio = elenco->child(c); figlio && figlio->state().editable && figlio->textInterface())
            return testo_intero(figlio);
    return testo_intero(elenco);
}

// The line Orca speaks of a box that takes the focus: the line at the cursor, cut by the runs of text attributes the
// box reports (each at least one character on from the last), the runs of one language joined into one.
QString riga_detta(QAccessibleInterface* casella)
{
    QAccessibleTextInterface* t = casella->textInterface();
    if (!t) return QStringLiteral("(nessun testo)");
    int inizio = 0;
    int fine = 0;
    t->textAtOffset(t->cursorPosition(), QAccessible::LineBoundary, &inizio, &fine);
    int prima = -1;
    int ultima = -1;
    for (int p = inizio; p < fine;) {
        int da = 0;
        int a = 0;
        t->attributes(p, &da, &a);
        if (prima < 0) prima = std::max(da, p);
        ultima = a;
        p = std::max(a, p + 1);
    }
    if (prima < 0) return {};
    return t->text(std::max(prima, inizio), std::min(ultima, fine));
}

class LetturaElenchi : public prova::ProgrammaConTreno {
protected:
    void SetUp() override
    {
        ProgrammaConTreno::SetUp();
        if (HasFatalFailure()) return;
        // A second line, so that the list of lines has an entry to move to.
        ASSERT_TRUE(prova.finestra->archivio().esegui(
            QStringLiteral("INSERT INTO Linea (idlinea, linea_da, linea_a, lunghezza) VALUES (2, 'Milano', 'Bologna', 8000)")));
    }
    // The window open on the line and train (for a new train, where it asks), its commands pressed in their order,
    // active as the author sees it.
    QWidget* apri(const char* nome, const std::vector<const char*>& premi, bool nuovo_treno = false)
    {
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = 1000;
        prova.finestra->stato().nuovo_treno = nuovo_treno;
        QWidget* w = prova.finestra->contesto().navigazione->mostra(QLatin1String(nome));
        if (!w) return nullptr;
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        for (const char* comando : premi)
            if (auto* p = w->findChild<QPushButton*>(QLatin1String(comando))) QTest::mouseClick(p, Qt::LeftButton);
        w->window()->activateWindow();
        QApplication::setActiveWindow(w->window());
        return w;
    }
    void chiudi(QWidget* w) { prova.finestra->contesto().navigazione->chiudi(*w); }
};

// The lists of the train table, of the crossing window and of the light signals, with and without an edit field.
struct CasoElenco {
    const char* finestra;
    std::vector<const char*> premi;
    const char* elenco;
    bool nuovo_treno;  // the train table for a new train, whose line is chosen
};
const CasoElenco casi_elenco[] = {
    {"Form_treno_modificato", {}, "Combolinea", true},
    {"Form_treno_modificato", {}, "Combo1", true},
    {"Form_treno_modificato", {}, "Combo2", true},
    {"Form_fiume", {"Nuovo"}, "Combofiume", false},
    {"Form_segnali", {"Nuovo"}, "Combo_colore_sx_1", false},
};

// Whatever entry a list shows, a screen reader finds that value, and the list offers every entry as a child of the
// drop-down's list, each named by its text, the drop-down's list a child the list knows as its own (a child whose
// parent does not count it is taken for a dead object and not read).
TEST_F(LetturaElenchi, UnElencoOffreIlValoreCheMostraETutteLeVoci)
{
    for (const CasoElenco& caso : casi_elenco) {
        SCOPED_TRACE(std::string(caso.finestra) + " " + caso.elenco);
        QWidget* w = apri(caso.finestra, caso.premi, caso.nuovo_treno);
        ASSERT_TRUE(w);
        auto* elenco = w->findChild<QComboBox*>(QLatin1String(caso.elenco));
        ASSERT_TRUE(elenco);
        ASSERT_GT(elenco->count(), 1);
        QAccessibleInterface* i = interfaccia(elenco);
        ASSERT_TRUE(i);
        for (const int scelta : {elenco->count() - 1, 1}) {
            elenco->setCurrentIndex(scelta);
            ASSERT_FALSE(elenco->currentText().isEmpty());
            EXPECT_EQ(valore_detto(i).toStdString(), elenco->currentText().toStdString());
        }
        ASSERT_GE(i->childCount(), 1);
        QAccessibleInterface* voci = i->child(0);
        ASSERT_TRUE(voci);
        EXPECT_EQ(voci->role(), QAccessible::List);
        EXPECT_EQ(voci->parent(), i);
        EXPECT_EQ(i->indexOfChild(voci), 0);
        ASSERT_EQ(voci->childCount(), elenco->count());
        for (int v = 0; v < elenco->count(); ++v) {
            QAccessibleInterface* voce = voci->child(v);
            ASSERT_TRUE(voce);
            EXPECT_EQ(voce->text(QAccessible::Name), elenco->itemText(v));
            EXPECT_EQ(voci->indexOfChild(voce), v);
        }
        EXPECT_EQ(i->childCount(), elenco->isEditable() ? 2 : 1);
        if (elenco->isEditable()) {
            EXPECT_EQ(i->child(1)->object(), elenco->lineEdit());
            EXPECT_EQ(i->indexOfChild(i->child(1)), 1);
        }
        chiudi(w);
    }
}

// In every window, as it opens and after New, each list shown says the last entry chosen in it, and offers all.
TEST_F(LetturaElenchi, OgniElencoDiOgniFinestraDiceIlSuoValore)
{
    QStringList difetti;
    int letti = 0;
    editors::Navigazione& navigazione = *prova.finestra->contesto().navigazione;
    for (const QString& nome : editors::finestre_registrate()) {
        QWidget* w = apri(nome.toLatin1().constData(), {"Nuovo"});
        if (!w) continue;
        for (auto* elenco : w->findChildren<QComboBox*>()) {
            if (!elenco->isVisible() || elenco->count() == 0) continue;
            elenco->setCurrentIndex(elenco->count() - 1);
            QAccessibleInterface* i = interfaccia(elenco);
            const QString voci = i->childCount() > 0 && i->child(0) ? QString::number(i->child(0)->childCount()) : QStringLiteral("nessuna");
            const QString detto = valore_detto(i) + QStringLiteral(" / ") + voci;
            const QString atteso = elenco->currentText() + QStringLiteral(" / ") + QString::number(elenco->count());
            if (detto != atteso) difetti << nome + QLatin1Char(' ') + elenco->objectName() + QStringLiteral(": ") + detto;
            ++letti;
        }
        if (QWidget* ancora = navigazione.aperta(nome)) navigazione.chiudi(*ancora);
    }
    EXPECT_EQ(difetti.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GE(letti, 15);
}

// Down and Up in a list without an edit field tell the new value as text inserted where the shown value was
// selected, which Orca speaks; nothing tells the value taken away, which Orca would call a deleted selection. A
// value chosen in the open drop-down is told once, by the focus that comes back to the list: not again as text.
TEST_F(LetturaElenchi, UnTastoCheCambiaIlValoreFaDireIlNuovo)
{
    for (const CasoElenco& caso : casi_elenco) {
        SCOPED_TRACE(std::string(caso.finestra) + " " + caso.elenco);
        QWidget* w = apri(caso.finestra, caso.premi, caso.nuovo_treno);
        ASSERT_TRUE(w);
        auto* elenco = w->findChild<QComboBox*>(QLatin1String(caso.elenco));
        ASSERT_TRUE(elenco);
        if (elenco->isEditable()) {
            chiudi(w);
            continue;  // its edit field tells its text as a box does
        }
        ASSERT_TRUE(elenco->isVisible() && elenco->isEnabled());
        const int inizio = elenco->count() - 2;  // Down and back Up between two entries that show a value
        elenco->setCurrentIndex(inizio);
        elenco->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(elenco->hasFocus());
        AscoltoTesto ascolto;
        for (const Qt::Key tasto : {Qt::Key_Down, Qt::Key_Up}) {
            QTest::keyClick(elenco, tasto);
            const std::vector<EventoTesto> eventi = AscoltoTesto::prendi(elenco);
            ASSERT_EQ(eventi.size(), 1u) << elenco->currentText().toStdString();
            EXPECT_EQ(eventi[0].tipo, QAccessible::TextInserted);
            EXPECT_EQ(eventi[0].testo.toStdString(), elenco->currentText().toStdString());
            EXPECT_EQ(eventi[0].selezionato, eventi[0].testo);
            EXPECT_EQ(eventi[0].inizio_selezione, eventi[0].posizione);
        }

        elenco->showPopup();
        ASSERT_TRUE(elenco->view()->isVisible());
        EXPECT_TRUE(interfaccia(elenco)->state().expanded);
        QTest::keyClick(elenco->view(), Qt::Key_Down);
        QTest::keyClick(elenco->view(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(elenco->currentIndex(), inizio + 1);
        EXPECT_TRUE(AscoltoTesto::prendi(elenco).empty());
        chiudi(w);
    }
}

// A box that takes the focus is read to its last character, whatever it holds: a number, one digit, words, nothing;
// the edit field of a list too.
TEST_F(LetturaElenchi, UnaCasellaSiLeggeFinoAllUltimoCarattere)
{
    const struct {
        const char* finestra;
        std::vector<const char*> premi;
        const char* casella;  // a box, or a list whose edit field is read
    } casi[] = {
        {"Form_fiume", {"Nuovo"}, "posizione"},
        {"Form_fiume", {"Nuovo"}, "var_1"},
        {"Form_treno_modificato", {}, "treno"},
        {"Form_segnali", {"Nuovo"}, "Combo_colore_sx_1"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + " " + caso.casella);
        QWidget* w = apri(caso.finestra, caso.premi);
        ASSERT_TRUE(w);
        QWidget* c = w->findChild<QWidget*>(QLatin1String(caso.casella));
        ASSERT_TRUE(c);
        auto* casella = qobject_cast<QComboBox*>(c) ? qobject_cast<QComboBox*>(c)->lineEdit() : qobject_cast<QLineEdit*>(c);
        ASSERT_TRUE(casella);
        for (const char* testo : {"496", "5", "Prima stazione", ""}) {
            casella->setText(QString::fromUtf8(testo));
            casella->setFocus(Qt::TabFocusReason);
            for (const int cursore : {int(casella->text().size()), 0}) {
                casella->setCursorPosition(cursore);
                EXPECT_EQ(riga_detta(interfaccia(casella)).toStdString(), testo) << "cursore " << cursore;
            }
        }
        chiudi(w);
    }
}

}  // namespace
