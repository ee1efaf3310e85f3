// The station rows headless: coded columns, the station covering a position, the checks with their lines, and save, modify, copy and delete with the track rows.
#include "base/numeri.h"
#include "base/stato_lavoro.h"
#include "db/apertura.h"
#include "db/seme.h"
#include "editors/stations/archivio_stazioni.h"
#include "editors/stations/codifiche.h"
#include "editors/frame/riga_letta.h"
#include "editors/stations/controlli_stazione.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace editors::stazioni;

inline void PrintTo(const QString& testo, std::ostream* os) { *os << '"' << testo.toStdString() << '"'; }

namespace {

constexpr std::int64_t treno = 7;
const QString a_capo = QStringLiteral("\r\n");

// A station as the window leaves it after New, with a type chosen: "Stazione di transito 5 binari
// con scalo merci" (key 61, layout 4), transit, length 400.
CampiStazione nuova(const char* posizione = "1000")
{
    CampiStazione c;
    pulisci_campi(c);
    c.posizione_oggetto = QString::fromLatin1(posizione);
    c.opzioni[1] = c.opzioni[4] = c.opzioni[6] = true;
    c.codice_stazione = QStringLiteral("61");
    c.nome_tipo = QStringLiteral("Stazione di transito 5 binari con scalo merci");
    c.var[17] = QStringLiteral("4");
    c.var[1] = QStringLiteral("400");
    c.testo_1 = QStringLiteral("ALFA");
    c.partenza = ModoPartenza::transito;
    c.marmotta = ModoMarmotta::memorizzato;
    return c;
}

class Modello : public ::testing::Test {
protected:
    Modello()
    {
        archivio.apri(std::filesystem::path(cartella.path().toStdString()) / "database.mdb");
        EXPECT_TRUE(db::crea_schema(archivio));
        EXPECT_TRUE(db::inserisci_seme(archivio));
    }
    Richiesta richiesta(CampiStazione& c, const char* vista = "1000")
    {
        return Richiesta{treno, c, QString::fromLatin1(vista), domande};
    }
    std::int64_t salva(CampiStazione c)
    {
        auto r = richiesta(c);
        const EsitoStazione e = salva_stazione(archivio, r);
        EXPECT_EQ(e.riuscita, Riuscita::memorizzato) << e.messaggio.toStdString();
        return e.id;
    }
    db::Riga stazione(std::int64_t id)
    {
        auto righe = archivio.interroga(QStringLiteral("SELECT * FROM tabella_stazioni WHERE id_oggetto = ?"), {QVariant(qint64(id))});
        EXPECT_TRUE(righe && righe->size() == 1);
        return righe && !righe->empty() ? righe->front() : db::Riga();
    }
    db::Righe binari(std::int64_t id)
    {
        auto righe = archivio.interroga(QStringLiteral("SELECT * FROM tabella_oggetti WHERE numero_oggetto = 201 AND var_1 = ? ORDER BY var_2"),
                                        {QVariant(qint64(id))});
        return righe ? *righe : db::Righe{};
    }
    std::optional<CampiStazione> carica(double p)
    {
        CampiStazione c;
        pulisci_campi(c);
        auto trovata = carica_stazione(archivio, treno, p, c);
        EXPECT_TRUE(trovata);
        if (!trovata || !trovata->has_value()) return std::nullopt;
        return c;
    }

