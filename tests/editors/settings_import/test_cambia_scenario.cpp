// The scenario-chaining editor driven through its widgets: its texts, the end position from the view, the check of
// its one box, new, save, modify, copy and delete, the exported lines and its menu bar.
#include "editors/driver_events/banco_finestra.h"

#include "editors/settings_import/registrazione.h"

#include <QAction>
#include <QMenuBar>

using namespace editors;

namespace {

class CambiaScenario : public doppi::BancoFinestra {
protected:
    CambiaScenario() : BancoFinestra("Form_cambia_scenario") { registra_editori_impostazioni_importazione(); }
    QStringList righe() { return BancoFinestra::righe(120, QStringLiteral("posizione_oggetto, var_1")); }
    // The end position the window derives from a view.
    QString fine_dalla_vista(int vista)
    {
        f->posizione()->setText(QString::number(vista));
        f->menu_nuovo();
        return box(QStringLiteral("posizione_oggetto"))->text();
    }
};

}  // namespace

TEST_F(CambiaScenario, TestiEPosizioneDiFine)
{
    apri(1000);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Cambia scenario"));
    EXPECT_EQ(amb.stato.cosa_apro, 120);
    EXPECT_EQ(etichetta("Label4")->text(), QStringLiteral("Cambia scenario"));
    EXPECT_EQ(etichetta("Lab_posizione_oggetto")->text(), QStringLiteral("Posizione fine scenario"));
    EXPECT_EQ(etichetta("Lab_var_1")->text(), QStringLiteral("Posizione inizio scenario successivo"));
    EXPECT_EQ(box(QStringLiteral("var_1"))->toolTip(), QStringLiteral("0= stessa posizione, 1= inizio scenario "));
    EXPECT_EQ(etichetta("Label5")->text().split(QStringLiteral("\r\n")).size(), 3);
    EXPECT_TRUE(etichetta("Label5")->text().startsWith(
        QStringLiteral("Serve per far terminare lo scenario in un punto qualsiasi del percorso e caricarne un altro a seguito.\r\n")));
    const std::pair<int, const char*> viste[] = {{37, "0"}, {38, "50"}, {12030, "12000"}, {87, "50"}, {88, "100"}};
    for (auto [vista, fine] : viste) EXPECT_EQ(fine_dalla_vista(vista), QLatin1String(fine)) << vista;
    EXPECT_EQ(box(QStringLiteral("var_1"))->text(), QStringLiteral("0"));
    EXPECT_EQ(f->focusWidget(), box(QStringLiteral("var_1")));
    f->show();
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/cambia_scenario.png"));
}

TEST_F(CambiaScenario, ControlloDelValore)
{
    apri(1000);
    controlla_casi({QStringLiteral("var_1")},
                   {{"2", "- posizione inizio scenario (valori ammessi 0,1)\r\n"}, {"1", ""}, {"", ""}, {"0", ""}, {"10", "- posizione inizio scenario (valori ammessi 0,1)\r\n"}},
                   1000);
    EXPECT_EQ(righe(), (QStringList{"1100|1", "1200|0", "1300|0"})) << "an empty box is stored as 0";
    // The box takes digits only: a letter never reaches it, and a pasted text that is no number counts as 0.
    apri(1400);
    f->menu_nuovo();
    scrivi(QStringLiteral("var_1"), QStringLiteral("x1"));
    EXPECT_EQ(box(QStringLiteral("var_1"))->text(), QStringLiteral("1"));
    box(QStringLiteral("var_1"))->setText(QStringLiteral("uno"));
    clic("Salva");
    EXPECT_EQ(righe().last(), QStringLiteral("1400|0"));
}

TEST_F(CambiaScenario, SalvaModificaCopiaEliminaERigheEsportate)
{
    EXPECT_EQ(esportate("cambio scenario"), QStringList{}) << "no object, no line";
    apri(12030);
    clic("Nuovo");
    scrivi(QStringLiteral("var_1"), QStringLiteral("1"));
    clic("Salva");
    ASSERT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), QStringList{"12000|1"});
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 11996);
    EXPECT_EQ(esportate("cambio scenario"), QStringList{"cambio scenario,    12000,1"});

    // A second object at the same end position is refused; a change of the box alone is accepted.
    apri(12010);
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    scrivi(QStringLiteral("var_1"), QStringLiteral("0"));
    clic("Modifica");
    EXPECT_TRUE(amb.dialoghi.messaggi.empty());
    EXPECT_EQ(righe(), QStringList{"12000|0"});

    // Copies: 75 lands at 100, 125 at 100 too (taken), 130 at 150; an answer that is no number is refused.
    const int esportazioni = amb.esportazione.treno;
    for (const char* risposta : {"75", "125", "130", "cento"}) {
        amb.dialoghi.risposte_testo = {QString::fromLatin1(risposta)};
        clic("Copia");
    }
    EXPECT_EQ(amb.dialoghi.testi(), (QStringList{QStringLiteral("La posizione dell' oggetto non può essere accettata !"),
                                                 QStringLiteral("Inserire un valore numerico")}));
    EXPECT_EQ(righe(), (QStringList{"100|0", "150|0", "12000|0"}));
    EXPECT_EQ(amb.esportazione.treno - esportazioni, 3) << "the refused copy rewrites the file all the same, the bad answer does not";
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("12000")) << "the window keeps the source object";
    EXPECT_EQ(esportate("cambio scenario"), (QStringList{"cambio scenario,      100,0", "cambio scenario,      150,0", "cambio scenario,    12000,0"}));

    // The grid row of an object shows the view 4 m before it and loads it.
    amb.aggiungi_oggetto(idtreno, 120, 5000, 1);
    apri(0);
    scegli_riga(2);
    EXPECT_EQ(f->posizione()->text(), QStringLiteral("4996"));
    EXPECT_EQ(box(QStringLiteral("var_1"))->text(), QStringLiteral("1"));

    amb.dialoghi.risposte_si_no = {false, true};
    clic("Elimina");
    EXPECT_EQ(righe().size(), 4) << "No keeps the object";
    clic("Elimina");
    EXPECT_EQ(righe(), (QStringList{"100|0", "150|0", "12000|0"}));
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    EXPECT_TRUE(f->Nuovo()->isVisibleTo(f) && !f->Elimina()->isVisibleTo(f));
}

TEST_F(CambiaScenario, BarraDeiMenuCompletaERiaperturaPropria)
{
    apri(2000);
    for (const VoceMenu* v : voci_della_barra(barra_editore))
        EXPECT_TRUE(f->azione_menu(QString::fromLatin1(v->nome))) << v->nome;
    EXPECT_FALSE(f->azione_menu(QStringLiteral("menu_nuovo"))->isEnabled());
    // Its own entry closes the window and opens it afresh at the carried position.
    f->menu_nuovo();
    f->azione_menu(QStringLiteral("menu_cambia_scenario"))->trigger();
    auto* nuova = static_cast<FinestraEditore*>(amb.navigazione.aperta(QStringLiteral("Form_cambia_scenario")));
    ASSERT_TRUE(nuova);
    EXPECT_EQ(nuova->posizione()->text(), QStringLiteral("2000"));
    EXPECT_EQ(nuova->stato_maschera(), QStringLiteral("inizio"));
}
