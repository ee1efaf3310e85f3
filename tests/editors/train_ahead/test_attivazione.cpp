// The train-ahead activation editor driven through its widgets: its two modes, their defaults and checks, the
// stored mode, new, save, modify, copy, delete and the exported lines.
#include "editors/driver_events/banco_finestra.h"

#include "editors/train_ahead/registrazione.h"

#include <QRadioButton>

using namespace editors;

namespace {

using doppi::intestazione_dati;

class Attivazione : public doppi::BancoFinestra {
protected:
    Attivazione() : BancoFinestra("Form_treno_avanti_attivazione") { registra_editori_treno_avanti(); }
    QStringList righe()
    {
        return BancoFinestra::righe(310, QStringLiteral("posizione_oggetto, var_1, var_2, var_3, var_4, var_5, var_6, var_7, var_8, var_9"));
    }
    QStringList esportate() { return BancoFinestra::esportate("treno avanti modo 1, treno avanti modo 2"); }
    void modo(const char* opzione) { QTest::mouseClick(f->findChild<QRadioButton*>(QLatin1String(opzione)), Qt::LeftButton); }
    QStringList testi(int da, int a)
    {
        QStringList t;
        for (int i = da; i <= a; ++i) t << box(QStringLiteral("var_%1").arg(i))->text();
        return t;
    }
    bool visibile(int i) { return !box(QStringLiteral("var_%1").arg(i))->isHidden(); }
};

}  // namespace

TEST_F(Attivazione, ModiEPredefiniti)
{
    apri(990);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Treno avanti (attivazione)"));
    EXPECT_EQ(amb.stato.cosa_apro, 310);
    EXPECT_TRUE(visibile(1) == false);
    EXPECT_FALSE(etichetta("Label5")->isHidden()) << "the help stays visible";
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1000"));
    EXPECT_EQ(testi(1, 5), (QStringList{" 10950", "4000", "80", "5", "0"}));
    EXPECT_TRUE(f->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
    EXPECT_TRUE(visibile(5));
    EXPECT_FALSE(visibile(6) || visibile(9));
    EXPECT_EQ(etichetta("Lab_var_1")->text(), QStringLiteral("Posizione termine 'Treno avanti'"));
    f->show();
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/treno_avanti_attivazione.png"));
    modo("Option2");
    EXPECT_EQ(testi(2, 8), (QStringList{"5000", "0", "0", "0", "80", "5", "0"}));
    EXPECT_TRUE(visibile(6) && visibile(8));
    EXPECT_EQ(etichetta("Lab_var_7")->text(), QStringLiteral("Accelerazione e frenata(valori da 0 a 10)"));
    EXPECT_EQ(etichetta("Lab_var_2")->text(), QStringLiteral("Distanza limite in metri che impedisce la partenza "));
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/treno_avanti_attivazione_2.png"));
    modo("Option1");
    EXPECT_EQ(testi(2, 5), (QStringList{"4000", "80", "5", "0"}));
    EXPECT_FALSE(visibile(6));
    EXPECT_EQ(testi(1, 1), QStringList{" 10950"}) << "a mode choice leaves the end position";
}

TEST_F(Attivazione, ControlliPerModo)
{
    struct Caso {
        const char* opzione;
        QStringList valori;  // var_1 ..
        const char* righe;
    };
    const Caso casi[] = {
        {"Option1", {"2000", "1000", "1", "10", "1"}, ""},
        {"Option1", {"3276700", "50000", "500", "0", "0"}, ""},
        {"Option1", {"1999", "999", "0", "11", "2"},
         "- posizione termine 'Treno avanti' (valore minimo 2000)\r\n- distanza partenza (valori ammessi da 1000 a 50000)\r\n"
         "- velocità massima (valori ammessi da 1 a 500)\r\n- accelerazione e frenata (valori ammessi da 0 a 10)\r\n"
         "- rallentamenti (valori ammessi 0 o 1)\r\n"},
        {"Option1", {"12000", "50001", "501", "5", "0", "900", "99", "7"},
         "- distanza partenza (valori ammessi da 1000 a 50000)\r\n- velocità massima (valori ammessi da 1 a 500)\r\n"},
        {"Option2", {"12000", "10099", "23", "59", "59", "500", "10", "1"}, ""},
        {"Option2", {"12000", "550", "", "0", "0", "1", "0", "0"}, ""},
        {"Option2", {"12000", "499", "24", "60", "60", "0", "11", "2"},
         "- Limite partenza (valori ammessi da 500 a 10000)\r\n"
         "- Orario partenza del 'Treno avanti' (ore) (valori ammessi da 0 a 23)\r\n"
         "- Orario partenza del 'Treno avanti' (minuti) (valori ammessi da 0 a 59)\r\n"
         "- Orario partenza del 'Treno avanti' (secondi) (valori ammessi da 0 a 59)\r\n"
         "- velocità massima (valori ammessi da 1 a 500)\r\n- accelerazione e frenata (valori ammessi da 0 a 10)\r\n"
         "- rallentamenti (valori ammessi 0 o 1)\r\n"},
        // The end position goes in hundreds of metres into 16 bits of the compiled cell.
        {"Option1", {"3276800", "4000", "80", "5", "0"},
         "- Posizione termine 'Treno avanti': il valore non deve superare 3276700\r\n"},
    };
    int posizione = 0;
    for (const Caso& c : casi) {
        posizione += 1000;
        apri(posizione);
        amb.dialoghi.messaggi.clear();
        clic("Nuovo");
        modo(c.opzione);
        for (qsizetype i = 0; i < c.valori.size(); ++i) scrivi(QStringLiteral("var_%1").arg(i + 1), c.valori[i]);
        clic("Salva");
        const QString attese = QString::fromUtf8(c.righe);
        if (attese.isEmpty()) {
            EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u) << c.valori.join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(amb.dialoghi.messaggi[0].testo.toStdString(), (intestazione_dati + attese).toStdString());
        }
    }
    const QStringList r = righe();
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0], QStringLiteral("1000|2000|1000|1|10|1|0|0|0|1"));
    EXPECT_EQ(r[2], QStringLiteral("5000|12000|10000|23|59|59|500|10|1|2")) << "the limit rounded down to 100 m";
    EXPECT_EQ(r[3], QStringLiteral("6000|12000|500|0|0|0|1|0|0|2"));
}