    QTemporaryDir cartella;
    db::Archivio archivio;
    bool risposta_lunga = true;
    bool risposta_sposta = false;
    int domande_sposta = 0;
    Domande domande{[this] { return risposta_lunga; },
                    [this] {
                        ++domande_sposta;
                        return risposta_sposta;
                    }};
};

TEST(Codifiche, PartenzaEMarmottaSiCodificanoESiRileggono)
{
    struct Caso {
        ModoPartenza modo;
        double casella, memorizzato;
    };
    for (const Caso& c : {Caso{ModoPartenza::prima_stazione, 9, 1}, Caso{ModoPartenza::transito, 9, 0}, Caso{ModoPartenza::fermata, 45, 45},
                          Caso{ModoPartenza::asse, 45, 10045}, Caso{ModoPartenza::inizio, 30, 20030}}) {
        EXPECT_EQ(codifica_partenza(c.modo, c.casella), c.memorizzato);
        const auto [modo, casella] = decodifica_partenza(c.memorizzato);
        EXPECT_EQ(modo, c.modo);
        if (c.memorizzato > 1) {
            EXPECT_EQ(casella, c.casella);
        }
    }
    EXPECT_EQ(codifica_partenza(ModoPartenza::nessuno, 5), std::nullopt);
    // The edges of the decoding: 10000 opens from the axis after 0 s, 19999 after 9999 s; 9999 is a stop.
    EXPECT_EQ(decodifica_partenza(10000), std::pair(ModoPartenza::asse, 0.0));
    EXPECT_EQ(decodifica_partenza(20000), std::pair(ModoPartenza::inizio, 0.0));
    EXPECT_EQ(decodifica_partenza(19999), std::pair(ModoPartenza::asse, 9999.0));
    EXPECT_EQ(decodifica_partenza(9999), std::pair(ModoPartenza::fermata, 9999.0));

    EXPECT_EQ(codifica_marmotta(ModoMarmotta::abbinata, 9), 1);
    EXPECT_EQ(codifica_marmotta(ModoMarmotta::memorizzato, 9), 0);
    EXPECT_EQ(codifica_marmotta(ModoMarmotta::asse, 30), 1030);
    EXPECT_EQ(codifica_marmotta(ModoMarmotta::inizio, 30), 2030);
    EXPECT_EQ(decodifica_marmotta(500), std::pair(ModoMarmotta::nessuno, 500.0));
    EXPECT_EQ(decodifica_marmotta(1000), std::pair(ModoMarmotta::asse, 0.0));
    EXPECT_EQ(decodifica_marmotta(2500), std::pair(ModoMarmotta::inizio, 500.0));
}

TEST(Codifiche, PermissivoTabellaEBinariConDati)
{
    EXPECT_EQ(codifica_permissivo(3, 14), 3);
    EXPECT_EQ(codifica_permissivo(15, 12), 12);
    EXPECT_EQ(codifica_permissivo(15, 14), 0);
    EXPECT_EQ(gruppo_tabella(QStringLiteral("6")), std::pair(1, 5));
    EXPECT_EQ(gruppo_tabella(QStringLiteral("12")), std::pair(2, 5));
    EXPECT_EQ(gruppo_tabella(QStringLiteral("13")), std::pair(0, 0));
    EXPECT_EQ(gruppo_tabella(QStringLiteral("-1")), std::pair(0, 0));

    CampiStazione c;
    pulisci_campi(c);
    EXPECT_FALSE(binario_con_dati(c.binari[2], c.scmt));
    c.binari[2].casella(CasellaBinario::itinerario) = QStringLiteral("4");
    EXPECT_TRUE(binario_con_dati(c.binari[2], c.scmt));
    EXPECT_FALSE(binario_con_dati(c.binari[3], c.scmt));
    c.binari[3].scelta(SceltaBinario::tabella) = QStringLiteral("2");
    EXPECT_TRUE(binario_con_dati(c.binari[3], c.scmt));
    c.scmt.infill = true;
    EXPECT_TRUE(binario_con_dati(c.binari[4], c.scmt));
}

TEST_F(Modello, LaStazioneCopreMetaLunghezzaUnaTestaLaLunghezzaIntera)
{
    // An ordinary station at 1000 m, 200 m long.
    CampiStazione ordinaria = nuova("1000");
    ordinaria.var[1] = QStringLiteral("200");
    salva(ordinaria);
    for (double p : {901.0, 1099.0}) EXPECT_TRUE(carica(p)) << p;
    for (double p : {900.0, 1100.0}) EXPECT_FALSE(carica(p)) << p;

    // A terminus head (a name with "testa") at 3000 m, 200 m long, reaches 2801 to 3199.
    CampiStazione testa = nuova("3000");
    testa.var[1] = QStringLiteral("200");
    testa.codice_stazione = QStringLiteral("63");
    testa.nome_tipo = QStringLiteral("Stazione di testa di arrivo 5 binari");
    salva(testa);
    for (double p : {2801.0, 3199.0}) EXPECT_TRUE(carica(p)) << p;
    for (double p : {2800.0, 3200.0}) EXPECT_FALSE(carica(p)) << p;

    // A length of 101 covers below 50.5 m on either side.
    CampiStazione corta = nuova("6000");
    corta.var[1] = QStringLiteral("101");
    salva(corta);
    EXPECT_TRUE(carica(6050));
    EXPECT_FALSE(carica(6051));

    // An ordinary station at 8000 (400 m) and a terminus at 8500 (400 m): at 8250 the first row of the first
    // pass is the ordinary one, so the half reach applies and neither covers; at 8450 the terminus does.
    CampiStazione a = nuova("8000");
    salva(a);
    CampiStazione b = nuova("8500");
    b.codice_stazione = QStringLiteral("63");
    b.nome_tipo = QStringLiteral("Stazione di testa di arrivo 5 binari");
    salva(b);
    EXPECT_FALSE(carica(8250));
    ASSERT_TRUE(carica(8450));
    EXPECT_EQ(carica(8450)->posizione_oggetto, QStringLiteral("8500"));
    // Another train's station covers nothing of this one.
    EXPECT_TRUE(archivio.esegui(QStringLiteral("UPDATE tabella_stazioni SET id_treno = 8 WHERE posizione_oggetto = 6000")));
    EXPECT_FALSE(carica(6000));
}

TEST_F(Modello, UnaStazioneSalvataSiRileggeComeEraNeiCampi)
{
    CampiStazione c = nuova();
    c.partenza = ModoPartenza::inizio;
    c.var[6] = QStringLiteral("30");
    c.marmotta = ModoMarmotta::inizio;
    c.var[7] = QStringLiteral("30");
    c.var[9] = QStringLiteral("12");
    c.binari[2].casella(CasellaBinario::rappel) = QStringLiteral("2");
    c.binari[2].scelta(SceltaBinario::disco_1) = QStringLiteral("4");
    c.binari[2].casella(CasellaBinario::itinerario) = QStringLiteral("7");
    c.binari[2].scelta(SceltaBinario::permissivo) = QStringLiteral("15");
    c.binari[2].scelta(SceltaBinario::v) = QStringLiteral("12");
    c.binari[2].scelta(SceltaBinario::tabella) = QStringLiteral("6");
    const std::int64_t id = salva(c);

    const db::Riga r = stazione(id);
    EXPECT_EQ(r.intero(u"var_6"), 20030);
    EXPECT_EQ(r.intero(u"var_7"), 2030);
    EXPECT_EQ(r.intero(u"Combocodice_21"), 4);
    EXPECT_EQ(r.intero(u"rappel_2"), 2);
    EXPECT_EQ(r.intero(u"option_1"), 1);
    EXPECT_EQ(r.intero(u"option_2"), 0);
    // Only track 2 says something: exactly one track row.
    const db::Righe b = binari(id);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].intero(u"var_2"), 2);
    EXPECT_EQ(b[0].intero(u"id_treno"), treno);
    EXPECT_EQ(b[0].intero(u"posizione_oggetto"), 1000);
    EXPECT_EQ(b[0].intero(u"var_4"), 12);
    EXPECT_EQ(b[0].intero(u"var_5"), 7);
    EXPECT_EQ(b[0].intero(u"var_9"), 6);
    EXPECT_EQ(b[0].intero(u"var_14"), 1);
    EXPECT_EQ(b[0].intero(u"var_15"), 5);
    EXPECT_EQ(b[0].testo(u"testo_2"), QStringLiteral("0"));

    const auto letta = carica(1000);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->id_oggetto, QString::number(id));
    EXPECT_EQ(letta->partenza, ModoPartenza::inizio);
    EXPECT_EQ(letta->var[6], QStringLiteral("30"));
    EXPECT_EQ(letta->marmotta, ModoMarmotta::inizio);
    EXPECT_EQ(letta->var[7], QStringLiteral("30"));
    EXPECT_EQ(letta->var[9], QStringLiteral("12"));
    EXPECT_EQ(letta->var[17], QStringLiteral("4"));
    EXPECT_EQ(letta->codice_stazione, QStringLiteral("61"));
    EXPECT_EQ(letta->testo_1, QStringLiteral("ALFA"));
    EXPECT_TRUE(letta->opzioni[1] && letta->opzioni[4] && letta->opzioni[6] && !letta->opzioni[2]);
    const PannelloBinario& due = letta->binari[2];
    EXPECT_EQ(due.scelta(SceltaBinario::disco_1), QStringLiteral("4"));
    EXPECT_EQ(due.casella(CasellaBinario::rappel), QStringLiteral("2"));
    EXPECT_EQ(due.casella(CasellaBinario::itinerario), QStringLiteral("7"));
    EXPECT_EQ(due.scelta(SceltaBinario::permissivo), QStringLiteral("15"));
    EXPECT_EQ(due.scelta(SceltaBinario::v), QStringLiteral("12"));
    EXPECT_EQ(due.scelta(SceltaBinario::tabella), QStringLiteral("6"));
    EXPECT_EQ(letta->binari[1].scelta(SceltaBinario::disco_1), QStringLiteral("2"));
}

