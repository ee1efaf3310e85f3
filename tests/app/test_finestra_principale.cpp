// The main window: its shape, its messages, closing with open windows, and the manual viewer's geometry.
#include "app/finestra_principale.h"
#include "app/unita_disco.h"
#include "app/punto_ripristino.h"
#include "base/orologi.h"
#include "db/integrita.h"

#include "../supporto/catture_prova.h"
#include "danni_prova.h"
#include "servizi_prova.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QScreen>
#include <QSet>
#include <QStorageInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

namespace {

struct Finestra : ::testing::Test {
    prova::CartellaProgramma programma;
    prova::DialoghiRegistrati dialoghi;
    base::OrologioManuale orologio;
    prova::TerminazioneRegistrata terminazione;
    std::unique_ptr<app::FinestraPrincipale> finestra;

    void SetUp() override
    {
        prova::applicazione();
        programma.copia_aiuto("treno.dat");
        programma.copia_aiuto("Manuale editor 403.rtf");
        finestra = std::make_unique<app::FinestraPrincipale>(app::ServiziFinestra{&dialoghi, &orologio, &terminazione, nullptr});
        app::OpzioniAvvio opzioni;
        opzioni.cartella_programma = programma.percorso();
        ASSERT_TRUE(finestra->avvia(opzioni));
    }
};

TEST_F(Finestra, FormaDellaFinestraEPrimoPuntoDiRipristino)
{
    EXPECT_EQ(finestra->objectName(), QStringLiteral("MDIForm1"));
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Editor"));
    EXPECT_TRUE(finestra->centralWidget()->isAncestorOf(finestra->area()));
    EXPECT_EQ(&finestra->contesto().azioni, static_cast<editors::AzioniPrincipali*>(finestra.get()));
    EXPECT_EQ(finestra->contesto().cartella_programma, programma.percorso());
    EXPECT_EQ(finestra->contesto().area, finestra->area());
    // The start-up leaves a checkpoint, so the first rejected change has a state to go back to: once
    // the database has passed the full check, which the window does not wait for.
    EXPECT_FALSE(std::filesystem::exists(programma.file("DATABASE.bak")));
    EXPECT_TRUE(prova::attendi_finche([&] { return std::filesystem::exists(programma.file("DATABASE.bak")); }));
    EXPECT_TRUE(prova::attendi_finche([&] { return std::filesystem::exists(programma.file("DATABASE_copia di sicurezza.MDB")); }));
    EXPECT_TRUE(dialoghi.messaggi.isEmpty());
}

// Across the top, under the menus, the band with the drive list: every mounted file system, the current folder's
// chosen. The windows' area takes the room under it.
TEST_F(Finestra, LaBandaInAltoElencaIFileSystemEScegleQuelloDellaCartellaCorrente)
{
    finestra->setGeometry(0, 0, 1024, 768);
    finestra->show();
    QCoreApplication::processEvents();
    auto* banda = finestra->findChild<QWidget*>(QStringLiteral("Picture1"));
    ASSERT_TRUE(banda);
    const QWidget* centro = finestra->centralWidget();
    EXPECT_EQ(banda->geometry(), QRect(0, 0, centro->width(), 41));  // 615 twips high, the full width
    EXPECT_EQ(QRect(finestra->area()->mapTo(centro, QPoint(0, 0)), finestra->area()->size()),
              QRect(0, 41, centro->width(), centro->height() - 41));
    EXPECT_FALSE(banda->accessibleName().isEmpty());

    auto* drive = banda->findChild<QComboBox*>(QStringLiteral("Drive1"));
    ASSERT_TRUE(drive);
    EXPECT_FALSE(drive->accessibleName().isEmpty());
    EXPECT_TRUE(QRect(QPoint(0, 0), banda->size()).contains(drive->geometry()));
    EXPECT_GE(drive->width(), drive->fontMetrics().horizontalAdvance(drive->currentText()));
    QStringList radici;
    for (int i = 0; i < drive->count(); ++i) radici << drive->itemData(i).toString();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) {
            EXPECT_TRUE(radici.contains(volume.rootPath())) << volume.rootPath().toStdString();
        }
    }
    EXPECT_EQ(radici.size(), QSet<QString>(radici.begin(), radici.end()).size());
    EXPECT_EQ(drive->currentData().toString(), QStorageInfo(QDir::currentPath()).rootPath());
    EXPECT_TRUE(drive->currentText().startsWith(drive->currentData().toString()));
}

