// The RTF reader: paragraphs, character formats, the colour table and the escapes.
#include "app/lettore_rtf.h"

#include "servizi_prova.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The format of the first character of a text in the document.
QTextCharFormat formato_di(const QTextDocument& documento, const QString& testo)
{
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next()) {
        for (auto it = blocco.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(testo))
                return it.fragment().charFormat();
        }
    }
    ADD_FAILURE() << "testo assente: " << testo.toStdString();
    return {};
}

TEST(LettoreRtf, FormatiParagrafiEdEscape)
{
    const QByteArray sorgente =
        "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red200\\green0\\blue0;}{\\*\\generator Prova;}"
        "{\\info{\\title Nascosto}}\\f0\\fs24 normale {\\b grassetto} \\i corsivo\\i0  \\ul sotto\\ulnone  "
        "\\cf1 rosso\\cf0  \\fs40 grande\\fs24\\par\r\n"
        "\\pard\\qc caff\\'e8 \\'80 \\u8364? \\{graffe\\}\\par fine}";
    prova::applicazione();
    QTextDocument documento;
    ASSERT_TRUE(app::leggi_rtf(sorgente, documento));
    ASSERT_EQ(documento.blockCount(), 3);
    EXPECT_EQ(documento.begin().text(), QStringLiteral("normale grassetto corsivo sotto rosso grande"));
    EXPECT_EQ(documento.begin().next().text(), QStringLiteral("caffè € € {graffe}"));
    EXPECT_EQ(documento.begin().next().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(documento.lastBlock().text(), QStringLiteral("fine"));
    EXPECT_FALSE(documento.toPlainText().contains(QStringLiteral("Nascosto")));
    EXPECT_FALSE(documento.toPlainText().contains(QStringLiteral("Prova")));

    EXPECT_EQ(formato_di(documento, QStringLiteral("normale")).fontWeight(), QFont::Normal);
    EXPECT_EQ(formato_di(documento, QStringLiteral("grassetto")).fontWeight(), QFont::Bold);
    EXPECT_EQ(formato_di(documento, QStringLiteral("corsivo")).fontWeight(), QFont::Normal);  // the group ended the bold
    EXPECT_TRUE(formato_di(documento, QStringLiteral("corsivo")).fontItalic());
    EXPECT_TRUE(formato_di(documento, QStringLiteral("sotto")).fontUnderline());
    EXPECT_EQ(formato_di(documento, QStringLiteral("rosso")).foreground().color(), QColor(200, 0, 0));
    EXPECT_FALSE(formato_di(documento, QStringLiteral("grande")).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_DOUBLE_EQ(formato_di(documento, QStringLiteral("grande")).fontPointSize(), 20.0);
    EXPECT_DOUBLE_EQ(formato_di(documento, QStringLiteral("normale")).fontPointSize(), 12.0);
}

// A parameter is a signed 32-bit value: a control word whose number is out of that range
// is ignored (the text after it keeps the format it had), one in range still applies.
TEST(LettoreRtf, UnParametroFuoriDai32BitIgnoraLaParolaDiControllo)
{
    struct Caso {
        const char* sorgente;
        const char* testo;
        double punti;  // size of "grande"
    };
    const Caso casi[] = {
        {"{\\rtf1 {\\fs99999999999 grande} \\u99999999999? fine\\par}", "grande ? fine\n", 12.0},
        {"{\\rtf1 {\\fs2147483648 grande}}", "grande", 12.0},
        {"{\\rtf1 {\\fs2147483647 grande}}", "grande", 2147483647 / 2.0},
        {"{\\rtf1 {\\fs40 grande}\\u-2147483649? \\u-200?}", "grande? \xEF\xBC\xB8", 20.0},
        {"{\\rtf1 {\\li-2147483648\\fs0000000000000000000000000000040 grande}}", "grande", 20.0},
    };
    prova::applicazione();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.sorgente);
        QTextDocument documento;
        ASSERT_TRUE(app::leggi_rtf(caso.sorgente, documento));
        EXPECT_EQ(documento.toPlainText(), QString::fromUtf8(caso.testo));
        EXPECT_DOUBLE_EQ(formato_di(documento, QStringLiteral("grande")).fontPointSize(), caso.punti);
    }
}

TEST(LettoreRtf, UnFileCheNonERtfVieneRifiutato)
{
    QTextDocument documento;
    EXPECT_FALSE(app::leggi_rtf("testo semplice", documento));
}

}  // namespace
