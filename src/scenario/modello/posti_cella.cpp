// The cell slot store and the order of the slots after a compile.
#include "scenario/modello/posti_cella.h"

#include "base/numeri.h"

#include <cmath>

namespace scenario {

namespace {

struct ChiaveTipo {
    std::uint8_t codice;
    std::int8_t chiave;
};

// The order the simulator draws a cell's objects in: higher keys first.
constexpr ChiaveTipo chiavi_tipi[] = {
    {1, -40}, {2, -47}, {3, -50}, {4, -43}, {5, -43}, {6, -42}, {14, -15},
    {55, -40}, {56, -40}, {57, -20}, {59, -5}, {58, -5}, {60, -37}, {61, -41}, {63, -33},
};

constexpr std::uint8_t codice_immagine = 70;
constexpr double chiave_posto_libero = -1000;

}  // namespace

long long cella_di(double posizione, double spostamento)
{
    return static_cast<long long>(std::nearbyint(posizione / metri_cella + spostamento));
}

long long cella_intera(std::int64_t posizione)
{
    return static_cast<long long>(std::floor(posizione / 50.0));
}

bool oltre_fine_percorso(const ModelloPercorso& modello, double posizione)
{
    return (posizione + 100) / metri_cella > modello.ultima_cella();
}

int primo_posto_libero(const ModelloPercorso& modello, long long cella)
{
    if (!modello.cella_valida(cella))
        return -1;
    const auto& oggetti = modello.celle_percorso[static_cast<std::size_t>(cella)].oggetti;
    for (int s = 0; s < numero_posti_cella; ++s)
        if (oggetti[static_cast<std::size_t>(s)].codice == 0)
            return s;
    return -1;
}

int cerca_oggetto_in_cella(const ModelloPercorso& modello, long long cella, int codice)
{
    if (!modello.cella_valida(cella))
        return -1;
    const auto& oggetti = modello.celle_percorso[static_cast<std::size_t>(cella)].oggetti;
    for (int s = 0; s < numero_posti_cella; ++s)
        if (oggetti[static_cast<std::size_t>(s)].codice == codice)
            return s;
    return -1;
}

OggettoCella* posto_libero(ModelloPercorso& modello, long long cella)
{
    const int s = primo_posto_libero(modello, cella);
    return s < 0 ? nullptr : &modello.celle_percorso[static_cast<std::size_t>(cella)].oggetti[static_cast<std::size_t>(s)];
}

OggettoCella* oggetto_in_cella(ModelloPercorso& modello, long long cella, int codice)
{
    const int s = cerca_oggetto_in_cella(modello, cella, codice);
    return s < 0 ? nullptr : &modello.celle_percorso[static_cast<std::size_t>(cella)].oggetti[static_cast<std::size_t>(s)];
}

int conta_in_cella(const ModelloPercorso& modello, long long cella, int codice)
{
    if (!modello.cella_valida(cella))
        return 0;
    int n = 0;
    for (const OggettoCella& o : modello.celle_percorso[static_cast<std::size_t>(cella)].oggetti)
        n += o.codice == codice ? 1 : 0;
    return n;
}

OggettoCella* metti_in_cella(ModelloPercorso& modello, long long cella, std::uint8_t codice, const ValoriOggetto& valori)
{
    OggettoCella* posto = posto_libero(modello, cella);
    if (posto)
        scrivi_posto(*posto, codice, valori);
    return posto;
}

void scrivi_posto(OggettoCella& posto, std::uint8_t codice, const ValoriOggetto& valori)
{
    posto.codice = codice;
    posto.valore_1 = base::avvolgi_16(valori.valore_1);
    posto.valore_2 = base::avvolgi_16(valori.valore_2);
    posto.valore_3 = base::avvolgi_16(valori.valore_3);
    posto.valore_4 = base::avvolgi_16(valori.valore_4);
    posto.valore_5 = base::avvolgi_8(valori.valore_5);
}

QString messaggio_prima_inizio(const QString& affollamento, std::int64_t posizione)
{
    static const QString troppi = QStringLiteral("Troppi oggetti alla posizione ");
    QString testo = affollamento;
    if (testo.endsWith(troppi))
        testo.chop(troppi.size());
    return testo + QStringLiteral("Posizione prima dell'inizio del percorso: ") + QString::number(posizione);
}

QString memorizza_oggetto_cella(ModelloPercorso& modello, std::int32_t posizione, std::uint8_t codice,
                                double spostamento, const ValoriOggetto& valori, const MessaggiOggetto& messaggi)
{
    if (oltre_fine_percorso(modello, posizione))
        return messaggi.oltre_fine;
    const long long n = cella_di(posizione, spostamento);
    if (n < 0)
        return messaggio_prima_inizio(messaggi.affollamento, posizione);
    if (!metti_in_cella(modello, n, codice, valori))
        return messaggi.affollamento + QString::number(posizione);
    return {};
}

double chiave_ordinamento_oggetto(const OggettoCella& posto)
{
    if (posto.codice == 0)
        return chiave_posto_libero;
    if (posto.codice == codice_immagine)
        return std::floor(posto.valore_1 / 500.0) - 50;
    for (const ChiaveTipo& c : chiavi_tipi)
        if (c.codice == posto.codice)
            return c.chiave;
    return 0;
}

double chiave_ordinamento_oggetto(const ModelloPercorso& modello, int cella, int posto)
{
    return chiave_ordinamento_oggetto(modello.celle_percorso.at(static_cast<std::size_t>(cella)).oggetti.at(static_cast<std::size_t>(posto)));
}

void ordina_oggetti_celle(ModelloPercorso& modello)
{
    // Exchanging neighbours only when the second key is higher keeps equal keys in
    // storing order: an insertion sort by descending key gives the same slots.
    for (std::size_t c = 1; c < modello.celle_percorso.size(); ++c) {
        auto& oggetti = modello.celle_percorso[c].oggetti;
        // Most cells hold nothing or one object in slot 0: nothing to move. A slot
        // freed again before the sort (a store that took back its objects) leaves a
        // gap, so every slot after the first must be free to skip the cell.
        bool da_ordinare = false;
        for (int i = 1; i < numero_posti_cella && !da_ordinare; ++i)
            da_ordinare = oggetti[static_cast<std::size_t>(i)].codice != 0;
        if (!da_ordinare)
            continue;
        double chiavi[numero_posti_cella];
        for (int i = 0; i < numero_posti_cella; ++i)
            chiavi[i] = chiave_ordinamento_oggetto(oggetti[static_cast<std::size_t>(i)]);
        for (int i = 1; i < numero_posti_cella; ++i) {
            const OggettoCella o = oggetti[static_cast<std::size_t>(i)];
            const double k = chiavi[i];
            int j = i;
            for (; j > 0 && chiavi[j - 1] < k; --j) {
                oggetti[static_cast<std::size_t>(j)] = oggetti[static_cast<std::size_t>(j - 1)];
                chiavi[j] = chiavi[j - 1];
            }
            oggetti[static_cast<std::size_t>(j)] = o;
            chiavi[j] = k;
        }
    }
}

}  // namespace scenario
