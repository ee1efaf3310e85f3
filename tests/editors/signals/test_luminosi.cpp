// The light-signal window driven through its widgets: new, save, modify, copy and delete with their rows, the leave rules, the lists.
#include "banco_oggetti.h"
#include "../../supporto/catture_prova.h"

#include "editors/frame/riga_letta.h"
#include "editors/signals/registrazione.h"
#include "scenario/sezioni/contesto_sezioni.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int luminoso = 101;
const bool registrati_luminosi = (editors::registra_editori_segnali(), true);

struct Banco : banco::BancoOggetti {
    Banco()
    {
        // The signal tables and their lookups, as a real database holds them.
        for (const char* t : {"segnali", "segnali_uc", "colore_disco", "permissivo", "tabella_descrittiva"})
            doppi::crea_tabella_schema(amb.archivio, t);
        const char* colori[] = {"Nessuna luce", "Spento", "Rosso", "Giallo", "Verde", "Giallo lampeggiante", "Verde lamp. 1", "Verde lamp. 2"};
        for (int i = 0; i < 8; ++i)
            amb.archivio.esegui(QStringLiteral("INSERT INTO colore_disco VALUES (?, ?)"), {i, QString::fromLatin1(colori[i])});
        const char* permessi[] = {"Tabella P", "P spenta", "P accesa", "P lamp.", "A spenta", "A accesa", "A lamp.", "D spenta",
                                  "D accesa", "D lamp.", "V spenta", "V accesa", "V lamp.", "Assente", "No Permissivo"};
        for (int i = 0; i < 15; ++i)
            amb.archivio.esegui(QStringLiteral("INSERT INTO permissivo VALUES (?, ?)"), {i + 1, QString::fromLatin1(permessi[i])});
        for (int i = 1; i <= 12; ++i)
            amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_descrittiva VALUES (?, ?)"),
                                {i, QStringLiteral("%1.%2").arg(i <= 6 ? u"Prot" : u"Part").arg(i)});
    }
    editors::FinestraEditore& apri_attiva(int vista)
    {
        auto& w = apri(luminoso, vista);
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    QComboBox* elenco(const char* nome) { return f->findChild<QComboBox*>(QLatin1String(nome)); }
    QCheckBox* spunta(const char* nome) { return f->findChild<QCheckBox*>(QLatin1String(nome)); }
    // An entry chosen with the keys, as the author does.
    void scegli(const char* nome, const QString& testo)
    {
        QComboBox* c = elenco(nome);
        c->setFocus();
        const int i = c->findText(testo);
        ASSERT_GE(i, 0) << nome;
        if (c->currentIndex() > i) c->setCurrentIndex(-1);
        while (c->currentIndex() < i) QTest::keyClick(c, Qt::Key_Down);
    }
    // A text typed over the list's, then Tab.
    void digita_e_lascia(const char* nome, const QString& testo)
    {
        QComboBox* c = elenco(nome);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(c, testo);
        QTest::keyClick(c, Qt::Key_Tab);
    }
    void tocca(const char* nome) { QTest::mouseClick(spunta(nome), Qt::LeftButton, {}, QPoint(5, 5)); }
    // Leaves the box for the next one, with the keys.
    void lascia(QWidget* w)
    {
        w->setFocus();
        box(QStringLiteral("posizione"))->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // New, and the boxes of a left signal with its three lights, the right one absent.
    void nuovo_segnale_sinistro()
    {
        clic("Nuovo");
        scrivi(QStringLiteral("tipo_sx_sg"), QStringLiteral("2"));
        scegli("Combo_colore_sx_1", QStringLiteral("Rosso"));
        scegli("Combo_colore_sx_2", QStringLiteral("Giallo"));
        scegli("Combo_colore_sx_3", QStringLiteral("Spento"));
        scrivi(QStringLiteral("tipo_dx_sg"), QStringLiteral("0"));
    }
    QStringList uc()
    {
        return doppi::righe_unite(amb.archivio, QStringLiteral("SELECT posizione_sg_uc, sx_dx, numero_sg, lettera_p_sg, itinerario_sg, "
                                                               "colore_tabella_pp_sg, scritta_tabella_pp_sg FROM segnali_uc "
                                                               "ORDER BY posizione_sg_uc, sx_dx"));
    }
    QStringList sg()
    {
        return doppi::righe_unite(amb.archivio, QStringLiteral("SELECT posizione_sg, tipo_sx_sg, disco1_sx_sg, disco2_sx_sg, disco3_sx_sg, "
                                                               "tipo_dx_sg, disco1_dx_sg, ritardo_sg FROM segnali ORDER BY posizione_sg"));
    }
};

}  // namespace

