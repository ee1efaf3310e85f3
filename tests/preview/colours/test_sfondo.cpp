// The background band with its wrap-around, the change point in force, the picture fallback, star files and the sweep.
#include "aiuti_test.h"
#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/colori/luce.h"
#include "preview/engine/colori/sfondo.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace preview;
using namespace preview_test;

namespace {

// A picture whose pixel tells where it comes from: red and green the column, blue the row
// (rows from 121 down are sky for the stars).
QImage immagine_numerata(int larghezza = larghezza_panorama, int altezza = 240)
{
    QImage i(larghezza, altezza, QImage::Format_RGB32);
    for (int y = 0; y < altezza; ++y)
        for (int x = 0; x < larghezza; ++x)
            i.setPixel(x, y, qRgb(x & 0xFF, x >> 8, y));
    return i;
}

int colonna(ColoreGdi c) { return rosso_di(c) + 256 * verde_di(c); }
int riga_di(ColoreGdi c) { return blu_di(c); }

class Sfondo : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(cartella.path()).mkdir(QStringLiteral("bmp"));
        immagine_numerata().save(cartella.path() + QStringLiteral("/bmp/sfondo1.bmp"), "BMP");
        luce.luce_riflessa = 0.8;
        luce.ora_scenario = 12 * 3600;
        variazioni[0] = {0, 1, 0, 1};  // locked: the picture is shown as loaded
    }
    ContestoSfondo contesto()
    {
        ContestoSfondo c{cartella.path(), QStringLiteral("L1"), dialoghi, casuale, luce, colori, 1, {}, {}};
        c.disegna_stelle = [this] { ++passi_stelle; };
        return c;
    }
    // Draws with the view turned so that the band starts at panorama column x.
    void disegna_a(long x, double posizione = 100)
    {
        ContestoSfondo c = contesto();
        disegna_sfondo(fotogramma, sfondo, variazioni, posizione, (1350.0 - x) / 525.45 + 3.1415 / 2, c);
    }
    QString cartella_bmp() const { return cartella.path() + QStringLiteral("/bmp/"); }

    QTemporaryDir cartella;
    DialoghiRegistrati dialoghi;
    CasualeRiproducibile casuale{11};
    StatoLuce luce;
    TabellaColori colori;
    StatoSfondo sfondo;
    std::array<scenario::VariazioneSfondo, 300> variazioni{};
    SuperficieImmagine fotogramma{600, 378};
    int passi_stelle = 0;
};

TEST_F(Sfondo, LaFasciaSiRichiudeIntornoAlPanorama)
{
    struct Caso {
        long x;
        int colonna_fotogramma;
        int colonna_panorama;
    } casi[] = {
        {1000, 0, 1000}, {1000, 599, 1599},  // one copy
        {2700, 599, 3299},                   // the last band in one piece
        {2800, 0, 2800}, {2800, 499, 3299}, {2800, 500, 0}, {2800, 599, 99},
        {-50, 0, 3250},  {-50, 49, 3299},   {-50, 50, 0},   {-50, 599, 549},
    };
    for (const Caso& c : casi) {
        disegna_a(c.x);
        ASSERT_EQ(sfondo.scostamento_sfondo, c.x);
        EXPECT_EQ(colonna(fotogramma.get_pixel(c.colonna_fotogramma, 10)), c.colonna_panorama) << c.x;
    }
    EXPECT_EQ(riga_di(fotogramma.get_pixel(5, 0)), 46);  // not moved down: the band starts at row 46
    EXPECT_EQ(riga_di(fotogramma.get_pixel(5, 191)), 46 + 191);
    variazioni[0].spostamento_basso = 46;
    disegna_a(1000);
    EXPECT_EQ(riga_di(fotogramma.get_pixel(5, 0)), 0);
    EXPECT_EQ(dialoghi.messaggi.size(), 0);
}

TEST_F(Sfondo, IlPuntoDiCambioInVigore)
{
    immagine_numerata(larghezza_panorama, 250).save(cartella_bmp() + QStringLiteral("sfondo2.bmp"), "BMP");
    variazioni[1] = {500, 2, 0, 1};
    variazioni[2] = {1000, 7, 0, 1};  // no such picture
    disegna_a(0, 100);
    EXPECT_EQ(sfondo.indice_sfondo, 0);
    EXPECT_EQ(sfondo.numero_sfondo_caricato, 1);
    disegna_a(0, 700);
    EXPECT_EQ(sfondo.indice_sfondo, 1);
    EXPECT_EQ(sfondo.immagine_caricata->altezza(), 250);
    disegna_a(0, 1200);
    EXPECT_EQ(sfondo.indice_sfondo, 2);
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_EQ(dialoghi.messaggi[0],
              QStringLiteral("Non esiste il file con il numero dello sfondo impostato dallo scenario, il simulatore non "
                             "funziona senza tale file. \r\nL'editor utilizzerà lo sfondo predefinito numero 1"));
    EXPECT_EQ(sfondo.immagine_caricata->altezza(), 240);  // picture 1 stands in
    disegna_a(0, 1300);  // moving within a change point does not reload
    EXPECT_EQ(dialoghi.messaggi.size(), 1);
    disegna_a(0, 300);   // walking back
    EXPECT_EQ(sfondo.indice_sfondo, 0);
}

