// The line voltage editor driven through its widgets: both modes, the checks, its own table, the leave checks and the exported lines.
#include "editors/driver_events/banco_finestra.h"

#include "editors/electrification/descrittori.h"

#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>

using namespace editors;

namespace {

const char* const caselle[] = {"tensione_tensione_linea", "resistenza_tensione_linea", "res_tens_tensione_linea",
                               "variazione_tensione_linea", "scatti_tensione_linea"};

class TensioneLinea : public doppi::BancoFinestra {
protected:
    TensioneLinea() : BancoFinestra("Form_tensione_linea")
    {
        doppi::crea_tabella_schema(amb.archivio, "tensione_linea");
        registra_editori_elettrificazione();
    }
    QStringList punti()
    {
        return doppi::righe_unite(amb.archivio, QStringLiteral("SELECT a, b, c, d, e, f FROM tensione_linea WHERE id_treno = ? ORDER BY a"),
                                  {QVariant(static_cast<qint64>(idtreno))});
    }
    QLineEdit* box(const char* nome) { return BancoFinestra::box(QLatin1String(nome)); }
    QRadioButton* opzione(const char* nome) { return f->findChild<QRadioButton*>(QLatin1String(nome)); }
    void vai_a(int posizione) { box("posizione")->setText(QString::number(posizione)); }
    // The five boxes, each given its text ("" leaves a box empty).
    void riempi(std::initializer_list<const char*> testi)
    {
        int i = 0;
        for (const char* t : testi) box(caselle[i++])->setText(QLatin1String(t));
    }
    QStringList messaggi() { return amb.dialoghi.testi(); }
};

}  // namespace

TEST_F(TensioneLinea, AperturaNuovoESceltaDellaModalita)
{
    apri(1026);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tensione linea modalità 1"));
    EXPECT_EQ(amb.stato.cosa_apro, 0);
    EXPECT_TRUE(amb.stato.tensione_modo_1);
    EXPECT_EQ(etichetta("Label4")->text(), QStringLiteral("Tensione di linea"));
    EXPECT_TRUE(f->findChild<QGroupBox*>(QStringLiteral("Frame1"))->isHidden());
    EXPECT_TRUE(box("id_tensione_linea") != nullptr && box("id_tensione_linea")->isHidden());
    clic("Nuovo");
    EXPECT_EQ(box("posizione_oggetto")->text(), QStringLiteral("1050")) << "the view at 1026 gives 1050";
    for (const char* n : caselle) EXPECT_TRUE(box(n)->text().isEmpty() && box(n)->isVisible()) << n;
    EXPECT_TRUE(box("tensione_tensione_linea")->hasFocus() || !f->isActiveWindow());
    EXPECT_EQ(etichetta("Lab_tensione_tensione_linea")->text(), QStringLiteral("Tensione (volts)"));
    EXPECT_EQ(box("tensione_tensione_linea")->toolTip(), QStringLiteral("In volts, valori multipli di 25"));

    QTest::mouseClick(opzione("Option2"), Qt::LeftButton);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tensione linea modalità 2"));
    EXPECT_FALSE(amb.stato.tensione_modo_1);
    EXPECT_EQ(etichetta("Lab_tensione_tensione_linea")->text(), QStringLiteral("Variazioni"));
    EXPECT_EQ(etichetta("Lab_resistenza_tensione_linea")->text(), QStringLiteral("Qualità"));
    EXPECT_EQ(box("resistenza_tensione_linea")->toolTip(), QStringLiteral("Valori da 0 a 3"));
    EXPECT_EQ(box("tensione_tensione_linea")->text() + box("resistenza_tensione_linea")->text() + box("scatti_tensione_linea")->text(),
              QStringLiteral("411"));
    EXPECT_TRUE(box("res_tens_tensione_linea")->isHidden() && box("variazione_tensione_linea")->isHidden());
    EXPECT_TRUE(etichetta("Lab_variazione_tensione_linea")->isHidden());
    // The steps box stands right below the quality box.
    f->layout()->activate();
    EXPECT_LT(box("scatti_tensione_linea")->y() - box("resistenza_tensione_linea")->y(), 2 * box("scatti_tensione_linea")->height());
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/tensione_linea_modo_2.png"));

    QTest::mouseClick(opzione("Option1"), Qt::LeftButton);
    QStringList testi;
    for (const char* n : caselle) testi << box(n)->text();
    EXPECT_EQ(testi, QStringList({"3500", "2", "0", "1", "0"}));
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/tensione_linea_modo_1.png"));
}

