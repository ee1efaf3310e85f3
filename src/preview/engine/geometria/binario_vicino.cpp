// The track close in front of the cab: how many tracks lie at a metre, and the near sleepers of the route and of a junction branch.
#include "preview/engine/geometria/binario_vicino.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/geometria/visibilita.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

// t^(2 - 2t) of q / 50: 0 at q = 0, 1 at q = 50.
double rampa_vicino(double t) { return std::pow(t, 2 - 2 * t); }

enum class Membro : std::uint8_t {
    vicine,    // families 1 and 2
    vicine23,  // families 3 and 4, with curve factor, corrections and single-track mode
};

// The offsets of the own and the other station track by family: full value (mm) and
// the length over which each is reached.
struct RegolaFamiglia {
    Membro membro;
    int famiglia;
    double o1, d1, o2, d2;
};
constexpr RegolaFamiglia regole_famiglia[] = {
    {Membro::vicine, 1, -2500, 80, -6800, 50},
    {Membro::vicine, 2, -2500, 160, -6800, 120},
    {Membro::vicine23, 3, 0, 0, -10000, 65},
    {Membro::vicine23, 4, 0, 0, -10000, 160},
};

const RegolaFamiglia* regola_di(Membro membro, int famiglia) {
    for (const auto& r : regole_famiglia)
        if (r.membro == membro && r.famiglia == famiglia) return &r;
    return nullptr;
}

// The full value, replaced near the area's ends (replacement, not product).
double con_rampa(double pieno, double d, double a, double b) {
    double o = pieno;
    if (d > 0 && a < d) o = pieno * rampa_vicino(a / d);
    if (d > 0 && b < d) o = pieno * rampa_vicino(b / d);
    return o;
}

// A ramp of the extra offset of the second track over q = 0..150.
void rampa_o3(double& o3, double q, bool inversa) {
    if (!(0 < q && q < 150)) return;
    if (q < 50) o3 = 4450 * rampa_vicino((inversa ? 50 - q : q) / 50);
    if (q > 100) o3 = 4450 * rampa_vicino((inversa ? q - 100 : 150 - q) / 50);
}

int spessore(double distanza) {
    if (distanza < 13) return 3;
    if (distanza < 15) return 2;
    if (distanza < 17) return 1;
    return 0;
}

std::int32_t px(double mm, double k, double x0) { return static_cast<std::int32_t>(arrotonda(mm * k + x0)); }

ColoreGdi colore(const ColoreScena& c) { return c.esterno.colore_attuale; }

