// Every registered window, opened through the registry: each control has its name and a name a screen reader can say.
#include "editors/all/registrazione.h"
#include "editors/frame/codici_oggetto.h"
#include "editors/frame/navigazione.h"
#include "editors/frame/voci_menu.h"
#include "editors/settings_import/modello/impostazioni_treno.h"

#include "app/finestra_manuale.h"
#include "app/finestra_principale.h"
#include "editors/settings_import/scelta_file.h"

#include "ascolto_fuoco.h"
#include "ascolto_lettore.h"
#include "lettura_tab.h"
#include "programma_con_treno.h"
#include "programma_prova.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// The controls a user reaches; the scroll bars that views and scroll areas own for themselves are not the window's,
// the controls a scroll area shows are, and so is the edit field an editable list types into.
bool da_controllare(const QWidget* w, const QWidget& finestra)
{
    if (!(qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QCheckBox*>(w) ||
          qobject_cast<const QRadioButton*>(w) || qobject_cast<const QPushButton*>(w) || qobject_cast<const QSpinBox*>(w) ||
          qobject_cast<const QScrollBar*>(w) || qobject_cast<const QTableView*>(w) ||
          (qobject_cast<const QToolButton*>(w) && !qobject_cast<const QMenuBar*>(w->parentWidget()))))
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != &finestra; p = p->parentWidget()) {
        if (const auto* elenco = qobject_cast<const QComboBox*>(p); elenco && elenco->lineEdit() == w) continue;
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) || qobject_cast<const QSpinBox*>(p))
            return false;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p); area && !area->viewport()->isAncestorOf(w)) return false;
    }
    return true;
}

// What a screen reader says: the accessible name, a button's own caption, or the buddy label's text. A list's edit
// field is read through its list, which names it.
bool ha_etichetta(QWidget* w, const QWidget& finestra)
{
    if (auto* elenco = qobject_cast<QComboBox*>(w->parentWidget()); elenco && elenco->lineEdit() == w) return ha_etichetta(elenco, finestra);
    if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w); i && !i->text(QAccessible::Name).trimmed().isEmpty())
        return true;
    for (const QLabel* l : finestra.findChildren<QLabel*>())
        if (l->buddy() == w && !l->text().isEmpty())
            return true;
    return false;
}

// Every control of the window, as it stands, that has no name or nothing a screen reader can say.
void controlla(QWidget& w, const QString& nome, QStringList& mancanti, int& controllati)
{
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (!da_controllare(c, w))
            continue;
        ++controllati;
        const QString chi = nome + QLatin1Char('/') + c->metaObject()->className() + QLatin1Char(' ') + c->objectName();
        if (c->objectName().isEmpty())
            mancanti << chi + QStringLiteral(": senza nome");
        if (!ha_etichetta(c, w))
            mancanti << chi + QStringLiteral(": senza nome accessibile");
        // A list is named by what it is: by the value it shows, two lists would sound alike, and it would be named
        // anew at each choice.
        if (auto* elenco = qobject_cast<QComboBox*>(c); elenco && !elenco->currentText().trimmed().isEmpty()) {
            const QString detto = QAccessible::queryAccessibleInterface(c)->text(QAccessible::Name).simplified();
            if (detto.isEmpty() || detto == elenco->currentText().simplified())
                mancanti << chi + QStringLiteral(": chiamato \"%1\" col valore che mostra").arg(detto);
        }
    }
}

// Every registered window opened as its menu entry opens it, the line and train current: `controlla` sees it as it
// opens, with its boxes as New shows them, after every choice it offers (each may name its boxes anew) and with a
// value chosen in each list, each state under a name of its own.
void in_ogni_finestra(prova::ProgrammaInProva& prova, QStringList& difetti, const std::function<void(QWidget&, const QString&)>& controlla)
{
    editors::Navigazione& navigazione = *prova.finestra->contesto().navigazione;
    for (const QString& nome : editors::finestre_registrate()) {
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = 1000;
        QWidget* w = navigazione.mostra(nome);
        if (!w) {
            difetti << nome + QStringLiteral(": non si apre");
            continue;
        }
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        controlla(*w, nome);
        if (auto* nuovo = w->findChild<QPushButton*>(QStringLiteral("Nuovo")); nuovo && nuovo->isVisible() && nuovo->isEnabled()) {
            QTest::mouseClick(nuovo, Qt::LeftButton);
            controlla(*w, nome);
        }
        for (auto* scelta : w->findChildren<QAbstractButton*>()) {
            if (!(qobject_cast<QRadioButton*>(scelta) || qobject_cast<QCheckBox*>(scelta)) || !scelta->isVisible() || !scelta->isEnabled())
                continue;
            QTest::mouseClick(scelta, Qt::LeftButton, {}, QPoint(6, scelta->height() / 2));
            controlla(*w, nome + QLatin1Char('_') + scelta->objectName());
        }
        // Each list shown with a value chosen in it, as a stored row or the author's choice leaves it.
        bool scelti = false;
        for (auto* elenco : w->findChildren<QComboBox*>())
            if (elenco->isVisible() && elenco->isEnabled() && elenco->count() > 0) {
                elenco->setCurrentIndex(elenco->count() - 1);
                scelti = true;
            }
        if (scelti) controlla(*w, nome + QStringLiteral("_con_valori"));
        if (QWidget* ancora = navigazione.aperta(nome)) navigazione.chiudi(*ancora);
    }
}