TEST_F(Modello, SenzaOpzioneDiPartenzaSiMemorizzaUnValoreDefinito)
{
    CampiStazione c = nuova();
    c.partenza = ModoPartenza::nessuno;
    c.marmotta = ModoMarmotta::nessuno;
    const std::int64_t id = salva(c);
    EXPECT_FALSE(stazione(id)[u"var_6"].isNull());
    EXPECT_EQ(stazione(id).intero(u"var_6"), 0);
    EXPECT_EQ(stazione(id).intero(u"var_7"), 0);
    const auto letta = carica(1000);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->partenza, ModoPartenza::transito);
    EXPECT_EQ(letta->marmotta, ModoMarmotta::memorizzato);

    // A change without a choice keeps the stored value; an older row with an empty column gets 0.
    ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE tabella_stazioni SET var_6 = 45, var_7 = NULL")));
    CampiStazione m = *letta;
    m.partenza = ModoPartenza::nessuno;
    m.marmotta = ModoMarmotta::nessuno;
    auto r = richiesta(m);
    EXPECT_EQ(modifica_stazione(archivio, r, QStringLiteral("1000")).riuscita, Riuscita::memorizzato);
    EXPECT_EQ(stazione(id).intero(u"var_6"), 45);
    EXPECT_FALSE(stazione(id)[u"var_7"].isNull());
}