void traversine_percorso(StatoAnteprima& s, std::int32_t metro_richiesto, Membro membro) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    s.numero_poligoni = 2;
    s.numero_quadrilateri = 52;
    if (st && (st->con_scambi != 0 || st->gruppo_scambi != 0)) {
        s.numero_poligoni = 4;
        if (s.metro_corrente > st->inizio_stazione - 220) s.numero_quadrilateri = 104;
    }
    // Stations with an added track: the first sleeper metre inside the area decides.
    if (membro == Membro::vicine && st && st->variante_tipo_25_26 != 0) {
        const int primo = s.metro_corrente + 23;
        if (st->inizio_stazione < primo && primo < st->fine_stazione) {
            s.numero_poligoni = 4;
            s.numero_quadrilateri = 104;
        }
    }
    const bool quattro = s.numero_quadrilateri == 104;
    std::int32_t cv = 0;
    test_curva(s, cv, static_cast<std::int32_t>(arrotonda(s.posizione_treno)));
    const bool deviato = st && st->percorso_in_stazione != 0;
    const bool con_curva = membro == Membro::vicine23;
    double g = 1;
    if (deviato && con_curva) {
        g = cv > 0 ? 1 - cv * s.scostamento_osservatore * 0.00015 : 1 - cv * s.scostamento_osservatore * 0.0001;
        const double a_fine = st->fine_stazione - s.posizione_treno;
        if (25 <= a_fine && a_fine < 55) g *= 0.95 + 0.05 * std::abs(a_fine - 40) / 15;
    }
    const bool allargata_2_4 = st && (st->gruppo_scambi == 2 || st->gruppo_scambi == 4);
    const double e_area = !st ? 0
                          : membro == Membro::vicine23 ? (allargata_2_4 ? 50 : 0)
                                                       : (st->gruppo_scambi == 2 ? 50 : 0);

    PuntoGdi* v = s.vertici_traversine.data();
    int n = 0;
    const int primo_metro = metro_richiesto > 0 ? metro_richiesto : s.metro_corrente + 23;
    const int ultimo_metro = metro_richiesto > 0 ? metro_richiesto : s.metro_corrente + 10;
    for (int p = primo_metro; p >= ultimo_metro; --p) {
        for (int meta = 0; meta < 2; ++meta) {
            const double m = meta ? p - 0.50000001 : p;
            double f = binari12_calcola(s, m);
            if (st) {
                if (st->inizio_stazione - 150 <= m && m <= st->fine_stazione + 50) {
                    f = 0;
                } else if (s.binari_al_metro == 1) {
                    const double a = st->inizio_stazione - m - 150;
                    const double b = m - st->fine_stazione - 50;
                    if (0 < a && a < 49) f = rampa_vicino(a / 50);
                    if (0 < b && b < 49) f = rampa_vicino(b / 50);
                }
            }
            double k = 0.445 / (m - s.posizione_treno + (meta ? 0 : 0.00000001));
            double o1 = 0, o2 = 0, o3 = 0;
            if (st) {
                if (st->inizio_stazione - e_area < m && m < st->fine_stazione + e_area && st->senza_segno_stazione == 0) {
                    if (const RegolaFamiglia* r = regola_di(membro, st->gruppo_scambi)) {
                        const double piu = allargata_2_4 ? 50 : 0;
                        const double a = m - st->inizio_stazione + piu;
                        const double b = st->fine_stazione - m + piu;
                        o1 = con_rampa(r->o1, r->d1, a, b);
                        o2 = con_rampa(r->o2, r->d2, a, b);
                        if (st->gruppo_scambi_basso == 0) o1 = 0;
                    }
                } else {
                    if (st->variante_tipo_25_26 != 0) rampa_o3(o3, m - st->posizione_stazione + 100, false);
                    rampa_o3(o3, m - st->inizio_stazione + 200, false);
                    rampa_o3(o3, m - st->fine_stazione - 50, true);
                }
                if (s.binari_al_metro == 1) o3 = 0;
            }
            double o = o1;
            if (deviato) {
                o = o2;
                if (con_curva) k *= g;
            }
            // The sleeper's centre-line point (half a metre back for the second one),
            // moved o millimetres sideways.
            const auto& a0 = punto_tracciato(s, p);
            const auto& a1 = punto_tracciato(s, static_cast<long long>(p) + 1);
            const double dx = a1.x - a0.x;
            const double dy = a1.y - a0.y;
            const double cx = a0.x - (meta ? 0.5 * dx : 0) + dy * o / 1000;
            const double cy = a0.y - (meta ? 0.5 * dy : 0) - dx * o / 1000;
            double u = 0, w = 0;
            trasforma_coordinate(s, u, w, cx, cy, 0);
            const double x0 = (s.centro_schermo_x + u) * s.scala_schermo_x - o * k;
            const auto y = static_cast<std::int32_t>(arrotonda((s.centro_schermo_y + w) * s.scala_schermo_y));
            const double s1 = (o1 * k + x0 - 300) / 300;
            const double s2 = ((o3 + o2) * k + x0 - 300) / 300;
            const std::int32_t y2 = y + spessore(std::hypot(cx - s.osservatore_x, cy - s.osservatore_y));
            double e1 = 0, e2 = 0, e3 = 0;
            if (deviato && con_curva) {
                e1 = -0.075 * o2;
                e2 = -0.064 * o2;
                e3 = -0.081 * o2;
            }
            s.fattore_fusione = f;
            s.scostamento_binario_proprio = o1;
            s.scostamento_altro_binario = o2;
            s.scostamento_aggiuntivo = o3;
            s.inclinazione_traversina = s1;
            s.inclinazione_altro_binario = s2;
            s.correzione_traversina = e1;
            s.correzione_traversina_2 = e2;
            s.correzione_traversina_3 = e3;
            s.larghezza_proiettata = k;
            s.punto_schermo_x = x0;
            s.punto_schermo_y = y;
            s.punto_schermo_alto_y = y2;

            const bool unico = con_curva && s.binario_unico != 0;
            // The own track.
            // A sleeper's own quadrilateral around offset c: skewed top corners, near edge wider.
            auto quadrilatero = [&](double c, double inclinazione_sx, double inclinazione_dx, double e) {
                v[n++] = {px(c - 1290 - inclinazione_sx + e, k, x0), y};
                v[n++] = {px(c + 1290 - inclinazione_dx + e, k, x0), y};
                v[n++] = {px(c + 1330 + e, k, x0), y2};
                v[n++] = {px(c - 1330 + e, k, x0), y2};
            };
            const int proprio = n;
            quadrilatero(o1, 100 * s1, 100 * s1, e1);
            // The second track, pulled onto the first by the merge factor.
            struct Angolo {
                double a, b;
                bool alto;
            };
            static constexpr Angolo angoli[4] = {{2980, 1290, true}, {5650, -1290, true}, {5750, -1330, false},
                                                 {3060, 1330, false}};
            for (int i = 0; i < 4; ++i) {
                const auto& c = angoli[i];
                const double x = (c.a - o1 + e2) * k + x0 -
                                 (c.a - o1 + e2 + c.b - o1 + (c.alto ? 100 * s1 : 0) + e1) * k * f;
                v[n] = {unico ? v[proprio + i].x : static_cast<std::int32_t>(arrotonda(x)), c.alto ? y : y2};
                ++n;
            }
            if (quattro) {
                const double o23 = o3 + o2;
                const int altro = n;
                quadrilatero(o23, 100 * s2, 150 * s2, e3);
                static constexpr double inclinazioni[4] = {100, 150, 0, 0};
                for (int i = 0; i < 4; ++i) {
                    const auto& c = angoli[i];
                    const double x =
                        (e2 + c.a) * k + x0 - (e2 + c.a + c.b - o3 + inclinazioni[i] * s1 + e3) * k * f;
                    v[n] = {unico ? v[altro + i].x : static_cast<std::int32_t>(arrotonda(x)), c.alto ? y : y2};
                    ++n;
                }
            }
            if (metro_richiesto > 0) return;
        }
    }
    SuperficieDisegno& sup = *s.superficie;
    sup.imposta_penna(colore(s.colori.colore_traversine));
    disegna_segmenti_linee(s, v, s.numero_quadrilateri);
    sup.imposta_penna(colore(s.colori.colore_traversine_sfumate));
    disegna_rotaie_polilinea(s, 88, s.poligoni_fascia_corti.data(), s.numero_poligoni, 0);
    s.binario_unico = 0;
}

}  // namespace