TEST(Accessibilita, OgniControlloDiOgniFinestraHaNomeENomeAccessibile)
{
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
    app::FinestraPrincipale& finestra = *prova.finestra;
    finestra.show();

    ASSERT_TRUE(prova.aggiungi_linea_e_treno());

    ASSERT_FALSE(editors::finestre_registrate().isEmpty());
    QStringList mancanti;
    int controllati = 0;
    controlla(finestra, finestra.objectName(), mancanti, controllati);
    in_ogni_finestra(prova, mancanti, [&](QWidget& w, const QString& nome) { controlla(w, nome, mancanti, controllati); });
    EXPECT_EQ(mancanti.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GT(controllati, 100);
    EXPECT_TRUE(prova.terminazione.codici.empty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
}

// A settings row for the train, as the train editor writes one for each new train: the settings window shows its boxes.
bool aggiungi_impostazioni(prova::ProgrammaInProva& prova)
{
    QStringList colonne{QStringLiteral("id_treno")}, segni{QStringLiteral("1")};
    for (int k = 0; k < editors::numero_impostazioni; ++k) {
        colonne << editors::campo_impostazione(k);
        segni << QString::number(editors::impostazioni_treno()[k].nuovo_treno);
    }
    return static_cast<bool>(prova.finestra->archivio().esegui(
        QStringLiteral("INSERT INTO impostazioni (%1) VALUES (%2)").arg(colonne.join(QLatin1Char(',')), segni.join(QLatin1Char(',')))));
}

// The program with a line, its train and the train's settings row, as a new train has them.
class ConImpostazioni : public prova::ProgrammaConTreno {
protected:
    void SetUp() override
    {
        ProgrammaConTreno::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(aggiungi_impostazioni(prova));
    }
};

QString testo_accessibile(QWidget* w, QAccessible::Text quale)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(quale).simplified() : QString();
}

// The title of the nearest titled frame round `w`: what tells a control apart from its namesake in another frame.
QString gruppo_di(const QWidget* w, const QWidget& finestra)
{
    for (const QWidget* p = w->parentWidget(); p && p != &finestra; p = p->parentWidget())
        if (const auto* g = qobject_cast<const QGroupBox*>(p)) {
            const QString titolo = g->title().isEmpty() ? g->accessibleName() : g->title();
            if (!titolo.isEmpty()) return titolo.simplified().remove(QLatin1Char('&'));
        }
    return {};
}

// The controls shown that a screen reader names alike and nothing tells apart: a name shared is allowed only where
// each one stands in a titled frame, which a screen reader says as the focus enters it, or its name or description
// says its frame, and no two say the same.
void nomi_uguali(QWidget& w, const QString& nome, QStringList& uguali)
{
    std::map<QString, std::vector<QWidget*>> per_nome;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        // An editable list and the field it types into are one control.
        if (const auto* elenco = qobject_cast<const QComboBox*>(c->parentWidget()); elenco && elenco->lineEdit() == c) continue;
        if (da_controllare(c, w) && c->isVisibleTo(&w)) per_nome[testo_accessibile(c, QAccessible::Name)].push_back(c);
    }
    for (const auto& [detto, controlli] : per_nome) {
        if (controlli.size() < 2 || detto.isEmpty()) continue;
        QStringList visti;
        for (QWidget* c : controlli) {
            const QString descrizione = testo_accessibile(c, QAccessible::Description);
            const QString gruppo = gruppo_di(c, w);
            const QString tutto = gruppo + QLatin1Char('\n') + detto + QLatin1Char('\n') + descrizione;
            const bool detto_il_gruppo = !gruppo.isEmpty();
            if (!detto_il_gruppo || visti.contains(tutto))
                uguali << nome + QStringLiteral(": \"%1\" (%2)").arg(detto, c->objectName());
            visti << tutto;
        }
    }
}

