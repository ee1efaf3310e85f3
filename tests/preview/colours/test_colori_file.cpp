// The colour file reader, the default colours with their fallback, and the scenario colour file at the observer.
#include "aiuti_test.h"
#include "preview/engine/colori/colori_file.h"
#include "preview/engine/colori/luce.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace preview;
using namespace preview_test;

namespace {

struct Valori {
    int r, g, b, l, f;
};
Valori valori(const VoceColore& v) { return {v.r, v.g, v.b, v.luminosita_propria, v.rifrangenza}; }
bool operator==(const Valori& a, const Valori& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.l == b.l && a.f == b.f;
}

TEST(FileColori, UnFileValidoRiempieLeVociDelleChiavi)
{
    TabellaColori t;
    const char* testo =
        "\"massicciata\",120,110,100,0,2\r\n"
        "\"stazione marciapiede galleria\",50,51,52,3,4\r\n"
        "\"chiave sconosciuta\",1,2,3,4,5\r\n"
        "\"stazione marciapiede bordo galleria inventata\",9,9,9,9,9\r\n"
        "\"rotaie\",300,255,-1,10,256\r\n"
        "\"traversine\",1,1,1,1,1\n"
        "\"traversine\",7,8,9,0,1";  // no final line break
    ASSERT_EQ(carica_testo_colori(QString::fromLatin1(testo), t), LetturaColori::completa);
    EXPECT_TRUE(valori(t.colore_massicciata.esterno) == (Valori{120, 110, 100, 0, 2}));
    // a tunnel key fills only the tunnel entry of its colour
    EXPECT_TRUE(valori(t.colore_stazione_marciapiede.galleria) == (Valori{50, 51, 52, 3, 4}));
    EXPECT_TRUE(valori(t.colore_stazione_marciapiede.esterno) == (Valori{0, 0, 0, 0, 0}));
    EXPECT_TRUE(valori(t.colore_stazione_marciapiede_bordo.galleria) == (Valori{0, 0, 0, 0, 0}));
    // numbers keep their low eight bits
    EXPECT_TRUE(valori(t.colore_rotaie.esterno) == (Valori{44, 255, 255, 10, 0}));
    // a repeated key keeps its last record
    EXPECT_TRUE(valori(t.colore_traversine.esterno) == (Valori{7, 8, 9, 0, 1}));
}

TEST(FileColori, UnFileTroncatoNonCambiaNulla)
{
    const char* troncati[] = {
        "\"massicciata\",1,2,3,4,5\r\n\"rotaie\"\r\n",        // ends after the key
        "\"massicciata\",1,2,3,4,5\r\n\"rotaie\",1,2,3\r\n",  // ends after three numbers
        "\"massicciata\",1,2,3,4",                            // ends inside the only record
    };
    for (const char* testo : troncati) {
        TabellaColori t;
        t.colore_massicciata.esterno.r = 77;
        EXPECT_EQ(carica_testo_colori(QString::fromLatin1(testo), t), LetturaColori::troncata) << testo;
        EXPECT_EQ(t.colore_massicciata.esterno.r, 77) << testo;
        EXPECT_EQ(t.colore_rotaie.esterno.r, 0) << testo;
    }
}

TEST(FileColori, LaLetturaNonToccaIlColoreIlluminato)
{
    TabellaColori t;
    t.colore_massicciata.esterno.colore_attuale = 12345;
    carica_testo_colori(QStringLiteral("massicciata,1,2,3,4,5"), t);
    EXPECT_EQ(t.colore_massicciata.esterno.colore_attuale, 12345);
    EXPECT_EQ(t.colore_massicciata.esterno.r, 1);  // an unquoted key is read as well
}

TEST(FileColori, FileMancante)
{
    TabellaColori t;
    EXPECT_EQ(carica_file_colori(QStringLiteral("/non/esiste/colori.txt"), t), LetturaColori::mancante);
}

TEST(FileColori, IlFileDistribuitoHaTutteLeChiaviUnaVolta)
{
    QFile f(cartella_dati() + QStringLiteral("/bmp/colori.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    std::multiset<std::string> chiavi;
    for (const QString& r : righe)
        chiavi.insert(r.section(QLatin1Char('"'), 1, 1).toStdString());
    EXPECT_EQ(righe.size(), 263);
    for (const ChiaveColore& c : chiavi_colori())
        EXPECT_EQ(chiavi.count(std::string(c.chiave)), 1u) << c.chiave;

    TabellaColori t;
    ASSERT_EQ(carica_file_colori(f.fileName(), t), LetturaColori::completa);
    // tunnel twins are darker than their outside colour
    EXPECT_LT(t.colore_stazione_marciapiede.galleria.r, t.colore_stazione_marciapiede.esterno.r);
    EXPECT_EQ(t.colore_segnale_luce_rossa.esterno.luminosita_propria, 10);
}

TEST(FileColori, UnFilePredefinitoGuastoDaIColoriIncorporati)
{
    QTemporaryDir cartella;
    QDir(cartella.path()).mkdir(QStringLiteral("BMP"));  // the folder name's case does not matter
    scrivi_file(cartella.path() + QStringLiteral("/BMP/colori.txt"), "\"massicciata\",1,2,3\r\n");
    TabellaColori t;
    const base::Esito esito = carica_colori_predefiniti(cartella.path(), t, QStringLiteral("Errore nel file dei colori"));
    ASSERT_FALSE(esito);
    EXPECT_TRUE(esito.messaggio.startsWith(QStringLiteral("  1526\r\nErrore nel file dei colori")));
    EXPECT_TRUE(valori(t.colore_massicciata.esterno) == (Valori{124, 116, 104, 0, 2}));

    TabellaColori senza;
    QTemporaryDir vuota;
    const base::Esito mancante = carica_colori_predefiniti(vuota.path(), senza, QString());
    ASSERT_FALSE(mancante);
    EXPECT_TRUE(mancante.messaggio.startsWith(QStringLiteral("Non trovato il file dei colori ")));
    EXPECT_EQ(senza.colore_massicciata.esterno.r, 124);
}

class FileColoriScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(cartella.path()).mkdir(QStringLiteral("Scenari"));
        scenario.cartella_programma = cartella.path();
        scenario.nome_linea_anteprima = QStringLiteral("L1");
        scenario.nome_treno_anteprima = QStringLiteral("1234");
        scenario.testo_45 = QStringLiteral("Errore nel file dei colori");
        luce.luce_diurna = 1;
        metti_oggetto(percorso, 2, 3, tipo_file_colori, 7);
    }
    void file_scenario(const QString& nome, const QByteArray& contenuto)
    {
        scrivi_file(cartella.path() + QStringLiteral("/Scenari/") + nome, contenuto);
    }
    base::Esito alla(double posizione) { return mt_file_colori(stato, posizione, percorso, scenario, t, luce, dialoghi); }

    QTemporaryDir cartella;
    ScenarioColori scenario;
    scenario::ModelloPercorso percorso = percorso_aperto();
    StatoFileColori stato;
    TabellaColori t;
    StatoLuce luce;
    DialoghiRegistrati dialoghi;
};

TEST_F(FileColoriScenario, SiCaricaUnaVoltaPerIngressoNellaCella)
{
    file_scenario(QStringLiteral("L1_1234_colori 7.txt"), "\"massicciata\",10,20,30,0,0\r\n");
    EXPECT_TRUE(alla(126));  // cell 3: nothing there
    EXPECT_EQ(t.colore_massicciata.esterno.r, 0);
    EXPECT_TRUE(alla(125));  // halves to even: cell 2
    EXPECT_EQ(t.colore_massicciata.esterno.r, 10);
    EXPECT_EQ(t.colore_massicciata.esterno.colore_attuale, 10 + (20 << 8) + (30 << 16));  // relit at once
    t.colore_massicciata.esterno.r = 0;
    EXPECT_TRUE(alla(110));  // still in the cell: not loaded again
    EXPECT_EQ(t.colore_massicciata.esterno.r, 0);
    alla(200);
    alla(100);  // a new entry loads it again
    EXPECT_EQ(t.colore_massicciata.esterno.r, 10);
    EXPECT_TRUE(dialoghi.messaggi.isEmpty());
}

TEST_F(FileColoriScenario, FileMancanteUnAvvisoPerIngresso)
{
    EXPECT_TRUE(alla(100));
    EXPECT_TRUE(alla(101));
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_EQ(dialoghi.messaggi[0], QStringLiteral("Lo scenario prevede un file che definisce i colori che non è stato "
                                                   "trovato. Il programma prosegue senza il file."));
    EXPECT_EQ(dialoghi.icone[0], base::IconaMessaggio::informazione);
}

TEST_F(FileColoriScenario, FileGuastoUnMessaggioESenzaUscita)
{
    file_scenario(QStringLiteral("L1_1234_colori7.txt"), "\"massicciata\",10,20,30,0,0\r\n\"rotaie\",1\r\n");
    const base::Esito esito = alla(100);
    ASSERT_FALSE(esito);
    EXPECT_TRUE(esito.messaggio.startsWith(QStringLiteral("  1526\r\nErrore nel file dei colori")));
    EXPECT_EQ(t.colore_massicciata.esterno.r, 0);
}

TEST_F(FileColoriScenario, UnNomeDiLineaNonEsceDallaCartella)
{
    scenario.nome_linea_anteprima = QStringLiteral("../L1");
    file_scenario(QStringLiteral("L1_1234_colori7.txt"), "\"massicciata\",10,20,30,0,0\r\n");
    EXPECT_TRUE(alla(100));
    EXPECT_EQ(t.colore_massicciata.esterno.r, 0);
    EXPECT_EQ(dialoghi.messaggi.size(), 1);
}

}  // namespace

