// The manual, read as its window shows it, tells what the program does with its copies, with a refused change, with
// the files beside it and at its start: an author who follows it loses no work.
#include "app/avvio.h"
#include "app/finestra_manuale.h"
#include "app/punto_ripristino.h"
#include "base/file_scenario.h"
#include "base/orologi.h"
#include "db/integrita.h"
#include "db/stato_corrente.h"
#include "editors/all/registrazione.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "scenario/modello/modello_percorso.h"

#include "../supporto/catture_prova.h"
#include "danni_prova.h"
#include "passi_autore.h"
#include "passi_finestra.h"
#include "programma_prova.h"

#include <QAction>
#include <QComboBox>
#include <QTableView>
#include <QTest>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <map>
#include <set>
#include <string_view>

namespace {

// The manual's text as its window shows it, one paragraph a line.
QStringList paragrafi_del_manuale()
{
    prova::applicazione();
    prova::CartellaProgramma programma;
    programma.copia_aiuto("Manuale editor 403.rtf");
    app::GeometriaManuale geometria;
    app::FinestraManuale finestra(geometria);
    const base::Esito letto = finestra.carica(app::percorso_manuale(programma.percorso()));
    EXPECT_TRUE(letto) << letto.messaggio.toStdString();
    return finestra.testo()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The one paragraph that holds `parole`; empty, and a failure, when none or more than one does.
QString paragrafo_che_dice(const QStringList& manuale, const QString& parole)
{
    const QStringList trovati = manuale.filter(parole);
    EXPECT_EQ(trovati.size(), 1) << parole.toStdString();
    return trovati.value(0);
}

// The same, checked to say each of `frasi` as well.
QString paragrafo_che_dice(const QStringList& manuale, const QString& parole, std::initializer_list<const char*> frasi)
{
    const QString trovato = paragrafo_che_dice(manuale, parole);
    for (const char* frase : frasi) EXPECT_TRUE(trovato.contains(QString::fromUtf8(frase))) << frase << ": " << trovato.toStdString();
    return trovato;
}

// A text the manual quotes within the paragraph: between the quotation marks after `dopo`, an ellipsis at either end
// left out; empty, and a failure, when there is none.
QString citato(const QString& testo, const QString& dopo)
{
    const qsizetype inizio = testo.indexOf(QLatin1Char('"'), testo.indexOf(dopo));
    const qsizetype fine = testo.indexOf(QLatin1Char('"'), inizio + 1);
    EXPECT_TRUE(inizio >= 0 && fine >= 0) << dopo.toStdString() << ": " << testo.toStdString();
    if (inizio < 0 || fine < 0) return {};
    QString c = testo.mid(inizio + 1, fine - inizio - 1);
    if (c.endsWith(QChar(0x2026))) c.chop(1);
    if (c.startsWith(QChar(0x2026))) c.remove(0, 1);
    return c.trimmed();
}

// The start-up on a folder, its one question answered so.
struct AvvioDaSolo {
    prova::DialoghiRegistrati dialoghi;
    base::StatoLavoro stato;
    db::Archivio archivio;
    app::ValoriProgramma valori;

    base::Esito avvia(const prova::CartellaProgramma& cartella, bool risposta = true)
    {
        prova::applicazione();
        archivio.chiudi();
        dialoghi = {};
        dialoghi.risposte = {risposta};
        app::OpzioniAvvio opzioni;
        opzioni.cartella_programma = cartella.percorso();
        opzioni.scrivibile = [](const std::filesystem::path&) { return true; };
        opzioni.spazio_libero = [](const std::filesystem::path&) { return std::optional<std::uintmax_t>(std::uintmax_t{1} << 40); };
        return app::esegui_avvio(opzioni, stato, archivio, dialoghi, valori);
    }
    qint64 conta(const char* sql)
    {
        auto righe = archivio.interroga(QString::fromLatin1(sql));
        return righe && !righe->empty() ? (*righe)[0].intero(u"n") : -1;
    }
};

const QString errore_compilatore = QStringLiteral("Troppi oggetti alla posizione 1250");

struct Annullamento : ::testing::Test {
    prova::CartellaProgramma programma;
    db::Archivio archivio;
    prova::DialoghiRegistrati dialoghi;
    base::OrologioManuale orologio{QDateTime::currentDateTime()};
    prova::AggiornamentoRegistrato finestre;
    bool la_ricostruzione_compila = true;
    std::unique_ptr<app::PuntoRipristinoArchivio> punto;
    const QStringList manuale = paragrafi_del_manuale();

    void SetUp() override
    {
        ASSERT_TRUE(archivio.apri(programma.file("database.mdb")));
        ASSERT_TRUE(archivio.esegui_script(QStringLiteral("CREATE TABLE t (nome TEXT)")));
        punto = std::make_unique<app::PuntoRipristinoArchivio>(archivio, dialoghi, orologio, finestre, [this] {
            return la_ricostruzione_compila ? base::EsitoCompilazione::ok() : base::EsitoCompilazione::errore_contenuto(errore_compilatore);
        });
    }
    // A change as a window's save makes it: held from its first row to the compile's result.
    bool salva(const char* nome, const QString& errore_compilazione)
    {
        const base::ModificaTrattenuta modifica(*punto);
        EXPECT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO t (nome) VALUES (?)"), {QString::fromUtf8(nome)}));
        return punto->copia_ripristina_database(errore_compilazione.isEmpty() ? base::EsitoCompilazione::ok()
                                                                              : base::EsitoCompilazione::errore_contenuto(errore_compilazione));
    }
    QStringList nomi()
    {
        QStringList risultato;
        if (auto righe = archivio.interroga(QStringLiteral("SELECT nome FROM t ORDER BY rowid")))
            for (const db::Riga& riga : *righe) risultato.append(riga.testo(u"nome"));
        return risultato;
    }
    // DATABASE.bak made to hold rows of its own: a refusal that read it would bring them in.
    void punto_con_altre_righe()
    {
        db::Archivio altro;
        std::filesystem::remove(punto->file_punto());
        ASSERT_TRUE(altro.apri(punto->file_punto()));
        ASSERT_TRUE(altro.esegui_script(QStringLiteral("CREATE TABLE t (nome TEXT); INSERT INTO t VALUES ('dalla copia');")));
    }
};

// The manual: a refused change is taken back by the database's transaction, no copy read; the box ends with the
// words it quotes.
TEST_F(Annullamento, LaModificaRifiutataTornaIndietroSenzaLeggereLeCopieComeDiceIlManuale)
{
    const QString detto = paragrafo_che_dice(manuale, QStringLiteral("L'ultima modifica sarà anullata."));
    EXPECT_TRUE(detto.contains(QStringLiteral("annulla la transazione"))) << detto.toStdString();
    EXPECT_TRUE(detto.contains(QStringLiteral("senza leggere alcuna copia"))) << detto.toStdString();
    EXPECT_FALSE(detto.contains(QStringLiteral("DATABASE.bak"))) << detto.toStdString();

    ASSERT_TRUE(salva("accettata", QString()));
    punto_con_altre_righe();
    dialoghi = {};
    EXPECT_FALSE(salva("rifiutata", errore_compilatore));
    EXPECT_EQ(nomi(), QStringList{QStringLiteral("accettata")});
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_TRUE(dialoghi.messaggi[0].endsWith(citato(detto, QStringLiteral("seguito dalla frase")))) << dialoghi.messaggi[0].toStdString();
    EXPECT_EQ(finestre.volte, 2) << "every open window refreshed after the refusal too";
}

// The manual: when the database as it was does not compile either, the box it quotes gives the advice and the
// program stays open with the database as it was, so that the author may correct the object instead.
TEST_F(Annullamento, QuandoNemmenoLArchivioDiPrimaSiCompilaIlProgrammaRestaApertoComeDiceIlManuale)
{
    const QString detto = paragrafo_che_dice(manuale, QStringLiteral("Anche annullando"));
    EXPECT_TRUE(detto.contains(QStringLiteral("L'editor resta aperto con l'archivio com'era prima della modifica"))) << detto.toStdString();
    EXPECT_TRUE(detto.contains(QStringLiteral("correggere l'oggetto"))) << detto.toStdString();
    EXPECT_FALSE(detto.contains(QStringLiteral("si chiude"))) << detto.toStdString();
    const QString riquadro = citato(detto, QStringLiteral("secondo messaggio"));
    ASSERT_FALSE(riquadro.isEmpty()) << detto.toStdString();

    ASSERT_TRUE(salva("di prima", QString()));
    la_ricostruzione_compila = false;
    for (const char* modifica : {"prima rifiutata", "seconda rifiutata"}) {
        SCOPED_TRACE(modifica);
        dialoghi = {};
        EXPECT_FALSE(salva(modifica, errore_compilatore));
        ASSERT_EQ(dialoghi.messaggi.size(), 2);
        EXPECT_TRUE(dialoghi.messaggi[1].startsWith(riquadro)) << dialoghi.messaggi[1].toStdString();
        EXPECT_TRUE(dialoghi.messaggi[1].contains(QStringLiteral("DATABASE_copia di sicurezza.MDB")));
        ASSERT_TRUE(archivio.aperto());
        EXPECT_EQ(nomi(), QStringList{QStringLiteral("di prima")});
    }
    // The object corrected: the change compiles and is kept.
    la_ricostruzione_compila = true;
    EXPECT_TRUE(salva("corretta", QString()));
    EXPECT_EQ(nomi(), (QStringList{QStringLiteral("di prima"), QStringLiteral("corretta")}));
}

// The manual: the two copies are read by the start alone, which asks first before it restores database.mdb, missing
// or damaged, from the newer whole one, keeps a damaged file under the name it gives, and ends at a No.
TEST(ManualeVero, LAvvioRipristinaDalleCopieDopoAverChiestoComeDiceIlManuale)
{
    const QStringList manuale = paragrafi_del_manuale();
    const QString copie = paragrafo_che_dice(manuale, QStringLiteral("nessuna copia viene mai riportata sull'archivio"));
    EXPECT_TRUE(copie.contains(QStringLiteral("le usa l'avvio, quando database.mdb manca o è danneggiato"))) << copie.toStdString();
    const QString avvio = paragrafo_che_dice(manuale, QStringLiteral("chiede prima se ripristinarlo"));
    EXPECT_TRUE(avvio.contains(QStringLiteral("chiede prima se ripristinarlo"))) << avvio.toStdString();
    EXPECT_TRUE(avvio.contains(QStringLiteral("DATABASE.bak o la copia di sicurezza"))) << avvio.toStdString();
    EXPECT_TRUE(avvio.contains(QStringLiteral("Scegliendo No il programma si chiude."))) << avvio.toStdString();

    AvvioDaSolo da_solo;
    db::Archivio& archivio = da_solo.archivio;
    prova::DialoghiRegistrati& dialoghi = da_solo.dialoghi;
    const auto avvia = [&](const prova::CartellaProgramma& cartella, bool risposta = true) { return da_solo.avvia(cartella, risposta); };
    prova::CartellaProgramma prima;
    prima.copia_aiuto("treno.dat");
    ASSERT_TRUE(avvia(prima));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES ('Roma', 'Napoli', 5000)")));
    archivio.chiudi();
    const QByteArray buono = prima.leggi("database.mdb");
    const QByteArray rovinato(4096, 'x');

    struct Caso {
        const char* nome;
        QByteArray database;  // null: none
        const char* copia;    // the one whole copy there
        bool risposta;
    };
    const Caso casi[] = {
        {"danneggiato, DATABASE.bak", rovinato, "DATABASE.bak", true},
        {"danneggiato, copia di sicurezza", rovinato, "DATABASE_copia di sicurezza.MDB", true},
        {"mancante, copia di sicurezza", QByteArray(), "DATABASE_copia di sicurezza.MDB", true},
        {"danneggiato, No", rovinato, "DATABASE.bak", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::CartellaProgramma cartella;
        cartella.copia_aiuto("treno.dat");
        if (!c.database.isNull()) cartella.scrivi("database.mdb", c.database);
        cartella.scrivi(c.copia, buono);
        const base::Esito esito = avvia(cartella, c.risposta);
        ASSERT_EQ(dialoghi.domande.size(), 1) << "asked first";
        EXPECT_TRUE(dialoghi.domande[0].contains(QString::fromUtf8(c.copia))) << dialoghi.domande[0].toStdString();
        if (!c.risposta) {
            EXPECT_FALSE(esito);
            EXPECT_EQ(cartella.leggi("database.mdb"), c.database) << "nothing restored";
            continue;
        }
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        EXPECT_EQ(da_solo.conta("SELECT count(*) AS n FROM Linea WHERE linea_da = 'Roma'"), 1);
        if (!c.database.isNull()) { EXPECT_EQ(cartella.leggi("database_danneggiato.mdb"), c.database); }
    }
    archivio.chiudi();
}

// The manual: with no trace of earlier work (no copy, no source file; built files do not count) the start makes an
// empty database without a question, as a first start does; with source files and no whole copy it asks nothing
// either, and ends.
TEST(ManualeVero, SenzaTracceDiLavoroLAvvioCreaUnArchivioVuotoSenzaChiedereComeDiceIlManuale)
{
    paragrafo_che_dice(paragrafi_del_manuale(), QStringLiteral("crea un archivio vuoto senza chiedere nulla"),
                       {"i file compilati della cartella \"Scenari\" non contano",
                        "Se nessuna copia è integra l'editor non chiede nulla: un archivio che manca è segnalato e il programma si chiude"});

    struct Caso {
        const char* nome;
        const char* file;  // the one file of earlier work in the folder; nullptr: none
        bool vuoto;        // an empty database made; else the start ends, told why
    };
    const Caso casi[] = {
        {"cartella nuova", nullptr, true},
        {"solo file compilati", "Scenari/Roma_Napoli_linea.da3", true},
        {"un file sorgente, nessuna copia", "Scenari sorgenti/Roma_Napoli_linea.txt", false},
    };
    AvvioDaSolo da_solo;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::CartellaProgramma cartella;
        cartella.copia_aiuto("treno.dat");
        if (c.file) {
            std::filesystem::create_directories(cartella.file(c.file).parent_path());
            cartella.scrivi(c.file, "lunghezza percorso,   5000\r\n");
        }
        const base::Esito esito = da_solo.avvia(cartella);
        EXPECT_TRUE(da_solo.dialoghi.domande.isEmpty()) << da_solo.dialoghi.domande.join(u'|').toStdString();
        EXPECT_EQ(bool(esito), c.vuoto) << esito.messaggio.toStdString();
        if (c.vuoto) {
            EXPECT_EQ(da_solo.conta("SELECT count(*) AS n FROM Linea"), 0);
        } else {
            EXPECT_TRUE(esito.messaggio.startsWith(QStringLiteral("Manca l'archivio"))) << esito.messaggio.toStdString();
            EXPECT_FALSE(std::filesystem::exists(cartella.file("database.mdb")));
        }
        da_solo.archivio.chiudi();
    }
}

// The manual: the upgrade imports a changed catalogue without a word; the check is the preview's, whose box, the
// manual's words, comes when an editor first draws and again after a save, and the program stays open.
TEST(ManualeVero, UnCatalogoCambiatoSiImportaSenzaAvvisoELoSegnalaLAnteprimaComeDiceIlManuale)
{
    const QString detto = paragrafo_che_dice(paragrafi_del_manuale(), QStringLiteral("22378"),
                                             {"un catalogo modificato viene importato senza alcun avviso",
                                              "il programma resta aperto e l'anteprima continua a disegnare"});
    const QString riquadro = citato(detto, QStringLiteral("il messaggio"));

    prova::CartellaProgramma cartella;
    cartella.copia_dati();
    QByteArray catalogo = cartella.leggi("help/treno.dat");
    catalogo.insert(catalogo.indexOf("[642]"), "Carro di prova,21,18,\t12.5,100,\tA,55,\tC,\tcarro\r\n");
    cartella.scrivi("help/treno.dat", catalogo);
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia_in(cartella.percorso(), editors::registra_tutti_gli_editori));
    EXPECT_TRUE(prova.dialoghi.messaggi.isEmpty()) << prova.dialoghi.messaggi.join(u'|').toStdString();
    auto importato = prova.finestra->archivio().interroga(
        QStringLiteral("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato = 'Carro di prova'"));
    ASSERT_TRUE(importato);
    EXPECT_EQ((*importato)[0].intero(u"n"), 1);

    prova.finestra->show();
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    prova.scegli_linea_e_treno();
    auto* f = static_cast<editors::FinestraEditore*>(prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_nebbia")));
    ASSERT_TRUE(f);
    f->timer()->stop();  // the ticks are driven by hand
    f->Timer1_Timer();
    f->Timer1_Timer();
    EXPECT_EQ(prova.dialoghi.messaggi, QStringList{riquadro});
    {
        const base::ModificaTrattenuta modifica(prova.finestra->ripristino());
        ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("UPDATE Linea SET lunghezza = 6000 WHERE idlinea = 1")));
        ASSERT_TRUE(prova.finestra->contesto().esportazione.crea_linea_txt());
    }
    f->Timer1_Timer();
    EXPECT_EQ(prova.dialoghi.messaggi, (QStringList{riquadro, riquadro}));
    EXPECT_TRUE(prova.terminazione.codici.empty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(prova.finestra->isVisible());
}

// The manual: the destination path is read up to its first comma, and whole between double quotes; a folder that is
// not there is told with the words the manual quotes, and the default folder is used; an empty line or a path of one
// character gives the default folder without a word, a folder of that name there or not.
TEST(ManualeVero, IlPercorsoDiDestinazioneSiLeggeFinoAllaVirgolaSalvoTraVirgoleteComeDiceIlManuale)
{
    const QString detto = paragrafo_che_dice(paragrafi_del_manuale(), QStringLiteral("La riga è letta solo fino alla prima virgola"),
                                             {"La riga è letta solo fino alla prima virgola: Treni, prove è letto come Treni.",
                                              "si scrive tra virgolette doppie, \"Treni, prove\", e così è letto per intero",
                                              "Una riga vuota, e un percorso di un solo carattere con o senza la barra finale, danno invece la "
                                              "cartella \"Scenari\" senza alcun messaggio, anche se una cartella con quel nome esiste."});
    const QString avviso = citato(detto, QStringLiteral("con il messaggio"));

    struct Caso {
        const char* impostazione;
        std::vector<const char*> cartelle;  // the folders there, beside the program
        const char* usata;                  // where the built files go
        bool avvisa;
    };
    const Caso casi[] = {
        {"Treni, prove", {"Treni, prove"}, "Scenari", true},
        {"Treni, prove", {"Treni", "Treni, prove"}, "Treni", false},
        {"\"Treni, prove\"", {"Treni, prove"}, "Treni, prove", false},
        {"Lontano", {}, "Scenari", true},
        {"", {}, "Scenari", false},
        {"T", {"T"}, "Scenari", false},
        {"T/", {"T"}, "Scenari", false},
        {"T", {}, "Scenari", false},
        {"Tr", {"Tr"}, "Tr", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.impostazione);
        prova::ProgrammaInProva prova;
        ASSERT_TRUE(prova.avvia());
        ASSERT_TRUE(prova.aggiungi_linea_e_treno());
        prova.scegli_linea_e_treno();
        for (const char* cartella : c.cartelle) std::filesystem::create_directories(prova.programma.file(cartella));
        prova.programma.scrivi("cartella_destinazione.txt", c.impostazione);
        std::filesystem::remove(prova.programma.file("Scenari") / "Roma_Firenze_linea.da3");
        prova.dialoghi = {};
        EXPECT_TRUE(prova.finestra->contesto().esportazione.crea_linea_txt());
        EXPECT_TRUE(std::filesystem::exists(prova.programma.file(c.usata) / "Roma_Firenze_linea.da3"));
        ASSERT_EQ(prova.dialoghi.messaggi.size(), c.avvisa ? 1 : 0) << prova.dialoghi.messaggi.join(u'|').toStdString();
        if (c.avvisa) {
            EXPECT_TRUE(prova.dialoghi.messaggi[0].endsWith(avviso)) << prova.dialoghi.messaggi[0].toStdString();
        }
    }
}

// The files a command rewrote: those of "Scenari sorgenti" (or of "Scenari", the built ones) whose time is no longer the
// one set before it, or that were not there (the compile's working copies apart, which every compile rewrites).
class FileRiscritti : public ::testing::Test, protected prova::PassiAutore {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(avvia(editors::registra_tutti_gli_editori));
        finestra->show();
        ASSERT_TRUE(aggiungi_linea_e_treno());
        scegli_linea_e_treno();
    }
    std::filesystem::path sorgenti() const { return programma.file("Scenari sorgenti"); }
    std::filesystem::path costruiti() const { return programma.file("Scenari"); }
    // Every source and built file made older than anything the program writes now.
    void invecchia()
    {
        prima_.clear();
        for (const std::filesystem::path& cartella : {sorgenti(), costruiti()}) {
            std::error_code errore;
            for (std::filesystem::directory_iterator voce(cartella, errore); !errore && voce != std::filesystem::directory_iterator();
                 voce.increment(errore)) {
                std::filesystem::last_write_time(voce->path(), vecchia_);
                prima_.insert(voce->path().string());
            }
        }
    }
    QStringList riscritti(const std::filesystem::path& cartella) const
    {
        QStringList nomi;
        std::error_code errore;
        for (std::filesystem::directory_iterator voce(cartella, errore); !errore && voce != std::filesystem::directory_iterator();
             voce.increment(errore)) {
            const std::string nome = voce->path().filename().string();
            if (nome == "file_linea.txt" || nome == "file_treno.txt") continue;
            if (!prima_.contains(voce->path().string()) || voce->last_write_time() != vecchia_) nomi.append(QString::fromStdString(nome));
        }
        nomi.sort();
        return nomi;
    }
    // An object window of the current line and train, opened (which writes its files) before the files are aged.
    editors::FinestraEditore* apri_oggetti(const char* nome)
    {
        auto* f = static_cast<editors::FinestraEditore*>(finestra->contesto().navigazione->mostra(QLatin1String(nome)));
        if (f) f->timer()->stop();
        return f;
    }
    void salva_oggetto(const char* nome, const char* passi)
    {
        editors::FinestraEditore* f = apri_oggetti(nome);
        ASSERT_TRUE(f) << nome;
        invecchia();
        QTest::mouseClick(f->Nuovo(), Qt::LeftButton);
        prova::esegui_passi(*f, passi, prova::Scrittura::digitata);
        QTest::mouseClick(f->Salva(), Qt::LeftButton);
        EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica")) << dialoghi.messaggi.join(u'|').toStdString();
        finestra->contesto().navigazione->chiudi(*f);
    }
    // Tabella Treni on the train of that grid key, as Dati generali opens it.
    void tabella_treni(const QString& chiave)
    {
        finestra->stato().nuovo_treno = false;
        w = finestra->contesto().navigazione->mostra(QStringLiteral("Form_treno_modificato"));
        ASSERT_TRUE(w);
        clic_riga(0, chiave);
        // The fixture's train runs on a traction unit the catalogue lists under another name: the first one stands in.
        if (auto* mezzo = ctl<QComboBox>("Combo1"); mezzo && mezzo->currentIndex() < 0) {
            mezzo->setCurrentIndex(0);
            emit mezzo->activated(0);
        }
    }
    // Tabella Linea on the line that starts at da, as Dati generali opens it.
    void tabella_linea(const char* da)
    {
        finestra->stato().nuova_linea = false;
        w = finestra->contesto().navigazione->mostra(QStringLiteral("Form_linea"));
        ASSERT_TRUE(w);
        clic_riga(1, QLatin1String(da));
        ASSERT_EQ(ctl("linea_da")->text(), QLatin1String(da));
    }
    void chiudi() { finestra->contesto().navigazione->chiudi(*w); }
    // Tabella Linea's Modifica of the length of the line that starts at da, the files aged once the window is open.
    void modifica_linea(const char* da, const char* lunghezza)
    {
        tabella_linea(da);
        invecchia();
        scrivi("lunghezza", QLatin1String(lunghezza));
        clic("Command2");
        chiudi();
        // Closing the catalogue leaves no line current: the next window is opened as after a choice.
        scegli_linea_e_treno();
    }
    // That train current, with its line, as its choice makes it.
    void treno_corrente(const char* numero)
    {
        const auto letto = db::rendi_corrente_treno(finestra->archivio(), finestra->stato(), id_del_treno(numero));
        ASSERT_TRUE(letto && *letto) << numero;
    }
    void dal_menu(const char* voce, const char* nome)
    {
        scegli_voce(voce);
        w = aperta(nome);
        ASSERT_TRUE(w) << nome;
    }
    std::int64_t id_del_treno(const char* numero)
    {
        auto righe = finestra->archivio().interroga(QStringLiteral("SELECT idtreno FROM Treno WHERE n_treno = ?"), {QLatin1String(numero)});
        EXPECT_TRUE(righe && righe->size() == 1) << numero;
        return righe && righe->size() == 1 ? righe->front().intero(u"idtreno") : -1;
    }
    // The grid's row whose cell of that column holds the text, clicked.
    void clic_riga(int colonna, const QString& testo)
    {
        auto* griglia = ctl<QTableView>("DBGrid1");
        ASSERT_TRUE(griglia);
        for (int r = 0; r < griglia->model()->rowCount(); ++r)
            if (const QModelIndex i = griglia->model()->index(r, colonna); i.data().toString() == testo) {
                QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(i).center());
                QCoreApplication::processEvents();
                return;
            }
        FAIL() << "no row " << testo.toStdString();
    }
    void nuovo_treno(const char* numero, const char* linea)
    {
        invecchia();
        finestra->stato().nuovo_treno = true;
        w = finestra->contesto().navigazione->mostra(QStringLiteral("Form_treno_modificato"));
        ASSERT_TRUE(w);
        scrivi("treno", QLatin1String(numero));
        scegli("Combolinea", QLatin1String(linea));
        scegli("Combo1", QStringLiteral("E444"));
        clic("Command1");
        chiudi();
    }
    void tab_da(const char* elenco)
    {
        auto* combo = ctl<QComboBox>(elenco);
        ASSERT_TRUE(combo);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Tab);
    }

