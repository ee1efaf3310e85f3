// Distance fading into haze, darkness and fog, the open-air distance and blending.
#include "aiuti_test.h"
#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/colori/colori_rgb.h"

#include <gtest/gtest.h>

using namespace preview;
using namespace preview_test;

namespace {

class Dissolvenze : public ::testing::Test {
protected:
    void SetUp() override
    {
        q.percorso = &percorso;
        q.posizione_treno = 1000;
        q.luce_diurna = 1;
        q.riga_nebbia = 196;
    }
    void galleria(int da_cella, int a_cella)
    {
        for (int c = da_cella; c <= a_cella; ++c)
            percorso.celle_percorso[static_cast<std::size_t>(c)].galleria = 1;
    }
    scenario::ModelloPercorso percorso = percorso_aperto();
    QuadroColori q;
};

const std::int32_t rosso = rgb(255, 0, 0);

TEST_F(Dissolvenze, FoschiaSenzaNebbia)
{
    struct Caso {
        double distanza;
        long in_galleria;
        std::int32_t atteso;
    } casi[] = {
        {0, 0, rosso},                 // at the observer: unchanged
        {-30, 0, rosso},               // behind: unchanged
        {150, 0, rgb(187, 60, 60)},    // half way to the daylight grey
        {300, 0, rgb(119, 119, 119)},  // the base distance: the grey itself
        {900, 0, rgb(119, 119, 119)},
        {150, 1, rgb(128, 0, 0)},      // in a tunnel toward black
    };
    for (const Caso& c : casi)
        EXPECT_EQ(colore_con_distanza(q, rosso, c.distanza, c.in_galleria, 1), c.atteso) << c.distanza;
}

TEST_F(Dissolvenze, LaNebbiaSiAggiungeAllaFoschia)
{
    q.visibilita_nebbia = 200;
    q.colore_nebbia = rgb(200, 200, 200);
    const std::int32_t foschia = dissolvenza(rosso, rgb(119, 119, 119), 100, 300);
    EXPECT_EQ(colore_con_distanza(q, rosso, 100, 0, 1), miscela_colori(foschia, q.colore_nebbia, 0.5));
    galleria(20, 22);  // the 100 m between lie in a tunnel: the fog leaves the haze alone
    EXPECT_EQ(colore_con_distanza(q, rosso, 100, 0, 1), foschia);
}

TEST_F(Dissolvenze, NebbiaCheDiradaVersoIlGrigio)
{
    q.visibilita_nebbia = 200;
    q.colore_nebbia = rgb(219, 219, 219);
    q.riga_nebbia = 140;  // k = 0.5: fog colour half way to the grey, base at least 150
    EXPECT_EQ(colore_con_distanza(q, rosso, 400, 0, 1), rgb(169, 169, 169));
}

TEST_F(Dissolvenze, AriaApertaFinoAllaPosizione)
{
    EXPECT_EQ(nebbia_alla_posizione(q, 1000), 0);
    EXPECT_EQ(nebbia_alla_posizione(q, 900), 0);
    EXPECT_EQ(nebbia_alla_posizione(q, 2000), 800);  // the look-ahead stops at 800 m
    EXPECT_EQ(nebbia_alla_posizione(q, 1100), 100);
    q.posizione_treno = 1000.0001;
    EXPECT_LE(nebbia_alla_posizione(q, 2000), 800);
    q.posizione_treno = 1000;
    galleria(21, 21);  // 1025 to 1075 in a tunnel
    EXPECT_EQ(nebbia_alla_posizione(q, 1100), 50);
    q.inizio_cavalcavia = 1040;  // an overpass covers 1040 to 1060
    q.fine_cavalcavia = 1060;
    galleria(0, -1);
    percorso.celle_percorso[21].galleria = 0;
    EXPECT_EQ(nebbia_alla_posizione(q, 1100), 80);
}

TEST_F(Dissolvenze, OggettiEFoschiaLontana)
{
    q.metro_in_esame = 1200;
    galleria(24, 24);
    EXPECT_EQ(colore_oggetto_con_distanza(q, rosso), 0);  // a tunnel cell without fog is black
    EXPECT_EQ(colore_foschia(q, rosso), 0);
    q.metro_in_esame = 1100;  // 120 m of haze over 300
    EXPECT_EQ(colore_oggetto_con_distanza(q, rosso), dissolvenza(rosso, rgb(119, 119, 119), 120, 300));
    EXPECT_EQ(colore_foschia(q, rosso), dissolvenza(rosso, rgb(119, 119, 119), 170, 30000));
}

TEST_F(Dissolvenze, ColoreConNebbia)
{
    EXPECT_EQ(colore_con_nebbia(q, rosso, 300), rosso);  // no fog
    q.visibilita_nebbia = 100;
    q.colore_nebbia = rgb(255, 255, 255);
    // 100 m of open air less 15 over 140
    EXPECT_EQ(colore_con_nebbia(q, rosso, 100), dissolvenza(rosso, q.colore_nebbia, 85, 140));
}

TEST(MiscelaColori, IlFattoreSiLimita)
{
    const std::int32_t a = rgb(10, 20, 30);
    const std::int32_t b = rgb(110, 120, 131);
    EXPECT_EQ(miscela_colori(a, b, -0.5), a);
    EXPECT_EQ(miscela_colori(a, b, 2), b);
    EXPECT_EQ(miscela_colori(a, b, 0.5), rgb(60, 70, 80));  // 80.5 halves to even
    EXPECT_EQ(rgb_con_luminosita(200, 100, 51, 0.5), rgb(100, 50, 26));
}

}  // namespace
