// The whole export and compile of a 1000 m line without a train, the built files read back, and the driver's own rules.
#include "ambiente.h"
#include "decodifica_file.h"
#include "db/apertura.h"
#include "scenario/lettura/compilatore.h"
#include "scenario/compilati/file_compilati.h"
#include "scenario/modello/posti_cella.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLocale>
#include <cstring>
#include <filesystem>

namespace scenario {
namespace {

class DialoghiRegistrati : public base::ServizioDialoghi {
public:
    void messaggio(const QString& testo, const QString&, base::IconaMessaggio) override { messaggi << testo; }
    bool domanda_si_no(const QString&, const QString&, base::IconaMessaggio) override { return false; }
    std::optional<QString> chiedi_testo(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QStringList messaggi;
};

// A program folder with a database holding one 1000 m line with one object of each line kind.
class Esportazione : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db::apri_database(archivio, (cartelle.programma() + QStringLiteral("database.mdb")).toStdString(),
                                      QStringLiteral("prova")));
        esegui("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES (?, ?, ?)", {QStringLiteral("Roma"), QStringLiteral("Ostia"), 1000});
        stato.idlinea = archivio.ultimo_id();
        stato.da = QStringLiteral("Roma");
        stato.a = QStringLiteral("Ostia");
        stato.treno = QStringLiteral("xxxx");
        const QVariant l = QVariant::fromValue(stato.idlinea);
        esegui("INSERT INTO progressive (id_linea, riga, progressiva_inizio, progressiva_fine, tipo_rs) VALUES (?, 1, 0, 0.5, 0)", {l});
        esegui("INSERT INTO progressive (id_linea, riga, progressiva_inizio, progressiva_fine, tipo_rs) VALUES (?, 2, 100, 900, 4)", {l});
        esegui("INSERT INTO planimetria (id_linea, parola_chiave, posizione_inizio, lunghezza) VALUES (?, 'curvad4', 200, 100)", {l});
        esegui("INSERT INTO planimetria (id_linea, parola_chiave, posizione_inizio, calcio, destra, corretto_tracciato, velocita, "
               "distanza_palone_unico) VALUES (?, 'bivio', 600, 0, 1, 1, 1, 30)", {l});
        esegui("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1) VALUES (?, 909, 0, 5)", {l});
        esegui("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1, var_2, var_3, var_4, var_5, var_6, "
               "var_7, var_8) VALUES (?, 905, 300, 100, 120, 140, 1, 150, 0, 500, 2)", {l});
        esegui("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, testo_1, testo_2, testo_3) "
               "VALUES (?, 906, 400, 'AB', 'ABCDEF', '')", {l});
        esegui("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1) VALUES (?, 910, 500, 2)", {l});
    }

    void esegui(const char* sql, const db::Parametri& p) { ASSERT_TRUE(archivio.esegui(QString::fromLatin1(sql), p)); }

    Compilatore compilatore() { return Compilatore(archivio, stato, cartelle.programma().toStdString(), modello, &dialoghi); }
    QByteArray sorgente(const char* nome) const { return test::Cartelle::leggi(cartelle.sorgenti() + QString::fromLatin1(nome)); }
    QByteArray compilato(const char* nome) const { return test::Cartelle::leggi(cartelle.destinazione() + QString::fromLatin1(nome)); }

    test::Cartelle cartelle;
    db::Archivio archivio;
    base::StatoLavoro stato;
    ModelloPercorso modello;
    DialoghiRegistrati dialoghi;
};

const QStringList righe_linea = {
    QStringLiteral("lunghezza percorso,   1000"), QString(),
    QStringLiteral("progressiva chilometrica tratto,  0,500"), QString(),
    QStringLiteral("ripetizione segnali tratto,  100,900,4"), QString(),
    QStringLiteral("curvad4,   200,100"), QStringLiteral("bivio,   600,0,1,1,1,30"), QString(),
    QStringLiteral("pendenza,        0,5"), QString(),
    QStringLiteral("indicatori_vmax,      300,100,120,140,1,150,0,500,2"), QString(),
    QStringLiteral("cartello indicatore,      400,(   AB   )(ABCDEF)(        )"), QString(),
    QStringLiteral("paloni,      500,2"), QString(),
};

