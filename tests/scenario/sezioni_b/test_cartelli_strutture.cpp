// Trackside boards and structures: rows into lines, lines into the built cells, and the refusals of their stores.
#include "banco.h"

namespace scenario {
namespace {

using test::Banco;
using test::Campi;
using test::LetturaDiretta;

struct CasoCartello {
    ScrittoreSezione scrivi;
    RamoLettura ramo;
    int numero_oggetto;
    int posizione;
    Campi campi;
    const char* riga;
    int cella;  // round(p / 50 + 1)
    int codice;
    int valore_1;
    int valore_2;
    const char* oltre_fine;
    const char* affollamento;
};

const CasoCartello casi_cartelli[] = {
    {scrivi_cartello_cfs, ramo_cartello_cfs, 103, 800, {{"var_1", 2}, {"var_2", 2}}, "cartello cfs,      800,2,2", 17, 60, 2, 2,
     "Posizione cartello cantiere fischio o squadra oltre la fine del percorso",
     "Non si può memorizzare il cartello cantiere fischio o squadra. Troppi oggetti alla posizione "},
    {scrivi_cartello_rs, ramo_cartello_rs, 107, 1000, {{"var_1", 3}}, "cartello rs,     1000,3", 21, 61, 3, 0,
     "Posizione cartello della ripetizione segnali oltre la fine del percorso",
     "Non si può memorizzare il cartello della ripetizione segnali. Troppi oggetti alla posizione "},
    {scrivi_tabella_plad, ramo_tabella_plad, 108, 0, {{"var_1", 1}, {"var_2", 0}}, "tabella plad,        0,1,0", 1, 58, 1, 0,
     "Posizione cartello giallo con scritta PL oltre la fine del percorso",
     "Non si può memorizzare il cartello giallo con scritta PL. Troppi oggetti alla posizione "},
    // 1025 m: 20.5 + 1 = 21.5 goes to the even 22.
    {scrivi_cartello_tip, ramo_cartello_tip, 111, 1025, {}, "cartello tip,     1025", 22, 62, 0, 0,
     "Posizione cartello termine itinerario di partenza oltre la fine del percorso",
     "Non si può memorizzare il cartello termine itinerario di partenza. Troppi oggetti alla posizione "},
    {scrivi_tabella_fermata, ramo_tabella_fermata, 112, 1075, {{"var_1", 2}, {"var_2", 1}}, "tabella fermata,     1075,2,1", 22,
     63, 2, 1, "Posizione tabella fermata oltre la fine del percorso",
     "Non si può memorizzare la tabella fermata. Troppi oggetti alla posizione "},
};

TEST(CartelliTreno, OgniCartelloDallaRigaAllaCellaDopoLaSuaPosizione)
{
    for (const CasoCartello& k : casi_cartelli) {
        Banco b;
        EXPECT_TRUE(b.scrivi(k.scrivi).isEmpty()) << k.riga;  // no rows: no line, no empty line
        b.riga(k.numero_oggetto, k.posizione, k.campi);
        const QStringList righe = b.scrivi(k.scrivi);
        ASSERT_EQ(righe, (QStringList{QString::fromUtf8(k.riga), QString()}));
        ASSERT_EQ(b.compila(righe), QString()) << k.riga;
        EXPECT_TRUE(test::valori_uguali(b.trova(k.cella, k.codice), k.valore_1, k.valore_2, 0, 0, 0)) << k.riga;
        EXPECT_EQ(b.conta(k.codice), 1) << k.riga;
    }
}

TEST(CartelliTreno, FineDelPercorsoECellaPiena)
{
    for (const CasoCartello& k : casi_cartelli) {
        LetturaDiretta l;
        const QString parola = QString::fromUtf8(k.riga).section(QLatin1Char(','), 0, 0);
        // The last position accepted is 50 x last cell - 100.
        EXPECT_EQ(l.leggi(k.ramo, parola + QStringLiteral(",16900,1,1")), QString()) << k.riga;
        EXPECT_EQ(l.leggi(k.ramo, parola + QStringLiteral(",16901,1,1")), QString::fromUtf8(k.oltre_fine));
        Banco::riempi(l.modello, 21);
        EXPECT_EQ(l.leggi(k.ramo, parola + QStringLiteral(",1000,1,1")), QString::fromUtf8(k.affollamento) + QStringLiteral("1000"));
    }
}

TEST(StruttureTreno, RigheScritte)
{
    Banco b;
    b.riga(106, 1000, {{"var_1", 100}, {"var_2", 1}});
    b.riga(113, 2000, {{"var_1", 350}, {"var_2", 7}, {"var_3", 1}, {"var_4", 1}, {"var_5", 2}, {"var_6", 3}, {"var_7", 4},
                       {"var_8", 5}, {"var_9", 6}, {"var_10", 7}, {"var_11", 8}, {"var_12", 9}, {"var_13", 10}, {"var_14", 11},
                       {"var_15", 12}});
    b.riga(115, 1049, {{"var_1", 2}, {"var_2", 30}, {"var_3", 5}, {"var_15", 3}});
    b.riga(115, 1010, {{"var_1", 7}, {"var_2", 10}, {"var_3", 0}, {"var_15", 2}});
    b.riga(116, 5000, {{"var_1", 120}, {"var_2", 4}, {"var_3", 2}});
    EXPECT_EQ(b.scrivi(scrivi_ponte), (QStringList{QStringLiteral("ponte,     1000,100,1"), QString()}));
    EXPECT_EQ(b.scrivi(scrivi_montagna),
              (QStringList{QStringLiteral("montagna,     2000,2350,7,1, 1,2,3, 4,5,6, 7,8,9, 10,11,12"), QString()}));
    EXPECT_EQ(b.scrivi(scrivi_fiume_strada),
              (QStringList{QStringLiteral("fiume strada,     1010,10,0,0,7,0"), QStringLiteral("fiume strada,     1049,30,5,0,0,2"),
                           QString()}));
    EXPECT_EQ(b.scrivi(scrivi_cavalcavia), (QStringList{QStringLiteral("cavalcavia,     5000,120,4,2"), QString()}));
}

struct CasoPonte {
    int posizione;
    int lunghezza;
    int ringhiera;
    std::vector<int> celle;       // the cells of the pieces, in order
    std::vector<int> lunghezze;   // valore_1 in those cells
    std::vector<int> prime;       // valore_5
    std::vector<int> ultime;      // valore_4
};

const CasoPonte casi_ponte[] = {
    {1000, 30, 0, {22}, {30}, {1}, {1}},
    {1000, 100, 0, {22, 23, 24}, {100, 100, 100}, {1, 0, 0}, {0, 0, 1}},
    {1000, 100, 1, {22, 23}, {99, 99}, {1, 0}, {0, 1}},  // a railing ends in the cell of the last metre
    // 5001 m: a piece of 5000 m and one of 1 m at p + 5000, whose first cell is 122.
    {1000, 5001, 1, {22, 121, 122}, {4999, 4999, 1}, {1, 0, 1}, {0, 1, 1}},
};

TEST(StruttureTreno, PontiAPezziConIContrassegniDiInizioEFine)
{
    for (const CasoPonte& k : casi_ponte) {
        LetturaDiretta l;
        ASSERT_EQ(l.leggi(ramo_ponte, QStringLiteral("ponte,%1,%2,%3").arg(k.posizione).arg(k.lunghezza).arg(k.ringhiera)), QString());
        for (std::size_t i = 0; i < k.celle.size(); ++i) {
            const OggettoCella& o = l.cella(k.celle[i]).oggetti[0];
            EXPECT_EQ(o.codice, 86) << k.lunghezza << " cella " << k.celle[i];
            EXPECT_EQ(o.valore_1, k.lunghezze[i]);
            EXPECT_EQ(o.valore_2, k.ringhiera);
            EXPECT_EQ(o.valore_5, k.prime[i]);
            EXPECT_EQ(o.valore_4, k.ultime[i]);
        }
        EXPECT_EQ(l.cella(21).oggetti[0].codice, 0);
    }
    // The last cell of a piece full: refused with that cell's index, nothing written.
    LetturaDiretta l;
    Banco::riempi(l.modello, 24);
    EXPECT_EQ(l.leggi(ramo_ponte, QStringLiteral("ponte,1000,100,0")),
              QStringLiteral("Non si può memorizzare il ponte. Troppi oggetti alla posizione 24"));
    EXPECT_EQ(l.conta(22, 86) + l.conta(23, 86), 0);
    // A piece reaching past the last cell is refused instead of written outside the cells.
    EXPECT_EQ(l.leggi(ramo_ponte, QStringLiteral("ponte,16800,1000,0")), QStringLiteral("Posizione punte oltre la fine del percorso"));
}

TEST(StruttureTreno, MontagnaSegniNicchieColoriEdElenco)
{
    LetturaDiretta l;
    l.contesto.treno = {};
    azzera_montagne(l.contesto);
    ASSERT_EQ(l.leggi(ramo_montagna, QStringLiteral("montagna,1000,1350,7,1,1,2,3,4,5,6,7,8,9,10,11,12")), QString());
    for (int c = 20; c <= 26; ++c)
        EXPECT_EQ(l.cella(c).galleria, 7) << c;
    EXPECT_EQ(l.cella(27).galleria, 0);
    EXPECT_EQ(l.conta(23, 11), 1);  // the fourth cell of the tunnel
    EXPECT_EQ(l.conta(20, 90), 4);
    EXPECT_TRUE(test::valori_uguali(&l.cella(20).oggetti[2], 7, 8, 9, 0, 2));
    // 150 m after the end of the previous one: marked 3 (drawn as one mountain); 151 m: its own type.
    ASSERT_EQ(l.leggi(ramo_montagna, QStringLiteral("montagna,1500,1600,9,0,0,0,0,0,0,0,0,0,0,0,0,0")), QString());
    EXPECT_EQ(l.cella(30).galleria, 3);
    ASSERT_EQ(l.leggi(ramo_montagna, QStringLiteral("montagna,1751,1800,9,0,0,0,0,0,0,0,0,0,0,0,0,0")), QString());
    EXPECT_EQ(l.cella(35).galleria, 9);
    EXPECT_EQ(l.modello.numero_montagne, 3);
    EXPECT_EQ(l.modello.inizio_montagne[1], 1000);
    EXPECT_EQ(l.modello.fine_montagne[1], 1350);

    // Colours without room: marks and niches stay, the colours placed go again.
    LetturaDiretta piena;
    Banco::riempi(piena.modello, 40, 3);
    Banco::riempi(piena.modello, 43);
    EXPECT_EQ(piena.leggi(ramo_montagna, QStringLiteral("montagna,2000,2400,5,1,1,2,3,4,5,6,7,8,9,10,11,12")),
              QStringLiteral("Non si possono memorizzare i colori della montagna, si utilizzeranno quelli predefiniti . Troppi "
                             "oggetti alla posizione 2000"));
    EXPECT_EQ(piena.conta(40, 90), 0);
    EXPECT_EQ(piena.cella(47).galleria, 5);
    EXPECT_EQ(piena.conta(47, 11), 1);
    // The niche of the full fourth cell is left out and the author is told.
    ASSERT_EQ(piena.modello.avvisi_compilazione.size(), 1);
    EXPECT_TRUE(piena.modello.avvisi_compilazione[0].contains(QStringLiteral("nicchia"))) << piena.modello.avvisi_compilazione[0].toStdString();
}

TEST(StruttureTreno, MontagneOltreLaCapacitaOLaFineDelPercorso)
{
    LetturaDiretta l;
    for (int k = 0; k < numero_montagne_massimo; ++k)
        ASSERT_EQ(l.leggi(ramo_montagna, QStringLiteral("montagna,%1,%2,1,0,0,0,0,0,0,0,0,0,0,0,0,0").arg(k * 60).arg(k * 60 + 50)),
                  QString());
    EXPECT_EQ(l.leggi(ramo_montagna, QStringLiteral("montagna,15000,15050,1,0,0,0,0,0,0,0,0,0,0,0,0,0")),
              QStringLiteral("Raggiunto il numero massimo di montagne (200)"));
    EXPECT_EQ(l.modello.numero_montagne, numero_montagne_massimo);
    EXPECT_EQ(l.leggi(ramo_montagna, QStringLiteral("montagna,16000,18000,1,0,0,0,0,0,0,0,0,0,0,0,0,0")),
              QStringLiteral("Posizione montagna oltre la fine del percorso"));
}

TEST(StruttureTreno, FiumiSottoUnPonteECavalcavia)
{
    Banco b;
    b.riga(106, 1000, {{"var_1", 100}, {"var_2", 0}});
    b.riga(115, 1049, {{"var_1", 2}, {"var_2", 30}, {"var_3", 5}, {"var_15", 3}});
    b.riga(115, 1050, {{"var_1", 7}, {"var_2", 10}, {"var_3", 0}, {"var_15", 2}});
    b.riga(116, 1000, {{"var_1", 120}, {"var_2", 4}, {"var_3", 2}});
    QStringList treno = b.scrivi(scrivi_ponte) + b.scrivi(scrivi_fiume_strada) + b.scrivi(scrivi_cavalcavia);
    ASSERT_EQ(b.compila(treno), QString());
    EXPECT_TRUE(test::valori_uguali(b.trova(22, 87), 30, 5, 0, 2000, 49));  // railway type 2 in thousands
    EXPECT_TRUE(test::valori_uguali(b.trova(23, 87), 10, 0, 0, 7, 0));      // road type 7
    EXPECT_TRUE(test::valori_uguali(b.trova(21, 88), 120, 4, 2, 0, 1));
    EXPECT_TRUE(test::valori_uguali(b.trova(23, 88), 120, 4, 2, 1, 0));

    LetturaDiretta l;
    ASSERT_EQ(l.leggi(ramo_ponte, QStringLiteral("ponte,1000,100,0")), QString());
    EXPECT_EQ(l.leggi(ramo_fiume_strada, QStringLiteral("fiume strada,990,1,1,1,0,0")),
              QStringLiteral("Fiumi, strade o ferrovie possono esistere solo se coperti da un ponte.\r\nUn ponte può essere "
                             "rimosso o spostato solo se non si scoprono eventuali fiumi strade o ferrovie.\r\nFiumi strade e "
                             "ferrovie possono essere memorizzati solo in presenza di un ponte."));
    EXPECT_EQ(l.leggi(ramo_cavalcavia, QStringLiteral("cavalcavia,2000,3000,0,0")), QString());
    EXPECT_EQ(l.leggi(ramo_cavalcavia, QStringLiteral("cavalcavia,2000,3001,0,0")),
              QStringLiteral("La massima lunghezza del cavalcavia è di 3000 metri"));
    Banco::riempi(l.modello, 162);
    EXPECT_EQ(l.leggi(ramo_cavalcavia, QStringLiteral("cavalcavia,8000,100,0,0")),
              QStringLiteral("Non si può memorizzare il cavalcavia. Troppi oggetti alla posizione 162"));
    EXPECT_EQ(l.conta(161, 88), 0);
}

}  // namespace
}  // namespace scenario