TEST_F(Finestra, MessaggiDelleInformazioniEDeiFileScenari)
{
    finestra->contesto().azioni.mostra_file_scenari();
    finestra->contesto().azioni.mostra_informazioni();
    ASSERT_EQ(dialoghi.messaggi.size(), 2);
    EXPECT_EQ(dialoghi.messaggi[0],
              QStringLiteral("Gli scenari realizzati sono inseriti nella cartella 'Scenari' dell'editor. Questa impostazione "
                             "predefinita può essere cambiata, ad esempio per inviare gli scenari al simulatore.\r\nSul manuale, "
                             "nel capitolo '1.2 Files che compongono lo scenario' nel paragrafo 'File generati dall'editor', ci "
                             "sono le informazioni."));
    EXPECT_EQ(dialoghi.messaggi[1], app::testo_informazioni());
    EXPECT_EQ(dialoghi.titoli, QStringList({QStringLiteral("Editor"), QStringLiteral("Editor")}));
    EXPECT_EQ(dialoghi.icone, (std::vector<base::IconaMessaggio>{base::IconaMessaggio::nessuna, base::IconaMessaggio::nessuna}));
}

TEST_F(Finestra, LaChiusuraChiudeOgniFinestraSenzaDomande)
{
    finestra->show();
    auto* figlia = new QWidget;
    QMdiSubWindow* ospite = finestra->area()->addSubWindow(figlia);
    ospite->setAttribute(Qt::WA_DeleteOnClose);
    ospite->show();
    finestra->contesto().azioni.mostra_istruzioni();
    QPointer<QMdiSubWindow> ospite_guardato(ospite);
    ASSERT_TRUE(finestra->manuale());
    EXPECT_TRUE(finestra->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ospite_guardato.isNull() || !ospite_guardato->isVisible());
    EXPECT_TRUE(!finestra->manuale() || !finestra->manuale()->isVisible());
    EXPECT_TRUE(dialoghi.messaggi.isEmpty());
}

TEST_F(Finestra, IlManualeMostraIlTestoFormattatoERicordaLaGeometria)
{
    finestra->contesto().azioni.mostra_istruzioni();
    app::FinestraManuale* manuale = finestra->manuale();
    ASSERT_TRUE(manuale);
    ASSERT_TRUE(manuale->isVisible());
    EXPECT_EQ(manuale->objectName(), QStringLiteral("Form_manuale"));
    // A screen reader announces a window with its name, not a filler.
    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(manuale);
    ASSERT_TRUE(accessibile);
    EXPECT_EQ(accessibile->role(), QAccessible::Window);
    EXPECT_EQ(accessibile->text(QAccessible::Name), QStringLiteral("Manuale dell'editor"));
    auto* testo = manuale->findChild<QTextEdit*>(QStringLiteral("RichTextBox1"));
    ASSERT_TRUE(testo);
    EXPECT_TRUE(testo->isReadOnly());
    const QString contenuto = testo->toPlainText();
    EXPECT_TRUE(contenuto.contains(QStringLiteral("1.2 Files che compongono lo scenario")));
    EXPECT_TRUE(contenuto.contains(QStringLiteral("File generati dall'editor")));
    bool grassetto = false;
    for (QTextBlock blocco = testo->document()->begin(); blocco.isValid(); blocco = blocco.next()) {
        if (blocco.text() == QStringLiteral("1.2 Files che compongono lo scenario"))
            grassetto = blocco.begin().fragment().charFormat().fontWeight() == QFont::Bold;
    }
    EXPECT_TRUE(grassetto);

    // First opening: nine tenths of the screen, centred.
    const QRect schermo = manuale->screen()->availableGeometry();
    EXPECT_EQ(manuale->width(), schermo.width() * 9 / 10);
    EXPECT_EQ(manuale->height(), schermo.height() * 9 / 10);

    // Moved and sized by the author, closed, opened again: where and as large as it was.
    const QRect scelta(40, 30, 500, 400);
    manuale->setGeometry(scelta);
    QTest::qWait(1);
    const QRect ricordata = manuale->geometry();
    manuale->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(finestra->manuale());
    finestra->contesto().azioni.mostra_istruzioni();
    ASSERT_TRUE(finestra->manuale());
    EXPECT_EQ(finestra->manuale()->geometry(), ricordata);
    EXPECT_EQ(ricordata.size(), scelta.size());
}

