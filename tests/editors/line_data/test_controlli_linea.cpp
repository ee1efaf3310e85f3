// The checks of a line's ends and length.
#include "editors/line/linea_archivio.h"

#include <gtest/gtest.h>

namespace editors {
namespace {

TEST(ControlliLinea, NomiDiFileELunghezzaIntera)
{
    struct Caso { const char* da; const char* a; const char* lunghezza; bool valido; const char* errori; };
    const Caso casi[] = {
        {"Roma", "", "42000", true, ""},
        {"Roma", "Napoli", " 1500 ", true, ""},
        {"", "Napoli", "", false, "- Istazione iniziale\r\n- lunghezza linea in metri\r\n"},
        {"Roma", "", "1.500", true, ""},                                   // a point groups thousands
        {"Roma", "", "12.5", false, "- Lunghezza linea (metri): inserire un numero intero\r\n"},
        {"Roma", "", "12,5", false, "- Lunghezza linea (metri): inserire un numero intero\r\n"},
        {"Roma", "", "1.234,5", false, "- Lunghezza linea (metri): inserire un numero intero\r\n"},
        {"Roma", "", "1,2,3", false, "- lunghezza linea in metri\r\n"},
        {"Roma", "", "0,5", false, "- Lunghezza linea (metri): inserire un numero intero\r\n"},
        {"Roma", "", "-", false, "- lunghezza linea in metri\r\n"},
        {"Roma", "", "abc", false, "- lunghezza linea in metri\r\n"},
        {"Roma", "", "0", false, "- lunghezza linea in metri\r\n"},
        {"Roma", "", "3000000", false, "- lunghezza linea in metri\r\n"},  // more than a route holds
        {"Ro/ma", "", "100", false, "- Il valore di \"Da\" non può contenere il carattere \"/\".\r\n"},
        {"Roma", "CON", "100", false,
         "- Il valore di \"A (opzionale)\" è un nome riservato di Windows e non si può usare come nome di file.\r\n"},
    };
    for (const auto& c : casi) {
        const auto esito = controlla_linea(QString::fromUtf8(c.da), QString::fromUtf8(c.a), QString::fromUtf8(c.lunghezza));
        EXPECT_FALSE(esito.record_vuoto);
        EXPECT_EQ(esito.valido(), c.valido) << c.da << "/" << c.lunghezza;
        EXPECT_EQ(esito.errori, QString::fromUtf8(c.errori)) << c.da << "/" << c.lunghezza;
    }
    EXPECT_EQ(controlla_linea("Roma", "", "1500").lunghezza, 1500);
    EXPECT_EQ(controlla_linea("Roma", "", "30.000").lunghezza, 30000);
    // A fraction is refused, never cut to a shorter line.
    EXPECT_FALSE(controlla_linea("Roma", "", " 35,99 ").valido());
    EXPECT_TRUE(controlla_linea("", "", "12").record_vuoto);
    EXPECT_FALSE(controlla_nomi_linea("", ""));
    EXPECT_FALSE(controlla_nomi_linea("Roma", "a:b"));
    EXPECT_TRUE(controlla_nomi_linea("Roma", ""));
}

}  // namespace
}  // namespace editors