bool contiene(const CellaPercorso& c, const OggettoCella& a)
{
    for (const OggettoCella& o : c.oggetti)
        if (o.codice == a.codice && o.valore_1 == a.valore_1 && o.valore_2 == a.valore_2 && o.valore_3 == a.valore_3 &&
            o.valore_4 == a.valore_4 && o.valore_5 == a.valore_5)
            return true;
    return false;
}

TEST_F(Esportazione, LineaDiMilleMetriSenzaTreno)
{
    const base::EsitoCompilazione esito = compilatore().crea_linea_txt();
    ASSERT_TRUE(esito.riuscito()) << esito.messaggio.toStdString();

    // Source files and working copies, byte for byte.
    EXPECT_EQ(sorgente("Roma_Ostia_linea.txt"), test::righe_crlf(righe_linea));
    QStringList senza_vuote = righe_linea;
    senza_vuote.removeAll(QString());
    EXPECT_EQ(sorgente("file_linea.txt"), test::righe_crlf(senza_vuote));
    EXPECT_EQ(sorgente("Roma_Ostia_xxxx-.txt"),
              QByteArray("impostazioni varie 1,0,0,11,59,30,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n\r\n"
                         "impostazioni varie 3,00,000,0,0,0,2600,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n\r\n"));
    const QByteArray predefinito = sorgente("Roma_Ostia_xxxx.txt");
    EXPECT_EQ(predefinito, test::righe_crlf(righe_treno_xxxx()));
    EXPECT_TRUE(predefinito.startsWith("mezzo di trazione   , 444R\r\nsfondo,    0,      3,0,0, 0\r\nstazione,      0, 23, 500,"));
    EXPECT_TRUE(predefinito.endsWith(" 8, 1, PRIMA STAZIONE\r\nimpostazioni varie 1, 0,0,11,59,30,0,0,0,0,0,0,0,  0, 0, 00,0,0,0,0,0\r\n"));
    EXPECT_EQ(sorgente("file_treno.txt"), predefinito);

    // Track file: 16 bytes a point, every point as the model holds it.
    const QByteArray tracciato = compilato("Roma_Ostia_linea.da3");
    ASSERT_EQ(tracciato.size(), 16 * 8001);
    const auto punti = test::decodifica_tracciato(tracciato);
    for (std::size_t i = 0; i < punti.size(); ++i)
        ASSERT_TRUE(punti[i].x == modello.punti_tracciato[i].x && punti[i].y == modello.punti_tracciato[i].y) << i;
    EXPECT_EQ(tracciato.left(48), QByteArray::fromHex("0000000000000000 0000000000000000 0000000000000000 000000000000f03f "
                                                       "0000000000000000 0000000000000040"));
    EXPECT_EQ(punti[200].y, 200);
    EXPECT_GT(punti[300].x, 0);  // a right curve turns the line clockwise, towards +x
    EXPECT_EQ(tracciato.right(32), QByteArray(32, '\0'));

    // Cell file: 161 cells of 156 bytes; the line's objects where their rules put them.
    const QByteArray celle_byte = compilato("Roma_Ostia_xxxx.da3");
    ASSERT_EQ(celle_byte.size(), 156 * 161);
    const auto celle = test::decodifica_celle(celle_byte);
    for (int i = 0; i <= 160; ++i)
        EXPECT_EQ(celle[static_cast<std::size_t>(i)].pendenza_cella, i <= 157 ? 105 : 0) << i;
    EXPECT_EQ(static_cast<std::uint8_t>(celle_byte[156 * 10 + 152]), 105);  // gradient byte at offset 152
    EXPECT_TRUE(contiene(celle[12], {95, 300, 1, 1, 0, 1}));
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(contiene(celle[static_cast<std::size_t>(12 + k)], {95, 0, 0, 0, static_cast<std::int16_t>(10 + k), 0}));
    EXPECT_TRUE(contiene(celle[7], {6, 2030, 2400, 2900, 12, 0}));
    EXPECT_TRUE(contiene(celle[9], {14, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(contiene(celle[10], {130, 2, 0, 0, 0, 0}));

    // Scenario file: fixed widths plus the bytes of its 747 texts.
    const QByteArray scenario_byte = compilato("Roma_Ostia_xxxx.si3");
    const auto s = test::decodifica_scenario(scenario_byte);
    ASSERT_TRUE(s.completo);
    EXPECT_EQ(s.numero_testi, 747);
    EXPECT_EQ(scenario_byte.size(), 29262 + s.byte_testi);
    const DatiScenario& d = s.dati;
    EXPECT_EQ(d.testi_cartelli[0], QStringLiteral("(   AB   )(ABCDEF)(        )"));
    EXPECT_EQ(d.tratti_progressiva[0].posizione_tratto, 0);
    EXPECT_EQ(d.tratti_progressiva[0].progressiva_base, 0);
    EXPECT_EQ(d.tratti_progressiva[1].posizione_tratto, 500);
    EXPECT_EQ(d.tratti_ripetizione_segnali[0].inizio, 100);
    EXPECT_EQ(d.tratti_ripetizione_segnali[0].fine, 900);
    EXPECT_EQ(d.tratti_ripetizione_segnali[0].tipo_rs, 4);
    EXPECT_EQ(d.nome_linea_scenario, QStringLiteral("Roma_Ostia"));
    EXPECT_EQ(d.nome_treno_scenario, QStringLiteral("xxxx"));
    EXPECT_EQ(d.lunghezza_percorso, 1000);
    EXPECT_EQ(d.classe_trazione, d.nome_mezzo_trazione.contains(u"444") ? 3000 : 4000);
    EXPECT_EQ(d.impostazioni_scenario.altre_impostazioni[57], 1);
    for (int i = 1; i < 100; ++i)
        EXPECT_EQ(d.testi_scenario[static_cast<std::size_t>(i)], QStringLiteral("0"));

    // The model the preview reads is the one written.
    EXPECT_EQ(contenuto_file_celle(modello), celle_byte);
    EXPECT_EQ(modello.bivi_calcolati[0].posizione, 600);
    EXPECT_TRUE(dialoghi.messaggi.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(cartelle.programma() + QStringLiteral("cartella_destinazione.txt")));
}

TEST_F(Esportazione, NumeriSempreColPunto)
{
    // A comma would split the item in two when the file is read back, whatever the locale.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    esegui("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1) VALUES (?, 909, 100, 2.5)",
           {QVariant::fromValue(stato.idlinea)});
    const auto righe = compilatore().testo_file_linea();
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(righe);
    EXPECT_TRUE(righe->contains(QStringLiteral("pendenza,      100,2.5")));
}

TEST_F(Esportazione, SezioneConRigheMaSenzaRigheScritteChiusaDallaRigaVuota)
{
    // Only a track plan element of no known kind: the query returned a row, so the
    // section still gets its empty line though it wrote none.
    const QVariant l = QVariant::fromValue(stato.idlinea);
    esegui("DELETE FROM planimetria WHERE id_linea = ?", {l});
    esegui("INSERT INTO planimetria (id_linea, parola_chiave, posizione_inizio) VALUES (?, 'ponte', 200)", {l});
    const auto righe = compilatore().testo_file_linea();
    ASSERT_TRUE(righe);
    const qsizetype ripetizione = righe->indexOf(QStringLiteral("ripetizione segnali tratto,  100,900,4"));
    ASSERT_GE(ripetizione, 0);
    EXPECT_EQ(righe->mid(ripetizione, 4),
              (QStringList{QStringLiteral("ripetizione segnali tratto,  100,900,4"), QString(), QString(),
                           QStringLiteral("pendenza,        0,5")}));
    // With no row at all the section leaves no trace.
    esegui("DELETE FROM planimetria WHERE id_linea = ?", {l});
    const auto senza = compilatore().testo_file_linea();
    ASSERT_TRUE(senza);
    EXPECT_EQ(senza->mid(ripetizione, 3),
              (QStringList{QStringLiteral("ripetizione segnali tratto,  100,900,4"), QString(), QStringLiteral("pendenza,        0,5")}));
}

TEST_F(Esportazione, TestoDelCartelloConLaVirgolaRifiutato)
{
    // A comma would split the board text and read its second half as a keyword.
    esegui("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, testo_1, testo_2, testo_3) "
           "VALUES (?, 906, 700, 'ROMA', 'A, paloni', '')", {QVariant::fromValue(stato.idlinea)});
    const auto righe = compilatore().testo_file_linea();
    ASSERT_FALSE(righe);
    EXPECT_EQ(righe.messaggio(),
              QStringLiteral("Il testo del cartello indicatore non può contenere la virgola: \"A, paloni\". Correggere il testo."));
    const base::EsitoCompilazione esito = compilatore().crea_linea_txt();
    EXPECT_EQ(esito.tipo, base::TipoEsitoCompilazione::errore_contenuto);
}

TEST_F(Esportazione, ErroreDiContenutoNonScriveFileCompilati)
{
    for (int i = 0; i < 15; ++i)
        esegui("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1) VALUES (?, 910, 500, 2)",
               {QVariant::fromValue(stato.idlinea)});
    const base::EsitoCompilazione esito = compilatore().crea_linea_txt();
    EXPECT_EQ(esito.tipo, base::TipoEsitoCompilazione::errore_contenuto);
    EXPECT_EQ(esito.messaggio, QStringLiteral("Troppi oggetti alla posizione 500"));
    EXPECT_FALSE(QFileInfo::exists(cartelle.destinazione() + QStringLiteral("Roma_Ostia_linea.da3")));
}

TEST_F(Esportazione, FileDiSolaLetturaEUscitaNonScrivibile)
{
    ASSERT_TRUE(compilatore().crea_linea_txt().riuscito());
    const QString scenario_file = cartelle.destinazione() + QStringLiteral("Roma_Ostia_xxxx.si3");
    const QString celle_file = cartelle.destinazione() + QStringLiteral("Roma_Ostia_xxxx.da3");
    const QString tracciato_file = cartelle.destinazione() + QStringLiteral("Roma_Ostia_linea.da3");
    test::Cartelle::scrivi(celle_file, "vecchio");
    test::Cartelle::scrivi(tracciato_file, "vecchio");
    std::filesystem::permissions(scenario_file.toStdString(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);

    const base::EsitoCompilazione esito = compilatore().crea_treno_txt();
    EXPECT_EQ(esito.tipo, base::TipoEsitoCompilazione::uscita_non_scrivibile);
    EXPECT_TRUE(esito.messaggio.endsWith(scenario_file)) << esito.messaggio.toStdString();
    EXPECT_EQ(test::Cartelle::leggi(tracciato_file).size(), 16 * 8001);  // written before the refused file
    EXPECT_EQ(test::Cartelle::leggi(celle_file), QByteArray("vecchio"));  // not reached
    std::filesystem::permissions(scenario_file.toStdString(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);

    // A missing destination folder, or a name leading out of the source folder, is an output failure.
    QDir(cartelle.destinazione()).removeRecursively();
    EXPECT_EQ(compilatore().crea_treno_txt().tipo, base::TipoEsitoCompilazione::uscita_non_scrivibile);
    stato.da = QStringLiteral("../fuori");
    stato.a.clear();
    EXPECT_EQ(compilatore().crea_linea_txt().tipo, base::TipoEsitoCompilazione::uscita_non_scrivibile);
    EXPECT_FALSE(QFileInfo::exists(cartelle.programma() + QStringLiteral("fuori_linea.txt")));
}

// Once the database refuses changes, every compile goes to the folder given for it, asked once: the line file as well
// when the train alone is compiled, and nothing of the program folder's scenario files changes.
TEST_F(Esportazione, DopoIlRifiutoSiCompilaNellaCartellaDelRifiuto)
{
    const auto file_del_programma = [this] {
        QStringList visti;
        for (const QString& cartella : {cartelle.sorgenti(), cartelle.destinazione()})
            for (const QFileInfo& f : QDir(cartella).entryInfoList(QDir::Files, QDir::Name))
                visti << f.fileName() + QLatin1Char(' ')
                        + QString::number(std::filesystem::last_write_time(f.filePath().toStdString()).time_since_epoch().count());
        return visti;
    };
    for (const bool solo_treno : {true, false}) {
        SCOPED_TRACE(solo_treno ? "solo il treno" : "linea e treno");
        test::Cartelle rifiuto;
        Compilatore c = compilatore();
        int chiesta = 0;
        c.a_parte_dal_rifiuto([&] {
            ++chiesta;
            return std::filesystem::path(rifiuto.radice.path().toStdString());
        });
        ASSERT_TRUE(c.crea_linea_txt().riuscito());
        EXPECT_EQ(chiesta, 0);
        const QStringList prima = file_del_programma();
        archivio.segna_danneggiato();
        for (int volta = 0; volta < 2; ++volta) {
            modello.azzera();
            EXPECT_TRUE((solo_treno ? c.crea_treno_txt() : c.crea_linea_txt()).riuscito());
            EXPECT_FALSE(modello.celle_percorso.empty());
        }
        EXPECT_EQ(chiesta, 1);
        EXPECT_EQ(test::Cartelle::leggi(rifiuto.sorgenti() + QStringLiteral("Roma_Ostia_linea.txt")), sorgente("Roma_Ostia_linea.txt"));
        EXPECT_FALSE(test::Cartelle::leggi(rifiuto.destinazione() + QStringLiteral("Roma_Ostia_xxxx.si3")).isEmpty());
        EXPECT_EQ(c.cartella_sorgenti(), rifiuto.sorgenti());
        EXPECT_EQ(file_del_programma(), prima);
        ASSERT_TRUE(db::apri_database(archivio, (cartelle.programma() + QStringLiteral("database.mdb")).toStdString(), QStringLiteral("prova")));
    }
}

TEST_F(Esportazione, CartellaDiDestinazione)
{
    const QString altra = cartelle.programma() + QStringLiteral("altra");
    QDir().mkpath(altra);
    const QString predefinita = cartelle.programma() + QStringLiteral("Scenari/");
    const struct {
        QByteArray impostazione;
        QString attesa;
        bool messaggio;
    } casi[] = {
        {"", predefinita, false},
        {"  " + altra.toUtf8() + "   \r\n", altra + QLatin1Char('/'), false},
        {altra.toUtf8() + "/", altra + QLatin1Char('/'), false},
        {"\"" + altra.toUtf8() + "\",altro", altra + QLatin1Char('/'), false},
        {"x", predefinita, false},
        {"/non/esiste", predefinita, true},
    };
    for (const auto& c : casi) {
        dialoghi.messaggi.clear();
        test::Cartelle::scrivi(cartelle.programma() + QStringLiteral("cartella_destinazione.txt"), c.impostazione);
        EXPECT_EQ(compilatore().cartella_destinazione(), c.attesa) << c.impostazione.toStdString();
        EXPECT_EQ(dialoghi.messaggi.size(), c.messaggio ? 1 : 0);
    }
    EXPECT_EQ(dialoghi.messaggi.value(0),
              QStringLiteral("Il file 'cartella_destinazione.txt' dovrebbe contenere il percorso della cartella dove l'editor salva "
                             "gli scenari, ma il percorso indicato non esiste. Gli scenari saranno salvati nella cartella predefinita."));
    // A relative path is the program folder's, not the folder the program was started from.
    {
        QTemporaryDir altrove;
        const QString prima = QDir::currentPath();
        QDir::setCurrent(altrove.path());
        test::Cartelle::scrivi(cartelle.programma() + QStringLiteral("cartella_destinazione.txt"), "altra");
        dialoghi.messaggi.clear();
        EXPECT_EQ(compilatore().cartella_destinazione(), altra + QLatin1Char('/'));
        EXPECT_TRUE(dialoghi.messaggi.isEmpty());
        QDir::setCurrent(prima);
    }
    QFile::remove(cartelle.programma() + QStringLiteral("cartella_destinazione.txt"));
    EXPECT_EQ(compilatore().cartella_destinazione(), predefinita);
    EXPECT_EQ(QFileInfo(cartelle.programma() + QStringLiteral("cartella_destinazione.txt")).size(), 0);  // created empty
}

// A model with restriction objects placed by hand, as the train sections would place them.
ModelloPercorso con_oggetti(std::initializer_list<std::tuple<int, int, int>> oggetti)  // cell, kind, valore_1
{
    ModelloPercorso m;
    m.azzera();
    m.dimensiona(10000);
    for (const auto& [cella, codice, v1] : oggetti)
        scrivi_posto(m.celle_percorso[static_cast<std::size_t>(cella)].oggetti[static_cast<std::size_t>(primo_posto_libero(m, cella))],
                     static_cast<std::uint8_t>(codice), {v1, 0, 0, 0, 0});
    return m;
}

std::vector<int> celle_con_abbattimento(const ModelloPercorso& m)
{
    std::vector<int> c;
    for (int i = 0; i <= m.ultima_cella(); ++i)
        if (cerca_oggetto_in_cella(m, i, 12) >= 0)
            c.push_back(i);
    return c;
}

TEST(Rallentamenti, AbbattimentiCodice)
{
    const struct {
        std::initializer_list<std::tuple<int, int, int>> oggetti;
        std::vector<int> attese;
        const char* esito;
    } casi[] = {
        {{{7, 3, 110}}, {}, ""},
        {{{8, 3, 110}}, {3}, ""},
        {{{14, 3, 110}}, {3, 9}, ""},
        {{{21, 3, 120}}, {1, 10, 16}, ""},
        {{{30, 3, 100}, {50, 2, 100}}, {10, 19, 25, 38, 46}, ""},       // every 400 m along a slow restriction
        {{{30, 3, 100}, {50, 2, 100}, {55, 1, 0}}, {10, 19, 25, 38, 46, 54}, ""},  // before the first signal after its end
        {{{30, 3, 100}}, {}, "Manca un segnale di fine rallentamento"},
        {{{30, 4, 0}, {25, 1, 0}, {9, 1, 0}}, {24}, ""},                // signals within 1000 m before a warning
        {{{3, 4, 0}, {2, 1, 0}}, {}, ""},                               // a warning in cell 3 looks at nothing
    };
    for (const auto& c : casi) {
        ModelloPercorso m = con_oggetti(c.oggetti);
        const QString esito = passo_rallentamenti(m);
        EXPECT_EQ(esito, QString::fromLatin1(c.esito));
        if (esito.isEmpty()) {
            EXPECT_EQ(celle_con_abbattimento(m), c.attese);
        }
    }

    ModelloPercorso pieno = con_oggetti({{30, 3, 120}});
    for (int cella : {24, 25})
        for (auto& o : pieno.celle_percorso[static_cast<std::size_t>(cella)].oggetti)
            o.codice = 80;
    EXPECT_EQ(passo_rallentamenti(pieno),
              QStringLiteral("Non si possono memorizzare gli abbattimenti codice per il rallentamento. Troppi oggetti alla posizione 1250"));
}

TEST(Compilazione, PosizioneDellOsservatore)
{
    const struct {
        bool con_linea;
        double prima, dopo;  // observer position before and after the compile
    } casi[] = {
        {true, 9000, 50 * (160 - 2)},  // beyond the cells of a 1000 m line: clamped
        {true, 1200, 1200},            // inside: kept
        {false, 1200, 1200},           // no line file, no cells: the position is left alone
    };
    for (const auto& c : casi) {
        test::Compilazione comp;
        comp.modello.posizione_treno = c.prima;
        if (c.con_linea) {
            EXPECT_TRUE(comp.compila({QStringLiteral("lunghezza percorso,   1000")}).riuscito());
        } else {
            const auto esito = compila_scenario(comp.modello, QStringLiteral("M"), QStringLiteral("1"), comp.cartelle.sorgenti(),
                                                comp.cartelle.destinazione());
            EXPECT_EQ(esito.messaggio, QStringLiteral("Manca il file della linea"));
        }
        EXPECT_EQ(comp.modello.posizione_treno, c.dopo);
    }
}

// The preview prepares its scene again only for a compile that changed the built files: a window's load compiles
// the same rows again and must leave the scene's states as they stand.
TEST(Compilazione, IlContenutoCambiaSoloConIFileCompilati)
{
    test::Compilazione comp;
    const QStringList linea{QStringLiteral("lunghezza percorso,   1000")};
    ASSERT_TRUE(comp.compila(linea).riuscito());
    const auto contenuto = comp.modello.numero_contenuto;
    const auto compilazioni = comp.modello.numero_compilazione;
    EXPECT_GT(contenuto, 0u) << "the first compile is a content";
    ASSERT_TRUE(comp.compila(linea).riuscito());
    EXPECT_EQ(comp.modello.numero_compilazione, compilazioni + 1);
    EXPECT_EQ(comp.modello.numero_contenuto, contenuto) << "the same sources, the same content";
    ASSERT_TRUE(comp.compila({QStringLiteral("lunghezza percorso,   1200")}).riuscito());
    EXPECT_EQ(comp.modello.numero_contenuto, contenuto + 1) << "a changed line";
    ASSERT_TRUE(comp.compila(linea).riuscito());
    EXPECT_EQ(comp.modello.numero_contenuto, contenuto + 2) << "back to the first: still a change";
}

}  // namespace
}  // namespace scenario
