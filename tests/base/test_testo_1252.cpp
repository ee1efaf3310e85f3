// Tests of the Windows-1252 text: every byte's round trip, CR LF lines, failures that name the file.
#include "base/testo_1252.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray leggi_byte(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scrivi_byte(const QString& percorso, const QByteArray& byte)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(byte);
}

TEST(Testo1252, OgniByteTornaUgualeDopoDecodificaECodifica)
{
    for (int b = 0; b <= 0xFF; ++b) {
        const QByteArray byte(1, static_cast<char>(b));
        const QString testo = base::decodifica_1252(byte);
        ASSERT_EQ(testo.size(), 1) << b;
        EXPECT_NE(testo[0], QChar(QChar::ReplacementCharacter)) << b;
        bool completo = false;
        EXPECT_EQ(base::codifica_1252(testo, &completo), byte) << b;
        EXPECT_TRUE(completo) << b;
    }
}

TEST(Testo1252, CaratteriDellaTabella)
{
    const std::pair<unsigned char, char16_t> casi[] = {
        {0x80, u'€'}, {0x92, u'’'}, {0x96, u'–'}, {0x9C, u'œ'}, {0x9F, u'Ÿ'},
        {0xA0, u'\u00A0'}, {0xB0, u'°'}, {0xE0, u'à'}, {0xE8, u'è'}, {0xF9, u'ù'}, {0xFF, u'ÿ'},
    };
    for (const auto& [byte, carattere] : casi)
        EXPECT_EQ(base::decodifica_1252(QByteArray(1, static_cast<char>(byte))), QString(QChar(carattere))) << int(byte);
}

TEST(Testo1252, UnCarattereAssenteDiventaPuntoInterrogativo)
{
    bool completo = true;
    EXPECT_EQ(base::codifica_1252(u"a中b😀c", &completo), QByteArray("a?b?c"));
    EXPECT_FALSE(completo);
    EXPECT_TRUE(base::rappresentabile_1252(u"Forlì €"));
    EXPECT_FALSE(base::rappresentabile_1252(u"Ω"));
}

// The program's own table against the system's converter, where the system has one: every byte, every
// character of the basic plane, and the surrogates, alone, paired or followed by another character.
TEST(Testo1252, GliStessiByteDelConvertitoreDiSistema)
{
    if (!QStringDecoder("windows-1252").isValid())
        GTEST_SKIP() << "no windows-1252 converter in this Qt";
    QByteArray ogni_byte;
    for (int b = 0; b <= 0xFF; ++b)
        ogni_byte += static_cast<char>(b);
    // Every byte, and the same in one block from each start (a long text is looked at eight bytes at a time).
    for (int b = 0; b <= 0xFF; ++b)
        ASSERT_EQ(base::decodifica_1252(ogni_byte.sliced(b, 1)), QStringDecoder("windows-1252").decode(ogni_byte.sliced(b, 1))) << b;
    for (int da = 0; da < 9; ++da)
        ASSERT_EQ(base::decodifica_1252(ogni_byte.sliced(da)), QStringDecoder("windows-1252").decode(ogni_byte.sliced(da))) << da;
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QString carattere(QChar(static_cast<char16_t>(u)));
        QStringEncoder sistema("windows-1252");
        const QByteArray atteso = sistema.encode(carattere);
        bool completo = false;
        const QByteArray byte = base::codifica_1252(carattere, &completo);
        ASSERT_EQ(completo, !sistema.hasError()) << u;
        ASSERT_EQ(base::rappresentabile_1252(carattere), completo) << u;
        if (completo)
            ASSERT_EQ(byte, atteso) << u;
        else
            ASSERT_EQ(byte, QByteArray("?")) << u;
    }
    const struct {
        std::u16string testo;
        const char* byte;
    } sequenze[] = {
        {{u'a', 0xD83D, 0xDE00, u'b'}, "a?b"},    // a character outside the basic plane is one "?"
        {{0xD83D, u'a', u'\u20AC'}, "?\x80"},    // a high surrogate takes the next unit with it
        {{0xDE00, u'x'}, "?x"},                 // a low one alone
    };
    for (const auto& s : sequenze) {
        bool completo = true;
        EXPECT_EQ(base::codifica_1252(QStringView(s.testo), &completo), QByteArray(s.byte));
        EXPECT_FALSE(completo);
        EXPECT_FALSE(base::rappresentabile_1252(QStringView(s.testo)));
    }
    // A high one at the end waits for the rest of its character, and writes nothing.
    const std::u16string in_fondo{u'a', u'b', 0xD83D};
    bool completo = false;
    EXPECT_EQ(base::codifica_1252(QStringView(in_fondo), &completo), QByteArray("ab"));
    EXPECT_TRUE(completo);
    EXPECT_EQ(base::codifica_1252(QStringView(in_fondo).sliced(1), &completo), QByteArray("b"));
    EXPECT_TRUE(base::rappresentabile_1252(QStringView(in_fondo)));
    const std::u16string dopo_un_mancante{0x4E2D, 0xD83D};
    EXPECT_EQ(base::codifica_1252(QStringView(dopo_un_mancante), &completo), QByteArray("?"));
    EXPECT_FALSE(completo);
}

