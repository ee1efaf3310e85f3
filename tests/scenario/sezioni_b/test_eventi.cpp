// Cab-signal code and signal events, electrification events and driver events: rows into lines, lines into the built cells.
#include "banco.h"

namespace scenario {
namespace {

using test::Banco;
using test::LetturaDiretta;

struct CasoEvento {
    ScrittoreSezione scrivi;
    int numero_oggetto;
    int posizione;
    test::Campi campi;
    const char* riga;
    int cella;
    int codice;
    std::array<int, 5> valori;
};

const CasoEvento casi_eventi[] = {
    {scrivi_consenso_superamento, 301, 1500, {{"var_1", 1}}, "consenso superamento,1500,     1", 30, 42, {1, 0, 0, 0, 0}},
    {scrivi_assenza_codice_improvvisa, 302, 2350, {}, "assenza codice improvvisa, 2350", 47, 13, {0, 0, 0, 0, 0}},
    // Delays 120 and 500 s as round(s ^ 0.6666); height 75 with messages 3 and 4 wraps to 16 bits.
    {scrivi_improvvisa_chiusura, 315, 3000,
     {{"var_1", 1}, {"var_2", 2}, {"var_3", 3}, {"var_4", 4}, {"var_5", 75}, {"var_6", 120}, {"var_7", 500}, {"var_8", 3}},
     "improvvisa chiusura,     3000,1,2,3, 4,75,120, 500,3", 60, 40, {3, 54588 - 65536, 42, 24, 63}},
    {scrivi_abbattimento_codice, 318, 4000, {{"var_1", 180}}, "abbattimento codice,4000,     180", 80, 12, {180, 0, 0, 0, 0}},
    {scrivi_mancanza_tensione, 309, 5000, {{"var_1", 1}, {"var_2", 32000}}, "mancanza tensione,     5000,1,32000", 100, 31,
     {1, 1007, 0, 0, 0}},
    {scrivi_difficolta_derivazione_corrente, 303, 600, {{"var_1", 3}}, "difficoltà derivazione corrente,600,      3", 12, 32,
     {3, 0, 0, 0, 0}},
    {scrivi_messaggio, 305, 12000, {{"var_1", 2}, {"var_2", 0}, {"var_3", 0}, {"var_4", 0}, {"var_5", 0}},
     "messaggio,    12000,2,0,0, 0,0", 240, 45, {2, 0, 0, 0, 0}},
    {scrivi_nuovo_modulo, 306, 3000, {{"var_1", 5}, {"var_2", 1}, {"var_3", 1}, {"var_4", 75}, {"var_5", 120}},
     "nuovo modulo,     3000,5,1,1, 75,120", 60, 44, {5, 1, 1, 75, 24}},
    {scrivi_ostacolo, 307, 4321, {}, "ostacolo, 4321, 0", 86, 64, {0, 0, 0, 21, 0}},
    {scrivi_prova_freno, 308, 2500, {{"var_1", 0}, {"var_2", 120}}, "prova freno, 2500, 0, 120", 50, 46, {0, 120, 0, 0, 0}},
};

TEST(EventiTreno, OgniEventoDallaRigaAllaCella)
{
    for (const CasoEvento& k : casi_eventi) {
        Banco b;
        EXPECT_TRUE(b.scrivi(k.scrivi).isEmpty());
        b.riga(k.numero_oggetto, k.posizione, k.campi);
        const QStringList righe = b.scrivi(k.scrivi);
        ASSERT_EQ(righe, (QStringList{QString::fromUtf8(k.riga), QString()}));
        ASSERT_EQ(b.compila(righe), QString()) << k.riga;
        const auto& v = k.valori;
        EXPECT_TRUE(test::valori_uguali(b.trova(k.cella, k.codice), v[0], v[1], v[2], v[3], v[4])) << k.riga;
        EXPECT_EQ(b.conta(k.codice), 1) << k.riga;
    }
}

TEST(EventiTreno, MessaggiDiFinePercorsoECellaPiena)
{
    struct Caso {
        RamoLettura ramo;
        const char* riga;  // %1 the position
        int oltre;         // first refused position
        const char* oltre_fine;
        const char* affollamento;
    };
    const Caso casi[] = {
        {ramo_consenso_superamento, "consenso superamento,%1,0", 16901, "Posizione consenso superamento segnale oltre la fine del percorso",
         "Non si può memorizzare il consenso superamento segnale. Troppi oggetti alla posizione "},
        {ramo_assenza_codice_improvvisa, "assenza codice improvvisa,%1", 16901, "Posizione assenza codice improvvisa oltre la lunghezza del percorso",
         "Non si può memorizzare assenza codice improvvisa . Troppi oggetti alla posizione "},
        {ramo_improvvisa_chiusura, "improvvisa chiusura,%1,0,0,0,0,0,0,0,0", 16901, "Posizione improvvisa chiusura oltre la fine del percorso",
         "Non si può memorizzare improvvisa chiusura. Troppi oggetti alla posizione "},
        {ramo_abbattimento_codice, "abbattimento codice,%1,0", 16901, "Posizione abbattimeto codice oltre la lunghezza del percorso",
         "Non si può memorizzare l' abbattimeto codice. Troppi oggetti alla posizione "},
        {ramo_mancanza_tensione, "mancanza tensione,%1,1,1", 16901, "Posizione punto mancanza tensione oltre la fine del percorso",
         "Non si può memorizzare il punto di mancanza tensione. Troppi oggetti alla posizione "},
        {ramo_difficolta_derivazione_corrente, "difficoltà derivazione corrente,%1,0", 16901,
         "Posizione punto difficoltà di derivazione della corrente oltre la fine del percorso",
         "Non si può memorizzare il punto di difficoltà di derivazione della corrente. Troppi oggetti alla posizione "},
        {ramo_messaggio, "messaggio,%1,1,0,0,0,0", 16901, "Posizione messaggio oltre la fine del percorso",
         "Non si può memorizzare il messaggio. Troppi oggetti alla posizione "},
        {ramo_nuovo_modulo, "nuovo modulo,%1,1,0,0,0,0", 16901, "Posizione nuovo modulo oltre la fine del percorso",
         "Non si può memorizzare il nuovo modulo. Troppi oggetti alla posizione "},
        {ramo_prova_freno, "prova freno,%1,0,0", 16901, "Posizione prova freno oltre la fine del percorso",
         "Non si può memorizzare la prova freno. Troppi oggetti alla posizione "},
        // The obstacle works 24 m back: accepted 24 m further, its crowding names p - 24.
        {ramo_ostacolo, "ostacolo,%1,0", 16925, "Posizione per il punto non superabile oltre la fine del percorso",
         "Non si può memorizzare l'ostacolo. Troppi oggetti alla posizione "},
    };
    for (const Caso& k : casi) {
        LetturaDiretta l;
        const QString riga = QString::fromUtf8(k.riga);
        EXPECT_EQ(l.leggi(k.ramo, riga.arg(k.oltre)), QString::fromUtf8(k.oltre_fine));
        EXPECT_EQ(l.leggi(k.ramo, riga.arg(k.oltre - 1)), QString()) << k.riga;
        Banco::riempi(l.modello, 20);
        const bool ostacolo = k.ramo == ramo_ostacolo;
        EXPECT_EQ(l.leggi(k.ramo, riga.arg(ostacolo ? 1037 : 1000)),
                  QString::fromUtf8(k.affollamento) + (ostacolo ? QStringLiteral("1013") : QStringLiteral("1000")));
    }
}

TEST(EventiTreno, ChiusuraImprovvisaValoriImpaccati)
{
    LetturaDiretta l;
    ASSERT_EQ(l.leggi(ramo_improvvisa_chiusura, QStringLiteral("improvvisa chiusura,1000,0,0,3,4,0,3,0,3")), QString());
    EXPECT_TRUE(test::valori_uguali(&l.cella(20).oggetti[0], 3, 124, 0, 2, 0));
    ASSERT_EQ(l.leggi(ramo_improvvisa_chiusura, QStringLiteral("improvvisa chiusura,2000,0,0,1,2,75,0,0,0")), QString());
    EXPECT_EQ(l.cella(40).oggetti[0].valore_2, 54506 - 65536);
    // A delay beyond what the byte holds is clipped, a negative one taken as 0.
    ASSERT_EQ(l.leggi(ramo_improvvisa_chiusura, QStringLiteral("improvvisa chiusura,3000,0,0,0,0,0,-5,99999,0")), QString());
    EXPECT_EQ(l.cella(60).oggetti[0].valore_4, 0);
    EXPECT_EQ(l.cella(60).oggetti[0].valore_5, 255);
}

TEST(EventiTreno, OstacoliTroppoVicini)
{
    const char* vicino = "Non si può memorizzare il punto non superabile perché ne esiste un altro troppo vicino.";
    const std::pair<int, const char*> casi[] = {{1100, ""}, {1099, vicino}, {1049, vicino}, {951, vicino}, {900, ""}};
    for (const auto& [seconda, atteso] : casi) {
        LetturaDiretta l;
        ASSERT_EQ(l.leggi(ramo_ostacolo, QStringLiteral("ostacolo,1000,0")), QString());
        EXPECT_EQ(l.leggi(ramo_ostacolo, QStringLiteral("ostacolo,%1,0").arg(seconda)), QString::fromUtf8(atteso)) << seconda;
    }
}

struct CasoTrattoNeutro {
    int posizione, lunghezza, tipo;
    std::vector<std::array<int, 3>> celle;  // cell, valore_1, valore_2
};

TEST(EventiTreno, TrattiNeutriCelleEScostamenti)
{
    const CasoTrattoNeutro casi[] = {
        {1510, 30, 0, {{30, 10, 40}}},
        {1510, 100, 0, {{30, 10, 0}, {31, 0, 0}, {32, 0, 10}}},
        {1520, 120, 2, {{30, -1, 0}, {31, 0, 0}, {32, 0, -1}}},  // whole cells: 1500 to 1649
    };
    for (const CasoTrattoNeutro& k : casi) {
        LetturaDiretta l;
        ASSERT_EQ(l.leggi(ramo_abbassamento_archetti, QStringLiteral("abbassamento archetti tratto neutro,%1,%2,%3,1,0,0,1,1,0")
                                                          .arg(k.posizione).arg(k.lunghezza).arg(k.tipo)),
                  QString());
        for (const auto& [cella, v1, v2] : k.celle)
            EXPECT_TRUE(test::valori_uguali(&l.cella(cella).oggetti[0], v1, v2, k.tipo, 1001, 1)) << k.lunghezza << " " << cella;
        EXPECT_EQ(l.conta(33, 33) + l.conta(29, 33), 0);  // no boards without var_8
    }
}

TEST(EventiTreno, TrattiNeutriRifiutiECartelli)
{
    const QString riga = QStringLiteral("abbassamento archetti tratto neutro,%1,%2,%3,1,0,0,0,0,%4");
    auto leggi = [&](LetturaDiretta& l, int p, int lunghezza, int tipo, int cartelli) {
        return l.leggi(ramo_abbassamento_archetti, riga.arg(p).arg(lunghezza).arg(tipo).arg(cartelli));
    };
    const QString multiplo = QStringLiteral("L'inizio o la fine del tratto neutro con linea aerea non può essere multiplo di 50. Posizione ");
    LetturaDiretta l;
    EXPECT_EQ(leggi(l, 1500, 30, 1, 0), multiplo + QStringLiteral("1500"));
    EXPECT_EQ(leggi(l, 1510, 40, 0, 0), multiplo + QStringLiteral("1510"));
    ASSERT_EQ(leggi(l, 1510, 30, 0, 0), QString());
    EXPECT_EQ(leggi(l, 1545, 3, 0, 0), QStringLiteral("Non si può memorizzare il tratto neutro o l'abbassamento archetti perché è "
                                                      "troppo vicino o sovrapposto ad un altro già esistente."));
    EXPECT_EQ(leggi(l, 1560, 30, 0, 0), QString());
    EXPECT_EQ(leggi(l, 16990, 20, 0, 0), QStringLiteral("Posizione tratto neutro o abbassamento archetti oltre la lunghezza del "
                                                        "percorso. Posizione 16990"));

    // Raise after the end, lower before the start, warning 800 m before: none when its cell is 2 or less.
    const std::tuple<int, int, int, int> cartelli[] = {{1510, 33, 29, 14}, {910, 21, 17, -1}, {960, 22, 18, 3}};
    for (const auto& [p, alza, abbassa, preavviso] : cartelli) {
        LetturaDiretta c;
        ASSERT_EQ(leggi(c, p, 100, 0, 1), QString()) << p;
        EXPECT_TRUE(test::valori_uguali(&c.cella(alza).oggetti[0], 2, 0, 0, 1, 0)) << p;
        EXPECT_TRUE(test::valori_uguali(&c.cella(abbassa).oggetti[0], 1, 0, 0, 1, 0)) << p;
        if (preavviso > 0)
            EXPECT_TRUE(test::valori_uguali(&c.cella(preavviso).oggetti[0], 0, 0, 0, 1, 0)) << p;
        else
            EXPECT_EQ(c.conta(2, 33), 0);
    }
    // A board that would fall before the first cell is refused, not written outside the cells.
    LetturaDiretta inizio;
    EXPECT_EQ(leggi(inizio, 20, 10, 0, 1), QStringLiteral("Il cartello di abbassamento archetti cadrebbe fuori dal percorso: spostare "
                                                         "il tratto neutro. Posizione 20"));
}

}  // namespace
}  // namespace scenario
