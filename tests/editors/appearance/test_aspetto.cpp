// The ground colour, fog, rain, background and colour file editors driven through their widgets: checks, placement,
// the colour groups, the walk or its absence, the preview's preparation and the exported lines.
#include "editors/appearance/banco_aspetto.h"

#include <QGroupBox>

using namespace editors;
using doppi::intestazione_dati;

namespace {

#define BANCO(Nome, finestra, codice)                                 \
    class Nome : public doppi::BancoAspetto {                         \
    protected:                                                        \
        Nome() : BancoAspetto(finestra, codice) {}                    \
    }

BANCO(Suolo, "Form_suolo", 114);
BANCO(Nebbia, "Form_nebbia", 118);
BANCO(Pioggia, "Form_pioggia", 117);
BANCO(Sfondo, "Form_sfondo", 316);
BANCO(Colori, "Form_colori", 314);

QLabel* aiuto(QWidget* f) { return f->findChild<QLabel*>(QStringLiteral("Label5")); }

}  // namespace

TEST_F(Suolo, PosizioneColoriEPreparazione)
{
    apri(1014);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Colore suolo"));
    EXPECT_EQ(f->findChild<QGroupBox*>(QStringLiteral("Frame3"))->title(), QStringLiteral("Colore centro dx"));
    f->menu_nuovo();
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1000"));
    // One strip's colour leaves the others alone; pasted texts are held in range as they come.
    box(QStringLiteral("Text7"))->setText(QStringLiteral("255"));
    box(QStringLiteral("Text8"))->setText(QStringLiteral("-7"));
    box(QStringLiteral("Text9"))->setText(QStringLiteral("12abc"));
    EXPECT_EQ(box(QStringLiteral("Text8"))->text(), QStringLiteral("0"));
    box(QStringLiteral("Text12"))->setText(QStringLiteral("0.6"));
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/suolo.png"));
    amb.anteprima.primi_disegni.clear();
    clic("Salva");
    ASSERT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe("posizione_oggetto, var_1, var_2, var_3, var_7, var_8, var_9, var_12"),
              QStringList{"1000|0|128|0|255|0|12|0.6"});
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 973);
    f->Timer1_Timer();
    f->Timer1_Timer();
    EXPECT_EQ(amb.anteprima.primi_disegni, (std::vector<int>{1, 0})) << "the tick after the save prepares afresh";
    EXPECT_EQ(esportate("suolo"), QStringList{"suolo,1000,     0,128,0, 0,128,0, 255,0,12, 0,128,0.6"});

    // A change at 0 is refused with one line, empty or not; 15 m of view give the mark 50.
    f->posizione()->setText(QStringLiteral("14"));
    EXPECT_EQ(salva_con({}, {}), intestazione_dati + QStringLiteral("- posizione oggetto (valore minimo 50 metri)\r\n"));
    box(QStringLiteral("posizione_oggetto"))->clear();
    clic("Salva");
    EXPECT_EQ(amb.dialoghi.testi().last(), intestazione_dati + QStringLiteral("- posizione oggetto (valore minimo 50 metri)\r\n"));
    f->posizione()->setText(QStringLiteral("15"));
    EXPECT_EQ(salva_con({}, {}), QString());
    // Nuovo after a loaded change point shows the default green, whatever was loaded.
    scegli_riga(1);
    EXPECT_EQ(f->posizione()->text(), QStringLiteral("973"));
    EXPECT_EQ(box(QStringLiteral("Text7"))->text(), QStringLiteral("255"));
    f->posizione()->setText(QStringLiteral("2000"));
    f->menu_nuovo();
    EXPECT_EQ(box(QStringLiteral("Text7"))->text(), QStringLiteral("0"));
    amb.dialoghi.risposte_testo = {QStringLiteral("3010")};
    scegli_riga(1);
    clic("Copia");
    EXPECT_EQ(righe("posizione_oggetto, var_7").join(QLatin1Char(' ')), QStringLiteral("50|0 1000|255 3000|255"));
    f->Timer1_Timer();
    amb.anteprima.primi_disegni.clear();
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    f->Timer1_Timer();
    EXPECT_EQ(amb.anteprima.primi_disegni, std::vector<int>{0}) << "a delete does not prepare the preview again";
}

