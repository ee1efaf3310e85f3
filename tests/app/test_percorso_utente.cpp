// A new user's first session through the real program: a line made in the line catalogue, a gradient saved through the menus, the files it writes, the pictures, and a rejected compile undone.
#include "app/anteprima_programma.h"
#include "db/archivio.h"
#include "editors/frame/navigazione.h"
#include "editors/line/registrazione.h"
#include "editors/train/registrazione.h"
#include "../supporto/catture_prova.h"

#include "preview/anteprima_scenario.h"
#include "passi_autore.h"

#include <sqlite3.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMap>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList nomi_file(const std::filesystem::path& cartella)
{
    QStringList nomi = QDir(QString::fromStdString(cartella.string())).entryList(QDir::Files, QDir::Name);
    return nomi;
}

// A picture the engine drew has more than a handful of colours; an untouched one has one.
int colori_distinti(const QLabel* immagine)
{
    const QImage img = immagine->pixmap().toImage();
    QSet<QRgb> colori;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            colori.insert(img.pixel(x, y));
    return static_cast<int>(colori.size());
}

// Every file of a folder with its bytes: what a run that may write nothing must leave as it was.
QMap<QString, QByteArray> contenuto(const std::filesystem::path& cartella)
{
    QMap<QString, QByteArray> file;
    const QDir radice(QString::fromStdString(cartella.string()));
    QDirIterator it(radice.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        file.insert(radice.relativeFilePath(f.fileName()), f.readAll());
    }
    return file;
}

// The words of the system's own English messages, none of which the author may see.
bool senza_inglese(const QString& testo)
{
    for (const char* parola : {"Permission", "denied", "readonly", "read-only", "attempt to", "No such", "failed", "unable"})
        if (testo.contains(QLatin1String(parola), Qt::CaseInsensitive)) return false;
    return true;
}

class PercorsoUtente : public ::testing::Test, protected prova::PassiAutore {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(avvia([] {
            editors::registra_editori_linea();
            editors::registra_editori_treno();
        }));
        finestra->resize(1400, 950);
        finestra->show();
    }

    // A gradient from the open gradient window, as the author enters it.
    void salva_pendenza(const char* posizione, const char* verso, const char* valore)
    {
        scrivi("posizione", QString::fromLatin1(posizione));
        clic("Nuovo");
        clic(verso);
        scrivi("var_1", QString::fromLatin1(valore));
        clic("Salva");
    }
    // The gradient window of the first line, through the line chooser that no current line calls up.
    void apri_pendenze()
    {
        scegli_voce("menu_pendenze");
        w = aperta("Form_scelta_linea");
        ASSERT_TRUE(w);
        ctl<QComboBox>("Combolinea")->setCurrentIndex(0);
        clic("Cmd_ok");
        w = aperta("Form_altimetria");
        ASSERT_TRUE(w);
    }
    // Dati generali of the current line Roma-Firenze: Roma renamed Siena and the line cut to 5000 m, Modifica.
    void rinomina_roma_in_siena_accorciata()
    {
        scegli_voce("menu_linea_dati_generali");
        w = aperta("Form_linea");
        ASSERT_TRUE(w);
        ASSERT_EQ(ctl("linea_da")->text(), QStringLiteral("Roma"));
        scrivi("linea_da", QStringLiteral("Siena"));
        scrivi("lunghezza", QStringLiteral("5000"));
        clic("Command2");
    }
    int conta(const char* sql)
    {
        auto r = finestra->archivio().interroga(QString::fromLatin1(sql));
        return r && !r->empty() ? static_cast<int>(r->front().intero(u"n")) : -1;
    }
};