TEST(SegnaliLuminosi, NuovoSalvaModificaCopiaElimina)
{
    Banco b;
    b.amb.stato.cosa_apro = 901;
    auto& f = b.apri_attiva(1492);
    EXPECT_EQ(b.amb.stato.cosa_apro, luminoso);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Segnali luminosi"));
    EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("area_segnale"))->isVisible()) << "no signal here: the area is hidden";
    b.clic("Nuovo");
    EXPECT_EQ(b.box(QStringLiteral("posizione_sg"))->text(), QStringLiteral("1500"));
    EXPECT_EQ(QApplication::focusWidget(), b.box(QStringLiteral("tipo_sx_sg")));
    b.scrivi(QStringLiteral("tipo_sx_sg"), QStringLiteral("2"));
    b.scegli("Combo_colore_sx_1", QStringLiteral("Rosso"));
    b.scegli("Combo_colore_sx_2", QStringLiteral("Giallo"));
    b.scegli("Combo_colore_sx_3", QStringLiteral("Spento"));
    b.scrivi(QStringLiteral("tipo_dx_sg"), QStringLiteral("0"));
    b.scrivi(QStringLiteral("numero_sx_sg"), QStringLiteral("12"));
    b.scegli("Combo_permissivo_sx", QStringLiteral("P accesa"));
    EXPECT_EQ(b.elenco("Combo_v_sx")->currentText(), QStringLiteral("Assente")) << "a permissive letter resets the inverted V";
    b.scegli("Combo_tabella_sx", QStringLiteral("Part.8"));
    b.scrivi(QStringLiteral("ritardo_sg"), QStringLiteral("250"));
    EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked()) << "a new delay takes 300 m";
    EXPECT_TRUE(f.findChild<QLabel*>(QStringLiteral("Label7"))->isVisible());
    QTest::mouseClick(f.findChild<QRadioButton*>(QStringLiteral("Option1")), Qt::LeftButton, {}, QPoint(5, 5));
    b.tocca("Check1(2)");
    EXPECT_TRUE(b.box(QStringLiteral("Text1"))->isEnabled());
    b.scrivi(QStringLiteral("Text1"), QStringLiteral("150"));
    b.clic("Salva");
    EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(b.sg(), QStringList{QStringLiteral("1500|2|2|3|1|0|0|0.25")});
    EXPECT_EQ(b.uc(), (QStringList{QStringLiteral("1500|0|12|3|0|2|1"), QStringLiteral("1500|3|0|1|150|0|0")}));
    EXPECT_EQ(f.stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(b.griglia(), QStringList{QStringLiteral("1500")});
    EXPECT_EQ(b.amb.esportazione.treno, 1);
    EXPECT_EQ(b.amb.navigazione.posizione_obiettivo_anteprima, 1492);
    if (!prova::cartella_catture().isEmpty())
    {
        prova::salva_cattura(f, QStringLiteral("Form_segnali.png"));
        auto* area = f.findChild<QScrollArea*>(QStringLiteral("area_segnale"));
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        prova::salva_cattura(f, QStringLiteral("Form_segnali_basso.png"));
    }

    // Shown again from the database, every encoding comes back.
    b.apri_attiva(1492);
    EXPECT_EQ(b.box(QStringLiteral("ritardo_sg"))->text(), QStringLiteral("250"));
    EXPECT_TRUE(b.f->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
    EXPECT_EQ(b.elenco("Combo_colore_sx_1")->currentText(), QStringLiteral("Rosso"));
    EXPECT_EQ(b.elenco("Combo_tabella_sx")->currentText(), QStringLiteral("Part.interna"));
    EXPECT_EQ(b.elenco("Combo_permissivo_sx")->currentText(), QStringLiteral("P accesa"));
    EXPECT_EQ(b.box(QStringLiteral("Text1"))->text(), QStringLiteral("150"));

    // Moved to a free position with its number emptied and SCMT unticked: the rows follow, the emptied side row goes.
    b.scrivi(QStringLiteral("posizione_sg"), QStringLiteral("1550"));
    b.box(QStringLiteral("numero_sx_sg"))->clear();
    b.amb.dialoghi.messaggi.clear();
    b.scegli("Combo_permissivo_sx", QStringLiteral("No Permissivo"));
    b.elenco("Combo_tabella_sx")->setCurrentIndex(-1);
    b.elenco("Combo_tabella_sx")->setEditText({});
    b.lascia(b.elenco("Combo_tabella_sx"));
    b.tocca("Check1(2)");
    b.clic("Modifica");
    EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(b.sg(), QStringList{QStringLiteral("1550|2|2|3|1|0|0|0.25")});
    EXPECT_EQ(b.uc(), (QStringList{QStringLiteral("1550|0|0|0|0|0|0"), QStringLiteral("1550|3|0|0|0|0|0")}));

    // A copy takes the boxes as they stand, at the nearest multiple of 50.
    b.amb.dialoghi.risposte_testo = {QStringLiteral("1234"), QStringLiteral("1560")};
    b.clic("Copia");
    EXPECT_EQ(b.sg().size(), 2);
    EXPECT_EQ(b.sg().first(), QStringLiteral("1250|2|2|3|1|0|0|0.25"));
    EXPECT_EQ(b.box(QStringLiteral("posizione_sg"))->text(), QStringLiteral("1550")) << "the box shows its position again";
    b.clic("Copia");
    EXPECT_EQ(b.amb.dialoghi.messaggi.back().testo, QStringLiteral("La posizione del segnale non può essere accettata !"));
    EXPECT_EQ(b.amb.dialoghi.messaggi.back().titolo, QStringLiteral("Inserimento dati"));
    // A copy runs the checks of a save.
    const QString numero = b.box(QStringLiteral("numero_sx_sg"))->text();
    b.box(QStringLiteral("numero_sx_sg"))->setText(QStringLiteral("1,5"));
    b.amb.dialoghi.risposte_testo = {QStringLiteral("3000")};
    b.clic("Copia");
    EXPECT_EQ(b.amb.dialoghi.messaggi.back().testo, banco::righe_dati({"- Numero segnale sx: inserire un numero intero"}));
    b.box(QStringLiteral("numero_sx_sg"))->setText(numero);
    EXPECT_EQ(b.sg().size(), 2);
    EXPECT_EQ(b.amb.esportazione.treno, 5) << "every numeric copy answer exports";
    // A box its own rule refuses as the author leaves it is left for the copy: the rule's message, and no question.
    b.box(QStringLiteral("tipo_sx_sg"))->setText(QStringLiteral("3"));
    b.amb.dialoghi.risposte_testo = {QStringLiteral("3000")};
    b.clic("Copia");
    EXPECT_TRUE(b.amb.dialoghi.messaggi.back().testo.startsWith(QStringLiteral("I valori ammessi sono:")));
    EXPECT_EQ(b.amb.dialoghi.risposte_testo.size(), 1u) << "the copy asked nothing";
    b.amb.dialoghi.risposte_testo.clear();
    b.box(QStringLiteral("tipo_sx_sg"))->setText(QStringLiteral("2"));
    EXPECT_EQ(b.sg().size(), 2);
    EXPECT_EQ(b.amb.esportazione.treno, 5);

    // A level-crossing signal's row at the same place stays when the light signal goes.
    b.amb.archivio.esegui(QStringLiteral("INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx, numero_sg) VALUES (?, 1550, 2, 1)"),
                          {QVariant(static_cast<qint64>(b.idtreno))});
    b.amb.dialoghi.risposte_si_no = {false, true};
    b.clic("Elimina");
    EXPECT_EQ(b.sg().size(), 2) << "answered No";
    EXPECT_EQ(b.amb.dialoghi.domande.back().testo,
              QStringLiteral("Sei sicuro di voler eliminare questo segnale?\r\nPosizione dell'oggetto: 1550"));
    b.clic("Elimina");
    EXPECT_EQ(b.sg(), QStringList{QStringLiteral("1250|2|2|3|1|0|0|0.25")});
    EXPECT_EQ(b.uc(), (QStringList{QStringLiteral("1250|0|0|0|0|0|0"), QStringLiteral("1550|2|1|0|0|0|0")}));
    EXPECT_EQ(b.f->stato_maschera(), QStringLiteral("inizio"));
}

TEST(SegnaliLuminosi, RegoleAllUscitaDalleCaselle)
{
    struct Caso {
        const char* casella;
        const char* testo;
        const char* resta;     // the box's text afterwards
        const char* titolo;    // of the refusal; empty: no message
        const char* messaggio;
        bool impostato = false;  // set as a drop sets it, past the key filter: judged as the store will read it
    };
    const Caso casi[] = {
        {"tipo_sx_sg", "", "", "", ""},
        {"tipo_dx_sg", "", "0", "", ""},
        {"tipo_sx_sg", "3", "", "Inserimento tipo segnale", "I valori ammessi sono:\r- 0 nessun segnale\r- 1 avviso\r- 2 prima categoria"},
        {"tipo_dx_sg", "3", "", "Inserimento tipo segnale", "I valori ammessi sono:\r- 0 assente\r- 1 avviso\r- 2 prima categoria"},
        {"tipo_dx_sg", "2", "2", "", ""},
        {"rappel_sx_sg", "4", "", "Inserimento rappel", "I valori ammessi sono:\r- 0 assente\r- 1 60 Km/h\r- 2 100 Km/h\r- 3 spento"},
        {"itinerario_dx", "19", "19", "", ""},
        {"itinerario_sx", "20", "", "Inserimento itinerario", "I valori ammessi sono:\r- 0 itinerario assente\r- da 1 a 19 numero dell' itinerario"},
        {"pl_prot_dx", "4", "4", "", ""},
        {"pl_prot_sx", "5", "", "Inserimento scritta PL",
         "I valori ammessi sono:\r- 0 scritta PL assente\r- 1 scritta PL\r- 2 scritta PL2\r- 3 scritta PL3\r- 4 scritta PL4"},
        {"avvio_dx", "02", "02", "", ""},
        {"numero_dx_sg", "1234", "123", "Inserimento numero segnale", "In questo campo sono consentiti max 3 caratteri"},
        {"prog_km_sg_dx", "", "000", "", ""},
        {"prog_km_sg_dx", "5", "005", "", ""},
        {"prog_m_sg_sx", "45", "045", "", ""},
        {"prog_m_sg_sx", "1234", "123", "Inserimento progressiva m", "In questo campo sono consentiti max 3 caratteri"},
        {"ritardo_sg", "", "0", "", ""},
        // "1.500" is 1500 and "1,5" or "-" no allowed value, as a store reads them; the allowed values start at 0.
        {"rappel_sx_sg", "1.500", "", "Inserimento rappel", "I valori ammessi sono:\r- 0 assente\r- 1 60 Km/h\r- 2 100 Km/h\r- 3 spento", true},
        {"rappel_dx_sg", "1,5", "", "Inserimento rappel", "I valori ammessi sono:\r- 0 assente\r- 1 60 Km/h\r- 2 100 Km/h\r- 3 spento", true},
        {"tipo_dx_sg", "-", "", "Inserimento tipo segnale", "I valori ammessi sono:\r- 0 assente\r- 1 avviso\r- 2 prima categoria", true},
        {"itinerario_sx", "-1", "", "Inserimento itinerario", "I valori ammessi sono:\r- 0 itinerario assente\r- da 1 a 19 numero dell' itinerario", true},
        {"avvio_dx", "3,0", "3,0", "", "", true},
    };
    Banco b;
    b.apri_attiva(1492);
    b.clic("Nuovo");
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.casella) + "=" + c.testo);
        b.amb.dialoghi.messaggi.clear();
        QLineEdit* box = b.box(QLatin1String(c.casella));
        box->setFocus();
        box->clear();
        if (c.impostato) box->setText(QLatin1String(c.testo));
        else QTest::keyClicks(box, QLatin1String(c.testo));
        b.lascia(box);
        EXPECT_EQ(box->text(), QLatin1String(c.resta));
        if (*c.titolo) {
            ASSERT_FALSE(b.amb.dialoghi.messaggi.empty());
            EXPECT_EQ(b.amb.dialoghi.messaggi.front().titolo, QString::fromUtf8(c.titolo));
            EXPECT_EQ(b.amb.dialoghi.messaggi.front().testo, QString::fromUtf8(c.messaggio));
        } else {
            EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
        }
        const bool torna = QLatin1String(c.titolo).startsWith(QLatin1String("Inserimento")) && *c.resta == 0;
        if (torna) {
            EXPECT_EQ(QApplication::focusWidget(), box) << "a refused code keeps the focus";
        }
    }
}

