// Traction, towed stock, the hundred settings fields and the scenario chaining: rows to lines, lines to the scenario record.
#include "../sezioni_b/banco.h"

#include "scenario/lettura/compilatore.h"
#include "scenario/sezioni/sezioni_treno.h"

#include <cstring>

namespace scenario::test {
namespace {

// A train row, then its towed rows (riga, nome, massa).
struct Rimorchiato {
    int riga;
    const char* nome;
    const char* massa;
};

void treno(Banco& banco, const char* mezzo, std::initializer_list<Rimorchiato> rimorchiati = {})
{
    ASSERT_TRUE(banco.archivio.esegui(QStringLiteral("INSERT INTO Treno (idtreno, n_treno, mezzo_di_trazione) VALUES (1, '1', ?)"),
                                      {QString::fromUtf8(mezzo)}));
    for (const Rimorchiato& r : rimorchiati)
        ASSERT_TRUE(banco.archivio.esegui(
            QStringLiteral("INSERT INTO mezzi_rimorchiati (id_treno, riga_mezzo_rimorchiato, nome_rotabile, massa, massa_frenata, "
                           "lunghezza, velocita, rango, parametro_freno, dischi_ceppi, viaggiatori, numero_rotabili, "
                           "numero_freno_escluso) VALUES (1, ?, ?, ?, '35', '20', 120, 'A', 100, 'D', '0', 5, 1)"),
            {r.riga, QString::fromUtf8(r.nome), QString::fromUtf8(r.massa)}));
}

TEST(SezioniRotabili, IlNomeDelMezzoDiTrazione)
{
    const struct {
        const char* mezzo;
        std::initializer_list<Rimorchiato> rimorchiati;
        const char* riga;
    } casi[] = {
        {"E444", {}, "mezzo di trazione,  E444"},
        {"TAF", {}, "mezzo di trazione,  taf (Ale+R+R+Ale)"},
        {"TAF", {{2, "Secondo", "40"}, {1, "Primo", "40"}}, "mezzo di trazione,  taf Primo"},
        {"642", {}, "mezzo di trazione,  642 (Ale+R+R+Ale)"},
        {"taf", {{1, "Primo", "40"}}, "mezzo di trazione,  taf"},
    };
    for (const auto& caso : casi) {
        Banco banco;
        treno(banco, caso.mezzo, caso.rimorchiati);
        EXPECT_EQ(banco.scrivi(scrivi_mezzo_di_trazione), QStringList({QString::fromUtf8(caso.riga), QString()})) << caso.riga;
    }
    Banco senza_treno;
    EXPECT_TRUE(senza_treno.scrivi(scrivi_mezzo_di_trazione).isEmpty());
}

TEST(SezioniRotabili, RigheInOrdineSenzaLeVuoteELettePerNome)
{
    Banco banco;
    treno(banco, "E444", {{3, "Terzo", "40"}, {2, "Vuoto", "0"}, {1, "Primo", "40"}});
    const QStringList righe = banco.scrivi(scrivi_rotabili_rimorchiati);
    EXPECT_EQ(righe, QStringList({QStringLiteral("rotabili rimorchiati,   Primo,40,35,20, 120,A,100, D,0,5, 1"),
                                  QStringLiteral("rotabili rimorchiati,   Terzo,40,35,20, 120,A,100, D,0,5, 1"), QString()}));
    ASSERT_EQ(banco.compila(banco.scrivi(scrivi_mezzo_di_trazione) + righe), QString());
    const DatiScenario& d = banco.compilazione.modello.dati_scenario;
    const RotabileRimorchiato& r = d.rotabili_rimorchiati[0];
    const QStringList campi = {r.nome_rotabile, r.massa,     r.massa_frenata, r.lunghezza,       r.velocita, r.rango,
                               r.parametro_freno, r.dischi_ceppi, r.viaggiatori,  r.numero_rotabili, r.numero_freno_escluso};
    EXPECT_EQ(campi, QStringList({"Primo", "40", "35", "20", "120", "A", "100", "D", "0", "5", "1"}));
    EXPECT_EQ(d.rotabili_rimorchiati[1].nome_rotabile, u"Terzo");
    EXPECT_TRUE(d.rotabili_rimorchiati[2].nome_rotabile.isEmpty());
    // The built record carries the name, and "444" makes the class 3000.
    const auto scenario = decodifica_scenario(Cartelle::leggi(banco.compilazione.cartelle.destinazione() + QStringLiteral("L_1.si3")));
    EXPECT_EQ(scenario.dati.nome_mezzo_trazione, u"E444");
    EXPECT_EQ(scenario.dati.rotabili_rimorchiati[1].nome_rotabile, u"Terzo");
    EXPECT_EQ(scenario.dati.classe_trazione, 3000);
}

TEST(SezioniRotabili, QuintoTipoRifiutato)
{
    Banco banco;
    const QString riga = QStringLiteral("rotabili rimorchiati,   X,40,35,20, 120,A,100, D,0,5, 1");
    EXPECT_EQ(banco.compila({riga, riga, riga, riga}), QString());
    EXPECT_EQ(banco.compila({riga, riga, riga, riga, riga}), QStringLiteral("Raggiunto il numero massimo di tipi di rotabile rimorchiato"));
}

TEST(SezioniRotabili, UnTestoConLaVirgolaNonVieneScritto)
{
    Banco banco;
    treno(banco, "E444, doppia", {{1, "Primo", "40,5"}});
    EXPECT_TRUE(banco.scrivi(scrivi_mezzo_di_trazione).isEmpty());
    EXPECT_TRUE(banco.errore.contains(u"E444, doppia")) << banco.errore.toStdString();
    EXPECT_TRUE(banco.scrivi(scrivi_rotabili_rimorchiati).isEmpty());
    EXPECT_TRUE(banco.errore.contains(u"40,5")) << banco.errore.toStdString();

    // The export refuses the change with the message: the author's change is undone.
    banco.stato.da = QStringLiteral("L");
    Compilatore compilatore(banco.archivio, banco.stato, banco.compilazione.cartelle.programma().toStdString(),
                            banco.compilazione.modello);
    const base::EsitoCompilazione esito = compilatore.crea_treno_txt();
    EXPECT_EQ(esito.tipo, base::TipoEsitoCompilazione::errore_contenuto);
    EXPECT_EQ(esito.messaggio,
              QStringLiteral("Il nome del mezzo di trazione non può contenere la virgola: \"E444, doppia\". Correggere il testo."));
}

// A tab or a line break stored in a text (by an older editor, by hand) would stand inside the item as it is: the
// export refuses the line, naming the text, as it refuses a comma.
TEST(SezioniRotabili, UnTestoConUnCarattereDiControlloNonVieneScritto)
{
    struct Caso {
        const char* mezzo;
        const char* rotabile;
        const char* errore;
    };
    const Caso casi[] = {
        {"E444\tdoppia", "Primo", "Il nome del mezzo di trazione non può contenere caratteri di controllo: \"E444\tdoppia\". Correggere il testo."},
        {"E444", "Pri\r\nmo", "non può contenere caratteri di controllo: \"Pri\r\nmo\". Correggere il testo."},
    };
    for (const Caso& c : casi) {
        Banco banco;
        treno(banco, c.mezzo, {{1, c.rotabile, "40"}});
        const bool mezzo_errato = QString::fromUtf8(c.mezzo).contains(QLatin1Char('\t'));
        EXPECT_EQ(banco.scrivi(scrivi_mezzo_di_trazione).isEmpty(), mezzo_errato) << c.mezzo;
        if (!mezzo_errato) { EXPECT_TRUE(banco.scrivi(scrivi_rotabili_rimorchiati).isEmpty()) << c.rotabile; }
        EXPECT_TRUE(banco.errore.endsWith(QString::fromUtf8(c.errore))) << banco.errore.toStdString();
    }
}

// One row of impostazioni whose field k of group N holds 100 + 20 × (N - 1) + k (k = 1 .. 20):
// a hundred values, each of which fits a byte.
void impostazioni(Banco& banco, const char* scenario = "", std::initializer_list<std::pair<const char*, QVariant>> altri = {})
{
    static const char lettere[] = "abcdefghilmnopqrstuv";
    QString nomi = QStringLiteral("id_treno, scenario");
    QString segni = QStringLiteral("1, ?");
    db::Parametri valori{QString::fromUtf8(scenario)};
    for (int n = 1; n <= 5; ++n)
        for (int k = 1; k <= 20; ++k) {
            const QString campo = QLatin1Char(lettere[k - 1]) + QString::number(n);
            QVariant valore = 100 + 20 * (n - 1) + k;
            for (const auto& [nome, v] : altri)
                if (campo == QLatin1String(nome))
                    valore = v;
            nomi += QStringLiteral(", ") + campo;
            segni += QStringLiteral(", ?");
            valori.push_back(valore);
        }
    const auto esito = banco.archivio.esegui(QStringLiteral("INSERT INTO impostazioni (%1) VALUES (%2)").arg(nomi, segni), valori);
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
}

TEST(SezioniImpostazioni, CinqueRigheDiVentiValori)
{
    Banco banco;
    impostazioni(banco, "", {{"n1", QStringLiteral("8,5")}, {"d1", 8.25}});
    const ScrittoreSezione scrittori[] = {scrivi_impostazioni_varie_1, scrivi_impostazioni_varie_2, scrivi_impostazioni_varie_3,
                                          scrivi_impostazioni_varie_4, scrivi_impostazioni_varie_5};
    EXPECT_EQ(banco.scrivi(scrittori[0]),
              QStringList({QStringLiteral("impostazioni varie 1,   101,102,103,8.25,105,106,107,108,109,110,111,8.5,113,114,115,116,117,118,119,120"),
                           QString()}));
    EXPECT_EQ(banco.scrivi(scrittori[4]).front(),
              QStringLiteral("impostazioni varie 5,   181,182,183,184,185,186,187,188,189,190,191,192,193,194,195,196,197,198,199,200"));
    Banco vuoto;
    for (ScrittoreSezione s : scrittori)
        EXPECT_TRUE(vuoto.scrivi(s).isEmpty());
    EXPECT_TRUE(vuoto.scrivi(scrivi_carica_scenario).isEmpty());
}

TEST(SezioniImpostazioni, OgniCampoNelSuoMembro)
{
    Banco banco;
    impostazioni(banco, "", {{"u2", -1}, {"n1", QStringLiteral("8,5")}, {"a1", QStringLiteral("1,5")}, {"c1", 11}});
    QStringList righe;
    for (ScrittoreSezione s : {scrivi_impostazioni_varie_1, scrivi_impostazioni_varie_2, scrivi_impostazioni_varie_3,
                               scrivi_impostazioni_varie_4, scrivi_impostazioni_varie_5})
        righe += banco.scrivi(s);
    // The reader alone: the compile driver sets element 57 itself afterwards.
    ASSERT_EQ(banco.compilazione.leggi(linea_10000, righe), QString());
    const DatiScenario& d = banco.compilazione.modello.dati_scenario;
    const ImpostazioniScenario& s = d.impostazioni_scenario;
    const struct {
        const char* campo;
        double letto;
        double atteso;
    } casi[] = {
        {"a1 (1,5 written 1.5, into a byte half to even)", static_cast<double>(d.tipo_servizio), 2},
        {"b1", static_cast<double>(d.viaggiatori_treno), 102},
        {"c1", static_cast<double>(d.ore_inizio), 11},
        {"f1", static_cast<double>(d.sabbia_secondi), 106},
        {"l1", static_cast<double>(d.condotta_principale), 110},
        {"m1", static_cast<double>(s.prova_freno_partenza), 111},
        {"n1 (8,5 written 8.5)", s.velocita_iniziale, 8.5},
        {"s1", static_cast<double>(s.rubinetto_intercettazione), 117},
        {"v1", s.pressione_condotta_generale, 120},
        {"a2", s.pressione_riferimento_freno, 121},
        {"e2", static_cast<double>(s.batterie_bipolare), 125},
        {"u2", static_cast<double>(s.posizione_invertitore), -1},
        {"v2", s.posizione_ic, 140},
        {"d3", static_cast<double>(s.chiave_rs), 144},
        {"f3", static_cast<double>(s.rs_lunghezza_massima_sezione), 146},
        {"o3", static_cast<double>(d.taglio_locomotiva), 153},
        {"p3", s.altre_impostazioni[0], 154},
        {"v3", s.altre_impostazioni[6], 160},
        {"a4", s.altre_impostazioni[7], 161},
        {"s4", s.altre_impostazioni[23], 177},
        {"t4", static_cast<double>(s.interruttore_motoventilatori), 178},
        {"v4", static_cast<double>(s.interruttore_compressore_2), 180},
        {"d5", s.altre_impostazioni[27], 184},
        {"e5", s.altre_impostazioni[50], 185},
        {"n5", s.altre_impostazioni[57], 192},
        {"v5", s.altre_impostazioni[65], 200},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(caso.letto, caso.atteso) << caso.campo;
    for (int i = 28; i <= 49; ++i)
        EXPECT_EQ(s.altre_impostazioni[static_cast<std::size_t>(i)], 0) << i;
    for (int i = 66; i <= 250; ++i)
        EXPECT_EQ(s.altre_impostazioni[static_cast<std::size_t>(i)], 0) << i;
}

TEST(SezioniImpostazioni, CaricaECambioScenario)
{
    Banco banco;
    impostazioni(banco, "Roma_Napoli_2");
    banco.riga(120, 1000, {{"var_1", 1}});
    const QStringList carica = banco.scrivi(scrivi_carica_scenario);
    const QStringList cambio = banco.scrivi(scrivi_cambio_scenario);
    EXPECT_EQ(carica, QStringList({QStringLiteral("carica scenario, Roma_Napoli_2"), QString()}));
    EXPECT_EQ(cambio, QStringList({QStringLiteral("cambio scenario,     1000,1"), QString()}));
    ASSERT_EQ(banco.compila(QStringList{QStringLiteral("mezzo di trazione,  E444")} + carica + cambio), QString());
    EXPECT_TRUE(valori_uguali(banco.trova(21, 106), 1, 0, 0, 0, 0));
    const auto scenario = decodifica_scenario(Cartelle::leggi(banco.compilazione.cartelle.destinazione() + QStringLiteral("L_1.si3")));
    EXPECT_EQ(scenario.dati.testi_cartelli[299], u"Roma_Napoli_2");
    EXPECT_EQ(scenario.dati.classe_trazione, 4000);  // a scenario change gives 4000 whatever the unit

    Banco senza_nome;
    impostazioni(senza_nome);
    EXPECT_EQ(senza_nome.scrivi(scrivi_carica_scenario), QStringList({QString()}));
    EXPECT_EQ(senza_nome.compila({QStringLiteral("cambio scenario,    16900,0")}), QString());
    EXPECT_EQ(senza_nome.compila({QStringLiteral("cambio scenario,    16901,0")}),
              QStringLiteral("Posizione per cambia scenario oltre la fine del percorso"));
    LetturaDiretta lettura;
    Banco::riempi(lettura.modello, 21);
    EXPECT_EQ(lettura.leggi(ramo_cambio_scenario, QStringLiteral("cambio scenario,     1000,1")),
              QStringLiteral("Non si può memorizzare il cambio scenario. Troppi oggetti alla posizione 1000"));
    EXPECT_EQ(lettura.modello.cambio_scenario_presente, 0);
}

TEST(SezioniImpostazioni, PuntoVirgolaSoloLaPrima)
{
    for (const auto& [prima, dopo] : {std::pair{"8,5", "8.5"}, {"1,2,3", "1.2,3"}, {"12", "12"}}) {
        QString t = QString::fromLatin1(prima);
        EXPECT_EQ(punto_virgola(t), QString::fromLatin1(dopo));
        EXPECT_EQ(t, QString::fromLatin1(dopo));
    }
    Banco banco;
    impostazioni(banco, "", {{"c2", QStringLiteral("1,2,3")}});
    EXPECT_TRUE(banco.scrivi(scrivi_impostazioni_varie_2).isEmpty());
    EXPECT_TRUE(banco.errore.contains(u"\"1,2,3\"")) << banco.errore.toStdString();
}

// The settings record of the built scenario file, member by member in file order: each
// member names the field it comes from ("" for the members no line fills).
TEST(SezioniImpostazioni, IlRecordDelFileCompilatoCampoPerCampo)
{
    static const char lettere[] = "abcdefghilmnopqrstuv";
    // The value impostazioni() puts into a field.
    auto valore = [](QStringView campo) {
        return 101 + 20 * (campo.at(1).digitValue() - 1) + static_cast<int>(std::strchr(lettere, campo.at(0).toLatin1()) - lettere);
    };
    Banco banco;
    impostazioni(banco);
    QStringList righe;
    for (ScrittoreSezione s : {scrivi_impostazioni_varie_1, scrivi_impostazioni_varie_2, scrivi_impostazioni_varie_3,
                               scrivi_impostazioni_varie_4, scrivi_impostazioni_varie_5})
        righe += banco.scrivi(s);
    ASSERT_EQ(banco.compila(righe), QString());

    const QByteArray file = Cartelle::leggi(banco.compilazione.cartelle.destinazione() + QStringLiteral("L_1.si3"));
    const auto scenario = decodifica_scenario(file);
    ASSERT_TRUE(scenario.completo);
    const DatiScenario& d = scenario.dati;
    EXPECT_EQ(d.tipo_servizio, valore(u"a1"));
    EXPECT_EQ(d.ore_inizio, valore(u"c1"));
    EXPECT_EQ(d.minuti_inizio, valore(u"d1"));
    EXPECT_EQ(d.secondi_inizio, valore(u"e1"));
    EXPECT_EQ(d.sabbia_secondi, valore(u"f1"));
    EXPECT_EQ(d.taglio_locomotiva, valore(u"o3"));
    const DatiScenario& m = banco.compilazione.modello.dati_scenario;
    EXPECT_EQ((std::array{m.viaggiatori_treno, m.tipo_porte, m.ritardo_porte_1, m.ritardo_porte_2, m.condotta_principale}),
              (std::array<std::uint8_t, 5>{101 + 1, 101 + 6, 101 + 7, 101 + 8, 101 + 9}));

    // The record ends 251 doubles and the hundred texts before the end of the file.
    qsizetype testi = 0;
    for (const QString& t : d.testi_scenario)
        testi += 2 + base::codifica_1252(t).size();
    Decodifica r(file.mid(file.size() - testi - 251 * 8 - 187));
    enum Forma : std::uint8_t { B, L, D };
    const struct {
        Forma forma;
        const char* campo;
    } membri[] = {
        {B, "m1"}, {D, "n1"}, {D, "o1"}, {B, "e2"}, {B, ""}, {B, ""}, {B, ""}, {B, ""}, {B, ""}, {B, ""}, {B, "f2"}, {B, "g2"},
        {B, "p1"}, {D, "q1"}, {D, "t1"}, {D, "u1"}, {D, "r1"}, {D, "v1"}, {D, "a2"}, {D, "c2"}, {D, "d2"}, {D, "b2"}, {B, "h2"},
        {B, "i2"}, {B, "l2"}, {B, "t4"}, {B, "i3"}, {B, "g3"}, {B, "u4"}, {B, "v4"}, {B, ""}, {B, "h3"}, {B, "m2"}, {B, "n2"},
        {B, "o2"}, {B, "p2"}, {B, "q2"}, {B, "r2"}, {B, "s2"}, {D, "a3"}, {D, "t2"}, {L, "u2"}, {D, "v2"}, {D, "b3"}, {B, "c3"},
        {L, "d3"}, {B, "e3"}, {L, "f3"}, {D, "l3"}, {D, "m3"}, {D, "n3"}, {B, "s1"},
    };
    for (const auto& membro : membri) {
        const double letto = membro.forma == B ? r.u8() : membro.forma == L ? r.i32() : r.f64();
        const QString campo = QString::fromLatin1(membro.campo);
        EXPECT_EQ(letto, campo.isEmpty() ? 0 : valore(campo)) << membro.campo;
    }
    const char* altre[] = {"p3", "q3", "r3", "s3", "t3", "u3", "v3", "a4", "b4", "c4", "d4", "e4", "f4", "g4", "h4", "i4",
                           "l4", "m4", "n4", "o4", "p4", "q4", "r4", "s4", "a5", "b5", "c5", "d5"};
    const char* altre_50[] = {"e5", "f5", "g5", "h5", "i5", "l5", "m5", "n5", "o5", "p5", "q5", "r5", "s5", "t5", "u5", "v5"};
    for (int i = 0; i < 251; ++i) {
        const double letto = r.f64();
        double atteso = 0;
        if (i < 28)
            atteso = valore(QString::fromLatin1(altre[i]));
        else if (i >= 50 && i <= 65)
            atteso = i == 57 ? 1 : valore(QString::fromLatin1(altre_50[i - 50]));  // the compile sets element 57 itself
        EXPECT_EQ(letto, atteso) << "altre_impostazioni " << i;
    }
    EXPECT_FALSE(r.fuori());
}

}  // namespace
}  // namespace scenario::test