TEST_F(PercorsoUtente, LineaNuovaPendenzaSalvataFileScrittiEModificaRespintaAnnullata)
{
    crea_linea(QStringLiteral("Roma"), QStringLiteral("Firenze"), QStringLiteral("5000"));

    // A train object with no train yet goes through the train chooser.
    scegli_voce("menu_velocita");
    EXPECT_TRUE(aperta("Form_scelta_treno"));
    EXPECT_FALSE(aperta("Form_velocita_limite"));
    if (QWidget* scelta = aperta("Form_scelta_treno"))
        finestra->contesto().navigazione->chiudi(*scelta);
    dialoghi.messaggi.clear();

    // A gradient, a line object: closing the line window left no line current, so the line chooser comes first.
    scegli_voce("menu_pendenze");
    w = aperta("Form_scelta_linea");
    ASSERT_TRUE(w);
    auto* elenco = ctl<QComboBox>("Combolinea");
    ASSERT_TRUE(elenco);
    ASSERT_EQ(elenco->count(), 1);
    EXPECT_EQ(elenco->itemText(0), QStringLiteral("Roma_Firenze"));
    elenco->setCurrentIndex(0);
    clic("Cmd_ok");
    EXPECT_FALSE(aperta("Form_scelta_linea"));
    w = aperta("Form_altimetria");
    ASSERT_TRUE(w) << dialoghi.messaggi.join(QLatin1Char('|')).toStdString() << " aperte: " << [&] {
        QStringList n;
        for (QWidget* f : finestra->contesto().navigazione->finestre_aperte()) n << f->objectName();
        return n.join(QLatin1Char(',')).toStdString();
    }();
    salva_pendenza("1020", "Option_salita", "6");
    EXPECT_EQ(dialoghi.messaggi, QStringList{});
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 909 AND var_1 = 6"), 1);
    EXPECT_EQ(nomi_file(programma.percorso() / "Scenari sorgenti"),
              QStringList({"Roma_Firenze_0-.txt", "Roma_Firenze_linea.txt", "file_linea.txt", "file_treno.txt"}));
    EXPECT_TRUE(programma.leggi("Scenari sorgenti/Roma_Firenze_linea.txt").contains("pendenza"));
    EXPECT_EQ(nomi_file(programma.percorso() / "Scenari"),
              QStringList({"Roma_Firenze_0.da3", "Roma_Firenze_0.si3", "Roma_Firenze_linea.da3"}));

    // The perspective view and the plan view are drawn from the compiled route.
    for (int i = 0; i < 3; ++i)
        QTest::qWait(60);
    EXPECT_GT(colori_distinti(ctl<QLabel>("Picture1")), 8);
    EXPECT_GT(colori_distinti(ctl<QLabel>("Picture2")), 1);
    cattura("altimetria");

    // Sixteen line boards in one 50 m cell, written in the same change as a gradient, make its compile fail:
    // the author is told, and the whole change is taken back inside the database.
    {
        const base::ModificaTrattenuta modifica(finestra->ripristino());
        for (int p = 2000; p < 2016; ++p)
            ASSERT_TRUE(finestra->archivio().esegui(
                QStringLiteral("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1, var_2, var_3, var_4, "
                               "var_5, var_6, var_7, var_8) VALUES (1, 905, ?, 1, 1, 1, 1, 1, 1, 1, 1)"),
                {p}));
        salva_pendenza("3020", "Option_discesa", "4");
    }
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_TRUE(dialoghi.messaggi[0].contains(QStringLiteral("Troppi oggetti alla posizione 2015"))) << dialoghi.messaggi[0].toStdString();
    EXPECT_TRUE(dialoghi.messaggi[0].endsWith(QStringLiteral(" L'ultima modifica sarà anullata.")));
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 909"), 1);
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 905"), 0);
    EXPECT_TRUE(terminazione.codici.empty());
}

