// The settings window driven through its widgets: the grid and the working state, the boxes and their keys, the
// hidden settings of a train without a row, the save with its checks and exported lines, the presets, the question
// about unsaved changes, the follow-on scenario through the file dialog, and the menu bar.
#include "banco_impostazioni.h"

#include "editors/driver_events/esportate.h"
#include "editors/frame/riga_letta.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>

using namespace editors;
using namespace editors::prova_impostazioni;

TEST_F(Impostazioni, ApreSulPrimoTrenoDellaGrigliaEScriveLoStato)
{
    apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Impostazioni"));
    EXPECT_EQ(f->griglia()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Mezzo di Trazione"));
    EXPECT_EQ(f->griglia()->model()->index(0, 1).data().toString(), QStringLiteral("12"));
    EXPECT_EQ(f->griglia()->selectionModel()->selectedRows().value(0).row(), 0);
    const auto& s = amb.stato;
    EXPECT_EQ(s.idtreno, ancona_12);
    EXPECT_EQ(s.idlinea, idlinea_ancona);
    EXPECT_EQ(s.treno + s.da + s.a, QStringLiteral("12AnconaPescara"));
    EXPECT_EQ(testo("id_treno")->text(), QString::number(ancona_12));
    EXPECT_EQ(box(2)->text(), QStringLiteral("12"));
    EXPECT_EQ(box(5)->text(), QStringLiteral("200"));
    EXPECT_EQ(f->etichetta(2)->text(), QStringLiteral("Ore"));
    EXPECT_EQ(f->etichetta(34)->text(), QStringLiteral("Interruttore 3(0=off,1=on)"));
    EXPECT_EQ(f->etichetta(95)->text(), QString());
    EXPECT_EQ(caselle_visibili(), 88);
    EXPECT_FALSE(box(34)->isVisibleTo(f));
    EXPECT_FALSE(f->modificato());
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/impostazioni.png"));

    // Closing leaves no train and no line current: no train's number either, nor the last train's line ends.
    clic(QStringLiteral("Command4"));
    EXPECT_FALSE(amb.navigazione.aperta(QStringLiteral("Form_impostazioni")));
    EXPECT_EQ(s.idtreno, 0);
    EXPECT_EQ(s.idlinea, 0);
    EXPECT_EQ(s.treno + s.da + s.a, QStringLiteral("0"));
    EXPECT_EQ(s.lunghezza, 0);
    EXPECT_TRUE(amb.dialoghi.domande.empty());
}

TEST_F(Impostazioni, UnTrenoSenzaRigaNascondeLeImpostazioni)
{
    apri();
    scegli(roma_99);
    EXPECT_EQ(amb.stato.idtreno, roma_99);
    EXPECT_EQ(amb.stato.treno, QStringLiteral("99"));
    EXPECT_EQ(caselle_visibili(), 0);
    for (const char* nome : {"Command_11(0)", "Command_11(1)", "Command2"}) EXPECT_FALSE(bottone(QLatin1String(nome))->isVisibleTo(f)) << nome;
    EXPECT_TRUE(bottone(QStringLiteral("Command4"))->isVisibleTo(f));
    EXPECT_FALSE(f->azione_menu(QStringLiteral("menu_linea"))->isEnabled());
    EXPECT_FALSE(f->azione_menu(QStringLiteral("menu_oggetti"))->isEnabled());
    EXPECT_TRUE(testo("id_treno")->text().isEmpty());
    scegli(roma_2345);
    EXPECT_EQ(caselle_visibili(), 88);
    EXPECT_TRUE(bottone(QStringLiteral("Command2"))->isVisibleTo(f));
    EXPECT_TRUE(f->azione_menu(QStringLiteral("menu_oggetti"))->isEnabled());
    EXPECT_TRUE(amb.dialoghi.domande.empty()) << "a selection alone changes nothing to save";
}

TEST_F(Impostazioni, TastiDelleCaselle)
{
    apri();
    const std::pair<const char*, const char*> casi[] = {{"8.5", "8,5"}, {"a", ""}, {"-1", "-1"}, {"1,2,3", "1,2,3"}, {"12e3", "123"}, {"2 5", "25"}};
    for (auto [tasti, atteso] : casi) {
        scrivi(7, QString::fromLatin1(tasti));
        EXPECT_EQ(box(7)->text(), QLatin1String(atteso)) << tasti;
    }
    EXPECT_TRUE(f->modificato());
    // The scenario box takes any text.
    QTest::keyClicks(testo("scenario"), QStringLiteral("Roma_Napoli.2"));
    EXPECT_EQ(testo("scenario")->text(), QStringLiteral("Roma_Napoli.2"));
}

TEST_F(Impostazioni, SalvataggioConControlliNormalizzazioneEdEsportazione)
{
    apri();
    scrivi(0, QStringLiteral("3"));
    scrivi(4, QStringLiteral("60"));
    scrivi(5, QString());
    scrivi(18, QStringLiteral("1,2,3"));
    clic(QStringLiteral("Command2"));
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("Inserire correttamente i seguenti dati:\r\n"
                                                             "- Treno o manovra (valori ammessi 0,1,2)\r\n- Secondi (valore max 59)\r\n"));
    EXPECT_EQ(amb.dialoghi.messaggi[0].icona, base::IconaMessaggio::avviso);
    EXPECT_EQ(amb.dialoghi.messaggi[0].titolo, QStringLiteral("Editor")) << "the program's title";
    EXPECT_EQ(box(5)->text(), QStringLiteral("0")) << "normalised before the checks";
    EXPECT_EQ(box(18)->text(), QStringLiteral("0"));
    EXPECT_EQ(riga_di(ancona_12, "a1, e1, f1"), QStringLiteral("0|0|200")) << "nothing written";
    EXPECT_EQ(amb.esportazione.linea, 0);
    EXPECT_TRUE(f->modificato());

    scrivi(0, QStringLiteral("2"));
    scrivi(4, QStringLiteral("59"));
    scrivi(19, QStringLiteral("4.5"));
    scrivi(2, QStringLiteral("-5"));
    QTest::mouseClick(f->findChild<QCheckBox*>(QStringLiteral("Check1")), Qt::LeftButton);
    testo("scenario")->setText(QStringLiteral("Ancona_Pescara_13"));
    amb.dialoghi.messaggi.clear();
    clic(QStringLiteral("Command2"));
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(riga_di(ancona_12, "a1, c1, e1, f1, u1, v1, scenario, Check1"), QStringLiteral("2|-5|59|0|0|4.5|Ancona_Pescara_13|1"));
    EXPECT_EQ(amb.esportazione.linea, 1) << "the save rewrites and compiles both files once";
    EXPECT_FALSE(f->modificato());
    EXPECT_EQ(doppi::righe_esportate(amb.archivio, amb.stato, QStringLiteral("impostazioni varie 1")),
              QStringList{"impostazioni varie 1,   2,0,-5,0,59,0,3,6,6,1,0,0,0,0,0,5,0,0,0,4.5"});
    EXPECT_EQ(doppi::righe_esportate(amb.archivio, amb.stato, QStringLiteral("carica scenario")),
              QStringList{"carica scenario, Ancona_Pescara_13"});
    EXPECT_EQ(riga_di(roma_2345, "a1, e1"), QStringLiteral("0|0")) << "only the loaded train's row";

    // Opened again, the window shows what was stored, the decimal with its comma and the ticked box.
    clic(QStringLiteral("Command4"));
    apri();
    EXPECT_EQ(box(19)->text(), QStringLiteral("4,5"));
    EXPECT_TRUE(f->findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
}

// The scenario to load next is the item after "carica scenario, ": a comma would cut it there, a character without a
// Windows-1252 byte has none in the file. Refused at Modifica with the line naming the box, nothing written.
TEST_F(Impostazioni, LoScenarioASeguitoRifiutaCioCheIlFileDelTrenoNonPuoContenere)
{
    struct Caso {
        const char* scenario;
        const char* riga;
    };
    const Caso casi[] = {
        {"Om,ega_Alfa_9", "- Scenario a seguito: non può contenere la virgola"},
        {"Łódź_Alfa_9", "- Scenario a seguito: contiene caratteri che non si possono scrivere nei file dello scenario"},
    };
    apri();
    for (const Caso& c : casi) {
        amb.dialoghi.messaggi.clear();
        testo("scenario")->setText(QString::fromUtf8(c.scenario));
        clic(QStringLiteral("Command2"));
        EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("Inserire correttamente i seguenti dati:\r\n") +
                                                    QString::fromUtf8(c.riga) + QStringLiteral("\r\n")})
            << c.scenario;
        EXPECT_EQ(riga_di(ancona_12, "scenario"), QString()) << "nothing written";
        EXPECT_EQ(amb.esportazione.linea, 0);
    }
}

