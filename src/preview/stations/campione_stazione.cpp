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
}

}  // namespace preview::stazioni
