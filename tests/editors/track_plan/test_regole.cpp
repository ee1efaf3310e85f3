// The track plan rules over a database: rounding, the stored rows of each kind, the field checks, the overlap tests, copy and the missing row.
#include "db/schema.h"
#include "editors/track_plan/archivio_planimetria.h"
#include "editors/frame/riga_letta.h"
#include "editors/track_plan/azioni.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace editors::planimetria;

// Texts in failures as the author reads them.
inline void PrintTo(const QString& testo, std::ostream* os) { *os << '"' << testo.toStdString() << '"'; }

namespace {

constexpr int lunghezza_linea = 10000;
const QString curva_rifiutata = QStringLiteral("La posizione della curva non può essere accettata !");
const QString esse_rifiutata = QStringLiteral("La posizione della curva ad esse non può essere accettata !");
const QString bivio_rifiutato = QStringLiteral("La posizione del bivio non può essere accettata !");
const QString binari_rifiutato = QStringLiteral("Il punto di variazione del numero di binari non può essere accettato !");
const QString accettato;  // no message: the row is stored

// The boxes of an element: the position box, var_1.., and for a curve its keyword.
CampiElemento campi(const char* posizione, std::initializer_list<const char*> var, const char* parola = "")
{
    CampiElemento c;
    c.posizione_oggetto = QString::fromLatin1(posizione);
    std::size_t i = 0;
    for (const char* v : var) c.var[i++] = QString::fromUtf8(v);
    c.parola_curva = QString::fromLatin1(parola);
    return c;
}

// A stored row as a test writes it: kind, start, end, occupied stretch and route.
struct Memorizzata {
    const char* parola;
    int inizio, fine, inizio_utile, fine_utile;
    int corretto_tracciato = 0;
};

class Regole : public ::testing::Test {
protected:
    Regole()
    {
        archivio.apri(std::filesystem::path(cartella.path().toStdString()) / "database.mdb");
        for (const auto& t : db::tabelle_schema())
            if (QLatin1String(t.nome) == u"planimetria") archivio.esegui(db::testo_crea_tabella(t));
    }
    void memorizza(const Memorizzata& m, std::int64_t linea = 1)
    {
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO planimetria (id_linea, parola_chiave, posizione_inizio, posizione_fine, "
                                                   "inizio_utile, fine_utile, corretto_tracciato) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                    {QVariant(static_cast<qint64>(linea)), QString::fromLatin1(m.parola), m.inizio, m.fine,
                                     m.inizio_utile, m.fine_utile, m.corretto_tracciato}));
    }
    Richiesta richiesta(Elemento e, CampiElemento c, const char* vista = nullptr)
    {
        Richiesta r{e, 1, lunghezza_linea, std::move(c), {}, std::nullopt};
        r.posizione_vista = vista ? QString::fromLatin1(vista) : r.campi.posizione_oggetto;
        return r;
    }
    // The message of a save; empty when the row was stored.
    QString salva(Elemento e, CampiElemento c, const char* vista = nullptr)
    {
        Richiesta r = richiesta(e, std::move(c), vista);
        return salva_elemento(archivio, r).messaggio;
    }
    // Every row of the table as "parola|inizio|fine|inizio_utile|fine_utile|own columns", by key.
    QStringList righe(const char* colonne = "")
    {
        QStringList testi;
        auto r = archivio.interroga(QStringLiteral("SELECT parola_chiave, posizione_inizio, posizione_fine, inizio_utile, fine_utile") +
                                    QString::fromLatin1(colonne) + QStringLiteral(" FROM planimetria ORDER BY id_planimetria"));
        EXPECT_TRUE(r.riuscito()) << r.messaggio().toStdString();
        for (const auto& riga : *r) {
            QStringList v;
            for (int i = 0; i < riga.conta(); ++i) v << db::testo_valore(riga.valore(i));
            testi << v.join(QLatin1Char('|'));
        }
        return testi;
    }

    QTemporaryDir cartella;
    db::Archivio archivio;
};

}  // namespace

