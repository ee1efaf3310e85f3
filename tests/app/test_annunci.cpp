// What a screen reader is told as the author works: the focus after a command, the row a grid moves to, nothing of
// the controls the author cannot see, and nothing said twice.
#include "editors/all/registrazione.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/settings_import/modello/impostazioni_treno.h"
#include "editors/settings_import/scelta_file.h"

#include "ascolto_lettore.h"
#include "lettura_tab.h"
#include "passi_finestra.h"
#include "programma_con_treno.h"
#include "../supporto/dialogo_file_prova.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <tuple>

inline void PrintTo(const QString& testo, std::ostream* os) { *os << '"' << testo.toStdString() << '"'; }

namespace {

using prova::Annuncio;
using prova::AscoltoLettore;

QString nome_tipo(QAccessible::Event tipo)
{
    switch (tipo) {
    case QAccessible::Focus: return QStringLiteral("fuoco");
    case QAccessible::ObjectShow: return QStringLiteral("mostrato");
    case QAccessible::ObjectHide: return QStringLiteral("nascosto");
    case QAccessible::NameChanged: return QStringLiteral("nome");
    case QAccessible::DescriptionChanged: return QStringLiteral("descrizione");
    case QAccessible::ValueChanged: return QStringLiteral("valore");
    case QAccessible::StateChanged: return QStringLiteral("stato");
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated: return QStringLiteral("testo");
    case QAccessible::TextCaretMoved: return QStringLiteral("cursore");
    case QAccessible::TextSelectionChanged: return QStringLiteral("selezione testo");
    case QAccessible::SelectionAdd:
    case QAccessible::Selection: return QStringLiteral("selezionato");
    case QAccessible::SelectionRemove: return QStringLiteral("deselezionato");
    default: return QStringLiteral("evento %1").arg(int(tipo), 0, 16);
    }
}

// The events as a line each: what a failure shows of what the screen reader was told.
std::string elenco(const std::vector<Annuncio>& eventi)
{
    QStringList righe;
    for (const Annuncio& a : eventi)
        righe << QStringLiteral("%1 %2 '%3'%4%5").arg(nome_tipo(a.tipo), prova::nome_di(qobject_cast<QWidget*>(a.oggetto.data())), a.nome,
                                                     a.figlio >= 0 ? QStringLiteral(" cella %1").arg(a.figlio) : QString(),
                                                     a.testo.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(a.testo));
    return righe.join(QLatin1Char('\n')).toStdString();
}

// The index of the last event that satisfies `p`, or -1.
qsizetype ultimo(const std::vector<Annuncio>& eventi, const std::function<bool(const Annuncio&)>& p)
{
    for (qsizetype i = qsizetype(eventi.size()) - 1; i >= 0; --i)
        if (p(eventi[std::size_t(i)])) return i;
    return -1;
}

bool e_fuoco(const Annuncio& a) { return a.tipo == QAccessible::Focus; }
bool e_testo(const Annuncio& a)
{
    return a.tipo == QAccessible::TextUpdated || a.tipo == QAccessible::TextInserted || a.tipo == QAccessible::TextRemoved;
}

// The messages a control showed, as a screen reader says them when they come into sight.
std::vector<Annuncio> avvisi_mostrati(const std::vector<Annuncio>& eventi)
{
    std::vector<Annuncio> avvisi;
    std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(avvisi), [](const Annuncio& a) {
        return a.ruolo == QAccessible::Notification && a.tipo == QAccessible::ObjectShow;
    });
    return avvisi;
}

void lascia_lavorare()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The view's ticks stopped: on a loaded machine one may come between two steps of a test (Nuovo and the boxes filled,
// Salva and what it leaves) and move the view, which a person's pace never lets happen.
void ferma_le_vedute(QWidget& w)
{
    if (auto* f = dynamic_cast<editors::FinestraEditore*>(&w)) f->timer()->stop();
}

class Annunci : public prova::ProgrammaConTreno {
protected:
    editors::Navigazione& navigazione() { return *prova.finestra->contesto().navigazione; }
    QWidget* apri(const char* nome)
    {
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = 1000;
        QWidget* w = navigazione().mostra(QLatin1String(nome));
        lascia_lavorare();
        return w;
    }
    // The station window on one station stored, "Alfa" at 1000 metres, 400 long.
    QWidget* apri_stazione_alfa()
    {
        if (!prova.finestra->archivio().esegui(
                QStringLiteral("INSERT INTO tabella_stazioni (id_treno, numero_oggetto, posizione_oggetto, var_1, option_1, option_4, option_6, "
                               "Combocodicestazione, testo_1) VALUES (1, 200, 1000, 400, 1, 1, 1, 91, 'Alfa')")))
            return nullptr;
        return apri("Form_stazioni");
    }
    // Two cells as full as they may be: the compile refuses a tunnel more in either, and so any change of the train.
    bool celle_piene_di_gallerie()
    {
        for (int posizione : {1001, 1002, 1003, 1051, 1052, 1053})
            if (!prova.finestra->archivio().esegui(
                    QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2, var_3) "
                                   "VALUES (1, 113, ?, 175, 1, 0)"),
                    {posizione}))
                return false;
        prova.finestra->ripristino().conferma_modifica();
        return true;
    }
    // Tabella Treni over two trains of the line: 2345 and 2346, whose key 2 stands on the grid's second row.
    QWidget* apri_due_treni()
    {
        prova.scegli_linea_e_treno();
        if (!prova.finestra->archivio().esegui(
                QStringLiteral("INSERT INTO Treno (idtreno, n_treno, idlinea, mezzo_di_trazione) VALUES (2, '2346', 1, 'E 464')")))
            return nullptr;
        prova.finestra->ripristino().conferma_modifica();
        QWidget* w = navigazione().mostra(QStringLiteral("Form_treno_modificato"));
        lascia_lavorare();
        auto* griglia = in<QTableView>(w, "DBGrid1");
        return griglia && griglia->model()->index(1, 0).data().toString() == QLatin1String("2") ? w : nullptr;
    }
    template <typename T>
    static T* in(QWidget* w, const char* nome)
    {
        return w ? w->findChild<T*>(QLatin1String(nome)) : nullptr;
    }
};

// The line catalogue after Salva: the boxes are emptied and "Da" takes the focus. The screen reader hears the focus
// come to "Da" after the box is emptied, and no caret or selection of "Da" before it: one of those, told while "Da"
// already has the focus by the time the screen reader reads it, has it take "Da" silently and then find the focus
// event no news.
TEST_F(Annunci, DopoSalvaIlFuocoArrivaADaDopoCheSiESvuotata)
{
    prova.finestra->stato().nuova_linea = true;
    QWidget* w = navigazione().mostra(QStringLiteral("Form_linea"));
    ASSERT_TRUE(w);
    lascia_lavorare();
    auto* da = in<QLineEdit>(w, "linea_da");
    auto* salva = in<QPushButton>(w, "Command1");
    ASSERT_TRUE(da && salva);
    da->setText(QStringLiteral("Pisa"));
    in<QLineEdit>(w, "linea_a")->setText(QStringLiteral("Lucca"));
    in<QLineEdit>(w, "lunghezza")->setText(QStringLiteral("3000"));
    salva->setFocus(Qt::TabFocusReason);
    AscoltoLettore ascolto;
    AscoltoLettore::prendi();
    QTest::keyClick(salva, Qt::Key_Space);
    lascia_lavorare();
    ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(QApplication::focusWidget(), da);
    ASSERT_TRUE(da->text().isEmpty());
    const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
    const qsizetype fuoco = ultimo(eventi, e_fuoco);
    ASSERT_GE(fuoco, 0) << elenco(eventi);
    const Annuncio& f = eventi[std::size_t(fuoco)];
    EXPECT_EQ(f.oggetto, da) << elenco(eventi);
    EXPECT_EQ(f.nome, QStringLiteral("Da"));
    EXPECT_TRUE(f.stati.focused);
    const qsizetype testo = ultimo(eventi, [da](const Annuncio& a) { return a.oggetto == da && e_testo(a); });
    EXPECT_GE(testo, 0) << elenco(eventi);
    EXPECT_LT(testo, fuoco) << elenco(eventi);
    for (qsizetype i = 0; i < fuoco; ++i) {
        const Annuncio& a = eventi[std::size_t(i)];
        EXPECT_FALSE(a.oggetto == da && (a.tipo == QAccessible::TextCaretMoved || a.tipo == QAccessible::TextSelectionChanged))
            << elenco(eventi);
    }
}

// A window closed by its Uscita, pressed from the keyboard or chosen in its bar: the screen reader hears where the
// focus lands, a control of the main window that is there and shown, and no control of the window that went.
TEST_F(Annunci, UscitaDiceDoveVaIlFuoco)
{
    const struct {
        const char* finestra;
        const char* pulsante;  // the Uscita button pressed with Space; none: the bar's Uscita
    } casi[] = {
        {"Form_linea", "Command4"},
        {"Form_treno_modificato", "Command4"},
        {"Form_impostazioni", "Command4"},
        {"Form_mont", nullptr},
        {"Form_stazioni", nullptr},
    };
    ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("INSERT INTO impostazioni (id_treno) VALUES (1)")));
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        QWidget* w = apri(caso.finestra);
        ASSERT_TRUE(w);
        AscoltoLettore ascolto;
        if (caso.pulsante) {
            auto* uscita = in<QPushButton>(w, caso.pulsante);
            ASSERT_TRUE(uscita);
            uscita->setFocus(Qt::TabFocusReason);
            lascia_lavorare();
            AscoltoLettore::prendi();
            QTest::keyClick(uscita, Qt::Key_Space);
        } else {
            QAction* uscita = nullptr;
            for (QAction* a : w->findChild<QMenuBar*>()->actions())
                if (a->text() == QLatin1String("Uscita")) uscita = a;
            ASSERT_TRUE(uscita);
            AscoltoLettore::prendi();
            uscita->trigger();
        }
        lascia_lavorare();
        ASSERT_FALSE(navigazione().aperta(QLatin1String(caso.finestra)));
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        QWidget* fuoco = QApplication::focusWidget();
        ASSERT_TRUE(fuoco) << elenco(eventi);
        EXPECT_TRUE(fuoco->isVisible());
        EXPECT_EQ(fuoco->window(), prova.finestra.get());
        const qsizetype i = ultimo(eventi, e_fuoco);
        ASSERT_GE(i, 0) << elenco(eventi);
        const Annuncio& f = eventi[std::size_t(i)];
        EXPECT_EQ(f.oggetto, fuoco) << elenco(eventi);
        EXPECT_FALSE(f.nome.isEmpty()) << elenco(eventi);
        EXPECT_TRUE(f.stati.focused) << elenco(eventi);
        for (const Annuncio& a : eventi)
            if (e_fuoco(a)) {
                EXPECT_TRUE(a.oggetto) << "il fuoco a un controllo che non c'è più\n" << elenco(eventi);
            }
    }
}

// A station loaded with one Down in the grid, the first after the grid takes the focus and the next: the screen
// reader is told few things, the row is selected, and the focus event last names the current cell of the new row.
TEST_F(Annunci, UnaFrecciaNellaGrigliaDelleStazioniDiceLaRiga)
{
    for (int p : {1000, 2000, 3000})
        ASSERT_TRUE(prova.finestra->archivio().esegui(
            QStringLiteral("INSERT INTO tabella_stazioni (id_treno, numero_oggetto, posizione_oggetto, var_1, option_1, option_4, option_6, "
                           "Combocodicestazione, testo_1) VALUES (1, 200, %1, 400, 1, 1, 1, 91, 'S%1')")
                .arg(p)));
    prova.scegli_linea_e_treno();
    prova.finestra->stato().posizione_da_visualizzare = 0;
    QWidget* w = navigazione().mostra(QStringLiteral("Form_stazioni"));
    ASSERT_TRUE(w);
    lascia_lavorare();
    auto* griglia = in<QTableView>(w, "DBGrid1");
    ASSERT_TRUE(griglia);
    AscoltoLettore ascolto;
    griglia->setFocus(Qt::TabFocusReason);
    lascia_lavorare();
    // From a view with no station the first Down shows the station's boxes, each of them; the next only change them.
    const struct {
        int riga;
        std::size_t al_piu;
    } passi[] = {{0, 50}, {1, 20}, {2, 20}};
    for (const auto& [attesa, al_piu] : passi) {
        SCOPED_TRACE(attesa);
        AscoltoLettore::prendi();
        QTest::keyClick(griglia, Qt::Key_Down);
        lascia_lavorare();
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        ASSERT_EQ(griglia->currentIndex().row(), attesa);
        ASSERT_EQ(in<QLineEdit>(w, "posizione_oggetto")->text(), QString::number(1000 * (attesa + 1)));
        EXPECT_LE(eventi.size(), al_piu) << elenco(eventi);
        const qsizetype i = ultimo(eventi, e_fuoco);
        ASSERT_GE(i, 0) << elenco(eventi);
        // Only the scroll bars the window's new size takes or gives back may come after it: nothing a screen reader
        // would read of the row or its boxes.
        for (qsizetype k = i + 1; k < qsizetype(eventi.size()); ++k) {
            const QAccessible::Event tipo = eventi[std::size_t(k)].tipo;
            EXPECT_TRUE(tipo == QAccessible::ObjectShow || tipo == QAccessible::ObjectHide) << "dopo il fuoco\n" << elenco(eventi);
        }
        const Annuncio& f = eventi[std::size_t(i)];
        EXPECT_EQ(f.oggetto, griglia);
        EXPECT_EQ(f.ruolo, QAccessible::Cell);
        QAccessibleInterface* tabella = QAccessible::queryAccessibleInterface(griglia);
        QAccessibleInterface* cella = tabella->child(f.figlio);
        ASSERT_TRUE(cella);
        ASSERT_TRUE(cella->tableCellInterface());
        EXPECT_EQ(cella->tableCellInterface()->rowIndex(), attesa);
        EXPECT_EQ(f.nome, griglia->model()->index(attesa, 0).data().toString());
        EXPECT_TRUE(cella->state().selected);
        EXPECT_TRUE(cella->state().focused);
    }
}

// What a screen reader was told more than once of one control: each kind of change of an object (its text, its
// state, its show or hide, a cell's selection) counts once, and the focus once in all.
QStringList detti_piu_volte(const std::vector<Annuncio>& eventi)
{
    std::map<std::tuple<const QObject*, int, int>, int> volte;
    int fuochi = 0;
    for (const Annuncio& a : eventi) {
        if (e_fuoco(a)) {
            ++fuochi;
            continue;
        }
        // A grid's rows made anew keep the screen reader's picture of the grid true: no text is read of it.
        if (a.tipo == QAccessible::TableModelChanged) continue;
        const int tipo = e_testo(a) ? int(QAccessible::TextUpdated) : int(a.tipo);
        ++volte[{a.oggetto.data(), tipo, a.figlio}];
    }
    QStringList doppi;
    for (const auto& [chi, n] : volte)
        if (n > 1)
            doppi << QStringLiteral("%1 %2 volte: %3").arg(prova::nome_di(qobject_cast<const QWidget*>(std::get<0>(chi))))
                         .arg(n)
                         .arg(nome_tipo(QAccessible::Event(std::get<1>(chi))));
    if (fuochi > 1) doppi << QStringLiteral("fuoco %1 volte").arg(fuochi);
    return doppi;
}

