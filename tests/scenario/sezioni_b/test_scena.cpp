// Rain, fog, ground colours, colour files and pictures: rows into lines, lines into the built cells, and their refusals.
#include "banco.h"

namespace scenario {
namespace {

using test::Banco;
using test::LetturaDiretta;

TEST(ScenaTreno, RigheScritteEOggettiCompilati)
{
    Banco b;
    b.riga(117, 2000, {{"var_1", 80}, {"var_2", 30}});
    b.riga(118, 30, {{"var_1", 200}, {"var_2", 10}, {"var_3", 20}, {"var_4", 30}});
    b.riga(114, 0, {{"var_1", 1}, {"var_2", 2}, {"var_3", 3}, {"var_4", 4}, {"var_5", 5}, {"var_6", 6}, {"var_7", 7},
                    {"var_8", 8}, {"var_9", 9}, {"var_10", 10}, {"var_11", 11}, {"var_12", 12}});
    b.riga(314, 1000, {{"var_1", 12}});
    b.riga(304, 1049, {{"var_1", 7}, {"var_2", 100}, {"var_3", 0}, {"var_4", 300}, {"var_5", 400}, {"var_6", 15}, {"var_7", 4},
                       {"var_8", 90}, {"var_9", 50}, {"var_10", 100}, {"var_11", 3}, {"var_12", 2}});
    const QStringList pioggia = b.scrivi(scrivi_pioggia);
    const QStringList nebbia = b.scrivi(scrivi_nebbia);
    const QStringList suolo = b.scrivi(scrivi_suolo);
    const QStringList colori = b.scrivi(scrivi_colori);
    const QStringList immagine = b.scrivi(scrivi_disegna_immagine);
    EXPECT_EQ(pioggia, (QStringList{QStringLiteral("pioggia,     2000,80,30"), QString()}));
    EXPECT_EQ(nebbia, (QStringList{QStringLiteral("nebbia,       30,200,10,20,30"), QString()}));
    EXPECT_EQ(suolo, (QStringList{QStringLiteral("suolo,0,        1,2,3, 4,5,6, 7,8,9, 10,11,12"), QString()}));
    EXPECT_EQ(colori, (QStringList{QStringLiteral("colori,     1000,12"), QString()}));
    EXPECT_EQ(immagine, (QStringList{QStringLiteral("disegna immagine,     1049,7,100,0, 300,400,15, 4,90,50, 100,3,2"), QString()}));
    ASSERT_EQ(b.compila(pioggia + nebbia + suolo + immagine + colori), QString());

    EXPECT_TRUE(test::valori_uguali(b.trova(41, 81), 80, 30, 0, 0, 0));
    EXPECT_TRUE(test::valori_uguali(b.trova(2, 80), 200, 0, 10, 20, 30));  // below 50 m taken at 50 m
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(test::valori_uguali(b.trova(1, 85, s), 3 * s + 1, 3 * s + 2, 3 * s + 3, 0, s)) << s;
    EXPECT_TRUE(test::valori_uguali(b.trova(21, 92), 12, 0, 0, 0, 0));
    // 1049 m: cell 21, key 49 x 500 + 7; 100 cm to the left: 100 ^ 0.8333 = 46.4; mode 4, view 15: 95.
    EXPECT_TRUE(test::valori_uguali(b.trova(21, 70), 24507, 46, 116, 147, 95));
    EXPECT_TRUE(test::valori_uguali(b.trova(21, 71), 24507, 2090, 50, 3050, 0));
}

TEST(ScenaTreno, ImmaginiChiaviValoriPredefinitiEDoppioni)
{
    LetturaDiretta l;
    // Shifted right, view distance, mode and start distance 0: 15, 1 and 999 (999 / 2 rounds to the even 500).
    ASSERT_EQ(l.leggi(ramo_disegna_immagine, QStringLiteral("disegna immagine,1050,9,0,100,0,0,0,0,0,0,0,2,0")), QString());
    const OggettoCella& primo = l.cella(22).oggetti[0];
    EXPECT_EQ(primo.codice, 70);
    EXPECT_EQ(primo.valore_1, 9);
    EXPECT_EQ(primo.valore_5, 135);  // (1 + 5) x 20 + 15
    EXPECT_EQ(l.cella(22).oggetti[1].valore_4, 2500);
    // The same picture one metre further is another key; at the same metre it is refused.
    EXPECT_EQ(l.leggi(ramo_disegna_immagine, QStringLiteral("disegna immagine,1051,9,0,100,0,0,0,0,0,0,0,2,0")), QString());
    EXPECT_EQ(l.leggi(ramo_disegna_immagine, QStringLiteral("disegna immagine,1050,10,0,100,0,0,0,0,0,0,0,2,0")), QString());
    EXPECT_EQ(l.leggi(ramo_disegna_immagine, QStringLiteral("disegna immagine,1050,9,0,100,0,0,0,0,0,0,0,2,0")),
              QStringLiteral("Non si può memorizzare l'immagine. Non si possono memorizzare due immagini uguali nella stessa "
                             "posizione 1050"));
    // One free slot only: the first object goes again.
    Banco::riempi(l.modello, 31, 1);
    EXPECT_EQ(l.leggi(ramo_disegna_immagine, QStringLiteral("disegna immagine,1500,9,0,100,0,0,0,0,0,0,0,2,0")),
              QStringLiteral("Non si può memorizzare il punto disegno immagine. Troppi oggetti alla posizione 1500"));
    EXPECT_EQ(l.conta(31, 70), 0);
    // Negative shifts have no real power: stored as 0, nothing else touched.
    EXPECT_EQ(l.leggi(ramo_disegna_immagine, QStringLiteral("disegna immagine,2000,9,-5,0,-3,0,0,0,0,0,0,2,0")), QString());
    EXPECT_EQ(l.cella(41).oggetti[0].valore_2, 0);
}

TEST(ScenaTreno, MessaggiDiFinePercorsoECellaPiena)
{
    struct Caso {
        RamoLettura ramo;
        const char* parola;
        int voci;
        const char* oltre_fine;
        int oltre;      // first refused position
        int cella;      // the cell of a position 1000 (ground colours and fog: 1000, q)
        const char* affollamento;
    };
    const Caso casi[] = {
        {ramo_pioggia, "pioggia", 2, "Posizione pioggia oltre la fine del percorso", 16901, 21,
         "Non si può memorizzare la pioggia. Troppi oggetti alla posizione "},
        {ramo_nebbia, "nebbia", 4, "Posizione nebbia oltre la fine del percorso", 16901, 21,
         "Non si può memorizzare la nebbia. Troppi oggetti alla posizione "},
        {ramo_colori, "colori", 1, "Posizione per caricameto file colori oltre la fine del percorso", 16901, 21,
         "Non si può memorizzare il caricamento del file colori. Troppi oggetti alla posizione "},
        {ramo_suolo, "suolo", 12, "Posizione suolo oltre la fine del percorso", 16901, 20,
         "Non si può memorizzare il colore del suolo. Troppi oggetti alla posizione "},
        {ramo_disegna_immagine, "disegna immagine", 12, "Posizione punto disegno immagine oltre la fine del percorso", 16925, 21,
         "Non si può memorizzare il punto disegno immagine. Troppi oggetti alla posizione "},
    };
    for (const Caso& k : casi) {
        auto riga = [&](int p) { return QString::fromUtf8(k.parola) + QStringLiteral(",%1").arg(p) + QStringLiteral(",1").repeated(k.voci); };
        LetturaDiretta l;
        EXPECT_EQ(l.leggi(k.ramo, riga(k.oltre)), QString::fromUtf8(k.oltre_fine));
        EXPECT_EQ(l.leggi(k.ramo, riga(k.oltre - 1)), QString()) << k.parola;
        Banco::riempi(l.modello, k.cella, 3);
        if (k.ramo != ramo_suolo)
            Banco::riempi(l.modello, k.cella);
        EXPECT_EQ(l.leggi(k.ramo, riga(1000)), QString::fromUtf8(k.affollamento) + QStringLiteral("1000")) << k.parola;
        EXPECT_EQ(l.conta(k.cella, 85), 0);  // ground colours: all or none
    }
    // Fog below 50 m names 50 when its cell is full.
    LetturaDiretta l;
    Banco::riempi(l.modello, 2);
    EXPECT_EQ(l.leggi(ramo_nebbia, QStringLiteral("nebbia,0,100,1,1,1")),
              QStringLiteral("Non si può memorizzare la nebbia. Troppi oggetti alla posizione 50"));
}

}  // namespace
}  // namespace scenario
