// The program started after a crash: a save cut short is rolled back and the author's work opens as last committed; damaged copies go aside.
#include "db/integrita.h"
#include "programma_prova.h"

#include "../supporto/transazione_interrotta.h"

#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

fs::path file(const prova::ProgrammaInProva& prova, const char* nome) { return prova.programma.file(nome); }

QStringList linee(prova::ProgrammaInProva& prova)
{
    QStringList nomi;
    auto righe = prova.finestra->archivio().interroga(QStringLiteral("SELECT linea_da FROM Linea ORDER BY linea_da"));
    EXPECT_TRUE(righe) << righe.messaggio().toStdString();
    if (righe)
        for (const db::Riga& riga : *righe)
            nomi << riga.testo(u"linea_da");
    return nomi;
}

// The rows of the transaction the crash cut short.
std::int64_t oggetti_della_transazione(prova::ProgrammaInProva& prova)
{
    auto righe = prova.finestra->archivio().interroga(QStringLiteral("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 118"));
    return righe ? righe->front().intero(u"n") : -1;
}

// The journal is that of a real transaction killed mid-way; the restart is the program's own.
TEST(RipresaArchivio, UnSalvataggioInterrottoSiAnnullaEIlLavoroSiApreSenzaDomande)
{
    struct Caso {
        const char* nome;
        bool senza_copie;          // both copies deleted before the crash
        bool righe_dopo_il_punto;  // rows committed after the last checkpoint, so DATABASE.bak is older
    };
    const Caso casi[] = {
        {"con le copie", false, false},
        {"senza copie", true, false},
        {"righe dopo l'ultimo punto di ripristino", false, true},
        {"righe dopo l'ultimo punto, senza copie", true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::ProgrammaInProva prova;
        ASSERT_TRUE(prova.avvia());
        ASSERT_TRUE(prova.aggiungi_linea_e_treno());
        QStringList attese{QStringLiteral("Roma")};
        if (c.righe_dopo_il_punto) {
            ASSERT_TRUE(prova.finestra->archivio().esegui(
                QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES ('Milano', 'Bologna', 9000)")));
            attese.prepend(QStringLiteral("Milano"));
        }
        prova.finestra.reset();
        if (c.senza_copie)
            for (const char* copia : {"DATABASE.bak", "DATABASE_copia di sicurezza.MDB"})
                ASSERT_TRUE(fs::remove(file(prova, copia)));
        ASSERT_TRUE(prova::transazione_interrotta(file(prova, "database.mdb"), prova::molte_righe_oggetto));

        prova.dialoghi.messaggi.clear();
        prova.dialoghi.domande.clear();
        const base::Esito esito = prova.riavvia({});
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        EXPECT_EQ(prova.dialoghi.domande, QStringList{});
        prova.finestra->show();
        EXPECT_TRUE(prova.finestra->isVisible());
        EXPECT_FALSE(prova.finestra->menuBar()->actions().isEmpty());
        EXPECT_FALSE(prova.finestra->archivio().sola_lettura());
        EXPECT_EQ(linee(prova), attese);
        EXPECT_EQ(oggetti_della_transazione(prova), 0);
        EXPECT_FALSE(fs::exists(file(prova, "database.mdb-journal")));
        EXPECT_FALSE(fs::exists(file(prova, "database_danneggiato.mdb")));
        // The start's checkpoint is the rolled-back database, whole.
        EXPECT_EQ(db::esamina_file_archivio(file(prova, "DATABASE.bak"), true), db::StatoFileArchivio::integro);
    }
}

// Read-only, the rollback cannot be written: one message says so, and neither the file nor
// its journal is touched, so that a later start in a folder it may write still rolls it back.
TEST(RipresaArchivio, InSolaLetturaUnSalvataggioInterrottoSiDiceENonSiToccaNulla)
{
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia());
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    prova.finestra.reset();
    ASSERT_TRUE(prova::transazione_interrotta(file(prova, "database.mdb"), prova::molte_righe_oggetto));
    const QByteArray database = prova.programma.leggi("database.mdb");
    const QByteArray giornale = prova.programma.leggi("database.mdb-journal");

    prova.dialoghi.messaggi.clear();
    const fs::path cartella = prova.programma.percorso();
    const base::Esito esito = prova.riavvia([cartella](const fs::path& p) { return p != cartella; });
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.messaggio.startsWith(QStringLiteral("Una modifica dell'archivio ") + QString::fromStdString(file(prova, "database.mdb").string())
                                           + QStringLiteral(" è stata interrotta a metà: il file database.mdb-journal ne conserva il contenuto di prima.\r\n")))
        << esito.messaggio.toStdString();
    EXPECT_TRUE(esito.messaggio.endsWith(QStringLiteral("in sola lettura non può aprirlo."))) << esito.messaggio.toStdString();
    EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});  // the one message is the start's end
    EXPECT_EQ(prova.dialoghi.domande, QStringList{});
    EXPECT_FALSE(prova.finestra->archivio().aperto());
    EXPECT_EQ(prova.programma.leggi("database.mdb"), database);
    EXPECT_EQ(prova.programma.leggi("database.mdb-journal"), giornale);

    ASSERT_TRUE(prova.riavvia({}));
    EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
    EXPECT_EQ(linee(prova), QStringList{QStringLiteral("Roma")});
    EXPECT_EQ(oggetti_della_transazione(prova), 0);
}

// A damaged DATABASE.bak that the safety copy stands in for is kept aside, as the damaged
// database is: the start's checkpoint then writes a whole DATABASE.bak in its place.
TEST(RipresaArchivio, UnDatabaseBakDanneggiatoSiMetteDaParteQuandoRipristinaLaCopiaDiSicurezza)
{
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia());
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    prova.finestra.reset();
    // The safety copy as a compile more than three minutes after it would leave it: with the line.
    prova.programma.scrivi("DATABASE_copia di sicurezza.MDB", prova.programma.leggi("DATABASE.bak"));
    const QByteArray rovinato(8192, 'x');
    prova.programma.scrivi("database.mdb", rovinato);
    const QByteArray punto_rovinato(4096, 'y');
    prova.programma.scrivi("DATABASE.bak", punto_rovinato);

    prova.dialoghi.risposte = {true};
    ASSERT_TRUE(prova.riavvia({}));
    ASSERT_EQ(prova.dialoghi.domande.size(), 1);
    const QString domanda = prova.dialoghi.domande[0];
    EXPECT_TRUE(domanda.contains(QStringLiteral("Ripristinare l'archivio dalla copia DATABASE_copia di sicurezza.MDB del "))) << domanda.toStdString();
    EXPECT_TRUE(domanda.contains(QStringLiteral("\r\nIl file danneggiato resta nella cartella come database_danneggiato.mdb.\r\n"
                                                "Anche la copia DATABASE.bak è danneggiata: resta nella cartella come DATABASE_danneggiato.bak.\r\n")))
        << domanda.toStdString();
    EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
    EXPECT_EQ(linee(prova), QStringList{QStringLiteral("Roma")});
    EXPECT_EQ(prova.programma.leggi("database_danneggiato.mdb"), rovinato);
    EXPECT_EQ(prova.programma.leggi("DATABASE_danneggiato.bak"), punto_rovinato);
    EXPECT_EQ(db::esamina_file_archivio(file(prova, "DATABASE.bak"), true), db::StatoFileArchivio::integro);
}

}  // namespace
