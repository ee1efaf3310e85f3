// The program started after a crash: a save cut short is rolled back and the author's work opens as last committed; damaged copies go aside;
// a database damaged or replaced under the open editor never becomes its copies.
#include "db/integrita.h"
#include "editors/frame/navigazione.h"
#include "editors/structures/strutture.h"
#include "programma_prova.h"

#include "../supporto/transazione_interrotta.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QTest>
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

// The stored objects of a code; -1 when they cannot be read.
std::int64_t oggetti_di_codice(prova::ProgrammaInProva& prova, int codice)
{
    auto righe = prova.finestra->archivio().interroga(QStringLiteral("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = ?"),
                                                      {codice});
    return righe ? righe->front().intero(u"n") : -1;
}

// The rows of the transaction the crash cut short.
std::int64_t oggetti_della_transazione(prova::ProgrammaInProva& prova) { return oggetti_di_codice(prova, 118); }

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

// A tunnel saved through the real window (Nuovo, its boxes typed, Salva): the messages it gave, by "|".
std::string salva_galleria(prova::ProgrammaInProva& prova, const char* posizione)
{
    prova.dialoghi.messaggi.clear();
    prova.scegli_linea_e_treno();
    QWidget* w = prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_mont"));
    EXPECT_TRUE(w);
    if (!w)
        return "(nessuna finestra)";
    const auto scrivi = [w](const char* nome, const char* testo) {
        auto* box = w->findChild<QLineEdit*>(QLatin1String(nome));
        ASSERT_TRUE(box) << nome;
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(testo));
    };
    const auto clic = [w](const char* nome) {
        auto* b = w->findChild<QAbstractButton*>(QLatin1String(nome));
        ASSERT_TRUE(b) << nome;
        QTest::mouseClick(b, Qt::LeftButton);
    };
    scrivi("posizione", posizione);
    clic("Nuovo");
    scrivi("var_1", "175");
    scrivi("var_2", "1");
    scrivi("var_3", "0");
    clic("Salva");
    return prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
}

std::int64_t gallerie(prova::ProgrammaInProva& prova) { return oggetti_di_codice(prova, 113); }

// A third of the file written over in place (a disk fault, another program), the file cut to
// nothing, or another file put at its name, under the open editor: the next save says in Italian
// what happened, both copies keep the last good state, every later change is refused the same
// way, and the next start offers the copy.
TEST(RipresaArchivio, UnArchivioGuastatoSottoLEditorNonDiventaLeSueCopie)
{
    struct Caso {
        const char* nome;
        void (*guasta)(const fs::path& database);
        const char* messaggio;  // %1: the database's path
        bool trovato_leggendo;  // the read of the typed position finds it: told there, and again as Salva is refused
        bool offre_la_copia;
    };
    const char* danneggiato = "L'archivio %1 è danneggiato. L'ultima copia integra resta in DATABASE.bak o nella copia di sicurezza, "
                              "e al prossimo avvio il programma propone di ripristinarla. Fino ad allora nessuna modifica viene fatta.";
    const Caso casi[] = {
        {"un terzo sovrascritto",
         [](const fs::path& database) {
             QFile file(QString::fromStdString(database.string()));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             QByteArray rumore(static_cast<int>(file.size() / 3), Qt::Uninitialized);
             QRandomGenerator caso(113);
             for (char& c : rumore)
                 c = static_cast<char>(caso.generate());
             file.seek(file.size() / 3);
             file.write(rumore);
         },
         danneggiato, false, true},
        {"svuotato", [](const fs::path& database) { fs::resize_file(database, 0); }, danneggiato, true, true},
        // The free-list fields of the header pointing past the file's end: the engine reads them, and
        // writes them back with the save's change, as if they were its own.
        {"i campi delle pagine libere nell'intestazione",
         [](const fs::path& database) {
             QFile file(QString::fromStdString(database.string()));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             const qint64 pagine = file.size() / 1024;
             file.seek(32);
             const char campi[8] = {0, 0, char(pagine >> 8), char(pagine), 0, 0, 0, 7};
             file.write(campi, sizeof campi);
         },
         danneggiato, false, true},
        {"sostituito da un altro file",
         [](const fs::path& database) {
             const fs::path altro = database.parent_path() / "altro.mdb";
             fs::copy_file(database.parent_path() / "DATABASE.bak", altro);
             fs::rename(altro, database);
         },
         "Il file dell'archivio %1 è stato sostituito o rimosso mentre il programma lo usava. L'ultimo stato salvato resta in "
         "DATABASE.bak. Fino al riavvio del programma nessuna modifica viene fatta.",
         false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::ProgrammaInProva prova;
        ASSERT_TRUE(prova.avvia(editors::registra_editori_strutture));
        prova.finestra->show();
        ASSERT_TRUE(prova.aggiungi_linea_e_treno());
        ASSERT_EQ(salva_galleria(prova, "1000"), "");
        ASSERT_EQ(gallerie(prova), 1);
        // The safety copy is due at the next save, so that it too would take what the save copies.
        prova.orologio.imposta_adesso(QDateTime::currentDateTime().addSecs(600));
        const QByteArray punto = prova.programma.leggi("DATABASE.bak");
        const QByteArray sicurezza = prova.programma.leggi("DATABASE_copia di sicurezza.MDB");

        c.guasta(file(prova, "database.mdb"));
        const std::string atteso = QString::fromUtf8(c.messaggio).arg(QString::fromStdString(file(prova, "database.mdb").string())).toStdString();
        EXPECT_EQ(salva_galleria(prova, "2000"), c.trovato_leggendo ? atteso + "|" + atteso : atteso);
        EXPECT_EQ(prova.programma.leggi("DATABASE.bak"), punto);
        EXPECT_EQ(prova.programma.leggi("DATABASE_copia di sicurezza.MDB"), sicurezza);
        EXPECT_EQ(db::esamina_file_archivio(file(prova, "DATABASE.bak"), true), db::StatoFileArchivio::integro);
        EXPECT_EQ(salva_galleria(prova, "3000"), atteso);
        EXPECT_EQ(prova.programma.leggi("DATABASE.bak"), punto);

        prova.dialoghi.domande.clear();
        prova.dialoghi.risposte = {true};
        ASSERT_TRUE(prova.riavvia({}));
        if (c.offre_la_copia) {
            ASSERT_EQ(prova.dialoghi.domande.size(), 1);
            EXPECT_TRUE(prova.dialoghi.domande[0].contains(QStringLiteral("Ripristinare l'archivio dalla copia DATABASE.bak del ")))
                << prova.dialoghi.domande[0].toStdString();
        }
        EXPECT_EQ(gallerie(prova), 1);
        EXPECT_FALSE(prova.finestra->archivio().sola_lettura());
        EXPECT_FALSE(fs::exists(db::file_segno_danno(file(prova, "database.mdb"))));
    }
}

}  // namespace
