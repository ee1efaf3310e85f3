// Tests of where a station's passenger buildings stand: the places by layout, count and choice of the station renderer, and a screenshot.
#include "../banco_prova.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/strutture/fabbricati_stazione.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

// The slices 50 m apart from 700 to 1500 that get a building, the observer at 500.
std::vector<int> posti(int tipo, int numero, bool abilitati) {
    prova_binario::BancoRegistrato b(500.5);
    prova_binario::stazione_di_prova(*b.m, tipo, 700, 1400, 1000).fabbricati_viaggiatori = static_cast<std::uint8_t>(numero);
    b.s.stazione_corrente = 1;
    std::vector<int> v;
    for (int p = 700; p <= 1500; p += 50) {
        b.r.azzera();
        b.s.metro_in_esame = p;
        b.s.distanza_in_esame = p - b.s.posizione_treno;
        binario::disegna_fabbricato_viaggiatori(b.s, p, p % 100 == 0 ? 0 : 1, abilitati);
        if (!b.r.chiamate().empty()) v.push_back(p);
    }
    return v;
}

TEST(FabbricatiStazione, PostiPerSchemaENumero) {
    struct Caso {
        const char* regola;
        int tipo, numero;
        bool abilitati;
        std::vector<int> attesi;
    };
    const Caso casi[] = {
        {"no building", 11, 0, true, {}},
        {"two places 100 m beyond the station's position", 11, 2, true, {1050, 1100}},
        {"three", 11, 3, true, {1000, 1050, 1100}},
        {"only nine places exist", 11, 12, true, {850, 900, 950, 1000, 1050, 1100, 1150, 1200, 1250}},
        {"terminus: around the position itself", 5, 3, true, {900, 950, 1000}},
        {"not chosen by the station renderer", 11, 3, false, {}},
        {"counted from the station's end, chosen or not", 7, 3, false, {1300, 1350, 1400}},
        {"counted from the end", 48, 2, true, {1350, 1400}},
    };
    for (const Caso& c : casi) EXPECT_EQ(posti(c.tipo, c.numero, c.abilitati), c.attesi) << c.regola;
}

TEST(FabbricatiStazione, SchermataDiUnFabbricato) {
    auto m = prova::percorso_dritto(20000);
    prova_binario::stazione_di_prova(*m, 11, 1000, 1400, 1150).fabbricati_viaggiatori = 3;
    prova_binario::Vista v(std::move(m));
    v.disegna(1070);
    StatoAnteprima& s = v.s();
    ASSERT_EQ(s.stazione_corrente, 1);
    // The station renderer's building pass, far slices first, the buildings on the left.
    const std::size_t prima = v.registro->chiamate().size();
    for (int p = 1600; p > s.metro_corrente; p -= 50) {
        s.metro_in_esame = p;
        s.distanza_in_esame = p - s.posizione_treno;
        binario::disegna_fabbricato_viaggiatori(s, p, 0, true);
    }
    EXPECT_GT(v.registro->chiamate().size(), prima);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("fabbricato_viaggiatori"));
}

}  // namespace