// Every window as it opens, after New and after each choice: no two controls shown share a name a screen reader
// says unless their frames tell them apart; and the control with the first focus has a name.
TEST_F(ConImpostazioni, NessunaCoppiaDiControlliMostratiHaLoStessoNome)
{
    QStringList uguali;
    in_ogni_finestra(prova, uguali, [&uguali](QWidget& w, const QString& nome) {
        // As it opens, the focus stands where the window put it.
        if (QWidget* fuoco = QApplication::focusWidget(); fuoco && w.isAncestorOf(fuoco) && testo_accessibile(fuoco, QAccessible::Name).isEmpty())
            uguali << nome + QStringLiteral(": il fuoco (%1 %2) è senza nome").arg(QLatin1String(fuoco->metaObject()->className()), fuoco->objectName());
        nomi_uguali(w, nome, uguali);
    });
    uguali.removeDuplicates();
    EXPECT_EQ(uguali.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_TRUE(prova.terminazione.codici.empty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
}

// Every window in every state, walked round with Tab and back with Shift+Tab through the main window's document
// area: the last focus event of each key, the one a screen reader speaks, names the control that has the focus.
TEST_F(ConImpostazioni, OgniTabAnnunciaIlControlloCheHaIlFuoco)
{
    prova::AscoltoFuoco ascolto;
    QStringList difetti;
    int tasti_premuti = 0;
    in_ogni_finestra(prova, difetti, [&](QWidget& w, const QString& nome) {
        for (const Qt::KeyboardModifiers tasti : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            const QWidget* inizio = QApplication::focusWidget();
            if (!inizio || !w.isAncestorOf(inizio)) continue;
            for (int i = 0; i < 300; ++i) {
                prova::AscoltoFuoco::prendi();
                QTest::keyClick(w.window()->windowHandle(), Qt::Key_Tab, tasti);
                ++tasti_premuti;
                const std::vector<prova::EventoFuoco> eventi = prova::AscoltoFuoco::prendi();
                QWidget* fuoco = QApplication::focusWidget();
                if (!eventi.empty() && eventi.back().oggetto != fuoco)
                    difetti << nome + (tasti ? QStringLiteral(": Shift+Tab a ") : QStringLiteral(": Tab a ")) + prova::nome_di(fuoco) +
                                   QStringLiteral(", detto %1 '%2'").arg(prova::nome_di(qobject_cast<QWidget*>(eventi.back().oggetto.data())),
                                                                       eventi.back().nome);
                if (fuoco == inizio || !fuoco || !w.isAncestorOf(fuoco)) break;
            }
        }
    });
    difetti.removeDuplicates();
    EXPECT_EQ(difetti.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GT(tasti_premuti, 1000);
}

// The groups of choices of `w` shown: radio buttons of one button group, or exclusive ones that share a parent.
std::vector<std::vector<QRadioButton*>> gruppi_di_scelte(QWidget& w)
{
    std::map<QObject*, std::vector<QRadioButton*>> per_gruppo;
    for (QRadioButton* b : w.findChildren<QRadioButton*>())
        if (b->isVisible() && b->isEnabled() && (b->group() || b->autoExclusive()))
            per_gruppo[b->group() ? static_cast<QObject*>(b->group()) : b->parentWidget()].push_back(b);
    std::vector<std::vector<QRadioButton*>> gruppi;
    for (auto& [chi, gruppo] : per_gruppo)
        if (gruppo.size() > 1) gruppi.push_back(gruppo);
    return gruppi;
}

// Every window in every state, each group of choices with one chosen: the focus put on a choice not chosen (as New
// puts it), Tab out of the group and Shift+Tab back land on the chosen one, and so do Shift+Tab out and Tab back;
// the last focus event of each key names it.
TEST_F(ConImpostazioni, TabEntraInOgniGruppoSullaScelta)
{
    prova::AscoltoFuoco ascolto;
    QStringList difetti;
    int gruppi_provati = 0;
    in_ogni_finestra(prova, difetti, [&](QWidget& w, const QString& nome) {
        for (const std::vector<QRadioButton*>& gruppo : gruppi_di_scelte(w)) {
            QRadioButton* scelta = nullptr;
            QRadioButton* altra = nullptr;
            for (QRadioButton* b : gruppo) (b->isChecked() ? scelta : altra) = b;
            if (!scelta || !altra) continue;
            ++gruppi_provati;
            for (const bool indietro : {false, true}) {
                altra->setFocus(Qt::OtherFocusReason);
                const auto tab = [&](bool shift) {
                    QTest::keyClick(w.window()->windowHandle(), shift ? Qt::Key_Backtab : Qt::Key_Tab, shift ? Qt::ShiftModifier : Qt::NoModifier);
                };
                tab(indietro);
                prova::AscoltoFuoco::prendi();
                tab(!indietro);
                const std::vector<prova::EventoFuoco> eventi = prova::AscoltoFuoco::prendi();
                const QString dove = nome + QStringLiteral(": %1 da %2 a %3, scelta %4")
                                                .arg(indietro ? QStringLiteral("Shift+Tab e Tab") : QStringLiteral("Tab e Shift+Tab"),
                                                     altra->objectName(), prova::nome_di(QApplication::focusWidget()), scelta->objectName());
                if (QApplication::focusWidget() != scelta) difetti << dove;
                else if (eventi.empty() || eventi.back().oggetto != scelta) difetti << dove + QStringLiteral(": detto altro");
            }
        }
    });
    difetti.removeDuplicates();
    EXPECT_EQ(difetti.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GT(gruppi_provati, 10);
}

// A window opened in the document area announces the control that takes the focus, and no other before it: neither
// one the author cannot see (a hidden key box that stands first in the window's chain) nor the first of the chain
// that the window's own first focus then replaces.
TEST_F(ConImpostazioni, UnaFinestraApertaAnnunciaSoloControlliVisibili)
{
    prova::AscoltoFuoco ascolto;
    QStringList difetti;
    int annunci = 0;
    editors::Navigazione& navigazione = *prova.finestra->contesto().navigazione;
    for (const QString& nome : editors::finestre_registrate()) {
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = 1000;
        prova::AscoltoFuoco::prendi();
        QWidget* w = navigazione.mostra(nome);
        if (!w) {
            difetti << nome + QStringLiteral(": non si apre");
            continue;
        }
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        const QWidget* fuoco = QApplication::focusWidget();
        for (const prova::EventoFuoco& e : prova::AscoltoFuoco::prendi()) {
            auto* controllo = qobject_cast<QWidget*>(e.oggetto.data());
            if (!controllo || !w->isAncestorOf(controllo)) continue;
            ++annunci;
            if (!controllo->isVisible()) difetti << nome + QStringLiteral(": detto ") + prova::nome_di(controllo) + QStringLiteral(", nascosto");
            else if (controllo != fuoco)
                difetti << nome + QStringLiteral(": detto ") + prova::nome_di(controllo) + QStringLiteral(" prima di ") + prova::nome_di(fuoco);
        }
        if (QWidget* ancora = navigazione.aperta(nome)) navigazione.chiudi(*ancora);
    }
    EXPECT_EQ(difetti.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GT(annunci, 50);
}

// A command that gives its place to another passes the focus straight to it: Space on Salva is followed by the one
// focus event of Modifica, neither one of the control after Salva in the chain as Salva hides, nor one of the grid's
// new row while the grid has no focus.
TEST_F(ConImpostazioni, UnComandoCheCedeIlPostoAnnunciaSoloQuelloAlSuoPosto)
{
    const struct {
        const char* finestra;
        std::vector<std::pair<const char*, const char*>> caselle;
    } casi[] = {
        {"Form_mont", {{"var_1", "100"}, {"var_2", "1"}, {"var_3", "0"}}},
        {"Form_cartelli_cantiere", {}},
    };
    prova::AscoltoFuoco ascolto;
    editors::Navigazione& navigazione = *prova.finestra->contesto().navigazione;
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = 1000;
        QWidget* w = navigazione.mostra(QLatin1String(caso.finestra));
        ASSERT_TRUE(w);
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Nuovo")), Qt::LeftButton);
        for (const auto& [nome, testo] : caso.caselle) w->findChild<QLineEdit*>(QLatin1String(nome))->setText(QLatin1String(testo));
        auto* salva = w->findChild<QPushButton*>(QStringLiteral("Salva"));
        salva->setFocus(Qt::TabFocusReason);
        prova::AscoltoFuoco::prendi();
        QTest::keyClick(salva, Qt::Key_Space);
        QStringList detti;
        for (const prova::EventoFuoco& e : prova::AscoltoFuoco::prendi()) detti << e.nome;
        EXPECT_EQ(detti.join(QLatin1Char('|')).toStdString(), "Modifica") << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        navigazione.chiudi(*w);
    }
}

// A list keeps the name of what it is whatever value it shows: its caption, with the side or the track where two
// are alike.
TEST_F(ConImpostazioni, UnElencoSiChiamaPerQuelloCheE)
{
    const struct {
        const char* finestra;
        std::vector<const char*> premi;  // the commands pressed first, in their order
        const char* elenco;
        const char* nome;
    } casi[] = {
        {"Form_segnali", {"Nuovo"}, "Combo_colore_sx_1", "Disco 1 sx"},
        {"Form_segnali", {"Nuovo"}, "Combo_colore_dx_1", "Disco 1 dx"},
        {"Form_segnali_pl", {"Nuovo"}, "Combo_colore_sx_1", "Disco 1 sx"},
        {"Form_segnali_pl", {"Nuovo"}, "Combo_colore_dx_1", "Disco 1 dx"},
        {"Form_stazioni", {"Nuovo", "Command3"}, "Combo_1(1)", "Disco 1 binario 1"},
        {"Form_stazioni", {"Nuovo", "Command3"}, "Combo_1(2)", "Disco 1 binario 2"},
        {"Form_stazioni", {"Nuovo", "Command3"}, "Combo_permissivo(2)", "Permissivo binario 2"},
        {"Form_stazioni", {"Nuovo", "Command3"}, "Combo_v(1)", "V rovesciata binario 1"},
    };
    editors::Navigazione& navigazione = *prova.finestra->contesto().navigazione;
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + " " + caso.elenco);
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = 1000;
        QWidget* w = navigazione.mostra(QLatin1String(caso.finestra));
        ASSERT_TRUE(w);
        for (const char* nome : caso.premi) {
            auto* p = w->findChild<QPushButton*>(QLatin1String(nome));
            ASSERT_TRUE(p) << nome;
            QTest::mouseClick(p, Qt::LeftButton);
        }
        auto* elenco = w->findChild<QComboBox*>(QLatin1String(caso.elenco));
        ASSERT_TRUE(elenco);
        ASSERT_TRUE(elenco->isVisible());
        ASSERT_GT(elenco->count(), 1);
        for (const int scelta : {0, elenco->count() - 1}) {
            elenco->setCurrentIndex(scelta);
            EXPECT_EQ(testo_accessibile(elenco, QAccessible::Name).toStdString(), caso.nome) << elenco->currentText().toStdString();
            EXPECT_EQ(testo_accessibile(elenco, QAccessible::Value), elenco->currentText().simplified());
        }
        navigazione.chiudi(*w);
    }
}

// What a screen reader says of the control with the focus: its name and its description, in the titled frame it
// stands in (said as the focus enters the frame).
QString detto_del_fuoco()
{
    QWidget* w = QApplication::focusWidget();
    if (!w) return QStringLiteral("(nessuno)");
    const QString descrizione = testo_accessibile(w, QAccessible::Description);
    const QString gruppo = gruppo_di(w, *w->window());
    return (gruppo.isEmpty() ? QString() : gruppo + QStringLiteral(": ")) + testo_accessibile(w, QAccessible::Name) +
           (descrizione.isEmpty() ? QString() : QStringLiteral(" - ") + descrizione);
}

// Tab after Tab once round the window, from the keyboard only: each control it reaches says something of its own.
// In the colour windows after New (reached by Tab, pressed by Space), in the voltage window, in the settings window.
TEST_F(ConImpostazioni, TabFaSentireOgniControlloConParoleSue)
{
    editors::Navigazione& navigazione = *prova.finestra->contesto().navigazione;
    for (const char* nome : {"Form_mont", "Form_suolo", "Form_tensione_linea", "Form_impostazioni"}) {
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = 1000;
        QWidget* w = navigazione.mostra(QLatin1String(nome));
        ASSERT_TRUE(w) << nome;
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        ASSERT_TRUE(QApplication::focusWidget()) << nome;
        if (auto* nuovo = w->findChild<QPushButton*>(QStringLiteral("Nuovo")); nuovo && nuovo->isVisible()) {
            for (int i = 0; i < 300 && QApplication::focusWidget() != nuovo; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), nuovo) << nome;
            QTest::keyClick(nuovo, Qt::Key_Space);
        }
        QWidget* inizio = QApplication::focusWidget();
        QStringList detti;
        QStringList uguali;
        for (int i = 0; i < 400; ++i) {
            const QString detto = detto_del_fuoco();
            if (detto.trimmed().isEmpty() || detti.contains(detto)) uguali << QStringLiteral("\"%1\" (%2)").arg(detto, QApplication::focusWidget()->objectName());
            detti << detto;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == inizio) break;
        }
        EXPECT_EQ(QApplication::focusWidget(), inizio) << nome << ": Tab comes round";
        EXPECT_GT(detti.size(), 10) << nome;
        EXPECT_EQ(uguali.join(QLatin1Char('\n')).toStdString(), "") << nome;
        navigazione.chiudi(*w);
    }
}

