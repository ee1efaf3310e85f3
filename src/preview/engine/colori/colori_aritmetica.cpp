// Colour arithmetic: the haze, tunnel darkness and fog fades, the open-air distance, blending.
#include "preview/engine/colori/colori_aritmetica.h"

#include "preview/engine/colori/colori_rgb.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

bool aperta(const QuadroColori& q, double x)
{
    return q.percorso == nullptr || !cella_in_galleria(*q.percorso, arrotonda(x / 50.0));
}

std::int32_t grigio_diurno(double luce_diurna)
{
    const long c = arrotonda(luce_diurna * 119);
    return rgb(c, c, c);
}

// Far colour and base distance when the far colour is the fog: a fog band that has risen
// above the horizon (lifting fog, a bank seen from afar) thins toward the daylight grey
// and reaches further.
void nebbia_che_dirada(const QuadroColori& q, std::int32_t& f, long& b, double fattore)
{
    if (q.riga_nebbia >= 190)
        return;
    const double k = std::min(1.0, (190 - q.riga_nebbia) / 100.0);
    const double grigio = q.luce_diurna * 119;
    auto canale = [&](int c) { return arrotonda(c - (c - grigio) * k); };
    f = rgb(canale(rosso_di(f)), canale(verde_di(f)), canale(blu_di(f)));
    b = arrotonda(std::max(static_cast<double>(b), k * 300 * fattore));
}

// The fade of the slice or object at metro_in_esame: without fog toward the daylight grey
// over the base (black in a tunnel cell), with fog toward the fog colour over the visibility.
template <typename DistanzaNebbia>
std::int32_t dissolvenza_in_esame(const QuadroColori& q, std::int32_t colore, long base, double margine,
                                  DistanzaNebbia distanza_nebbia)
{
    const long m = q.metro_in_esame;
    if (q.visibilita_nebbia <= 0) {
        if (!aperta(q, m))
            return 0;
        return dissolvenza(colore, grigio_diurno(q.luce_diurna), m - q.posizione_treno + margine, base);
    }
    std::int32_t f = q.colore_nebbia;
    long b = arrotonda(q.visibilita_nebbia);
    nebbia_che_dirada(q, f, b, 1);
    return dissolvenza(colore, f, distanza_nebbia(), b);
}

}  // namespace

std::int32_t dissolvenza(std::int32_t a, std::int32_t f, double d, long b)
{
    if (d <= 0)
        return a;
    if (d >= b)
        return f;
    const double t = 1 - (b - d) / b;
    auto canale = [&](int ca, int cf) { return arrotonda((cf - ca) * t + ca); };
    return rgb(canale(rosso_di(a), rosso_di(f)), canale(verde_di(a), verde_di(f)), canale(blu_di(a), blu_di(f)));
}

std::int32_t colore_con_distanza(const QuadroColori& q, std::int32_t colore, double distanza, long in_galleria,
                                 double fattore)
{
    const long b = arrotonda(300 * fattore);
    const std::int32_t f = in_galleria != 0 ? 0 : grigio_diurno(q.luce_diurna);
    const std::int32_t foschia = dissolvenza(colore, f, distanza, b);
    // What the fog fades: the hazed colour, but never the far colour itself.
    const std::int32_t c = distanza > 0 && distanza < b ? foschia : colore;
    if (q.visibilita_nebbia <= 0)
        return foschia;
    const double d2 = nebbia_alla_posizione(q, q.posizione_treno + distanza);
    std::int32_t f2 = q.colore_nebbia;
    long b2 = arrotonda(q.visibilita_nebbia);
    nebbia_che_dirada(q, f2, b2, fattore);
    if (d2 > 0)
        return d2 >= b2 ? f2 : dissolvenza(c, f2, d2, b2);
    return foschia;
}