// Box inputs to the message lines and the stored row.
TEST_F(TensioneLinea, ControlliDelleDueModalita)
{
    struct Caso {
        bool modo_2;
        std::initializer_list<const char*> testi;  // the shown boxes, in their order from the top
        const char* righe;                         // the lines of the message; empty: saved
        const char* riga;                          // the stored a|b|c|d|e|f
    } casi[] = {
        {false, {"3512", "2", "0", "1", "0"}, "", "1000|3500|2|0|1|0"},
        {false, {"3524", "7", "1", "0", "3"}, "", "1000|3500|7|1|0|3"},
        {false, {"6399", "0", "0", "0", "0"}, "", "1000|6375|0|0|0|0"},
        {false, {"24", "", "", "", ""}, "", "1000|0|0|0|0|0"},
        {false, {"6400", "2", "0", "1", "0"}, "- tensione linea (valore massimo 6375 Volt)\r\n", ""},
        {false, {"7000", "8", "2", "1", "3"},
         "- tensione linea (valore massimo 6375 Volt)\r\n- resistenza tensione linea (valori da 0 a 7)\r\n"
         "- variazione resistenza (valori ammessi 0,1)\r\n",
         ""},
        // A box with a rule of its own as the author leaves it is left for the store: its own message, alone.
        {false, {"7000", "8", "2", "2", "3"}, "Valori ammessi 0,1", ""},
        {false, {"7000", "8", "2", "1", "4"}, "Valori ammessi 0,1,2,3", ""},
        {true, {"7", "3", "3"}, "", "1000|7|3|0|100|3"},
        {true, {"8", "2", "1"}, "- variazioni tensione linea (valori da 0 a 7)\r\n", ""},
        {true, {"9", "4", "3"}, "- variazioni tensione linea (valori da 0 a 7)\r\n- qualità tensione linea (valori ammessi 0,1,2,3)\r\n", ""},
        {true, {"9", "4", "4"}, "Valori ammessi 0,1,2,3", ""},
    };
    for (const auto& c : casi) {
        amb.archivio.esegui(QStringLiteral("DELETE FROM tensione_linea"));
        amb.dialoghi.messaggi.clear();
        apri(1000);
        clic("Nuovo");
        if (c.modo_2) QTest::mouseClick(opzione("Option2"), Qt::LeftButton);
        int i = 0;
        for (const char* t : c.testi) {
            while (c.modo_2 && (i == 2 || i == 3)) ++i;  // the hidden boxes
            box(caselle[i++])->setText(QLatin1String(t));
        }
        clic("Salva");
        const QString righe = QString::fromUtf8(c.righe);
        if (righe.isEmpty()) {
            EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join(u'/').toStdString();
            EXPECT_EQ(punti(), QStringList{QLatin1String(c.riga)}) << *c.testi.begin();
        } else if (righe.startsWith(QLatin1Char('-'))) {
            EXPECT_EQ(messaggi(), QStringList{doppi::intestazione_dati + righe});
            EXPECT_EQ(amb.dialoghi.messaggi[0].icona, base::IconaMessaggio::avviso);
            EXPECT_TRUE(punti().isEmpty());
        } else {
            EXPECT_EQ(messaggi(), QStringList{righe});
            EXPECT_TRUE(punti().isEmpty());
        }
    }
    // A refused mode-1 voltage keeps its text; a rounded one stays rounded in its box.
    EXPECT_EQ(box("tensione_tensione_linea")->text(), QStringLiteral("9")) << "mode 2 is not rounded";
}

