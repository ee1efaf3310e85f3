// Tests of the check of names that become file names and of the join of a folder and a name.
#include "base/nomi_file.h"

#include <gtest/gtest.h>

namespace {

TEST(NomiFile, NomiAccettati)
{
    for (const char* nome : {"Milano", "Roma Termini", "Forlì", "12345", "9A", " Bari", "COM0", "CONSOLE", "COM10",
                             "a.b", "Sant'Agata", "Lecco-Sondrio"})
        EXPECT_TRUE(base::verifica_nome_file(QString::fromUtf8(nome), u"Linea da")) << nome;
}

TEST(NomiFile, NomiRifiutatiConIlNomeDelCampo)
{
    for (const char* nome : {"", ".", "..", "...", "a/b", "a\\b", "C:", "a*b", "a?b", "a<b", "a>b", "a|b", "a\"b",
                             "a\tb", "a\nb", "a\rb", "a\x7f" "b", "Milano ", "Milano.", "CON", "con", "Nul.txt",
                             "aux.", "PRN", "COM1", "lpt9", "Lpt1.dat", "中", "a\u0085b"}) {
        const base::Esito esito = base::verifica_nome_file(QString::fromUtf8(nome), u"Linea da");
        EXPECT_FALSE(esito) << nome;
        EXPECT_TRUE(esito.messaggio.contains(QStringLiteral("\"Linea da\""))) << esito.messaggio.toStdString();
    }
}

TEST(NomiFile, IlPercorsoRestaNellaCartella)
{
    const std::pair<const char*, const char*> accettati[] = {
        {"a.txt", "/tmp/x/a.txt"},
        {"help/treno.dat", "/tmp/x/help/treno.dat"},
        {"Scenari sorgenti\\Roma_linea.txt", "/tmp/x/Scenari sorgenti/Roma_linea.txt"},
        {"a/../b", "/tmp/x/b"},
    };
    for (const auto& [nome, atteso] : accettati) {
        const auto p = base::percorso_in_cartella(QStringLiteral("/tmp/x"), QString::fromUtf8(nome));
        ASSERT_TRUE(p) << nome;
        EXPECT_EQ(*p, QString::fromUtf8(atteso));
    }
    EXPECT_EQ(*base::percorso_in_cartella(QStringLiteral("/tmp/x/"), QStringLiteral("a")), QStringLiteral("/tmp/x/a"));

    for (const char* nome : {"", " ", ".", "..", "../y", "..\\y", "../x2/a", "a/../../x", "/etc/passwd", "C:\\a", "C:a"}) {
        const auto p = base::percorso_in_cartella(QStringLiteral("/tmp/x"), QString::fromUtf8(nome));
        EXPECT_FALSE(p) << nome;
        EXPECT_TRUE(p.messaggio().contains(QStringLiteral("/tmp/x"))) << nome;
    }
}

}  // namespace
