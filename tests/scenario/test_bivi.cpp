// The junction cache: which junctions the scan caches, and the branch each record holds.
#include "scenario/modello/bivi_calcolati.h"
#include "scenario/modello/modello_percorso.h"
#include "scenario/sezioni/sezioni_linea.h"

#include <gtest/gtest.h>

#include <cmath>

namespace scenario {
namespace {

// A straight centre line along +y, as the compile leaves a line without track plan.
ModelloPercorso linea_dritta(std::int32_t lunghezza)
{
    ModelloPercorso m;
    m.azzera();
    m.dimensiona(lunghezza);
    for (std::size_t i = 0; i + 2 < m.punti_tracciato.size(); ++i)
        m.punti_tracciato[i] = {0, static_cast<double>(i)};
    return m;
}

double direzione_finale(const BivioCalcolato& b)
{
    const auto& a = b.punti_ramo[numero_punti_ramo - 1];
    const auto& z = b.punti_ramo[numero_punti_ramo];
    return std::atan2(z.y - a.y, z.x - a.x);
}

TEST(BiviCalcolati, SenzaBiviNessunRecord)
{
    ModelloPercorso m = linea_dritta(5000);
    scansione_bivi(m);
    for (int i = 0; i < BiviCalcolati::size(); ++i)
        EXPECT_EQ(m.bivi_calcolati[i].posizione, 0);
}

TEST(BiviCalcolati, RamoPerCaso)
{
    const double q = std::acos(-1.0) / 2;
    const struct {
        std::int32_t calcio, destra, corretto, velocita, distanza;
        double svolta_finale;   // heading of the branch's end against +y (counter-clockwise positive)
        int indice_palone;
    } casi[] = {
        {0, 1, 1, 1, 30, 134 * 0.003, -1},   // stops turning once past 0.4 rad
        {0, 0, 1, 0, 30, -58 * 0.007, -1},   // destra 0 turns the other way
        {1, 0, 1, 2, 30, -1, -1},            // behind: limit 0.9
        {0, 1, 0, 0, 30, 0, 401},            // follows a straight track: never apart
        {0, 1, 1, 1, 0, 134 * 0.003, 2},     // distance 0: the first step that leaves the track
    };
    for (const auto& c : casi) {
        ModelloPercorso m = linea_dritta(10000);
        ASSERT_EQ(memorizza_bivio(m, 5034, c.calcio, c.destra, c.corretto, c.velocita, c.distanza), QString());
        m.posizione_treno = 5000;
        scansione_bivi(m);
        const BivioCalcolato& b = m.bivi_calcolati[0];
        EXPECT_EQ(b.posizione, 5050);  // 5034 lies in cell 101
        EXPECT_EQ(b.calcio, c.calcio);
        EXPECT_EQ(b.destra, c.destra);
        EXPECT_EQ(b.distanza_palone_unico, c.distanza);
        EXPECT_EQ(b.punti_ramo[1].y, 5050);
        EXPECT_EQ(b.punti_ramo[2].y, c.calcio == 0 ? 5051 : 5049);
        if (c.svolta_finale != -1)
            EXPECT_NEAR(direzione_finale(b) - q, c.svolta_finale, 1e-9);
        else  // behind: the branch runs towards -y and turns 0.9 rad and a little
            EXPECT_NEAR(std::fabs(direzione_finale(b) + q), std::ceil(0.9 / 0.0011) * 0.0011, 1e-9);
        if (c.indice_palone >= 0)
            EXPECT_EQ(b.indice_palone_unico, c.indice_palone);
        else
            EXPECT_GT(b.indice_palone_unico, 2);
        EXPECT_EQ(m.bivi_calcolati[1].posizione, 0);
    }
}

TEST(BiviCalcolati, CinqueRecordAiPiuVicini)
{
    ModelloPercorso m = linea_dritta(10000);
    for (int cella : {25, 30, 35, 40, 45, 50})
        ASSERT_EQ(memorizza_bivio(m, cella * 50, 0, 1, 1, 0, 30), QString());
    ASSERT_EQ(memorizza_bivio(m, 300, 0, 1, 1, 0, 30), QString());  // the seventh: no record left for it
    m.posizione_treno = 2000;
    scansione_bivi(m);
    const int attese[] = {2000, 1750, 2250, 1500, 2500};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m.bivi_calcolati[i].posizione, attese[i]) << i;
    // A compile starts from an empty cache.
    m.azzera();
    EXPECT_EQ(m.bivi_calcolati[0].posizione, 0);
}

TEST(BiviCalcolati, VicinoAgliEstremiDellaLinea)
{
    // Every point of the centre line straight along +y, the last ones too.
    auto linea = [] {
        ModelloPercorso m = linea_dritta(10000);
        for (std::size_t i = 0; i < m.punti_tracciato.size(); ++i)
            m.punti_tracciato[i] = {0, static_cast<double>(i)};
        return m;
    };
    auto bivio = [&](int cella, std::int32_t calcio, std::int32_t corretto) {
        ModelloPercorso m = linea();
        EXPECT_EQ(memorizza_bivio(m, cella * 50, calcio, 1, corretto, 0, 30), QString());
        m.posizione_treno = cella * 50.0;
        scansione_bivi(m);
        return m.bivi_calcolati[0];
    };
    const int ultima = linea().ultima_cella();
    const struct {
        int cella;
        std::int32_t calcio, corretto;
        int indice_palone;  // -1: as the same junction far from both ends
    } casi[] = {
        {6, 0, 1, -1},           // ahead, 300 m from the start: the branch reads only forward
        {6, 1, 1, -1},           // behind, 300 m from the start: it parts from the track before metre 0
        {ultima - 2, 1, 1, -1},  // behind, 100 m from the end: it reads only backward
        {ultima - 2, 0, 0, 401}, // ahead, 100 m from the end, on the track to its end: never apart
    };
    for (const auto& c : casi) {
        const BivioCalcolato b = bivio(c.cella, c.calcio, c.corretto);
        EXPECT_EQ(b.posizione, c.cella * 50) << c.cella;
        const int atteso = c.indice_palone >= 0 ? c.indice_palone : bivio(101, c.calcio, c.corretto).indice_palone_unico;
        EXPECT_EQ(b.indice_palone_unico, atteso) << c.cella;
    }
}

}  // namespace
}  // namespace scenario
