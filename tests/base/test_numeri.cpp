// Tests of the number semantics: leading-number reading, number test, rounding, wrap and number texts.
#include "base/numeri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct CasoTesto {
    const char* testo;
    double atteso;
};

TEST(Numeri, ValLeggeIlNumeroIniziale)
{
    const CasoTesto casi[] = {
        {"12abc", 12},          {"  12 3abc", 123},  {"\t7\n8", 78},       {"075", 75},
        {"12,5", 12},           {"1.2.3", 1.2},      {"-.5", -0.5},        {"- 12", -12},
        {"+5", 5},              {"--5", 0},          {"abc", 0},           {"", 0},
        {".", 0},               {"1e3", 1000},       {"1.5D2", 150},       {"2E-2x", 0.02},
        {"1e", 1},              {"1e+", 1},          {"&H1F", 31},         {"&h1fz", 31},
        {"&HFFFF", -1},         {"&H8000", -32768},  {"&H10000", 65536},   {"&HFFFFFFFF", -1},
        {"&O17", 15},           {"&17", 15},         {"&H", 0},            {"&H100000000", 0},
        {"1e400", 0},           {"-0", 0},
    };
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(base::val(QString::fromUtf8(c.testo)), c.atteso) << c.testo;
    EXPECT_FALSE(std::signbit(base::val(u"-0")));
}

TEST(Numeri, IsNumericVuoleUnSoloNumeroInNotazioneItaliana)
{
    const char* numeri[] = {"12", " 12 ", "-3", "+3", "12,5", "1.234,500", "0.6", ",5", "1e3", "1,5E-2", "&H1F", "&O7"};
    const char* non_numeri[] = {"", "   ", "12a", "abc", "1,2,3", "1,2.3", "1 2", "-", ",", ".", "&H", "&H1G", "1e", "12-"};
    for (const char* t : numeri)
        EXPECT_TRUE(base::is_numeric(QString::fromUtf8(t))) << t;
    for (const char* t : non_numeri)
        EXPECT_FALSE(base::is_numeric(QString::fromUtf8(t))) << t;
}

