// The span over the observer in the wide stations (layouts 1-8, 41-48, 51-54): the eye ends of the four wires by route and mast, the wires over the outer tracks.
#include "preview/engine/paloni/paloni_linea_aerea.h"
#include "preview/engine/paloni/paloni_passo.h"
#include "preview/stations/paloni_lavoro.h"

namespace preview::stazioni::dettaglio {

namespace {

// The lateral places (m) of the four wires' ends: a, b, c, d, f, g, j, k as the upper and
// lower wires use them, and the upper wires' shift e (cm; -1 leaves them out).
struct Estremi {
    double a = 0, b = 0, c = 0, d = 0, f = 0, g = 0, j = 0, k = 0;
    std::int32_t e = 0;
};

// The mast the span starts from, counted from the station's ends.
enum class Palo : std::uint8_t { altro, prima_di_inizio, primo, secondo, terzultimo, penultimo, ultimo };
Palo palo_della_campata(const Lavoro& l) {
    if (l.di == -50) return Palo::prima_di_inizio;
    if (l.di == 0) return Palo::primo;
    if (l.di == 50) return Palo::secondo;
    if (l.df == 100) return Palo::terzultimo;
    if (l.df == 50) return Palo::penultimo;
    if (l.df == 0) return Palo::ultimo;
    return Palo::altro;
}

// The upper wires' shift toward the last-but-one mast: full while the eye is within 9 m
// of it, then falling.
std::int32_t spostamento_penultimo(double d) { return d <= 9 ? 200 : r(200 - (d - 9) * 5.714); }

void casi_sette(Estremi& x, Palo palo, bool corretto, double s, double v, double d) {
    if (corretto) {
        switch (palo) {
            case Palo::primo:
                x.a = 1.9, x.b = -0.01, x.c = s + 4.07, x.d = 0.89 * v + 3.498, x.g = 0.89 * v + 3.569, x.f = v - 0.013, x.j = 0.2;
                x.e = d <= 25 ? 0 : d <= 38.5 ? r((d - 25) * 10) : -1;
                break;
            case Palo::secondo:
                x.a = 2.57, x.b = 2.47, x.d = 0.89 * v + 4.705, x.g = 0.89 * v + 7.942, x.f = 0.8 * v - 6.15;
                break;
            case Palo::terzultimo: x.a = 2.0; break;
            case Palo::penultimo:
                x.a = 0, x.b = 2.42, x.c = 3.85, x.d = 0.7 * v + 4.86, x.f = 0.8 * v - 5.97, x.g = 0.9 * v + 8.75, x.j = 3.7, x.k = 2.8;
                x.e = spostamento_penultimo(d);
                break;
            case Palo::ultimo: x.c = s + 3.57, x.d = 0.89 * v + 3.53; break;
            default: break;
        }
        return;
    }
    switch (palo) {
        case Palo::primo:
            x.a = 2.5, x.b = 0, x.c = s + 3.57, x.d = 0.89 * v + 3.54, x.g = 0.89 * v + 3.58, x.f = v, x.j = -0.48;
            x.e = d <= 10 ? 0 : d < 32 ? r((d - 10) * 40) : -1;
            break;
        case Palo::secondo: x.a = 3.1, x.b = 3.24; break;
        case Palo::terzultimo: x.a = 2.9; break;
        case Palo::penultimo:
            x.a = 0, x.b = 3.16, x.c = s + 3.9, x.d = 0.89 * v + 3.78, x.f = v - 6.75, x.g = 0.89 * v + 7.6, x.j = 3.75, x.k = 3.0;
            x.e = d < 32 ? r((32 - d) * 16.667) : -22;
            break;
        case Palo::ultimo: x.c = s + 3.57, x.d = 0.89 * v + 3.67; break;
        default: break;
    }
}

// The wider heads' values of a mast, by the stagger's side over the eye (v < 0, v >= 0):
// a, b, c, d, f, g, j, k.
struct Valori {
    double a, b, c, d, f, g, j, k;
};
struct CasoTesta {
    Palo palo;
    bool corretto;
    Valori negativo, positivo;
    bool copie;           // wire ends 4 and 6 from 0 and 2 (then, before the start, 0 and 2 from 1 and 3)
    double oltre_tiene;   // the ends are parked once the eye is this far past the mast (0: never)
    std::int32_t e;       // upper wires' shift, -2: by the last-but-one rule, -3: by the first track's
};
constexpr CasoTesta casi_testa[] = {
    {Palo::prima_di_inizio, true, {0.6, 0, 3.8, 3.35, -0.2, 3.36, 1.8, 1.5}, {0.7, 0, 3.8, 3.69, 0.2, 3.72, 1.78, 2.1}, true, 0, 0},
    {Palo::primo, true, {2.2, 0.43, 4.2, 3.97, -2.81, 5.9, 0.5, 1.5}, {2.1, 0.45, 4.1, 3.95, -2.47, 6.07, 0.49, 0}, false, 38.5, 300},
    {Palo::penultimo, true, {0.6, 2.42, 3.5, 4.7, -6.16, 8.34, 1.3, 0.2}, {0.7, 2.45, 3.7, 5.01, -5.8, 8.75, 2.0, 1.5}, false, 0, -2},
    {Palo::ultimo, true, {0.05, 0.43, 3.8, 3.74, -2.75, 5.53, 3.4, 3.4}, {0.09, 0.43, 3.3, 3.73, -2.43, 5.91, 2.98, 3.3}, true, 0, 0},
    {Palo::prima_di_inizio, false, {0.8, 0, 3.6, 3.32, -0.2, 3.39, 1.8, 2.45}, {0.7, 0, 3.9, 3.68, 0.2, 3.71, 1.8, 2.5}, true, 40, 0},
    {Palo::primo, false, {2.79, 0.5, 3.8, 3.66, -2.95, 5.78, -0.1, 1.5}, {3.2, 0.53, 1.6, 3.8, -2.53, 6.21, 0.1, 0.2}, false, 30, 300},
    {Palo::penultimo, false, {1.29, 2.97, 3.6, 3.67, -6.94, 6.6, 1.8, 3.1}, {0.75, 3.08, 3.9, 4.02, -6.56, 7.46, 1.6, 2.5}, false, 0, -3},
    {Palo::ultimo, false, {-0.13, 0.7, 3.8, 3.48, -2.9, 5.74, 3.4, 3.0}, {0, 0.75, 3.3, 3.5, -2.54, 6.2, 3.42, 3.3}, true, 0, 0},
};

// The wider heads: returns false when the upper and lower wire ends are to be parked.
bool casi_teste(StatoAnteprima& s, Estremi& x, Palo palo, bool corretto, double v, double d) {
    auto& q = s.linea_aerea.punti_filo;
    // The second and the last-but-two masts keep the open-air values.
    if (palo == Palo::secondo) {
        x.a = corretto ? 2.57 : 3.1;
        x.b = corretto ? 2.47 : 3.1;
        if (corretto) {
            x.d = 0.89 * v + 4.815, x.f = 0.8 * v - 6.09, x.g = 0.89 * v + 8.092;
        } else {
            x.c = 4.1, x.d = 3.83, x.g = 7.6;
        }
        return true;
    }
    if (palo == Palo::terzultimo) {
        x.a = corretto ? 2.0 : 2.9;
        return true;
    }
    for (const CasoTesta& c : casi_testa) {
        if (c.palo != palo || c.corretto != corretto) continue;
        if (c.copie) {
            // The outer wires first take the farther mast's main ends; before the start the
            // main wires then start from its head ends.
            q[4] = q[0];
            q[6] = q[2];
            if (palo == Palo::prima_di_inizio) {
                q[0] = q[1];
                q[2] = q[3];
            }
        }
        const Valori& w = v < 0 ? c.negativo : c.positivo;
        x.a = w.a, x.b = w.b, x.c = w.c, x.d = w.d, x.f = w.f, x.g = w.g, x.j = w.j, x.k = w.k;
        if (c.e == -2)
            x.e = spostamento_penultimo(d);
        else if (c.e == -3)
            x.e = d < 32 ? r((32 - d) * 16.667) : -22;
        else if (c.e != 0)
            x.e = c.e;
        return !(c.oltre_tiene > 0 && d > c.oltre_tiene);
    }
    return true;
}

}  // namespace

void campata_osservatore_sette(StatoAnteprima& s, Lavoro& l, std::int32_t S, std::int32_t c1, double v) {
    const double P = s.posizione_treno;
    const double z = l.poligonazione;
    const double d = P - S;
    auto& q = s.linea_aerea.punti_filo;
    Estremi x;
    // By the wire's track first.
    if (l.f_mm == 0) {
        x.c = z + 3.57, x.d = 0.0017 * c1 + 0.89 * v + 3.5;
    } else if (l.f_mm == -2500) {
        x.e = d <= 38 ? 300 : -1;
        x.a = 2.49, x.b = 2.5, x.c = 4.3, x.d = 0.7 * v + 4.94, x.f = 0.8 * v - 6.35, x.g = 0.9 * v + 8.65;
    } else {
        x.e = d <= 32 ? 900 : -1;
        x.a = 0.21 * z + 3.012, x.b = 0.21 * v + 3.092, x.c = z + 4.0, x.d = 0.89 * v + 4.29, x.f = v - 6.79, x.g = 0.89 * v + 7.5;
    }
    const Palo palo = palo_della_campata(l);
    const bool corretto = l.st.percorso_in_stazione == 0;
    bool tiene = true;
    if (l.p.sette.testate)
        tiene = casi_teste(s, x, palo, corretto, v, d);
    else
        casi_sette(x, palo, corretto, z, v, d);

    const double tu = static_cast<double>(arrotonda(P * 100 + 550 + x.e) % 5000) / 5000;
    const double tl = static_cast<double>(arrotonda(P * 100 + 550) % 5000) / 5000;
    auto estremo = [&](double da, double a, double t, double h) {
        return punto_filo_osservatore(s, punto_a_lato(s, S + 50, a), punto_a_lato(s, S, da), t, h);
    };
    q[3] = estremo(x.d, x.c, tu, 5.625);
    q[7] = estremo(x.g, x.c + 3.5 - x.k, tu, 5.625);
    q[1] = estremo(v - x.b, z - x.a, tl, 5.7);
    q[5] = estremo(x.f, z - x.a - 3.8 + x.j, tl, 5.7);
    if (x.e == -1) {
        q[3] = q[2];
        q[7] = q[6];
    } else {
        q[9] = q[7];
        const std::int32_t dM = S - s.metro_corrente;
        if (l.df == 50) q[9] = {q[7].x + 3 * dM, q[7].y + (l.st.percorso_in_stazione == 1 ? 0 : 49)};
    }

    std::int32_t n = 2;
    const bool dentro = l.di >= 0 && (l.p.sette.testate ? l.df >= 0 : l.df > 0);
    if (dentro) {
        n = 4;
        if (!l.p.sette.campata_quattro) {
            if (palo == Palo::primo || palo == Palo::penultimo) n = 5;
            if (l.di >= 100 && l.df >= 100 && S - s.metro_corrente > 38) {
                n = 6;
                q[9] = {800, 127};
                q[11] = {800, 133};
            }
        }
    } else {
        incroci_campata(s, l, S, c1, tl, n);
        if (l.p.sette.testate && l.di == -50) n = 4;
    }
    // Past the head masts the upper and the outer wires leave the view.
    if (!tiene)
        for (int i : {2, 3, 6, 7, 8, 9}) q[static_cast<std::size_t>(i)] = {650, 0};
    disegna_linea_aerea_tratto_neutro(s, S, n);
    if (n > 4) {
        colore_filo(s);
        if (s.tipo_palo > 0) fili(s, 8, n - 4);
    }
}

}  // namespace preview::stazioni::dettaglio
