// Nothing at the name of a file the program reads beside its database or among its data holds it
// waiting: a FIFO there is never opened so that the opening waits, and is taken as the file missing.
#include "app/finestra_manuale.h"
#include "db/catalogo_rotabili.h"
#include "editors/frame/navigazione.h"
#include "editors/structures/strutture.h"
#include "programma_prova.h"

#include "../supporto/fifo_prova.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The tunnel window opened on the line and train, as after a choice: its load compiles and draws.
QWidget* apri_gallerie(prova::ProgrammaInProva& prova)
{
    prova.scegli_linea_e_treno();
    return prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_mont"));
}

bool contiene(const QStringList& messaggi, const char* testo)
{
    for (const QString& m : messaggi)
        if (m.contains(QString::fromUtf8(testo)))
            return true;
    return false;
}

}  // namespace

// Each file read at the start or by a window's load, a FIFO at its name: the start ends, the window
// opens, the files go where the file missing sends them, and what the author reads is the file
// missing's own message (or none, where a missing file is no fault); the FIFO stays as it is.
TEST(FileAccanto, UnaFifoAlNomeDiUnFileLettoNonFermaIlProgramma)
{
    struct Caso {
        const char* nome;
        const char* messaggio;  // a text of the message the file missing gives; none: no message
        bool nota = false;      // the rebuild note of an interrupted compile stands beside the database
        bool proprio = false;   // a name of the program's own, which it takes back for its file
    };
    const Caso casi[] = {
        {"cartella_destinazione.txt", nullptr, true},
        {"cartella_destinazione.txt", nullptr},
        {"impostazioni.ini", nullptr},
        {"editor_in_uso.lck", nullptr, false, true},
        {"scenario_da_ricostruire.txt", nullptr, false, true},
        {"bmp/colori.txt", "Non trovato il file dei colori "},
        {"bmp/sfondo1.bmp", "sfondo"},
        {"bmp/sfondo1.txt", nullptr},
        {"help/testi.dat", "testi.dat"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + (c.nota ? " con la nota" : ""));
        prova::ProgrammaInProva prova;
        ASSERT_TRUE(prova.avvia(editors::registra_editori_strutture));
        prova.finestra->show();
        ASSERT_TRUE(prova.aggiungi_linea_e_treno());
        ASSERT_TRUE(apri_gallerie(prova));
        prova.finestra.reset();
        const fs::path file = prova.programma.file(c.nome);
        fs::remove(file);
        fs::remove(prova.programma.file("Scenari/Roma_Firenze_2345.si3"));
        if (c.nota)
            prova.programma.scrivi("scenario_da_ricostruire.txt", "1 1\n");
        const prova::FifoSorvegliata fifo(file);
        ASSERT_TRUE(fifo.creata());
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        if (c.nota) {
            // The start's rebuild wrote the built files into the default folder.
            EXPECT_TRUE(fs::is_regular_file(prova.programma.file("Scenari/Roma_Firenze_2345.si3")));
            EXPECT_FALSE(fs::exists(prova.programma.file("scenario_da_ricostruire.txt")));
        }
        prova.finestra->show();
        EXPECT_TRUE(apri_gallerie(prova));
        EXPECT_TRUE(fs::is_regular_file(prova.programma.file("Scenari/Roma_Firenze_2345.si3")));
        EXPECT_FALSE(fifo.ha_atteso()) << "the program waited on the FIFO";
        EXPECT_EQ(fifo.ancora_fifo(), !c.proprio);
        const QString messaggi = prova.dialoghi.messaggi.join(u'|');
        if (c.messaggio)
            EXPECT_TRUE(contiene(prova.dialoghi.messaggi, c.messaggio)) << messaggi.toStdString();
        else
            EXPECT_TRUE(prova.dialoghi.messaggi.isEmpty()) << messaggi.toStdString();
        prova.finestra.reset();
    }
}

// The catalogue and the manual, read on demand: a FIFO at their names is told as the file missing.
TEST(FileAccanto, UnaFifoAlPostoDelCatalogoODelManualeSiDiceComeUnFileMancante)
{
    prova::applicazione();
    prova::CartellaProgramma programma;
    ASSERT_TRUE(fs::create_directories(programma.file("help")));
    {
        const prova::FifoSorvegliata fifo(programma.file("help/treno.dat"));
        ASSERT_TRUE(fifo.creata());
        const base::Risultato<QByteArray> catalogo = db::leggi_file_catalogo(programma.percorso());
        ASSERT_FALSE(catalogo);
        EXPECT_TRUE(catalogo.messaggio().startsWith(QStringLiteral("Impossibile leggere il catalogo dei rotabili ")))
            << catalogo.messaggio().toStdString();
        EXPECT_FALSE(fifo.ha_atteso());
    }
    {
        const fs::path manuale = programma.file("help/Manuale editor 403.rtf");
        const prova::FifoSorvegliata fifo(manuale);
        ASSERT_TRUE(fifo.creata());
        app::GeometriaManuale geometria;
        app::FinestraManuale finestra(geometria);
        const base::Esito esito = finestra.carica(manuale);
        ASSERT_FALSE(esito);
        EXPECT_EQ(esito.messaggio, QStringLiteral("Il manuale %1 non è stato trovato o non può essere letto.")
                                       .arg(QString::fromStdString(manuale.string())));
        EXPECT_FALSE(fifo.ha_atteso());
    }
}
