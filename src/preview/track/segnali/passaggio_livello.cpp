// Level crossings: the road (stored for the next track bed), traffic islands, road-side signals, St Andrew's crosses, barriers and identification boards.
#include "preview/track/segnali/passaggio_livello.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/track/aiuti_disegno.h"

#include <algorithm>
#include <cmath>

namespace preview::binario {

namespace {

// A reference point of the crossing at rail level and the scales of its projection.
struct PuntoPl {
    double x = 0;
    double y = 0;
    double l = 0;
    double a = 0;
};

// The kinds of crossing (the units of the slot's first value).
enum class Barriere : std::uint8_t { intere = 0, semibarriere = 1, nessuna = 2 };

// Projects a metre of the crossing 4.2 m high and brings it to rail level, moved
// sposta metres sideways.
PuntoPl punto_pl(StatoAnteprima& s, std::int32_t metro, double laterale, double sposta) {
    proietta_punto_binario(s, metro, laterale, 4.2, -1);
    return {s.punto_schermo_x + sposta * s.larghezza_proiettata, s.punto_schermo_y + 5.75 * s.altezza_proiettata_ridotta - 2,
            s.larghezza_proiettata, s.altezza_proiettata_ridotta};
}

// A post cabinet: 0.4 m wide, 1.4 tall from its foot (xb, yb).
void cabina(PuntoGdi* q, std::int32_t xb, std::int32_t yb, double l, double a) {
    const std::int32_t xd = r(xb + 0.4 * l), yt = r(yb - 1.4 * a);
    quadrilatero(q, {xb, yb}, {xd, yb}, {xd, yt}, {xb, yt});
}

struct Crociera {
    PuntoPl ms, md, fd, nd, ns, fs;
    bool unico = false;
};

// The barriers (posts, tops, arms and counterweights; for full barriers the far-left and
// near-right cabinets, the second pair of arms and the rests under the arm ends).
void disegna_barriere(StatoAnteprima& s, const Crociera& c, Barriere tipo, std::int32_t sbarre, std::int32_t cima) {
    SuperficieDisegno& f = *s.superficie;
    PuntoGdi* p = s.punti_poligono.data();
    const std::int32_t* quattro = s.vertici_quadrilateri.data();
    const PuntoPl &ns = c.ns, &fd = c.fd, &ms = c.ms, &md = c.md, &fs = c.fs, &nd = c.nd;
    struct Palo {
        std::int32_t xb, yb;
        double l, a;
    };
    const Palo pali[2] = {{r(r(ns.x) - 5 * ns.l), r(r(ns.y) + 0.3 * ns.a), ns.l, ns.a},
                          {r(r(fd.x) + 5 * fs.l), r(r(fd.y) + 0.3 * fs.a), fs.l, fs.a}};
    PuntoGdi cappelli[2][2];
    for (int i = 0; i < 2; ++i) {
        const Palo& q = pali[i];
        PuntoGdi* b = p + 12 * i;
        cabina(b, q.xb, q.yb, q.l, q.a);
        const std::int32_t yt = b[2].y;
        const std::int32_t xm = r(q.xb + 0.25 * q.l), xm2 = r(xm + 0.1 * q.l), ym = r(yt - 1.7 * q.a);
        quadrilatero(b + 4, {xm, yt}, {xm2, yt}, {xm2, ym}, {xm, ym});
        const std::int32_t xc = r(xm - 0.08 * q.l), xc2 = r(xc + 0.25 * q.l), yc = r(ym - 0.2 * q.a);
        quadrilatero(b + 8, {xc, ym}, {xc2, ym}, {xc2, yc}, {xc, yc});
        cappelli[i][0] = {xc, yc};
        cappelli[i][1] = {xc2, yc};
    }
    colore_pieno(f, sbarre);
    s.esito_api = f.poly_polygon(p, quattro, 6);
    for (int i = 0; i < 2; ++i) {
        const PuntoGdi a = cappelli[i][0], b = cappelli[i][1];
        const std::int32_t y = r(a.y - 0.2 * pali[i].a);
        quadrilatero(p + 4 * i, a, b, {r(b.x - 0.06 * pali[i].l), y}, {r(a.x + 0.06 * pali[i].l), y});
    }
    colore_pieno(f, cima);
    s.esito_api = f.poly_polygon(p, quattro, 2);

    // The first pair: from the near-left post and from the far-right post to the middle line.
    const PuntoGdi a0{r(r(r(ns.x) - 5 * ns.l) - 0.2 * ns.l), r(r(r(ns.y) + 0.3 * ns.a) - 1.3 * ns.a + 0.2 * ns.a)};
    const PuntoGdi a1{a0.x, r(a0.y - 0.15 * ns.l)};
    const PuntoGdi a2{r(r(r(ms.x) - 5 * ms.l) - 0.2 * fs.l), r(r(r(ms.y) + 0.3 * ms.a) - 1.25 * ms.a)};
    const PuntoGdi a3{a2.x, r(a2.y + 0.15 * ms.a)};
    quadrilatero(p, a0, a1, a2, a3);
    {
        const std::int32_t py = r(a0.y + 0.25 * ns.a), qx = r(a0.x - 0.25 * ns.l), sy = r(py + 0.2 * ns.a);
        quadrilatero(p + 4, {a0.x, py}, {qx, sy}, {qx, r(sy - 0.7 * ns.a)}, {a0.x, r(a1.y - 0.25 * ns.a)});
    }
    const PuntoGdi b0{r(r(r(fd.x) + 5 * fs.l) - 0.2 * fs.l), r(r(r(fd.y) + 0.3 * fs.a) - 1.2 * fs.a)};
    const PuntoGdi b1{b0.x, r(b0.y - 0.15 * fs.l)};
    const PuntoGdi b2{r(r(r(md.x) + 5 * ms.l) - 0.1 * ms.l), r(r(r(md.y) + 0.3 * ms.a) - 1.35 * ms.a)};
    const PuntoGdi b3{b2.x, r(b2.y + 0.15 * ms.a)};
    quadrilatero(p + 8, b0, b1, b2, b3);
    {
        const std::int32_t py = r(b0.y + 0.25 * fs.a), qx = r(b0.x - 0.25 * fs.l), sy = r(py - 0.1 * fs.a);
        quadrilatero(p + 12, {b0.x, py}, {qx, sy}, {qx, r(sy - 0.7 * fs.l)}, {b0.x, r(b1.y - 0.3 * fs.a)});
    }
    colore_pieno(f, sbarre);
    s.esito_api = f.poly_polygon(p, quattro, 4);
    if (tipo != Barriere::intere) return;

    const double lm = ms.l, am = ms.a;
    // A rest under an arm's end, 1.25 m tall.
    auto appoggio = [&](PuntoGdi* q, std::int32_t xr, std::int32_t y) {
        const std::int32_t x2 = r(xr - 0.06 * lm), yb = r(y + 1.25 * am);
        quadrilatero(q, {xr, y}, {x2, y}, {x2, yb}, {xr, yb});
    };
    cabina(p, r(r(fs.x) - 5 * fs.l), r(r(fs.y) + 0.3 * fs.a), fs.l, fs.a);
    cabina(p + 4, r(r(nd.x) + 5 * ns.l), r(r(nd.y) + 0.3 * ns.a), ns.l, ns.a);
    appoggio(p + 8, r(a2.x - 0.08 * lm), a3.y);
    appoggio(p + 12, r(b2.x - 0.08 * lm), b3.y);
    s.esito_api = f.poly_polygon(p, quattro, 4);

    // The second pair: from the near-right and the far-left corner to the middle line.
    const PuntoGdi c0{r(r(r(nd.x) + 5 * ns.l) + 0.25 * ns.l), r(r(r(nd.y) + 0.3 * ns.a) - 1.3 * ns.a + 0.2 * ns.a)};
    const PuntoGdi c1{c0.x, r(c0.y - 0.15 * ns.l)};
    const PuntoGdi c2{r(r(r(md.x) + 5 * lm) + 0.3 * fs.l), r(r(r(md.y) + 0.3 * am) - 1.25 * am)};
    const PuntoGdi c3{c2.x, r(c2.y + 0.15 * am)};
    quadrilatero(p, c0, c1, c2, c3);
    {
        const std::int32_t py = r(c0.y + 0.25 * ns.a), qx = r(c0.x + 0.3 * ns.l), sy = r(py + 0.15 * ns.a);
        quadrilatero(p + 4, {c0.x, py}, {qx, sy}, {qx, r(sy - 0.7 * ns.a)}, {c0.x, r(c1.y - 0.25 * ns.a)});
    }
    const PuntoGdi d0{r(r(r(fs.x) - 5 * fs.l) + 0.3 * fs.l), r(r(r(fs.y) + 0.3 * fs.a) - 1.3 * fs.a)};
    const PuntoGdi d1{d0.x, r(d0.y - 0.15 * fs.a)};
    const PuntoGdi d2{r(r(r(ms.x) - 5 * lm) + 0.1 * lm), r(r(r(ms.y) + 0.3 * am) - 1.4 * am)};
    const PuntoGdi d3{d2.x, r(d2.y + 0.15 * am)};
    quadrilatero(p + 8, d0, d1, d2, d3);
    {
        const std::int32_t py = r(d0.y + 0.25 * fs.a), qx = r(d0.x + 0.3 * fs.l), sy = r(py - 0.1 * fs.a);
        quadrilatero(p + 12, {d0.x, py}, {qx, sy}, {qx, r(sy - 0.7 * fs.a)}, {d0.x, r(d1.y - 0.3 * fs.a)});
    }
    appoggio(p + 16, r(c2.x + 0.1 * lm), c3.y);
    appoggio(p + 20, r(d2.x + 0.08 * lm), d3.y);
    s.esito_api = f.poly_polygon(p, quattro, 6);
}

}  // namespace

void disegna_pl(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    StradePassaggiLivello& st = t.strade_pl;
    st.numero_strade = std::min(st.numero_strade, StradePassaggiLivello::numero_voci - 1);
    st.numero_spartitraffico = std::min(st.numero_spartitraffico, StradePassaggiLivello::numero_voci - 1);

    const int larghezza = o.valore_1 / 10;
    // Only 1 and 2 name half and no barriers: every other units digit draws full barriers.
    const int cifra = o.valore_1 % 10;
    const Barriere tipo = cifra == 1 ? Barriere::semibarriere : cifra == 2 ? Barriere::nessuna : Barriere::intere;
    const double b = 50.0 * cella;
    const double pf = b - 12;
    const double pm = pf - larghezza / 2.0;
    const double pn = pf - larghezza;
    const double distanza = pm - s.posizione_treno;
    // A point of the road nearer than 6 m is drawn at 6 m.
    auto vicino = [&](double m) { return static_cast<std::int32_t>(arrotonda(std::max(s.posizione_treno + 6, m))); };
    const bool unico = s.binari_al_metro == 1;
    const double destra = unico ? 4.35 - 3.6 : 4.35;
    Crociera c;
    c.ms = punto_pl(s, vicino(pm), 2.0, -3.85);
    c.md = punto_pl(s, vicino(pm), 1.85, destra);
    c.fd = punto_pl(s, static_cast<std::int32_t>(arrotonda(pf)), 1.85, destra);
    c.nd = punto_pl(s, vicino(pn), 1.85, destra);
    c.ns = punto_pl(s, vicino(pn), 2.0, -3.85);
    c.fs = punto_pl(s, static_cast<std::int32_t>(arrotonda(pf)), 2.0, -3.85);
    PuntoPl &ns = c.ns, &nd = c.nd, &fs = c.fs, &fd = c.fd, &ms = c.ms, &md = c.md;

    // Seen almost edge-on, the near edge is pressed onto the far one.
    const double w = larghezza * fs.l;
    if (w < 38) {
        const double giu = w < 11 ? 0 : w < 35 ? 1 : 2;
        nd.y = fs.y + giu;
        ns.y = fs.y + giu;
        ns.l = fs.l;
        nd.l = fs.l;
    }
    auto colore = [&](const ColoreScena& k) { return colore_con_distanza(s, k.esterno.colore_attuale, distanza, 0, 2.0); };
    const TabellaColori& k = s.colori;

    // The road, across the picture, at rail level over the track and lower from 3 m outside.
    {
        const double y1 = fs.y + 0.3 * fs.a, y10 = ns.y + 0.3 * ns.a;
        auto& v = st.strade[static_cast<std::size_t>(st.numero_strade)];
        v = {{{-2, r(y1)},
              {r(fs.x - 3 * fs.l), r(y1)},
              {r(fs.x), r(fs.y)},
              {r(fd.x), r(fs.y)},
              {r(fd.x + 3 * fs.l), r(y1)},
              {642, r(y1)},
              {642, r(y10)},
              {r(nd.x + 3 * ns.l), r(y10)},
              {r(nd.x), r(nd.y)},
              {r(ns.x), r(ns.y)},
              {r(ns.x - 3 * ns.l), r(y10)},
              {-2, r(y10)}}};
        st.colori_strade[static_cast<std::size_t>(st.numero_strade)] = colore(k.colore_pl_strada);
        ++st.numero_strade;
    }
    if (tipo == Barriere::semibarriere && s.distanza_in_esame_intera >= 31 && s.distanza_in_esame_intera < 150) {
        auto& e = st.spartitraffico[static_cast<std::size_t>(st.numero_spartitraffico)];
        const double lm = ms.l, am = ms.a;
        e[0] = {r(ms.x - 5 * lm), r(ms.y + 0.3 * am)};
        e[1] = {e[0].x, r(e[0].y - 0.3 * am + 1)};
        e[2] = {r(e[0].x - 12 * lm), e[1].y};
        e[3] = {r(e[0].x - 16 * lm), e[0].y};
        e[4] = {r(md.x + 5 * lm), r(md.y + 0.3 * am)};
        e[5] = {e[4].x, r(e[4].y - 0.3 * am + 1)};
        e[6] = {r(e[4].x + 12 * lm), e[5].y};
        e[7] = {r(e[4].x + 16 * lm), e[4].y};
        st.colori_spartitraffico[static_cast<std::size_t>(st.numero_spartitraffico)] = colore(k.colore_pl_spartitraffico);
        ++st.numero_spartitraffico;
    }

    SuperficieDisegno& f = *s.superficie;
    PuntoGdi* p = s.punti_poligono.data();
    const std::int32_t* quattro = s.vertici_quadrilateri.data();
    const double ln = ns.l, an = ns.a, lf = fs.l, af = fs.a;
    // The backs of the road signals and their brackets.
    colore_pieno(f, colore(k.colore_pl_segnale_lato_strada));
    const std::int32_t cxs = r(r(ns.x) - 6 * ln), cys = r(r(ns.y) - 3 * an);
    const Rettangolo sinistra{r(cxs - 0.2 * ln), r(cys + 0.1 * an), r(cxs + 0.2 * ln), r(cys + 1.15 * an)};
    s.rettangolo_figura = sinistra;
    s.esito_api = f.ellipse(sinistra.left, sinistra.top, sinistra.right, sinistra.bottom);
    const std::int32_t cxd = r(r(fd.x) + 6 * lf), cyd = r(r(fd.y) - 3 * af);
    const Rettangolo destro{r(cxd - 0.1 * lf), r(cyd + 0.1 * af), r(cxd + 0.3 * lf), r(cyd + 1.15 * af)};
    s.rettangolo_figura = destro;
    s.esito_api = f.ellipse(destro.left, destro.top, destro.right, destro.bottom);
    {
        const PuntoGdi k0{r(sinistra.left + 0.1 * ln), r(sinistra.top + 0.25 * an)};
        const PuntoGdi k1{r(k0.x - 0.7 * ln), k0.y};
        const PuntoGdi k2{k1.x, r(k0.y + 0.1 * an)};
        quadrilatero(p, k0, k1, k2, {k0.x, r(k2.y + 0.25 * an)});
        const PuntoGdi k4{r(destro.right - 0.1 * lf), r(destro.top + 0.25 * af)};
        const PuntoGdi k5{r(k4.x + 0.7 * lf), k4.y};
        const PuntoGdi k6{k5.x, r(k4.y + 0.1 * af)};
        quadrilatero(p + 4, k4, k5, k6, {k4.x, r(k6.y + 0.25 * af)});
        s.esito_api = f.poly_polygon(p, quattro, 2);
    }
    if (tipo == Barriere::nessuna) {
        colore_pieno(f, colore(k.colore_pl_croce_s_andrea));
        const std::int32_t xa = r(r(ns.x) - 6 * ln), ya = r(r(ns.y) - 3.5 * an);
        const std::int32_t x0 = r(xa - 0.45 * ln), x1 = r(xa + 0.45 * ln), y0 = r(ya + 1.6 * an), y1 = r(ya + 2.3 * an);
        const double h = 0.08 * an + 1;
        quadrilatero(p, {x0, y0}, {x1, y1}, {x1, r(y1 + h)}, {x0, r(y0 + h)});
        quadrilatero(p + 4, {x1, r(y0 + 0.04 * an)}, {x1, r(y0 + 0.04 * an + h)}, {x0, r(y1 + h + 0.04 * an)},
                     {x0, r(y1 + 0.04 * an)});
        const std::int32_t xb = r(r(fd.x) + 6 * lf), yb = r(r(fd.y) - 3.5 * af);
        const std::int32_t x2 = r(xb - 0.4 * lf), x3 = r(xb + 0.5 * lf), y2 = r(yb + 1.6 * af), y3 = r(yb + 2.3 * af);
        const double h2 = 0.08 * af + 1;
        quadrilatero(p + 8, {x2, y2}, {x3, y3}, {x3, r(y3 + h2)}, {x2, r(y2 + h2)});
        quadrilatero(p + 12, {x3, r(y2 - 0.03 * af)}, {x3, r(y2 - 0.03 * af + h2)}, {x2, r(y3 + h2 - 0.03 * af)},
                     {x2, r(y3 - 0.03 * af)});
        s.esito_api = f.poly_polygon(p, quattro, 4);
    }
    // The poles of the road signals.
    colore_pieno(f, colore(k.colore_pl_palo_segnale_lato_strada));
    {
        const std::int32_t x = r(r(ns.x) - 6 * ln), yb = r(r(ns.y) + 0.3 * an);
        quadrilatero(p, {x, yb}, {r(x + 0.1 * ln), yb}, {r(x + 0.1 * ln), r(yb - 3 * an)}, {x, r(yb - 3 * an)});
        const std::int32_t x2 = r(r(fd.x) + 6 * lf), yb2 = r(r(fd.y) + 0.3 * af);
        quadrilatero(p + 4, {x2, yb2}, {r(x2 + 0.1 * lf), yb2}, {r(x2 + 0.1 * lf), r(yb2 - 3 * af)}, {x2, r(yb2 - 3 * af)});
        s.esito_api = f.poly_polygon(p, quattro, 2);
    }
    if (tipo != Barriere::nessuna)
        disegna_barriere(s, c, tipo, colore(k.colore_pl_sbarre), colore(k.colore_pl_parte_alta_palo_pl));
    // Projections above left the last point at the far left; the boards project their own.
    disegna_pl_tabella_identificativa(s, static_cast<std::int32_t>(b) - larghezza - 20, o.valore_3);
}

void disegna_pl_tabella_identificativa(StatoAnteprima& s, std::int32_t posizione, int tabella) {
    if (tabella == 0 || posizione - 4 < s.posizione_treno) return;
    const double distanza = posizione - s.posizione_treno;
    const TabellaColori& k = s.colori;
    auto colore = [&](const ColoreScena& c, double fattore) {
        return colore_con_distanza(s, c.esterno.colore_attuale, distanza, 0, fattore);
    };
    const std::int32_t palo = colore(k.colore_tabella_identificativa_pl_palo, 1.0);
    const std::int32_t fondo = colore(k.colore_tabella_identificativa_pl_fondo, 1.0);
    const std::int32_t righe = colore(k.colore_tabella_identificativa_pl_righe, 0.5);
    const std::int32_t bordo = colore(k.colore_tabella_identificativa_pl_bordo, 0.5);
    SuperficieDisegno& f = *s.superficie;
    auto tabella_a = [&](double x) {
        const double l = s.larghezza_proiettata, a = s.altezza_proiettata_ridotta, y = s.punto_schermo_y;
        colore_pieno(f, palo);
        const std::int32_t xp = r(x - 0.05 * l);
        s.esito_api = f.rectangle(std::max(0, xp), std::max(0, r(y + 3.7 * a)), r(xp + std::max(1.0, 0.1 * l)),
                                  r(y + 5.75 * a));
        Rettangolo& q = s.rettangolo_figura;
        q.left = r(x - 0.39 * l);
        q.top = r(y + 3.5 * a);
        q.right = r(x + 0.39 * l);
        q.bottom = r(q.top + 0.8 * a);
        f.imposta_penna(bordo);
        f.imposta_riempimento(fondo);
        s.esito_api = rettangolo_positivo(f, q);
        colore_pieno(f, righe);
        Rettangolo& i = s.rettangolo_interno;
        i.left = r(q.left + 0.1 * l);
        i.right = r(q.right - 0.1 * l);
        for (double da : {0.17, 0.5}) {
            i.top = r(q.top + da * a);
            i.bottom = r(i.top + 0.17 * a);
            s.esito_api = rettangolo_positivo(f, i);
        }
    };
    proietta_punto_binario(s, posizione, 2.0, 4.2, -1);
    tabella_a(s.punto_schermo_x - 5.75 * s.larghezza_proiettata + 0.6 * s.larghezza_proiettata);
    if (tabella != 1 && posizione - 10 >= s.posizione_treno) {
        proietta_punto_binario(s, posizione, 1.85, 4.2, -1);
        tabella_a(s.punto_schermo_x + 5.75 * s.larghezza_proiettata - 0.6 * s.larghezza_proiettata);
    }
}

void disegna_pl_mtr(StatoAnteprima& s, StatoTraccia& t) {
    StradePassaggiLivello& st = t.strade_pl;
    SuperficieDisegno& f = *s.superficie;
    // The last stored is the nearest crossing: it is painted first.
    for (; st.numero_strade >= 1; --st.numero_strade) {
        const auto i = static_cast<std::size_t>(st.numero_strade - 1);
        colore_pieno(f, st.colori_strade[i]);
        s.esito_api = f.polygon(st.strade[i].data(), 12);
    }
    for (; st.numero_spartitraffico >= 1; --st.numero_spartitraffico) {
        const auto i = static_cast<std::size_t>(st.numero_spartitraffico - 1);
        colore_pieno(f, st.colori_spartitraffico[i]);
        s.esito_api = f.poly_polygon(st.spartitraffico[i].data(), s.vertici_quadrilateri.data(), 2);
    }
}

}  // namespace preview::binario