// Nuovo, a save, the load of the saved row from the grid and a refused save, in the windows with the most controls:
// each changed control's change is told once, when the command is done. Told at every step, a save sent hundreds of
// events and the screen reader fell behind and lost the keys that followed.
TEST_F(Annunci, UnComandoDiceOgniControlloCambiatoUnaVolta)
{
    const struct {
        const char* finestra;
        const char* oggetto;  // the steps of a valid object after Nuovo
        const char* rifiuto;  // the steps that make the next save refused
        const char* rifiutata;  // the box the refusal names first, where the author goes on; none: the window's own
    } casi[] = {
        {"Form_segnali", "tipo_sx_sg=2;@Combo_colore_sx_1=Rosso;@Combo_colore_sx_2=Giallo;@Combo_colore_sx_3=Spento;tipo_dx_sg=0",
         "tipo_sx_sg=2;@Combo_colore_sx_1=Rosso;tipo_dx_sg=0;ritardo_sg=100000", nullptr},
        {"Form_rall", "var_1=30;var_2=100;var_3=0;var_4=0;var_5=0", "var_1=30;var_2=10;var_3=0;var_4=0;var_5=0", "var_2"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        QWidget* w = apri(caso.finestra);
        ASSERT_TRUE(w);
        auto* nuovo = in<QPushButton>(w, "Nuovo");
        auto* salva = in<QPushButton>(w, "Salva");
        auto* griglia = in<QTableView>(w, "DBGrid1");
        ASSERT_TRUE(nuovo && salva && griglia);
        AscoltoLettore ascolto;
        auto conta = [&](const char* comando, const std::function<void()>& esegui) {
            SCOPED_TRACE(comando);
            AscoltoLettore::prendi();
            esegui();
            lascia_lavorare();
            const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
            EXPECT_EQ(detti_piu_volte(eventi).join(QLatin1Char('\n')).toStdString(), "") << elenco(eventi);
            EXPECT_LE(eventi.size(), 120u) << elenco(eventi);
        };
        conta("Nuovo", [&] { QTest::keyClick(nuovo, Qt::Key_Space); });
        prova::esegui_passi(*w, caso.oggetto, prova::Scrittura::impostata);
        // The save and the walk of the view toward the saved object that follows it, to its end.
        conta("Salva", [&] {
            QTest::keyClick(salva, Qt::Key_Space);
            EXPECT_TRUE(QTest::qWaitFor([&] { return navigazione().posizione_obiettivo_anteprima == 0; }, 10000));
        });
        ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(griglia->model()->rowCount(), 1);
        conta("Nuovo dopo Salva", [&] { QTest::keyClick(nuovo, Qt::Key_Space); });
        griglia->setFocus(Qt::TabFocusReason);
        griglia->setCurrentIndex(griglia->model()->index(0, 0));
        lascia_lavorare();
        AscoltoLettore::prendi();
        QTest::keyClick(griglia, Qt::Key_Return);
        lascia_lavorare();
        {
            // Loaded by Enter, the object's first box has the focus, and is what a screen reader is told last: left
            // on the row, the load was silent.
            const std::vector<Annuncio> invio = AscoltoLettore::prendi();
            EXPECT_EQ(detti_piu_volte(invio).join(QLatin1Char('\n')).toStdString(), "") << elenco(invio);
            EXPECT_LE(invio.size(), 120u) << elenco(invio);
            QWidget* primo = QApplication::focusWidget();
            ASSERT_TRUE(primo && primo != griglia && w->isAncestorOf(primo)) << (primo ? primo->objectName().toStdString() : "nessuno") << elenco(invio);
            const qsizetype f = ultimo(invio, e_fuoco);
            ASSERT_GE(f, 0) << elenco(invio);
            EXPECT_EQ(invio[std::size_t(f)].oggetto, primo) << elenco(invio);
        }
        EXPECT_TRUE(in<QPushButton>(w, "Modifica")->isVisible());
        QTest::keyClick(nuovo, Qt::Key_Space);
        prova::esegui_passi(*w, caso.rifiuto, prova::Scrittura::impostata);
        AscoltoLettore::prendi();
        QTest::keyClick(salva, Qt::Key_Space);
        lascia_lavorare();
        const std::vector<Annuncio> rifiuto = AscoltoLettore::prendi();
        EXPECT_EQ(detti_piu_volte(rifiuto).join(QLatin1Char('\n')).toStdString(), "") << elenco(rifiuto);
        EXPECT_EQ(prova.dialoghi.messaggi.size(), 1) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
        if (caso.rifiutata) {
            // The message closed, the author goes on at the box its first line names, and the screen reader says so.
            auto* box = in<QLineEdit>(w, caso.rifiutata);
            EXPECT_EQ(QApplication::focusWidget(), box);
            const qsizetype f = ultimo(rifiuto, e_fuoco);
            ASSERT_GE(f, 0) << elenco(rifiuto);
            EXPECT_EQ(rifiuto[std::size_t(f)].oggetto, box) << elenco(rifiuto);
        }
        prova.dialoghi.messaggi.clear();
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}

// After a save the view walks toward the saved object a metre a tick: the view's box is told once, with the value
// where the walk stops, not at every metre.
TEST_F(Annunci, IlCamminoDellaVistaDiceSoloDoveArriva)
{
    QWidget* w = apri("Form_rall");
    ASSERT_TRUE(w);
    auto* vista = in<QLineEdit>(w, "posizione");
    ASSERT_TRUE(vista);
    QTest::keyClick(in<QPushButton>(w, "Nuovo"), Qt::Key_Space);
    prova::esegui_passi(*w, "var_1=30;var_2=100;var_3=0;var_4=0;var_5=0", prova::Scrittura::impostata);
    AscoltoLettore ascolto;
    AscoltoLettore::prendi();
    QTest::keyClick(in<QPushButton>(w, "Salva"), Qt::Key_Space);
    ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
    const QString partenza = vista->text();
    ASSERT_GT(navigazione().posizione_obiettivo_anteprima, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigazione().posizione_obiettivo_anteprima == 0; }, 10000));
    lascia_lavorare();
    ASSERT_NE(vista->text(), partenza);
    const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
    std::vector<Annuncio> testi;
    std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(testi), [vista](const Annuncio& a) { return a.oggetto == vista && e_testo(a); });
    ASSERT_EQ(testi.size(), 1u) << elenco(eventi);
    EXPECT_EQ(testi[0].testo, vista->text());
}

// Down in the grids of lines, trains and stations: the focus is told once, at a cell of the row, and a screen reader
// that reads the row reads its cells as the author sees them; braille shows no number of the hidden row header
// before them ("1 row header").
TEST_F(Annunci, UnaRigaDellaGrigliaSiLeggeComeLaVedeLAutore)
{
    ASSERT_TRUE(prova.finestra->archivio().esegui(
        QStringLiteral("INSERT INTO tabella_stazioni (id_treno, numero_oggetto, posizione_oggetto, var_1, option_1, option_4, option_6, "
                       "Combocodicestazione, testo_1) VALUES (1, 200, 1000, 400, 1, 1, 1, 91, 'Alfa')")));
    for (const char* nome : {"Form_linea", "Form_treno_modificato", "Form_stazioni"}) {
        SCOPED_TRACE(nome);
        QWidget* w = apri(nome);
        ASSERT_TRUE(w);
        auto* griglia = in<QTableView>(w, "DBGrid1");
        ASSERT_TRUE(griglia);
        ASSERT_GE(griglia->model()->rowCount(), 1);
        griglia->setFocus(Qt::TabFocusReason);
        griglia->setCurrentIndex({});
        lascia_lavorare();
        AscoltoLettore ascolto;
        AscoltoLettore::prendi();
        QTest::keyClick(griglia, Qt::Key_Down);
        lascia_lavorare();
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        const int riga = griglia->currentIndex().row();
        ASSERT_GE(riga, 0);
        std::vector<Annuncio> fuochi;
        std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(fuochi), e_fuoco);
        ASSERT_EQ(fuochi.size(), 1u) << elenco(eventi);
        QAccessibleInterface* tabella = QAccessible::queryAccessibleInterface(griglia);
        QAccessibleInterface* cella = tabella->child(fuochi[0].figlio);
        ASSERT_TRUE(cella && cella->tableCellInterface());
        EXPECT_EQ(cella->tableCellInterface()->rowIndex(), riga);
        for (int c = 0; c < griglia->model()->columnCount(); ++c) {
            QAccessibleInterface* altra = tabella->tableInterface()->cellAt(riga, c);
            ASSERT_TRUE(altra);
            EXPECT_EQ(altra->text(QAccessible::Name), griglia->model()->index(riga, c).data().toString());
        }
        for (QAccessibleInterface* intestazione : cella->tableCellInterface()->rowHeaderCells()) {
            EXPECT_EQ(intestazione->text(QAccessible::Name), QString()) << "intestazione di riga nascosta letta";
            // Qt hands these out made anew and registered nowhere: the caller is the only one who can free them.
            if (QAccessible::uniqueId(intestazione) == 0) QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(intestazione));
        }
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}

// Up or Down on the only row of the line catalogue moves nothing: the screen reader, told of the grid alone as the
// focus came, is told the row the author stands on at the first press, and nothing at the next ones; the focus gone
// and come back, the first press tells it again.
TEST_F(Annunci, UnaFrecciaSullUnicaRigaDiceLaRigaUnaVolta)
{
    QWidget* w = apri("Form_linea");
    ASSERT_TRUE(w);
    auto* griglia = in<QTableView>(w, "DBGrid1");
    auto* da = in<QLineEdit>(w, "linea_da");
    ASSERT_TRUE(griglia && da);
    ASSERT_EQ(griglia->model()->rowCount(), 1);
    AscoltoLettore ascolto;
    for (const Qt::Key tasto : {Qt::Key_Down, Qt::Key_Up}) {
        SCOPED_TRACE(tasto == Qt::Key_Down ? "Giù" : "Su");
        da->setFocus(Qt::TabFocusReason);
        griglia->setFocus(Qt::BacktabFocusReason);
        lascia_lavorare();
        ASSERT_EQ(griglia->currentIndex().row(), 0);
        for (const std::size_t attesi : {1u, 0u, 0u}) {
            AscoltoLettore::prendi();
            QTest::keyClick(griglia, tasto);
            lascia_lavorare();
            const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
            ASSERT_EQ(griglia->currentIndex().row(), 0);
            std::vector<Annuncio> fuochi;
            std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(fuochi), e_fuoco);
            ASSERT_EQ(fuochi.size(), attesi) << elenco(eventi);
            if (attesi == 0) continue;
            EXPECT_EQ(fuochi[0].oggetto, griglia);
            EXPECT_EQ(fuochi[0].ruolo, QAccessible::Cell);
            QAccessibleInterface* cella = QAccessible::queryAccessibleInterface(griglia)->child(fuochi[0].figlio);
            ASSERT_TRUE(cella && cella->tableCellInterface());
            EXPECT_EQ(cella->tableCellInterface()->rowIndex(), 0);
            EXPECT_EQ(fuochi[0].nome, griglia->currentIndex().data().toString());
        }
    }
    EXPECT_EQ(QApplication::focusWidget(), griglia);
}

// "Avanti 50 metri" and the other steps pressed from the keyboard: the focus stays on the button, and each step tells
// the view box's new value once, as a notification of the button's that comes into sight, which a screen reader says
// whatever has the focus: no focus event (the button is no news), no change of the button's name or description (the
// platform's bridge carries no text with them), nothing that stays for the button to say later.
TEST_F(Annunci, UnPassoDiceLaNuovaPosizione)
{
    const struct {
        const char* pulsante;
        const char* attesa;  // the view box after the step
    } casi[] = {
        {"Avanti", "1050"}, {"Avanti", "1100"}, {"Indietro", "1050"}, {"Command2", "1051"}, {"Command1", "1050"},
    };
    QWidget* w = apri("Form_rall");
    ASSERT_TRUE(w);
    auto* vista = in<QLineEdit>(w, "posizione");
    ASSERT_TRUE(vista);
    AscoltoLettore ascolto;
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.pulsante) + " " + caso.attesa);
        auto* pulsante = in<QPushButton>(w, caso.pulsante);
        ASSERT_TRUE(pulsante);
        pulsante->setFocus(Qt::TabFocusReason);
        lascia_lavorare();
        AscoltoLettore::prendi();
        QTest::keyClick(pulsante, Qt::Key_Space);
        lascia_lavorare();
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        ASSERT_EQ(vista->text(), QLatin1String(caso.attesa));
        std::vector<Annuncio> avvisi;
        std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(avvisi), [](const Annuncio& a) { return a.ruolo == QAccessible::Notification; });
        ASSERT_EQ(avvisi.size(), 1u) << elenco(eventi);
        EXPECT_EQ(avvisi[0].tipo, QAccessible::ObjectShow);
        // The text once, in the label a screen reader reads after the role and shows on braille.
        EXPECT_EQ(avvisi[0].nome, QString());
        EXPECT_EQ(avvisi[0].figli, QStringList{QStringLiteral("Posizione ") + QLatin1String(caso.attesa)});
        EXPECT_FALSE(avvisi[0].stati.invisible);
        EXPECT_EQ(avvisi[0].genitore, pulsante) << "the message is the button's";
        EXPECT_EQ(ultimo(eventi, e_fuoco), -1) << elenco(eventi);
        EXPECT_EQ(ultimo(eventi, [pulsante](const Annuncio& a) {
                      return a.oggetto == pulsante && (a.tipo == QAccessible::NameChanged || a.tipo == QAccessible::DescriptionChanged);
                  }),
                  -1)
            << elenco(eventi);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(pulsante)->text(QAccessible::Description), QString());
    }
}

// A light signal with a left side only, its other boxes left empty: what its save stores in their place.
const QString segnale_sinistro = QStringLiteral(
    ". Valori cambiati dal salvataggio: Disco 1 dx Nessuna luce, Disco 2 dx Nessuna luce, Disco 3 dx Nessuna luce, Rappel sx 0, "
    "Rappel dx 0, tavole di orientamento sx 0, tavole di orientamento dx 0");

// Salva gives its place and the focus to Modifica, and a screen reader says only the command it lands on: the row
// saved, as the grid now shows it highlighted, is Modifica's description, set before the one focus event comes, so
// that it is read with it; it goes as the focus leaves, and Modifica reached again says only itself.
TEST_F(Annunci, DopoSalvaModificaDiceLaRigaSalvata)
{
    const struct {
        const char* finestra;
        const char* oggetto;  // the steps of a valid object after Nuovo
        QString cambiate;     // what the save stored in place of the boxes' texts
    } casi[] = {
        {"Form_mont", "var_1=100;var_2=1;var_3=0", {}},
        {"Form_segnali", "tipo_sx_sg=2;@Combo_colore_sx_1=Rosso;@Combo_colore_sx_2=Giallo;@Combo_colore_sx_3=Spento;tipo_dx_sg=0",
         segnale_sinistro},
        {"Form_cartelli_cantiere", "", {}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        QWidget* w = apri(caso.finestra);
        ASSERT_TRUE(w);
        ferma_le_vedute(*w);
        auto* salva = in<QPushButton>(w, "Salva");
        auto* modifica = in<QPushButton>(w, "Modifica");
        auto* griglia = in<QTableView>(w, "DBGrid1");
        ASSERT_TRUE(salva && modifica && griglia);
        QTest::keyClick(in<QPushButton>(w, "Nuovo"), Qt::Key_Space);
        lascia_lavorare();  // what Nuovo posts runs before the boxes are filled, not over them
        prova::esegui_passi(*w, caso.oggetto, prova::Scrittura::impostata);
        salva->setFocus(Qt::TabFocusReason);
        lascia_lavorare();
        AscoltoLettore ascolto;
        AscoltoLettore::prendi();
        QTest::keyClick(salva, Qt::Key_Space);
        lascia_lavorare();
        ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(QApplication::focusWidget(), modifica);
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        std::vector<Annuncio> fuochi;
        std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(fuochi), e_fuoco);
        ASSERT_EQ(fuochi.size(), 1u) << elenco(eventi);
        EXPECT_EQ(fuochi[0].oggetto, modifica);
        // The row the grid highlights, read cell by cell under its headers.
        const QModelIndex riga = griglia->currentIndex();
        ASSERT_TRUE(riga.isValid());
        ASSERT_TRUE(griglia->selectionModel()->isRowSelected(riga.row(), {}));
        const QAbstractItemModel& m = *griglia->model();
        const QString attesa = QStringLiteral("Salvato nella riga %1 di Oggetti: %2 %3, Posizione %4")
                                   .arg(riga.row() + 1)
                                   .arg(m.headerData(0, Qt::Horizontal).toString(), m.index(riga.row(), 0).data().toString(),
                                        m.index(riga.row(), 1).data().toString()) +
                              caso.cambiate;
        EXPECT_EQ(fuochi[0].descrizione, attesa) << elenco(eventi);
        const auto descrizioni = std::count_if(eventi.begin(), eventi.end(), [modifica](const Annuncio& a) {
            return a.oggetto == modifica && a.tipo == QAccessible::DescriptionChanged;
        });
        EXPECT_EQ(descrizioni, 1) << elenco(eventi);
        // Tab on and back: the row is no news any more.
        QTest::keyClick(modifica, Qt::Key_Tab);
        lascia_lavorare();
        EXPECT_NE(QApplication::focusWidget(), modifica);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(modifica)->text(QAccessible::Description), QString());
        AscoltoLettore::prendi();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        lascia_lavorare();
        ASSERT_EQ(QApplication::focusWidget(), modifica);
        const std::vector<Annuncio> ritorno = AscoltoLettore::prendi();
        const qsizetype fuoco = ultimo(ritorno, e_fuoco);
        ASSERT_GE(fuoco, 0) << elenco(ritorno);
        EXPECT_EQ(ritorno[std::size_t(fuoco)].descrizione, QString());
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}

