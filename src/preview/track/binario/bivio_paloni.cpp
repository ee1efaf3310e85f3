// Junction masts: a mast beside each branch (and its second track) beyond the single-mast stretch, and the wide mast over route and branch inside it.
#include "preview/track/binario/bivio.h"

#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/engine/geometria/visibilita.h"
#include "preview/track/binario/paloni_parti.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace preview::binario {

namespace {

// No drawing call gets a coordinate beyond these: a branch point beside the observer
// projects far off the picture.
bool fuori_limiti(std::initializer_list<double> valori) {
    return std::any_of(valori.begin(), valori.end(), [](double v) { return v > 3000 || v < -2000; });
}

// The three sections of a mast from its base's left x and width, 8 m down from y.
struct Sezioni {
    std::int32_t x1, x2 = 0, x3 = 0, w1, w2 = 0, w3 = 0;
};
Sezioni sezioni(double x_base, double u) {
    Sezioni z{r(x_base), 0, 0, r(0.5 * u + 0.4)};
    tre_sezioni_palo(z.x1, z.x2, z.x3, z.w1, z.w2, z.w3);
    return z;
}
void disegna_sezioni(StatoAnteprima& s, const Sezioni& z, double y, double a) {
    palone1_barra_verticale(s, z.x3, y, z.w3, 1.1 * a);
    palone1_barra_verticale(s, z.x2, y + a, z.w2, 2.1 * a);
    palone1_barra_verticale(s, z.x1, y + 3 * a, z.w1, 5 * a);
}

// The pole type of the slice while a junction mast is drawn: always the first type.
struct TipoPaloBivio {
    StatoAnteprima& s;
    std::int32_t tenuto;
    explicit TipoPaloBivio(StatoAnteprima& st) : s(st), tenuto(st.tipo_palo) {
        if (s.tipo_palo > 0) s.tipo_palo = 1;
        s.disegno_paloni_bivio = 1;
    }
    ~TipoPaloBivio() {
        s.tipo_palo = tenuto;
        s.disegno_paloni_bivio = 0;
    }
};

void palo_binario_secondo(StatoAnteprima& s, std::int32_t f, int j, double d) {
    proietta_punto_bivio(s, f, 7.5, 8.0, -1, j);
    const double u = s.larghezza_proiettata, a = s.altezza_proiettata, y = s.punto_schermo_y;
    const double x = s.punto_schermo_x - 5.6 * u;
    if (!fuori_limiti({(d + 1.45) * u + x, 1.4 * a + y, 2.6 * u + x, 1.4 * a + y, 3.2 * u, -0.85 * a})) {
        palone1_isolatore_alto(s, r((d + 1.45) * u + x), r(1.4 * a + y), u);
        palone1_linea_inclinata(s, 2.6 * u + x, 1.4 * a + y, 3.2 * u, -0.85 * a);
    }
    if (!fuori_limiti({(d + 1.71) * u + x, 1.5 * a + y, u, (d + 1.32) * u + x, 1.5 * a + y, u})) {
        const bool verso_sinistra = d >= 0;
        palone1_poligolazione(s, (d + (verso_sinistra ? 1.32 : 1.71)) * u + x, 1.5 * a + y, u, verso_sinistra ? -1 : 1);
        palone1_barra_orizzontale(s, x, 1.4 * a + y, 5.7 * u, 0.17 * a);
    }
    const Sezioni z = sezioni(x + 5.5 * u, u);
    if (!fuori_limiti({static_cast<double>(z.x3), y, static_cast<double>(z.w3), 1.1 * a, static_cast<double>(z.x2), a + y}) &&
        !fuori_limiti({static_cast<double>(z.w2), 2.1 * a, static_cast<double>(z.x1), 3 * a + y, static_cast<double>(z.w1), 5 * a}))
        disegna_sezioni(s, z, y, a);
}

void palo_ramo(StatoAnteprima& s, std::int32_t f, int j, double d) {
    proietta_punto_bivio(s, f, 1.4, 8.0, -1, j);
    const double u = s.larghezza_proiettata, a = s.altezza_proiettata, y = s.punto_schermo_y;
    const double x = s.punto_schermo_x - 5.9 * u;
    if (!fuori_limiti({(d + 4.4) * u + x, 1.4 * a + y, 0.27 * u + x, 0.6 * a + y, 3.2 * u, 0.85 * a})) {
        palone1_isolatore_alto(s, r((d + 4.4) * u + x), r(1.4 * a + y), u);
        palone1_linea_inclinata(s, 0.27 * u + x, 0.6 * a + y, 3.2 * u, 0.85 * a);
    }
    if (!fuori_limiti({(d + 4.35) * u + x, 1.5 * a + y, u, (d + 4.7) * u + x, 1.5 * a + y, u})) {
        const bool verso_destra = d <= 0;
        palone1_poligolazione(s, (d + (verso_destra ? 4.7 : 4.35)) * u + x, 1.5 * a + y, u, verso_destra ? 1 : -1);
    }
    if (!fuori_limiti({0.3 * u + x, 1.4 * a + y, 5.7 * u, 0.17 * a, 0, 0}))
        palone1_barra_orizzontale(s, 0.3 * u + x, 1.4 * a + y, 5.7 * u, 0.17 * a);
    const Sezioni z = sezioni(x, u);
    if (fuori_limiti({static_cast<double>(z.x3), y, static_cast<double>(z.w3), 1.1 * a, static_cast<double>(z.x2), a + y}))
        return;
    if (!fuori_limiti({static_cast<double>(z.w2), 2.1 * a, static_cast<double>(z.x1), 3 * a + y, static_cast<double>(z.w1), 5 * a}))
        disegna_sezioni(s, z, y, a);
}

}  // namespace

