// The program started after a crash: a save cut short is rolled back and the author's work opens as last committed; damaged copies go aside;
// a database damaged or replaced under the open editor never becomes its copies, nor a damaged checkpoint the database; a change told
// undone stays undone after a crash; the engine's failures are told in Italian.
#include "app/punto_ripristino.h"
#include "base/file_scenario.h"
#include "db/apertura.h"
#include "db/integrita.h"
#include "editors/frame/navigazione.h"
#include "editors/line/registrazione.h"
#include "editors/settings_import/import/importazione_v2.h"
#include "editors/settings_import/import/scelta_v2.h"
#include "editors/structures/strutture.h"
#include "editors/train/registrazione.h"
#include "scenario/modello/modello_percorso.h"
#include "figlio_prova.h"
#include "programma_prova.h"

#include "../supporto/transazione_interrotta.h"

#include <sqlite3.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QCryptographicHash>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QFileInfo>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
// The start's checkpoint is taken once the full check, which runs beside the window, has passed.
bool punto_intero_dopo_la_verifica(prova::ProgrammaInProva& prova)
{
    return prova::attendi_finche(
        [&] { return db::esamina_file_archivio(file(prova, "DATABASE.bak"), true) == db::StatoFileArchivio::integro; });
}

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
        if (c.senza_copie) {
            for (const char* copia : {"DATABASE.bak", "DATABASE_copia di sicurezza.MDB"})
                ASSERT_TRUE(fs::remove(file(prova, copia)));
        }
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
        // The start's checkpoint is the rolled-back database, whole, once the full check beside the window has passed.
        EXPECT_TRUE(punto_intero_dopo_la_verifica(prova));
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
    EXPECT_TRUE(punto_intero_dopo_la_verifica(prova));
}

// A tunnel saved through the real window (Nuovo, its boxes typed, Salva): the messages it gave, by "|".
std::string salva_galleria(prova::ProgrammaInProva& prova, const char* posizione, const std::function<void()>& prima_di_salva = {})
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
    if (prima_di_salva)
        prima_di_salva();
    clic("Salva");
    return prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
}

std::int64_t gallerie(prova::ProgrammaInProva& prova) { return oggetti_di_codice(prova, 113); }

// The program started with a line, its train and one tunnel saved at 1000 through the tunnel window.
void avvia_con_una_galleria(prova::ProgrammaInProva& prova)
{
    ASSERT_TRUE(prova.avvia(editors::registra_editori_strutture));
    prova.finestra->show();
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    ASSERT_EQ(salva_galleria(prova, "1000"), "");
}

// Files of the program folder as a moment left them, put back before each trial of a kill, with
// those the kill may have left (a journal, a swap, a note) taken away.
class FileTenuti {
public:
    FileTenuti(const prova::ProgrammaInProva& prova, std::vector<const char*> tenuti, std::vector<const char*> via)
        : tenuti_(std::move(tenuti)), via_(std::move(via))
    {
        for (const char* nome : tenuti_)
            contenuti_.push_back(prova.programma.leggi(nome));
    }
    void rimetti(const prova::ProgrammaInProva& prova) const
    {
        for (const char* nome : via_)
            fs::remove(file(prova, nome));
        for (std::size_t i = 0; i < tenuti_.size(); ++i)
            prova.programma.scrivi(tenuti_[i], contenuti_[i]);
    }

private:
    std::vector<const char*> tenuti_;
    std::vector<const char*> via_;
    std::vector<QByteArray> contenuti_;
};

const std::vector<const char*> archivio_e_copie = {"database.mdb", "DATABASE.bak", "DATABASE_copia di sicurezza.MDB"};

// The files a compile writes beside the database, for the line and train of prova's choice.
const char* const file_scenario[] = {
    "Scenari sorgenti/Roma_Firenze_linea.txt",
    "Scenari sorgenti/Roma_Firenze_2345-.txt",
    "Scenari/Roma_Firenze_linea.da3",
    "Scenari/Roma_Firenze_2345.si3",
    "Scenari/Roma_Firenze_2345.da3",
};

// The database, its copies and the scenario files as they are now, to be put back before each trial of a kill.
FileTenuti database_e_scenario(const prova::ProgrammaInProva& prova)
{
    std::vector<const char*> tenuti = archivio_e_copie;
    tenuti.insert(tenuti.end(), std::begin(file_scenario), std::end(file_scenario));
    return FileTenuti(prova, tenuti, {"database.mdb-journal", "scenario_da_ricostruire.txt"});
}

std::vector<QByteArray> leggi_file_scenario(const prova::ProgrammaInProva& prova)
{
    std::vector<QByteArray> contenuti;
    for (const char* nome : file_scenario)
        contenuti.push_back(prova.programma.leggi(nome));
    return contenuti;
}

// The scenario files and the rebuild note, each by its bytes and time ("-" for one not there): what a write, a removal
// or a rename at their names changes.
std::vector<std::string> file_scenario_e_nota(const prova::ProgrammaInProva& prova)
{
    std::vector<std::string> visti;
    for (const char* nome : {file_scenario[0], file_scenario[1], file_scenario[2], file_scenario[3], file_scenario[4],
                             "Scenari sorgenti/file_linea.txt", "Scenari sorgenti/file_treno.txt", "scenario_da_ricostruire.txt"}) {
        std::error_code errore;
        const auto ora = fs::last_write_time(file(prova, nome), errore);
        visti.push_back(std::string(nome) + " "
                        + (errore ? std::string("-") : std::to_string(ora.time_since_epoch().count()) + " " + prova.programma.leggi(nome).toStdString()));
    }
    return visti;
}


// The middle third of a file written over with noise in place, as a disk fault or another program leaves it.
void sovrascrivi_un_terzo(const fs::path& percorso)
{
    QFile file(QString::fromStdString(percorso.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray rumore(static_cast<int>(file.size() / 3), Qt::Uninitialized);
    QRandomGenerator caso(113);
    for (char& c : rumore)
        c = static_cast<char>(caso.generate());
    file.seek(file.size() / 3);
    file.write(rumore);
}

// Tunnels stored from a position on, in its cell, more than the cell has room for with one more:
// the compile refuses a tunnel saved there ("Troppi oggetti alla posizione "). The tunnel window
// stores a tunnel typed at 2030 at 2050, the first metre of its cell.
void affolla_cella(prova::ProgrammaInProva& prova, int posizione)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(prova.finestra->archivio().esegui(
            QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2, var_3) "
                           "VALUES (1, 113, ?, 175, 1, 0)"),
            {posizione + i}));
}

// The stored line's data one tunnel more than a cell has room for, written while the program was closed:
// the compile refuses them, with any change and without.
void archivio_che_non_si_compila(prova::ProgrammaInProva& prova)
{
    prova.finestra.reset();
    db::Archivio archivio;
    ASSERT_TRUE(db::apri_database(archivio, file(prova, "database.mdb"),
                                  db::ImpostazioniProgramma::leggi(prova.programma.percorso()).password_archivio));
    for (int p = 2051; p < 2055; ++p)
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, "
                                                   "var_1, var_2, var_3) VALUES (1, 113, ?, 175, 1, 0)"),
                                    {p}));
}

// The crowded cell and a tunnel saved into it through the window, as one change held open to the
// compile's result (as a command holds its rows): the messages it gave, by "|".
std::string salva_galleria_in_cella_affollata(prova::ProgrammaInProva& prova, int affollata, const char* posizione,
                                              const std::function<void()>& prima_di_salva = {})
{
    const base::ModificaTrattenuta modifica(prova.finestra->ripristino());
    affolla_cella(prova, affollata);
    return salva_galleria(prova, posizione, prima_di_salva);
}

// The files the program folder holds under the name a run writes the work of a replaced database to, by their whole path.
QStringList copie_del_lavoro(const prova::ProgrammaInProva& prova)
{
    static const QRegularExpression nome(QStringLiteral("^database_della_sessione_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.mdb$"));
    QStringList trovati;
    for (const auto& voce : fs::directory_iterator(prova.programma.percorso()))
        if (nome.match(QString::fromStdString(voce.path().filename().string())).hasMatch())
            trovati << QString::fromStdString(voce.path().string());
    return trovati;
}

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
    const char* danneggiato = "L'archivio %1 è danneggiato. Fino alla chiusura del programma nessuna modifica viene fatta, "
                              "nessuna copia viene scritta e i file degli scenari non vengono riscritti.\r\nAl prossimo avvio "
                              "il programma controlla il file per intero: se sono danneggiati solo gli indici, li ricostruisce "
                              "dalle tabelle, e chiede se ripristinare una copia integra, con la sua data, solo se questa ha "
                              "righe diverse; per un altro danno chiede se ripristinare la più recente delle copie integre, "
                              "con la sua data, e se nessuna copia è integra lo dice e apre il file in sola lettura, o si "
                              "chiude se il file non si può leggere.";
    const Caso casi[] = {
        {"un terzo sovrascritto", sovrascrivi_un_terzo, danneggiato, false, true},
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
         "Il file dell'archivio %1 è stato sostituito o rimosso mentre il programma lo usava. Fino alla chiusura del programma "
         "nessuna modifica viene fatta, nessuna copia viene scritta e i file degli scenari non vengono riscritti.\r\n"
         "L'archivio che il programma teneva aperto, con ogni modifica salvata in questa sessione, è stato scritto per intero "
         "il %3 alle %4 nel file %2, che nessuna copia del programma prende o sostituisce e che il programma non legge. "
         "Ripristinarlo è una scelta dell'autore: a programma chiuso, rinominandolo in database.mdb al posto del file che "
         "allora ha quel nome.\r\nAl prossimo "
         "avvio il programma apre il file che allora ha quel nome; se non c'è, chiede se ripristinare la più recente delle "
         "copie integre, con la sua data, e se nessuna copia è integra lo dice e si chiude.",
         false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
        ASSERT_EQ(gallerie(prova), 1);
        // The safety copy is due at the next save, so that it too would take what the save copies.
        prova.orologio.imposta_adesso(QDateTime::currentDateTime().addSecs(600));
        const QByteArray punto = prova.programma.leggi("DATABASE.bak");
        const QByteArray sicurezza = prova.programma.leggi("DATABASE_copia di sicurezza.MDB");

        c.guasta(file(prova, "database.mdb"));
        const std::string salvataggio = salva_galleria(prova, "2000");
        QString testo = QString::fromUtf8(c.messaggio).arg(QString::fromStdString(file(prova, "database.mdb").string()));
        // A replaced file's box names the file the work went to, its date and time in its name.
        if (const QStringList lavoro = copie_del_lavoro(prova); testo.contains(QStringLiteral("%2"))) {
            EXPECT_EQ(lavoro.size(), 1);
            const QDateTime scritto = QDateTime::fromString(QFileInfo(lavoro.value(0)).completeBaseName().right(19),
                                                            QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
            testo = testo.arg(lavoro.value(0), scritto.toString(QStringLiteral("dd/MM/yyyy")), scritto.toString(QStringLiteral("HH:mm:ss")));
        } else {
            EXPECT_EQ(lavoro, QStringList{}) << "only a replaced file has its work written aside";
        }
        const std::string atteso = testo.toStdString();
        EXPECT_EQ(salvataggio, c.trovato_leggendo ? atteso + "|" + atteso : atteso);
        EXPECT_EQ(prova.programma.leggi("DATABASE.bak"), punto);
        EXPECT_EQ(prova.programma.leggi("DATABASE_copia di sicurezza.MDB"), sicurezza);
        EXPECT_EQ(db::esamina_file_archivio(file(prova, "DATABASE.bak"), true), db::StatoFileArchivio::integro);
        EXPECT_EQ(salva_galleria(prova, "3000"), atteso);
        EXPECT_EQ(prova.programma.leggi("DATABASE.bak"), punto);
        // From the refusal on, the compiles write elsewhere: the window opened again compiles as it loads, and no
        // scenario file at its name, nor the note, changes.
        const std::vector<std::string> scenario = file_scenario_e_nota(prova);
        editors::Navigazione& navigazione = *prova.finestra->contesto().navigazione;
        if (QWidget* galleria = navigazione.aperta(QStringLiteral("Form_mont")))
            navigazione.chiudi(*galleria);
        EXPECT_TRUE(navigazione.mostra(QStringLiteral("Form_mont")));
        EXPECT_EQ(file_scenario_e_nota(prova), scenario);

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

// Two tunnels saved, then an older copy of the database moved over it while the program runs (a sync tool, a restore from
// another folder). Whatever finds it (the next save, a window opened again whose load compiles, or the quit), the program
// writes the database it holds, both tunnels in it, whole to a file of its own, its date and time in its name, and one
// box names it; the quit and the start after leave that file as it is, whatever the start's copies write, and the start
// opens the file that then has the name.
TEST(RipresaArchivio, UnArchivioSostituitoLasciaIlLavoroInUnFileCheIlMessaggioNomina)
{
    enum class Dopo : std::uint8_t { salvataggio, finestra, chiusura };
    const std::pair<Dopo, const char*> casi[] = {
        {Dopo::salvataggio, "un salvataggio"}, {Dopo::finestra, "una finestra aperta di nuovo"}, {Dopo::chiusura, "la sola chiusura"}};
    for (const auto& [dopo, nome] : casi) {
        SCOPED_TRACE(nome);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
        ASSERT_TRUE(prova.attendi_copie());
        const QByteArray piu_vecchio = prova.programma.leggi("database.mdb");
        ASSERT_EQ(salva_galleria(prova, "1500"), "");
        ASSERT_EQ(gallerie(prova), 2);
        prova.programma.scrivi("altro.mdb", piu_vecchio);
        fs::rename(file(prova, "altro.mdb"), file(prova, "database.mdb"));

        prova.dialoghi = {};
        editors::Navigazione& navigazione = *prova.finestra->contesto().navigazione;
        if (dopo == Dopo::salvataggio) {
            salva_galleria(prova, "3000");
        } else if (dopo == Dopo::finestra) {
            if (QWidget* galleria = navigazione.aperta(QStringLiteral("Form_mont")))
                navigazione.chiudi(*galleria);
            EXPECT_TRUE(navigazione.mostra(QStringLiteral("Form_mont")));
        }
        if (dopo != Dopo::chiusura) {
            EXPECT_EQ(prova.finestra->windowTitle(), QStringLiteral("Editor (sola lettura)"));
        }
        prova.finestra->close();
        const QStringList lavoro = copie_del_lavoro(prova);
        ASSERT_EQ(lavoro.size(), 1);
        ASSERT_EQ(prova.dialoghi.messaggi.size(), 1) << prova.dialoghi.messaggi.join(u'|').toStdString();
        const QString& box = prova.dialoghi.messaggi[0];
        for (const QString& frase : {QStringLiteral("è stato sostituito o rimosso mentre il programma lo usava"),
                                     QStringLiteral("con ogni modifica salvata in questa sessione, è stato scritto per intero"),
                                     QStringLiteral(" nel file ") + lavoro[0] + QStringLiteral(", che nessuna copia"),
                                     QStringLiteral("Ripristinarlo è una scelta dell'autore")})
            EXPECT_TRUE(box.contains(frase)) << frase.toStdString() << ": " << box.toStdString();
        const QByteArray scritto = prova.programma.leggi(QFileInfo(lavoro[0]).fileName().toUtf8().constData());

        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        ASSERT_TRUE(prova.attendi_copie());
        EXPECT_EQ(gallerie(prova), 1) << "the start opens the file that has the name";
        // The start names the file again, once, as the session's box may have gone unread.
        ASSERT_EQ(prova.dialoghi.messaggi.size(), 1) << prova.dialoghi.messaggi.join(u'|').toStdString();
        EXPECT_TRUE(prova.dialoghi.messaggi[0].contains(QStringLiteral("è nel file ") + lavoro[0])) << prova.dialoghi.messaggi[0].toStdString();
        EXPECT_TRUE(prova.dialoghi.messaggi[0].contains(QStringLiteral("Ripristinarlo è una scelta dell'autore")));
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        EXPECT_EQ(copie_del_lavoro(prova), lavoro);
        EXPECT_EQ(prova.programma.leggi(QFileInfo(lavoro[0]).fileName().toUtf8().constData()), scritto);
        db::Archivio tenuto;
        ASSERT_TRUE(tenuto.apri(lavoro[0].toStdString(), db::Archivio::Accesso::sola_lettura));
        auto righe = tenuto.interroga(QStringLiteral("SELECT posizione_oggetto FROM tabella_oggetti WHERE numero_oggetto = 113 "
                                                     "ORDER BY posizione_oggetto"));
        ASSERT_TRUE(righe);
        ASSERT_EQ(righe->size(), 2u) << "both saves are in it";
        EXPECT_EQ(db::esamina_file_archivio(lavoro[0].toStdString(), true), db::StatoFileArchivio::integro);
    }
}

// The file replaced while a change is held, after its rows are written and before its compile: the compile finds it, the
// change is taken back, and only then is the file the program holds written aside, as its last commit; one box names it.
TEST(RipresaArchivio, UnArchivioSostituitoDuranteUnaModificaLasciaIlLavoroSenzaLaModifica)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    ASSERT_TRUE(prova.attendi_copie());
    prova.programma.scrivi("altro.mdb", prova.programma.leggi("database.mdb"));
    prova.dialoghi = {};
    {
        const base::ModificaTrattenuta modifica(prova.finestra->ripristino());
        ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("UPDATE Linea SET lunghezza = 6000 WHERE idlinea = 1")));
        fs::rename(file(prova, "altro.mdb"), file(prova, "database.mdb"));
        prova.scegli_linea_e_treno();
        prova.finestra->contesto().esportazione.crea_linea_txt();
    }
    const QStringList lavoro = copie_del_lavoro(prova);
    ASSERT_EQ(lavoro.size(), 1);
    ASSERT_EQ(prova.dialoghi.messaggi.size(), 1) << prova.dialoghi.messaggi.join(u'|').toStdString();
    EXPECT_TRUE(prova.dialoghi.messaggi[0].contains(QStringLiteral(" nel file ") + lavoro[0])) << prova.dialoghi.messaggi[0].toStdString();
    db::Archivio tenuto;
    ASSERT_TRUE(tenuto.apri(lavoro[0].toStdString(), db::Archivio::Accesso::sola_lettura));
    auto linea = tenuto.interroga(QStringLiteral("SELECT lunghezza FROM Linea WHERE idlinea = 1"));
    ASSERT_TRUE(linea && !linea->empty());
    EXPECT_EQ(linea->front().intero(u"lunghezza"), 5000) << "the change taken back is not in it";
    EXPECT_EQ(db::esamina_file_archivio(lavoro[0].toStdString(), true), db::StatoFileArchivio::integro);
}

