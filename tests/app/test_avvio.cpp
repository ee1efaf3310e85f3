// The start-up: its order, the compaction, the upgrades once and only once, and the failures that stop nothing.
#include "app/aggiornamenti.h"
#include "app/avvio.h"
#include "app/rimorchiati_incorporati.h"
#include "app/unita_disco.h"
#include "db/apertura.h"
#include "db/integrita.h"

#include "danni_prova.h"
#include "servizi_prova.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Avvio : ::testing::Test {
    prova::CartellaProgramma programma;
    prova::DialoghiRegistrati dialoghi;
    base::StatoLavoro stato;
    db::Archivio archivio;
    app::ValoriProgramma valori;
    std::vector<QString> passi;
    std::optional<std::uintmax_t> spazio = std::uintmax_t{1} << 40;

    void SetUp() override { programma.copia_aiuto("treno.dat"); }

    // The system's answer stands for root's, who may write anywhere: a test says what may not be written.
    std::function<bool(const std::filesystem::path&)> scrivibile = [](const std::filesystem::path&) { return true; };

    base::Esito avvia() { return avvia_in(programma.percorso()); }
    base::Esito avvia_in(const std::filesystem::path& cartella)
    {
        archivio.chiudi();
        passi.clear();
        dialoghi.messaggi.clear();
        dialoghi.domande.clear();
        app::OpzioniAvvio opzioni;
        opzioni.cartella_programma = cartella;
        opzioni.scrivibile = scrivibile;
        opzioni.spazio_libero = [this](const std::filesystem::path&) { return spazio; };
        opzioni.traccia = [this](const QString& passo) { passi.push_back(passo); };
        return app::esegui_avvio(opzioni, stato, archivio, dialoghi, valori);
    }

    std::int64_t conta(const char* sql, const db::Parametri& parametri = {})
    {
        auto righe = archivio.interroga(QString::fromUtf8(sql), parametri);
        EXPECT_TRUE(righe) << righe.messaggio().toStdString();
        return righe ? (*righe)[0].intero(u"n") : -1;
    }

    QStringList marcatori()
    {
        QStringList testi;
        auto righe = archivio.interroga(QStringLiteral("SELECT testo_1 FROM tabella_oggetti WHERE testo_1 LIKE 'Aggiornamento versione%' ORDER BY id_oggetto"));
        for (const db::Riga& riga : *righe)
            testi.append(riga.testo(u"testo_1"));
        return testi;
    }
};

TEST_F(Avvio, CartellaVuotaPrimaESecondaPartenza)
{
    ASSERT_TRUE(avvia());
    EXPECT_EQ(passi, (std::vector<QString>{"informazioni", "cartella", "compattazione", "apertura", "Aggiornamento versione 4",
                                           "Aggiornamento versione 402", "Aggiornamento versione 403"}));
    EXPECT_TRUE(std::filesystem::exists(programma.file("database.mdb")));
    EXPECT_TRUE(std::filesystem::is_directory(programma.file("Scenari sorgenti")));
    EXPECT_TRUE(std::filesystem::is_directory(programma.file("Scenari")));
    EXPECT_EQ(marcatori(), app::marcatori_aggiornamento());
    EXPECT_TRUE(dialoghi.messaggi.isEmpty()) << dialoghi.messaggi.join(u'|').toStdString();
    EXPECT_TRUE(dialoghi.domande.isEmpty());  // a fresh folder: the empty schema, nothing asked
    EXPECT_EQ(conta("SELECT count(*) AS n FROM mezzo_trazione WHERE mezzo_trazione IN ('642', '645', '656')"), 3);
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato = '(Ale+R+R+Ale)'"), 2);
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato = ? AND vettura_carro = 'vettura'",
                    {QStringLiteral("UIC-X seconda classe")}), 1);  // a type of help/treno.dat
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato = ? AND vettura_carro = 'm'",
                    {QStringLiteral("E.464")}), 1);  // a traction line of help/treno.dat is a towed type too
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati WHERE id_mezzo_rimorchiato = 100"), 0);
    EXPECT_EQ(valori.testo_informazioni, app::testo_informazioni());
    EXPECT_EQ(valori.cartella_programma, programma.percorso());
    EXPECT_EQ(stato.zoom_planimetria, 5);

    const std::int64_t tipi = conta("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati");
    const std::int64_t oggetti = conta("SELECT count(*) AS n FROM tabella_oggetti");
    ASSERT_TRUE(avvia());
    EXPECT_EQ(passi, (std::vector<QString>{"informazioni", "cartella", "compattazione", "apertura"}));
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati"), tipi);
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti"), oggetti);
}

TEST_F(Avvio, IlCatalogoIncorporatoAggiungeQuarantaDueRigheNellOrdineDelleAzioni)
{
    ASSERT_TRUE(avvia());
    auto righe = archivio.interroga(QStringLiteral("SELECT mezzo_rimorchiato, vettura_carro FROM tipo_mezzi_rimorchiati ORDER BY id_mezzo_rimorchiato"));
    ASSERT_TRUE(righe);
    std::vector<QString> attesi;
    for (const app::RimorchiatoIncorporato& voce : app::rimorchiati_incorporati()) {
        if (voce.azione != app::AzioneCatalogo::correggi)
            attesi.push_back(QString::fromUtf8(voce.mezzo_rimorchiato) + u'/' + QString::fromUtf8(voce.vettura_carro));
    }
    ASSERT_EQ(attesi.size(), 42u);
    ASSERT_GE(righe->size(), attesi.size());
    for (std::size_t i = 0; i < attesi.size(); ++i)
        EXPECT_EQ((*righe)[i].testo(u"mezzo_rimorchiato") + u'/' + (*righe)[i].testo(u"vettura_carro"), attesi[i]) << i;
}

