// Overpasses: the concrete tube darkened row by row toward its middle, its face with earth ramps, railing and poles, and the rails redrawn under it.
#include "preview/track/strutture/strutture.h"

#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/track/aiuti_disegno.h"

#include <algorithm>
#include <cmath>

namespace preview::binario {

namespace {

// The section at metre m: near-left foot, left top, right top, right foot.
struct Sezione {
    std::array<PuntoGdi, 4> p{};
    double l = 0, rr = 0;
};

Sezione sezione_a(StatoAnteprima& s, std::int32_t m) {
    proietta_punto_binario(s, m, 2.0, 4.2, -1);
    const double l = s.larghezza_proiettata, rr = s.altezza_proiettata_ridotta;
    const double x0 = s.punto_schermo_x - 5.75 * l;
    const double w = s.binari_al_metro == 1 ? 8 : 12;
    const std::int32_t basso = r(s.punto_schermo_y + 5.75 * rr), alto = r(s.punto_schermo_y - 3.85 * rr);
    const std::int32_t sx = r(x0 - 0.2 * l), dx = r(x0 + w * l);
    return {{{{sx, basso}, {sx, alto}, {dx, alto}, {dx, basso}}}, l, rr};
}

// The first kind-88 slot of cell c, null when none.
const scenario::OggettoCella* cavalcavia_in(const StatoAnteprima& s, long long c) {
    return scena::oggetto(s, c, scena::tipo::cavalcavia);
}

void faccia(StatoAnteprima& s, const std::array<PuntoGdi, 4>& a, const Sezione& q, std::int32_t fm, int tipo) {
    SuperficieDisegno& f = *s.superficie;
    const TabellaColori& k = s.colori;
    const double p = s.posizione_treno;
    const double df = fm - p;
    const double l = q.l, rr = q.rr;
    PuntoGdi* v = s.punti_poligono.data();
    v[0] = a[0];
    v[1] = a[1];
    v[2] = a[2];
    v[3] = a[3];
    v[7] = {r(a[0].x - 1.1 * l), a[0].y};
    v[6] = {r(a[1].x - 1.1 * l), r(a[1].y - 1.1 * rr)};
    v[5] = {r(a[2].x + 1.1 * l), r(a[2].y - 1.1 * rr)};
    v[4] = {r(a[3].x + 1.1 * l), a[3].y};
    f.imposta_penna(colore_con_distanza(s, k.colore_cavalcavia_cemento_bordo.esterno.colore_attuale, df, 0, 1.0));
    f.imposta_riempimento(colore_con_distanza(s, k.colore_cavalcavia_cemento.esterno.colore_attuale, df, 0, 1.0));
    s.esito_api = f.polygon(v, 8);
    const PuntoGdi s4 = v[4], s5 = v[5], s6 = v[6], s7 = v[7];
    f.imposta_penna(colore_con_distanza(s, k.colore_cavalcavia_terra_bordo.esterno.colore_attuale, df, 0, 3.0));
    f.imposta_riempimento(colore_con_distanza(s, k.colore_cavalcavia_terra.esterno.colore_attuale, df, 0, 3.0));
    s.cavalcavia_limite_sinistro_x = a[1].x;
    s.cavalcavia_limite_destro_x = a[2].x;
    const bool unico = s.binari_al_metro == 1;
    PuntoGdi* w = s.punti_poligono.data() + 8;
    // The ramps, right then left: a slope from the face's foot to a foot k metres nearer,
    // then its top toward the picture's edge. What differs between the sides is numbers.
    struct Rampa {
        bool disegna;
        double vicino;     // metres the foot is taken nearer than the face, at most 20
        double laterale;
        double da_x;       // the foot's x from the projected reference, in metres
        double verso;      // +1 right, −1 left
        PuntoGdi base, cima;
        std::int32_t bordo;  // x of the picture's edge
    };
    const Rampa rampe[2] = {{df > (unico ? 6 : 11), df - (unico ? 7 : 13), unico ? -2.0 : 2.0, 13.1, 1, s4, s5, 605},
                            {df > 6, df - 7, 2.0, -1.7, -1, s7, s6, 0}};
    for (const Rampa& rp : rampe) {
        if (!rp.disegna) continue;
        const std::int32_t kk = r(std::min(20.0, rp.vicino));
        proietta_punto_binario(s, fm - kk, rp.laterale, 4.2, -1);
        const double lk = s.larghezza_proiettata;
        const double x = s.punto_schermo_x - 5.75 * lk;
        const PuntoGdi q2{r(x + rp.da_x * lk + rp.verso * 0.2 * kk * lk),
                          r(s.punto_schermo_y + (5.75 - 0.5 * (20 - kk)) * s.altezza_proiettata_ridotta)};
        const PuntoGdi q3{q2.x, r(s.punto_schermo_y + 5.75 * s.altezza_proiettata_ridotta)};
        const PuntoGdi c = rp.cima;
        w[0] = rp.base;
        w[1] = c;
        w[2] = q2;
        w[3] = q3;
        s.esito_api = f.polygon(w, 4);
        w[0] = q2;
        w[1] = c;
        int n = 4;
        if (tipo != 0) {
            w[2] = {rp.bordo, r(c.y - rp.verso * 0.008 * (c.x - rp.bordo))};
            w[3] = {rp.bordo, q2.y};
        } else {
            // The tops of type 0 fall away 8 levels over 200 m toward the sides.
            const bool dentro = rp.verso > 0 ? c.x + 200 * l <= 605 : c.x - 200 * l >= 0;
            const PuntoGdi pp = dentro ? PuntoGdi{r(c.x + rp.verso * 200 * l), r(c.y + 8 * rr)}
                                : rp.verso > 0 ? PuntoGdi{605, r(c.y - (8.0 * c.x - 4840) / 200)}
                                               : PuntoGdi{0, r(c.y + 8.0 * c.x / 200)};
            w[2] = pp;
            w[3] = {rp.bordo, pp.y};
            w[4] = {rp.bordo, q2.y};
            n = 5;
        }
        s.esito_api = f.polygon(w, n);
    }
    // The railing along the top: 26 uprights.
    proietta_punto_binario(s, fm, 2.0, 4.2, -1);
    const double lf = s.larghezza_proiettata;
    const double da = s6.x - 1.5 * lf, a_ = s5.x + 1.5 * lf;
    const double passo = (a_ - da) / 25.01;
    PuntoGdi* g = s.punti_poligoni.data();
    int n = 0;
    for (double x = da; x <= a_ && n < 52; x += passo) {
        g[n++] = {r(x), s6.y};
        g[n++] = {r(x), r(s6.y - 1.2 * lf)};
        if (passo <= 0) break;
    }
    f.imposta_penna(colore_con_distanza(s, k.colore_ponte_ringhiera.esterno.colore_attuale, df, 0, 1.0));
    s.esito_api = f.poly_polyline(g, s.vertici_segmenti.data(), n / 2);
    if (tipo != 2 || !(lf > 1.1 && lf < 19)) return;
    // Poles on top, shrinking with the distance toward the sides.
    for (int verso : {1, -1}) {
        double x = s6.x - 2.5 * lf, gg = 1;
        while (verso > 0 ? x < 605 : x > -5) {
            if (verso < 0 || lf < 5.5) gg = std::max(0.8, gg - 0.03);
            const std::int32_t colore =
                colore_con_distanza(s, k.colore_palone1_struttura.esterno.colore_attuale, 600 * (1 - gg) + df, 0, 1.0);
            colore_pieno(f, colore);
            // The pole's top runs from its foot as stored.
            const std::int32_t y = r(s6.y + 3 * lf * (1 - gg));
            s.esito_api = f.rectangle(r(x), r(y - 8 * lf * gg), r(x + 0.27 * lf * gg), y);
            x += verso * 20 * lf * gg;
        }
    }
}

}  // namespace

void cavalcavia_sfuma(StatoAnteprima& s, int riga, int x_sinistra, int x_destra, double fattore, std::int32_t metro) {
    if (riga < 0 || riga > 377) return;
    std::uint32_t* pixel = s.superficie->riga(riga - 1);
    if (!pixel) return;
    const int larghezza = s.superficie->larghezza();
    const int xs = std::clamp(x_sinistra, 0, std::min(599, larghezza - 1));
    const int xd = std::clamp(x_destra, 0, std::min(599, larghezza - 1));
    const double k = std::clamp(1 - fattore, 0.0, 1.0);
    double v = 0;
    int nebbia[3] = {0, 0, 0};  // blue, green, red
    if (s.visibilita_nebbia > 0) {
        v = std::clamp(nebbia_alla_posizione(s, metro) / s.visibilita_nebbia, 0.0, 1.0);
        nebbia[0] = (s.colore_nebbia >> 16) & 0xFF;
        nebbia[1] = (s.colore_nebbia >> 8) & 0xFF;
        nebbia[2] = s.colore_nebbia & 0xFF;
    }
    // A run of equal channel values costs one computation, a run of equal pixels none.
    int letto[3] = {-1, -1, -1}, fatto[3] = {0, 0, 0};
    std::uint32_t prima = 0, dopo = 0;
    bool ricordato = false;
    for (int x = xs; x <= xd - 2; ++x) {
        std::uint32_t& px = pixel[x];
        if (ricordato && px == prima) {
            px = dopo;
            continue;
        }
        prima = px;
        ricordato = true;
        std::uint32_t nuovo = px & 0xFF000000u;
        for (int c = 0; c < 3; ++c) {
            const int valore = static_cast<int>((px >> (8 * c)) & 0xFFu);
            if (valore != letto[c]) {
                letto[c] = valore;
                const long scuro = arrotonda(valore * k);
                fatto[c] = static_cast<int>(std::clamp<long>(arrotonda(scuro - (scuro - nebbia[c]) * v), 0, 255));
            }
            nuovo |= static_cast<std::uint32_t>(fatto[c]) << (8 * c);
        }
        px = nuovo;
        dopo = nuovo;
    }
}

void disegna_cavalcavia(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto) {
    if (s.distanza_in_esame_intera > 200 && s.fuori_vista_largo == 1) return;
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    const double p = s.posizione_treno;
    std::int32_t inizio = r(p - 500), fine = r(p + 900);
    s.inizio_cavalcavia = inizio;
    s.fine_cavalcavia = fine;
    if (cella < 4) return;
    bool trovato = false;
    for (long long c = cella; c >= std::max<long long>(cella - 60, 2) && !trovato; --c)
        if (const auto* x = cavalcavia_in(s, c); x && x->valore_5 == 1) {
            inizio = static_cast<std::int32_t>(50 * c - 45);
            fine = inizio + x->valore_1;
            trovato = true;
        }
    for (long long c = cella; c <= cella + 60 && !trovato; ++c)
        if (const auto* x = cavalcavia_in(s, c); x && x->valore_4 == 1) {
            fine = static_cast<std::int32_t>(50 * c - 45 + x->valore_1 % 50);
            inizio = fine - x->valore_1;
            trovato = true;
        }
    while (fine - inizio >= 44 && (fine - inizio) % 50 >= 45) --fine;
    s.inizio_cavalcavia = inizio;
    s.fine_cavalcavia = fine;
    disegna_cavalcavia_memorizza_dati_per_editor(t, s, inizio, fine);
    s.cavalcavia_in_disegno = o.valore_5 == 1 ? 0 : 1;
    std::int32_t a = 50 * cella - 50, b = 50 * cella;
    if (o.valore_5 == 1) a = inizio;
    if (o.valore_4 == 1) b = fine;
    if (b < p + 5) return;
    Sezione q = sezione_a(s, b);
    SuperficieDisegno& f = *s.superficie;
    if (inizio - 1 < p && (o.valore_4 == 1 || b - p > 600)) {
        s.riquadro_cavalcavia = {q.p[0].x, q.p[2].x, q.p[1].y + 4, q.p[0].y - 12};
        s.limite_pioggia_cavalcavia = r(2 * std::max(fine - p, 5.0));
    }
    if (s.visibilita_nebbia > 0 && b - p > 600) {
        colore_pieno(f, s.colore_nebbia);
        s.esito_api = f.rectangle(q.p[1].x, q.p[1].y, q.p[3].x, q.p[3].y);
        return;
    }
    if (b - p > 700 && fine - inizio >= 701) {
        colore_pieno(f, 0);
        s.esito_api = f.rectangle(q.p[1].x - 2, q.p[1].y, q.p[3].x + 2, q.p[3].y);
        return;
    }
    PuntoGdi* v = s.punti_poligono.data();
    for (std::int32_t m = b - 1; m >= a; --m) {
        if (m < p + 5) return;
        const std::array<PuntoGdi, 4> lontana = q.p;
        q = sezione_a(s, m);
        if (q.p != t.sezione_cavalcavia) {
            const double tt = std::min(std::abs(m - fine), std::abs(m - inizio)) / 55.0;
            t.colore_cavalcavia = colore_con_distanza(s, miscela_colori(s.colori.colore_cavalcavia_cemento.esterno.colore_attuale, 0, tt),
                                                      m - p, 1, 110);
            // The ground between the two sections, darker toward the middle.
            for (std::int32_t y = lontana[0].y == t.riga_sfumata ? lontana[0].y + 1 : lontana[0].y; y <= q.p[0].y; ++y)
                cavalcavia_sfuma(s, y + 1, q.p[0].x, q.p[3].x + 1, tt, m);
            t.riga_sfumata = q.p[0].y;
        }
        colore_pieno(f, t.colore_cavalcavia);
        for (int i = 0; i < 4; ++i) {
            v[i] = q.p[static_cast<std::size_t>(i)];
            v[7 - i] = lontana[static_cast<std::size_t>(i)];
        }
        s.esito_api = f.polygon(v, 8);
        t.sezione_cavalcavia = q.p;
    }
    if (o.valore_5 == 1) faccia(s, q.p, q, a - 2, o.valore_3);
}

void cavalcavia_visibili(const StatoAnteprima& s, const StatoTraccia& t, int indice, std::int32_t& inizio_visibile,
                         std::int32_t& fine_visibile) {
    inizio_visibile = 0;
    fine_visibile = 0;
    const auto i = static_cast<std::size_t>(indice);
    const std::int32_t a = t.strutture.cavalcavia_visti_inizio[i], e = t.strutture.cavalcavia_visti_fine[i];
    const double p = s.posizione_treno;
    if (e <= p + 9 || (e >= p + 500 && a >= p + 500)) return;
    fine_visibile = e < p + 500 ? e : r(p + 500);
    inizio_visibile = a > p + 9 ? a : r(p + 9);
}

void cavalcavia_ridisegna_rotaie_sopra(StatoAnteprima& s, const StatoTraccia& t) {
    const double p = s.posizione_treno;
    std::int32_t massimo = 0;
    for (int i = 0; i < ListeStrutture::numero_voci; ++i) {
        const double a = t.strutture.cavalcavia_visti_inizio[static_cast<std::size_t>(i)];
        const double e = t.strutture.cavalcavia_visti_fine[static_cast<std::size_t>(i)];
        if (a < p + 45 && p + 45 < e + 20)
            massimo = std::max(massimo, r(std::min(std::abs(p + 45 - e - 20), std::abs(p + 45 - a))));
    }
    if (massimo == 0) return;
    const ColoreScena& k = s.colori.colore_rotaie_parte_superiore;
    SuperficieDisegno& f = *s.superficie;
    f.imposta_penna(miscela_colori(k.esterno.colore_attuale, k.galleria.colore_attuale, massimo / 80.0));
    s.esito_api = f.poly_polyline(s.poligono_righe_vicine.data(), s.vertici_fasce.data(), s.stazione_corrente < 1 ? 4 : 8);
}

}  // namespace preview::binario