TEST(SegnaliLuminosi, ElenchiEControlliDelSalvataggio)
{
    Banco b;
    auto& f = b.apri_attiva(1492);
    EXPECT_EQ(b.elenco("Combo_colore_sx_1")->count(), 5);
    EXPECT_EQ(b.elenco("Combo_colore_dx_2")->count(), 7);
    EXPECT_EQ(b.elenco("Combo_v_sx")->count(), 4);
    EXPECT_EQ(b.elenco("Combo_permissivo_dx")->itemText(10), QStringLiteral("No Permissivo"));
    b.clic("Nuovo");
    // A typed lamp colour is refused and keeps the focus; emptied, the box lets the author go.
    QComboBox* disco = b.elenco("Combo_colore_sx_1");
    disco->setFocus();
    QTest::keyClicks(disco, QStringLiteral("Blu"));
    b.lascia(disco);
    EXPECT_EQ(b.amb.dialoghi.testi(), QStringList{QStringLiteral("Inserire o selezionare un colore valido per il disco 1 sx")});
    EXPECT_EQ(QApplication::focusWidget(), disco);
    disco->setEditText({});
    b.lascia(disco);
    EXPECT_EQ(b.amb.dialoghi.messaggi.size(), 1u);
    // A typed permissive is refused but lets the focus go.
    QComboBox* permissivo = b.elenco("Combo_permissivo_dx");
    permissivo->setFocus();
    QTest::keyClicks(permissivo, QStringLiteral("Z"));
    b.lascia(permissivo);
    EXPECT_EQ(b.amb.dialoghi.testi().back(), QStringLiteral("Inserire o selezionare un permissivo valido"));
    EXPECT_NE(QApplication::focusWidget(), permissivo);
    // An inverted V resets the permissive of its side only.
    b.scegli("Combo_v_dx", QStringLiteral("V accesa"));
    EXPECT_EQ(permissivo->currentText(), QStringLiteral("No Permissivo"));
    EXPECT_EQ(b.elenco("Combo_permissivo_sx")->currentText(), QString());

    // The store's own checks: both types empty.
    b.amb.dialoghi.messaggi.clear();
    b.clic("Salva");
    EXPECT_EQ(b.amb.dialoghi.testi(), QStringList{QStringLiteral("Almeno un segnale deve essere presente")});
    EXPECT_EQ(b.box(QStringLiteral("tipo_dx_sg"))->text(), QStringLiteral("0"));
    // A right signal without its lamps.
    b.scrivi(QStringLiteral("tipo_dx_sg"), QStringLiteral("1"));
    b.clic("Salva");
    EXPECT_EQ(b.amb.dialoghi.testi().back(),
              banco::righe_dati({"- colore disco 1 dx", "- colore disco 2 dx", "- colore disco 3 dx"}));
    for (const char* n : {"Combo_colore_dx_1", "Combo_colore_dx_2", "Combo_colore_dx_3"}) b.scegli(n, QStringLiteral("Spento"));
    // The SCMT distance comes first and empties its box.
    b.tocca("Check1(2)");
    b.scrivi(QStringLiteral("Text1"), QStringLiteral("201"));
    b.clic("Salva");
    EXPECT_EQ(b.amb.dialoghi.testi().back(), QStringLiteral("- Approccio a velocità ridotta  (valori ammessi da 10 a 200 metri)\r\n"));
    EXPECT_EQ(b.amb.dialoghi.messaggi.back().icona, base::IconaMessaggio::nessuna);
    EXPECT_TRUE(b.box(QStringLiteral("Text1"))->text().isEmpty());
    b.scrivi(QStringLiteral("Text1"), QStringLiteral("200"));
    b.clic("Salva");
    EXPECT_EQ(b.sg(), QStringList{QStringLiteral("1500|0|0|0|0|1|1|0")});
    EXPECT_EQ(f.stato_maschera(), QStringLiteral("modifica"));
    // SCMT on the right signal alone keeps its right row, where the export finds it.
    EXPECT_EQ(b.uc(), (QStringList{QStringLiteral("1500|1|0|12|0|0|0"), QStringLiteral("1500|3|0|1|200|0|0")}));
    QStringList testo;
    scenario::ContestoSezioni c(b.amb.archivio, b.amb.stato, testo);
    for (const auto& s : scenario::sezioni_treno())
        if (s.scrivi && QByteArrayView(s.parole_chiave) == "segnale uc") s.scrivi(c);
    EXPECT_EQ(testo.value(0), QStringLiteral("segnale uc,     1500,1,000,0,12,00,0,0,0,0,0,000,000,0,0,0,0,0,0,200"));

    // A copy stores a signal as a save does: an SCMT distance a save refuses is refused for it too.
    b.scrivi(QStringLiteral("Text1"), QStringLiteral("500"));
    b.amb.dialoghi.risposte_testo = {QStringLiteral("3000")};
    b.clic("Copia");
    EXPECT_EQ(b.amb.dialoghi.testi().back(), QStringLiteral("- Approccio a velocità ridotta  (valori ammessi da 10 a 200 metri)\r\n"));
    EXPECT_EQ(b.sg().size(), 1);
    // The answer is read as every typed number: "3.000" is three thousand metres.
    b.scrivi(QStringLiteral("Text1"), QStringLiteral("200"));
    b.amb.dialoghi.risposte_testo = {QStringLiteral("3.000")};
    b.clic("Copia");
    EXPECT_EQ(b.sg(), (QStringList{QStringLiteral("1500|0|0|0|0|1|1|0"), QStringLiteral("3000|0|0|0|0|1|1|0")}));
}

