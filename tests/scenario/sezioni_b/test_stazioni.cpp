// Stations and station tracks: rows into lines, lines into station records, marks, boards and track objects, and their refusals.
#include "banco.h"

namespace scenario {
namespace {

using test::Banco;
using test::Campi;
using test::LetturaDiretta;

// A "stazione" line of the type, position, length, platform end and distance boards
// given, every other item 0, named N.
QString riga_stazione(int tipo, int posizione, int lunghezza, int fine_marciapiede = 0, int cartelli = 0)
{
    QString r = QStringLiteral("stazione,   %1,%2,%3,0,0,0,%4").arg(posizione).arg(tipo).arg(lunghezza).arg(fine_marciapiede);
    for (int i = 8; i <= 50; ++i)
        r += QStringLiteral(",0");
    return r + QStringLiteral(",%1,0,0,N").arg(cartelli);
}

const Campi stazione_roma = {
    {"var_17", 1}, {"var_1", 400}, {"var_2", 1}, {"var_3", 0}, {"var_4", 120}, {"var_5", 1}, {"Combocodice_11", 1},
    {"Combocodice_12", 2}, {"Combocodice_13", 3}, {"rappel_1", 1}, {"dx_1", 2}, {"marmotta_1", 3}, {"prova_freno_1", 1},
    {"var_6", 20120}, {"var_7", 1120}, {"var_8", 1}, {"var_9", 10}, {"var_10", 20}, {"var_11", 7}, {"var_12", 5},
    {"var_13", 30}, {"var_14", 3}, {"var_15", 2}, {"var_16", 4}, {"testo_1", QStringLiteral("ROMA")}};

TEST(StazioniTreno, DallaRigaAlRecordAlSegnoEAiCartelli)
{
    Banco b;
    b.riga(200, 1730, stazione_roma, "tabella_stazioni");
    b.riga(200, 5000, {{"var_17", 25}, {"var_1", 600}, {"var_3", 1}, {"var_6", 60}, {"testo_1", QStringLiteral("B")}},
           "tabella_stazioni");
    const QStringList righe = b.scrivi(scrivi_stazione);
    ASSERT_EQ(righe.size(), 3);
    EXPECT_EQ(righe[0], QStringLiteral("stazione,   1730,1,400,1,0,120,1,   1,2,3,1,2,3,1,   0,0,0,0,0,0,0,   0,0,0,0,0,0,0,   "
                                       "0,0,0,0,0,0,0,   0,0,0,0,0,0,0,   124,224,1,10,20,7,5,30,3,2,4,ROMA"));
    EXPECT_TRUE(righe[1].startsWith(QStringLiteral("stazione,   5000,25,600,0,1,0,0,   0,"))) << righe[1].toStdString();
    EXPECT_TRUE(righe[1].endsWith(QStringLiteral(",   15,0,0,0,0,0,0,0,0,0,0,B"))) << righe[1].toStdString();
    EXPECT_EQ(righe[2], QString());
    ASSERT_EQ(b.compila(righe), QString());

    // 1730 is taken as 1700; the platform end adds 50 m to the area, then goes (first station).
    const auto scenario = test::decodifica_scenario(
        test::Cartelle::leggi(b.compilazione.cartelle.destinazione() + QStringLiteral("L_1.si3")));
    const StazioneScenario& roma = scenario.dati.elenco_stazioni[1];
    EXPECT_EQ(roma.tipo_stazione, 1);
    EXPECT_EQ(roma.posizione_stazione, 1700);
    EXPECT_EQ(roma.inizio_stazione, 1500);
    EXPECT_EQ(roma.fine_stazione, 1950);
    EXPECT_EQ(roma.nome_stazione, QStringLiteral("ROMA"));
    EXPECT_EQ(roma.punto_fermata, 120);
    EXPECT_EQ(roma.orario_partenza, 25530);  // 7 h 5 min 30 s
    EXPECT_EQ(scenario.dati.elenco_stazioni[0].tipo_stazione, 0);
    EXPECT_EQ(scenario.dati.elenco_stazioni[3].tipo_stazione, 0);

    const StazioneScenario& m = b.compilazione.modello.dati_scenario.elenco_stazioni[1];
    EXPECT_EQ(m.modo_partenza, 124);
    EXPECT_EQ(m.modo_marmotta, 224);
    EXPECT_EQ(m.fine_marciapiede, 0);
    EXPECT_EQ(m.tabelle, 0);
    EXPECT_EQ(m.binari[0].disco_3, 3);
    EXPECT_EQ(m.binari[0].marmotta_binario, 3);
    EXPECT_EQ(m.prova_freno[1], 1);
    EXPECT_EQ(m.gruppo_scambi, 1);
    EXPECT_EQ(m.lato_porte, 4);
    // The last station departs no more; a type without a mark keeps its boards setting out.
    const StazioneScenario& ultima = b.compilazione.modello.dati_scenario.elenco_stazioni[2];
    EXPECT_EQ(ultima.modo_partenza, 0);
    EXPECT_EQ(ultima.tabelle, 1);
    EXPECT_EQ(ultima.senza_segno_stazione, 1);

    EXPECT_TRUE(test::valori_uguali(b.trova(38, 10), 1, 0, 0, 0, 0));
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(test::valori_uguali(b.trova(38 - k, 100), 80 + k, 1, 1, 1, 1)) << k;
    EXPECT_EQ(b.conta(10), 1);
    EXPECT_EQ(b.conta(100), 4);
}

TEST(StazioniTreno, CodiciDiPartenzaEDelSegnaleBasso)
{
    const std::pair<double, std::int64_t> partenza[] = {{0, 0}, {1, 1}, {60, 15}, {300, 44}, {1000, 99},
                                                         {20003, 102}, {20120, 124}, {20980, 198}, {10003, 202},
                                                         {10120, 224}, {10400, 254}};
    for (const auto& [v, atteso] : partenza)
        EXPECT_EQ(codice_modo_partenza(v), atteso) << v;
    const std::pair<double, std::int64_t> marmotta[] = {{0, 0}, {1, 1}, {2120, 124}, {1120, 224}};
    for (const auto& [v, atteso] : marmotta)
        EXPECT_EQ(codice_modo_marmotta(v), atteso) << v;
}

struct CasoArea {
    int tipo;
    int fine_marciapiede;
    int inizio;
    int fine;
};

TEST(StazioniTreno, AreaSecondoIlTipo)
{
    const CasoArea casi[] = {
        {1, 0, 4800, 5200}, {1, 1, 4800, 5250}, {5, 1, 4600, 5150}, {7, 0, 4600, 5400}, {62, 0, 4600, 5150}, {48, 1, 4600, 5400},
    };
    for (const CasoArea& k : casi) {
        LetturaDiretta l;
        ASSERT_EQ(l.leggi(ramo_stazione, riga_stazione(k.tipo, 5000, 400, k.fine_marciapiede)), QString()) << k.tipo;
        const StazioneScenario& s = l.modello.dati_scenario.elenco_stazioni[1];
        EXPECT_EQ(s.inizio_stazione, k.inizio) << k.tipo;
        EXPECT_EQ(s.fine_stazione, k.fine) << k.tipo;
    }
}

struct CasoTipo {
    int tipo;
    int con_scambi, gruppo_scambi, senza_segno, testa_1, testa_2, basso, variante_3_4, variante_25_26;
    int fabbricati;  // with 0 read from the line
    int percorso;    // with 1 read from the line
};

TEST(StazioniTreno, CaratteristicheDelTipo)
{
    const CasoTipo casi[] = {
        {3, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1},   {8, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1},  {25, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0},
        {46, 1, 2, 0, 0, 1, 1, 0, 0, 1, 1},  {61, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {92, 0, 3, 0, 0, 0, 0, 0, 0, 1, 1},
        {102, 0, 4, 0, 0, 0, 0, 0, 0, 1, 1}, {128, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}, {30, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    };
    for (const CasoTipo& k : casi) {
        StazioneScenario s;
        s.tipo_stazione = static_cast<std::uint8_t>(k.tipo);
        s.percorso_in_stazione = 1;
        imposta_caratteristiche_stazione(s);
        EXPECT_EQ((std::array<int, 10>{s.con_scambi, s.gruppo_scambi, s.senza_segno_stazione, s.testa_1, s.testa_2,
                                       s.gruppo_scambi_basso, s.variante_tipo_3_4, s.variante_tipo_25_26,
                                       s.fabbricati_viaggiatori, s.percorso_in_stazione}),
                  (std::array<int, 10>{k.con_scambi, k.gruppo_scambi, k.senza_segno, k.testa_1, k.testa_2, k.basso,
                                       k.variante_3_4, k.variante_25_26, k.fabbricati, k.percorso}))
            << k.tipo;
    }
}

TEST(StazioniTreno, MessaggiDellaLettura)
{
    struct Caso {
        std::vector<QString> righe;
        const char* messaggio;
    };
    const Caso casi[] = {
        {{riga_stazione(1, 16250, 400)}, "Posizione della stazione oltre la lunghezza del percorso"},
        {{riga_stazione(1, 5000, 450)}, "La lunghezza della stazione non è un multiplo di 100"},
        {{riga_stazione(1, 0, 200)}, "La prima stazione è troppo corta"},
        {{riga_stazione(1, 1800, 400), riga_stazione(1, 2500, 400)}, "Due stazioni troppo vicine fra loro"},
        // An area past the last cell would put the mark outside the cells.
        {{riga_stazione(7, 16000, 1200)}, "L'area della stazione supera la fine del percorso. Posizione della stazione 16000"},
        {{riga_stazione(1, -100, 400)}, "La posizione della stazione non può essere negativa: -100"},
        {{riga_stazione(1, 5000, -400)}, "La lunghezza della stazione non può essere negativa"},
    };
    for (const Caso& k : casi) {
        LetturaDiretta l;
        QString esito;
        for (const QString& r : k.righe)
            if (esito.isEmpty())
                esito = l.leggi(ramo_stazione, r);
        EXPECT_EQ(esito, QString::fromUtf8(k.messaggio));
    }
    // 350 m between the end of one and the start of the next is enough; a station of
    // 400 m at 0 ends at 200 and puts its mark in cell 3.
    LetturaDiretta l;
    ASSERT_EQ(l.leggi(ramo_stazione, riga_stazione(1, 0, 400, 0, 2)), QString());
    EXPECT_EQ(l.conta(3, 10), 1);
    EXPECT_EQ(l.conta(2, 100), 1);  // ending at 200 m: only the first distance board has room
    EXPECT_EQ(l.conta(1, 100) + l.conta(0, 100), 0);
    EXPECT_EQ(l.leggi(ramo_stazione, riga_stazione(1, 750, 400)), QString());
    // Only the position message lets the end-of-file steps still run.
    LetturaDiretta oltre;
    EXPECT_TRUE(oltre.leggi_ramo(ramo_stazione, riga_stazione(1, 16250, 400)).completa_treno);
    // A full cell for a board.
    LetturaDiretta piena;
    Banco::riempi(piena.modello, 18);
    EXPECT_EQ(piena.leggi(ramo_stazione, riga_stazione(1, 800, 400, 0, 2)),
              QStringLiteral("Troppi oggetti nella stazione alla posizione 800"));
}

TEST(StazioniTreno, AlPiuDuecentonovantasetteStazioni)
{
    LetturaDiretta l(200000);
    for (int i = 1; i <= 297; ++i)
        ASSERT_EQ(l.leggi(ramo_stazione, riga_stazione(25, i * 400, 0)), QString()) << i;
    EXPECT_EQ(l.leggi(ramo_stazione, riga_stazione(25, 298 * 400, 0)), QStringLiteral("Raggiunto il numero massimo di stazioni"));
}

TEST(StazioniTreno, StazioneInGalleria)
{
    LetturaDiretta l;
    l.modello.celle_percorso[16].galleria = 1;
    for (int c = 5; c <= 26; ++c)
        l.modello.celle_percorso[static_cast<std::size_t>(c)].oggetti[14].codice = 11;
    ASSERT_EQ(l.leggi(ramo_stazione, riga_stazione(1, 800, 400, 0, 1)), QString());
    completa_stazioni(l.contesto);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(l.cella(19 - k).oggetti[static_cast<std::size_t>(cerca_oggetto_in_cella(l.modello, 19 - k, 100))].valore_1, 20 + k);
    for (int c = 5; c <= 26; ++c)
        EXPECT_EQ(l.conta(c, 11), c >= 7 && c <= 24 ? 0 : 1) << c;
}

TEST(StazioniTreno, NomeConLaVirgolaRifiutato)
{
    Banco b;
    b.riga(200, 1000, {{"var_17", 1}, {"var_1", 400}, {"testo_1", QStringLiteral("ROMA, CENTRALE")}}, "tabella_stazioni");
    EXPECT_TRUE(b.scrivi(scrivi_stazione).isEmpty());
    EXPECT_EQ(b.errore, QStringLiteral("Il nome della stazione non può contenere la virgola: \"ROMA, CENTRALE\". Correggere il testo."));
}

Campi binario(int numero, const char* non_attrezzata, const char* infill, const char* avvicinamento)
{
    return {{"var_2", numero},  {"var_3", 12}, {"var_4", 3},  {"var_5", 7},  {"var_6", 1},
            {"var_7", 2},       {"var_8", 3},  {"var_14", 1}, {"var_15", 2}, {"var_10", 150},
            {"var_11", 250},    {"var_12", 4}, {"var_13", 1}, {"testo_1", QString::fromLatin1(non_attrezzata)},
            {"testo_2", QString::fromLatin1(infill)}, {"testo_3", QString::fromLatin1(avvicinamento)}};
}

TEST(BinariStazioneTreno, OggettiDelBinarioEOggettiScmtDellaStazione)
{
    Banco b;
    b.riga(200, 1000, {{"var_17", 1}, {"var_1", 400}, {"testo_1", QStringLiteral("A")}}, "tabella_stazioni");
    b.riga(201, 1000, binario(5, "1", "1", "60"));
    b.riga(201, 1000, binario(1, "1", "1", "60"));
    b.riga(201, 20000, binario(2, "", "0", ""));
    QStringList righe = b.scrivi(scrivi_stazione_uc);
    // An empty approach distance is written as 0, an empty SCMT flag as an empty item.
    ASSERT_EQ(righe.size(), 4);
    EXPECT_EQ(righe.takeAt(2), QStringLiteral("stazione uc,   20000,0,12,0,3,7,1,2,3,1,2,150,250,0,0,4,1,2,,0,0"));
    ASSERT_EQ(righe, (QStringList{QStringLiteral("stazione uc,   1000,0,12,0,3,7,1,2,3,1,2,150,250,0,0,4,1,1,1,1,60"),
                                  QStringLiteral("stazione uc,   1000,0,12,0,3,7,1,2,3,1,2,150,250,0,0,4,1,5,1,1,60"),
                                  QString()}));
    ASSERT_EQ(b.compila(b.scrivi(scrivi_stazione) + righe), QString());
    // Track t in cell round(p / 50) + t; the mark of the station (area 800-1200) in cell 23.
    EXPECT_TRUE(test::valori_uguali(b.trova(25, 110), 6012, 7587, 4150, 1250, 0));
    EXPECT_TRUE(test::valori_uguali(b.trova(21, 110), 6012, 7587, 4150, 1250, 0));
    EXPECT_NE(b.trova(23, 136), nullptr);
    EXPECT_NE(b.trova(23, 133), nullptr);
    // 60 m before the start of the mark's cell: the point 1090, cell 21, metre 40.
    EXPECT_TRUE(test::valori_uguali(b.trova(21, 134), 0, 0, 0, 40, 0));
    EXPECT_EQ(b.conta(136) + b.conta(133) + b.conta(134), 3);
    EXPECT_TRUE(b.compilazione.modello.avvisi_compilazione.isEmpty());
}

TEST(BinariStazioneTreno, SenzaSegnoDiStazioneOSenzaPosto)
{
    // No mark among the 31 cells: the track object stays, the SCMT objects are left out with a warning.
    LetturaDiretta l;
    const QString riga = QStringLiteral("stazione uc,   1000,0,12,0,3,7,1,2,3,1,2,150,250,0,0,4,1,2,1,0,0");
    ASSERT_EQ(l.leggi(ramo_stazione_uc, riga), QString());
    EXPECT_EQ(l.conta(22, 110), 1);
    EXPECT_EQ(l.conta(20, 136) + l.conta(21, 136), 0);
    ASSERT_EQ(l.leggi(ramo_stazione_uc, QString(riga).replace(QStringLiteral(",1,2,1,0,0"), QStringLiteral(",1,3,1,0,0"))), QString());
    ASSERT_EQ(l.modello.avvisi_compilazione.size(), 1);  // one warning for the station, not one a track
    EXPECT_TRUE(l.modello.avvisi_compilazione[0].contains(QStringLiteral("SCMT")));
    // Without SCMT settings nothing is left out and nothing is said.
    ASSERT_EQ(l.leggi(ramo_stazione_uc, QStringLiteral("stazione uc,   3000,0,12,0,3,7,1,2,3,1,2,150,250,0,0,4,1,2,0,0,0")), QString());
    EXPECT_EQ(l.modello.avvisi_compilazione.size(), 1);

    // The mark's cell and both neighbours full: the track object goes again.
    LetturaDiretta piena;
    piena.modello.celle_percorso[23].oggetti[0].codice = 10;
    for (int c = 22; c <= 24; ++c)
        Banco::riempi(piena.modello, c);
    EXPECT_EQ(piena.leggi(ramo_stazione_uc, riga),
              QStringLiteral("Non si possono memorizzare le ulteriori cratteristiche del segnale di una stazione"));
    EXPECT_EQ(piena.conta(22, 110), 0);
    EXPECT_EQ(piena.leggi(ramo_stazione_uc, QStringLiteral("stazione uc,   16751,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0")),
              QStringLiteral("Posizione segnale ulteriori caratteristiche stazione oltre la fine del percorso"));
}

}  // namespace
}  // namespace scenario
