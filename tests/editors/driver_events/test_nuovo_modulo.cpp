// The new-document editor driven through its widgets: the 50 m placement, the boxes and their checks, new, save,
// modify, copy, delete and the exported line.
#include "editors/driver_events/banco_finestra.h"

#include "editors/driver_events/registrazione.h"

#include <array>

using namespace editors;

namespace {

class NuovoModulo : public doppi::BancoFinestra {
protected:
    NuovoModulo() : BancoFinestra("Form_nuovo_modulo") { registra_editori_eventi_macchinista(); }
    QStringList righe() { return BancoFinestra::righe(306, QStringLiteral("posizione_oggetto, var_1, var_2, var_3, var_4, var_5")); }
    QStringList esportate() { return BancoFinestra::esportate("nuovo modulo"); }
    QLabel* aiuto() { return etichetta("Label5"); }
};

}  // namespace

TEST_F(NuovoModulo, AperturaENuovo)
{
    apri(988);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Consegna nuovo modulo"));
    EXPECT_EQ(amb.stato.cosa_apro, 306);
    EXPECT_TRUE(aiuto()->isHidden());
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1000"));
    const QStringList attesi{"1", "0", "0", "0", "0"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(box(QStringLiteral("var_%1").arg(i + 1))->text(), attesi[i]) << i;
    EXPECT_FALSE(aiuto()->isHidden());
    EXPECT_TRUE(aiuto()->text().contains(QStringLiteral("ad esempio:\r\nLivorno_Firenze_3124_m40 n4 consegnarit 2.bmp \r\nSe manca")));
    EXPECT_EQ(etichetta("Lab_var_5")->text(), QStringLiteral("Ritardo consegna in secondi (se=0 tempo casuale fra 10 e 120s)"));
    f->show();
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/nuovo_modulo.png"));
    // 12 m before a multiple of 50 to 37 m after it give that multiple.
    for (auto [vista, oggetto] : {std::pair{987, "950"}, std::pair{1037, "1000"}}) {
        box(QStringLiteral("posizione"))->setText(QString::number(vista));
        clic("Nuovo");
        EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QLatin1String(oggetto)) << vista;
    }
}

TEST_F(NuovoModulo, ControlliDeiValori)
{
    const CasoCinqueValori casi[] = {
        {{"1", "0", "0", "300", "500"}, ""},
        {{"2", "99", "1", "0", "0"}, ""},
        {{"", "0", "0", "0", "0"}, "- numero del nuovo modulo (inserire un valore di maggiore di 0)\r\n"},
        {{"1", "0", "2", "0", "0"}, "- consenso per superare un segnale chiuso (valori ammessi 0 o 1)\r\n"},
        {{"1", "0", "0", "301", "501"}, "- altezza finestra (valore massimo 300)\r\n- ritardo consegna (valore massimo 500)\r\n"},
        {{"0", "5", "3", "400", "600"},
         "- numero del nuovo modulo (inserire un valore di maggiore di 0)\r\n"
         "- consenso per superare un segnale chiuso (valori ammessi 0 o 1)\r\n- altezza finestra (valore massimo 300)\r\n"
         "- ritardo consegna (valore massimo 500)\r\n"},
        // The compiled delivery holds both numbers in 16 bits.
        {{"32768", "0", "0", "0", "0"},
         "- Numero del nuovo modulo (valori maggiori di 0): il valore non deve superare 32767\r\n"},
        {{"1", "40000", "0", "0", "0"},
         "- Numero dell'eventuale messaggio (se=0 nessun messaggio): il valore non deve superare 32767\r\n"},
    };
    // Each view 12 m before the case's multiple of 100: the object stands at that multiple.
    QStringList salvati;
    for (std::size_t k : controlla_cinque_valori(casi, 88)) {
        QStringList v{QString::number(100 * (k + 1))};
        for (const char* t : casi[k].valori) v << QString::fromLatin1(t);
        salvati << v.join(QLatin1Char('|'));
    }
    EXPECT_EQ(righe(), salvati);
}

TEST_F(NuovoModulo, NuovoSalvaModificaCopiaEliminaERigheEsportate)
{
    apri(996);
    clic("Nuovo");
    scrivi(QStringLiteral("var_1"), QStringLiteral("2"));
    scrivi(QStringLiteral("var_4"), QStringLiteral("120"));
    scrivi(QStringLiteral("var_5"), QStringLiteral("500"));
    clic("Salva");
    ASSERT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), QStringList{"1000|2|0|0|120|500"});
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 996);
    f->menu_salva();
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("La posizione dell' oggetto non può essere accettata !")});
    amb.dialoghi.messaggi.clear();
    scrivi(QStringLiteral("var_3"), QStringLiteral("1"));
    clic("Modifica");
    amb.dialoghi.risposte_testo = {QStringLiteral("3456")};
    clic("Copia");
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), (QStringList{"1000|2|0|1|120|500", "3450|2|0|1|120|500"}));
    EXPECT_EQ(esportate(), (QStringList{"nuovo modulo,     1000,2,0,1, 120,500", "nuovo modulo,     3450,2,0,1, 120,500"}));
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe(), QStringList{"3450|2|0|1|120|500"});
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    EXPECT_TRUE(aiuto()->isHidden());
}