TEST_F(Finestra, EscChiudeIlManuale)
{
    finestra->contesto().azioni.mostra_istruzioni();
    app::FinestraManuale* manuale = finestra->manuale();
    ASSERT_TRUE(manuale);
    QTest::keyClick(manuale->findChild<QTextEdit*>(QStringLiteral("RichTextBox1")), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!finestra->manuale() || !finestra->manuale()->isVisible());
}

TEST_F(Finestra, ManualeMancanteSiSegnalaSenzaAprireNulla)
{
    std::filesystem::remove(programma.file("help/Manuale editor 403.rtf"));
    finestra->contesto().azioni.mostra_istruzioni();
    EXPECT_FALSE(finestra->manuale());
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_TRUE(dialoghi.messaggi[0].contains(QStringLiteral("Manuale editor 403.rtf")));
}

}  // namespace

namespace {

TEST_F(Finestra, LEsportazioneScriveIFileSorgentiEPassaIlRisultatoAlPuntoDiRipristino)
{
    ASSERT_TRUE(finestra->archivio().esegui(QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES ('Alfa', '', 5000)")));
    base::StatoLavoro& stato = finestra->stato();
    stato.idlinea = finestra->archivio().ultimo_id();
    stato.da = QStringLiteral("Alfa");
    stato.lunghezza = 5000;
    std::filesystem::remove(programma.file("DATABASE.bak"));
    finestra->contesto().esportazione.crea_linea_txt();
    // The compiler of the program folder wrote the line file, and its result reached the
    // checkpoint, which keeps a copy whether it kept or undid the change, once the start's full
    // check has passed.
    EXPECT_TRUE(std::filesystem::exists(programma.percorso() / "Scenari sorgenti" / "Alfa_linea.txt"));
    EXPECT_TRUE(prova::attendi_finche([&] { return std::filesystem::exists(programma.file("DATABASE.bak")); }));
}

// A main window of its own, with its services recorded, started on a program folder.
struct FinestraSu {
    prova::DialoghiRegistrati dialoghi;
    base::OrologioManuale orologio;
    prova::TerminazioneRegistrata terminazione;
    app::FinestraPrincipale finestra{app::ServiziFinestra{&dialoghi, &orologio, &terminazione, nullptr}};

    base::Esito avvia(const std::filesystem::path& cartella, app::ProvaScrittura scrivibile = app::scrivibile_dal_sistema)
    {
        app::OpzioniAvvio opzioni;
        opzioni.cartella_programma = cartella;
        opzioni.scrivibile = std::move(scrivibile);
        return finestra.avvia(opzioni);
    }
};

// A case of a test on a program folder, with or without a folder of the author's at DATABASE.bak.
struct CasoCartellaAlPunto {
    const char* nome;
    bool cartella_al_punto;
};

// A folder with a file of the author's at the name of DATABASE.bak, which no copy may take away.
void cartella_al_nome_del_punto(const prova::CartellaProgramma& programma)
{
    std::filesystem::remove(programma.file("DATABASE.bak"));
    std::filesystem::create_directory(programma.file("DATABASE.bak"));
    programma.scrivi("DATABASE.bak/dentro.txt", "del lavoro dell'autore");
}

// The one line that tells the copy DATABASE.bak could not take its name, the author's file still there.
void detta_la_cartella_al_punto(const prova::DialoghiRegistrati& dialoghi, const prova::CartellaProgramma& programma)
{
    ASSERT_EQ(dialoghi.messaggi.size(), 1) << dialoghi.messaggi.join(u'|').toStdString();
    EXPECT_TRUE(dialoghi.messaggi[0].startsWith(
        QStringLiteral("Impossibile scrivere %1: è una cartella.").arg(QString::fromStdString(programma.file("DATABASE.bak").string()))))
        << dialoghi.messaggi[0].toStdString();
    EXPECT_FALSE(dialoghi.messaggi[0].contains(QStringLiteral("\r\n")));
    EXPECT_EQ(programma.leggi("DATABASE.bak/dentro.txt"), QByteArray("del lavoro dell'autore"));
}

// A start on a folder whose copies' names hold what is no copy: nothing there holds the start (a
// FIFO opened to read waits for a writer for ever), the window opens, and after the full check the
// copies are plain files of their own. A folder with files in it, which the program may not take
// away, is told once, in one line naming it.
TEST(AvvioFinestra, CioCheStaAiNomiDelleCopieNonFermaLAvvio)
{
    prova::applicazione();
    const CasoCartellaAlPunto casi[] = {{"FIFO a ogni nome", false}, {"una cartella con un file al nome di DATABASE.bak", true}};
    for (const CasoCartellaAlPunto& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::CartellaProgramma programma;
        programma.copia_aiuto("treno.dat");
        const char* nomi[] = {"DATABASE.bak", "DATABASE.bak.scambio", "DATABASE_copia di sicurezza.MDB",
                              "DATABASE_copia di sicurezza.MDB.scambio"};
        for (const char* nome : nomi)
            ASSERT_EQ(::mkfifo(programma.file(nome).c_str(), 0666), 0);
        if (c.cartella_al_punto)
            cartella_al_nome_del_punto(programma);
        FinestraSu su;
        ASSERT_TRUE(su.avvia(programma.percorso()));
        const prova::DialoghiRegistrati& dialoghi = su.dialoghi;
        const auto copia_fatta = [&](const char* nome) {
            return std::filesystem::is_regular_file(std::filesystem::symlink_status(programma.file(nome)))
                && db::esamina_file_archivio(programma.file(nome), true) == db::StatoFileArchivio::integro;
        };
        EXPECT_TRUE(prova::attendi_finche([&] { return copia_fatta("DATABASE_copia di sicurezza.MDB"); }));
        if (c.cartella_al_punto) {
            detta_la_cartella_al_punto(dialoghi, programma);
        } else {
            EXPECT_TRUE(copia_fatta("DATABASE.bak"));
            EXPECT_TRUE(dialoghi.messaggi.isEmpty()) << dialoghi.messaggi.join(u'|').toStdString();
        }
        EXPECT_EQ(su.finestra.windowTitle(), QStringLiteral("Editor"));
    }
}

// The start-up's compaction reads the free space of the file system the drive list shows, as it holds the program
// folder; the program started from a folder on another file system reads the program folder's, where the compacted
// copy is written.
TEST(AvvioFinestra, LaCompattazioneMisuraIlFileSystemDellElencoDoveStaLaCartella)
{
    prova::applicazione();
    prova::CartellaProgramma programma;
    programma.copia_aiuto("treno.dat");
    {
        FinestraSu prima;
        ASSERT_TRUE(prima.avvia(programma.percorso()));  // the database to compact, from the next start on
    }
    const QString radice_programma = QStorageInfo(programma.cartella.path()).rootPath();
    QString altrove;
    for (const char* cartella : {"/dev/shm", "/proc", "/sys", "/run"})
        if (QStorageInfo(QLatin1String(cartella)).isValid() && QStorageInfo(QLatin1String(cartella)).rootPath() != radice_programma) {
            altrove = QLatin1String(cartella);
            break;
        }
    struct Caso {
        const char* nome;
        QString corrente;
        std::filesystem::path misurata;
    };
    const Caso casi[] = {
        {"avviato dalla cartella del programma", programma.cartella.path(), radice_programma.toStdString()},
        {"avviato da un altro file system", altrove, programma.percorso()},
    };
    const QString corrente = QDir::currentPath();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.corrente.isEmpty()) continue;  // no other file system here
        ASSERT_TRUE(QDir::setCurrent(c.corrente));
        FinestraSu su;
        QDir::setCurrent(corrente);
        auto* drive = su.finestra.findChild<QComboBox*>(QStringLiteral("Drive1"));
        ASSERT_TRUE(drive);
        EXPECT_EQ(drive->currentData().toString(), QStorageInfo(c.corrente).rootPath());
        std::vector<std::filesystem::path> misurate;
        app::OpzioniAvvio opzioni;
        opzioni.cartella_programma = programma.percorso();
        opzioni.spazio_libero = [&misurate](const std::filesystem::path& p) {
            misurate.push_back(p);
            return std::optional<std::uintmax_t>(std::uintmax_t{1} << 40);
        };
        ASSERT_TRUE(su.finestra.avvia(opzioni));
        EXPECT_EQ(misurate, std::vector<std::filesystem::path>{c.misurata});
    }
}

// The rows of a table of the database file, read by a connection of the test's own.
int righe_di(const std::filesystem::path& file, const char* tabella)
{
    db::Archivio a;
    if (!db::file_regolare(file) || !a.apri(file, db::Archivio::Accesso::sola_lettura))
        return -1;
    auto righe = a.interroga(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(tabella));
    return righe && !righe->empty() ? righe->front().valore(0).toInt() : -1;
}

// A quit while the start's full check runs, right after a save, waits for the check and takes the
// copies the check's end was to take: DATABASE.bak holds the save once the window has closed. The wait
// shows a box that says what it is for, with the check's progress. A copy that cannot be written (a
// folder with the author's files at its name) holds no quit: it is told as at a save, and the close ends.
TEST(UscitaFinestra, UnaChiusuraDuranteLaVerificaPienaPrendeLeCopieDelSalvataggio)
{
    prova::applicazione();
    const CasoCartellaAlPunto casi[] = {{"le copie si scrivono", false}, {"una cartella al nome di DATABASE.bak", true}};
    for (const CasoCartellaAlPunto& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::CartellaProgramma programma;
        programma.copia_aiuto("treno.dat");
        {
            FinestraSu prima;
            ASSERT_TRUE(prima.avvia(programma.percorso()));
            ASSERT_TRUE(prova::attendi_finche(
                [&] { return static_cast<app::PuntoRipristinoArchivio&>(prima.finestra.ripristino()).verificato(); }));
        }
        {
            // Rows enough that the full check of the next start lasts a while.
            db::Archivio grande;
            ASSERT_TRUE(grande.apri(programma.file("database.mdb")));
            ASSERT_TRUE(grande.esegui_script(QStringLiteral(
                "CREATE TABLE molte (id INTEGER PRIMARY KEY, v TEXT); "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300000) "
                "INSERT INTO molte (v) SELECT hex(randomblob(24)) FROM n; CREATE INDEX molte_v ON molte (v); "
                "CREATE INDEX molte_v_id ON molte (v, id);")));
        }
        if (c.cartella_al_punto)
            cartella_al_nome_del_punto(programma);
        FinestraSu su;
        ASSERT_TRUE(su.avvia(programma.percorso()));
        su.finestra.show();
        ASSERT_TRUE(su.finestra.archivio().esegui(
            QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES ('Alfa', 'Beta', 5000)")));
        su.finestra.ripristino().conferma_modifica();
        ASSERT_EQ(righe_di(programma.file("database.mdb"), "Linea"), 1);
        QString testo;
        int massimo = 0;
        std::vector<int> valori;
        QTimer guarda;
        QObject::connect(&guarda, &QTimer::timeout, [&] {
            auto* riquadro = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!riquadro)
                return;
            if (testo.isEmpty())
                prova::salva_cattura(*riquadro, QStringLiteral("uscita/attesa_copie.png"));
            testo = riquadro->labelText();
            massimo = riquadro->maximum();
            valori.push_back(riquadro->value());
            // No way to leave the wait: it goes by itself once the copies are taken.
            QTest::keyClick(riquadro, Qt::Key_Escape);
        });
        guarda.start(20);
        EXPECT_TRUE(su.finestra.close());
        guarda.stop();
        if (c.cartella_al_punto) {
            detta_la_cartella_al_punto(su.dialoghi, programma);
            // The program ends: no later change will try the copy again, and the message does not say it will.
            ASSERT_FALSE(su.dialoghi.messaggi.isEmpty());
            EXPECT_TRUE(su.dialoghi.messaggi[0].endsWith(
                QStringLiteral(". L'archivio resta com'è, con ogni modifica salvata; la copia resta quella di un salvataggio precedente.")))
                << su.dialoghi.messaggi[0].toStdString();
        } else {
            EXPECT_EQ(righe_di(programma.file("DATABASE.bak"), "Linea"), 1);
            EXPECT_TRUE(su.dialoghi.messaggi.isEmpty()) << su.dialoghi.messaggi.join(u'|').toStdString();
        }
        EXPECT_EQ(testo, QStringLiteral("Prima della chiusura l'archivio viene verificato, per copiare le ultime modifiche in "
                                        "'DATABASE.bak' e nella copia di sicurezza.\nIl programma sarà chiuso subito dopo."));
        EXPECT_EQ(massimo, 1000);
        EXPECT_TRUE(std::is_sorted(valori.begin(), valori.end()));
        EXPECT_GT(valori.empty() ? 0 : valori.back(), 0);
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
}

// A database opened read-only says so in the window's title for as long as it lasts; so does one
// that the full check beside the window finds damaged (at rest, past every quicker check), whose
// copies then stay as they were.
TEST(AvvioFinestra, LaSolaLetturaSiLeggeNelTitolo)
{
    prova::applicazione();
    struct Caso {
        const char* nome;
        bool guasto_a_riposo;  // else: a folder the program may not write
    };
    const Caso casi[] = {{"cartella non scrivibile", false}, {"un indice che non corrisponde alla sua tabella", true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::CartellaProgramma programma;
        programma.copia_aiuto("treno.dat");
        {
            FinestraSu prima;
            ASSERT_TRUE(prima.avvia(programma.percorso()));
            prova::crea_tabella_con_indice(prima.finestra.archivio());
            prima.finestra.ripristino().conferma_modifica();
        }
        const QByteArray punto = programma.leggi("DATABASE.bak");
        if (c.guasto_a_riposo)
            programma.scrivi("database.mdb", prova::riga_fuori_dal_suo_indice(programma.file("database.mdb")));
        FinestraSu su;
        ASSERT_TRUE(c.guasto_a_riposo ? su.avvia(programma.percorso())
                                      : su.avvia(programma.percorso(), [](const std::filesystem::path&) { return false; }));
        const auto titolo_sola_lettura = [&] { return su.finestra.windowTitle() == QStringLiteral("Editor (sola lettura)"); };
        EXPECT_EQ(titolo_sola_lettura(), !c.guasto_a_riposo);
        EXPECT_TRUE(prova::attendi_finche(titolo_sola_lettura));
        EXPECT_TRUE(su.finestra.archivio().sola_lettura());
        if (c.guasto_a_riposo) {
            EXPECT_EQ(su.dialoghi.messaggi, QStringList{su.finestra.archivio().messaggio_rifiuto()});
            EXPECT_EQ(programma.leggi("DATABASE.bak"), punto);
        }
    }
}

}  // namespace