// The scenario to load next is written after "carica scenario, ": a tab or a line break set into its box is refused.
TEST_F(Impostazioni, UnCarattereDiControlloNelloScenarioASeguitoERifiutato)
{
    apri();
    for (const char* scenario : {"\tAncona_Pescara_13", "Ancona\r\nPescara", "\t"}) {
        amb.dialoghi.messaggi.clear();
        testo("scenario")->setText(QString::fromUtf8(scenario));
        clic(QStringLiteral("Command2"));
        EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("Inserire correttamente i seguenti dati:\r\n"
                                                                   "- Scenario a seguito: non può contenere caratteri di controllo\r\n")})
            << scenario;
        EXPECT_EQ(riga_di(ancona_12, "scenario"), QString()) << "nothing written";
        EXPECT_EQ(amb.esportazione.linea, 0);
    }
    testo("scenario")->setText(QStringLiteral("Ancona_Pescara_13"));
    amb.dialoghi.messaggi.clear();
    clic(QStringLiteral("Command2"));
    EXPECT_TRUE(amb.dialoghi.messaggi.empty());
    EXPECT_EQ(riga_di(ancona_12, "scenario"), QStringLiteral("Ancona_Pescara_13"));
}

TEST_F(Impostazioni, UnSalvataggioAnnullatoMostraLaRigaArchiviata)
{
    apri();
    amb.esportazione.resta = false;  // the compile refused the change, and the checkpoint undid it
    amb.esportazione.dopo = [this] { amb.archivio.esegui(QStringLiteral("UPDATE impostazioni SET c1 = 12")); };
    scrivi(2, QStringLiteral("7"));
    clic(QStringLiteral("Command2"));
    EXPECT_EQ(box(2)->text(), QStringLiteral("12"));
    EXPECT_FALSE(f->modificato());
}

