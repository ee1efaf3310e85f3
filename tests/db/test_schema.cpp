// The schema and the seed rows of a new database: tables, columns, defaults, seed lists, the towed-stock counter.
#include "db/apertura.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

struct ArchivioNuovo : ::testing::Test {
    QTemporaryDir cartella;
    db::Archivio archivio;
    void SetUp() override
    {
        const auto file = std::filesystem::path(cartella.path().toStdString()) / "database.mdb";
        const auto esito = db::apri_database(archivio, file, QStringLiteral("prova"));
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    }
    db::Righe righe(const QString& sql, const db::Parametri& p = {})
    {
        auto r = archivio.interroga(sql, p);
        EXPECT_TRUE(r) << r.messaggio().toStdString();
        return r ? *r : db::Righe{};
    }
    std::int64_t conta(const QString& sql, const db::Parametri& p = {}) { return righe(sql, p).front().intero(u"n"); }
};

TEST_F(ArchivioNuovo, OgniTabellaHaLeSueColonne)
{
    const struct { const char* tabella; int colonne; } attese[] = {
        {"tabella_oggetti", 23}, {"Linea", 4},        {"Treno", 4},         {"mezzi_rimorchiati", 15},
        {"tipo_mezzi_rimorchiati", 10}, {"mezzo_trazione", 2}, {"tabella_stazioni", 68}, {"stazioni", 8},
        {"segnali", 20},         {"segnali_uc", 19},  {"segnali_pl", 12},   {"planimetria", 17},
        {"progressive", 7},      {"tensione_linea", 8}, {"impostazioni", 103}, {"colore_disco", 2},
        {"permissivo", 2},       {"tabella_descrittiva", 2}, {"fiume_strada_ferrovia", 2},
    };
    int totale = 0;
    for (const auto& a : attese) {
        const auto colonne = righe(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {QString::fromLatin1(a.tabella)});
        EXPECT_EQ(static_cast<int>(colonne.size()), a.colonne) << a.tabella;
        totale += static_cast<int>(colonne.size());
    }
    EXPECT_EQ(totale, 328);
    // Our own tables besides the engine's counter table and the password record: exactly these 19.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) AS n FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT IN ('sqlite_sequence', 'sicurezza_archivio')")),
              19);
}

TEST_F(ArchivioNuovo, NomiDiColonnaCheILettoriUsano)
{
    const struct { const char* tabella; const char* colonna; } campioni[] = {
        {"tabella_oggetti", "var_15"},      {"tabella_oggetti", "testo_3"},        {"tabella_stazioni", "Combocodice_53"},
        {"tabella_stazioni", "option_7"},   {"tabella_stazioni", "prova_freno_5"}, {"impostazioni", "a1"},
        {"impostazioni", "v1"},             {"impostazioni", "a2"},                {"impostazioni", "v5"},
        {"impostazioni", "Check1"},         {"segnali_uc", "scritta_bis_ter_sg"},  {"planimetria", "distanza_palone_unico"},
    };
    for (const auto& c : campioni)
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) AS n FROM pragma_table_info(?) WHERE name = ?"),
                        {QString::fromLatin1(c.tabella), QString::fromLatin1(c.colonna)}),
                  1)
            << c.tabella << "." << c.colonna;
    // The settings run box by box: letter (box mod 20), group (box div 20 + 1).
    const struct { int posizione; const char* nome; } ordine[] = {{1, "a1"}, {9, "i1"}, {10, "l1"}, {20, "v1"}, {21, "a2"}, {100, "v5"}, {101, "scenario"}};
    for (const auto& o : ordine)
        EXPECT_EQ(righe(QStringLiteral("SELECT name FROM pragma_table_info('impostazioni') WHERE cid = ?"), {o.posizione}).front().testo(u"name"),
                  QString::fromLatin1(o.nome));
    // No j, no k among the settings letters.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) AS n FROM pragma_table_info('impostazioni') WHERE name IN ('j1', 'k1')")), 0);
}

TEST_F(ArchivioNuovo, UnaRigaNudaLeggeIValoriPredefiniti)
{
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti DEFAULT VALUES")));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tabella_stazioni DEFAULT VALUES")));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tipo_mezzi_rimorchiati DEFAULT VALUES")));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO progressive DEFAULT VALUES")));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO impostazioni DEFAULT VALUES")));
    const struct { const char* tabella; const char* colonna; QVariant atteso; } casi[] = {
        {"tabella_oggetti", "var_1", 0},          {"tabella_oggetti", "var_15", 0},
        {"tabella_oggetti", "testo_1", QString()}, {"tabella_oggetti", "id_treno", QVariant()},
        {"tabella_stazioni", "numero_oggetto", 200}, {"tabella_stazioni", "var_6", 0},
        {"tipo_mezzi_rimorchiati", "vettura_carro", QVariant()}, {"progressive", "tipo_rs", 0},
        {"impostazioni", "u5", 0},                {"impostazioni", "scenario", QString()},
    };
    for (const auto& c : casi) {
        const auto r = righe(QStringLiteral("SELECT %1 AS v FROM %2").arg(QString::fromLatin1(c.colonna), QString::fromLatin1(c.tabella)));
        ASSERT_EQ(r.size(), 1u) << c.tabella;
        const QVariant v = r.front()[u"v"];
        if (!c.atteso.isValid()) {
            EXPECT_TRUE(v.isNull()) << c.tabella << "." << c.colonna;
        } else if (c.atteso.typeId() == QMetaType::QString) {
            EXPECT_EQ(v.typeId(), QMetaType::QString) << c.tabella << "." << c.colonna;  // '' and never NULL
            EXPECT_EQ(v.toString(), QString()) << c.tabella << "." << c.colonna;
        } else {
            EXPECT_EQ(v.typeId(), QMetaType::LongLong) << c.tabella << "." << c.colonna;
            EXPECT_EQ(v.toLongLong(), c.atteso.toLongLong()) << c.tabella << "." << c.colonna;
        }
    }
}