TEST(Numeri, CIntECLngArrotondanoAlPariEControllanoIlCampo)
{
    struct Caso {
        double valore;
        std::optional<std::int16_t> atteso;
    };
    const Caso casi[] = {
        {2.5, 2},        {3.5, 4},         {-2.5, -2},           {-3.5, -4},         {2.4999, 2},
        {0.5, 0},        {1.5, 2},         {32767.4, 32767},     {32767.5, {}},      {-32768.5, -32768},
        {-32769, {}},    {std::nan(""), {}}, {std::numeric_limits<double>::infinity(), {}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(base::cint(c.valore), c.atteso) << c.valore;

    EXPECT_EQ(base::clng(2.5), 2);
    EXPECT_EQ(base::clng(40000.5), 40000);
    EXPECT_EQ(base::clng(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(base::clng(2147483647.5), std::nullopt);
}

TEST(Numeri, ArrotondaIntEFix)
{
    struct Caso {
        double valore;
        int decimali;
        double atteso;
    };
    const Caso arrotondamenti[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {-2.6, 0, -3}, {0.125, 2, 0.12}, {0.375, 2, 0.38},
        {12.3456, 2, 12.35}, {7.5, -1, 8},
    };
    for (const auto& c : arrotondamenti)
        EXPECT_DOUBLE_EQ(base::arrotonda(c.valore, c.decimali), c.atteso) << c.valore << " " << c.decimali;

    const std::pair<double, double> interi[] = {{-1.5, -2}, {1.5, 1}, {-2, -2}, {0.99, 0}};
    for (const auto& [valore, atteso] : interi)
        EXPECT_DOUBLE_EQ(base::parte_intera(valore), atteso) << valore;
    const std::pair<double, double> troncati[] = {{-1.5, -1}, {1.9, 1}, {-0.5, 0}};
    for (const auto& [valore, atteso] : troncati)
        EXPECT_DOUBLE_EQ(base::fix(valore), atteso) << valore;
}

TEST(Numeri, AvvolgimentoA16EA8Bit)
{
    const std::pair<std::int64_t, std::int16_t> a16[] = {
        {40000, -25536}, {65536, 0}, {-32769, 32767}, {32767, 32767}, {21559, 21559}};
    for (const auto& [valore, atteso] : a16)
        EXPECT_EQ(base::avvolgi_16(valore), atteso) << valore;
    const std::pair<std::int64_t, std::uint8_t> a8[] = {{300, 44}, {256, 0}, {255, 255}, {-1, 255}};
    for (const auto& [valore, atteso] : a8)
        EXPECT_EQ(base::avvolgi_8(valore), atteso) << valore;
}

struct CasoNumero {
    double valore;
    const char* atteso;
};

TEST(Numeri, TestoNumeroComeLoScriveVaIlProgrammaOriginale)
{
    const CasoNumero casi[] = {
        {0.1 + 0.2, "0.3"},          {1e15, "1E+15"},          {1e14, "100000000000000"},
        {-0.5, "-0.5"},              {1234567.125, "1234567.125"}, {0, "0"},
        {-0.0, "0"},                 {12, "12"},               {0.98, "0.98"},
        {0.0001, "0.0001"},          {0.00001, "1E-05"},       {1.0 / 3, "0.333333333333333"},
        {123456789012345678.0, "1.23456789012346E+17"},        {-40000, "-40000"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(base::testo_numero(c.valore), QString::fromUtf8(c.atteso)) << c.valore;
}

TEST(Numeri, TestoCasellaHaLaVirgolaDecimale)
{
    const CasoNumero casi[] = {{12.5, "12,5"}, {0.98, "0,98"}, {-3, "-3"}, {1234.5, "1234,5"}, {1e-5, "1E-05"}};
    for (const auto& c : casi)
        EXPECT_EQ(base::testo_casella(c.valore), QString::fromUtf8(c.atteso)) << c.valore;
    EXPECT_DOUBLE_EQ(base::numero_da_casella(base::testo_casella(0.1 + 0.2)), 0.3) << "a box text reads back as its number";
}

TEST(Numeri, StrHaIlBlancoDavantiAiNonNegativi)
{
    const CasoNumero casi[] = {{12, " 12"}, {-12, "-12"}, {0, " 0"}, {0.5, " .5"}, {-0.5, "-.5"}, {1e15, " 1E+15"}};
    for (const auto& c : casi)
        EXPECT_EQ(base::str_vb(c.valore), QString::fromUtf8(c.atteso)) << c.valore;
}

TEST(Numeri, FormatoChilometriConMigliaiaEDecimali)
{
    const CasoNumero casi[] = {
        {12.5, "12,500"},   {1234.5, "1.234,500"},   {0, "0,000"},         {1234567, "1.234.567,000"},
        {123.456, "123,456"}, {1.0005, "1,001"},      {999.9996, "1.000,000"}, {-1234.5, "-1.234,500"},
        {0.0004, "0,000"},  {-0.0004, "0,000"},      {0.0005, "0,001"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(base::formato_km(c.valore), QString::fromUtf8(c.atteso)) << c.valore;
}

TEST(Numeri, NumeroDaCasellaInNotazioneItaliana)
{
    struct Caso {
        const char* testo;
        bool migliaia;
        double atteso;
    };
    const Caso casi[] = {
        {"12abc", false, 12},      {"0.6", false, 0.6},        {"075", false, 75},      {"12,5", false, 12.5},
        {"-3,25", false, -3.25},   {"", false, 0},             {"abc", false, 0},       {"1.234,500", false, 1.234},
        {"1.234,500", true, 1234.5}, {"10.001,000", true, 10001}, {"1.234", true, 1234}, {"0.6", true, 0.6},
        {"12,5", true, 12.5},      {"12", true, 12},
    };
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(base::numero_da_casella(QString::fromUtf8(c.testo), c.migliaia), c.atteso) << c.testo;
}

TEST(Numeri, NumeroDigitatoSiLeggeComeIlTestDiNumeroLoAccetta)
{
    struct Caso {
        const char* testo;
        std::optional<double> atteso;
    };
    const Caso casi[] = {
        {"1.500", 1500},   {"2.000", 2000},      {"1.234.567", 1234567}, {"1234,5", 1234.5}, {"1.234,5", 1234.5},
        {" 1250 ", 1250},  {"-60", -60},         {"0.6", 0.6},           {"12.5", 12.5},     {"1.5.0", {}},
        {"", {}},          {"12a", {}},          {"1,2,3", {}},          {"&H10", 16},
        // A power of ten beyond any number is none; one within is read.
        {"1e400", {}},     {"-2,5E999", {}},     {"1e3", 1000},          {"0e400", 0},       {"0,0", 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(base::numero_digitato(QString::fromUtf8(c.testo)), c.atteso) << c.testo;
}

TEST(Numeri, InteroDigitatoRifiutaFrazioniETestiCheNonSonoNumeri)
{
    struct Caso {
        const char* testo;
        std::optional<double> atteso;
    };
    const Caso casi[] = {
        {"1.500", 1500}, {"30.000", 30000}, {"-50", -50}, {" 1250 ", 1250}, {"1,000", 1}, {"1,5", {}}, {"1.5", {}},
        {"1.234,5", {}}, {"-", {}},         {"", {}},     {"12abc", {}},    {"1.5.0", {}},
        // No box takes a power of ten, nor one too large for any number; a hexadecimal E is a digit.
        {"1e400", {}},   {"1E3", {}},       {"12d2", {}}, {"&HE", 14},      {"99999999999999999999", 1e20},
    };
    for (const auto& c : casi)
        EXPECT_EQ(base::intero_digitato(QString::fromUtf8(c.testo)), c.atteso) << c.testo;
    EXPECT_EQ(base::riga_metri_non_interi(QStringLiteral("Posizione segnale")),
              QStringLiteral("- Posizione segnale: inserire un numero intero di metri"));
}

TEST(Numeri, PuntoVirgolaSostituisceLaPrimaVirgolaSulPosto)
{
    const std::pair<const char*, const char*> casi[] = {{"12,5", "12.5"}, {"1,2,3", "1.2,3"}, {"12", "12"}, {"", ""}};
    for (const auto& [prima, dopo] : casi) {
        QString testo = QString::fromUtf8(prima);
        EXPECT_EQ(base::punto_virgola_modulo(testo), QString::fromUtf8(dopo));
        EXPECT_EQ(testo, QString::fromUtf8(dopo)) << "the caller's text changes too";
    }
    QString gemello = QStringLiteral("0,6");
    EXPECT_EQ(base::punto_virgola(gemello), QStringLiteral("0.6"));
}

TEST(Numeri, SoloCifreLasciaPassareCifreEBackspace)
{
    for (int tasto : {8, 48, 53, 57})
        EXPECT_EQ(base::solo_cifre(tasto), tasto);
    for (int tasto : {45, 46, 44, 32, 13, 27, 47, 58, 65, 0})
        EXPECT_EQ(base::solo_cifre(tasto), 0) << tasto;
}

}  // namespace