// DATABASE.bak damaged in place under the open editor, then a save the compile refuses: the
// damaged checkpoint plays no part in the undo and never goes over the database. The change is
// rolled back inside the database and told as every undo is; the checkpoint written after the
// rebuild is whole again, and the next save is kept.
TEST(RipresaArchivio, UnPuntoDiRipristinoDanneggiatoNonSiCopiaSullArchivio)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    sovrascrivi_un_terzo(file(prova, "DATABASE.bak"));
    ASSERT_EQ(db::esamina_copia_archivio(file(prova, "DATABASE.bak")), db::StatoFileArchivio::danneggiato);

    const std::string detto = salva_galleria_in_cella_affollata(prova, 2051, "2030");
    EXPECT_NE(detto.find("Troppi oggetti alla posizione "), std::string::npos) << detto;
    EXPECT_TRUE(QString::fromStdString(detto).endsWith(QStringLiteral(" L'ultima modifica sarà anullata."))) << detto;
    EXPECT_EQ(prova.dialoghi.messaggi.size(), 1);
    EXPECT_EQ(db::esamina_file_archivio(file(prova, "database.mdb"), true), db::StatoFileArchivio::integro);
    EXPECT_EQ(gallerie(prova), 1);
    EXPECT_FALSE(prova.finestra->archivio().sola_lettura());
    EXPECT_FALSE(fs::exists(db::file_segno_danno(file(prova, "database.mdb"))));
    EXPECT_EQ(db::esamina_file_archivio(file(prova, "DATABASE.bak"), true), db::StatoFileArchivio::integro);

    ASSERT_EQ(salva_galleria(prova, "3000"), "");
    EXPECT_EQ(gallerie(prova), 2);
    EXPECT_EQ(db::esamina_file_archivio(file(prova, "DATABASE.bak"), true), db::StatoFileArchivio::integro);
    prova.dialoghi.domande.clear();
    ASSERT_TRUE(prova.riavvia({}));
    EXPECT_EQ(prova.dialoghi.domande, QStringList{});
    EXPECT_EQ(gallerie(prova), 2);
}

// DATABASE.bak made a link to the database (or to a copy of it) under the open editor, then a save the
// compile refuses: the undo reads no copy, so the link changes nothing of it; the change is rolled back.
TEST(RipresaArchivio, UnPuntoDiRipristinoCheECollegamentoNonSiRipristina)
{
    const struct {
        const char* caso;
        bool simbolico;
        bool al_database;
    } casi[] = {
        {"symbolic link to the database", true, true},
        {"hard link to the database", false, true},
        {"hard link to another whole copy", false, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
        const fs::path punto = file(prova, "DATABASE.bak");
        fs::path bersaglio = file(prova, "database.mdb");
        if (!c.al_database) {
            bersaglio = file(prova, "altra_copia.mdb");
            fs::copy_file(punto, bersaglio);
        }
        fs::remove(punto);
        if (c.simbolico)
            fs::create_symlink(bersaglio, punto);
        else
            fs::create_hard_link(bersaglio, punto);

        const std::string detto = salva_galleria_in_cella_affollata(prova, 2051, "2030");
        EXPECT_TRUE(QString::fromStdString(detto).endsWith(QStringLiteral(" L'ultima modifica sarà anullata."))) << detto;
        EXPECT_EQ(db::esamina_file_archivio(file(prova, "database.mdb"), true), db::StatoFileArchivio::integro);
        EXPECT_EQ(gallerie(prova), 1);
        EXPECT_FALSE(prova.finestra->archivio().sola_lettura());
    }
}

// What the child of a crash trial writes into its pipe.
constexpr char detto_annullamento = 'M';  // the box of the undo is shown
constexpr char detto_fine = 'F';          // the save returned without that box

// A child's word that its command returned; then it waits for its kill.
[[noreturn]] void di_fine_e_attendi(int tubo)
{
    (void)!::write(tubo, &detto_fine, 1);
    for (;;)
        ::pause();
}

const char* const nome_figlio = "RipresaArchivio.FiglioDelleProveDiCrash";

// The child of the crash trials: the editor started on the folder they left, then a save the
// compile refuses. As the box of the undo shows, it says so through the pipe and, when told to,
// waits there as an author reading it; otherwise the author's OK comes at once. It runs only
// in a process of its own, started by the trials, and ends only by their kill.
TEST(RipresaArchivio, FiglioDelleProveDiCrash)
{
    const QString cartella = qEnvironmentVariable("PROVA_CRASH_CARTELLA");
    if (cartella.isEmpty())
        GTEST_SKIP() << "solo come processo figlio delle prove di crash";
    const int tubo = qEnvironmentVariableIntValue("PROVA_CRASH_TUBO");
    const bool aspetta = qEnvironmentVariableIntValue("PROVA_CRASH_ASPETTA") != 0;
    prova::ProgrammaInProva prova;
    prova.programma.cartella.remove();  // the kill leaves no empty folder behind
    if (!prova.avvia_in(cartella.toStdString(), editors::registra_editori_strutture))
        std::_Exit(3);
    prova.finestra->show();
    prova.dialoghi.al_messaggio = [tubo, aspetta](const QString& testo) {
        if (!testo.endsWith(QStringLiteral(" L'ultima modifica sarà anullata.")))
            return;
        (void)!::write(tubo, &detto_annullamento, 1);
        while (aspetta)
            ::pause();
    };
    // The window open first; the crowded cell is a part of the change the compile refuses.
    prova.scegli_linea_e_treno();
    ASSERT_TRUE(prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_mont")));
    salva_galleria_in_cella_affollata(prova, 2051, "2030");
    di_fine_e_attendi(tubo);
}

// Runs the child above in a process of its own (this test program again, with that test alone),
// waits for the word that the undo's box is shown and kills the child with SIGKILL the given
// milliseconds later, as a crash or a power cut does. The child's word; 0 when it gave none.
char figlio_ucciso(const fs::path& cartella, bool aspetta, int millisecondi, const char* nome = nome_figlio,
                   const std::vector<std::string>& altre_variabili = {})
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return 0;
    std::vector<std::string> variabili = {"PROVA_CRASH_CARTELLA=" + cartella.string(), "PROVA_CRASH_TUBO=" + std::to_string(tubo[1]),
                                          std::string("PROVA_CRASH_ASPETTA=") + (aspetta ? "1" : "0")};
    variabili.insert(variabili.end(), altre_variabili.begin(), altre_variabili.end());
    const pid_t figlio = prova::avvia_figlio(nome, variabili, tubo[0], true);
    if (figlio < 0)
        return 0;
    ::close(tubo[1]);
    char detto = 0;
    pollfd attesa{tubo[0], POLLIN, 0};
    if (::poll(&attesa, 1, 120 * 1000) > 0 && ::read(tubo[0], &detto, 1) != 1)
        detto = 0;
    if (millisecondi > 0)
        ::usleep(static_cast<useconds_t>(millisecondi) * 1000);
    ::kill(figlio, SIGKILL);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    ::close(tubo[0]);
    return detto;
}

// The compile refuses a save, the author is told the change will be undone, and the program is
// killed while the box is open or some milliseconds after the author's OK (while the scenario
// files are rebuilt and the checkpoint written): the next start finds the change undone, with
// nothing said, and the database whole.
TEST(RipresaArchivio, UnaModificaDettaAnnullataRestaAnnullataDopoUnCrash)
{
    struct Caso {
        const char* nome;
        bool aspetta;  // the box stays open until the kill
        int millisecondi;
    };
    const Caso casi[] = {
        {"con il messaggio aperto", true, 0},
        {"subito dopo OK", false, 0},
        {"15 ms dopo OK", false, 15},
        {"60 ms dopo OK", false, 60},
        {"260 ms dopo OK", false, 260},
    };
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    prova.finestra.reset();
    // Each trial starts from the same folder: the database and its copies as that save left them.
    const FileTenuti prima(prova, archivio_e_copie,
                           {"database.mdb-journal", "DATABASE.bak.scambio", "DATABASE_copia di sicurezza.MDB.scambio"});
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova.finestra.reset();
        prima.rimetti(prova);
        EXPECT_EQ(figlio_ucciso(prova.programma.percorso(), c.aspetta, c.millisecondi), detto_annullamento);
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        EXPECT_EQ(prova.dialoghi.domande, QStringList{});
        EXPECT_FALSE(prova.finestra->archivio().sola_lettura());
        EXPECT_EQ(gallerie(prova), 1);
        EXPECT_EQ(db::esamina_file_archivio(file(prova, "database.mdb"), true), db::StatoFileArchivio::integro);
    }
}

// The engine's failures at a save, told in Italian with what became of the change: a full disk
// (the file may grow no further) and a file another program holds locked for its own change.
// The database stays as it was, and once the cause is gone the same save is kept.
TEST(RipresaArchivio, IGuastiDelMotoreSiDiconoInItaliano)
{
    struct Caso {
        const char* nome;
        // Makes the cause, and returns what takes it away.
        std::function<std::function<void()>(prova::ProgrammaInProva&)> causa;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"disco pieno",
         [](prova::ProgrammaInProva& prova) -> std::function<void()> {
             db::Archivio& archivio = prova.finestra->archivio();
             // The file may grow no further (the engine keeps the limit at the pages it has): rows
             // like a tunnel's, of another train, fill what room is left, as on a full disk.
             EXPECT_TRUE(archivio.esegui_script(QStringLiteral("PRAGMA max_page_count = 1")));
             for (int i = 0; i < 100000; ++i)
                 if (!archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2, "
                                                     "var_3) VALUES (2, 113, ?, 175, 1, 0)"),
                                      {i}))
                     break;
             return [&archivio] {
                 EXPECT_TRUE(archivio.esegui_script(QStringLiteral("PRAGMA max_page_count = 1073741823")));
                 EXPECT_TRUE(archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti WHERE id_treno = 2")));
             };
         },
         "Errore dell'archivio: il disco è pieno. La modifica non è stata fatta."},
        {"file bloccato da un altro programma",
         [](prova::ProgrammaInProva& prova) -> std::function<void()> {
             // The editor waits for the lock no longer than the test needs.
             EXPECT_TRUE(prova.finestra->archivio().esegui_script(QStringLiteral("PRAGMA busy_timeout = 1")));
             sqlite3* altro = nullptr;
             EXPECT_EQ(sqlite3_open_v2(file(prova, "database.mdb").c_str(), &altro, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(altro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
             return [altro] { sqlite3_close(altro); };
         },
         "Errore dell'archivio: il file dell'archivio è bloccato da un altro programma. La modifica non è stata fatta."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
        const std::function<void()> togli = c.causa(prova);
        EXPECT_EQ(salva_galleria(prova, "2000"), c.messaggio);
        togli();
        EXPECT_EQ(gallerie(prova), 1);
        EXPECT_FALSE(prova.finestra->archivio().sola_lettura());
        EXPECT_EQ(salva_galleria(prova, "2000"), "");
        EXPECT_EQ(gallerie(prova), 2);
    }
}

}  // namespace

namespace {

// The positions of the tunnels of train 1, in order.
QStringList posizioni_gallerie(prova::ProgrammaInProva& prova)
{
    QStringList posizioni;
    auto righe = prova.finestra->archivio().interroga(
        QStringLiteral("SELECT posizione_oggetto FROM tabella_oggetti WHERE id_treno = 1 AND numero_oggetto = 113 ORDER BY posizione_oggetto"));
    if (righe)
        for (const db::Riga& r : *righe)
            posizioni << db::testo_valore(r[u"posizione_oggetto"]);
    return posizioni;
}

}  // namespace

// Each command of the frame holds its own change open to the compile's result: Salva, Copia and
// Modifica into a cell with no room left are refused and taken back, and nothing else; no copy is
// read for it (there is no DATABASE.bak at all), the rebuild compiles, and the author reads one box.
TEST(RipresaArchivio, OgniComandoDellaCorniceTrattieneLaSuaModifica)
{
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia(editors::registra_editori_strutture));
    prova.finestra->show();
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    // The tunnel saved stays loaded in the window's boxes.
    ASSERT_EQ(salva_galleria(prova, "1000"), "");
    affolla_cella(prova, 2051);
    prova.finestra->ripristino().conferma_modifica();
    fs::remove(file(prova, "DATABASE.bak"));
    const QStringList stanno{QStringLiteral("1050"), QStringLiteral("2051"), QStringLiteral("2052"), QStringLiteral("2053")};
    ASSERT_EQ(posizioni_gallerie(prova), stanno);
    const auto rifiutato = [](const QStringList& detti) {
        return detti.size() == 1 && detti[0].contains(QStringLiteral("Troppi oggetti alla posizione "))
            && detti[0].endsWith(QStringLiteral(" L'ultima modifica sarà anullata."));
    };
    QWidget* w = prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_mont"));
    ASSERT_TRUE(w);
    auto* id_oggetto = w->findChild<QLineEdit*>(QStringLiteral("id_oggetto"));
    auto* posizione_oggetto = w->findChild<QLineEdit*>(QStringLiteral("posizione_oggetto"));
    ASSERT_TRUE(id_oggetto && posizione_oggetto);
    ASSERT_FALSE(id_oggetto->text().isEmpty());

    // Copia into the full cell.
    prova.dialoghi.messaggi.clear();
    prova.dialoghi.risposte_testo = {QStringLiteral("2050")};
    QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("Copia")), Qt::LeftButton);
    EXPECT_TRUE(rifiutato(prova.dialoghi.messaggi)) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(posizioni_gallerie(prova), stanno) << posizioni_gallerie(prova).join(QLatin1Char(' ')).toStdString();

    // Modifica: the loaded tunnel moved into it.
    if (!id_oggetto->text().isEmpty()) {
        prova.dialoghi.messaggi.clear();
        posizione_oggetto->setText(QStringLiteral("2030"));
        QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("Modifica")), Qt::LeftButton);
        EXPECT_TRUE(rifiutato(prova.dialoghi.messaggi)) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(posizioni_gallerie(prova), stanno) << posizioni_gallerie(prova).join(QLatin1Char(' ')).toStdString();
    } else {
        ADD_FAILURE() << "the refusal's refresh left no tunnel loaded";
    }

    // Salva of a new one there.
    EXPECT_TRUE(rifiutato(QString::fromStdString(salva_galleria(prova, "2030")).split(QLatin1Char('|'))));
    EXPECT_EQ(posizioni_gallerie(prova), stanno) << posizioni_gallerie(prova).join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(prova.finestra->archivio().sola_lettura());
    EXPECT_FALSE(static_cast<app::PuntoRipristinoArchivio&>(prova.finestra->ripristino()).modifica_trattenuta());
}


// A kill in the middle of a compile (of a change the database then never kept, or of the rebuild
// after a refusal) leaves scenario files that no row backs: the next start writes them again from
// the database, whatever they held, and says nothing. A note of a line the database does not have,
// or one that cannot be read, is taken away with nothing written.
TEST(RipresaArchivio, IFileDiUnaCompilazioneInterrottaSiRiscrivonoAllAvvio)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    const fs::path nota = file(prova, "scenario_da_ricostruire.txt");
    EXPECT_FALSE(fs::exists(nota));  // the files agree with the database
    const std::vector<QByteArray> dell_archivio = leggi_file_scenario(prova);
    for (const QByteArray& contenuto : dell_archivio)
        ASSERT_FALSE(contenuto.isEmpty());

    struct Caso {
        const char* nome;
        const char* nota;
        bool riscritti;
    };
    const Caso casi[] = {
        {"la linea e il treno della compilazione", "1 1\n", true},
        {"la sola linea", "1 0\n", true},
        {"una linea che l'archivio non ha", "7 1\n", false},
        {"una nota illeggibile", "linea?", false},
    };
    const QByteArray guasto = "TRACCIATO INTERROTTO\r\n";
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova.finestra.reset();
        for (const char* nome : file_scenario)
            prova.programma.scrivi(nome, guasto);
        prova.programma.scrivi("scenario_da_ricostruire.txt", c.nota);
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        EXPECT_FALSE(fs::exists(nota));
        const std::vector<QByteArray> dopo = leggi_file_scenario(prova);
        // The line alone rewrites the line's own files and the default train's, not those of train 2345.
        EXPECT_EQ(dopo[0], c.riscritti ? dell_archivio[0] : guasto);
        EXPECT_EQ(dopo[2], c.riscritti ? dell_archivio[2] : guasto);
        EXPECT_EQ(dopo[1] == dell_archivio[1], c.riscritti && std::string_view(c.nota) == "1 1\n");
    }
}

// Built files that could not be written stay noted after the save, which kept its change: the start
// after the folder is back writes them.
TEST(RipresaArchivio, IFileNonScrittiRestanoDaRiscrivereFinoAlProssimoAvvio)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    const std::vector<QByteArray> prima = leggi_file_scenario(prova);
    const fs::path costruiti = file(prova, "Scenari");
    fs::remove_all(costruiti);
    prova.programma.scrivi("Scenari", "non una cartella");
    EXPECT_NE(salva_galleria(prova, "2000"), "");  // told that the files were not written
    EXPECT_EQ(gallerie(prova), 2);
    EXPECT_TRUE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));

    prova.finestra.reset();
    fs::remove(costruiti);
    fs::create_directory(costruiti);
    prova.dialoghi = {};
    ASSERT_TRUE(prova.riavvia({}));
    EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
    EXPECT_FALSE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
    const std::vector<QByteArray> dopo = leggi_file_scenario(prova);
    for (std::size_t i = 2; i < dopo.size(); ++i)
        EXPECT_FALSE(dopo[i].isEmpty()) << file_scenario[i];
    EXPECT_TRUE(dopo[0] != prima[0] || dopo[1] != prima[1]);  // the second tunnel is in the source files
}