TEST_F(Avvio, OgniAggiornamentoUnaVoltaSolaSecondoIlSuoMarcatore)
{
    // An older database that already holds the 402 marker, a "642" unit, a type with
    // other values and two "444R" wagons.
    ASSERT_TRUE(db::apri_database(archivio, programma.file("database.mdb"),
                                  db::ImpostazioniProgramma::leggi(programma.percorso()).password_archivio));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (testo_1) VALUES ('Aggiornamento versione 402')")));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO mezzo_trazione (mezzo_trazione) VALUES ('642')")));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tipo_mezzi_rimorchiati (mezzo_rimorchiato, massa, vettura_carro) VALUES ('carro a', 99, 'carro')")));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tipo_mezzi_rimorchiati (mezzo_rimorchiato, vettura_carro) VALUES ('444R', 'carro')")));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (numero_oggetto, testo_1, testo_2, testo_3) VALUES (201, 'A', NULL, 'C')")));

    ASSERT_TRUE(avvia());
    EXPECT_EQ(passi, (std::vector<QString>{"informazioni", "cartella", "compattazione", "apertura", "Aggiornamento versione 4",
                                           "Aggiornamento versione 403"}));
    EXPECT_EQ(conta("SELECT count(*) AS n FROM mezzo_trazione WHERE mezzo_trazione = '642'"), 1);
    EXPECT_EQ(conta("SELECT count(*) AS n FROM mezzo_trazione WHERE mezzo_trazione = '645'"), 1);
    EXPECT_EQ(conta("SELECT count(*) AS n FROM mezzo_trazione WHERE mezzo_trazione = '656'"), 0);  // 402 already marked
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato = 'carro a' AND massa = 99"), 1);
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato = 'carro a'"), 1);
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato = '444R' AND vettura_carro = 'm'"), 1);
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 201 AND testo_1 = 'A' AND testo_2 = '0' AND testo_3 = 'C'"), 1);
    EXPECT_EQ(marcatori().size(), 3);
}

TEST_F(Avvio, IlCatalogoSiImportaSenzaGuardareSezioniEValoreDiControllo)
{
    struct Caso {
        const char* nome;
        QByteArray contenuto;
    };
    prova::CartellaProgramma originale;
    originale.copia_aiuto("treno.dat");
    QByteArray alterato = originale.leggi("help/treno.dat");
    alterato.replace("UIC-X", "UIC-Y");  // the check value no longer matches
    const Caso casi[] = {
        {"valore di controllo diverso", alterato},
        {"senza sezioni", QByteArrayLiteral("UIC-Y seconda,40,30,\t26.4,160,\tA,100,\tD,\tvettura\r\n")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::CartellaProgramma cartella;
        cartella.copia_aiuto("treno.dat");
        cartella.scrivi("help/treno.dat", c.contenuto);
        ASSERT_TRUE(avvia_in(cartella.percorso()));
        EXPECT_TRUE(dialoghi.messaggi.isEmpty()) << dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(marcatori().size(), 3);
        EXPECT_GT(conta("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato LIKE 'UIC-Y%'"), 0);
    }
}

TEST_F(Avvio, CatalogoMancanteSiSegnalaEdERitentatoAlProssimoAvvio)
{
    prova::CartellaProgramma mancante;
    {
        ASSERT_TRUE(avvia_in(mancante.percorso()));
        ASSERT_EQ(dialoghi.messaggi.size(), 1);
        EXPECT_TRUE(dialoghi.messaggi[0].startsWith(QStringLiteral("Aggiornamento versione 403 non riuscito: ")));
        EXPECT_TRUE(dialoghi.messaggi[0].contains(QStringLiteral("non è stato trovato")));
        EXPECT_EQ(marcatori(), QStringList({QStringLiteral("Aggiornamento versione 4"), QStringLiteral("Aggiornamento versione 402")}));
        EXPECT_EQ(conta("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato LIKE 'UIC-%'"), 0);
    }
    // Once the catalogue is in place, the next start runs the import.
    mancante.copia_aiuto("treno.dat");
    ASSERT_TRUE(avvia_in(mancante.percorso()));
    EXPECT_TRUE(dialoghi.messaggi.isEmpty());
    EXPECT_EQ(passi.back(), QStringLiteral("Aggiornamento versione 403"));
    EXPECT_EQ(marcatori().size(), 3);
    EXPECT_GT(conta("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato LIKE 'UIC-%'"), 0);
}

TEST_F(Avvio, ArchivioDanneggiatoFermaLAvvioSenzaToccareIlFile)
{
    const QByteArray rovinato(4096, 'x');
    programma.scrivi("database.mdb", rovinato);
    base::Esito esito = avvia();
    EXPECT_FALSE(esito);
    EXPECT_FALSE(esito.messaggio.isEmpty());
    EXPECT_TRUE(dialoghi.messaggi.isEmpty());  // only the opening's error, once
    EXPECT_EQ(programma.leggi("database.mdb"), rovinato);
}

TEST_F(Avvio, ArchivioBloccatoDaUnAltroProgrammaNonLasciaAggiornamentiAMeta)
{
    ASSERT_TRUE(avvia());
    ASSERT_TRUE(archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti WHERE testo_1 LIKE 'Aggiornamento versione%'")));
    archivio.chiudi();
    {
        db::Archivio altro_programma;
        ASSERT_TRUE(altro_programma.apri(programma.file("database.mdb")));
        ASSERT_TRUE(altro_programma.esegui_script(QStringLiteral("BEGIN IMMEDIATE")));
        const QByteArray prima = programma.leggi("database.mdb");
        ASSERT_TRUE(avvia());
        EXPECT_EQ(programma.leggi("database.mdb"), prima);  // not compacted under the other program
        ASSERT_EQ(dialoghi.messaggi.size(), 2);
        EXPECT_TRUE(dialoghi.messaggi[0].contains(QStringLiteral("non è stato compattato")));
        EXPECT_TRUE(dialoghi.messaggi[1].contains(QStringLiteral("bloccato")));
        EXPECT_EQ(marcatori().size(), 0);
        archivio.chiudi();
        ASSERT_TRUE(altro_programma.esegui_script(QStringLiteral("ROLLBACK")));
    }
    ASSERT_TRUE(avvia());
    EXPECT_EQ(marcatori().size(), 3);
}

// A second editor on the folder is asked first: read-only, where it can change nothing, or the end.
TEST_F(Avvio, UnAltroEditorSullaCartellaOffreLaSolaLetturaOLaFine)
{
    ASSERT_TRUE(avvia());
    archivio.chiudi();
    const std::shared_ptr<app::BloccoCartella> primo_editore = valori.blocco;  // the first editor goes on running
    ASSERT_TRUE(primo_editore);
    const QByteArray prima = programma.leggi("database.mdb");

    dialoghi.risposte = {false};
    base::Esito esito = avvia();
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.messaggio.isEmpty());  // the author chose the end: nothing more to tell
    ASSERT_EQ(dialoghi.domande.size(), 1);
    EXPECT_TRUE(dialoghi.domande[0].startsWith(QStringLiteral("Un altro editor ha già aperto la cartella ")));
    EXPECT_TRUE(dialoghi.domande[0].contains(QStringLiteral("sola lettura")));
    EXPECT_FALSE(archivio.aperto());

    dialoghi.risposte = {true};
    ASSERT_TRUE(avvia());
    EXPECT_EQ(dialoghi.domande.size(), 1);
    EXPECT_TRUE(dialoghi.messaggi.isEmpty()) << dialoghi.messaggi.join(u'|').toStdString();
    EXPECT_TRUE(valori.sola_lettura);
    EXPECT_TRUE(archivio.sola_lettura());
    EXPECT_EQ(marcatori().size(), 3);  // the data are there to see
    const base::Esito scrittura = archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da) VALUES ('Roma')"));
    EXPECT_EQ(scrittura.messaggio, db::messaggio_sola_lettura());
    archivio.chiudi();
    EXPECT_EQ(programma.leggi("database.mdb"), prima);  // neither compacted nor written
}

