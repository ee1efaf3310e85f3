// Level-crossing barriers, road-side signal poles and identification boards against their own formulas at three distances, and the barrier colour on the frame.
#include "../banco_fetta.h"
#include "../costanti_prova.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/segnali/passaggio_livello.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::punti;
using prova_costanti::p;
using prova_costanti::px;
using prova_costanti::Rett;
using prova_costanti::rettangolo;

namespace {


// A reference point of the crossing at rail level and its scales.
struct Punto {
    double x, y, l, a;
};
Punto riferimento(StatoAnteprima& s, double metro, bool destra) {
    proietta_punto_binario(s, metro, destra ? 1.85 : 2.0, 4.2, -1);
    const double l = s.larghezza_proiettata, a = s.altezza_proiettata_ridotta;
    return {s.punto_schermo_x + (destra ? 4.35 : -3.85) * l, s.punto_schermo_y + 5.75 * a - 2, l, a};
}

struct Crociera {
    Punto ms, md, fd, nd, ns, fs;
};
// The six points of a crossing of cell 24 (far edge 1188 m) and the given width, the near edge pressed when seen edge-on.
Crociera crociera(StatoAnteprima& s, int larghezza) {
    const double pf = 1188, pm = pf - larghezza / 2.0, pn = pf - larghezza;
    auto vicino = [&](double m) { return static_cast<double>(px(std::max(s.posizione_treno + 6, m))); };
    Crociera c{riferimento(s, vicino(pm), false), riferimento(s, vicino(pm), true), riferimento(s, pf, true),
               riferimento(s, vicino(pn), true),  riferimento(s, vicino(pn), false), riferimento(s, pf, false)};
    const double w = larghezza * c.fs.l;
    if (w < 38) {
        c.nd.y = c.ns.y = c.fs.y + (w < 11 ? 0 : w < 35 ? 1 : 2);
        c.ns.l = c.nd.l = c.fs.l;
    }
    return c;
}

std::vector<PuntoGdi> quad(PuntoGdi a, PuntoGdi b, PuntoGdi c, PuntoGdi d) { return {a, b, c, d}; }
std::vector<PuntoGdi> parte(const std::vector<PuntoGdi>& v, std::size_t quadrilatero) {
    return {v.begin() + static_cast<std::ptrdiff_t>(4 * quadrilatero), v.begin() + static_cast<std::ptrdiff_t>(4 * quadrilatero + 4)};
}

TEST(CostantiPassaggioLivello, PaliBracciEAppoggiDelleBarriere) {
    for (double o : {1100.5, 1150.5, 1172.5}) {
        prova_binario::BancoFetta b;
        b.z.s.binari_al_metro = 2;
        const int posto = prova_scena::metti(*b.m, 24, 57, 13 * 10 + 0);  // full barriers, 13 m
        prova_costanti::a(b.z, o);
        b.fetta(1200);
        binario::disegna_pl(b.z.s, b.t, 24, posto);
        const auto insiemi = b.chiamate("PolyPolygon");
        ASSERT_EQ(insiemi.size(), 7u) << o;
        const Crociera c = crociera(b.z.s, 13);
        const std::string caso = "observer at " + std::to_string(o);

        // The road-side signals' poles, 0.1 m wide and 3 m tall from 0.3 below the reference.
        const auto poli = punti(insiemi[1]);
        const double xp = px(px(c.ns.x) - 6 * c.ns.l), yp = px(px(c.ns.y) + 0.3 * c.ns.a);
        EXPECT_EQ(parte(poli, 0), quad(p(xp, yp), p(xp + 0.1 * c.ns.l, yp), p(xp + 0.1 * c.ns.l, yp - 3 * c.ns.a), p(xp, yp - 3 * c.ns.a)))
            << caso;

        // The near-left post: cabinet 0.4 wide and 1.4 tall, mast 1.7 over it, cap 0.2 over that.
        const auto pali = punti(insiemi[2]);
        const double xb = px(px(c.ns.x) - 5 * c.ns.l), yb = px(px(c.ns.y) + 0.3 * c.ns.a), L = c.ns.l, A = c.ns.a;
        const double yt = px(yb - 1.4 * A);
        EXPECT_EQ(parte(pali, 0), quad(p(xb, yb), p(xb + 0.4 * L, yb), p(xb + 0.4 * L, yt), p(xb, yt))) << caso;
        const double xm = px(xb + 0.25 * L), xm2 = px(xm + 0.1 * L), ym = px(yt - 1.7 * A);
        EXPECT_EQ(parte(pali, 1), quad(p(xm, yt), p(xm2, yt), p(xm2, ym), p(xm, ym))) << caso;
        const double xc = px(xm - 0.08 * L), xc2 = px(xc + 0.25 * L), yc = px(ym - 0.2 * A);
        EXPECT_EQ(parte(pali, 2), quad(p(xc, ym), p(xc2, ym), p(xc2, yc), p(xc, yc))) << caso;
        // The far-right post with the far scales.
        const double xbd = px(px(c.fd.x) + 5 * c.fs.l), ybd = px(px(c.fd.y) + 0.3 * c.fs.a);
        const double ytd = px(ybd - 1.4 * c.fs.a), xmd = px(xbd + 0.25 * c.fs.l);
        EXPECT_EQ(parte(pali, 4), quad(p(xmd, ytd), p(xmd + 0.1 * c.fs.l, ytd), p(xmd + 0.1 * c.fs.l, ytd - 1.7 * c.fs.a),
                                       p(xmd, ytd - 1.7 * c.fs.a)))
            << caso;

        // The left arm from its post to the middle line.
        const auto bracci = punti(insiemi[4]);
        const PuntoGdi a0 = p(px(px(px(c.ns.x) - 5 * L) - 0.2 * L), px(px(px(c.ns.y) + 0.3 * A) - 1.3 * A + 0.2 * A));
        const PuntoGdi a2 = p(px(px(px(c.ms.x) - 5 * c.ms.l) - 0.2 * c.fs.l), px(px(px(c.ms.y) + 0.3 * c.ms.a) - 1.25 * c.ms.a));
        EXPECT_EQ(parte(bracci, 0), quad(a0, p(a0.x, a0.y - 0.15 * L), a2, p(a2.x, a2.y + 0.15 * c.ms.a))) << caso;
        // The rest under its end, 1.25 Am tall.
        const auto appoggi = punti(insiemi[5]);
        const PuntoGdi a3 = p(a2.x, a2.y + 0.15 * c.ms.a);
        const double xr = px(a2.x - 0.08 * c.ms.l);
        EXPECT_EQ(parte(appoggi, 2), quad(p(xr, a3.y), p(xr - 0.06 * c.ms.l, a3.y), p(xr - 0.06 * c.ms.l, a3.y + 1.25 * c.ms.a),
                                          p(xr, a3.y + 1.25 * c.ms.a)))
            << caso;
    }
}

TEST(CostantiPassaggioLivello, TabelleIdentificativeSuiDueLati) {
    for (double o : {1000.5, 1080.5, 1140.5}) {
        prova_binario::BancoFetta b;
        prova_costanti::a(b.z, o);
        binario::disegna_pl_tabella_identificativa(b.z.s, 1160, 2);
        const auto q = b.chiamate("Rectangle");
        ASSERT_EQ(q.size(), 8u) << o;  // pole, board, two stripes; on each side
        for (int lato = 0; lato < 2; ++lato) {
            proietta_punto_binario(b.z.s, 1160, lato == 0 ? 2.0 : 1.85, 4.2, -1);
            const double l = b.z.s.larghezza_proiettata, a = b.z.s.altezza_proiettata_ridotta, y = b.z.s.punto_schermo_y;
            const double x = b.z.s.punto_schermo_x + (lato == 0 ? -5.75 + 0.6 : 5.75 - 0.6) * l;
            const double top = px(y + 3.5 * a);
            EXPECT_EQ(q[4 * lato + 1].numeri,
                      (std::vector<std::int64_t>{std::max<std::int64_t>(0, px(x - 0.39 * l)), std::max<std::int64_t>(0, px(top)),
                                                 px(x + 0.39 * l), px(top + 0.8 * a)}))
                << "side " << lato << " at " << o;
            EXPECT_EQ(q[4 * lato + 2].numeri[1], px(top + 0.17 * a)) << "side " << lato << " at " << o;
            EXPECT_EQ(q[4 * lato + 3].numeri[1], px(top + 0.5 * a)) << "side " << lato << " at " << o;
        }
    }
}

TEST(CostantiPassaggioLivello, IlPaloDellaBarrieraHaIlSuoColore) {
    prova_binario::CartellaColoriDistinti colori;
    auto m = prova::percorso_dritto(20000);
    prova_scena::metti(*m, 24, 57, 13 * 10 + 1);
    prova_binario::Vista v(std::move(m), colori.percorso());
    v.disegna(1150);
    StatoAnteprima& s = v.s();
    const Crociera c = crociera(s, 13);
    // Half way up the near-left cabinet.
    const double xb = px(px(c.ns.x) - 5 * c.ns.l), yb = px(px(c.ns.y) + 0.3 * c.ns.a);
    EXPECT_EQ(v.fotogramma().pixel(static_cast<int>(px(xb + 0.2 * c.ns.l)), static_cast<int>(px(yb - 0.7 * c.ns.a))) & 0xFFFFFF,
              prova_costanti::sfumato(colori, s, QStringLiteral("pl sbarre"), 1188 - 6.5 - s.posizione_treno, 2));
}

}  // namespace
