// Sound and SCMT sections: rows to lines, lines to the cell objects that keep their metre within the cell.
#include "../sezioni_b/banco.h"

#include "scenario/sezioni/sezioni_treno.h"

namespace scenario::test {
namespace {

struct CasoRiga {
    ScrittoreSezione scrittore;
    int codice;
    int posizione;
    Campi campi;
    const char* riga;
};

TEST(SezioniSuoniScmt, OgniRigaComeIlFileLaVuole)
{
    const CasoRiga casi[] = {
        {scrivi_rumore_fondo, 401, 0, {{"var_1", 2}, {"var_2", 5}, {"var_3", 7}}, "rumore fondo,        0,2,5,7"},
        {scrivi_rumore_giunzioni_rotaie, 402, 1000, {{"var_1", 1}, {"var_2", 80}}, "rumore giunzioni rotaie,     1000,1,80"},
        {scrivi_rumore_stridio_rotaie, 403, 12500, {{"var_1", 3}, {"var_2", 200}, {"var_3", 20}, {"var_4", 60}},
         "rumore stridio rotaie,    12500,3,200,20, 60"},
        {scrivi_rumore_scambi, 404, 150000, {{"var_1", 2}}, "rumore scambi,   150000,2"},
        {scrivi_riproduci_suono, 405, 1520, {{"var_1", 7}, {"var_2", 300}, {"var_3", 0}, {"var_4", 12}, {"var_5", 3}},
         "riproduci suono,     1520,7,300,0, 12,3"},
        {scrivi_scmt_approccio_tronchino, 500, 1234, {{"var_1", 30}, {"var_2", 1}}, "scmt approccio tronchino,     1234,30,1"},
        {scrivi_scmt_boe, 501, 1200, {{"var_1", 1}, {"var_2", 0}, {"var_3", 1}, {"var_4", 0}}, "scmt boe,     1200,1,0,1,0"},
        {scrivi_scmt_impostazioni_varie, 502, 1250, {{"var_1", 2}}, "scmt impostazioni varie,1250,     2"},
        {scrivi_scmt_impostazioni_varie, 502, 7, {{"var_1", 3}}, "scmt impostazioni varie,7,        3"},
        {scrivi_scmt_impostazioni_varie, 502, 123456, {{"var_1", 4}}, "scmt impostazioni varie,123456,   4"},
    };
    for (const CasoRiga& caso : casi) {
        Banco banco;
        banco.riga(caso.codice, caso.posizione, caso.campi);
        EXPECT_EQ(banco.scrivi(caso.scrittore), QStringList({QString::fromUtf8(caso.riga), QString()})) << caso.riga;
    }
}

TEST(SezioniSuoniScmt, SenzaRigheNessunaSezione)
{
    Banco banco;
    for (ScrittoreSezione s : {scrivi_rumore_fondo, scrivi_riproduci_suono, scrivi_scmt_boe, scrivi_scmt_impostazioni_varie})
        EXPECT_TRUE(banco.scrivi(s).isEmpty());
}

struct CasoCella {
    const char* riga;
    int cella;
    int codice;
    int v1, v2, v3, v4, v5;
};

TEST(SezioniSuoniScmt, LaCellaEIlMetroDiOgniOggetto)
{
    const CasoCella casi[] = {
        // The background noise change goes two cells on; 49 m is still cell 2 (2.5 to even).
        {"rumore fondo,        0,2,5,7", 2, 47, 2, 5, 7, 0, 0},
        {"rumore fondo,       49,2,5,7", 2, 47, 2, 5, 7, 49, 0},
        {"rumore fondo,     1000,1,0,0", 22, 47, 1, 0, 0, 0, 0},
        {"rumore fondo,     1099,1,0,0", 24, 47, 1, 0, 0, 49, 0},
        {"rumore giunzioni rotaie,     1000,1,80", 20, 51, 1, 80, 0, 0, 0},
        // The squeal keeps its maximum speed in valore_3 and its minimum in valore_5.
        {"rumore stridio rotaie,     1010,3,200,20, 60", 20, 52, 3, 200, 60, 10, 20},
        {"rumore scambi,       24,2", 0, 50, 2, 0, 0, 24, 0},
        {"riproduci suono,     1049,7,300,0, 0,3", 20, 48, 7, 300, 0, 49, 3},
        {"riproduci suono,     1050,7,300,0, 0,3", 21, 48, 7, 300, 0, 0, 3},
        // The triggering event rides in the hundreds of the offset: 301 × 100 + 12.
        {"riproduci suono,     1062,7,300,5, 301,3", 21, 48, 7, 300, 5, 30112, 3},
        {"scmt approccio tronchino,     1234,30,1", 24, 138, 1, 30, 0, 34, 0},
        {"scmt approccio tronchino,     1200,30,0", 24, 138, 0, 30, 0, 0, 0},
        {"scmt approccio tronchino,     1249,30,0", 24, 138, 0, 30, 0, 49, 0},
        {"scmt boe,     1200,1,0,1,0", 25, 135, 1, 0, 1, 0, 0},
        {"scmt boe,     1249,0,1,0,1", 25, 135, 0, 1, 0, 1, 0},
        {"scmt impostazioni varie,7,        3", 0, 137, 3, 0, 0, 7, 0},
    };
    for (const CasoCella& caso : casi) {
        Banco banco;
        ASSERT_EQ(banco.compila({QString::fromUtf8(caso.riga)}), QString()) << caso.riga;
        EXPECT_TRUE(valori_uguali(banco.trova(caso.cella, caso.codice), caso.v1, caso.v2, caso.v3, caso.v4, caso.v5)) << caso.riga;
        EXPECT_EQ(banco.conta(caso.codice), 1) << caso.riga;
    }
}

struct CasoRifiuto {
    std::vector<const char*> righe;
    const char* messaggio;
};

TEST(SezioniSuoniScmt, TroppiVicinoOltreLaFineOAffollati)
{
    const QString troppi_suoni = QStringLiteral("Non si può memorizzare il punto di riproduzione suono. Troppi oggetti memorizzati vicini fra loro");
    const CasoRifiuto casi[] = {
        {{"rumore giunzioni rotaie,     1000,1,80", "rumore giunzioni rotaie,     1010,1,80", "rumore giunzioni rotaie,     1020,1,80"},
         "Non si può memorizzare il rumore delle rotaie perché ne esistono altri troppo vicini."},
        {{"rumore giunzioni rotaie,     1000,1,80", "rumore giunzioni rotaie,     1010,1,80", "rumore giunzioni rotaie,     1050,1,80"}, ""},
        {{"rumore stridio rotaie,     1000,3,200,20, 60", "rumore stridio rotaie,     1049,3,200,20, 60"},
         "Non si può memorizzare il rumore delle rotaie perché ne esistono altri troppo vicini."},
        {{"rumore stridio rotaie,     1000,3,200,20, 60", "rumore stridio rotaie,     1050,3,200,20, 60"}, ""},
        {{"rumore scambi,     1000,1", "rumore scambi,     1001,1", "rumore scambi,     1002,2"},
         "Non si può memorizzare il rumore degli scambi perché ne esistono altri troppo vicini."},
        {{"scmt approccio tronchino,     1200,30,1", "scmt approccio tronchino,     1210,20,1", "scmt approccio tronchino,     1220,10,1"},
         "Non si può memorizzare il punto di riduzione velocità perché ne esistono altri troppo vicini."},
        // Last cell 340: a sound at 16924 m has (16900 + 100) / 50 = 340, one metre more is beyond.
        {{"riproduci suono,    16924,1,0,0, 0,0"}, ""},
        {{"riproduci suono,    16925,1,0,0, 0,0"}, "Posizione punto di riproduzione suono oltre la fine del percorso"},
        {{"rumore fondo,    16825,1,0,0"}, "Posizione punto di variazione rumore fondo oltre la fine del percorso"},
        {{"rumore scambi,    16925,1"}, "Posizione punto di rumore scambi la fine del percorso"},
        {{"rumore giunzioni rotaie,    16925,1,80"}, "Posizione punto di rumore rotaie oltre la fine del percorso"},
        {{"scmt approccio tronchino,    16925,30,1"}, "Posizione punto di riduzione velocità oltre la fine del percorso"},
        {{"scmt boe,    16875,1,1,1,1"}, "Posizione boe oltre la fine del percorso"},
        {{"scmt impostazioni varie,16925,   1"}, "Posizione impostazioni varie SCMT oltre la fine del percorso"},
    };
    for (const CasoRifiuto& caso : casi) {
        Banco banco;
        QStringList treno;
        for (const char* r : caso.righe)
            treno << QString::fromUtf8(r);
        EXPECT_EQ(banco.compila(treno), QString::fromUtf8(caso.messaggio)) << caso.righe.back();
    }
}

struct CasoAffollato {
    RamoLettura ramo;
    const char* riga;
    int cella;
    const char* messaggio;
};

TEST(SezioniSuoniScmt, CellaPienaConLaPosizioneDelMessaggio)
{
    const CasoAffollato casi[] = {
        {ramo_rumore_fondo, "rumore fondo,     1000,1,0,0", 22,
         "Non si può memorizzare il nuovo rumore di fondo. Troppi oggetti alla posizione 1100"},
        {ramo_rumore_rotaie, "rumore giunzioni rotaie,     1000,1,80", 20,
         "Non si può memorizzare il rumore delle rotaie. Troppi oggetti alla posizione 1000"},
        {ramo_rumore_scambi, "rumore scambi,     1000,1", 20, "Non si può memorizzare il rumore delgi scambi. Troppi oggetti alla posizione 1000"},
        {ramo_riproduci_suono, "riproduci suono,     1000,1,0,0, 0,0", 20,
         "Non si può memorizzare il punto di riproduzione suono. Troppi oggetti memorizzati vicini fra loro"},
        {ramo_scmt_approccio_tronchino, "scmt approccio tronchino,     1000,30,1", 20,
         "Non si può memorizzare il punto di riduzione velocità. Troppi oggetti alla posizione 1000"},
        {ramo_scmt_boe, "scmt boe,     1000,1,1,1,1", 21, "Non si possono memorizzare le boe. Troppi oggetti alla posizione 1000"},
        {ramo_scmt_impostazioni_varie, "scmt impostazioni varie,1000,     1", 20,
         "Non si può memorizzare SCMT impostazioni varie. Troppi oggetti alla posizione 1000"},
    };
    for (const CasoAffollato& caso : casi) {
        LetturaDiretta lettura;
        Banco::riempi(lettura.modello, caso.cella);
        EXPECT_EQ(lettura.leggi(caso.ramo, QString::fromUtf8(caso.riga)), QString::fromUtf8(caso.messaggio)) << caso.riga;
    }
}

}  // namespace
}  // namespace scenario::test