// The settings window opens on its first setting; Modifica stands two Shift+Tabs before it and saves from the
// keyboard what was typed.
TEST_F(ConImpostazioni, NelleImpostazioniModificaEVicinoAlPrimoFuoco)
{
    QWidget* w = prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_impostazioni"));
    ASSERT_TRUE(w);
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Text1(0)"));
    // The caption as the design has it, cut short; the description says it whole.
    EXPECT_EQ(detto_del_fuoco(), QStringLiteral("0=Treno, 1=Manovra,2=Manovra senza scritte 'ord... - "
                                                "0 = treno, 1 = manovra, 2 = manovra senza le scritte degli ordini"));
    // The sand box, five Tabs on: 300 seconds of sand.
    for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Text1(5)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("300"));
    QStringList indietro;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        indietro << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(indietro.join(QLatin1Char(' ')).toStdString(), "Text1(4) Text1(3) Text1(2) Text1(1) Text1(0) Command4 Command2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    auto righe = prova.finestra->archivio().interroga(QStringLiteral("SELECT f1 FROM impostazioni WHERE id_treno = 1"));
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe->size(), 1u);
    EXPECT_EQ(righe->front().testo(u"f1"), QStringLiteral("300"));
    EXPECT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
}

// The title each window's design gives it, in the label its design names, bold where the design has it so.
TEST(Accessibilita, OgniFinestraHaLIntestazioneDelSuoProgetto)
{
    struct Intestazione {
        const char* finestra;
        const char* etichetta;
        const char* testo;
        bool grassetto = false;
    };
    const Intestazione intestazioni[] = {
        {"Form_messaggio", "Label4", "Messaggio"},
        {"Form_nuovo_modulo", "Label4", "Consegna nuovo modulo"},
        {"Form_ostacolo", "Label1", "Ostacolo"},
        {"Form_prova_freno", "Label4", "Prova freno"},
        {"Form_treno_avanti_impostazioni", "Label4", "Treno avanti (impostazioni)"},
        {"Form_treno_avanti_attivazione", "Label4", "Treno avanti (attivazione)"},
        {"Form_aggancio", "Label4", "Aggancio"},
        {"Form_sfondo", "Label4", "Sfondo"},
        {"Form_colori", "Label4", "Colori esterni"},
        {"Form_abbattimenti_codice", "Label4", "Abbattimenti codice"},
        {"Form_assenza_codice_improvvisa", "Label4", "Assenza codice improvvisa", true},
        {"Form_consenso_superamento_segnale", "Label4", "Consenso superamento segnale"},
        {"Form_improvvisa_chiusura", "Label4", "Improvvisa chiusura segnale"},
        {"Form_scmt_approccio_tronchino", "Label1", "SCMT approccio al tronchino"},
        {"Form_scmt_boe", "Label1", "Boe SCMT"},
        {"Form_scmt_impostazioni_varie", "Label1", "SCMT impostazioni varie"},
        {"Form_rumore_di_fondo", "Label4", "Rumore di fondo"},
        {"Form_rumore_rotaie_giunzioni", "Label1", "Rumore rotaie (giunzioni)"},
        {"Form_rumore_rotaie_stridio", "Label1", " Rumore_rotaie (stridio)"},
        {"Form_rumore_scambi", "Label1", "Rumore scambi"},
        {"Form_suoni_rumori", "Label1", "Suoni e rumori"},
        {"Form_curve", "Label3", "Curve"},
        {"Form_esse", "Label4", "Curve ad esse"},
        {"Form_bivi", "Label4", "Bivi"},
        {"Form_binari", "Label3", "Doppio binario o binario unico"},
        {"Form_segnali", "Label4", "Segnali luminosi"},
        {"Form_segnali_pl", "Label4", "Segnali per passaggi a livello"},
        {"Form_marmotta", "Label_titolo", "Segnali bassi luminosi (marmotte)"},
        {"Form_cartelli_cantiere", "Label4", "Cartelli cantiere fischio squadra"},
        {"Form_esegui_programma", "Label4", "Esegui programma"},
        {"Form_cartelli_plad", "Label4", "Tabella gialla passaggi a livello"},
        {"Form_cartelli_rs", "Label4", "Cartelli ripetizione segnali"},
        {"Form_cartelli_tip", "Label4", "Tabella termine itinerario di partenza"},
        {"Form_tabelle_fermata", "Label4", "Tabelle orientamento fermata"},
        {"Form_rall", "Label5", "Rallentamenti"},
        {"Form_segnali_pl_sb", "Label5", "Segnali per passaggi a livello senza barriere"},
        {"Form_pl", "Label4", "Passaggi a livello"},
        {"Form_cartelli_velocita", "Label4", "Indicatori di velocità massima"},
        {"Form_cartelli_indicazioni_varie", "Label4", "Cartelli indicazioni varie"},
        {"Form_paloni", "Label4", "Paloni"},
        {"Form_mont", "Label4", "Montagne (gallerie) "},
        {"Form_ponti", "Label4", "Ponti"},
        {"Form_cavalcavia", "Label4", "Cavalcavia"},
        {"Form_fiume", "Label1", "Fiumi, strade o ferrovie"},
        {"Form_nebbia", "Label6", "Nebbia", true},
        {"Form_pioggia", "Label5", "Pioggia"},
        {"Form_immagini", "Label_titolo", "Immagini"},
        {"Form_stazioni", "Label4", "Stazioni, fermate, posti di comunicazione"},
        {"Form_velocita_limite", "Label4", "Velocità massima"},
        {"Form_aderenza", "Label4", "Aderenza"},
        {"Form_progressive_chilometriche", "Label4", "Progressive chilometriche", true},
        {"Form_ripetizione_segnali", "Label4", "Ripetizione segnali"},
        {"Form_tensione_linea", "Label4", "Tensione di linea"},
        {"Form_abbassamento_archetti_tn", "Label1", "Abbassamenti archetti e tratti neutri"},
        {"Form_tensione_derivazione_corrente", "Label4", "Derivazione corrente difficoltosa"},
        {"Form_tensione_linea_azzeramento", "Label4", "Azzeramento tensione linea"},
        {"Form_cambia_scenario", "Label4", "Cambia scenario"},
    };
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
    prova.finestra->show();
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    editors::Navigazione& navigazione = *prova.finestra->contesto().navigazione;
    QStringList mancanti;
    for (const auto& i : intestazioni) {
        prova.scegli_linea_e_treno();
        QWidget* w = navigazione.mostra(QLatin1String(i.finestra));
        if (!w) {
            mancanti << QLatin1String(i.finestra) + QStringLiteral(": non si apre");
            continue;
        }
        bool trovata = false;
        for (const QLabel* l : w->findChildren<QLabel*>(QLatin1String(i.etichetta)))
            trovata = trovata || (l->text() == QString::fromUtf8(i.testo) && l->isVisibleTo(w) && l->font().bold() == i.grassetto);
        if (!trovata) mancanti << QLatin1String(i.finestra) + QLatin1Char('/') + QLatin1String(i.etichetta);
        navigazione.chiudi(*w);
    }
    EXPECT_EQ(mancanti.join(QLatin1Char('\n')).toStdString(), "");
}