namespace {

const char* const nome_figlio_compilazione = "RipresaArchivio.FiglioDelleProveDiCompilazione";

// The scenario files as a compile of the database writes them now, taken by a window's load; the files
// as they were are put back.
std::vector<QByteArray> file_come_li_scrive_l_archivio(prova::ProgrammaInProva& prova)
{
    const std::vector<QByteArray> trovati = leggi_file_scenario(prova);
    prova.scegli_linea_e_treno();
    EXPECT_TRUE(prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_mont")));
    const std::vector<QByteArray> compilati = leggi_file_scenario(prova);
    for (std::size_t i = 0; i < trovati.size(); ++i)
        prova.programma.scrivi(file_scenario[i], trovati[i]);
    return compilati;
}

// What a child of the compile trials counts once conta_letture is set: the statements left before its kill.
int letture_prima_dell_uccisione = 0;
bool conta_letture = false;

// The child started on the folder its trial left (ended at once when it cannot be), the line and train
// of prova's choice current, and its kill by its own hand armed: PROVA_CRASH_LETTURE statements after
// conta_letture is set, as a crash or a power cut cuts it.
int avvia_figlio_contato(prova::ProgrammaInProva& prova, const std::function<void()>& registra)
{
    letture_prima_dell_uccisione = qEnvironmentVariableIntValue("PROVA_CRASH_LETTURE");
    prova.programma.cartella.remove();
    if (!prova.avvia_in(qEnvironmentVariable("PROVA_CRASH_CARTELLA").toStdString(), registra))
        std::_Exit(3);
    prova.finestra->show();
    prova.scegli_linea_e_treno();
    sqlite3_trace_v2(
        prova.finestra->archivio().handle(), SQLITE_TRACE_STMT,
        [](unsigned, void*, void*, void*) {
            if (conta_letture && --letture_prima_dell_uccisione <= 0)
                ::kill(::getpid(), SIGKILL);
            return 0;
        },
        nullptr);
    return qEnvironmentVariableIntValue("PROVA_CRASH_TUBO");
}

}  // namespace

// The child of the compile trials: a save, refused by the compile or not, killed by its own hand as
// the compile (or the rebuild after the refusal) reads the database for the given time, as a crash
// or a power cut cuts it: its statements are counted from the Salva on.
TEST(RipresaArchivio, FiglioDelleProveDiCompilazione)
{
    if (qEnvironmentVariable("PROVA_CRASH_CARTELLA").isEmpty())
        GTEST_SKIP() << "solo come processo figlio delle prove di crash";
    const bool rifiutata = qEnvironmentVariableIntValue("PROVA_CRASH_RIFIUTATA") != 0;
    prova::ProgrammaInProva prova;
    const int tubo = avvia_figlio_contato(prova, editors::registra_editori_strutture);
    ASSERT_TRUE(prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_mont")));
    const auto conta = [] { conta_letture = true; };
    if (rifiutata)
        salva_galleria_in_cella_affollata(prova, 2051, "2030", conta);
    else
        salva_galleria(prova, "3000", conta);
    di_fine_e_attendi(tubo);
}

// A kill while a save's compile, or the rebuild after its refusal, reads the database: the next
// start leaves the scenario files as a compile of the database writes them, and the database holds
// the change only if it was kept whole.
TEST(RipresaArchivio, UnaCompilazioneUccisaNonLasciaFileCheLArchivioNonHa)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    prova.finestra.reset();
    const FileTenuti prima = database_e_scenario(prova);
    int uccisi = 0;
    for (const bool rifiutata : {false, true}) {
        // A save reads the database in some 75 statements from its Salva on, and 140 when refused and rebuilt.
        for (int letture = 1; letture <= 150; letture += 6) {
            SCOPED_TRACE(std::string(rifiutata ? "rifiutata" : "tenuta") + ", letture " + std::to_string(letture));
            prova.finestra.reset();
            prima.rimetti(prova);
            const char detto = figlio_ucciso(prova.programma.percorso(), false, 0, nome_figlio_compilazione,
                                             {"PROVA_CRASH_LETTURE=" + std::to_string(letture),
                                              std::string("PROVA_CRASH_RIFIUTATA=") + (rifiutata ? "1" : "0")});
            uccisi += detto == 0;
            prova.dialoghi = {};
            ASSERT_TRUE(prova.riavvia({}));
            EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
            // The refused change is never there; the accepted one is whole once the save has ended, and
            // either whole or absent when the kill cut it.
            const std::int64_t trovate = gallerie(prova);
            if (rifiutata || detto == detto_fine) {
                EXPECT_EQ(trovate, rifiutata ? 1 : 2);
            } else {
                EXPECT_TRUE(trovate == 1 || trovate == 2) << trovate;
            }
            const std::vector<QByteArray> dopo = leggi_file_scenario(prova);
            const std::vector<QByteArray> attesi = file_come_li_scrive_l_archivio(prova);
            for (std::size_t i = 0; i < dopo.size(); ++i)
                EXPECT_EQ(dopo[i], attesi[i]) << file_scenario[i];
        }
    }
    EXPECT_GT(uccisi, 6);  // the kills did land inside compiles
}

// A window's load saves nothing: when its compile cannot write the built files (their folder is a file), the
// author is told which files were rewritten (the sources) and which are as they were, never that a change was saved.
TEST(RipresaArchivio, UnCaricamentoCheNonScriveIFileNonDiceSalvataUnaModifica)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    prova.finestra.reset();
    fs::remove_all(file(prova, "Scenari"));
    prova.programma.scrivi("Scenari", "non una cartella");
    ASSERT_TRUE(prova.riavvia({}));
    prova.dialoghi = {};
    prova.scegli_linea_e_treno();
    ASSERT_TRUE(prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_mont")));
    ASSERT_EQ(prova.dialoghi.messaggi.size(), 1) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
    QStringList costruiti;
    for (const QString& nome : base::file_compilazione(QStringLiteral("Roma_Firenze"), QStringLiteral("2345")).costruiti)
        costruiti << QString::fromStdString(file(prova, "Scenari").string()) + QLatin1Char('/') + nome;
    const QString sorgenti = QString::fromStdString(file(prova, "Scenari sorgenti").string()) + QLatin1Char('/');
    EXPECT_TRUE(prova.dialoghi.messaggi[0].endsWith(
        QStringLiteral("\r\nL'archivio non è cambiato; sono stati riscritti questi file dello scenario:\r\n") + sorgenti
        + QStringLiteral("Roma_Firenze_linea.txt\r\n") + sorgenti + QStringLiteral("Roma_Firenze_2345-.txt\r\ne sono rimasti com'erano questi:\r\n")
        + costruiti.join(QStringLiteral("\r\n"))))
        << prova.dialoghi.messaggi[0].toStdString();
    EXPECT_FALSE(prova.dialoghi.messaggi[0].contains(QStringLiteral("salvata")));
    EXPECT_EQ(gallerie(prova), 1);
}

// A start tells of a compile cut short only after a kill: the files a run left unwritten (a load the
// compiler refuses, a folder that is a file), and the run then ended as the author ends it, are told as
// files not written; a note as a kill leaves it, as the editor's close while it wrote them.
TEST(RipresaArchivio, UnAvvioDiceUnaChiusuraSoloDopoUnaChiusuraVera)
{
    const QString non_scritti = QStringLiteral("I file dello scenario 'Roma_Firenze_2345' non erano stati scritti quando l'editor è stato chiuso");
    const QString chiuso = QStringLiteral("L'editor si era chiuso mentre scriveva i file dello scenario 'Roma_Firenze_2345'");
    struct Caso {
        const char* nome;
        bool rifiutato;   // the stored data the compiler refuses, else a file at the built files' folder
        bool ucciso;      // the run killed in the load's compile, as the note then stands
    };
    const Caso casi[] = {
        {"caricamento rifiutato", true, false},
        {"file non scrivibili", false, false},
        {"compilazione uccisa", false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
        if (c.rifiutato) {
            ASSERT_NO_FATAL_FAILURE(archivio_che_non_si_compila(prova));
        } else {
            prova.finestra.reset();
            fs::remove_all(file(prova, "Scenari"));
            prova.programma.scrivi("Scenari", "non una cartella");
        }
        ASSERT_TRUE(prova.riavvia({}));
        prova.scegli_linea_e_treno();
        ASSERT_TRUE(prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_mont")));
        ASSERT_FALSE(prova.dialoghi.messaggi.isEmpty());  // told at the load
        ASSERT_TRUE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
        prova.finestra.reset();  // Uscita
        if (c.ucciso)
            prova.programma.scrivi("scenario_da_ricostruire.txt", "1 1\n");
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        ASSERT_EQ(prova.dialoghi.messaggi.size(), 1) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(prova.dialoghi.messaggi[0].startsWith(c.ucciso ? chiuso : non_scritti)) << prova.dialoghi.messaggi[0].toStdString();
    }
}

// After an export, a hold whose transaction the engine itself ended (as a full disk ends it) is told
// not made, and is not: the rows the command wrote after that end are refused rather than committed
// each on its own.
TEST(RipresaArchivio, UnaTrattenutaCheIlMotoreHaChiusoNonLasciaRigheFuori)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    prova.scegli_linea_e_treno();
    prova.dialoghi = {};
    const QString galleria = QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2, var_3) "
                                            "VALUES (1, 113, ?, 175, 1, 0)");
    db::Archivio& archivio = prova.finestra->archivio();
    {
        const base::ModificaTrattenuta modifica(prova.finestra->ripristino());
        EXPECT_TRUE(archivio.esegui(galleria, {3000}));
        ASSERT_EQ(sqlite3_exec(archivio.handle(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        const base::Esito dopo = archivio.esegui(galleria, {3100});
        EXPECT_FALSE(dopo);
        EXPECT_TRUE(dopo.messaggio.contains(QStringLiteral("la modifica in corso era già stata annullata dall'archivio"))) << dopo.messaggio.toStdString();
        EXPECT_FALSE(prova.finestra->contesto().esportazione.crea_treno_txt());
    }
    ASSERT_FALSE(prova.dialoghi.messaggi.isEmpty());
    EXPECT_TRUE(prova.dialoghi.messaggi[0].startsWith(QStringLiteral("Errore dell'archivio: la modifica non è stata fatta.")))
        << prova.dialoghi.messaggi[0].toStdString();
    EXPECT_EQ(gallerie(prova), 1);
    // The holds that follow commit as before.
    EXPECT_EQ(salva_galleria(prova, "3000"), "");
    EXPECT_EQ(gallerie(prova), 2);
}

namespace {

const char* const nome_figlio_rinomina = "RipresaArchivio.FiglioDelleProveDiRinomina";

// The files of a folder whose names begin so.
QStringList file_che_iniziano(const fs::path& cartella, const QString& inizio)
{
    return QDir(QString::fromStdString(cartella.string())).entryList({inizio + QLatin1Char('*')}, QDir::Files, QDir::Name);
}

// Dati generali of the current line Roma, Da typed anew, Modifica, through the real window; prima_di_modifica
// runs just before the click.
void rinomina_linea(prova::ProgrammaInProva& prova, const char* da, const std::function<void()>& prima_di_modifica = {})
{
    prova.scegli_linea_e_treno();
    auto* voce = prova.finestra->menuBar()->findChild<QAction*>(QStringLiteral("menu_linea_dati_generali"));
    ASSERT_TRUE(voce);
    voce->trigger();
    QWidget* w = prova.finestra->contesto().navigazione->aperta(QStringLiteral("Form_linea"));
    ASSERT_TRUE(w);
    auto* box = w->findChild<QLineEdit*>(QStringLiteral("linea_da"));
    ASSERT_TRUE(box && box->text() == QStringLiteral("Roma"));
    box->selectAll();
    QTest::keyClicks(box, QLatin1String(da));
    if (prima_di_modifica)
        prima_di_modifica();
    QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("Command2")), Qt::LeftButton);
}

}  // namespace

// An import the compile refuses (two stations too close to each other) is taken back whole, and the
// rebuild compiles what the database holds: the line and train current before it, whose files are as
// they were; the author reads the compiler's text and the import's own word, and no file of the
// imported names stays.
TEST(RipresaArchivio, UnImportazioneRifiutataRicompilaCioCheLArchivioTiene)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    prova.scegli_linea_e_treno();
    const std::vector<QByteArray> prima = leggi_file_scenario(prova);
    QTemporaryDir altrove;
    const auto scrivi = [&](const char* nome, const QByteArray& testo) {
        QFile f(altrove.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    };
    scrivi("Pisa_Lucca_linea.txt", "File di linea\n[generale]\nlunghezza percorso, 5000\n[linea]\npendenza, 0, 5\nfine\n");
    scrivi("Pisa_Lucca_77-.txt", "File del treno\n[generale]\nvetture, 6\n[oggetti]\n"
                                 "stazione, 1000, 1, 500, 0, 1, 0, 3, 0, 1, 2, 1, 0, 60, 8, 15, 0, \"Pisa\"\n"
                                 "stazione, 1100, 1, 500, 0, 1, 0, 3, 0, 1, 2, 1, 0, 60, 8, 15, 0, \"Lucca\"\nfine\n");
    const auto scelta = editors::importazione::analizza_percorso_treno(altrove.filePath(QStringLiteral("Pisa_Lucca_77-.txt")));
    ASSERT_TRUE(scelta) << scelta.messaggio().toStdString();
    prova.dialoghi = {};
    auto& contesto = prova.finestra->contesto();
    EXPECT_EQ(editors::importazione::esegui_importazione(contesto.archivio, contesto.stato, contesto.esportazione, contesto.dialoghi, *scelta),
              editors::importazione::EsitoImportazione::annullata);
    ASSERT_EQ(prova.dialoghi.messaggi.size(), 2) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prova.dialoghi.messaggi[0].endsWith(QStringLiteral("\r\n L'ultima modifica sarà anullata."))) << prova.dialoghi.messaggi[0].toStdString();
    EXPECT_TRUE(prova.dialoghi.messaggi[1].startsWith(QStringLiteral("Importazione annullata")));
    EXPECT_EQ(linee(prova), QStringList{QStringLiteral("Roma")});
    EXPECT_EQ(prova.finestra->stato().da, QStringLiteral("Roma"));
    EXPECT_EQ(prova.finestra->stato().treno, QStringLiteral("2345"));
    EXPECT_EQ(leggi_file_scenario(prova), prima);
    for (const char* cartella : {"Scenari sorgenti", "Scenari"})
        EXPECT_EQ(file_che_iniziano(file(prova, cartella), QStringLiteral("Pisa_")).join(QLatin1Char(' ')).toStdString(), "") << cartella;
    EXPECT_FALSE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
}

// The child of the renaming trials: Dati generali, Roma -> Siena, Modifica, killed by its own hand after
// the given number of statements from the click, as the compile of the renamed line and its train reads
// the database.
TEST(RipresaArchivio, FiglioDelleProveDiRinomina)
{
    if (qEnvironmentVariable("PROVA_CRASH_CARTELLA").isEmpty())
        GTEST_SKIP() << "solo come processo figlio delle prove di crash";
    prova::ProgrammaInProva prova;
    const int tubo = avvia_figlio_contato(prova, editors::registra_editori_linea);
    rinomina_linea(prova, "Siena", [] { conta_letture = true; });
    di_fine_e_attendi(tubo);
}

// A kill during the compile of a renamed line: the next start leaves no scenario file under the name
// the database does not hold (the new one, when the renaming was taken back), and every other file of
// the folders, the author's own among them, where it was.
TEST(RipresaArchivio, UnaRinominaUccisaNonLasciaFileSottoUnNomeCheLArchivioNonHa)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    prova.programma.scrivi("Scenari sorgenti/Siena_appunti.txt", "dell'autore");
    prova.programma.scrivi("Scenari/Siena_Firenze_vecchio.si3", "dell'autore");
    prova.finestra.reset();
    const FileTenuti prima = database_e_scenario(prova);
    const fs::path sorgenti = file(prova, "Scenari sorgenti");
    const fs::path costruiti = file(prova, "Scenari");
    int uccisi = 0;
    int tenute = 0;
    for (int letture = 1; letture <= 200; letture += 7) {
        SCOPED_TRACE("letture " + std::to_string(letture));
        prova.finestra.reset();
        prima.rimetti(prova);
        for (const fs::path& cartella : {sorgenti, costruiti})
            for (const QString& nome : file_che_iniziano(cartella, QStringLiteral("Siena_Firenze_")))
                if (nome != QStringLiteral("Siena_Firenze_vecchio.si3"))
                    fs::remove(cartella / nome.toStdString());
        const char detto = figlio_ucciso(prova.programma.percorso(), false, 0, nome_figlio_rinomina,
                                         {"PROVA_CRASH_LETTURE=" + std::to_string(letture)});
        uccisi += detto == 0;
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        const QStringList nomi = linee(prova);
        ASSERT_TRUE(nomi == QStringList{QStringLiteral("Roma")} || nomi == QStringList{QStringLiteral("Siena")}) << nomi.join(' ').toStdString();
        const bool tenuta = nomi.front() == QStringLiteral("Siena");
        tenute += tenuta;
        EXPECT_EQ(prova.programma.leggi("Scenari sorgenti/Siena_appunti.txt"), QByteArray("dell'autore"));
        EXPECT_EQ(prova.programma.leggi("Scenari/Siena_Firenze_vecchio.si3"), QByteArray("dell'autore"));
        if (tenuta) {
            EXPECT_EQ(file_che_iniziano(costruiti, QStringLiteral("Siena_Firenze_")),
                      QStringList({"Siena_Firenze_2345.da3", "Siena_Firenze_2345.si3", "Siena_Firenze_linea.da3", "Siena_Firenze_vecchio.si3"}));
        } else {
            EXPECT_EQ(file_che_iniziano(sorgenti, QStringLiteral("Siena_Firenze_")), QStringList{});
            EXPECT_EQ(file_che_iniziano(costruiti, QStringLiteral("Siena_Firenze_")), QStringList{"Siena_Firenze_vecchio.si3"});
        }
        EXPECT_FALSE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
    }
    EXPECT_GT(uccisi, 6);  // the kills did land inside the renaming
    EXPECT_GT(tenute, 0);  // and some after its commit
}

