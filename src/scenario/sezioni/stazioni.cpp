// The "stazione" section: station rows into lines, and each line into a station record, its mark and its distance boards.
#include "scenario/sezioni/sezioni_treno.h"

#include "base/numeri.h"
#include "scenario/sezioni/voci_riga.h"

#include <cmath>
#include <limits>
#include <span>

namespace scenario {

using namespace sezioni_b;

namespace {

// Types are told apart by ranges of their numbers.
struct Intervallo {
    std::uint8_t da;
    std::uint8_t a;
};

constexpr Intervallo tipi_senza_scambi[] = {{23, 28}, {91, 128}};
constexpr Intervallo tipi_gruppo_1[] = {{1, 8}, {11, 12}};
constexpr Intervallo tipi_gruppo_2[] = {{41, 48}, {51, 54}};
constexpr Intervallo tipi_gruppo_3[] = {{71, 76}, {91, 92}};
constexpr Intervallo tipi_gruppo_4[] = {{81, 86}, {101, 102}};
constexpr Intervallo tipi_senza_segno[] = {{25, 28}, {121, 128}};
constexpr Intervallo tipi_25_26[] = {{25, 26}};
constexpr Intervallo tipi_testa_1[] = {{7, 8}, {47, 48}};
constexpr Intervallo tipi_testa_2[] = {{5, 6}, {45, 46}, {61, 62}};
constexpr Intervallo tipi_scambi_bassi[] = {{1, 8}, {11, 12}, {41, 48}, {51, 54}};
constexpr Intervallo tipi_3_4[] = {{3, 4}, {43, 44}};
constexpr Intervallo tipi_fabbricati[] = {
    {2, 2},   {4, 4},   {6, 6},   {8, 8},   {12, 12}, {22, 22}, {24, 24}, {26, 26}, {28, 28}, {42, 42}, {44, 44},
    {46, 46}, {48, 48}, {52, 52}, {54, 54}, {62, 62}, {72, 72}, {74, 74}, {76, 76}, {82, 82}, {84, 84}, {86, 86},
    {92, 92}, {102, 102}, {112, 112}, {114, 114}, {116, 116}, {118, 118}, {122, 122}, {124, 124}, {126, 126}, {128, 128}};
constexpr Intervallo tipi_senza_percorso[] = {{21, 28}, {61, 62}, {111, 128}};
// Distance boards without the +20 of the ordinary ones.
constexpr Intervallo tipi_cartelli_bassi[] = {{23, 24}, {91, 128}};

bool tra(std::uint8_t tipo, std::span<const Intervallo> tipi)
{
    for (const Intervallo& i : tipi)
        if (tipo >= i.da && tipo <= i.a)
            return true;
    return false;
}

// What a derived field gets: a fixed value, the value read from the line, or the value
// read with 0 taken as 1.
enum class Origine : std::uint8_t {
    fisso,      // the rule's value
    letto,      // the value the line gave
    letto_o_1,  // the value the line gave, 1 when it gave 0
};

struct RegolaTipo {
    std::uint8_t StazioneScenario::*campo;
    std::span<const Intervallo> tipi;
    Origine nei_tipi;
    std::uint8_t valore_nei_tipi;
    Origine altrimenti;
    std::uint8_t valore_altrimenti;
};

constexpr Origine fisso = Origine::fisso;

// The derived fields of a station, rule by rule; for gruppo_scambi the first
// matching rule wins, the rules after it keep what it set.
const RegolaTipo regole_tipo[] = {
    {&StazioneScenario::con_scambi, tipi_senza_scambi, fisso, 0, fisso, 1},
    {&StazioneScenario::senza_segno_stazione, tipi_senza_segno, fisso, 1, fisso, 0},
    {&StazioneScenario::variante_tipo_25_26, tipi_25_26, fisso, 1, fisso, 0},
    {&StazioneScenario::testa_1, tipi_testa_1, fisso, 1, fisso, 0},
    {&StazioneScenario::testa_2, tipi_testa_2, fisso, 1, fisso, 0},
    {&StazioneScenario::gruppo_scambi_basso, tipi_scambi_bassi, fisso, 1, fisso, 0},
    {&StazioneScenario::variante_tipo_3_4, tipi_3_4, fisso, 1, fisso, 0},
    {&StazioneScenario::fabbricati_viaggiatori, tipi_fabbricati, Origine::letto_o_1, 0, fisso, 0},
    {&StazioneScenario::percorso_in_stazione, tipi_senza_percorso, fisso, 0, Origine::letto, 0},
};

struct GruppoScambi {
    std::span<const Intervallo> tipi;
    std::uint8_t gruppo;
};

const GruppoScambi gruppi_scambi[] = {
    {tipi_gruppo_1, 1}, {tipi_gruppo_2, 2}, {tipi_gruppo_3, 3}, {tipi_gruppo_4, 4}};

std::uint8_t valore_regola(Origine origine, std::uint8_t fisso_, std::uint8_t letto)
{
    switch (origine) {
    case Origine::letto:
        return letto;
    case Origine::letto_o_1:
        return letto == 0 ? 1 : letto;
    case Origine::fisso:
        break;
    }
    return fisso_;
}

const QString troppi_nella_stazione = QStringLiteral("Troppi oggetti nella stazione alla posizione ");

// Items 8 to 42: for each track its three discs, rappel, signal side, dwarf signal and brake test.
constexpr const char* campi_binario[] = {"Combocodice_%1%2", "rappel_%1", "dx_%1", "marmotta_%1", "prova_freno_%1"};

void voci_binario(RigaSorgente& riga, const db::Riga& r, int t)
{
    riga(voce(r, QString::fromLatin1(campi_binario[0]).arg(t).arg(1)), u",   ");
    riga(voce(r, QString::fromLatin1(campi_binario[0]).arg(t).arg(2)));
    riga(voce(r, QString::fromLatin1(campi_binario[0]).arg(t).arg(3)));
    for (int k = 1; k < 5; ++k)
        riga(voce(r, QString::fromLatin1(campi_binario[k]).arg(t)));
}

}  // namespace

std::int64_t codice_modo_partenza(double v)
{
    // The simulator keeps stops and delays in one byte: a delay d becomes d ^ 0.6666,
    // plus 100 when the opening is activated at the start of the station, plus 200
    // at its centre.
    if (v > 20000)
        return static_cast<std::int64_t>(std::floor(std::pow(v - 20000, 0.6666) + 100));
    if (v > 10000)
        return static_cast<std::int64_t>(std::floor(std::pow(v - 10000, 0.6666) + 200));
    return v > 0 ? static_cast<std::int64_t>(std::floor(std::pow(v, 0.6666))) : static_cast<std::int64_t>(v);
}

std::int64_t codice_modo_marmotta(double v)
{
    if (v > 2000)
        return static_cast<std::int64_t>(std::floor(std::pow(v - 2000, 0.6666) + 100));
    if (v > 1000)
        return static_cast<std::int64_t>(std::floor(std::pow(v - 1000, 0.6666) + 200));
    return static_cast<std::int64_t>(v);
}

void scrivi_stazione(ContestoSezioni& c)
{
    const auto righe = c.interroga(QStringLiteral("select * from tabella_stazioni where id_treno = ? and numero_oggetto = 200 "
                                                  "order by posizione_oggetto"),
                                   {QVariant::fromValue(c.stato.idtreno)});
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        const QString nome = r.testo(u"testo_1");
        RigaSorgente riga(c, QStringLiteral("Un valore di \"stazione\""), QStringLiteral("stazione,   "));
        riga.controlla(nome, QStringLiteral("Il nome della stazione"), nome);
        riga(voce(r, u"posizione_oggetto"), {})(voce_var(r, 17));
        for (int n = 1; n <= 5; ++n)
            riga(voce_var(r, n));
        for (int t = 1; t <= 5; ++t)
            voci_binario(riga, r, t);
        riga(QString::number(codice_modo_partenza(r.numero(u"var_6"))), u",   ");
        riga(QString::number(codice_modo_marmotta(r.numero(u"var_7"))));
        riga.var(r, 8, 16, {});
        riga(nome);
        riga.aggiungi_a(testo);
    }
    c.scrivi_sezione(testo, !righe->empty());
}

