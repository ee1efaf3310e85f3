// The mountains over the tunnels: the list of mountains of the route, the nearest one, the distant ones, one mountain with its tunnel mouth.
#include "preview/scenery/montagne.h"

#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/geometria/binario_vicino.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/geometria/visibilita.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/scenery/piano_percorso.h"
#include "preview/scenery/quadrilatero.h"
#include "preview/scenery/stato_paesaggio.h"

#include <algorithm>
#include <cmath>

namespace preview::paesaggio {

namespace {

bool segnata(const StatoAnteprima& s, long long cella) { return scena::in_galleria(s, cella); }
int tipo_galleria(const StatoAnteprima& s, long long cella) {
    const auto* c = scena::cella(s, cella);
    return c ? c->galleria : 0;
}

// The colours of a mountain: the defaults, then the code-90 entries of the start cell
// (valore_5 picks walls, wall lines, mouth, mouth lines; valore_1..3 red, green, blue).
ColoriMontagna colori_montagna(const StatoAnteprima& s, std::int32_t inizio) {
    struct Rgb {
        int r, g, b;
    };
    Rgb rgb[4] = {{128, 96, 80}, {48, 48, 48}, {119, 119, 119}, {51, 51, 51}};
    if (const auto* c = scena::cella(s, scena::cella_di(inizio)))
        for (const auto& o : c->oggetti)
            if (o.codice == 90 && o.valore_5 <= 3)
                rgb[o.valore_5] = {o.valore_1 & 255, o.valore_2 & 255, o.valore_3 & 255};
    const double distanza = inizio - s.posizione_treno - 19;
    // The walls take daylight only; the mouth follows the artificial light too.
    auto lit = [&](const Rgb& c, double artificiale) {
        const std::int32_t v = luminosita_calcola_colore_esterno(c.r, c.g, c.b, 0, artificiale, s.luce);
        return colore_con_distanza(s, v, distanza, 0, 15);
    };
    return {lit(rgb[0], -1), lit(rgb[1], -1), lit(rgb[2], 0), lit(rgb[3], 0)};
}

bool visibile(StatoAnteprima& s, std::int32_t metro, double soglia) {
    test_visibile(s, metro, soglia);
    return s.lato_visibile == 0;
}

bool graduata(int tipo) { return tipo >= 6 && tipo <= 29; }
bool con_sagoma_grande(int tipo) { return tipo == 1 || graduata(tipo); }

// The faces of the two halves of a type-1 shape; the back face of the left half has
// its top corners 10 and 11 when drawn first, 10 and 12 when drawn after the right half.
constexpr int meta_sinistra_prima[4][4] = {{4, 1, 10, 11}, {1, 2, 11, 10}, {3, 4, 13, 12}, {2, 3, 12, 11}};
constexpr int meta_sinistra_dopo[4][4] = {{4, 1, 10, 12}, {1, 2, 11, 10}, {3, 4, 13, 12}, {2, 3, 12, 11}};
constexpr int meta_destra[4][4] = {{8, 5, 14, 16}, {7, 8, 9, 16}, {5, 6, 15, 14}, {6, 7, 16, 15}};
constexpr int piccola_prima[3][4] = {{2, 1, 8, 7}, {4, 3, 6, 5}, {1, 4, 5, 8}};
constexpr int piccola_seconda[3][4] = {{2, 1, 8, 7}, {1, 4, 5, 8}, {4, 3, 6, 5}};

template <std::size_t N>
void facce(StatoAnteprima& s, const int (&f)[N][4], const ColoriMontagna& k) {
    for (const auto& q : f) disegna_quadrilatero(s, q[0], q[1], q[2], q[3], k.righe_pareti, k.pareti);
}

double distanza_osservatore(const StatoAnteprima& s, const Punto3d& p) {
    return std::hypot(p.x - s.osservatore_x, p.y - s.osservatore_y);
}

// A joined mountain (type 3): drawn against the end of the previous tunnel.
void disegna_montagna_congiunta(StatoAnteprima& s, std::int32_t p, std::int32_t m, std::int32_t d,
                                const ColoriMontagna& k) {
    const StatoPaesaggio& t = s.paesaggio.prendi();
    if (!visibile(s, m, std::abs(std::atan(20.0 / d)) + 0.575)) return;
    const long long c = scena::cella_di(p);
    std::int32_t fine = static_cast<std::int32_t>(50 * c - 209);
    for (int n = 2; n <= 4; ++n)
        if (segnata(s, c - n)) {
            fine = static_cast<std::int32_t>(50 * c - 9 - 50 * (n - 1));
            break;
        }
    const std::int32_t mc = s.metro_corrente;
    const PuntoPiano occhio = punto_piano(s, mc);
    double sigma = 0;
    if (fine - mc > 25) {
        int precedente = -1;
        for (int i = t.indice_montagna_vicina; i <= std::min(t.indice_montagna_vicina + 5, montagne_massime); ++i)
            if (t.fine_montagne[static_cast<std::size_t>(i)] == fine + 9) {
                precedente = i;
                break;
            }
        if (precedente < 0) return;
        double q = t.inizio_montagne[static_cast<std::size_t>(precedente)] - 14;
        if (fine - mc > 100) {
            q = std::max<double>(q, mc + 50);
            const double nascosta = (fine - mc) * 12.0 / (q - mc) / 2 -
                                    distanza_retta(punto_piano(s, fine), a_lato(s, static_cast<long long>(q), 1.6), occhio);
            if (nascosta < -6) return;
        }
        sigma = (m - mc) * 12.0 / (fine - mc) / 2 - distanza_retta(punto_piano(s, m), a_lato(s, fine, 1.6), occhio);
    }
    double a1 = 35, a2 = 62;
    std::int32_t cima = m + 30;
    if (fine - mc >= 17) {
        a2 = d * 5.4 / (fine - mc) + 5.4;
        a1 = a2 / 62 * 27 + 8;
        cima = r(a2 / 62 * 30 + m);
    }
    auto metti = [&](int i, PuntoPiano q, double z) { s.paesaggio.prendi().vertici_3d[static_cast<std::size_t>(i)] = {q.x, q.y, z}; };
    metti(0, punto_piano(s, m), 0);
    metti(1, a_lato(s, fine, -22), 0);
    metti(2, a_lato(s, m, -9), 0);
    metti(3, a_lato(s, m, 12), 0);
    metti(4, a_lato(s, fine, 22), 0);
    metti(5, a_lato(s, fine, 25), 10);
    metti(6, a_lato(s, cima, a1), a2);
    metti(7, a_lato(s, cima, -a1), a2);
    metti(8, a_lato(s, fine, -31), 10);
    if (fine - mc < 26) {
        disegna_quadrilatero_ingresso_galleria(s, 3, 2, 7, 6, k, m, s.montagna_3[3].x, s.montagna_3[2].x);
        if (d < 14) return;
    } else if (sigma > -12) {
        disegna_quadrilatero_ingresso_galleria(s, 3, 2, 7, 6, k, m, s.montagna_3[3].x, s.montagna_3[2].x);
    }
    disegna_quadrilatero(s, 4, 3, 6, 5, k.righe_pareti, k.pareti);
    disegna_quadrilatero(s, 2, 1, 8, 7, k.righe_pareti, k.pareti);
}

}  // namespace

void memorizza_posizione_montagne(StatoAnteprima& s) {
    StatoPaesaggio& t = s.paesaggio.prendi();
    t.numero_montagne = 0;
    t.inizio_montagne.fill(0);
    t.fine_montagne.fill(0);
    if (!s.modello) return;
    const long long ultima = s.modello->ultima_cella();
    for (long long c = 2; c <= ultima - 2; ++c) {
        const bool ora = segnata(s, c), prima = segnata(s, c - 1);
        if (ora && !prima) {
            // The compiler refuses more tunnels than the tables hold; a route built
            // otherwise keeps its first 200 mountains and never writes past them.
            if (t.numero_montagne == montagne_massime) return;
            ++t.numero_montagne;
            t.inizio_montagne[static_cast<std::size_t>(t.numero_montagne)] = static_cast<std::int32_t>(50 * c);
        } else if (!ora && prima) {
            t.fine_montagne[static_cast<std::size_t>(t.numero_montagne)] = static_cast<std::int32_t>(50 * c);
        }
    }
}

void montagna_vicina(StatoAnteprima& s) {
    StatoPaesaggio& t = s.paesaggio.prendi();
    t.indice_montagna_vicina = 0;
    for (int k = 0; k <= montagne_massime - 1; ++k)
        if (t.fine_montagne[static_cast<std::size_t>(k)] > s.posizione_treno) {
            t.indice_montagna_vicina = k;
            return;
        }
}

void disegna_montagne_lontane(StatoAnteprima& s) {
    const StatoPaesaggio& t = s.paesaggio.prendi();
    int i = t.indice_montagna_vicina;
    while (i <= t.numero_montagne && t.inizio_montagne[static_cast<std::size_t>(i)] <= s.metro_corrente + s.distanza_disegno)
        ++i;
    if (i > t.numero_montagne) return;
    for (int k = std::min(t.indice_montagna_vicina + 5, t.numero_montagne); k >= i; --k)
        disegna_montagna(s, t.inizio_montagne[static_cast<std::size_t>(k)]);
}

Punto3d punto_sagoma(const StatoAnteprima& s, int tipo, int k) {
    const std::size_t i = static_cast<std::size_t>(k);
    if (tipo == 2) return s.montagna_2[i];
    if (tipo == 4) return s.montagna_4[i];
    Punto3d p = s.montagna_1[i];
    if (!graduata(tipo)) return p;
    static constexpr double passi[5] = {150, 150, 400, 1000, 1600};
    const int a = (tipo - 5) / 5, b = (tipo - 5) % 5;
    const double sa = passi[a], sb = passi[b];
    switch (k) {
    case 9: p.z = a == 0 ? 1 : std::max(sa * 60 / 1000 * 1.62, 46.0); break;
    case 10: p.z = b == 0 ? 1 : std::max(sa * 60 / 1000 * 1.62, 49.0); break;  // sized by the right half's step
    case 11: p.z = sb * 250 / 1000; break;
    case 12: p.z = sb * 275 / 1000; break;
    case 13: p.z = sb * 270 / 1000; break;
    case 14: p.z = sa * 170 / 1000 * 1.62; break;
    case 15: p.z = sa * 178 / 1000 * 1.62; break;
    case 16: p.z = sa * 110 / 1000 * 1.62; break;
    default: break;
    }
    if ((k == 9 || k == 10) && (a == 0 || b == 0)) p.y = 24;
    return p;
}

void disegna_montagna(StatoAnteprima& s, std::int32_t inizio) {
    if (!s.modello || !s.superficie) return;
    const ColoriMontagna k = colori_montagna(s, inizio);
    const std::int32_t m = inizio - 15;
    const std::int32_t d = r(m - s.posizione_treno);
    if (d < 5) return;
    if (d > 1000 && !visibile(s, m, 1.57075)) return;
    const int tipo = tipo_galleria(s, scena::cella_di(inizio));
    if (tipo == 3) {
        disegna_montagna_congiunta(s, inizio, m, d, k);
        return;
    }
    const bool grande = con_sagoma_grande(tipo);
    if (!grande && tipo != 2 && tipo != 4) return;

    // The shape turned to the track's heading at the anchor.
    const auto& p0 = punto_tracciato(s, m);
    const auto& p1 = punto_tracciato(s, static_cast<long long>(m) + 1);
    const double dx = p1.x - p0.x + 1e-13;
    double rotta = std::atan((p1.y - p0.y) / dx);
    if (dx < 0) rotta += 3.1415;
    s.paesaggio.prendi().vertici_3d[0] = {p0.x, p0.y, 0};
    const int punti = grande ? 16 : 8;
    for (int i = 1; i <= punti; ++i) {
        const Punto3d q = punto_sagoma(s, tipo, i);
        const double raggio = std::hypot(q.x, q.y);
        const double sy = q.y + 1e-13;
        double phi = -std::atan(q.x / sy);
        if (sy < 0) phi -= 3.1415;
        s.paesaggio.prendi().vertici_3d[static_cast<std::size_t>(i)] = {p0.x + raggio * std::cos(phi + rotta),
                                                     p0.y + raggio * std::sin(phi + rotta), q.z};
    }

    // The portal face, with the mouth when near enough to show it.
    const double larghezza = grande ? 48 : 20;
    if (visibile(s, m, std::abs(std::atan(larghezza / d)) + 0.575)) {
        const int a = grande ? 8 : 3, b = grande ? 1 : 2, c = grande ? 10 : 7, e = grande ? 9 : 6;
        if (d < 900)
            disegna_quadrilatero_ingresso_galleria(s, a, b, c, e, k, m, punto_sagoma(s, tipo, a).x,
                                                   punto_sagoma(s, tipo, b).x);
        else
            disegna_quadrilatero(s, a, b, c, e, k.righe_pareti, k.pareti);
    }
    if (d <= (grande ? 11 : 21)) return;

    // The faces behind, the farther half first.
    if (grande) {
        const bool sinistra_lontana = distanza_osservatore(s, s.paesaggio.prendi().vertici_3d[1]) > distanza_osservatore(s, s.paesaggio.prendi().vertici_3d[8]);
        const bool destra = !graduata(tipo) || (tipo - 5) / 5 > 0;
        const bool sinistra = !graduata(tipo) || (tipo - 5) % 5 > 0;
        if (sinistra_lontana) {
            if (sinistra) facce(s, meta_sinistra_prima, k);
            if (destra) facce(s, meta_destra, k);
        } else {
            if (destra) facce(s, meta_destra, k);
            if (sinistra) facce(s, meta_sinistra_dopo, k);
        }
    } else {
        const bool prima = distanza_osservatore(s, s.paesaggio.prendi().vertici_3d[3]) > distanza_osservatore(s, s.paesaggio.prendi().vertici_3d[2]);
        if (prima)
            facce(s, piccola_prima, k);
        else
            facce(s, piccola_seconda, k);
    }
}

void disegna_quadrilatero_ingresso_galleria(StatoAnteprima& s, int a, int b, int c, int d, const ColoriMontagna& k,
                                            std::int32_t metro, double xr, double xl) {
    const StatoPaesaggio& t = s.paesaggio.prendi();
    SuperficieDisegno& f = *s.superficie;
    const double dist = r(metro - s.posizione_treno);
    proietta_punto_binario(s, metro, 0, 2.88, 1);
    double x = s.punto_schermo_x;
    const double y = s.punto_schermo_y;
    double w = s.larghezza_proiettata;
    const double v = s.altezza_proiettata * 0.75;
    const bool unico = s.binari_per_fusione == 1;
    if (unico) x -= 1.6 * w;
    // The mouth narrows with the bearing of the anchor.
    w -= 2 * tangente_rilevamento(s, metro);
    if (unico) w *= 0.8;

    auto& arco = s.paesaggio.prendi().punti_arco;
    for (int i = 0; i <= 17; ++i) {
        const double a_t = -0.6981 + 0.26692 * i;
        const PuntoGdi dentro{r(x + (6 * std::cos(a_t) + 2) * w), r(y - 6 * std::sin(a_t) * v)};
        const PuntoGdi fuori{r(x + (7.2 * std::cos(a_t) + 2) * w), r(y - 7.2 * std::sin(a_t) * v)};
        arco[static_cast<std::size_t>(17 - i)] = fuori;
        arco[static_cast<std::size_t>(18 + i)] = dentro;
        s.punti_poligono[static_cast<std::size_t>(50 + 2 * i)] = dentro;
        s.punti_poligono[static_cast<std::size_t>(51 + 2 * i)] = fuori;
    }
    arco[17] = {r(arco[17].x + w / 2), arco[18].y};
    arco[0] = {r(arco[0].x - w / 2), arco[35].y};
    if (s.stato_galleria_prospettiva > 0 && t.mezza_sezione_galleria == 0)
        for (int i = 0; i <= 17; ++i) arco[static_cast<std::size_t>(53 - i)] = arco[static_cast<std::size_t>(54 + i)];

    f.imposta_penna(k.righe_ingresso);
    f.imposta_riempimento(k.ingresso);
    s.esito_api = f.polygon(arco.data(), 36);
    s.esito_api = f.poly_polyline(s.punti_poligono.data() + 52, s.vertici_segmenti.data(), 16);

    if (dist < 10) {
        for (int i = 0; i < 6; ++i) s.punti_poligono[static_cast<std::size_t>(i)] = arco[static_cast<std::size_t>(i)];
        s.punti_poligono[6] = {-2, -2};
        s.punti_poligono[7] = {-2, 382};
        f.imposta_penna(k.righe_pareti);
        f.imposta_riempimento(k.pareti);
        s.esito_api = f.polygon(s.punti_poligono.data(), 8);
        return;
    }
    const Punto3d zero = s.paesaggio.prendi().vertici_3d[0];
    auto verso_zero = [&](Punto3d q, double fattore) {
        return Punto3d{zero.x + (q.x - zero.x) * fattore, zero.y + (q.y - zero.y) * fattore, q.z};
    };
    Punto3d pa = s.paesaggio.prendi().vertici_3d[static_cast<std::size_t>(a)];
    Punto3d pb = s.paesaggio.prendi().vertici_3d[static_cast<std::size_t>(b)];
    if (xr > 0 && dist < xr) pa = verso_zero(pa, dist / xr);
    if (xl != 0 && dist < std::abs(xl)) pb = verso_zero(pb, dist / std::abs(xl));
    for (int i = 0; i < 18; ++i) s.punti_poligono[static_cast<std::size_t>(i)] = arco[static_cast<std::size_t>(i)];
    PuntoGdi qa = proietta_punto_3d(s, pa);
    if (qa.x > 600) qa = {qa.x + 4, qa.y - r(0.011 * std::pow(qa.x - 600, 1.3))};
    PuntoGdi qb = proietta_punto_3d(s, pb);
    if (qb.x < -10) qb = {qb.x - 4, qb.y - r(0.0017 * std::pow(-qb.x, 1.6))};
    s.punti_poligono[18] = qa;
    s.punti_poligono[19] = proietta_punto_3d(s, s.paesaggio.prendi().vertici_3d[static_cast<std::size_t>(d)]);
    s.punti_poligono[20] = proietta_punto_3d(s, s.paesaggio.prendi().vertici_3d[static_cast<std::size_t>(c)]);
    s.punti_poligono[21] = qb;
    f.imposta_penna(k.righe_pareti);
    f.imposta_riempimento(k.pareti);
    s.esito_api = f.polygon(s.punti_poligono.data(), 22);
}

}  // namespace preview::paesaggio
