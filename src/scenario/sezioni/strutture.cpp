// The structure sections: bridges, tunnels through mountains, rivers, roads and railways under a bridge, overpasses.
#include "scenario/sezioni/sezioni_treno.h"

#include "base/numeri.h"
#include "scenario/sezioni/voci_riga.h"

#include <cmath>

namespace scenario {

using namespace sezioni_b;

namespace {

// A bridge longer than this is stored as several pieces, each with its own end marks.
constexpr std::int32_t pezzo_ponte_massimo = 5000;
constexpr std::int32_t lunghezza_cavalcavia_massima = 3000;


// One object in every cell from prima to ultima: every cell is checked before any is
// written, the first cell gets valore_5 1 and the last valore_4 1.
QString memorizza_in_celle(ModelloPercorso& m, long long prima, long long ultima, std::uint8_t codice, ValoriOggetto valori,
                           const QString& affollamento)
{
    for (long long n = prima; n <= ultima; ++n)
        if (primo_posto_libero(m, n) < 0)
            return affollamento + QString::number(n);
    OggettoCella* posto = nullptr;
    for (long long n = prima; n <= ultima; ++n) {
        valori.valore_5 = n == prima ? 1 : 0;
        posto = metti_in_cella(m, n, codice, valori);
    }
    if (posto)
        posto->valore_4 = 1;
    return {};
}

}  // namespace

void scrivi_ponte(ContestoSezioni& c)
{
    scrivi_righe_var(c, 106, u"ponte", 2);
}

void scrivi_montagna(ContestoSezioni& c)
{
    // Item 2 is the end of the tunnel: its start plus its length.
    scrivi_righe(c, 113, u"montagna", [](RigaSorgente& riga, const db::Riga& r) {
        riga.fisso(inizio_riga(u"montagna", r))(testo_voce(r.numero(u"posizione_oggetto") + r.numero(u"var_1")))
            .var(r, 2, 15, {4, 7, 10, 13});
    });
}

void scrivi_fiume_strada(ContestoSezioni& c)
{
    scrivi_righe(c, 115, u"fiume strada", [](RigaSorgente& riga, const db::Riga& r) {
        riga.fisso(inizio_riga(u"fiume strada", r)).var(r, 2, 3, {});
        // The type goes into the item of its kind (river, road, railway); the other two are 0.
        const std::int64_t genere = r.intero(u"var_15");
        for (int g = 1; g <= 3; ++g)
            riga(genere == g ? voce_var(r, 1) : QStringLiteral("0"));
    });
}

void scrivi_cavalcavia(ContestoSezioni& c)
{
    scrivi_righe_var(c, 116, u"cavalcavia", 3);
}

QString memorizza_ponte(ModelloPercorso& m, std::int32_t q, std::int32_t l, std::int32_t r)
{
    // With a railing a piece of whole cells ends in the cell of its last metre.
    if (r == 1 && l % 50 == 0)
        l -= 1;
    const QString oltre = QStringLiteral("Posizione punte oltre la fine del percorso");
    if (oltre_fine_percorso(m, q))
        return oltre;
    const long long prima = cella_intera(q) + 2;
    const long long ultima = cella_intera(static_cast<std::int64_t>(q) + l) + 2;
    if (ultima < prima)
        return {};
    if (prima < 0 || ultima > m.ultima_cella())
        return oltre;
    return memorizza_in_celle(m, prima, ultima, 86, {l, r, 0, 0, 0},
                              QStringLiteral("Non si può memorizzare il ponte. Troppi oggetti alla posizione "));
}

EsitoRamo ramo_ponte(ContestoLettura& c, QStringView)
{
    const auto [p, l, r] = leggi_interi<3>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    std::int64_t resto = l;
    std::int64_t q = p;
    while (true) {
        const bool ultimo = resto <= pezzo_ponte_massimo;
        const std::int32_t pezzo = ultimo ? static_cast<std::int32_t>(resto) : pezzo_ponte_massimo;
        QString esito = memorizza_ponte(c.modello, static_cast<std::int32_t>(q), pezzo, r);
        if (!esito.isEmpty() || ultimo)
            return esito;
        resto -= pezzo_ponte_massimo;
        q += pezzo_ponte_massimo;
    }
}

void azzera_montagne(ContestoLettura& c)
{
    c.modello.numero_montagne = 0;
    c.modello.inizio_montagne = {};
    c.modello.fine_montagne = {};
}

QString memorizza_montagna(ContestoLettura& c, std::int32_t p, std::int32_t e, std::int32_t t, std::int32_t nicchie,
                           const std::array<std::int32_t, 12>& colori)
{
    ModelloPercorso& m = c.modello;
    const QString oltre = QStringLiteral("Posizione montagna oltre la fine del percorso");
    if (oltre_fine_percorso(m, p))
        return oltre;
    const long long prima = cella_di(p);
    const long long ultima = cella_di(e, -1);
    // The tunnel marks and the colours must stay inside the cells.
    if (prima < 0 || ultima > m.ultima_cella())
        return oltre;
    if (m.numero_montagne >= numero_montagne_massimo)
        return QStringLiteral("Raggiunto il numero massimo di montagne (%1)").arg(numero_montagne_massimo);

    const int k = ++m.numero_montagne;
    m.inizio_montagne[static_cast<std::size_t>(k)] = p;
    m.fine_montagne[static_cast<std::size_t>(k)] = e;
    // A tunnel close behind the previous one is drawn as one mountain with it.
    std::int32_t segno = t;
    if (k > 1 && static_cast<std::int64_t>(p) - m.fine_montagne[static_cast<std::size_t>(k - 1)] <= 150)
        segno = 3;

    int conta = 0;
    for (long long n = prima; n <= ultima; ++n) {
        ++conta;
        m.celle_percorso[static_cast<std::size_t>(n)].galleria = base::avvolgi_8(segno);
        if (conta % 4 != 0 || nicchie < 1)
            continue;
        if (OggettoCella* posto = posto_libero(m, n))
            posto->codice = 11;
        else
            avvisa(m, QStringLiteral("Montagna alla posizione %1: nicchia non memorizzata alla posizione %2, "
                                     "troppi oggetti")
                          .arg(p)
                          .arg(n * metri_cella));
    }

    // Walls, their lines, portal and its lines; the marks and niches stay when they do not fit.
    if (!memorizza_quattro_colori(m, prima, 90, colori))
        return QStringLiteral("Non si possono memorizzare i colori della montagna, si utilizzeranno quelli predefiniti . "
                              "Troppi oggetti alla posizione ") +
               QString::number(p);
    return {};
}

EsitoRamo ramo_montagna(ContestoLettura& c, QStringView)
{
    const auto [p, e, t, n] = leggi_interi<4>(*c.voci);
    const auto colori = leggi_interi<12>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    return memorizza_montagna(c, p, e, t, n, colori);
}

EsitoRamo ramo_fiume_strada(ContestoLettura& c, QStringView)
{
    const auto [p, w, s, a, b, f] = leggi_interi<6>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    ModelloPercorso& m = c.modello;
    if ((p + 76) / 50.0 > m.ultima_cella())
        return QStringLiteral("Posizione fiume o strada oltre la fine del percorso");
    // The cell where a bridge piece starting in the same 50 m begins.
    const long long cella = cella_di(p - 24, 1.99);
    if (cerca_oggetto_in_cella(m, cella, 86) < 0)
        return QStringLiteral("Fiumi, strade o ferrovie possono esistere solo se coperti da un ponte.\r\n"
                              "Un ponte può essere rimosso o spostato solo se non si scoprono eventuali fiumi strade o "
                              "ferrovie.\r\nFiumi strade e ferrovie possono essere memorizzati solo in presenza di un ponte.");
    OggettoCella* posto = posto_libero(m, cella);
    if (!posto)
        return QStringLiteral("Non si può memorizzare il fiume o la strada. Troppi oggetti alla posizione ") +
               QString::number(p);
    // The railway type in thousands beside the road type: 16-bit arithmetic, as the simulator reads it.
    scrivi_posto(*posto, 87, {w, s, a, base::avvolgi_16(static_cast<std::int64_t>(f) * 1000 + b), p % 50});
    return {};
}

EsitoRamo ramo_cavalcavia(ContestoLettura& c, QStringView)
{
    const auto [p, l, x, y] = leggi_interi<4>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    ModelloPercorso& m = c.modello;
    const QString oltre = QStringLiteral("Posizione cavalcavia oltre la fine del percorso");
    if (oltre_fine_percorso(m, p))
        return oltre;
    if (l > lunghezza_cavalcavia_massima)
        return QStringLiteral("La massima lunghezza del cavalcavia è di 3000 metri");
    const long long prima = cella_intera(p) + 1;
    const long long ultima = cella_intera(static_cast<std::int64_t>(p) + l) + 1;
    if (ultima < prima)
        return {};
    if (prima < 0 || ultima > m.ultima_cella())
        return oltre;
    return memorizza_in_celle(m, prima, ultima, 88, {l, x, y, 0, 0},
                              QStringLiteral("Non si può memorizzare il cavalcavia. Troppi oggetti alla posizione "));
}

}  // namespace scenario
