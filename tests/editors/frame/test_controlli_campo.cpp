// The checks of a value box made from data: ranges, allowed lists and multiples, on the texts the boxes hold.
#include "editors/frame/controlli_campo.h"

#include <gtest/gtest.h>

using namespace editors;

TEST(ControlliCampo, IntervalloElencoEMultiplo)
{
    const auto intervallo = fuori_intervallo(QStringLiteral("var_1"), 1, 3, QStringLiteral("- a"));
    const auto elenco = fuori_elenco(QStringLiteral("var_1"), {0, 4, 30}, QStringLiteral("- b"));
    const auto multiplo = non_multiplo(QStringLiteral("var_1"), 5, QStringLiteral("- c"));
    EXPECT_EQ(intervallo.riga, QStringLiteral("- a"));
    const struct {
        const char* testo;
        bool fuori_intervallo, fuori_elenco, non_multiplo;
    } casi[] = {
        {"0", true, false, false}, {"1", false, true, true},  {"3", false, true, true},  {"4", true, false, true},
        {"30", true, false, false}, {"12", true, true, true}, {"-5", true, true, false}, {"2.5", false, true, true},
    };
    for (const auto& c : casi) {
        const ValoriCampi v({{QStringLiteral("var_1"), QString::fromLatin1(c.testo)}});
        EXPECT_EQ(intervallo.errato(v), c.fuori_intervallo) << c.testo;
        EXPECT_EQ(elenco.errato(v), c.fuori_elenco) << c.testo;
        EXPECT_EQ(multiplo.errato(v), c.non_multiplo) << c.testo;
    }
}
