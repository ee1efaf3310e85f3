// Tab and Shift+Tab through the real windows: one round that holds every control the author can use, the same both ways.
#include "editors/all/registrazione.h"
#include "editors/frame/navigazione.h"

#include "lettura_tab.h"
#include "programma_con_treno.h"
#include "programma_prova.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using prova::fuoco;
using prova::giro;
using prova::nomi;

// A list, a grid or a scroll bar standing as a control of its own: not a grid's heading, not a list's drop-down,
// not the bar at the edge of a scrolled view.
bool elenco_o_barra(const QWidget& w, const QWidget& finestra)
{
    if (!qobject_cast<const QAbstractItemView*>(&w) && !qobject_cast<const QScrollBar*>(&w)) return false;
    for (const QWidget* p = w.parentWidget(); p && p != &finestra; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p)) return false;
    for (const QAbstractScrollArea* a : finestra.findChildren<QAbstractScrollArea*>())
        if (a->horizontalScrollBar() == &w || a->verticalScrollBar() == &w) return false;
    return true;
}

// What the author must reach: every shown, enabled control of the window that takes the focus by Tab, and
// every list, grid and scroll bar of its own whatever it takes.
std::vector<QWidget*> raggiungibili(QWidget& finestra)
{
    std::vector<QWidget*> v;
    for (QWidget* w : finestra.findChildren<QWidget*>())
        if (((w->focusPolicy() & Qt::TabFocus) || elenco_o_barra(*w, finestra)) && w->isVisibleTo(&finestra) && w->isEnabled() &&
            !w->focusProxy() && !qobject_cast<QComboBox*>(w->parentWidget()))
            v.push_back(w);
    return v;
}

class CatenaTab : public prova::ProgrammaConTreno {
protected:
};

}  // namespace

TEST_F(CatenaTab, OgniFinestraHaUnGiroSoloUgualeNeiDueVersi)
{
    struct Caso {
        const char* finestra;
        bool nuovo;  // opened by "Nuovo treno" or "Nuova linea" rather than "Dati generali"
        const char* premi = nullptr;  // a button pressed before the walk
        bool meta_per_meta = false;   // reads its left half whole, then the stepping and commands before the grid
        std::function<void(QWidget&)> prima = {};  // the state the window is walked in
    };
    // The import with both files chosen: "Importa" in the place of "Trova Treno".
    const auto file_scelti = [](QWidget& w) {
        for (const char* nome : {"varsorgente", "varsorgente_treno"}) w.findChild<QLineEdit*>(QLatin1String(nome))->setText(QStringLiteral("x"));
    };
    const Caso casi[] = {
        {"Form_scelta_treno", false}, {"Form_scelta_linea", false}, {"Form_copia_treno", false}, {"Form_copia_linea", false},
        {"Form_treno_modificato", false}, {"Form_treno_modificato", true}, {"Form_linea", false}, {"Form_linea", true},
        {"Form_impostazioni", false}, {"Form_importa", false}, {"Form_importa", false, nullptr, false, file_scelti},
        {"Form_velocita_limite", false},
        {"Form_velocita_limite", false, "Nuovo"}, {"Form_rall", false, "Nuovo"}, {"Form_cambia_scenario", false, "Nuovo"},
        {"Form_segnali", false, nullptr, true}, {"Form_segnali", false, "Nuovo", true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + (caso.nuovo ? " nuovo" : "") + (caso.premi ? std::string(" dopo ") + caso.premi : "") +
                     (caso.prima ? " nello stato dato" : ""));
        prova.scegli_linea_e_treno();
        auto& stato = prova.finestra->stato();
        stato.posizione_da_visualizzare = 1000;
        stato.nuovo_treno = stato.nuova_linea = caso.nuovo;
        QWidget* w = prova.finestra->contesto().navigazione->mostra(QLatin1String(caso.finestra));
        ASSERT_TRUE(w);
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        ASSERT_TRUE(fuoco() && w->isAncestorOf(fuoco())) << "the window opens with the focus on one of its controls";
        if (caso.premi) {
            auto* p = w->findChild<QWidget*>(QLatin1String(caso.premi));
            ASSERT_TRUE(p);
            p->setFocus();
            QTest::keyClick(p, Qt::Key_Space);
        }
        if (caso.prima) caso.prima(*w);
        ASSERT_TRUE(fuoco() && w->isAncestorOf(fuoco()));

        const std::vector<QWidget*> avanti = giro(*w, Qt::NoModifier);
        const std::vector<QWidget*> indietro = giro(*w, Qt::ShiftModifier);
        std::vector<QWidget*> ritorno{indietro.front()};
        ritorno.insert(ritorno.end(), indietro.rbegin(), indietro.rend() - 1);
        EXPECT_EQ(ritorno, avanti) << "Tab: " << nomi(avanti).toStdString() << "\nShift+Tab: " << nomi(indietro).toStdString();

        std::vector<QWidget*> attesi = raggiungibili(*w), giro_ordinato = avanti;
        std::sort(attesi.begin(), attesi.end());
        std::sort(giro_ordinato.begin(), giro_ordinato.end());
        EXPECT_EQ(giro_ordinato, attesi) << "Tab: " << nomi(avanti).toStdString() << "\nin the window: " << nomi(raggiungibili(*w)).toStdString();
        // A window whose design gives its order goes round that one instead (below).
        if (!prova::ordine_dato(w->objectName())) {
            EXPECT_EQ((caso.meta_per_meta ? prova::fuori_meta_per_meta(*w, avanti) : prova::fuori_lettura(*w, avanti)).toStdString(), "")
                << "Tab: " << nomi(avanti).toStdString();
        }
        prova.finestra->contesto().navigazione->chiudi(*w);
    }
}

