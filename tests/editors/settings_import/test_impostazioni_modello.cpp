// The settings table and its rules without windows: fields, visibility, bounds and lines, new-train values, presets,
// the normalising of a box, the load and save of a row and the lines it exports.
#include "editors/settings_import/modello/impostazioni_treno.h"

#include "editors/driver_events/esportate.h"
#include "editors/frame/doppi.h"
#include "editors/train/treno_archivio.h"

#include <gtest/gtest.h>

using namespace editors;

namespace {

class Modello : public ::testing::Test {
protected:
    Modello()
    {
        archivio.apri(std::filesystem::path(cartella.path().toStdString()) / "database.mdb");
        for (const char* t : {"Linea", "Treno", "impostazioni", "tabella_stazioni", "tensione_linea", "tabella_oggetti"})
            doppi::crea_tabella_schema(archivio, t);
        archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES ('Roma', 'Napoli', 20000)"));
        idlinea = archivio.ultimo_id();
        archivio.esegui(QStringLiteral("INSERT INTO Treno (n_treno, idlinea) VALUES ('2345', ?)"), {QVariant(static_cast<qint64>(idlinea))});
        idtreno = archivio.ultimo_id();
        stato.idtreno = idtreno;
        stato.treno = QStringLiteral("2345");
        stato.da = QStringLiteral("Roma");
        stato.a = QStringLiteral("Napoli");
    }
    // The row a new train gets from the train editor, as the settings load reads it back.
    RigaImpostazioni riga_nuova()
    {
        EXPECT_TRUE(crea_righe_predefinite(archivio, idtreno, idlinea).riuscito);
        auto r = leggi_impostazioni(archivio, idtreno);
        EXPECT_TRUE(r.riuscito() && r->has_value());
        return **r;
    }
    QStringList esportate(const char* parola) { return doppi::righe_esportate(archivio, stato, QString::fromLatin1(parola)); }

    QTemporaryDir cartella;
    db::Archivio archivio;
    base::StatoLavoro stato;
    std::int64_t idlinea = 0, idtreno = 0;
};

CaselleImpostazioni caselle_zero()
{
    CaselleImpostazioni c;
    c.fill(QStringLiteral("0"));
    return c;
}

}  // namespace

TEST(TabellaImpostazioni, CampiVisibilitaEtichetteELimiti)
{
    const std::pair<int, const char*> campi[] = {{0, "a1"}, {9, "l1"}, {19, "v1"}, {20, "a2"}, {47, "h3"}, {66, "g4"}, {88, "i5"}, {99, "v5"}};
    for (auto [k, campo] : campi) EXPECT_EQ(campo_impostazione(k), QLatin1String(campo)) << k;

    QList<int> nascoste, con_limite;
    int etichette = 0;
    for (int k = 0; k < numero_impostazioni; ++k) {
        const Impostazione& i = impostazioni_treno()[k];
        if (!i.visibile) nascoste << k;
        if (i.ha_limite()) con_limite << k;
        if (i.etichetta) {
            ++etichette;
            EXPECT_LE(k, 90);
        }
        EXPECT_EQ(i.ha_limite(), i.riga != nullptr) << k;
    }
    EXPECT_EQ(nascoste, (QList<int>{34, 35, 36, 91, 92, 93, 94, 95, 96, 97, 98, 99}));
    EXPECT_EQ(etichette, 91) << "labels 0 to 90, the three hidden switches included";
    EXPECT_EQ(con_limite, (QList<int>{0, 1, 2, 3, 4, 6, 13, 14, 32, 33, 37, 51, 52, 54, 55, 60, 66, 67, 73, 74, 80, 85, 90}));
    EXPECT_STREQ(impostazioni_treno()[2].etichetta, "Ore");
    EXPECT_STREQ(impostazioni_treno()[44].etichetta, "Ripetizione segnali, 75 lampeggiante (0=fisso,1=lampegg.) ");
}