TEST_F(Modello, TracceSegnaliETipiMancantiSiLeggonoComeNessunaScelta)
{
    const std::int64_t id = salva(nuova());
    ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE tabella_stazioni SET Combocodicestazione = 999, Combocodice_11 = 77")));
    auto aggiungi = [this, id](int t, int var_4, const char* testo_3) {
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2, "
                                                   "var_3, var_4, var_9, testo_1, testo_2, testo_3) VALUES (?, 201, 1000, ?, ?, 9, ?, 55, '1', '0', ?)"),
                                    {QVariant(qint64(treno)), QVariant(qint64(id)), t, var_4, QString::fromLatin1(testo_3)}));
    };
    aggiungi(1, 0, "150");
    aggiungi(3, 3, "0");
    aggiungi(4, 99, "");
    aggiungi(6, 3, "");  // no such track: read by nobody

    CampiStazione c;
    pulisci_campi(c);
    c.binari[5].casella(CasellaBinario::numero) = QStringLiteral("keep");
    ASSERT_TRUE(carica_stazione(archivio, treno, 1000, c)->has_value());
    EXPECT_EQ(c.codice_stazione, nessuna_chiave);
    EXPECT_EQ(c.var[17], nessuna_chiave);
    EXPECT_EQ(c.nome_tipo, QString());
    EXPECT_EQ(c.binari[1].scelta(SceltaBinario::disco_1), nessuna_chiave);
    // var_4 0: "No Permissivo" and "Assente"; 3: permissive 3 with "Assente"; a key without a row: neither.
    EXPECT_EQ(c.binari[1].scelta(SceltaBinario::permissivo), QStringLiteral("15"));
    EXPECT_EQ(c.binari[1].scelta(SceltaBinario::v), QStringLiteral("14"));
    EXPECT_EQ(c.binari[3].scelta(SceltaBinario::permissivo), QStringLiteral("3"));
    EXPECT_EQ(c.binari[3].scelta(SceltaBinario::v), QStringLiteral("14"));
    EXPECT_EQ(c.binari[4].scelta(SceltaBinario::permissivo), nessuna_chiave);
    EXPECT_EQ(c.binari[4].scelta(SceltaBinario::v), nessuna_chiave);
    EXPECT_EQ(c.binari[1].scelta(SceltaBinario::tabella), nessuna_chiave);
    EXPECT_EQ(c.binari[1].casella(CasellaBinario::numero), QStringLiteral("9"));
    // The SCMT settings come from track 1's row only; a track without a row keeps what it showed.
    EXPECT_TRUE(c.scmt.non_attrezzata);
    EXPECT_TRUE(c.scmt.approccio);
    EXPECT_EQ(c.scmt.distanza, QStringLiteral("150"));
    EXPECT_EQ(c.binari[5].casella(CasellaBinario::numero), QStringLiteral("keep"));
}

