// The background noise editor driven through its widgets: the boxes and their checks, new, save, modify, delete, copy and the exported line.
#include "editors/driver_events/banco_finestra.h"

#include "editors/sounds/registrazione.h"

using namespace editors;

namespace {

using doppi::intestazione_dati;

class RumoreFondo : public doppi::BancoFinestra {
protected:
    RumoreFondo() : BancoFinestra("Form_rumore_di_fondo") { registra_editori_suoni(); }
    QStringList righe() { return BancoFinestra::righe(401, QStringLiteral("posizione_oggetto, var_1, var_2, var_3")); }
    QStringList esportate() { return BancoFinestra::esportate("rumore fondo"); }
    QLabel* aiuto() { return etichetta("Label5"); }
};

}  // namespace

TEST_F(RumoreFondo, AperturaENuovo)
{
    apri(3040);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Rumore di fondo"));
    EXPECT_EQ(amb.stato.cosa_apro, 401);
    EXPECT_TRUE(box(QStringLiteral("var_1"))->isHidden());
    EXPECT_TRUE(aiuto()->isHidden());
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("3050"));
    EXPECT_EQ(box(QStringLiteral("var_1"))->text(), QStringLiteral("1"));
    EXPECT_EQ(box(QStringLiteral("var_2"))->text(), QStringLiteral("5"));
    EXPECT_EQ(box(QStringLiteral("var_3"))->text(), QStringLiteral("5"));
    EXPECT_EQ(f->focusWidget(), box(QStringLiteral("var_1")));
    EXPECT_FALSE(aiuto()->isHidden());
    EXPECT_TRUE(aiuto()->text().startsWith(QStringLiteral("Definisce un nuovo rumore di fondo.\r\nSono disponibili")));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Lab_var_2"))->text(), QStringLiteral("Incidenza della velocità sul volume del rumore"));
    EXPECT_EQ(box(QStringLiteral("var_1"))->toolTip(), QStringLiteral("Indicare il tipo di rumore da riprodurre (valori ammessi 1,2 o 3)"));
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/rumore_fondo.png"));
    apri(3030);
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("3000"));
}

// The boxes as typed, and the lines of the refusal (empty: saved).
TEST_F(RumoreFondo, ControlliDeiValori)
{
    struct Caso {
        std::array<const char*, 3> valori;
        const char* righe;
    };
    const Caso casi[] = {
        {{"1", "0", "0"}, ""},
        {{"3", "10", "10"}, ""},
        {{"2", "", "5"}, ""},  // an emptied box is stored as 0
        {{"0", "5", "5"}, "- numero del suono (inserire un valore maggiore di 0)\r\n"},
        {{"4", "5", "5"}, "- numero del suono (inserire un valore maggiore di 0)\r\n"},
        {{"", "5", "5"}, "- numero del suono (inserire un valore maggiore di 0)\r\n"},
        {{"1", "11", "5"}, "- incidenza della velocità sul volume (valore massimo 10)\r\n"},
        {{"1", "5", "11"}, "- Incidenza della velocità sulla frequenza (valore massimo 10)\r\n"},
        {{"4", "11", "5"},
         "- numero del suono (inserire un valore maggiore di 0)\r\n- incidenza della velocità sul volume (valore massimo 10)\r\n"},
        {{"0", "11", "5"},
         "- numero del suono (inserire un valore maggiore di 0)\r\n- incidenza della velocità sul volume (valore massimo 10)\r\n"},
    };
    int posizione = 0;
    QStringList salvati;
    for (const Caso& c : casi) {
        posizione += 100;
        apri(posizione);
        amb.dialoghi.messaggi.clear();
        clic("Nuovo");
        for (int i = 0; i < 3; ++i) scrivi(QStringLiteral("var_%1").arg(i + 1), QString::fromLatin1(c.valori[i]));
        clic("Salva");
        const QString attese = QString::fromUtf8(c.righe);
        if (attese.isEmpty()) {
            EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << c.valori[0];
            QStringList v{QString::number(posizione)};
            for (const char* t : c.valori) v << (*t ? QString::fromLatin1(t) : QStringLiteral("0"));
            salvati << v.join(QLatin1Char('|'));
        } else {
            ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u) << c.righe;
            EXPECT_EQ(amb.dialoghi.messaggi[0].testo, intestazione_dati + attese);
            EXPECT_EQ(f->stato_maschera(), QStringLiteral("salva"));
        }
    }
    EXPECT_EQ(righe(), salvati);
}

// Rows into the lines of the "rumore fondo" section, byte for byte, in position order.
TEST_F(RumoreFondo, RigheEsportate)
{
    struct Caso {
        int posizione;
        std::array<int, 3> valori;
        const char* riga;
    };
    const Caso casi[] = {
        {3050, {2, 10, 0}, "rumore fondo,     3050,2,10,0"},
        {0, {1, 5, 5}, "rumore fondo,        0,1,5,5"},
        {150000, {3, 0, 10}, "rumore fondo,   150000,3,0,10"},
    };
    for (const Caso& c : casi) {
        const auto id = amb.aggiungi_oggetto(idtreno, 401, c.posizione, c.valori[0]);
        valori(id, {"var_2", "var_3"}, {c.valori[1], c.valori[2]});
    }
    QStringList attese;
    for (int i : {1, 0, 2}) attese << QString::fromLatin1(casi[i].riga);
    EXPECT_EQ(esportate(), attese);
}

TEST_F(RumoreFondo, NuovoSalvaModificaCopiaElimina)
{
    apri(1262);
    clic("Nuovo");
    scrivi(QStringLiteral("var_1"), QStringLiteral("2"));
    scrivi(QStringLiteral("var_3"), QStringLiteral("-8"));  // the sign does not reach the box
    clic("Salva");
    ASSERT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), QStringList{"1250|2|5|8"});
    EXPECT_EQ(esportate(), QStringList{"rumore fondo,     1250,2,5,8"});
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 1246);

    f->menu_salva();
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("La posizione dell' oggetto non può essere accettata !"));
    amb.dialoghi.messaggi.clear();

    scrivi(QStringLiteral("var_2"), QStringLiteral("9"));
    clic("Modifica");
    EXPECT_EQ(righe(), QStringList{"1250|2|9|8"});

    // Copies land on the nearest multiple of 50, halves on the even one.
    for (const char* risposta : {"1280", "75", "25"}) {
        amb.dialoghi.risposte_testo = {QString::fromLatin1(risposta)};
        clic("Copia");
    }
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), (QStringList{"0|2|9|8", "100|2|9|8", "1250|2|9|8", "1300|2|9|8"}));
    amb.dialoghi.risposte_testo = {QStringLiteral("-1000")};
    clic("Copia");
    EXPECT_EQ(amb.dialoghi.messaggi.size(), 1u) << "a negative position is refused";
    EXPECT_EQ(righe().size(), 4);
    amb.dialoghi.messaggi.clear();

    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe(), (QStringList{"0|2|9|8", "100|2|9|8", "1300|2|9|8"}));
    EXPECT_TRUE(aiuto()->isHidden());
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    EXPECT_EQ(esportate().size(), 3);
}