TEST_F(Sfondo, SenzaNessunaImmagineUnCieloSemplice)
{
    QFile::remove(cartella_bmp() + QStringLiteral("sfondo1.bmp"));
    disegna_a(1000);
    EXPECT_EQ(dialoghi.messaggi.size(), 2);
    EXPECT_EQ(sfondo.immagine_caricata->larghezza(), larghezza_panorama);
}

TEST_F(Sfondo, LeStelleNasconoSulCieloEDaUnSemeFisso)
{
    QImage i = immagine_numerata();
    CasualeRiproducibile a(5), b(5);
    const std::vector<Stella> prime = genera_stelle(i, a);
    const std::vector<Stella> seconde = genera_stelle(i, b);
    ASSERT_EQ(prime.size(), 3001u);
    int sul_cielo = 0;
    for (std::size_t k = 0; k < prime.size(); ++k) {
        EXPECT_TRUE(prime[k].x == seconde[k].x && prime[k].y == seconde[k].y && prime[k].luminosita == seconde[k].luminosita);
        EXPECT_LE(prime[k].luminosita, 9);
        EXPECT_LE(prime[k].y, 235);
        sul_cielo += prime[k].y >= 121;
    }
    EXPECT_GE(sul_cielo, 2990);  // 30 tries at half a sky miss almost never
}