TEST(Controlli, OgniCampoErratoHaLaSuaRigaNellOrdineDeiControlli)
{
    struct Caso {
        std::function<void(CampiStazione&)> imposta;
        const char* righe;  // the lines expected, without CR LF; "" when everything passes
        bool risposta_lunga = true;
    };
    auto var = [](int n, const char* t) { return [n, t](CampiStazione& c) { c.var[static_cast<std::size_t>(n)] = QString::fromUtf8(t); }; };
    const Caso casi[] = {
        {var(1, ""), "- lunghezza stazione (valore minimo 100 metri)"},
        {var(1, "100"), ""},
        {var(1, "1000"), ""},
        {var(1, "1001"), "- lunghezza stazione ", false},
        {var(1, "1001"), "", true},
        {[](CampiStazione& c) { c.var[1] = "599"; c.var[3] = "1"; },
         "- tabelle (non sono ammesse per stazioni con lunghezza inferiore a 600 metri)"},
        {[](CampiStazione& c) { c.var[1] = "600"; c.var[3] = "1"; }, ""},
        {[](CampiStazione& c) { c.var[1] = "600"; c.var[3] = "2"; }, "- tabelle (valori ammessi 0,1)"},
        {var(9, "255"), ""},
        {var(9, "256"), "- Tempo causale min (valori ammessi da 0 a 255....)"},
        {var(11, "23"), ""},
        {var(11, "24"), "- ore (valore max 23)"},
        {var(16, "8"), ""},
        {var(16, "9"), "- lato apertura porte (valori ammessi da 0 a 8)"},
        {[](CampiStazione& c) { c.codice_stazione = nessuna_chiave; }, "- tipo di stazione"},
        {[](CampiStazione& c) { c.posizione_oggetto.clear(); }, "- posizione oggetto"},
        {[](CampiStazione& c) { c.partenza = ModoPartenza::fermata; c.var[6] = "2"; }, "- sosta in stazione (inserire un valore maggiore di 2 secondi)"},
        {[](CampiStazione& c) { c.partenza = ModoPartenza::fermata; c.var[6] = "2000"; }, ""},
        {[](CampiStazione& c) { c.partenza = ModoPartenza::fermata; c.var[6] = "2001"; }, "- sosta in stazione (massima sosta 2000 secondi)"},
        {[](CampiStazione& c) { c.partenza = ModoPartenza::transito; c.var[6] = "99999"; }, ""},
        {[](CampiStazione& c) { c.partenza = ModoPartenza::inizio; c.var[6] = "980"; }, ""},
        {[](CampiStazione& c) { c.partenza = ModoPartenza::inizio; c.var[6] = "981"; },
         "- ritardo apertura segnale (massimo 980s con attivazione all'inizio della stazione)"},
        {[](CampiStazione& c) { c.partenza = ModoPartenza::asse; c.var[6] = "401"; },
         "- ritardo apertura segnale (massimo 400s con attivazione al centro della stazione)"},
        {[](CampiStazione& c) { c.marmotta = ModoMarmotta::asse; c.var[7] = "400"; }, ""},
        {[](CampiStazione& c) { c.marmotta = ModoMarmotta::inizio; c.var[7] = "981"; },
         "- ritardo apertura marmotta (massimo 980s con attivazione all'inizio della stazione)"},
        {[](CampiStazione& c) { c.scmt.approccio = true; c.scmt.distanza = "10"; }, ""},
        {[](CampiStazione& c) { c.scmt.approccio = true; c.scmt.distanza = "201"; },
         "- Approccio a velocità ridotta  (valori ammessi da 10 a 200 metri)"},
        {[](CampiStazione& c) { c.scmt.approccio = true; c.scmt.distanza = ""; },
         "- Approccio a velocità ridotta  (valori ammessi da 10 a 200 metri)"},
        {[](CampiStazione& c) { c.scmt.distanza = "1"; }, ""},
        {[](CampiStazione& c) { c.binari[5].casella(CasellaBinario::rappel) = "4"; }, "- rappel binario 5  (valori ammessi 0,1,2,3)"},
        {[](CampiStazione& c) { c.binari[1].casella(CasellaBinario::itinerario) = "abc"; }, ""},
        {[](CampiStazione& c) { c.nome_tipo = "STAZIONE DI TESTA DI ARRIVO"; }, "- stazione di testa arrivo troppo vicina all'inizio del percorso"},
        // Values the compiled record cannot hold: a fraction, a negative where a byte holds the value.
        {var(9, "-3"), "- tempo causale min: il valore deve essere un numero intero non negativo"},
        {var(11, "-1"), ""},
        {var(12, "5,5"), "- minuti: il valore deve essere un numero intero"},
        {[](CampiStazione& c) { c.binari[2].casella(CasellaBinario::numero) = "-4"; },
         "- numero segnale binario 2: il valore deve essere un numero intero non negativo"},
        {[](CampiStazione& c) { c.partenza = ModoPartenza::fermata; c.var[6] = "45,5"; },
         "- sosta o ritardo apertura segnale: il valore deve essere un numero intero non negativo"},
        // Several fields: several lines in the order of the checks.
        {[](CampiStazione& c) { c.var[2] = "2"; c.var[1] = "50"; c.binari[1].casella(CasellaBinario::triangolo) = "3"; },
         "- lunghezza stazione (valore minimo 100 metri)|- percorso in stazione (valori ammessi 0,1)|"
         "- triangolo per deviata binario 1  (valori ammessi 0,1,2)"},
    };
    for (const Caso& caso : casi) {
        CampiStazione c = nuova();
        caso.imposta(c);
        normalizza_valori(c);
        int domande = 0;
        const QString righe = controlla_dati(c, QStringLiteral("200"), [&] {
            ++domande;
            return caso.risposta_lunga;
        });
        QString attese = QString::fromUtf8(caso.righe);
        if (!attese.isEmpty()) attese = attese.replace(QLatin1Char('|'), a_capo) + a_capo;
        EXPECT_EQ(righe, attese) << caso.righe;
        EXPECT_EQ(domande, base::numero_da_casella(c.var[1]) > 1000 ? 1 : 0) << caso.righe;
    }
}

