// The picture editor driven through its widgets: the picture exactly the look-ahead ahead of the view, its defaults and
// checks, the two offsets, the move to the metre, the preview's preparation and the exported line.
#include "editors/appearance/banco_aspetto.h"

#include <QSpinBox>

using namespace editors;
using doppi::intestazione_dati;

namespace {

class Immagini : public doppi::BancoAspetto {
protected:
    Immagini() : BancoAspetto("Form_immagini", 304) {}
    QLineEdit* distanza() { return box(QStringLiteral("Text2")); }
};

QStringList valori_immagine()
{
    QStringList v;
    for (int i = 1; i <= 12; ++i) v << QStringLiteral("var_%1").arg(i);
    return v;
}

}  // namespace

TEST_F(Immagini, SoloLImmagineAllaDistanzaEsatta)
{
    apri(1000);
    EXPECT_FALSE(distanza()->isHidden());
    EXPECT_EQ(distanza()->text(), QStringLiteral("20"));
    EXPECT_TRUE(etichetta("Label7")->text().contains(QStringLiteral("si trova esattamente 20 metri più avanti")));
    f->menu_nuovo();
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1020"));
    EXPECT_TRUE(distanza()->isHidden());
    const QStringList predefiniti{"1", "0", "0", "0", "200", "4", "4", "0", "0", "0", "0", "5"};
    QStringList mostrati;
    for (const QString& nome : valori_immagine()) mostrati << box(nome)->text();
    EXPECT_EQ(mostrati, predefiniti);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lab_var_7"))->text(), QStringLiteral("Modo di ridimensionamento"));
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/immagini.png"));
    amb.anteprima.primi_disegni.clear();
    clic("Salva");
    ASSERT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 1000) << "the view stays where it looks from";
    f->Timer1_Timer();
    EXPECT_EQ(amb.anteprima.primi_disegni, std::vector<int>{1});
    EXPECT_EQ(esportate("disegna immagine"), QStringList{"disegna immagine,     1020,1,0,0, 0,200,4, 4,0,0, 0,0,5"});

    // A picture a metre nearer is another one: no tolerance.
    f->posizione()->setText(QStringLiteral("1001"));
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    f->menu_nuovo();
    clic("Salva");
    f->posizione()->setText(QStringLiteral("1000"));
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1020"));
    // The look-ahead is held between 2 and 500 at the next position change, and finds the picture 30 m ahead.
    f->posizione()->setText(QStringLiteral("3000"));
    for (const auto& [scritta, tenuta] : {std::pair{"1", "2"}, {"", "2"}, {"600", "500"}, {"30", "30"}}) {
        scrivi(QStringLiteral("Text2"), QLatin1String(scritta));
        f->posizione()->setText(QStringLiteral("991"));
        EXPECT_EQ(distanza()->text(), QLatin1String(tenuta)) << scritta;
        f->posizione()->setText(QStringLiteral("3000"));
    }
    f->posizione()->setText(QStringLiteral("991"));
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1021"));
    // A grid row puts the view the look-ahead before the picture, which is then shown.
    f->posizione()->setText(QStringLiteral("3000"));
    scegli_riga(0);
    EXPECT_EQ(f->posizione()->text(), QStringLiteral("990"));
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1020"));
}

