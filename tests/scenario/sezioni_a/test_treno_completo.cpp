// One train with an object of every kind of these sections: written in the file's section order, compiled in one piece.
#include "../sezioni_b/banco.h"

#include "scenario/lettura/compilatore.h"
#include "scenario/sezioni/sezioni_treno.h"
#include "treno_ogni_tipo.h"

namespace scenario::test {
namespace {

void esegui(Banco& banco, const char* sql)
{
    const auto esito = banco.archivio.esegui(QString::fromUtf8(sql));
    ASSERT_TRUE(esito) << sql << ": " << esito.messaggio.toStdString();
}

TEST(SezioniTrenoCompleto, OgniTipoSiCompilaInsieme)
{
    Banco banco;
    esegui(banco, "INSERT INTO Treno (idtreno, n_treno, mezzo_di_trazione) VALUES (1, '1', 'E444')");
    esegui(banco, "INSERT INTO mezzi_rimorchiati (id_treno, riga_mezzo_rimorchiato, nome_rotabile, massa, massa_frenata, lunghezza, "
                  "velocita, rango, parametro_freno, dischi_ceppi, viaggiatori, numero_rotabili, numero_freno_escluso) "
                  "VALUES (1, 1, 'Vn', '40', '35', '20', 120, 'A', 100, 'D', '0', 5, 1)");
    esegui(banco, "INSERT INTO impostazioni (id_treno, scenario, c1, d1, f3) VALUES (1, 'Seguente', 8, 30, 2600)");
    esegui(banco, "INSERT INTO tensione_linea (id_treno, a, b, c, d, e, f) VALUES (1, 0, 3000, 2, 0, 1, 0)");
    esegui(banco, "INSERT INTO segnali (id_treno, posizione_sg, tipo_sx_sg, disco1_sx_sg, tavole_sx_sg) VALUES (1, 2000, 2, 1, 1)");
    esegui(banco, "INSERT INTO segnali (id_treno, posizione_sg, tipo_sx_sg, disco1_sx_sg, tavole_sx_sg) VALUES (1, 400, 2, 1, 1)");
    esegui(banco, "INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx, numero_sg) VALUES (1, 2000, 0, 12)");
    esegui(banco, "INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx, numero_sg, scritta_d_sg, itinerario_sg) "
                  "VALUES (1, 2000, 3, 1, 1, 100)");
    esegui(banco, "INSERT INTO segnali_pl (id_treno, posizione_sg, tipo_sx_sg, disco1_sx_sg, pl_protetti_sg) VALUES (1, 3500, 2, 1, 1)");
    esegui(banco, "INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx, numero_sg) VALUES (1, 3500, 2, 1)");
    banco.riga(316, 0, {{"var_1", 3}, {"var_4", 90}});
    banco.riga(317, 0, {{"var_1", 100}});
    banco.riga(312, 0, {{"var_1", 80}});
    banco.riga(102, 3000, {{"var_1", 0}, {"var_4", 12}, {"var_5", 5}});
    banco.riga(105, 5000, {{"var_1", 60}, {"var_2", 500}, {"var_4", 1}});
    banco.riga(109, 4000, {{"var_1", 1}, {"var_3", 300}});
    banco.riga(110, 6000, {{"var_1", 1}});
    banco.riga(401, 1000, {{"var_1", 1}});
    banco.riga(402, 1100, {{"var_1", 1}, {"var_2", 80}});
    banco.riga(403, 1200, {{"var_1", 1}, {"var_2", 100}, {"var_3", 20}, {"var_4", 60}});
    banco.riga(404, 1300, {{"var_1", 1}});
    banco.riga(405, 1400, {{"var_1", 1}, {"var_2", 300}});
    banco.riga(120, 9000, {{"var_1", 1}});
    banco.riga(500, 7000, {{"var_1", 30}, {"var_2", 1}});
    banco.riga(501, 7100, {{"var_1", 1}});
    banco.riga(502, 7200, {{"var_1", 1}});

    QStringList treno;
    ContestoSezioni contesto(banco.archivio, banco.stato, treno);
    for (const SezioneSorgente& s : sezioni_treno())
        if (s.scrivi)
            s.scrivi(contesto);
    ASSERT_EQ(contesto.errore(), QString());

    const auto esito = banco.compilazione.compila(linea_10000, treno);
    ASSERT_TRUE(esito.riuscito()) << esito.messaggio.toStdString();
    banco.celle = decodifica_celle(Cartelle::leggi(banco.compilazione.cartelle.destinazione() + QStringLiteral("L_1.da3")));
    for (int tipo : {1, 100, 101, 133, 134, 136, 57, 59, 103, 2, 3, 4, 5, 12, 104, 55, 56, 99, 47, 48, 50, 51, 52, 106, 135, 137, 138})
        EXPECT_GE(banco.conta(tipo), 1) << tipo;
    // The signal at 400 m has no room for its boards before the start: the author is told.
    ASSERT_EQ(esito.avvisi.size(), 1);
    EXPECT_TRUE(esito.avvisi.front().contains(u"400"));

    const CellaPercorso& cella = banco.celle.at(100);
    EXPECT_EQ(cella.velocita_limite, 20);
    EXPECT_EQ(cella.aderenza_cella, 80);
    EXPECT_EQ(cella.tensione, 120);
    EXPECT_EQ(cella.parametri_tensione, 36);
    const auto scenario = decodifica_scenario(Cartelle::leggi(banco.compilazione.cartelle.destinazione() + QStringLiteral("L_1.si3")));
    ASSERT_TRUE(scenario.completo);
    EXPECT_EQ(scenario.dati.nome_mezzo_trazione, u"E444");
    EXPECT_EQ(scenario.dati.rotabili_rimorchiati[0].nome_rotabile, u"Vn");
    EXPECT_EQ(scenario.dati.testi_cartelli[299], u"Seguente");
    EXPECT_EQ(scenario.dati.ore_inizio, 8);
    EXPECT_EQ(scenario.dati.minuti_inizio, 30);
    EXPECT_EQ(scenario.dati.classe_trazione, 4000);
    EXPECT_EQ(scenario.dati.variazioni_sfondo[0].numero_immagine, 3);
    EXPECT_TRUE(scenario.dati.testi_scenario[0].startsWith(u"490400"));
}

// Both halves of the train sections in one train: stations, boards, structures, scene and
// events beside sound, stock, settings, profile, signals, crossings, restrictions and SCMT.
TEST(SezioniTrenoCompleto, OgniTipoDelTrenoInUnSoloTreno)
{
    Banco banco;
    ASSERT_TRUE(banco.archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da, lunghezza) VALUES ('L', 20000)")));
    banco.stato.idlinea = banco.archivio.ultimo_id();
    banco.stato.da = QStringLiteral("L");
    ASSERT_GT(aggiungi_treno_ogni_tipo(banco.archivio, banco.stato, 20000), 40);
    Compilatore compilatore(banco.archivio, banco.stato, banco.compilazione.cartelle.programma().toStdString(),
                            banco.compilazione.modello);
    const base::EsitoCompilazione esito = compilatore.crea_linea_txt();
    ASSERT_TRUE(esito.riuscito()) << esito.messaggio.toStdString();
    EXPECT_TRUE(esito.avvisi.isEmpty()) << esito.avvisi.join(QLatin1Char('\n')).toStdString();
    banco.celle = decodifica_celle(Cartelle::leggi(banco.compilazione.cartelle.destinazione() + QStringLiteral("L_1.da3")));
    for (int tipo : {1,  2,  3,  4,  5,  10, 11, 12, 13, 30, 31, 32, 33, 40, 42, 44, 45, 46,  47,  48,  50,  51,  52,  55,
                     56, 57, 58, 59, 60, 61, 62, 63, 64, 70, 71, 75, 76, 80, 81, 85, 86, 87, 88, 90, 92, 99, 100, 101, 103,
                     104, 106, 110, 125, 127, 133, 134, 135, 136, 137, 138})
        EXPECT_GE(banco.conta(tipo), 1) << tipo;
}

}  // namespace
}  // namespace scenario::test