// A text that names no entry of a permissive, inverted-V or board list is told as the list is left, and the focus goes
// on; the save goes on too, storing no choice for it: the permissive -1, no board, and no side row where nothing else
// of the side calls for one. Left by the store itself, the list tells it once.
TEST(SegnaliLuminosi, UnTestoSenzaVoceNeiPermissiviENelleTabelleNonFermaIlSalvataggio)
{
    Banco b;
    b.apri_attiva(1492);
    b.nuovo_segnale_sinistro();
    b.scrivi(QStringLiteral("tipo_dx_sg"), QStringLiteral("1"));
    for (const char* n : {"Combo_colore_dx_1", "Combo_colore_dx_2", "Combo_colore_dx_3"}) b.scegli(n, QStringLiteral("Spento"));
    b.scrivi(QStringLiteral("numero_sx_sg"), QStringLiteral("12"));
    b.amb.dialoghi.messaggi.clear();
    const std::pair<const char*, const char*> digitati[] = {
        {"Combo_permissivo_sx", "Forse"}, {"Combo_tabella_sx", "Xyz"}, {"Combo_permissivo_dx", "Forse"}, {"Combo_v_dx", "Boh"}};
    for (const auto& [nome, testo] : digitati) {
        b.digita_e_lascia(nome, QLatin1String(testo));
        EXPECT_NE(QApplication::focusWidget(), b.elenco(nome)) << nome;
    }
    EXPECT_EQ(b.amb.dialoghi.testi(), (QStringList{QStringLiteral("Inserire o selezionare un permissivo valido"),
                                                   QStringLiteral("Inserire o selezionare un tabella_descrittiva valido"),
                                                   QStringLiteral("Inserire o selezionare un permissivo valido"),
                                                   QStringLiteral("Inserire o selezionare un valore valido per la V rovesciata")}));
    b.amb.dialoghi.messaggi.clear();
    b.clic("Salva");
    EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(b.sg(), QStringList{QStringLiteral("1500|2|2|3|1|1|1|0")});
    EXPECT_EQ(b.uc(), QStringList{QStringLiteral("1500|0|12|-1|0|0|0")}) << "the right side has nothing a row would hold";
    EXPECT_EQ(b.f->stato_maschera(), QStringLiteral("modifica"));
    prova::salva_cattura(*b.f, QStringLiteral("Form_segnali_senza_voce.png"));

    // A board chosen, then a text typed over it and the store pressed from the list: told once, stored as no board.
    b.scegli("Combo_tabella_sx", QStringLiteral("Part.8"));
    b.clic("Modifica");
    ASSERT_EQ(b.uc(), QStringList{QStringLiteral("1500|0|12|-1|0|2|1")}) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    QComboBox* tabella = b.elenco("Combo_tabella_sx");
    tabella->setFocus();
    QTest::keyClick(tabella, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tabella, QStringLiteral("Ancora"));
    b.amb.dialoghi.messaggi.clear();
    b.clic("Modifica");
    EXPECT_EQ(b.amb.dialoghi.testi(), QStringList{QStringLiteral("Inserire o selezionare un tabella_descrittiva valido")});
    EXPECT_EQ(b.uc(), QStringList{QStringLiteral("1500|0|12|-1|0|0|0")});
}

// A copy lands on the nearest multiple of 50 wherever that is, below 0 or beyond the line's end; only an answer no
// reader holds is refused, and its message names that bound alone.
TEST(SegnaliLuminosi, LaCopiaNonSiConfrontaNeConZeroNeConLaLinea)
{
    Banco b;
    b.apri_attiva(1492);
    b.nuovo_segnale_sinistro();
    b.clic("Salva");
    ASSERT_EQ(b.sg().size(), 1) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    b.amb.dialoghi.messaggi.clear();
    b.amb.dialoghi.risposte_testo = {QStringLiteral("-60"), QStringLiteral("7030"), QStringLiteral("3000000000")};
    for (int i = 0; i < 3; ++i) b.clic("Copia");
    EXPECT_EQ(b.amb.dialoghi.testi(), QStringList{QStringLiteral("La posizione dove copiare deve essere compresa fra -2147483648 e 2147483647")});
    EXPECT_EQ(b.sg(), (QStringList{QStringLiteral("-50|2|2|3|1|0|0|0"), QStringLiteral("1500|2|2|3|1|0|0|0"),
                                   QStringLiteral("7050|2|2|3|1|0|0|0")}));
}

// A text typed as a list shows one of its entries, then Tab: the entry is chosen as a click chooses it, for the
// lists that keep the focus on a refusal and for those that let it go; written otherwise, it is no entry.
TEST(SegnaliLuminosi, UnTestoComeLoMostraLElencoSceglieLaVoceATab)
{
    struct Caso {
        const char* elenco;
        const char* scelta_prima;  // chosen with the arrows before the text is typed over it; empty: none
        const char* testo;
        const char* messaggio;  // empty: the entry is taken
    };
    const Caso casi[] = {
        {"Combo_colore_sx_1", "", "Rosso", ""},
        {"Combo_colore_sx_1", "", "Giallo", ""},
        {"Combo_colore_dx_3", "", "Verde", ""},
        {"Combo_colore_sx_2", "Giallo", "Verde", ""},
        {"Combo_permissivo_dx", "", "P accesa", ""},
        {"Combo_colore_sx_1", "", "rosso", "Inserire o selezionare un colore valido per il disco 1 sx"},
        {"Combo_colore_sx_1", "", "Rosso ", "Inserire o selezionare un colore valido per il disco 1 sx"},
        {"Combo_permissivo_dx", "", "p accesa", "Inserire o selezionare un permissivo valido"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.elenco) + " \"" + c.testo + "\"");
        Banco b;
        b.apri_attiva(1492);
        b.clic("Nuovo");
        if (*c.scelta_prima) b.scegli(c.elenco, QLatin1String(c.scelta_prima));
        QComboBox* elenco = b.elenco(c.elenco);
        b.digita_e_lascia(c.elenco, QLatin1String(c.testo));
        if (*c.messaggio) {
            EXPECT_EQ(b.amb.dialoghi.testi(), QStringList{QString::fromUtf8(c.messaggio)});
            continue;
        }
        EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
        EXPECT_NE(QApplication::focusWidget(), elenco);
        ASSERT_GE(elenco->currentIndex(), 0);
        EXPECT_EQ(elenco->itemText(elenco->currentIndex()), QLatin1String(c.testo));
    }
    // As a click: the permissive letter resets the inverted V of its side; the typed lamps are stored.
    Banco b;
    b.apri_attiva(1492);
    b.clic("Nuovo");
    b.scrivi(QStringLiteral("tipo_sx_sg"), QStringLiteral("2"));
    const std::pair<const char*, const char*> digitati[] = {{"Combo_colore_sx_1", "Rosso"}, {"Combo_colore_sx_2", "Giallo"},
                                                            {"Combo_colore_sx_3", "Spento"}, {"Combo_v_sx", "V accesa"},
                                                            {"Combo_permissivo_sx", "P accesa"}};
    for (const auto& [nome, testo] : digitati) b.digita_e_lascia(nome, QLatin1String(testo));
    EXPECT_EQ(b.elenco("Combo_v_sx")->currentText(), QStringLiteral("Assente"));
    b.scrivi(QStringLiteral("tipo_dx_sg"), QStringLiteral("0"));
    b.clic("Salva");
    EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(b.sg(), QStringList{QStringLiteral("1500|2|2|3|1|0|0|0")});
}