// Alt+Down on a list: the screen reader is told the entry the list stands on, not the drop-down as a whole ("List with
// 5 items").
TEST_F(Annunci, LaTendinaApertaDiceLaVoceSuCuiSta)
{
    QWidget* w = apri("Form_segnali");
    ASSERT_TRUE(w);
    QTest::keyClick(in<QPushButton>(w, "Nuovo"), Qt::Key_Space);
    lascia_lavorare();
    auto* lista = in<QComboBox>(w, "Combo_colore_sx_1");
    ASSERT_TRUE(lista);
    ASSERT_GE(lista->count(), 2);
    lista->setCurrentIndex(1);
    AscoltoLettore ascolto;
    lista->setFocus(Qt::TabFocusReason);
    lascia_lavorare();
    AscoltoLettore::prendi();
    QTest::keyClick(lista, Qt::Key_Down, Qt::AltModifier);
    lascia_lavorare();
    const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
    ASSERT_TRUE(lista->view()->isVisible());
    const qsizetype i = ultimo(eventi, e_fuoco);
    ASSERT_GE(i, 0) << elenco(eventi);
    const Annuncio& f = eventi[std::size_t(i)];
    EXPECT_EQ(f.oggetto, lista->view()) << elenco(eventi);
    EXPECT_GE(f.figlio, 0) << elenco(eventi);
    EXPECT_EQ(f.nome, lista->currentText()) << elenco(eventi);
    lista->hidePopup();
}

// Every interface under `i` that a screen reader walks to, `i` first. A list's children are its drop-down and its
// edit field, read through it; a grid's are its cells; a menu bar's are its entries, whose menus open when chosen.
void per_ogni_interfaccia(QAccessibleInterface* i, const std::function<void(QAccessibleInterface*)>& f, int profondita = 0)
{
    if (!i || profondita > 40) return;
    f(i);
    if (i->role() == QAccessible::ComboBox || i->role() == QAccessible::MenuBar || i->tableInterface()) return;
    for (int k = 0; k < i->childCount(); ++k) per_ogni_interfaccia(i->child(k), f, profondita + 1);
}

// Every registered window as it opens and after Nuovo, and the frame window after a save: the controls it offers
// a screen reader are those shown, and no control hidden (the key boxes, a row's hidden number) tells anything.
TEST_F(Annunci, UnControlloNascostoNonCeENonDiceNulla)
{
    QStringList difetti;
    int interfacce = 0;
    auto nel_albero = [&](QWidget& w, const QString& stato) {
        per_ogni_interfaccia(QAccessible::queryAccessibleInterface(&w), [&](QAccessibleInterface* i) {
            ++interfacce;
            if (auto* c = qobject_cast<QWidget*>(i->object()); c && !c->isVisible())
                difetti << stato + QStringLiteral(": offerto ") + prova::nome_di(c) + QStringLiteral(" '") + i->text(QAccessible::Name) +
                               QStringLiteral("', nascosto");
        });
    };
    auto detti = [&](const QString& stato) {
        for (const Annuncio& a : AscoltoLettore::prendi())
            if (a.oggetto && !a.visibile && a.tipo != QAccessible::ObjectHide)
                difetti << stato + QStringLiteral(": detto ") + nome_tipo(a.tipo) + QLatin1Char(' ') +
                               prova::nome_di(qobject_cast<QWidget*>(a.oggetto.data())) + QStringLiteral(", nascosto");
    };
    AscoltoLettore ascolto;
    for (const QString& nome : editors::finestre_registrate()) {
        AscoltoLettore::prendi();
        QWidget* w = apri(nome.toLatin1().constData());
        if (!w) continue;
        detti(nome);
        nel_albero(*w, nome);
        if (auto* nuovo = in<QPushButton>(w, "Nuovo"); nuovo && nuovo->isVisible() && nuovo->isEnabled()) {
            QTest::mouseClick(nuovo, Qt::LeftButton);
            lascia_lavorare();
            detti(nome + QStringLiteral(" Nuovo"));
            nel_albero(*w, nome + QStringLiteral(" Nuovo"));
        }
        if (nome == QLatin1String("Form_mont")) {
            for (const auto& [casella, testo] : {std::pair{"var_1", "100"}, {"var_2", "1"}, {"var_3", "0"}})
                in<QLineEdit>(w, casella)->setText(QLatin1String(testo));
            AscoltoLettore::prendi();
            QTest::mouseClick(in<QPushButton>(w, "Salva"), Qt::LeftButton);
            lascia_lavorare();
            EXPECT_FALSE(in<QLineEdit>(w, "id_oggetto")->text().isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
            detti(nome + QStringLiteral(" Salva"));
            nel_albero(*w, nome + QStringLiteral(" Salva"));
        }
        if (QWidget* ancora = navigazione().aperta(nome)) navigazione().chiudi(*ancora);
    }
    difetti.removeDuplicates();
    EXPECT_EQ(difetti.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GT(interfacce, 2000);
}

// The title of the nearest titled frame round `w`: a screen reader says it as the focus enters the frame.
QString gruppo_di(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (const auto* g = qobject_cast<const QGroupBox*>(p); g && !g->title().isEmpty()) return g->title().simplified().remove(QLatin1Char('&'));
    return {};
}

// Every control of every window, as it opens and after Nuovo: a screen reader says nothing of it twice. Its
// description is neither its name nor the title of the frame it stands in (said as the focus enters the frame), and
// a list whose edit field is empty has no value a screen reader reads in the field's name.
TEST_F(Annunci, NessunControlloDiceDueVolteLaStessaCosa)
{
    QStringList difetti;
    int controlli = 0;
    auto controlla = [&](QWidget& w, const QString& stato) {
        per_ogni_interfaccia(QAccessible::queryAccessibleInterface(&w), [&](QAccessibleInterface* i) {
            auto* c = qobject_cast<QWidget*>(i->object());
            if (!c || c == &w || !c->isVisible()) return;
            ++controlli;
            const QString nome = i->text(QAccessible::Name).simplified();
            const QString descrizione = i->text(QAccessible::Description).simplified();
            const QString chi = stato + QLatin1Char(' ') + prova::nome_di(c);
            if (!descrizione.isEmpty() && descrizione == nome) difetti << chi + QStringLiteral(": descrizione uguale al nome '%1'").arg(nome);
            if (!descrizione.isEmpty() && descrizione == gruppo_di(c))
                difetti << chi + QStringLiteral(": descrizione uguale al titolo del gruppo '%1'").arg(descrizione);
            if (const auto* g = qobject_cast<const QGroupBox*>(c); g && !g->title().isEmpty()) {
                // A titled frame is said by its title as the focus enters it: it is named so, and labels the
                // controls in it rather than being labelled by one of them (whose value it would say first).
                if (nome != g->title().simplified().remove(QLatin1Char('&'))) difetti << chi + QStringLiteral(": il gruppo si chiama '%1'").arg(nome);
                for (const auto& [altra, relazione] : i->relations())
                    if (relazione == QAccessible::Label && altra->object() && g->isAncestorOf(qobject_cast<QWidget*>(altra->object())))
                        difetti << chi + QStringLiteral(": il gruppo è detto da un suo controllo");
            }
            // A frame named for a screen reader (without a title) is said as the focus enters it: a caption of a
            // control in it that begins with the same words says them again ("Ritardo apertura segnale panel.
            // Ritardo apertura segnale. Inserire ...").
            if (const auto* g = qobject_cast<const QGroupBox*>(c); g && g->title().isEmpty() && !nome.isEmpty())
                for (QWidget* dentro : g->findChildren<QWidget*>())
                    if (QAccessibleInterface* d = dentro->isVisible() ? QAccessible::queryAccessibleInterface(dentro) : nullptr)
                        for (const auto& [altra, relazione] : d->relations(QAccessible::Label))
                            if (altra && altra->text(QAccessible::Name).simplified().startsWith(nome))
                                difetti << chi + QStringLiteral(": il nome del gruppo ripete la didascalia di ") + prova::nome_di(dentro);
            // A control labelled by the titled frame it stands in would have that title said again after it
            // (a radio button's group, "Tipologia panel. Tipologia. Stazione").
            if (i->role() == QAccessible::RadioButton)
                for (const auto& [altra, relazione] : i->relations())
                    if (const auto* g = altra ? qobject_cast<const QGroupBox*>(altra->object()) : nullptr;
                        relazione == QAccessible::Label && g && g->isAncestorOf(c))
                        difetti << chi + QStringLiteral(": detto dal gruppo '%1' in cui sta").arg(g->title());
            if (i->role() == QAccessible::ComboBox && i->childCount() > 1) {
                // What a screen reader reads as an editable list's value: its field's text, else the field's name.
                QAccessibleInterface* campo = i->child(1);
                const QString testo = campo && campo->textInterface() ? campo->textInterface()->text(0, campo->textInterface()->characterCount()) : QString();
                const QString valore = testo.isEmpty() && campo ? campo->text(QAccessible::Name).simplified() : testo.simplified();
                if (!valore.isEmpty() && valore == nome) difetti << chi + QStringLiteral(": il valore ripete il nome '%1'").arg(nome);
            }
        });
    };
    for (const QString& nome : editors::finestre_registrate()) {
        QWidget* w = apri(nome.toLatin1().constData());
        if (!w) continue;
        controlla(*w, nome);
        if (auto* nuovo = in<QPushButton>(w, "Nuovo"); nuovo && nuovo->isVisible() && nuovo->isEnabled()) {
            QTest::mouseClick(nuovo, Qt::LeftButton);
            lascia_lavorare();
            controlla(*w, nome + QStringLiteral(" Nuovo"));
        }
        if (QWidget* ancora = navigazione().aperta(nome)) navigazione().chiudi(*ancora);
    }
    difetti.removeDuplicates();
    EXPECT_EQ(difetti.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GT(controlli, 1000);
}

// Stazioni's switch between the station's boxes and the track panel, pressed from the keyboard both ways: the focus
// stays on it, its name is its caption, the view it leads to, and the view now shown is told once, as its
// notification (the panel's own name, "Impostazioni segnali", as Tab into it reads it); its own name change reaches
// a screen reader through the platform's bridge without the new text, and was not said at all.
TEST_F(Annunci, LInterruttoreDelleStazioniDiceLaNuovaVista)
{
    QWidget* w = apri_stazione_alfa();
    ASSERT_TRUE(w);
    auto* interruttore = in<QPushButton>(w, "Command3");
    auto* pannello = in<QWidget>(w, "area_pannello");
    ASSERT_TRUE(interruttore && pannello);
    AscoltoLettore ascolto;
    const struct {
        const char* nome;     // the switch's, then: the view it leads back to
        const char* detto;    // the view now shown
        bool pannello;
    } casi[] = {
        {"Impostazioni stazione", "Impostazioni segnali", true},
        {"Impostazioni segnali", "Impostazioni stazione", false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.detto);
        interruttore->setFocus(Qt::TabFocusReason);
        lascia_lavorare();
        AscoltoLettore::prendi();
        QTest::keyClick(interruttore, Qt::Key_Space);
        lascia_lavorare();
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        ASSERT_EQ(pannello->isVisible(), caso.pannello);
        ASSERT_EQ(interruttore->accessibleName(), QLatin1String(caso.nome));
        EXPECT_EQ(interruttore->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), QLatin1String(caso.nome));
        if (caso.pannello) {
            EXPECT_EQ(pannello->accessibleName(), QLatin1String(caso.detto));
        }
        const std::vector<Annuncio> avvisi = avvisi_mostrati(eventi);
        ASSERT_EQ(avvisi.size(), 1u) << elenco(eventi);
        EXPECT_EQ(avvisi[0].figli, QStringList{QLatin1String(caso.detto)});
        EXPECT_EQ(avvisi[0].genitore, interruttore) << "the message is the switch's";
        EXPECT_EQ(QApplication::focusWidget(), interruttore);
    }
}

// Tab from box to box of a station shown: each box is told as the focus once, and its text selected as it takes the
// focus is read with it, not on its own before it ("400 selected. Lunghezza text. 400 selected.").
TEST_F(Annunci, UnaCasellaRaggiuntaConTabDiceIlSuoTestoUnaVolta)
{
    QWidget* w = apri_stazione_alfa();
    ASSERT_TRUE(w);
    ASSERT_EQ(in<QLineEdit>(w, "var_1")->text(), QStringLiteral("400"));
    AscoltoLettore ascolto;
    in<QTableView>(w, "DBGrid1")->setFocus(Qt::TabFocusReason);
    lascia_lavorare();
    int caselle = 0;
    for (int i = 0; i < 6; ++i) {
        AscoltoLettore::prendi();
        QTest::keyClick(w->window()->windowHandle(), Qt::Key_Tab);
        lascia_lavorare();
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        auto* casella = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!casella) continue;
        ++caselle;
        SCOPED_TRACE(prova::nome_di(casella).toStdString());
        std::vector<Annuncio> fuochi;
        std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(fuochi), e_fuoco);
        ASSERT_EQ(fuochi.size(), 1u) << elenco(eventi);
        EXPECT_EQ(fuochi[0].oggetto, casella);
        const qsizetype fuoco = ultimo(eventi, e_fuoco);
        for (qsizetype k = 0; k < fuoco; ++k) {
            const Annuncio& a = eventi[std::size_t(k)];
            EXPECT_FALSE(a.tipo == QAccessible::TextCaretMoved || a.tipo == QAccessible::TextSelectionChanged) << elenco(eventi);
        }
    }
    EXPECT_GE(caselle, 3);
}

}  // namespace

// A save the compile refuses is taken back: wherever the focus goes after it, no row is told saved.
TEST_F(Annunci, UnSalvataggioRifiutatoNonSiDiceSalvato)
{
    ASSERT_TRUE(celle_piene_di_gallerie());
    QWidget* w = apri("Form_mont");
    ASSERT_TRUE(w);
    ferma_le_vedute(*w);
    ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
    auto* salva = in<QPushButton>(w, "Salva");
    auto* modifica = in<QPushButton>(w, "Modifica");
    ASSERT_TRUE(salva && modifica);
    QTest::keyClick(in<QPushButton>(w, "Nuovo"), Qt::Key_Space);
    lascia_lavorare();
    prova::esegui_passi(*w, "var_1=100;var_2=1;var_3=0", prova::Scrittura::impostata);
    salva->setFocus(Qt::TabFocusReason);
    lascia_lavorare();
    AscoltoLettore ascolto;
    AscoltoLettore::prendi();
    QTest::keyClick(salva, Qt::Key_Space);
    lascia_lavorare();
    ASSERT_FALSE(prova.dialoghi.messaggi.isEmpty());
    EXPECT_TRUE(prova.dialoghi.messaggi.front().endsWith(QStringLiteral(" L'ultima modifica sarà anullata.")))
        << prova.dialoghi.messaggi.front().toStdString();
    const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
    for (const Annuncio& a : eventi) EXPECT_FALSE(a.descrizione.startsWith(QStringLiteral("Salvato"))) << a.descrizione.toStdString();
    // Nor as a message of the control that keeps the focus, now or a while later.
    EXPECT_TRUE(prova::detti_di_comando(eventi, prova::detti_memorizzati).empty()) << elenco(eventi);
    QTest::qWait(100);
    EXPECT_TRUE(prova::detti_di_comando(AscoltoLettore::prendi(), prova::detti_memorizzati).empty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(modifica)->text(QAccessible::Description), QString());
    navigazione().chiudi(*w);
    lascia_lavorare();
}

namespace {

// Space on `comando`, reached by Tab: what the screen reader heard of it.
std::vector<Annuncio> premi_dalla_tastiera(QPushButton& comando)
{
    comando.setFocus(Qt::TabFocusReason);
    lascia_lavorare();
    AscoltoLettore::prendi();
    QTest::keyClick(&comando, Qt::Key_Space);
    lascia_lavorare();
    return AscoltoLettore::prendi();
}

}  // namespace

// Modifica and Elimina in an object editor: what was stored, or the row taken away, is told once, as the last news of
// the command, with the row as the grid showed it; a refusal tells nothing of the kind.
TEST_F(Annunci, ModificaEdEliminaSiSentonoUnaVoltaAllaFine)
{
    QWidget* w = apri("Form_mont");
    ASSERT_TRUE(w);
    ferma_le_vedute(*w);
    auto* salva = in<QPushButton>(w, "Salva");
    auto* modifica = in<QPushButton>(w, "Modifica");
    auto* elimina = in<QPushButton>(w, "Elimina");
    auto* griglia = in<QTableView>(w, "DBGrid1");
    auto* id = in<QLineEdit>(w, "id_oggetto");
    ASSERT_TRUE(salva && modifica && elimina && griglia && id);
    QTest::keyClick(in<QPushButton>(w, "Nuovo"), Qt::Key_Space);
    lascia_lavorare();
    prova::esegui_passi(*w, "var_1=100;var_2=1;var_3=0", prova::Scrittura::impostata);
    AscoltoLettore ascolto;
    premi_dalla_tastiera(*salva);
    ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
    const QString chiave = id->text();
    ASSERT_FALSE(chiave.isEmpty());

    prova::esegui_passi(*w, "var_1=150", prova::Scrittura::impostata);
    std::vector<Annuncio> eventi = premi_dalla_tastiera(*modifica);
    ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, QStringLiteral("Salvato nella ") + prova::riga_della_griglia(*griglia, chiave), prova::detti_memorizzati),
              QString())
        << elenco(eventi);

    // Refused: a value out of its bounds stores nothing, and nothing is told stored.
    prova::esegui_passi(*w, "var_1=99999", prova::Scrittura::impostata);
    eventi = premi_dalla_tastiera(*modifica);
    EXPECT_FALSE(prova.dialoghi.messaggi.isEmpty());
    prova.dialoghi.messaggi.clear();
    EXPECT_TRUE(prova::detti_di_comando(eventi, prova::detti_memorizzati).empty()) << elenco(eventi);
    prova::esegui_passi(*w, "var_1=150", prova::Scrittura::impostata);

    const QString eliminata = QStringLiteral("Eliminato dalla ") + prova::riga_della_griglia(*griglia, chiave);
    prova.dialoghi.risposte = {false};
    eventi = premi_dalla_tastiera(*elimina);
    EXPECT_TRUE(prova::detti_di_comando(eventi, prova::detti_memorizzati).empty()) << "answered No: " << elenco(eventi);
    prova.dialoghi.risposte = {true};
    eventi = premi_dalla_tastiera(*elimina);
    EXPECT_TRUE(prova::riga_della_griglia(*griglia, chiave).isEmpty()) << "the row is gone";
    EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, eliminata, prova::detti_memorizzati), QString()) << elenco(eventi);
    navigazione().chiudi(*w);
    lascia_lavorare();
}