TEST(TabellaImpostazioni, ControlliInOrdineDiCasella)
{
    struct Caso {
        std::vector<std::pair<int, const char*>> caselle;  // over boxes of "0"
        const char* righe;
    };
    const Caso casi[] = {
        {{{2, "23"}}, ""},
        {{{2, "24"}}, "- Ore (valore max 23)\r\n"},
        {{{2, "23,5"}}, "- Ore (valore max 23)\r\n"},
        {{{2, "-5"}}, ""},
        {{{13, "1"}}, ""},
        // A decimal is read with its comma: 1,5 is above the bound 1.
        {{{13, "1,5"}}, "- Freno a mano (valori ammessi 0,1)\r\n"},
        {{{14, "99,9"}}, ""},
        {{{4, "60"}, {0, "3"}}, "- Treno o manovra (valori ammessi 0,1,2)\r\n- Secondi (valore max 59)\r\n"},
        {{{66, "2"}}, "- Chiave banco (valori ammessi 0=chiave OFF,1=chiave ON)\r\n"},
        {{{85, "8"}, {90, "4"}}, "- valori ammessi da 0 a 7\r\n- valori ammessi da 0 a 3\r\n"},
        {{{88, "5"}, {5, "100000"}, {95, "9"}}, ""},
    };
    for (const Caso& c : casi) {
        CaselleImpostazioni caselle = caselle_zero();
        for (auto [k, testo] : c.caselle) caselle[static_cast<std::size_t>(k)] = QString::fromLatin1(testo);
        EXPECT_EQ(controlla_impostazioni(caselle), QString::fromUtf8(c.righe)) << c.caselle.front().first << " " << c.caselle.front().second;
    }
}

TEST(TabellaImpostazioni, NormalizzazioneDiUnaCasella)
{
    const std::pair<const char*, const char*> casi[] = {
        {"", "0"}, {"1,2,3", "0"}, {"-", "0"}, {",", "0"}, {"--1", "0"}, {"8,5", "8,5"}, {"-1", "-1"}, {"12", "12"}, {"0,25", "0,25"},
    };
    for (auto [testo, atteso] : casi) EXPECT_EQ(normalizza_impostazione(QString::fromLatin1(testo)), QLatin1String(atteso)) << testo;
}

TEST(TabellaImpostazioni, Preimpostazioni)
{
    struct Caso {
        int casella;
        const char* alzato;      // null: left alone
        const char* stazionato;
    };
    const Caso casi[] = {{13, "0", "1"}, {15, "5", "2,5"}, {18, "8,5", "0"}, {46, "1", nullptr}, {47, "0", "0"},
                         {66, "1", "0"}, {85, "2", "0"}, {0, nullptr, nullptr}, {16, nullptr, nullptr}};
    for (const Caso& c : casi) {
        const auto a = valore_preimpostato(Preimpostazione::alzato, c.casella);
        const auto s = valore_preimpostato(Preimpostazione::stazionato, c.casella);
        EXPECT_EQ(a.has_value(), c.alzato != nullptr) << c.casella;
        EXPECT_EQ(s.has_value(), c.stazionato != nullptr) << c.casella;
        if (a && c.alzato) {
            EXPECT_EQ(*a, QLatin1String(c.alzato)) << c.casella;
        }
        if (s && c.stazionato) { EXPECT_EQ(*s, QLatin1String(c.stazionato)) << c.casella; }
    }
    int toccate = 0;
    for (int k = 0; k < numero_impostazioni; ++k) toccate += valore_preimpostato(Preimpostazione::alzato, k).has_value();
    EXPECT_EQ(toccate, 22);
}

TEST(TabellaImpostazioni, ScenarioDalFileScelto)
{
    const std::pair<const char*, const char*> casi[] = {
        {"C:\\editor\\Scenari sorgenti\\Roma_Napoli_2345-.txt", "Roma_Napoli_2345"},
        {"/home/autore/Scenari sorgenti/Roma_Napoli_2345-.txt", "Roma_Napoli_2345"},
        {"Ancona_12-.txt", "Ancona_12"},
        {"/sorgenti/treno.txt", nullptr},
        {"/sorgenti/Roma_2345-.TXT", nullptr},  // the comparison keeps the case
        {"/vecchi-.txt/treno.txt", nullptr},    // a folder's name names no train
    };
    for (auto [percorso, atteso] : casi) {
        const auto nome = scenario_da_percorso(QString::fromUtf8(percorso));
        EXPECT_EQ(nome.has_value(), atteso != nullptr) << percorso;
        if (nome && atteso) {
            EXPECT_EQ(*nome, QLatin1String(atteso)) << percorso;
        }
    }
}