TEST_F(PercorsoUtente, TrenoNuovoEVelocitaLimiteAttraversoLaSceltaDelTreno)
{
    crea_linea(QStringLiteral("Roma"), QStringLiteral("Firenze"), QStringLiteral("5000"));

    // A train on it from the train window.
    crea_treno(QStringLiteral("286"), QStringLiteral("Roma-Firenze"));
    EXPECT_EQ(dialoghi.messaggi, QStringList{QStringLiteral("Il nuovo treno è stato memorizzato")});
    dialoghi.messaggi.clear();
    cattura("treno");
    finestra->contesto().navigazione->chiudi(*w);

    // Closing the train window left no train current: the speed limits go through the train chooser.
    scegli_voce("menu_velocita");
    w = aperta("Form_scelta_treno");
    ASSERT_TRUE(w);
    scegli("Combotreno", QStringLiteral("Roma_Firenze_286"));
    clic("Cmd_ok");
    w = aperta("Form_velocita_limite");
    ASSERT_TRUE(w) << dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(finestra->stato().treno, QStringLiteral("286"));
    scrivi("posizione", QStringLiteral("2020"));
    clic("Nuovo");
    scrivi("var_1", QStringLiteral("100"));
    clic("Salva");
    EXPECT_EQ(dialoghi.messaggi, QStringList{});
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 317 AND var_1 = 100"), 1);
    EXPECT_TRUE(programma.leggi("Scenari sorgenti/Roma_Firenze_286-.txt").size() > 0);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString((programma.percorso() / "Scenari" / "Roma_Firenze_286.da3").string())));
    for (int i = 0; i < 3; ++i)
        QTest::qWait(60);
    EXPECT_GT(colori_distinti(ctl<QLabel>("Picture1")), 8);
    cattura("velocita");

    // The preview's stop before a terminus shows in every open position box.
    auto* anteprima = dynamic_cast<app::AnteprimaProgramma*>(&finestra->contesto().anteprima);
    ASSERT_TRUE(anteprima);
    auto* scenario = dynamic_cast<preview::AnteprimaScenario*>(anteprima->reale());
    ASSERT_TRUE(scenario);
    ASSERT_TRUE(scenario->motore().posizione_fermata);
    scenario->motore().posizione_fermata(1490);
    QTest::qWait(20);
    EXPECT_EQ(ctl("posizione")->text(), QStringLiteral("1490"));
    EXPECT_TRUE(terminazione.codici.empty());
}

// A folder the program may not write (the test answers the start-up's check: CI runs as root,
// who may write anywhere): told once, the data shown and drawn, every change refused with one
// message and no word of success, and not one file of the folder written.
TEST_F(PercorsoUtente, CartellaNonScrivibileMostraIDatiERifiutaOgniModifica)
{
    crea_linea(QStringLiteral("Roma"), QStringLiteral("Firenze"), QStringLiteral("5000"));
    apri_pendenze();
    salva_pendenza("1020", "Option_salita", "6");
    ASSERT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 909"), 1);

    finestra.reset();  // the first program ends, and its lock on the folder goes with it
    const QMap<QString, QByteArray> prima = contenuto(programma.percorso());
    dialoghi.messaggi.clear();
    const std::filesystem::path cartella = programma.percorso();
    ASSERT_TRUE(riavvia([cartella](const std::filesystem::path& p) { return p != cartella; }));
    finestra->resize(1400, 950);
    finestra->show();
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_TRUE(dialoghi.messaggi[0].startsWith(QStringLiteral("Il programma non può scrivere nella cartella ")));
    QStringList detti = dialoghi.messaggi;
    dialoghi.messaggi.clear();

    apri_pendenze();
    EXPECT_EQ(dialoghi.messaggi, QStringList{});  // opening changes nothing, and says nothing of a change
    EXPECT_EQ(ctl<QTableView>("DBGrid1")->model()->rowCount(), 1);
    for (int i = 0; i < 3; ++i)
        QTest::qWait(60);
    EXPECT_GT(colori_distinti(ctl<QLabel>("Picture1")), 8);
    cattura("sola_lettura");
    salva_pendenza("3020", "Option_discesa", "4");
    EXPECT_EQ(dialoghi.messaggi, QStringList{db::messaggio_sola_lettura()});
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 909"), 1);
    detti += dialoghi.messaggi;
    for (const QString& testo : detti) {
        EXPECT_TRUE(senza_inglese(testo)) << testo.toStdString();
        EXPECT_FALSE(testo.contains(QStringLiteral("salvat"))) << testo.toStdString();
    }
    const QMap<QString, QByteArray> dopo = contenuto(programma.percorso());
    QStringList cambiati;
    for (const QString& nome : QSet<QString>(prima.keyBegin(), prima.keyEnd()) | QSet<QString>(dopo.keyBegin(), dopo.keyEnd()))
        if (prima.value(nome) != dopo.value(nome) || prima.contains(nome) != dopo.contains(nome)) cambiati << nome;
    EXPECT_EQ(cambiati.join(u'|').toStdString(), "");
    EXPECT_TRUE(terminazione.codici.empty());
}