TEST(SegnaliLuminosi, LaBarraPassaDaUnSegnaleAllAltroAllaPosizioneDellaVista)
{
    Banco b;
    b.apri(luminoso, 1234);
    struct Passo {
        const char* voce;
        const char* finestra;
        int codice;
    };
    for (const Passo& p : {Passo{"menu_marmotte", "Form_marmotta", 109}, Passo{"menu_sg", "Form_segnali", luminoso}}) {
        SCOPED_TRACE(p.voce);
        b.f->azione_menu(QLatin1String(p.voce))->trigger();
        auto* aperta = static_cast<editors::FinestraEditore*>(b.amb.navigazione.aperta(QLatin1String(p.finestra)));
        ASSERT_NE(aperta, nullptr);
        EXPECT_EQ(b.amb.navigazione.finestre_aperte().size(), 1u) << "the window left is closed";
        EXPECT_EQ(aperta->posizione()->text(), QStringLiteral("1234"));
        EXPECT_EQ(b.amb.stato.cosa_apro, p.codice);
        b.f = aperta;
    }
    // Its own entry reloads the window: a signal half entered is gone.
    b.clic("Nuovo");
    b.f->azione_menu(QStringLiteral("menu_sg"))->trigger();
    b.f = static_cast<editors::FinestraEditore*>(b.amb.navigazione.aperta(QStringLiteral("Form_segnali")));
    ASSERT_NE(b.f, nullptr);
    EXPECT_EQ(b.f->stato_maschera(), QStringLiteral("inizio"));
    b.f->azione_menu(QStringLiteral("menu_uscita"))->trigger();
    EXPECT_EQ(b.amb.stato.posizione_da_visualizzare, 0);
    EXPECT_TRUE(b.amb.navigazione.finestre_aperte().empty());
}

TEST(SegnaliLuminosi, PosizioniDellaVistaEDellaGriglia)
{
    Banco b;
    for (int p : {50, 1234, 1500, 6234})
        b.amb.archivio.esegui(QStringLiteral("INSERT INTO segnali (id_treno, posizione_sg, tipo_sx_sg, disco1_sx_sg) VALUES (?, ?, 1, 3)"),
                              {QVariant(static_cast<qint64>(b.idtreno)), p});
    for (const auto& [vista, segnale] : std::initializer_list<std::pair<int, const char*>>{{33, ""}, {34, "50"}, {83, "50"}, {84, ""}}) {
        b.apri(luminoso, vista);
        EXPECT_EQ(b.box(QStringLiteral("id_sg"))->text().isEmpty(), *segnale == 0) << vista;
        EXPECT_EQ(b.f->stato_maschera(), *segnale ? QStringLiteral("modifica") : QStringLiteral("inizio")) << vista;
    }
    // A grid row puts the view 8 m before its signal; a signal off the 50 m grid, which no view reaches, is shown by
    // its row.
    auto riga = [&](int r) {
        QTest::mouseClick(b.f->griglia()->viewport(), Qt::LeftButton, {},
                          b.f->griglia()->visualRect(b.f->griglia()->model()->index(r, 1)).center());
    };
    riga(2);
    EXPECT_EQ(b.box(QStringLiteral("posizione"))->text(), QStringLiteral("1492"));
    EXPECT_EQ(b.box(QStringLiteral("posizione_sg"))->text(), QStringLiteral("1500"));
    EXPECT_EQ(b.elenco("Combo_colore_sx_1")->currentText(), QStringLiteral("Giallo"));
    riga(1);
    EXPECT_EQ(b.box(QStringLiteral("posizione"))->text(), QStringLiteral("1226"));
    EXPECT_EQ(b.box(QStringLiteral("posizione_sg"))->text(), QStringLiteral("1234"));
    EXPECT_EQ(b.f->stato_maschera(), QStringLiteral("modifica"));
    // Beyond the line's end the view stops at the end, and the signal chosen is shown all the same.
    riga(3);
    EXPECT_EQ(b.box(QStringLiteral("posizione"))->text(), QStringLiteral("5000"));
    EXPECT_EQ(b.box(QStringLiteral("posizione_sg"))->text(), QStringLiteral("6234"));
    EXPECT_EQ(b.elenco("Combo_colore_sx_1")->currentText(), QStringLiteral("Giallo"));
    EXPECT_EQ(b.f->stato_maschera(), QStringLiteral("modifica"));
}

// The window opens on the scene the preview has prepared: a departure signal stays as it stands, a sudden closing too.
TEST(SegnaliLuminosi, LAperturaDisegnaDaQuelloCheLAnteprimaHaPreparato)
{
    Banco b;
    b.amb.anteprima.primi_disegni.clear();
    b.apri(luminoso, 1000);
    EXPECT_EQ(b.amb.anteprima.primi_disegni, std::vector<int>{0});
}

TEST(SegnaliLuminosi, LaVistaCamminaVersoIlSegnaleMemorizzato)
{
    Banco b;
    auto& f = b.apri_attiva(1192);
    // The checkpoint refreshes every window after the export: the box is rewritten from the view.
    b.amb.esportazione.dopo = [&f] { f.posizione_Change(); };
    b.clic("Nuovo");
    b.scrivi(QStringLiteral("posizione_sg"), QStringLiteral("1234"));
    b.scrivi(QStringLiteral("tipo_sx_sg"), QStringLiteral("1"));
    for (const char* n : {"Combo_colore_sx_1", "Combo_colore_sx_2", "Combo_colore_sx_3"}) b.scegli(n, QStringLiteral("Spento"));
    b.scrivi(QStringLiteral("tipo_dx_sg"), QStringLiteral("0"));
    b.clic("Salva");
    ASSERT_EQ(b.sg(), QStringList{QStringLiteral("1234|1|1|1|1|0|0|0")}) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(b.amb.navigazione.posizione_obiettivo_anteprima, 1226) << "the stored position less 8, not the box's";
}

TEST(SegnaliLuminosi, UnSegnaleCambiatoOToltoAltroveNonVieneScrittoNeEsportato)
{
    Banco b;
    b.apri_attiva(1492);
    b.nuovo_segnale_sinistro();
    b.clic("Salva");
    ASSERT_EQ(b.sg(), QStringList{QStringLiteral("1500|2|2|3|1|0|0|0")}) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    const int esportazioni = b.amb.esportazione.treno;
    // Another program changes the signal after the window read it: neither a change nor a delete overwrites that.
    ASSERT_TRUE(b.amb.archivio.esegui(QStringLiteral("UPDATE segnali SET tipo_dx_sg = 1")));
    b.amb.dialoghi.messaggi.clear();
    b.scrivi(QStringLiteral("numero_sx_sg"), QStringLiteral("12"));
    b.clic("Modifica");
    b.amb.dialoghi.risposte_si_no.push_back(true);
    b.clic("Elimina");
    EXPECT_EQ(b.amb.dialoghi.testi(), QStringList(2, editors::testo_riga_cambiata));
    EXPECT_EQ(b.sg(), QStringList{QStringLiteral("1500|2|2|3|1|1|0|0")});
    EXPECT_TRUE(b.uc().isEmpty()) << "no side row written for the refused change";
    // Gone behind its back: the message of a row that is no longer there, and no side row left for it.
    ASSERT_TRUE(b.amb.archivio.esegui(QStringLiteral("DELETE FROM segnali")));
    b.amb.dialoghi.messaggi.clear();
    b.clic("Modifica");
    b.amb.dialoghi.risposte_si_no.push_back(true);
    b.clic("Elimina");
    EXPECT_EQ(b.amb.dialoghi.testi(), QStringList(2, editors::testo_riga_mancante));
    EXPECT_TRUE(b.sg().isEmpty());
    EXPECT_TRUE(b.uc().isEmpty());
    EXPECT_EQ(b.amb.esportazione.treno, esportazioni) << "nothing exported";
}

