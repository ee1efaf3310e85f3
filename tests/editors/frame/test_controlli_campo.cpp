// The checks of a value box made from data: ranges, bounds, allowed lists and multiples, on the texts the boxes hold.
#include "editors/frame/controlli_campo.h"

#include <gtest/gtest.h>

using namespace editors;

TEST(ControlliCampo, IntervalloLimitiElencoEMultiplo)
{
    const auto intervallo = fuori_intervallo(QStringLiteral("var_1"), 1, 3, QStringLiteral("- a"));
    const auto elenco = fuori_elenco(QStringLiteral("var_1"), {0, 4, 30}, QStringLiteral("- b"));
    const auto multiplo = non_multiplo(QStringLiteral("var_1"), 5, QStringLiteral("- c"));
    const auto minimo = sotto(QStringLiteral("var_1"), 1, QStringLiteral("- d"));
    const auto massimo = sopra(QStringLiteral("var_1"), 4, QStringLiteral("- e"));
    EXPECT_EQ(intervallo.riga, QStringLiteral("- a"));
    const struct {
        const char* testo;
        bool fuori_intervallo, fuori_elenco, non_multiplo, sotto, sopra;
    } casi[] = {
        {"0", true, false, false, true, false},    {"1", false, true, true, false, false},
        {"3", false, true, true, false, false},    {"4", true, false, true, false, false},
        {"30", true, false, false, false, true},   {"12", true, true, true, false, true},
        {"-5", true, true, false, true, false},    {"2.5", false, true, true, false, false},
        {"0.5", true, true, true, true, false},    {"", true, false, false, true, false},
    };
    for (const auto& c : casi) {
        const ValoriCampi v({{QStringLiteral("var_1"), QString::fromLatin1(c.testo)}});
        EXPECT_EQ(intervallo.errato(v), c.fuori_intervallo) << c.testo;
        EXPECT_EQ(elenco.errato(v), c.fuori_elenco) << c.testo;
        EXPECT_EQ(multiplo.errato(v), c.non_multiplo) << c.testo;
        EXPECT_EQ(minimo.errato(v), c.sotto) << c.testo;
        EXPECT_EQ(massimo.errato(v), c.sopra) << c.testo;
    }
}