TEST_F(Impostazioni, UnSalvataggioSuUnaRigaCambiataDaUnAltroEditoreNonLaSovrascrive)
{
    apri();
    db::Archivio altro;  // a second editor on the same program folder
    ASSERT_TRUE(altro.apri(amb.archivio.percorso()).riuscito);
    ASSERT_TRUE(altro.esegui(QStringLiteral("UPDATE impostazioni SET c1 = 7 WHERE id_treno = ?"), {QVariant(static_cast<qint64>(ancona_12))})
                    .riuscito);
    EXPECT_EQ(box(2)->text(), QStringLiteral("12")) << "the window still shows what it read";
    scrivi(2, QStringLiteral("13"));
    scrivi(3, QStringLiteral("30"));
    clic(QStringLiteral("Command2"));
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, testo_riga_cambiata);
    EXPECT_EQ(amb.dialoghi.messaggi[0].titolo, QStringLiteral("Editor"));
    EXPECT_EQ(riga_di(ancona_12, "c1, d1"), QStringLiteral("7|0")) << "the other editor's hour is kept";
    EXPECT_EQ(amb.esportazione.linea, 0);

    // Chosen again, the train shows the stored hour, and a save from there is taken.
    amb.dialoghi.risposte_si_no.push_back(false);
    scegli(roma_2345);
    scegli(ancona_12);
    EXPECT_EQ(box(2)->text(), QStringLiteral("7"));
    scrivi(3, QStringLiteral("30"));
    clic(QStringLiteral("Command2"));
    EXPECT_EQ(riga_di(ancona_12, "c1, d1"), QStringLiteral("7|30"));
}