// The position box read by the one rule of every typed number, whatever put its text there (a drop, an assistive
// tool): whole metres, "1.500" is 1500; a fraction or a lone "-" is refused with the line naming the box.
TEST(SegnaliLuminosi, LaPosizioneImpostataSiLeggeComeOgniNumero)
{
    struct Caso {
        const char* testo;
        const char* posizione;  // where the signal is stored; empty: refused
    };
    const Caso casi[] = {{"1.500", "1500"}, {"-", ""}, {"1,5", ""}, {"1.5", ""}, {"2.000", "2000"}};
    const QString rifiuto =
        QStringLiteral("Inserire correttamente i seguenti dati:\r\n- Posizione segnale: inserire un numero intero di metri\r\n");
    for (const auto& c : casi) {
        Banco b;
        b.apri_attiva(1492);
        b.nuovo_segnale_sinistro();
        b.box(QStringLiteral("posizione_sg"))->setText(QLatin1String(c.testo));
        b.clic("Salva");
        const QString p = QLatin1String(c.posizione);
        EXPECT_EQ(b.amb.dialoghi.testi(), p.isEmpty() ? QStringList{rifiuto} : QStringList()) << c.testo;
        EXPECT_EQ(b.sg(), p.isEmpty() ? QStringList() : QStringList{p + QStringLiteral("|2|2|3|1|0|0|0")}) << c.testo;

        // A stored signal moved by a text set into its box.
        b.box(QStringLiteral("posizione_sg"))->setText(QStringLiteral("1000"));
        b.clic(p.isEmpty() ? "Salva" : "Modifica");
        ASSERT_EQ(b.sg(), QStringList{QStringLiteral("1000|2|2|3|1|0|0|0")}) << c.testo;
        b.amb.dialoghi.messaggi.clear();
        b.box(QStringLiteral("posizione_sg"))->setText(QLatin1String(c.testo));
        b.clic("Modifica");
        EXPECT_EQ(b.amb.dialoghi.testi(), p.isEmpty() ? QStringList{rifiuto} : QStringList()) << c.testo;
        EXPECT_EQ(b.sg(), QStringList{(p.isEmpty() ? QStringLiteral("1000") : p) + QStringLiteral("|2|2|3|1|0|0|0")}) << c.testo;
        EXPECT_EQ(QApplication::focusWidget() == b.box(QStringLiteral("posizione_sg")), p.isEmpty()) << c.testo;
    }
}

namespace {

// The checkpoint that follows every export: each window refreshes its grid and shows the view's object again.
void con_punto_di_ripristino(Banco& b, editors::FinestraEditore& f)
{
    b.amb.esportazione.dopo = [&f] {
        f.aggiornagriglia();
        f.posizione_Change();
    };
}

// A signal with its right side only, entered with the keys at the view `vista`, and the lamps of that side.
void salva_segnale_destro(Banco& b, int vista, const char* numero)
{
    editors::FinestraEditore& f = *b.f;
    ASSERT_TRUE(doppi::tab_fino_a(f.posizione()));
    f.posizione()->selectAll();
    QTest::keyClicks(f.posizione(), QString::number(vista));
    QTest::keyClick(f.posizione(), Qt::Key_Return);
    ASSERT_TRUE(doppi::premi(b.tasto("Nuovo")));
    ASSERT_TRUE(doppi::tab_fino_a(b.box(QStringLiteral("tipo_dx_sg"))));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    ASSERT_TRUE(doppi::tab_fino_a(b.box(QStringLiteral("numero_dx_sg"))));
    QTest::keyClicks(QApplication::focusWidget(), QLatin1String(numero));
    for (const auto& [nome, colore] : {std::pair{"Combo_colore_dx_1", "Rosso"}, std::pair{"Combo_colore_dx_2", "Giallo"},
                                       std::pair{"Combo_colore_dx_3", "Spento"}}) {
        ASSERT_TRUE(doppi::tab_fino_a(b.elenco(nome))) << nome;
        b.scegli(nome, QString::fromLatin1(colore));
    }
    ASSERT_TRUE(doppi::premi(b.tasto("Salva")));
}

}  // namespace

TEST(SegnaliLuminosi, UnDiscoCheRifiutaNonTrattieneIlFuoco)
{
    Banco b;
    auto& f = b.apri_attiva(1492);
    con_punto_di_ripristino(b, f);
    salva_segnale_destro(b, 1492, "7");
    ASSERT_EQ(b.sg().size(), 1) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    b.amb.dialoghi.messaggi.clear();
    // The saved signal is shown again: its empty left side shows lamps no list offers.
    QComboBox* disco = b.elenco("Combo_colore_sx_1");
    ASSERT_EQ(disco->currentText(), QStringLiteral("Nessuna luce"));
    // Tab and Shift+Tab leave it as the window showed it, and reach every control round the window.
    ASSERT_TRUE(doppi::tab_fino_a(disco));
    QTest::keyClick(disco, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), disco);
    ASSERT_TRUE(doppi::tab_fino_a(disco, true));
    QTest::keyClick(disco, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), disco);
    for (QWidget* meta : {static_cast<QWidget*>(f.posizione()), static_cast<QWidget*>(f.griglia()), static_cast<QWidget*>(f.Elimina()),
                          static_cast<QWidget*>(f.Modifica()), static_cast<QWidget*>(disco)})
        EXPECT_TRUE(doppi::tab_fino_a(meta)) << meta->objectName().toStdString();
    EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();

    // A colour typed by the author is refused once with the focus kept; the second Tab goes on without a message.
    QTest::keyClicks(disco, QStringLiteral("Blu"));
    QTest::keyClick(disco, Qt::Key_Tab);
    EXPECT_EQ(b.amb.dialoghi.testi(), QStringList{QStringLiteral("Inserire o selezionare un colore valido per il disco 1 sx")});
    EXPECT_EQ(QApplication::focusWidget(), disco);
    QTest::keyClick(disco, Qt::Key_Tab);
    EXPECT_EQ(b.amb.dialoghi.messaggi.size(), 1u);
    EXPECT_NE(QApplication::focusWidget(), disco);
    // Modifica does not store it: the message again, the focus back, the row unchanged.
    ASSERT_TRUE(doppi::premi(f.Modifica()));
    EXPECT_EQ(b.amb.dialoghi.messaggi.size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), disco);
    EXPECT_EQ(b.sg(), QStringList{QStringLiteral("1500|0|0|0|0|1|2|0")});
    // Stepping away drops the typed text and shows nothing.
    ASSERT_TRUE(doppi::premi(f.findChild<QPushButton*>(QStringLiteral("Avanti"))));
    EXPECT_EQ(b.amb.dialoghi.messaggi.size(), 2u) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.posizione()->text(), QStringLiteral("1542"));
}

namespace {

// The window with two right signals entered with the keys, at 1500 numbered 1 and at 2500 numbered 2.
editors::FinestraEditore& con_due_segnali(Banco& b)
{
    auto& f = b.apri_attiva(1492);
    con_punto_di_ripristino(b, f);
    salva_segnale_destro(b, 1492, "1");
    salva_segnale_destro(b, 2492, "2");
    return f;
}

}  // namespace

