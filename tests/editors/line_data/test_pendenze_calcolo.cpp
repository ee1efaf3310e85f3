// Height, gradient in force and smoothing points over a route model built in the test.
#include "editors/line/pendenze_calcolo.h"

#include "scenario/modello/modello_percorso.h"

#include <gtest/gtest.h>

#include <set>

namespace editors {
namespace {

// A route whose cells hold the given gradients (per mille), level beyond them.
scenario::ModelloPercorso percorso(std::vector<int> pendenze, int celle = 40)
{
    scenario::ModelloPercorso m;
    m.celle_percorso.resize(static_cast<std::size_t>(celle));
    for (std::size_t i = 0; i < m.celle_percorso.size(); ++i)
        m.celle_percorso[i].pendenza_cella = static_cast<std::uint8_t>(100 + (i < pendenze.size() ? pendenze[i] : 0));
    return m;
}

TEST(Altezza, ContaLeCelleInteriPrimaDellaVista)
{
    const auto m = percorso(std::vector<int>(40, 10));
    const auto profilo = profilo_da_modello(m);
    struct Caso { double posizione; double altezza; } casi[] = {
        {200, 102.0},  // cells 0 to 3
        {149, 101.0},  // cells 0 and 1
        {40, 100.0},   // no whole cell before the view
        {0, 100.0},
        {5000, 100.0 + 39 * 0.5 + 0.5},  // beyond the model: every cell it has, no more
    };
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(calcola_altezza(100, c.posizione, profilo).altezza, c.altezza) << c.posizione;
}

TEST(Altezza, PendenzaDellaCellaPiuVicinaQuattroMetriIndietro)
{
    const auto m = percorso({1, 2, 3, 4, 5});
    const auto profilo = profilo_da_modello(m);
    struct Caso { double posizione; int pendenza; } casi[] = {
        {129, 3},  // 2.5 goes to 2
        {130, 4},  // 2.52 goes to 3
        {179, 5},  // 3.5 goes to 4
        {0, 1},    // below 0 the first cell
        {99999, 0},  // beyond the model its last cell
    };
    for (const auto& c : casi) EXPECT_EQ(calcola_altezza(0, c.posizione, profilo).pendenza, c.pendenza) << c.posizione;
}

TEST(Altezza, SenzaModelloLaSolaAltezzaIniziale)
{
    const auto esito = calcola_altezza(250, 1000, ProfiloPendenze{});
    EXPECT_DOUBLE_EQ(esito.altezza, 250);
    EXPECT_FALSE(esito.pendenza);
}

TEST(Altezza, FormatoConUnDecimale)
{
    EXPECT_EQ(testo_altezza(102, QLatin1Char(',')), QStringLiteral("102,0"));
    EXPECT_EQ(testo_altezza(100.05, QLatin1Char('.')), QStringLiteral("100.1"));  // a half away from zero
    EXPECT_EQ(testo_altezza(-3.25, QLatin1Char(',')), QStringLiteral("-3,3"));
}

std::vector<std::pair<int, int>> coppie(const std::vector<PuntoPendenza>& punti)
{
    std::vector<std::pair<int, int>> v;
    for (const auto& p : punti) v.emplace_back(p.posizione, p.pendenza);
    return v;
}

TEST(Smorzamento, PuntiOgniCinquantaMetriDuePerMilleAlPasso)
{
    using V = std::vector<std::pair<int, int>>;
    struct Caso { int prima; int nuova; V attesi; } casi[] = {
        {0, 10, {{950, 8}, {900, 6}, {850, 4}, {800, 2}}},  // the worked example
        {0, 5, {{950, 3}}},
        {10, 0, {{950, 2}, {900, 4}, {850, 6}, {800, 8}}},  // back to level
        {0, 3, {}},                                        // 3 per mille is no sharp change
        {0, 4, {{950, 2}}},
        {0, 6, {{950, 4}, {900, 2}}},
        {6, -6, {{950, -4}, {900, -2}, {850, 0}, {800, 2}, {750, 4}}},
    };
    for (const auto& c : casi) {
        // The gradient in force before 1000 m lies in cell 19 (950 to 1000).
        std::vector<int> pendenze(20, c.prima);
        const auto m = percorso(pendenze);
        EXPECT_EQ(coppie(punti_smorzamento(1000, c.nuova, profilo_da_modello(m), [](int) { return false; })), c.attesi)
            << c.prima << " -> " << c.nuova;
    }
}

TEST(Smorzamento, UnPuntoGiaPresenteFermaTutto)
{
    const auto m = percorso({});
    const auto profilo = profilo_da_modello(m);
    struct Caso { int esistente; std::size_t attesi; } casi[] = {
        {950, 0}, {800, 0},  // on one of the positions
        {925, 4},            // between two of them
        {750, 4},            // one step beyond the last
    };
    for (const auto& c : casi)
        EXPECT_EQ(punti_smorzamento(1000, 10, profilo, [&](int p) { return p == c.esistente; }).size(), c.attesi) << c.esistente;
}

TEST(Smorzamento, MaiFuoriDalleCelleNePrimaDellInizio)
{
    const auto m = percorso({}, 3);
    const auto profilo = profilo_da_modello(m);
    std::set<int> chiesti;
    const auto esiste = [&](int p) { chiesti.insert(p); return false; };
    // Near the start: the first cell is read, no point below 0 is looked up or added.
    EXPECT_EQ(coppie(punti_smorzamento(100, 20, profilo, esiste)), (std::vector<std::pair<int, int>>{{50, 18}, {0, 16}}));
    EXPECT_EQ(*chiesti.begin(), 0);
    EXPECT_EQ(coppie(punti_smorzamento(0, 20, profilo, esiste)).size(), 0u);
    // Beyond the model: its last cell gives the gradient before the point.
    EXPECT_EQ(punti_smorzamento(5000, 4, profilo, esiste).size(), 1u);
    EXPECT_TRUE(punti_smorzamento(1000, 20, ProfiloPendenze{}, esiste).empty());
}

}  // namespace
}  // namespace editors