// The position box read by the one rule whatever put its text there, at Salva and at Modifica; a number beyond
// what the files hold is told by the box's own bound, once.
TEST_F(TensioneLinea, LaPosizioneImpostataSiLeggeComeOgniNumero)
{
    struct Caso {
        const char* testo;
        const char* riga;   // the refusal line; empty: stored at `punto`
        const char* punto;
    };
    const Caso casi[] = {
        {"1.500", "", "1500"},
        {"2.000", "", "2000"},
        {"1,5", "- Posizione: inserire un numero intero di metri", ""},
        {"1.234,5", "- Posizione: inserire un numero intero di metri", ""},
        {"-", "- Posizione: inserire un numero intero di metri", ""},
    };
    for (const auto& c : casi) {
        const QString riga = QString::fromUtf8(c.riga);
        const QStringList rifiuto = riga.isEmpty() ? QStringList() : QStringList{doppi::intestazione_dati + riga + QStringLiteral("\r\n")};
        amb.archivio.esegui(QStringLiteral("DELETE FROM tensione_linea"));
        amb.dialoghi.messaggi.clear();
        apri(1000);
        clic("Nuovo");
        box("posizione_oggetto")->setText(QLatin1String(c.testo));
        clic("Salva");
        EXPECT_EQ(messaggi(), rifiuto) << c.testo;
        EXPECT_EQ(punti(), riga.isEmpty() ? QStringList{QLatin1String(c.punto) + QStringLiteral("|0|0|0|0|0")} : QStringList()) << c.testo;

        amb.archivio.esegui(QStringLiteral("DELETE FROM tensione_linea"));
        apri(1000);
        clic("Nuovo");
        clic("Salva");
        ASSERT_EQ(punti(), QStringList{QStringLiteral("1000|0|0|0|0|0")});
        amb.dialoghi.messaggi.clear();
        box("posizione_oggetto")->setText(QLatin1String(c.testo));
        clic("Modifica");
        EXPECT_EQ(messaggi(), rifiuto) << c.testo;
        EXPECT_EQ(punti(), QStringList{QLatin1String(riga.isEmpty() ? c.punto : "1000") + QStringLiteral("|0|0|0|0|0")}) << c.testo;
    }
    amb.dialoghi.messaggi.clear();
    apri(3000);
    clic("Nuovo");
    box("tensione_tensione_linea")->setText(QStringLiteral("2147483648"));
    clic("Salva");
    EXPECT_EQ(messaggi(), QStringList{doppi::intestazione_dati + QStringLiteral("- tensione linea (valore massimo 6375 Volt)\r\n")});
}

TEST_F(TensioneLinea, RigheDellaTabellaProprieEsportate)
{
    apri(984);
    clic("Nuovo");
    riempi({"3000", "3", "1", "0", "2"});
    clic("Salva");
    EXPECT_EQ(box("id_tensione_linea")->text().toInt(), 1);
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 984) << "the point minus 16";
    EXPECT_EQ(amb.esportazione.treno, 1);

    // A second point at the same position is refused, and the next save does not try 0.
    amb.stato.idtreno = idtreno;
    apri(1500);
    clic("Nuovo");
    box("posizione_oggetto")->setText(QStringLiteral("1000"));
    clic("Salva");
    EXPECT_EQ(messaggi().last(), QStringLiteral("Il punto di modifica della tensione linea non può essere accettato !"));
    EXPECT_EQ(amb.dialoghi.messaggi.back().titolo, QStringLiteral("Inserimento dati"));
    clic("Salva");
    EXPECT_EQ(punti(), QStringList{QStringLiteral("1000|3000|3|1|0|2")}) << "nothing at 0";

    // A mode-2 point, loaded back in its mode; the grid shows both.
    vai_a(2000);
    clic("Nuovo");
    QTest::mouseClick(opzione("Option2"), Qt::LeftButton);
    clic("Salva");
    vai_a(984);
    EXPECT_TRUE(opzione("Option1")->isChecked());
    vai_a(1984);
    EXPECT_TRUE(opzione("Option2")->isChecked());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tensione linea modalità 2"));
    EXPECT_EQ(box("tensione_tensione_linea")->text(), QStringLiteral("4"));
    EXPECT_EQ(etichetta("Lab_scatti_tensione_linea")->text(), QStringLiteral("Scatti"));
    EXPECT_EQ(esportate("tensione linea modo 1, tensione linea modo 2").join(u'/').toStdString(),
              "tensione linea modo 1,   1000,3000,3,1,0,2/tensione linea modo 2,   2000,4,1,1");

    // Copies round to 50; another train may use the same position.
    for (const char* risposta : {"1234", "1225", "1275"}) {
        amb.dialoghi.risposte_testo.push_back(QString::fromLatin1(risposta));
        clic("Copia");
    }
    EXPECT_EQ(punti(), QStringList({"1000|3000|3|1|0|2", "1200|4|1|0|100|1", "1250|4|1|0|100|1", "1300|4|1|0|100|1",
                                    "2000|4|1|0|100|1"}));
    // The window shows the last copy: a Modifica edits it, and the view walks to it.
    EXPECT_EQ(box("posizione_oggetto")->text(), QStringLiteral("1300"));
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 1284);
    box("scatti_tensione_linea")->setText(QStringLiteral("3"));
    clic("Modifica");
    EXPECT_EQ(punti()[3], QStringLiteral("1300|4|1|0|100|3"));

    // Delete asks its own question; No keeps the point.
    vai_a(984);
    amb.dialoghi.risposte_si_no = {false, true};
    clic("Elimina");
    EXPECT_EQ(amb.dialoghi.domande.back().testo,
              QStringLiteral("Sei sicuro di voler eliminare questo punto di modifica tensione linea?\r\nPosizione dell'oggetto: 1000"));
    EXPECT_EQ(punti().size(), 5);
    clic("Elimina");
    EXPECT_EQ(punti().size(), 4);
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
}

