// The import of version-2 files headless: the names of a chosen file, the keyword rules, the rows of every record kind, the failures that store nothing, and the export.
#include "banco_importazione.h"

#include "editors/settings_import/import/gestori_v2.h"
#include "scenario/lettura/compilatore.h"

namespace prova_importazione {
namespace {

TEST(NomiFileTreno, DalNomeDelFileLineaTrenoEFileDiLinea)
{
    struct Caso {
        const char* percorso;
        const char* da;
        const char* a;
        const char* treno;
        const char* file_linea;  // empty: refused
    };
    const Caso casi[] = {
        {"C:\\Scen\\Roma_Napoli_2345-.txt", "Roma", "Napoli", "2345", "C:\\Scen\\Roma_Napoli_linea.txt"},
        {"C:\\Scen\\Roma_2345-.txt", "Roma", "", "2345", "C:\\Scen\\Roma_linea.txt"},
        {"D:\\a_b\\Roma_Napoli_2345-.txt", "Roma", "Napoli", "2345", "D:\\a_b\\Roma_Napoli_linea.txt"},
        {"/home/a_b/Roma_Napoli_2345-.txt", "Roma", "Napoli", "2345", "/home/a_b/Roma_Napoli_linea.txt"},
        {"C:\\Roma_12-3-.txt", "Roma", "", "12-3", "C:\\Roma_linea.txt"},
        {"C:\\Roma_Napoli_12-3-.txt", "Roma", "Napoli", "12", "C:\\Roma_Napoli_linea.txt"},
        {"C:\\A_B_C_7-.txt", "A", "B", "C_7", "C:\\A_B_linea.txt"},
        // No "-.txt" in exact case, no "_" in the name, "-.txt" before the name.
        {"C:\\Scen\\Roma_Napoli_2345-.TXT", "", "", "", ""},
        {"C:\\Scen\\Roma2345-.txt", "", "", "", ""},
        {"C:\\x-.txt\\Roma_1.txt", "", "", "", ""},
        // Names that cannot be file names are refused as if typed.
        {"C:\\Scen\\CON_Napoli_1-.txt", "", "", "", ""},
        {"C:\\Scen\\Roma_Napoli _1-.txt", "", "", "", ""},
        {"C:\\Scen\\Roma_Napoli_-.txt", "", "", "", ""},
        // A comma in an end or the number: the scenario's name could never be chained ("carica scenario").
        {"C:\\Scen\\Om,ega_Napoli_1-.txt", "", "", "", ""},
        {"C:\\Scen\\Roma_Napoli_9,1-.txt", "", "", "", ""},
    };
    for (const Caso& c : casi) {
        const auto s = analizza_percorso_treno(QString::fromUtf8(c.percorso));
        ASSERT_EQ(s.riuscito(), *c.file_linea != 0) << c.percorso << " " << s.messaggio().toStdString();
        if (!s) {
            EXPECT_TRUE(s.messaggio().endsWith(QStringLiteral("\r\nEffettuare nuovamente la ricerca."))) << c.percorso;
            continue;
        }
        EXPECT_EQ(s->linea_da_file, QString::fromUtf8(c.da)) << c.percorso;
        EXPECT_EQ(s->linea_a_file, QString::fromUtf8(c.a)) << c.percorso;
        EXPECT_EQ(s->numero_treno_file, QString::fromUtf8(c.treno)) << c.percorso;
        EXPECT_EQ(s->percorso_file_linea, QString::fromUtf8(c.file_linea)) << c.percorso;
    }
    EXPECT_EQ(analizza_percorso_treno(QStringLiteral("C:\\Roma_1-.TXT")).messaggio(),
              QStringLiteral("Il file scelto non è un file di un treno\r\nEffettuare nuovamente la ricerca."));
}

TEST(TestiCartello, FinoATreRigheFraParentesi)
{
    const char* casi[][4] = {
        {"(A)(B)", "A", "B", ""},
        {"(A)(BC)()", "A", "BC", ""},
        {"senza parentesi", "", "", ""},
        {"", "", "", ""},
        {"(1)(2)(3)(4)", "1", "2", "3"},
        {"(aperta", "aperta", "", ""},
        {")(A)", "", "", ""},
    };
    for (const auto& c : casi) {
        const auto r = dividi_testo_cartello(QString::fromUtf8(c[0]));
        EXPECT_EQ((QStringList{r[0], r[1], r[2]}), (QStringList{c[1], c[2], c[3]})) << c[0];
    }
}

TEST(PosizioniA50, AlMultiploPiuVicinoLaMetaAlPari)
{
    const int casi[][2] = {{24, 0}, {25, 0}, {26, 50}, {75, 100}, {125, 100}, {175, 200}, {130, 150}, {1225, 1200}, {1275, 1300}, {-75, -100}};
    for (const auto& c : casi) EXPECT_EQ(arrotonda_a_50(c[0]), c[1]) << c[0];
}

using ImportazioneV2 = BancoImportazione;

// A line file and a train file with a record of every kind: the exact rows stored, and a scenario that compiles.
TEST_F(ImportazioneV2, OgniTipoDiRecordDaIRighe)
{
    const auto r = importa(
        "Scenario della versione 2\n"
        "[generale]\n"
        "Lunghezza Percorso, 20000\n"
        "- progressive chilometriche -\n"
        "progressiva chilometrica tratto uno, 0, 12000, 0\n"
        "progressiva chilometrica tratto due, 12500, 20000, 1\n"
        "sfondo uno, 125\n"
        "sfondo due, 5000\n"
        "segnali ripetizione 9, 1000, 15000\n"
        "[linea]\n"
        "pendenza, 0, 5\n"
        "pendenza, 6000, -3\n"
        "curva 3 sinistra, 1000, 300\n"
        "curva 2 dx, 3000, 400\n"
        "montagna, 8000, 8600, 7\n"
        "indicatori_vmax, 2000, 100, 110, 120, 1, 100, 110, 120, 1\n"
        "cartello indicatore, 2500, \"(ROMA)(NAPOLI)\"\n"
        "fine\n",
        "Scenario della versione 2\n"
        "[generale]\n"
        "massa frenata, 400\n"
        "vetture, 6\n"
        "vetture, 8\n"
        "Velocità massima, 0, 100\n"
        "velocita massima, 1275, 120\n"
        "aderenza, 5010, 80\n"
        "orologio, 7, 30, 0\n"
        "sabbia, 300\n"
        "[oggetti]\n"
        "segnale, 1500, 2, 1, 0, 0, 0, 3, 2, 0, 0, 230\n"
        "segnale, 6500, 2, 1, 0, 0, 0, 0, 0, 0, 0, 130\n"
        "rallentamento, 4000, 30, 400, 1, 0, 60\n"
        "abbattimento, 3000, 75\n"
        "abbattimento, 3500, 0\n"
        "stazione, 10000, 1, 500, 0, 1, 0, 3, 0, 1, 2, 1, 0, 60, 8, 15, 0, \"Villa Literno\"\n"
        "fine\n");
    ASSERT_EQ(r.esito, EsitoImportazione::effettuata) << r.messaggio.toStdString();
    const auto l = r.id_linea, t = r.id_treno;
    EXPECT_EQ(righe("SELECT linea_da, linea_a, lunghezza FROM Linea WHERE idlinea = ?", l), QStringList{"Roma|Napoli|20000"});
    EXPECT_EQ(righe("SELECT n_treno, idlinea, mezzo_di_trazione FROM Treno WHERE idtreno = ?", t),
              QStringList{QStringLiteral("2345|%1|444R").arg(l)});
    EXPECT_EQ(righe("SELECT parola_chiave, riga, progressiva_inizio, progressiva_fine, tipo_rs FROM progressive WHERE id_linea = ? "
                    "ORDER BY rowid",
                    l),
              (QStringList{"progressiva chilometrica tratto|1|0|12|0", "progressiva chilometrica tratto|2|20|12.5|0",
                           "ripetizione segnali tratto|1|1000|15000|9"}));
    EXPECT_EQ(righe("SELECT parola_chiave, posizione_inizio, posizione_fine, lunghezza, inizio_utile, fine_utile FROM planimetria "
                    "WHERE id_linea = ? ORDER BY rowid",
                    l),
              (QStringList{"curvas3|1000|1300|300|1001|1299", "curvad2|3000|3400|400|3001|3399"}));
    EXPECT_EQ(righe("SELECT numero_oggetto, posizione_oggetto, var_1, var_2, var_3, var_4, var_5, var_6, var_7, var_8, testo_1, "
                    "testo_2, testo_3, id_treno IS NULL FROM tabella_oggetti WHERE id_linea = ? ORDER BY numero_oggetto, posizione_oggetto",
                    l),
              (QStringList{"905|2000|100|110|120|1|100|110|120|1||||1", "906|2500|0|0|0|0|0|0|0|0|ROMA|NAPOLI||1",
                           "909|0|5|0|0|0|0|0|0|0||||1", "909|6000|-3|0|0|0|0|0|0|0||||1"}));
    EXPECT_EQ(righe("SELECT numero_oggetto, posizione_oggetto, var_1, var_2, var_3, var_4, var_5, var_6, var_7, var_8, var_9, var_10, "
                    "var_11, var_12, var_13, var_14, var_15, id_linea IS NULL FROM tabella_oggetti WHERE id_treno = ? "
                    "ORDER BY numero_oggetto, posizione_oggetto",
                    t),
              (QStringList{"105|4000|30|400|1|0|60|0|0|0|0|0|0|0|0|0|0|1",
                           "113|8000|600|7|1|130|0|0|40|40|40|70|60|60|40|40|40|1",
                           "302|3500|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1",
                           "312|5000|80|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1",
                           "316|100|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1",
                           "316|5000|2|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1",
                           "317|0|100|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1",
                           "317|1300|120|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1",
                           "318|3000|75|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1"}));
    EXPECT_EQ(righe("SELECT posizione_sg, tipo_sx_sg, disco1_sx_sg, disco2_sx_sg, disco3_sx_sg, rappel_sx_sg, tavole_sx_sg, tipo_dx_sg, "
                    "disco1_dx_sg, disco2_dx_sg, disco3_dx_sg, tavole_dx_sg, ritardo_sg, rappel_dx_sg, striscia_sx_sg FROM segnali "
                    "WHERE id_treno = ? ORDER BY posizione_sg",
                    t),
              (QStringList{"1500|2|1|0|0|0|1|3|2|0|0|1|30|0|0", "6500|2|1|0|0|0|1|0|0|0|0|1|0.03|0|0"}));
    EXPECT_EQ(righe("SELECT count(*) FROM segnali_uc WHERE id_treno = ?", t), QStringList{"0"});
    EXPECT_EQ(righe("SELECT numero_oggetto, posizione_oggetto, var_17, Combocodicestazione, option_1, option_2, option_3, option_4, "
                    "option_5, option_6, option_7, var_15, var_1, var_2, var_3, var_4, var_6, var_7, var_11, var_12, var_13, testo_1, "
                    "Combocodice_11, Combocodice_12, Combocodice_13, marmotta_1, rappel_1, Combocodice_21, Combocodice_22, "
                    "Combocodice_23, marmotta_2, Combocodice_31, Combocodice_32, Combocodice_33, marmotta_3, Combocodice_53, marmotta_5 "
                    "FROM tabella_stazioni WHERE id_treno = ?",
                    t),
              QStringList{"200|10000|1|58|1|0|0|1|0|0|1|0|500|0|1|0|60|1|8|15|0|Villa Literno|2|3|0|1|1|0|0|0|0|2|1|0|1|0|1"});
    EXPECT_EQ(righe("SELECT count(*) FROM tabella_oggetti WHERE id_treno = ? AND numero_oggetto = 201", t), QStringList{"0"});
    EXPECT_EQ(righe("SELECT a, b, c, d, e, f FROM tensione_linea WHERE id_treno = ?", t), QStringList{"0|3600|5|0|0|1"});
    EXPECT_EQ(righe("SELECT nome_rotabile, riga_mezzo_rimorchiato, numero_rotabili, massa, massa_frenata, lunghezza, velocita, rango, "
                    "numero_freno_escluso, viaggiatori, parametro_freno, dischi_ceppi, id_nome_rotabile FROM mezzi_rimorchiati "
                    "WHERE id_treno = ?",
                    t),
              QStringList{"vettura intercity|1|8|54|75|24|200|C|0|vettura|70|D|5"});
    EXPECT_EQ(righe("SELECT c1, d1, e1, f1, g1, h1, i1, l1, r1, t1, u1, v1, a2, b2, c2, d2, e2, f2, g2, i2, l2, m2, n2, u2, f3, g3, l3, "
                    "g4, m4, n4, o4, s4, t4, u4, v4, v5, a1, e3, scenario, Check1 FROM impostazioni WHERE id_treno = ?",
                    t),
              QStringList{"7|30|0|300|3|6|6|1|5|5|8,5|5|5|5|50|20|1|50|50|1|1|1|1|1|2500|1|20|1|1|34|36|7|1|1|1|0|0|0||0"});

    // The imported line and train export and compile as any other.
    amb.stato.da = QStringLiteral("Roma");
    amb.stato.a = QStringLiteral("Napoli");
    amb.stato.treno = QStringLiteral("2345");
    amb.stato.idlinea = l;
    amb.stato.idtreno = t;
    QDir(amb.cartella.path()).mkpath(QStringLiteral("Scenari sorgenti"));
    QDir(amb.cartella.path()).mkpath(QStringLiteral("Scenari"));
    scenario::ModelloPercorso modello;
    scenario::Compilatore compilatore(amb.archivio, amb.stato, amb.cartella.path().toStdString(), modello, &amb.dialoghi);
    const auto esito = compilatore.crea_linea_txt();
    EXPECT_TRUE(esito.riuscito()) << esito.messaggio.toStdString();
    EXPECT_TRUE(QFileInfo::exists(amb.cartella.path() + QStringLiteral("/Scenari/Roma_Napoli_2345.si3")));
}

// The keyword rules of the line file, each case a line file and the rows it gives.
TEST_F(ImportazioneV2, RegoleDelFileDiLinea)
{
    struct Caso {
        const char* generale;
        const char* altre;
        const char* query;  // over the new line (id_linea) or, with "id_treno", its train
        const char* righe;  // by ";"
    };
    const char* progressive = "SELECT parola_chiave, riga, progressiva_inizio, progressiva_fine, tipo_rs FROM progressive WHERE id_linea = ? ORDER BY rowid";
    const char* curve = "SELECT parola_chiave FROM planimetria WHERE id_linea = ? ORDER BY rowid";
    const char* sfondi = "SELECT posizione_oggetto, var_1 FROM tabella_oggetti WHERE id_treno = ? AND numero_oggetto = 316 ORDER BY rowid";
    const char* cartelli = "SELECT numero_oggetto, posizione_oggetto FROM tabella_oggetti WHERE id_linea = ? ORDER BY rowid";
    const Caso casi[] = {
        // Backgrounds: 0 is skipped, the others go to the nearest 50 m.
        {"sfondo uno, 0\nsfondo uno, 125\nsfondo due, 175\nsfondo tre, 130", "", sfondi, "100|1;200|2;150|3"},
        // The stretch keywords take lower case only; the length's words any case.
        {"Progressiva chilometrica tratto uno, 0, 1000, 0\nSfondo uno, 500\nsegnali Ripetizione 4, 1, 2", "", progressive, ""},
        {"progressiva chilometrica tratto tre, 0, 0, 0", "", progressive, ""},
        {"progressiva chilometrica tratto due, 1000, 3000, 2", "", progressive, "progressiva chilometrica tratto|2|0|0|0"},
        {"progressiva chilometrica tratto uno, 1000, 3000, 0\nprogressiva chilometrica tratto uno, 5000, 8000, 2", "", progressive,
         "progressiva chilometrica tratto|1|1|3|0"},
        {"progressiva chilometrica tratto uno, 1000, 3000, 0\nprogressiva chilometrica tratto uno, 5000, 8000, 1", "", progressive,
         "progressiva chilometrica tratto|1|8|5|0"},
        // Without a 4 or a 9 the code system is the third value read last, here the stretch's direction.
        {"progressiva chilometrica tratto uno, 1000, 3000, 1\nsegnali ripetizione, 100, 900\nsegnali ripetizione 4, 50, 60", "",
         progressive,
         "progressiva chilometrica tratto|1|3|1|0;ripetizione segnali tratto|1|100|900|1;ripetizione segnali tratto|1|50|60|4"},
        // Curves: "s" in either case makes a left-hand curve; the digit is the first of 1 to 6.
        {"", "curva 3, 100, 10\ncurva S 6 1, 200, 10\ncurva 9 7, 300, 10\ncurva destra 2, 400, 10", curve, "curvad3;curvas1;curvad1;curvas2"},
        // A speed board's keyword holds no "cartello"; an indication board's both words.
        {"", "indicatori_v, 100, 1, 2, 3, 4, 5, 6, 7, 8\nindicatore cartello, 200, (A)", cartelli, "905|100;906|200"},
        // Eleven dash items in a row in the general section: the eleventh is tested.
        {"-\n-\n-\n-\n-\n-\n-\n-\n-\n-\nsfondo-uno, 500", "", sfondi, "500|1"},
        // The tenth, holding a dash, is passed over for the eleventh.
        {"-\n-\n-\n-\n-\n-\n-\n-\n-\nsfondo-uno\nsfondo-due, 600", "", sfondi, "600|2"},
        // Elsewhere the third dash item in a row is tested.
        {"", "-\n-\npendenza-, 100, 5\n-\npendenza-, 300, 5", "SELECT posizione_oggetto FROM tabella_oggetti WHERE id_linea = ? AND numero_oggetto = 909",
         "100"},
        // A section header ends the general section: a background after it is no record.
        {"[altro]\nsfondo uno, 300", "", sfondi, ""},
    };
    for (const Caso& c : casi) {
        const auto r = importa(linea_con(c.generale, c.altre).constData(), treno_con("").constData());
        ASSERT_EQ(r.esito, EsitoImportazione::effettuata) << c.generale << c.altre << r.messaggio.toStdString();
        const bool del_treno = QByteArray(c.query).contains("id_treno");
        const QStringList attese = *c.righe ? QString::fromUtf8(c.righe).split(QLatin1Char(';')) : QStringList();
        EXPECT_EQ(righe(c.query, del_treno ? r.id_treno : r.id_linea), attese) << c.generale << c.altre;
    }
}

// The station row by the catalogue's type and the record's signal items.
TEST_F(ImportazioneV2, StazioneDalCatalogoEDaiSegnali)
{
    // Types of the test: number, kind (fermata), points (scambi_60), building, tracks; -1 stands for Null.
    const int tipi[][5] = {{901, 2, 0, 1, 2}, {902, 4, 1, 0, 7}, {903, 1, -1, 5, -1}, {904, 3, 3, 1, 3}, {905, 2, 0, 0, 4}};
    for (const auto& tipo : tipi) {
        db::Parametri p{tipo[0] + 1000, tipo[0]};
        for (int i = 1; i < 5; ++i) p.push_back(tipo[i] < 0 ? QVariant() : QVariant(tipo[i]));
        ASSERT_TRUE(amb.archivio.esegui(QStringLiteral("INSERT INTO stazioni (id_stazione, stazione, n_stazione, fermata, scambi_60, "
                                                       "fabbricato, binari) VALUES (?, 'prova', ?, ?, ?, ?, ?)"),
                                        p));
    }
    const char* colonne =
        "option_1, option_2, option_3, option_4, option_5, option_6, option_7, var_15, Combocodice_11, Combocodice_12, "
        "Combocodice_13, marmotta_1, rappel_1, Combocodice_21, Combocodice_22, Combocodice_23, marmotta_2, Combocodice_31, "
        "marmotta_3, Combocodice_41, marmotta_4, Combocodice_51, marmotta_5, Combocodicestazione";
    struct Caso {
        const char* record;  // items 2 to 12 (type, length, route, boards, stop point, lamps and rappel)
        const char* riga;
    };
    const Caso casi[] = {
        // Item 7 is 0 with route 1: no track-1 field; a type of 2 tracks writes none of tracks 3 to 5.
        {"901, 400, 1, 0, 0, 0, 0, 0, 2, 3, 0", "1|0|0|1|0|1|0|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1901"},
        // Item 7 is 0 with route 0: only Combocodice_11 and marmotta_1; 7 tracks count as 5.
        {"902, 400, 0, 0, 0, 0, 0, 0, 2, 1, 4", "0|0|0|0|1|0|1|0|2|0|0|1|0|2|1|4|1|2|1|2|1|2|1|1902"},
        // Item 7 is 3: marmotta_1 2 with route 1, 1 with route 0; track 2 with 2, 3 gives marmotta_2 2.
        {"904, 400, 1, 0, 0, 3, 1, 5, 2, 3, 1", "0|0|1|0|0|1|0|1|2|3|1|2|5|2|3|1|2|2|1|0|0|0|0|1904"},
        {"904, 400, 0, 0, 0, 3, 1, 5, 1, 1, 1", "0|0|1|0|0|1|0|1|2|3|1|1|5|1|1|1|2|2|1|0|0|0|0|1904"},
        // Item 7 is 2: marmotta_1 1; Null and unknown catalogue values write nothing of their group.
        {"903, 400, 1, 0, 0, 2, 0, 0, 2, 2, 2", "0|1|0|0|0|0|0|0|2|2|0|1|0|2|2|2|1|0|0|0|0|0|0|1903"},
        {"905, 400, 1, 0, 0, 1, 2, 3, 0, 0, 0", "1|0|0|1|0|0|1|0|2|1|2|2|3|0|0|0|0|2|1|2|1|0|0|1905"},
    };
    for (const Caso& c : casi) {
        const QByteArray record = QByteArray("stazione, 1234, ") + c.record + ", 30, 8, 15, 0, \"Prova\"";
        const auto r = importa(linea_con("").constData(), treno_con(record.constData()).constData());
        ASSERT_EQ(r.esito, EsitoImportazione::effettuata) << c.record << r.messaggio.toStdString();
        EXPECT_EQ(righe(QStringLiteral("SELECT posizione_oggetto, %1 FROM tabella_stazioni WHERE id_treno = ?").arg(QLatin1String(colonne)),
                        {QVariant(qint64(r.id_treno))}),
                  QStringList{QStringLiteral("1234|") + QString::fromUtf8(c.riga)})
            << c.record;
    }
}

// Files that cannot be imported: the message, and nothing stored.
TEST_F(ImportazioneV2, FileDanneggiatiNonLascianoNulla)
{
    struct Caso {
        QByteArray linea;  // null: no line file
        QByteArray treno;
        EsitoImportazione esito;
        const char* messaggio;  // part of the message
    };
    const QByteArray buona = linea_con("progressiva chilometrica tratto uno, 0, 1000, 0", "pendenza, 0, 5");
    const QByteArray con_stazione = treno_con("stazione, 500, 1, 400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, \"Roma\"");
    const Caso casi[] = {
        {QByteArray(), con_stazione, EsitoImportazione::non_versione_2, ""},
        {"titolo\nlunghezza percorso, 2000\n", con_stazione, EsitoImportazione::non_versione_2, ""},
        // "[generale]" as the last item is never tested.
        {"titolo\n[generale]", con_stazione, EsitoImportazione::non_versione_2, ""},
        {"[generale]\nlunghezza percorso, duemila\nfine\n", con_stazione, EsitoImportazione::rifiutata,
         "File Roma_Napoli_linea.txt: Valore non numerico nei dati di \"lunghezza percorso\": duemila"},
        {"[generale]\nlunghezza percorso, 3000000000\nfine\n", con_stazione, EsitoImportazione::rifiutata, "fuori dai limiti"},
        {"[generale]\nsfondo uno, 100\nlunghezza percorso, 2000\nfine\n", con_stazione, EsitoImportazione::rifiutata,
         "la lunghezza del percorso manca"},
        {"[generale]\nlunghezza percorso, 0\nfine\n", con_stazione, EsitoImportazione::rifiutata,
         "la lunghezza del percorso manca"},
        {buona, "File del treno\n[generale]\nvelocita, 100", EsitoImportazione::rifiutata,
         "finisce prima dei valori di \"velocita\""},
        {buona, treno_con("stazione, 500, 77, 400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, Roma"),
         EsitoImportazione::rifiutata, "Il tipo di stazione 77 della stazione \"Roma\" non è nell'archivio delle stazioni."},
        // A comma inside a quoted text would split the item when the source file is read back.
        {buona, treno_con("stazione, 500, 1, 400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, \"Roma, Termini\""),
         EsitoImportazione::rifiutata, "Il testo \"Roma, Termini\" contiene una virgola"},
        {linea_con("", "cartello indicatore, 200, \"(A,B)\""), con_stazione, EsitoImportazione::rifiutata,
         "Il testo \"A,B\" contiene una virgola"},
        // A text is on one line: a quote that runs past it would store the line break, or
        // swallow every record after it; the message names the line where it opened.
        {linea_con("", "cartello indicatore, 200, \"(A\nB)(C)\"\npendenza, 0, 5"), con_stazione, EsitoImportazione::rifiutata,
         "File Roma_Napoli_linea.txt: Riga 6, nei dati di \"cartello indicatore\": le virgolette aperte non si chiudono sulla stessa riga"},
        {buona, treno_con("stazione, 500, 1, 400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, \"Villa\nLiterno\""),
         EsitoImportazione::rifiutata, "File Roma_Napoli_2345-.txt: Riga 3, nei dati di \"stazione\": le virgolette aperte"},
        {linea_con("", "cartello indicatore, 200, \"(A)(B)\npendenza, 0, 5\npendenza, 900, 3"), con_stazione,
         EsitoImportazione::rifiutata, "Riga 6, nei dati di \"cartello indicatore\": le virgolette aperte non si chiudono"},
        {buona, treno_con("velocita, 0, 100\n\"stazione, 500\nvelocita, 900, 80"), EsitoImportazione::rifiutata,
         "File Roma_Napoli_2345-.txt: Riga 4, nell'elemento \"stazione, 500\": le virgolette aperte non si chiudono"},
        {"\"titolo senza fine\n[generale]\nlunghezza percorso, 2000\nfine\n", con_stazione, EsitoImportazione::rifiutata,
         "Riga 1, nell'elemento \"titolo senza fine\""},
        // The last item of a file is never a value: a quote left open there loses nothing, yet is refused all the same.
        {buona, "File del treno\n[generale]\nvelocita, 0, 100\n\"fine", EsitoImportazione::rifiutata, "Riga 4, nell'elemento \"fine\""},
    };
    const QStringList prima = conteggi();
    for (const Caso& c : casi) {
        QFile::remove(cartella_file() + QStringLiteral("Roma_Napoli_linea.txt"));
        const auto r = importa(c.linea.isNull() ? nullptr : c.linea.constData(), c.treno.constData());
        EXPECT_EQ(r.esito, c.esito) << c.linea.constData() << "/" << c.treno.constData() << "/" << r.messaggio.toStdString();
        EXPECT_TRUE(r.messaggio.contains(QString::fromUtf8(c.messaggio))) << r.messaggio.toStdString();
        EXPECT_EQ(conteggi(), prima) << c.linea.constData() << "/" << c.treno.constData();
    }
}

// Train files with few records: a file without "[generale]" still gets its three closing rows.
TEST_F(ImportazioneV2, TrenoSenzaRecordHaComunqueRotabiliTensioneEImpostazioni)
{
    const auto r = importa(linea_con("").constData(), "velocita, 100, 50\nvetture, 3\nfine\n");
    ASSERT_EQ(r.esito, EsitoImportazione::effettuata) << r.messaggio.toStdString();
    EXPECT_EQ(righe("SELECT count(*) FROM tabella_oggetti WHERE id_treno = ?", r.id_treno), QStringList{"0"});
    EXPECT_EQ(righe("SELECT numero_rotabili FROM mezzi_rimorchiati WHERE id_treno = ?", r.id_treno), QStringList{"0"});
    EXPECT_EQ(righe("SELECT b FROM tensione_linea WHERE id_treno = ?", r.id_treno), QStringList{"3600"});
    EXPECT_EQ(righe("SELECT c1, d1, f1, u1 FROM impostazioni WHERE id_treno = ?", r.id_treno), QStringList{"12|0|200|8,5"});
}

// The chooser: a train already stored is refused before the line question; a stored line is replaced on Yes.
TEST_F(ImportazioneV2, SceltaESostituzioneDellaLinea)
{
    scenario(linea_con("").constData(), treno_con("").constData());
    const QString percorso = cartella_file() + QStringLiteral("Roma_Napoli_2345-.txt");
    const auto vecchia = amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Napoli"), 5000);
    const auto altra = amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Ostia"), 5000);
    const auto treno_stesso = amb.aggiungi_treno(QStringLiteral("2345"), altra);
    // The same number on another line is no stored train: the question on the line is asked; No refuses.
    amb.dialoghi.risposte_si_no = {false};
    EXPECT_FALSE(scegli_file_treno(amb.archivio, amb.dialoghi, percorso));
    ASSERT_EQ(amb.dialoghi.domande.size(), 1u);
    EXPECT_EQ(amb.dialoghi.domande[0].testo, QStringLiteral("La linea è già presente in archivio !\r\nL' importazione comporterà la "
                                                            "cancellazione della linea esistente.\r\nSei sicuro di voler procedere ?"));
    EXPECT_EQ(amb.dialoghi.domande[0].titolo, QStringLiteral("Importazione scenari 20x"));

    // Yes: the old line's rows go, its trains move to the new line.
    const auto treno_vecchio = amb.aggiungi_treno(QStringLiteral("100"), vecchia);
    const qint64 v = vecchia;
    for (const char* sql : {"INSERT INTO planimetria (id_linea, parola_chiave) VALUES (?, 'curvad1')",
                            "INSERT INTO progressive (id_linea, parola_chiave, riga) VALUES (?, 'ripetizione segnali tratto', 1)",
                            "INSERT INTO tabella_oggetti (id_linea, numero_oggetto) VALUES (?, 909)"})
        ASSERT_TRUE(amb.archivio.esegui(QString::fromLatin1(sql), {v}));
    amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto) VALUES (?, 317)"), {qint64(treno_vecchio)});
    const auto scelta = scegli_file_treno(amb.archivio, amb.dialoghi, percorso);
    ASSERT_TRUE(scelta);
    EXPECT_TRUE(scelta->linea_da_sostituire);
    EXPECT_EQ(scelta->id_linea_esistente, vecchia);
    const auto r = importa_scenario_v2(amb.archivio, *scelta);
    ASSERT_EQ(r.esito, EsitoImportazione::effettuata) << r.messaggio.toStdString();
    for (const char* t : {"planimetria", "progressive", "tabella_oggetti"})
        EXPECT_EQ(righe(QStringLiteral("SELECT count(*) FROM %1 WHERE id_linea = ?").arg(QLatin1String(t)), {v}), QStringList{"0"}) << t;
    EXPECT_EQ(righe("SELECT count(*) FROM Linea WHERE idlinea = ?", vecchia), QStringList{"0"});
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno FROM Treno WHERE idlinea = ? ORDER BY idtreno"), {qint64(r.id_linea)}),
              (QStringList{"100", "2345"}));
    EXPECT_EQ(righe("SELECT count(*) FROM tabella_oggetti WHERE id_treno = ?", treno_vecchio), QStringList{"1"});
    EXPECT_EQ(righe("SELECT idlinea FROM Treno WHERE idtreno = ?", treno_stesso), QStringList{QString::number(altra)});

