// The orientation of each background change point read back from the route's orientation text.
#include "preview/scenery/orientamento_sfondi.h"

#include <gtest/gtest.h>

#include <climits>

using preview::paesaggio::decodifica_orientamento_sfondi;

TEST(OrientamentoSfondi, CampiDiTreCifreMenoQuattrocento) {
    const QString quattrocento = QString(QStringLiteral("400")).repeated(300);
    QString misti = quattrocento;
    misti.replace(3, 3, QStringLiteral("490"));
    misti.replace(6, 3, QStringLiteral("130"));
    misti.replace(897, 3, QStringLiteral("040"));
    QString con_spazi = quattrocento;
    con_spazi.replace(0, 3, QStringLiteral(" 31"));
    struct Caso {
        QString testo;
        std::int32_t indice;
        double attesa;
        const char* regola;
    } casi[] = {
        {QString(), 0, 0, "no text: every orientation 0"},
        {QString(), 299, 0, "no text: every orientation 0"},
        {quattrocento, 0, 0, "400 is orientation 0"},
        {quattrocento, 299, 0, "400 is orientation 0, up to the last point"},
        {misti, 1, 90, "490 is 90 degrees"},
        {misti, 2, -270, "130 is -270 degrees"},
        {misti, 299, -360, "040 is -360 degrees"},
        {con_spazi, 0, -369, "blanks are skipped: \" 31\" reads 31"},
        {quattrocento.left(897), 298, 0, "897 characters: the 299 whole fields decode"},
        {quattrocento.left(897), 299, -400, "the missing last field reads as 0, less 400"},
        {quattrocento, 300, -400, "an index past the end finds an empty field"},
        {quattrocento, INT_MAX, -400, "a huge index finds an empty field, without overflow"},
        {quattrocento, -1, -400, "a negative index finds an empty field"},
        {quattrocento.left(896), 0, 0, "896 characters are not trusted"},
        {misti.left(896), 1, 0, "896 characters are not trusted, even for a whole field"},
    };
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(decodifica_orientamento_sfondi(c.testo, c.indice), c.attesa) << c.regola;
}