// What stands at the note's name and is no plain file (a link to a file outside, a FIFO) is neither
// opened at the start, which would block on the FIFO, nor written through: it is taken away once the
// files agree with the database.
TEST(RipresaArchivio, UnaNotaCheNonEUnFileNonSiApreNeSiScriveAttraverso)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    const fs::path nota = file(prova, "scenario_da_ricostruire.txt");
    QTemporaryDir altrove;
    const fs::path fuori = fs::path(altrove.path().toStdString()) / "fuori.txt";
    for (const auto& [caso, posizione] : {std::pair{"collegamento", "3000"}, std::pair{"FIFO", "4000"}}) {
        SCOPED_TRACE(caso);
        prova.finestra.reset();
        fs::remove(nota);
        {
            QFile f(QString::fromStdString(fuori.string()));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("fuori");
        }
        if (std::string_view(caso) == "FIFO")
            ASSERT_EQ(::mkfifo(nota.c_str(), 0644), 0);
        else
            fs::create_symlink(fuori, nota);
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        EXPECT_EQ(salva_galleria(prova, posizione), "");
        // The save's compile stays noted until the start's full check has passed, and then its note goes.
        ASSERT_TRUE(prova.attendi_copie());
        EXPECT_FALSE(fs::exists(fs::symlink_status(nota)));
        QFile f(QString::fromStdString(fuori.string()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("fuori"));
    }
}


// A renaming the compile refuses, on stored data that do not compile either, and the program closed:
// at the next start every file an author then put in either folder, or in the folder the destination
// file names, is still there, whatever the note says. The note as the run left it (files made after
// it, the destination set elsewhere since), or one written by hand or brought back from elsewhere that
// names files no compile makes and a link, removes nothing; the refusal itself took away what it wrote.
TEST(RipresaArchivio, LaNotaNonTogliFileCheIlProgrammaNonHaScrittoLi)
{
    struct Caso {
        const char* nome;
        bool destinazione_altrove;             // cartella_destinazione.txt names another folder, with the author's files
        const char* nota;                      // put in place of the run's note; nullptr: the run's own
        std::vector<const char*> dell_autore;  // of the program folder, or of the other folder
    };
    const Caso casi[] = {
        {"file fatti dopo la nota", false, nullptr, {"Scenari/Siena_Firenze_2345.si3", "Scenari sorgenti/Siena_Firenze_2345-.txt"}},
        {"destinazione cambiata", true, nullptr, {"Siena_Firenze_2345.si3", "Siena_Firenze_2345.da3", "Siena_Firenze_linea.da3"}},
        {"nota scritta a mano", false,
         "1 1 conclusa\ns mio_appunti.txt\nc altro.da3\nc link.si3\ns Siena_Firenze_linea.txt\nc Siena_Firenze_2345.si3\n",
         {"Scenari sorgenti/mio_appunti.txt", "Scenari/altro.da3", "Scenari sorgenti/Siena_Firenze_linea.txt",
          "Scenari/Siena_Firenze_2345.si3"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
        ASSERT_NO_FATAL_FAILURE(archivio_che_non_si_compila(prova));
        editors::registra_editori_linea();
        ASSERT_TRUE(prova.riavvia({}));
        prova.dialoghi = {};
        ASSERT_NO_FATAL_FAILURE(rinomina_linea(prova, "Siena"));
        ASSERT_EQ(prova.dialoghi.messaggi.size(), 2) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(prova.dialoghi.messaggi[1].startsWith(QStringLiteral("Anche annullando l'ultima modifica"))) << prova.dialoghi.messaggi[1].toStdString();
        EXPECT_EQ(linee(prova), QStringList{QStringLiteral("Roma")});
        for (const char* cartella : {"Scenari sorgenti", "Scenari"})
            EXPECT_EQ(file_che_iniziano(file(prova, cartella), QStringLiteral("Siena_")), QStringList{}) << cartella;
        prova.finestra.reset();  // Uscita

        QTemporaryDir altrove;
        const fs::path simulatore = altrove.path().toStdString();
        const fs::path radice = c.destinazione_altrove ? simulatore : prova.programma.percorso();
        for (const char* nome : c.dell_autore)
            prova.programma.scrivi((radice / nome).string().c_str(), "dell'autore");
        if (c.destinazione_altrove)
            prova.programma.scrivi("cartella_destinazione.txt", QByteArray::fromStdString(simulatore.string()));
        if (c.nota) {
            prova.programma.scrivi("scenario_da_ricostruire.txt", c.nota);
            prova.programma.scrivi((simulatore / "suo.si3").string().c_str(), "dell'autore");
            fs::create_symlink(simulatore / "suo.si3", file(prova, "Scenari/link.si3"));
        }
        ASSERT_TRUE(prova.riavvia({}));
        for (const char* nome : c.dell_autore) {
            QFile f(QString::fromStdString((radice / nome).string()));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == "dell'autore") << nome;
        }
        if (c.nota) {
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file(prova, "Scenari/link.si3"))));
        }
    }
}

namespace {

// A file entry of a note as an attacker writes it: the whole path, the size, hash and time of the file now there.
QByteArray riga_file(char cartella, const fs::path& percorso, const fs::path& provvisorio = {}, std::int64_t dimensione = -1)
{
    QFile f(QString::fromStdString(percorso.string()));
    const QByteArray byte = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const std::int64_t ora = fs::exists(percorso) ? fs::last_write_time(percorso).time_since_epoch().count() : 0;
    // Its name found free an hour ago.
    const auto libero = (fs::file_time_type::clock::now() - std::chrono::hours(1)).time_since_epoch().count();
    return QByteArray("file ") + cartella + ' ' + QByteArray::number(static_cast<qlonglong>(libero)) + ' ' + QByteArray::number(static_cast<qlonglong>(dimensione >= 0 ? dimensione : byte.size()))
        + ' ' + QCryptographicHash::hash(byte, QCryptographicHash::Blake2b_256).toHex() + ' ' + QByteArray::number(static_cast<qlonglong>(ora))
        + ' ' + QByteArray::fromStdString(percorso.string()).toPercentEncoding() + ' '
        + (provvisorio.empty() ? QByteArray("-") : QByteArray::fromStdString(provvisorio.string()).toPercentEncoding()) + '\n';
}

// A note of the program folder written by hand, its check computed again as anyone can.
QByteArray nota_contraffatta(const fs::path& programma, const QByteArray& righe)
{
    QByteArray testo = "scenario_da_ricostruire 2\ncartella "
        + QByteArray::fromStdString(fs::absolute(programma).lexically_normal().string()).toPercentEncoding() + '\n' + righe;
    return testo + "controllo " + QCryptographicHash::hash(testo, QCryptographicHash::Blake2b_256).toHex() + '\n';
}

}  // namespace

// A note written by hand, its check recomputed, naming the files of a compile the database does not hold (Gamma_Beta,
// train 7) at their real size, hash and time: the start removes only such files of the folders the program names now,
// at the names it builds, as the compile would have left them, a destination folder that is a link followed as the
// compile follows it. Every file the note names anywhere else (another folder, one reached through ".." or through a
// link inside a folder, the name of its own of a file) keeps every byte.
TEST(RipresaArchivio, UnaNotaContraffattaNonTogliFileFuoriDalleCartelleDegliScenari)
{
    for (const bool destinazione_collegata : {false, true}) {
        SCOPED_TRACE(destinazione_collegata ? "destinazione collegata altrove" : "destinazione predefinita");
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
        prova.finestra.reset();
        QTemporaryDir altrove;
        const fs::path radice = altrove.path().toStdString();
        const fs::path fuori = radice / "fuori";
        fs::create_directories(fuori);
        fs::create_directories(radice / "collegata");
        const fs::path programma = fs::absolute(prova.programma.percorso()).lexically_normal();
        fs::path destinazione = programma / "Scenari";
        if (destinazione_collegata) {
            fs::create_directories(radice / "simulatore");
            destinazione = programma / "Scenari_del_simulatore";
            fs::create_directory_symlink(radice / "simulatore", destinazione);
            prova.programma.scrivi("cartella_destinazione.txt", QByteArray::fromStdString(destinazione.string()));
        }
        fs::create_directory_symlink(radice / "collegata", destinazione / "collegata");
        struct Caso {
            const char* nome;
            char cartella;
            fs::path percorso;     // the file the note names
            fs::path provvisorio;  // the name of its own the note gives it, with the file at that name; empty: none
            bool resta;
        };
        const Caso casi[] = {
            {"in un'altra cartella", 'c', fuori / "Gamma_Beta_7.si3", {}, true},
            {"oltre \"..\"", 'c', destinazione / ".." / "Gamma_Beta_7.da3", {}, true},
            {"attraverso un collegamento", 'c', destinazione / "collegata" / "Gamma_Beta_7.da3", {}, true},
            {"un suo nome proprio fuori dalla cartella", 'c', destinazione / "Gamma_Beta_7.si3", fuori / "importante.txt", true},
            {"una sorgente nella cartella dei costruiti", 'c', destinazione / "Gamma_Beta_7-.txt", {}, true},
            {"una sorgente rimasta", 's', programma / "Scenari sorgenti" / "Gamma_Beta_7-.txt", {}, false},
            {"un file costruito rimasto", 'c', destinazione / "Gamma_Beta_linea.da3", {}, false},
            {"un suo nome proprio rimasto", 'c', destinazione / "Gamma_Beta_7.da3", destinazione / "Gamma_Beta_7.da3.3f9a0c.scrittura", false},
        };
        QByteArray righe = "compilazione 1 1 Gamma_Beta 7\n";
        for (const Caso& c : casi) {
            // A case with a name of its own has its bytes there, and nothing at the file's name.
            const fs::path& suo = c.provvisorio.empty() ? c.percorso : c.provvisorio;
            prova.programma.scrivi(suo.string().c_str(), QByteArray("dell'autore: ") + c.nome);
            righe += riga_file(c.cartella, c.percorso, c.provvisorio, c.provvisorio.empty() ? -1 : 1 << 20);
        }
        prova.programma.scrivi("scenario_da_ricostruire.txt", nota_contraffatta(programma, righe));
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.nome);
            const fs::path& suo = c.provvisorio.empty() ? c.percorso : c.provvisorio;
            EXPECT_EQ(fs::exists(suo), c.resta);
            if (c.resta) {
                EXPECT_EQ(prova.programma.leggi(suo.string().c_str()), QByteArray("dell'autore: ") + c.nome);
            }
        }
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(destinazione / "collegata")));
        EXPECT_FALSE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
    }
}

namespace {

// Renames onto the note's name left before the kill; none asked for: never.
int rinomine_della_nota = -1;

}  // namespace

// The kill between a note's write and its rename, as a crash cuts it: in a child of the note trials, the
// PROVA_CRASH_NOTA-th rename that would put a note at its name kills the process first, the note whole beside it.
extern "C" int rename(const char* da, const char* a)
{
    using Rinomina = int (*)(const char*, const char*);
    static const Rinomina vera = reinterpret_cast<Rinomina>(::dlsym(RTLD_NEXT, "rename"));
    if (rinomine_della_nota < 0) {
        const char* valore = std::getenv("PROVA_CRASH_NOTA");
        rinomine_della_nota = valore ? std::atoi(valore) : 0;
    }
    if (rinomine_della_nota > 0 && std::string_view(a).ends_with("/scenario_da_ricostruire.txt") && --rinomine_della_nota == 0)
        ::kill(::getpid(), SIGKILL);
    return vera(da, a);
}

// A kill as the note, rewritten for each file of a renamed line, is to take its name: the next start leaves no copy of a
// note beside it, however many kills came, nor one an earlier version left, and the author's own files of such names
// stay as they were.
TEST(RipresaArchivio, UnaNotaUccisaPrimaDelSuoNomeNonLasciaCopie)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    const std::pair<const char*, const char*> dell_autore[] = {
        {"scenario_da_ricostruire.txt.Ab3dE9", "dell'autore"},
        {"scenario_da_ricostruire.txt.1f2e.scrittura", "dell'autore"},
        // A note of this folder's form, but not as the program checks it.
        {"scenario_da_ricostruire.txt.Zz9Yy8", "scenario_da_ricostruire 2\ncompilazione 1 1 Roma_Firenze 2345\ncontrollo 0\n"},
    };
    for (const auto& [nome, contenuto] : dell_autore)
        prova.programma.scrivi(nome, contenuto);
    prova.finestra.reset();
    const FileTenuti prima = database_e_scenario(prova);
    const fs::path sorgenti = file(prova, "Scenari sorgenti");
    const fs::path costruiti = file(prova, "Scenari");
    const auto copie = [&prova, &dell_autore] {
        QStringList nomi = file_che_iniziano(prova.programma.percorso(), QStringLiteral("scenario_da_ricostruire.txt."));
        for (const auto& [nome, contenuto] : dell_autore) {
            EXPECT_EQ(prova.programma.leggi(nome), QByteArray(contenuto)) << nome;
            nomi.removeOne(QLatin1String(nome));
        }
        return nomi;
    };
    int lasciate = 0;
    for (int rinomina = 1; rinomina <= 12; ++rinomina) {
        SCOPED_TRACE("rinomina della nota " + std::to_string(rinomina));
        prova.finestra.reset();
        prima.rimetti(prova);
        for (const fs::path& cartella : {sorgenti, costruiti})
            for (const QString& nome : file_che_iniziano(cartella, QStringLiteral("Siena_Firenze_")))
                fs::remove(cartella / nome.toStdString());
        const char detto = figlio_ucciso(prova.programma.percorso(), false, 0, nome_figlio_rinomina,
                                         {"PROVA_CRASH_LETTURE=1000000", "PROVA_CRASH_NOTA=" + std::to_string(rinomina)});
        // The kill, when the child came so far, left the note whole beside its name.
        const QStringList lasciata = copie();
        EXPECT_EQ(lasciata.size(), detto == 0 ? 1 : 0) << lasciata.join(QLatin1Char(' ')).toStdString();
        lasciate += detto == 0 && lasciata.size() == 1;
        // Every other one under the name an earlier version of the program gave such a copy, letters and digits after a point.
        if (lasciata.size() == 1 && rinomina % 2 == 1)
            fs::rename(file(prova, lasciata.front().toUtf8().constData()), file(prova, "scenario_da_ricostruire.txt.Xy12Zw"));
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        EXPECT_EQ(copie().join(QLatin1Char(' ')).toStdString(), "");
        EXPECT_FALSE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
    }
    EXPECT_GT(lasciate, 0);  // the kills did come as a note was to take its name
}

namespace {

const char* const nome_figlio_importazione = "RipresaArchivio.FiglioDelleProveDiImportazione";

// The line and train files of an import of Roma-Firenze, train 77, beside the program folder's own.
void scrivi_importazione(const prova::ProgrammaInProva& prova)
{
    fs::create_directories(file(prova, "importa"));
    prova.programma.scrivi("importa/Roma_Firenze_linea.txt",
                           "File di linea\n[generale]\nlunghezza percorso, 8000\n[linea]\npendenza, 0, 4\npendenza, 3000, -2\nfine\n");
    prova.programma.scrivi("importa/Roma_Firenze_77-.txt", "File del treno\n[generale]\nvelocita, 0, 90\nfine\n");
}

}  // namespace

// The child of the import trials: an import of a line the database holds (Sì to replacing it), killed
// by its own hand after the given number of statements from Importa, as the compile of the imported
// line reads the database.
TEST(RipresaArchivio, FiglioDelleProveDiImportazione)
{
    if (qEnvironmentVariable("PROVA_CRASH_CARTELLA").isEmpty())
        GTEST_SKIP() << "solo come processo figlio delle prove di crash";
    prova::ProgrammaInProva prova;
    const int tubo = avvia_figlio_contato(prova, editors::registra_editori_strutture);
    auto& contesto = prova.finestra->contesto();
    const auto scelta = editors::importazione::scegli_file_treno(contesto.archivio, contesto.dialoghi,
                                                                  QString::fromStdString(file(prova, "importa/Roma_Firenze_77-.txt").string()));
    ASSERT_TRUE(scelta && scelta->linea_da_sostituire);
    conta_letture = true;
    editors::importazione::esegui_importazione(contesto.archivio, contesto.stato, contesto.esportazione, contesto.dialoghi, *scelta);
    di_fine_e_attendi(tubo);
}

// A kill while an import that replaces a stored line is compiled: the next start leaves every
// scenario file of the line the database holds as a compile of the database writes it, those the
// compile rewrote under their names (the line file of the line it replaced) among them, although the
// rollback took the ids the note gave with it; no file of the train the database does not hold stays.
TEST(RipresaArchivio, UnImportazioneUccisaCheSostituivaUnaLineaLasciaIFileDellArchivio)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    scrivi_importazione(prova);
    const QByteArray linea_di_prima = prova.programma.leggi("Scenari sorgenti/Roma_Firenze_linea.txt");
    prova.finestra.reset();
    const FileTenuti prima = database_e_scenario(prova);
    int annullate_dopo_il_file_di_linea = 0;
    int tenute = 0;
    for (int letture = 1; letture <= 260; letture += 6) {
        SCOPED_TRACE("letture " + std::to_string(letture));
        prova.finestra.reset();
        prima.rimetti(prova);
        const char detto = figlio_ucciso(prova.programma.percorso(), false, 0, nome_figlio_importazione,
                                         {"PROVA_CRASH_LETTURE=" + std::to_string(letture)});
        // The compile had written the imported line file: at its name, or beside it while the import waited for its store.
        const bool riscritta = prova.programma.leggi("Scenari sorgenti/Roma_Firenze_linea.txt") != linea_di_prima
            || !file_che_iniziano(file(prova, "Scenari sorgenti"), QStringLiteral("Roma_Firenze_linea.txt.")).isEmpty();
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        auto treni = prova.finestra->archivio().interroga(QStringLiteral("SELECT n_treno FROM Treno ORDER BY n_treno"));
        ASSERT_TRUE(treni);
        if (treni->size() == 2) {  // the import kept, whole
            tenute += 1;
            EXPECT_EQ(detto, detto_fine);
            continue;
        }
        ASSERT_EQ(treni->size(), 1u);
        annullate_dopo_il_file_di_linea += riscritta;
        const std::vector<QByteArray> dopo = leggi_file_scenario(prova);
        const std::vector<QByteArray> attesi = file_come_li_scrive_l_archivio(prova);
        for (std::size_t i = 0; i < dopo.size(); ++i)
            EXPECT_EQ(dopo[i], attesi[i]) << file_scenario[i];
        for (const char* cartella : {"Scenari sorgenti", "Scenari"})
            EXPECT_EQ(file_che_iniziano(file(prova, cartella), QStringLiteral("Roma_Firenze_77")), QStringList{}) << cartella;
    }
    EXPECT_GT(annullate_dopo_il_file_di_linea, 2);  // the kills did land after the compile wrote the line file
    EXPECT_GT(tenute, 0);
}