TEST(SegnaliLuminosi, LaGrigliaStaSulSegnaleMostrato)
{
    Banco b;
    auto& f = con_due_segnali(b);
    ASSERT_EQ(b.griglia(), (QStringList{QStringLiteral("1500"), QStringLiteral("2500")}));
    auto* g = f.griglia();
    EXPECT_EQ(g->currentIndex().row(), 1) << "the grid stands on the signal just saved";
    EXPECT_TRUE(g->selectionModel()->isRowSelected(1));
    prova::salva_cattura(f, QStringLiteral("Form_segnali_griglia.png"));
    // Up shows the first signal; Modifica changes it alone.
    ASSERT_TRUE(doppi::tab_fino_a(g));
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(b.box(QStringLiteral("posizione_sg"))->text(), QStringLiteral("1500"));
    QLineEdit* numero = b.box(QStringLiteral("numero_dx_sg"));
    EXPECT_EQ(numero->text(), QStringLiteral("1"));
    ASSERT_TRUE(doppi::tab_fino_a(numero));
    numero->selectAll();
    QTest::keyClicks(numero, QStringLiteral("9"));
    ASSERT_TRUE(doppi::premi(f.Modifica()));
    EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(doppi::righe_unite(b.amb.archivio, QStringLiteral("SELECT posizione_sg_uc, numero_sg FROM segnali_uc WHERE sx_dx = 1 "
                                                                "ORDER BY posizione_sg_uc")),
              (QStringList{QStringLiteral("1500|9"), QStringLiteral("2500|2")}));
    EXPECT_EQ(g->currentIndex().row(), 0);
}

// After a save the target is the stored position less 8, and only the timer moves the view: down one metre a tick
// from at most 100 m above the target; from further above, or from below it, the view stays and the target is dropped.
TEST(SegnaliLuminosi, DopoSalvaLaVistaCamminaSoloDentroLaSuaPortata)
{
    struct Caso {
        int vista;
        const char* digitata;  // the signal's position typed after Nuovo; empty: the one Nuovo gives
        bool cammina;          // the view walks down to the target; otherwise it stays where it is
    };
    const Caso casi[] = {{1530, "", true}, {1600, "1500", false}, {2642, "2600", true},
                         {2500, "2600", false}, {1, "1500", false}, {2900, "2600", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.vista);
        Banco b;
        auto& f = b.apri_attiva(c.vista);
        con_punto_di_ripristino(b, f);
        QLineEdit* posizione_sg = b.box(QStringLiteral("posizione_sg"));
        ASSERT_TRUE(doppi::premi(b.tasto("Nuovo")));
        if (*c.digitata) {
            ASSERT_TRUE(doppi::tab_fino_a(posizione_sg));
            posizione_sg->selectAll();
            QTest::keyClicks(posizione_sg, QLatin1String(c.digitata));
        }
        const int memorizzata = posizione_sg->text().toInt();
        ASSERT_TRUE(doppi::tab_fino_a(b.box(QStringLiteral("tipo_dx_sg"))));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        for (const auto& [nome, colore] : {std::pair{"Combo_colore_dx_1", "Rosso"}, std::pair{"Combo_colore_dx_2", "Giallo"},
                                           std::pair{"Combo_colore_dx_3", "Spento"}}) {
            ASSERT_TRUE(doppi::tab_fino_a(b.elenco(nome))) << nome;
            b.scegli(nome, QString::fromLatin1(colore));
        }
        ASSERT_TRUE(doppi::premi(b.tasto("Salva")));
        ASSERT_EQ(b.griglia(), QStringList{QString::number(memorizzata)}) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
        const int obiettivo = memorizzata - 8;
        EXPECT_EQ(b.amb.navigazione.posizione_obiettivo_anteprima, obiettivo);
        EXPECT_EQ(f.posizione()->text(), QString::number(c.vista)) << "the save itself does not move the view";
        if (!c.cammina) {
            f.Timer1_Timer();
            EXPECT_EQ(f.posizione()->text(), QString::number(c.vista));
            EXPECT_EQ(b.amb.navigazione.posizione_obiettivo_anteprima, 0);
            continue;
        }
        // From 33 m above the signal on, the view shows it at every step of the walk.
        for (int passo = c.vista - 1; passo >= obiettivo; --passo) {
            f.Timer1_Timer();
            ASSERT_EQ(f.posizione()->text(), QString::number(passo));
            if (passo <= memorizzata + 33) {
                EXPECT_EQ(posizione_sg->text(), QString::number(memorizzata)) << passo;
            }
        }
        f.Timer1_Timer();
        EXPECT_EQ(f.posizione()->text(), QString::number(obiettivo)) << "the walk ends 8 m before the signal";
        EXPECT_EQ(b.amb.navigazione.posizione_obiettivo_anteprima, 0);
        EXPECT_EQ(f.stato_maschera(), QStringLiteral("modifica"));
    }
}