// The number of a process of this machine that has ended.
qint64 processo_finito()
{
    const pid_t figlio = ::fork();
    if (figlio == 0)
        ::_exit(0);
    ::waitpid(figlio, nullptr, 0);
    return figlio;
}

// No file of the process can grow while it lives: a write fails as on a full disk.
struct FileSenzaSpazio {
    rlimit prima {};
    void (*segnale)(int) = nullptr;
    FileSenzaSpazio()
    {
        ::getrlimit(RLIMIT_FSIZE, &prima);
        segnale = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nessuno = prima;
        nessuno.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &nessuno);
    }
    ~FileSenzaSpazio()
    {
        ::setrlimit(RLIMIT_FSIZE, &prima);
        std::signal(SIGXFSZ, segnale);
    }
};

// The lock left by an editor that was killed is no other editor: on a disk with room it is
// taken again; on a full one, where it can be neither removed by the lock's own care nor
// written anew, the author is told of the full disk, not of another editor.
TEST_F(Avvio, IlBloccoDiUnEditorFinitoSuUnDiscoPienoSiDiceComeTale)
{
    ASSERT_TRUE(avvia());
    archivio.chiudi();
    valori.blocco.reset();
    const std::filesystem::path blocco = programma.file("editor_in_uso.lck");
    auto lascia_blocco = [&] {
        QFile f(QString::fromStdString(blocco.string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(processo_finito()) + "\neditor\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    };

    lascia_blocco();
    ASSERT_TRUE(avvia());
    EXPECT_TRUE(dialoghi.domande.isEmpty()) << dialoghi.domande.join(u'|').toStdString();
    EXPECT_TRUE(valori.blocco);
    EXPECT_FALSE(valori.sola_lettura);
    archivio.chiudi();
    valori.blocco.reset();

    lascia_blocco();
    spazio = 0;
    dialoghi.risposte = {false};
    base::Esito esito = base::Esito::ok();
    {
        FileSenzaSpazio pieno;
        esito = avvia();
    }
    EXPECT_FALSE(esito);
    ASSERT_EQ(dialoghi.domande.size(), 1);
    EXPECT_TRUE(dialoghi.domande[0].startsWith(QStringLiteral("Lo spazio sul disco della cartella ")))
        << dialoghi.domande[0].toStdString();
    EXPECT_TRUE(dialoghi.domande[0].contains(QStringLiteral("è esaurito")));
    EXPECT_TRUE(dialoghi.domande[0].contains(QStringLiteral("sola lettura")));
    EXPECT_FALSE(dialoghi.domande[0].contains(QStringLiteral("Un altro editor")));
}

// A folder the program may not write: said once, which folder and what follows; the database
// is opened read-only and nothing of the folder is written, not even the upgrades it still lacks.
TEST_F(Avvio, CartellaNonScrivibileApreLArchivioInSolaLettura)
{
    ASSERT_TRUE(avvia());
    ASSERT_TRUE(archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti WHERE testo_1 LIKE 'Aggiornamento versione%'")));
    archivio.chiudi();
    valori.blocco.reset();
    const QByteArray prima = programma.leggi("database.mdb");
    struct Caso {
        const char* non_scrivibile;
        const char* detto;
    };
    const Caso casi[] = {
        {"", "nella cartella "},
        {"database.mdb", "nel file "},
        {"Scenari sorgenti", "nella cartella "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.non_scrivibile);
        const std::filesystem::path vietato = *c.non_scrivibile ? programma.file(c.non_scrivibile) : programma.percorso();
        scrivibile = [vietato](const std::filesystem::path& p) { return p != vietato; };
        ASSERT_TRUE(avvia());
        ASSERT_EQ(dialoghi.messaggi.size(), 1) << dialoghi.messaggi.join(u'|').toStdString();
        EXPECT_TRUE(dialoghi.messaggi[0].startsWith(QStringLiteral("Il programma non può scrivere ") + QString::fromLatin1(c.detto)
                                                    + QString::fromStdString(vietato.string()) + QLatin1Char('.')))
            << dialoghi.messaggi[0].toStdString();
        EXPECT_TRUE(dialoghi.messaggi[0].contains(QStringLiteral("L'archivio è aperto in sola lettura")));
        EXPECT_TRUE(dialoghi.domande.isEmpty());
        EXPECT_TRUE(archivio.sola_lettura());
        EXPECT_EQ(passi, (std::vector<QString>{"informazioni", "cartella", "compattazione", "apertura"}));
        EXPECT_EQ(marcatori().size(), 0);
        for (const char* sql : {"INSERT INTO Linea (linea_da) VALUES ('Roma')", "UPDATE Linea SET lunghezza = 1", "DELETE FROM Treno"})
            EXPECT_EQ(archivio.esegui(QString::fromLatin1(sql)).messaggio, db::messaggio_sola_lettura()) << sql;
        archivio.chiudi();
        EXPECT_EQ(programma.leggi("database.mdb"), prima);
    }
}

// A missing or damaged database in a folder that has been used is restored from a whole copy
// when the author accepts; a fresh folder still starts with the empty schema.
TEST_F(Avvio, ArchivioMancanteODanneggiatoSiRipristinaDaUnaCopiaIntegra)
{
    ASSERT_TRUE(avvia());
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES ('Roma', 'Napoli', 5000)")));
    archivio.chiudi();
    const QByteArray buono = programma.leggi("database.mdb");
    QByteArray pagine_rovinate = buono;  // the header and the first page whole, the rest not
    pagine_rovinate.replace(4096, pagine_rovinate.size() - 4096, QByteArray(pagine_rovinate.size() - 4096, 'x'));
    const QByteArray rovinato(4096, 'x');
    // One page of a table written over, not the first of any: the quick look of every start reads it not.
    QByteArray pagina_rovinata = buono;
    pagina_rovinata.replace(pagina_rovinata.size() - 2 * 4096, 4096, QByteArray(4096, 'x'));

    enum class Fine : std::uint8_t { ripristinato, chiuso_dall_autore, fermato };
    struct Caso {
        const char* nome;
        QByteArray database;  // null: no file
        QByteArray punto;     // DATABASE.bak; null: no file
        QByteArray sicurezza;
        bool sorgente;        // a file in "Scenari sorgenti"
        bool risposta;
        Fine fine;
        const char* detto;    // in the question or, when stopped, in the message
        QByteArray giornale = QByteArray();  // database.mdb-journal beside it; null: none
        bool segnato = false;  // the last run found it damaged and left its mark beside it
    };
    const QByteArray giornale("giornale di una transazione");
    const Caso casi[] = {
        {"mancante, DATABASE.bak", QByteArray(), buono, QByteArray(), false, true, Fine::ripristinato, "Manca l'archivio "},
        {"mancante, copia di sicurezza", QByteArray(), QByteArray(), buono, false, true, Fine::ripristinato, "DATABASE_copia di sicurezza.MDB"},
        {"vuoto, DATABASE.bak", QByteArray(""), buono, QByteArray(), false, true, Fine::ripristinato, "è vuoto, ma la cartella ha le copie"},
        {"DATABASE.bak rovinato, copia di sicurezza", QByteArray(), rovinato, buono, false, true, Fine::ripristinato,
         "Anche la copia DATABASE.bak è danneggiata: resta nella cartella come DATABASE_danneggiato.bak."},
        {"danneggiato, DATABASE.bak", rovinato, buono, QByteArray(), false, true, Fine::ripristinato, "è danneggiato"},
        {"pagine danneggiate, DATABASE.bak", pagine_rovinate, buono, QByteArray(), false, true, Fine::ripristinato, "è danneggiato"},
        {"troncato, DATABASE.bak", buono.left(buono.size() / 2), buono, QByteArray(), false, true, Fine::ripristinato, "è danneggiato"},
        {"una pagina danneggiata, segnato, DATABASE.bak", pagina_rovinata, buono, QByteArray(), false, true, Fine::ripristinato,
         "è danneggiato", QByteArray(), true},
        {"danneggiato col giornale, DATABASE.bak", rovinato, buono, QByteArray(), false, true, Fine::ripristinato, "è danneggiato", giornale},
        {"mancante col giornale di un altro, DATABASE.bak", QByteArray(), buono, QByteArray(), false, true, Fine::ripristinato, "Manca l'archivio ", giornale},
        {"vuoto col giornale di un altro, DATABASE.bak", QByteArray(""), buono, QByteArray(), false, true, Fine::ripristinato, "è vuoto", giornale},
        {"mancante, ripristino rifiutato", QByteArray(), buono, QByteArray(), false, false, Fine::chiuso_dall_autore, "DATABASE.bak"},
        {"mancante, solo sorgenti", QByteArray(), QByteArray(), QByteArray(), true, true, Fine::fermato, "Nessuna copia"},
        {"danneggiato, copie rovinate", rovinato, rovinato, rovinato, false, true, Fine::fermato, "Nessuna copia"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::CartellaProgramma cartella;
        cartella.copia_aiuto("treno.dat");
        QDir().mkpath(cartella.cartella.path() + QStringLiteral("/Scenari sorgenti"));
        if (!c.database.isNull()) cartella.scrivi("database.mdb", c.database);
        if (!c.punto.isNull()) cartella.scrivi("DATABASE.bak", c.punto);
        if (!c.sicurezza.isNull()) cartella.scrivi("DATABASE_copia di sicurezza.MDB", c.sicurezza);
        if (c.sorgente) cartella.scrivi("Scenari sorgenti/Roma_Napoli_linea.txt", "pendenza, 0, 5\r\n");
        if (!c.giornale.isNull()) cartella.scrivi("database.mdb-journal", c.giornale);
        if (c.segnato) cartella.scrivi("database.mdb-danneggiato", "");
        dialoghi.risposte = {c.risposta};
        const base::Esito esito = avvia_in(cartella.percorso());
        const QString detto = QString::fromUtf8(c.detto);
        switch (c.fine) {
        case Fine::ripristinato:
            ASSERT_TRUE(esito) << esito.messaggio.toStdString();
            ASSERT_EQ(dialoghi.domande.size(), 1);
            EXPECT_TRUE(dialoghi.domande[0].contains(detto)) << dialoghi.domande[0].toStdString();
            EXPECT_EQ(conta("SELECT count(*) AS n FROM Linea WHERE linea_da = 'Roma' AND linea_a = 'Napoli'"), 1);
            // A damaged file is kept aside, as it was, with its journal under the matching name; the
            // restored copy has no journal beside it that the engine would roll onto it.
            if (c.database.size() > 0) {
                EXPECT_EQ(cartella.leggi("database_danneggiato.mdb"), c.database);
                EXPECT_EQ(std::filesystem::exists(cartella.file("database_danneggiato.mdb-journal")), !c.giornale.isNull());
                if (!c.giornale.isNull()) { EXPECT_EQ(cartella.leggi("database_danneggiato.mdb-journal"), c.giornale); }
            }
            EXPECT_FALSE(std::filesystem::exists(cartella.file("database.mdb-journal")));
            EXPECT_FALSE(std::filesystem::exists(cartella.file("database.mdb-danneggiato")));  // read, and done with
            // So is a damaged DATABASE.bak that the safety copy stood in for.
            if (!c.punto.isNull() && c.punto != buono) { EXPECT_EQ(cartella.leggi("DATABASE_danneggiato.bak"), c.punto); }
            break;
        case Fine::chiuso_dall_autore:
            EXPECT_FALSE(esito);
            EXPECT_TRUE(esito.messaggio.isEmpty());
            ASSERT_EQ(dialoghi.domande.size(), 1);
            EXPECT_TRUE(dialoghi.domande[0].contains(detto));
            EXPECT_FALSE(std::filesystem::exists(cartella.file("database.mdb")));
            break;
        case Fine::fermato:
            EXPECT_FALSE(esito);
            EXPECT_TRUE(esito.messaggio.contains(detto)) << esito.messaggio.toStdString();
            EXPECT_TRUE(dialoghi.domande.isEmpty());
            EXPECT_EQ(cartella.leggi("database.mdb"), c.database);  // neither made empty nor touched
            break;
        }
        archivio.chiudi();
    }
}

// Never locked out: a database whose tables are whole but whose indexes are not has them rebuilt
// and opens with every row, told in one line; one damaged when its copies are damaged too opens
// read-only, for the author to see the work, and nothing of it is written.
TEST_F(Avvio, UnArchivioDanneggiatoSenzaCopieIntegreNonChiudeFuoriLAutore)
{
    ASSERT_TRUE(avvia());
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES ('Roma', 'Napoli', 5000)")));
    prova::crea_tabella_con_indice(archivio);
    archivio.chiudi();
    const QByteArray buono = programma.leggi("database.mdb");
    const QByteArray indice_guasto = prova::riga_fuori_dal_suo_indice(programma.file("database.mdb"));
    QByteArray pagina_rovinata = buono;
    pagina_rovinata.replace(pagina_rovinata.size() - 2 * 4096, 4096, QByteArray(4096, 'x'));

    struct Caso {
        const char* nome;
        QByteArray database;  // DATABASE.bak and the safety copy are the same
        bool sola_lettura;
        const char* detto;
    };
    const Caso casi[] = {
        {"indici danneggiati", indice_guasto, false, "Gli indici dell'archivio "},
        {"una pagina danneggiata", pagina_rovinata, true, "L'archivio è aperto in sola lettura"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::CartellaProgramma cartella;
        cartella.copia_aiuto("treno.dat");
        for (const char* nome : {"database.mdb", "DATABASE.bak", "DATABASE_copia di sicurezza.MDB"})
            cartella.scrivi(nome, c.database);
        // The last run found it damaged: the start gives it the full check.
        cartella.scrivi("database.mdb-danneggiato", "");
        ASSERT_EQ(db::esamina_file_archivio(cartella.file("database.mdb"), true), db::StatoFileArchivio::danneggiato);
        const base::Esito esito = avvia_in(cartella.percorso());
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        EXPECT_TRUE(dialoghi.domande.isEmpty()) << dialoghi.domande.join(u'|').toStdString();
        ASSERT_EQ(dialoghi.messaggi.size(), 1) << dialoghi.messaggi.join(u'|').toStdString();
        EXPECT_TRUE(dialoghi.messaggi[0].contains(QString::fromUtf8(c.detto))) << dialoghi.messaggi[0].toStdString();
        // The value changed in the table's page is kept, and nothing says it is not.
        EXPECT_FALSE(dialoghi.messaggi[0].contains(QStringLiteral("nessun dato"))) << dialoghi.messaggi[0].toStdString();
        EXPECT_EQ(valori.sola_lettura, c.sola_lettura);
        EXPECT_EQ(archivio.sola_lettura(), c.sola_lettura);
        EXPECT_GT(conta("SELECT count(*) AS n FROM sqlite_master"), 0);
        if (c.sola_lettura) {
            archivio.chiudi();
            EXPECT_EQ(cartella.leggi("database.mdb"), c.database);  // not written
            EXPECT_TRUE(std::filesystem::exists(cartella.file("database.mdb-danneggiato")));
        } else {
            EXPECT_EQ(conta("SELECT count(*) AS n FROM Linea WHERE linea_da = 'Roma'"), 1);
            EXPECT_EQ(conta("SELECT count(*) AS n FROM prova_indice"), 100);
            // The row changed in its page is found through the rebuilt index under the value it now has.
            EXPECT_EQ(conta("SELECT count(*) AS n FROM prova_indice WHERE chiave = 'chiave-0049'"), 2);
            archivio.chiudi();
            EXPECT_EQ(db::esamina_file_archivio(cartella.file("database.mdb"), true), db::StatoFileArchivio::integro);
            EXPECT_FALSE(std::filesystem::exists(cartella.file("database.mdb-danneggiato")));
        }
        EXPECT_EQ(cartella.leggi("DATABASE.bak"), c.database);
    }
}

// Indexes rebuilt from the tables keep whatever the tables' pages hold, a value the damage changed
// among them: a whole copy with other rows is offered, and kept whichever the author takes.
TEST_F(Avvio, GliIndiciRicostruitiOffronoLaCopiaIntegraCheHaAltreRighe)
{
    ASSERT_TRUE(avvia());
    prova::crea_tabella_con_indice(archivio);
    archivio.chiudi();
    const QByteArray buono = programma.leggi("database.mdb");
    const QByteArray indice_guasto = prova::riga_fuori_dal_suo_indice(programma.file("database.mdb"));
    struct Caso {
        bool risposta;
        qint64 righe_0049;  // the key the damage wrote in the table: 2 kept, 1 in the copy
        const char* tenuto;  // the file the answer leaves beside
        QByteArray tenuto_com_era;
    };
    const Caso casi[] = {
        {true, 1, "database_ricostruito.mdb", QByteArray()},
        {false, 2, "DATABASE_integro.bak", buono},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risposta);
        prova::CartellaProgramma cartella;
        cartella.copia_aiuto("treno.dat");
        cartella.scrivi("database.mdb", indice_guasto);
        cartella.scrivi("DATABASE.bak", buono);
        cartella.scrivi("database.mdb-danneggiato", "");
        dialoghi.risposte = {c.risposta};
        const base::Esito esito = avvia_in(cartella.percorso());
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        ASSERT_EQ(dialoghi.domande.size(), 1) << dialoghi.messaggi.join(u'|').toStdString();
        const QString& domanda = dialoghi.domande[0];
        EXPECT_TRUE(domanda.contains(QStringLiteral("sono stati ricostruiti dalle tabelle."))) << domanda.toStdString();
        EXPECT_TRUE(domanda.contains(QStringLiteral("Ripristinare l'archivio dalla copia DATABASE.bak?"))) << domanda.toStdString();
        EXPECT_FALSE(domanda.contains(QStringLiteral("nessun dato")));
        EXPECT_EQ(conta("SELECT count(*) AS n FROM prova_indice WHERE chiave = 'chiave-0049'"), c.righe_0049);
        EXPECT_FALSE(archivio.sola_lettura());
        archivio.chiudi();
        EXPECT_TRUE(std::filesystem::exists(cartella.file(c.tenuto)));
        if (!c.tenuto_com_era.isNull()) {
            EXPECT_EQ(cartella.leggi(c.tenuto), c.tenuto_com_era);
        }
        EXPECT_EQ(db::esamina_file_archivio(cartella.file("database.mdb"), true), db::StatoFileArchivio::integro);
        EXPECT_FALSE(std::filesystem::exists(cartella.file("database.mdb-danneggiato")));
    }
}

// Without database.mdb, of two whole copies the one written last is offered, whichever it is, and
// the question says which and when, and when the other was written.
TEST_F(Avvio, SenzaArchivioSiOffreLaCopiaIntegraScrittaPerUltima)
{
    ASSERT_TRUE(avvia());
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES ('Roma', 'Napoli', 5000)")));
    archivio.chiudi();
    const QByteArray una_linea = programma.leggi("database.mdb");
    ASSERT_TRUE(avvia());
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES ('Roma', 'Bari', 9000)")));
    archivio.chiudi();
    const QByteArray due_linee = programma.leggi("database.mdb");
    const auto adesso = std::filesystem::file_time_type::clock::now();
    struct Caso {
        const char* nome;
        const char* vecchia;
        const char* nuova;
    };
    const Caso casi[] = {
        {"la copia di sicurezza più recente", "DATABASE.bak", "DATABASE_copia di sicurezza.MDB"},
        {"DATABASE.bak più recente", "DATABASE_copia di sicurezza.MDB", "DATABASE.bak"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::CartellaProgramma cartella;
        cartella.copia_aiuto("treno.dat");
        cartella.scrivi(c.vecchia, una_linea);
        cartella.scrivi(c.nuova, due_linee);
        std::filesystem::last_write_time(cartella.file(c.vecchia), adesso - std::chrono::hours(2));
        std::filesystem::last_write_time(cartella.file(c.nuova), adesso - std::chrono::minutes(5));
        dialoghi.risposte = {true};
        const base::Esito esito = avvia_in(cartella.percorso());
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        ASSERT_EQ(dialoghi.domande.size(), 1);
        const QString& domanda = dialoghi.domande[0];
        const auto data = [&](const char* nome) {
            return QFileInfo(QString::fromStdString(cartella.file(nome).string())).lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
        };
        EXPECT_TRUE(domanda.contains(QStringLiteral("Ripristinare l'archivio dalla copia %1 del %2?").arg(QString::fromUtf8(c.nuova), data(c.nuova))))
            << domanda.toStdString();
        EXPECT_TRUE(domanda.contains(QStringLiteral("la copia %1 è del %2.").arg(QString::fromUtf8(c.vecchia), data(c.vecchia))))
            << domanda.toStdString();
        EXPECT_EQ(conta("SELECT count(*) AS n FROM Linea WHERE linea_da = 'Roma'"), 2);
        archivio.chiudi();
    }
}

struct Compattazione : Avvio {
    void crea_archivio_con_spazio_vuoto()
    {
        ASSERT_TRUE(avvia());
        ASSERT_TRUE(archivio.esegui(QStringLiteral("CREATE TABLE riempitivo (x TEXT)")));
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO riempitivo (x) VALUES (?)"), {QString(500, QLatin1Char('a'))}));
        ASSERT_TRUE(archivio.esegui(QStringLiteral("DELETE FROM riempitivo")));
        archivio.chiudi();
    }
    base::Risultato<app::EsitoCompattazione> compatta()
    {
        return app::compatta_database(programma.percorso(), db::ImpostazioniProgramma::leggi(programma.percorso()).password_archivio,
                                      [this](const std::filesystem::path&) { return spazio; });
    }
};

TEST_F(Compattazione, SpazioLiberoDecideSeCompattare)
{
    crea_archivio_con_spazio_vuoto();
    const std::uintmax_t prima = std::filesystem::file_size(programma.file("database.mdb"));
    programma.scrivi("dbtmp.tmp", "avanzo");

    // Free bytes equal to the file's length are not enough, and the left-over copy stays.
    for (std::optional<std::uintmax_t> libero : {std::optional<std::uintmax_t>(prima), std::optional<std::uintmax_t>()}) {
        spazio = libero;
        auto esito = compatta();
        ASSERT_TRUE(esito);
        EXPECT_EQ(*esito, app::EsitoCompattazione::senza_spazio);
        EXPECT_EQ(std::filesystem::file_size(programma.file("database.mdb")), prima);
        EXPECT_EQ(programma.leggi("dbtmp.tmp"), QByteArray("avanzo"));
    }

    spazio = prima + 1;
    auto esito = compatta();
    ASSERT_TRUE(esito) << esito.messaggio().toStdString();
    EXPECT_EQ(*esito, app::EsitoCompattazione::compattato);
    EXPECT_LT(std::filesystem::file_size(programma.file("database.mdb")), prima);
    EXPECT_FALSE(std::filesystem::exists(programma.file("dbtmp.tmp")));
    ASSERT_TRUE(avvia());  // the compacted file opens with every marker in place
    EXPECT_EQ(marcatori().size(), 3);
}

TEST_F(Compattazione, UnaCompattazioneNonRiuscitaLasciaLArchivioComEraEAvvisa)
{
    crea_archivio_con_spazio_vuoto();
    const QByteArray prima = programma.leggi("database.mdb");
    // A left-over that cannot be removed (a folder with a file in it) stops the compaction.
    std::filesystem::create_directories(programma.file("dbtmp.tmp") / "dentro");
    ASSERT_TRUE(avvia());
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_TRUE(dialoghi.messaggi[0].contains(QStringLiteral("dbtmp.tmp")));
    EXPECT_TRUE(dialoghi.messaggi[0].endsWith(QStringLiteral("L'archivio resta com'era.")));
    EXPECT_EQ(marcatori().size(), 3);
    archivio.chiudi();
    EXPECT_EQ(programma.leggi("database.mdb"), prima);
}

// The compacted copy that cannot take the database's name (a folder put there while it was written)
// is told in the author's words, not the system's English ones; the database is where it was put.
TEST_F(Compattazione, UnaCopiaCompattataCheNonPrendeIlNomeSiDiceInItaliano)
{
    crea_archivio_con_spazio_vuoto();
    spazio = std::filesystem::file_size(programma.file("database.mdb")) + 1;
    const std::filesystem::path database = programma.file("database.mdb");
    const std::filesystem::path copia = programma.file("dbtmp.tmp");
    // As soon as the copy is begun, the database (open already) makes room for a folder at its name.
    std::atomic<bool> fine = false;
    std::thread sostituto([&] {
        std::error_code errore;
        while (!fine && !std::filesystem::exists(copia, errore))
            std::this_thread::yield();
        if (fine)
            return;
        std::filesystem::rename(database, programma.file("database_spostato.mdb"), errore);
        std::filesystem::create_directories(database / "dentro", errore);
    });
    const auto esito = compatta();
    fine = true;
    sostituto.join();
    ASSERT_FALSE(esito);
    EXPECT_EQ(esito.messaggio(), QStringLiteral("Impossibile sostituire l'archivio con la copia compattata: è una cartella."));
}

TEST_F(Compattazione, UnArchivioCompattoNonSiRiscrive)
{
    ASSERT_TRUE(avvia());
    archivio.chiudi();
    const QByteArray prima = programma.leggi("database.mdb");
    const auto scritto = std::filesystem::last_write_time(programma.file("database.mdb"));
    auto esito = compatta();
    ASSERT_TRUE(esito);
    EXPECT_EQ(*esito, app::EsitoCompattazione::compatto);
    EXPECT_EQ(programma.leggi("database.mdb"), prima);
    EXPECT_EQ(std::filesystem::last_write_time(programma.file("database.mdb")), scritto);
    EXPECT_FALSE(std::filesystem::exists(programma.file("dbtmp.tmp")));
}

TEST_F(Avvio, IMarcatoriSiTrovanoNellIndiceCheUnArchivioPrecedenteRiceve)
{
    // A database of an earlier release: no index of the markers.
    ASSERT_TRUE(avvia());
    ASSERT_TRUE(archivio.esegui_script(QStringLiteral("DROP INDEX oggetti_marcatori")));
    ASSERT_TRUE(avvia());
    EXPECT_EQ(passi, (std::vector<QString>{"informazioni", "cartella", "compattazione", "apertura"}));
    EXPECT_EQ(conta("SELECT count(*) AS n FROM sqlite_master WHERE type = 'index' AND name = 'oggetti_marcatori'"), 1);
    db::Parametri testi;
    for (const QString& m : app::marcatori_aggiornamento())
        testi.emplace_back(m);
    auto piano = archivio.interroga(QStringLiteral("EXPLAIN QUERY PLAN ") + app::ricerca_marcatori(), testi);
    ASSERT_TRUE(piano) << piano.messaggio().toStdString();
    QStringList passi_piano;
    for (const db::Riga& riga : *piano)
        passi_piano << riga.testo(u"detail");
    EXPECT_TRUE(passi_piano.join(u'|').contains(QStringLiteral("oggetti_marcatori"))) << passi_piano.join(u'|').toStdString();
    // The object rows stay out of the index; a marker is found whatever else the row holds.
    ASSERT_TRUE(archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti WHERE testo_1 = 'Aggiornamento versione 402'")));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, testo_1) VALUES (1, 906, 'Aggiornamento versione 402')")));
    ASSERT_TRUE(avvia());
    EXPECT_EQ(passi, (std::vector<QString>{"informazioni", "cartella", "compattazione", "apertura"}));
}

TEST_F(Compattazione, SenzaArchivioNonCompattaNulla)
{
    auto esito = compatta();
    ASSERT_TRUE(esito);
    EXPECT_EQ(*esito, app::EsitoCompattazione::senza_database);
    EXPECT_FALSE(std::filesystem::exists(programma.file("database.mdb")));
}

TEST(InformazioniECartella, TestoEsattoECartellaSenzaSeparatore)
{
    const QString testo = app::testo_informazioni();
    const QStringList righe = testo.split(QStringLiteral("\r\n"));
    ASSERT_EQ(righe.size(), 8);  // seven lines, each ended by CR LF
    EXPECT_EQ(righe[0], QStringLiteral("Vuridu dezovov 4.03"));
    EXPECT_EQ(righe[1], QString());
    EXPECT_EQ(righe[2], QString());
    EXPECT_EQ(righe[3], QStringLiteral("Programma realizzato da:"));
    EXPECT_TRUE(righe[4].endsWith(u' '));
    EXPECT_EQ(righe[5], QString(19, u' '));
    EXPECT_EQ(righe[6], QString(19, u' '));
    EXPECT_EQ(righe[7], QString());

    EXPECT_EQ(app::cartella_senza_separatore("/programmi/editor/"), std::filesystem::path("/programmi/editor"));
    EXPECT_EQ(app::cartella_senza_separatore("/"), std::filesystem::path("/"));
}

// The compaction measures the file system chosen in the drive list where the program folder lies on it, else the
// program folder's own.
TEST(InformazioniECartella, LoSpazioSiMisuraDoveStaLaCartellaDelProgramma)
{
    const QTemporaryDir cartella;
    const std::filesystem::path programma = cartella.path().toStdString();
    const QString radice = QStorageInfo(cartella.path()).rootPath();
    EXPECT_EQ(app::cartella_da_misurare(radice, programma), std::filesystem::path(radice.toStdString()));
    EXPECT_EQ(app::cartella_da_misurare(QStringLiteral("/nessun/file/system"), programma), programma);
    EXPECT_EQ(app::cartella_da_misurare(QString(), programma), programma);
}

}  // namespace