// Stazioni's panel view ended by a step of the view, Enter in the view box or Modifica, which reload the station at
// the position: what the step tells says too what is shown in the panel's place, the station view or that no station
// stands there, in the one message (a second would cut the first short); a digit typed, which tells nothing of its
// own, is followed by the view box's message of it. Where the station view was shown already nothing more is told.
TEST_F(Annunci, LasciareIlPannelloDelleStazioniDiceLaVistaMostrata)
{
    QWidget* w = apri_stazione_alfa();
    ASSERT_TRUE(w);
    ferma_le_vedute(*w);
    auto* interruttore = in<QPushButton>(w, "Command3");
    auto* pannello = in<QWidget>(w, "area_pannello");
    auto* vista = in<QLineEdit>(w, "posizione");
    auto* griglia = in<QTableView>(w, "DBGrid1");
    ASSERT_TRUE(interruttore && pannello && vista && griglia);
    const QString vista_stazione = QStringLiteral(". Impostazioni stazione");
    const QString nessuna = QStringLiteral("Nessuna stazione in questa posizione");
    const struct {
        const char* da;        // the view before, where the station Alfa (1000, 400 long) covers 801 to 1199
        bool pannello;         // the panel shown before the step
        const char* passo;     // a button, or "=TEXT" typed into the view box and then Enter
        QStringList detti;     // every message told, in order ("*" the row Modifica stored)
    } casi[] = {
        {"1000", true, "Command2", {QStringLiteral("Posizione 1001, oggetto presente") + vista_stazione}},
        {"1150", true, "Avanti", {QStringLiteral("Posizione 1200. ") + nessuna}},
        {"1000", true, "=1100", {nessuna, QStringLiteral("Posizione 1100, oggetto presente")}},
        {"1000", true, "Modifica", {QStringLiteral("*") + vista_stazione}},
        {"1000", false, "Command2", {QStringLiteral("Posizione 1001, oggetto presente")}},
        {"1000", false, "Modifica", {QStringLiteral("*")}},
    };
    AscoltoLettore ascolto;
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.passo) + (caso.pannello ? " dal pannello" : " dalla stazione"));
        vista->setText(QLatin1String(caso.da));
        lascia_lavorare();
        if (caso.pannello) {
            QTest::keyClick(interruttore, Qt::Key_Space);
            lascia_lavorare();
        }
        ASSERT_EQ(pannello->isVisible(), caso.pannello);
        std::vector<Annuncio> eventi;
        if (caso.passo[0] == '=') {
            vista->setFocus(Qt::TabFocusReason);
            vista->selectAll();
            lascia_lavorare();
            AscoltoLettore::prendi();
            // Key by key, as a person types: the program turns between them.
            for (const QChar c : QString::fromLatin1(caso.passo + 1)) {
                QTest::keyClick(vista, c.toLatin1());
                lascia_lavorare();
            }
            QTest::keyClick(vista, Qt::Key_Return);
            lascia_lavorare();
            eventi = AscoltoLettore::prendi();
        } else {
            auto* pulsante = in<QPushButton>(w, caso.passo);
            ASSERT_TRUE(pulsante && pulsante->isVisible());
            eventi = premi_dalla_tastiera(*pulsante);
        }
        ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(pannello->isVisible());
        QStringList detti;
        for (const Annuncio& a : eventi) {
            if (a.tipo == QAccessible::ObjectShow && a.ruolo == QAccessible::Notification) detti << a.figli.join(QLatin1Char(' '));
            if (a.tipo == QAccessible::Focus && !a.descrizione.isEmpty()) detti << a.descrizione;
        }
        QStringList attesi = caso.detti;
        const QString salvato = QStringLiteral("Salvato nella ") + prova::riga_della_griglia(*griglia, in<QLineEdit>(w, "id_oggetto")->text());
        for (QString& d : attesi) d.replace(QStringLiteral("*"), salvato);
        EXPECT_EQ(detti.join(QLatin1Char('\n')).toStdString(), attesi.join(QLatin1Char('\n')).toStdString()) << elenco(eventi);
    }
}

// Salva where the view walks to the object stored (a signal typed at 2050 while the view stands at 2090): the commands
// hidden and shown on the way move no focus a screen reader hears ("Nuovo"), and the row saved is told once, where
// the walk ends.
TEST_F(Annunci, UnSalvataggioColCamminoSiSenteDoveIlCamminoFinisce)
{
    QWidget* w = apri("Form_segnali");
    ASSERT_TRUE(w);
    auto* vista = in<QLineEdit>(w, "posizione");
    auto* salva = in<QPushButton>(w, "Salva");
    auto* nuovo = in<QPushButton>(w, "Nuovo");
    auto* griglia = in<QTableView>(w, "DBGrid1");
    ASSERT_TRUE(vista && salva && nuovo && griglia);
    vista->setText(QStringLiteral("2090"));
    lascia_lavorare();
    QTest::keyClick(nuovo, Qt::Key_Space);
    lascia_lavorare();
    prova::esegui_passi(*w,
                        "tipo_sx_sg=2;@Combo_colore_sx_1=Rosso;@Combo_colore_sx_2=Giallo;@Combo_colore_sx_3=Spento;tipo_dx_sg=0",
                        prova::Scrittura::impostata);
    auto* f = dynamic_cast<editors::FinestraEditore*>(w);
    ASSERT_TRUE(f);
    f->casella(QStringLiteral("posizione_oggetto"))->setText(QStringLiteral("2050"));
    AscoltoLettore ascolto;
    std::vector<Annuncio> eventi = premi_dalla_tastiera(*salva);
    ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigazione().posizione_obiettivo_anteprima == 0; }, 15000)) << "the walk ends";
    lascia_lavorare();
    EXPECT_NE(vista->text(), QStringLiteral("2090")) << "the view walked";
    const std::vector<Annuncio> dopo = AscoltoLettore::prendi();
    eventi.insert(eventi.end(), dopo.begin(), dopo.end());
    QLineEdit* id = f->casella(QStringLiteral("id_oggetto"));
    ASSERT_FALSE(id->text().isEmpty()) << "the walk ends at the object";
    EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, QStringLiteral("Salvato nella ") + prova::riga_della_griglia(*griglia, id->text()) + segnale_sinistro,
                                               prova::detti_memorizzati),
              QString())
        << elenco(eventi);
    for (const Annuncio& a : eventi) EXPECT_FALSE(a.tipo == QAccessible::Focus && a.oggetto == nuovo) << elenco(eventi);
    navigazione().chiudi(*w);
    lascia_lavorare();
}

// The data windows' commands: Tabella Treni's Modifica, Tabella Linea's Modifica (which leaves the focus on Uscita)
// and Nuova linea's Salva (which leaves it in an emptied "Da") are each told once, as their last news, with the row
// stored.
TEST_F(Annunci, ICommandiDelleTabelleSiSentonoUnaVoltaAllaFine)
{
    prova.scegli_linea_e_treno();
    const struct {
        const char* finestra;
        bool nuova_linea;
        const char* riga;     // the grid row clicked first, by its key; none: the window shows its first
        const char* passi;    // the change
        const char* comando;
        const char* chiave;   // the row stored, by its key: the new one when empty
    } casi[] = {
        {"Form_treno_modificato", false, "1", "treno=2346", "Command2", "1"},
        {"Form_linea", false, nullptr, "lunghezza=5200", "Command2", "1"},
        {"Form_linea", true, nullptr, "linea_da=Pisa;linea_a=Lucca;lunghezza=3000", "Command1", ""},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + " " + caso.comando);
        prova.finestra->stato().nuova_linea = caso.nuova_linea;
        QWidget* w = navigazione().mostra(QLatin1String(caso.finestra));
        ASSERT_TRUE(w);
        lascia_lavorare();
        auto* griglia = in<QTableView>(w, "DBGrid1");
        ASSERT_TRUE(griglia);
        if (caso.riga) {
            const QModelIndex i = griglia->model()->index(0, 0);
            ASSERT_EQ(i.data().toString(), QLatin1String(caso.riga));
            QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(i).center());
            lascia_lavorare();
        }
        // The fixture's train runs on a traction unit the catalogue lists under another name: the first one stands in.
        if (auto* mezzo = in<QComboBox>(w, "Combo1"); mezzo && mezzo->currentIndex() < 0) {
            mezzo->setCurrentIndex(0);
            emit mezzo->activated(0);
        }
        prova::esegui_passi(*w, caso.passi, prova::Scrittura::impostata);
        auto* comando = in<QPushButton>(w, caso.comando);
        ASSERT_TRUE(comando);
        AscoltoLettore ascolto;
        const std::vector<Annuncio> eventi = premi_dalla_tastiera(*comando);
        ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
        QString chiave = QLatin1String(caso.chiave);
        if (chiave.isEmpty()) chiave = griglia->model()->index(griglia->currentIndex().row(), 0).data().toString();
        EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, QStringLiteral("Salvato nella ") + prova::riga_della_griglia(*griglia, chiave), prova::detti_memorizzati),
                  QString())
            << elenco(eventi);
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}

// A step that lands on a stored object says so with the new position, as the boxes filled and Modifica show it; a
// step to an empty place says the position alone.
TEST_F(Annunci, UnPassoSuUnOggettoDiceCheCeUnOggetto)
{
    QWidget* w = apri("Form_mont");
    ASSERT_TRUE(w);
    ferma_le_vedute(*w);
    QTest::keyClick(in<QPushButton>(w, "Nuovo"), Qt::Key_Space);
    lascia_lavorare();
    prova::esegui_passi(*w, "var_1=100;var_2=1;var_3=0", prova::Scrittura::impostata);
    QTest::keyClick(in<QPushButton>(w, "Salva"), Qt::Key_Space);
    lascia_lavorare();
    ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
    const QString vista = in<QLineEdit>(w, "posizione")->text();
    AscoltoLettore ascolto;
    for (const auto& [pulsante, attesa] : {std::pair{"Avanti", QStringLiteral("Posizione %1").arg(vista.toInt() + 50)},
                                           {"Indietro", QStringLiteral("Posizione %1, oggetto presente").arg(vista)}}) {
        SCOPED_TRACE(pulsante);
        auto* p = in<QPushButton>(w, pulsante);
        ASSERT_TRUE(p);
        p->setFocus(Qt::TabFocusReason);
        lascia_lavorare();
        AscoltoLettore::prendi();
        QTest::keyClick(p, Qt::Key_Space);
        lascia_lavorare();
        QStringList avvisi;
        for (const Annuncio& a : AscoltoLettore::prendi())
            if (a.ruolo == QAccessible::Notification && a.tipo == QAccessible::ObjectShow) avvisi << a.figli.join(QLatin1Char(' '));
        EXPECT_EQ(avvisi, QStringList{attesa});
    }
    navigazione().chiudi(*w);
    lascia_lavorare();
}

// Down on a list with an edit field: its new value is told once, by the field, not a second time by the list.
TEST_F(Annunci, UnElencoConCasellaDiceIlValoreUnaVolta)
{
    QWidget* w = apri("Form_segnali");
    ASSERT_TRUE(w);
    ferma_le_vedute(*w);
    QTest::keyClick(in<QPushButton>(w, "Nuovo"), Qt::Key_Space);
    lascia_lavorare();
    auto* elenco = in<QComboBox>(w, "Combo_colore_sx_1");
    ASSERT_TRUE(elenco);
    ASSERT_TRUE(elenco->isEditable());
    elenco->setFocus(Qt::TabFocusReason);
    lascia_lavorare();
    AscoltoLettore ascolto;
    AscoltoLettore::prendi();
    QTest::keyClick(elenco, Qt::Key_Down);
    lascia_lavorare();
    const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
    const auto del_valore = std::count_if(eventi.begin(), eventi.end(), [elenco](const Annuncio& a) {
        return (a.oggetto == elenco || a.oggetto == elenco->lineEdit()) && (a.tipo == QAccessible::ValueChanged || e_testo(a));
    });
    EXPECT_EQ(del_valore, 1) << ::elenco(eventi);
}

// A box whose text is set again as it stands tells nothing; another text is told.
TEST_F(Annunci, UnTestoRiscrittoUgualeNonSiSente)
{
    QWidget* w = apri("Form_segnali");
    ASSERT_TRUE(w);
    ferma_le_vedute(*w);
    auto* posizione = in<QLineEdit>(w, "posizione");
    ASSERT_TRUE(posizione);
    posizione->setFocus(Qt::TabFocusReason);
    lascia_lavorare();
    const QString testo = posizione->text();
    AscoltoLettore ascolto;
    const auto detti = [posizione] {
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        return std::count_if(eventi.begin(), eventi.end(), [posizione](const Annuncio& a) { return a.oggetto == posizione && e_testo(a); });
    };
    AscoltoLettore::prendi();
    posizione->setText(testo);
    lascia_lavorare();
    EXPECT_EQ(detti(), 0);
    posizione->setText(testo + QStringLiteral("0"));
    lascia_lavorare();
    EXPECT_GE(detti(), 1);
}

