// The coupling editor driven through its widgets: its fourteen boxes and their checks, new, save, modify, copy,
// delete and the exported line.
#include "editors/driver_events/banco_finestra.h"

#include "editors/train_ahead/registrazione.h"

using namespace editors;

namespace {

using doppi::intestazione_dati;
const QStringList validi{"0", "5", "12", "3", "4", "120", "120", "120", "40", "40", "40", "0", "2", "5"};

class Aggancio : public doppi::BancoFinestra {
protected:
    Aggancio() : BancoFinestra("Form_aggancio") { registra_editori_treno_avanti(); }
    QStringList righe()
    {
        QStringList c{QStringLiteral("posizione_oggetto")};
        for (int i = 1; i <= 14; ++i) c << QStringLiteral("var_%1").arg(i);
        return BancoFinestra::righe(313, c.join(QStringLiteral(", ")));
    }
    void riempi(const QStringList& v)
    {
        for (qsizetype i = 0; i < v.size(); ++i) scrivi(QStringLiteral("var_%1").arg(i + 1), v[i]);
    }
};

}  // namespace

TEST_F(Aggancio, AperturaENuovo)
{
    apri(1037);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Aggancio"));
    EXPECT_EQ(amb.stato.cosa_apro, 313);
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1000"));
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(box(QStringLiteral("var_%1").arg(i))->text(), QStringLiteral("0")) << i;
    EXPECT_EQ(f->focusWidget(), box(QStringLiteral("var_1")));
    EXPECT_EQ(etichetta("lab_var_7")->text(), QStringLiteral("Colore verde pareti da 0 a 255"));
    EXPECT_EQ(etichetta("Lab_posizione_oggetto")->text(), QStringLiteral("Posizione Aggancio"));
    f->show();
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/aggancio.png"));
    // The defaults alone are refused on the picture and the stretching mode.
    clic("Salva");
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{intestazione_dati + QStringLiteral("- numero dell'immagine dell'aggancio (valori ammessi da 1 a 39)\r\n"
                                                                         "- modo di ridimensionamento (valori ammessi 3,4)\r\n")});
}

TEST_F(Aggancio, ControlliDeiValori)
{
    struct Caso {
        int casella;      // 1..14: the box given `valore` over the valid set
        const char* valore;
        const char* riga;  // empty: accepted
    };
    const Caso casi[] = {
        {3, "1", ""}, {3, "39", ""}, {3, "0", "- numero dell'immagine dell'aggancio (valori ammessi da 1 a 39)"},
        {3, "40", "- numero dell'immagine dell'aggancio (valori ammessi da 1 a 39)"},
        {5, "3", ""}, {5, "2", "- modo di ridimensionamento (valori ammessi 3,4)"}, {5, "5", "- modo di ridimensionamento (valori ammessi 3,4)"},
        {2, "10", ""}, {2, "11", "- quantità di aria nei rotabili (valori ammessi da 0 a 10)"},
        {13, "6", ""}, {14, "7", "- parete laterale rotabile punto alto (valori ammessi da 0 a 6)"},
        {6, "255", ""}, {11, "256", "- colore bordo blù pareti (valori ammessi da 0 a 255)"},
        {1, "2", "- tipo di aggancio (valori ammessi 0,1)"}, {12, "2", "- viaggiatori nel treno da agganciare (valori ammessi 0,1)"},
        {4, "", ""}, {4, "40000", ""},
    };
    int posizione = 0;
    int salvati = 0;
    for (const Caso& c : casi) {
        posizione += 100;
        apri(posizione);
        amb.dialoghi.messaggi.clear();
        clic("Nuovo");
        QStringList v = validi;
        v[c.casella - 1] = QString::fromLatin1(c.valore);
        riempi(v);
        clic("Salva");
        const QString riga = QString::fromUtf8(c.riga);
        if (riga.isEmpty()) {
            EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << c.casella << " " << c.valore;
            ++salvati;
        } else {
            EXPECT_EQ(amb.dialoghi.testi(), QStringList{intestazione_dati + riga + QStringLiteral("\r\n")}) << c.casella << " " << c.valore;
        }
    }
    EXPECT_EQ(righe().size(), salvati);
    EXPECT_TRUE(righe().contains(QStringLiteral("1600|0|5|12|0|4|120|120|120|40|40|40|0|2|5"))) << "an emptied box is stored as 0";
}

TEST_F(Aggancio, NuovoSalvaModificaCopiaEliminaERigaEsportata)
{
    apri(996);
    clic("Nuovo");
    riempi(validi);
    clic("Salva");
    ASSERT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 996);
    EXPECT_EQ(BancoFinestra::esportate("aggancio"),
              QStringList{"aggancio,     1000,0,5,12, 3,4,120, 120,120,40, 40,40,0, 2,5"});
    scrivi(QStringLiteral("var_4"), QStringLiteral("6"));
    clic("Modifica");
    for (const char* risposta : {"1075", "1025"}) {
        amb.dialoghi.risposte_testo = {QString::fromLatin1(risposta)};
        clic("Copia");
    }
    // 1075 lands at 1100; 1025 rounds to 1000, which is taken.
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("La posizione dell' oggetto non può essere accettata !")});
    EXPECT_EQ(righe(), (QStringList{"1000|0|5|12|6|4|120|120|120|40|40|40|0|2|5", "1100|0|5|12|6|4|120|120|120|40|40|40|0|2|5"}));
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe().size(), 1);
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
}