// A line made by "Copia linea" has no source file of its own yet: a new train on it still
// compiles, is stored, and gets its built files.
TEST_F(PercorsoUtente, TrenoNuovoSuUnaLineaCopiataSiCompilaEResta)
{
    crea_linea(QStringLiteral("Roma"), QStringLiteral("Firenze"), QStringLiteral("5000"));
    scegli_voce("menu_copia_linea");
    w = aperta("Form_copia_linea");
    ASSERT_TRUE(w);
    scegli("Combolinea", QStringLiteral("Roma_Firenze"));
    scrivi("var_da", QStringLiteral("Napoli"));
    clic("Cmd_ok");
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_TRUE(dialoghi.messaggi[0].startsWith(QStringLiteral("E' stata creata la linea Napoli"))) << dialoghi.messaggi[0].toStdString();
    dialoghi.messaggi.clear();
    finestra->contesto().navigazione->chiudi(*w);

    crea_treno(QStringLiteral("286"), QStringLiteral("Napoli"));
    EXPECT_EQ(dialoghi.messaggi, QStringList{QStringLiteral("Il nuovo treno è stato memorizzato")});
    EXPECT_EQ(conta("SELECT count(*) AS n FROM Treno WHERE n_treno = '286'"), 1);
    EXPECT_EQ(ctl("var_id_treno")->text().isEmpty(), false);
    EXPECT_TRUE(programma.leggi("Scenari sorgenti/Napoli_linea.txt").size() > 0);
    for (const char* file : {"Napoli_286.da3", "Napoli_286.si3", "Napoli_linea.da3"})
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString((programma.percorso() / "Scenari" / file).string()))) << file;
    EXPECT_TRUE(terminazione.codici.empty());
}

// A database that already fails to compile when the program starts (here sixteen boards in
// one cell, as an older program could leave them): each change is undone and told twice,
// the program goes on, and once the author removes what the message names, changes stand.
TEST_F(PercorsoUtente, UnArchivioCheNonSiCompilaDallInizioNonChiudeIlProgramma)
{
    crea_linea(QStringLiteral("Roma"), QStringLiteral("Firenze"), QStringLiteral("5000"));
    for (int p = 2000; p < 2016; ++p)
        ASSERT_TRUE(finestra->archivio().esegui(
            QStringLiteral("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1, var_2, var_3, var_4, "
                           "var_5, var_6, var_7, var_8) VALUES (1, 905, ?, 1, 1, 1, 1, 1, 1, 1, 1)"),
            {p}));
    finestra->ripristino().conferma_modifica();  // as the checkpoint taken at start-up holds them
    dialoghi.messaggi.clear();

    apri_pendenze();
    dialoghi.messaggi.clear();
    for (const char* posizione : {"1020", "3020"}) {
        SCOPED_TRACE(posizione);
        salva_pendenza(posizione, "Option_salita", "6");
        ASSERT_EQ(dialoghi.messaggi.size(), 2);
        EXPECT_TRUE(dialoghi.messaggi[0].endsWith(QStringLiteral(" L'ultima modifica sarà anullata.")));
        EXPECT_TRUE(dialoghi.messaggi[1].startsWith(QStringLiteral("Anche annullando l'ultima modifica si è verificato questo errore:\r\n")));
        EXPECT_TRUE(dialoghi.messaggi[1].contains(QStringLiteral("Troppi oggetti alla posizione 2015")));
        EXPECT_TRUE(dialoghi.messaggi[1].endsWith(QStringLiteral("Le modifiche più recenti saranno annullate.")));
        EXPECT_TRUE(terminazione.codici.empty());
        EXPECT_TRUE(finestra->archivio().aperto());
        EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 909"), 0);
        EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 905"), 16);
        dialoghi.messaggi.clear();
    }

    ASSERT_TRUE(finestra->archivio().esegui(QStringLiteral("DELETE FROM tabella_oggetti WHERE numero_oggetto = 905 AND posizione_oggetto > 2001")));
    salva_pendenza("1020", "Option_salita", "6");
    EXPECT_EQ(dialoghi.messaggi, QStringList{});
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 909"), 1);
}