// The windows whose design fixes their keyboard order: each opens with the focus on the first control of that order
// it shows enabled, and Tab goes round the order from there, passing over what is hidden or disabled.
TEST_F(CatenaTab, LeFinestreDallOrdineDatoApronoEGiranoInQuell_Ordine)
{
    struct Caso {
        const char* finestra;
        int vista;
        const char* riga;  // a row standing at the view: code, position, var_1, var_15
        const char* atteso;  // the round from the opening focus
    };
    const Caso casi[] = {
        {"Form_copia_linea", 1000, nullptr, "Combolinea Cmd_ok var_da var_a"},
        {"Form_copia_treno", 1000, nullptr, "Combotreno Cmd_ok n_treno"},
        {"Form_linea", 1000, nullptr, "linea_da linea_a lunghezza DBGrid1 Command2 Command3 Command4"},
        {"Form_cartelli_cantiere", 1000, nullptr, "Avanti Indietro posizione HScroll4 Nuovo Command2 Command1 DBGrid1 HScroll1"},
        {"Form_cartelli_cantiere", 5000, nullptr, "Indietro posizione HScroll4 Nuovo Command1 DBGrid1 HScroll1"},
        {"Form_cartelli_cantiere", 1000, "103, 1000, 0, 0",
         "var_1 var_2 Avanti Indietro posizione HScroll4 Copia Elimina Modifica Command2 Command1 DBGrid1 HScroll1"},
        {"Form_esegui_programma", 1000, "103, 1000, 0, 0",
         "var_1 var_2 Avanti Indietro posizione HScroll4 Copia Elimina Modifica Command2 Command1 DBGrid1 HScroll1"},
        {"Form_cartelli_plad", 1000, "108, 950, 1, 0",
         "HScroll1 Command1 Command2 Modifica Elimina Copia HScroll4 posizione Indietro Avanti DBGrid1 var_2 var_1"},
        {"Form_cartelli_rs", 1000, nullptr, "HScroll1 Command1 Command2 Nuovo HScroll4 posizione Indietro Avanti DBGrid1"},
        {"Form_cartelli_rs", 1000, "107, 1000, 4, 0",
         "HScroll1 Command1 Command2 Modifica Elimina Copia HScroll4 posizione Indietro Avanti DBGrid1 var_1"},
        {"Form_cartelli_tip", 1000, nullptr, "HScroll1 Command1 Command2 Nuovo HScroll4 posizione Indietro Avanti DBGrid1"},
        {"Form_tabelle_fermata", 1000, "112, 1000, 2, 0",
         "HScroll1 Command1 Command2 Modifica Elimina Copia HScroll4 posizione Indietro Avanti DBGrid1 var_2 var_1"},
        {"Form_fiume", 1000, "115, 1030, 0, 1",
         "Combofiume HScroll1 HScroll4 posizione Indietro Command1 Command2 Avanti DBGrid1 var_2 UpDown1 Command3 Modifica Elimina Copia"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + " at " + std::to_string(caso.vista) + (caso.riga ? std::string(" by ") + caso.riga : ""));
        auto& archivio = prova.finestra->archivio();
        ASSERT_TRUE(archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti WHERE id_treno = 1")));
        if (caso.riga) {
            ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_15) VALUES (1, ") +
                                        QLatin1String(caso.riga) + QLatin1Char(')')));
        }
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = caso.vista;
        QWidget* w = prova.finestra->contesto().navigazione->mostra(QLatin1String(caso.finestra));
        ASSERT_TRUE(w);
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(nomi(giro(*w)).toStdString(), caso.atteso);
        prova.finestra->contesto().navigazione->chiudi(*w);
    }
}
