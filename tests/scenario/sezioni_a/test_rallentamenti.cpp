// Speed restrictions and dwarf signals: rows to lines, lines to the start, end, warning, boards and dwarf signal objects.
#include "../sezioni_b/banco.h"

#include "scenario/sezioni/sezioni_treno.h"

namespace scenario::test {
namespace {

TEST(SezioniRallentamenti, RigheDelRallentamentoEDellaMarmotta)
{
    Banco banco;
    banco.riga(105, 3000, {{"var_1", 60}, {"var_2", 500}, {"var_3", 1}, {"var_4", 1}, {"var_5", 40}});
    banco.riga(109, 1000, {{"var_1", 1}, {"var_2", 0}, {"var_3", 1050}});
    banco.riga(109, 2000, {{"var_1", 2}, {"var_2", 3}, {"var_3", 300}});
    EXPECT_EQ(banco.scrivi(scrivi_rallentamento), QStringList({QStringLiteral("rallentamento,     3000,60,500,1,1,40"), QString()}));
    EXPECT_EQ(banco.scrivi(scrivi_marmotta),
              QStringList({QStringLiteral("marmotta,     1000,1,0,50"), QStringLiteral("marmotta,     2000,2,3,144"), QString()}));
}

TEST(SezioniRallentamenti, InizioFineAvvisoETavole)
{
    const struct {
        const char* riga;
        int treno_intero;
        int inizio, fine, avviso;  // cells; -1 none
        int prima_tavola;          // cell of board 1, -1 none
        int destra;                // valore_2 of start, end and warning
        bool avvertito;            // boards asked for but left out
    } casi[] = {
        {"rallentamento,3000,60,500,1,1,0", 1, 61, 71, 37, 36, 0, false},
        {"rallentamento,3000,60,500,1,1,40", 1, 61, 71, 37, 36, 40, false},
        {"rallentamento,1500,60,500,0,1,0", 0, 31, 41, -1, -1, 0, true},
        {"rallentamento,1550,60,500,0,1,0", 0, 32, 42, 8, 7, 0, false},
        {"rallentamento,1550,60,500,0,0,0", 0, 32, 42, 8, -1, 0, false},
    };
    for (const auto& caso : casi) {
        Banco banco;
        ASSERT_EQ(banco.compila({QString::fromLatin1(caso.riga)}), QString()) << caso.riga;
        const int t = caso.treno_intero;
        EXPECT_TRUE(valori_uguali(banco.trova(caso.inizio, 3), 60, caso.destra, t, 0, 0)) << caso.riga;
        EXPECT_TRUE(valori_uguali(banco.trova(caso.fine, 2), 60, caso.destra, t, 0, 0)) << caso.riga;
        EXPECT_EQ(banco.conta(4), caso.avviso < 0 ? 0 : 1) << caso.riga;
        if (caso.avviso >= 0) {
            EXPECT_TRUE(valori_uguali(banco.trova(caso.avviso, 4), 60, caso.destra, 0, 0, 0)) << caso.riga;
        }
        EXPECT_EQ(banco.conta(5), caso.prima_tavola < 0 ? 0 : 4) << caso.riga;
        for (int j = 0; caso.prima_tavola >= 0 && j < 4; ++j)
            EXPECT_TRUE(valori_uguali(banco.trova(caso.prima_tavola - j, 5), j + 1, caso.destra ? j + 1 : 0, 0, 0, 0)) << caso.riga;
        EXPECT_EQ(banco.compilazione.modello.avvisi_compilazione.size(), caso.avvertito ? 1 : 0) << caso.riga;
    }
}

TEST(SezioniRallentamenti, NienteScrittoSeUnaCellaERifiutata)
{
    const struct {
        int cella_piena;
        int liberi;
        const char* riga;
        const char* messaggio;
    } casi[] = {
        {71, 0, "rallentamento,3000,60,500,1,1,0",
         "Non si può memorizzare il segnale di fine rallentamento. Troppi oggetti alla posizione 3500"},
        {61, 0, "rallentamento,3000,60,500,1,1,0",
         "Non si può memorizzare il segnale di inizio rallentamento. Troppi oggetti alla posizione 3000"},
        {37, 0, "rallentamento,3000,60,500,1,1,0",
         "Non si può memorizzare il segnale di avviso rallentamento. Troppi oggetti alla posizione 1800"},
        {34, 0, "rallentamento,3000,60,500,1,1,0",
         "Non si possono memorizzare le tavole di orinetamento del segnale di avviso rallentamento. Troppi oggetti alla posizione 1800"},
        // Start and end in one cell need two slots there.
        {61, 1, "rallentamento,3000,60,10,1,0,0",
         "Non si può memorizzare il segnale di inizio rallentamento. Troppi oggetti alla posizione 3000"},
        {0, 15, "rallentamento,16901,60,500,1,0,0", "Posizione del rallentamento oltre la lunghezza del percorso"},
        // The end must lie on the route as well.
        {0, 15, "rallentamento,16000,60,1000,1,0,0",
         "Posizione del segnale di fine rallentamento oltre la lunghezza del percorso: 17000"},
        {0, 0, "marmotta,1000,1,0,0", "Non si può memorizzare la marmotta. Troppi oggetti alla posizione 1000"},
        {0, 15, "marmotta,16901,1,0,0", "Posizione marmotta oltre la fine del percorso"},
    };
    for (const auto& caso : casi) {
        LetturaDiretta lettura;
        const bool marmotta = QByteArrayView(caso.riga).startsWith("marmotta");
        Banco::riempi(lettura.modello, marmotta ? 20 : caso.cella_piena, caso.liberi);
        const auto prima = lettura.modello.celle_percorso;
        EXPECT_EQ(lettura.leggi(marmotta ? ramo_marmotta : ramo_rallentamento, QString::fromLatin1(caso.riga)),
                  QString::fromUtf8(caso.messaggio))
            << caso.riga;
        bool uguali = true;
        for (std::size_t i = 0; i < prima.size(); ++i)
            for (std::size_t s = 0; s < 15; ++s)
                uguali = uguali && prima[i].oggetti[s].codice == lettura.modello.celle_percorso[i].oggetti[s].codice;
        EXPECT_TRUE(uguali) << caso.riga;
    }
}

TEST(SezioniRallentamenti, LaMarmottaStaNellaCellaDellaSuaPosizione)
{
    Banco banco;
    ASSERT_EQ(banco.compila({QStringLiteral("marmotta,     1000,1,2,144"), QStringLiteral("segnale,1000,2,1,0,0,0,0,0,  0,0,0,0,0,0,0,0,0")}),
              QString());
    EXPECT_TRUE(valori_uguali(banco.trova(20, 104), 1, 2, 0, 0, 144));
    EXPECT_NE(banco.trova(21, 1), nullptr);
}

}  // namespace
}  // namespace scenario::test
