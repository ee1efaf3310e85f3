// The type-2 catenary portal: legs and beam with gussets, lattice bracing, drop brackets, the two registration arms and the foundations.
#include "preview/track/binario/paloni_parti.h"

#include "preview/engine/colori/colori_aritmetica.h"

#include <algorithm>
#include <cmath>

namespace preview::binario {

namespace {

void colore(StatoAnteprima& s, const ColoreScena& c) {
    const std::int32_t v = colore_con_distanza(s, c.esterno.colore_attuale, s.distanza_in_esame, 0, 1.0);
    s.superficie->imposta_penna(v);
    s.superficie->imposta_riempimento(v);
}

// A zig-zag between two edges, n pairs.
int zig_zag(PuntoGdi* p, bool verticale, double inizio, double passo, int a, int b, int coppie, bool da_a) {
    int n = 0;
    double v = inizio;
    for (int i = 0; i < coppie; ++i) {
        for (int lato = 0; lato < 2; ++lato) {
            const int bordo = (lato == 0) == da_a ? a : b;
            p[n++] = verticale ? PuntoGdi{bordo, r(v)} : PuntoGdi{r(v), bordo};
            v += passo;
        }
    }
    return n;
}

}  // namespace

void palone2(StatoAnteprima& s) {
    SuperficieDisegno& f = *s.superficie;
    const double X = s.punto_schermo_x, Y = s.punto_schermo_y, L = s.larghezza_proiettata;
    const double R = s.altezza_proiettata_ridotta, H = s.altezza_proiettata, g = s.linea_aerea.poligonazione;
    const int d = s.distanza_in_esame_intera;
    s.linea_aerea.palo_sinistro_x = r(X - 0.17 * L);
    s.linea_aerea.palo_destro_x = r(X + 13.02 * L);
    colore(s, s.colori.colore_palone2_struttura);
    PuntoGdi* p = s.punti_poligoni.data();
    PuntoGdi& p0 = p[0];
    p0 = {r(X - 0.25 * L), r(Y + 7.25 * H)};
    p[1] = {p0.x, r(Y - 0.25 * R)};
    p[2] = {r(X + 13.58 * L), p[1].y};
    p[3] = {p[2].x, p0.y};
    p[4] = {r(p[3].x - 0.22 * L), r(p0.y + 0.6 * R)};
    p[5] = {r(p[3].x - 0.4 * L), p[4].y};
    p[6] = {r(p[3].x - 0.65 * L), p0.y};
    p[7] = {p[6].x, r(p[1].y + 0.65 * R)};
    p[8] = {r(p0.x + 0.65 * L), p[7].y};
    p[9] = {p[8].x, p0.y};
    p[10] = {r(p[9].x - 0.22 * L), p[4].y};
    p[11] = {r(p[9].x - 0.4 * L), p[4].y};
    p[12] = p0;
    s.esito_api = f.polyline(p, d >= 250 ? 4 : 13);
    // The members' thickness: the outline drawn again, moved inwards a pixel each pass.
    std::copy(p, p + 13, p + 20);
    const int passi = static_cast<int>(arrotonda(0.08 * L));
    for (int i = 0; i < passi; ++i) {
        ++p[21].y;
        ++p[22].y;
        --p[27].y;
        --p[28].y;
        --p[24].x;
        ++p[25].x;
        --p[30].x;
        ++p[31].x;
        if (d < 65) {
            ++p[20].x;
            ++p[21].x;
            --p[28].x;
            --p[29].x;
            --p[22].x;
            --p[23].x;
            ++p[26].x;
            ++p[27].x;
        }
        p[32] = p[20];
        s.esito_api = f.polyline(p + 20, 13);
    }
    // Corner gussets.
    PuntoGdi* q = s.punti_poligono.data();
    const int l1 = r(L);
    q[0] = p[1];
    q[1] = {p[1].x + l1, p[1].y};
    q[2] = {p[1].x + l1, p[8].y};
    q[3] = {p[8].x, p[1].y + l1};
    q[4] = {p[1].x, p[1].y + l1};
    q[5] = p[1];
    s.esito_api = f.polygon(q, 6);
    q[0] = p[2];
    q[1] = {p[2].x, p[2].y + l1};
    q[2] = {p[7].x, p[2].y + l1};
    q[3] = {p[2].x - l1, p[7].y};
    q[4] = {p[2].x - l1, p[2].y};
    q[5] = p[2];
    s.esito_api = f.polygon(q, 6);
    if (d < 200) {
        // Lattice bracing of the two legs and the beam, thickened by shifted copies.
        PuntoGdi* b = p + 40;
        const double passo_gamba = (p[9].y - p[8].y) / 9.1;
        const double passo_trave = (p[7].x - p[8].x) / 11.0;
        const int spessore = static_cast<int>(arrotonda(std::pow(0.04 * L, 1.7)));
        for (int k = 0; k <= spessore; ++k) {
            int n = 0;
            n += zig_zag(b + n, true, p[9].y + k, -passo_gamba, p[0].x, p[9].x, 5, true);
            n += zig_zag(b + n, true, p[9].y + k, -passo_gamba, p[0].x, p[9].x, 5, false);
            n += zig_zag(b + n, true, p[9].y + k, -passo_gamba, p[6].x, p[3].x, 5, true);
            n += zig_zag(b + n, true, p[9].y + k, -passo_gamba, p[6].x, p[3].x, 5, false);
            n += zig_zag(b + n, false, p[8].x + k, passo_trave, p[1].y, p[8].y, 6, true);
            n += zig_zag(b + n, false, p[8].x + k, passo_trave, p[1].y, p[8].y, 6, false);
            static constexpr std::int32_t conteggi[6] = {10, 10, 10, 10, 12, 12};
            s.esito_api = f.poly_polyline(b, conteggi, 6);
        }
    }
    std::int32_t e1 = 0, e2 = 0;
    if (d < 400) {
        // Drop brackets.
        for (int i = 0; i < 2; ++i) {
            PuntoGdi* c = q + 10 * i;
            const double a = X + (i == 0 ? 1.1 : 10.9) * L;
            c[0] = {r(a), p[8].y};
            c[1] = {r(a + 1.16 * L), p[8].y};
            c[2] = {c[1].x, r(p[8].y + 0.17 * L)};
            c[3] = {r(a + 0.7 * L), c[2].y};
            c[4] = {c[3].x, r(p[1].y + 3.19 * L)};
            c[5] = {r(c[4].x - 0.17 * L), c[4].y};
            c[6] = {c[5].x, c[2].y};
            c[7] = {c[0].x, c[2].y};
            c[8] = c[0];
            c[9] = c[0];
        }
        e1 = q[3].x;
        e2 = q[15].x;
        static constexpr std::int32_t dieci[2] = {10, 10};
        s.esito_api = f.poly_polygon(q, dieci, 2);
    }
    if (d < 300) {
        const double t = Y + 1.45 * R;
        const double b = t + 0.1 * R - 0.5;
        const double filo = Y + 2.8 * R;
        const double braccio = Y + 2.78 * R;
        const bool positiva = g > 0;
        // The tubes' upper and lower x and the arms' ends and height, by the stagger's sign.
        struct Binario {
            double tubo_alto, tubo_basso, braccio_da, braccio_a, c;
        };
        const Binario binari[2] = {
            positiva ? Binario{4.43, 5.73, 2.97, 5.45, 4.53} : Binario{4.84, 3.23, 3.15, 4.24, 4.53},
            positiva ? Binario{8.61, 9.82, 10.51, 9.03, 8.48} : Binario{8.83, 7.31, 10.3, 7.8, 8.48}};
        const double y_braccio = Y + (positiva ? 2.19 : 2.07) * R;
        colore(s, s.colori.colore_palone2_sostegno_poligonazione);
        PuntoGdi* a = q;
        auto quad = [&](int i, PuntoGdi v0, PuntoGdi v1, PuntoGdi v2, PuntoGdi v3) {
            a[4 * i] = v0;
            a[4 * i + 1] = v1;
            a[4 * i + 2] = v2;
            a[4 * i + 3] = v3;
        };
        const std::int32_t rt = r(t), rb = r(b);
        quad(0, {e1, rt}, {r(X + 5.07 * L), rt}, {r(X + 5.07 * L), rb}, {e1, rb});
        const std::int32_t xb1 = r(X + 4.27 * L);
        quad(1, {e1, r(braccio)}, {xb1, rt}, {r(xb1 - 0.04 * L), rb}, {e1, r(braccio + 0.09 * L)});
        quad(4, {r(X + 8.11 * L), rt}, {e2, rt}, {e2, rb}, {r(X + 8.11 * L), rb});
        const std::int32_t xb2 = r(X + 9.2 * L);
        quad(5, {xb2, rb}, {r(xb2 - 0.04 * L), rt}, {e2, r(braccio)}, {e2, r(braccio + 0.09 * L)});
        for (int k = 0; k < 2; ++k) {
            const Binario& v = binari[k];
            const std::int32_t alto = r(X + v.tubo_alto * L), basso = r(X + v.tubo_basso * L);
            quad(4 * k + 2, {alto, rt}, {alto, rb}, {basso, r(filo + 0.07 * L)}, {basso, r(filo)});
            quad(4 * k + 3, {r(X + v.braccio_da * L), r(y_braccio)}, {r(X + v.braccio_a * L), r(y_braccio)},
                 {r(X + v.braccio_a * L), r(y_braccio + 0.07 * R - 0.5)}, {r(X + v.braccio_da * L), r(y_braccio + 0.07 * R - 0.5)});
        }
        s.esito_api = f.poly_polygon(a, s.vertici_quadrilateri.data(), 8);
        // Ties from each tube's lower end, and the suspension blocks.
        colore(s, s.colori.colore_palone2_tirante_poligonazione);
        const double segno = g > 0 ? 1 : (g < 0 ? -1 : 0);
        PuntoGdi* z = q + 40;
        for (int k = 0; k < 2; ++k) {
            const PuntoGdi basso = a[4 * (4 * k + 2) + 2];
            z[0] = basso;
            z[1] = {r(basso.x - segno * 0.36 * L), r(basso.y - 0.13 * L)};
            z[2] = {r((g + binari[k].c) * L + X), r(Y + 2.99 * L)};
            z[3] = {z[2].x, r(z[2].y - 0.04 * L)};
            z[4] = {z[1].x, r(z[1].y - 0.04 * L)};
            z[5] = {basso.x, r(basso.y - 0.04 * L)};
            s.esito_api = f.polygon(z, 6);
        }
        for (int k = 1; k >= 0; --k) {
            const std::int32_t sinistra = r((0.8 * g + binari[k].c) * L + X);
            s.esito_api = f.rectangle(std::max(0, sinistra), std::max(0, r(t - 0.15 * L)), r(sinistra + 0.08 * L) + 1, rt);
        }
        // Insulators on the bars and braces.
        colore(s, s.colori.colore_palone2_isolatore);
        const PuntoGdi b1{e1, r(braccio)}, b2{e2, r(braccio)};
        quad(0, {r(e1 + 0.18 * L), r(t - 0.04 * L)}, {r(e1 + 0.81 * L), r(t - 0.04 * L)}, {r(e1 + 0.81 * L), r(t + 0.11 * L)},
             {r(e1 + 0.18 * L), r(t + 0.11 * L)});
        quad(1, {r(b1.x + 0.16 * L), r(b1.y - 0.132 * L)}, {r(b1.x + 0.782 * L), r(b1.y - 0.499 * L)},
             {r(b1.x + 0.879 * L), r(b1.y - 0.356 * L)}, {r(b1.x + 0.235 * L), r(b1.y + 0.024 * L)});
        quad(2, {r(e2 - 0.18 * L), r(t - 0.04 * L)}, {r(e2 - 0.81 * L), r(t - 0.04 * L)}, {r(e2 - 0.81 * L), r(t + 0.11 * L)},
             {r(e2 - 0.18 * L), r(t + 0.11 * L)});
        quad(3, {r(b2.x - 0.16 * L), r(b2.y - 0.132 * L)}, {r(b2.x - 0.782 * L), r(b2.y - 0.499 * L)},
             {r(b2.x - 0.879 * L), r(b2.y - 0.356 * L)}, {r(b2.x - 0.235 * L), r(b2.y + 0.024 * L)});
        s.esito_api = f.poly_polygon(a, s.vertici_quadrilateri.data(), 4);
    }
    if (d < 400) {
        colore(s, s.colori.colore_palone2_base);
        const std::int32_t alto = r(p0.y + 0.6 * L), basso = r(p0.y + 1.0 * L);
        s.esito_api = f.rectangle(std::max(0, r(p0.x - 0.12 * L)), std::max(0, alto), r(p[8].x + 0.1 * L) + 1, basso);
        s.esito_api = f.rectangle(std::max(0, r(p[6].x - 0.12 * L)), std::max(0, alto), r(p[3].x + 0.1 * L) + 1, basso);
    }
}

}  // namespace preview::binario
