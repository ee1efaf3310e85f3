// The train tables' writes without windows: default rows, checks, class rule, delete, row removal and copy, each all or nothing.
#include "ambiente_treni.h"

#include "db/archivio.h"
#include "editors/train/treno_archivio.h"

#include <functional>

namespace prova {
namespace {

using namespace editors;

class ArchivioTreni : public FinestreTreno {
protected:
    CaselleTreno nuovo(const QString& numero, std::int64_t idlinea, const QString& mezzo = QStringLiteral("E444"))
    {
        CaselleTreno c;
        c.treno = numero;
        c.id_linea = QString::number(idlinea);
        c.mezzo = mezzo;
        c.id_mezzo = QStringLiteral("1");
        return c;
    }
};

QString zeri(int quanti)
{
    QStringList z;
    for (int i = 0; i < quanti; ++i) z << QStringLiteral("0");
    return z.join(QLatin1Char('|'));
}

TEST_F(ArchivioTreni, UnNuovoTrenoHaEsattamenteLeRighePredefinite)
{
    const auto linea = amb.aggiungi_linea("Firenze", "Bologna", 12345);
    auto idtreno = salva_nuovo_treno(amb.archivio, nuovo("286", linea));
    ASSERT_TRUE(idtreno) << idtreno.messaggio().toStdString();
    const db::Parametri chiave{id(*idtreno)};

    // id_linea, code, position, var_1..var_17, testo_1..3, option_1..7, station type, the 15 disc colours, then 20 zeros.
    const QString coda_stazione = QStringLiteral("|1|0|0|1|0|1|0|61|2|1|0|4|1|0|2|1|0|2|1|0|2|1|0|") + zeri(20);
    EXPECT_EQ(righe(QStringLiteral("SELECT * FROM tabella_stazioni WHERE id_treno = ? ORDER BY posizione_oggetto"), chiave)
                  .replaceInStrings(QRegularExpression(QStringLiteral("^\\d+\\|\\d+\\|")), QString()),
              (QStringList{QStringLiteral("|200|0|500|0|0|0|0|1|1|0|0|0|12|0|0|0|1|0|4|Prima stazione||") + coda_stazione,
                           QStringLiteral("|200|12345|500|0|0|0|0|0|0|0|0|0|14|0|0|0|1|0|4|Ultima stazione||") + coda_stazione}));

    const std::map<QString, int> impostazioni{{"c1", 12}, {"f1", 200}, {"g1", 3},  {"h1", 6},  {"i1", 6},  {"l1", 1},   {"r1", 5},
                                              {"c2", 50}, {"d2", 20},  {"f2", 50}, {"g2", 50}, {"e3", 1},  {"f3", 2500}, {"g3", 1},
                                              {"h3", 1},  {"l3", 20},  {"n4", 34}, {"o4", 36}, {"s4", 7}};
    QStringList attese{QString::number(*idtreno)};
    for (int gruppo = 1; gruppo <= 5; ++gruppo)
        for (QChar lettera : QStringLiteral("abcdefghilmnopqrstuv")) {
            auto trovata = impostazioni.find(lettera + QString::number(gruppo));
            attese << QString::number(trovata == impostazioni.end() ? 0 : trovata->second);
        }
    attese << QString() << QStringLiteral("0");
    EXPECT_EQ(righe(QStringLiteral("SELECT * FROM impostazioni WHERE id_treno = ?"), chiave), QStringList{attese.join(QLatin1Char('|'))});

    EXPECT_EQ(righe(QStringLiteral("SELECT a, b, c, d, e, f FROM tensione_linea WHERE id_treno = ?"), chiave),
              QStringList{QStringLiteral("0|3600|2|0|0|0")});
    EXPECT_EQ(righe(QStringLiteral("SELECT numero_oggetto, posizione_oggetto, var_1, var_2, testo_1 FROM tabella_oggetti "
                                   "WHERE id_treno = ? ORDER BY numero_oggetto"),
                    chiave),
              (QStringList{QStringLiteral("312|0|90|0|"), QStringLiteral("317|0|30|0|")}));
    EXPECT_EQ(conta("mezzi_rimorchiati", *idtreno), 0);
}

TEST_F(ArchivioTreni, UnaScritturaCheFallisceNonLasciaNulla)
{
    const auto linea = amb.aggiungi_linea("Firenze", "", 1000);
    const auto sorgente = treno("286", linea, "E444");
    riga(sorgente, 1, "carro a", carro_a, 3);
    amb.archivio.esegui_script(QStringLiteral("DROP TABLE tensione_linea"));

    EXPECT_FALSE(salva_nuovo_treno(amb.archivio, nuovo("300", linea)));
    EXPECT_FALSE(copia_treno(amb.archivio, sorgente, QStringLiteral("384")));
    EXPECT_FALSE(elimina_treno(amb.archivio, sorgente));
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno FROM Treno ORDER BY idtreno")), QStringList{QStringLiteral("286")});
    EXPECT_EQ(righe(QStringLiteral("SELECT id_treno FROM mezzi_rimorchiati")), QStringList{QString::number(sorgente)});
    EXPECT_EQ(righe(QStringLiteral("SELECT id_treno FROM tabella_stazioni")), QStringList{});
}

TEST_F(ArchivioTreni, CambioDiClasseSoloTraLeDueListe)
{
    struct Caso {
        const char* memorizzato;
        const char* nuovo;
        bool elimina;
    };
    const Caso casi[] = {
        {"TAF", "645", true},  {"642", "E444", true}, {"444R", "642", true}, {"646", "TAF", true},
        {"642", "TAF", false}, {"645", "646", false}, {"TAF", "444R", false}, {"656", "TAF", false},
        {"E444", "656", false}, {"taf", "645", false}, {"TAF", "TAF", false}, {"E464", "642", false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(cambio_classe(QLatin1String(c.memorizzato), QLatin1String(c.nuovo)), c.elimina) << c.memorizzato << " -> " << c.nuovo;
}

TEST_F(ArchivioTreni, LeVerificheElencanoOgniCampoErrato)
{
    struct Caso {
        const char* regola;
        std::function<void(CaselleTreno&)> prepara;
        QStringList attese;
    };
    auto utente = [](CaselleRiga& r) {
        r.tipo = QString::fromUtf8(testo_rotabile_utente);
        r.id_tipo = QStringLiteral("100");
        r.numero = QStringLiteral("2");
    };
    auto descritto = [&](CaselleRiga& r) {
        utente(r);
        r.nome = QStringLiteral("Mio carro");
        r.massa = QStringLiteral("12,5");
        r.massa_frenata = QStringLiteral("-5");
        r.lunghezza = QStringLiteral("10.2");
        r.velocita = QStringLiteral("100");
        r.rango = QStringLiteral("C");
        r.viaggiatori = QStringLiteral("carro");
        r.parametro_freno = QStringLiteral("100");
        r.dischi_ceppi = QStringLiteral("D");
    };
    const Caso casi[] = {
        {"a valid locomotive train without towed rows passes", [](CaselleTreno&) {}, {}},
        {"number, line and traction missing", [](CaselleTreno& c) { c.treno.clear(); c.id_linea = c.id_mezzo = QStringLiteral("-1"); },
         {"- numero treno", "- linea", "- mezzo di trazione"}},
        {"a train number that cannot name a file", [](CaselleTreno& c) { c.treno = QStringLiteral("28/6"); },
         {"- Il valore di \"Treno\" non può contenere il carattere \"/\"."}},
        {"a comma, the item separator of the source files", [](CaselleTreno& c) { c.treno = QStringLiteral("1,5"); },
         {"- Il valore di \"Treno\" non può contenere il carattere \",\"."}},
        {"a comma after thousands points", [](CaselleTreno& c) { c.treno = QStringLiteral("1.234,5"); },
         {"- Il valore di \"Treno\" non può contenere il carattere \",\"."}},
        {"a multiple unit needs only its composition",
         [](CaselleTreno& c) { c.mezzo = QStringLiteral("TAF"); c.righe[1].numero = QStringLiteral("3"); }, {"- composizione"}},
        {"a count without a type, a type without a count",
         [](CaselleTreno& c) {
             c.righe[0].numero = QStringLiteral("3");
             c.righe[1].tipo = QStringLiteral("carro a");
             c.righe[1].id_tipo = QStringLiteral("5");
         },
         {"- mezzi rimorchiati (riga 1)", "- numero di vetture (riga 2)"}},
        {"a user-defined vehicle without name and with bad measures",
         [&](CaselleTreno& c) {
             c.righe[0].tipo = QStringLiteral("carro a");
             c.righe[0].id_tipo = QStringLiteral("5");
             c.righe[0].numero = QStringLiteral("1");
             utente(c.righe[1]);
             c.righe[1].massa = QStringLiteral("abc");
             c.righe[1].rango = QStringLiteral("a");
             c.righe[1].parametro_freno = QStringLiteral("101");
             c.righe[1].dischi_ceppi = QStringLiteral("X");
         },
         {"- nome rotabile (riga 2)", "- massa (riga 2)", "- massa frenata (riga 2)", "- lunghezza (riga 2)", "- velocità (riga 2)",
          "- rango (riga 2) (Valori ammessi: A,B,C)", "- vettura o carro (riga 2) (valori ammessi: vettura o carro)",
          "- parametro freno (riga 2) (Valore max 100)", "- dischi o ceppi (riga 2) (Valori ammessi: D,C)"}},
        {"a described vehicle with a comma mass passes", [&](CaselleTreno& c) { descritto(c.righe[0]); }, {}},
        {"a described vehicle whose name holds a tab",
         [&](CaselleTreno& c) {
             descritto(c.righe[0]);
             c.righe[0].nome = QStringLiteral("Mio\tcarro");
         },
         {"- nome rotabile (riga 1): non può contenere caratteri di controllo"}},
    };
    for (const Caso& caso : casi) {
        CaselleTreno c = nuovo("286", 1);
        caso.prepara(c);
        QStringList attese;
        for (const QString& r : caso.attese) attese << r + QStringLiteral("\r\n");
        EXPECT_EQ(controlla_dati_treno(c), attese.join(QString())) << caso.regola;
    }
}

TEST_F(ArchivioTreni, LeVerificheNormalizzanoLeCaselle)
{
    CaselleTreno c = nuovo("286", 1);
    c.righe[0].tipo = QStringLiteral("carro a");
    c.righe[0].id_tipo = QStringLiteral("5");
    c.righe[0].numero = QStringLiteral("9");
    c.righe[0].freno_escluso = QStringLiteral("12");
    c.righe[1].id_tipo = QStringLiteral("5");  // no text in the combo: no type
    c.righe[2].tipo = QStringLiteral("carro a");
    c.righe[2].id_tipo = QStringLiteral("5");
    c.righe[2].numero = QStringLiteral("4");
    c.righe[2].freno_escluso = QStringLiteral("x");
    controlla_dati_treno(c);
    EXPECT_EQ(c.righe[0].freno_escluso, QStringLiteral("9"));
    EXPECT_EQ(c.righe[1].id_tipo, QStringLiteral("-1"));
    EXPECT_EQ(c.righe[2].freno_escluso, QStringLiteral("0"));
}

TEST_F(ArchivioTreni, EliminaTrenoSvuotaLeOttoTabelleDelSoloTreno)
{
    const auto linea = amb.aggiungi_linea("Firenze", "Bologna", 5000);
    auto a = salva_nuovo_treno(amb.archivio, nuovo("1", linea));
    auto b = salva_nuovo_treno(amb.archivio, nuovo("2", linea));
    ASSERT_TRUE(a && b);
    for (std::int64_t t : {*a, *b}) {
        riga(t, 1, "carro a", carro_a, 3);
        amb.archivio.esegui(QStringLiteral("INSERT INTO segnali (id_treno, posizione_sg) VALUES (?, 450)"), {id(t)});
        amb.archivio.esegui(QStringLiteral("INSERT INTO segnali_pl (id_treno, posizione_sg) VALUES (?, 800)"), {id(t)});
        amb.archivio.esegui(QStringLiteral("INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx) VALUES (?, 450, 3)"), {id(t)});
    }
    amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto) VALUES (?, 905, 100)"),
                        {id(linea)});
    ASSERT_TRUE(elimina_treno(amb.archivio, *a));
    const char* tabelle[] = {"Treno", "mezzi_rimorchiati", "impostazioni", "segnali", "segnali_pl", "segnali_uc",
                             "tabella_oggetti", "tabella_stazioni", "tensione_linea"};
    const int di_b[] = {1, 1, 1, 1, 1, 1, 2, 2, 1};
    for (std::size_t i = 0; i < std::size(tabelle); ++i) {
        const QString colonna = i == 0 ? QStringLiteral("idtreno") : QStringLiteral("id_treno");
        const auto quanti = [&](std::int64_t t) {
            return righe(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(colonna, QLatin1String(tabelle[i])), {id(t)}).size();
        };
        EXPECT_EQ(quanti(*a), 0) << tabelle[i];
        EXPECT_EQ(quanti(*b), di_b[i]) << tabelle[i];
    }
    EXPECT_EQ(righe(QStringLiteral("SELECT numero_oggetto FROM tabella_oggetti WHERE id_linea = ?"), {id(linea)}),
              QStringList{QStringLiteral("905")});
    EXPECT_EQ(righe(QStringLiteral("SELECT linea_da FROM Linea")), QStringList{QStringLiteral("Firenze")});
}

TEST_F(ArchivioTreni, TogliereUnaRigaSpostaInSuLeSeguenti)
{
    const auto t = treno("286", amb.aggiungi_linea("Firenze", "", 1000), "E444");
    ChiaviRighe chiavi;
    const char* nomi[] = {"a", "b", "c", "d"};
    for (int n = 1; n <= 4; ++n) chiavi[n - 1] = QString::number(riga(t, n, QLatin1String(nomi[n - 1]), carro_a, n));
    ASSERT_TRUE(elimina_riga_rimorchiata(amb.archivio, chiavi, 2));
    const QString sql = QStringLiteral("SELECT riga_mezzo_rimorchiato, nome_rotabile FROM mezzi_rimorchiati WHERE id_treno = ? "
                                       "ORDER BY riga_mezzo_rimorchiato");
    EXPECT_EQ(righe(sql, {id(t)}), (QStringList{"1|a", "2|c", "3|d"}));
    ASSERT_TRUE(elimina_riga_rimorchiata(amb.archivio, {chiavi[0], chiavi[2], chiavi[3], QString()}, 3));
    EXPECT_EQ(righe(sql, {id(t)}), (QStringList{"1|a", "2|c"}));
}

TEST_F(ArchivioTreni, LaCopiaPortaOgniRigaEDiBinariAlleNuoveStazioni)
{
    const auto linea = amb.aggiungi_linea("Firenze", "Bologna", 5000);
    auto sorgente = salva_nuovo_treno(amb.archivio, nuovo("286", linea));
    ASSERT_TRUE(sorgente);
    const auto s = *sorgente;
    riga(s, 1, "carro a", carro_a, 3);
    riga(s, 2, "media distanza a", media_distanza, 2);
    amb.archivio.esegui(QStringLiteral("INSERT INTO segnali (id_treno, posizione_sg, tipo_sx_sg) VALUES (?, 450, 7)"), {id(s)});
    for (int lato : {0, 1, 3})
        amb.archivio.esegui(QStringLiteral("INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx) VALUES (?, 450, ?)"), {id(s), lato});
    amb.archivio.esegui(QStringLiteral("INSERT INTO segnali_pl (id_treno, posizione_sg) VALUES (?, 800)"), {id(s)});
    const QString stazioni = QStringLiteral("SELECT posizione_oggetto, id_oggetto FROM tabella_stazioni WHERE id_treno = ? ORDER BY 1");
    const QStringList di_sorgente = righe(stazioni, {id(s)});
    ASSERT_EQ(di_sorgente.size(), 2);
    // One track at each station, holding its station's key; and a speed restriction whose var_1 is a value.
    for (const QString& st : di_sorgente)
        amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2) "
                                           "VALUES (?, 201, ?, ?, 1)"),
                            {id(s), st.section('|', 0, 0).toInt(), st.section('|', 1, 1).toInt()});
    amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1) VALUES (?, 105, 700, 60)"),
                        {id(s)});
    const QString oggetti = QStringLiteral("SELECT numero_oggetto, posizione_oggetto, var_1, var_2 FROM tabella_oggetti "
                                           "WHERE id_treno = ? ORDER BY numero_oggetto, posizione_oggetto");
    const QStringList oggetti_sorgente = righe(oggetti, {id(s)});

    auto copia = copia_treno(amb.archivio, s, QStringLiteral("384"));
    ASSERT_TRUE(copia) << copia.messaggio().toStdString();
    // 1 settings, 2 towed, 1 signal, 1 crossing signal, 3 extras, 2 stations, 5 objects, 1 voltage point.
    EXPECT_EQ(copia->oggetti_copiati, 16);
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno, idlinea, mezzo_di_trazione FROM Treno WHERE idtreno = ?"), {id(copia->idtreno)}),
              QStringList{QStringLiteral("384|%1|E444").arg(linea)});
    const QStringList nuove = righe(stazioni, {id(copia->idtreno)});
    ASSERT_EQ(nuove.size(), 2);
    QStringList attesi = oggetti_sorgente;
    attesi[1] = QStringLiteral("201|0|%1|1").arg(nuove[0].section('|', 1, 1));
    attesi[2] = QStringLiteral("201|5000|%1|1").arg(nuove[1].section('|', 1, 1));
    EXPECT_EQ(righe(oggetti, {id(copia->idtreno)}), attesi);
    EXPECT_EQ(righe(oggetti, {id(s)}), oggetti_sorgente);
    for (const char* t : {"mezzi_rimorchiati", "segnali_uc", "impostazioni"}) {
        const QString colonne = QStringLiteral("SELECT * FROM %1 WHERE id_treno = ?").arg(QLatin1String(t));
        auto senza_chiavi = [&](std::int64_t treno) {
            return righe(colonne, {id(treno)})
                .replaceInStrings(QRegularExpression(QStringLiteral("^(\\d+\\|)?\\d+\\|")), QString());
        };
        EXPECT_EQ(senza_chiavi(copia->idtreno), senza_chiavi(s)) << t;
    }
}

}  // namespace
}  // namespace prova
