// The train-ahead settings editor driven through its widgets: its three modes, their checks, the stored mark,
// new, save, modify, copy, delete and the exported lines.
#include "editors/driver_events/banco_finestra.h"

#include "editors/train_ahead/registrazione.h"

#include <QRadioButton>

using namespace editors;

namespace {

using doppi::intestazione_dati;

class Impostazioni : public doppi::BancoFinestra {
protected:
    Impostazioni() : BancoFinestra("Form_treno_avanti_impostazioni") { registra_editori_treno_avanti(); }
    QStringList righe() { return BancoFinestra::righe(311, QStringLiteral("posizione_oggetto, var_1, var_2, var_3, var_4, var_5")); }
    QStringList esportate() { return BancoFinestra::esportate("treno avanti caratteristiche sta, fer, vel"); }
    void modo(const char* opzione) { QTest::mouseClick(f->findChild<QRadioButton*>(QLatin1String(opzione)), Qt::LeftButton); }
    QString testo(const char* nome) { return box(QLatin1String(nome))->text(); }
    bool visibile(const char* nome) { return !box(QLatin1String(nome))->isHidden(); }
};

}  // namespace

TEST_F(Impostazioni, ModiEPredefiniti)
{
    apri(988);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Treno avanti (impostazioni)"));
    EXPECT_EQ(amb.stato.cosa_apro, 311);
    clic("Nuovo");
    EXPECT_EQ(testo("posizione_oggetto"), QStringLiteral("1000"));
    EXPECT_TRUE(f->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
    EXPECT_EQ(f->findChild<QRadioButton*>(QStringLiteral("Option3"))->text(), QStringLiteral("Nuovo valore di velocità massima."));
    EXPECT_TRUE(visibile("var_1") && visibile("var_2") && visibile("var_3"));
    EXPECT_FALSE(visibile("var_4") || visibile("var_5"));
    EXPECT_EQ(etichetta("Lab_var_2")->text(), QStringLiteral("Tempo di fermata massimo in stazione (in secondi). Se = 0 transito "));
    EXPECT_TRUE(etichetta("Label5")->text().endsWith(QStringLiteral("\r\nConsultare il manuale per le necessarie informazioni.")));
    f->show();
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/treno_avanti_impostazioni.png"));

    scrivi(QStringLiteral("var_1"), QStringLiteral("80"));
    modo("Option3");
    EXPECT_EQ(testo("var_1"), QStringLiteral("50"));
    EXPECT_FALSE(visibile("var_2") || visibile("var_3"));
    EXPECT_EQ(etichetta("Lab_var_1")->text(), QStringLiteral("Nuovo valore di velocità massima in Km/h"));
    modo("Option2");
    EXPECT_TRUE(visibile("var_2"));
    EXPECT_FALSE(visibile("var_3"));
    EXPECT_EQ(box(QStringLiteral("var_1"))->toolTip().right(1), QStringLiteral("\""));
    modo("Option1");
    EXPECT_EQ((QStringList{testo("var_1"), testo("var_2"), testo("var_3")}), (QStringList{"20", "50", "0"}));
}

// Per mode, typed values into the lines of the refusal; accepted ones are stored with the mode's mark.
TEST_F(Impostazioni, ControlliPerModo)
{
    struct Caso {
        const char* opzione;
        QStringList valori;  // var_1, var_2, var_3 as far as the mode shows them
        const char* righe;
    };
    const Caso casi[] = {
        {"Option1", {"0", "0", "3"}, ""},
        {"Option1", {"60", "30", "1"}, ""},  // a minimum above the maximum is the author's choice
        {"Option1", {"20000", "20000", "5"},
         "- tempo di fermata minimo in stazione (valore massimo 10000 secondi)\r\n"
         "- tempo di fermata massimo in stazione (valore massimo 10000 secondi)\r\n"
         "- percorso in stazione: corretto tracciato o percorso deviato (valori ammessi 0,1,2 o 3 )\r\n"},
        {"Option2", {"10000", "1"}, ""},
        {"Option2", {"0", "10001"},
         "- tempo di fermata minimo in linea (valori ammessi da 1 a 10000 secondi)\r\n"
         "- tempo di fermata massimo in linea (valore ammessi da 1 a 10000 secondi)\r\n"},
        {"Option3", {"500"}, ""},
        {"Option3", {"2"}, ""},
        {"Option3", {"0"}, "- velocità massima (valori ammessi da 1 a 500)\r\n"},
        {"Option3", {"501"}, "- velocità massima (valori ammessi da 1 a 500)\r\n"},
    };
    int posizione = 0;
    QStringList salvati;
    for (const Caso& c : casi) {
        posizione += 100;
        apri(posizione - 12);
        amb.dialoghi.messaggi.clear();
        clic("Nuovo");
        modo(c.opzione);
        for (qsizetype i = 0; i < c.valori.size(); ++i) scrivi(QStringLiteral("var_%1").arg(i + 1), c.valori[i]);
        clic("Salva");
        const QString attese = QString::fromUtf8(c.righe);
        if (attese.isEmpty()) {
            EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
            QStringList v = c.valori;
            // Boxes the mode does not show keep their defaults.
            const QStringList predefiniti{"20", "50", "0"};
            while (v.size() < 3) v << predefiniti[v.size()];
            if (QLatin1String(c.opzione) == QLatin1String("Option3")) v[1] = QStringLiteral("50");
            salvati << QString::number(posizione) + QLatin1Char('|') + v.join(QLatin1Char('|')) + QLatin1String("|0|") +
                           QString(QLatin1Char(c.opzione[6]));
        } else {
            ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u) << c.opzione;
            EXPECT_EQ(amb.dialoghi.messaggi[0].testo, intestazione_dati + attese);
        }
    }
    EXPECT_EQ(righe(), salvati);
}

