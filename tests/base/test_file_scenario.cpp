// Tests of the rule that keeps the files of lines and trains apart and within the file-name limit.
#include "base/file_scenario.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using base::LineaScenario;
using base::TrenoScenario;

// A stored catalogue: line 1 "A" with train 7, line 2 "Firenze"-"Bologna" with train 101.
std::vector<LineaScenario> archivio()
{
    return {
        {1, QStringLiteral("A"), {}, {{11, QStringLiteral("7")}}},
        {2, QStringLiteral("Firenze"), QStringLiteral("Bologna"), {{21, QStringLiteral("101")}}},
    };
}

LineaScenario nuova_linea(const QString& da, const QString& a, std::vector<TrenoScenario> treni = {})
{
    return {0, da, a, std::move(treni), true};
}

TEST(FileScenario, NomiDeiFileComeLiScrivonoGliScrittori)
{
    EXPECT_EQ(base::prefisso_scenario(QStringLiteral("L"), QString()), QStringLiteral("L"));
    EXPECT_EQ(base::prefisso_scenario(QStringLiteral("L"), QStringLiteral("1")), QStringLiteral("L_1"));
    EXPECT_EQ(base::file_della_linea(QStringLiteral("P")),
              (QStringList{"P_linea.txt", "P_linea.da3", "P_xxxx.txt", "P_xxxx.si3", "P_xxxx.da3"}));
    EXPECT_EQ(base::file_del_treno(QStringLiteral("P"), QStringLiteral("7")), (QStringList{"P_7-.txt", "P_7.si3", "P_7.da3"}));
}

// The files of one compile, in each folder; the default train file only for the train "xxxx".
TEST(FileScenario, FileDiUnaCompilazione)
{
    const base::FileCompilazione treno = base::file_compilazione(QStringLiteral("P"), QStringLiteral("7"));
    EXPECT_EQ(treno.sorgenti, (QStringList{"P_linea.txt", "P_7-.txt"}));
    EXPECT_EQ(treno.costruiti, (QStringList{"P_linea.da3", "P_7.si3", "P_7.da3"}));
    EXPECT_EQ(base::file_compilazione(QStringLiteral("P"), QStringLiteral("xxxx")).sorgenti,
              (QStringList{"P_linea.txt", "P_xxxx-.txt", "P_xxxx.txt"}));
}