// Dati generali of a line with a train, Lunghezza 20000 -> 5000, Modifica. The change is
// exported as a new line is, the compiler refuses the train's last station beyond the new end, and the
// length is taken back like any other change: in the database and in the source files; the next
// compile succeeds.
TEST_F(PercorsoUtente, UnaLineaAccorciataOltreLeSueStazioniSiAnnullaComeOgniModifica)
{
    crea_linea(QStringLiteral("Roma"), QStringLiteral("Firenze"), QStringLiteral("20000"));
    crea_treno(QStringLiteral("286"), QStringLiteral("Roma-Firenze"));
    ASSERT_EQ(dialoghi.messaggi, QStringList{QStringLiteral("Il nuovo treno è stato memorizzato")});
    dialoghi.messaggi.clear();
    finestra->contesto().navigazione->chiudi(*w);
    const QByteArray linea_prima = programma.leggi("Scenari sorgenti/Roma_Firenze_linea.txt");
    const QByteArray treno_prima = programma.leggi("Scenari sorgenti/Roma_Firenze_286-.txt");
    ASSERT_FALSE(treno_prima.isEmpty());

    scegli_voce("menu_linea_dati_generali");
    w = aperta("Form_linea");
    ASSERT_TRUE(w);
    ASSERT_EQ(ctl("lunghezza")->text(), QStringLiteral("20000"));
    scrivi("lunghezza", QStringLiteral("5000"));
    clic("Command2");
    ASSERT_EQ(dialoghi.messaggi.size(), 1) << dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialoghi.messaggi[0].contains(QStringLiteral("Posizione della stazione oltre la lunghezza del percorso")))
        << dialoghi.messaggi[0].toStdString();
    EXPECT_TRUE(dialoghi.messaggi[0].endsWith(QStringLiteral(" L'ultima modifica sarà anullata.")));
    EXPECT_EQ(conta("SELECT lunghezza AS n FROM Linea WHERE linea_da = 'Roma'"), 20000);
    EXPECT_EQ(programma.leggi("Scenari sorgenti/Roma_Firenze_linea.txt"), linea_prima);
    EXPECT_EQ(programma.leggi("Scenari sorgenti/Roma_Firenze_286-.txt"), treno_prima);
    // The boxes keep the author's text for the line being changed, to be corrected and stored into it.
    EXPECT_EQ(ctl("lunghezza")->text(), QStringLiteral("5000"));
    // The checkpoint holds the line as stored too.
    {
        db::Archivio punto;
        ASSERT_TRUE(punto.apri(programma.file("DATABASE.bak"), db::Archivio::Accesso::sola_lettura));
        auto r = punto.interroga(QStringLiteral("SELECT lunghezza FROM Linea"));
        ASSERT_TRUE(r && r->size() == 1);
        EXPECT_EQ(r->front().intero(u"lunghezza"), 20000);
    }

    // A length the compiler accepts stands, and is compiled into the files.
    dialoghi.messaggi.clear();
    scrivi("lunghezza", QStringLiteral("25000"));
    clic("Command2");
    EXPECT_EQ(dialoghi.messaggi, QStringList{});
    EXPECT_EQ(conta("SELECT lunghezza AS n FROM Linea WHERE linea_da = 'Roma'"), 25000);
    EXPECT_NE(programma.leggi("Scenari sorgenti/Roma_Firenze_linea.txt"), linea_prima);
    EXPECT_TRUE(terminazione.codici.empty());
}

