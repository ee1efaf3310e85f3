// The tunnel, bridge and overpass editors driven through their widgets: checks, the edit cycle, the colour groups,
// the bridge's end, the tunnel limit and the exported lines.
#include "editors/structures/banco_strutture.h"

#include "scenario/modello/modello_percorso.h"

#include <QGroupBox>

using namespace editors;
using doppi::intestazione_dati;

namespace {

class Gallerie : public doppi::BancoStrutture {
protected:
    Gallerie() : BancoStrutture("Form_mont", 113) {}
    QStringList righe() { return BancoStrutture::righe("posizione_oggetto, var_1, var_2, var_3"); }
};

class Ponti : public doppi::BancoStrutture {
protected:
    Ponti() : BancoStrutture("Form_ponti", 106) {}
    QStringList righe() { return BancoStrutture::righe("posizione_oggetto, var_1, var_2, var_15"); }
};

class Cavalcavia : public doppi::BancoStrutture {
protected:
    Cavalcavia() : BancoStrutture("Form_cavalcavia", 116) {}
    QStringList righe() { return BancoStrutture::righe("posizione_oggetto, var_1, var_2, var_3"); }
};

const QStringList tre{"var_1", "var_2", "var_3"};

}  // namespace

// Length, type and niches as typed, and the lines of the refusal (empty: saved).
TEST_F(Gallerie, ControlliDeiValori)
{
    struct Caso {
        const char* valori;
        const char* righe;
    };
    const Caso casi[] = {
        {"175,1,0", ""},
        {"50,29,1", ""},
        {"100,4,", ""},
        {"49,2,0", "- lunghezza galleria (minimo 50 metri)\r\n"},
        {",2,0", "- lunghezza galleria (minimo 50 metri)\r\n"},
        {"50,3,0", "- tipo di montagna (valori da 1 a 29, ad esclusione 3 e 5)\r\n"},
        {"50,5,0", "- tipo di montagna (valori da 1 a 29, ad esclusione 3 e 5)\r\n"},
        {"50,30,0", "- tipo di montagna (valori da 1 a 29, ad esclusione 3 e 5)\r\n"},
        {"50,,0", "- tipo di montagna (valori da 1 a 29, ad esclusione 3 e 5)\r\n"},
        {"50,1,2", "- nicchie (valori ammessi 0,1)\r\n"},
        {"10,0,2",
         "- lunghezza galleria (minimo 50 metri)\r\n- tipo di montagna (valori da 1 a 29, ad esclusione 3 e 5)\r\n"
         "- nicchie (valori ammessi 0,1)\r\n"},
    };
    int vista = 0;
    for (const Caso& c : casi) {
        vista += 500;
        apri(vista);
        const QString messaggio = salva_con(tre, QString::fromLatin1(c.valori).split(QLatin1Char(',')));
        EXPECT_EQ(messaggio, QString::fromUtf8(c.righe).isEmpty() ? QString() : intestazione_dati + QString::fromUtf8(c.righe)) << c.valori;
    }
    // The length is cut to whole 50 m pieces, and the box shows the cut.
    EXPECT_EQ(righe(), (QStringList{"550|150|1|0", "1050|50|29|1", "1550|100|4|0"}));
    EXPECT_EQ(box(QStringLiteral("var_1"))->text(), QStringLiteral("0"));
}

// A length set into its box (a drop, an assistive tool) is read as every typed number before it is cut to pieces:
// "1.249,5" is 1249.5, so 1200, not the 1.249 that would leave no piece at all.
TEST_F(Gallerie, UnaLunghezzaImpostataSiLeggeComeOgniNumeroPrimaDelTaglio)
{
    apri(500);
    amb.dialoghi.messaggi.clear();
    f->menu_nuovo();
    scrivi(QStringLiteral("var_2"), QStringLiteral("1"));
    scrivi(QStringLiteral("var_3"), QStringLiteral("0"));
    box(QStringLiteral("var_1"))->setText(QStringLiteral("1.249,5"));
    clic("Salva");
    EXPECT_EQ(amb.dialoghi.testi(), QStringList());
    EXPECT_EQ(righe(), QStringList{"550|1200|1|0"});
    EXPECT_EQ(box(QStringLiteral("var_1"))->text(), QStringLiteral("1200")) << "the box shows the cut";
}

