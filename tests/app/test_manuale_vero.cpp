// The manual, read as its window shows it, tells what the program does with its copies and with a refused change:
// an author who follows it loses no work.
#include "app/avvio.h"
#include "app/finestra_manuale.h"
#include "app/punto_ripristino.h"
#include "base/orologi.h"

#include "servizi_prova.h"

#include <QTextEdit>
#include <gtest/gtest.h>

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

// A text the manual quotes within the paragraph: between the quotation marks after `dopo`, a closing ellipsis left out.
QString citato(const QString& testo, const QString& dopo)
{
    const qsizetype inizio = testo.indexOf(QLatin1Char('"'), testo.indexOf(dopo));
    const qsizetype fine = testo.indexOf(QLatin1Char('"'), inizio + 1);
    if (inizio < 0 || fine < 0) return {};
    QString c = testo.mid(inizio + 1, fine - inizio - 1);
    if (c.endsWith(QChar(0x2026))) c.chop(1);
    return c.trimmed();
}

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
    const QString avvio = paragrafo_che_dice(manuale, QStringLiteral("database_danneggiato.mdb"));
    EXPECT_TRUE(avvio.contains(QStringLiteral("chiede prima se ripristinarlo"))) << avvio.toStdString();
    EXPECT_TRUE(avvio.contains(QStringLiteral("DATABASE.bak o la copia di sicurezza"))) << avvio.toStdString();
    EXPECT_TRUE(avvio.contains(QStringLiteral("Scegliendo No il programma si chiude."))) << avvio.toStdString();

    prova::applicazione();
    prova::DialoghiRegistrati dialoghi;
    base::StatoLavoro stato;
    db::Archivio archivio;
    app::ValoriProgramma valori;
    const auto avvia = [&](const prova::CartellaProgramma& cartella, bool risposta = true) {
        archivio.chiudi();
        dialoghi = {};
        dialoghi.risposte = {risposta};
        app::OpzioniAvvio opzioni;
        opzioni.cartella_programma = cartella.percorso();
        opzioni.scrivibile = [](const std::filesystem::path&) { return true; };
        opzioni.spazio_libero = [](const std::filesystem::path&) { return std::optional<std::uintmax_t>(std::uintmax_t{1} << 40); };
        return app::esegui_avvio(opzioni, stato, archivio, dialoghi, valori);
    };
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
        auto righe = archivio.interroga(QStringLiteral("SELECT count(*) AS n FROM Linea WHERE linea_da = 'Roma'"));
        ASSERT_TRUE(righe);
        EXPECT_EQ((*righe)[0].intero(u"n"), 1);
        if (!c.database.isNull()) { EXPECT_EQ(cartella.leggi("database_danneggiato.mdb"), c.database); }
    }
    archivio.chiudi();
}

}  // namespace
