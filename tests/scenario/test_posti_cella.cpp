// The cell slot store: the cell of a position, the range and crowding checks, the 16-bit values, the slot order.
#include "scenario/modello/posti_cella.h"

#include <gtest/gtest.h>

namespace scenario {
namespace {

ModelloPercorso modello_di(std::int32_t lunghezza)
{
    ModelloPercorso m;
    m.azzera();
    m.dimensiona(lunghezza);
    return m;
}

const MessaggiOggetto messaggi{QStringLiteral("Posizione X oltre la fine del percorso"),
                               QStringLiteral("Non si può memorizzare X. Troppi oggetti alla posizione ")};

TEST(Modello, DimensioniPerLunghezza)
{
    const struct {
        std::int32_t lunghezza;
        int ultima_cella;
    } casi[] = {{0, 140}, {1000, 160}, {1025, 160}, {1030, 161}, {1075, 162}, {2000000, 40140}};
    for (const auto& c : casi) {
        const ModelloPercorso m = modello_di(c.lunghezza);
        EXPECT_EQ(m.ultima_cella(), c.ultima_cella) << c.lunghezza;
        EXPECT_EQ(m.punti_tracciato.size(), static_cast<std::size_t>(c.lunghezza) + 7001);
    }
}

TEST(PostiCella, CellaDellaPosizione)
{
    const struct {
        double posizione, spostamento;
        long long cella;
    } casi[] = {
        {25, 0, 0}, {26, 0, 1}, {74, 0, 1}, {75, 0, 2}, {125, 0, 2}, {1225, 0, 24}, {1230, 0, 25},
        {1250, 0, 25}, {1275, 0, 26}, {1250, 1, 26}, {1000, 1.99, 22}, {0, -0.01, 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(cella_di(c.posizione, c.spostamento), c.cella) << c.posizione << " + " << c.spostamento;
}

TEST(PostiCella, LimiteAffollamentoEValori)
{
    ModelloPercorso m = modello_di(10000);  // last cell 340
    ASSERT_EQ(m.ultima_cella(), 340);
    EXPECT_EQ(memorizza_oggetto_cella(m, 50 * 340 - 100, 80, 0, {}, messaggi), QString());
    EXPECT_EQ(memorizza_oggetto_cella(m, 50 * 340 - 99, 80, 0, {}, messaggi), messaggi.oltre_fine);
    // Below the first cell: refused, never written.
    EXPECT_EQ(memorizza_oggetto_cella(m, -100, 80, 0, {}, messaggi),
              QStringLiteral("Non si può memorizzare X. Posizione prima dell'inizio del percorso: -100"));

    for (int i = 0; i < 15; ++i)
        ASSERT_EQ(memorizza_oggetto_cella(m, 1250, 80, 0, {40000, -1, 70000, 5, 300}, messaggi), QString());
    EXPECT_EQ(primo_posto_libero(m, 25), -1);
    EXPECT_EQ(memorizza_oggetto_cella(m, 1230, 80, 0, {}, messaggi), messaggi.affollamento + QStringLiteral("1230"));
    EXPECT_EQ(memorizza_oggetto_cella(m, 1225, 80, 0, {}, messaggi), QString());  // 24.5 goes to cell 24

    const OggettoCella& o = m.celle_percorso[25].oggetti[0];
    EXPECT_EQ(o.valore_1, 40000 - 65536);  // only the low 16 bits remain
    EXPECT_EQ(o.valore_3, 70000 - 65536);
    EXPECT_EQ(o.valore_5, 300 - 256);
}

TEST(PostiCella, OrdineDegliOggetti)
{
    const struct {
        std::vector<std::pair<int, int>> memorizzati;  // kind, valore_1, in storing order
        std::vector<int> attesi;                       // kinds after the sort
    } casi[] = {
        {{{63, 0}, {80, 0}, {3, 0}}, {80, 63, 3}},                // fog, stop board, restriction start
        {{{63, 0}, {70, 1000}, {2, 0}}, {63, 2, 70}},             // picture at 1000 gets -48
        {{{63, 0}, {2, 0}, {70, 30000}}, {70, 63, 2}},            // picture at 30000 gets 10
        {{{80, 1}, {81, 2}, {80, 3}}, {80, 81, 80}},              // equal keys keep their order
        {{{63, 0}, {0, 0}, {80, 0}}, {80, 63}},                   // a slot freed again moves behind the objects
    };
    for (const auto& c : casi) {
        ModelloPercorso m = modello_di(1000);
        for (int cella : {0, 3})
            for (std::size_t s = 0; s < c.memorizzati.size(); ++s)
                scrivi_posto(m.celle_percorso[static_cast<std::size_t>(cella)].oggetti[s],
                             static_cast<std::uint8_t>(c.memorizzati[s].first), {c.memorizzati[s].second, 0, 0, 0, 0});
        ordina_oggetti_celle(m);
        for (std::size_t i = 0; i < c.attesi.size(); ++i) {
            EXPECT_EQ(m.celle_percorso[3].oggetti[i].codice, c.attesi[i]) << i;
            EXPECT_EQ(m.celle_percorso[0].oggetti[i].codice, c.memorizzati[i].first);  // cell 0 keeps its order
        }
        EXPECT_EQ(m.celle_percorso[3].oggetti[c.attesi.size()].codice, 0);
    }
    EXPECT_EQ(chiave_ordinamento_oggetto(OggettoCella{}), -1000);
}

}  // namespace
}  // namespace scenario
