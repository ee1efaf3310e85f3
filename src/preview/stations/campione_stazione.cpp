// The sample rows inside a station area: the station's own tracks parted around its platforms, written into the track bed's buffers.
#include "preview/stations/campione_stazione.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/stations/stato_stazioni.h"
#include "preview/track/primitive_binario.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <cmath>

namespace preview::stazioni {

namespace {

// An edge at l + k1·s1 + k2·s2 (+ one crossover shift) millimetres from the centre line.
enum Scarto : std::uint8_t { e_nessuno, e0, e1, e2, e3 };
struct BordoStazione {
    double l;
    std::int8_t k1, k2;
    Scarto e;
};
struct CoppiaStazione {
    BordoStazione sinistro, destro;
};

constexpr CoppiaStazione rotaie[8] = {
    {{-860, 1, 0, e_nessuno}, {-670, 1, 0, e_nessuno}}, {{670, 1, 0, e_nessuno}, {860, 1, 0, e_nessuno}},
    {{3500, -1, 0, e_nessuno}, {3740, -1, 0, e_nessuno}}, {{5030, -1, 0, e_nessuno}, {5320, -1, 0, e_nessuno}},
    {{-860, 0, 1, e2}, {-670, 0, 1, e3}},                 {{670, 0, 1, e2}, {860, 0, 1, e1}},
    {{3500, 0, -1, e_nessuno}, {3740, 0, -1, e_nessuno}}, {{5030, 0, -1, e_nessuno}, {5320, 0, -1, e_nessuno}},
};
constexpr CoppiaStazione traversine[4] = {
    {{-1290, 1, 0, e_nessuno}, {1290, 1, 0, e_nessuno}},
    {{2980, -1, 0, e_nessuno}, {5700, -1, 0, e_nessuno}},
    {{-1290, 0, 1, e0}, {1290, 0, 1, e0}},
    {{2980, 0, -1, e_nessuno}, {5700, 0, -1, e_nessuno}},
};
constexpr CoppiaStazione massicciata{{-1930, 0, 1, e_nessuno}, {6580, 0, -1, e_nessuno}};
constexpr CoppiaStazione suolo{{-31930, 0, 1, e_nessuno}, {25580, 0, -1, e_nessuno}};
constexpr CoppiaStazione ponte_doppio{{-24530, 0, 1, e_nessuno}, {18180, 0, -1, e_nessuno}};
constexpr BordoStazione ponte_destro_unico{14580, 0, -1, e_nessuno};
// One x per rail top: the lines (k ≥ 20) and the far points (2 ≤ k ≤ 19); the crossover
// track's two tops change sides between them.
constexpr BordoStazione superiori_linee[8] = {
    {780, 1, 0, e_nessuno},  {-780, 1, 0, e_nessuno}, {3660, -1, 0, e_nessuno}, {5240, -1, 0, e_nessuno},
    {780, 0, 1, e1},         {-780, 0, 1, e0},        {3660, 0, -1, e_nessuno}, {5240, 0, -1, e_nessuno}};
constexpr BordoStazione superiori_lontani[8] = {
    {780, 1, 0, e_nessuno},  {-780, 1, 0, e_nessuno}, {3660, -1, 0, e_nessuno}, {5240, -1, 0, e_nessuno},
    {-780, 0, 1, e1},        {780, 0, 1, e0},         {3660, 0, -1, e_nessuno}, {5240, 0, -1, e_nessuno}};

// S ramped over R metres from both ends of the station: the end nearer wins.
double spostamento_rampato(double S, double R, double a, double b) {
    double v = S;
    if (a < R) v = S * rampa_unitaria(a / R);
    if (b < R) v = S * rampa_unitaria(b / R);
    return v;
}

bool marciapiede_centrale(int codice) { return codice == 11 || codice == 12; }

std::int32_t tondo(double v) { return static_cast<std::int32_t>(arrotonda(v)); }

// The row correction of a platform end at route position E between sample k and the
// next nearer one, f pixels per sample spacing; none on the five farthest samples
// (six with `minimo` 5) so that the next sample is always read within the table.
double correzione_fine(const StatoAnteprima& s, int k, double E, double f, int minimo = 4) {
    if (k <= minimo || k >= 84) return 0;
    const double dk = s.righe_suolo[static_cast<std::size_t>(k)] / 10.0;
    const double dk1 = s.righe_suolo[static_cast<std::size_t>(k + 1)] / 10.0;
    const double D = E - s.posizione_treno;
    return f * (dk - D) / (dk - dk1);
}

// The platform values of one sample.
struct DatiMarciapiede {
    int k;
    double y;     // the sample row
    double scala;
    double a, b;  // metres into the station and to its end
    double A;     // the platform ends drawn back from the end
    double c;     // the parallax allowance of the observer's first track
    double c_sinistra, c_destra;
    bool centrale;
};

// Closes a platform at a near end: the last top pair moved by dy (its outer x by
// dx_esterno too), then the end wall of the given depth hung below it.
void chiudi_marciapiede(Marciapiede& p, double dy, double dx_esterno, double profondita, bool sposta_primo_bordo) {
    PuntoGdi& o = p.piano.primo_ultimo();
    PuntoGdi& i = p.piano.secondo_ultimo();
    o.x = tondo(o.x + dx_esterno);
    o.y = tondo(o.y + dy);
    i.y = tondo(i.y + dy);
    const PuntoGdi esterno = o, interno = i;
    if (sposta_primo_bordo && p.bordo.numero > 0) p.bordo.primo_ultimo() = {interno.x, interno.y + 1};
    const auto fondo = tondo(interno.y + profondita);
    p.bordo.aggiungi({interno.x + (sposta_primo_bordo ? 1 : 0), interno.y + 1}, {interno.x, fondo});
    p.bordo.aggiungi({esterno.x, interno.y + 1}, {esterno.x, fondo});
    p.stato = 3;
}

// The face pair's foot takes the x of the top strip's far inner corner while the
// platform's far end is still near the row.
void piede_all_angolo(Marciapiede& p, const DatiMarciapiede& d, double altezza) {
    const PuntoGdi angolo = p.piano.punti[100];
    if (angolo.y + altezza * d.scala > d.y && d.k < 84) p.bordo.secondo_ultimo().x = angolo.x;
}

void marciapiede_1(StatoAnteprima& s, const scenario::StazioneScenario& st, Marciapiede& p, const DatiMarciapiede& d,
                   double x0, double s1) {
    const double so = s.scostamento_osservatore;
    const double x_o = x0 + d.scala * (d.centrale ? 2400 - s1 - 300 * so : 21000);
    const double x_i = x0 + d.scala * (d.centrale ? s1 + 2110 + d.c - d.c_sinistra : 7180 - d.c_sinistra);
    const double x_f = x0 + d.scala * (d.centrale ? s1 + 1900 : 6580);
    const double margine = d.centrale ? 45 : 47;
    const bool bordo_sempre = !d.centrale || d.a < 80 || so < -0.5 || s.stazioni.prendi().curva_stazione > 0;
    const auto y = tondo(d.y);
    if (p.stato == 0 && d.b > d.A + margine) {
        p.stato = 1;
        const double dy = correzione_fine(s, d.k, st.fine_stazione - d.A - margine, 1);
        const PuntoGdi interno{tondo(x_i), tondo(d.y + dy)};
        p.piano.aggiungi({tondo(x_o + (d.centrale ? 3 : 2) * dy), interno.y}, interno);
        if (!d.centrale || !(d.a >= 80 && so >= -0.5)) p.bordo.aggiungi(interno, interno);
    }
    if (p.stato != 1) return;
    p.piano.aggiungi({tondo(x_o), y}, {tondo(x_i), y});
    if (bordo_sempre) {
        p.bordo.aggiungi({tondo(x_i), y + 1}, {tondo(x_f), y + 1});
        piede_all_angolo(p, d, d.centrale ? 500 - 0.1 * d.c : 500);
    }
    if (d.a < 40) chiudi_marciapiede(p, correzione_fine(s, d.k, st.inizio_stazione + 40, 2, 5), 0, 400 * d.scala, true);
}

void marciapiede_2(StatoAnteprima& s, const scenario::StazioneScenario& st, Marciapiede& p, const DatiMarciapiede& d,
                   double x0, double& s2) {
    const double so = s.scostamento_osservatore;
    const double c2 = d.centrale ? std::max(160 * so, -850.0) : -850;
    const double w = d.centrale ? 0 : -8000;
    double dy = 0;
    bool apre = false;
    if (p.stato == 0 && d.b > d.A + 47) {
        p.stato = 1;
        apre = true;
        if (d.k < 5) {
            if (d.centrale) s2 = -6800;
        } else {
            dy = correzione_fine(s, d.k, st.fine_stazione - d.A - 47, 1);
        }
    }
    if (p.stato != 1) return;
    // The platform keeps the full first-track shift even where the track's ramp is short of it.
    if (d.k > 2 && d.centrale) s2 = -6800;
    const double x_o = x0 + d.scala * (s2 - 19000 + w);
    const double x_i = x0 + d.scala * (s2 - c2 - 2980 + d.c_destra);
    const double x_f = x0 + d.scala * (s2 - 1900);
    const auto y = tondo(d.y);
    if (apre) {
        const PuntoGdi interno{tondo(x_i - dy), tondo(d.y + dy)};
        p.piano.aggiungi({tondo(x_o - 3 * dy), interno.y}, interno);
        p.bordo.aggiungi(interno, interno);
    }
    p.piano.aggiungi({tondo(x_o), y}, {tondo(x_i), y});
    p.bordo.aggiungi({tondo(x_i), y}, {tondo(x_f), y});
    piede_all_angolo(p, d, 500 - 0.2 * d.c);
    const double vicino = d.centrale ? 55 : 48;
    if (d.a < vicino) {
        const double f = d.k >= 12 ? 2 : 1;
        const double dy_fine = correzione_fine(s, d.k, st.inizio_stazione + vicino, f);
        chiudi_marciapiede(p, dy_fine, -5 * dy_fine, 550 * d.scala, false);
    }
}

}  // namespace

double rampa_unitaria(double u) { return std::pow(u, 2 - 2 * u); }

void campione_stazione24(StatoAnteprima& s, int k, const Campione& c) {
    const scenario::StazioneScenario& st = *stazione_attuale(s);
    StatoStazioni& t = s.stazioni.prendi();
    const double m = c.m, phi = c.phi;
    const double a = (m - st.inizio_stazione) + phi;
    const double b = (st.fine_stazione - m) - phi;
    s.distanza_inizio_stazione = a;
    s.distanza_fine_stazione = b;
    std::array<double, 5> e{};
    double s1 = 0, s2 = 0;
    const bool centrale = marciapiede_centrale(st.tipo_stazione);
    // A halt has no first track: the train stays on the through track whatever the record says.
    const bool percorso = centrale && st.percorso_in_stazione != 0;
    if (centrale) {
        s1 = spostamento_rampato(-2500, 80, a, b);
        if (t.stazione_iniziata != 0)
            s2 = spostamento_rampato(-6800, 50, a, b);
        else
            t.stazione_iniziata = 1;
    } else if (st.variante_tipo_25_26 == 1) {
        const double u = (m - st.posizione_stazione) + phi + 100;
        if (0 < u && u < 150) {
            e[e0] = 4440, e[e1] = 4460, e[e2] = 4360, e[e3] = 4360;
            if (u + 2 < 50) {
                e[e0] = e[e1] = e[e3] = 4450 * rampa_unitaria(u / 50), e[e2] = 0.99 * e[e0];
            } else if (u - 2 > 100) {
                e[e0] = e[e1] = e[e3] = 4450 * rampa_unitaria((150 - u) / 50), e[e2] = 0.98 * e[e0];
            }
        }
    }
    t.scostamento_corretto_tracciato = s1;
    t.scostamento_primo_binario = s2;
    // The reference x: the centre point moved sideways by the shift of the train's track.
    const double sigma = percorso ? s2 : s1;
    const auto& p0 = punto_tracciato(s, c.m);
    const auto& p1 = punto_tracciato(s, static_cast<long long>(c.m) + 1);
    const double nx = p1.y - p0.y, ny = -(p1.x - p0.x);
    double u = 0, v = 0;
    trasforma_coordinate(s, u, v, p0.x + phi * (p1.x - p0.x) + sigma / 1000 * nx,
                         p0.y + phi * (p1.y - p0.y) + sigma / 1000 * ny, 0);
    double x0 = (s.centro_schermo_x + u) * s.scala_schermo_x - c.scala * sigma;
    if (k < 10) {
        // campione_letto ran the visibility test of this sample just before.
        if (s.lato_visibile == 1) x0 = -100;
        if (s.lato_visibile == -1) x0 = 1000;
    }
    t.x_riferimento_stazione = x0;
    auto px = [&](const BordoStazione& q) {
        return static_cast<std::int32_t>(arrotonda(x0 + c.scala * (q.l + q.k1 * s1 + q.k2 * s2 + e[q.e])));
    };
    PuntoGdi* r = binario::punti_rotaie(s);
    for (int n = 0; n < 8; ++n) {
        r[170 * n + k].x = px(rotaie[n].sinistro);
        r[170 * n + 169 - k].x = px(rotaie[n].destro);
    }
    if (k >= 20) {
        for (int n = 0; n < 8; ++n)
            s.poligono_righe_vicine[static_cast<std::size_t>(65 * n + k - 20)].x = px(superiori_linee[n]);
    } else if (k >= 2) {
        for (int n = 0; n < 8; ++n)
            s.poligono_righe_lontane[static_cast<std::size_t>(18 * n + k - 2)].x = px(superiori_lontani[n]);
    }
    if (k <= 43) {
        for (int n = 0; n < 4; ++n) {
            s.poligoni_fascia_corti[static_cast<std::size_t>(88 * n + k)].x = px(traversine[n].sinistro);
            s.poligoni_fascia_corti[static_cast<std::size_t>(88 * n + 87 - k)].x = px(traversine[n].destro);
        }
    }
    const auto sx = static_cast<std::size_t>(k), dx = static_cast<std::size_t>(169 - k);
    s.poligono_fascia[sx].x = px(massicciata.sinistro);
    s.poligono_fascia[dx].x = px(massicciata.destro);
    s.limiti_suolo[sx] = px(suolo.sinistro);
    s.limiti_suolo[dx] = px(suolo.destro);
    s.bordo_esterno_righe[sx] = px(ponte_doppio.sinistro);
    s.bordo_esterno_righe[dx] = px(s.binari_per_fusione == 1 ? ponte_destro_unico : ponte_doppio.destro);

    // The curve pulls the platforms' inner edges toward the tracks at the far samples.
    double c_sinistra = 0, c_destra = 0;
    if (t.curva_stazione > 0) {
        c_sinistra = -1 / c.scala;
        c_destra = k < 11 ? 800 : std::max(800.0 - 30 * k, 0.0);
    } else if (t.curva_stazione < 0) {
        c_sinistra = k < 11 ? 700 : std::max(20.0 * (35 - k), 0.0);
    }
    const double parallasse = percorso ? std::min(-s.scostamento_osservatore * 140, 490.0) : 0;
    const DatiMarciapiede d{k,          static_cast<double>(r[k].y), c.scala, a, b, st.fine_marciapiede != 0 ? 70.0 : 0.0,
                            parallasse, c_sinistra,                  c_destra, centrale};
    marciapiede_1(s, st, t.marciapiedi[0], d, x0, s1);
    marciapiede_2(s, st, t.marciapiedi[1], d, x0, s2);
    t.scostamento_primo_binario = s2;
}

void disegna_marciapiedi(StatoAnteprima& s) {
    StatoStazioni& t = s.stazioni.prendi();
    SuperficieDisegno& sup = *s.superficie;
    const ColoreGdi piano = s.colori.colore_stazione_marciapiede.esterno.colore_attuale;
    const ColoreGdi bordo = s.colori.colore_stazione_marciapiede_bordo.esterno.colore_attuale;
    for (Marciapiede& p : t.marciapiedi) {
        for (auto [striscia, colore] : {std::pair{&p.bordo, bordo}, std::pair{&p.piano, piano}}) {
            sup.imposta_penna(colore);
            sup.imposta_riempimento(colore);
            s.esito_api = sup.polygon(striscia->punti.data() + 100 - striscia->numero, 2 * striscia->numero);
        }
    }
}

}  // namespace preview::stazioni