// An entry chosen in the drop-down of a list with an edit field: the focus that comes back to the list reads the
// value chosen, and the field's new text does not tell it a second time. In an editor and in a chooser.
TEST_F(Annunci, UnaVoceSceltaNellaTendinaSiSenteUnaVolta)
{
    const struct {
        const char* finestra;
        const char* elenco;
        bool nuovo;  // the list shows after Nuovo
    } casi[] = {{"Form_segnali", "Combo_colore_sx_1", true}, {"Form_scelta_treno", "Combotreno", false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.finestra);
        QWidget* w = apri(c.finestra);
        ASSERT_TRUE(w);
        if (c.nuovo) {
            ferma_le_vedute(*w);
            QTest::keyClick(in<QPushButton>(w, "Nuovo"), Qt::Key_Space);
            lascia_lavorare();
        }
        auto* elenco = in<QComboBox>(w, c.elenco);
        ASSERT_TRUE(elenco);
        ASSERT_TRUE(elenco->isEditable());
        ASSERT_GT(elenco->count(), 0);
        const int voce = elenco->count() > 1 ? 1 : 0;
        elenco->setFocus(Qt::TabFocusReason);
        lascia_lavorare();
        AscoltoLettore ascolto;
        QTest::keyClick(elenco, Qt::Key_Down, Qt::AltModifier);
        lascia_lavorare();
        ASSERT_TRUE(elenco->view()->isVisible());
        const QString scelta = elenco->itemText(voce);
        AscoltoLettore::prendi();
        elenco->view()->setCurrentIndex(elenco->model()->index(voce, 0));
        QTest::keyClick(elenco->view(), Qt::Key_Return);
        lascia_lavorare();
        ASSERT_FALSE(elenco->view()->isVisible());
        ASSERT_EQ(elenco->currentText(), scelta);
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        const auto letture = std::count_if(eventi.begin(), eventi.end(), [elenco](const Annuncio& a) {
            return (a.oggetto == elenco || a.oggetto == elenco->lineEdit()) &&
                   (a.tipo == QAccessible::Focus || a.tipo == QAccessible::ValueChanged || e_testo(a));
        });
        EXPECT_EQ(letture, 1) << ::elenco(eventi);
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}

namespace {

// The key of the grid's row that `prima` did not hold: the row a command has just added.
QString chiave_nuova(const QAbstractItemView& griglia, const QStringList& prima)
{
    for (int r = 0; r < griglia.model()->rowCount(); ++r)
        if (const QString k = griglia.model()->index(r, 0).data().toString(); !prima.contains(k)) return k;
    return {};
}

// The key of the grid's row at `posizione` (its second column).
QString chiave_alla_posizione(const QAbstractItemView& griglia, const QString& posizione)
{
    for (int r = 0; r < griglia.model()->rowCount(); ++r)
        if (griglia.model()->index(r, 1).data().toString() == posizione) return griglia.model()->index(r, 0).data().toString();
    return {};
}

QStringList chiavi(const QAbstractItemView& griglia)
{
    QStringList k;
    for (int r = 0; r < griglia.model()->rowCount(); ++r) k << griglia.model()->index(r, 0).data().toString();
    return k;
}

}  // namespace

// Copia and the move of an object: the row the command stored (the copy's own, the moved object at its new place) is
// told once as the last news, as a save's is, in every window with the move, whether or not its view still shows the
// object; a copy the answer refuses tells nothing stored.
TEST_F(Annunci, CopiaESpostamentoSiSentonoConLaRigaMemorizzata)
{
    const struct {
        const char* finestra;
        const char* oggetto;   // the object saved first, after Nuovo
        const char* comando;
        const char* risposta;  // Copia's answer
        int metri;             // the move's metres
        const char* verbo;     // empty: refused, nothing told
        bool compilazione_rifiutata = false;  // the line's cells too full for the compile to take any change
        const char* prima = nullptr;          // a row the object needs, stored before the window opens
    } casi[] = {
        {"Form_mont", "var_1=100;var_2=1;var_3=0", "Copia", "3000", 0, "Copiato nella "},
        {"Form_mont", "var_1=100;var_2=1;var_3=0", "Copia", "tremila", 0, ""},
        {"Form_mont", "var_1=100;var_2=1;var_3=0", "Copia", "3000", 0, "", true},
        {"Form_abbassamento_archetti_tn", "var_1=500", "Command3", nullptr, 7, "Spostato nella "},
        // The sound windows show the object 20 m past the view: once moved, it stands where the view shows none.
        {"Form_rumore_rotaie_giunzioni", "", "Command3", nullptr, 5, "Spostato nella "},
        {"Form_rumore_rotaie_stridio", "", "Command3", nullptr, 5, "Spostato nella "},
        {"Form_rumore_scambi", "", "Command3", nullptr, 3, "Spostato nella "},
        {"Form_suoni_rumori", "", "Command3", nullptr, 5, "Spostato nella "},
        {"Form_suoni_rumori", "", "Command3", nullptr, -5, "Spostato nella "},
        // A tunnel more than the full cells hold: the compile refuses the move, and the row is back under its key.
        {"Form_suoni_rumori", "", "Command3", nullptr, 5, "", true,
         "INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2, var_3) VALUES (1, 113, 1004, 175, 1, 0)"},
        {"Form_fiume", "@Combofiume=Fiume;var_2=60", "Command3", nullptr, 5, "Spostato nella ", false,
         "INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2, var_15) VALUES (1, 106, 1000, 120, 1, 1120)"},
        {"Form_immagini", "", "Command3", nullptr, -4, "Spostato nella "},
        {"Form_ostacolo", "", "Command3", nullptr, 6, "Spostato nella "},
        {"Form_scmt_approccio_tronchino", "", "Command3", nullptr, 2, "Spostato nella "},
        {"Form_scmt_boe", "", "Command3", nullptr, 8, "Spostato nella "},
        {"Form_scmt_impostazioni_varie", "", "Command3", nullptr, -9, "Spostato nella "},
    };
    const auto righe_salvate = [this] {
        QStringList r;
        if (const auto righe = prova.finestra->archivio().interroga(
                QStringLiteral("SELECT id_oggetto, posizione_oggetto FROM tabella_oggetti ORDER BY id_oggetto")))
            for (const auto& riga : *righe) r << riga[u"id_oggetto"].toString() + QLatin1Char('|') + riga[u"posizione_oggetto"].toString();
        return r;
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + " " + caso.comando + " " + (caso.risposta ? caso.risposta : "") + " " +
                     std::to_string(caso.metri));
        if (caso.prima) {
            ASSERT_TRUE(prova.finestra->archivio().esegui(QLatin1String(caso.prima)));
            prova.finestra->ripristino().conferma_modifica();
        }
        QWidget* w = apri(caso.finestra);
        ASSERT_TRUE(w);
        ferma_le_vedute(*w);
        auto* griglia = in<QTableView>(w, "DBGrid1");
        auto* id = in<QLineEdit>(w, "id_oggetto");
        ASSERT_TRUE(griglia && id);
        QTest::keyClick(in<QPushButton>(w, "Nuovo"), Qt::Key_Space);
        lascia_lavorare();
        prova::esegui_passi(*w, caso.oggetto, prova::Scrittura::impostata);
        QTest::keyClick(in<QPushButton>(w, "Salva"), Qt::Key_Space);
        lascia_lavorare();
        ferma_le_vedute(*w);
        ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
        const QString mossa = QString::number(in<QLineEdit>(w, "posizione_oggetto")->text().toInt() + caso.metri);
        if (caso.compilazione_rifiutata) {
            ASSERT_TRUE(celle_piene_di_gallerie());
        }
        const QStringList prima = chiavi(*griglia);
        const QStringList salvate = righe_salvate();
        if (caso.risposta) prova.dialoghi.risposte_testo = {QLatin1String(caso.risposta)};
        if (auto* metri = in<QSpinBox>(w, "UpDown1"); metri && caso.metri) metri->setValue(caso.metri);
        auto* comando = in<QPushButton>(w, caso.comando);
        ASSERT_TRUE(comando && comando->isEnabled());
        AscoltoLettore ascolto;
        const std::vector<Annuncio> eventi = premi_dalla_tastiera(*comando);
        ferma_le_vedute(*w);
        if (!*caso.verbo) {
            EXPECT_FALSE(prova.dialoghi.messaggi.isEmpty());
            prova.dialoghi.messaggi.clear();
            EXPECT_TRUE(prova::detti_di_comando(eventi, prova::detti_memorizzati).empty()) << elenco(eventi);
            EXPECT_EQ(righe_salvate(), salvate) << "the rows as they were, under their keys";
        } else {
            ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
            const QString chiave = caso.risposta ? chiave_nuova(*griglia, prima) : chiave_alla_posizione(*griglia, mossa);
            ASSERT_FALSE(chiave.isEmpty()) << "the row stored stands in the grid";
            EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, QLatin1String(caso.verbo) + prova::riga_della_griglia(*griglia, chiave),
                                                       prova::detti_memorizzati),
                      QString())
                << elenco(eventi);
        }
        navigazione().chiudi(*w);
        lascia_lavorare();
        ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("DELETE FROM tabella_oggetti")));
        prova.finestra->ripristino().conferma_modifica();
    }
}

namespace {

// The box of row `riga` (from 0) of a line table's column `nome`.
QLineEdit* casella_di_riga(QWidget& w, const char* nome, int riga)
{
    for (QLineEdit* b : w.findChildren<QLineEdit*>(QLatin1String(nome)))
        if (b->property("Index").toInt() == riga) return b;
    return nullptr;
}

}  // namespace

// The line tables' Salva (kilometre posts, signal repetition stretches) and the stretches' deletion: once the rows are
// stored and the line compiled, how many rows the table now holds, or how many went, is told once as the last news; a
// save the table's checks refuse tells nothing stored.
TEST_F(Annunci, LeTabelleDellaLineaSiSentonoSalvateEdEliminate)
{
    const struct {
        const char* finestra;
        std::vector<std::tuple<const char*, int, const char*>> caselle;  // box, row, text
        const char* voce;    // the menu entry; none: the Salva button
        bool si;             // the answer to the deletion's question
        const char* detto;   // empty: refused, nothing told
    } casi[] = {
        {"Form_progressive_chilometriche", {{"progressiva_inizio", 0, "0,000"}, {"progressiva_fine", 0, "2,500"}, {"progressiva_inizio", 1, "2,500"},
          {"progressiva_fine", 1, "4,000"}}, nullptr, false, "Salvato in Progressive chilometriche: 2 righe"},
        // A row after an empty one.
        {"Form_progressive_chilometriche", {{"progressiva_inizio", 5, "9,000"}, {"progressiva_fine", 5, "9,500"}}, nullptr, false, ""},
        {"Form_ripetizione_segnali", {{"rs_inizio", 0, "1000"}, {"rs_fine", 0, "2000"}, {"rs_tipo", 0, "4"}}, nullptr, false,
         "Salvato in Ripetizione segnali: 1 riga"},
        {"Form_ripetizione_segnali", {}, "menu_elimina", false, ""},
        {"Form_ripetizione_segnali", {}, "menu_elimina", true, "Eliminato da Ripetizione segnali: 1 riga"},
        {"Form_ripetizione_segnali", {}, "menu_salva", false, "Salvato in Ripetizione segnali: nessuna riga"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + " " + (caso.voce ? caso.voce : "Salva") + " " + caso.detto);
        QWidget* w = apri(caso.finestra);
        ASSERT_TRUE(w);
        ferma_le_vedute(*w);
        for (const auto& [nome, riga, testo] : caso.caselle) {
            QLineEdit* b = casella_di_riga(*w, nome, riga);
            ASSERT_TRUE(b) << nome;
            b->setText(QLatin1String(testo));
        }
        prova.dialoghi.risposte = {caso.si};
        AscoltoLettore ascolto;
        std::vector<Annuncio> eventi;
        if (caso.voce) {
            auto* f = dynamic_cast<editors::FinestraEditore*>(w);
            ASSERT_TRUE(f && f->azione_menu(QLatin1String(caso.voce)));
            AscoltoLettore::prendi();
            f->azione_menu(QLatin1String(caso.voce))->trigger();
            lascia_lavorare();
            eventi = AscoltoLettore::prendi();
        } else {
            eventi = premi_dalla_tastiera(*in<QPushButton>(w, "Salva"));
        }
        if (!*caso.detto) {
            EXPECT_EQ(prova.dialoghi.messaggi.isEmpty(), caso.caselle.empty()) << "refused by the checks, or answered No";
            prova.dialoghi.messaggi.clear();
            EXPECT_TRUE(prova::detti_di_comando(eventi, prova::detti_memorizzati).empty()) << elenco(eventi);
        } else {
            ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, QLatin1String(caso.detto), prova::detti_memorizzati), QString()) << elenco(eventi);
        }
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}

// Elimina of a whole train (two questions) and of a whole line (one): after the last Sì the row taken away is told
// once, as the grid showed it, with the focus that comes back from the question; a No tells nothing.
TEST_F(Annunci, EliminaDiUnTrenoEDiUnaLineaSiSenteDopoIlSi)
{
    prova.scegli_linea_e_treno();
    // A line with no train: the only kind the catalogue deletes.
    ASSERT_TRUE(prova.finestra->archivio().esegui(
        QStringLiteral("INSERT INTO Linea (idlinea, linea_da, linea_a, lunghezza) VALUES (2, 'Pisa', 'Lucca', 3000)")));
    prova.finestra->ripristino().conferma_modifica();
    const struct {
        const char* finestra;
        const char* chiave;  // the row deleted, clicked first
        std::vector<bool> risposte;
        bool eliminato;
    } casi[] = {
        {"Form_treno_modificato", "1", {true, false}, false},
        {"Form_linea", "2", {false}, false},
        {"Form_linea", "2", {true}, true},
        {"Form_treno_modificato", "1", {true, true}, true},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + " " + caso.chiave + (caso.eliminato ? " Sì" : " No"));
        QWidget* w = navigazione().mostra(QLatin1String(caso.finestra));
        ASSERT_TRUE(w);
        lascia_lavorare();
        auto* griglia = in<QTableView>(w, "DBGrid1");
        ASSERT_TRUE(griglia);
        QModelIndex riga;
        for (int r = 0; r < griglia->model()->rowCount(); ++r)
            if (griglia->model()->index(r, 0).data().toString() == QLatin1String(caso.chiave)) riga = griglia->model()->index(r, 0);
        ASSERT_TRUE(riga.isValid());
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(riga).center());
        lascia_lavorare();
        const QString eliminata = QStringLiteral("Eliminato dalla ") + prova::riga_della_griglia(*griglia, QLatin1String(caso.chiave));
        prova.dialoghi.risposte = caso.risposte;
        auto* elimina = in<QPushButton>(w, "Command3");
        ASSERT_TRUE(elimina);
        AscoltoLettore ascolto;
        const std::vector<Annuncio> eventi = premi_dalla_tastiera(*elimina);
        ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(prova.dialoghi.risposte.empty()) << "every question asked";
        EXPECT_EQ(prova::riga_della_griglia(*griglia, QLatin1String(caso.chiave)).isEmpty(), caso.eliminato);
        if (caso.eliminato)
            EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, eliminata, prova::detti_memorizzati), QString()) << elenco(eventi);
        else
            EXPECT_TRUE(prova::detti_di_comando(eventi, prova::detti_memorizzati).empty()) << elenco(eventi);
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}

namespace {

// The first control of `w` that Tab reaches, a button shown and enabled: where a test stands before it Tabs on.
QWidget* un_pulsante(QWidget& w)
{
    for (QPushButton* p : w.findChildren<QPushButton*>())
        if (p->isVisible() && p->isEnabled() && p->focusPolicy() & Qt::TabFocus) return p;
    return nullptr;
}

}  // namespace

// A grid reached by Tab: the screen reader hears the row it stands on as an arrow's move to it is heard (the cell's
// focus, the grid's own only in it), and the row stays the current one, the one clicked before too; a grid that stands
// on no row says that none is chosen.
TEST_F(Annunci, UnaGrigliaRaggiuntaConTabDiceLaSuaRiga)
{
    // Two messages, two lines, two trains: every grid has a second row for the arrows to reach.
    for (const char* riga : {"INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1) VALUES (1, 305, 1003, 1)",
                             "INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1) VALUES (1, 305, 2003, 2)",
                             "INSERT INTO Linea (idlinea, linea_da, linea_a, lunghezza) VALUES (2, 'Pisa', 'Lucca', 3000)",
                             "INSERT INTO Treno (idtreno, n_treno, idlinea, mezzo_di_trazione) VALUES (2, '2346', 1, 'E 464')"})
        ASSERT_TRUE(prova.finestra->archivio().esegui(QLatin1String(riga)));
    prova.finestra->ripristino().conferma_modifica();
    const struct {
        const char* finestra;
        int cliccata;  // the row clicked before the grid is left and reached again; -1: none
    } casi[] = {
        {"Form_messaggio", -1}, {"Form_messaggio", 1}, {"Form_linea", -1}, {"Form_linea", 1},
        {"Form_treno_modificato", 1}, {"Form_mont", -1},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + " " + std::to_string(caso.cliccata));
        QWidget* w = apri(caso.finestra);
        ASSERT_TRUE(w);
        ferma_le_vedute(*w);
        auto* griglia = in<QTableView>(w, "DBGrid1");
        QWidget* prima = un_pulsante(*w);
        ASSERT_TRUE(griglia && prima);
        if (caso.cliccata >= 0) {
            ASSERT_GT(griglia->model()->rowCount(), caso.cliccata);
            QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(griglia->model()->index(caso.cliccata, 0)).center());
            lascia_lavorare();
            ASSERT_EQ(griglia->currentIndex().row(), caso.cliccata);
        }
        prima->setFocus(Qt::TabFocusReason);
        lascia_lavorare();
        AscoltoLettore ascolto;
        AscoltoLettore::prendi();
        griglia->setFocus(Qt::TabFocusReason);
        lascia_lavorare();
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        ASSERT_EQ(QApplication::focusWidget(), griglia);
        if (caso.cliccata >= 0) {
            EXPECT_EQ(griglia->currentIndex().row(), caso.cliccata);
        }
        std::vector<Annuncio> fuochi;
        std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(fuochi), e_fuoco);
        ASSERT_EQ(fuochi.size(), 1u) << elenco(eventi);
        EXPECT_EQ(fuochi[0].oggetto, griglia);
        if (!griglia->currentIndex().isValid()) {
            EXPECT_EQ(griglia->model()->rowCount(), 0);
            EXPECT_EQ(fuochi[0].figlio, -1) << elenco(eventi);
            EXPECT_EQ(fuochi[0].descrizione, QStringLiteral("Nessuna riga scelta"));
        } else {
            ASSERT_GE(fuochi[0].figlio, 0) << elenco(eventi);
            QAccessibleInterface* cella = QAccessible::queryAccessibleInterface(griglia)->child(fuochi[0].figlio);
            ASSERT_TRUE(cella && cella->tableCellInterface());
            EXPECT_EQ(cella->tableCellInterface()->rowIndex(), griglia->currentIndex().row());
            EXPECT_EQ(fuochi[0].nome, griglia->currentIndex().data().toString());
        }
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}