TEST_F(Sfondo, IlFileDelleStelleSiScriveAccantoAllImmagine)
{
    disegna_a(1000);
    QFile file(cartella_bmp() + QStringLiteral("sfondo1.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = file.readAll().split('\n');
    EXPECT_EQ(righe.size(), 3002);  // 3001 lines and the empty rest after the last break
    EXPECT_TRUE(righe[0].endsWith('\r'));
    EXPECT_EQ(sfondo.numero_stelle, 3001);

    QByteArray molte;
    for (int k = 0; k < 12000; ++k)
        molte += QByteArray::number(k % 3300) + "," + QByteArray::number(k % 200) + ",3\r\n";
    scrivi_file(cartella_bmp() + QStringLiteral("molte.txt"), molte);
    EXPECT_EQ(leggi_file_stelle(cartella_bmp() + QStringLiteral("molte.txt")).size(), 10001u);
    scrivi_file(cartella_bmp() + QStringLiteral("corte.txt"), "1,2,3\r\n4,5,6\r\n7,8");
    const std::vector<Stella> corte = leggi_file_stelle(cartella_bmp() + QStringLiteral("corte.txt"));
    ASSERT_EQ(corte.size(), 2u);  // a star cut short by the end of the file is dropped
    EXPECT_EQ(corte[1].x, 4);
    EXPECT_EQ(corte[1].luminosita, 6);
}

TEST_F(Sfondo, LaLuminositaSegueLaLuceDelGiorno)
{
    luce.ora_scenario = 23400;  // 06:30: half the daylight
    variazioni[0] = {0, 1, 0, 0};
    disegna_a(1000);
    EXPECT_EQ(passi_stelle, 52);  // 51 steps while the stars settle, one more after the sweep
    EXPECT_DOUBLE_EQ(sfondo.luce_sfondo_applicata, 0.5);
    EXPECT_EQ(sfondo.riga_luminosita_sfondo, 0);  // one complete sweep
    // every row of the shown copy is darkened: colour of column 1000 (232, 3, row) halved
    for (int y : {0, 1, 2, 3, 100, 238, 239})
        EXPECT_EQ(sfondo.immagine_mostrata->get_pixel(1000, y), rgb(116, 2, arrotonda(y * 0.5))) << y;
    EXPECT_EQ(sfondo.immagine_caricata->get_pixel(1000, 100), rgb(232, 3, 100));

    // the sweep takes every fourth scan line, in four interleaved passes
    luce.luce_diurna = 1;
    std::vector<long> righe;
    for (int k = 0; k < 245; ++k) {
        righe.push_back(sfondo.riga_luminosita_sfondo);
        luminosita_sfondo_varia(sfondo, luce.luce_diurna);
    }
    EXPECT_EQ(righe[1], 4);
    EXPECT_EQ(righe[61], 244);  // beyond the picture: the second pass begins
    EXPECT_EQ(righe[62], 2);
    EXPECT_EQ(sfondo.riga_luminosita_sfondo, 0);
    EXPECT_DOUBLE_EQ(sfondo.luce_sfondo_applicata, 1);
    EXPECT_EQ(sfondo.immagine_mostrata->get_pixel(1000, 100), rgb(232, 3, 100));
}

TEST_F(Sfondo, SenzaCambioDiLuceLaSpazzataLasciaLaCopiaComeLaRifarebbe)
{
    luce.ora_scenario = 23400;  // half the daylight
    variazioni[0] = {0, 1, 0, 0};
    disegna_a(1000);
    const auto spazzata = [&](double fattore) {
        do
            luminosita_sfondo_varia(sfondo, fattore);
        while (sfondo.riga_luminosita_sfondo != 0);
    };
    spazzata(0.5);
    const QImage a_meta = sfondo.immagine_mostrata->immagine().copy();
    // A pixel drawn on the copy (as the stars are) after the sweeps of the same light:
    // the next sweep rewrites its row as it rewrites every row.
    sfondo.immagine_mostrata->set_pixel(1000, 100, rgb(255, 255, 255));
    spazzata(0.5);
    EXPECT_EQ(sfondo.immagine_mostrata->immagine(), a_meta);
    // A pixel drawn while a sweep of the same light is half done: the rows after it are
    // rewritten by that sweep, the rows before it by the next one.
    for (int k = 0; k < 30; ++k)
        luminosita_sfondo_varia(sfondo, 0.5);
    sfondo.immagine_mostrata->set_pixel(5, 239, rgb(255, 255, 255));  // scan line 0, swept first
    sfondo.immagine_mostrata->set_pixel(6, 0, rgb(255, 255, 255));    // the top row, swept last
    spazzata(0.5);
    EXPECT_EQ(sfondo.immagine_mostrata->get_pixel(5, 239), rgb(255, 255, 255));
    EXPECT_EQ(sfondo.immagine_mostrata->get_pixel(6, 0), colore_da_pixel(a_meta.pixel(6, 0)));
    spazzata(0.5);
    EXPECT_EQ(sfondo.immagine_mostrata->immagine(), a_meta);
    // Another light: every row follows it.
    spazzata(0.25);
    for (int y : {0, 1, 100, 239})
        EXPECT_EQ(sfondo.immagine_mostrata->get_pixel(1000, y), rgb(arrotonda(232 * 0.25), arrotonda(3 * 0.25), arrotonda(y * 0.25))) << y;
}

// The scene prepared afresh (a jump of the view) while a sweep is under way: every row of
// the copy takes the new light at once, and the sweeps after it keep every row there.
TEST_F(Sfondo, StabilizzareAMetaSpazzataPortaOgniRigaAllaNuovaLuce)
{
    luce.ora_scenario = 23400;  // half the daylight
    variazioni[0] = {0, 1, 0, 0};
    disegna_a(1000);
    const auto spazzata = [&] {
        do
            luminosita_sfondo_varia(sfondo, luce.luce_diurna);
        while (sfondo.riga_luminosita_sfondo != 0);
    };
    const auto ogni_riga_a = [&](double fattore) {
        int diverse = 0;
        for (int y = 0; y < 240; ++y)
            diverse += sfondo.immagine_mostrata->get_pixel(1000, y) !=
                       rgb(arrotonda(232 * fattore), arrotonda(3 * fattore), arrotonda(y * fattore));
        return diverse;
    };
    spazzata();
    struct Caso {
        const char* regola;
        double ora;      // the clock of the new preparation
        int gia_fatte;   // scan lines of the running sweep already done
        double fattore;  // the light of the new preparation
    };
    const Caso casi[] = {
        {"to full daylight, a quarter of the sweep done", 12 * 3600, 60, 1.0},
        {"back to half the daylight, half of it done", 23400, 120, 0.5},
        {"to full daylight, three quarters done", 12 * 3600, 180, 1.0},
        {"back to half the daylight, the sweep just begun", 23400, 1, 0.5},
    };
    for (const auto& c : casi) {
        for (int k = 0; k < c.gia_fatte; ++k)
            luminosita_sfondo_varia(sfondo, luce.luce_diurna);
        luce.ora_scenario = c.ora;
        ContestoSfondo contesto_nuovo = contesto();
        stabilizza_luminosita_sfondo(sfondo, false, contesto_nuovo);
        EXPECT_EQ(ogni_riga_a(c.fattore), 0) << c.regola;
        spazzata();
        spazzata();
        EXPECT_EQ(ogni_riga_a(c.fattore), 0) << c.regola << ", after two more sweeps";
    }
}

TEST_F(Sfondo, UnPuntoBloccatoNonSiScurisce)
{
    luce.ora_scenario = 0;  // night
    disegna_a(1000);
    EXPECT_EQ(passi_stelle, 0);
    EXPECT_EQ(sfondo.immagine_mostrata->get_pixel(1000, 100), rgb(232, 3, 100));
}

TEST(AngoloSfondo, UnGiroRiportaNellIntervallo)
{
    struct Caso {
        double angolo;
        long x;
    } casi[] = {{0, 1350}, {3.1415, 1350 - 1651}, {3.2, 2970}, {-3.2, -270}, {-1, 1875}};
    for (const Caso& c : casi) {
        double a = c.angolo;
        EXPECT_EQ(scostamento_per_angolo(a), c.x) << c.angolo;
        EXPECT_LE(std::abs(a), 3.1415);
    }
}

}  // namespace