TEST_F(Immagini, ControlliOffsetESpostamento)
{
    apri(2000);
    const QStringList nomi = valori_immagine();
    controlla_casi(nomi, {
        {"99,0,90000,90000,90000,15,1,360,32000,32000,10,10", ""},
        {",0,0,0,200,4,4,0,x,x,x,x", ""},
        {"0,0,0,0,200,4,4,0,-5,-5,-5,-5", "- numero dell'immagine (valori compresi fra 1 e 99)\r\n"},
        {"100,0,0,0,200,0,4,0,0,0,0,0",
         "- numero dell'immagine (valori compresi fra 1 e 99)\r\n- distanza di visualizzazione (valori ammessi da 1 a 15)\r\n"},
        {"1,0,0,0,200,4,0,0,0,0,0,0", "- modo di dimensionamento (valori ammessi da 1 a 4)\r\n"},
        {"1,0,90001,90001,90001,4,5,361,32001,40000,11,11",
         "- spostamento a destra (valore massimo 90000)\r\n- altezza dal suolo (valore massimo 90000)\r\n"
         "- larghezza dell'immagine (valore massimo 90000)\r\n- modo di dimensionamento (valori ammessi da 1 a 4)\r\n"
         "- direzione di movimento (valore massimo 360 gradi)\r\n- velocità (valore massimo 32000 cm/s)\r\n"
         "- distanza di inizio movimento (valore massimo 32000 metri)\r\n- luminosità (valore massimo 10)\r\n"
         "- rifrangenza (valore massimo 10)\r\n"},
        // The compiled picture packs the brightness with the start of the motion in 16 bits.
        {"1,0,0,0,200,4,4,0,0,0,-17,0", "- Luminosità propria dell'immagine valori da 0 a 10: il valore deve essere compreso fra -16 e 2147483647\r\n"},
    }, 2000, 10);
    EXPECT_EQ(righe("posizione_oggetto, var_1, var_9, var_12"), (QStringList{"2020|99|32000|10", "2030|1|0|0"}));

    // One offset only: a positive one empties the other, 0 leaves it.
    f->posizione()->setText(QStringLiteral("2000"));
    scrivi(QStringLiteral("var_2"), QStringLiteral("40"));
    scrivi(QStringLiteral("var_3"), QStringLiteral("150"));
    EXPECT_EQ(box(QStringLiteral("var_2"))->text(), QStringLiteral("0"));
    scrivi(QStringLiteral("var_2"), QStringLiteral("0"));
    EXPECT_EQ(box(QStringLiteral("var_3"))->text(), QStringLiteral("150"));
    clic("Modifica");
    // Onto another picture the move is refused and nothing is stored; the next press goes on from the refused place
    // and stores the picture anew, under a new key.
    const QString id = box(QStringLiteral("id_oggetto"))->text();
    auto* spinner = f->findChild<QSpinBox*>(QStringLiteral("UpDown1"));
    spinner->setValue(10);
    clic("Command3");
    EXPECT_EQ(amb.dialoghi.testi().last(), QStringLiteral("La posizione dell' oggetto non può essere accettata !"));
    EXPECT_EQ(righe("id_oggetto, posizione_oggetto, var_3"), (QStringList{id + QStringLiteral("|2020|150"), QStringLiteral("2|2030|0")}));
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("2030"));
    EXPECT_EQ(spinner->value(), 10);
    spinner->setValue(-7);
    amb.anteprima.primi_disegni.clear();
    clic("Command3");
    EXPECT_EQ(righe("id_oggetto, posizione_oggetto, var_3"), (QStringList{QStringLiteral("3|2023|150"), QStringLiteral("2|2030|0")}));
    amb.navigazione.posizione_obiettivo_anteprima = 0;  // the view stays on the moved picture for what follows
    f->Timer1_Timer();
    EXPECT_EQ(amb.anteprima.primi_disegni, std::vector<int>{1}) << "a move is a save: the preview takes the moved picture in";
    amb.dialoghi.risposte_testo = {QStringLiteral("2500")};
    clic("Copia");
    EXPECT_EQ(righe("posizione_oggetto").last(), QStringLiteral("2500"));
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe("posizione_oggetto"), (QStringList{"2030", "2500"}));
}

// A picture past the line's end is loaded from its grid row, by the mouse or the keys, whatever the look-ahead; the
// view stands at the end. It is then moved back inside the line.
TEST_F(Immagini, UnImmagineOltreLaFineDellaLineaSiCaricaDallaSuaRiga)
{
    const auto id = amb.aggiungi_oggetto(idtreno, 304, 20500, 3);
    valori(id, {"var_5", "var_6", "var_7", "var_12"}, {200, 4, 4, 5});
    apri(1000);
    for (const char* vista : {"20", "30"}) {
        scrivi(QStringLiteral("Text2"), QLatin1String(vista));
        f->posizione()->setText(QStringLiteral("1000"));
        scegli_riga(0);
        EXPECT_EQ(f->posizione()->text(), QStringLiteral("20000")) << vista;
        EXPECT_EQ(box(QStringLiteral("id_oggetto"))->text(), QString::number(id)) << vista;
        EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("20500")) << vista;
        EXPECT_EQ(box(QStringLiteral("var_1"))->text(), QStringLiteral("3")) << vista;
        f->posizione()->setText(QStringLiteral("1000"));
        f->griglia()->setFocus();
        QTest::keyClick(f->griglia(), Qt::Key_Down);
        EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("20500")) << vista << ": by the keys";
    }
    auto* spinner = f->findChild<QSpinBox*>(QStringLiteral("UpDown1"));
    spinner->setValue(-10);
    clic("Command3");
    EXPECT_EQ(amb.dialoghi.testi(), QStringList());
    EXPECT_EQ(righe("id_oggetto, posizione_oggetto"), QStringList{QString::number(id + 1) + QStringLiteral("|20490")}) << "stored anew";
}