namespace {

// ---- The author's files at the names a change would make ----

// Line 1 Alfa-Beta of 30000 m, with train 7 and its stations at 1000 and 29000; line 2 Delta-Epsilon, 20000 m,
// too short for them. The files of Alfa-Beta and train 7 written by a window's load.
void avvia_alfa_beta(prova::ProgrammaInProva& prova)
{
    const auto registra = [] {
        editors::registra_editori_linea();
        editors::registra_editori_treno();
    };
    ASSERT_TRUE(prova.avvia(registra));
    prova.finestra->show();
    db::Archivio& archivio = prova.finestra->archivio();
    for (const char* sql :
         {"INSERT INTO Linea (idlinea, linea_da, linea_a, lunghezza) VALUES (1, 'Alfa', 'Beta', 30000), (2, 'Delta', 'Epsilon', 20000)",
          "INSERT INTO Treno (idtreno, n_treno, idlinea, mezzo_di_trazione) VALUES (1, '7', 1, 'E444')",
          "INSERT INTO tabella_stazioni (id_treno, numero_oggetto, posizione_oggetto, var_1, option_1, option_4, option_6, "
          "Combocodicestazione, testo_1) VALUES (1, 200, 1000, 400, 1, 1, 1, 91, 'Alfa'), (1, 200, 29000, 400, 1, 1, 1, 91, 'Beta')"})
        ASSERT_TRUE(archivio.esegui(QString::fromLatin1(sql)));
    prova.finestra->ripristino().conferma_modifica();
    ASSERT_TRUE(prova.attendi_copie());
}

// The line and train the windows work on.
struct Scenario {
    std::int64_t idlinea;
    const char* da;
    const char* a;
    int lunghezza;
    std::int64_t idtreno;
    const char* treno;
};

void scenario_corrente(prova::ProgrammaInProva& prova, const Scenario& s)
{
    auto& stato = prova.finestra->stato();
    stato.idlinea = s.idlinea;
    stato.da = QString::fromLatin1(s.da);
    stato.a = QString::fromLatin1(s.a);
    stato.lunghezza = s.lunghezza;
    stato.idtreno = s.idtreno;
    stato.treno = QString::fromLatin1(s.treno);
}

void alfa_beta_7_corrente(prova::ProgrammaInProva& prova) { scenario_corrente(prova, {1, "Alfa", "Beta", 30000, 1, "7"}); }

// A line board beyond the line's end: the compile refuses the stored data, with any change and without.
const char* const cartello_oltre_la_fine = "INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1, var_2, var_3, "
                                           "var_4, var_5, var_6, var_7, var_8) VALUES (1, 905, 40000, 1, 1, 1, 1, 1, 1, 1, 1)";

// The steps of an author in a window the main bar opens; prima_del_clic runs just before the command's button.
struct Passi {
    prova::ProgrammaInProva& prova;
    QWidget* w = nullptr;
    void apri(const char* voce, const char* finestra)
    {
        auto* azione = prova.finestra->menuBar()->findChild<QAction*>(QLatin1String(voce));
        ASSERT_TRUE(azione) << voce;
        azione->trigger();
        QCoreApplication::processEvents();
        w = prova.finestra->contesto().navigazione->aperta(QLatin1String(finestra));
        ASSERT_TRUE(w) << finestra;
    }
    void scrivi(const char* nome, const char* testo)
    {
        auto* box = w->findChild<QLineEdit*>(QLatin1String(nome));
        ASSERT_TRUE(box) << nome;
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(testo));
    }
    void scegli(const char* nome, const char* testo)
    {
        auto* combo = w->findChild<QComboBox*>(QLatin1String(nome));
        ASSERT_TRUE(combo) << nome;
        const int indice = combo->findText(QString::fromLatin1(testo), Qt::MatchExactly);
        ASSERT_GE(indice, 0) << testo;
        combo->setCurrentIndex(indice - 1);
        QTest::keyClick(combo, Qt::Key_Down);
    }
    // The grid row of a train, clicked by its number.
    void riga_del_treno(const char* numero)
    {
        auto* griglia = w->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        ASSERT_TRUE(griglia);
        const QAbstractItemModel* m = griglia->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, 1).data().toString() != QLatin1String(numero))
                continue;
            const QRect riga = griglia->visualRect(m->index(r, 1));
            QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, riga.center());
            QCoreApplication::processEvents();
            return;
        }
        FAIL() << "nessuna riga del treno " << numero;
    }
    void clic(const char* nome, const std::function<void()>& prima_del_clic)
    {
        auto* b = w->findChild<QAbstractButton*>(QLatin1String(nome));
        ASSERT_TRUE(b) << nome;
        QCoreApplication::processEvents();
        if (prima_del_clic)
            prima_del_clic();
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

using PassiCaso = void (*)(prova::ProgrammaInProva&, const std::function<void()>&);

// A window the main bar opens, its boxes typed and its lists chosen, then its button.
using Voci = std::initializer_list<std::pair<const char*, const char*>>;
void nella_finestra(prova::ProgrammaInProva& prova, const std::function<void()>& prima, const char* voce, const char* finestra, Voci caselle,
                    Voci elenchi, const char* pulsante)
{
    Passi p{prova};
    ASSERT_NO_FATAL_FAILURE(p.apri(voce, finestra));
    for (const auto& [nome, testo] : caselle)
        ASSERT_NO_FATAL_FAILURE(p.scrivi(nome, testo));
    for (const auto& [nome, testo] : elenchi)
        ASSERT_NO_FATAL_FAILURE(p.scegli(nome, testo));
    p.clic(pulsante, prima);
}

void rinomina_in_gamma(prova::ProgrammaInProva& prova, const std::function<void()>& prima, const char* lunghezza)
{
    Passi p{prova};
    ASSERT_NO_FATAL_FAILURE(p.apri("menu_linea_dati_generali", "Form_linea"));
    ASSERT_NO_FATAL_FAILURE(p.scrivi("linea_da", "Gamma"));
    if (lunghezza) {
        ASSERT_NO_FATAL_FAILURE(p.scrivi("lunghezza", lunghezza));
    }
    p.clic("Command2", prima);
}

void treno_7_modificato(prova::ProgrammaInProva& prova, const std::function<void()>& prima, const char* numero, const char* linea)
{
    Passi p{prova};
    // Tabella Treni, as a new train's window shows it: the row of train 7 chosen, then changed.
    ASSERT_NO_FATAL_FAILURE(p.apri("menu_nuovo_treno", "Form_treno_modificato"));
    ASSERT_NO_FATAL_FAILURE(p.riga_del_treno("7"));
    if (numero) {
        ASSERT_NO_FATAL_FAILURE(p.scrivi("treno", numero));
    }
    if (linea) {
        ASSERT_NO_FATAL_FAILURE(p.scegli("Combolinea", linea));
    }
    p.clic("Command2", prima);
}

// The line and train files of an import of Kappa-Lambda, train 9, whose two stations stand too close for the compile.
void scrivi_importazione_kappa(const prova::ProgrammaInProva& prova)
{
    fs::create_directories(file(prova, "importa"));
    prova.programma.scrivi("importa/Kappa_Lambda_linea.txt", "File di linea\n[generale]\nlunghezza percorso, 5000\n[linea]\npendenza, 0, 5\nfine\n");
    prova.programma.scrivi("importa/Kappa_Lambda_9-.txt", "File del treno\n[generale]\nvetture, 6\n[oggetti]\n"
                                                          "stazione, 1000, 1, 500, 0, 1, 0, 3, 0, 1, 2, 1, 0, 60, 8, 15, 0, \"Kappa\"\n"
                                                          "stazione, 1100, 1, 500, 0, 1, 0, 3, 0, 1, 2, 1, 0, 60, 8, 15, 0, \"Lambda\"\nfine\n");
}

struct CasoDellAutore {
    const char* nome;
    const char* archivio;  // stored before the change, with it the data the compile refuses; nullptr: none
    bool rifiutata;        // the compile refuses the change; else it is kept unless a kill comes first
    PassiCaso passi;
    // Whether the database holds the change.
    const char* tenuta;  // a query of one row's count, n
    std::vector<const char*> nomi;  // the files the change would make: the author's own stand there
};

const std::vector<const char*> nomi_gamma = {"Scenari sorgenti/Gamma_Beta_linea.txt", "Scenari sorgenti/Gamma_Beta_7-.txt",
                                             "Scenari/Gamma_Beta_7.si3", "Scenari/Gamma_Beta_linea.da3", "Scenari/Gamma_Beta_7.da3"};
const std::vector<const char*> nomi_kappa = {"Scenari sorgenti/Kappa_Lambda_linea.txt", "Scenari sorgenti/Kappa_Lambda_9-.txt",
                                             "Scenari sorgenti/Kappa_Lambda_0-.txt",    "Scenari/Kappa_Lambda_linea.da3",
                                             "Scenari/Kappa_Lambda_9.si3",              "Scenari/Kappa_Lambda_0.si3"};

const CasoDellAutore casi_dell_autore[] = {
    {"Dati generali, lunghezza oltre le stazioni", nullptr, true,
     [](prova::ProgrammaInProva& p, const std::function<void()>& prima) { rinomina_in_gamma(p, prima, "10000"); },
     "SELECT count(*) AS n FROM Linea WHERE linea_da = 'Gamma'", nomi_gamma},
    {"Dati generali, archivio che non si compila", cartello_oltre_la_fine, true,
     [](prova::ProgrammaInProva& p, const std::function<void()>& prima) { rinomina_in_gamma(p, prima, nullptr); },
     "SELECT count(*) AS n FROM Linea WHERE linea_da = 'Gamma'", nomi_gamma},
    {"Tabella Treni, treno rinumerato", cartello_oltre_la_fine, true,
     [](prova::ProgrammaInProva& p, const std::function<void()>& prima) { treno_7_modificato(p, prima, "9", nullptr); },
     "SELECT count(*) AS n FROM Treno WHERE n_treno = '9'",
     {"Scenari sorgenti/Alfa_Beta_9-.txt", "Scenari/Alfa_Beta_9.si3", "Scenari/Alfa_Beta_9.da3"}},
    {"Tabella Treni, treno nuovo", cartello_oltre_la_fine, true,
     [](prova::ProgrammaInProva& p, const std::function<void()>& prima) {
         nella_finestra(p, prima, "menu_nuovo_treno", "Form_treno_modificato", {{"treno", "9"}}, {{"Combolinea", "Alfa-Beta"}, {"Combo1", "E444"}},
                        "Command1");
     },
     "SELECT count(*) AS n FROM Treno WHERE n_treno = '9'",
     {"Scenari sorgenti/Alfa_Beta_9-.txt", "Scenari/Alfa_Beta_9.si3", "Scenari/Alfa_Beta_9.da3"}},
    {"Tabella Treni, treno spostato su un'altra linea", nullptr, true,
     [](prova::ProgrammaInProva& p, const std::function<void()>& prima) { treno_7_modificato(p, prima, nullptr, "Delta-Epsilon"); },
     "SELECT count(*) AS n FROM Treno WHERE idlinea = 2",
     {"Scenari sorgenti/Delta_Epsilon_7-.txt", "Scenari/Delta_Epsilon_7.si3", "Scenari/Delta_Epsilon_7.da3"}},
    {"Importa scenario versione 2", nullptr, true,
     [](prova::ProgrammaInProva& p, const std::function<void()>& prima) {
         scrivi_importazione_kappa(p);
         const auto scelta = editors::importazione::analizza_percorso_treno(
             QString::fromStdString(file(p, "importa/Kappa_Lambda_9-.txt").string()));
         ASSERT_TRUE(scelta) << scelta.messaggio().toStdString();
         auto& contesto = p.finestra->contesto();
         if (prima)
             prima();
         editors::importazione::esegui_importazione(contesto.archivio, contesto.stato, contesto.esportazione, contesto.dialoghi, *scelta);
     },
     "SELECT count(*) AS n FROM Linea WHERE linea_da = 'Kappa'", nomi_kappa},
    {"Dati generali, rinomina tenuta", nullptr, false,
     [](prova::ProgrammaInProva& p, const std::function<void()>& prima) { rinomina_in_gamma(p, prima, nullptr); },
     "SELECT count(*) AS n FROM Linea WHERE linea_da = 'Gamma'", nomi_gamma},
    {"Nuova linea", nullptr, false,
     [](prova::ProgrammaInProva& p, const std::function<void()>& prima) {
         nella_finestra(p, prima, "menu_linea_nuova", "Form_linea", {{"linea_da", "Kappa"}, {"linea_a", "Lambda"}, {"lunghezza", "8000"}}, {},
                        "Command1");
     },
     "SELECT count(*) AS n FROM Linea WHERE linea_da = 'Kappa'", nomi_kappa},
};

QByteArray dell_autore(const char* nome) { return QByteArray("AUTORE ") + nome; }

// The author's own files at a case's names, as the author left them.
void scrivi_dell_autore(const prova::ProgrammaInProva& prova, const CasoDellAutore& c)
{
    for (const char* nome : c.nomi)
        prova.programma.scrivi(nome, dell_autore(nome));
}

void attesi_dell_autore(const prova::ProgrammaInProva& prova, const CasoDellAutore& c)
{
    for (const char* nome : c.nomi)
        EXPECT_EQ(prova.programma.leggi(nome), dell_autore(nome)) << nome;
}

// The program's own names of its files waiting beside theirs, in both folders.
QStringList provvisori(const prova::ProgrammaInProva& prova)
{
    QStringList trovati;
    for (const char* cartella : {"Scenari sorgenti", "Scenari"})
        for (const QString& nome : QDir(QString::fromStdString(file(prova, cartella).string())).entryList({QStringLiteral("*.scrittura")}, QDir::Files))
            trovati << nome;
    return trovati;
}

int conta(prova::ProgrammaInProva& prova, const char* sql)
{
    auto r = prova.finestra->archivio().interroga(QString::fromLatin1(sql));
    return r && !r->empty() ? static_cast<int>(r->front().intero(u"n")) : -1;
}

// The case's stored data, the line and train current, the author's files at its names.
void prepara_caso(prova::ProgrammaInProva& prova, const CasoDellAutore& c)
{
    if (c.archivio) {
        ASSERT_TRUE(prova.finestra->archivio().esegui(QString::fromLatin1(c.archivio)));
        prova.finestra->ripristino().conferma_modifica();
    }
    alfa_beta_7_corrente(prova);
    scrivi_dell_autore(prova, c);
}

}  // namespace

// A change the compile refuses, through the real windows, writes over no file at a name the database does not
// hold: the author's files at the names it would have made keep every byte, through the refusal and the next start,
// and nothing waits beside them.
TEST(RipresaArchivio, UnaModificaRifiutataNonScriveSuiFileDellAutore)
{
    for (const CasoDellAutore& c : casi_dell_autore) {
        if (!c.rifiutata)
            continue;
        SCOPED_TRACE(c.nome);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_alfa_beta(prova));
        ASSERT_NO_FATAL_FAILURE(prepara_caso(prova, c));
        prova.dialoghi = {};
        ASSERT_NO_FATAL_FAILURE(c.passi(prova, {}));
        ASSERT_FALSE(prova.dialoghi.messaggi.isEmpty());
        EXPECT_TRUE(prova.dialoghi.messaggi[0].endsWith(QStringLiteral(" L'ultima modifica sarà anullata.")))
            << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(conta(prova, c.tenuta), 0);
        attesi_dell_autore(prova, c);
        EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
        ASSERT_TRUE(prova.riavvia({}));
        attesi_dell_autore(prova, c);
        EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
    }
}

namespace {

const char* const nome_figlio_autore = "RipresaArchivio.FiglioDelleProveDellAutore";

// The files as they stand at the case's names.
std::vector<QByteArray> file_del_caso(const prova::ProgrammaInProva& prova, const CasoDellAutore& c)
{
    std::vector<QByteArray> contenuti;
    for (const char* nome : c.nomi)
        contenuti.push_back(prova.programma.leggi(nome));
    return contenuti;
}

// The stored line the change made or renamed current, with its first train, or none.
void linea_della_modifica_corrente(prova::ProgrammaInProva& prova)
{
    auto linea = prova.finestra->archivio().interroga(
        QStringLiteral("SELECT idlinea, linea_da, linea_a, lunghezza FROM Linea WHERE linea_da IN ('Gamma', 'Kappa')"));
    ASSERT_TRUE(linea && linea->size() == 1);
    auto& stato = prova.finestra->stato();
    stato.idlinea = linea->front().intero(u"idlinea");
    stato.da = linea->front().testo(u"linea_da");
    stato.a = linea->front().testo(u"linea_a");
    stato.lunghezza = static_cast<int>(linea->front().intero(u"lunghezza"));
    stato.nessun_treno();
    auto treno = prova.finestra->archivio().interroga(QStringLiteral("SELECT idtreno, n_treno FROM Treno WHERE idlinea = ? ORDER BY idtreno"),
                                                      {QVariant(static_cast<qint64>(stato.idlinea))});
    ASSERT_TRUE(treno);
    if (!treno->empty()) {
        stato.idtreno = treno->front().intero(u"idtreno");
        stato.treno = treno->front().testo(u"n_treno");
    }
}

// The statement whose start (or end, with PROVA_CRASH_DOPO) the child's kill waits for, in place of a count.
std::string istruzione_fatale;
bool dopo_l_istruzione = false;

}  // namespace

// The child of the trials of the author's files: a case's change through the real windows, killed by its own hand
// after the given number of statements from its click, or as the first statement PROVA_CRASH_ISTRUZIONE from it (the
// rollback of a refused change, the commit that stores a kept one) begins or, with PROVA_CRASH_DOPO, has ended.
TEST(RipresaArchivio, FiglioDelleProveDellAutore)
{
    if (qEnvironmentVariable("PROVA_CRASH_CARTELLA").isEmpty())
        GTEST_SKIP() << "solo come processo figlio delle prove di crash";
    const CasoDellAutore& c = casi_dell_autore[qEnvironmentVariableIntValue("PROVA_CRASH_CASO")];
    prova::ProgrammaInProva prova;
    const int tubo = avvia_figlio_contato(prova, [] {
        editors::registra_editori_linea();
        editors::registra_editori_treno();
    });
    alfa_beta_7_corrente(prova);
    istruzione_fatale = qEnvironmentVariable("PROVA_CRASH_ISTRUZIONE").toStdString();
    dopo_l_istruzione = qEnvironmentVariableIntValue("PROVA_CRASH_DOPO") != 0;
    if (!istruzione_fatale.empty())
        sqlite3_trace_v2(
            prova.finestra->archivio().handle(), SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE,
            [](unsigned tipo, void*, void* istruzione, void*) {
                if (conta_letture && (tipo == SQLITE_TRACE_PROFILE) == dopo_l_istruzione
                    && sqlite3_sql(static_cast<sqlite3_stmt*>(istruzione)) == istruzione_fatale)
                    ::kill(::getpid(), SIGKILL);
                return 0;
            },
            nullptr);
    c.passi(prova, [] { conta_letture = true; });
    di_fine_e_attendi(tubo);
}

