// The time-of-day lighting: daylight by the hour and the weather, the recompute threshold, lit colours.
#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/colori/luce.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

TEST(Luce, LuceDiurnaAlleOreDelGiorno)
{
    struct Caso {
        double ora;
        double meteo;
        double luce;
    } casi[] = {
        {3 * 3600 + 59 * 60 + 59, 1, 0},  // 03:59:59 night
        {14400, 1, 0},                    // 04:00 dawn begins
        {23400, 1, 0.5},                  // 06:30
        {32400, 1, 1},                    // 09:00
        {57600, 1, 1},                    // 16:00
        {18 * 3600, 1, 0.6},              // 18:00
        {75600, 1, 0},                    // 21:00:00
        {75601, 1, 0},                    // 21:00:01
        {86400 + 23400, 1, 0.5},          // the next day at 06:30
        {12 * 3600, 0, 0.5},              // noon in the heaviest rain
        {12 * 3600, 0.5, 0.75},           // noon under some rain
        {23400.4, 1, 0.5},                // the clock is taken to whole seconds
    };
    for (const Caso& c : casi)
        EXPECT_NEAR(luce_diurna_all_ora(c.ora, c.meteo), c.luce, 1e-12) << c.ora << " " << c.meteo;
}

TEST(Luce, SiRicalcolaSoloOltreLaSoglia)
{
    TabellaColori t;
    t.colore_massicciata.esterno = {200, 100, 50, 0, 0, 0};
    StatoLuce luce;
    luce.ora_scenario = 12 * 3600;
    luce.luce_riflessa = 0.8;
    luce.luce_diurna_precedente = 2;  // forced
    EXPECT_TRUE(luminosita_orario(luce, 1, t));
    EXPECT_EQ(t.colore_massicciata.esterno.colore_attuale, rgb(200, 100, 50));
    // 16:00 + 72 s: daylight 0.996, a move of exactly 0.004
    luce.ora_scenario = 57600 + 72;
    EXPECT_FALSE(luminosita_orario(luce, 1, t));
    EXPECT_NEAR(luce.luce_diurna, 0.996, 1e-12);
    EXPECT_DOUBLE_EQ(luce.luce_diurna_precedente, 1);
    luce.ora_scenario = 57600 + 74;  // 0.00411
    EXPECT_TRUE(luminosita_orario(luce, 1, t));
    // the artificial light moving relights too
    luce.luce_riflessa = 0.9;
    EXPECT_TRUE(luminosita_orario(luce, 1, t));
    EXPECT_FALSE(luminosita_orario(luce, 1, t));
}

TEST(Luce, ColoriAllApertoEInGalleria)
{
    StatoLuce notte;
    notte.luce_riflessa = 0.8;
    StatoLuce mezza;
    mezza.luce_diurna = 0.5;
    struct Caso {
        const char* regola;
        bool galleria;
        int r, g, b;
        double propria, artificiale;
        const StatoLuce* luce;
        std::int32_t atteso;
    } casi[] = {
        {"night, no own light: the artificial floor 0.24", false, 200, 100, 50, 0, 0, &notte, rgb(48, 24, 12)},
        {"night, artificial light has no effect", false, 200, 100, 50, 0, -1, &notte, 0},
        {"night, own light 3 tenths", false, 200, 100, 50, 3, -1, &notte, rgb(60, 30, 15)},
        {"artificial level 255 clamps to 1", false, 200, 100, 50, 0, 255, &notte, rgb(200, 100, 50)},
        {"own light 10 is always the stored colour", false, 200, 100, 50, 10, 0, &notte, rgb(200, 100, 50)},
        {"rounding halves to even", false, 5, 7, 9, 0, -1, &mezza, rgb(2, 4, 4)},
        {"tunnel: light values (0, -1) give black", true, 200, 100, 50, 0, -1, &mezza, 0},
        {"tunnel: (2, 0) give 0.24", true, 200, 100, 50, 2, 0, &notte, rgb(48, 24, 12)},
        {"tunnel: daylight plays no part", true, 200, 100, 50, 0, 0, &mezza, 0},
    };
    for (const Caso& c : casi) {
        const std::int32_t colore = c.galleria
                                        ? luminosita_calcola_colore_galleria(c.r, c.g, c.b, c.propria, c.artificiale, *c.luce)
                                        : luminosita_calcola_colore_esterno(c.r, c.g, c.b, c.propria, c.artificiale, *c.luce);
        EXPECT_EQ(colore, c.atteso) << c.regola;
    }
}

TEST(Luce, LaTabellaIlluminataDiNotte)
{
    TabellaColori t;
    t.colore_segnale_luce_rossa.esterno = {255, 35, 25, 0, 0, 0};
    t.colore_massicciata.esterno = {200, 100, 50, 3, 9, 0};
    t.colore_stazione_marciapiede.esterno = {200, 100, 50, 0, 0, 0};
    t.colore_stazione_marciapiede.galleria = {100, 50, 20, 2, 0, 0};
    t.colore_tampone.esterno = {200, 100, 50, 2, 0, 0};  // tunnel colour from the outside values
    t.colore_rotaie_parte_superiore.esterno = {200, 100, 50, 10, 10, 0};
    t.colore_nebbia.esterno = {200, 100, 50, 0, 0, 0};
    t.colore_cavalcavia_poligonazione.esterno = {200, 100, 50, 3, 10, 0};
    StatoLuce luce;
    luce.luce_riflessa = 0.8;
    luminosita_colori(t, luce);
    EXPECT_EQ(t.colore_segnale_luce_rossa.esterno.colore_attuale, rgb(255, 35, 25));  // lamps are unlit
    EXPECT_EQ(t.colore_massicciata.esterno.colore_attuale, rgb(60, 30, 15));  // ballast: no artificial light
    EXPECT_EQ(t.colore_stazione_marciapiede.esterno.colore_attuale, rgb(48, 24, 12));
    EXPECT_EQ(t.colore_stazione_marciapiede.galleria.colore_attuale, rgb(24, 12, 5));
    EXPECT_EQ(t.colore_tampone.galleria.colore_attuale, rgb(48, 24, 12));
    EXPECT_EQ(t.colore_nebbia.esterno.colore_attuale, rgb(48, 24, 12));
    EXPECT_EQ(t.colore_cavalcavia_poligonazione.esterno.colore_attuale, rgb(60, 30, 15));
    // rail tops: 0.46 of the stored colour at night, in and out of tunnels
    EXPECT_EQ(t.colore_rotaie_parte_superiore.esterno.colore_attuale, rgb(92, 46, 23));
    EXPECT_EQ(t.colore_rotaie_parte_superiore.galleria.colore_attuale, rgb(92, 46, 23));
    EXPECT_EQ(t.colore_rotaie_lontane, rgb(200, 100, 50));  // own light 10
    // an entry no list writes keeps black in tunnels
    EXPECT_EQ(t.colore_massicciata.galleria.colore_attuale, 0);
}

}  // namespace
