// The overhead line at a one/two-track change: the spans of the second track's wire that leave or join the first one's.
#include "preview/track/binario/paloni_parti.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/geometria/visibilita.h"

namespace preview::binario {

namespace {

// What a span does with its ends before the near end follows the observer.
enum class Estremi : std::uint8_t { come_sono, da_punto_0, a_punto_1 };

// One span of the change: the slice (V + scarto), drawn while V + disegna > P, its near
// end recomputed once V + ricalcola ≤ P from the wire points dA (ahead) and dB (at the
// slice) at height h. The lateral terms: stagger × k + a fixed offset (+ curve × 0.0017).
struct Campata {
    int tipo;
    int scarto;
    int disegna;
    Estremi estremi;
    int ricalcola;
    double k_a, scostamento_a;
    double k_b, scostamento_b;
    bool curva_b;
    double altezza;
};

constexpr Campata campate[] = {
    {0, -50, -10, Estremi::da_punto_0, -55, 1, 0, 0.89, 3.5, true, 5.625},
    {0, 0, 41, Estremi::a_punto_1, -5, 1, 3.57, 1, 0, false, 5.76},
    {1, -100, -59, Estremi::come_sono, -105, 1, 1.85, 0.89, 3.5, true, 5.625},
    {1, -50, -9, Estremi::da_punto_0, -55, 1, 0, 1, 1.85, false, 5.625},
    {1, 0, 41, Estremi::a_punto_1, -5, 1, 1.85, 1, 0, false, 5.625},
    {1, 50, 91, Estremi::come_sono, 45, 1, 3.57, 1, 1.85, false, 5.625},
};

// The point of the centre line at metro moved d metres to the right.
PuntoPiano a_lato(const StatoAnteprima& s, std::int32_t metro, double d) {
    const auto& a = punto_tracciato(s, metro);
    const auto& b = punto_tracciato(s, static_cast<long long>(metro) + 1);
    return {a.x + (b.y - a.y) * d, a.y + (a.x - b.x) * d};
}

}  // namespace

void binari_linea_aerea(StatoAnteprima& s, std::int32_t posizione) {
    std::int32_t curva = 0;
    test_curva(s, curva, posizione);
    if (s.binari_al_metro != 2) return;
    const double v = s.posizione_cambio_binari;
    const double p = s.posizione_treno;
    for (const Campata& c : campate) {
        if (c.tipo != s.velocita_cambio_binari || posizione != v + c.scarto) continue;
        if (!(v + c.disegna > p)) return;
        if (c.estremi == Estremi::da_punto_0) s.linea_aerea.punti_filo[2] = s.linea_aerea.punti_filo[0];
        const bool fine_al_palo = c.estremi == Estremi::a_punto_1 && v - 5 > p;
        if (fine_al_palo) {
            s.linea_aerea.punti_filo[3] = s.linea_aerea.punti_filo[1];
        } else if (v + c.ricalcola <= p) {
            // The near end runs along the span with the observer, 5.5 m ahead of the eye.
            const double f = static_cast<double>(arrotonda(p * 100 + 550) % 5000) / 5000;
            const double da = s.linea_aerea.poligonazione * c.k_a + c.scostamento_a;
            const double db = s.linea_aerea.poligonazione_secondo_binario * c.k_b + c.scostamento_b + (c.curva_b ? curva * 0.0017 : 0);
            const PuntoPiano a = a_lato(s, posizione + 50, da);
            const PuntoPiano b = a_lato(s, posizione, db);
            double u = 0, w = 0;
            trasforma_coordinate(s, u, w, b.x + (a.x - b.x) * f, b.y + (a.y - b.y) * f, c.altezza);
            s.linea_aerea.punti_filo[3] = {static_cast<std::int32_t>(arrotonda((s.centro_schermo_x + u) * s.scala_schermo_x)),
                               static_cast<std::int32_t>(arrotonda((s.centro_schermo_y + w) * s.scala_schermo_y))};
        }
        s.esito_api = s.superficie->polyline(&s.linea_aerea.punti_filo[2], 2);
        return;
    }
}

}  // namespace preview::binario