// A limit set into its box is read as every typed number before it goes down to its hundreds: "1.549,5" is 1549.5,
// so 1500, not the 1.549 that would go down to 0.
TEST_F(Attivazione, UnLimiteImpostatoSiLeggeComeOgniNumeroPrimaDellArrotondamento)
{
    apri(1000);
    amb.dialoghi.messaggi.clear();
    clic("Nuovo");
    modo("Option2");
    const QStringList valori{"12000", "", "23", "59", "59", "500", "10", "1"};
    for (qsizetype i = 0; i < valori.size(); ++i) scrivi(QStringLiteral("var_%1").arg(i + 1), valori[i]);
    box(QStringLiteral("var_2"))->setText(QStringLiteral("1.549,5"));
    clic("Salva");
    EXPECT_EQ(amb.dialoghi.testi(), QStringList());
    EXPECT_EQ(righe(), QStringList{"1000|12000|1500|23|59|59|500|10|1|2"});
}

TEST_F(Attivazione, RigheEsportateECaricamentoDelModo)
{
    apri(986);
    clic("Nuovo");
    scrivi(QStringLiteral("var_1"), QStringLiteral("12000"));
    clic("Salva");
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 986);
    apri(1986);
    clic("Nuovo");
    modo("Option2");
    const QStringList orario{"12000", "5000", "8", "30", "0", "80", "5", "0"};
    for (qsizetype i = 0; i < orario.size(); ++i) scrivi(QStringLiteral("var_%1").arg(i + 1), orario[i]);
    clic("Salva");
    ASSERT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    // The line writes the time mode's limit in hundreds of metres, rounded down, as the compile reads it.
    EXPECT_EQ(esportate().join(QLatin1Char('|')).toStdString(),
              "treno avanti modo 1,     1000,12000,4000,80, 5,0|treno avanti modo 2,     2000,12000,50,8, 30,0,80, 5,0");
    // Each row comes back in its own mode with its own values.
    apri(986);
    EXPECT_TRUE(f->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
    box(QStringLiteral("posizione"))->setText(QStringLiteral("1986"));
    EXPECT_TRUE(f->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());
    EXPECT_EQ(testi(1, 8), orario);
    scrivi(QStringLiteral("var_3"), QStringLiteral("9"));
    clic("Modifica");
    amb.dialoghi.risposte_testo = {QStringLiteral("3010")};
    clic("Copia");
    EXPECT_EQ(righe(), (QStringList{"1000|12000|4000|80|5|0|0|0|0|1", "2000|12000|5000|9|30|0|80|5|0|2",
                                    "3000|12000|5000|9|30|0|80|5|0|2"}));
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe().size(), 2);
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
}