// Only a name the program gives beside a file is taken for its own: the file's name, a point, its hex digits, ".scrittura".
TEST(FileScenario, NomiPropriAccantoAUnFile)
{
    const QString nome = QStringLiteral("/c/Scenari/P_7.si3");
    const QString dato = base::nome_provvisorio(nome);
    EXPECT_TRUE(base::e_nome_provvisorio(dato, nome)) << dato.toStdString();
    EXPECT_NE(base::nome_provvisorio(nome), dato);  // no two writes pick the same
    struct Caso {
        const char* nome;
        bool suo;
    };
    const Caso casi[] = {
        {"/c/Scenari/P_7.si3.0.scrittura", true},
        {"/c/Scenari/P_7.si3.ffffffffffffffff.scrittura", true},
        {"/c/Scenari/P_7.si3.scrittura", false},                    // no digits
        {"/c/Scenari/P_7.si3.1ffffffffffffffff.scrittura", false},  // more than a 64-bit number
        {"/c/Scenari/P_7.si3.3F.scrittura", false},                 // capitals: none of the program's
        {"/c/Scenari/P_7.si3.3g.scrittura", false},
        {"/c/Scenari/P_7.si3.a/b.scrittura", false},
        {"/c/Scenari/P_7.si3.a.scrittura.txt", false},
        {"/c/Scenari/P_7.si.a.scrittura", false},
        {"/c/altra/P_7.si3.a.scrittura", false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(base::e_nome_provvisorio(QString::fromLatin1(c.nome), nome), c.suo) << c.nome;
}

TEST(FileScenario, CambiRifiutatiOAccettati)
{
    struct Caso {
        const char* regola;
        std::function<void(std::vector<LineaScenario>&)> cambio;
        const char* parte_messaggio;  // nullptr: accepted
    };
    const QString lunga = QString(300, QLatin1Char('x'));
    const QString euro_85 = QString(85, QChar(0x20AC));  // 85 characters, 255 bytes on disk
    const Caso casi[] = {
        {"a new line with its own prefix is accepted",
         [](auto& c) { c.push_back(nuova_linea(QStringLiteral("Roma"), QString())); }, nullptr},
        {"line L_1 without a second end has the prefix of L-1",
         [](auto& c) {
             c.push_back({3, QStringLiteral("L"), QStringLiteral("1"), {}, false});
             c.push_back(nuova_linea(QStringLiteral("L_1"), QString()));
         },
         "\"L_1_linea.txt\" della linea L_1 avrebbe lo stesso nome di un file della linea L-1"},
        {"the same prefix differing only in case coincides",
         [](auto& c) { c.push_back(nuova_linea(QStringLiteral("firenze"), QStringLiteral("bologna"))); }, "della linea Firenze-Bologna"},
        {"train B_7 on line A and train 7 on line A_B share one name",
         [](auto& c) {
             c[0].treni.push_back({12, QStringLiteral("B_7")});
             c.push_back(nuova_linea(QStringLiteral("A"), QStringLiteral("B"), {{0, QStringLiteral("7"), true}}));
         },
         "\"A_B_7-.txt\" del treno 7 della linea A-B avrebbe lo stesso nome di un file del treno B_7 della linea A"},
        {"train linea writes its cell file over its line's track file",
         [](auto& c) { c[0].treni.push_back({0, QStringLiteral("linea"), true}); },
         "\"A_linea.da3\" del treno linea della linea A avrebbe lo stesso nome di un file della linea A"},
        {"train xxxx would take the files of the line alone",
         [](auto& c) { c[0].treni.push_back({0, QStringLiteral("xxxx"), true}); }, "della linea A"},
        {"a train numbered as another line's train on another line is accepted",
         [](auto& c) { c[0].treni.push_back({0, QStringLiteral("101"), true}); }, nullptr},
        {"a renamed line carries its trains: A to Z-B meets train B_7 of line Z through its train 7",
         [](auto& c) {
             c.push_back({3, QStringLiteral("Z"), {}, {{31, QStringLiteral("B_7")}}, false});
             c[0].da = QStringLiteral("Z");
             c[0].a = QStringLiteral("B");
             c[0].cambiato = true;
         },
         "\"Z_B_7-.txt\" del treno 7 della linea Z-B avrebbe lo stesso nome di un file del treno B_7 della linea Z"},
        {"a stored train keeping its own name does not collide with itself",
         [](auto& c) { c[1].treni[0].cambiato = true; }, nullptr},
        {"what two untouched lines already share is not this change's fault",
         [](auto& c) {
             c.push_back({3, QStringLiteral("X_Y"), {}, {}, false});
             c.push_back({4, QStringLiteral("X"), QStringLiteral("Y"), {}, false});
             c.push_back(nuova_linea(QStringLiteral("Roma"), QString()));
         },
         nullptr},
        {"a line end of 300 characters is too long",
         [&](auto& c) { c.push_back(nuova_linea(lunga, QString())); }, "Il nome è troppo lungo: un file dello scenario avrebbe un nome di 310 byte"},
        {"85 euro signs fit in 85 characters but not in 255 bytes",
         [&](auto& c) { c.push_back(nuova_linea(euro_85, QString())); }, "di 265 byte, oltre i 255"},
        {"a name whose longest file takes exactly 255 bytes is accepted",
         [](auto& c) { c.push_back(nuova_linea(QString(245, QLatin1Char('r')), QString())); }, nullptr},
        {"a train number that makes its source file too long",
         [&](auto& c) { c[1].treni.push_back({0, QString(240, QLatin1Char('9')), true}); }, "Il nome è troppo lungo"},
        {"a long train on a line makes a longer line name too long",
         [](auto& c) {
             c[0].treni[0].numero = QString(200, QLatin1Char('9'));
             c[0].da = QString(60, QLatin1Char('A'));
             c[0].cambiato = true;
         },
         "Il nome è troppo lungo"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.regola);
        auto catalogo = archivio();
        caso.cambio(catalogo);
        const base::Esito esito = base::verifica_file_scenario(catalogo);
        if (!caso.parte_messaggio) {
            EXPECT_TRUE(esito) << esito.messaggio.toStdString();
            continue;
        }
        EXPECT_FALSE(esito);
        EXPECT_TRUE(esito.messaggio.contains(QString::fromUtf8(caso.parte_messaggio))) << esito.messaggio.toStdString();
    }
}

}  // namespace