// The five edit entries: not in the bar at all in the signal and scene windows, greyed in the others.
TEST(Accessibilita, LeVociDiComandoDellaBarraSecondoLaFinestra)
{
    const struct {
        const char* finestra;
        bool mostrate;
    } casi[] = {{"Form_segnali", false}, {"Form_marmotta", false}, {"Form_suolo", false}, {"Form_fiume", false},
                {"Form_nebbia", false},  {"Form_pioggia", false},  {"Form_immagini", false}, {"Form_sfondo", false},
                {"Form_pl", true},       {"Form_rall", true},      {"Form_ponti", true}};
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
    prova.finestra->show();
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    editors::Navigazione& navigazione = *prova.finestra->contesto().navigazione;
    const QStringList comandi{"Nuovo", "Salva", "Modifica", "Elimina", "Copia"};
    for (const auto& c : casi) {
        prova.scegli_linea_e_treno();
        QWidget* w = navigazione.mostra(QLatin1String(c.finestra));
        ASSERT_TRUE(w) << c.finestra;
        auto* barra = w->findChild<QMenuBar*>();
        ASSERT_TRUE(barra) << c.finestra;
        QStringList visibili, attive;
        for (QAction* a : barra->actions())
            if (comandi.contains(a->text()) && a->isVisible()) {
                visibili << a->text();
                if (a->isEnabled()) attive << a->text();
            }
        EXPECT_EQ(visibili, c.mostrate ? comandi : QStringList{}) << c.finestra;
        EXPECT_EQ(attive, QStringList{}) << c.finestra;
        navigazione.chiudi(*w);
    }
}