TEST(Testo1252, ScriveOgniRigaConCrLfELaRilegge)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("linea.txt"));
    const QStringList righe = {QStringLiteral("città è"), QString(), QStringLiteral("€ 1,5")};
    ASSERT_TRUE(base::scrivi_righe_1252(percorso, righe));
    EXPECT_EQ(leggi_byte(percorso), QByteArray("citt\xE0 \xE8\r\n\r\n\x80 1,5\r\n"));

    const auto lette = base::leggi_righe_1252(percorso);
    ASSERT_TRUE(lette) << lette.messaggio().toStdString();
    EXPECT_EQ(*lette, righe);

    ASSERT_TRUE(base::scrivi_righe_1252(percorso, {}));
    EXPECT_TRUE(leggi_byte(percorso).isEmpty()) << "a rewrite replaces the whole file";
}

TEST(Testo1252, LeggeAncheRigheFiniteDaLfOCrESenzaFineRiga)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("a.txt"));
    scrivi_byte(percorso, QByteArray("uno\ndue\r\rquattro\r\ncinque"));
    const auto lette = base::leggi_righe_1252(percorso);
    ASSERT_TRUE(lette);
    EXPECT_EQ(*lette, (QStringList{"uno", "due", "", "quattro", "cinque"}));
}

TEST(Testo1252, GliErroriNominanoIlFile)
{
    QTemporaryDir cartella;
    const QString mancante = cartella.filePath(QStringLiteral("manca.txt"));
    const auto letto = base::leggi_righe_1252(mancante);
    ASSERT_FALSE(letto);
    EXPECT_TRUE(letto.messaggio().contains(mancante));

    const QString senza_cartella = cartella.filePath(QStringLiteral("non_c_e/treno.txt"));
    const auto scritto = base::scrivi_righe_1252(senza_cartella, {QStringLiteral("x")});
    ASSERT_FALSE(scritto);
    EXPECT_TRUE(scritto.messaggio.contains(senza_cartella));

    const QString percorso = cartella.filePath(QStringLiteral("t.txt"));
    scrivi_byte(percorso, QByteArray("vecchio\r\n"));
    const auto rifiutato = base::scrivi_righe_1252(percorso, {QStringLiteral("ok"), QStringLiteral("Ω")});
    ASSERT_FALSE(rifiutato);
    EXPECT_TRUE(rifiutato.messaggio.contains(percorso));
    EXPECT_TRUE(rifiutato.messaggio.contains(QStringLiteral("riga 2")));
    EXPECT_EQ(leggi_byte(percorso), QByteArray("vecchio\r\n")) << "a refused write leaves the old file";
}

}  // namespace