TEST_F(ArchivioNuovo, TestoDeiRiquadriDiventaNumeroELeNomiNonBadanoAlleMaiuscole)
{
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (var_1, var_2) VALUES (?, ?)"), {QStringLiteral("075"), QStringLiteral("0.6")}));
    const auto r = righe(QStringLiteral("SELECT var_1, var_2 FROM tabella_oggetti"));
    EXPECT_EQ(r.front()[u"var_1"].typeId(), QMetaType::LongLong);
    EXPECT_EQ(r.front().testo(u"var_1"), QStringLiteral("75"));
    EXPECT_EQ(r.front().testo(u"var_2"), QStringLiteral("0.6"));

    const struct { const char* tabella; const char* colonna; } nomi[] = {
        {"Treno", "n_treno"}, {"Linea", "linea_da"}, {"Linea", "linea_a"},
        {"mezzo_trazione", "mezzo_trazione"}, {"tipo_mezzi_rimorchiati", "mezzo_rimorchiato"},
    };
    for (const auto& n : nomi) {
        const QString tabella = QString::fromLatin1(n.tabella), colonna = QString::fromLatin1(n.colonna);
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tabella, colonna), {QStringLiteral("Ab12x")}));
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) AS n FROM %1 WHERE %2 = ?").arg(tabella, colonna), {QStringLiteral("aB12X")}), 1)
            << n.tabella << "." << n.colonna;
    }
}

TEST_F(ArchivioNuovo, IlContatoreDeiRotabiliSaltaLaChiave100)
{
    {
        db::Archivio::Transazione t(archivio);
        for (int i = 1; i <= 99; ++i)
            ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tipo_mezzi_rimorchiati (mezzo_rimorchiato) VALUES (?)"), {i}));
        ASSERT_EQ(archivio.ultimo_id(), 99);
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tipo_mezzi_rimorchiati (mezzo_rimorchiato) VALUES ('dopo')")));
        EXPECT_EQ(archivio.ultimo_id(), 101);  // the key read back after the insert is the row's own
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tipo_mezzi_rimorchiati (mezzo_rimorchiato) VALUES ('ancora')")));
        EXPECT_EQ(archivio.ultimo_id(), 102);
        ASSERT_TRUE(t.conferma());
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati WHERE id_mezzo_rimorchiato = 100")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati")), 101);
    EXPECT_EQ(righe(QStringLiteral("SELECT mezzo_rimorchiato FROM tipo_mezzi_rimorchiati WHERE id_mezzo_rimorchiato = 101")).front().testo(u"mezzo_rimorchiato"),
              QStringLiteral("dopo"));
}

TEST_F(ArchivioNuovo, ElenchiInizialiDeiSegnaliEDegliAttraversamenti)
{
    const struct { const char* sql; std::int64_t righe; const char* primo; const char* ultimo; } elenchi[] = {
        {"SELECT id_colore_disco AS id, colore_disco AS t FROM colore_disco ORDER BY id", 8, "0", "7"},
        {"SELECT id_permissivo AS id, permissivo AS t FROM permissivo ORDER BY id", 15, "1", "15"},
        {"SELECT id_tabella_descrittiva AS id, tabella_descrittiva AS t FROM tabella_descrittiva ORDER BY id", 12, "1", "12"},
        {"SELECT id_fiume_strada_ferrovia AS id, fiume_strada_ferrovia AS t FROM fiume_strada_ferrovia ORDER BY id", 3, "1", "3"},
    };
    for (const auto& e : elenchi) {
        const auto r = righe(QString::fromLatin1(e.sql));
        ASSERT_EQ(static_cast<std::int64_t>(r.size()), e.righe) << e.sql;
        EXPECT_EQ(r.front().testo(u"id"), QString::fromLatin1(e.primo)) << e.sql;
        EXPECT_EQ(r.back().testo(u"id"), QString::fromLatin1(e.ultimo)) << e.sql;
        for (const auto& riga : r)
            EXPECT_FALSE(riga.testo(u"t").isEmpty()) << e.sql;
    }
    const struct { const char* tabella; const char* chiave; int id; const char* testo; } fissi[] = {
        {"colore_disco", "id_colore_disco", 1, "Spento"},     {"colore_disco", "id_colore_disco", 2, "Rosso"},
        {"permissivo", "id_permissivo", 14, "Assente"},       {"permissivo", "id_permissivo", 15, "No Permissivo"},
        {"tabella_descrittiva", "id_tabella_descrittiva", 1, "Prot.esterna"},
        {"tabella_descrittiva", "id_tabella_descrittiva", 6, "Prot.interna 4"},
        {"tabella_descrittiva", "id_tabella_descrittiva", 7, "Part.esterna"},
        {"tabella_descrittiva", "id_tabella_descrittiva", 12, "Part.interna 4"},
        {"fiume_strada_ferrovia", "id_fiume_strada_ferrovia", 1, "Fiume"},
        {"fiume_strada_ferrovia", "id_fiume_strada_ferrovia", 2, "Strada"},
        {"fiume_strada_ferrovia", "id_fiume_strada_ferrovia", 3, "Ferrovia"},
    };
    for (const auto& f : fissi) {
        const QString tabella = QString::fromLatin1(f.tabella);
        const auto r = righe(QStringLiteral("SELECT %1 AS t FROM %1 WHERE %2 = ?").arg(tabella, QString::fromLatin1(f.chiave)), {f.id});
        ASSERT_EQ(r.size(), 1u) << f.tabella << " " << f.id;
        EXPECT_EQ(r.front().testo(u"t"), QString::fromUtf8(f.testo)) << f.tabella << " " << f.id;
    }
}