// What the refused command leaves in the working state (a train moved to another line, a line renamed)
// is not what the rebuild compiles: after the rollback it compiles the database's line and train, so
// the author reads only the compiler's text, the files stand as the database holds them, and no file
// is left under a name the database does not have. A train moved (Modifica, Linea), a line renamed and
// shortened (Dati generali, Modifica) and a new train (Salva) whose compile is refused.
TEST_F(PercorsoUtente, UnaModificaRifiutataRicompilaLaLineaEIlTrenoDellArchivio)
{
    crea_linea(QStringLiteral("Roma"), QStringLiteral("Firenze"), QStringLiteral("20000"));
    crea_linea(QStringLiteral("Venezia"), QStringLiteral("Trieste"), QStringLiteral("5000"));
    crea_treno(QStringLiteral("286"), QStringLiteral("Roma-Firenze"));
    ASSERT_EQ(dialoghi.messaggi, QStringList{QStringLiteral("Il nuovo treno è stato memorizzato")});
    QWidget* treno = w;
    const QMap<QString, QByteArray> prima = contenuto(programma.percorso());
    ASSERT_TRUE(prima.contains(QStringLiteral("Scenari/Roma_Firenze_286.si3")));
    const auto rifiutata_una_volta = [this](const char* perche) {
        ASSERT_EQ(dialoghi.messaggi.size(), 1) << dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(dialoghi.messaggi[0].startsWith(QString::fromUtf8(perche))) << dialoghi.messaggi[0].toStdString();
        EXPECT_TRUE(dialoghi.messaggi[0].endsWith(QStringLiteral("\r\n L'ultima modifica sarà anullata.")));
    };
    // The files as the database holds them; the note of the compile is gone with the rest.
    const auto file_come_prima = [&](const QMap<QString, QByteArray>& attesi) {
        QMap<QString, QByteArray> ora = contenuto(programma.percorso());
        for (auto it = ora.begin(); it != ora.end();)
            it = it.key().startsWith(QLatin1String("Scenari")) ? std::next(it) : ora.erase(it);
        QMap<QString, QByteArray> scenari = attesi;
        for (auto it = scenari.begin(); it != scenari.end();)
            it = it.key().startsWith(QLatin1String("Scenari")) ? std::next(it) : scenari.erase(it);
        EXPECT_EQ(QStringList(ora.keys()).join(QLatin1Char(' ')).toStdString(), QStringList(scenari.keys()).join(QLatin1Char(' ')).toStdString());
        EXPECT_TRUE(ora == scenari);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(programma.file("scenario_da_ricostruire.txt").string())));
    };

    {
        SCOPED_TRACE("treno spostato su una linea troppo corta");
        dialoghi.messaggi.clear();
        w = treno;
        scegli("Combolinea", QStringLiteral("Venezia-Trieste"));
        clic("Command2");
        rifiutata_una_volta("Posizione della stazione oltre la lunghezza del percorso");
        EXPECT_EQ(conta("SELECT idlinea AS n FROM Treno WHERE n_treno = '286'"), 1);
        EXPECT_EQ(finestra->stato().idlinea, 1);
        EXPECT_EQ(finestra->stato().da, QStringLiteral("Roma"));
        EXPECT_EQ(ctl<QComboBox>("Combolinea")->currentText(), QStringLiteral("Roma-Firenze"));
        file_come_prima(prima);
        finestra->contesto().navigazione->chiudi(*treno);
    }
    {
        SCOPED_TRACE("linea rinominata e accorciata");
        dialoghi.messaggi.clear();
        ASSERT_NO_FATAL_FAILURE(rinomina_roma_in_siena_accorciata());
        rifiutata_una_volta("Posizione della stazione oltre la lunghezza del percorso");
        EXPECT_EQ(conta("SELECT count(*) AS n FROM Linea WHERE linea_da = 'Roma' AND lunghezza = 20000"), 1);
        EXPECT_EQ(finestra->stato().da, QStringLiteral("Roma"));
        file_come_prima(prima);
        finestra->contesto().navigazione->chiudi(*w);
    }
    {
        SCOPED_TRACE("treno nuovo");
        // On a line this short the new train's first and last stations stand too close for the compile.
        crea_linea(QStringLiteral("Pisa"), QStringLiteral("Lucca"), QStringLiteral("600"));
        const QMap<QString, QByteArray> con_pisa = contenuto(programma.percorso());
        dialoghi.messaggi.clear();
        crea_treno(QStringLiteral("3001"), QStringLiteral("Pisa-Lucca"));
        rifiutata_una_volta("");
        EXPECT_EQ(conta("SELECT count(*) AS n FROM Treno"), 1);
        EXPECT_EQ(finestra->stato().idtreno, 0);
        file_come_prima(con_pisa);
    }
    EXPECT_TRUE(terminazione.codici.empty());
}