// The ground colour and picture windows prepare the preview afresh after every copy whose answer is a number: the
// export has rewritten the scenario files by then, also when the copy itself was refused.
TEST_F(Suolo, OgniCopiaConUnNumeroPreparaLAnteprima)
{
    const struct {
        const char* finestra;
        int codice;
        int oggetto;             // the object the view 1000 shows, another one stands 1000 m further
        const char* casella;     // typed over before the copy; empty: none
        const char* testo;
        const char* risposta;
        int prepara;             // the first-time flag of the tick after the copy
        int righe;               // the window's rows after the copy
    } casi[] = {
        {"Form_suolo", 114, 1000, "", "", "3000", 1, 3},
        {"Form_suolo", 114, 1000, "", "", "2000", 1, 2},  // a taken position
        {"Form_suolo", 114, 1000, "", "", "tremila", 0, 2},
        {"Form_immagini", 304, 1020, "", "", "3020", 1, 3},
        {"Form_immagini", 304, 1020, "", "", "2020", 1, 2},
        {"Form_immagini", 304, 1020, "var_1", "100", "3020", 1, 2},  // refused by the checks
        {"Form_immagini", 304, 1020, "", "", "", 0, 2},
    };
    // The picture's defaults, which its checks accept.
    const QStringList colonne{"var_1", "var_5", "var_6", "var_7", "var_12"};
    const std::vector<QVariant> valori_immagine{1, 200, 4, 4, 5};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + " " + c.risposta + " " + c.testo);
        amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti"));
        for (int posizione : {c.oggetto, c.oggetto + 1000}) {
            const auto id = amb.aggiungi_oggetto(idtreno, c.codice, posizione, 0);
            valori(id, colonne, c.codice == 304 ? valori_immagine : std::vector<QVariant>{0, 0, 0, 0, 0});
        }
        cambia_finestra(c.finestra);
        apri(1000);
        ASSERT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
        if (*c.casella) scrivi(QLatin1String(c.casella), QLatin1String(c.testo));
        amb.dialoghi.risposte_testo = {QLatin1String(c.risposta)};
        clic("Copia");
        amb.anteprima.primi_disegni.clear();
        f->Timer1_Timer();
        EXPECT_EQ(amb.anteprima.primi_disegni, std::vector<int>{c.prepara});
        EXPECT_EQ(BancoFinestra::righe(c.codice, QStringLiteral("posizione_oggetto")).size(), c.righe);
    }
}

TEST_F(Nebbia, VisibilitaColoreESenzaCammino)
{
    apri(1000);
    controlla_casi({"var_1"},
                   {{"0", ""},
                    {"", ""},
                    {"23", ""},
                    {"500", ""},
                    {"22", "- visibilità in metri (valori ammessi da 23 a 500)\r\n"},
                    {"501", "- visibilità in metri (valori ammessi da 23 a 500)\r\n"}},
                   1000);
    EXPECT_EQ(righe("posizione_oggetto, var_1, var_2"), (QStringList{"950|0|200", "1050|0|200", "1150|23|200", "1250|500|200"}));
    EXPECT_EQ(esportate("nebbia").first(), QStringLiteral("nebbia,      950,0,200,200,200"));
    box(QStringLiteral("posizione_oggetto"))->clear();
    scrivi(QStringLiteral("var_1"), QStringLiteral("5"));
    clic("Salva");
    EXPECT_EQ(amb.dialoghi.testi().last(),
              intestazione_dati + QStringLiteral("- posizione nebbia\r\n- visibilità in metri (valori ammessi da 23 a 500)\r\n"));
    // The help and the colour group go with the boxes; the colour is never put back by a move.
    f->posizione()->setText(QStringLiteral("1100"));
    EXPECT_FALSE(aiuto(f)->isHidden());
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1050"));
    box(QStringLiteral("Text1"))->setText(QStringLiteral("255"));
    box(QStringLiteral("Text2"))->setText(QStringLiteral("0"));
    scrivi(QStringLiteral("var_1"), QStringLiteral("100"));
    clic("Modifica");
    f->posizione()->setText(QStringLiteral("3000"));
    EXPECT_TRUE(aiuto(f)->isHidden());
    f->menu_nuovo();
    EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QStringLiteral("255"));
    EXPECT_EQ(box(QStringLiteral("var_1"))->text(), QString());
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/nebbia.png"));
    clic("Frame1_predefiniti");
    EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QStringLiteral("200"));
    // After a save the view stays where it is.
    f->posizione()->setText(QStringLiteral("3010"));
    f->menu_nuovo();
    clic("Salva");
    f->Timer1_Timer();
    EXPECT_EQ(f->posizione()->text(), QStringLiteral("3010"));
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 0);
    apri(10);
    f->menu_nuovo();
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("-50"));
}

TEST_F(Pioggia, ValoriInizioERigheEsportate)
{
    apri(10);
    f->menu_nuovo();
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("-50"));
    EXPECT_EQ(salva_con({"var_1", "var_2"}, {"30", "50"}), QString());
    // The rain window's help is Label4: its Label5 is the heading.
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label4"))->text().count(QStringLiteral("della  luminosità")), 1);
    controlla_casi({"var_1", "var_2"},
                   {{"100,100", ""},
                    {",", ""},
                    {"101,0", "- intensità (valori ammessi da 0 a 100)\r\n"},
                    {"101,101", "- intensità (valori ammessi da 0 a 100)\r\n- diminuzione di luminosità (valori ammessi da 0 a 100)\r\n"}},
                   125);
    EXPECT_EQ(righe("posizione_oggetto, var_1, var_2"), (QStringList{"-50|30|50", "100|100|100", "200|0|0"}));
    EXPECT_EQ(esportate("pioggia"), (QStringList{"pioggia,      -50,30,50", "pioggia,      100,100,100", "pioggia,      200,0,0"}));
    f->Timer1_Timer();
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 0) << "the view does not walk back";
}

