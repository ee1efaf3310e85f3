// The train-ahead sections (activation in two modes, later settings) and the coupling manoeuvre.
#include "scenario/sezioni/sezioni_treno.h"

#include "base/numeri.h"
#include "scenario/sezioni/voci_riga.h"

#include <algorithm>
#include <cmath>

namespace scenario {

using namespace sezioni_b;

namespace {

// Nearer than this to the start a train ahead has no room to start.
constexpr std::int32_t inizio_minimo_treno_avanti = 500;

std::int32_t arrotonda(double valore)
{
    return base::avvolgi_16(static_cast<std::int64_t>(std::nearbyint(valore)));
}

// One setting of the train ahead: which one, and how many items follow the position.
struct Impostazione {
    const char* parola;  // "sta", "fer", "vel"
    int numero_voci;
    std::uint8_t tipo;   // valore_5 of kind 127: 0 station, 1 line stop, 2 new speed
};

constexpr Impostazione impostazioni[] = {{"sta", 3, 0}, {"fer", 2, 1}, {"vel", 1, 2}};

QString memorizza_treno_avanti(ModelloPercorso& m, std::int32_t p, std::uint8_t codice, const ValoriOggetto& valori)
{
    if (oltre_fine_percorso(m, p))
        return QStringLiteral("Posizione treno avanti oltre la fine del percorso");
    if (p < inizio_minimo_treno_avanti)
        return QStringLiteral("Posizione treno avanti troppo vicino all'inizio del percorso");
    return memorizza_oggetto_cella(m, p, codice, 0, valori,
                                   {{}, QStringLiteral("Non si può memorizzare il treno avanti. Troppi oggetti alla posizione ")});
}

QString memorizza_impostazione(ModelloPercorso& m, std::int32_t p, const Impostazione& imp, const std::array<std::int32_t, 3>& a)
{
    if (oltre_fine_percorso(m, p))
        return QStringLiteral("Posizione delle caratteristiche del treno avanti oltre la fine del percorso");
    const long long cella = cella_di(p);
    // One setting per 50 m cell.
    if (cerca_oggetto_in_cella(m, cella, 127) >= 0)
        return QStringLiteral("Non si possono memorizzare le caratteristiche del treno avanti. Nella stessa posizione esite "
                              "un altra impostazione: spostarne una. ") +
               QString::number(p);
    ValoriOggetto valori{a[0], a[1], a[2], 0, imp.tipo};
    if (imp.tipo == 1)
        valori.valore_3 = 0;
    if (imp.tipo == 2)
        valori = {std::max(4, a[0]), 0, 0, 0, imp.tipo};  // a new speed below 4 km/h becomes 4
    return memorizza_oggetto_cella(
        m, p, 127, 0, valori,
        {{}, QStringLiteral("Non si possono memorizzare le caratteristiche del treno avanti. Troppi oggetti alla posizione ")});
}

}  // namespace

void scrivi_treno_avanti_modo(ContestoSezioni& c)
{
    scrivi_righe(c, 310, u"treno avanti modo", [](RigaSorgente& riga, const db::Riga& r) {
        // An empty mode field counts as mode 2.
        if (r.intero(u"var_9") == 1) {
            riga.fisso(inizio_riga(u"treno avanti modo 1", r)).var(r, 1, 5, {4});
            return;
        }
        riga.fisso(inizio_riga(u"treno avanti modo 2", r))(voce_var(r, 1))(testo_voce(std::floor(r.numero(u"var_2") / 100)))
            .var(r, 3, 8, {4, 7});
    });
}

void scrivi_treno_avanti_caratteristiche(ContestoSezioni& c)
{
    const auto righe = c.oggetti_treno(311);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        const std::int64_t tipo = r.intero(u"var_5");
        // Any other kind of setting has no line.
        if (tipo < 1 || tipo > 3)
            continue;
        const Impostazione& imp = impostazioni[tipo - 1];
        RigaSorgente riga(c, QStringLiteral("Un valore di \"treno avanti caratteristiche\""),
                          inizio_riga(QStringLiteral("treno avanti caratteristiche ") + QLatin1String(imp.parola), r));
        riga.var(r, 1, imp.numero_voci, {}).aggiungi_a(testo);
    }
    c.scrivi_sezione(testo, !righe->empty());
}