std::int32_t colore_oggetto_con_distanza(const QuadroColori& q, std::int32_t colore)
{
    const long m = q.metro_in_esame;
    if (m > q.inizio_cavalcavia + 40 && m < q.fine_cavalcavia - 100) {
        // Under an overpass the slice darkens toward black with its distance from the nearer end.
        const long dal_bordo = std::min(m - q.inizio_cavalcavia, q.fine_cavalcavia - m);
        const std::int32_t scuro = miscela_colori(q.colore_cavalcavia_cemento, 0, arrotonda(dal_bordo) / 60.0);
        return colore_con_distanza(q, scuro, m - q.posizione_treno, 1, 110);
    }
    return dissolvenza_in_esame(q, colore, 300, 20, [&] {
        const bool questa_aperta = aperta(q, m);
        const bool prossima_aperta = q.percorso == nullptr || !cella_in_galleria(*q.percorso, arrotonda(m / 50.0 + 1));
        if (questa_aperta && !prossima_aperta) {  // just before a tunnel mouth
            const double s = std::min(9.0, std::max(0.0, q.posizione_treno - m - 16));
            return nebbia_alla_posizione(q, m) + 9 - s;
        }
        if (!questa_aperta)
            return nebbia_alla_posizione(q, m);
        return nebbia_alla_posizione(q, m) + 9;
    });
}

std::int32_t colore_foschia(const QuadroColori& q, std::int32_t colore)
{
    return dissolvenza_in_esame(q, colore, 30000, 70, [&] { return nebbia_alla_posizione(q, q.metro_in_esame - 50); });
}

std::int32_t colore_con_nebbia(const QuadroColori& q, std::int32_t colore, long distanza)
{
    if (q.visibilita_nebbia == 0)
        return colore;
    const long d = arrotonda(nebbia_alla_posizione(q, q.posizione_treno + distanza) - 15);
    return dissolvenza(colore, q.colore_nebbia, d, arrotonda(q.visibilita_nebbia * 1.4));
}

double nebbia_alla_posizione(const QuadroColori& q, double p)
{
    const double osservatore = q.posizione_treno;
    if (p <= osservatore)
        return 0;
    const long p0 = arrotonda(p);
    double o = 0;  // open air beyond p inside the last stretch counted, taken off at the end
    if (arrotonda(p) % 50 != 0) {
        const double prossimo = std::floor((p + 50) / 50) * 50;
        if (prossimo - p < 25) {
            if (aperta(q, prossimo))
                o = prossimo - p;
        } else {
            if (aperta(q, prossimo))
                o = 25;
            if (q.percorso == nullptr || !cella_in_galleria(*q.percorso, arrotonda(prossimo / 50 - 1)))
                o = o + (prossimo - p) - 25;
        }
        p = prossimo;
    }
    if (p - osservatore > 800)
        p = (std::floor(osservatore / 50) + 16) * 50;
    // Each cell covers 25 m either side of its multiple of 50.
    double a = 0;
    for (int passo = 1; passo <= 16; ++passo) {
        const double s = p - 50.0 * passo;
        if (osservatore > s) {
            const double w = osservatore - s;
            if (w < 25) {
                if (aperta(q, s + 50))
                    a += 25;
                if (aperta(q, s))
                    a += 25 - w;
            } else if (aperta(q, s + 50)) {
                a += 50 - w;
            }
            break;
        }
        if (aperta(q, s))
            a += 25;
        if (aperta(q, s + 50))
            a += 25;
    }
    double r = std::max(0.0, a - o);
    if (q.inizio_cavalcavia + q.fine_cavalcavia != 0) {
        double coperto = 0;
        if (q.inizio_cavalcavia > osservatore && q.inizio_cavalcavia < p0)
            coperto = std::min<double>(q.fine_cavalcavia, p0) - q.inizio_cavalcavia;
        else if (q.inizio_cavalcavia <= osservatore)
            coperto = q.fine_cavalcavia < p0 ? q.fine_cavalcavia - osservatore : r;
        r -= coperto;
    }
    return r;
}

std::int32_t miscela_colori(std::int32_t a, std::int32_t b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto canale = [&](int ca, int cb) { return arrotonda((cb - ca) * t + ca); };
    return rgb(canale(rosso_di(a), rosso_di(b)), canale(verde_di(a), verde_di(b)), canale(blu_di(a), blu_di(b)));
}

std::int32_t rgb_con_luminosita(double r, double g, double b, double luce_diurna)
{
    return rgb(arrotonda(r * luce_diurna), arrotonda(g * luce_diurna), arrotonda(b * luce_diurna));
}

}  // namespace preview
