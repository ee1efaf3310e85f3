// Fog and rain in force at the observer, their gradual change, the fog band's rows, rain strokes, stop times.
#include "aiuti_test.h"
#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/colori/luce.h"
#include "preview/engine/meteo/meteo.h"
#include "preview/engine/meteo/meteo_pioggia.h"
#include "preview/engine/superficie/superficie_immagine.h"

#include <gtest/gtest.h>

using namespace preview;
using namespace preview_test;

namespace {

std::array<std::uint8_t, 600> profilo()
{
    std::array<std::uint8_t, 600> p{};
    for (int n = 0; n < 600; ++n)
        p[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(arrotonda(30 - std::abs(n - 300) / 10.0));
    return p;
}

class Meteo : public ::testing::Test {
protected:
    void SetUp() override { luce.luce_diurna = 1; }
    void stabilizza(double posizione)
    {
        scenario_stabilizza_nebbia_pioggia(meteo, posizione, percorso, 1500, nebbia, luce, [this] { ++passi_stelle; });
    }
    scenario::ModelloPercorso percorso = percorso_aperto();
    StatoMeteo meteo;
    ColoreScena nebbia;
    StatoLuce luce;
    int passi_stelle = 0;
};

TEST_F(Meteo, SenzaOggettiNienteNebbiaNePioggia)
{
    stabilizza(1000);
    EXPECT_EQ(passi_stelle, 1);
    EXPECT_EQ(meteo.visibilita_nebbia_attuale, 0);
    EXPECT_EQ(meteo.luminosita_meteo, 1);
    EXPECT_EQ(meteo.pioggia_attuale, 0);
    SuperficieImmagine f(600, 378);
    EXPECT_EQ(disegna_nebbia(f, meteo, 0, profilo(), 1000, 0, 0), DisegnoNebbia::nessuno);
    EXPECT_EQ(meteo.visibilita_nebbia, 0);
}

TEST_F(Meteo, LUltimoOggettoPassatoDecide)
{
    metti_oggetto(percorso, 4, 0, tipo_nebbia, 300, 0, 210, 220, 230);
    metti_oggetto(percorso, 10, 2, tipo_pioggia, 150, 30);
    stabilizza(400);
    EXPECT_EQ(meteo.visibilita_nebbia_attuale, 300);
    EXPECT_EQ(nebbia.esterno.colore_attuale, rgb(210, 220, 230));  // daylight 1: as stored
    EXPECT_EQ(meteo.pioggia_attuale, 0);
    stabilizza(520);
    EXPECT_EQ(meteo.pioggia_attuale, 100);  // intensity 150 counts as 100
    EXPECT_DOUBLE_EQ(meteo.luminosita_meteo, 0.7);
    metti_oggetto(percorso, 12, 0, tipo_nebbia, 0);
    stabilizza(600);  // a fog object of visibility 0 clears the fog at once
    EXPECT_EQ(meteo.visibilita_nebbia_attuale, 0);
    stabilizza(100);  // back before every object
    EXPECT_EQ(meteo.visibilita_nebbia_attuale, 0);
    EXPECT_EQ(meteo.pioggia_attuale, 0);
}

TEST_F(Meteo, BancoDiNebbiaDavanti)
{
    metti_oggetto(percorso, 28, 0, tipo_nebbia, 200);  // 1400 m: 400 m ahead
    metti_oggetto(percorso, 40, 0, tipo_nebbia, 200);  // 2000 m: further ahead
    stabilizza(1000);
    EXPECT_EQ(meteo.posizione_banco_nebbia, 1400);  // the nearest ahead
    EXPECT_EQ(meteo.visibilita_nebbia_attuale, 0);
    meteo.visibilita_banco_nebbia = 200;
    SuperficieImmagine f(600, 378);
    EXPECT_EQ(disegna_nebbia(f, meteo, 0, profilo(), 1000, 0, 0), DisegnoNebbia::banco_lontano);
    EXPECT_EQ(meteo.visibilita_nebbia, 600);
}

TEST_F(Meteo, UnaScansioneLungaRiprendeDoveSiEFermata)
{
    percorso = percorso_aperto(120000);
    metti_oggetto(percorso, 5, 0, tipo_nebbia, 250);
    stabilizza(1500 * 50.0);  // cell 1500: more than 1001 cells to look at
    EXPECT_EQ(meteo.visibilita_nebbia_attuale, 0);  // not reached yet: nothing changes
    stabilizza(1500 * 50.0);
    EXPECT_EQ(meteo.visibilita_nebbia_attuale, 250);
}

TEST_F(Meteo, LaBandaDiNebbia)
{
    struct Caso {
        double visibilita;
        std::int32_t riga;
    } casi[] = {{23, 248}, {50, 227}, {100, 212}, {200, 196}, {201, 196}, {260, 195}, {451, 191}, {10, 248}};
    for (const Caso& c : casi)
        EXPECT_EQ(riga_bordo_nebbia(c.visibilita), c.riga) << c.visibilita;

    meteo.visibilita_nebbia_attuale = 100;
    SuperficieImmagine f(600, 378);
    f.cancella(rgb(0, 0, 0));
    const std::int32_t grigio = rgb(200, 200, 200);
    ASSERT_EQ(disegna_nebbia(f, meteo, grigio, profilo(), 1000, 0, 0), DisegnoNebbia::banda);
    EXPECT_EQ(meteo.riga_nebbia, 212);
    EXPECT_EQ(meteo.visibilita_nebbia, 100);
    EXPECT_EQ(meteo.residuo_nebbia, 325);
    EXPECT_EQ(f.get_pixel(300, 211), grigio);  // above the edge: fog
    EXPECT_EQ(f.get_pixel(0, 212), grigio);    // the edge row at the sides: full fog
    // in the middle the shade starts 30 rows higher: at row 212 it is 79 of 80
    EXPECT_EQ(f.get_pixel(300, 212), rgb(196, 196, 196));
    // j counts up from the band's lowest row (321); the shade starts at j = 1 at the sides
    // and 30 rows higher, at j = 31, in the middle
    EXPECT_EQ(f.get_pixel(0, 321), 0);
    EXPECT_EQ(f.get_pixel(0, 320), rgb(2, 2, 2));  // w = 3
    EXPECT_EQ(f.get_pixel(300, 291), 0);
    EXPECT_EQ(f.get_pixel(300, 290), rgb(2, 2, 2));
    EXPECT_EQ(f.get_pixel(0, 322), 0);  // below the band: untouched
}

TEST_F(Meteo, UnaTestaDiStazioneSpostaLaBandaDiNebbia)
{
    // A head approached in fog, then left: what each frame's head asks of the band.
    struct Passo {
        double distanza;
        double obiettivo, valore, vicina;
        const char* regola;
    } passi[] = {
        {1000, 0, 0, 0, "far off the limits do not reach the target"},
        {400, 90, 90, 0, "from 490 m the target follows 490 - d"},
        {300, 190, 190, 0, ""},
        {250, 240, 240, 0, "down to row 240 at 250 m"},
        {220, 240, 240, 0, "and there it stays to 200 m"},
        {150, 0, 240, 262.5, "nearer the target is cleared, the near row 0.17 d + 237"},
        {10, 0, 240, 238.7, ""},
        {600, 0, 0, 238.7, "back off: a cleared target stays below the limits"},
    };
    for (const Passo& p : passi) {
        sposta_banda_nebbia_testa(meteo, p.distanza);
        EXPECT_DOUBLE_EQ(meteo.nebbia_obiettivo, p.obiettivo) << p.distanza << " " << p.regola;
        EXPECT_DOUBLE_EQ(meteo.nebbia_valore, p.valore) << p.distanza;
        EXPECT_DOUBLE_EQ(meteo.nebbia_vicina, p.vicina) << p.distanza;
    }
    // A target above the section's limit comes down to it.
    meteo.nebbia_obiettivo = 300;
    sposta_banda_nebbia_testa(meteo, 260);
    EXPECT_DOUBLE_EQ(meteo.nebbia_obiettivo, 250);

    // The band of 100 m fog (edge at row 212) comes down to what the head asked, for one frame.
    StatoMeteo m;
    m.visibilita_nebbia_attuale = 100;
    SuperficieImmagine f(600, 378);
    const std::int32_t grigio = rgb(200, 200, 200);
    struct Banda {
        double valore, vicina;
        std::int32_t riga;
    } bande[] = {{240, 0, 240}, {0, 0, 212}, {0, 262.5, 262}, {150, 0, 212}, {240, 262.5, 262}};
    for (const Banda& b : bande) {
        m.nebbia_valore = b.valore;
        m.nebbia_vicina = b.vicina;
        f.cancella(rgb(0, 0, 0));
        ASSERT_EQ(disegna_nebbia(f, m, grigio, profilo(), 1000, 0, 0), DisegnoNebbia::banda);
        EXPECT_EQ(m.riga_nebbia, b.riga) << b.valore << " " << b.vicina;
        EXPECT_EQ(f.get_pixel(0, b.riga - 1), grigio);
        EXPECT_EQ(m.nebbia_valore, 0) << "asked for one band only";
        EXPECT_EQ(m.nebbia_vicina, 0);
    }
    EXPECT_EQ(m.riga_nebbia_memorizzata, 212) << "a lifting fog starts from the line's own band";
    // A new scene preparation forgets the head.
    meteo_azzera_obiettivi(meteo);
    EXPECT_EQ(meteo.nebbia_obiettivo, 0);
    EXPECT_EQ(meteo.nebbia_vicina, 0);
}

TEST_F(Meteo, CambiamentoGradualeVersoGliObiettivi)
{
    metti_oggetto(percorso, 20, 0, tipo_pioggia, 40, 50);
    ogg_nebbia_neve_pioggia(meteo, 1000, percorso, 1, nebbia, luce);
    EXPECT_EQ(meteo.pioggia_obiettivo, 40);
    EXPECT_DOUBLE_EQ(meteo.pioggia_attuale, 5);                // 5 a second
    EXPECT_DOUBLE_EQ(meteo.luminosita_meteo, 0.99);            // 0.01 a second
    ogg_nebbia_neve_pioggia(meteo, 1000, percorso, 0, nebbia, luce);  // no scene time: no change
    EXPECT_DOUBLE_EQ(meteo.pioggia_attuale, 5);
    metti_oggetto(percorso, 21, 0, tipo_nebbia, 200, 0, 90, 90, 90);
    ogg_nebbia_neve_pioggia(meteo, 1050, percorso, 1, nebbia, luce);
    EXPECT_EQ(meteo.visibilita_nebbia_attuale, 200);  // fog from none comes at once
    meteo_porta_a_obiettivo(meteo);
    EXPECT_EQ(meteo.pioggia_attuale, 40);
    EXPECT_DOUBLE_EQ(meteo.luminosita_meteo, 0.5);
}

TEST_F(Meteo, LaPreparazioneRipercorreGliOggetti)
{
    metti_oggetto(percorso, 2, 0, tipo_nebbia, 300);  // 100 m: not beyond 100 m, not replayed
    metti_oggetto(percorso, 6, 0, tipo_pioggia, 60, 20);
    metti_oggetto(percorso, 8, 0, tipo_nebbia, 120, 0, 80, 80, 80);
    meteo.pioggia_obiettivo = 90;
    meteo_ripercorri(meteo, 420, percorso, 0, nebbia, luce);
    meteo_porta_a_obiettivo(meteo);
    EXPECT_EQ(meteo.pioggia_attuale, 60);
    EXPECT_DOUBLE_EQ(meteo.luminosita_meteo, 0.8);
    EXPECT_EQ(meteo.visibilita_nebbia_attuale, 120);
    EXPECT_EQ(nebbia.esterno.colore_attuale, rgb(80, 80, 80));
    meteo_ripercorri(meteo, 250, percorso, 0, nebbia, luce);
    meteo_porta_a_obiettivo(meteo);
    EXPECT_EQ(meteo.visibilita_nebbia_attuale, 0);
    EXPECT_EQ(meteo.residuo_nebbia, 0);
}

TEST(Pioggia, GocceDaUnaSerieCasualeRiproducibile)
{
    SuperficieImmagine f(600, 378);
    StatoMeteo meteo;
    CasualeRiproducibile casuale(7);
    LimitiPioggia limiti;
    const std::int32_t colore = rgb(170, 180, 190);

    meteo.pioggia_attuale = 0.05;
    disegna_pioggia(f, meteo, colore, 1000, casuale, 0, 0, limiti);
    EXPECT_EQ(meteo.numero_gocce, 0);  // below 0.1 nothing
    meteo.pioggia_attuale = 0.1;
    disegna_pioggia(f, meteo, colore, 1000, casuale, 0, 0, limiti);
    EXPECT_EQ(meteo.numero_gocce, 1);

    meteo.pioggia_attuale = 100;
    disegna_pioggia(f, meteo, colore, 1200, casuale, 0, 0, limiti);
    ASSERT_EQ(meteo.numero_gocce, 1999);
    const std::vector<PuntoGdi> prima(meteo.punti_pioggia.begin(), meteo.punti_pioggia.begin() + 2 * 1999);
    for (int k = 0; k < 1999; ++k) {
        const PuntoGdi a = prima[static_cast<std::size_t>(2 * k)], b = prima[static_cast<std::size_t>(2 * k + 1)];
        EXPECT_EQ(a.x, b.x) << k;  // at a standstill the drops fall straight
        EXPECT_GE(b.y - a.y, 0);
        EXPECT_LE(b.y - a.y, 15);
    }
    disegna_pioggia(f, meteo, colore, 1250, casuale, 0, 0, limiti);  // within 100 ms: the same drops
    EXPECT_TRUE(std::equal(prima.begin(), prima.end(), meteo.punti_pioggia.begin()));

    limiti.limite_pioggia_cavalcavia = 95;  // counts as 80: at most 35/6 pixels
    limiti.riquadro_cavalcavia = {100, 500, 0, 200};
    disegna_pioggia(f, meteo, colore, 1400, casuale, 0, 0, limiti);
    for (int k = 0; k < 1999; ++k) {
        const PuntoGdi a = meteo.punti_pioggia[static_cast<std::size_t>(2 * k)];
        const PuntoGdi b = meteo.punti_pioggia[static_cast<std::size_t>(2 * k + 1)];
        EXPECT_LE(b.y - a.y, 6) << k;
        if (a.x == 800)
            EXPECT_EQ(a.y, 500);  // a drop outside the overpass opening is off the frame
        else
            EXPECT_TRUE(a.x >= 100 && a.x <= 500 && a.y <= 200) << k;
    }
}

TEST(Arco, IlLampoRiempieIlFotogrammaESiSpegne)
{
    SuperficieImmagine f(600, 378);
    StatoArco arco;
    arco.intensita = 0.5;
    arco.pendente_1 = 2;
    arco.pendente_2 = 10;
    const std::int32_t azzurro = rgb(205, 220, 255);
    disegna_arco(f, arco, azzurro, 0.2, false, 2, 0.02);
    EXPECT_EQ(f.get_pixel(0, 0), azzurro);
    EXPECT_EQ(f.get_pixel(599, 377), azzurro);
    EXPECT_EQ(arco.contatori[0], 2);
    EXPECT_EQ(arco.contatori[1], 2);
    EXPECT_NEAR(arco.contatori[2], 10 * 0.5 * 1.42857, 1e-9);  // weighed by the darkness
    EXPECT_DOUBLE_EQ(arco.intensita, 0.3);
    f.cancella(0);
    arco.intensita = 0.005;
    disegna_arco(f, arco, azzurro, 0.2, false, 2, 0.02);
    EXPECT_EQ(f.get_pixel(0, 0), 0);  // too faint to show
    EXPECT_EQ(arco.intensita, 0);
}

TEST(Sosta, TempoCasualeTraMinimoEMassimo)
{
    CasualeRiproducibile casuale(3);
    StatoSosta stato;
    EXPECT_EQ(tempo_sosta_casuale(stato, 0, 50, 60, 0, casuale), 2);  // no station met yet: a train
    EXPECT_EQ(tempo_sosta_casuale(stato, 0, 50, 60, 1, casuale), 1);  // shunting
    EXPECT_EQ(tempo_sosta_casuale(stato, 3, 30, 30, 0, casuale), 30);
    for (int k = 0; k < 20; ++k) {
        const double t = tempo_sosta_casuale(stato, 2, 40, 20, 0, casuale);  // the formula runs backward
        EXPECT_GT(t, 20);
        EXPECT_LE(t, 40);
    }
    EXPECT_GT(tempo_sosta_casuale(stato, 0, 0, 0, 0, casuale), 20);  // the open line keeps the last station
}

}  // namespace
