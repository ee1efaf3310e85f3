// The train ahead and the coupling: rows into lines (keyword chosen per row), lines into the built cells, and their refusals.
#include "banco.h"

namespace scenario {
namespace {

using test::Banco;
using test::LetturaDiretta;

TEST(TrenoAvanti, RigheDeiDueModiEDelleImpostazioni)
{
    Banco b;
    b.riga(310, 5000, {{"var_1", 20000}, {"var_2", 3000}, {"var_3", 120}, {"var_4", 5}, {"var_5", 0}, {"var_9", 1}});
    b.riga(310, 6000, {{"var_1", 20000}, {"var_2", 2599}, {"var_3", 8}, {"var_4", 30}, {"var_5", 15}, {"var_6", 100},
                       {"var_7", 3}, {"var_8", 1}, {"var_9", 2}});
    b.riga(310, 7000, {{"var_1", 12350}, {"var_2", 300}});  // an empty mode is mode 2
    b.riga(311, 1000, {{"var_1", 30}, {"var_2", 60}, {"var_3", 2}, {"var_5", 1}});
    b.riga(311, 2000, {{"var_1", 10}, {"var_2", 20}, {"var_5", 2}});
    b.riga(311, 3000, {{"var_1", 0}, {"var_5", 3}});
    b.riga(311, 4000, {{"var_1", 0}, {"var_5", 4}});  // no such setting: no line
    const QStringList modo = b.scrivi(scrivi_treno_avanti_modo);
    const QStringList caratteristiche = b.scrivi(scrivi_treno_avanti_caratteristiche);
    EXPECT_EQ(modo, (QStringList{QStringLiteral("treno avanti modo 1,     5000,20000,3000,120, 5,0"),
                                 QStringLiteral("treno avanti modo 2,     6000,20000,25,8, 30,15,100, 3,1"),
                                 QStringLiteral("treno avanti modo 2,     7000,12350,3,0, 0,0,0, 0,0"), QString()}));
    EXPECT_EQ(caratteristiche, (QStringList{QStringLiteral("treno avanti caratteristiche sta,     1000,30,60,2"),
                                            QStringLiteral("treno avanti caratteristiche fer,     2000,10,20"),
                                            QStringLiteral("treno avanti caratteristiche vel,     3000,0"), QString()}));
    ASSERT_EQ(b.compila(modo + caratteristiche), QString());
    EXPECT_TRUE(test::valori_uguali(b.trova(100, 125), 200, 30, 120, 5, 0));
    // 8:30:15 is 30615 s, in units of 3 s; a limit of 25 hundred metres beside acceleration 3.
    EXPECT_TRUE(test::valori_uguali(b.trova(120, 126), 200, 10205, 100, 2503, 1));
    // 12350 m: 123.5 goes to the even 124; a limit of 3 hundred metres is held at 5.
    EXPECT_TRUE(test::valori_uguali(b.trova(140, 126), 124, 0, 0, 500, 0));
    EXPECT_TRUE(test::valori_uguali(b.trova(20, 127), 30, 60, 2, 0, 0));
    EXPECT_TRUE(test::valori_uguali(b.trova(40, 127), 10, 20, 0, 0, 1));
    EXPECT_TRUE(test::valori_uguali(b.trova(60, 127), 4, 0, 0, 0, 2));  // below 4 km/h: 4
    EXPECT_EQ(b.conta(127), 3);
}

TEST(TrenoAvanti, SoloImpostazioniSenzaRigaLascianoLaRigaVuota)
{
    // The query returned a row though no line could be made of it: the section keeps its empty line.
    Banco b;
    b.riga(311, 4000, {{"var_1", 0}, {"var_5", 4}});
    EXPECT_EQ(b.scrivi(scrivi_treno_avanti_caratteristiche), QStringList{QString()});
    Banco vuoto;
    EXPECT_EQ(vuoto.scrivi(scrivi_treno_avanti_caratteristiche), QStringList{});
}

TEST(TrenoAvanti, RifiutiDelleAttivazioniEDelleImpostazioni)
{
    LetturaDiretta l;
    EXPECT_EQ(l.leggi(ramo_treno_avanti, QStringLiteral("treno avanti modo 1,499,0,0,0,0,0")),
              QStringLiteral("Posizione treno avanti troppo vicino all'inizio del percorso"));
    EXPECT_EQ(l.leggi(ramo_treno_avanti, QStringLiteral("treno avanti modo 1,500,0,0,0,0,0")), QString());
    // 23:59:59 in units of 3 s: round(86399 / 3) = 28800.
    ASSERT_EQ(l.leggi(ramo_treno_avanti, QStringLiteral("treno avanti modo 2,2000,12250,150,23,59,59,0,0,0")), QString());
    EXPECT_TRUE(test::valori_uguali(&l.cella(40).oggetti[0], 122, 28800, 0, 10000, 0));
    EXPECT_EQ(l.leggi(ramo_treno_avanti, QStringLiteral("treno avanti modo 2,16901,0,0,0,0,0,0,0,0")),
              QStringLiteral("Posizione treno avanti oltre la fine del percorso"));
    Banco::riempi(l.modello, 60);
    EXPECT_EQ(l.leggi(ramo_treno_avanti, QStringLiteral("treno avanti modo 2,3000,0,0,0,0,0,0,0,0")),
              QStringLiteral("Non si può memorizzare il treno avanti. Troppi oggetti alla posizione 3000"));

    ASSERT_EQ(l.leggi(ramo_treno_avanti, QStringLiteral("treno avanti caratteristiche vel,1000,80")), QString());
    EXPECT_EQ(l.leggi(ramo_treno_avanti, QStringLiteral("treno avanti caratteristiche sta,1020,0,0,0")),
              QStringLiteral("Non si possono memorizzare le caratteristiche del treno avanti. Nella stessa posizione esite un "
                             "altra impostazione: spostarne una. 1020"));
    EXPECT_EQ(l.leggi(ramo_treno_avanti, QStringLiteral("treno avanti caratteristiche fer,1050,1,1")), QString());
    EXPECT_EQ(l.leggi(ramo_treno_avanti, QStringLiteral("treno avanti caratteristiche fer,3000,1,1")),
              QStringLiteral("Non si possono memorizzare le caratteristiche del treno avanti. Troppi oggetti alla posizione 3000"));
    EXPECT_EQ(l.leggi(ramo_treno_avanti, QStringLiteral("treno avanti caratteristiche fer,16901,1,1")),
              QStringLiteral("Posizione delle caratteristiche del treno avanti oltre la fine del percorso"));
}

TEST(Aggancio, RigaEVeicoliDueACella)
{
    Banco b;
    b.riga(313, 1000, {{"var_1", 1}, {"var_2", 5}, {"var_3", 12}, {"var_4", 5}, {"var_5", 4}, {"var_6", 255}, {"var_7", 1},
                       {"var_8", 255}, {"var_9", 0}, {"var_10", 0}, {"var_11", 1}, {"var_12", 1}, {"var_13", 2}, {"var_14", 6}});
    const QStringList righe = b.scrivi(scrivi_aggancio);
    ASSERT_EQ(righe, (QStringList{QStringLiteral("aggancio,     1000,1,5,12, 5,4,255, 1,255,0, 0,1,1, 2,6"), QString()}));
    ASSERT_EQ(b.compila(righe), QString());
    // ((5 x 7 + 6) x 7 + 2) x 40 + 12; walls 255 over border 0: round(127.5) = 128; border 1: 228.
    const int chiave = ((5 * 7 + 6) * 7 + 2) * 40 + 12;
    EXPECT_TRUE(test::valori_uguali(b.trova(20, 75), chiave, 128, 0, 228, 14));
    EXPECT_TRUE(test::valori_uguali(b.trova(21, 76), 2, 128, 0, 228, 1));
    EXPECT_TRUE(test::valori_uguali(b.trova(22, 76), 2, 128, 0, 228, 1));
    EXPECT_TRUE(test::valori_uguali(b.trova(23, 76), 1, 128, 0, 228, 1));
    EXPECT_EQ(b.conta(76), 3);
}

TEST(Aggancio, CelleDeiVeicoliERifiuti)
{
    // Vehicles: the cells after the coupling's cell 20 and the vehicles each holds.
    const std::pair<int, std::vector<int>> casi[] = {{1, {}}, {2, {2}}, {4, {2, 2}}, {5, {2, 2, 1}}};
    for (const auto& [veicoli, celle] : casi) {
        LetturaDiretta l;
        ASSERT_EQ(l.leggi(ramo_aggancio, QStringLiteral("aggancio,1000,0,0,1,%1,0,0,0,0,0,0,0,0,0,0").arg(veicoli)), QString());
        EXPECT_EQ(l.cella(20).oggetti[0].codice, 75);
        EXPECT_EQ(l.cella(20).oggetti[0].valore_5, 1);  // coupler 0, resize mode 0 taken as 1
        for (std::size_t i = 0; i < celle.size(); ++i)
            EXPECT_EQ(l.cella(21 + static_cast<int>(i)).oggetti[0].valore_1, celle[i]) << veicoli;
        EXPECT_EQ(l.conta(21 + static_cast<int>(celle.size()), 76), 0) << veicoli;
    }
    LetturaDiretta l;
    Banco::riempi(l.modello, 21);
    EXPECT_EQ(l.leggi(ramo_aggancio, QStringLiteral("aggancio,1000,0,0,1,5,0,0,0,0,0,0,0,0,0,0")),
              QStringLiteral("Non si può memorizzare l'aggancio. Troppi oggetti alla posizione 1024"));
    EXPECT_EQ(l.conta(20, 75), 0);
    EXPECT_EQ(l.leggi(ramo_aggancio, QStringLiteral("aggancio,16800,0,0,1,5,0,0,0,0,0,0,0,0,0,0")),
              QStringLiteral("Posizione aggancio oltre la fine del percorso"));
}

}  // namespace
}  // namespace scenario
