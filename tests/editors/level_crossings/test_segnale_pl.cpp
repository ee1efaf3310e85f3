// The protection signal window: its boxes to the stored rows and message lines, its SCMT row, its display and aids.
#include "banco_oggetti.h"
#include "../../supporto/catture_prova.h"

#include "editors/level_crossings/registrazione.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using namespace banco;
using namespace editors;

namespace {

// The disc colours, with rows the protection signal does not offer.
constexpr std::pair<int, const char*> colori[] = {{0, "Nessuna luce"}, {3, "Giallo"}, {7, "Verde lampeggiante"},
                                                  {1, "Spento"},       {4, "Verde"},  {2, "Rosso"}, {5, "Giallo lampeggiante"}};

class BancoSegnale : public BancoOggetti {
public:
    BancoSegnale()
    {
        registra_editori_passaggi_livello();
        for (const char* t : {"segnali_pl", "segnali_uc", "colore_disco"}) doppi::crea_tabella_schema(amb.archivio, t);
        for (const auto& [id, nome] : colori)
            amb.archivio.esegui(QStringLiteral("INSERT INTO colore_disco (id_colore_disco, colore_disco) VALUES (?, ?)"),
                                {id, QString::fromUtf8(nome)});
    }
    editors::FinestraEditore& apri_a(int posizione) { return apri(104, posizione); }
    QComboBox* lista(const char* nome) { return f->findChild<QComboBox*>(QLatin1String(nome)); }
    QRadioButton* opzione(const char* nome) { return f->findChild<QRadioButton*>(QLatin1String(nome)); }
    QCheckBox* spunta(int indice)
    {
        for (auto* c : f->findChildren<QCheckBox*>(QStringLiteral("Check1")))
            if (c->property("Index").toInt() == indice) return c;
        return nullptr;
    }
    void colore(const char* lista_visibile, const char* nome)
    {
        auto* l = lista(lista_visibile);
        l->lineEdit()->clear();
        QTest::keyClicks(l->lineEdit(), QString::fromUtf8(nome));
    }
    // Typing over the whole text, as the author does: an emptied delay box would turn "0" at once.
    void scrivi(const QString& nome, const QString& testo)
    {
        box(nome)->selectAll();
        if (testo.isEmpty()) QTest::keyClick(box(nome), Qt::Key_Backspace);
        else QTest::keyClicks(box(nome), testo);
    }
    // "nome=testo" boxes ("!nome=testo" pasted past the key filter), "Combo_...=name" colours, "Option1" options,
    // "Check1(i)" ticks, in the given order.
    void compila(const QString& caselle)
    {
        for (const QString& v : caselle.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString nome = v.section(QLatin1Char('='), 0, 0), testo = v.section(QLatin1Char('='), 1);
            if (nome.startsWith(QStringLiteral("Combo_"))) colore(nome.toLatin1().constData(), testo.toUtf8().constData());
            else if (nome.startsWith(QStringLiteral("Option"))) QTest::mouseClick(opzione(nome.toLatin1().constData()), Qt::LeftButton, {}, QPoint(5, 5));
            else if (nome.startsWith(QStringLiteral("Check1("))) QTest::mouseClick(spunta(nome.mid(7, 1).toInt()), Qt::LeftButton, {}, QPoint(5, 5));
            else if (nome.startsWith(QLatin1Char('!'))) box(nome.mid(1))->setText(testo);
            else scrivi(nome, testo);
        }
    }
    QStringList segnali()
    {
        return doppi::righe_unite(amb.archivio,
                                  QStringLiteral("SELECT posizione_sg, tipo_sx_sg, disco1_sx_sg, tavole_sx_sg, tipo_dx_sg, disco1_dx_sg, "
                                                 "tavole_dx_sg, ritardo_sg, pl_protetti_sg FROM segnali_pl ORDER BY posizione_sg"));
    }
    QStringList scmt()
    {
        return doppi::righe_unite(amb.archivio,
                                  QStringLiteral("SELECT id_treno, posizione_sg_uc, sx_dx, numero_sg, scritta_d_sg, lettera_p_sg, "
                                                 "itinerario_sg FROM segnali_uc ORDER BY posizione_sg_uc"));
    }
    QString ultimo_messaggio() { return amb.dialoghi.messaggi.empty() ? QString() : amb.dialoghi.messaggi.back().testo; }
};

const QString treno = QStringLiteral("1|");  // the fixture's train id, first column of the SCMT rows

}  // namespace

