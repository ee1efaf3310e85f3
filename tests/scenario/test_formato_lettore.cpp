// The line form of the source files, the working copies, the item rules and the keyword matching.
#include "ambiente.h"
#include "scenario/sezioni/formato_sorgente.h"
#include "scenario/lettura/lettore_voci.h"
#include "scenario/sezioni/sezioni_linea.h"

#include <gtest/gtest.h>

namespace scenario {
namespace {

TEST(CampoPosizione, AllineaADestraInNoveCaratteri)
{
    const struct {
        std::int64_t posizione;
        const char* atteso;
    } casi[] = {
        {0, ",        0"},           // one digit: 8 blanks
        {50, ",       50"},
        {1250, ",     1250"},        // the "paloni" example
        {12345, ",    12345"},       // five digits: 4 blanks
        {123456, ",   123456"},      // six digits: 3 blanks
        {1234567, ",   1234567"},    // seven digits: still 3 blanks, ten characters
        {-20, ",      -20"},         // the sign counts in the length
    };
    for (const auto& c : casi)
        EXPECT_EQ(campo_posizione(c.posizione), QString::fromLatin1(c.atteso)) << c.posizione;
}

TEST(CartelloIndicatore, PareggiaLeRighePiuCorte)
{
    const struct {
        const char *t1, *t2, *t3, *r1, *r2, *r3;
    } casi[] = {
        {"AB", "ABCDEF", "", "   AB   ", "ABCDEF", "        "},  // floor(4 / 2) + 1 = 3 each side
        {"ABC", "ABCDEFGH", "ABCDEFGH", "   ABC   ", "ABCDEFGH", "ABCDEFGH"},
        {"", "", "", "", "", ""},  // three empty texts stay empty
    };
    for (const auto& c : casi) {
        QString r1, r2, r3;
        pareggia_testi_cartello(QString::fromLatin1(c.t1), QString::fromLatin1(c.t2), QString::fromLatin1(c.t3), r1, r2, r3);
        EXPECT_EQ(r1, QString::fromLatin1(c.r1));
        EXPECT_EQ(r2, QString::fromLatin1(c.r2));
        EXPECT_EQ(r3, QString::fromLatin1(c.r3));
    }
}

TEST(LettoreVoci, RegoleDelleVoci)
{
    LettoreVoci v(QStringLiteral("a,   1250,,x7, -3.5,2.5,-7,\"b,c\" resto,9.7\r\nlinea\r\n12abc"));
    EXPECT_EQ(v.leggi_testo(), u"a");
    EXPECT_EQ(v.leggi_long(), 1250);  // blanks before a number are skipped
    EXPECT_EQ(v.leggi_long(), 0);     // empty item between two commas
    EXPECT_EQ(v.leggi_long(), 0);     // an item that does not start with a number
    EXPECT_EQ(v.leggi_long(), -4);    // -3.5 rounds to the even -4
    EXPECT_EQ(v.leggi_long(), 2);     // 2.5 rounds to the even 2
    EXPECT_EQ(v.leggi_long(), -7);
    EXPECT_EQ(v.leggi_testo(), u"b,c");  // quoted: comma kept, the rest up to the separator skipped
    EXPECT_DOUBLE_EQ(v.leggi_double(), 9.7);
    EXPECT_EQ(v.leggi_testo(), u"linea");  // a line end separates items too
    EXPECT_EQ(v.leggi_long(), 12);
    EXPECT_TRUE(v.finito());
    EXPECT_TRUE(v.errore().isEmpty());
    v.imposta_parola_chiave(QStringLiteral("paloni"));
    EXPECT_EQ(v.leggi_long(), 0);  // reading past the end is a failure of its own
    EXPECT_FALSE(v.errore().isEmpty());
}

// The compile reads the program's own files, whose quotes always close: a quote runs on to the
// next one across line ends, or to the end of the copy. The import refuses such items on its own.
TEST(LettoreVoci, VirgoletteOltreLaRigaComeSempre)
{
    LettoreVoci v(QStringLiteral("\"(A\r\nB)(C)\",7\r\n\"aperte\r\n8,9"));
    EXPECT_EQ(v.leggi_testo(), u"(A\r\nB)(C)");
    EXPECT_EQ(v.leggi_long(), 7);
    EXPECT_EQ(v.leggi_testo(), u"aperte\r\n8,9");
    EXPECT_TRUE(v.finito());
    EXPECT_TRUE(v.errore().isEmpty());
}

TEST(LettoreVoci, ValoriFuoriDalTipo)
{
    const struct {
        const char* testo;
        int tipo;  // 8, 16 or 32 bits
        bool errore;
    } casi[] = {
        {"255", 8, false}, {"256", 8, true}, {"-1", 8, true},
        {"32767", 16, false}, {"32768", 16, true},
        {"2147483647", 32, false}, {"2147483648", 32, true},
    };
    for (const auto& c : casi) {
        LettoreVoci v(QString::fromLatin1(c.testo) + QStringLiteral("\r\n"));
        if (c.tipo == 8)
            v.leggi_byte();
        else if (c.tipo == 16)
            v.leggi_integer();
        else
            v.leggi_long();
        EXPECT_EQ(!v.errore().isEmpty(), c.errore) << c.testo;
    }
}

TEST(CopiaSenzaCommenti, TogliRigheVuoteECommenti)
{
    test::Cartelle cartelle;
    const QString sorgente = cartelle.sorgenti() + QStringLiteral("s.txt");
    const QString copia = cartelle.sorgenti() + QStringLiteral("file_linea.txt");
    test::Cartelle::scrivi(sorgente, "uno\r\n\r\n   - commento, con altro\r\n-\r\n   \r\n  due\r\n");
    const auto testo = copia_senza_commenti(sorgente, copia);
    ASSERT_TRUE(testo);
    EXPECT_EQ(*testo, QStringLiteral("uno\r\n   \r\n  due\r\n"));  // a line of blanks stays, leading blanks kept
    EXPECT_EQ(test::Cartelle::leggi(copia), QByteArray("uno\r\n   \r\n  due\r\n"));
}

// Whatever ends the source's lines, each kept line of the copy ends in CR LF, and the lines before and after a
// dropped one keep their bytes.
TEST(CopiaSenzaCommenti, OgniRigaTenutaFinisceConCrLf)
{
    const struct {
        const char* sorgente;
        const char* copia;
    } casi[] = {
        {"uno\ndue\rtre\r\n", "uno\r\ndue\r\ntre\r\n"},
        {"uno\r\n-x\r\ndue\r\ntre", "uno\r\ndue\r\ntre\r\n"},
        {"uno\r\ndue\r\n- in fondo", "uno\r\ndue\r\n"},
        {"\n\r\nuno\r\r\n\n\rdue\n", "uno\r\ndue\r\n"},
        {"-\r\n", ""},
    };
    test::Cartelle cartelle;
    const QString sorgente = cartelle.sorgenti() + QStringLiteral("s.txt");
    const QString copia = cartelle.sorgenti() + QStringLiteral("file_linea.txt");
    for (const auto& c : casi) {
        test::Cartelle::scrivi(sorgente, c.sorgente);
        const auto testo = copia_senza_commenti(sorgente, copia);
        ASSERT_TRUE(testo);
        EXPECT_EQ(*testo, QString::fromLatin1(c.copia)) << c.sorgente;
        EXPECT_EQ(test::Cartelle::leggi(copia), QByteArray(c.copia)) << c.sorgente;
    }
}

TEST(Smistamento, SottostringheEMaiuscole)
{
    const auto passo_1 = passo_1_linea();
    const auto passo_4 = passo_4_treno();
    const struct {
        const RigaSmistamento& riga;
        const char* parola;
        bool accetta;
    } casi[] = {
        {passo_1[2], "LUNGHEZZA PERCORSO", true},                // route length ignores case
        {passo_1[3], "progressiva chilometrica tratto", true},
        {passo_1[3], "Progressiva Chilometrica Tratto", false},  // exact case
        {passo_1[4], "ripetizione segnali tratto", true},
        {passo_4[10], "segnale pl senza barriere", true},
        {passo_4[10], "scmt segnale", false},                    // excluded substring
        {passo_4[14], "stazione", true},
        {passo_4[14], "stazione uc", false},
        {passo_4[15], "stazione uc", true},
        {passo_4[3], "scmt impostazioni varie", false},          // no digit
        {passo_2_linea()[1], "curvad4", true},                   // "curva" or "bivio"
        {passo_2_linea()[1], "bivio", true},
        {passo_2_linea()[1], "binario", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(riga_accetta(c.riga, QString::fromUtf8(c.parola)), c.accetta) << c.parola;
}

TEST(LetturaScenario, ParolaChiaveUltimaVoceNonVieneProvata)
{
    test::Compilazione c;
    // A board text holding both words of the route length selects that row in pass 1.
    EXPECT_EQ(c.leggi({QStringLiteral("lunghezza percorso,   1000"), QStringLiteral("lunghezza percorso")}), QString());
    EXPECT_EQ(c.modello.dati_scenario.lunghezza_percorso, 1000);
    EXPECT_EQ(c.leggi({QStringLiteral("lunghezza percorso,   2000001")}), QStringLiteral("Percorso troppo lungo"));
    EXPECT_EQ(c.leggi({QStringLiteral("lunghezza percorso,   2000000")}), QString());
    EXPECT_EQ(c.leggi({QStringLiteral("paloni,     1250,2")}), QStringLiteral("Manca la lunghezza del percorso nel file della linea"));
    EXPECT_EQ(c.leggi({QStringLiteral("lunghezza percorso,   1000"), QStringLiteral("paloni,     1250")}),
              QStringLiteral("Il file dello scenario finisce prima dei valori di \"paloni\""));
}

}  // namespace
}  // namespace scenario
