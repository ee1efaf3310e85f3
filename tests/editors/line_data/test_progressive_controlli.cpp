// The kilometre text rules and the six checks of the thirty kilometre rows.
#include "editors/line/progressive_controlli.h"

#include <gtest/gtest.h>

#include <array>

namespace editors {
namespace {

using Righe = std::array<RigaProgressiva, righe_progressive>;

QString controlla(std::initializer_list<std::pair<int, RigaProgressiva>> piene)
{
    Righe righe{};
    for (const auto& [numero, riga] : piene) righe[static_cast<std::size_t>(numero - 1)] = riga;
    return controlla_progressive(righe);
}

TEST(TestoKm, LetturaEForma)
{
    EXPECT_EQ(conta_punti(u"1,2,3"), 2);
    EXPECT_EQ(conta_punti(u""), 0);
    EXPECT_EQ(elimina_punti(u"1.234,500"), QStringLiteral("1234,500"));
    struct Caso { const char* testo; bool km; } casi[] = {
        {"12,500", true}, {"1.234,500", true}, {"12", true}, {"", false}, {"1,2,3", false}, {"12,5.0", false}, {",", false},
        {"-1,000", false}, {"abc", false},
    };
    for (const auto& c : casi) EXPECT_EQ(legge_come_km(QString::fromLatin1(c.testo)), c.km) << c.testo;
    EXPECT_EQ(testo_km(QVariant(12.5)), QStringLiteral("12,500"));
    EXPECT_EQ(testo_km(QVariant(1234.5)), QStringLiteral("1.234,500"));
    EXPECT_EQ(testo_km(QVariant(0)), QStringLiteral("0,000"));
    EXPECT_DOUBLE_EQ(km_da_testo(u"1.234,500"), 1234.5);
    EXPECT_DOUBLE_EQ(km_da_testo(u"12,5"), 12.5);
}

TEST(ControlliProgressive, UnaRigaPerIlPrimoControlloCheTrova)
{
    const QString fine = QStringLiteral("\r\n");
    struct Caso { QString atteso; std::initializer_list<std::pair<int, RigaProgressiva>> righe; };
    const Caso casi[] = {
        {QString(), {}},
        {QString(), {{1, {"12,500", "13,000"}}, {2, {"13,000", "14,500"}}}},
        {"- inserire correttamente i dati nella riga 3", {{1, {"1,000", "2,000"}}, {2, {"2,000", "3,000"}}, {3, {"3,000", ""}}}},
        {"- errore nella riga 1: inserire sempre l'indicazione dei metri anche se il valore è zero ", {{1, {"12", "13,000"}}}},
        {"- il valore inizio e fine sono uguali nella riga 1", {{1, {"12,500", "12,500"}}}},
        {QString(), {{1, {"12,5", "12,500"}}}},  // compared as typed
        {"- i dati dei vari tratti di progressive devono essere raggruppati (non si possono saltare le righe) ",
         {{1, {"1,000", "2,000"}}, {3, {"3,000", "4,000"}}}},
        {QString(), {{1, {"10000,999", "9999,000"}}}},
        {"- il valore inizio e fine non possono essere maggiori di 10000 ", {{1, {"10001,000", "9999,000"}}}},
        {QString(), {{1, {"1.234,500", "1.235,000"}}}},
        // Only the last finding of the first check that finds anything.
        {"- errore nella riga 5: inserire sempre l'indicazione dei metri anche se il valore è zero ",
         {{1, {"1,0", "2,0"}}, {2, {"2", "3,0"}}, {3, {"3,0", "4,0"}}, {4, {"4,0", "5,0"}}, {5, {"5,0", "6"}}}},
        {"- inserire correttamente i dati nella riga 1", {{1, {"1,000", ""}}, {2, {"2,0", "3,0"}}, {3, {"3,0", "4,0"}}, {4, {"4", "5,0"}}}},
        // Several commas never reach the file, even when neither box reads as a number.
        {"- errore nella riga 2: ci sono troppi punti ", {{1, {"1,0", "2,0"}}, {2, {"1,2,3", "4,5,6"}}}},
        // Pasted letters would be stored as 0.
        {"- inserire correttamente i dati nella riga 1", {{1, {"abc", "def"}}}},
        // Hidden rows 16 to 30 take part.
        {"- inserire correttamente i dati nella riga 17", {{17, {"", "3,000"}}}},
    };
    for (const auto& c : casi) EXPECT_EQ(controlla(c.righe), c.atteso.isEmpty() ? QString() : c.atteso + fine) << c.atteso.toStdString();
}

}  // namespace
}  // namespace editors