TEST(SegnalePl, NuovoSalvaModificaCopiaElimina)
{
    BancoSegnale b;
    b.amb.stato.cosa_apro = 901;
    auto& f = b.apri_a(1030);
    EXPECT_EQ(b.amb.stato.cosa_apro, 104);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Segnali per passaggi a livello"));
    EXPECT_TRUE(b.box(QStringLiteral("tipo_sx_sg"))->isHidden()) << "no signal at the view: only Nuovo";
    b.clic("Nuovo");
    EXPECT_EQ(b.box(QStringLiteral("posizione_sg"))->text(), QStringLiteral("1000"));
    EXPECT_EQ(b.box(QStringLiteral("ritardo_sg"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(b.opzione("Option3")->isChecked());
    b.compila(QStringLiteral("tipo_sx_sg=2;Combo_colore_sx_1=Rosso;tavole_sx_sg=1;pl_prot_sx=2;ritardo_sg=980;Option1;"
                             "tipo_dx_sg=1;Combo_colore_dx_1=Giallo;tavole_dx_sg=2;Check1(1)"));
    b.clic("Salva");
    EXPECT_EQ(b.amb.dialoghi.testi(), QStringList());
    EXPECT_EQ(b.segnali(), QStringList{QStringLiteral("1000|2|2|1|1|3|2|0.98|2")});
    EXPECT_EQ(b.scmt(), QStringList{treno + QStringLiteral("1000|2|0|1|0|0")});
    EXPECT_EQ(b.griglia(), QStringList{QStringLiteral("1000")});
    EXPECT_EQ(f.stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(b.amb.navigazione.posizione_obiettivo_anteprima, 993);
    EXPECT_EQ(b.righe_esportate("segnale pl").join(QLatin1Char('|')).toStdString(),
              (QStringList{QStringLiteral("segnale pl,     1000,2,2,0,0,0,1,0,  1,3,0,0,0,2,0,0,198,2"),
                           QStringLiteral("segnale uc,     1000,0,000,0,000,000,0,0,0,0,0,000,000,0,0,0,0,0,1,0"), QString()})
                  .join(QLatin1Char('|'))
                  .toStdString());
    prova::salva_cattura(f, QStringLiteral("Form_segnali_pl.png"));

    // Moved and cleared: the SCMT row goes with the signal and keeps four zeros.
    b.compila(QStringLiteral("posizione_sg=1050;Check1(1)"));
    b.clic("Modifica");
    EXPECT_EQ(b.segnali(), QStringList{QStringLiteral("1050|2|2|1|1|3|2|0.98|2")});
    EXPECT_EQ(b.scmt(), QStringList{treno + QStringLiteral("1050|2|0|0|0|0")});
    b.compila(QStringLiteral("tipo_dx_sg=0"));
    b.clic("Modifica");
    EXPECT_EQ(b.segnali(), QStringList{QStringLiteral("1050|2|2|1|0|0|0|0.98|2")}) << "a second change of the moved signal";

    // A copy takes the boxes' settings: its own SCMT row at the rounded target.
    b.compila(QStringLiteral("Check1(0)"));
    b.amb.dialoghi.risposte_testo = {QStringLiteral("2025")};
    b.clic("Copia");
    EXPECT_EQ(b.segnali(), (QStringList{QStringLiteral("1050|2|2|1|0|0|0|0.98|2"), QStringLiteral("2000|2|2|1|0|0|0|0.98|2")}));
    EXPECT_EQ(b.scmt(), (QStringList{treno + QStringLiteral("1050|2|0|0|0|0"), treno + QStringLiteral("2000|2|1|0|0|0")}));
    EXPECT_EQ(b.box(QStringLiteral("posizione_sg"))->text(), QStringLiteral("1050"));

    // Delete with the copy's position typed in the box: the loaded signal and its own SCMT row go, the copy's stay.
    b.compila(QStringLiteral("posizione_sg=2000"));
    b.amb.dialoghi.risposte_si_no = {true};
    b.clic("Elimina");
    EXPECT_EQ(b.amb.dialoghi.domande.back().testo,
              QStringLiteral("Sei sicuro di voler eliminare questo segnale?\r\nPosizione dell'oggetto: 1050"));
    EXPECT_EQ(b.segnali(), QStringList{QStringLiteral("2000|2|2|1|0|0|0|0.98|2")});
    EXPECT_EQ(b.scmt(), QStringList{treno + QStringLiteral("2000|2|1|0|0|0")});
    EXPECT_EQ(b.amb.esportazione.treno, 5);
    EXPECT_EQ(b.amb.esportazione.linea, 1) << "the line file only at load";
}

TEST(SegnalePl, RigheDelMessaggio)
{
    struct Caso {
        const char* caselle;
        const char* messaggio;  // empty: stored
    };
    const QString dati = titolo_dati;
    const char* const destro = "I valori ammessi sono:\r- 0 assente\r- 1 avviso\r- 2 prima categoria";
    const Caso casi[] = {
        {"tipo_sx_sg=0;tipo_dx_sg=0", "Almeno un segnale deve essere presente"},
        {"tipo_sx_sg=1;Combo_colore_sx_1=Verde;Check1(2);Text1=9", "- Approccio a velocità ridotta  (valori ammessi da 10 a 200 metri)\r\n"},
        {"tipo_sx_sg=1;Combo_colore_sx_1=Verde;Check1(2);Text1=201", "- Approccio a velocità ridotta  (valori ammessi da 10 a 200 metri)\r\n"},
        {"tipo_sx_sg=1;Combo_colore_sx_1=Verde;Check1(2);Text1=200", ""},
        // A box with a rule of its own as the author leaves it is left for the store: its message alone.
        {"tipo_sx_sg=3;Combo_colore_sx_1=Verde", "I valori ammessi sono:\r- 0 nessun segnale\r- 1 avviso\r- 2 prima categoria"},
        {"tipo_dx_sg=2;Combo_colore_dx_1=Verde", ""},
        {"posizione_sg=;tipo_sx_sg=1", "- posizione segnale\r\n- colore disco 1 sx\r\n"},
        {"tipo_sx_sg=1;Combo_colore_sx_1=Viola", "Inserire o selezionare un colore valido per il disco 1 sx"},
        {"tipo_dx_sg=2", "- colore disco 1 dx\r\n"},
        {"tipo_sx_sg=1;Combo_colore_sx_1=Verde;ritardo_sg=981;Option1", "- ritardo segnale (massimo 980s con attivazione a 700 metri)\r\n"},
        {"tipo_sx_sg=1;Combo_colore_sx_1=Verde;ritardo_sg=401", "- ritardo segnale (massimo 400s con attivazione a 300 metri)\r\n"},
        {"tipo_sx_sg=1;Combo_colore_sx_1=Verde;ritardo_sg=500;Option3", ""},
        {"tipo_sx_sg=1;Combo_colore_sx_1=Verde;!ritardo_sg=12,5;Option1", "- ritardo segnale (solo secondi interi)\r\n"},
        {"tipo_sx_sg=1;Combo_colore_sx_1=Verde;pl_prot_sx=5",
         "I valori ammessi sono:\r- 0 scritta PL assente\r- 1 scritta PL\r- 2 scritta PL2\r- 3 scritta PL3\r- 4 scritta PL4"},
        // A distance set into its box is a whole number of metres, as every other: not 12 for "12,5", nor 0 for "12abc".
        {"tipo_sx_sg=1;Combo_colore_sx_1=Verde;Check1(2);!Text1=12,5", "- Distanza dal segnale in metri: inserire un numero intero\r\n"},
        {"tipo_sx_sg=1;Combo_colore_sx_1=Verde;Check1(2);!Text1=12abc", "- Distanza dal segnale in metri: inserire un numero intero\r\n"},
        // The right type takes any key, yet holds a whole number: not the 1 a leading-number reading finds.
        {"tipo_sx_sg=1;Combo_colore_sx_1=Verde;Combo_colore_dx_1=Verde;!tipo_dx_sg=1,5", destro},
        {"tipo_dx_sg=3;Combo_colore_dx_1=Verde", destro},
    };
    BancoSegnale b;
    int vista = 0;
    for (const auto& c : casi) {
        vista += 100;
        b.apri_a(vista);
        b.amb.dialoghi.messaggi.clear();
        b.clic("Nuovo");
        const auto prima = b.segnali().size();
        b.compila(QString::fromUtf8(c.caselle));
        b.clic("Salva");
        const QString atteso = QString::fromUtf8(c.messaggio);
        if (atteso.isEmpty()) {
            EXPECT_EQ(b.amb.dialoghi.testi(), QStringList()) << c.caselle;
            EXPECT_EQ(b.segnali().size(), prima + 1) << c.caselle;
            continue;
        }
        // The approach distance has a plain box of its own; the other lines come under the list's title.
        const bool elenco = atteso.endsWith(QStringLiteral("\r\n")) && !atteso.startsWith(QStringLiteral("- Approccio"));
        EXPECT_EQ(b.ultimo_messaggio(), elenco ? dati + atteso : atteso) << c.caselle;
        EXPECT_EQ(b.segnali().size(), prima) << "nothing stored: " << c.caselle;
    }
    // The stops empty the box they name.
    b.apri_a(3000);
    b.clic("Nuovo");
    b.compila(QStringLiteral("tipo_sx_sg=0"));
    b.clic("Salva");
    EXPECT_EQ(b.box(QStringLiteral("tipo_sx_sg"))->text(), QString());
    EXPECT_EQ(b.segnali().size(), 3u);
    // A left side left out stores zeros for its parts, whatever its boxes hold.
    EXPECT_TRUE(b.segnali().contains(QStringLiteral("600|0|0|0|2|4|0|0|0"))) << b.segnali().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(b.segnali().contains(QStringLiteral("1200|1|4|0|0|0|0|500|0")));
}

// A left type of 3 that reached the table without the window (an import, older data) is no type: a change or a copy
// of the signal shown is refused with the line of the left type, and nothing is stored or exported.
TEST(SegnalePl, UnTipoSinistro3MemorizzatoERifiutatoDaModificaECopia)
{
    BancoSegnale b;
    b.amb.archivio.esegui(QStringLiteral("INSERT INTO segnali_pl (id_treno, posizione_sg, tipo_sx_sg, disco1_sx_sg, tavole_sx_sg, "
                                         "tipo_dx_sg, disco1_dx_sg, tavole_dx_sg, ritardo_sg, pl_protetti_sg) "
                                         "VALUES (?, 1000, 3, 3, 0, 0, 0, 0, 0, 0)"),
                          {QVariant(static_cast<qint64>(b.idtreno))});
    auto& f = b.apri_a(993);
    ASSERT_EQ(f.stato_maschera(), QStringLiteral("modifica"));
    ASSERT_EQ(b.box(QStringLiteral("tipo_sx_sg"))->text(), QStringLiteral("3"));
    const int esportazioni = b.amb.esportazione.treno;
    const QString riga = righe_dati({"- tipo di segnale (valori ammessi 0,1,2,3)"});
    b.amb.dialoghi.messaggi.clear();
    b.clic("Modifica");
    EXPECT_EQ(b.amb.dialoghi.testi(), QStringList{riga});
    b.amb.dialoghi.messaggi.clear();
    b.amb.dialoghi.risposte_testo = {QStringLiteral("2000")};
    b.clic("Copia");
    EXPECT_EQ(b.amb.dialoghi.testi(), QStringList{riga});
    EXPECT_EQ(b.segnali(), QStringList{QStringLiteral("1000|3|3|0|0|0|0|0|0")});
    EXPECT_EQ(b.amb.esportazione.treno, esportazioni + 1) << "a numeric copy answer exports, a refused change does not";
}

// After a save the view walks to the signal less 7, one metre a tick, from at most 100 m above; from further above, or
// from below the target, it stays where it is and the target is dropped.
TEST(SegnalePl, LaVistaCamminaVersoIlSegnaleSalvato)
{
    struct Caso {
        int vista;
        bool cammina;
        const char* digitata;  // the signal's position typed after Nuovo; empty: the one Nuovo gives
    };
    for (const Caso& c : {Caso{1020, true, ""}, Caso{990, false, ""}, Caso{1200, false, "posizione_sg=1000;"}}) {
        SCOPED_TRACE(c.vista);
        BancoSegnale b;
        auto& f = b.apri_a(c.vista);
        b.clic("Nuovo");
        b.compila(QLatin1String(c.digitata) + QStringLiteral("tipo_sx_sg=1;Combo_colore_sx_1=Spento"));
        ASSERT_EQ(b.box(QStringLiteral("posizione_sg"))->text(), QStringLiteral("1000"));
        b.clic("Salva");
        ASSERT_EQ(b.segnali().size(), 1) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(b.amb.navigazione.posizione_obiettivo_anteprima, 993);
        EXPECT_EQ(b.box(QStringLiteral("posizione"))->text(), QString::number(c.vista)) << "the save itself does not move the view";
        for (int i = 0; i < 60; ++i) f.Timer1_Timer();
        EXPECT_EQ(b.box(QStringLiteral("posizione"))->text(), QString::number(c.cammina ? 993 : c.vista));
        EXPECT_EQ(b.amb.navigazione.posizione_obiettivo_anteprima, 0);
    }
}

TEST(SegnalePl, PosizioneECopiaRifiutate)
{
    BancoSegnale b;
    b.apri_a(1000);
    b.clic("Nuovo");
    b.compila(QStringLiteral("tipo_sx_sg=1;Combo_colore_sx_1=Spento;ritardo_sg=1"));
    b.clic("Salva");
    ASSERT_EQ(b.segnali().size(), 1u);
    // The 300 m delay of 1 s passes a save and not a copy.
    b.amb.dialoghi.risposte_testo = {QStringLiteral("3000")};
    b.clic("Copia");
    EXPECT_EQ(b.ultimo_messaggio(), titolo_dati + QStringLiteral("- ritardo segnale (valori ammessi da 2 a 400)\r\n"));
    EXPECT_EQ(b.segnali().size(), 1u);
    b.amb.dialoghi.risposte_testo = {QStringLiteral("lettere")};
    b.clic("Copia");
    EXPECT_EQ(b.ultimo_messaggio(), QStringLiteral("Inserire un valore numerico"));

    b.apri_a(1000 + 20);
    b.clic("Nuovo");
    b.compila(QStringLiteral("tipo_sx_sg=1;Combo_colore_sx_1=Spento"));
    b.clic("Salva");
    EXPECT_EQ(b.ultimo_messaggio(), QStringLiteral("La posizione del segnale non può essere accettata !"));
    EXPECT_EQ(b.box(QStringLiteral("posizione_sg"))->text(), QString()) << "the refused position is emptied";
    EXPECT_EQ(b.segnali().size(), 1u);
}

TEST(SegnalePl, ValoriMostrati)
{
    struct Caso {
        double ritardo;
        const char* testo;
        const char* opzione;
    };
    const Caso casi[] = {{0, "0", "Option3"}, {0.12, "120", "Option1"}, {0.98, "980", "Option1"}, {1, "1", "Option2"}, {150, "150", "Option2"}};
    BancoSegnale b;
    for (const auto& c : casi) {
        b.amb.archivio.esegui(QStringLiteral("DELETE FROM segnali_pl"));
        b.amb.archivio.esegui(QStringLiteral("INSERT INTO segnali_pl (id_treno, posizione_sg, tipo_sx_sg, disco1_sx_sg, tavole_sx_sg, "
                                             "tipo_dx_sg, disco1_dx_sg, tavole_dx_sg, ritardo_sg, pl_protetti_sg) "
                                             "VALUES (?, 1000, 1, 3, 0, 2, 9, 1, ?, 4)"),
                              {QVariant(static_cast<qint64>(b.idtreno)), c.ritardo});
        // Row 1000 seen from 1034; 1035 belongs to 1050.
        b.apri_a(1034);
        EXPECT_EQ(b.box(QStringLiteral("ritardo_sg"))->text(), QLatin1String(c.testo));
        EXPECT_TRUE(b.opzione(c.opzione)->isChecked()) << c.ritardo;
        EXPECT_EQ(b.f->findChild<QLabel*>(QStringLiteral("Label7"))->isHidden(), c.ritardo == 0);
    }
    EXPECT_EQ(b.lista("Combo_colore_sx_1")->currentText(), QStringLiteral("Giallo"));
    EXPECT_EQ(b.lista("Combocodice_colore_sx_1")->currentText(), QStringLiteral("3"));
    EXPECT_EQ(b.lista("Combo_colore_dx_1")->currentText(), QString()) << "an id the table lacks";
    EXPECT_EQ(b.lista("Combocodice_colore_dx_1")->currentText(), QStringLiteral("-1"));
    EXPECT_EQ(b.spunta(2)->isChecked(), false);
    EXPECT_FALSE(b.box(QStringLiteral("Text1"))->isEnabled()) << "no SCMT row: clear and disabled";
    b.box(QStringLiteral("posizione"))->setText(QStringLiteral("1035"));
    EXPECT_EQ(b.f->stato_maschera(), QStringLiteral("inizio"));
    EXPECT_TRUE(b.box(QStringLiteral("tipo_sx_sg"))->isHidden());

    // The lists offer the colours 1 to 4 only, in the table's order (its key's).
    QStringList nomi, ids;
    for (int i = 0; i < b.lista("Combo_colore_sx_1")->count(); ++i) {
        nomi << b.lista("Combo_colore_sx_1")->itemText(i);
        ids << b.lista("Combocodice_colore_sx_1")->itemText(i);
    }
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("Spento"), QStringLiteral("Rosso"), QStringLiteral("Giallo"), QStringLiteral("Verde")}));
    EXPECT_EQ(ids, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
}

TEST(SegnalePl, AiutiDelRitardoEDellApproccio)
{
    BancoSegnale b;
    b.apri_a(1000);
    b.clic("Nuovo");
    auto* ritardo = b.box(QStringLiteral("ritardo_sg"));
    auto* label7 = b.f->findChild<QLabel*>(QStringLiteral("Label7"));
    b.scrivi(QStringLiteral("ritardo_sg"), QStringLiteral("30"));
    EXPECT_EQ(ritardo->text(), QStringLiteral("30"));
    EXPECT_TRUE(b.opzione("Option2")->isChecked()) << "from no delay to 300 m";
    EXPECT_TRUE(b.opzione("Option1")->isEnabled());
    EXPECT_FALSE(label7->isHidden());
    QTest::mouseClick(b.opzione("Option1"), Qt::LeftButton, {}, QPoint(5, 5));
    b.scrivi(QStringLiteral("ritardo_sg"), QStringLiteral("45"));
    EXPECT_TRUE(b.opzione("Option1")->isChecked()) << "a chosen distance stays";
    ritardo->selectAll();
    QTest::keyClick(ritardo, Qt::Key_Backspace);
    EXPECT_EQ(ritardo->text(), QStringLiteral("0"));
    EXPECT_TRUE(b.opzione("Option3")->isChecked());
    EXPECT_FALSE(b.opzione("Option1")->isEnabled());
    EXPECT_FALSE(b.opzione("Option2")->isEnabled());
    EXPECT_TRUE(label7->isHidden());
    QTest::keyClicks(ritardo, QStringLiteral("ab"));
    EXPECT_EQ(ritardo->text(), QStringLiteral("0")) << "digits only";

    auto* text1 = b.box(QStringLiteral("Text1"));
    b.compila(QStringLiteral("Check1(2)"));
    EXPECT_TRUE(text1->isEnabled());
    QTest::keyClicks(text1, QStringLiteral("50"));
    b.compila(QStringLiteral("Check1(1);Check1(0)"));
    EXPECT_EQ(text1->text(), QStringLiteral("50")) << "the other boxes leave the distance alone";
    b.compila(QStringLiteral("Check1(2)"));
    EXPECT_FALSE(text1->isEnabled());
    EXPECT_EQ(text1->text(), QString());
    // A name typed by hand is no colour: the hidden id says none.
    b.colore("Combo_colore_sx_1", "Rosa");
    EXPECT_EQ(b.lista("Combocodice_colore_sx_1")->currentText(), QStringLiteral("-1"));
    b.colore("Combo_colore_sx_1", "Verde");
    EXPECT_EQ(b.lista("Combocodice_colore_sx_1")->currentText(), QStringLiteral("4"));
}

TEST(SegnalePl, ControlliLasciandoLaCasella)
{
    struct Caso {
        const char* casella;
        const char* testo;
        const char* titolo;     // empty: accepted
        const char* rimane;     // the box's text afterwards
    };
    const Caso casi[] = {
        {"tipo_sx_sg", "", "", ""},
        {"tipo_sx_sg", "3", "Inserimento tipo segnale", ""},
        {"tipo_dx_sg", "", "", "0"},
        {"tipo_dx_sg", "3", "Inserimento tipo segnale", ""},
        {"pl_prot_sx", "05", "Inserimento scritta PL", ""},
        {"pl_prot_sx", "04", "", "04"},
        {"tavole_dx_sg", "3", "Inserimento tavole distanziometriche", ""},
        {"ritardo_sg", "", "", "0"},
    };
    BancoSegnale b;
    auto& f = b.apri_a(1000);
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f)) GTEST_SKIP() << "no active window on this platform";
    b.clic("Nuovo");
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.casella) + "=" + c.testo);
        b.amb.dialoghi.messaggi.clear();
        auto* box = b.box(QLatin1String(c.casella));
        box->setFocus(Qt::MouseFocusReason);
        box->clear();
        QTest::keyClicks(box, QLatin1String(c.testo));
        b.box(QStringLiteral("Text1"))->setEnabled(true);
        b.box(QStringLiteral("posizione_sg"))->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(b.amb.dialoghi.messaggi.empty() ? std::string() : b.amb.dialoghi.messaggi.back().titolo.toStdString(),
                  std::string(c.titolo));
        EXPECT_EQ(box->text().toStdString(), std::string(c.rimane));
    }
    EXPECT_EQ(b.amb.dialoghi.testi(), QStringList()) << "04 is accepted as typed";
    // A colour typed by hand keeps the focus in its list with the side's message.
    auto* lista = b.lista("Combo_colore_dx_1");
    lista->setFocus(Qt::MouseFocusReason);
    b.colore("Combo_colore_dx_1", "Rosa");
    b.box(QStringLiteral("posizione_sg"))->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_FALSE(b.amb.dialoghi.messaggi.empty());
    EXPECT_EQ(b.amb.dialoghi.messaggi.back().testo, QStringLiteral("Inserire o selezionare un colore valido per il disco 1 dx"));
}