private:
    const std::filesystem::file_time_type vecchia_ = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::set<std::string> prima_;
};

// The manual: a line object's change rewrites the line file and the train file, Tabella Linea's Modifica those of one
// train of the line (the current one when it runs on it, else the first), a train object's change and Tabella Treni's
// Salva and Modifica the train file alone; a towed-stock row deleted, a copy or a deletion of a line or a train, and
// Tabella Linea, Tabella Treni and Impostazioni opened write none, and the files of a copy come with the first object
// window opened on it.
TEST_F(FileRiscritti, OgniComandoRiscriveIFileCheDiceIlManuale)
{
    const QStringList manuale = paragrafi_del_manuale();
    paragrafo_che_dice(manuale, QStringLiteral("Quali file riscrive dipende da ciò che cambia."),
                       {"Una modifica di un oggetto della linea (menu \"Oggetti linea\") riscrive il file della linea e il file del treno.",
                        "\"Modifica\" in Tabella Linea riscrive il file della linea e compila, se la linea ha treni, uno solo di essi: il "
                        "treno corrente, se percorre quella linea, altrimenti il primo treno della linea.",
                        "Gli altri treni della linea restano con i file scritti e compilati per la linea com'era prima della modifica, "
                        "finché non si apre una finestra degli oggetti di ciascuno di essi.",
                        "e \"Salva\" o \"Modifica\" in Tabella Treni, riscrivono solo il file del treno",
                        "riscrivono solo il file del treno, e quello della linea solo se manca",
                        "tranne \"Impostazioni\", che riscrive entrambi i file"});
    paragrafo_che_dice(manuale, QStringLiteral("Alcuni comandi non scrivono alcun file."),
                       {"L'eliminazione di una riga dei rotabili rimorchiati in Tabella Treni (\"Elimina riga\") non scrive alcun file",
                        "La copia e l'eliminazione di una linea o di un treno non scrivono alcun file",
                        "ogni finestra degli oggetti, tranne Tabella Linea, Tabella Treni e \"Impostazioni\", quando si apre riscrive il "
                        "file della linea e il file del treno.",
                        "Tabella Linea, Tabella Treni e \"Impostazioni\" non scrivono alcun file quando si aprono"});
    const QString linea = QStringLiteral("Roma_Firenze_linea.txt"), treno = QStringLiteral("Roma_Firenze_2345-.txt");
    // The built files of the line and of one train of Roma-Firenze.
    const auto costruiti_con = [](const char* numero) {
        const QString n = QLatin1String(numero);
        return QStringList{QStringLiteral("Roma_Firenze_linea.da3"), QStringLiteral("Roma_Firenze_") + n + QStringLiteral(".si3"),
                           QStringLiteral("Roma_Firenze_") + n + QStringLiteral(".da3")};
    };
    struct Caso {
        const char* nome;
        std::function<void()> comando;  // ages the files itself, once what comes before the command has written
        QStringList riscritti;
        std::optional<QStringList> costruiti = std::nullopt;  // the built files rewritten, where the case tells them
    };
    const Caso casi[] = {
        {"Paloni, Salva", [&] { salva_oggetto("Form_paloni", "var_1=1"); }, {linea, treno}},
        {"Tabella Linea, Modifica", [&] { modifica_linea("Roma", "5200"); }, {linea, treno}, costruiti_con("2345")},
        {"Nebbia, Salva", [&] { salva_oggetto("Form_nebbia", "var_1=100"); }, {treno}},
        {"Impostazioni, Modifica",
         [&] {
             ASSERT_TRUE(finestra->archivio().esegui(QStringLiteral("INSERT INTO impostazioni (id_treno, c1) VALUES (1, 12)")));
             finestra->ripristino().conferma_modifica();
             w = finestra->contesto().navigazione->mostra(QStringLiteral("Form_impostazioni"));
             ASSERT_TRUE(w);
             clic_riga(0, QStringLiteral("1"));
             invecchia();
             ctl("Text1(5)")->setText(QStringLiteral("300"));
             clic("Command2");
             chiudi();
         },
         {linea, treno}},
        {"Tabella Linea, Tabella Treni e Impostazioni, aperte",
         [&] {
             invecchia();
             tabella_linea("Roma");
             chiudi();
             scegli_linea_e_treno();
             finestra->stato().nuovo_treno = false;
             w = finestra->contesto().navigazione->mostra(QStringLiteral("Form_treno_modificato"));
             ASSERT_TRUE(w);
             chiudi();
             scegli_linea_e_treno();
             w = finestra->contesto().navigazione->mostra(QStringLiteral("Form_impostazioni"));
             ASSERT_TRUE(w);
             clic_riga(0, QStringLiteral("1"));
             chiudi();
             scegli_linea_e_treno();
             EXPECT_TRUE(dialoghi.domande.isEmpty()) << dialoghi.domande.join(u'|').toStdString();
         },
         {},
         QStringList{}},
        {"Tabella Treni, Modifica",
         [&] {
             tabella_treni(QStringLiteral("1"));
             invecchia();
             clic("Command2");
             chiudi();
         },
         {treno}},
        {"Tabella Treni, Elimina riga dei rotabili rimorchiati",
         [&] {
             ASSERT_TRUE(finestra->archivio().esegui(QStringLiteral(
                 "INSERT INTO mezzi_rimorchiati (id_treno, riga_mezzo_rimorchiato, nome_rotabile, massa) VALUES (1, 1, 'Vn', '40')")));
             finestra->ripristino().conferma_modifica();
             scegli_linea_e_treno();
             ASSERT_TRUE(finestra->contesto().esportazione.crea_treno_txt());
             tabella_treni(QStringLiteral("1"));
             invecchia();
             clic("Cmd_elimina_riga_1");
             chiudi();
             auto righe = finestra->archivio().interroga(QStringLiteral("SELECT count(*) AS n FROM mezzi_rimorchiati WHERE id_treno = 1"));
             ASSERT_TRUE(righe);
             EXPECT_EQ(righe->front().intero(u"n"), 0) << "the row deleted";
             scegli_linea_e_treno();
         },
         {},
         QStringList{}},
        {"Tabella Treni, Salva", [&] { nuovo_treno("2346", "Roma-Firenze"); }, {QStringLiteral("Roma_Firenze_2346-.txt")}},
        {"Tabella Linea, Modifica, col treno corrente sulla linea",
         [&] {
             treno_corrente("2346");
             modifica_linea("Roma", "5300");
         },
         {linea, QStringLiteral("Roma_Firenze_2346-.txt")},
         costruiti_con("2346")},
        {"Copia treno",
         [&] {
             invecchia();
             ASSERT_NO_FATAL_FAILURE(dal_menu("menu_copia_treno", "Form_copia_treno"));
             scegli("Combotreno", QStringLiteral("Roma_Firenze_2345"));
             scrivi("n_treno", QStringLiteral("2347"));
             clic("Cmd_ok");
             chiudi();
         },
         {}},
        {"Copia linea",
         [&] {
             invecchia();
             ASSERT_NO_FATAL_FAILURE(dal_menu("menu_copia_linea", "Form_copia_linea"));
             scegli("Combolinea", QStringLiteral("Roma_Firenze"));
             tab_da("Combolinea");
             scrivi("var_da", QStringLiteral("Pisa"));
             scrivi("var_a", QStringLiteral("Lucca"));
             clic("Cmd_ok");
             chiudi();
         },
         {}},
        {"una finestra degli oggetti del treno copiato, aperta",
         [&] {
             invecchia();
             finestra->stato().idtreno = id_del_treno("2347");
             finestra->stato().treno = QStringLiteral("2347");
             editors::FinestraEditore* f = apri_oggetti("Form_nebbia");
             ASSERT_TRUE(f);
             finestra->contesto().navigazione->chiudi(*f);
         },
         {linea, QStringLiteral("Roma_Firenze_2347-.txt")}},
        {"Tabella Treni, Salva sulla linea copiata", [&] { nuovo_treno("2348", "Pisa-Lucca"); },
         {QStringLiteral("Pisa_Lucca_2348-.txt"), QStringLiteral("Pisa_Lucca_linea.txt")}},
        {"Tabella Linea, Modifica, col treno corrente su un'altra linea",
         [&] {
             treno_corrente("2348");
             modifica_linea("Roma", "5400");
         },
         {linea, treno},
         costruiti_con("2345")},
        {"Tabella Treni, Elimina",
         [&] {
             tabella_treni(QString::number(id_del_treno("2348")));
             invecchia();
             dialoghi.risposte = {true, true};
             clic("Command3");
             chiudi();
         },
         {}},
        {"Tabella Linea, Elimina della linea copiata",
         [&] {
             tabella_linea("Pisa");
             invecchia();
             dialoghi.risposte = {true};
             clic("Command3");
             chiudi();
         },
         {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dialoghi = {};
        c.comando();
        QStringList attesi = c.riscritti;
        attesi.sort();
        EXPECT_EQ(riscritti(sorgenti()).join(u' ').toStdString(), attesi.join(u' ').toStdString());
        if (c.costruiti) {
            QStringList costruiti_attesi = *c.costruiti;
            costruiti_attesi.sort();
            EXPECT_EQ(riscritti(costruiti()).join(u' ').toStdString(), costruiti_attesi.join(u' ').toStdString());
        }
        // A refusal's rebuild writes files too: each command here is accepted.
        EXPECT_FALSE(dialoghi.messaggi.join(u'|').contains(QStringLiteral("anullata"))) << dialoghi.messaggi.join(u'|').toStdString();
    }
    auto contati = finestra->archivio().interroga(QStringLiteral(
        "SELECT (SELECT count(*) FROM Treno) * 10 + (SELECT count(*) FROM Linea) AS n"));
    ASSERT_TRUE(contati);
    EXPECT_EQ(contati->front().intero(u"n"), 31) << "trains 2346 and 2347 made, 2348 gone with the copied line";
}

// The manual: the main window holds every other window but the manual's, which opens as a window of its own.
TEST(ManualeVero, LaFinestraDelManualeStaFuoriDallaPrincipaleComeDiceIlManuale)
{
    paragrafo_che_dice(paragrafi_del_manuale(), QStringLiteral("La finestra principale contiene tutte le altre finestre"),
                       {"La finestra principale contiene tutte le altre finestre, tranne quella di questo manuale, che si apre fuori da essa"});

    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
    prova.finestra->show();
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    prova.scegli_linea_e_treno();
    prova.finestra->menuBar()->findChild<QAction*>(QStringLiteral("menu_nebbia"))->trigger();
    QWidget* nebbia = prova.finestra->contesto().navigazione->aperta(QStringLiteral("Form_nebbia"));
    ASSERT_TRUE(nebbia);
    EXPECT_EQ(nebbia->window(), prova.finestra.get());
    nebbia->findChild<QAction*>(QStringLiteral("istruzioni_"))->trigger();
    QWidget* manuale = prova.finestra->manuale();
    ASSERT_TRUE(manuale);
    EXPECT_TRUE(manuale->isVisible());
    EXPECT_TRUE(manuale->isWindow());
    EXPECT_FALSE(prova.finestra->isAncestorOf(manuale));
    EXPECT_EQ(manuale->parentWidget(), nullptr);
    // Apart from it, yet closed with all the others by the main window's Uscita.
    prova.finestra->contesto().navigazione->chiudi(*nebbia);
    QPointer<QWidget> aperto = manuale;
    prova.finestra->menuBar()->findChild<QAction*>(QStringLiteral("menuuscita"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(!aperto || !aperto->isVisible());
    if (aperto) aperto->close();
}

// The manual: the main window's Uscita ends the program; an editor window's own closes only that window, and while
// one is open the main window's bar is hidden, the window's own in its place.
TEST(ManualeVero, LUscitaDiUnaFinestraChiudeSoloQuellaFinestraComeDiceIlManuale)
{
    const QStringList manuale = paragrafi_del_manuale();
    EXPECT_FALSE(paragrafo_che_dice(manuale, QStringLiteral("La voce \"Uscita\" della finestra principale chiude tutte le finestre e il programma.")).isEmpty());
    paragrafo_che_dice(manuale, QStringLiteral("chiude soltanto quella finestra"),
                       {"la barra dei menu della finestra principale è nascosta e al suo posto si usa quella della finestra"});

    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
    prova.finestra->show();
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    prova.scegli_linea_e_treno();
    QMenuBar* principale = prova.finestra->menuBar();
    principale->findChild<QAction*>(QStringLiteral("menu_nebbia"))->trigger();
    QWidget* nebbia = prova.finestra->contesto().navigazione->aperta(QStringLiteral("Form_nebbia"));
    ASSERT_TRUE(nebbia);
    EXPECT_FALSE(principale->isVisible());
    auto* barra = nebbia->findChild<QMenuBar*>();
    ASSERT_TRUE(barra);
    EXPECT_TRUE(barra->isVisible());
    barra->findChild<QAction*>(QStringLiteral("menu_uscita"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(prova.finestra->contesto().navigazione->finestre_aperte().empty());
    EXPECT_TRUE(prova.finestra->isVisible());
    EXPECT_TRUE(principale->isVisible());
    principale->findChild<QAction*>(QStringLiteral("menuuscita"))->trigger();
    EXPECT_FALSE(prova.finestra->isVisible());
}

// The manual: damage to the indexes alone is found during the work, which turns the program read-only, and mended
// at the next start, which asks when a whole copy holds other rows and keeps the one not chosen.
TEST(ManualeVero, UnDannoDegliIndiciSiTrovaDuranteIlLavoroESiRiparaAllAvvioComeDiceIlManuale)
{
    paragrafo_che_dice(paragrafi_del_manuale(), QStringLiteral("Un danno dell'archivio, di qualunque tipo, all'avvio può non vedersi"),
                       {"sia un danno dei soli indici, con le tabelle integre, sia una pagina di una tabella che non si legge possono essere "
                        "trovati per la prima volta durante il lavoro",
                        "\"Editor (sola lettura)\"", "All'avvio successivo l'editor controlla l'archivio per intero. Se sono danneggiati "
                        "solo gli indici, li ricostruisce dalle tabelle", "la copia come DATABASE_integro.bak",
                        "Per un altro danno chiede se ripristinare la più recente delle copie integre"});

    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia());
    prova::crea_tabella_con_indice(prova.finestra->archivio());
    prova.finestra->ripristino().conferma_modifica();
    ASSERT_TRUE(prova.attendi_copie());
    prova.finestra.reset();
    prova.programma.scrivi("database.mdb", prova::riga_fuori_dal_suo_indice(prova.programma.file("database.mdb")));

    ASSERT_TRUE(prova.riavvia({}));
    EXPECT_EQ(prova.finestra->windowTitle(), QStringLiteral("Editor"));
    EXPECT_TRUE(prova::attendi_finche([&] { return prova.finestra->windowTitle() == QStringLiteral("Editor (sola lettura)"); }));
    EXPECT_EQ(prova.dialoghi.messaggi, QStringList{prova.finestra->archivio().messaggio_rifiuto()});
    EXPECT_TRUE(std::filesystem::exists(prova.programma.file("database.mdb-danneggiato")));

    prova.dialoghi = {};
    prova.dialoghi.risposte = {false};  // the rebuilt database kept
    ASSERT_TRUE(prova.riavvia({}));
    ASSERT_EQ(prova.dialoghi.domande.size(), 1);
    EXPECT_TRUE(prova.dialoghi.domande[0].contains(QStringLiteral("sono stati ricostruiti dalle tabelle"))) << prova.dialoghi.domande[0].toStdString();
    EXPECT_EQ(prova.finestra->windowTitle(), QStringLiteral("Editor"));
    EXPECT_FALSE(prova.finestra->archivio().sola_lettura());
    EXPECT_TRUE(std::filesystem::exists(prova.programma.file("DATABASE_integro.bak")));
    EXPECT_FALSE(std::filesystem::exists(prova.programma.file("database.mdb-danneggiato")));
}

// Every file of the folders, by its path from the program folder, but the data the program ships: its bytes and time.
struct FileTrovato {
    QByteArray byte;
    std::filesystem::file_time_type ora;
};
using FileDellaCartella = std::map<std::string, FileTrovato>;
FileDellaCartella file_della_cartella(const std::filesystem::path& cartella)
{
    FileDellaCartella file;
    for (const auto& voce : std::filesystem::recursive_directory_iterator(cartella)) {
        const std::string nome = voce.path().lexically_relative(cartella).generic_string();
        if (!voce.is_regular_file() || nome.starts_with("help/") || nome.starts_with("bmp/"))
            continue;
        QFile letto(QString::fromStdString(voce.path().string()));
        file[nome] = {letto.open(QIODevice::ReadOnly) ? letto.readAll() : QByteArray(), voce.last_write_time()};
    }
    return file;
}

// The folder made again as it was, the files' times as they were: as a kill leaves it, but for the lock, which names a
// process that is no longer running.
void rimetti(const prova::CartellaProgramma& programma, const FileDellaCartella& com_era)
{
    for (const auto& [nome, f] : file_della_cartella(programma.percorso())) std::filesystem::remove(programma.file(nome.c_str()));
    for (const auto& [nome, f] : com_era) {
        if (nome == "editor_in_uso.lck") continue;
        programma.scrivi(nome.c_str(), f.byte);
        std::filesystem::last_write_time(programma.file(nome.c_str()), f.ora);
    }
}

// The files the compiles write and their note, as file_della_cartella finds them.
FileDellaCartella file_delle_compilazioni(const std::filesystem::path& cartella)
{
    FileDellaCartella file = file_della_cartella(cartella);
    std::erase_if(file, [](const auto& f) {
        return !f.first.starts_with("Scenari sorgenti/") && !f.first.starts_with("Scenari/") && f.first != "scenario_da_ricostruire.txt";
    });
    return file;
}

// The manual: once the work finds the database damaged (indexes that disagree with their table, with copies beside and
// without) or its file replaced, no scenario file and no note changes until the next start, and the box says what that
// start does; a window opened after it still draws, from a folder of its own; the next start mends the indexes.
TEST(ManualeVero, DopoUnDannoTrovatoDuranteIlLavoroIFileDelloScenarioRestanoComeDiceIlManuale)
{
    const QStringList manuale = paragrafi_del_manuale();
    paragrafo_che_dice(manuale, QStringLiteral("Se durante il lavoro l'archivio risulta danneggiato"),
                       {"Fino al riavvio non scrive nemmeno i file dello scenario",
                        "se sono danneggiati solo gli indici li ricostruisce dalle tabelle, e chiede se ripristinare una copia integra, con "
                        "la sua data, solo se questa ha righe diverse",
                        "se nessuna copia è integra lo dice e apre l'archivio in sola lettura, o si chiude se il file non si può leggere",
                        "se il file dell'archivio è sostituito o rimosso mentre l'editor lo usa",
                        "se ne accorge un salvataggio, una finestra che si apre o la chiusura del programma",
                        "L'archivio che l'editor teneva aperto, con ogni modifica salvata nella sessione, è allora scritto per intero "
                        "accanto all'archivio in un file che porta nel nome la data e l'ora, per esempio "
                        "database_della_sessione_2026-03-14_16-05-09.mdb, e il messaggio lo nomina",
                        "ripristinarlo è una scelta dell'autore",
                        "Il segno database.mdb-sostituito, accanto all'archivio, fa sì che l'avvio successivo nomini ancora una volta "
                        "quel file",
                        "se all'avvio l'archivio manca, è vuoto o è danneggiato, lo nomina nella domanda su quale copia ripristinare",
                        "e non lo ripristina da sé qualunque sia la risposta",
                        "l'avvio successivo lo nomina come incompleto e lo lascia dov'è"});
    EXPECT_TRUE(db::e_nome_copia_del_lavoro(QStringLiteral("database_della_sessione_2026-03-14_16-05-09.mdb")));
    struct Caso {
        const char* nome;
        bool sostituito;  // else the index damaged while the program was closed, found by the full check after the start
        bool copie;       // DATABASE.bak and the safety copy beside it at that start
        bool nota;        // the note left by a compile that found no destination folder, and no built file there since
        const char* al_prossimo_avvio;
    };
    const Caso casi[] = {
        {"indice danneggiato, con le copie", false, true, false, "Al prossimo avvio il programma controlla il file per intero"},
        {"indice danneggiato, senza copie", false, false, false, "Al prossimo avvio il programma controlla il file per intero"},
        {"file sostituito", true, true, false, "Al prossimo avvio il programma apre il file che allora ha quel nome"},
        {"file sostituito, con la nota di file non scritti", true, true, true, "Al prossimo avvio il programma apre il file che allora ha quel nome"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::ProgrammaInProva prova;
        ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
        ASSERT_TRUE(prova.aggiungi_linea_e_treno());
        prova::crea_tabella_con_indice(prova.finestra->archivio());
        prova.finestra->ripristino().conferma_modifica();
        ASSERT_TRUE(prova.attendi_copie());
        prova.scegli_linea_e_treno();
        ASSERT_TRUE(prova.finestra->contesto().esportazione.crea_linea_txt());
        if (c.nota) {
            std::filesystem::remove_all(prova.programma.file("Scenari"));
            prova.programma.scrivi("Scenari", "non una cartella");
            prova.finestra->contesto().esportazione.crea_linea_txt();
            std::filesystem::remove(prova.programma.file("Scenari"));
            std::filesystem::create_directory(prova.programma.file("Scenari"));
        }
        const std::filesystem::path database = prova.programma.file("database.mdb");
        const FileDellaCartella prima = file_delle_compilazioni(prova.programma.percorso());
        ASSERT_TRUE(prima.contains("Scenari sorgenti/Roma_Firenze_2345-.txt"));
        ASSERT_EQ(prima.contains("Scenari/Roma_Firenze_2345.si3"), !c.nota);
        ASSERT_EQ(prima.contains("scenario_da_ricostruire.txt"), c.nota);
        prova.dialoghi = {};

        if (c.sostituito) {
            std::filesystem::rename(database, prova.programma.file("altro.mdb"));
            std::filesystem::copy_file(prova.programma.file("altro.mdb"), database);
            // A save finds it, and compiles after it.
            const base::ModificaTrattenuta modifica(prova.finestra->ripristino());
            EXPECT_FALSE(prova.finestra->archivio().esegui(QStringLiteral("UPDATE Linea SET lunghezza = 6000 WHERE idlinea = 1")));
            // The work of the run went to a file of the manual's form, which the box names.
            const std::filesystem::path lavoro = prova.finestra->archivio().copia_del_lavoro();
            EXPECT_TRUE(db::e_nome_copia_del_lavoro(QString::fromStdString(lavoro.filename().string()))) << lavoro;
            EXPECT_TRUE(prova.finestra->archivio().messaggio_rifiuto().contains(QString::fromStdString(lavoro.string())));
            prova.finestra->contesto().esportazione.crea_linea_txt();
            prova.dialoghi = {};
        } else {
            prova.finestra.reset();
            prova.programma.scrivi("database.mdb", prova::riga_fuori_dal_suo_indice(database));
            for (const char* copia : {"DATABASE.bak", "DATABASE_copia di sicurezza.MDB"}) {
                if (!c.copie) {
                    ASSERT_TRUE(std::filesystem::remove(prova.programma.file(copia)));
                }
            }
            ASSERT_TRUE(prova.riavvia({}));
            ASSERT_TRUE(prova::attendi_finche([&] { return prova.finestra->archivio().sola_lettura(); }));
            EXPECT_EQ(prova.dialoghi.messaggi, QStringList{prova.finestra->archivio().messaggio_rifiuto()});
            prova.dialoghi = {};
            prova.scegli_linea_e_treno();
        }
        const QString box = prova.finestra->archivio().messaggio_rifiuto();
        EXPECT_TRUE(box.contains(QLatin1String(c.al_prossimo_avvio)) && box.contains(QStringLiteral("i file degli scenari non vengono riscritti"))
                    && !box.contains(QStringLiteral("Le sue copie")))
            << box.toStdString();
        EXPECT_EQ(prova.finestra->windowTitle(), QStringLiteral("Editor (sola lettura)"));

        prova.finestra->show();
        prova.finestra->modello().azzera();
        prova.finestra->menuBar()->findChild<QAction*>(QStringLiteral("menu_velocita"))->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(prova.finestra->contesto().navigazione->aperta(QStringLiteral("Form_velocita_limite")));
        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{});
        EXPECT_FALSE(prova.finestra->modello().celle_percorso.empty()) << "the view draws what the window compiled";
        const FileDellaCartella dopo = file_delle_compilazioni(prova.programma.percorso());
        QStringList cambiati;
        for (const auto& [nome, f] : dopo)
            if (!prima.contains(nome) || prima.at(nome).byte != f.byte || prima.at(nome).ora != f.ora) cambiati << QString::fromStdString(nome);
        for (const auto& [nome, f] : prima)
            if (!dopo.contains(nome)) cambiati << QString::fromStdString(nome);
        EXPECT_EQ(cambiati.join(u'|').toStdString(), "");

        if (!c.sostituito) {
            prova.dialoghi = {};
            prova.dialoghi.risposte = {false};  // the rebuilt database kept, where a copy holds other rows
            ASSERT_TRUE(prova.riavvia({}));
            EXPECT_FALSE(prova.finestra->archivio().sola_lettura());
            ASSERT_EQ(prova.dialoghi.domande.size() + prova.dialoghi.messaggi.size(), 1);
            EXPECT_TRUE((prova.dialoghi.domande + prova.dialoghi.messaggi)[0].contains(QStringLiteral("sono stati ricostruiti dalle tabelle")));
        }
    }
}

QStringList scritti_a_parte(const FileDellaCartella& file);

// The program started with a line, its train and the train's settings, its files compiled: the train's source file as
// the whole database writes it, its settings lines in it.
void treno_con_impostazioni(prova::ProgrammaInProva& prova, const char* sorgente_treno, QByteArray& intero)
{
    ASSERT_TRUE(prova.avvia());
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("INSERT INTO impostazioni (id_treno, c1) VALUES (1, 12)")));
    prova.finestra->ripristino().conferma_modifica();
    ASSERT_TRUE(prova.attendi_copie());
    prova.scegli_linea_e_treno();
    ASSERT_TRUE(prova.finestra->contesto().esportazione.crea_linea_txt());
    intero = prova.programma.leggi(sorgente_treno);
    ASSERT_TRUE(intero.contains("impostazioni varie 1")) << intero.toStdString();
}

// The start after the one whose check found the index spoiled: it mends the index and rebuilds the train's files whole
// from the mended database, and takes the note away.
void avvio_che_ripara_l_indice(prova::ProgrammaInProva& prova, const char* sorgente_treno, const QByteArray& intero)
{
    prova.dialoghi = {};
    prova.dialoghi.risposte = {false};  // the rebuilt database kept, should a copy hold other rows
    ASSERT_TRUE(prova.riavvia({}));
    EXPECT_FALSE(prova.finestra->archivio().sola_lettura());
    ASSERT_TRUE(prova.attendi_copie());
    EXPECT_EQ(prova.programma.leggi(sorgente_treno), intero);
    EXPECT_FALSE(std::filesystem::exists(prova.programma.file("scenario_da_ricostruire.txt")));
}

// The manual: a note left by a save killed at its first file written aside is acted on only once the start's full check
// has passed. With an index that disagrees with its table (the start's quick look passes it) the first start's check
// fails: no file is rebuilt from what the damaged index gives, and the note stays as it was; the start that mends the
// index rebuilds the train's files whole.
TEST(ManualeVero, LaNotaSiRicostruisceSoloDopoIlControlloCompletoComeDiceIlManuale)
{
    const QStringList manuale = paragrafi_del_manuale();
    paragrafo_che_dice(manuale, QStringLiteral("Prima di ogni compilazione l'editor annota nel file scenario_da_ricostruire.txt"),
                       {"l'avvio successivo a un'interruzione controlla prima l'archivio per intero, e solo se il controllo riesce "
                        "riscrive dall'archivio i loro file dello scenario",
                        "nella nota restano anche la linea e il treno di ogni finestra aperta e di ogni modifica salvata nel frattempo",
                        "se il controllo trova un danno, la nota resta com'è e li riscrive l'avvio che ha riparato l'archivio"});
    paragrafo_che_dice(manuale, QStringLiteral("Se durante il lavoro l'archivio risulta danneggiato"),
                       {"nel file scenario_da_ricostruire.txt nulla cambia"});

    prova::ProgrammaInProva prova;
    const char* sorgente_treno = "Scenari sorgenti/Roma_Firenze_2345-.txt";
    QByteArray intero;
    ASSERT_NO_FATAL_FAILURE(treno_con_impostazioni(prova, sorgente_treno, intero));

    // The folder as a kill leaves it once the save's first file is written aside: at the next statement.
    FileDellaCartella al_primo_file;
    const std::filesystem::path sorgenti = prova.programma.file("Scenari sorgenti");
    std::function<void()> fotografa = [&] {
        if (!al_primo_file.empty())
            return;
        for (const auto& voce : std::filesystem::directory_iterator(sorgenti))
            if (voce.path().extension() == ".scrittura") {
                al_primo_file = file_della_cartella(prova.programma.percorso());
                return;
            }
    };
    sqlite3* db = prova.finestra->archivio().handle();
    sqlite3_trace_v2(
        db, SQLITE_TRACE_STMT, [](unsigned, void* f, void*, void*) { (*static_cast<std::function<void()>*>(f))(); return 0; },
        &fotografa);
    {
        const base::ModificaTrattenuta modifica(prova.finestra->ripristino());
        ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("UPDATE Linea SET lunghezza = 6000 WHERE idlinea = 1")));
        ASSERT_TRUE(prova.finestra->contesto().esportazione.crea_linea_txt());
    }
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    ASSERT_TRUE(al_primo_file.contains("scenario_da_ricostruire.txt"));
    ASSERT_EQ(scritti_a_parte(al_primo_file).size(), 1);
    prova.finestra.reset();
    rimetti(prova.programma, al_primo_file);
    // The change cut short taken back from its journal, as the next opening does; then the index spoiled, the program closed.
    const std::filesystem::path database = prova.programma.file("database.mdb");
    ASSERT_TRUE(db::annulla_transazione_interrotta(database));
    prova.programma.scrivi("database.mdb", prova::indice_fuori_dalla_sua_tabella(database, "impostazioni_treno", 1));
    ASSERT_EQ(db::esamina_file_archivio(database, false), db::StatoFileArchivio::integro) << "the start's quick look passes it";
    const QByteArray nota = prova.programma.leggi("scenario_da_ricostruire.txt");

    ASSERT_TRUE(prova.riavvia({}));
    EXPECT_TRUE(prova.finestra->archivio().sola_lettura());
    EXPECT_EQ(prova.dialoghi.messaggi, QStringList{prova.finestra->archivio().messaggio_rifiuto()});
    EXPECT_EQ(prova.programma.leggi("scenario_da_ricostruire.txt"), nota);
    EXPECT_EQ(prova.programma.leggi(sorgente_treno), intero);

    ASSERT_NO_FATAL_FAILURE(avvio_che_ripara_l_indice(prova, sorgente_treno, intero));
    EXPECT_TRUE(scritti_a_parte(file_della_cartella(prova.programma.percorso())).isEmpty());
}

// The manual: a window opened while the start's full check runs beside it compiles from what the database gives, here an
// index that disagrees with its table (spoiled while the program was closed): that compile stays noted, the check fails
// and leaves the note as it is, and the start that mends the index rebuilds the train's files whole.
TEST(ManualeVero, UnaFinestraApertaDuranteIlControlloRestaAnnotataComeDiceIlManuale)
{
    prova::ProgrammaInProva prova;
    const char* sorgente_treno = "Scenari sorgenti/Roma_Firenze_2345-.txt";
    QByteArray intero;
    ASSERT_NO_FATAL_FAILURE(treno_con_impostazioni(prova, sorgente_treno, intero));
    ASSERT_FALSE(std::filesystem::exists(prova.programma.file("scenario_da_ricostruire.txt")));
    prova.finestra.reset();
    const std::filesystem::path database = prova.programma.file("database.mdb");
    prova.programma.scrivi("database.mdb", prova::indice_fuori_dalla_sua_tabella(database, "impostazioni_treno", 1));

    ASSERT_TRUE(prova.riavvia({}));
    // At once, before the check's end reaches the program's thread: a window's load, which holds no change.
    prova.scegli_linea_e_treno();
    ASSERT_TRUE(prova.finestra->contesto().esportazione.crea_linea_txt());
    EXPECT_FALSE(prova.programma.leggi(sorgente_treno).contains("impostazioni varie 1")) << "what the spoiled index gives";
    const QByteArray nota = prova.programma.leggi("scenario_da_ricostruire.txt");
    EXPECT_TRUE(nota.contains("compilazione 1 1 Roma_Firenze 2345")) << nota.toStdString();
    ASSERT_TRUE(prova::attendi_finche([&] { return prova.finestra->archivio().sola_lettura(); }));
    EXPECT_EQ(prova.programma.leggi("scenario_da_ricostruire.txt"), nota);

    ASSERT_NO_FATAL_FAILURE(avvio_che_ripara_l_indice(prova, sorgente_treno, intero));
}

QStringList scritti_a_parte(const FileDellaCartella& file)
{
    QStringList nomi;
    for (const auto& [nome, f] : file)
        if (nome.ends_with(".scrittura")) nomi.append(QString::fromStdString(nome));
    return nomi;
}

// The name a file written aside waits beside.
std::string al_suo_nome(const QString& scritto_a_parte)
{
    return scritto_a_parte.left(scritto_a_parte.lastIndexOf(QLatin1Char('.'), -QStringLiteral(".scrittura").size() - 1)).toStdString();
}

// The manual says what a compile does on a disk too full for its note or for some of its files, and that a folder
// elsewhere has no start compile again files already rewritten whole (the program's tests of the full disks hold it so).
TEST(ManualeVero, IlManualeDiceCosaScriveUnaCompilazioneSuUnDiscoPieno)
{
    const QStringList manuale = paragrafi_del_manuale();
    paragrafo_che_dice(manuale, QStringLiteral("Prima di ogni compilazione l'editor annota nel file scenario_da_ricostruire.txt"),
                       {"Se non riesce a scrivere la nota (il disco della cartella del programma è pieno), la compilazione non scrive nessun "
                        "file dello scenario, né ai loro nomi né accanto, e il messaggio lo dice come per un disco pieno, con il nome della nota"});
    paragrafo_che_dice(manuale, QStringLiteral("I file dello scenario di una modifica non sono scritti subito ai loro nomi."),
                       {"il messaggio elenca, di tutti i file dello scenario, quelli riscritti e quelli rimasti com'erano; l'archivio non cambia."});
    paragrafo_che_dice(manuale, QStringLiteral("Ciò che un'interruzione o un errore lascia resta annotato"),
                       {"i file dello scenario che un avvio ha già riscritto interi non sono compilati di nuovo a ogni avvio."});
}

// The manual: a change's files wait beside their names as <nome>.<hex>.scrittura, in the source folder and the
// destination folder, until the change is stored; what a kill leaves then stays noted, and the next start removes it,
// but not on the word of a note changed by hand.
TEST(ManualeVero, IFileDiUnaModificaAspettanoAccantoAlLoroNomeComeDiceIlManuale)
{
    const QStringList manuale = paragrafi_del_manuale();
    paragrafo_che_dice(manuale, QStringLiteral("I file dello scenario di una modifica non sono scritti subito ai loro nomi."),
                       {"(per esempio Roma_Napoli_linea.txt.3fa94c20d17b8e65.scrittura)"});
    EXPECT_TRUE(base::e_nome_provvisorio(u"Roma_Napoli_linea.txt.3fa94c20d17b8e65.scrittura", u"Roma_Napoli_linea.txt"));
    paragrafo_che_dice(manuale, QStringLiteral("Ciò che un'interruzione o un errore lascia resta annotato"),
                       {"un avvio successivo lo toglie, purché la nota non sia stata modificata a mano (capitolo 1.2) e la cartella in "
                        "cui l'editor li ha scritti sia di nuovo al suo posto: i file .scrittura"});
    paragrafo_che_dice(manuale, QStringLiteral("I file .scrittura, nelle cartelle"),
                       {"un avvio successivo li toglie, purché il file scenario_da_ricostruire.txt che li annota sia come l'editor l'ha "
                        "scritto: se è stato modificato a mano, l'avvio non toglie nessuno dei file che annota, e i file .scrittura restano."});

    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia());
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    prova.scegli_linea_e_treno();
    ASSERT_TRUE(prova.finestra->contesto().esportazione.crea_linea_txt());
    const FileDellaCartella prima = file_della_cartella(prova.programma.percorso());
    // The folder as a kill leaves it when the change is about to be stored.
    FileDellaCartella al_salvataggio;
    std::function<void()> fotografa = [&] {
        if (al_salvataggio.empty()) al_salvataggio = file_della_cartella(prova.programma.percorso());
    };
    sqlite3* db = prova.finestra->archivio().handle();
    sqlite3_trace_v2(
        db, SQLITE_TRACE_STMT,
        [](unsigned, void* fotografa, void* istruzione, void*) {
            auto* i = static_cast<sqlite3_stmt*>(istruzione);
            if (std::string_view(sqlite3_sql(i)) == "COMMIT" && !sqlite3_get_autocommit(sqlite3_db_handle(i)))
                (*static_cast<std::function<void()>*>(fotografa))();
            return 0;
        },
        &fotografa);
    {
        const base::ModificaTrattenuta modifica(prova.finestra->ripristino());
        ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("UPDATE Linea SET lunghezza = 6000 WHERE idlinea = 1")));
        ASSERT_TRUE(prova.finestra->contesto().esportazione.crea_linea_txt());
    }
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    const FileDellaCartella dopo = file_della_cartella(prova.programma.percorso());

    const QStringList a_parte = scritti_a_parte(al_salvataggio);
    for (const char* cartella : {"Scenari sorgenti/", "Scenari/"})
        EXPECT_FALSE(a_parte.filter(QRegularExpression(QStringLiteral("^%1.*\\.[0-9a-f]+\\.scrittura$").arg(QLatin1String(cartella)))).isEmpty())
            << cartella << a_parte.join(u' ').toStdString();
    for (const QString& nome : a_parte) {
        const std::string al_nome = al_suo_nome(nome);
        SCOPED_TRACE(al_nome);
        EXPECT_TRUE(base::e_nome_provvisorio(QFileInfo(nome).fileName(), QFileInfo(QString::fromStdString(al_nome)).fileName()));
        EXPECT_EQ(al_salvataggio.at(al_nome).byte, prima.at(al_nome).byte) << "the name keeps its file until the change is stored";
        EXPECT_EQ(dopo.at(al_nome).byte, al_salvataggio.at(nome.toStdString()).byte) << "once stored, what waited beside the name is at it";
    }
    EXPECT_TRUE(scritti_a_parte(dopo).isEmpty()) << scritti_a_parte(dopo).join(u' ').toStdString();

    // The kill: the folder put back as it was then, and the program started again on it; first with the note changed
    // by hand, which the start does not trust: what waited beside the names stays.
    for (const bool a_mano : {true, false}) {
        SCOPED_TRACE(a_mano ? "nota modificata a mano" : "nota com'era");
        prova.finestra.reset();
        rimetti(prova.programma, al_salvataggio);
        if (a_mano) {
            QByteArray nota = prova.programma.leggi("scenario_da_ricostruire.txt");
            ASSERT_GT(nota.indexOf('\n'), 0);
            nota.insert(nota.indexOf('\n'), ' ');
            prova.programma.scrivi("scenario_da_ricostruire.txt", nota);
        }
        ASSERT_TRUE(prova.riavvia({}));
        EXPECT_TRUE(prova.dialoghi.domande.isEmpty()) << prova.dialoghi.domande.join(u'|').toStdString();
        const FileDellaCartella riavviata = file_della_cartella(prova.programma.percorso());
        EXPECT_EQ(scritti_a_parte(riavviata), a_mano ? a_parte : QStringList()) << scritti_a_parte(riavviata).join(u' ').toStdString();
        for (const QString& nome : a_parte) {
            const std::string al_nome = al_suo_nome(nome);
            EXPECT_EQ(riavviata.at(al_nome).byte, prima.at(al_nome).byte) << al_nome;
            if (a_mano) { EXPECT_EQ(riavviata.at(nome.toStdString()).byte, al_salvataggio.at(nome.toStdString()).byte) << nome.toStdString(); }
        }
    }
}