TEST_F(Gallerie, CicloColoriERigaEsportata)
{
    apri(983);
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1050"));
    apri(982);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Montagne (gallerie) "));
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1000"));
    auto* pareti = f->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    ASSERT_TRUE(pareti);
    EXPECT_EQ(pareti->title(), QStringLiteral("Colore pareti montagna"));
    EXPECT_EQ(f->findChild<QGroupBox*>(QStringLiteral("Frame4"))->title(), QStringLiteral("Colore righe che deliminano l' ingresso galleria"));
    // The colour boxes hold their group's range as they are typed.
    scrivi(QStringLiteral("Text12"), QStringLiteral("300"));
    EXPECT_EQ(box(QStringLiteral("Text12"))->text(), QStringLiteral("255"));
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/gallerie.png"));
    EXPECT_EQ(salva_con(tre, {"150", "2", "1"}), QString());
    const QStringList colori = BancoStrutture::righe("var_4, var_5, var_6, var_7, var_8, var_9, var_10, var_11, var_12, var_13, var_14, var_15");
    EXPECT_EQ(colori, QStringList{"130|0|0|40|40|40|70|60|60|40|40|40"}) << "Nuovo puts back the defaults";
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 941);
    EXPECT_EQ(esportate("montagna"), QStringList{"montagna,     1000,1150,2,1, 130,0,0, 40,40,40, 70,60,60, 40,40,40"});

    box(QStringLiteral("Text1"))->setText(QStringLiteral("12abc"));
    scrivi(QStringLiteral("var_2"), QStringLiteral("7"));
    clic("Modifica");
    EXPECT_EQ(righe(), QStringList{"1000|150|7|1"});
    EXPECT_EQ(BancoStrutture::righe("var_4").front(), QStringLiteral("12"));
    amb.dialoghi.risposte_testo = {QStringLiteral("2030")};
    clic("Copia");
    EXPECT_EQ(righe(), (QStringList{"1000|150|7|1", "2050|150|7|1"}));
    // A view without a tunnel hides the fields and puts the default colours back.
    f->posizione()->setText(QStringLiteral("3000"));
    EXPECT_TRUE(pareti->isHidden());
    EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QStringLiteral("130"));
    scegli_riga(0);
    EXPECT_EQ(f->posizione()->text(), QStringLiteral("941"));
    EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QStringLiteral("12"));
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe(), QStringList{"2050|150|7|1"});
}

// The compiled scenario holds 200 tunnels: the 201st is refused before it is stored.
TEST_F(Gallerie, LaDuecentounesimaERifiutata)
{
    for (int i = 0; i < scenario::numero_montagne_massimo; ++i) amb.aggiungi_oggetto(idtreno, 113, 10000 + 50 * i, 50);
    apri(982);
    const QString messaggio = salva_con(tre, {"100", "1", "0"});
    EXPECT_EQ(messaggio, QStringLiteral("Raggiunto il numero massimo di montagne (200): la galleria non può essere memorizzata."));
    EXPECT_EQ(righe().size(), scenario::numero_montagne_massimo);
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("salva"));
    // A tunnel already stored may still be changed.
    apri(9941);
    ASSERT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    amb.dialoghi.messaggi.clear();
    scrivi(QStringLiteral("var_2"), QStringLiteral("2"));
    scrivi(QStringLiteral("var_3"), QStringLiteral("0"));
    clic("Modifica");
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe().front(), QStringLiteral("10000|50|2|0"));
}