// The boxes of a save through the train window, the one of its own check that refuses a train already
// stored and the one that tells the train stored, stand outside any write transaction: the change is
// held from its first row only, and no hold is open while the author reads a box.
TEST_F(PercorsoUtente, IMessaggiDelSalvataggioDiUnTrenoStannoFuoriDaOgniTransazione)
{
    crea_linea(QStringLiteral("Roma"), QStringLiteral("Firenze"), QStringLiteral("5000"));
    QStringList in_transazione;
    dialoghi.al_messaggio = [&](const QString& testo) {
        if (!sqlite3_get_autocommit(finestra->archivio().handle()))
            in_transazione.append(testo);
    };
    crea_treno(QStringLiteral("286"), QStringLiteral("Roma-Firenze"));
    EXPECT_EQ(dialoghi.messaggi, QStringList{QStringLiteral("Il nuovo treno è stato memorizzato")});
    finestra->contesto().navigazione->chiudi(*w);
    dialoghi.messaggi.clear();
    crea_treno(QStringLiteral("286"), QStringLiteral("Roma-Firenze"));
    EXPECT_EQ(dialoghi.messaggi, QStringList{QStringLiteral("Attenzione treno già presente in Archivio !")});
    EXPECT_TRUE(in_transazione.isEmpty()) << in_transazione.join(u'|').toStdString();
    EXPECT_EQ(conta("SELECT count(*) AS n FROM Treno"), 1);
    EXPECT_TRUE(sqlite3_get_autocommit(finestra->archivio().handle()));
}

}  // namespace

namespace {

// A compile can make no file in a folder that is not there (a file at its name, a drive not mounted): a file found
// under the refused names once the folder is back is none of the program's, and stays however the note is dealt with.
TEST_F(PercorsoUtente, UnaCartellaAssenteNonFaDelProgrammaIFileCheViSiTrovanoPoi)
{
    crea_linea(QStringLiteral("Roma"), QStringLiteral("Firenze"), QStringLiteral("20000"));
    crea_treno(QStringLiteral("286"), QStringLiteral("Roma-Firenze"));
    ASSERT_EQ(dialoghi.messaggi, QStringList{QStringLiteral("Il nuovo treno è stato memorizzato")});
    const std::filesystem::path costruiti = programma.file("Scenari");
    const std::filesystem::path altrove = programma.file("Scenari_altrove");
    finestra.reset();
    std::filesystem::rename(costruiti, altrove);
    programma.scrivi("Scenari", "non una cartella");
    ASSERT_TRUE(riavvia({}));
    finestra->show();
    dialoghi.messaggi.clear();
    ASSERT_NO_FATAL_FAILURE(rinomina_roma_in_siena_accorciata());
    ASSERT_FALSE(dialoghi.messaggi.isEmpty());
    EXPECT_TRUE(dialoghi.messaggi[0].endsWith(QStringLiteral("\r\n L'ultima modifica sarà anullata."))) << dialoghi.messaggi[0].toStdString();
    EXPECT_EQ(conta("SELECT count(*) AS n FROM Linea WHERE linea_da = 'Roma'"), 1);
    // Uscita; the folder is back, and holds the author's own scenario under the name refused.
    finestra.reset();
    std::filesystem::remove(costruiti);
    std::filesystem::rename(altrove, costruiti);
    programma.scrivi("Scenari/Siena_Firenze_286.si3", "dell'autore");
    programma.scrivi("Scenari/Siena_Firenze_linea.da3", "dell'autore");
    dialoghi.messaggi.clear();
    ASSERT_TRUE(riavvia({}));
    EXPECT_EQ(dialoghi.messaggi, QStringList{});
    EXPECT_EQ(programma.leggi("Scenari/Siena_Firenze_286.si3"), QByteArray("dell'autore"));
    EXPECT_EQ(programma.leggi("Scenari/Siena_Firenze_linea.da3"), QByteArray("dell'autore"));
    EXPECT_TRUE(programma.leggi("Scenari/Roma_Firenze_286.si3").size() > 0);
    EXPECT_FALSE(std::filesystem::exists(programma.file("scenario_da_ricostruire.txt")));
    EXPECT_TRUE(terminazione.codici.empty());
}

}  // namespace