TEST_F(ArchivioNuovo, MezziDiTrazioneSenzaQuelliDegliAggiornamenti)
{
    const struct { const char* nome; int righe; } casi[] = {
        {"TAF", 1}, {"E444", 1}, {"646", 1}, {"444R", 1}, {"642", 0}, {"645", 0}, {"656", 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) AS n FROM mezzo_trazione WHERE mezzo_trazione = ?"), {QString::fromLatin1(c.nome)}), c.righe)
            << c.nome;
    // The upgrades run on an empty towed-stock catalogue and find no marker rows.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) AS n FROM tipo_mezzi_rimorchiati")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) AS n FROM tabella_oggetti")), 0);
}

TEST_F(ArchivioNuovo, CatalogoStazioniPerOgniSchemaDisegnato)
{
    const std::set<std::int64_t> codici_disegnati = {1,   2,   3,   4,   5,   6,   7,   8,   11,  12,  21,  22,  23,  24,  25,
                                                     26,  27,  28,  41,  42,  43,  44,  45,  46,  47,  48,  51,  52,  53,  54,
                                                     61,  62,  75,  76,  85,  86,  91,  92,  101, 102, 111, 112, 113, 114, 115,
                                                     116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128};
    const std::set<std::int64_t> termini = {5, 6, 45, 46, 61, 62};
    std::set<std::int64_t> codici;
    for (const auto& r : righe(QStringLiteral("SELECT * FROM stazioni ORDER BY id_stazione"))) {
        const auto codice = r.intero(u"n_stazione");
        EXPECT_TRUE(codici.insert(codice).second) << "codice ripetuto " << codice;
        EXPECT_EQ(r.testo(u"stazione").contains(QStringLiteral("testa"), Qt::CaseInsensitive), termini.count(codice) == 1) << codice;
    }
    EXPECT_EQ(codici, codici_disegnati);

    // The type of a new train's first and last station.
    const auto r61 = righe(QStringLiteral("SELECT * FROM stazioni WHERE id_stazione = 61"));
    ASSERT_EQ(r61.size(), 1u);
    EXPECT_EQ(r61.front().intero(u"n_stazione"), 4);
    EXPECT_EQ(r61.front().intero(u"fermata"), 2);
    EXPECT_EQ(r61.front().intero(u"scambi_60"), 0);
    EXPECT_EQ(r61.front().intero(u"fabbricato"), 1);

    // Every choice of the station window finds at least one type.
    const char* filtri[] = {
        "select * from stazioni Where fermata = 2 And fabbricato = 1 And scambi_60 = 0",
        "select * from stazioni Where fermata = 2 And fabbricato = 0 And scambi_60 = 0",
        "SELECT * From stazioni Where fermata = 2 And fabbricato = 1 And scambi_60 = 1",
        "select * from stazioni Where fermata = 2 And fabbricato = 0 And scambi_60 = 1",
        "select * from stazioni Where fermata = 1 And fabbricato = 1",
        "select * from stazioni Where fermata = 1 And fabbricato = 0",
        "select * from stazioni Where fermata = 3 And fabbricato = 1",
        "select * from stazioni Where fermata = 3 And fabbricato = 0",
    };
    for (const char* filtro : filtri) {
        const auto tipi = righe(QString::fromLatin1(filtro));
        EXPECT_FALSE(tipi.empty()) << filtro;
        std::set<QString> nomi;
        for (const auto& t : tipi)
            EXPECT_TRUE(nomi.insert(t.testo(u"stazione")).second) << filtro << ": nome ripetuto";
    }
}

}  // namespace