TEST_F(Ponti, FineDelPonteERigheEsportate)
{
    apri(1000);
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1000"));
    EXPECT_EQ(salva_con({"var_1", "var_2"}, {"120", "2"}), intestazione_dati + QStringLiteral("- tipo ringhiera (valori ammessi 0,1)\r\n"));
    EXPECT_EQ(salva_con({"var_1", "var_2"}, {"120", "01"}), QString());
    EXPECT_EQ(righe(), QStringList{"1000|120|1|1120"});
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 988);
    scrivi(QStringLiteral("var_1"), QStringLiteral("80"));
    clic("Modifica");
    EXPECT_EQ(righe(), QStringList{"1000|80|1|1080"});
    // The copy's end follows its rounded position.
    amb.dialoghi.risposte_testo = {QStringLiteral("2030")};
    clic("Copia");
    EXPECT_EQ(righe(), (QStringList{"1000|80|1|1080", "2050|80|1|2130"}));
    apri(500);
    EXPECT_EQ(salva_con({"var_1"}, {""}), QString());
    EXPECT_EQ(righe().front(), QStringLiteral("500|0|0|500")) << "an empty length spans nothing";
    EXPECT_EQ(esportate("ponte"), (QStringList{"ponte,      500,0,0", "ponte,     1000,80,1", "ponte,     2050,80,1"}));
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/ponti.png"));
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe().size(), 2);
}

// The columns no box of the bridge shows keep what another writer stored: in a change and in a copy; a new bridge
// stores 0 in them.
TEST_F(Ponti, LeColonneNascostePassanoAllaCopia)
{
    const auto ponte = amb.aggiungi_oggetto(idtreno, 106, 1000, 60);
    valori(ponte, {"var_2", "var_3", "var_4", "var_5", "var_6", "var_7", "var_8", "var_9", "var_15"}, {1, 3, 4, 5, 6, 7, 8, 9.5, 1060});
    apri(1000);
    ASSERT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    amb.dialoghi.risposte_testo = {QStringLiteral("2000")};
    clic("Copia");
    scrivi(QStringLiteral("var_1"), QStringLiteral("70"));
    clic("Modifica");
    apri(3000);
    EXPECT_EQ(salva_con({"var_1"}, {"40"}), QString());
    EXPECT_EQ(BancoStrutture::righe("posizione_oggetto, var_1, var_2, var_3, var_4, var_5, var_6, var_7, var_8, var_9, var_15"),
              (QStringList{"1000|70|1|3|4|5|6|7|8|9.5|1070", "2000|60|1|3|4|5|6|7|8|9.5|2060", "3000|40|0|0|0|0|0|0|0|0|3040"}));
}

TEST_F(Cavalcavia, ControlliCicloERigheEsportate)
{
    struct Caso {
        const char* lunghezza;
        const char* tipo;
        const char* righe;
    };
    const Caso casi[] = {
        {"10", "0", ""},
        {"1000", "2", ""},
        {"40", "", ""},
        {"9", "0", "- lunghezza cavalcavia (lunghezza min 10 metri)\r\n"},
        {"1001", "1", "- lunghezza cavalcavia (lunghezza max 1000 metri)\r\n"},
        {"", "1", "- lunghezza cavalcavia (lunghezza min 10 metri)\r\n"},
        {"100", "3", "- tipo cavalcavia (valori ammessi 0,1,2)\r\n"},
        {"5", "7", "- lunghezza cavalcavia (lunghezza min 10 metri)\r\n- tipo cavalcavia (valori ammessi 0,1,2)\r\n"},
    };
    int vista = 1024;
    for (const Caso& c : casi) {
        apri(vista);
        const QString messaggio = salva_con({"var_1", "var_3"}, {c.lunghezza, c.tipo});
        EXPECT_EQ(messaggio, QString::fromUtf8(c.righe).isEmpty() ? QString() : intestazione_dati + QString::fromUtf8(c.righe)) << c.lunghezza;
        vista += 1000;
    }
    // 1024 rounds down to 1000, 2024 to 2000, 3024 to 3000; var_2 keeps what a new row gets.
    EXPECT_EQ(righe(), (QStringList{"1000|10|0|0", "2000|1000|0|2", "3000|40|0|0"}));
    EXPECT_EQ(esportate("cavalcavia"), (QStringList{"cavalcavia,     1000,10,0,0", "cavalcavia,     2000,1000,0,2",
                                                      "cavalcavia,     3000,40,0,0"}));
    apri(1025);
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1050"));
    apri(983);
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    scrivi(QStringLiteral("var_3"), QStringLiteral("1"));
    clic("Modifica");
    EXPECT_EQ(righe().front(), QStringLiteral("1000|10|0|1"));
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 983);
    amb.dialoghi.risposte_testo = {QStringLiteral("4030")};
    clic("Copia");
    EXPECT_EQ(righe().last(), QStringLiteral("4050|10|0|1"));
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe().size(), 3);
}