// A kill before a change is stored, through the real windows, the author's files at the names it would have made:
// at the next start they hold every byte they held, and nothing the change wrote beside them is left, whether the
// change was to be refused or kept.
TEST(RipresaArchivio, UnaModificaUccisaPrimaDelSalvataggioNonScriveSuiFileDellAutore)
{
    for (std::size_t i = 0; i < std::size(casi_dell_autore); ++i) {
        const CasoDellAutore& c = casi_dell_autore[i];
        SCOPED_TRACE(c.nome);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_alfa_beta(prova));
        ASSERT_NO_FATAL_FAILURE(prepara_caso(prova, c));
        prova.finestra.reset();
        std::vector<const char*> tenuti = archivio_e_copie;
        tenuti.insert(tenuti.end(), c.nomi.begin(), c.nomi.end());
        const FileTenuti prima(prova, tenuti, {"database.mdb-journal", "scenario_da_ricostruire.txt"});
        // A refused change reads the database in some 150 statements from its click, its rebuild included; a new line
        // in 15. Then the kill as the change is decided, every file it wrote waiting: as its rollback or its commit begins.
        const std::string caso = "PROVA_CRASH_CASO=" + std::to_string(i);
        std::vector<std::vector<std::string>> uccisioni;
        for (int letture = 1; letture <= (c.rifiutata ? 150 : 20); letture += c.rifiutata ? 15 : 2)
            uccisioni.push_back({caso, "PROVA_CRASH_LETTURE=" + std::to_string(letture)});
        uccisioni.push_back({caso, "PROVA_CRASH_LETTURE=1000000", std::string("PROVA_CRASH_ISTRUZIONE=") + (c.rifiutata ? "ROLLBACK" : "COMMIT")});
        int in_attesa = 0;  // kills that left the change's files beside their names
        for (const std::vector<std::string>& uccisione : uccisioni) {
            SCOPED_TRACE(uccisione.back());
            prova.finestra.reset();
            prima.rimetti(prova);
            figlio_ucciso(prova.programma.percorso(), false, 0, nome_figlio_autore, uccisione);
            in_attesa += !provvisori(prova).isEmpty();
            ASSERT_TRUE(prova.riavvia({}));
            EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
            if (conta(prova, c.tenuta) == 0) {
                attesi_dell_autore(prova, c);
            } else {
                EXPECT_FALSE(c.rifiutata);
            }
        }
        EXPECT_GT(in_attesa, 0);  // the kills did land while the change's files waited beside their names
    }
}

namespace {

// The case's change made by a child killed just after it is stored, its files waiting beside their names.
void uccisa_dopo_il_salvataggio(prova::ProgrammaInProva& prova, const CasoDellAutore& c)
{
    ASSERT_NO_FATAL_FAILURE(avvia_alfa_beta(prova));
    ASSERT_NO_FATAL_FAILURE(prepara_caso(prova, c));
    prova.finestra.reset();
    figlio_ucciso(prova.programma.percorso(), false, 0, nome_figlio_autore,
                  {"PROVA_CRASH_LETTURE=1000000", "PROVA_CRASH_CASO=" + std::to_string(&c - casi_dell_autore), "PROVA_CRASH_ISTRUZIONE=COMMIT",
                   "PROVA_CRASH_DOPO=1"});
}

}  // namespace

// A kill just after a change is stored, before its files are at their names: the next start finds at the names the
// database now holds the bytes a fresh compile writes, the author's files there replaced as a stored line or train
// replaces them, and nothing left beside them.
TEST(RipresaArchivio, UnaModificaUccisaDopoIlSalvataggioLasciaIFileDiUnaCompilazione)
{
    for (const CasoDellAutore& c : casi_dell_autore) {
        if (c.rifiutata)
            continue;
        SCOPED_TRACE(c.nome);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(uccisa_dopo_il_salvataggio(prova, c));
        EXPECT_FALSE(provvisori(prova).isEmpty());  // killed while the files waited
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(conta(prova, c.tenuta), 1);
        EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
        const std::vector<QByteArray> trovati = file_del_caso(prova, c);
        ASSERT_NO_FATAL_FAILURE(linea_della_modifica_corrente(prova));
        EXPECT_TRUE(prova.finestra->contesto().esportazione.crea_linea_txt());
        const std::vector<QByteArray> compilati = file_del_caso(prova, c);
        int riscritti = 0;
        for (std::size_t k = 0; k < c.nomi.size(); ++k) {
            EXPECT_EQ(trovati[k], compilati[k]) << c.nomi[k];
            riscritti += compilati[k] != dell_autore(c.nomi[k]);
        }
        EXPECT_GE(riscritti, 4);  // the line's files and its train's
    }
}

namespace {

// A folder on a file system with little room, as a small one mounted there: a write that would take a file of the
// folder past the given bytes writes up to them, then fails as a full disk fails it. Empty: every write as it comes.
// cartella_piena is the start of the paths on it: a folder with its final separator, or one file's path and the names
// beside it that begin with it.
std::string cartella_piena;
off_t byte_di_spazio = 0;
// With the room shared, byte_di_spazio is the room left on the whole file system, taken by every write into it: a first
// large file may fit where a later small one does not.
bool spazio_comune = false;
// The start of the paths whose first write kills the process, as a crash or a power cut does; empty: none.
std::string uccidi_scrivendo;

// The files a compile of the case's names writes now, from the database, through a window's load of the stored line the
// change made current: what stood at the names is read first, and the compile's bytes are what a fresh compile writes.
std::vector<QByteArray> compilati_del_caso(prova::ProgrammaInProva& prova, const CasoDellAutore& c)
{
    linea_della_modifica_corrente(prova);
    EXPECT_TRUE(prova.finestra->contesto().esportazione.crea_linea_txt());
    return file_del_caso(prova, c);
}

const CasoDellAutore& caso_dell_autore(const char* nome)
{
    for (const CasoDellAutore& c : casi_dell_autore)
        if (std::string_view(c.nome) == nome)
            return c;
    std::abort();
}

// A start that finds nothing left to do: nothing told, nothing beside the files, no note left.
void avvio_senza_resti(prova::ProgrammaInProva& prova)
{
    prova.dialoghi = {};
    ASSERT_TRUE(prova.riavvia({}));
    EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
    EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
    EXPECT_FALSE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
}

// The folder of the case's files taken away (renamed) as the statement of the decision begins (COMMIT, ROLLBACK), while
// the change's files wait beside their names; put back by rimetti.
struct CartellaVia {
    fs::path cartella;
    fs::path via;
    std::string istruzione;
    bool tolta = false;
    void rimetti()
    {
        if (tolta)
            fs::rename(via, cartella);
        tolta = false;
    }
};
CartellaVia* cartella_da_togliere = nullptr;

}  // namespace

// A stored change whose built file cannot be put at its name (a folder stands there) is told as that file not written,
// never as done, and stays noted for the next start; a read-only built file at one of its names ends the compile with
// its whole path before the change is stored, and keeps its bytes. The change is stored, its sources at their names; the
// message names the files not written, and every other file of the change is at its name as a fresh compile writes it.
TEST(RipresaArchivio, UnFileCheNonVaAlSuoPostoSiDiceNonScritto)
{
    struct Caso {
        const char* nome;
        bool cartella;      // a folder at the name, else a read-only file of the author's
        const char* detto;  // before the file's whole path
        std::vector<const char*> non_scritti;
    };
    const Caso casi[] = {
        {"una cartella al nome", true, "Impossibile scrivere il file ", {"Scenari/Gamma_Beta_7.si3"}},
        {"un file di sola lettura", false, "Il file è di sola lettura: ", {"Scenari/Gamma_Beta_7.si3", "Scenari/Gamma_Beta_7.da3"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_alfa_beta(prova));
        alfa_beta_7_corrente(prova);
        const fs::path si3 = file(prova, "Scenari/Gamma_Beta_7.si3");
        if (c.cartella) {
            ASSERT_TRUE(fs::create_directory(si3));
        } else {
            prova.programma.scrivi("Scenari/Gamma_Beta_7.si3", "AUTORE");
            fs::permissions(si3, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        prova.dialoghi = {};
        ASSERT_NO_FATAL_FAILURE(rinomina_in_gamma(prova, {}, nullptr));
        ASSERT_EQ(prova.dialoghi.messaggi.size(), 1u) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        const QString& detto = prova.dialoghi.messaggi[0];
        EXPECT_TRUE(detto.startsWith(QString::fromUtf8(c.detto) + QString::fromStdString(si3.string()) + QStringLiteral("\r\n")))
            << detto.toStdString();
        QStringList elenco;
        for (const char* nome : c.non_scritti)
            elenco << QString::fromStdString(file(prova, nome).string());
        EXPECT_TRUE(detto.endsWith(QStringLiteral("\r\nLa modifica è stata salvata nell'archivio e i file dello scenario sono stati scritti, tranne ")
                                   + (elenco.size() == 1 ? QStringLiteral("questo:") : QStringLiteral("questi:")) + QStringLiteral("\r\n")
                                   + elenco.join(QStringLiteral("\r\n"))))
            << detto.toStdString();
        EXPECT_EQ(conta(prova, "SELECT count(*) AS n FROM Linea WHERE linea_da = 'Gamma'"), 1);
        EXPECT_TRUE(prova.programma.leggi("Scenari sorgenti/Gamma_Beta_linea.txt").contains("lunghezza percorso"));
        if (!c.cartella) {
            EXPECT_EQ(prova.programma.leggi("Scenari/Gamma_Beta_7.si3"), QByteArray("AUTORE"));
        }
        EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
        EXPECT_TRUE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
        // The files the message does not name are at their names, as a fresh compile writes them; once what stood in
        // the way is gone, the next start writes the others too.
        const CasoDellAutore& gamma = caso_dell_autore("Dati generali, rinomina tenuta");
        const std::vector<QByteArray> trovati = file_del_caso(prova, gamma);
        if (c.cartella)
            fs::remove(si3);
        else
            fs::permissions(si3, fs::perms::owner_write, fs::perm_options::add);
        ASSERT_NO_FATAL_FAILURE(avvio_senza_resti(prova));
        const std::vector<QByteArray> dopo_l_avvio = file_del_caso(prova, gamma);
        const std::vector<QByteArray> compilati = compilati_del_caso(prova, gamma);
        for (std::size_t k = 0; k < gamma.nomi.size(); ++k) {
            EXPECT_EQ(dopo_l_avvio[k], compilati[k]) << gamma.nomi[k];
            const bool detto_non_scritto = std::any_of(c.non_scritti.begin(), c.non_scritti.end(),
                                                       [&](const char* n) { return std::string_view(n) == gamma.nomi[k]; });
            if (!detto_non_scritto) {
                EXPECT_EQ(trovati[k], compilati[k]) << gamma.nomi[k];
            }
        }
    }
}


namespace {

// The path of the file fd writes, empty when it has none.
std::string_view percorso_di(int fd, char (&nome)[4096])
{
    const std::string descrittore = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t lungo = ::readlink(descrittore.c_str(), nome, sizeof nome);
    return lungo > 0 ? std::string_view(nome, static_cast<std::size_t>(lungo)) : std::string_view();
}

// A write of quanti bytes at dove into fd as the full disk takes it; vera writes the bytes it is given the number of.
template <typename Scrivi>
ssize_t scrivi_sul_disco(int fd, size_t quanti, off_t dove, const Scrivi& vera)
{
    if (quanti > 0 && (!cartella_piena.empty() || !uccidi_scrivendo.empty())) {
        char nome[4096];
        const std::string_view percorso = percorso_di(fd, nome);
        if (!uccidi_scrivendo.empty() && percorso.starts_with(uccidi_scrivendo))
            ::kill(::getpid(), SIGKILL);
        const bool su_di_esso = !cartella_piena.empty() && percorso.starts_with(cartella_piena);
        if (su_di_esso && spazio_comune) {
            if (byte_di_spazio <= 0) {
                errno = ENOSPC;
                return -1;
            }
            const ssize_t scritti = vera(std::min(quanti, static_cast<size_t>(byte_di_spazio)));
            byte_di_spazio -= std::max<ssize_t>(scritti, 0);
            return scritti;
        }
        if (su_di_esso && dove >= 0 && dove + static_cast<off_t>(quanti) > byte_di_spazio) {
            if (dove >= byte_di_spazio) {
                errno = ENOSPC;
                return -1;
            }
            quanti = static_cast<size_t>(byte_di_spazio - dove);
        }
    }
    return vera(quanti);
}

}  // namespace

extern "C" ssize_t write(int fd, const void* byte, size_t quanti)
{
    using Scrivi = ssize_t (*)(int, const void*, size_t);
    static const Scrivi vera = reinterpret_cast<Scrivi>(::dlsym(RTLD_NEXT, "write"));
    return scrivi_sul_disco(fd, quanti, ::lseek(fd, 0, SEEK_CUR), [&](size_t n) { return vera(fd, byte, n); });
}

// The writes at a place of their own (the engine's, and those of the file the work of a replaced database goes to).
extern "C" ssize_t pwrite(int fd, const void* byte, size_t quanti, off_t dove)
{
    using Scrivi = ssize_t (*)(int, const void*, size_t, off_t);
    static const Scrivi vera = reinterpret_cast<Scrivi>(::dlsym(RTLD_NEXT, "pwrite"));
    return scrivi_sul_disco(fd, quanti, dove, [&](size_t n) { return vera(fd, byte, n, dove); });
}

extern "C" ssize_t pwrite64(int fd, const void* byte, size_t quanti, off64_t dove)
{
    using Scrivi = ssize_t (*)(int, const void*, size_t, off64_t);
    static const Scrivi vera = reinterpret_cast<Scrivi>(::dlsym(RTLD_NEXT, "pwrite64"));
    return scrivi_sul_disco(fd, quanti, static_cast<off_t>(dove), [&](size_t n) { return vera(fd, byte, n, dove); });
}

// A stored change whose built files do not fit on the disk, then starts on that full disk: the start's rebuild writes them
// beside their names as the change did, so that a file it cannot write whole leaves its name holding the author's bytes,
// nothing is left beside it, and it is told and stays noted; once the disk has room the next start writes every file the
// database holds as a fresh compile does.
TEST(RipresaArchivio, SuUnDiscoPienoLAvvioNonLasciaUnFileTroncatoAlSuoNome)
{
    const CasoDellAutore& c = caso_dell_autore("Dati generali, rinomina tenuta");
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_alfa_beta(prova));
    ASSERT_NO_FATAL_FAILURE(prepara_caso(prova, c));
    // Room for the source files and the smaller built files, not for the track file of 30 km (592016 bytes).
    cartella_piena = file(prova, "Scenari").string() + "/";
    byte_di_spazio = 100 * 1024;
    prova.dialoghi = {};
    ASSERT_NO_FATAL_FAILURE(rinomina_in_gamma(prova, {}, nullptr));
    ASSERT_FALSE(prova.dialoghi.messaggi.isEmpty());
    EXPECT_TRUE(prova.dialoghi.messaggi[0].startsWith(QStringLiteral("Impossibile scrivere il file ") +
                                                      QString::fromStdString(file(prova, "Scenari/Gamma_Beta_linea.da3").string())))
        << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(prova, c.tenuta), 1);
    for (int avvio = 0; avvio < 2; ++avvio) {
        SCOPED_TRACE("avvio sul disco pieno " + std::to_string(avvio));
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        for (const char* nome : {"Scenari/Gamma_Beta_linea.da3", "Scenari/Gamma_Beta_7.si3", "Scenari/Gamma_Beta_7.da3"})
            EXPECT_EQ(prova.programma.leggi(nome), dell_autore(nome)) << nome;
        EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
        ASSERT_EQ(prova.dialoghi.messaggi.size(), 1) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(prova.dialoghi.messaggi[0].startsWith(QStringLiteral("I file dello scenario 'Gamma_Beta_7' non erano stati scritti")))
            << prova.dialoghi.messaggi[0].toStdString();
        EXPECT_TRUE(prova.dialoghi.messaggi[0].contains(QStringLiteral("Impossibile scrivere il file ")))
            << prova.dialoghi.messaggi[0].toStdString();
        EXPECT_TRUE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
    }
    cartella_piena.clear();
    prova.dialoghi = {};
    ASSERT_TRUE(prova.riavvia({}));
    EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
    EXPECT_FALSE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
    EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
    const std::vector<QByteArray> trovati = file_del_caso(prova, c);
    const std::vector<QByteArray> compilati = compilati_del_caso(prova, c);
    for (std::size_t k = 0; k < c.nomi.size(); ++k) {
        EXPECT_EQ(trovati[k], compilati[k]) << c.nomi[k];
        EXPECT_NE(compilati[k], dell_autore(c.nomi[k])) << c.nomi[k];
    }
}

// A change's files waiting beside their names while their folder is taken away, as the change is stored or, refused,
// its files are taken away: what the program wrote there stays noted, so that the start after the folder is back takes
// it away; the names the database does not hold keep the author's bytes, and those it holds get a fresh compile's.
TEST(RipresaArchivio, UnFileMessoDaParteConLaCartellaViaSiTogliePoi)
{
    const struct {
        const char* caso;
        const char* cartella;
        const char* istruzione;
    } casi[] = {
        {"Dati generali, rinomina tenuta", "Scenari", "COMMIT"},
        {"Dati generali, lunghezza oltre le stazioni", "Scenari sorgenti", "ROLLBACK"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string(k.caso) + ", " + k.cartella + " via");
        const CasoDellAutore& c = caso_dell_autore(k.caso);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_alfa_beta(prova));
        ASSERT_NO_FATAL_FAILURE(prepara_caso(prova, c));
        CartellaVia via{file(prova, k.cartella), file(prova, "cartella via"), k.istruzione};
        cartella_da_togliere = &via;
        sqlite3_trace_v2(
            prova.finestra->archivio().handle(), SQLITE_TRACE_STMT,
            [](unsigned, void*, void* istruzione, void*) {
                CartellaVia* v = cartella_da_togliere;
                if (v && !v->tolta && sqlite3_sql(static_cast<sqlite3_stmt*>(istruzione)) == v->istruzione) {
                    fs::rename(v->cartella, v->via);
                    v->tolta = true;
                }
                return 0;
            },
            nullptr);
        ASSERT_NO_FATAL_FAILURE(c.passi(prova, {}));
        sqlite3_trace_v2(prova.finestra->archivio().handle(), 0, nullptr, nullptr);
        cartella_da_togliere = nullptr;
        ASSERT_TRUE(via.tolta);
        via.rimetti();
        EXPECT_FALSE(provvisori(prova).isEmpty());  // what waited was still there with its folder
        EXPECT_EQ(conta(prova, c.tenuta), c.rifiutata ? 0 : 1);
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
        EXPECT_FALSE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
        if (c.rifiutata) {
            attesi_dell_autore(prova, c);
        } else {
            const std::vector<QByteArray> trovati = file_del_caso(prova, c);
            const std::vector<QByteArray> compilati = compilati_del_caso(prova, c);
            for (std::size_t n = 0; n < c.nomi.size(); ++n)
                EXPECT_EQ(trovati[n], compilati[n]) << c.nomi[n];
        }
    }
}