    // Now the train is stored for the line: refused without a question.
    amb.dialoghi.domande.clear();
    EXPECT_FALSE(scegli_file_treno(amb.archivio, amb.dialoghi, percorso));
    EXPECT_TRUE(amb.dialoghi.domande.empty());
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo, QStringLiteral("Il treno è già presente in archivio !\r\nL' importazione non potrà essere effettuata."));
    EXPECT_EQ(amb.dialoghi.messaggi.back().titolo, QStringLiteral("Importazione treno"));

    // No line file beside the train file.
    QFile::remove(cartella_file() + QStringLiteral("Roma_Napoli_linea.txt"));
    EXPECT_FALSE(scegli_file_treno(amb.archivio, amb.dialoghi, cartella_file() + QStringLiteral("Roma_Napoli_2345-.txt")));
    EXPECT_TRUE(amb.dialoghi.messaggi.back().testo.startsWith(QStringLiteral("Non è stato possibile trovare il file di linea!\r\n")));
    EXPECT_EQ(amb.dialoghi.messaggi.back().icona, base::IconaMessaggio::critico);
}

// The end of the click: the message only when the import stands, and the working state.
TEST_F(ImportazioneV2, MessaggioSoloSeLImportazioneResta)
{
    const SceltaV2 scelta = scenario(linea_con("").constData(), treno_con("").constData());
    amb.stato.idlinea = 77;
    amb.stato.da = QStringLiteral("Prima");
    int idtreno_all_esportazione = -1;
    amb.esportazione.dopo = [&] { idtreno_all_esportazione = int(amb.stato.idtreno); };
    EXPECT_EQ(esegui_importazione(amb.archivio, amb.stato, amb.esportazione, amb.dialoghi, scelta), EsitoImportazione::effettuata);
    EXPECT_EQ(amb.esportazione.linea, 1);
    EXPECT_GT(idtreno_all_esportazione, 0);
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{"Importazione effettuata"});
    EXPECT_EQ(amb.stato.da, QStringLiteral("Roma"));
    EXPECT_EQ(amb.stato.a, QStringLiteral("Napoli"));
    EXPECT_EQ(amb.stato.treno, QStringLiteral("2345"));
    // The imported line's own length bounds every position.
    EXPECT_EQ(amb.stato.lunghezza, 20000);

    // The compile undid it: the author is told, and the working state is as before, the length included.
    amb.dialoghi.messaggi.clear();
    amb.stato.idlinea = 77;
    amb.stato.da = QStringLiteral("Prima");
    amb.stato.lunghezza = 3000;
    amb.esportazione.resta = false;
    EXPECT_EQ(esegui_importazione(amb.archivio, amb.stato, amb.esportazione, amb.dialoghi, scelta), EsitoImportazione::annullata);
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_TRUE(amb.dialoghi.messaggi[0].testo.startsWith(QStringLiteral("Importazione annullata")));
    EXPECT_EQ(amb.stato.idlinea, 77);
    EXPECT_EQ(amb.stato.da, QStringLiteral("Prima"));
    EXPECT_EQ(amb.stato.lunghezza, 3000);

    // Not a version-2 scenario: its own message, no export.
    amb.dialoghi.messaggi.clear();
    QFile::remove(scelta.percorso_file_linea);
    EXPECT_EQ(esegui_importazione(amb.archivio, amb.stato, amb.esportazione, amb.dialoghi, scelta), EsitoImportazione::non_versione_2);
    EXPECT_EQ(amb.esportazione.linea, 2);
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("Lo scenario scelto non è della versione 2\r\nEffettuare nuovamente la ricerca."));
    EXPECT_EQ(amb.dialoghi.messaggi[0].titolo, QStringLiteral("Importazione linea"));

    // A database open read-only: refused before a file is read, with the one message of every refused change.
    amb.dialoghi.messaggi.clear();
    const SceltaV2 altra = scenario(linea_con("").constData(), treno_con("").constData(), QStringLiteral("Bari"));
    const QStringList prima = conteggi();
    ASSERT_TRUE(amb.archivio.apri(amb.archivio.percorso(), db::Archivio::Accesso::sola_lettura));
    EXPECT_EQ(esegui_importazione(amb.archivio, amb.stato, amb.esportazione, amb.dialoghi, altra), EsitoImportazione::rifiutata);
    EXPECT_EQ(amb.esportazione.linea, 2);
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, db::messaggio_sola_lettura());
    EXPECT_EQ(conteggi(), prima);
}

}  // namespace
}  // namespace prova_importazione
