// Bridges: the railings of one cell (a light railing of posts and handrails, or large trusses) and the floor strips beside the ballast.
#include "preview/track/strutture/strutture.h"

#include "preview/engine/geometria/binario_vicino.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/track/aiuti_disegno.h"
#include "preview/track/binario/primitive_binario.h"

#include <algorithm>
#include <cmath>

namespace preview::binario {

namespace {

// How many metres of light railing share one colour and one call, by the distance.
int metri_per_gruppo(double d) {
    struct Soglia {
        double oltre;
        int metri;
    };
    static constexpr Soglia soglie[] = {{200, 55}, {140, 20}, {90, 10}, {50, 4}, {20, 2}};
    for (const Soglia& g : soglie)
        if (d > g.oltre) return g.metri;
    return 1;
}

void ringhiera_leggera(StatoAnteprima& s, std::int32_t inizio, std::int32_t fine) {
    SuperficieDisegno& f = *s.superficie;
    PuntoGdi* q = s.punti_poligoni.data();
    const double p = s.posizione_treno;
    const int gruppo = metri_per_gruppo(inizio - p);
    const bool unico = s.binari_al_metro == 1;
    int n = 0, nel_gruppo = 0;
    bool primo = true;
    PuntoGdi cima[2]{};
    auto colore = [&](std::int32_t m) {
        f.imposta_penna(colore_con_distanza(s, s.colori.colore_ponte_ringhiera.esterno.colore_attuale, m - p, 0, 0.8));
    };
    std::int32_t ultimo = fine;
    for (std::int32_t m = fine; m >= inizio; --m) {
        if (m <= p + 5) continue;
        ultimo = m;
        for (int lato = 0; lato < 2; ++lato) {
            double x;
            if (lato == 0) {
                proietta_punto_binario(s, m, 2.0, 4.2, -1);
                x = s.punto_schermo_x - 5.75 * s.larghezza_proiettata - 1.3 * s.larghezza_proiettata;
            } else {
                proietta_punto_binario(s, m, 1.85, 4.2, -1);
                x = s.punto_schermo_x + 5.75 * s.larghezza_proiettata - (unico ? 3.47 * s.larghezza_proiettata : 0) +
                    1.85 * s.larghezza_proiettata;
            }
            const PuntoGdi piede{r(x), r(s.punto_schermo_y + 5.75 * s.altezza_proiettata_ridotta)};
            const PuntoGdi alto{r(x), r(s.punto_schermo_y + 4.55 * s.altezza_proiettata_ridotta)};
            q[n++] = piede;
            q[n++] = alto;
            // The handrail from the previous post's top, across groups too.
            if (!primo) {
                q[n++] = cima[lato];
                q[n++] = alto;
            }
            cima[lato] = alto;
        }
        primo = false;
        if (++nel_gruppo == gruppo) {
            colore(m);
            s.esito_api = f.poly_polyline(q, s.vertici_segmenti.data(), n / 2);
            n = 0;
            nel_gruppo = 0;
        }
    }
    if (n > 0) {
        colore(ultimo);
        s.esito_api = f.poly_polyline(q, s.vertici_segmenti.data(), n / 2);
    }
}

// The foot, top and their inner twins of one side of a truss at metre m.
struct PuntiTraliccio {
    PuntoGdi b, t, b1, t1;
    double l = 0;
};

PuntiTraliccio punti_traliccio(StatoAnteprima& s, std::int32_t m, int lato) {
    proietta_punto_binario(s, m, 2.0, 4.2, -1);
    const double l = s.larghezza_proiettata, rr = s.altezza_proiettata_ridotta;
    const double x0 = s.punto_schermo_x - 5.75 * l;
    double x, dentro;
    if (lato == 0) {
        x = x0 - 1.3 * l;
        dentro = 0.6 * l;
    } else {
        x = x0 - (s.binari_al_metro == 1 ? 3.47 * l : 0) + 13.3 * l;
        dentro = -0.6 * l;
    }
    const std::int32_t yb = r(s.punto_schermo_y + 5.75 * rr), yt = r(s.punto_schermo_y + 2.15 * rr);
    return {{r(x), yb}, {r(x), yt}, {r(x + dentro), yb}, {r(x + dentro), yt}, l};
}

void ringhiera_grande(StatoAnteprima& s, std::int32_t fine) {
    SuperficieDisegno& f = *s.superficie;
    const double p = s.posizione_treno;
    const bool lontano = fine > p + 200;
    const std::int32_t* quattro = s.vertici_quadrilateri.data();
    auto colore = [&](double d) {
        colore_pieno(f, colore_con_distanza(s, s.colori.colore_ponte_ringhiera_grande.esterno.colore_attuale, d, 0, 2.0));
    };
    for (int lato = 0; lato < 2; ++lato) {
        PuntoGdi* q = s.punti_poligoni.data();
        int n = 0;
        PuntiTraliccio prima{};  // the top two metres past the previous step
        bool passo_fatto = false;
        for (int i = 0; i <= 10; ++i) {
            const std::int32_t m = fine - 4 * i;
            colore(m - p);
            if (m <= p + 5) continue;
            const PuntiTraliccio a = punti_traliccio(s, m, lato);
            const PuntiTraliccio c = punti_traliccio(s, m - 2, lato);
            PuntoGdi* d = q + 4 * n;
            quadrilatero(d, a.b, c.t, c.t1, a.b1);
            ++n;
            if (!passo_fatto) {
                s.esito_api = f.poly_polygon(d, quattro, 1);
                n = 0;
            } else {
                PuntoGdi* e = q + 4 * n;
                quadrilatero(e, a.b1, a.b, prima.t, prima.t1);
                quadrilatero(e + 4, {c.t1.x, r(c.t1.y + 0.3 * c.l)}, c.t, prima.t, {prima.t1.x, r(prima.t1.y + 0.16 * c.l)});
                n += 2;
                if (!lontano) {
                    s.esito_api = f.poly_polygon(q, quattro, n);
                    n = 0;
                }
            }
            passo_fatto = true;
            prima = c;
            if (i == 10 && m > p + 8) {
                // The closing diagonal of the side.
                const PuntiTraliccio z = punti_traliccio(s, m - 4, lato);
                PuntoGdi* h = q + 4 * n;
                quadrilatero(h, z.b, c.t, c.t1, z.b1);
                if (lontano) {
                    ++n;
                } else {
                    colore(m - p - 5);
                    s.esito_api = f.poly_polygon(h, quattro, 1);
                }
            }
        }
        if (n > 0) s.esito_api = f.poly_polygon(q, quattro, n);
    }
}

// The floor's row pairs of one side, one per screen row 192..382; returns the pairs.
int righe_pavimento(StatoAnteprima& s, bool destra) {
    PuntoGdi* righe = s.segmenti_righe.data();
    const int capienza = static_cast<int>(s.segmenti_righe.size());
    int k = 0;
    for (int j = 0; j < 85; ++j) {
        const std::size_t e = static_cast<std::size_t>(destra ? 169 - j : j);
        const std::int32_t a = s.bordo_esterno_righe[e];
        const std::int32_t b = s.poligono_fascia[e].x + (destra ? 0 : 1);
        const int g = j == 0 ? 1 : s.righe_suolo[static_cast<std::size_t>(85 + j)] - s.righe_suolo[static_cast<std::size_t>(84 + j)];
        const int dopo = aggiungi_riga_campione(righe, k, capienza, a, b, g);
        if (dopo == k) break;
        k = dopo;
    }
    return k / 2;
}

// The pair of the row of metre m (one past it).
std::int32_t riga_di(StatoAnteprima& s, std::int32_t m) {
    proietta_segmento_binario(s, m, 2.0, 4.2, -1);
    return r(s.punto_schermo_y + 5.75 * s.altezza_proiettata_ridotta - 191);
}

}  // namespace

void disegna_ponte_ringhiera(StatoAnteprima& s, std::int32_t cella, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    if (o.valore_2 != 0 && o.valore_2 != 1) return;
    const std::int32_t inizio = 50 * cella - (o.valore_2 == 0 ? 90 : 97);
    std::int32_t fine = inizio + 44;
    if (o.valore_2 == 0) fine = o.valore_4 == 1 ? inizio + o.valore_1 % 50 : inizio + 50;
    if (scena::ha(s, cella, scena::tipo::numero_binari)) binari12_calcola(s, 50 * cella - 50);
    if (o.valore_2 == 0)
        ringhiera_leggera(s, inizio, fine);
    else
        ringhiera_grande(s, fine);
}

void disegna_ponte_m_t_r(StatoAnteprima& s, const StatoTraccia& t) {
    const ListeStrutture& l = t.strutture;
    const double p = s.posizione_treno;
    bool qualcuno = false;
    for (int i = 0; i < ListeStrutture::numero_voci; ++i)
        qualcuno = qualcuno || (l.ponti_inizio[static_cast<std::size_t>(i)] < p + 700 && l.ponti_fine[static_cast<std::size_t>(i)] > p + 9);
    if (!qualcuno) return;
    SuperficieDisegno& f = *s.superficie;
    f.imposta_penna(s.colori.colore_ponte_pavimento.esterno.colore_attuale);
    for (bool destra : {false, true}) {
        const int coppie = righe_pavimento(s, destra);
        for (int i = 0; i < ListeStrutture::numero_voci; ++i) {
            const std::int32_t inizio = l.ponti_inizio[static_cast<std::size_t>(i)];
            const std::int32_t fine = l.ponti_fine[static_cast<std::size_t>(i)];
            if (inizio == 0) continue;
            int vicino = -1, lontano = -1;
            if (inizio >= p + 10 && inizio < p + 700)
                vicino = riga_di(s, inizio);
            else if (inizio < p + 10)
                vicino = 191;
            if (fine > p + 700)
                lontano = 2;
            else if (fine > p + 10)
                lontano = riga_di(s, fine);
            // A short bridge far off is not floored.
            const double n = std::max(4, fine - inizio);
            const double visibile = (std::sqrt(0.00247 * n - 0.0085) + 0.07032) / 0.00124 - 14;
            if (inizio - p > visibile) vicino = -1;
            if (vicino < 0 || lontano < 0) continue;
            // Rows outside the buffer's pairs are left out.
            vicino = std::min(vicino, coppie);
            lontano = std::max(lontano, 0);
            if (vicino - lontano > 0)
                s.esito_api = f.poly_polyline(s.segmenti_righe.data() + 2 * lontano, s.vertici_segmenti.data(), vicino - lontano);
        }
    }
}

}  // namespace preview::binario