TEST_F(Impostazioni, RigheEsportateECaricamentoDelModo)
{
    struct Caso {
        int posizione;
        std::vector<QVariant> valori;  // var_1 .. var_5
    };
    const Caso casi[] = {
        {1000, {20, 50, 2, 0, 1}},
        {1500, {30, 60, 0, 0, 2}},
        {2000, {80, 50, 0, 0, 3}},
        {2500, {10, 10, 0, 9, 7}},  // no mode: no line
    };
    for (const Caso& c : casi) {
        const auto id = amb.aggiungi_oggetto(idtreno, 311, c.posizione, c.valori[0].toInt());
        valori(id, {"var_2", "var_3", "var_4", "var_5"}, std::vector<QVariant>(c.valori.begin() + 1, c.valori.end()));
    }
    EXPECT_EQ(esportate(), (QStringList{"treno avanti caratteristiche sta,     1000,20,50,2",
                                        "treno avanti caratteristiche fer,     1500,30,60",
                                        "treno avanti caratteristiche vel,     2000,80"}));
    // A row opens in its own mode with its own values; one without a mode opens as a station and is stored so.
    apri(1996);
    ASSERT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    EXPECT_TRUE(f->findChild<QRadioButton*>(QStringLiteral("Option3"))->isChecked());
    EXPECT_EQ(testo("var_1"), QStringLiteral("80"));
    box(QStringLiteral("posizione"))->setText(QStringLiteral("2496"));
    EXPECT_TRUE(f->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
    EXPECT_EQ(testo("var_1"), QStringLiteral("10"));
    clic("Modifica");
    EXPECT_EQ(righe().last(), QStringLiteral("2500|10|10|0|9|1")) << "the hidden var_4 keeps its value";

    amb.dialoghi.risposte_testo = {QStringLiteral("3000")};
    clic("Copia");
    EXPECT_EQ(righe().last(), QStringLiteral("3000|10|10|0|9|1"));
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe().size(), 4);
}