namespace {

const std::vector<const char*> nomi_alfa = {"Scenari sorgenti/Alfa_Beta_linea.txt", "Scenari sorgenti/Alfa_Beta_7-.txt",
                                            "Scenari/Alfa_Beta_7.si3", "Scenari/Alfa_Beta_linea.da3", "Scenari/Alfa_Beta_7.da3"};

QByteArray di_prima(const char* nome) { return QByteArray("PRIMA ") + nome; }

// The injected full disk ends with the scope, whatever ends it.
struct DiscoPieno {
    // Each file of the folder up to byte, or, shared, byte for them all.
    enum class Spazio : std::uint8_t { per_file, comune };
    DiscoPieno(const fs::path& cartella, off_t byte, Spazio spazio = Spazio::per_file) : DiscoPieno(cartella.string() + "/", byte, spazio) {}
    // One file, and the names beside it that begin with its own, that cannot be written at all.
    explicit DiscoPieno(const fs::path& file) : DiscoPieno(file.string(), 0, Spazio::per_file) {}
    DiscoPieno(std::string inizio, off_t byte, Spazio spazio)
    {
        cartella_piena = std::move(inizio);
        byte_di_spazio = byte;
        spazio_comune = spazio == Spazio::comune;
    }
    ~DiscoPieno()
    {
        cartella_piena.clear();
        spazio_comune = false;
    }
    DiscoPieno(const DiscoPieno&) = delete;
    DiscoPieno& operator=(const DiscoPieno&) = delete;
};

// The files of Alfa-Beta, train 7, as a fresh compile of what the database holds writes them.
std::vector<QByteArray> compilati_alfa(prova::ProgrammaInProva& prova)
{
    alfa_beta_7_corrente(prova);
    EXPECT_TRUE(prova.finestra->contesto().esportazione.crea_linea_txt());
    std::vector<QByteArray> contenuti;
    for (const char* nome : nomi_alfa)
        contenuti.push_back(prova.programma.leggi(nome));
    return contenuti;
}

// The files of Alfa-Beta, train 7, are those a fresh compile of the database writes, none as it was before.
void alfa_riscritta_dall_archivio(prova::ProgrammaInProva& prova)
{
    std::vector<QByteArray> trovati;
    for (const char* nome : nomi_alfa)
        trovati.push_back(prova.programma.leggi(nome));
    const std::vector<QByteArray> compilati = compilati_alfa(prova);
    for (std::size_t n = 0; n < nomi_alfa.size(); ++n) {
        EXPECT_EQ(trovati[n], compilati[n]) << nomi_alfa[n];
        EXPECT_NE(compilati[n], di_prima(nomi_alfa[n])) << nomi_alfa[n];
    }
}

// Train 9 stored on Delta-Epsilon, and the current scenario.
void delta_epsilon_9_corrente(prova::ProgrammaInProva& prova)
{
    ASSERT_TRUE(prova.finestra->archivio().esegui(
        QStringLiteral("INSERT INTO Treno (idtreno, n_treno, idlinea, mezzo_di_trazione) VALUES (2, '9', 2, 'E444')")));
    prova.finestra->ripristino().conferma_modifica();
    scenario_corrente(prova, {2, "Delta", "Epsilon", 20000, 2, "9"});
}

}  // namespace

// A change the compile refuses on a disk too full for the rebuild's track file: the rebuild from the database writes its
// files beside their names and puts them there once compiled, so that the file it cannot write whole leaves its name
// holding what it held, nothing is left beside it, and it is told by name and stays noted; the starts on that full disk
// leave it so, and once the disk has room the next start writes every file the database holds as a fresh compile does.
TEST(RipresaArchivio, SuUnDiscoPienoIlRifiutoNonLasciaUnFileTroncatoAlSuoNome)
{
    // The refusals whose rebuild compiles Alfa-Beta, train 7, from the database (an import's takes its line with it).
    for (const char* nome_caso : {"Dati generali, lunghezza oltre le stazioni", "Tabella Treni, treno spostato su un'altra linea"}) {
        const CasoDellAutore& c = caso_dell_autore(nome_caso);
        SCOPED_TRACE(c.nome);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_alfa_beta(prova));
        ASSERT_NO_FATAL_FAILURE(prepara_caso(prova, c));
        for (const char* nome : nomi_alfa)
            prova.programma.scrivi(nome, di_prima(nome));
        const fs::path traccia = file(prova, "Scenari/Alfa_Beta_linea.da3");
        std::optional<DiscoPieno> pieno;
        pieno.emplace(file(prova, "Scenari"), 100 * 1024);
        prova.dialoghi = {};
        ASSERT_NO_FATAL_FAILURE(c.passi(prova, {}));
        ASSERT_EQ(prova.dialoghi.messaggi.size(), 2) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(prova.dialoghi.messaggi[0].endsWith(QStringLiteral(" L'ultima modifica sarà anullata.")))
            << prova.dialoghi.messaggi[0].toStdString();
        const QString& detto = prova.dialoghi.messaggi[1];
        EXPECT_TRUE(detto.startsWith(QStringLiteral("Impossibile scrivere il file ") + QString::fromStdString(traccia.string())))
            << detto.toStdString();
        EXPECT_TRUE(detto.contains(QStringLiteral("\r\nL'ultima modifica è stata annullata e i file dello scenario sono stati riscritti, tranne ")))
            << detto.toStdString();
        EXPECT_TRUE(detto.contains(QStringLiteral(":\r\n") + QString::fromStdString(traccia.string()))) << detto.toStdString();
        EXPECT_EQ(conta(prova, c.tenuta), 0);
        const auto letti = [&] {
            std::vector<QByteArray> trovati;
            for (const char* nome : nomi_alfa)
                trovati.push_back(prova.programma.leggi(nome));
            return trovati;
        };
        const auto sul_disco_pieno = [&] {
            EXPECT_EQ(prova.programma.leggi("Scenari/Alfa_Beta_linea.da3"), di_prima("Scenari/Alfa_Beta_linea.da3"));
            EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
            EXPECT_TRUE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
            attesi_dell_autore(prova, c);
        };
        sul_disco_pieno();
        const std::vector<QByteArray> riscritti = letti();
        for (int avvio = 0; avvio < 2; ++avvio) {
            SCOPED_TRACE("avvio sul disco pieno " + std::to_string(avvio));
            prova.dialoghi = {};
            ASSERT_TRUE(prova.riavvia({}));
            // Told with the other scenarios the refused compile named, whose track files do not fit either.
            const QString detti = prova.dialoghi.messaggi.join(QLatin1Char('|'));
            EXPECT_TRUE(detti.contains(QStringLiteral("Impossibile scrivere il file ") + QString::fromStdString(traccia.string())))
                << detti.toStdString();
            sul_disco_pieno();
            // What the rebuild wrote whole it writes again, whole.
            EXPECT_EQ(letti(), riscritti);
        }
        pieno.reset();
        ASSERT_NO_FATAL_FAILURE(avvio_senza_resti(prova));
        attesi_dell_autore(prova, c);
        alfa_riscritta_dall_archivio(prova);
    }
}

// A window's load on a disk too full for some of its files: its compile writes beside the names and puts there only what
// it wrote whole, so that a file it could not write keeps the bytes it held and nothing is left beside it; the box names,
// of every file of the scenario, those rewritten and those left as they were, and says nothing of files not written when
// some were; they stay noted; a start on that full disk leaves them so, and once the disk has room the next start writes
// every file as a fresh compile does.
TEST(RipresaArchivio, SuUnDiscoPienoIlCaricamentoNonLasciaUnFileTroncatoAlSuoNome)
{
    // The files in the order the compile writes them.
    const std::vector<const char*> in_ordine = {"Scenari sorgenti/Alfa_Beta_linea.txt", "Scenari sorgenti/Alfa_Beta_7-.txt",
                                                "Scenari/Alfa_Beta_linea.da3", "Scenari/Alfa_Beta_7.si3", "Scenari/Alfa_Beta_7.da3"};
    const struct {
        const char* nome;
        off_t byte;
        DiscoPieno::Spazio spazio;
        std::size_t riscritti;  // the first ones of in_ordine: the sources, and the track file of 30 km (592016 bytes) where it fits
    } casi[] = {
        {"100 KB per file", 100 * 1024, DiscoPieno::Spazio::per_file, 2},
        {"40 KB in tutto", 40 * 1024, DiscoPieno::Spazio::comune, 2},
        {"posto per il file della linea, non per quelli del treno", 600 * 1024, DiscoPieno::Spazio::comune, 3},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_alfa_beta(prova));
        for (const char* nome : nomi_alfa)
            prova.programma.scrivi(nome, di_prima(nome));
        const auto percorso = [&](const char* nome) { return QString::fromStdString(file(prova, nome).string()); };
        QStringList riscritti;
        QStringList com_erano;
        for (std::size_t n = 0; n < in_ordine.size(); ++n)
            (n < k.riscritti ? riscritti : com_erano) << percorso(in_ordine[n]);
        const auto come_detto = [&] {
            for (std::size_t n = 0; n < in_ordine.size(); ++n) {
                if (n < k.riscritti) {
                    EXPECT_NE(prova.programma.leggi(in_ordine[n]), di_prima(in_ordine[n])) << in_ordine[n];
                } else {
                    EXPECT_EQ(prova.programma.leggi(in_ordine[n]), di_prima(in_ordine[n])) << in_ordine[n];
                }
            }
            EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
            EXPECT_TRUE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
        };
        std::optional<DiscoPieno> pieno;
        pieno.emplace(file(prova, "Scenari"), k.byte, k.spazio);
        alfa_beta_7_corrente(prova);
        prova.dialoghi = {};
        Passi p{prova};
        ASSERT_NO_FATAL_FAILURE(p.apri("menu_velocita", "Form_velocita_limite"));
        EXPECT_EQ(prova.dialoghi.messaggi,
                  QStringList{QStringLiteral("Impossibile scrivere il file ") + com_erano.front()
                              + QStringLiteral("\r\nL'archivio non è cambiato; sono stati riscritti questi file dello scenario:\r\n")
                              + riscritti.join(QStringLiteral("\r\n")) + QStringLiteral("\r\ne sono rimasti com'erano questi:\r\n")
                              + com_erano.join(QStringLiteral("\r\n"))});
        come_detto();
        // The start finds the disk as full as the load did.
        pieno.emplace(file(prova, "Scenari"), k.byte, k.spazio);
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        const QString detti = prova.dialoghi.messaggi.join(QLatin1Char('|'));
        EXPECT_TRUE(detti.contains(QStringLiteral("Impossibile scrivere il file ") + com_erano.front())) << detti.toStdString();
        come_detto();
        pieno.reset();
        ASSERT_NO_FATAL_FAILURE(avvio_senza_resti(prova));
        alfa_riscritta_dall_archivio(prova);
    }
}

// A window's load whose note cannot be written (the program folder's disk full, the scenario folders with room) writes
// nothing at the compile's names nor beside them, and says so as a full disk's box does, naming the note; the views
// still draw the line the database holds; a start with room then finds nothing to do and nothing left.
TEST(RipresaArchivio, UnaCompilazioneCheNonScriveLaSuaNotaNonScriveIFileDelloScenario)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_alfa_beta(prova));
    for (const char* nome : nomi_alfa)
        prova.programma.scrivi(nome, di_prima(nome));
    // The line lengthened while the program was closed.
    ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("UPDATE Linea SET lunghezza = 31000 WHERE idlinea = 1")));
    prova.finestra->ripristino().conferma_modifica();
    const auto come_prima = [&] {
        for (const char* nome : nomi_alfa)
            EXPECT_EQ(prova.programma.leggi(nome), di_prima(nome)) << nome;
        EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
    };
    const fs::path nota = file(prova, "scenario_da_ricostruire.txt");
    std::optional<DiscoPieno> pieno;
    pieno.emplace(nota);
    alfa_beta_7_corrente(prova);
    prova.finestra->stato().lunghezza = 31000;
    prova.dialoghi = {};
    Passi p{prova};
    ASSERT_NO_FATAL_FAILURE(p.apri("menu_velocita", "Form_velocita_limite"));
    EXPECT_EQ(prova.dialoghi.messaggi, QStringList{QStringLiteral("Impossibile scrivere il file ") + QString::fromStdString(nota.string())
                                                   + QStringLiteral("\r\nNon è stato possibile scrivere i file dello scenario; l'archivio non è cambiato.")});
    come_prima();
    EXPECT_FALSE(fs::exists(nota));
    EXPECT_EQ(prova.finestra->modello().dati_scenario.lunghezza_percorso, 31000);
    // A change stored meanwhile is told stored, its files not written.
    prova.dialoghi = {};
    ASSERT_NO_FATAL_FAILURE(p.clic("Nuovo", {}));
    ASSERT_NO_FATAL_FAILURE(p.scrivi("var_1", "60"));
    ASSERT_NO_FATAL_FAILURE(p.clic("Salva", {}));
    EXPECT_EQ(prova.dialoghi.messaggi, QStringList{QStringLiteral("Impossibile scrivere il file ") + QString::fromStdString(nota.string())
                                                   + QStringLiteral("\r\nLa modifica è stata salvata nell'archivio, ma i file dello scenario non sono stati scritti.")});
    EXPECT_EQ(oggetti_di_codice(prova, 317), 1);
    come_prima();
    EXPECT_FALSE(fs::exists(nota));
    prova.finestra.reset();
    pieno.reset();
    ASSERT_NO_FATAL_FAILURE(avvio_senza_resti(prova));
    come_prima();
}

// A stored change with a whole folder of its files not there (a file at its name, or nothing): the box names the files
// not written, as they are those of that folder, where the others are at their names; with the source folder not there
// none was written, and the box says so. Once the folder is back the next start writes every file the database holds as
// a fresh compile does.
TEST(RipresaArchivio, ConUnaCartellaViaSiNominanoIFileNonScritti)
{
    const struct {
        const char* nome;
        const char* cartella;
        bool file_al_nome;   // a file at the folder's name, else nothing
        const char* detto;   // before the folder's whole path
        bool nominati;       // the built files named as not written
    } casi[] = {
        {"Scenari è un file", "Scenari", true, "La cartella di destinazione degli scenari non esiste: ", true},
        {"Scenari non c'è", "Scenari", false, "La cartella di destinazione degli scenari non esiste: ", true},
        {"Scenari sorgenti non c'è", "Scenari sorgenti", false, "Manca la cartella degli scenari sorgenti: ", false},
    };
    const CasoDellAutore& gamma = caso_dell_autore("Dati generali, rinomina tenuta");
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_alfa_beta(prova));
        alfa_beta_7_corrente(prova);
        const fs::path cartella = file(prova, k.cartella);
        fs::remove_all(cartella);
        if (k.file_al_nome)
            prova.programma.scrivi(k.cartella, "AUTORE");
        prova.dialoghi = {};
        ASSERT_NO_FATAL_FAILURE(rinomina_in_gamma(prova, {}, nullptr));
        ASSERT_EQ(prova.dialoghi.messaggi.size(), 1u) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        const QString& detto = prova.dialoghi.messaggi[0];
        EXPECT_TRUE(detto.startsWith(QString::fromUtf8(k.detto))) << detto.toStdString();
        QStringList elenco;
        for (const QString& nome : base::file_compilazione(QStringLiteral("Gamma_Beta"), QStringLiteral("7")).costruiti)
            elenco << QString::fromStdString((cartella / nome.toStdString()).string());
        const QString nota = k.nominati
            ? QStringLiteral("La modifica è stata salvata nell'archivio e i file dello scenario sono stati scritti, tranne questi:\r\n")
                + elenco.join(QStringLiteral("\r\n"))
            : QStringLiteral("La modifica è stata salvata nell'archivio, ma i file dello scenario non sono stati scritti.");
        EXPECT_TRUE(detto.endsWith(QStringLiteral("\r\n") + nota)) << detto.toStdString();
        EXPECT_EQ(conta(prova, gamma.tenuta), 1);
        if (k.nominati) {
            EXPECT_TRUE(prova.programma.leggi("Scenari sorgenti/Gamma_Beta_linea.txt").contains("lunghezza percorso"));
        }
        if (k.file_al_nome) {
            EXPECT_EQ(prova.programma.leggi(k.cartella), QByteArray("AUTORE"));
            fs::remove(cartella);
        }
        EXPECT_EQ(provvisori(prova).join(QLatin1Char(' ')).toStdString(), "");
        EXPECT_TRUE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
        // The folder back, the next start writes them all.
        fs::create_directory(cartella);
        ASSERT_NO_FATAL_FAILURE(avvio_senza_resti(prova));
        const std::vector<QByteArray> trovati = file_del_caso(prova, gamma);
        const std::vector<QByteArray> compilati = compilati_del_caso(prova, gamma);
        for (std::size_t n = 0; n < gamma.nomi.size(); ++n)
            EXPECT_EQ(trovati[n], compilati[n]) << gamma.nomi[n];
    }
}

