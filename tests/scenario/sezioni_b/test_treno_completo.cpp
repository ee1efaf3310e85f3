// One train holding an object of every kind of these sections, written in the export's section order and compiled in one piece.
#include "banco.h"

#include <set>

namespace scenario {
namespace {

using test::Banco;

void riempi_treno(Banco& b)
{
    b.riga(200, 1000, {{"var_17", 1}, {"var_1", 400}, {"var_14", 2}, {"testo_1", QStringLiteral("PRIMA")}}, "tabella_stazioni");
    b.riga(201, 1000, {{"var_2", 1}, {"var_3", 1}, {"testo_1", QStringLiteral("1")}, {"testo_2", QStringLiteral("1")},
                       {"testo_3", QStringLiteral("60")}});
    b.riga(103, 1500, {{"var_1", 2}, {"var_2", 1}});
    b.riga(106, 2000, {{"var_1", 100}, {"var_2", 0}});
    b.riga(107, 2500, {{"var_1", 1}});
    b.riga(108, 3000, {{"var_1", 1}, {"var_2", 1}});
    b.riga(111, 3500, {});
    b.riga(112, 4000, {{"var_1", 1}, {"var_2", 2}});
    b.riga(113, 4500, {{"var_1", 400}, {"var_2", 1}, {"var_3", 1}});
    b.riga(115, 2010, {{"var_1", 1}, {"var_2", 20}, {"var_15", 1}});
    b.riga(116, 5500, {{"var_1", 50}});
    b.riga(117, 6000, {{"var_1", 50}, {"var_2", 10}});
    b.riga(118, 6500, {{"var_1", 200}});
    b.riga(114, 7000, {{"var_1", 10}});
    b.riga(119, 7510, {{"var_1", 30}, {"var_3", 1}, {"var_8", 1}});
    b.riga(301, 8000, {{"var_1", 1}});
    b.riga(302, 8500, {});
    b.riga(303, 9000, {{"var_1", 2}});
    b.riga(304, 9500, {{"var_1", 3}, {"var_3", 200}});
    b.riga(305, 10000, {{"var_1", 1}});
    b.riga(306, 10500, {{"var_1", 1}});
    b.riga(307, 11000, {});
    b.riga(308, 11500, {{"var_2", 30}});
    b.riga(309, 12000, {{"var_1", 10}, {"var_2", 20}});
    b.riga(310, 12500, {{"var_1", 15000}, {"var_2", 2000}, {"var_3", 100}, {"var_9", 1}});
    b.riga(311, 13000, {{"var_1", 60}, {"var_5", 3}});
    b.riga(313, 13500, {{"var_4", 3}, {"var_5", 4}});
    b.riga(314, 14000, {{"var_1", 2}});
    b.riga(315, 14500, {{"var_8", 3}});
    b.riga(318, 15000, {{"var_1", 75}});
}

TEST(TrenoCompleto, OgniTipoNellOrdineDelleSezioniCompilaInUnaVolta)
{
    Banco b;
    riempi_treno(b);
    QStringList treno;
    for (const SezioneSorgente& s : sezioni_treno()) {
        if (!s.scrivi)
            continue;
        const QStringList righe = b.scrivi(s.scrivi);
        // Each row of the order writes its own keyword(s).
        if (!righe.isEmpty()) {
            const QString parola = righe.front().section(QLatin1Char(','), 0, 0);
            EXPECT_TRUE(QString::fromUtf8(s.parole_chiave).contains(parola.section(QLatin1Char(' '), 0, 1)))
                << s.parole_chiave << " / " << parola.toStdString();
        }
        treno += righe;
    }
    EXPECT_EQ(b.errore, QString());
    ASSERT_EQ(b.compila(treno), QString());
    const int tipi[] = {10, 100, 110, 133, 134, 136, 60, 61, 58, 62, 63, 86, 87, 88, 11, 90, 80, 81, 85, 30, 33,
                        42, 13, 32, 70, 71, 45, 44, 64, 46, 31, 125, 127, 75, 76, 92, 40, 12};
    for (int codice : tipi)
        EXPECT_GE(b.conta(codice), 1) << codice;
    EXPECT_EQ(b.compilazione.modello.dati_scenario.elenco_stazioni[1].nome_stazione, QStringLiteral("PRIMA"));
    EXPECT_EQ(b.compilazione.modello.numero_montagne, 1);
    EXPECT_TRUE(b.compilazione.modello.avvisi_compilazione.isEmpty());
}

TEST(TrenoCompleto, GliOggettiLasciatiFuoriSonoAvvisiDellaCompilazione)
{
    Banco b;
    for (int i = 0; i < numero_posti_cella; ++i)
        b.riga(103, 1100, {{"var_1", 0}, {"var_2", 0}});  // cell 23 full
    b.riga(113, 1000, {{"var_1", 400}, {"var_2", 1}, {"var_3", 1}});
    b.riga(201, 5000, {{"var_2", 1}, {"testo_1", QStringLiteral("1")}, {"testo_2", QStringLiteral("0")}});
    const QStringList treno = b.scrivi(scrivi_stazione_uc) + b.scrivi(scrivi_cartello_cfs) + b.scrivi(scrivi_montagna);
    ASSERT_EQ(b.compila(treno), QString());
    ASSERT_EQ(b.avvisi.size(), 2) << b.avvisi.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(b.avvisi[0].contains(QStringLiteral("SCMT")));
    EXPECT_TRUE(b.avvisi[1].contains(QStringLiteral("nicchia non memorizzata alla posizione 1150")));
    EXPECT_EQ(b.conta(11), 1);  // the niche of the eighth cell, 27, has its slot
    EXPECT_NE(b.trova(27, 11), nullptr);
}

}  // namespace
}  // namespace scenario
