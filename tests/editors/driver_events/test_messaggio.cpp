// The message editor driven through its widgets: the boxes and their checks, new, save, modify, delete, copy and the exported line.
#include "editors/driver_events/banco_finestra.h"

#include "editors/driver_events/registrazione.h"

using namespace editors;

namespace {

class Messaggio : public doppi::BancoFinestra {
protected:
    Messaggio() : BancoFinestra("Form_messaggio") { registra_editori_eventi_macchinista(); }
    QStringList righe() { return BancoFinestra::righe(305, QStringLiteral("posizione_oggetto, var_1, var_2, var_3, var_4, var_5")); }
    QStringList esportate() { return BancoFinestra::esportate("messaggio"); }
};

}  // namespace

TEST_F(Messaggio, AperturaENuovo)
{
    apri(990);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Messaggio"));
    EXPECT_EQ(amb.stato.cosa_apro, 305);
    // No message at the view: boxes, labels and help are out of sight.
    EXPECT_TRUE(box(QStringLiteral("var_1"))->isHidden());
    EXPECT_TRUE(f->findChild<QLabel*>(QStringLiteral("Label5"))->isHidden());
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1000"));
    const QStringList attesi{"1", "0", "0", "0", "0"};
    for (int i = 0; i < 5; ++i) {
        const QString nome = QStringLiteral("var_%1").arg(i + 1);
        EXPECT_EQ(box(nome)->text(), attesi[i]) << i;
        EXPECT_FALSE(box(nome)->isHidden());
    }
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("salva"));
    auto* aiuto = f->findChild<QLabel*>(QStringLiteral("Label5"));
    EXPECT_FALSE(aiuto->isHidden());
    EXPECT_TRUE(aiuto->text().contains(QStringLiteral("Livorno_Firenze_3124_messaggio3.txt ecc.\r\nI files possono")));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Lab_var_4"))->text(), QStringLiteral("Altezza finestra messaggio in pixel"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Lab_posizione_oggetto"))->text(), QStringLiteral("Posizione messaggio"));
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/messaggio.png"));
    // A view at 27 m rounds to 0, at 28 m to 50.
    apri(27);
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("0"));
    apri(28);
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("50"));
}

// The boxes as typed, and the lines of the refusal (empty: saved).
TEST_F(Messaggio, ControlliDeiValori)
{
    const CasoCinqueValori casi[] = {
        {{"1", "2", "1", "300", "500"}, ""},
        {{"32767", "0", "0", "0", "0"}, ""},
        {{"", "0", "0", "0", "0"}, "- numero del messaggio (inserire un valore di maggiore di 0)\r\n"},
        {{"1", "3", "0", "0", "0"}, "- opzioni di visualizzazione (valori ammessi 0,1 o 2)\r\n"},
        {{"1", "0", "2", "0", "0"}, "- pausa (valori ammessi 0 o 1)\r\n"},
        {{"1", "0", "0", "301", "0"}, "- altezza finestra (valore massimo 300)\r\n"},
        {{"1", "0", "0", "0", "501"}, "- durata visualizzazione messaggio (valore massimo 500)\r\n"},
        // Beyond the compiled 16-bit field the number is refused, not wrapped.
        {{"32768", "0", "0", "0", "0"}, "- Numero del messaggio: il valore non deve superare 32767\r\n"},
        {{"0", "3", "2", "301", "501"},
         "- numero del messaggio (inserire un valore di maggiore di 0)\r\n- opzioni di visualizzazione (valori ammessi 0,1 o 2)\r\n"
         "- pausa (valori ammessi 0 o 1)\r\n- altezza finestra (valore massimo 300)\r\n"
         "- durata visualizzazione messaggio (valore massimo 500)\r\n"},
    };
    const auto salvati = controlla_cinque_valori(casi, 100);
    EXPECT_EQ(salvati.size(), 2u);
    EXPECT_EQ(righe().size(), static_cast<qsizetype>(salvati.size()));
    // An emptied number box reads "0" after the refusal.
    apri(5000);
    clic("Nuovo");
    box(QStringLiteral("var_1"))->clear();
    clic("Salva");
    EXPECT_EQ(box(QStringLiteral("var_1"))->text(), QStringLiteral("0"));
}

// Rows into the lines of the "messaggio" section, byte for byte.
TEST_F(Messaggio, RigheEsportate)
{
    struct Caso {
        int posizione;
        std::array<int, 5> valori;
        const char* riga;
    };
    const Caso casi[] = {
        {12000, {2, 0, 0, 0, 0}, "messaggio,    12000,2,0,0, 0,0"},
        {50, {1, 1, 1, 300, 500}, "messaggio,       50,1,1,1, 300,500"},
        {123456, {7, 2, 0, 75, 60}, "messaggio,   123456,7,2,0, 75,60"},
    };
    QStringList attese;
    for (const Caso& c : casi) {
        const auto id = amb.aggiungi_oggetto(idtreno, 305, c.posizione, c.valori[0]);
        valori(id, {"var_2", "var_3", "var_4", "var_5"}, {c.valori[1], c.valori[2], c.valori[3], c.valori[4]});
    }
    for (int i : {1, 0, 2}) attese << QString::fromLatin1(casi[i].riga);
    EXPECT_EQ(esportate(), attese);
}

TEST_F(Messaggio, NuovoSalvaModificaCopiaElimina)
{
    apri(990);
    clic("Nuovo");
    scrivi(QStringLiteral("var_1"), QStringLiteral("2"));
    scrivi(QStringLiteral("var_4"), QStringLiteral("1x20"));  // the letter does not reach the box
    clic("Salva");
    ASSERT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), QStringList{"1000|2|0|0|120|0"});
    EXPECT_EQ(esportate(), QStringList{"messaggio,     1000,2,0,0, 120,0"});
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 986) << "the message position - 14";
    EXPECT_EQ(amb.esportazione.treno, 1);

    // A second message at the same position is refused.
    f->menu_salva();
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("La posizione dell' oggetto non può essere accettata !"));
    amb.dialoghi.messaggi.clear();

    scrivi(QStringLiteral("var_2"), QStringLiteral("1"));
    clic("Modifica");
    EXPECT_EQ(righe(), QStringList{"1000|2|1|0|120|0"});

    amb.dialoghi.risposte_testo = {QStringLiteral("1234")};
    clic("Copia");
    EXPECT_TRUE(amb.dialoghi.messaggi.empty());
    EXPECT_EQ(righe(), (QStringList{"1000|2|1|0|120|0", "1250|2|1|0|120|0"}));
    // A negative destination is refused before anything is written.
    amb.dialoghi.risposte_testo = {QStringLiteral("-500")};
    clic("Copia");
    EXPECT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(righe().size(), 2);
    amb.dialoghi.messaggi.clear();

    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe(), QStringList{"1250|2|1|0|120|0"});
    EXPECT_TRUE(box(QStringLiteral("var_1"))->isHidden());
    EXPECT_TRUE(f->findChild<QLabel*>(QStringLiteral("Label5"))->isHidden());
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    EXPECT_EQ(esportate(), QStringList{"messaggio,     1250,2,1,0, 120,0"});

    // Another train's message and another kind stay out of this window and its queries.
    const auto altro = amb.aggiungi_treno(QStringLiteral("9999"), 1);
    amb.aggiungi_oggetto(altro, 305, 2000, 4);
    amb.aggiungi_oggetto(idtreno, 306, 2000, 4);
    apri(1986);
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
}