// The file list of the open-file dialog reached by Tab: the file it stands on is heard, not the list alone.
TEST_F(Annunci, LaListaDeiFileDiceIlFileSuCuiSta)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    for (const char* nome : {"Roma_Firenze_2345-.txt", "Roma_Firenze_2346-.txt"}) {
        QFile f(cartella.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFileDialog dialogo(nullptr, QString(), cartella.path(), QStringLiteral("Documenti di testo (*-.txt)"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.selectFile(cartella.filePath(QStringLiteral("Roma_Firenze_2346-.txt")));
    dialogo.show();
    auto* elenco_file = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* nome = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(elenco_file && nome);
    ASSERT_TRUE(QTest::qWaitFor([&] { return elenco_file->model()->rowCount(elenco_file->rootIndex()) == 2; }, 5000));
    nome->setFocus(Qt::TabFocusReason);
    lascia_lavorare();
    AscoltoLettore ascolto;
    AscoltoLettore::prendi();
    elenco_file->setFocus(Qt::TabFocusReason);
    lascia_lavorare();
    const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
    ASSERT_TRUE(elenco_file->currentIndex().isValid());
    std::vector<Annuncio> fuochi;
    std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(fuochi), e_fuoco);
    ASSERT_EQ(fuochi.size(), 1u) << elenco(eventi);
    EXPECT_EQ(fuochi[0].oggetto, elenco_file);
    EXPECT_GE(fuochi[0].figlio, 0) << elenco(eventi);
    EXPECT_EQ(fuochi[0].nome, elenco_file->currentIndex().data().toString()) << elenco(eventi);
}

// The program's file dialog, its list of files reached by Tab from "Nome del file": the row the list tells is its
// current and selected one, and Return there opens the file it tells; a name typed first stays (the list stands on its
// row, or on none where the folder has no such name, which the focus says). A folder's name typed and Return: the
// folder now shown is told (a screen reader heard only the name going from the box).
TEST_F(Annunci, LaListaDeiFileSceglieLaRigaCheDice)
{
    enum class Poi { invio_nella_lista, esci, invio_nel_nome };
    const struct {
        const char* caso;
        const char* scritto;      // typed in "Nome del file" first
        const char* riga;         // the row the list stands on and tells, selected; empty: none
        const char* nome_dopo;    // "Nome del file" once the list has the focus
        Poi poi;
        const char* scelto;       // the file the dialog gives back; empty: none
    } casi[] = {
        {"nessun nome", "", "Roma_Firenze_2345-.txt", "Roma_Firenze_2345-.txt", Poi::invio_nella_lista, "Roma_Firenze_2345-.txt"},
        {"nome di un file", "Roma_Firenze_2346-.txt", "Roma_Firenze_2346-.txt", "Roma_Firenze_2346-.txt", Poi::invio_nella_lista, "Roma_Firenze_2346-.txt"},
        {"nome che la cartella non ha", "Napoli", "", "Napoli", Poi::esci, ""},
        {"cartella scritta", "Sotto", "", "", Poi::invio_nel_nome, ""},  // the last one: the folder stays
    };
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    for (const char* nome : {"Roma_Firenze_2345-.txt", "Roma_Firenze_2346-.txt"}) {
        QFile f(cartella.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    editors::Contesto& contesto = prova.finestra->contesto();
    ASSERT_FALSE(contesto.scelta_file) << "the program's own dialog";
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        // The folder only where it is typed: the list takes a folder first.
        if (caso.poi == Poi::invio_nel_nome) {
            ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("Sotto")));
        }
        std::vector<Annuncio> eventi;
        std::vector<Annuncio> dopo_invio;
        QString riga, nome_dopo, cartella_dopo, didascalia;
        bool scelta_vista = false;
        QTimer attesa;
        al_dialogo_file(attesa, [&](QFileDialog* dialogo) {
            auto* elenco_file = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            const auto* etichetta = dialogo->findChild<QLabel*>(QStringLiteral("lookInLabel"));
            ASSERT_TRUE(elenco_file && nome && etichetta);
            didascalia = QString(etichetta->text()).remove(QLatin1Char('&')).simplified();
            // Listed and sorted, which the dialog does on a thread of its own and later.
            const int righe = caso.poi == Poi::invio_nel_nome ? 3 : 2;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                const QAbstractItemModel* m = elenco_file->model();
                return m->rowCount(elenco_file->rootIndex()) == righe &&
                       m->index(righe - 1, 0, elenco_file->rootIndex()).data().toString() == QLatin1String("Roma_Firenze_2346-.txt");
            }, 60000));
            nome->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(nome, QLatin1String(caso.scritto));
            lascia_lavorare();
            if (QAbstractItemView* completamenti = nome->completer() ? nome->completer()->popup() : nullptr) completamenti->hide();
            AscoltoLettore ascolto;
            AscoltoLettore::prendi();
            if (caso.poi == Poi::invio_nel_nome) {
                QTest::keyClick(nome, Qt::Key_Return);
                ASSERT_TRUE(QTest::qWaitFor([&] { return dialogo->directory().dirName() == QLatin1String("Sotto"); }, 5000));
                lascia_lavorare();
                eventi = AscoltoLettore::prendi();
                cartella_dopo = dialogo->directory().absolutePath();
                nome_dopo = nome->text();
                return;
            }
            elenco_file->setFocus(Qt::TabFocusReason);
            lascia_lavorare();
            eventi = AscoltoLettore::prendi();
            const QModelIndex corrente = elenco_file->currentIndex();
            riga = corrente.isValid() ? corrente.data().toString() : QString();
            scelta_vista = corrente.isValid() && elenco_file->selectionModel()->isRowSelected(corrente.row(), corrente.parent());
            nome_dopo = nome->text();
            if (caso.poi == Poi::invio_nella_lista) QTest::keyClick(elenco_file, Qt::Key_Return);
        });
        attesa.start();
        const QString scelto = editors::scegli_file_testo(contesto, prova.finestra.get(), cartella.path());
        attesa.stop();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(QFileInfo(scelto).fileName().toStdString(), caso.scelto);
        EXPECT_EQ(nome_dopo.toStdString(), caso.nome_dopo);
        std::vector<Annuncio> fuochi;
        std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(fuochi), e_fuoco);
        if (caso.poi == Poi::invio_nel_nome) {
            std::vector<Annuncio> avvisi;
            std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(avvisi), [](const Annuncio& a) { return a.ruolo == QAccessible::Notification; });
            ASSERT_EQ(avvisi.size(), 1u) << elenco(eventi);
            EXPECT_EQ(avvisi[0].tipo, QAccessible::ObjectShow);
            EXPECT_EQ(avvisi[0].figli, QStringList{didascalia + QLatin1Char(' ') + QDir::toNativeSeparators(cartella_dopo)});
            EXPECT_TRUE(fuochi.empty()) << elenco(eventi);
            continue;
        }
        EXPECT_EQ(riga.toStdString(), caso.riga);
        EXPECT_EQ(scelta_vista, !riga.isEmpty()) << "the row told is selected";
        ASSERT_EQ(fuochi.size(), 1u) << elenco(eventi);
        if (riga.isEmpty()) {
            EXPECT_EQ(fuochi[0].figlio, -1) << elenco(eventi);
            EXPECT_EQ(fuochi[0].descrizione, QStringLiteral("Nessuna riga scelta"));
        } else {
            EXPECT_GE(fuochi[0].figlio, 0) << elenco(eventi);
            EXPECT_EQ(fuochi[0].nome, riga) << elenco(eventi);
        }
    }
}

// Enter in the view box: the screen reader last said the digit typed; it hears the value the view took, clamped to the
// line's end too, as a notification of the box's, as a step tells it.
TEST_F(Annunci, InvioNellaVistaDiceLaPosizione)
{
    const struct {
        const char* digitato;
        const char* detto;
    } casi[] = {
        {"100", "Posizione 100"},
        {"99999", "Posizione 5000"},
    };
    QWidget* w = apri("Form_messaggio");
    ASSERT_TRUE(w);
    ferma_le_vedute(*w);
    auto* vista = in<QLineEdit>(w, "posizione");
    ASSERT_TRUE(vista);
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.digitato);
        vista->setFocus(Qt::TabFocusReason);
        lascia_lavorare();
        AscoltoLettore ascolto;
        vista->selectAll();
        QTest::keyClicks(vista, QLatin1String(caso.digitato));
        lascia_lavorare();
        AscoltoLettore::prendi();
        QTest::keyClick(vista, Qt::Key_Return);
        lascia_lavorare();
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        EXPECT_EQ(QLatin1String(caso.detto).endsWith(vista->text()), true) << vista->text().toStdString();
        std::vector<Annuncio> avvisi;
        std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(avvisi), [](const Annuncio& a) { return a.ruolo == QAccessible::Notification; });
        ASSERT_EQ(avvisi.size(), 1u) << elenco(eventi);
        EXPECT_EQ(avvisi[0].tipo, QAccessible::ObjectShow);
        EXPECT_EQ(avvisi[0].figli, QStringList{QLatin1String(caso.detto)});
        EXPECT_EQ(avvisi[0].genitore, vista);
        EXPECT_EQ(QApplication::focusWidget(), vista);
    }
}

// Tabella Treni after Salva of a new train and after Modifica: the grid stands on the train the boxes show, current
// and selected, as after the save question's Sì, whatever refresh the compile makes of the windows; setting it there
// neither loads the train again nor tells it. Tab to the grid then hears that row, not that none is chosen.
TEST_F(Annunci, DopoSalvaEModificaLaGrigliaDeiTreniStaSulTreno)
{
    prova.scegli_linea_e_treno();
    const struct {
        bool nuovo;
        const char* passi;
        const char* comando;
        const char* numero;  // the train the boxes then show
    } casi[] = {
        {false, "treno=2346", "Command2", "2346"},
        {true, "treno=2350;@Combolinea=Roma-Firenze", "Command1", "2350"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.comando);
        prova.finestra->stato().nuovo_treno = caso.nuovo;
        QWidget* w = navigazione().mostra(QStringLiteral("Form_treno_modificato"));
        ASSERT_TRUE(w);
        lascia_lavorare();
        auto* griglia = in<QTableView>(w, "DBGrid1");
        ASSERT_TRUE(griglia);
        if (!caso.nuovo) {
            QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(griglia->model()->index(0, 1)).center());
            lascia_lavorare();
        }
        prova::esegui_passi(*w, caso.passi, prova::Scrittura::impostata);
        if (auto* mezzo = in<QComboBox>(w, "Combo1"); mezzo && mezzo->currentIndex() < 0) {
            mezzo->setCurrentIndex(0);
            emit mezzo->activated(0);
        }
        auto* comando = in<QPushButton>(w, caso.comando);
        ASSERT_TRUE(comando);
        prova.dialoghi.messaggi.clear();
        AscoltoLettore ascolto;
        const std::vector<Annuncio> eventi = premi_dalla_tastiera(*comando);
        const QStringList messaggi = caso.nuovo ? QStringList{QStringLiteral("Il nuovo treno è stato memorizzato")} : QStringList{};
        EXPECT_EQ(prova.dialoghi.messaggi, messaggi);
        const QString chiave = in<QLineEdit>(w, "var_id_treno")->text();
        ASSERT_FALSE(chiave.isEmpty());
        ASSERT_EQ(in<QLineEdit>(w, "treno")->text(), QLatin1String(caso.numero));
        ASSERT_TRUE(griglia->currentIndex().isValid());
        EXPECT_EQ(griglia->model()->index(griglia->currentIndex().row(), 0).data().toString(), chiave);
        const QModelIndexList scelte = griglia->selectionModel()->selectedRows();
        ASSERT_EQ(scelte.size(), 1);
        EXPECT_EQ(scelte.front().row(), griglia->currentIndex().row());
        for (const Annuncio& a : eventi) EXPECT_FALSE(e_fuoco(a) && a.oggetto == griglia) << elenco(eventi);
        if (!caso.nuovo) {
            EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, QStringLiteral("Salvato nella ") + prova::riga_della_griglia(*griglia, chiave),
                                                       prova::detti_memorizzati),
                      QString())
                << elenco(eventi);
        }

        griglia->setFocus(Qt::TabFocusReason);
        lascia_lavorare();
        const std::vector<Annuncio> tab = AscoltoLettore::prendi();
        const qsizetype fuoco = ultimo(tab, e_fuoco);
        ASSERT_GE(fuoco, 0) << elenco(tab);
        const Annuncio& f = tab[std::size_t(fuoco)];
        EXPECT_EQ(f.oggetto, griglia);
        EXPECT_NE(f.descrizione, QStringLiteral("Nessuna riga scelta"));
        ASSERT_GE(f.figlio, 0) << elenco(tab);
        QAccessibleInterface* cella = QAccessible::queryAccessibleInterface(griglia)->child(f.figlio);
        ASSERT_TRUE(cella && cella->tableCellInterface());
        EXPECT_EQ(cella->tableCellInterface()->rowIndex(), griglia->currentIndex().row());
        EXPECT_TRUE(cella->state().selected);
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}

// Elimina of a train while another remains: that one comes into the boxes, and what is told names both, the row
// deleted and the train now shown, on which the next Modifica or Elimina acts; the grid stands on it.
TEST_F(Annunci, EliminaDiUnTrenoDiceAncheIlTrenoOraMostrato)
{
    QWidget* w = apri_due_treni();
    ASSERT_TRUE(w);
    auto* griglia = in<QTableView>(w, "DBGrid1");
    QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(griglia->model()->index(1, 1)).center());
    lascia_lavorare();
    const QString eliminata = QStringLiteral("Eliminato dalla ") + prova::riga_della_griglia(*griglia, QStringLiteral("2"));
    prova.dialoghi.risposte = {true, true};
    AscoltoLettore ascolto;
    const std::vector<Annuncio> eventi = premi_dalla_tastiera(*in<QPushButton>(w, "Command3"));
    ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(in<QLineEdit>(w, "var_id_treno")->text(), QStringLiteral("1"));
    EXPECT_EQ(griglia->model()->index(griglia->currentIndex().row(), 0).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi,
                                               eliminata + QStringLiteral(". Ora mostrata la ") +
                                                   prova::riga_della_griglia(*griglia, QStringLiteral("1")),
                                               prova::detti_memorizzati),
              QString())
        << elenco(eventi);
    navigazione().chiudi(*w);
    lascia_lavorare();
}

// Enter on a grid's row that loads it: the focus goes to the window's first box, heard with its value, as the
// window's reading order has it: Tabella Linea's "Da", Tabella Treni's "Treno", Stazioni' kind of place, its chosen
// option, with the station loaded, its name and its type, as its description. The load and the move are told as one.
TEST_F(Annunci, InvioSullaRigaPortaIlFuocoAllaPrimaCasella)
{
    ASSERT_TRUE(prova.finestra->archivio().esegui(
        QStringLiteral("INSERT INTO tabella_stazioni (id_treno, numero_oggetto, posizione_oggetto, var_1, option_1, option_4, option_6, "
                       "Combocodicestazione, testo_1) VALUES (1, 200, 1000, 400, 1, 1, 1, 91, 'Alfa'), "
                       "(1, 200, 3000, 400, 0, 1, 1, 71, 'Beta')")));
    ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("UPDATE tabella_stazioni SET option_2 = 1 WHERE testo_1 = 'Beta'")));
    prova.finestra->ripristino().conferma_modifica();
    const struct {
        const char* finestra;
        int riga;
        const char* fuoco;        // the control the focus comes to
        const char* nome;         // as it is heard
        const char* valore;       // a box's text, empty for an option
        const char* descrizione;  // what it tells of the row loaded besides
    } casi[] = {
        {"Form_linea", 0, "linea_da", "Da", "Roma", ""},
        {"Form_treno_modificato", 0, "treno", "Treno", "2345", ""},
        {"Form_stazioni", 1, "Option2", "Fermata", "", "Nome stazione Beta, Tipo stazione Fermata 2 binari"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        QWidget* w = apri(caso.finestra);
        ASSERT_TRUE(w);
        ferma_le_vedute(*w);
        auto* griglia = in<QTableView>(w, "DBGrid1");
        ASSERT_TRUE(griglia);
        ASSERT_GT(griglia->model()->rowCount(), caso.riga);
        griglia->setFocus(Qt::TabFocusReason);
        // As the arrows leave it: current, not yet loaded.
        griglia->selectionModel()->setCurrentIndex(griglia->model()->index(caso.riga, 1), QItemSelectionModel::NoUpdate);
        lascia_lavorare();
        AscoltoLettore ascolto;
        AscoltoLettore::prendi();
        QTest::keyClick(griglia, Qt::Key_Return);
        lascia_lavorare();
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        auto* atteso = in<QWidget>(w, caso.fuoco);
        ASSERT_TRUE(atteso);
        ASSERT_EQ(QApplication::focusWidget(), atteso) << prova::nome_di(QApplication::focusWidget()).toStdString();
        std::vector<Annuncio> fuochi;
        std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(fuochi), e_fuoco);
        ASSERT_EQ(fuochi.size(), 1u) << elenco(eventi);
        EXPECT_EQ(fuochi[0].oggetto, atteso);
        EXPECT_EQ(fuochi[0].nome, QLatin1String(caso.nome));
        EXPECT_EQ(fuochi[0].descrizione, QLatin1String(caso.descrizione));
        auto* casella = qobject_cast<QLineEdit*>(atteso);
        EXPECT_EQ(casella ? casella->text() : QString(), QLatin1String(caso.valore));
        EXPECT_EQ(bool(fuochi[0].stati.checked), !casella);
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}