// A move of the view to a place with no signal, by a stepping button or a typed position, leaves no grid row current
// or highlighted; the first arrow in the grid shows the first signal. A signal stored off the window's places, which
// the view never reaches, is shown by its own row, so that it can still be changed or deleted, and the next arrow goes
// on from its row.
TEST(SegnaliLuminosi, LaVistaSenzaSegnaleNonEvidenziaRighe)
{
    Banco b;
    auto& f = con_due_segnali(b);
    ASSERT_EQ(b.griglia(), (QStringList{QStringLiteral("1500"), QStringLiteral("2500")}));
    auto* g = f.griglia();
    QLineEdit* posizione_sg = b.box(QStringLiteral("posizione_sg"));
    for (const char* vista : {"Indietro", "1800"}) {
        SCOPED_TRACE(vista);
        ASSERT_TRUE(doppi::tab_fino_a(g));
        QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
        ASSERT_EQ(posizione_sg->text(), QStringLiteral("2500"));
        if (QPushButton* passo = f.findChild<QPushButton*>(QLatin1String(vista))) {
            ASSERT_TRUE(doppi::premi(passo));
        } else {
            ASSERT_TRUE(doppi::tab_fino_a(f.posizione()));
            f.posizione()->selectAll();
            QTest::keyClicks(f.posizione(), QLatin1String(vista));
            QTest::keyClick(f.posizione(), Qt::Key_Return);
        }
        ASSERT_EQ(f.stato_maschera(), QStringLiteral("inizio")) << f.posizione()->text().toStdString();
        EXPECT_FALSE(g->currentIndex().isValid());
        EXPECT_FALSE(g->selectionModel()->hasSelection());
        ASSERT_TRUE(doppi::tab_fino_a(g));
        QTest::keyClick(g, Qt::Key_Down);
        EXPECT_EQ(posizione_sg->text(), QStringLiteral("1500"));
        EXPECT_TRUE(g->selectionModel()->isRowSelected(0));
    }

    b.amb.archivio.esegui(QStringLiteral("INSERT INTO segnali (id_treno, posizione_sg, tipo_sx_sg, tipo_dx_sg) VALUES (?, 1234, 2, 0)"),
                          {QVariant(static_cast<qint64>(b.idtreno))});
    f.aggiornagriglia();
    ASSERT_EQ(b.griglia(), (QStringList{QStringLiteral("1234"), QStringLiteral("1500"), QStringLiteral("2500")}));
    ASSERT_TRUE(doppi::tab_fino_a(g));
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(f.posizione()->text(), QStringLiteral("1226"));
    EXPECT_EQ(f.stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(posizione_sg->text(), QStringLiteral("1234"));
    EXPECT_EQ(b.box(QStringLiteral("tipo_sx_sg"))->text(), QStringLiteral("2"));
    EXPECT_TRUE(g->selectionModel()->isRowSelected(0));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(posizione_sg->text(), QStringLiteral("1500"));
    EXPECT_TRUE(g->selectionModel()->isRowSelected(1));

    // Loaded by its row, it is deleted as any other.
    QTest::keyClick(g, Qt::Key_Up);
    ASSERT_EQ(posizione_sg->text(), QStringLiteral("1234"));
    b.amb.dialoghi.risposte_si_no.push_back(true);
    ASSERT_TRUE(doppi::premi(f.Elimina()));
    EXPECT_EQ(b.griglia(), (QStringList{QStringLiteral("1500"), QStringLiteral("2500")}));
}

// A position typed off the 50 m grid, or beyond the line, is stored as typed by Salva and by a Modifica that moves the
// signal; the view never arrives at it, and its grid row shows it.
TEST(SegnaliLuminosi, UnaPosizioneFuoriDallaGrigliaEMemorizzataComeDigitata)
{
    for (const char* typed : {"1530", "2012", "3049", "6234"}) {
        SCOPED_TRACE(typed);
        Banco b;
        auto& f = b.apri_attiva(1492);
        b.nuovo_segnale_sinistro();
        b.scrivi(QStringLiteral("posizione_sg"), QLatin1String(typed));
        b.amb.dialoghi.messaggi.clear();
        b.clic("Salva");
        EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(b.sg(), QStringList{QLatin1String(typed) + QStringLiteral("|2|2|3|1|0|0|0")});
        EXPECT_EQ(b.amb.navigazione.posizione_obiettivo_anteprima, QByteArray(typed).toInt() - 8);

        // Moved back onto the grid and off it again by Modifica.
        b.scrivi(QStringLiteral("posizione_sg"), QStringLiteral("1500"));
        b.clic("Modifica");
        ASSERT_EQ(b.sg(), QStringList{QStringLiteral("1500|2|2|3|1|0|0|0")}) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
        b.scrivi(QStringLiteral("posizione_sg"), QLatin1String(typed));
        b.amb.dialoghi.messaggi.clear();
        QTest::mouseClick(f.Modifica(), Qt::LeftButton);
        EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(b.sg(), QStringList{QLatin1String(typed) + QStringLiteral("|2|2|3|1|0|0|0")});
    }
}

namespace {

// Texts set into the window's own number boxes as a drop or an assistive tool sets them, past the key filter.
struct CasoImpostato {
    std::vector<std::pair<const char*, const char*>> testi;
    bool approccio;       // the reduced-speed approach ticked, so that the distance is read
    const char* fuoco;    // the box given the focus by a refusal; null: the focus stays
    QString messaggio;    // the refusal; empty: stored
    QStringList uc;       // the side and SCMT rows a stored signal has
};

void imposta(Banco& b, const CasoImpostato& c)
{
    for (auto [casella, testo] : c.testi) b.box(QLatin1String(casella))->setText(QString::fromUtf8(testo));
}

}  // namespace

// Every number box of the window is read at Salva, Modifica and Copia by the one rule of whole numbers: "1.500" is
// 1500 (which the window's own limits then judge), a fraction, a text that is no number or one holding a control
// character is refused with one line naming the box, the first refused box taking the focus.
TEST(SegnaliLuminosi, LeCaselleImpostateSiLegganoComeOgniNumeroIntero)
{
    using banco::righe_dati;
    const QString scmt = QStringLiteral("- Approccio a velocità ridotta  (valori ammessi da 10 a 200 metri)\r\n");
    const QString tipo_sinistro = QStringLiteral("I valori ammessi sono:\r- 0 nessun segnale\r- 1 avviso\r- 2 prima categoria");
    const QString rappel = QStringLiteral("I valori ammessi sono:\r- 0 assente\r- 1 60 Km/h\r- 2 100 Km/h\r- 3 spento");
    const CasoImpostato casi[] = {
        // A box with a rule of its own as the author leaves it is left for the store: its rule reads the text as the
        // store would, and speaks alone.
        {{{"tipo_sx_sg", "2.000"}}, false, "tipo_sx_sg", tipo_sinistro, {}},
        {{{"tipo_sx_sg", "1,5"}}, false, "tipo_sx_sg", tipo_sinistro, {}},
        {{{"rappel_sx_sg", "99999999999"}}, false, "rappel_sx_sg", rappel, {}},
        {{{"ritardo_sg", "1.500"}}, false, nullptr, righe_dati({"- ritardo segnale (massimo 400s con attivazione a 300 metri)"}), {}},
        {{{"ritardo_sg", "2,5"}}, false, "ritardo_sg", righe_dati({"- Ritardo apertura segnale: inserire un numero intero"}), {}},
        {{{"prog_m_sg_sx", "1,5"}, {"numero_sx_sg", "-"}},
         false,
         "numero_sx_sg",
         righe_dati({"- Numero segnale sx: inserire un numero intero", "- Progressiva chilometrica metri sx: inserire un numero intero"}),
         {}},
        {{{"numero_sx_sg", "1\t2"}}, false, "numero_sx_sg", righe_dati({"- Numero segnale sx: non può contenere caratteri di controllo"}), {}},
        {{{"prog_km_sg_sx", "1a"}}, false, "prog_km_sg_sx", righe_dati({"- Progressiva chilometrica Km sx: inserire un numero intero"}), {}},
        {{{"Text1", "150,5"}}, true, "Text1", scmt, {}},
        {{{"Text1", "1.50"}}, true, "Text1", scmt, {}},
        {{{"numero_sx_sg", "12,0"}, {"itinerario_sx", "1.0"}}, false, nullptr, {}, {QStringLiteral("1500|0|12|-1|1|0|0")}},
        {{{"Text1", " 150 "}}, true, nullptr, {}, {QStringLiteral("1500|0|0|-1|0|0|0"), QStringLiteral("1500|3|0|1|150|0|0")}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testi.front().first + std::string("=") + c.testi.front().second);
        Banco b;
        b.apri_attiva(1492);
        b.nuovo_segnale_sinistro();
        if (c.approccio) {
            b.tocca("Check1(2)");
            b.scrivi(QStringLiteral("Text1"), QStringLiteral("150"));
        }
        imposta(b, c);
        b.clic("Salva");
        if (!c.messaggio.isEmpty()) {
            EXPECT_EQ(b.amb.dialoghi.testi().join(u'|').toStdString(), c.messaggio.toStdString());
            EXPECT_EQ(b.sg(), QStringList());
            if (c.fuoco) {
                EXPECT_EQ(QApplication::focusWidget(), b.box(QLatin1String(c.fuoco)));
            }
        } else {
            EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(b.sg(), QStringList{QStringLiteral("1500|2|2|3|1|0|0|0")});
            EXPECT_EQ(b.uc(), c.uc);
            continue;
        }

        // A stored signal: Modifica and Copia refuse the same texts and store nothing.
        b.nuovo_segnale_sinistro();
        if (c.approccio) {
            b.tocca("Check1(2)");
            b.scrivi(QStringLiteral("Text1"), QStringLiteral("150"));
        }
        b.clic("Salva");
        const QStringList memorizzato = b.sg();
        ASSERT_EQ(memorizzato.size(), 1) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
        const QStringList righe_uc = b.uc();
        for (const char* comando : {"Modifica", "Copia"}) {
            // Shown afresh: no box holds a refused text with the focus, whose own leave check would speak first.
            b.apri_attiva(1492);
            b.amb.dialoghi.messaggi.clear();
            b.amb.dialoghi.risposte_testo = {QStringLiteral("3000")};
            imposta(b, c);
            b.clic(comando);
            EXPECT_EQ(b.amb.dialoghi.testi().join(u'|').toStdString(), c.messaggio.toStdString()) << comando;
            EXPECT_EQ(b.sg(), memorizzato) << comando;
            EXPECT_EQ(b.uc(), righe_uc) << comando;
        }
    }
}
