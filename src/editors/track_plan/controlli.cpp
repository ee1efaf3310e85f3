// The field checks as one table: per kind, the box, the rule and the line it adds.
#include "editors/track_plan/controlli.h"

#include "base/numeri.h"

namespace editors::planimetria {
namespace {

enum class Regola : std::uint8_t {
    posizione_vuota,    // the position box is empty
    non_multiplo_50,    // 0 or no multiple of 50
    troppo_grande,      // beyond what a position of the line can hold
    nessuna_opzione,    // no curve option is set
    non_0_1,            // the number is neither 0 nor 1: the scenario files give these fields as 0 or 1
    fuori_1_2,          // the number is below 1 or above 2
    non_0_1_2,          // the text is not exactly "0", "1" or "2"
};

constexpr int posizione = -1;  // the position box, not a value box

struct Controllo {
    Elemento elemento;
    int campo;  // var_1 = 0; posizione: the position box
    Regola regola;
    const char* riga;
};

constexpr Controllo controlli[] = {
    {Elemento::curva, posizione, Regola::posizione_vuota, nullptr},
    {Elemento::curva, 0, Regola::non_multiplo_50, "- lunghezza (il valore deve essere multiplo di 50)"},
    {Elemento::curva, 0, Regola::troppo_grande, "- lunghezza (il valore massimo è 1000000000)"},
    {Elemento::curva, posizione, Regola::nessuna_opzione, "- tipo di curva (scegliere un tipo di curva)"},
    {Elemento::esse, posizione, Regola::posizione_vuota, nullptr},
    {Elemento::esse, 0, Regola::non_0_1, "- direzione (valori: 0=destra sinistra; 1=sinistra destra)"},
    {Elemento::esse, 1, Regola::non_0_1, "- tipo di curva ad esse (valori: 0=curva stretta; 1=curva ampia)"},
    {Elemento::bivio, posizione, Regola::posizione_vuota, nullptr},
    {Elemento::bivio, 0, Regola::non_0_1, "- punta/calcio (valori: 0=punta; 1=calcio)"},
    {Elemento::bivio, 1, Regola::non_0_1, "- sinistra/destra (valori: 0=sinistra; 1=destra)"},
    {Elemento::bivio, 2, Regola::non_0_1, "- deviata/corretto tracciato (valori: 0=deviata; 1=corretto tracciato)"},
    {Elemento::bivio, 3, Regola::non_0_1_2, "- velocità deviata (valori: 0=30 km/h; 1=60 km/h; 2=100 km/h)"},
    {Elemento::binari, posizione, Regola::posizione_vuota, nullptr},
    {Elemento::binari, 0, Regola::fuori_1_2, "- numero binari (valori: 1=binario unico; 2=doppio binario)"},
    {Elemento::binari, 2, Regola::non_0_1, "- deviata/corretto tracciato (valori: 0=deviata; 1=corretto tracciato)"},
    {Elemento::binari, 1, Regola::non_0_1, "- velocità deviata (valori: 0=30 km/h; 1=60 km/h o 100 km/h)"},
};

// The value boxes of each kind, and what a box that holds no number becomes.
struct Predefinito {
    Elemento elemento;
    int caselle;          // var_1 .. var_<caselle>
    const char* ultima;   // the default of the last box ("13": the junction's distance), the others "0"
};
constexpr Predefinito predefiniti[] = {
    {Elemento::curva, 1, "0"}, {Elemento::esse, 2, "0"}, {Elemento::bivio, 5, "13"}, {Elemento::binari, 3, "0"}};

// A curve's end, start plus length, stays a whole number of the stored columns.
constexpr double lunghezza_massima = 1000000000;

const QString riga_posizioni_vietate =
    QStringLiteral("- le posizioni da 50 a 200 non sono ammesse, inserire 0 oppure valori maggiori di 200");

bool errato(Regola regola, const QString& testo, const CampiElemento& c)
{
    const double n = base::numero_da_casella(testo);
    switch (regola) {
    case Regola::posizione_vuota: return c.posizione_oggetto.isEmpty();
    case Regola::non_multiplo_50: return n == 0 || n / 50 != base::parte_intera(n / 50);
    case Regola::troppo_grande: return n > lunghezza_massima;
    case Regola::nessuna_opzione: return c.parola_curva.isEmpty();
    case Regola::non_0_1: return n != 0 && n != 1;
    case Regola::fuori_1_2: return n < 1 || n > 2;
    case Regola::non_0_1_2: return testo != u"0" && testo != u"1" && testo != u"2";
    }
    return false;
}

}  // namespace

QStringList controlla_campi(Elemento elemento, CampiElemento& campi, Verifica verifica, int inizio_copia)
{
    for (const auto& p : predefiniti) {
        if (p.elemento != elemento) continue;
        for (int i = 0; i < p.caselle; ++i) {
            QString& testo = campi.var[static_cast<std::size_t>(i)];
            if (!base::is_numeric(testo)) testo = QLatin1String(i == p.caselle - 1 ? p.ultima : "0");
        }
    }
    QStringList righe;
    // A curve or S-curve copy takes its start from the answer, which is a number.
    const bool senza_posizione = verifica == Verifica::copia && (elemento == Elemento::curva || elemento == Elemento::esse);
    for (const auto& c : controlli) {
        if (c.elemento != elemento) continue;
        if (c.regola == Regola::posizione_vuota && senza_posizione) continue;
        const QString testo = c.campo == posizione ? campi.posizione_oggetto : campi.var[static_cast<std::size_t>(c.campo)];
        if (errato(c.regola, testo, campi))
            righe << (c.riga ? QString::fromUtf8(c.riga) : QString::fromUtf8(descrizione(elemento).riga_posizione));
    }
    // Only a point otherwise valid is told about the forbidden positions; a copy is judged by its own start.
    if (elemento == Elemento::binari && righe.isEmpty()) {
        const double p = verifica == Verifica::copia ? inizio_copia : base::val(campi.posizione_oggetto);
        if (p >= 50 && p <= 200) righe << riga_posizioni_vietate;
    }
    return righe;
}

}  // namespace editors::planimetria
