// Light signals, their side features and SCMT markers, level crossings and their signals: rows to lines, lines to cells.
#include "../sezioni_b/banco.h"

#include "scenario/sezioni/sezioni_treno.h"

namespace scenario::test {
namespace {

void inserisci(Banco& banco, const char* tabella, const Campi& campi)
{
    QString nomi = QStringLiteral("id_treno");
    QString segni = QStringLiteral("1");
    db::Parametri valori;
    for (const auto& [nome, valore] : campi) {
        nomi += QStringLiteral(", ") + QString::fromLatin1(nome);
        segni += QStringLiteral(", ?");
        valori.push_back(valore);
    }
    const auto esito = banco.archivio.esegui(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QString::fromLatin1(tabella), nomi, segni), valori);
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
}

TEST(SezioniSegnali, CodiceDelRitardo)
{
    const struct {
        double ritardo;
        int codice;
    } casi[] = {{0, 0}, {0.5, 162}, {0.001, 101}, {0.98, 198}, {1, 201}, {400, 254}, {-3, 0}};
    for (const auto& caso : casi)
        EXPECT_EQ(codice_ritardo_segnale(caso.ritardo), caso.codice) << caso.ritardo;
    const struct {
        double ritardo;
        int codice;
    } marmotta[] = {{0, 0}, {1050, 50}, {300, 144}, {1, 101}};
    for (const auto& caso : marmotta)
        EXPECT_EQ(codice_ritardo_marmotta(caso.ritardo), caso.codice) << caso.ritardo;
}

TEST(SezioniSegnali, RigheDelSegnaleEDelleCaratteristiche)
{
    Banco banco;
    inserisci(banco, "segnali",
              {{"posizione_sg", 1000}, {"tipo_sx_sg", 2}, {"disco1_sx_sg", 1}, {"disco2_sx_sg", 2}, {"disco3_sx_sg", 3},
               {"rappel_sx_sg", 2}, {"tavole_sx_sg", 1}, {"striscia_sx_sg", 1}, {"tipo_dx_sg", 1}, {"disco1_dx_sg", 4},
               {"disco2_dx_sg", 5}, {"disco3_dx_sg", 6}, {"rappel_dx_sg", 3}, {"tavole_dx_sg", 2}, {"striscia_dx_sg", 0},
               {"vela_dx_sg", 1}, {"ritardo_sg", 0.5}});
    EXPECT_EQ(banco.scrivi(scrivi_segnale),
              QStringList({QStringLiteral("segnale,     1000,2,1,2,3,2,1,1,  1,4,5,6,3,2,0,1,162"), QString()}));
    inserisci(banco, "segnali_uc",
              {{"posizione_sg_uc", 1000}, {"sx_dx", 0}, {"numero_sg", 7}, {"lettera_p_sg", -1}, {"itinerario_sg", 3},
               {"prog_km_sg", 12}, {"prog_m_sg", 5}, {"pl_protetti_sg", 2}});
    inserisci(banco, "segnali_uc", {{"posizione_sg_uc", 1000}, {"sx_dx", 3}, {"numero_sg", 1}, {"scritta_d_sg", 1}, {"itinerario_sg", 100}});
    // A crossing signal's SCMT row is written after the crossing signals, not here.
    inserisci(banco, "segnali_uc", {{"posizione_sg_uc", 2000}, {"sx_dx", 2}, {"numero_sg", 1}});
    EXPECT_EQ(banco.scrivi(scrivi_segnale_uc),
              QStringList({QStringLiteral("segnale uc,     1000,0,007,0,00,03,0,0,0,0,0,012,005,0,0,2,0,1,1,100"), QString()}));
}

TEST(SezioniSegnali, OgniLatoPrendeLeImpostazioniScmtDellaSuaPosizione)
{
    Banco banco;
    inserisci(banco, "segnali_uc", {{"posizione_sg_uc", 1000}, {"sx_dx", 0}});
    inserisci(banco, "segnali_uc", {{"posizione_sg_uc", 1000}, {"sx_dx", 1}});
    inserisci(banco, "segnali_uc", {{"posizione_sg_uc", 3000}, {"sx_dx", 1}});
    // Of two SCMT rows at one position the first stored counts; one without a signal is not written.
    inserisci(banco, "segnali_uc", {{"posizione_sg_uc", 1000}, {"sx_dx", 3}, {"numero_sg", 4}, {"scritta_d_sg", 1}, {"itinerario_sg", 9}});
    inserisci(banco, "segnali_uc", {{"posizione_sg_uc", 1000}, {"sx_dx", 3}, {"numero_sg", 5}, {"scritta_d_sg", 0}, {"itinerario_sg", 8}});
    inserisci(banco, "segnali_uc", {{"posizione_sg_uc", 5000}, {"sx_dx", 3}, {"numero_sg", 6}});
    const QStringList righe = banco.scrivi(scrivi_segnale_uc);
    ASSERT_EQ(righe.size(), 4);
    const struct {
        const char* inizio;
        const char* fine;
    } attese[] = {{"segnale uc,     1000,0,", ",4,1,9"}, {"segnale uc,     1000,1,", ",4,1,9"}, {"segnale uc,     3000,1,", ",0,0,0"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(righe[i].startsWith(QLatin1String(attese[i].inizio))) << righe[i].toStdString();
        EXPECT_TRUE(righe[i].endsWith(QLatin1String(attese[i].fine))) << righe[i].toStdString();
    }
}

// "segnale" items after the position: left type, three lamps, rappel, boards, stripe, then the right side, plate, delay.
QString segnale(int p, const char* voci) { return QStringLiteral("segnale,%1,%2").arg(p).arg(QString::fromLatin1(voci)); }

TEST(SezioniSegnali, OggettoPrincipaleETavole)
{
    Banco banco;
    ASSERT_EQ(banco.compila({segnale(1000, "2,1,2,3,2,1,1,  1,4,5,6,3,2,0,1,162"), segnale(3000, "1,1,0,0,0,0,0,  2,1,0,0,0,2,0,0,50")}),
              QString());
    // ((1·2 + 1)·10 + 2)·10 + 2·3 + 1 = 327; the delay code only with a main signal on the left.
    EXPECT_TRUE(valori_uguali(banco.trova(21, 1), 14, 25, 36, 327, 162));
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(valori_uguali(banco.trova(21 - 2 * i, 100), (2 * 3 + 1) * 10 + i, 1, 0, 0, 1)) << i;
    // Left boards 0, right 2: the boards carry 0·3 + 2; a warning signal on the left carries no delay code.
    EXPECT_TRUE(valori_uguali(banco.trova(61, 1), 11, 0, 0, 5, 0));
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(valori_uguali(banco.trova(61 - 2 * i, 100), 20 + i, 0, 0, 0, 1)) << i;
    EXPECT_TRUE(banco.compilazione.modello.avvisi_compilazione.isEmpty());
}

TEST(SezioniSegnali, TavoleVicinoAllInizioTralasciateConAvviso)
{
    Banco banco;
    ASSERT_EQ(banco.compila({segnale(400, "2,1,0,0,0,1,0,  0,0,0,0,0,0,0,0,0"), segnale(500, "2,1,0,0,0,1,0,  0,0,0,0,0,0,0,0,0")}), QString());
    EXPECT_NE(banco.trova(9, 1), nullptr);
    EXPECT_NE(banco.trova(11, 1), nullptr);
    EXPECT_EQ(banco.conta(100), 4);
    for (int c : {9, 7, 5, 3})
        EXPECT_NE(banco.trova(c, 100), nullptr) << c;
    const QStringList& avvisi = banco.compilazione.modello.avvisi_compilazione;
    ASSERT_EQ(avvisi.size(), 1);
    EXPECT_TRUE(avvisi.front().contains(u"posizione 400")) << avvisi.front().toStdString();
}

TEST(SezioniSegnali, MessaggiDelSegnale)
{
    const struct {
        QStringList righe;
        const char* messaggio;
    } casi[] = {
        {{segnale(1000, "2,1,0,0,0,0,0,  0,0,0,0,0,0,0,0,0"), segnale(1000, "2,1,0,0,0,0,0,  0,0,0,0,0,0,0,0,0")},
         "Non si può memorizzare il segnale alla posizione 1000"},
        {{segnale(1000, "2,1,0,0,0,0,0,  0,0,0,0,0,0,0,0,0"), QStringLiteral("segnale pl,1000,2,1,0,0,0,0,0,  0,0,0,0,0,0,0,0,0,1")},
         "Non si può memorizzare il segnale alla posizione 1000"},
        {{segnale(16901, "2,1,0,0,0,0,0,  0,0,0,0,0,0,0,0,0")}, "Posizione segnale oltre la fine del percorso"},
        {{QStringLiteral("segnale uc,16901,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")},
         "Posizione segnale ulteriori caratteristiche oltre la fine del percorso"},
        // No light signal within thirty cells of the side line.
        {{QStringLiteral("segnale uc,1000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")},
         "Non si può memorizzare il segnale ulteriori caratteristiche. Troppi oggetti alla posizione 1000"},
    };
    for (const auto& caso : casi) {
        Banco banco;
        EXPECT_EQ(banco.compila(caso.righe), QString::fromUtf8(caso.messaggio)) << caso.righe.back().toStdString();
    }
    LetturaDiretta lettura;
    Banco::riempi(lettura.modello, 13);
    EXPECT_EQ(lettura.leggi(ramo_segnale, segnale(1000, "2,1,0,0,0,1,0,  0,0,0,0,0,0,0,0,0")),
              QStringLiteral("Non si può memorizzare il segnale perché non si possono memorizzare le tavole di orientamento. "
                             "Troppi oggetti alla posizione 650"));
    EXPECT_EQ(lettura.conta(21, 1), 0);  // the signal object went again
}

TEST(SezioniSegnali, MarcatoriScmt)
{
    Banco banco;
    // Both side lines carry the SCMT items of one signal: not equipped, INFILL, approach 100 m.
    ASSERT_EQ(banco.compila({segnale(1000, "2,1,0,0,0,0,0,  1,1,0,0,0,0,0,0,0"),
                             QStringLiteral("segnale uc,1000,0,7,0,0,3,0,0,0,0,0,0,0,0,0,0,0,1,1,100"),
                             QStringLiteral("segnale uc,1000,1,8,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,100")}),
              QString());
    EXPECT_TRUE(valori_uguali(banco.trova(21, 101), 7, 3, 0, 0, 0));
    EXPECT_TRUE(valori_uguali(banco.trova(21, 102), 1008, 0, 0, 0, 0));
    EXPECT_EQ(banco.conta(136), 1);
    EXPECT_NE(banco.trova(21, 136), nullptr);
    EXPECT_EQ(banco.conta(133), 1);
    EXPECT_EQ(banco.conta(134), 1);
    EXPECT_TRUE(valori_uguali(banco.trova(18, 134), 0, 0, 0, 10, 0));

    // Not equipped and INFILL both need a slot of cell 21, which has one left: refused, side object removed.
    LetturaDiretta lettura;
    Banco::riempi(lettura.modello, 21, 3);
    ASSERT_EQ(lettura.leggi(ramo_segnale, segnale(1000, "2,1,0,0,0,0,0,  1,1,0,0,0,0,0,0,0")), QString());
    Banco::riempi(lettura.modello, 20);
    Banco::riempi(lettura.modello, 22);
    EXPECT_EQ(lettura.leggi(ramo_segnale, QStringLiteral("segnale uc,1000,0,7,0,0,3,0,0,0,0,0,0,0,0,0,0,0,1,1,0")),
              QStringLiteral("Non si può memorizzare il segnale ulteriori caratteristiche. Troppi oggetti alla posizione 1000"));
    EXPECT_EQ(lettura.conta(21, 101), 0);
    EXPECT_EQ(lettura.conta(21, 136) + lettura.conta(21, 133), 0);
}

TEST(SezioniPassaggiALivello, RigheDeiTreTipi)
{
    Banco banco;
    banco.riga(102, 2000,
               {{"var_1", 1}, {"var_2", 0}, {"var_3", 30}, {"var_4", 12}, {"var_5", 5}, {"var_6", 2}, {"var_7", 3}, {"var_8", 2}, {"var_9", 1}});
    banco.riga(110, 1000, {{"var_1", 2}, {"var_2", 1}});
    inserisci(banco, "segnali_pl",
              {{"posizione_sg", 1500}, {"tipo_sx_sg", 2}, {"disco1_sx_sg", 3}, {"tavole_sx_sg", 1}, {"tipo_dx_sg", 1},
               {"disco1_dx_sg", 4}, {"tavole_dx_sg", 0}, {"ritardo_sg", 400}, {"pl_protetti_sg", 2}});
    EXPECT_EQ(banco.scrivi(scrivi_passaggio_a_livello),
              QStringList({QStringLiteral("passaggio a livello,     2000,1,0,30,12,005,2,3,2,1"), QString()}));
    EXPECT_EQ(banco.scrivi(scrivi_segnale_pl_senza_barriere), QStringList({QStringLiteral("segnale pl senza barriere,     1000,2,1"), QString()}));
    inserisci(banco, "segnali_uc", {{"posizione_sg_uc", 1500}, {"sx_dx", 2}, {"numero_sg", 1}, {"scritta_d_sg", 0}, {"itinerario_sg", 50}});
    // The SCMT row follows the crossing signals, so that it finds its signal stored.
    const QStringList pl = banco.scrivi(scrivi_segnale_pl);
    EXPECT_EQ(pl, QStringList({QStringLiteral("segnale pl,     1500,2,3,0,0,0,1,0,  1,4,0,0,0,0,0,0,254,2"),
                               QStringLiteral("segnale uc,     1500,0,000,0,000,000,0,0,0,0,0,000,000,0,0,0,0,1,0,50"), QString()}));
    ASSERT_EQ(banco.compila(pl), QString());
    EXPECT_TRUE(valori_uguali(banco.trova(31, 103), 2, 0, 0, 0, 0));
    EXPECT_TRUE(valori_uguali(banco.trova(31, 1), 34, 0, 0, 7, 254));
    EXPECT_TRUE(valori_uguali(banco.trova(31, 101), 0, 0, 0, 0, 0));
    EXPECT_NE(banco.trova(31, 136), nullptr);
    EXPECT_TRUE(valori_uguali(banco.trova(29, 134), 0, 0, 0, 10, 0));
    EXPECT_EQ(banco.conta(100), 4);
}

TEST(SezioniPassaggiALivello, PassaggioELaSuaTabella)
{
    const struct {
        const char* voci;  // after the position 2000
        int v1, v5;
        bool tabella;
    } casi[] = {
        {"1,0,30,12,005,2,3,2,1", 111, 23, true},
        {"0,3,0,0,000,0,0,0,0", 130, 0, false},
        {"2,6,4,0,001,1,0,0,0", 62, 0, true},
    };
    for (const auto& caso : casi) {
        Banco banco;
        ASSERT_EQ(banco.compila({QStringLiteral("passaggio a livello,2000,") + QString::fromLatin1(caso.voci)}), QString());
        const OggettoCella* p = banco.trova(41, 57);
        ASSERT_NE(p, nullptr) << caso.voci;
        EXPECT_EQ(p->valore_1, caso.v1) << caso.voci;
        EXPECT_EQ(p->valore_5, caso.v5) << caso.voci;
        EXPECT_EQ(banco.trova(40, 59) != nullptr, caso.tabella) << caso.voci;
    }
    Banco banco;
    ASSERT_EQ(banco.compila({QStringLiteral("passaggio a livello,2000,1,0,30,12,005,2,3,2,1")}), QString());
    EXPECT_TRUE(valori_uguali(banco.trova(41, 57), 111, 30, 2, 0, 23));
    EXPECT_TRUE(valori_uguali(banco.trova(40, 59), 12, 5, 0, 0, 1));

    LetturaDiretta lettura;
    Banco::riempi(lettura.modello, 40);
    EXPECT_EQ(lettura.leggi(ramo_passaggio_a_livello, QStringLiteral("passaggio a livello,2000,1,0,30,12,005,2,3,2,1")),
              QStringLiteral("Non si può memorizzare la tabella con indicazione della progressiva del passaggio a livello. "
                             "Troppi oggetti alla posizione 1950"));
    EXPECT_EQ(lettura.conta(41, 57), 0);
}

TEST(SezioniPassaggiALivello, SenzaBarriereSegnaleDiAttenzioneETavole)
{
    const struct {
        int posizione;
        int attenzione;      // cell of the warning signal, -1 none
        int tavole;          // number of boards
        bool avviso;         // a warning for what was left out
    } casi[] = {{240, -1, 0, true}, {400, 5, 0, true}, {1000, 17, 4, false}};
    for (const auto& caso : casi) {
        Banco banco;
        ASSERT_EQ(banco.compila({QStringLiteral("segnale pl senza barriere,%1,2,1").arg(caso.posizione)}), QString());
        EXPECT_TRUE(valori_uguali(banco.trova(static_cast<int>(std::nearbyint(caso.posizione / 50.0 + 1)), 55), 2, 1, 0, 0, 0));
        EXPECT_EQ(banco.conta(56), caso.attenzione < 0 ? 0 : 1);
        if (caso.attenzione >= 0) {
            EXPECT_TRUE(valori_uguali(banco.trova(caso.attenzione, 56), 2, 0, 0, 0, 0));
        }
        EXPECT_EQ(banco.conta(99), caso.tavole);
        EXPECT_EQ(banco.compilazione.modello.avvisi_compilazione.size(), caso.avviso ? 1 : 0) << caso.posizione;
    }
    Banco banco;
    ASSERT_EQ(banco.compila({QStringLiteral("segnale pl senza barriere,1000,2,1")}), QString());
    for (int c : {16, 14, 12, 10})
        EXPECT_NE(banco.trova(c, 99), nullptr) << c;

    const QString m = QStringLiteral("Non si può memorizzare il segnale di protezione dei passaggi a livello senza barriere o il "
                                     "segnale di attenzione o le tavole di orientamento. Troppi oggetti alla posizione ");
    const struct {
        int cella_piena;
        const char* numero;
    } pieni[] = {{21, "1000"}, {17, "800"}, {12, "600"}};
    for (const auto& caso : pieni) {
        LetturaDiretta lettura;
        Banco::riempi(lettura.modello, caso.cella_piena);
        EXPECT_EQ(lettura.leggi(ramo_segnale, QStringLiteral("segnale pl senza barriere,1000,2,1")), m + QString::fromLatin1(caso.numero));
        EXPECT_EQ(lettura.conta(17, 56), 0) << caso.numero;
    }
}

}  // namespace
}  // namespace scenario::test