// The manual's list of the other files: each entry says whether it may be removed, and the program makes the file
// where the entry puts it, while it runs; the lock goes when it ends.
TEST(ManualeVero, GliAltriFileSonoDoveLiMetteIlManuale)
{
    const QStringList manuale = paragrafi_del_manuale();
    struct Voce {
        const char* inizio;  // how the manual's entry begins
        std::vector<const char*> file;
    };
    const Voce voci[] = {
        {"file_linea.txt e file_treno.txt, nella cartella \"Scenari sorgenti\"",
         {"Scenari sorgenti/file_linea.txt", "Scenari sorgenti/file_treno.txt"}},
        {"editor_in_uso.lck:", {"editor_in_uso.lck"}},
        {"impostazioni.ini:", {"impostazioni.ini"}},
        {"I file .scrittura, nelle cartelle \"Scenari sorgenti\" e di destinazione e, accanto all'archivio, quelli di", {}},
        {"database.mdb-journal:", {}},
        {"database_ricostruito.mdb e DATABASE_integro.bak:", {}},
        {"database_della_sessione_ seguito dalla data e dall'ora", {}},
    };
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia());
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    prova.scegli_linea_e_treno();
    ASSERT_TRUE(prova.finestra->contesto().esportazione.crea_linea_txt());
    for (const Voce& v : voci) {
        SCOPED_TRACE(v.inizio);
        const QStringList trovate = manuale.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(QString::fromUtf8(v.inizio))));
        ASSERT_EQ(trovate.size(), 1);
        EXPECT_TRUE(trovate[0].contains(QStringLiteral("cancell"))) << trovate[0].toStdString();
        for (const char* file : v.file) EXPECT_TRUE(std::filesystem::exists(prova.programma.file(file))) << file;
    }
    EXPECT_TRUE(prova.programma.leggi("impostazioni.ini").contains("password=")) << "the password the database opens with";
    // The list as the manual's window shows it on a screen of 1024x768, for a person to look at.
    app::GeometriaManuale geometria;
    app::FinestraManuale finestra(geometria);
    ASSERT_TRUE(finestra.carica(app::percorso_manuale(prova.programma.percorso())));
    finestra.resize(1024, 768);
    finestra.show();
    for (const auto& [dove, nome] : {std::pair{"Altri file accanto al programma", "altri_file"}, std::pair{"Un danno dei soli indici", "indici"},
                                     std::pair{"I file dello scenario di una modifica", "scrittura"},
                                     std::pair{"Quali file riscrive", "file_riscritti"}}) {
        finestra.testo()->moveCursor(QTextCursor::End);
        ASSERT_TRUE(finestra.testo()->find(QString::fromUtf8(dove), QTextDocument::FindBackward)) << dove;
        QScrollBar* barra = finestra.testo()->verticalScrollBar();
        barra->setValue(barra->value() + finestra.testo()->cursorRect().top() - 8);  // the passage at the top
        prova::salva_cattura(finestra, QStringLiteral("manuale/%1.png").arg(QLatin1String(nome)));
    }
    prova.finestra.reset();
    EXPECT_FALSE(std::filesystem::exists(prova.programma.file("editor_in_uso.lck")));
}

}  // namespace