TEST_F(TensioneLinea, ControlliAllUscitaDalleCaselle)
{
    apri(1000);
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f)) GTEST_SKIP() << "no active window on this platform";
    clic("Nuovo");
    struct Caso {
        const char* casella;
        const char* testo;
        const char* messaggio;  // empty: accepted
        const char* titolo;
        const char* resta;
    } casi[] = {
        {"scatti_tensione_linea", "4", "Valori ammessi 0,1,2,3", "Inserimento scatti tensione linea", ""},
        {"scatti_tensione_linea", "", "", "", "0"},
        {"variazione_tensione_linea", "2", "Valori ammessi 0,1", "Inserimento tipo di variazione tensione", ""},
        {"variazione_tensione_linea", "1", "", "", "1"},
        {"tensione_tensione_linea", "9999", "", "", "9999"},  // checked only by the save
    };
    for (const auto& c : casi) {
        amb.dialoghi.messaggi.clear();
        box(c.casella)->setFocus();
        scrivi(QLatin1String(c.casella), QLatin1String(c.testo));
        QTest::keyClick(box(c.casella), Qt::Key_Tab);
        EXPECT_EQ(box(c.casella)->text(), QLatin1String(c.resta)) << c.casella << " " << c.testo;
        if (*c.messaggio) {
            ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
            EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QLatin1String(c.messaggio));
            EXPECT_EQ(amb.dialoghi.messaggi[0].titolo, QLatin1String(c.titolo));
            EXPECT_EQ(amb.dialoghi.messaggi[0].icona, base::IconaMessaggio::critico);
            EXPECT_TRUE(box(c.casella)->hasFocus());
        } else {
            EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << c.casella;
        }
    }
}

// A point refused for a taken position empties the position box, Salva's and Modifica's alike, and leaves the focus
// where it was, the box taking no typing; the next store, with no position, is refused for it and puts nothing at 0.
TEST_F(TensioneLinea, UnaPosizioneRifiutataSvuotaLaCasella)
{
    for (int a : {1000, 1500})
        amb.archivio.esegui(QStringLiteral("INSERT INTO tensione_linea (id_treno, a, b, c, d, e, f) VALUES (?, ?, 3000, 2, 0, 0, 0)"),
                            {QVariant(static_cast<qint64>(idtreno)), a});
    const QStringList stored{QStringLiteral("1000|3000|2|0|0|0"), QStringLiteral("1500|3000|2|0|0|0")};
    struct Caso {
        const char* comando;
        int vista;  // Salva: a new point at the view's object position, taken; Modifica: the loaded point moved onto 1500
    } casi[] = {{"Salva", 1484}, {"Modifica", 984}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.comando);
        apri(c.vista);
        f->activateWindow();
        const bool attiva = QTest::qWaitForWindowActive(f);
        if (QLatin1String(c.comando) == QLatin1String("Salva")) clic("Nuovo");
        else box("posizione_oggetto")->setText(QStringLiteral("1500"));
        amb.dialoghi.messaggi.clear();
        clic(c.comando);
        EXPECT_EQ(messaggi(), QStringList{QStringLiteral("Il punto di modifica della tensione linea non può essere accettato !")});
        EXPECT_EQ(box("posizione_oggetto")->text(), QString());
        auto* pulsante = f->findChild<QPushButton*>(QLatin1String(c.comando));
        if (attiva) {
            EXPECT_TRUE(pulsante->hasFocus()) << "the focus does not move to the emptied box";
        }
        EXPECT_EQ(punti(), stored);
        amb.dialoghi.messaggi.clear();
        clic(c.comando);
        EXPECT_EQ(messaggi(), QStringList{doppi::intestazione_dati + QStringLiteral("- posizione oggetto\r\n")});
        EXPECT_EQ(punti(), stored) << "nothing at 0";
    }
}