// A stored change killed before its files are at their names, the folder it wrote them in then elsewhere, another folder
// at its name (put there, or made by the start): the files waiting in the first stay noted with their compile through
// every start that finds another folder there, and the first start that finds it back takes them away and writes every
// name the database holds as a fresh compile does.
TEST(RipresaArchivio, IFileMessiDaParteRestanoSegnatiFinoAlRitornoDellaLoroCartella)
{
    const struct {
        const char* cartella;
        bool fatta_dall_avvio;  // the start makes the folder at the name, else another is put there
    } casi[] = {
        {"Scenari", false},
        {"Scenari sorgenti", true},
    };
    const CasoDellAutore& c = caso_dell_autore("Dati generali, rinomina tenuta");
    for (const auto& k : casi) {
        SCOPED_TRACE(k.cartella);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(uccisa_dopo_il_salvataggio(prova, c));
        const fs::path cartella = file(prova, k.cartella);
        const fs::path via = file(prova, "cartella via");
        const auto in_attesa = [](const fs::path& dove) {
            return QDir(QString::fromStdString(dove.string())).entryList({QStringLiteral("*.scrittura")}, QDir::Files, QDir::Name);
        };
        const QStringList lasciati = in_attesa(cartella);
        ASSERT_FALSE(lasciati.isEmpty());
        fs::rename(cartella, via);
        if (!k.fatta_dall_avvio)
            fs::create_directory(cartella);
        for (int avvio = 0; avvio < 2; ++avvio) {
            SCOPED_TRACE("avvio con un'altra cartella " + std::to_string(avvio));
            ASSERT_TRUE(prova.riavvia({}));
            EXPECT_EQ(in_attesa(via), lasciati);
            EXPECT_TRUE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
        }
        prova.finestra.reset();
        fs::remove_all(cartella);
        fs::rename(via, cartella);
        ASSERT_NO_FATAL_FAILURE(avvio_senza_resti(prova));
        EXPECT_EQ(conta(prova, c.tenuta), 1);
        const std::vector<QByteArray> trovati = file_del_caso(prova, c);
        const std::vector<QByteArray> compilati = compilati_del_caso(prova, c);
        for (std::size_t n = 0; n < c.nomi.size(); ++n)
            EXPECT_EQ(trovati[n], compilati[n]) << c.nomi[n];
    }
}

// A stored change killed before its files are at their names, then the folder it wrote them in deleted for good and made
// anew: the first start writes the change's files whole, and no later start compiles them again; a window of another
// scenario compiles, and its entry leaves the note with its result. What the note keeps is only the program's own files
// left in the folder that is gone, for a start that finds it back.
TEST(RipresaArchivio, UnaCartellaViaPerSempreNonFaRicompilareAOgniAvvio)
{
    const CasoDellAutore& c = caso_dell_autore("Dati generali, rinomina tenuta");
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(uccisa_dopo_il_salvataggio(prova, c));
    ASSERT_FALSE(provvisori(prova).isEmpty());
    // Made anew before the old one goes, which so cannot hand it its inode.
    fs::rename(file(prova, "Scenari"), file(prova, "cartella via"));
    fs::create_directory(file(prova, "Scenari"));
    fs::remove_all(file(prova, "cartella via"));
    const fs::path nota = file(prova, "scenario_da_ricostruire.txt");
    ASSERT_TRUE(prova.riavvia({}));
    EXPECT_EQ(conta(prova, c.tenuta), 1);
    EXPECT_TRUE(fs::exists(nota));  // the files left in the folder that is gone
    ASSERT_NO_FATAL_FAILURE(delta_epsilon_9_corrente(prova));
    prova.dialoghi = {};
    Passi p{prova};
    ASSERT_NO_FATAL_FAILURE(p.apri("menu_velocita", "Form_velocita_limite"));
    EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
    ASSERT_TRUE(fs::exists(file(prova, "Scenari/Delta_Epsilon_9.si3")));
    const QByteArray segnata = prova.programma.leggi("scenario_da_ricostruire.txt");
    EXPECT_FALSE(segnata.contains("Delta")) << segnata.toStdString();
    prova.finestra.reset();
    // Every file of both scenarios dated long ago: a start that compiled one would date it now.
    const auto allora = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    std::vector<fs::path> scritti;
    for (const char* cartella : {"Scenari sorgenti", "Scenari"})
        for (const fs::directory_entry& voce : fs::directory_iterator(file(prova, cartella))) {
            fs::last_write_time(voce.path(), allora);
            scritti.push_back(voce.path());
        }
    ASSERT_GE(scritti.size(), 10u);
    for (int avvio = 0; avvio < 2; ++avvio) {
        SCOPED_TRACE("avvio " + std::to_string(avvio));
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        for (const fs::path& f : scritti)
            EXPECT_EQ(fs::last_write_time(f).time_since_epoch().count(), allora.time_since_epoch().count()) << f;
    }
}

// A window's load on a full disk leaves Alfa-Beta's files old and noted; with room given back a window of another scenario
// compiles whole: its result takes out of the note its own compile only, and Alfa-Beta stays, to be rebuilt. It leaves
// the note once its files are whole, rebuilt by the next start or by a window of its own, and the note goes with it.
TEST(RipresaArchivio, UnaCompilazioneInteraTogliDallaNotaSoloLaSua)
{
    for (const bool dall_avvio : {true, false}) {
        SCOPED_TRACE(dall_avvio ? "ricostruita dall'avvio" : "ricompilata da una sua finestra");
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_alfa_beta(prova));
        for (const char* nome : nomi_alfa)
            prova.programma.scrivi(nome, di_prima(nome));
        const auto apri_velocita = [&] {
            Passi p{prova};
            ASSERT_NO_FATAL_FAILURE(p.apri("menu_velocita", "Form_velocita_limite"));
            prova.finestra->contesto().navigazione->chiudi(*p.w);
            QCoreApplication::processEvents();
        };
        {
            const DiscoPieno pieno(file(prova, "Scenari"), 100 * 1024);
            alfa_beta_7_corrente(prova);
            ASSERT_NO_FATAL_FAILURE(apri_velocita());
        }
        ASSERT_EQ(prova.dialoghi.messaggi.size(), 1);
        ASSERT_EQ(prova.programma.leggi("Scenari/Alfa_Beta_7.si3"), di_prima("Scenari/Alfa_Beta_7.si3"));
        ASSERT_NO_FATAL_FAILURE(delta_epsilon_9_corrente(prova));
        prova.dialoghi = {};
        ASSERT_NO_FATAL_FAILURE(apri_velocita());
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        ASSERT_TRUE(fs::exists(file(prova, "Scenari/Delta_Epsilon_9.si3")));
        const QByteArray segnata = prova.programma.leggi("scenario_da_ricostruire.txt");
        // Noted as a compile whose result was dealt with, not one a kill cut short.
        EXPECT_TRUE(segnata.contains("compilazione 1 1 Alfa_Beta 7\nconclusa\n")) << segnata.toStdString();
        EXPECT_FALSE(segnata.contains("Delta")) << segnata.toStdString();
        if (!dall_avvio) {
            alfa_beta_7_corrente(prova);
            ASSERT_NO_FATAL_FAILURE(apri_velocita());
            EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
            EXPECT_FALSE(fs::exists(file(prova, "scenario_da_ricostruire.txt")));
        }
        ASSERT_NO_FATAL_FAILURE(avvio_senza_resti(prova));
        alfa_riscritta_dall_archivio(prova);
    }
}

namespace {

// The files of the program folder at the names the write of a replaced database's work goes through, by their whole path.
QStringList scritture_del_lavoro(const prova::ProgrammaInProva& prova)
{
    QStringList trovati;
    for (const auto& voce : fs::directory_iterator(prova.programma.percorso()))
        if (base::e_nome_provvisorio(QString::fromStdString(voce.path().filename().string()), u"database_della_sessione.mdb"))
            trovati << QString::fromStdString(voce.path().string());
    return trovati;
}

// Two tunnels saved, then the database's file taken away under the open editor.
void archivio_rimosso_sotto_l_editor(prova::ProgrammaInProva& prova)
{
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    ASSERT_TRUE(prova.attendi_copie());
    ASSERT_EQ(salva_galleria(prova, "1500"), "");
    fs::remove(file(prova, "database.mdb"));
}

}  // namespace

// The database's file removed under the open editor, or replaced and then, with the program closed, cut to nothing: the
// next start finds none, or an empty one, and asks whether to restore the newest whole copy. That question names the file
// the session's work went to, which may be newer than any copy, and says that restoring it is the author's choice; the box
// naming it does not come again after it, and the program restores nothing of it by itself, whatever the answer.
TEST(RipresaArchivio, UnArchivioRimossoFaNominareIlLavoroDallaDomandaDelRipristino)
{
    struct Caso {
        const char* nome;
        bool rimosso;         // else replaced under the editor, then emptied with the program closed
        const char* domanda;  // how the question begins
    };
    const Caso casi[] = {{"rimosso", true, "Manca l'archivio "}, {"sostituito, poi svuotato", false, "L'archivio "}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
        ASSERT_TRUE(prova.attendi_copie());
        const QByteArray piu_vecchio = prova.programma.leggi("database.mdb");
        ASSERT_EQ(salva_galleria(prova, "1500"), "");
        if (c.rimosso) {
            fs::remove(file(prova, "database.mdb"));
        } else {
            prova.programma.scrivi("altro.mdb", piu_vecchio);
            fs::rename(file(prova, "altro.mdb"), file(prova, "database.mdb"));
        }
        prova.dialoghi = {};
        prova.finestra->close();
        if (!c.rimosso)
            fs::resize_file(file(prova, "database.mdb"), 0);
        const QStringList lavoro = copie_del_lavoro(prova);
        ASSERT_EQ(lavoro.size(), 1);
        const QByteArray scritto = prova.programma.leggi(QFileInfo(lavoro[0]).fileName().toUtf8().constData());
        const QString frase = QStringLiteral("è nel file ") + lavoro[0]
            + QStringLiteral(", che può essere più recente di ogni copia: il programma non lo legge e non lo ripristina. "
                             "Ripristinarlo è una scelta dell'autore: a programma chiuso, rinominandolo in database.mdb.");
        for (const bool si : {false, true}) {
            SCOPED_TRACE(si ? "ripristinato" : "chiuso");
            prova.dialoghi = {};
            prova.dialoghi.risposte = {si};
            EXPECT_EQ(static_cast<bool>(prova.riavvia({})), si);
            ASSERT_EQ(prova.dialoghi.domande.size(), 1);
            const QString& domanda = prova.dialoghi.domande[0];
            EXPECT_TRUE(domanda.startsWith(QString::fromUtf8(c.domanda))) << domanda.toStdString();
            EXPECT_TRUE(domanda.contains(QStringLiteral("Ripristinare l'archivio dalla copia ")));
            EXPECT_TRUE(domanda.endsWith(frase + QStringLiteral("\r\nScegliendo No il programma sarà chiuso."))) << domanda.toStdString();
            for (const QString& m : prova.dialoghi.messaggi)
                EXPECT_FALSE(m.contains(lavoro[0])) << "named once: " << m.toStdString();
            EXPECT_EQ(fs::exists(db::file_segno_sostituzione(file(prova, "database.mdb"))), !si);
            EXPECT_EQ(copie_del_lavoro(prova), lavoro);
            EXPECT_EQ(prova.programma.leggi(QFileInfo(lavoro[0]).fileName().toUtf8().constData()), scritto);
        }
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(prova.dialoghi.domande, QStringList{});
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
    }
}

// An author's own file at the name of the mark: the run that finds the database's file replaced writes the session's file and
// names it, but keeps the author's file byte for byte; the starts after it neither name the session's file from it nor take
// it away.
TEST(RipresaArchivio, UnFileDellAutoreAlNomeDelSegnoResta)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
    ASSERT_TRUE(prova.attendi_copie());
    const QByteArray piu_vecchio = prova.programma.leggi("database.mdb");
    ASSERT_EQ(salva_galleria(prova, "1500"), "");
    const fs::path segno = db::file_segno_sostituzione(file(prova, "database.mdb"));
    const QByteArray dell_autore = "appunti dell'autore\n";
    prova.programma.scrivi(segno.filename().string().c_str(), dell_autore);
    prova.programma.scrivi("altro.mdb", piu_vecchio);
    fs::rename(file(prova, "altro.mdb"), file(prova, "database.mdb"));
    prova.dialoghi = {};
    prova.finestra->close();
    const QStringList lavoro = copie_del_lavoro(prova);
    ASSERT_EQ(lavoro.size(), 1);
    ASSERT_EQ(prova.dialoghi.messaggi.size(), 1);
    EXPECT_TRUE(prova.dialoghi.messaggi[0].contains(lavoro[0])) << prova.dialoghi.messaggi[0].toStdString();
    EXPECT_EQ(prova.programma.leggi(segno.filename().string().c_str()), dell_autore);
    for (int avvio = 0; avvio < 2; ++avvio) {
        SCOPED_TRACE("avvio " + std::to_string(avvio));
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        EXPECT_EQ(prova.programma.leggi(segno.filename().string().c_str()), dell_autore);
        EXPECT_EQ(copie_del_lavoro(prova), lavoro);
    }
}

// The folder cannot take the session's file (its disk full): the box gives the path it was to have and the cause, nothing
// is left beside it, and the quit tries again, once there is room, and names the file it wrote.
TEST(RipresaArchivio, UnLavoroCheNonSiScriveSiDiceConIlPercorsoELaCausaELaChiusuraRitenta)
{
    prova::ProgrammaInProva prova;
    ASSERT_NO_FATAL_FAILURE(archivio_rimosso_sotto_l_editor(prova));
    const std::string inizio = (prova.programma.percorso() / "database_della_sessione").string();
    {
        const DiscoPieno pieno(inizio, 0, DiscoPieno::Spazio::per_file);
        const std::string detto = salva_galleria(prova, "3000");
        static const QRegularExpression non_scritto(
            QStringLiteral("Non è stato possibile scrivere l'archivio che il programma teneva aperto, con ogni modifica salvata in "
                           "questa sessione, nel file %1_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.mdb: (.+)\\.\r\n")
                .arg(QRegularExpression::escape(QString::fromStdString(inizio))));
        const QRegularExpressionMatch trovato = non_scritto.match(QString::fromStdString(detto));
        ASSERT_TRUE(trovato.hasMatch()) << detto;
        EXPECT_EQ(trovato.captured(1), db::testo_errore_sistema(ENOSPC)) << detto;
        EXPECT_EQ(copie_del_lavoro(prova), QStringList{});
        EXPECT_EQ(scritture_del_lavoro(prova), QStringList{});
    }
    prova.dialoghi = {};
    prova.finestra->close();
    const QStringList lavoro = copie_del_lavoro(prova);
    ASSERT_EQ(lavoro.size(), 1);
    ASSERT_EQ(prova.dialoghi.messaggi.size(), 1) << prova.dialoghi.messaggi.join(u'|').toStdString();
    EXPECT_TRUE(prova.dialoghi.messaggi[0].contains(QStringLiteral(" nel file ") + lavoro[0] + QStringLiteral(", che nessuna copia")))
        << prova.dialoghi.messaggi[0].toStdString();
    EXPECT_EQ(db::esamina_file_archivio(lavoro[0].toStdString(), true), db::StatoFileArchivio::integro);
}

const char* const nome_figlio_lavoro = "RipresaArchivio.FiglioDelleProveDelLavoro";

// The child of the trial below: the editor started on the folder it left, the database's file taken away (or replaced
// by the older altro.mdb), then a save, killed at the first write of the file the work goes to.
TEST(RipresaArchivio, FiglioDelleProveDelLavoro)
{
    const QString cartella = qEnvironmentVariable("PROVA_CRASH_CARTELLA");
    if (cartella.isEmpty())
        GTEST_SKIP() << "solo come processo figlio delle prove di crash";
    prova::ProgrammaInProva prova;
    prova.programma.cartella.remove();
    if (!prova.avvia_in(cartella.toStdString(), editors::registra_editori_strutture))
        std::_Exit(3);
    prova.finestra->show();
    if (qEnvironmentVariableIntValue("PROVA_LAVORO_SOSTITUITO") != 0)
        fs::rename(file(prova, "altro.mdb"), file(prova, "database.mdb"));
    else
        fs::remove(file(prova, "database.mdb"));
    uccidi_scrivendo = (prova.programma.percorso() / "database_della_sessione").string();
    salva_galleria(prova, "3000");
    std::_Exit(4);
}

// A kill while the session's file is written leaves it cut short under the name of its own the write goes through,
// named by the mark before the write: the next start names it, as cut short, in the restore's question (the file removed)
// or in a box of its own (replaced), and leaves it where it is, as the only trace of that session's work.
TEST(RipresaArchivio, UnLavoroUccisoMentreSiScriveSiNominaIncompletoENonSiToglie)
{
    for (const bool sostituito : {false, true}) {
        SCOPED_TRACE(sostituito ? "sostituito: detto da un messaggio" : "rimosso: detto dalla domanda del ripristino");
        prova::ProgrammaInProva prova;
        ASSERT_NO_FATAL_FAILURE(avvia_con_una_galleria(prova));
        ASSERT_TRUE(prova.attendi_copie());
        prova.programma.scrivi("altro.mdb", prova.programma.leggi("database.mdb"));
        prova.finestra.reset();
        figlio_ucciso(prova.programma.percorso(), false, 0, nome_figlio_lavoro,
                      {std::string("PROVA_LAVORO_SOSTITUITO=") + (sostituito ? "1" : "0")});
        const QStringList lasciato = scritture_del_lavoro(prova);
        ASSERT_EQ(lasciato.size(), 1);
        EXPECT_EQ(copie_del_lavoro(prova), QStringList{});
        prova.dialoghi = {};
        prova.dialoghi.risposte = {true};
        ASSERT_TRUE(prova.riavvia({}));
        const QString frase = QStringLiteral("il programma si è chiuso mentre scriveva nel file ") + lasciato[0]
            + QStringLiteral(" l'archivio che teneva aperto, con ogni modifica salvata in quella sessione: quel file è incompleto, e "
                             "il programma non lo legge e non lo toglie.");
        const QStringList& detti = sostituito ? prova.dialoghi.messaggi : prova.dialoghi.domande;
        ASSERT_EQ(detti.size(), 1) << detti.join(u'|').toStdString();
        EXPECT_TRUE(detti[0].contains(frase)) << detti[0].toStdString();
        EXPECT_EQ((sostituito ? prova.dialoghi.domande : prova.dialoghi.messaggi), QStringList{});
        EXPECT_EQ(scritture_del_lavoro(prova), lasciato);
        prova.dialoghi = {};
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        EXPECT_EQ(scritture_del_lavoro(prova), lasciato);
    }
}
