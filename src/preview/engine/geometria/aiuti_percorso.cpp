// Small helpers over the route's cells and stations: minimum and maximum, slot search, kilometric value, signal extent.
#include "preview/engine/geometria/aiuti_percorso.h"

#include "preview/engine/colori/colori_celle.h"
#include "preview/engine/geometria/proiezione.h"
#include "scenario/modello/modello_percorso.h"

#include <cmath>
#include <cstdlib>

namespace preview {

namespace {

// One indication of the departure signal, by the mixed-radix packing of the
// station-track object: the value it tests, the divisor, the modulus and what it adds.
enum class Valore : std::uint8_t { v1, v2, v3, v4 };
struct Indicazione {
    Valore valore;
    bool assoluto;  // Int(|v| / divisore) rather than v mod 1000
    int divisore;
    int modulo;
    bool uguale_a_uno;  // the test is "= 1" instead of "> soglia"
    int soglia;
    double aggiunta;
};
constexpr Indicazione indicazioni_binario[] = {
    {Valore::v1, false, 1, 1000, false, 0, 0.47},
    {Valore::v1, true, 2000, 14, true, 1, 0.47},
    {Valore::v1, true, 2000, 14, false, 1, 0.73},
    {Valore::v2, true, 1, 20, false, 0, 0.73},
    {Valore::v2, true, 20, 3, false, 0, 0.67},
    {Valore::v2, true, 60, 4, false, 0, 0.35},
    {Valore::v2, true, 240, 4, false, 0, 0.35},
    {Valore::v2, true, 960, 3, false, 0, 0.65},
    {Valore::v3, false, 1, 1000, false, 0, 0.47},
    {Valore::v3, true, 1000, 5, false, 0, 0.47},
    {Valore::v4, true, 1000, 3, false, 0, 0.47},
};

int valore_di(const scenario::OggettoCella& o, Valore v) {
    switch (v) {
    case Valore::v1: return o.valore_1;
    case Valore::v2: return o.valore_2;
    case Valore::v3: return o.valore_3;
    case Valore::v4: return o.valore_4;
    }
    return 0;
}

}  // namespace

long long cella_arrotondata(double cella) { return std::llrint(cella); }

bool cerca_oggetto_in_cella(const StatoAnteprima& s, double cella, int codice, int& indice) {
    return s.modello && primo_oggetto_di_tipo(*s.modello, cella_arrotondata(cella), codice, &indice);
}

bool verifica_assenza_segnale_avanti(const StatoAnteprima& s, long long cella) {
    const long long limite = valore_minimo<long long>(s.modello->ultima_cella() - 2, cella + 54);
    const auto& stazioni = s.modello->dati_scenario.elenco_stazioni;
    for (long long c = cella; c <= limite; ++c) {
        int indice = 0;
        const auto& oggetti = s.modello->celle_percorso[static_cast<std::size_t>(c)].oggetti;
        if (cerca_oggetto_in_cella(s, static_cast<double>(c), 1, indice) &&
            oggetti[static_cast<std::size_t>(indice)].valore_1 / 10 == 2)
            return false;
        if (cerca_oggetto_in_cella(s, static_cast<double>(c), 10, indice)) {
            const int n = oggetti[static_cast<std::size_t>(indice)].valore_1;
            if (n >= 0 && n < scenario::numero_stazioni_scenario && stazioni[static_cast<std::size_t>(n)].binari[1].disco_1 == 2)
                return false;
        }
    }
    return true;
}

void calcola_progressiva_chilometrica(StatoAnteprima& s) {
    s.progressiva_decrescente = 0;
    s.progressiva_chilometrica = s.metro_in_esame;
    const auto& tratti = s.modello->dati_scenario.tratti_progressiva;
    for (int i = scenario::numero_tratti - 1; i >= 0; --i) {
        const auto& t = tratti[static_cast<std::size_t>(i)];
        if (t.posizione_tratto == 0 && i > 0) continue;  // an entry not filled
        if (s.metro_in_esame > t.posizione_tratto) {
            if (t.decrescente != 0) {
                s.progressiva_decrescente = 1;
                s.progressiva_chilometrica = t.progressiva_base - s.metro_in_esame;
            } else {
                s.progressiva_chilometrica = t.progressiva_base + s.metro_in_esame;
            }
            return;
        }
    }
}

double scostamento_binario_stazione(const StatoAnteprima& s, int binario) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st) return -10;
    double risultato = -3.15;
    if (binario >= 1 && binario <= 5) {
        const auto& g = st->binari[static_cast<std::size_t>(binario - 1)];
        for (int disco : {g.disco_1, g.disco_2, g.disco_3})
            if (disco != 0) risultato += 1.05;
        if (g.rappel != 0) risultato += 0.75;
    }
    int indice = 0;
    if (cerca_oggetto_in_cella(s, st->posizione_stazione / 50.0 + binario, 110, indice)) {
        const long long c = cella_arrotondata(st->posizione_stazione / 50.0 + binario);
        const auto& o = s.modello->celle_percorso[static_cast<std::size_t>(c)].oggetti[static_cast<std::size_t>(indice)];
        for (const auto& k : indicazioni_binario) {
            const int v = valore_di(o, k.valore);
            // Plain tests keep the sign of the value (mod of a negative is negative).
            const int parte = k.assoluto ? (std::abs(v) / k.divisore) % k.modulo : v % k.modulo;
            if (k.uguale_a_uno ? parte == k.soglia : parte > k.soglia) risultato += k.aggiunta;
        }
    }
    if (risultato == -3.15) return -10;
    return valore_massimo(-1.0, risultato);
}

}  // namespace preview