double binari12_calcola(StatoAnteprima& s, double m) {
    const double c = s.posizione_cambio_binari;
    const double v = s.velocita_cambio_binari;
    s.binari_al_metro = c > m ? s.binari_prima_cambio : s.binari_dopo_cambio;
    double u = 0;
    if (s.binari_dopo_cambio != 1)
        u = v != 0 ? (c - m + 100) / (v + 1) : c - m + 50;
    else
        u = v != 0 ? (m - c + 100) / (v + 1) : m - c + 50;
    double r = 0;
    if (u < 0)
        r = 0;
    else if (u <= 49)
        r = rampa_vicino(u / 50);
    else
        r = 1;
    s.binari_per_fusione = r > 0.1 ? 1 : 2;
    const double l = s.binari_dopo_cambio != 1 ? c + 50 * v + 25 : c - 50 * v - 75;
    s.binari_oltre_scambio = l > m ? s.binari_prima_cambio : s.binari_dopo_cambio;
    if (m < 99 && s.binari_al_metro == 2) {
        r = 0;
        s.binari_per_fusione = 2;
    }
    return r;
}

void traversine_vicine(StatoAnteprima& s, std::int32_t metro_richiesto) {
    traversine_percorso(s, metro_richiesto, Membro::vicine);
}

void traversine_vicine23(StatoAnteprima& s, std::int32_t metro_richiesto) {
    traversine_percorso(s, metro_richiesto, Membro::vicine23);
}