void scrivi_aggancio(ContestoSezioni& c)
{
    scrivi_righe_var(c, 313, u"aggancio", 14, {4, 7, 10, 13});
}

EsitoRamo ramo_treno_avanti(ContestoLettura& c, QStringView parola)
{
    LettoreVoci& v = *c.voci;
    ModelloPercorso& m = c.modello;
    QString esito;
    // The tests run one after the other on the same token; the last store's result counts.
    if (parola.contains(u"modo", Qt::CaseInsensitive)) {
        if (parola.contains(u'1')) {
            const auto [p, a1, a2, a3, a4, a5] = leggi_interi<6>(v);
            esito = memorizza_treno_avanti(m, p, 125, {arrotonda(a1 / 100.0), arrotonda(a2 / 100.0), a3, a4, a5});
        }
        if (parola.contains(u'2')) {
            const auto [p, a1, a2, a3, a4, a5, a6, a7, a8] = leggi_interi<9>(v);
            const std::int32_t g = std::min(100, std::max(5, a2));
            const double secondi = static_cast<double>(a3) * 3600 + static_cast<double>(a4) * 60 + a5;
            esito = memorizza_treno_avanti(m, p, 126,
                                           {arrotonda(a1 / 100.0), arrotonda(secondi / 3), a6, arrotonda(a7 + 100.0 * g), a8});
        }
    } else {
        for (const Impostazione& imp : impostazioni) {
            if (!parola.contains(QLatin1String(imp.parola), Qt::CaseInsensitive))
                continue;
            const std::int32_t p = v.leggi_long();
            std::array<std::int32_t, 3> a{};
            for (int k = 0; k < imp.numero_voci; ++k)
                a[static_cast<std::size_t>(k)] = v.leggi_long();
            esito = memorizza_impostazione(m, p, imp, a);
        }
    }
    if (!v.errore().isEmpty())
        return v.errore();
    return esito;
}

EsitoRamo ramo_aggancio(ContestoLettura& c, QStringView)
{
    const std::int32_t p = c.voci->leggi_long();
    const auto a = leggi_interi<14>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    ModelloPercorso& m = c.modello;
    // a(n) is the line's item n after the position.
    auto x = [&a](int n) -> std::int64_t { return a[static_cast<std::size_t>(n - 1)]; };
    const std::int64_t veicoli = x(4);
    if ((p + 25.0 * veicoli + 100) / 50 > m.ultima_cella())
        return QStringLiteral("Posizione aggancio oltre la fine del percorso");
    const QString affollata =
        QStringLiteral("Non si può memorizzare l'aggancio. Troppi oggetti alla posizione ") + QString::number(p + 24LL);
    for (std::int64_t k = 0; k <= veicoli; ++k)
        if (primo_posto_libero(m, cella_di(p, k / 2.0)) < 0)
            return affollata;
    const std::int64_t ridimensiona = x(5) == 0 ? 1 : x(5);
    // Air, the two wall heights and the picture in one value; walls and borders in the
    // three colours: 16-bit values as the simulator reads them.
    ValoriOggetto valori{base::avvolgi_16(((x(2) * 7 + x(14)) * 7 + x(13)) * 40 + x(3)),
                         arrotonda(100.0 * x(9) + x(6) / 2.0), arrotonda(100.0 * x(10) + x(7) / 2.0),
                         arrotonda(100.0 * x(11) + x(8) / 2.0), base::avvolgi_8(x(1) * 10 + ridimensiona)};
    auto metti = [&](long long cella, std::uint8_t codice) { return metti_in_cella(m, cella, codice, valori) != nullptr; };
    if (!metti(cella_di(p), 75))
        return affollata;
    if (veicoli > 1) {
        // Two vehicles a cell, the last cell one or two.
        valori.valore_5 = x(12);
        const std::int64_t n = (veicoli - 1) / 2;
        valori.valore_1 = 2;
        for (std::int64_t k = 1; k <= n; ++k)
            if (!metti(cella_di(p, static_cast<double>(k)), 76))
                return affollata;
        valori.valore_1 = static_cast<std::int32_t>((veicoli + 1) % 2 + 1);
        if (!metti(cella_di(p, static_cast<double>(n + 1)), 76))
            return affollata;
    }
    return {};
}

}  // namespace scenario