TEST_F(Modello, SalvaModificaCopiaEliminaConIBinariDellaStazione)
{
    // A station at 1000 whose panel says nothing has no track rows; the same position again is refused.
    const std::int64_t id = salva(nuova());
    EXPECT_TRUE(binari(id).empty());
    CampiStazione doppia = nuova();
    auto rd = richiesta(doppia);
    const EsitoStazione rifiutata = salva_stazione(archivio, rd);
    EXPECT_EQ(rifiutata.riuscita, Riuscita::rifiutato);
    EXPECT_EQ(rifiutata.messaggio, testo_posizione_rifiutata);
    // 50 m further it is accepted, although the two overlap; another train's station at 1000 does not count.
    salva(nuova("1050"));
    ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE tabella_stazioni SET id_treno = 8 WHERE posizione_oggetto = 1050")));

    // A change writes all five track rows, with the station's key, position and SCMT settings.
    CampiStazione c = *carica(1000);
    c.scmt.infill = true;
    c.testo_1 = QStringLiteral("BETA");
    auto r = richiesta(c, "1020");  // the view in the station's own cell: no question
    ASSERT_EQ(modifica_stazione(archivio, r, QStringLiteral("1000")).riuscita, Riuscita::memorizzato);
    EXPECT_EQ(domande_sposta, 0);
    db::Righe b = binari(id);
    ASSERT_EQ(b.size(), 5u);
    for (int t = 1; t <= 5; ++t) {
        EXPECT_EQ(b[t - 1].intero(u"var_2"), t);
        EXPECT_EQ(b[t - 1].testo(u"testo_2"), QStringLiteral("1"));
        EXPECT_EQ(b[t - 1].intero(u"posizione_oggetto"), 1000);
    }
    EXPECT_EQ(stazione(id).testo(u"testo_1"), QStringLiteral("BETA"));

    // With the view 200 m inside, the change asks; No keeps the position, Yes moves the station and its tracks.
    auto r2 = richiesta(c, "1230");
    ASSERT_EQ(modifica_stazione(archivio, r2, QStringLiteral("1000")).riuscita, Riuscita::memorizzato);
    EXPECT_EQ(domande_sposta, 1);
    EXPECT_EQ(stazione(id).intero(u"posizione_oggetto"), 1000);
    risposta_sposta = true;
    auto r3 = richiesta(c, "1230");
    ASSERT_EQ(modifica_stazione(archivio, r3, QStringLiteral("1000")).riuscita, Riuscita::memorizzato);
    EXPECT_EQ(c.posizione_oggetto, QStringLiteral("1200"));
    EXPECT_EQ(stazione(id).intero(u"posizione_oggetto"), 1200);
    EXPECT_EQ(binari(id).size(), 5u);
    EXPECT_EQ(binari(id)[4].intero(u"posizione_oggetto"), 1200);

    // A move after Yes onto another station of the train is refused and writes nothing.
    salva(nuova("2000"));
    CampiStazione spostata = *carica(1200);
    auto r4 = richiesta(spostata, "2010");
    const EsitoStazione sovrapposta = modifica_stazione(archivio, r4, QStringLiteral("1200"));
    EXPECT_EQ(sovrapposta.riuscita, Riuscita::rifiutato);
    EXPECT_EQ(spostata.posizione_oggetto, QStringLiteral("1200")) << "a refused move leaves the field as it was";
    EXPECT_EQ(stazione(id).intero(u"posizione_oggetto"), 1200);
    // Yes with the view at 75 m puts the station at 0.
    auto r5 = richiesta(spostata, "75");
    ASSERT_EQ(modifica_stazione(archivio, r5, QStringLiteral("1200")).riuscita, Riuscita::memorizzato);
    EXPECT_EQ(stazione(id).intero(u"posizione_oggetto"), 0);

    // A copy at 3234 lands at 3200 with its own track rows pointing to the copy; the fields keep the source.
    CampiStazione sorgente = *carica(0);
    sorgente.partenza = ModoPartenza::asse;
    sorgente.var[6] = QStringLiteral("30");
    auto rc = richiesta(sorgente, "0");
    const EsitoStazione copia = copia_stazione(archivio, rc, QStringLiteral("3234"));
    ASSERT_EQ(copia.riuscita, Riuscita::memorizzato) << copia.messaggio.toStdString();
    EXPECT_NE(copia.id, id);
    EXPECT_EQ(copia.posizione, 3200);
    EXPECT_EQ(sorgente.id_oggetto, QString::number(id));
    EXPECT_EQ(stazione(copia.id).intero(u"var_6"), 10030);
    EXPECT_EQ(stazione(id).intero(u"var_6"), 0);
    b = binari(copia.id);
    ASSERT_EQ(b.size(), 5u);  // infill is ticked: every track has data
    for (const db::Riga& riga : b) {
        EXPECT_EQ(riga.intero(u"posizione_oggetto"), 3200);
        EXPECT_EQ(riga.intero(u"var_1"), copia.id);
    }
    EXPECT_EQ(binari(id).size(), 5u);
    // Copying onto the cell of another station of the train is refused.
    auto rr = richiesta(sorgente, "0");
    EXPECT_EQ(copia_stazione(archivio, rr, QStringLiteral("2020")).riuscita, Riuscita::rifiutato);

    // Delete removes the station and only this train's track rows that point to it.
    ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, var_1, var_2) VALUES (8, 201, ?, 1)"),
                                {QVariant(qint64(id))}));
    ASSERT_EQ(elimina_stazione(archivio, treno, id).riuscita, Riuscita::memorizzato);
    EXPECT_EQ(binari(id).size(), 1u);
    EXPECT_EQ(binari(copia.id).size(), 5u);
    // The station is gone: a change or a second delete of it writes nothing and says so.
    EXPECT_EQ(elimina_stazione(archivio, treno, id).riuscita, Riuscita::riga_mancante);
    auto rm = richiesta(sorgente, "0");
    const EsitoStazione mancante = modifica_stazione(archivio, rm, QStringLiteral("0"));
    EXPECT_EQ(mancante.riuscita, Riuscita::riga_mancante);
    EXPECT_EQ(mancante.messaggio, editors::testo_riga_mancante);
    EXPECT_EQ(binari(id).size(), 1u);
}