void traversine_vicine_bivio(StatoAnteprima& s, std::int32_t bivio) {
    const auto& record = s.modello->bivi_calcolati[std::clamp(bivio, 0, scenario::numero_bivi_calcolati - 1)];
    const bool indietro = record.calcio != 0;
    PuntoGdi* v = s.vertici_traversine.data();
    bool trovato = false;
    PuntoPiano ultimo{};
    PuntoPiano ultimo_dopo{};
    for (int p = s.metro_corrente + 23; p >= s.metro_corrente + 10; --p) {
        const long long k = indietro ? static_cast<long long>(record.posizione) - p : static_cast<long long>(p) - record.posizione;
        const int base = (s.metro_corrente + 23 - p) * 16;
        PuntoPiano b0 = ultimo, b1 = ultimo_dopo;
        if (k >= 0 && k + 1 < scenario::numero_punti_ramo) {
            b0 = punto_bivio(s, bivio, k);
            b1 = punto_bivio(s, bivio, indietro ? k - 1 : k + 1);
            ultimo = b0;
            ultimo_dopo = b1;
            trovato = true;
        } else if (indietro || !trovato) {
            continue;  // no branch point at this metre: its slots keep what they held
        }
        for (int meta = 0; meta < 2; ++meta) {
            const double m = meta ? p - 0.50000001 : p;
            binari12_calcola(s, m);
            const double px_piano = b0.x - (meta ? 0.5 * (b1.x - b0.x) : 0);
            const double py_piano = b0.y - (meta ? 0.5 * (b1.y - b0.y) : 0);
            const double scala = 0.445 / (m - s.posizione_treno + (meta ? 0 : 0.00000001));
            double u = 0, w = 0;
            trasforma_coordinate2(s, u, w, px_piano, py_piano, 0);
            double x0 = (s.centro_schermo_x + u) * s.scala_schermo_x;
            const auto y = static_cast<std::int32_t>(arrotonda((s.centro_schermo_y + w) * s.scala_schermo_y));
            double soglia = 1.1;
            test_visibile_bivio(s, bivio, static_cast<std::int32_t>(std::max<long long>(k, 0)), soglia);
            if (s.lato_visibile == 1) x0 = -1000;
            if (s.lato_visibile == -1) x0 = 1500;
            if (record.calcio == 1 && p <= record.posizione) {
                const auto& q = punto_tracciato(s, p);
                const double distanza = std::hypot(q.x - b0.x, q.y - b0.y);
                x0 += scala * distanza * s.correzione_bivio[static_cast<std::size_t>(bivio)];
                if (std::abs(x0) > 3000) return;
            }
            const std::int32_t y2 = y + spessore(std::hypot(px_piano - s.osservatore_x, py_piano - s.osservatore_y));
            PuntoGdi* q = v + base + meta * 8;
            q[0] = {px(-1290, scala, x0), y};
            q[1] = {px(1290, scala, x0), y};
            q[2] = {px(1330, scala, x0), y2};
            q[3] = {px(-1330, scala, x0), y2};
            if (s.binari_al_metro == 2) {
                q[4] = {px(2980, scala, x0), y};
                q[5] = {px(5650, scala, x0), y};
                q[6] = {px(5750, scala, x0), y2};
                q[7] = {px(3060, scala, x0), y2};
            } else {
                for (int i = 0; i < 4; ++i) q[4 + i] = q[i];
            }
        }
    }
    SuperficieDisegno& sup = *s.superficie;
    sup.imposta_penna(colore(s.colori.colore_traversine));
    disegna_segmenti_linee(s, v, 52);
    sup.imposta_penna(colore(s.colori.colore_traversine_sfumate));
    sup.imposta_riempimento(colore(s.colori.colore_traversine_sfumate));
    const int n = std::clamp(s.punti_bordo_bivio, 0, 51);
    if (n > 0) {
        s.esito_api = sup.polygon(s.vertici_bivio.data() + 51 - n, 2 * n);
        if (s.binari_al_metro == 2) s.esito_api = sup.polygon(s.vertici_bivio.data() + 151 - n, 2 * n);
    }
}

void disegna_segmenti_linee(StatoAnteprima& s, const PuntoGdi* quadrilateri, int numero) {
    if (s.riempi_segmenti_linee) {
        s.riempi_segmenti_linee(s, quadrilateri, numero);
        return;
    }
    SuperficieDisegno& sup = *s.superficie;
    sup.imposta_riempimento(sup.penna());
    s.esito_api = sup.poly_polygon(quadrilateri, s.vertici_quadrilateri.data(), numero);
}

void disegna_rotaie_polilinea(StatoAnteprima& s, int punti_per_contorno, const PuntoGdi* punti, int numero,
                              int inizio) {
    if (s.riempi_rotaie_polilinea) {
        s.riempi_rotaie_polilinea(s, punti_per_contorno, punti, numero, inizio);
        return;
    }
    SuperficieDisegno& sup = *s.superficie;
    sup.imposta_riempimento(sup.penna());
    for (int r = 0; r < numero; ++r) s.esito_api = sup.polygon(punti + r * punti_per_contorno + inizio, punti_per_contorno);
}

}  // namespace preview
