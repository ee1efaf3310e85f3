// The shipped data files read back whole, and a fresh line's sky, background, ground and fog in believable colours.
#include "aiuti_test.h"
#include "base/numeri.h"
#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/colori/colori_file.h"
#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/colori/luce.h"
#include "preview/engine/meteo/meteo.h"
#include "preview/engine/colori/sfondo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace preview;
using namespace preview_test;

namespace {

TEST(DatiDistribuiti, TestiDatHa601VociDiDueTesti)
{
    QFile f(cartella_dati() + QStringLiteral("/help/testi.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dati = f.readAll();
    std::vector<std::array<QString, 2>> voci;
    qsizetype i = 0;
    QStringDecoder decodifica("Windows-1252");
    while (i + 2 <= dati.size() && voci.size() < 601) {
        std::array<QString, 2> voce;
        for (QString& testo : voce) {
            const int n = static_cast<unsigned char>(dati[i]) | static_cast<unsigned char>(dati[i + 1]) << 8;
            ASSERT_LE(i + 2 + n, dati.size());
            testo = decodifica(dati.mid(i + 2, n));
            i += 2 + n;
        }
        voci.push_back(voce);
    }
    ASSERT_EQ(voci.size(), 601u);
    EXPECT_EQ(i, dati.size());  // nothing after the last entry
    EXPECT_EQ(voci[0][0], QStringLiteral("Durivazuvu didiz"));
    for (int k : {6, 45, 62, 81, 284, 285, 286, 287, 288})
        EXPECT_FALSE(voci[static_cast<std::size_t>(k)][0].isEmpty()) << k;
    EXPECT_FALSE(voci[285][1].isEmpty());  // the traction unit named without its composition
    EXPECT_TRUE(voci[6][0].contains(QStringLiteral("è")));  // the accents survive the code page
    for (int k = 206; k <= 222; ++k) {
        const QString numero = voci[static_cast<std::size_t>(k)][1];
        EXPECT_FALSE(numero.isEmpty()) << k;
        EXPECT_EQ(QString::number(base::val(numero)), numero) << k;
    }
}

TEST(DatiDistribuiti, ImmaginiFisse)
{
    const QImage sfondo(cartella_dati() + QStringLiteral("/bmp/sfondo1.bmp"));
    EXPECT_EQ(sfondo.width(), larghezza_panorama);
    EXPECT_GE(sfondo.height(), 238);
    // the panorama closes on itself: its two ends match
    int scarto = 0;
    for (int y = 0; y < sfondo.height(); ++y)
        scarto = std::max(scarto, std::abs(qGreen(sfondo.pixel(0, y)) - qGreen(sfondo.pixel(larghezza_panorama - 1, y))));
    EXPECT_LE(scarto, 30);
    EXPECT_FALSE(QImage(cartella_dati() + QStringLiteral("/bmp/immagine_attesa.bmp")).isNull());
    EXPECT_FALSE(QImage(cartella_dati() + QStringLiteral("/bmp/immagine_mancanza_file_immagine.bmp")).isNull());
}

// Sky, background and ground of a fresh line at noon, clear and with 150 m of fog, as the frame
// composition draws them; saved for a look (clear and foggy) when ANTEPRIMA_COLORI names a file.
TEST(DatiDistribuiti, UnaLineaNuovaHaColoriCredibili)
{
    QTemporaryDir programma;  // a copy of the picture folder: the star file is written beside the picture
    QDir(programma.path()).mkdir(QStringLiteral("bmp"));
    for (const char* nome : {"sfondo1.bmp", "colori.txt"})
        QFile::copy(cartella_dati() + QStringLiteral("/bmp/") + QLatin1String(nome),
                    programma.path() + QStringLiteral("/bmp/") + QLatin1String(nome));
    TabellaColori colori;
    ASSERT_TRUE(carica_colori_predefiniti(programma.path(), colori, QString()));
    StatoLuce luce;
    luce.ora_scenario = 12 * 3600;
    luce.luce_riflessa = 0.8;
    luce.luce_diurna_precedente = 2;
    luminosita_orario(luce, 1, colori);

    DialoghiRegistrati dialoghi;
    CasualeRiproducibile casuale(1);
    ContestoSfondo contesto{programma.path(), QStringLiteral("L1"), dialoghi, casuale, luce, colori, 1, {}, {}};
    StatoSfondo sfondo;
    std::array<scenario::VariazioneSfondo, 300> variazioni{};
    SuperficieImmagine fotogramma(600, 378);
    disegna_sfondo(fotogramma, sfondo, variazioni, 1000, 3.1415 / 2, contesto);
    EXPECT_TRUE(dialoghi.messaggi.isEmpty());

    // Ground: a grass plain faded with the distance of each row, first in clear weather.
    scenario::ModelloPercorso percorso = percorso_aperto();
    QuadroColori q;
    q.percorso = &percorso;
    q.posizione_treno = 1000;
    q.luce_diurna = luce.luce_diurna;
    const std::int32_t erba = rgb_con_luminosita(92, 118, 58, luce.luce_diurna);
    auto suolo = [&] {
        for (int y = 192; y < 378; ++y) {
            const double distanza = 3.5 * 542.857 / (y - 190);  // eye 3.5 m above the plain
            fotogramma.imposta_riempimento(colore_con_distanza(q, erba, distanza, 0, 4));
            fotogramma.imposta_penna(fotogramma.riempimento());
            fotogramma.rectangle(0, y, 600, y + 1);
        }
    };
    suolo();
    EXPECT_GT(blu_di(fotogramma.get_pixel(300, 5)), rosso_di(fotogramma.get_pixel(300, 5)) + 60);  // a blue sky
    const QString file = QString::fromLocal8Bit(qgetenv("ANTEPRIMA_COLORI"));
    if (!file.isEmpty())
        fotogramma.immagine().save(file + QStringLiteral("_sereno.png"));

    // Then with 150 m of fog.
    StatoMeteo meteo;
    meteo.visibilita_nebbia_attuale = 150;
    colori.colore_nebbia.esterno = {205, 208, 212, 0, 0, 0};
    luminosita_colori(colori, luce);
    q.visibilita_nebbia = 150;
    q.riga_nebbia = riga_bordo_nebbia(150);
    q.colore_nebbia = colori.colore_nebbia.esterno.colore_attuale;
    suolo();
    std::array<std::uint8_t, 600> profilo{};
    for (int n = 0; n < 600; ++n)
        profilo[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(arrotonda(30 - std::abs(n - 300) / 10.0));
    ASSERT_EQ(disegna_nebbia(fotogramma, meteo, q.colore_nebbia, profilo, 1000, 0, 0), DisegnoNebbia::banda);

    const ColoreGdi cielo = fotogramma.get_pixel(300, 5);
    const ColoreGdi prato = fotogramma.get_pixel(300, 370);
    EXPECT_EQ(cielo, q.colore_nebbia);                 // above the band's edge: the fog
    EXPECT_GT(verde_di(prato), blu_di(prato) + 20);    // the near grass stays green
    EXPECT_GT(rosso_di(fotogramma.get_pixel(300, 200)), rosso_di(prato));  // far ground fades into the fog
    if (!file.isEmpty())
        fotogramma.immagine().save(file + QStringLiteral("_nebbia.png"));
}

}  // namespace