// The move group's spinner: a short name, the paragraph beside it as its description.
TEST(Accessibilita, LoSpostamentoHaUnNomeBreveELaSpiegazioneComeDescrizione)
{
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
    prova.finestra->show();
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    prova.scegli_linea_e_treno();
    QWidget* w = prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_ostacolo"));
    ASSERT_TRUE(w);
    auto* spin = w->findChild<QSpinBox*>(QStringLiteral("UpDown1"));
    ASSERT_TRUE(spin);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(spin);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Spostamento in metri"));
    EXPECT_TRUE(i->text(QAccessible::Description).startsWith(QStringLiteral("Questo oggetto può essere posizionato")));
}

// The loop above reaches every window a menu entry opens only if each is registered.
TEST(Accessibilita, OgniFinestraDeiMenuERegistrata)
{
    editors::registra_tutti_gli_editori();
    const QStringList registrate = editors::finestre_registrate();
    QStringList fuori;
    int voci = 0;
    for (const editors::VoceMenu& v : editors::tabella_voci_menu()) {
        QString finestra;
        if (v.azione == editors::AzioneVoce::finestra) finestra = QString::fromLatin1(v.finestra);
        else if (v.azione == editors::AzioneVoce::editore)
            if (const auto* c = editors::cerca_codice_oggetto(v.codice)) finestra = QString::fromLatin1(c->finestra);
        if (finestra.isEmpty()) continue;
        ++voci;
        if (!registrate.contains(finestra)) fuori << QString::fromLatin1(v.nome) + QStringLiteral(": ") + finestra;
    }
    EXPECT_EQ(fuori.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GT(voci, 40);
}

}  // namespace