// The position box read by the one rule of every typed number whatever put its text there (a drop, an assistive
// tool), at Salva and at Modifica: whole metres, "1.500" is 1500, a fraction or a text that is no number refused.
TEST_F(Gallerie, LaPosizioneImpostataSiLeggeComeOgniNumero)
{
    struct Caso {
        const char* testo;
        const char* riga;       // the refusal line; empty: stored
        const char* posizione;  // where the tunnel is stored
    };
    const Caso casi[] = {
        {"1.500", "", "1500"},
        {"1,5", "- Posizione inizio galleria: inserire un numero intero di metri", ""},
        {"1.5", "- Posizione inizio galleria: inserire un numero intero di metri", ""},
        {"-", "- Posizione inizio galleria: inserire un numero intero di metri", ""},
        {"12abc", "- Posizione inizio galleria: inserire un numero intero di metri", ""},
    };
    for (const Caso& c : casi) {
        amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti"));
        const QString riga = QString::fromUtf8(c.riga);
        const QString rifiuto = riga.isEmpty() ? QString() : intestazione_dati + riga + QStringLiteral("\r\n");
        apri(500);
        amb.dialoghi.messaggi.clear();
        f->menu_nuovo();
        for (const char* n : {"var_1", "var_2", "var_3"}) box(QLatin1String(n))->setText(QStringLiteral("1"));
        box(QStringLiteral("var_1"))->setText(QStringLiteral("100"));
        box(QStringLiteral("posizione_oggetto"))->setText(QLatin1String(c.testo));
        clic("Salva");
        EXPECT_EQ(amb.dialoghi.testi().join(QLatin1Char('|')), rifiuto) << c.testo;
        EXPECT_EQ(righe(), riga.isEmpty() ? QStringList{QLatin1String(c.posizione) + QStringLiteral("|100|1|1")} : QStringList()) << c.testo;

        // The stored tunnel moved by a text set into its box.
        amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti"));
        apri(500);
        salva_con(tre, {QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("1")});
        ASSERT_EQ(righe(), QStringList{QStringLiteral("550|100|1|1")});
        amb.dialoghi.messaggi.clear();
        box(QStringLiteral("posizione_oggetto"))->setText(QLatin1String(c.testo));
        clic("Modifica");
        EXPECT_EQ(amb.dialoghi.testi().join(QLatin1Char('|')), rifiuto) << c.testo;
        EXPECT_EQ(righe(), QStringList{QLatin1String(riga.isEmpty() ? c.posizione : "550") + QStringLiteral("|100|1|1")}) << c.testo;
    }
}

// A number beyond what the files hold is refused by the box's own bounds, named once.
TEST_F(Cavalcavia, UnNumeroOltreIlLimiteNominaIlLimiteDellaCasellaUnaVolta)
{
    struct Caso {
        const char* lunghezza;
        const char* tipo;
        const char* righe;
    };
    const Caso casi[] = {
        {"2147483648", "0", "- lunghezza cavalcavia (lunghezza max 1000 metri)\r\n"},
        {"99999999999", "0", "- lunghezza cavalcavia (lunghezza max 1000 metri)\r\n"},
        {"-2147483649", "0", "- lunghezza cavalcavia (lunghezza min 10 metri)\r\n"},
        {"100", "2147483648", "- tipo cavalcavia (valori ammessi 0,1,2)\r\n"},
    };
    for (const Caso& c : casi) {
        apri(1024);
        amb.dialoghi.messaggi.clear();
        f->menu_nuovo();
        box(QStringLiteral("var_1"))->setText(QLatin1String(c.lunghezza));
        box(QStringLiteral("var_3"))->setText(QLatin1String(c.tipo));
        clic("Salva");
        EXPECT_EQ(amb.dialoghi.testi().join(QLatin1Char('|')), intestazione_dati + QString::fromUtf8(c.righe)) << c.lunghezza;
    }
    EXPECT_EQ(righe(), QStringList());
}