TEST_F(Sfondo, ControlliPredefinitiERighe)
{
    apri(1041);
    f->menu_nuovo();
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1000"));
    for (const auto& [nome, atteso] : {std::pair{"var_1", "1"}, {"var_2", "0"}, {"var_3", "0"}, {"var_4", "0"}})
        EXPECT_EQ(box(QLatin1String(nome))->text(), QLatin1String(atteso)) << nome;
    EXPECT_FALSE(aiuto(f)->isHidden());
    EXPECT_TRUE(aiuto(f)->text().contains(QStringLiteral("'Bologna_Firenze_sfondo3.bmp' (viene sottratto 100 dal numero)")));
    const QStringList nomi{"var_1", "var_2", "var_3", "var_4"};
    controlla_casi(nomi,
                   {{"1,0,0,0", ""},
                    {"150,46,1,-360", ""},
                    {"2,0,0,360", ""},
                    {",0,0,0", "- numero immagine sfondo (inserire un valore di maggiore di 0)\r\n"},
                    {"1,47,2,361",
                     "- spostamento verso il basso (dipende dall'immagine con limite massimo 46)\r\n- luminosità bloccata (valori ammessi 0 o "
                     "1)\r\n- orientamento sfondo (valori compresi fra -360 e +360)\r\n"},
                    {"1,0,0,-361", "- orientamento sfondo (valori compresi fra -360 e +360)\r\n"},
                    {"1,0,0,-", ""},
                    // The compiled point keeps the number in one byte: a larger one is refused, not wrapped.
                    {"256,0,0,0", "- Numero dell'immagine dello sfondo: il valore deve essere compreso fra 0 e 255\r\n"}},
                   1041);
    EXPECT_EQ(righe("posizione_oggetto, var_1, var_2, var_3, var_4"),
              (QStringList{"1000|1|0|0|0", "1100|150|46|1|-360", "1200|2|0|0|360", "1600|1|0|0|0"}));
    EXPECT_EQ(esportate("sfondo").first(), QStringLiteral("sfondo,     1000,1,0,0, 0"));
    f->posizione()->setText(QStringLiteral("1042"));
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1050"));
    EXPECT_TRUE(aiuto(f)->isHidden());
    scegli_riga(0);
    EXPECT_EQ(f->posizione()->text(), QStringLiteral("1000"));
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
}

TEST_F(Colori, NumeroDelFileEPosizione)
{
    apri(1000);
    f->menu_nuovo();
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("950"));
    EXPECT_EQ(box(QStringLiteral("var_1"))->text(), QStringLiteral("0"));
    const char* riga = "- numero del file colori (valori compresi fra 1 e 500)\r\n";
    controlla_casi({"var_1"}, {{"0", riga}, {"", riga}, {"1", ""}, {"500", ""}, {"501", riga}}, 1017);
    EXPECT_EQ(righe("posizione_oggetto, var_1"), (QStringList{"1200|1", "1300|500"}));
    EXPECT_EQ(esportate("colori"), (QStringList{"colori,     1200,1", "colori,     1300,500"}));
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 1325);
    scegli_riga(0);
    EXPECT_EQ(f->posizione()->text(), QStringLiteral("1225"));
    apri(16);
    f->menu_nuovo();
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("-50"));
}

// New, save, modify, copy and delete in each window whose cycle is the frame's plain one.
TEST_F(Colori, CicloDiOgniFinestra)
{
    struct Caso {
        const char* finestra;
        int codice;
        int vista;
        const char* casella;  // the box typed, and its column
        const char* colonna;
        const char* primo;
        const char* secondo;
        const char* righe;    // after the copy to 1234, by " "
    };
    const Caso casi[] = {
        {"Form_suolo", 114, 1000, "Text1", "var_1", "10", "20", "1000|20 1250|20"},
        {"Form_nebbia", 118, 1000, "var_1", "var_1", "100", "200", "950|200 1250|200"},
        {"Form_pioggia", 117, 1000, "var_1", "var_1", "10", "40", "950|40 1250|40"},
        {"Form_sfondo", 316, 1000, "var_1", "var_1", "2", "7", "1000|7 1250|7"},
        {"Form_colori", 314, 1000, "var_1", "var_1", "1", "9", "950|9 1250|9"},
    };
    for (const Caso& c : casi) {
        cambia_finestra(c.finestra);
        apri(c.vista);
        const QString colonne = QStringLiteral("posizione_oggetto, ") + QLatin1String(c.colonna);
        EXPECT_EQ(salva_con({QLatin1String(c.casella)}, {QLatin1String(c.primo)}), QString()) << c.finestra;
        box(QLatin1String(c.casella))->setText(QLatin1String(c.secondo));
        clic("Modifica");
        amb.dialoghi.risposte_testo = {QStringLiteral("1234")};
        clic("Copia");
        const auto righe = [&] { return BancoFinestra::righe(c.codice, colonne).join(QLatin1Char(' ')); };
        EXPECT_EQ(righe(), QLatin1String(c.righe)) << c.finestra;
        amb.dialoghi.risposte_si_no = {true};
        clic("Elimina");
        EXPECT_EQ(righe(), QString::fromLatin1(c.righe).split(QLatin1Char(' ')).last()) << c.finestra;
        EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    }
}