TEST_F(Impostazioni, Preimpostazioni)
{
    apri();
    box(46)->setText(QStringLiteral("7"));
    clic(QStringLiteral("Command_11(0)"));
    const std::pair<int, const char*> alzato[] = {{13, "0"}, {15, "5"}, {18, "8,5"}, {46, "1"}, {47, "0"}, {66, "1"}, {85, "2"}, {0, "0"}};
    for (auto [k, v] : alzato) EXPECT_EQ(box(k)->text(), QLatin1String(v)) << k;
    clic(QStringLiteral("Command_11(1)"));
    const std::pair<int, const char*> stazionato[] = {{13, "1"}, {15, "2,5"}, {18, "0"}, {46, "1"}, {47, "0"}, {66, "0"}, {85, "0"}};
    for (auto [k, v] : stazionato) EXPECT_EQ(box(k)->text(), QLatin1String(v)) << k;
    EXPECT_TRUE(f->modificato());
    EXPECT_EQ(riga_di(ancona_12, "p1, u1"), QStringLiteral("0|0")) << "nothing is saved before Modifica";
}

TEST_F(Impostazioni, DomandaSulleModificheNonSalvate)
{
    apri();
    // Yes saves the edited train, not the newly selected one, and the selection goes on.
    scrivi(3, QStringLiteral("30"));
    amb.dialoghi.risposte_si_no = {true};
    scegli(roma_2345);
    ASSERT_EQ(amb.dialoghi.domande.size(), 1u);
    EXPECT_EQ(amb.dialoghi.domande[0].testo, QStringLiteral("Salvare le modifiche apportate alle impostazioni?"));
    EXPECT_EQ(amb.dialoghi.domande[0].titolo, QStringLiteral("Treno 12 Ancona-Pescara"));
    EXPECT_EQ(amb.dialoghi.domande[0].icona, base::IconaMessaggio::avviso);
    EXPECT_EQ(riga_di(ancona_12, "d1"), QStringLiteral("30"));
    EXPECT_EQ(riga_di(roma_2345, "d1"), QStringLiteral("0"));
    EXPECT_EQ(amb.stato.idtreno, roma_2345);
    EXPECT_EQ(box(3)->text(), QStringLiteral("0"));
    EXPECT_EQ(f->griglia()->selectionModel()->selectedRows().value(0).data().toLongLong(), roma_2345);

    // No drops the edit; a refused save drops it as well.
    scrivi(3, QStringLiteral("31"));
    amb.dialoghi.risposte_si_no = {false};
    scegli(ancona_12);
    EXPECT_EQ(riga_di(roma_2345, "d1"), QStringLiteral("0"));
    scrivi(3, QStringLiteral("99"));
    amb.dialoghi.risposte_si_no = {true};
    scegli(roma_2345);
    EXPECT_EQ(riga_di(ancona_12, "d1"), QStringLiteral("30"));
    EXPECT_EQ(amb.dialoghi.testi().last(), QStringLiteral("Inserire correttamente i seguenti dati:\r\n- Minuti (valore max 59)\r\n"));
    EXPECT_EQ(amb.dialoghi.domande.size(), 3u);

    // A menu entry drops an edit without a question; "Uscita" asks.
    scrivi(3, QStringLiteral("5"));
    f->azione_menu(QStringLiteral("menu_impostazioni"))->trigger();
    EXPECT_EQ(amb.dialoghi.domande.size(), 3u);
    apri();
    scrivi(3, QStringLiteral("6"));
    amb.dialoghi.risposte_si_no = {true};
    f->azione_menu(QStringLiteral("menu_uscita"))->trigger();
    EXPECT_EQ(amb.dialoghi.domande.size(), 4u);
    EXPECT_EQ(riga_di(ancona_12, "d1"), QStringLiteral("6"));
    EXPECT_FALSE(amb.navigazione.aperta(QStringLiteral("Form_impostazioni")));
}