void disegna_bivio_paloni(StatoAnteprima& s) {
    if (!s.modello) return;
    const TipoPaloBivio tipo(s);
    const std::int32_t f = s.metro_in_esame;
    for (int j = 0; j < scenario::numero_bivi_calcolati; ++j) {
        const scenario::BivioCalcolato& b = s.modello->bivi_calcolati[j];
        const std::int32_t inizio = b.posizione;
        if (inizio < 1) continue;
        if (b.calcio == 1 && scena::in_galleria(s, scena::cella_di(inizio))) continue;
        const std::int32_t l = b.indice_palone_unico;
        const double da = b.calcio == 0 ? static_cast<double>(arrotonda(std::max(s.posizione_treno, static_cast<double>(inizio + l))))
                                        : inizio - 650;
        const double a = b.calcio == 0 ? inizio + 650 : inizio - l;
        if (f < da || f > a || scena::in_galleria(s, scena::cella_di(f))) continue;
        const double d = b.destra == 1 ? 0.2 : -0.2;
        const std::int32_t k = b.calcio == 0 ? f - inizio : inizio - f;
        const bool lontano = f - s.posizione_treno > 170 || std::abs(inizio - s.posizione_treno) > 400;
        s.lato_visibile = 0;
        double soglia = lontano ? 0.7 : 1.3;
        test_visibile_bivio(s, j, k, soglia);
        if (s.lato_visibile != 0) continue;
        if (lontano) {
            proietta_punto_bivio(s, f, 7.35, 8.0, 1, j);
            double u = s.larghezza_proiettata, h = s.altezza_proiettata, x = s.punto_schermo_x - 5 * u, y = s.punto_schermo_y;
            if (!fuori_limiti({x, y + 1.4 * h, 5.5 * u, x + 5.5 * u, y, 8 * h}))
                palone1_palone_lontanoa(s, x, y + 1.4 * h, 5.5 * u, 1.0, x + 5.5 * u, y, 1.0, 8 * h);
            proietta_punto_bivio(s, f, -8.5, 8.0, -1, j);
            u = s.larghezza_proiettata;
            h = s.altezza_proiettata;
            x = s.punto_schermo_x + 4 * u;
            y = s.punto_schermo_y;
            if (!fuori_limiti({x, y + 1.4 * h, 5.5 * u, x, y, 8 * h}))
                palone1_palone_lontanob(s, x, y + 1.4 * h, 5.5 * u, 1.0, x, y, 1.0, 8 * h);
            continue;
        }
        if (s.binari_al_metro == 2) palo_binario_secondo(s, f, j, d);
        palo_ramo(s, f, j, d);
    }
}

void disegna_bivio_palone_largo(StatoAnteprima& s, StatoTraccia& t, std::int32_t p, std::int32_t distanza, int j) {
    if (!s.modello || p < s.posizione_treno + 5 || scena::in_galleria(s, scena::cella_di(p))) return;
    const scenario::BivioCalcolato& b = s.modello->bivi_calcolati[std::clamp(j, 0, scenario::numero_bivi_calcolati - 1)];
    // The wide mast is of the first type; the slice's own type is back for what follows.
    const TipoPaloBivio tipo(s);
    proietta_punto_binario(s, p, 1.5, 8.0, -1);
    const double u = s.larghezza_proiettata, a = s.altezza_proiettata, y = s.punto_schermo_y;
    double x = s.punto_schermo_x - 6 * u;
    // The previous wide mast's stagger: this one's is found only from the branch below.
    s.linea_aerea.punti_filo[1] = {r(x + (t.poligonazione_bivio + 4.52) * u), r(y + 2.17 * a)};
    x += b.destra == 0 ? -5 * u : 7 * u;
    const double x_primo = x;
    const Sezioni primo = sezioni(x + 5.5 * u, u);
    disegna_sezioni(s, primo, y, a);

    const auto& q = b.punti_ramo[static_cast<std::size_t>(std::clamp(distanza + 1, 1, scenario::numero_punti_ramo))];
    double x_termine = 0, y_termine = 0;
    trasforma_coordinate2(s, x_termine, y_termine, q.x, q.y, 0);
    double xb = (s.centro_schermo_x + x_termine) * s.scala_schermo_x;
    if (b.calcio == 1) {
        const auto& t = punto_tracciato(s, p);
        xb += 0.445 / (p - s.posizione_treno + 1e-8) * std::hypot(t.x - q.x, t.y - q.y) *
              s.correzione_bivio[static_cast<std::size_t>(j)] * 0.0006;
    }
    xb += b.destra == 0 ? 5 * u : -13 * u;
    const Sezioni ramo = sezioni(xb + 5.5 * u, u);
    disegna_sezioni(s, ramo, y, a);

    std::int32_t curva = 0;
    test_curva_bivio(s, curva, distanza, j);
    const double d = curva < 1 ? -0.2 : 0.2;
    t.poligonazione_bivio = d;
    const double g = xb - x_primo > 0 ? 1 : (xb - x_primo < 0 ? -1 : 0);
    if (std::abs(xb - x_primo) / u > 19 && s.binari_al_metro == 2)
        palone1_poligolazione(s, ramo.x1 - 9.1 * u * g + d * u, y + 1.5 * a, u, -1);
    palone1_poligolazione(s, ramo.x1 - 5.1 * u * g + d * u, y + 1.5 * a, u, -1);
    const double sinistra = std::min(ramo.x1, primo.x1);
    palone1_barra_orizzontale(s, sinistra + 0.15 * u, y + 1.4 * a, std::abs(ramo.x1 - primo.x1) + 0.15 * u, 0.22 * a);
}

}  // namespace preview::binario
