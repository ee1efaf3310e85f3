// Voltage, background, speed and adhesion: rows to lines, change points to the profile bytes of the cells.
#include "../sezioni_b/banco.h"

#include "scenario/sezioni/sezioni_treno.h"

namespace scenario::test {
namespace {

TEST(SezioniTensione, OgniRigaComeIlFileLaVuole)
{
    Banco banco;
    for (const char* valori : {"1030, 3000, 2, 0, 1, 0", "5000, 3, 1, 9, 100, 2"})
        ASSERT_TRUE(banco.archivio.esegui(
            QStringLiteral("INSERT INTO tensione_linea (id_treno, a, b, c, d, e, f) VALUES (1, %1)").arg(QString::fromLatin1(valori))));
    EXPECT_EQ(banco.scrivi(scrivi_tensione_linea),
              QStringList({QStringLiteral("tensione linea modo 1,   1030,3000,2,0,1,0"), QStringLiteral("tensione linea modo 2,   5000,3,1,2"),
                           QString()}));
    banco.riga(316, 0, {{"var_1", 3}, {"var_2", 10}, {"var_3", 1}, {"var_4", -90}});
    banco.riga(317, 1500, {{"var_1", 100}});
    banco.riga(312, 25, {{"var_1", 80}});
    EXPECT_EQ(banco.scrivi(scrivi_sfondo), QStringList({QStringLiteral("sfondo,        0,3,10,1, -90"), QString()}));
    EXPECT_EQ(banco.scrivi(scrivi_velocita), QStringList({QStringLiteral("velocita,     1500,   100"), QString()}));
    EXPECT_EQ(banco.scrivi(scrivi_aderenza), QStringList({QStringLiteral("aderenza,       25,   80"), QString()}));
}

// The cells of one profile byte from a cell up to one before another all hold a value.
void tratto(const Banco& banco, std::uint8_t CellaPercorso::* campo, int da, int a, int valore, const char* cosa)
{
    for (int i = da; i < a; ++i)
        ASSERT_EQ(banco.celle.at(static_cast<std::size_t>(i)).*campo, valore) << cosa << " cella " << i;
}

TEST(SezioniTensione, OgniCellaHaIlValoreDelPuntoCheLaGoverna)
{
    // Cells 0 .. 340 on the 10000 m line: the last value runs to cell 337, the last three keep 0.
    Banco banco;
    ASSERT_EQ(banco.compila({QStringLiteral("velocita,        0,   30"), QStringLiteral("velocita,     1000,   100"),
                             QStringLiteral("aderenza,      500,   80"), QStringLiteral("tensione linea modo 1,   1030,3000,2,0,1,0"),
                             QStringLiteral("tensione linea modo 2,   2025,3,1,2"), QStringLiteral("tensione linea modo 1,   3075,1500,0,0,0,0")}),
              QString());
    using C = CellaPercorso;
    tratto(banco, &C::velocita_limite, 0, 20, 6, "velocita");
    tratto(banco, &C::velocita_limite, 20, 338, 20, "velocita");
    tratto(banco, &C::velocita_limite, 338, 341, 0, "velocita");
    tratto(banco, &C::aderenza_cella, 0, 10, 0, "aderenza");
    tratto(banco, &C::aderenza_cella, 10, 338, 80, "aderenza");
    // 1030 m starts at cell 21, 2025 m at cell 40 (40.5 to even), 3075 m at cell 62 (61.5 to even).
    tratto(banco, &C::tensione, 0, 21, 0, "tensione");
    tratto(banco, &C::tensione, 21, 62, 120, "tensione");
    tratto(banco, &C::parametri_tensione, 21, 40, 36, "parametri");
    tratto(banco, &C::parametri_tensione, 40, 62, 151, "parametri");
    tratto(banco, &C::tensione, 62, 338, 60, "tensione");
    tratto(banco, &C::parametri_tensione, 62, 338, 0, "parametri");
    tratto(banco, &C::tensione, 338, 341, 0, "tensione");
}

TEST(SezioniTensione, PuntiOltreIlPercorso)
{
    // The last accepted position is 50 × 340 - 100.
    const struct {
        const char* riga;
        const char* messaggio;
    } casi[] = {
        {"velocita,    16900,   30", ""},
        {"velocita,    16901,   30", "Punto di variazione velocità limite oltre la lunghezza del percorso"},
        {"aderenza,    16901,   30", "Punto di variazione aderenza oltre la lunghezza del percorso"},
        {"tensione linea modo 1,   16901,3000,0,0,0,0", "Punto di variazione tensione oltre la lunghezza del percorso"},
        {"tensione linea modo 2,   16901,3,1,2", "Punto di variazione tensione oltre la lunghezza del percorso"},
    };
    for (const auto& caso : casi) {
        Banco banco;
        EXPECT_EQ(banco.compila({QString::fromUtf8(caso.riga)}), QString::fromUtf8(caso.messaggio)) << caso.riga;
    }
}

TEST(SezioniTensione, SfondiOrdinatiConLeLoroOrientazioni)
{
    Banco banco;
    // Out of order, as a hand-written file may have them; "Sfondo" with a capital is no background line.
    ASSERT_EQ(banco.compila({QStringLiteral("sfondo,     2000,5,0,0, 90"), QStringLiteral("sfondo,      500,4,7,1, -90"),
                             QStringLiteral("Sfondo,      100,9,0,0, 0")}),
              QString());
    const auto scenario = decodifica_scenario(Cartelle::leggi(banco.compilazione.cartelle.destinazione() + QStringLiteral("L_1.si3")));
    const auto& v = scenario.dati.variazioni_sfondo;
    EXPECT_EQ(v[0].posizione, 500);
    EXPECT_EQ(v[0].numero_immagine, 4);
    EXPECT_EQ(v[0].spostamento_basso, 7);
    EXPECT_EQ(v[0].luminosita_bloccata, 1);
    EXPECT_EQ(v[1].posizione, 2000);
    EXPECT_EQ(v[1].numero_immagine, 5);
    EXPECT_EQ(v[2].numero_immagine, 0);
    const QString& testo = scenario.dati.testi_scenario[0];
    EXPECT_EQ(testo.size(), 900);
    EXPECT_TRUE(testo.startsWith(u"310490400")) << testo.left(12).toStdString();

    QStringList trecentouno;
    for (int i = 0; i <= 300; ++i)
        trecentouno << QStringLiteral("sfondo,%1,1,0,0, 0").arg(i);
    EXPECT_EQ(banco.compila(trecentouno), QStringLiteral("Raggiunto il numero massimo di punti di variazione sfondo"));
    trecentouno.removeLast();
    EXPECT_EQ(banco.compila(trecentouno), QString());
}

}  // namespace
}  // namespace scenario::test