TEST_F(Impostazioni, TrovaScenario)
{
    apri();
    const QString cartella = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    const QString errore = QStringLiteral("Il file scelto non è un file di un treno\r\nEffettuare nuovamente la ricerca.");
    struct Caso {
        const char* scelto;    // empty: cancelled
        const char* scenario;  // the box afterwards
        bool messaggio;
    };
    const Caso casi[] = {
        {"", "", false},
        {"/scenari/Scenari sorgenti/Roma_Napoli_2345-.txt", "Roma_Napoli_2345", false},
        {"/scenari/treno.txt", "Roma_Napoli_2345", true},
        {"/scenari/Roma_2345-.TXT", "Roma_Napoli_2345", true},
        {"C:\\Scenari sorgenti\\Ancona_Pescara_13-.txt", "Ancona_Pescara_13", false},
    };
    for (const Caso& c : casi) {
        amb.dialoghi.messaggi.clear();
        scelta.risposte = {QString::fromUtf8(c.scelto)};
        clic(QStringLiteral("Command_44"));
        EXPECT_EQ(testo("scenario")->text(), QLatin1String(c.scenario)) << c.scelto;
        EXPECT_EQ(amb.dialoghi.testi(), c.messaggio ? QStringList{errore} : QStringList{}) << c.scelto;
        if (c.messaggio) {
            EXPECT_EQ(amb.dialoghi.messaggi[0].titolo, QStringLiteral("Carica scenario"));
        }
        // Whatever the dialog did, the program folder is the current folder again.
        EXPECT_EQ(QDir(QDir::currentPath()), QDir(amb.cartella.path())) << c.scelto;
    }
    EXPECT_EQ(scelta.filtri.value(0), QStringLiteral("Documenti di testo (*-.txt)"));
    EXPECT_TRUE(f->modificato());
    QDir::setCurrent(cartella);
}

TEST_F(Impostazioni, BarraDeiMenuPassaPerIlSelettore)
{
    apri();
    EXPECT_FALSE(f->azione_menu(QStringLiteral("menu_treno"))->isEnabled());
    EXPECT_FALSE(f->azione_menu(QStringLiteral("menu_modifica"))->isEnabled());
    for (const VoceMenu* v : voci_della_barra(barra_editore)) EXPECT_TRUE(f->azione_menu(QString::fromLatin1(v->nome))) << v->nome;
    struct Caso {
        const char* voce;
        int codice;
    };
    // With the window gone no train or line is current: each object entry stores its code and asks for a choice.
    const Caso casi[] = {{"menu_scmt_boe", 501}, {"menu_pendenze", 909}, {"menu_tensione_linea", 0}};
    for (const Caso& c : casi) {
        if (!f) apri();
        scrivi(3, QStringLiteral("9"));
        amb.dialoghi.messaggi.clear();
        f->azione_menu(QLatin1String(c.voce))->trigger();
        f = nullptr;
        EXPECT_FALSE(amb.navigazione.aperta(QStringLiteral("Form_impostazioni"))) << c.voce;
        EXPECT_EQ(amb.stato.cosa_apro, c.codice) << c.voce;
        EXPECT_EQ(amb.stato.idtreno, 0);
        // The choosers are not registered in this test program.
        EXPECT_EQ(amb.dialoghi.testi(), QStringList{QString::fromUtf8(testo_editor_non_disponibile)}) << c.voce;
    }
    EXPECT_TRUE(amb.dialoghi.domande.empty());
    EXPECT_EQ(riga_di(ancona_12, "d1"), QStringLiteral("0"));
}

TEST_F(Impostazioni, ChiusuraSenzaDomandaEGrigliaVuota)
{
    apri();
    // The close box drops an edit without a question and leaves no train current.
    scrivi(3, QStringLiteral("7"));
    amb.navigazione.chiudi(*f);
    EXPECT_TRUE(amb.dialoghi.domande.empty());
    EXPECT_EQ(riga_di(ancona_12, "d1"), QStringLiteral("0"));
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_EQ(amb.stato.idlinea, 0);

    // Without any train nothing is loaded: "Modifica" stays, and a save says that nothing was stored.
    amb.archivio.esegui(QStringLiteral("DELETE FROM Treno"));
    apri();
    EXPECT_EQ(f->griglia()->model()->rowCount(), 0);
    EXPECT_TRUE(bottone(QStringLiteral("Command2"))->isVisibleTo(f));
    clic(QStringLiteral("Command2"));
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("Il treno non ha impostazioni nell'archivio: nulla è stato salvato.")});
    EXPECT_EQ(amb.esportazione.linea, 0);
}