// Modifica of the settings, from the keyboard: what was stored is told once, as the last news, with the train's row.
TEST_F(ConImpostazioni, LaModificaDelleImpostazioniSiSente)
{
    QWidget* w = prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_impostazioni"));
    ASSERT_TRUE(w);
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    auto* ore = w->findChild<QLineEdit*>(QStringLiteral("Text1(5)"));
    auto* modifica = w->findChild<QPushButton*>(QStringLiteral("Command2"));
    auto* griglia = w->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    ASSERT_TRUE(ore && modifica && griglia);
    ore->setText(QStringLiteral("300"));
    prova::AscoltoLettore ascolto;
    modifica->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    prova::AscoltoLettore::prendi();
    QTest::keyClick(modifica, Qt::Key_Space);
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
    const auto eventi = prova::AscoltoLettore::prendi();
    EXPECT_EQ(prova::detto_una_volta_alla_fine(eventi, QStringLiteral("Impostazioni salvate per la ") + prova::riga_della_griglia(*griglia, QStringLiteral("1")),
                                               prova::detti_memorizzati),
              QString());
}

// A change left unsaved, Uscita, "Sì": what was stored is heard once the window has closed, as a notification of the
// control the focus comes to in the main window (the document area, no other window being open), after that focus,
// which would cut it short; never said as the focus's description, which a screen reader does not read there. "No"
// stores and tells nothing.
TEST_F(ConImpostazioni, UnSalvataggioAllUscitaSiSenteNellaFinestraCheResta)
{
    const struct {
        const char* finestra;
        const char* casella;
        const char* valore;
        bool si;
        const char* detto;   // how the message begins
        const char* riga;    // what it tells of the row stored
        QString lettura;     // what the database holds of the box afterwards
        const char* atteso;
    } casi[] = {
        {"Form_linea", "lunghezza", "5200", true, "Salvato nella riga 1 di Linee: ", "lunghezza 5200", QStringLiteral("SELECT lunghezza FROM Linea WHERE idlinea = 1"), "5200"},
        {"Form_linea", "lunghezza", "5300", false, nullptr, nullptr, QStringLiteral("SELECT lunghezza FROM Linea WHERE idlinea = 1"), "5200"},
        {"Form_impostazioni", "Text1(5)", "300", true, "Impostazioni salvate per la riga 1 di ", "Treno 2345",
         QStringLiteral("SELECT %1 FROM impostazioni WHERE id_treno = 1").arg(editors::campo_impostazione(5)), "300"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + (caso.si ? " Sì" : " No"));
        prova.scegli_linea_e_treno();
        prova.finestra->stato().nuova_linea = false;
        QWidget* w = prova.finestra->contesto().navigazione->mostra(QLatin1String(caso.finestra));
        ASSERT_TRUE(w);
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        auto* casella = w->findChild<QLineEdit*>(QLatin1String(caso.casella));
        auto* uscita = w->findChild<QPushButton*>(QStringLiteral("Command4"));
        ASSERT_TRUE(casella && uscita);
        casella->setText(QLatin1String(caso.valore));
        prova.dialoghi.risposte = {caso.si};
        prova::AscoltoLettore ascolto;
        uscita->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        prova::AscoltoLettore::prendi();
        QTest::keyClick(uscita, Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() && QApplication::focusWidget()->isVisible(); }, 5000));
        QTest::qWait(50);
        ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(prova.dialoghi.risposte.empty()) << "the question asked";
        const auto eventi = prova::AscoltoLettore::prendi();
        auto letto = prova.finestra->archivio().interroga(caso.lettura);
        ASSERT_TRUE(letto && !letto->empty());
        EXPECT_EQ(db::testo_valore(letto->front().valore(0)), QLatin1String(caso.atteso));
        const std::vector<prova::Detto> detti = prova::detti_di_comando(eventi, prova::detti_memorizzati);
        if (!caso.si) {
            EXPECT_TRUE(detti.empty());
            continue;
        }
        QWidget* fuoco = QApplication::focusWidget();
        EXPECT_EQ(fuoco->window(), prova.finestra.get());
        ASSERT_EQ(detti.size(), 1u);
        EXPECT_TRUE(detti[0].testo.startsWith(QLatin1String(caso.detto)) && detti[0].testo.contains(QLatin1String(caso.riga)))
            << detti[0].testo.toStdString();
        const prova::Annuncio& detto = eventi[detti[0].indice];
        EXPECT_EQ(detto.ruolo, QAccessible::Notification);
        EXPECT_EQ(detto.genitore, fuoco) << "the message of the control that has the focus";
        for (std::size_t k = detti[0].indice + 1; k < eventi.size(); ++k) EXPECT_NE(eventi[k].tipo, QAccessible::Focus) << "a focus came after it";
        bool fuoco_prima = false;
        for (std::size_t k = 0; k < detti[0].indice; ++k) fuoco_prima = fuoco_prima || (eventi[k].tipo == QAccessible::Focus && eventi[k].oggetto == fuoco);
        EXPECT_TRUE(fuoco_prima) << "the focus in the main window told before it";
    }
}