void imposta_caratteristiche_stazione(StazioneScenario& s)
{
    const std::uint8_t t = s.tipo_stazione;
    for (const RegolaTipo& r : regole_tipo) {
        std::uint8_t& campo = s.*(r.campo);
        campo = tra(t, r.tipi) ? valore_regola(r.nei_tipi, r.valore_nei_tipi, campo)
                               : valore_regola(r.altrimenti, r.valore_altrimenti, campo);
    }
    s.gruppo_scambi = 0;
    for (const GruppoScambi& g : gruppi_scambi)
        if (tra(t, g.tipi)) {
            s.gruppo_scambi = g.gruppo;
            break;
        }
}

EsitoRamo ramo_stazione(ContestoLettura& c, QStringView)
{
    LettoreVoci& v = *c.voci;
    ModelloPercorso& m = c.modello;
    const int i = c.treno.numero_stazioni + 1;
    StazioneScenario& s = m.dati_scenario.elenco_stazioni[static_cast<std::size_t>(i)];

    const std::int32_t letta = v.leggi_long();
    // The editors give no negative position; one would place nothing sensible.
    if (letta < 0)
        return QStringLiteral("La posizione della stazione non può essere negativa: ") + QString::number(letta);
    s.posizione_stazione = static_cast<std::int32_t>(std::floor(letta / 50.0) * 50);
    if ((s.posizione_stazione + 800) / 50.0 > m.ultima_cella())
        return EsitoRamo::errore_da_completare(QStringLiteral("Posizione della stazione oltre la lunghezza del percorso"));
    s.tipo_stazione = v.leggi_byte();
    const std::int32_t lunghezza = v.leggi_long();
    if (lunghezza % 100 != 0)
        return QStringLiteral("La lunghezza della stazione non è un multiplo di 100");
    if (lunghezza < 0)
        return QStringLiteral("La lunghezza della stazione non può essere negativa");
    s.percorso_in_stazione = v.leggi_byte();
    s.tabelle = v.leggi_byte();
    s.punto_fermata = v.leggi_long();
    s.fine_marciapiede = v.leggi_byte();
    for (std::size_t t = 0; t < s.binari.size(); ++t) {
        BinarioStazione& b = s.binari[t];
        b.disco_1 = v.leggi_byte();
        b.disco_2 = v.leggi_byte();
        b.disco_3 = v.leggi_byte();
        b.rappel = v.leggi_byte();
        b.segnale_dx = v.leggi_byte();
        b.marmotta_binario = v.leggi_byte();
        s.prova_freno[t + 1] = v.leggi_byte();
    }
    s.modo_partenza = v.leggi_byte();
    s.modo_marmotta = v.leggi_byte();
    s.fermata_segnale_aperto = v.leggi_byte();
    s.tempo_casuale_min = v.leggi_byte();
    s.tempo_casuale_max = v.leggi_byte();
    const std::int64_t ore = v.leggi_long();
    const std::int64_t minuti = v.leggi_long();
    const std::int64_t secondi = v.leggi_long();
    std::int32_t cartelli = v.leggi_long();
    s.fabbricati_viaggiatori = v.leggi_byte();
    s.lato_porte = v.leggi_byte();
    s.nome_stazione = v.leggi_testo();
    if (!v.errore().isEmpty())
        return v.errore();

    s.orario_partenza = static_cast<std::int32_t>((ore * 60 + minuti) * 60 + secondi);

    // Position and length are multiples of 50 and 100: every end is a multiple of 50.
    const std::int32_t p = s.posizione_stazione;
    const std::int64_t l = lunghezza;
    std::int64_t inizio = p - l / 2;
    std::int64_t fine = p + l / 2 + (s.fine_marciapiede != 0 ? 50 : 0);
    if (tra(s.tipo_stazione, tipi_testa_2)) {
        fine = p + 150;
        inizio = p - l;
        s.fine_marciapiede = 0;
    } else if (tra(s.tipo_stazione, tipi_testa_1)) {
        inizio = p - l;
        fine = p + l;
        s.fine_marciapiede = 0;
    }
    if (lunghezza < 600)
        s.tabelle = 0;
    if (i == 1) {
        s.tabelle = 0;
        s.fine_marciapiede = 0;
    }

    // The mark and the boards lie in the station's last cells: an area past the last
    // cell would put them outside the route model.
    const long long cella_segno = fine / 50 - 1;
    if (cella_segno > m.ultima_cella() || inizio < std::numeric_limits<std::int32_t>::min())
        return QStringLiteral("L'area della stazione supera la fine del percorso. Posizione della stazione ") +
               QString::number(p);
    s.inizio_stazione = static_cast<std::int32_t>(inizio);
    s.fine_stazione = static_cast<std::int32_t>(fine);

    if (tra(s.tipo_stazione, tipi_senza_segno))
        cartelli = 0;
    if (cartelli > 0) {
        const int f = tra(s.tipo_stazione, tipi_cartelli_bassi) ? 0 : 2;
        for (int k = 1; k <= 4; ++k) {
            const long long x = s.fine_stazione / 50 - k - 1;
            if (x <= 1)
                continue;
            OggettoCella* posto = posto_libero(m, x);
            if (!posto)
                return troppi_nella_stazione + QString::number(p);
            const int dispari = cartelli % 2 != 0 ? 1 : 0;
            const int strisce = cartelli >= 3 ? 1 : 0;
            scrivi_posto(*posto, 100, {60 + k + 10 * f, strisce, dispari, strisce, dispari});
        }
    }

    imposta_caratteristiche_stazione(s);

    if (s.senza_segno_stazione == 0) {
        if (cella_segno <= 1)
            return QStringLiteral("La prima stazione è troppo corta");
        if (!metti_in_cella(m, cella_segno, 10, {i, 0, 0, 0, 0}))
            return troppi_nella_stazione + QString::number(p);
    }

    if (i > 1 && static_cast<std::int64_t>(s.inizio_stazione) - 350 < m.dati_scenario.elenco_stazioni[static_cast<std::size_t>(i - 1)].fine_stazione)
        return QStringLiteral("Due stazioni troppo vicine fra loro");

    c.treno.numero_stazioni = i;
    if (i + 1 >= 299)
        return QStringLiteral("Raggiunto il numero massimo di stazioni");
    return {};
}

