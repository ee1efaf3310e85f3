// What passes under the line's bridges: rivers with their banks, roads with their markings and guard rails, railways with their tracks, and the ground under overpasses.
#include "preview/track/strutture/strutture.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/aiuti_disegno.h"

#include <algorithm>
#include <cmath>

namespace preview::binario {

namespace {

// A metre of the line projected for the pieces under it: the reference x and the rows of levels.
struct Livello {
    double x0 = 0, y = 0, l = 0, rr = 0;
    std::int32_t riga(double k) const { return r(y + k * rr); }
};

Livello livello(StatoAnteprima& s, std::int32_t metro) {
    proietta_punto_binario(s, metro, 2.0, 4.2, -1);
    return {s.punto_schermo_x - 5.75 * s.larghezza_proiettata, s.punto_schermo_y, s.larghezza_proiettata,
            s.altezza_proiettata_ridotta};
}

// A band across the picture between two rows.
void fascia(StatoAnteprima& s, std::int32_t alto, std::int32_t basso) {
    PuntoGdi* p = s.punti_poligono.data();
    quadrilatero(p, {0, alto}, {600, alto}, {600, basso}, {0, basso});
    s.esito_api = s.superficie->polygon(p, 4);
}

void fascia_colore(StatoAnteprima& s, std::int32_t colore, std::int32_t alto, std::int32_t basso) {
    colore_pieno(*s.superficie, colore);
    fascia(s, alto, basso);
}

std::int32_t sfumato(const StatoAnteprima& s, const ColoreScena& k, double d, double fattore = 1.0) {
    return colore_con_distanza(s, k.esterno.colore_attuale, d, 0, fattore);
}

// The road widths by road type 1..9.
constexpr int larghezze_strade[10] = {0, 10, 10, 10, 14, 14, 14, 21, 28, 37};

// The markings of the wide roads: what lies at t − q × w (or s0 + w / 2 for the guard rail).
enum class Segno : std::uint8_t { continua, tratteggiata, spartitraffico };
struct Marcatura {
    Segno segno;
    double q;  // share of the width back from the far edge
};
struct MarcatureStrada {
    int tipo;
    int numero;
    Marcatura m[8];
};
constexpr MarcatureStrada marcature_strade[] = {
    {7, 6, {{Segno::continua, 0.95}, {Segno::tratteggiata, 0.72}, {Segno::continua, 0.5}, {Segno::spartitraffico, 0.5},
            {Segno::tratteggiata, 0.24}, {Segno::continua, 0.05}}},
    {8, 6, {{Segno::continua, 0.84}, {Segno::tratteggiata, 0.67}, {Segno::continua, 0.5}, {Segno::spartitraffico, 0.5},
            {Segno::tratteggiata, 0.32}, {Segno::continua, 0.11}}},
    {9, 8, {{Segno::continua, 0.08}, {Segno::tratteggiata, 0.21}, {Segno::tratteggiata, 0.35}, {Segno::continua, 0.5},
            {Segno::spartitraffico, 0.5}, {Segno::tratteggiata, 0.62}, {Segno::tratteggiata, 0.74}, {Segno::continua, 0.89}}},
};

// The tracks of the railway types 1..8 under the line: metres past the start and overhead-line mode.
struct Binario {
    int dopo, modo;
};
struct TipoFerrovia {
    int numero;
    Binario b[4];
};
constexpr TipoFerrovia tipi_ferrovia[9] = {
    {0, {}},
    {1, {{0, 0}}},
    {2, {{0, 0}, {6, 0}}},
    {3, {{0, 0}, {6, 0}, {12, 0}}},
    {4, {{0, 0}, {6, 0}, {12, 0}, {18, 0}}},
    {1, {{0, 1}}},
    {2, {{6, 2}, {0, 1}}},
    {3, {{12, 2}, {6, 2}, {0, 1}}},
    {4, {{20, 2}, {14, 1}, {6, 2}, {0, 1}}},
};

void fiume(StatoAnteprima& s, std::int32_t inizio, std::int32_t larghezza) {
    const double p = s.posizione_treno;
    const double fw = (larghezza - 18) / 130.0;
    const std::int32_t sponda = r(std::min(33 * fw + 7, 40.0));
    const double h = std::min(1.1 * fw + 0.9, 2.0);
    if (inizio + larghezza <= p + 10) return;
    const double a = inizio;
    double c = inizio + sponda;
    c = r(c + std::max((inizio - p - 50) / 10, 0.0));
    const double e = inizio + larghezza - sponda, g = inizio + larghezza;
    auto vicino = [&](double m) { return r(std::max(m, p + 9)); };
    auto lontano = [&](double m) { return r(std::min(static_cast<double>(vicino(m)), p + 800)); };
    const std::int32_t ma = vicino(a), mc = vicino(c), me = lontano(e), mg = lontano(g);
    const TabellaColori& k = s.colori;
    const Livello la = livello(s, ma), lc = livello(s, mc), le = livello(s, me), lg = livello(s, mg);
    fascia_colore(s, sfumato(s, k.colore_fiume_sponda, mc - p), lc.riga(5.75 + h), la.riga(5.75));
    fascia_colore(s, sfumato(s, k.colore_fiume_acqua, mc - p), le.riga(5.75 + h), lc.riga(5.75 + h));
    fascia_colore(s, sfumato(s, k.colore_fiume_sponda, mg - p), lg.riga(5.75), le.riga(5.75 + h));
}

void strada(StatoAnteprima& s, std::int32_t inizio, int tipo) {
    const double p = s.posizione_treno;
    if (tipo < 1 || tipo > 9) return;
    const int w = larghezze_strade[tipo];
    const std::int32_t s0 = inizio;
    std::int32_t t = inizio + w;
    if (t <= p + 16) return;
    const std::int32_t vicino = r(std::max<double>(inizio, p + 14));
    t = r(std::max<double>(t, p + 14));
    constexpr double abbassamento = 2.5;
    const Livello a = livello(s, vicino), b = livello(s, t);
    fascia_colore(s, sfumato(s, s.colori.colore_strada_asfalto, t - p), b.riga(5.75 + abbassamento), a.riga(5.75 + abbassamento));
    auto segno = [&](Segno g, double metro) {
        const std::int32_t m = r(metro);
        if (g == Segno::spartitraffico)
            strada_spartitraffico(s, m, abbassamento);
        else
            strada_riga(s, m, abbassamento, g == Segno::tratteggiata ? 1 : 0);
    };
    if (tipo == 2 || tipo == 5) segno(Segno::tratteggiata, s0 + w / 2.0);
    if (tipo == 3 || tipo == 6) segno(Segno::continua, s0 + w / 2.0);
    for (const MarcatureStrada& ms : marcature_strade) {
        if (ms.tipo != tipo) continue;
        for (int i = 0; i < ms.numero; ++i) {
            const Marcatura& mk = ms.m[i];
            segno(mk.segno, mk.segno == Segno::spartitraffico ? s0 + w / 2.0 : t - mk.q * w);
        }
    }
}

}  // namespace

void strada_riga(StatoAnteprima& s, std::int32_t metro, double abbassamento, int tratteggio) {
    const double d = metro - s.posizione_treno;
    if (d < 14 || d > 180) return;
    const Livello q = livello(s, metro);
    const std::int32_t y1 = q.riga(5.75 + abbassamento), y2 = r(y1 + 0.15 * q.rr - 1);
    const TabellaColori& k = s.colori;
    colore_pieno(*s.superficie,
                 colore_con_distanza(s, miscela_colori(k.colore_strada_riga_bianca.esterno.colore_attuale,
                                                       k.colore_strada_asfalto.esterno.colore_attuale, (d - 50) / 150),
                                     d, 0, 1.0));
    if (tratteggio == 0) return fascia(s, y1, y2);
    PuntoGdi* p = s.punti_poligoni.data();
    const int capienza = static_cast<int>(s.punti_poligoni.size()) / 4;
    int n = 0;
    // Dashes every 4 m across the road, toward the left then toward the right.
    for (double kx = 0; n < capienza; kx -= 4) {
        const double x = q.x0 + kx * q.l;
        quadrilatero(p + 4 * n++, {r(x - 1.5 * q.l), y1}, {r(x + 0.3 * q.l), y1}, {r(x), y2}, {r(x - 1.8 * q.l), y2});
        if (x + 0.3 * q.l <= 0 || q.l <= 0) break;
    }
    for (double kx = 0; n < capienza; kx += 4) {
        const double x = q.x0 + kx * q.l;
        quadrilatero(p + 4 * n++, {r(x - 1.8 * q.l), y1}, {r(x - 0.5 * q.l), y1}, {r(x), y2}, {r(x - 1.3 * q.l), y2});
        if (x - 1.8 * q.l >= 600 || q.l <= 0) break;
    }
    s.esito_api = s.superficie->poly_polygon(p, s.vertici_quadrilateri.data(), n);
}

void strada_spartitraffico(StatoAnteprima& s, std::int32_t metro, double abbassamento) {
    const double d = metro - s.posizione_treno;
    if (d < 14 || d > 170) return;
    const Livello q = livello(s, metro);
    const std::int32_t yt = q.riga(5.2 + abbassamento), yf = q.riga(5.75 + abbassamento);
    const TabellaColori& k = s.colori;
    colore_pieno(*s.superficie,
                 colore_con_distanza(s, miscela_colori(k.colore_strada_spartitraffico.esterno.colore_attuale,
                                                       k.colore_strada_asfalto.esterno.colore_attuale, (d - 50) / 150),
                                     d, 0, 1.0));
    fascia(s, yt, r(yt + 0.05 * q.rr));
    PuntoGdi* p = s.punti_poligoni.data();
    const int capienza = static_cast<int>(s.punti_poligoni.size()) / 4;
    int n = 0;
    auto palo = [&](double kx) {
        const double x = q.x0 + kx * q.l;
        quadrilatero(p + 4 * n++, {r(x - 0.04 * q.l), yt}, {r(x), yt}, {r(x), yf}, {r(x - 0.04 * q.l), yf});
        return x;
    };
    for (double kx = 0; n < capienza; kx -= 1)
        if (palo(kx) <= 0 || q.l <= 0) break;
    for (double kx = 0; n < capienza; kx += 1)
        if (palo(kx) - 0.04 * q.l >= 600 || q.l <= 0) break;
    s.esito_api = s.superficie->poly_polygon(p, s.vertici_quadrilateri.data(), n);
}

void disegna_fiume_strada_ferrovia_mtr(StatoAnteprima& s, const StatoTraccia& t) {
    const ListeStrutture& l = t.strutture;
    const double p = s.posizione_treno;
    for (int i = 0; i < ListeStrutture::numero_voci; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::int32_t inizio = l.fiumi_inizio[k];
        if (inizio == 0 || inizio >= p + 700) continue;
        const std::int32_t v = l.fiumi_tipo_strada_ferrovia[k];
        if (l.fiumi_tipo_fiume[k] == 1) {
            fiume(s, inizio, l.fiumi_larghezza[k]);
        } else if (v % 1000 >= 1) {
            strada(s, inizio, v % 1000);
        } else if (v % 1000 == 0) {
            const int tipo = v / 1000;
            if (tipo < 1 || tipo > 8) continue;
            const TipoFerrovia& f = tipi_ferrovia[tipo];
            for (int b = 0; b < f.numero; ++b) strada_ferrovia(s, inizio + f.b[b].dopo, f.b[b].modo);
        }
    }
    // The ground under the overpasses seen.
    for (int i = 0; i < ListeStrutture::numero_voci; ++i) {
        std::int32_t u = 0, z = 0;
        cavalcavia_visibili(s, t, i, u, z);
        if (u + z <= 0) continue;
        const Livello a = livello(s, z), b = livello(s, u);
        fascia_colore(s, s.colori.colore_cavalcavia_cemento.esterno.colore_attuale, a.riga(5.75), b.riga(5.75));
    }
}

void strada_ferrovia(StatoAnteprima& s, std::int32_t metro, int modo_linea_aerea) {
    const double p = s.posizione_treno;
    const double d = metro - p;
    if (d < 13.5 || d > 300) return;
    SuperficieDisegno& f = *s.superficie;
    const TabellaColori& k = s.colori;
    Livello l0 = livello(s, metro), l8 = livello(s, metro - 8);
    fascia_colore(s, sfumato(s, k.colore_massicciata, d), l0.riga(8.25), l8.riga(8.25));
    const Livello l3 = livello(s, metro - 3), l5 = livello(s, metro - 5);
    const std::int32_t y3 = l3.riga(8.25), y5 = l5.riga(8.25);
    PuntoGdi* q = s.punti_poligoni.data();
    const int capienza = static_cast<int>(s.punti_poligoni.size()) / 4;
    if (d < 70) {
        int n = 0;
        auto traversina = [&](double a, double sposta) {
            const double x2 = l3.x0 + a * l3.l;
            quadrilatero(q + 4 * n++, {r(x2 - 0.11 * l5.l + sposta * l5.l), r(y5 + 0.22 * l5.rr)},
                         {r(x2 + sposta * l5.l), r(y5 + 0.22 * l5.rr)}, {r(x2), r(y3 - 0.2 * l3.rr)},
                         {r(x2 - 0.11 * l5.l), r(y3 - 0.2 * l3.rr)});
            return x2;
        };
        for (double a = 0; n < capienza; a -= 0.5)
            if (traversina(a, -1.3) - 1.3 * l5.l <= -20 || l3.l <= 0) break;
        for (double a = 10; n < capienza; a += 0.5)
            if (traversina(a, 2.2) - 0.11 * l5.l + 2.2 * l5.l >= 630 || l3.l <= 0) break;
        colore_pieno(f, sfumato(s, k.colore_traversine, d));
        s.esito_api = f.poly_polygon(q, s.vertici_quadrilateri.data(), n);
    }
    f.imposta_penna(colore_con_distanza(
        s, miscela_colori(k.colore_rotaie.esterno.colore_attuale, k.colore_massicciata.esterno.colore_attuale, (d - 50) / 150), d,
        0, 1.0));
    PuntoGdi* p2 = s.punti_poligono.data();
    const int volte = d < 40 ? 2 : 1;
    for (int v = 0; v < volte; ++v) {
        quadrilatero(p2, {0, y3 + v}, {600, y3 + v}, {600, y5 + v}, {0, y5 + v});
        s.esito_api = f.poly_polyline(p2, s.vertici_segmenti.data(), 2);
    }
    if (modo_linea_aerea != 1 && modo_linea_aerea != 2) return;
    const Livello& m = modo_linea_aerea == 1 ? l8 : l0;
    const Livello& altro = modo_linea_aerea == 1 ? l0 : l8;
    int n = 0;
    double filo_y = 0;
    bool primo = true;
    // The masts stand on the railway's row as stored.
    const std::int32_t ym = m.riga(8.25);
    auto palo = [&](double a) {
        const double x = m.x0 + a * m.l;
        quadrilatero(q + 4 * n++, {r(x - 0.15 * m.l), r(ym - 4 * m.rr)}, {r(x), r(ym - 4 * m.rr)}, {r(x), ym},
                     {r(x - 0.15 * m.l), ym});
        // The arm toward the screen point (300, 187).
        const double px = x - 0.15 * m.l, py = ym - 4 * m.rr + 0.95 * m.rr;
        const double pendenza = (py - 187 + 0.001) / (px - 300.01);
        const double lungo = (300 - px) / 30 * altro.l * (modo_linea_aerea == 2 ? -0.3 : 0.3);
        const double radice = std::sqrt(pendenza * pendenza + 1);
        const double qx = px + lungo / radice, qy = py + lungo * pendenza / radice;
        quadrilatero(q + 4 * n++, {r(px), r(py)}, {r(px), r(py - 0.1 * m.rr)}, {r(qx), r(qy - 0.1 * m.rr)}, {r(qx), r(qy)});
        if (primo) filo_y = qy - 0.1 * m.l;
        primo = false;
        return x - 0.15 * m.l;
    };
    for (double a = -14; n + 2 <= capienza; a -= 20)
        if (palo(a) <= -20 || m.l <= 0) break;
    for (double a = 26; n + 2 <= capienza; a += 20)
        if (palo(a) >= 630 || m.l <= 0) break;
    auto filo = [&] {
        if (d >= 60) return;
        f.imposta_penna(sfumato(s, k.colore_linea_aerea, d, 0.3));
        p2[0] = {0, r(filo_y)};
        p2[1] = {600, r(filo_y)};
        s.esito_api = f.polyline(p2, 2);
    };
    if (modo_linea_aerea == 1) filo();
    colore_pieno(f, sfumato(s, k.colore_palone1_struttura, d));
    s.esito_api = f.poly_polygon(q, s.vertici_quadrilateri.data(), n);
    if (modo_linea_aerea == 2) filo();
}

}  // namespace preview::binario