TEST(Arrotondamenti, OgniEditorIlSuoEQuelloDellaCopia)
{
    struct Caso {
        Elemento elemento;
        const char* vista;
        int inizio;
    };
    const Caso casi[] = {
        {Elemento::curva, "1249", 1200}, {Elemento::curva, "1250", 1250}, {Elemento::curva, "", 0},
        {Elemento::esse, "1249", 1200},  {Elemento::esse, "12a", 0},      {Elemento::bivio, "1042", 1000},
        {Elemento::bivio, "1043", 1050}, {Elemento::bivio, "993", 1000},  {Elemento::bivio, "992", 950},
        {Elemento::bivio, "0", 0},       {Elemento::binari, "2969", 2950}, {Elemento::binari, "2970", 3000},
        {Elemento::binari, "3019", 3000}, {Elemento::binari, "3020", 3050}, {Elemento::binari, "0", 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(arrotonda_posizione_oggetto(c.elemento, QString::fromLatin1(c.vista)), c.inizio) << c.vista;
    // The copy: the nearest multiple of 50, an exact half to the even one.
    for (auto [risposta, inizio] : {std::pair{1510.0, 1500}, {1525.0, 1500}, {1526.0, 1550}, {1575.0, 1600}, {75.0, 100},
                                    {125.0, 100}, {25.0, 0}})
        EXPECT_EQ(arrotonda_copia(risposta), inizio) << risposta;
    // The walk's target after a save at 1200 (3000 for the track-count point).
    EXPECT_EQ(obiettivo_dopo_salvataggio(Elemento::curva, 1200), 1208);
    EXPECT_EQ(obiettivo_dopo_salvataggio(Elemento::esse, 1200), 1208);
    EXPECT_EQ(obiettivo_dopo_salvataggio(Elemento::bivio, 1200), 1201);
    EXPECT_EQ(obiettivo_dopo_salvataggio(Elemento::binari, 3000), 2978);
}

TEST_F(Regole, RigheMemorizzateDiOgniTipo)
{
    struct Caso {
        Elemento elemento;
        CampiElemento campi;
        const char* vista;
        const char* colonne;
        const char* riga;
    };
    const Caso casi[] = {
        {Elemento::curva, campi("1000", {"300"}, "curvad4"), nullptr, ", lunghezza", "curvad4|1000|1300|1001|1299|300"},
        // A start off the grid (a row not written by the editor) is stored rounded down.
        {Elemento::curva, campi("1230", {"300"}, "curvas8"), nullptr, ", lunghezza", "curvas8|1200|1500|1201|1499|300"},
        {Elemento::esse, campi("1000", {"1", "0"}), nullptr, ", direzione, tipo", "esse|1000|1050|1001|1049|1|0"},
        {Elemento::esse, campi("1000", {"0", "1"}), nullptr, ", direzione, tipo", "esse|1000|1100|1001|1099|0|1"},
        // An empty type becomes "0": a tight S-curve of 50 m.
        {Elemento::esse, campi("1000", {"", ""}), nullptr, ", direzione, tipo", "esse|1000|1050|1001|1049|0|0"},
        {Elemento::bivio, campi("1000", {"0", "1", "0", "1", "30"}), nullptr, ", calcio, destra, corretto_tracciato, velocita, distanza_palone_unico",
         "bivio|1000|1100|1001|1099|0|1|0|1|30"},
        {Elemento::bivio, campi("1000", {"0", "0", "0", "0", "13"}), nullptr, ", velocita", "bivio|1000|1050|1001|1049|0"},
        {Elemento::bivio, campi("1000", {"1", "0", "0", "2", "13"}), nullptr, ", calcio", "bivio|1000|1000|851|999|1"},
        {Elemento::bivio, campi("1000", {"1", "0", "1", "2", "13"}), nullptr, ", corretto_tracciato", "bivio|1000|1000|1000|1000|1"},
        // Empty speed and distance: "0" and "13".
        {Elemento::bivio, campi("1000", {"0", "0", "0", "", ""}), nullptr, ", velocita, distanza_palone_unico", "bivio|1000|1050|1001|1049|0|13"},
        {Elemento::binari, campi("3000", {"1", "0", "0"}), "3000", ", numero_binari, velocita, corretto_tracciato", "binari|3000|3000|2951|2999|1|0|0"},
        {Elemento::binari, campi("3000", {"2", "1", "0"}), "3000", ", numero_binari", "binari|3000|3100|3001|3099|2"},
        {Elemento::binari, campi("3000", {"2", "1", "1"}), "3000", ", corretto_tracciato", "binari|3000|3000|3000|3000|1"},
        // Double track, speed and route left empty: diverging at 30 km/h, 50 m after the point.
        {Elemento::binari, campi("3000", {"2", "", ""}), "3000", ", velocita, corretto_tracciato", "binari|3000|3050|3001|3049|0|0"},
        // The point goes where the view is, rounded.
        {Elemento::binari, campi("3000", {"2", "0", "1"}), "3019", ", numero_binari", "binari|3000|3000|3000|3000|2"},
    };
    for (const Caso& c : casi) {
        archivio.esegui(QStringLiteral("DELETE FROM planimetria"));
        EXPECT_EQ(salva(c.elemento, c.campi, c.vista), accettato) << c.riga;
        EXPECT_EQ(righe(c.colonne), QStringList{QLatin1String(c.riga)});
    }
}

TEST_F(Regole, IlSalvataggioRiscriveLeCaselle)
{
    Richiesta r = richiesta(Elemento::curva, campi("1230", {""}, "curvas1"));
    EXPECT_EQ(salva_elemento(archivio, r).riuscita, Riuscita::campi_errati);
    EXPECT_EQ(r.campi.var[0], QStringLiteral("0")) << "a length that is no number becomes 0";
    r.campi.var[0] = QStringLiteral("300");
    const EsitoAzione e = salva_elemento(archivio, r);
    EXPECT_EQ(e.riuscita, Riuscita::memorizzato);
    EXPECT_EQ(e.inizio, 1200);
    EXPECT_GT(e.id, 0);
    EXPECT_EQ(r.campi.posizione_oggetto, QStringLiteral("1200")) << "the author sees the rounded start";
    Richiesta b = richiesta(Elemento::bivio, campi("1000", {"a", "", "x", "", "abc"}));
    salva_elemento(archivio, b);
    EXPECT_EQ(b.campi.var, (std::array<QString, 5>{"0", "0", "0", "0", "13"}));
}

TEST_F(Regole, CampiErratiInUnSoloMessaggio)
{
    struct Caso {
        Elemento elemento;
        CampiElemento campi;
        QStringList righe;  // empty: the checks pass
    };
    const QString lunghezza = QStringLiteral("- lunghezza (il valore deve essere multiplo di 50)");
    const QString velocita_bivio = QStringLiteral("- velocità deviata (valori: 0=30 km/h; 1=60 km/h; 2=100 km/h)");
    const QString numero_binari = QStringLiteral("- numero binari (valori: 1=binario unico; 2=doppio binario)");
    const QString vietate = QStringLiteral("- le posizioni da 50 a 200 non sono ammesse, inserire 0 oppure valori maggiori di 200");
    const Caso casi[] = {
        {Elemento::curva, campi("", {"0"}),
         {"- posizione curva", lunghezza, "- tipo di curva (scegliere un tipo di curva)"}},
        {Elemento::curva, campi("1000", {""}, "curvas1"), {lunghezza}},
        {Elemento::curva, campi("1000", {"75"}, "curvas1"), {lunghezza}},
        {Elemento::curva, campi("1000", {"50"}, "curvas1"), {}},
        {Elemento::curva, campi("1000", {"99999999999950"}, "curvas1"), {"- lunghezza (il valore massimo è 1000000000)"}},
        {Elemento::esse, campi("", {"5", "0"}),
         {"- posizione curva", "- direzione (valori: 0=destra sinistra; 1=sinistra destra)"}},
        {Elemento::esse, campi("1000", {"0", "2"}), {"- tipo di curva ad esse (valori: 0=curva stretta; 1=curva ampia)"}},
        {Elemento::bivio, campi("", {"5", "0", "0", "0", "13"}),
         {"- posizione bivio", "- punta/calcio (valori: 0=punta; 1=calcio)"}},
        {Elemento::bivio, campi("1000", {"0", "2", "3", "0", "13"}),
         {"- sinistra/destra (valori: 0=sinistra; 1=destra)", "- deviata/corretto tracciato (valori: 0=deviata; 1=corretto tracciato)"}},
        {Elemento::bivio, campi("1000", {"0", "0", "0", "01", "13"}), {velocita_bivio}},
        {Elemento::bivio, campi("1000", {"0", "0", "0", "-1", "13"}), {velocita_bivio}},
        {Elemento::bivio, campi("1000", {"0", "0", "0", "3", "13"}), {velocita_bivio}},
        // A 0/1 box takes nothing else: -1 on the route is refused, as 2 is, where it once passed as diverging.
        {Elemento::bivio, campi("1000", {"0", "0", "-1", "0", "13"}), {"- deviata/corretto tracciato (valori: 0=deviata; 1=corretto tracciato)"}},
        {Elemento::esse, campi("1000", {"-5", "0"}), {"- direzione (valori: 0=destra sinistra; 1=sinistra destra)"}},
        {Elemento::binari, campi("100", {"2", "0", "0"}), {vietate}},
        {Elemento::binari, campi("150", {"3", "0", "0"}), {numero_binari}},
        {Elemento::binari, campi("3000", {"", "", ""}), {numero_binari}},
        {Elemento::binari, campi("", {"1", "0", "0"}), {"- posizione passaggio binario unico/doppio binario"}},
        {Elemento::binari, campi("3000", {"1", "2", "0"}), {"- velocità deviata (valori: 0=30 km/h; 1=60 km/h o 100 km/h)"}},
        {Elemento::binari, campi("0", {"1", "0", "0"}), {}},
        {Elemento::binari, campi("250", {"1", "0", "0"}), {}},
    };
    for (const Caso& c : casi) {
        archivio.esegui(QStringLiteral("DELETE FROM planimetria"));
        QString atteso;
        if (!c.righe.isEmpty()) atteso = QStringLiteral("Inserire correttamente i seguenti dati:\r\n") + c.righe.join(QStringLiteral("\r\n")) +
                                         QStringLiteral("\r\n");
        EXPECT_EQ(salva(c.elemento, c.campi), atteso) << c.righe.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(righe().size(), c.righe.isEmpty() ? 1 : 0);
    }
}

TEST_F(Regole, ProveDiSovrapposizioneNelloroOrdine)
{
    struct Caso {
        std::vector<Memorizzata> memorizzate;
        Elemento elemento;
        CampiElemento campi;
        QString messaggio;
    };
    const Memorizzata curva_1000_1300{"curvas1", 1000, 1300, 1001, 1299};
    const Memorizzata esse_1000_1050{"esse", 1000, 1050, 1001, 1049};
    const Caso casi[] = {
        // Curves: touching passes, overlapping, around and inside are refused.
        {{curva_1000_1300}, Elemento::curva, campi("1300", {"300"}, "curvas1"), accettato},
        {{curva_1000_1300}, Elemento::curva, campi("700", {"300"}, "curvas1"), accettato},
        {{curva_1000_1300}, Elemento::curva, campi("1250", {"300"}, "curvas1"), curva_rifiutata},
        {{curva_1000_1300}, Elemento::curva, campi("950", {"400"}, "curvas1"), curva_rifiutata},
        {{curva_1000_1300}, Elemento::curva, campi("1050", {"100"}, "curvas1"), curva_rifiutata},
        {{esse_1000_1050}, Elemento::curva, campi("1000", {"100"}, "curvas1"), curva_rifiutata},
        {{esse_1000_1050}, Elemento::curva, campi("950", {"50"}, "curvas1"), accettato},
        {{{"bivio", 1000, 1000, 1000, 1000, 1}}, Elemento::curva, campi("1000", {"100"}, "curvas1"), accettato},
        {{{"bivio", 1000, 1000, 1000, 1000, 1}}, Elemento::curva, campi("950", {"50"}, "curvas1"), accettato},
        {{{"bivio", 1000, 1000, 1000, 1000, 1}}, Elemento::curva, campi("950", {"100"}, "curvas1"), curva_rifiutata},
        // The junction test: the very same stretch refuses only a diverging junction.
        {{{"bivio", 1000, 1050, 1000, 1050, 0}}, Elemento::curva, campi("1000", {"50"}, "curvas1"), curva_rifiutata},
        {{{"bivio", 1000, 1050, 1000, 1050, 1}}, Elemento::curva, campi("1000", {"50"}, "curvas1"), accettato},
        {{{"binari", 1100, 1100, 1100, 1100, 1}}, Elemento::curva, campi("1000", {"300"}, "curvas1"), accettato},
        // Curves of another line never conflict.
        {{}, Elemento::curva, campi("1000", {"300"}, "curvas1"), accettato},
        // S-curves.
        {{esse_1000_1050}, Elemento::esse, campi("1050", {"0", "0"}), accettato},
        {{esse_1000_1050}, Elemento::esse, campi("950", {"0", "0"}), accettato},
        {{{"curvad2", 900, 1200, 901, 1199}}, Elemento::esse, campi("1000", {"0", "1"}), esse_rifiutata},
        {{{"bivio", 1000, 1050, 1001, 1049, 1}}, Elemento::esse, campi("1000", {"0", "0"}), esse_rifiutata},
        {{{"binari", 1000, 1050, 1001, 1049}}, Elemento::esse, campi("1000", {"0", "0"}), accettato},
        // Junctions.
        {{{"bivio", 1000, 1050, 1001, 1049}}, Elemento::bivio, campi("1050", {"0", "0", "0", "0", "13"}), accettato},
        {{{"bivio", 1000, 1050, 1001, 1049}}, Elemento::bivio, campi("1000", {"0", "0", "0", "0", "13"}), bivio_rifiutato},
        {{{"bivio", 1050, 1050, 1050, 1050, 1}}, Elemento::bivio, campi("1000", {"0", "0", "0", "0", "13"}), bivio_rifiutato},
        {{{"bivio", 900, 950, 901, 949}}, Elemento::bivio, campi("1000", {"1", "0", "0", "2", "13"}), accettato},
        {{{"bivio", 900, 1050, 901, 1049}}, Elemento::bivio, campi("1000", {"1", "0", "0", "2", "13"}), bivio_rifiutato},
        {{{"bivio", 950, 1050, 951, 1049}}, Elemento::bivio, campi("1000", {"0", "0", "1", "0", "13"}), bivio_rifiutato},
        {{{"bivio", 950, 1000, 951, 999}}, Elemento::bivio, campi("1000", {"0", "0", "1", "0", "13"}), accettato},
        {{{"curvas1", 900, 1200, 901, 1199}}, Elemento::bivio, campi("1000", {"0", "0", "1", "0", "13"}), bivio_rifiutato},
        {{{"curvas1", 1000, 1300, 1001, 1299}}, Elemento::bivio, campi("1000", {"0", "0", "1", "0", "13"}), accettato},
        {{{"curvas1", 700, 1000, 701, 999}}, Elemento::bivio, campi("1000", {"0", "0", "1", "0", "13"}), accettato},
        {{{"curvas1", 1050, 1300, 1051, 1299}}, Elemento::bivio, campi("1000", {"0", "0", "0", "0", "13"}), accettato},
        {{{"curvas1", 1050, 1300, 1051, 1299}}, Elemento::bivio, campi("1000", {"0", "0", "0", "1", "13"}), bivio_rifiutato},
        // A trailing junction's curve tests cover the transition before it.
        {{{"esse", 850, 900, 851, 899}}, Elemento::bivio, campi("1000", {"1", "0", "0", "2", "13"}), bivio_rifiutato},
        {{{"binari", 1000, 1000, 1000, 1000, 1}}, Elemento::bivio, campi("1000", {"0", "0", "0", "0", "13"}), accettato},
        // Track-count points: 1550 m apart is refused, 1600 m passes; both spellings of the kind count.
        {{{"binari", 3000, 3000, 3000, 3000, 1}}, Elemento::binari, campi("1450", {"2", "0", "1"}), binari_rifiutato},
        {{{"binari", 3000, 3000, 3000, 3000, 1}}, Elemento::binari, campi("4550", {"2", "0", "1"}), binari_rifiutato},
        {{{"binari", 3000, 3000, 3000, 3000, 1}}, Elemento::binari, campi("1400", {"2", "0", "1"}), accettato},
        {{{"binari", 3000, 3000, 3000, 3000, 1}}, Elemento::binari, campi("4600", {"2", "0", "1"}), accettato},
        {{{"binario", 3000, 3000, 3000, 3000, 1}}, Elemento::binari, campi("4550", {"2", "0", "1"}), binari_rifiutato},
        {{{"curvas1", 2900, 3100, 2901, 3099}}, Elemento::binari, campi("3000", {"2", "0", "1"}), binari_rifiutato},
        {{{"curvas1", 2700, 3000, 2701, 2999}}, Elemento::binari, campi("3000", {"2", "0", "1"}), accettato},
        {{{"curvas1", 3000, 3300, 3001, 3299}}, Elemento::binari, campi("3000", {"2", "0", "1"}), accettato},
        {{{"esse", 2950, 3000, 2951, 2999}}, Elemento::binari, campi("3000", {"1", "0", "0"}), binari_rifiutato},
        {{{"bivio", 3000, 3100, 3001, 3099}}, Elemento::binari, campi("3000", {"2", "1", "0"}), accettato},
    };
    for (const Caso& c : casi) {
        archivio.esegui(QStringLiteral("DELETE FROM planimetria"));
        // The same row on another line first: the tests look only at the current line.
        memorizza({"curvas1", 0, 10000, 1, 9999}, 2);
        for (const auto& m : c.memorizzate) memorizza(m);
        const int prima = static_cast<int>(righe().size());
        const QString messaggio = salva(c.elemento, c.campi);
        EXPECT_EQ(messaggio, c.messaggio) << c.campi.posizione_oggetto.toStdString() << " " << righe().join(' ').toStdString();
        EXPECT_EQ(righe().size(), prima + (c.messaggio.isEmpty() ? 1 : 0));
    }
}

TEST_F(Regole, ModificaSenzaSpostareEVicinoRifiutato)
{
    Richiesta a = richiesta(Elemento::curva, campi("1000", {"300"}, "curvas1"));
    const std::int64_t id = salva_elemento(archivio, a).id;
    Richiesta b = richiesta(Elemento::curva, campi("2000", {"300"}, "curvas1"));
    salva_elemento(archivio, b);
    // Unmoved, another class: passes the tests against itself.
    Richiesta m = richiesta(Elemento::curva, campi("1000", {"300"}, "curvad3"));
    EXPECT_EQ(salva_elemento(archivio, m, id).riuscita, Riuscita::memorizzato);
    // Moved onto the neighbour: refused, the row as it was.
    Richiesta s = richiesta(Elemento::curva, campi("1800", {"300"}, "curvad3"));
    EXPECT_EQ(salva_elemento(archivio, s, id).messaggio, curva_rifiutata);
    EXPECT_EQ(righe(), (QStringList{"curvad3|1000|1300|1001|1299", "curvas1|2000|2300|2001|2299"}));
    // A track-count point modified in place passes the 1550 m test against itself.
    Richiesta p = richiesta(Elemento::binari, campi("5000", {"2", "0", "1"}));
    const std::int64_t punto = salva_elemento(archivio, p).id;
    Richiesta q = richiesta(Elemento::binari, campi("5000", {"1", "0", "1"}));
    EXPECT_EQ(salva_elemento(archivio, q, punto).riuscita, Riuscita::memorizzato);
}

TEST_F(Regole, RigaNonPiuPresente)
{
    Richiesta a = richiesta(Elemento::esse, campi("1000", {"0", "0"}));
    const std::int64_t id = salva_elemento(archivio, a).id;
    EXPECT_EQ(elimina(archivio, id).riuscita, Riuscita::memorizzato);
    EXPECT_TRUE(righe().isEmpty());
    // The undo took the row away: modify and delete say so and write nothing.
    Richiesta m = richiesta(Elemento::esse, campi("1000", {"1", "0"}));
    const EsitoAzione modifica = salva_elemento(archivio, m, id);
    EXPECT_EQ(modifica.riuscita, Riuscita::riga_mancante);
    EXPECT_EQ(modifica.messaggio, editors::testo_riga_mancante);
    EXPECT_EQ(elimina(archivio, id).riuscita, Riuscita::riga_mancante);
    EXPECT_TRUE(righe().isEmpty());
}

TEST_F(Regole, FuoriDallaLineaRifiutato)
{
    const QString fuori = QStringLiteral("La posizione deve essere compresa tra 0 e la lunghezza della linea (10000 metri) !");
    EXPECT_EQ(salva(Elemento::curva, campi("10050", {"300"}, "curvas1")), fuori);
    EXPECT_EQ(salva(Elemento::esse, campi("10000", {"0", "0"})), accettato) << "the end of the line itself is on it";
    // A junction rounded up past the end of the line.
    Richiesta r = richiesta(Elemento::bivio, campi("9995", {"0", "0", "1", "0", "13"}));
    r.lunghezza_linea = 9995;
    EXPECT_EQ(salva_elemento(archivio, r).messaggio,
              QStringLiteral("La posizione deve essere compresa tra 0 e la lunghezza della linea (9995 metri) !"));
    Richiesta c = richiesta(Elemento::curva, campi("1000", {"300"}, "curvas1"));
    EXPECT_EQ(copia_elemento(archivio, c, QStringLiteral("-100")).riuscita, Riuscita::fuori_linea);
    EXPECT_EQ(copia_elemento(archivio, c, QStringLiteral("10100")).riuscita, Riuscita::fuori_linea);
    EXPECT_EQ(copia_elemento(archivio, c, QStringLiteral("1E+300")).riuscita, Riuscita::fuori_linea);
    EXPECT_EQ(righe().size(), 1);
}

TEST_F(Regole, CopiaDaCaselle)
{
    Richiesta sorgente = richiesta(Elemento::curva, campi("1000", {"300"}, "curvas1"));
    salva_elemento(archivio, sorgente);
    struct Caso {
        const char* risposta;
        Riuscita riuscita;
        const char* riga;  // the new row, when one is added
    };
    const Caso casi[] = {
        {"", Riuscita::non_numerico, nullptr},
        {"abc", Riuscita::non_numerico, nullptr},
        {"1250", Riuscita::rifiutato, nullptr},
        {"1000", Riuscita::rifiutato, nullptr},
        {"1300", Riuscita::memorizzato, "curvas1|1300|1600|1301|1599"},
        {" 2010 ", Riuscita::memorizzato, "curvas1|2000|2300|2001|2299"},
        {"3.000", Riuscita::memorizzato, "curvas1|3000|3300|3001|3299"},  // three thousand, as the number test reads it
        {"1.5.0", Riuscita::non_numerico, nullptr},
    };
    for (const Caso& c : casi) {
        Richiesta r = richiesta(Elemento::curva, campi("1000", {"300"}, "curvas1"));
        const int prima = static_cast<int>(righe().size());
        const EsitoAzione e = copia_elemento(archivio, r, QString::fromLatin1(c.risposta));
        EXPECT_EQ(e.riuscita, c.riuscita) << c.risposta;
        if (c.riuscita == Riuscita::rifiutato) {
            EXPECT_EQ(e.messaggio, curva_rifiutata);
        }
        if (c.riuscita == Riuscita::non_numerico) {
            EXPECT_EQ(e.messaggio, QStringLiteral("Inserire un valore numerico"));
        }
        if (c.riga) {
            EXPECT_EQ(righe().back(), QLatin1String(c.riga));
        } else {
            EXPECT_EQ(righe().size(), prima);
        }
        EXPECT_EQ(r.campi.posizione_oggetto, QStringLiteral("1000")) << "the copy leaves the position box alone";
    }
    EXPECT_EQ(righe().front(), QStringLiteral("curvas1|1000|1300|1001|1299")) << "the source row is never changed";

    // Copies of the other kinds, with edited boxes.
    struct Altro {
        Elemento elemento;
        CampiElemento campi;
        const char* risposta;
        const char* riga;
    };
    const Altro altri[] = {
        {Elemento::esse, campi("1000", {"1", "0"}), "4510", "esse|4500|4550|4501|4549"},
        {Elemento::bivio, campi("1000", {"1", "0", "0", "1", "13"}), "3010", "bivio|3000|3000|2901|2999"},
        {Elemento::binari, campi("7000", {"2", "0", "0"}), "5000", "binari|5000|5050|5001|5049"},
    };
    for (const Altro& a : altri) {
        Richiesta r = richiesta(a.elemento, a.campi);
        EXPECT_EQ(copia_elemento(archivio, r, QString::fromLatin1(a.risposta)).riuscita, Riuscita::memorizzato) << a.riga;
        EXPECT_EQ(righe().back(), QLatin1String(a.riga));
    }
    // A curve saved later right after the copied S-curve is accepted.
    EXPECT_EQ(salva(Elemento::curva, campi("4550", {"100"}, "curvas2")), accettato);
    // A track-count copy 1550 m from its source is refused, 1600 m passes; at 100 the forbidden positions.
    Richiesta t = richiesta(Elemento::binari, campi("5000", {"2", "0", "0"}));
    EXPECT_EQ(copia_elemento(archivio, t, QStringLiteral("6550")).messaggio, binari_rifiutato);
    EXPECT_EQ(copia_elemento(archivio, t, QStringLiteral("6600")).riuscita, Riuscita::memorizzato);
    EXPECT_EQ(copia_elemento(archivio, t, QStringLiteral("100")).messaggio,
              QStringLiteral("Inserire correttamente i seguenti dati:\r\n"
                             "- le posizioni da 50 a 200 non sono ammesse, inserire 0 oppure valori maggiori di 200\r\n"));
    // A copy's field checks reset the boxes as a save does.
    Richiesta v = richiesta(Elemento::curva, campi("1000", {"75"}, "curvas1"));
    EXPECT_EQ(copia_elemento(archivio, v, QStringLiteral("8000")).riuscita, Riuscita::campi_errati);
}

TEST_F(Regole, ElementoAllaPosizioneEGriglia)
{
    memorizza({"curvas1", 1000, 1300, 1001, 1299});
    memorizza({"curvad2", 2000, 2100, 2001, 2099});
    memorizza({"esse", 1000, 1050, 1001, 1049});
    memorizza({"bivio", 1000, 1000, 1000, 1000, 1});
    memorizza({"binari", 3000, 3000, 3000, 3000, 1});
    memorizza({"binario", 5000, 5000, 5000, 5000, 1});
    struct Caso {
        Elemento elemento;
        double posizione;
        int inizio;  // -1: nothing there
    };
    const Caso casi[] = {
        {Elemento::curva, 999, -1},  {Elemento::curva, 1000, 1000}, {Elemento::curva, 1299, 1000}, {Elemento::curva, 1300, -1},
        {Elemento::esse, 1049, 1000}, {Elemento::esse, 1050, -1},   {Elemento::bivio, 1024, 1000}, {Elemento::bivio, 1025, -1},
        {Elemento::bivio, 976, 1000}, {Elemento::bivio, 975, -1},   {Elemento::binari, 3000, 3000}, {Elemento::binari, 3001, -1},
        {Elemento::binari, 5000, 5000},
    };
    for (const Caso& c : casi) {
        auto r = elemento_alla_posizione(archivio, c.elemento, 1, c.posizione);
        ASSERT_TRUE(r.riuscito());
        EXPECT_EQ(r->has_value() ? static_cast<int>((*r)->intero(u"posizione_inizio")) : -1, c.inizio) << c.posizione;
    }
    auto griglia = righe_griglia(archivio, Elemento::curva, 1);
    ASSERT_TRUE(griglia.riuscito());
    ASSERT_EQ(griglia->size(), 2u) << "curves to the left and to the right together, no other kind";
    EXPECT_EQ((*griglia)[1].intero(u"posizione_inizio"), 2000);
    EXPECT_EQ(righe_griglia(archivio, Elemento::binari, 1)->size(), 2u);
}