void sistema_stazioni_in_galleria(ModelloPercorso& m)
{
    for (std::size_t n = 1; n < m.dati_scenario.elenco_stazioni.size(); ++n) {
        const StazioneScenario& s = m.dati_scenario.elenco_stazioni[n];
        if (s.fine_stazione <= 0)
            continue;
        const long long cella = cella_di(s.posizione_stazione);
        if (!m.cella_valida(cella) || m.celle_percorso[static_cast<std::size_t>(cella)].galleria == 0)
            continue;
        // In a tunnel the distance boards are drawn without their frame: 61-64 become
        // 1-4 and 81-84 become 21-24.
        const long long fine = cella_di(s.fine_stazione);
        for (long long k = std::max(2LL, cella_di(s.inizio_stazione)); k <= fine; ++k)
            if (OggettoCella* cartello = oggetto_in_cella(m, k, 100)) {
                const int w = static_cast<int>(std::floor(std::floor(cartello->valore_1 / 10.0) / 3.0));
                if (w > 0)
                    cartello->valore_1 = base::avvolgi_16(cartello->valore_1 - 30 * w);
            }
        // A tunnel niche would open into the station: the first of each cell goes.
        const long long ultima = cella_di(s.fine_stazione, 4);
        for (long long k = std::max(2LL, cella_di(s.inizio_stazione, -5)); k <= ultima; ++k)
            if (OggettoCella* nicchia = oggetto_in_cella(m, k, 11))
                nicchia->codice = 0;
    }
}

void completa_stazioni(ContestoLettura& c)
{
    sistema_stazioni_in_galleria(c.modello);
    StazioneScenario& ultima = c.modello.dati_scenario.elenco_stazioni[static_cast<std::size_t>(c.treno.numero_stazioni)];
    ultima.modo_partenza = 0;
    ultima.modo_marmotta = 0;
}

}  // namespace scenario