TEST_F(Modello, IlNuovoTrenoPrendeIValoriDellaTabella)
{
    const RigaImpostazioni r = riga_nuova();
    for (int k = 0; k < numero_impostazioni; ++k)
        EXPECT_EQ(r.valori[static_cast<std::size_t>(k)], QString::number(impostazioni_treno()[k].nuovo_treno)) << k;
    EXPECT_EQ(r.scenario, QString());
    EXPECT_FALSE(r.check1);
    EXPECT_EQ(esportate("impostazioni varie 1"), QStringList{"impostazioni varie 1,   0,0,12,0,0,200,3,6,6,1,0,0,0,0,0,5,0,0,0,0"});
    EXPECT_EQ(esportate("carica scenario"), QStringList{}) << "an empty scenario writes only the closing empty line";
}

TEST_F(Modello, SalvaERileggeDecimaliNascosteEScenario)
{
    RigaImpostazioni r = riga_nuova();
    r.valori[18] = QStringLiteral("8,5");
    r.valori[2] = QStringLiteral("-5");
    r.valori[95] = QStringLiteral("7");
    r.scenario = QStringLiteral("Roma_Napoli_2346");
    r.check1 = true;
    ASSERT_TRUE(scrivi_impostazioni(archivio, r).riuscito);
    const auto letta = leggi_impostazioni(archivio, idtreno);
    ASSERT_TRUE(letta.riuscito() && letta->has_value());
    EXPECT_EQ((*letta)->valori, r.valori);
    EXPECT_EQ((*letta)->scenario, QStringLiteral("Roma_Napoli_2346"));
    EXPECT_TRUE((*letta)->check1);
    EXPECT_EQ(doppi::righe_unite(archivio, QStringLiteral("SELECT u1, c1, r5, Check1 FROM impostazioni")), QStringList{"8.5|-5|7|1"});
    EXPECT_EQ(esportate("impostazioni varie 1"), QStringList{"impostazioni varie 1,   0,0,-5,0,0,200,3,6,6,1,0,0,0,0,0,5,0,0,8.5,0"});
    EXPECT_EQ(esportate("impostazioni varie 5"), QStringList{"impostazioni varie 5,   0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7,0,0,0,0"});
    EXPECT_EQ(esportate("carica scenario"), QStringList{"carica scenario, Roma_Napoli_2346"});
}

TEST_F(Modello, UnaRigaScrittaDaAltriSiLeggeComeTesto)
{
    riga_nuova();
    // The import and older rows may hold a decimal written with its comma, or a value that is no number.
    archivio.esegui(QStringLiteral("UPDATE impostazioni SET u1 = '8,5', r5 = 'abc', a1 = NULL"));
    const auto letta = leggi_impostazioni(archivio, idtreno);
    ASSERT_TRUE(letta.riuscito() && letta->has_value());
    EXPECT_EQ((*letta)->valori[18], QStringLiteral("8,5"));
    EXPECT_EQ((*letta)->valori[95], QStringLiteral("abc"));
    EXPECT_EQ((*letta)->valori[0], QString());
    EXPECT_EQ(normalizza_impostazione((*letta)->valori[95]), QStringLiteral("0"));
}

TEST_F(Modello, UnTrenoSenzaRigaNonSiScrive)
{
    const auto letta = leggi_impostazioni(archivio, idtreno);
    ASSERT_TRUE(letta.riuscito());
    EXPECT_FALSE(letta->has_value());
    RigaImpostazioni r;
    r.id_treno = idtreno;
    r.valori = caselle_zero();
    const base::Esito e = scrivi_impostazioni(archivio, r);
    EXPECT_FALSE(e.riuscito);
    EXPECT_EQ(e.messaggio, QStringLiteral("Il treno non ha impostazioni nell'archivio: nulla è stato salvato."));
    EXPECT_EQ(doppi::righe_unite(archivio, QStringLiteral("SELECT count(*) FROM impostazioni")), QStringList{"0"});
}