namespace {

TEST_F(FileColoriScenario, UnaNuovaPreparazioneRipercorreLaLinea)
{
    QDir(cartella.path()).mkdir(QStringLiteral("bmp"));
    QFile::copy(cartella_dati() + QStringLiteral("/bmp/colori.txt"), cartella.path() + QStringLiteral("/bmp/colori.txt"));
    file_scenario(QStringLiteral("L1_1234_colori7.txt"), "\"massicciata\",10,20,30,0,0\r\n");
    metti_oggetto(percorso, 3, 0, tipo_file_colori, 8);  // the next cell: not loaded while the flag stays set
    file_scenario(QStringLiteral("L1_1234_colori8.txt"), "\"rotaie\",1,2,3,0,0\r\n");
    t.colore_traversine.esterno.r = 1;
    EXPECT_TRUE(colori_ripercorri(stato, 1000, percorso, scenario, t, luce, dialoghi));
    EXPECT_EQ(t.colore_traversine.esterno.r, 152);  // the defaults again
    EXPECT_EQ(t.colore_massicciata.esterno.r, 10);   // the file of the object passed over them
    EXPECT_EQ(t.colore_rotaie.esterno.r, 98);
    EXPECT_TRUE(colori_ripercorri(stato, 50, percorso, scenario, t, luce, dialoghi));
    EXPECT_EQ(t.colore_massicciata.esterno.r, 124);  // before the object: the defaults only
}

}  // namespace