// Curve's kinds: each option tells, as its description, the radius the window shows in its row under "Raggio metri".
TEST_F(Annunci, LeCurveDiconoIlRaggioDiOgniTipo)
{
    QWidget* w = apri("Form_curve");
    ASSERT_TRUE(w);
    ferma_le_vedute(*w);
    QTest::mouseClick(in<QPushButton>(w, "Nuovo"), Qt::LeftButton);
    lascia_lavorare();
    ASSERT_EQ(in<QLabel>(w, "Label_raggio")->text(), QStringLiteral("Raggio metri"));
    const struct {
        const char* opzione;
        const char* riga;    // its row's radius label
        const char* raggio;  // as the window shows it
    } casi[] = {
        {"s1", "Label_raggio_1", "10000"}, {"d1", "Label_raggio_1", "10000"}, {"s3", "Label_raggio_3", "2500"},
        {"d5", "Label_raggio_5", "490"},   {"s8", "Label_raggio_8", "200"},   {"d8", "Label_raggio_8", "200"},
    };
    AscoltoLettore ascolto;
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.opzione);
        auto* opzione = in<QWidget>(w, caso.opzione);
        ASSERT_TRUE(opzione);
        ASSERT_EQ(in<QLabel>(w, caso.riga)->text(), QLatin1String(caso.raggio));
        AscoltoLettore::prendi();
        opzione->setFocus(Qt::TabFocusReason);
        lascia_lavorare();
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        const qsizetype fuoco = ultimo(eventi, e_fuoco);
        ASSERT_GE(fuoco, 0) << elenco(eventi);
        EXPECT_EQ(eventi[std::size_t(fuoco)].oggetto, opzione);
        EXPECT_EQ(eventi[std::size_t(fuoco)].descrizione, QStringLiteral("Raggio metri ") + QLatin1String(caso.raggio));
    }
}

// A box that refuses what the author leaves in it, on Tab: the message answered, the refused box has the focus back,
// emptied, and is the last focus a screen reader is told, its emptying told with that focus, not before it; the next
// Tab is told as reaching the control it reaches. A list that keeps a text it refuses keeps it and is told the same way.
TEST_F(Annunci, UnaCasellaRifiutataSiSenteColFuocoRipreso)
{
    const struct {
        const char* finestra;
        const char* casella;
        const char* testo;
    } casi[] = {
        {"Form_segnali", "tipo_sx_sg", "5"},
        {"Form_segnali", "rappel_sx_sg", "9"},
        {"Form_segnali_pl", "tipo_sx_sg", "7"},
        {"Form_segnali", "Combo_colore_sx_1", "Blu"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + " " + caso.casella);
        QWidget* w = apri(caso.finestra);
        ASSERT_TRUE(w);
        ferma_le_vedute(*w);
        QTest::keyClick(in<QPushButton>(w, "Nuovo"), Qt::Key_Space);
        lascia_lavorare();
        auto* box = in<QWidget>(w, caso.casella);
        ASSERT_TRUE(box && box->isVisible());
        box->setFocus(Qt::TabFocusReason);
        auto* elenco_box = qobject_cast<QComboBox*>(box);
        QWidget* riga = elenco_box ? elenco_box->lineEdit() : box;
        QTest::keyClicks(riga, QLatin1String(caso.testo));
        prova.dialoghi.messaggi.clear();
        AscoltoLettore ascolto;
        AscoltoLettore::prendi();
        QTest::keyClick(riga, Qt::Key_Tab);
        lascia_lavorare();
        const std::vector<Annuncio> rifiuto = AscoltoLettore::prendi();
        EXPECT_EQ(prova.dialoghi.messaggi.size(), 1);
        EXPECT_TRUE(QApplication::focusWidget() == riga || QApplication::focusWidget() == box);
        if (!elenco_box) {
            EXPECT_EQ(static_cast<QLineEdit*>(box)->text(), QString());
        }
        const qsizetype f = ultimo(rifiuto, e_fuoco);
        ASSERT_GE(f, 0) << elenco(rifiuto);
        EXPECT_EQ(rifiuto[std::size_t(f)].oggetto, box) << elenco(rifiuto);
        EXPECT_EQ(rifiuto[std::size_t(f)].nome.toStdString(), box->accessibleName().toStdString()) << elenco(rifiuto);
        // Its text emptied, told while another control had the focus, has a screen reader take the box for the focus
        // without a word, and then find its focus no news: the emptied text is read with the focus.
        for (qsizetype k = 0; k < f; ++k)
            EXPECT_FALSE(e_testo(rifiuto[std::size_t(k)]) && rifiuto[std::size_t(k)].oggetto == riga) << elenco(rifiuto);

        AscoltoLettore::prendi();
        QTest::keyClick(riga, Qt::Key_Tab);
        lascia_lavorare();
        const std::vector<Annuncio> dopo = AscoltoLettore::prendi();
        QWidget* prossimo = QApplication::focusWidget();
        ASSERT_TRUE(prossimo && prossimo != riga && prossimo != box);
        const qsizetype g = ultimo(dopo, e_fuoco);
        ASSERT_GE(g, 0) << elenco(dopo);
        QWidget* detto = qobject_cast<QWidget*>(dopo[std::size_t(g)].oggetto.data());
        EXPECT_TRUE(detto == prossimo || (detto && detto->focusProxy() == prossimo) || (prossimo->focusProxy() == detto))
            << prova::nome_di(prossimo).toStdString() << "\n" << elenco(dopo);
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}

// Impostazioni' grid, Enter on a train's row: the focus goes to the first box shown, heard with its value, the load and
// the move told as one; a row the arrows loaded already is not loaded again (no question about the edits, which stay).
// A train with no settings row keeps the focus on the grid, and the screen reader is told why, once, as the last news.
TEST_F(Annunci, InvioSullaRigaDelleImpostazioniPortaAllaPrimaCasella)
{
    int primo = 0;
    while (!editors::impostazioni_treno()[primo].visibile) ++primo;
    ASSERT_TRUE(prova.finestra->archivio().esegui(
        QStringLiteral("INSERT INTO impostazioni (id_treno, %1) VALUES (1, '7')").arg(editors::campo_impostazione(primo))));
    ASSERT_TRUE(prova.finestra->archivio().esegui(
        QStringLiteral("INSERT INTO Treno (idtreno, n_treno, idlinea, mezzo_di_trazione) VALUES (2, '2346', 1, 'E 464')")));
    prova.finestra->ripristino().conferma_modifica();
    QWidget* w = apri("Form_impostazioni");
    ASSERT_TRUE(w);
    auto* griglia = in<QTableView>(w, "DBGrid1");
    auto* casella = in<QLineEdit>(w, qPrintable(QStringLiteral("Text1(%1)").arg(primo)));
    ASSERT_TRUE(griglia && casella);
    const auto riga = [griglia](const char* id) {
        for (int r = 0; r < griglia->model()->rowCount(); ++r)
            if (griglia->model()->index(r, 0).data().toString() == QLatin1String(id)) return griglia->model()->index(r, 1);
        return QModelIndex();
    };
    const struct {
        const char* treno;
        const char* prima;     // the train the arrows loaded before Enter
        const char* scritto;   // typed into the first box before, or null
        const char* valore;    // the first box's text after Enter; null: the focus stays on the grid
    } casi[] = {
        {"1", "2", nullptr, "7"},
        {"1", "1", nullptr, "7"},
        {"2", "1", nullptr, nullptr},
        {"2", "2", nullptr, nullptr},
        {"1", "1", "9", "79"},
    };
    AscoltoLettore ascolto;
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.treno) + " dopo " + caso.prima + (caso.scritto ? " con modifica" : ""));
        griglia->setFocus(Qt::TabFocusReason);
        griglia->selectionModel()->setCurrentIndex(riga(caso.prima), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        lascia_lavorare();
        if (caso.scritto) {
            casella->setFocus(Qt::TabFocusReason);
            casella->end(false);
            QTest::keyClicks(casella, QLatin1String(caso.scritto));
            griglia->setFocus(Qt::BacktabFocusReason);
        }
        griglia->selectionModel()->setCurrentIndex(riga(caso.treno), QItemSelectionModel::NoUpdate);
        lascia_lavorare();
        const qsizetype domande = prova.dialoghi.domande.size();
        AscoltoLettore::prendi();
        QTest::keyClick(griglia, Qt::Key_Return);
        lascia_lavorare();
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        EXPECT_EQ(prova.dialoghi.domande.size(), domande) << prova.dialoghi.domande.join(QLatin1Char('\n')).toStdString();
        std::vector<Annuncio> fuochi;
        std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(fuochi), e_fuoco);
        if (caso.valore) {
            ASSERT_EQ(QApplication::focusWidget(), casella) << prova::nome_di(QApplication::focusWidget()).toStdString();
            EXPECT_EQ(casella->text(), QLatin1String(caso.valore));
            ASSERT_EQ(fuochi.size(), 1u) << elenco(eventi);
            EXPECT_EQ(fuochi[0].oggetto, casella) << elenco(eventi);
            EXPECT_EQ(fuochi[0].nome, casella->accessibleName());
        } else {
            EXPECT_EQ(QApplication::focusWidget(), griglia) << prova::nome_di(QApplication::focusWidget()).toStdString();
            EXPECT_FALSE(casella->isVisible());
            EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, QStringLiteral("Nessuna impostazione per questo treno"),
                                                        {QStringLiteral("Nessuna impostazione")})
                          .toStdString(),
                      "")
                << elenco(eventi);
        }
    }
}

// Nuovo in the windows where it leaves the focus on itself: the boxes it shows are told, with what they hold, as
// Nuovo's own message, once, the focus staying; where it takes the focus to the first box, that box tells the view.
TEST_F(Annunci, NuovoCheLasciaIlFuocoDiceLaVistaMostrata)
{
    const struct {
        const char* finestra;
        const char* detto;  // Nuovo's message; empty: none, the focus tells
    } casi[] = {
        {"Form_rumore_rotaie_giunzioni",
         "Nuovo oggetto: Posizione rumore rotaie (giunzioni) 1020, Tipo di rumore 1, velocità in Km/h per variazione modalità "
         "riproduzione rumore 40"},
        {"Form_rumore_scambi", "Nuovo oggetto: Posizione rumore scambi 1020, Tipo di rumore 1"},
        {"Form_suoni_rumori",
         "Nuovo oggetto: Posizione di attivazione del suono o rumore 1020, Numero del suono (valori maggiori di 0) 1, Durata in "
         "centesimi di secondo 0, Ritardo in centesimi di secondo 0, Evento 0, Attenuazione 0"},
        {"Form_mont", ""},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        QWidget* w = apri(caso.finestra);
        ASSERT_TRUE(w);
        ferma_le_vedute(*w);
        auto* nuovo = in<QPushButton>(w, "Nuovo");
        ASSERT_TRUE(nuovo);
        AscoltoLettore ascolto;
        const std::vector<Annuncio> eventi = premi_dalla_tastiera(*nuovo);
        ASSERT_TRUE(in<QPushButton>(w, "Salva")->isVisible());
        const std::vector<Annuncio> avvisi = avvisi_mostrati(eventi);
        if (!*caso.detto) {
            EXPECT_TRUE(avvisi.empty()) << elenco(eventi);
            EXPECT_NE(QApplication::focusWidget(), nuovo);
        } else {
            ASSERT_EQ(avvisi.size(), 1u) << elenco(eventi);
            EXPECT_EQ(avvisi[0].figli, QStringList{QString::fromUtf8(caso.detto)});
            EXPECT_EQ(avvisi[0].genitore, nuovo) << "the message is Nuovo's";
            EXPECT_EQ(QApplication::focusWidget(), nuovo);
        }
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}

// A save that stores in a box another value than the box held (rounded down, replaced by another box's rule) says so
// with the row stored, the box's name and the value it now shows; a save that stores what the boxes held says the row
// alone.
TEST_F(Annunci, IlSalvataggioDiceIValoriMemorizzatiAltriDaQuelliNelleCaselle)
{
    const struct {
        const char* finestra;
        const char* oggetto;   // the steps after Nuovo
        const char* cambiate;  // what is told after the row; empty: nothing
    } casi[] = {
        {"Form_rall", "var_1=33;var_2=100;var_3=0;var_4=0;var_5=0", "Limite di velocità rallentamento 30"},
        {"Form_rall", "var_1=35;var_2=120;var_3=0;var_4=0;var_5=0", "Lunghezza 100"},
        {"Form_segnali",
         "tipo_sx_sg=2;@Combo_colore_sx_1=Rosso;@Combo_colore_sx_2=Giallo;@Combo_colore_sx_3=Spento;rappel_sx_sg=0;tavole_sx_sg=0;"
         "tipo_dx_sg=0;rappel_dx_sg=3;tavole_dx_sg=0",
         "Disco 1 dx Nessuna luce, Disco 2 dx Nessuna luce, Disco 3 dx Nessuna luce, Rappel dx 0"},
        {"Form_rall", "var_1=35;var_2=100;var_3=0;var_4=0;var_5=0", ""},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + " " + caso.oggetto);
        QWidget* w = apri(caso.finestra);
        ASSERT_TRUE(w);
        ferma_le_vedute(*w);
        auto* griglia = in<QTableView>(w, "DBGrid1");
        auto* f = dynamic_cast<editors::FinestraEditore*>(w);
        ASSERT_TRUE(griglia && f);
        QLineEdit* id = f->casella(QStringLiteral("id_oggetto"));
        QTest::keyClick(in<QPushButton>(w, "Nuovo"), Qt::Key_Space);
        lascia_lavorare();
        prova::esegui_passi(*w, caso.oggetto, prova::Scrittura::impostata);
        AscoltoLettore ascolto;
        const std::vector<Annuncio> eventi = premi_dalla_tastiera(*in<QPushButton>(w, "Salva"));
        ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
        QString atteso = QStringLiteral("Salvato nella ") + prova::riga_della_griglia(*griglia, id->text());
        if (*caso.cambiate) atteso += QStringLiteral(". Valori cambiati dal salvataggio: ") + QString::fromUtf8(caso.cambiate);
        EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, atteso, prova::detti_memorizzati).toStdString(), "") << elenco(eventi);
        navigazione().chiudi(*w);
        lascia_lavorare();
        ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("DELETE FROM tabella_oggetti")));
        ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("DELETE FROM segnali")));
        prova.finestra->ripristino().conferma_modifica();
    }
}

// Tabella Treni's Modifica: a brake-excluded count above the row's vehicles is stored as their number, which the box
// then shows and the save tells with the train stored.
TEST_F(Annunci, LaModificaDelTrenoDiceIValoriMemorizzatiAltri)
{
    prova.scegli_linea_e_treno();
    prova.finestra->stato().nuovo_treno = false;
    QWidget* w = navigazione().mostra(QStringLiteral("Form_treno_modificato"));
    ASSERT_TRUE(w);
    lascia_lavorare();
    auto* griglia = in<QTableView>(w, "DBGrid1");
    auto* tipo = in<QComboBox>(w, "Combo2");
    ASSERT_TRUE(griglia && tipo && tipo->count() > 0);
    QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(griglia->model()->index(0, 1)).center());
    lascia_lavorare();
    if (auto* mezzo = in<QComboBox>(w, "Combo1"); mezzo->currentIndex() < 0) {
        mezzo->setCurrentIndex(0);
        emit mezzo->activated(0);
    }
    tipo->setCurrentIndex(tipo->count() - 1);
    emit tipo->activated(tipo->count() - 1);
    prova::esegui_passi(*w, "Text2=2;Text8=5", prova::Scrittura::impostata);
    prova.dialoghi.messaggi.clear();
    AscoltoLettore ascolto;
    const std::vector<Annuncio> eventi = premi_dalla_tastiera(*in<QPushButton>(w, "Command2"));
    ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(in<QLineEdit>(w, "Text8")->text(), QStringLiteral("2"));
    const QString chiave = in<QLineEdit>(w, "var_id_treno")->text();
    EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi,
                                               QStringLiteral("Salvato nella ") + prova::riga_della_griglia(*griglia, chiave) +
                                                   QStringLiteral(". Valori cambiati dal salvataggio: Rotabili con freno escluso (riga 1) 2"),
                                               prova::detti_memorizzati)
                  .toStdString(),
              "")
        << elenco(eventi);
}