TEST_F(Modello, CampiErratiNonScrivonoNulla)
{
    CampiStazione c = nuova();
    c.var[1] = QStringLiteral("abc");
    auto r = richiesta(c);
    const EsitoStazione e = salva_stazione(archivio, r);
    EXPECT_EQ(e.riuscita, Riuscita::campi_errati);
    EXPECT_EQ(e.messaggio, QStringLiteral("Inserire correttamente i seguenti dati:\r\n- lunghezza stazione (valore minimo 100 metri)\r\n"));
    EXPECT_EQ(c.var[1], QStringLiteral("0"));  // normalised where the author sees it
    auto righe = archivio.interroga(QStringLiteral("SELECT count(*) AS n FROM tabella_stazioni"));
    EXPECT_EQ(righe->front().intero(u"n"), 0);
}

// With no train current a station is neither saved, changed nor copied: a row of train 0 belongs to no train.
TEST_F(Modello, NessunaStazioneSiMemorizzaSenzaTreno)
{
    const std::int64_t id = salva(nuova());
    CampiStazione c = *carica(1000);
    c.var[1] = QStringLiteral("500");
    const std::function<EsitoStazione(Richiesta&)> comandi[] = {
        [&](Richiesta& r) { return salva_stazione(archivio, r); },
        [&](Richiesta& r) { return modifica_stazione(archivio, r, QStringLiteral("1000")); },
        [&](Richiesta& r) { return copia_stazione(archivio, r, QStringLiteral("3000")); },
    };
    for (const auto& comando : comandi) {
        CampiStazione campi = c;
        Richiesta r{0, campi, QStringLiteral("1000"), domande};
        const EsitoStazione e = comando(r);
        EXPECT_EQ(e.riuscita, Riuscita::rifiutato);
        EXPECT_EQ(e.messaggio, base::StatoLavoro::testo_nessun_treno());
    }
    auto righe = archivio.interroga(QStringLiteral("SELECT (SELECT count(*) FROM tabella_stazioni WHERE id_treno = 0) + "
                                                   "(SELECT count(*) FROM tabella_oggetti WHERE id_treno = 0) AS n, "
                                                   "(SELECT var_1 FROM tabella_stazioni WHERE id_oggetto = ?) AS lunghezza"),
                                    {QVariant(qint64(id))});
    ASSERT_TRUE(righe);
    EXPECT_EQ(righe->front().intero(u"n"), 0);
    EXPECT_EQ(righe->front().intero(u"lunghezza"), 400);
}

TEST_F(Modello, ICatalogoDeiTipiSecondoLeTreScelte)
{
    std::array<bool, 8> o{};
    o[1] = o[4] = o[6] = true;
    auto tipi = tipi_stazione(archivio, o);
    ASSERT_TRUE(tipi);
    ASSERT_FALSE(tipi->empty());
    for (const TipoStazione& t : *tipi) EXPECT_EQ(t.codice_schema % 2, 0) << t.nome.toStdString();
    EXPECT_EQ(tipi->front().id, QStringLiteral("59"));
    // A halt lists by kind and building only, whatever the points option shows.
    o = {};
    o[2] = o[5] = o[7] = true;
    tipi = tipi_stazione(archivio, o);
    ASSERT_TRUE(tipi);
    for (const TipoStazione& t : *tipi) EXPECT_TRUE(t.nome.startsWith(QLatin1String("Fermata"))) << t.nome.toStdString();
    auto tipo = tipo_stazione(archivio, QStringLiteral("94"));
    ASSERT_TRUE(tipo && *tipo);
    EXPECT_EQ((*tipo)->binari, 2);
    EXPECT_TRUE((*tipo)->binario_unico);
    EXPECT_EQ((*tipo)->codice_schema, 91);
}

}  // namespace