// The level-crossing signal's left boxes share their captions with the right ones: a screen reader names each side,
// "sx" and "dx", and the captions stay as they are.
TEST_F(ConImpostazioni, ISegnaliPerPassaggiALivelloNominanoEntrambiILati)
{
    prova.scegli_linea_e_treno();
    QWidget* w = prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_segnali_pl"));
    ASSERT_TRUE(w);
    QTest::keyClick(w->findChild<QPushButton*>(QStringLiteral("Nuovo")), Qt::Key_Space);
    const struct {
        const char* controllo;
        const char* nome;
    } nomi[] = {
        {"tipo_sx_sg", "Tipo di segnale sx"},        {"tipo_dx_sg", "Tipo di segnale dx"},
        {"Combo_colore_sx_1", "Disco 1 sx"},         {"Combo_colore_dx_1", "Disco 1 dx"},
        {"tavole_sx_sg", "tavole di orientamento sx"}, {"tavole_dx_sg", "tavole di orientamento dx"},
    };
    for (const auto& n : nomi) {
        auto* c = w->findChild<QWidget*>(QLatin1String(n.controllo));
        ASSERT_TRUE(c) << n.controllo;
        EXPECT_EQ(testo_accessibile(c, QAccessible::Name).toStdString(), n.nome) << n.controllo;
        // A screen reader reads a control by the caption that labels it before its name.
        for (const auto& [etichetta, relazione] : QAccessible::queryAccessibleInterface(c)->relations(QAccessible::Label))
            EXPECT_EQ(etichetta->text(QAccessible::Name).simplified().toStdString(), n.nome) << n.controllo;
    }
    for (const auto& [etichetta, didascalia] : {std::pair{"Lab_tipo_sg", "Tipo di segnale"}, {"Lab_disco_1", "Disco 1"}, {"Lab_tavole_sg", "tavole di orientamento"}}) {
        auto* l = w->findChild<QLabel*>(QLatin1String(etichetta));
        ASSERT_TRUE(l) << etichetta;
        EXPECT_EQ(l->text().toStdString(), didascalia);
    }
}

// The manual's one box has a caret the keys move, which a screen reader follows: Down moves it a line and is told,
// Shift+Down selects and is told; the text stays as it is whatever is typed.
TEST_F(ConImpostazioni, IlManualeSiLeggeColCursore)
{
    prova.finestra->contesto().azioni.mostra_istruzioni();
    app::FinestraManuale* manuale = prova.finestra->manuale();
    ASSERT_TRUE(manuale);
    QTextEdit* testo = manuale->testo();
    manuale->activateWindow();
    if (!QTest::qWaitForWindowActive(manuale)) GTEST_SKIP() << "no active window on this platform";
    prova::AscoltoLettore ascolto;
    // The focus the screen reader is told as the manual comes up.
    testo->clearFocus();
    testo->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), testo);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(testo);
    QAccessibleTextInterface* t = i ? i->textInterface() : nullptr;
    ASSERT_TRUE(t);
    EXPECT_TRUE(i->state().readOnly);
    EXPECT_EQ(t->cursorPosition(), 0);
    const QString prima = testo->toPlainText();
    prova::AscoltoLettore::prendi();
    const auto tasto = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(testo, k, m);
        for (int n = 0; n < 4; ++n) QCoreApplication::processEvents();
        return prova::AscoltoLettore::prendi();
    };
    const auto ha = [testo](const std::vector<prova::Annuncio>& eventi, QAccessible::Event tipo) {
        return std::any_of(eventi.begin(), eventi.end(), [&](const prova::Annuncio& a) { return a.tipo == tipo && a.oggetto == testo; });
    };
    EXPECT_TRUE(ha(tasto(Qt::Key_Down), QAccessible::TextCaretMoved)) << "Down is told";
    const int riga = t->cursorPosition();
    EXPECT_GT(riga, 0);
    int inizio = 0, fine = 0;
    t->textAtOffset(riga, QAccessible::LineBoundary, &inizio, &fine);
    EXPECT_GT(inizio, 0) << "the caret stands on the next line";
    EXPECT_TRUE(ha(tasto(Qt::Key_Down, Qt::ShiftModifier), QAccessible::TextSelectionChanged)) << "Shift+Down is told";
    EXPECT_EQ(t->selectionCount(), 1);
    tasto(Qt::Key_X);
    tasto(Qt::Key_Delete);
    EXPECT_EQ(testo->toPlainText(), prima);
    EXPECT_TRUE(ha(tasto(Qt::Key_End, Qt::ControlModifier), QAccessible::TextCaretMoved));
    EXPECT_EQ(t->cursorPosition(), t->characterCount());
    manuale->close();
}

// The file dialog's list of folders and list of file kinds have names a screen reader says.
TEST_F(ConImpostazioni, LeListeDellaSceltaFileHannoUnNome)
{
    editors::Contesto& contesto = prova.finestra->contesto();
    base::SceltaFile* propria = std::exchange(contesto.scelta_file, nullptr);
    QStringList nomi;
    QTimer::singleShot(0, [&] {
        QWidget* dialogo = nullptr;
        if (!QTest::qWaitFor([&] { return (dialogo = QApplication::activeModalWidget()) != nullptr; }, 5000)) return;
        for (const char* elenco : {"lookInCombo", "fileTypeCombo"})
            if (auto* l = dialogo->findChild<QComboBox*>(QLatin1String(elenco))) nomi << testo_accessibile(l, QAccessible::Name);
        static_cast<QDialog*>(dialogo)->reject();
    });
    editors::scegli_file_testo(contesto, prova.finestra.get(), QDir::tempPath());
    contesto.scelta_file = propria;
    ASSERT_EQ(nomi.size(), 2);
    for (const QString& n : nomi) EXPECT_FALSE(n.isEmpty());
    EXPECT_NE(nomi[0], nomi[1]);
}