// Impostazioni' Modifica: a box left empty is stored as 0, which the box then shows and the save tells
// with the train's settings stored.
TEST_F(Annunci, LeImpostazioniSalvateDiconoIValoriMemorizzatiAltri)
{
    int primo = 0;
    while (!editors::impostazioni_treno()[primo].visibile) ++primo;
    ASSERT_TRUE(prova.finestra->archivio().esegui(
        QStringLiteral("INSERT INTO impostazioni (id_treno, %1) VALUES (1, '1')").arg(editors::campo_impostazione(primo))));
    prova.finestra->ripristino().conferma_modifica();
    QWidget* w = apri("Form_impostazioni");
    ASSERT_TRUE(w);
    auto* griglia = in<QTableView>(w, "DBGrid1");
    auto* casella = in<QLineEdit>(w, qPrintable(QStringLiteral("Text1(%1)").arg(primo)));
    ASSERT_TRUE(griglia && casella);
    griglia->setFocus(Qt::TabFocusReason);
    griglia->selectionModel()->setCurrentIndex(griglia->model()->index(0, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(griglia, Qt::Key_Return);
    lascia_lavorare();
    ASSERT_EQ(casella->text(), QStringLiteral("1"));
    casella->setFocus(Qt::TabFocusReason);
    casella->selectAll();
    QTest::keyClick(casella, Qt::Key_Backspace);
    ASSERT_EQ(casella->text(), QString());
    AscoltoLettore ascolto;
    const std::vector<Annuncio> eventi = premi_dalla_tastiera(*in<QPushButton>(w, "Command2"));
    ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(casella->text(), QStringLiteral("0"));
    EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi,
                                               QStringLiteral("Impostazioni salvate per la ") + prova::riga_della_griglia(*griglia, QStringLiteral("1")) +
                                                   QStringLiteral(". Valori cambiati dal salvataggio: ") + casella->accessibleName() +
                                                   QStringLiteral(" 0"),
                                               prova::detti_memorizzati)
                  .toStdString(),
              "")
        << elenco(eventi);
}

// A save the preview follows with a warning box (a picture with no file of its own) is stored and told as a save with
// no warning is: the box, shown as the news is read, cuts it short, and the focus that comes back as it closes reads
// it once more, as the last news, with the row stored.
TEST_F(Annunci, UnSalvataggioConAvvisoSiSenteSalvato)
{
    QWidget* w = apri("Form_immagini");
    ASSERT_TRUE(w);
    prova.finestra->activateWindow();
    if (!QTest::qWaitForWindowActive(prova.finestra.get())) GTEST_SKIP() << "no active window on this platform";
    auto* griglia = in<QTableView>(w, "DBGrid1");
    auto* id = in<QLineEdit>(w, "id_oggetto");
    ASSERT_TRUE(griglia && id);
    QTest::keyClick(in<QPushButton>(w, "Nuovo"), Qt::Key_Space);
    lascia_lavorare();
    prova::esegui_passi(*w, "var_1=7", prova::Scrittura::impostata);
    // The box as the program shows it: a window of its own that takes the focus until the author's OK. What is heard
    // from then on is kept apart: what came before it, it cuts short.
    std::vector<Annuncio> eventi;
    std::size_t dal_riquadro = 0;
    const auto prendi = [&eventi] {
        for (const Annuncio& a : AscoltoLettore::prendi()) eventi.push_back(a);
    };
    prova.dialoghi.al_messaggio = [&, w](const QString& testo) {
        prendi();
        dal_riquadro = eventi.size();
        QMessageBox box(QMessageBox::Warning, QString(), testo, QMessageBox::Ok, w);
        QTimer::singleShot(50, &box, [&box] { QTest::keyClick(box.button(QMessageBox::Ok), Qt::Key_Space); });
        box.exec();
        // The window system gives the main window back its activation, and the focus its control.
        prova.finestra->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(prova.finestra.get()));
    };
    AscoltoLettore ascolto;
    for (const Annuncio& a : premi_dalla_tastiera(*in<QPushButton>(w, "Salva"))) eventi.push_back(a);
    ASSERT_TRUE(prova::attendi_finche([this] { return !prova.dialoghi.messaggi.isEmpty(); }));
    QTest::qWait(100);
    prendi();
    prova.dialoghi.al_messaggio = {};
    EXPECT_TRUE(prova.dialoghi.messaggi.front().startsWith(QStringLiteral("Non esiste il file di una immagine da visualizzare")));
    ASSERT_FALSE(id->text().isEmpty()) << "the row is stored";
    ASSERT_EQ(QApplication::focusWidget(), in<QPushButton>(w, "Modifica"));
    const std::vector<Annuncio> dopo(eventi.begin() + std::ptrdiff_t(dal_riquadro), eventi.end());
    EXPECT_EQ(prova::detto_una_volta_alla_fine(dopo, QStringLiteral("Salvato nella ") + prova::riga_della_griglia(*griglia, id->text()),
                                               prova::detti_memorizzati),
              QString())
        << elenco(eventi);
    // Once the author moves on, the news is gone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    lascia_lavorare();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(in<QPushButton>(w, "Modifica"))->text(QAccessible::Description), QString());
    navigazione().chiudi(*w);
    lascia_lavorare();
}

// Tabella Linea's Modifica of a line that is not the first of the grid. Refused by the compile (a station beyond the
// new length): the boxes keep the line being changed with the author's text, to be corrected and stored into that
// line, and the author hears so. Stored: the boxes show the first line of the grid, the line stored and the one now
// shown are heard, and the focus stays on Modifica, where it was.
TEST_F(Annunci, LaModificaDellaLineaDiceLaLineaCheResta)
{
    prova.scegli_linea_e_treno();
    ASSERT_TRUE(prova.finestra->archivio().esegui(
        QStringLiteral("INSERT INTO Linea (idlinea, linea_da, linea_a, lunghezza) VALUES (2, 'Ancona', 'Bari', 3000)")));
    // A station the compile refuses past a length of a third: the line's end is beyond its last cell by a margin.
    ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("UPDATE Linea SET lunghezza = 20000 WHERE idlinea = 1")));
    ASSERT_TRUE(prova.finestra->archivio().esegui(
        QStringLiteral("INSERT INTO tabella_stazioni (id_treno, numero_oggetto, posizione_oggetto, var_1, option_1, option_4, option_6, "
                       "Combocodicestazione, testo_1) VALUES (1, 200, 15000, 400, 1, 1, 1, 91, 'Alfa')")));
    prova.finestra->ripristino().conferma_modifica();
    const struct {
        const char* lunghezza;
        bool memorizzata;
    } casi[] = {{"5000", false}, {"25000", true}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.lunghezza);
        prova.finestra->stato().nuova_linea = false;
        QWidget* w = navigazione().mostra(QStringLiteral("Form_linea"));
        ASSERT_TRUE(w);
        lascia_lavorare();
        auto* griglia = in<QTableView>(w, "DBGrid1");
        auto* modifica = in<QPushButton>(w, "Command2");
        auto* da = in<QLineEdit>(w, "linea_da");
        auto* lunghezza = in<QLineEdit>(w, "lunghezza");
        ASSERT_TRUE(griglia && modifica && da && lunghezza);
        ASSERT_EQ(da->text(), QStringLiteral("Ancona"));
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(griglia->model()->index(1, 1)).center());
        lascia_lavorare();
        ASSERT_EQ(da->text(), QStringLiteral("Roma"));
        lunghezza->setText(QLatin1String(caso.lunghezza));
        const QString roma = prova::riga_della_griglia(*griglia, QStringLiteral("1"));
        AscoltoLettore ascolto;
        const std::vector<Annuncio> eventi = premi_dalla_tastiera(*modifica);
        EXPECT_EQ(QApplication::focusWidget(), modifica);
        const auto righe = prova.finestra->archivio().interroga(QStringLiteral("SELECT lunghezza FROM Linea WHERE idlinea = 1"));
        ASSERT_TRUE(righe && !righe->empty());
        if (!caso.memorizzata) {
            EXPECT_EQ(righe->front().intero(u"lunghezza"), 20000);
            ASSERT_FALSE(prova.dialoghi.messaggi.isEmpty());
            EXPECT_TRUE(prova.dialoghi.messaggi.front().startsWith(QStringLiteral("Posizione della stazione oltre la lunghezza del percorso")))
                << prova.dialoghi.messaggi.front().toStdString();
            prova.dialoghi.messaggi.clear();
            EXPECT_EQ(in<QLineEdit>(w, "id_linea")->text(), QStringLiteral("1"));
            EXPECT_EQ(da->text(), QStringLiteral("Roma"));
            EXPECT_EQ(in<QLineEdit>(w, "linea_a")->text(), QStringLiteral("Firenze"));
            EXPECT_EQ(lunghezza->text(), QLatin1String(caso.lunghezza));
            EXPECT_TRUE(modifica->isVisible());
            EXPECT_TRUE(prova::detti_di_comando(eventi, prova::detti_memorizzati).empty()) << elenco(eventi);
            EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, QStringLiteral("Modifica non salvata: le caselle tengono i dati inseriti per la ") + roma,
                                                       {QStringLiteral("Modifica non salvata")}),
                      QString())
                << elenco(eventi);
            // Stored once corrected, into the same line.
            lunghezza->setText(QStringLiteral("21000"));
            premi_dalla_tastiera(*modifica);
            const auto dopo = prova.finestra->archivio().interroga(QStringLiteral("SELECT idlinea, lunghezza FROM Linea ORDER BY idlinea"));
            ASSERT_TRUE(dopo && dopo->size() == 2);
            EXPECT_EQ(dopo->at(0).intero(u"lunghezza"), 21000);
            EXPECT_EQ(dopo->at(1).intero(u"lunghezza"), 3000);
        } else {
            ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(righe->front().intero(u"lunghezza"), 25000);
            EXPECT_EQ(da->text(), QStringLiteral("Ancona"));
            EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi,
                                                       QStringLiteral("Salvato nella ") + prova::riga_della_griglia(*griglia, QStringLiteral("1")) +
                                                           QStringLiteral(". Ora mostrata la ") + prova::riga_della_griglia(*griglia, QStringLiteral("2")),
                                                       prova::detti_memorizzati),
                      QString())
                << elenco(eventi);
        }
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}

// Tabella Treni: Space on a grid row the arrows left current loads that train into the boxes; the focus stays on the
// row, whose reading does not change, and the train loaded is told once as the row's message.
TEST_F(Annunci, SpazioSullaRigaDeiTreniDiceIlTrenoCaricato)
{
    QWidget* w = apri_due_treni();
    ASSERT_TRUE(w);
    auto* griglia = in<QTableView>(w, "DBGrid1");
    griglia->setFocus(Qt::TabFocusReason);
    griglia->selectionModel()->setCurrentIndex(griglia->model()->index(1, 1), QItemSelectionModel::NoUpdate);
    lascia_lavorare();
    ASSERT_NE(in<QLineEdit>(w, "var_id_treno")->text(), QStringLiteral("2"));
    AscoltoLettore ascolto;
    AscoltoLettore::prendi();
    QTest::keyClick(griglia, Qt::Key_Space);
    lascia_lavorare();
    const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
    ASSERT_EQ(in<QLineEdit>(w, "var_id_treno")->text(), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), griglia);
    EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, QStringLiteral("Caricato nelle caselle il treno 2346"), {QStringLiteral("Caricato")}),
              QString())
        << elenco(eventi);
    // Space again on the row loaded loads nothing new and tells nothing.
    QTest::keyClick(griglia, Qt::Key_Space);
    lascia_lavorare();
    EXPECT_TRUE(prova::detti_di_comando(AscoltoLettore::prendi(), {QStringLiteral("Caricato")}).empty());
    navigazione().chiudi(*w);
    lascia_lavorare();
}

// Tabella Treni, a train loaded: the first Down in an empty "Rotabile (riga N)" list picks its blank entry, whose empty
// text would tell nothing: the screen reader hears "voce vuota", once, and reads the list so; the next Down tells the
// entry it comes to, and Up back the blank entry again.
TEST_F(Annunci, LaVoceVuotaDiUnRotabileSiSente)
{
    prova.scegli_linea_e_treno();
    QWidget* w = navigazione().mostra(QStringLiteral("Form_treno_modificato"));
    ASSERT_TRUE(w);
    lascia_lavorare();
    auto* griglia = in<QTableView>(w, "DBGrid1");
    ASSERT_TRUE(griglia);
    QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(griglia->model()->index(0, 1)).center());
    lascia_lavorare();
    auto* elenco = in<QComboBox>(w, "Combo2");
    ASSERT_TRUE(elenco);
    ASSERT_TRUE(elenco->isVisible() && !elenco->isEditable());
    ASSERT_GT(elenco->count(), 1);
    ASSERT_EQ(elenco->currentIndex(), -1);
    ASSERT_TRUE(elenco->itemText(0).isEmpty());
    elenco->setFocus(Qt::TabFocusReason);
    lascia_lavorare();
    AscoltoLettore ascolto;
    const auto testi = [elenco] {
        QStringList t;
        const std::vector<Annuncio> ev = AscoltoLettore::prendi();
        for (const Annuncio& a : ev)
            if (a.oggetto == elenco && e_testo(a)) t << a.testo;
        return t;
    };
    testi();
    QTest::keyClick(elenco, Qt::Key_Down);
    lascia_lavorare();
    ASSERT_EQ(elenco->currentIndex(), 0);
    EXPECT_EQ(testi(), QStringList{QStringLiteral("voce vuota")});
    // And so it reads where the screen reader looks at the list's text and value for what was said.
    QAccessibleInterface* lettura = QAccessible::queryAccessibleInterface(elenco);
    ASSERT_TRUE(lettura && lettura->textInterface());
    EXPECT_EQ(lettura->text(QAccessible::Value), QStringLiteral("voce vuota"));
    EXPECT_EQ(lettura->textInterface()->text(0, lettura->textInterface()->characterCount()), QStringLiteral("voce vuota"));
    QTest::keyClick(elenco, Qt::Key_Down);
    lascia_lavorare();
    EXPECT_EQ(testi(), QStringList{elenco->itemText(1)});
    QTest::keyClick(elenco, Qt::Key_Up);
    lascia_lavorare();
    EXPECT_EQ(testi(), QStringList{QStringLiteral("voce vuota")});
    navigazione().chiudi(*w);
    lascia_lavorare();
}

// Fiumi: a kind that swaps the boxes, chosen in the list's drop-down or typed and left, tells which box now stands where
// the other stood, once, after the focus it leaves is told; typing alone, or a kind that keeps the box, tells nothing.
TEST_F(Annunci, IlTipoDelFiumeDiceLeCaselleScambiate)
{
    ASSERT_TRUE(prova.finestra->archivio().esegui(
        QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2, var_15) "
                       "VALUES (1, 106, 900, 120, 1, 1200)")));
    prova.finestra->ripristino().conferma_modifica();
    const QStringList inizi{QStringLiteral("Tipo di"), QStringLiteral("Larghezza")};
    const struct {
        const char* tipo;
        bool dalla_tendina;  // else typed, then Tab
        const char* detto;   // empty: nothing told
    } casi[] = {
        {"Strada", true, "Tipo di strada al posto di Larghezza fiume"},
        {"Strada", false, "Tipo di strada al posto di Larghezza fiume"},
        {"Ferrovia", true, "Tipo di ferrovia al posto di Larghezza fiume"},
        {"Fiume", true, ""},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.tipo) + (caso.dalla_tendina ? " dalla tendina" : " scritto"));
        QWidget* w = apri("Form_fiume");
        ASSERT_TRUE(w);
        ferma_le_vedute(*w);
        QTest::keyClick(in<QPushButton>(w, "Nuovo"), Qt::Key_Space);
        lascia_lavorare();
        auto* elenco = in<QComboBox>(w, "Combofiume");
        ASSERT_TRUE(elenco);
        elenco->setCurrentIndex(elenco->findText(QStringLiteral("Fiume")));
        lascia_lavorare();
        ASSERT_TRUE(in<QLineEdit>(w, "var_2")->isVisible());
        elenco->setFocus(Qt::TabFocusReason);
        lascia_lavorare();
        AscoltoLettore ascolto;
        AscoltoLettore::prendi();
        if (caso.dalla_tendina) {
            QTest::keyClick(elenco, Qt::Key_Down, Qt::AltModifier);
            lascia_lavorare();
            ASSERT_TRUE(elenco->view()->isVisible());
            elenco->view()->setCurrentIndex(elenco->model()->index(elenco->findText(QLatin1String(caso.tipo)), 0));
            QTest::keyClick(elenco->view(), Qt::Key_Return);
        } else {
            elenco->lineEdit()->selectAll();
            QTest::keyClicks(elenco->lineEdit(), QLatin1String(caso.tipo));
            lascia_lavorare();
            EXPECT_TRUE(prova::detti_di_comando(AscoltoLettore::prendi(), inizi).empty()) << "typing alone tells nothing";
            QTest::keyClick(elenco->lineEdit(), Qt::Key_Tab);
        }
        lascia_lavorare();
        QTest::qWait(50);
        const std::vector<Annuncio> eventi = AscoltoLettore::prendi();
        EXPECT_EQ(elenco->currentText(), QLatin1String(caso.tipo));
        if (*caso.detto)
            EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, QLatin1String(caso.detto), inizi), QString()) << ::elenco(eventi);
        else
            EXPECT_TRUE(prova::detti_di_comando(eventi, inizi).empty()) << ::elenco(eventi);
        navigazione().chiudi(*w);
        lascia_lavorare();
    }
}
