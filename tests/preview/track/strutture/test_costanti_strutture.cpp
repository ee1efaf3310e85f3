// Bridges, overpasses, roads under the line and scenario pictures against their own formulas at two or three distances, and one colour on the frame.
#include "../banco_fetta.h"
#include "../costanti_prova.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/ambiente/immagini.h"
#include "preview/track/strutture/strutture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::punti;
using prova_costanti::p;
using prova_costanti::px;
using prova_costanti::Rett;
using prova_costanti::rettangolo;
using prova_scena::metti;
using Banco = prova_binario::BancoFetta;

namespace {


// The row of level k of metre m, projected at 4.2 m on the left track edge.
struct Livello {
    double x0, y, l, rr;
    double riga(double k) const { return static_cast<double>(px(y + k * rr)); }
};
Livello livello(StatoAnteprima& s, double m) {
    proietta_punto_binario(s, m, 2.0, 4.2, -1);
    return {s.punto_schermo_x - 5.75 * s.larghezza_proiettata, s.punto_schermo_y, s.larghezza_proiettata,
            s.altezza_proiettata_ridotta};
}

TEST(CostantiPonte, PaliDellaRinghieraLeggeraEDiagonaleDelTraliccio) {
    for (double o : {1000.5, 1060.5, 1100.5}) {
        // A light railing: the cell's first metre (its end) has the left post, then the right post.
        Banco b;
        metti(*b.m, 24, 86, 120, 0, 0, 0, 1);  // 1110..1160
        prova_costanti::a(b.z, o);
        b.fetta(1200);
        binario::disegna_ponte_ringhiera(b.z.s, 24, 0);
        const auto pali = punti(b.chiamate("PolyPolyline").at(0));
        proietta_punto_binario(b.z.s, 1160, 2.0, 4.2, -1);
        const double xs = b.z.s.punto_schermo_x - 5.75 * b.z.s.larghezza_proiettata - 1.3 * b.z.s.larghezza_proiettata;
        const double ys = b.z.s.punto_schermo_y, rs = b.z.s.altezza_proiettata_ridotta;
        proietta_punto_binario(b.z.s, 1160, 1.85, 4.2, -1);
        const double xd = b.z.s.punto_schermo_x + 5.75 * b.z.s.larghezza_proiettata + 1.85 * b.z.s.larghezza_proiettata;
        const double yd = b.z.s.punto_schermo_y, rd = b.z.s.altezza_proiettata_ridotta;
        ASSERT_GE(pali.size(), 4u);
        EXPECT_EQ(pali[0], p(xs, ys + 5.75 * rs)) << o;
        EXPECT_EQ(pali[1], p(xs, ys + 4.55 * rs)) << o;
        EXPECT_EQ(pali[2], p(xd, yd + 5.75 * rd)) << o;
        EXPECT_EQ(pali[3], p(xd, yd + 4.55 * rd)) << o;
    }
    for (double o : {1000.5, 1040.5}) {
        // A large railing: the left side's first diagonal B(e), T(e - 2), T'(e - 2), B'(e).
        Banco b;
        metti(*b.m, 24, 86, 100, 1, 0, 0, 1);  // truss 1103..1147
        prova_costanti::a(b.z, o);
        b.fetta(1200);
        binario::disegna_ponte_ringhiera(b.z.s, 24, 0);
        const Livello e = livello(b.z.s, 1147), t = livello(b.z.s, 1145);
        const double xe = px(e.x0 - 1.3 * e.l), xt = px(t.x0 - 1.3 * t.l);
        const std::vector<PuntoGdi> attesa{p(xe, e.riga(5.75)), p(xt, t.riga(2.15)), p(px(t.x0 - 1.3 * t.l + 0.6 * t.l), t.riga(2.15)),
                                           p(px(e.x0 - 1.3 * e.l + 0.6 * e.l), e.riga(5.75))};
        EXPECT_EQ(punti(b.chiamate("PolyPolygon").at(0)), attesa) << o;
    }
}

TEST(CostantiPonte, PavimentoFinoAllaDistanzaDiVisibilita) {
    // A bridge is floored only when its start lies within (sqrt(0.00247 n - 0.0085) + 0.07032) / 0.00124 - 14
    // metres, n its length (at least 4): about 72.7 m for 4 m, 316.2 m for 50 m.
    struct Caso {
        int inizio, lunghezza;
        bool pavimento;
    };
    const Caso casi[] = {{1073, 4, true}, {1074, 4, false}, {1316, 50, true}, {1317, 50, false}};
    for (const Caso& c : casi) {
        Banco b;
        b.t.strutture.ponti_inizio[0] = c.inizio;
        b.t.strutture.ponti_fine[0] = c.inizio + c.lunghezza;
        binario::disegna_ponte_m_t_r(b.z.s, b.t);
        EXPECT_EQ(!b.chiamate("PolyPolyline").empty(), c.pavimento) << c.inizio << " " << c.lunghezza;
    }
}

// The section of an overpass at metre m: feet at track level, tops 3.85 above, 12 m wide on double track.
std::array<PuntoGdi, 4> sezione(StatoAnteprima& s, double m) {
    const Livello q = livello(s, m);
    const double sx = q.x0 - 0.2 * q.l, dx = q.x0 + 12 * q.l;
    return {p(sx, q.riga(5.75)), p(sx, q.riga(-3.85)), p(dx, q.riga(-3.85)), p(dx, q.riga(5.75))};
}

TEST(CostantiCavalcavia, SezioniETelaioDellaFaccia) {
    for (double o : {1000.5, 1060.5, 1090.5}) {
        Banco b;
        for (int c = 23; c <= 24; ++c) metti(*b.m, c, 88, 60, 0, 0, c == 24 ? 1 : 0, c == 23 ? 1 : 0);  // 1105..1165
        prova_costanti::a(b.z, o);
        b.fetta(1150);
        binario::disegna_cavalcavia(b.z.s, b.t, 23, 0);
        const auto poligoni = b.chiamate("Polygon");
        ASSERT_GE(poligoni.size(), 2u);
        // The first piece: the section at 1149 and, reversed, the one at 1150.
        const auto vicina = sezione(b.z.s, 1149), lontana = sezione(b.z.s, 1150);
        const std::vector<PuntoGdi> tubo{vicina[0], vicina[1], vicina[2], vicina[3], lontana[3], lontana[2], lontana[1], lontana[0]};
        EXPECT_EQ(punti(poligoni[0]), tubo) << o;
        // The face's frame around the section at the start, 1.1 L at the sides and 1.1 R over the opening.
        const auto a = sezione(b.z.s, 1105);
        const Livello q = livello(b.z.s, 1105);
        std::vector<PuntoGdi> telaio;
        for (const auto& c : poligoni)
            if (c.numeri.size() == 16 && punti(c)[0] == a[0]) telaio = punti(c);
        ASSERT_EQ(telaio.size(), 8u) << o;
        EXPECT_EQ(telaio[6], p(a[1].x - 1.1 * q.l, a[1].y - 1.1 * q.rr)) << o;
        EXPECT_EQ(telaio[5], p(a[2].x + 1.1 * q.l, a[2].y - 1.1 * q.rr)) << o;
    }
}

TEST(CostantiCavalcavia, PaliSopraDalPiedeArrotondato) {
    // Type 2 poles on top of the face at 1103: each pole's top lies 8 L g above its stored foot.
    int piedi_frazionari = 0;
    for (double o : {1000.5, 1015.5, 1030.5, 1045.5, 1055.5, 1065.5, 1072.5}) {
        Banco b;
        for (int c = 23; c <= 24; ++c) metti(*b.m, c, 88, 60, 0, 2, c == 24 ? 1 : 0, c == 23 ? 1 : 0);  // 1105..1165
        prova_costanti::a(b.z, o);
        b.fetta(1150);
        binario::disegna_cavalcavia(b.z.s, b.t, 23, 0);
        const auto a = sezione(b.z.s, 1105);
        const Livello q = livello(b.z.s, 1105), f = livello(b.z.s, 1103);
        const double s6x = px(a[1].x - 1.1 * q.l), s6y = px(a[1].y - 1.1 * q.rr), lf = f.l;
        ASSERT_TRUE(lf > 1.1 && lf < 19) << o;
        std::vector<Rett> attesi, disegnati;
        for (int verso : {1, -1}) {
            double x = s6x - 2.5 * lf, g = 1;
            while (verso > 0 ? x < 605 : x > -5) {
                if (verso < 0 || lf < 5.5) g = std::max(0.8, g - 0.03);
                const double piede = s6y + 3 * lf * (1 - g);
                piedi_frazionari += piede != std::floor(piede);
                attesi.push_back({px(x), px(px(piede) - 8 * lf * g), px(x + 0.27 * lf * g), px(piede)});
                x += verso * 20 * lf * g;
            }
        }
        for (const auto& c : b.chiamate("Rectangle")) disegnati.push_back(c.numeri);
        EXPECT_EQ(disegnati, attesi) << o;
    }
    EXPECT_GT(piedi_frazionari, 0);
}

// The bands across the picture (Polygon calls from x 0 to 600), as their upper and lower rows.
std::vector<std::array<std::int32_t, 2>> fasce(const Banco& b) {
    std::vector<std::array<std::int32_t, 2>> v;
    for (const auto& c : b.chiamate("Polygon")) {
        const auto q = punti(c);
        if (q.size() == 4 && q[0].x == 0 && q[1].x == 600)
            v.push_back({std::min(q[0].y, q[2].y), std::max(q[0].y, q[2].y)});
    }
    return v;
}

TEST(CostantiSottoLinea, StradeLarghezzaERighe) {
    // Road surfaces at 2.5 levels below the track; the first and last solid lines of types 8 and 9.
    struct Caso {
        int tipo, larghezza;
        double prima, ultima;  // solid lines at t − k w
    };
    const Caso casi[] = {{8, 28, 0.84, 0.11}, {9, 37, 0.08, 0.89}, {7, 21, 0.95, 0.05}};
    for (const Caso& c : casi)
        for (double o : {1000.5, 950.5}) {
            Banco b;
            prova_costanti::a(b.z, o);
            auto& l = b.t.strutture;
            l.fiumi_inizio[0] = 1060;
            l.fiumi_tipo_strada_ferrovia[0] = c.tipo;
            binario::disegna_fiume_strada_ferrovia_mtr(b.z.s, b.t);
            const auto f = fasce(b);
            const double s0 = 1060, t = s0 + c.larghezza, w = c.larghezza;
            auto riga = [&](double m) {
                const Livello q = livello(b.z.s, static_cast<double>(px(m)));
                const double y1 = q.riga(8.25);
                return std::array<std::int32_t, 2>{static_cast<std::int32_t>(y1), static_cast<std::int32_t>(px(y1 + 0.15 * q.rr - 1))};
            };
            ASSERT_GE(f.size(), 3u) << c.tipo;
            const Livello vicino = livello(b.z.s, s0), lontano = livello(b.z.s, t);
            EXPECT_EQ(f[0], (std::array<std::int32_t, 2>{static_cast<std::int32_t>(lontano.riga(8.25)),
                                                         static_cast<std::int32_t>(vicino.riga(8.25))}))
                << "surface of type " << c.tipo << " at " << o;
            EXPECT_EQ(f[1], riga(t - c.prima * w)) << "first line of type " << c.tipo << " at " << o;
            EXPECT_EQ(f.back(), riga(t - c.ultima * w)) << "last line of type " << c.tipo << " at " << o;
        }
}

TEST(CostantiSottoLinea, PaliDellaFerroviaSottoDallaRigaArrotondata) {
    // The masts of an electrified railway below stand on its stored row at level 8.25: the near
    // edge of the ballast (mode 1) or the far edge (mode 2); each mast 4 R tall, its arm's root 0.95 R lower.
    for (int modo : {1, 2})
        for (double o : prova_costanti::vicini(1090)) {  // 20 to 50 m ahead
            Banco b;
            prova_costanti::a(b.z, o);
            binario::strada_ferrovia(b.z.s, 1100, modo);
            ASSERT_FALSE(b.chiamate("PolyPolygon").empty()) << modo << " at " << o;
            const Livello m = livello(b.z.s, modo == 1 ? 1092 : 1100);
            const double ym = m.riga(8.25), x = m.x0 - 14 * m.l;
            const auto q = punti(b.chiamate("PolyPolygon").back());
            ASSERT_GE(q.size(), 8u) << modo << " at " << o;
            EXPECT_EQ(std::vector<PuntoGdi>(q.begin(), q.begin() + 6),
                      (std::vector<PuntoGdi>{p(x - 0.15 * m.l, ym - 4 * m.rr), p(x, ym - 4 * m.rr), p(x, ym), p(x - 0.15 * m.l, ym),
                                             p(x - 0.15 * m.l, ym - 4 * m.rr + 0.95 * m.rr),
                                             p(x - 0.15 * m.l, ym - 4 * m.rr + 0.95 * m.rr - 0.1 * m.rr)}))
                << "mode " << modo << " at " << o;
        }
}

TEST(CostantiSottoLinea, LaStradaHaIlSuoAsfalto) {
    prova_binario::CartellaColoriDistinti colori;
    auto m = prova::percorso_dritto(20000);
    for (int c = 23; c <= 24; ++c) metti(*m, c, 86, 60, 0, 0, c == 24 ? 1 : 0, c == 23 ? 1 : 0);  // a bridge 1060..1120
    metti(*m, 23, 87, 0, 0, 0, 1, 20);  // a road of type 1 at 1070, 10 m wide
    prova_binario::Vista v(std::move(m), colori.percorso());
    v.disegna(1030);
    v.disegna(1030);
    StatoAnteprima& s = v.s();
    const Livello q = livello(s, 1075);
    // Beside the track, half way across the road.
    EXPECT_EQ(v.fotogramma().pixel(20, static_cast<int>(q.riga(8.25))) & 0xFFFFFF,
              prova_costanti::sfumato(colori, s, QStringLiteral("strada asfalto"), 1080 - s.posizione_treno, 1));
}

TEST(CostantiImmagini, RicoloreAllaDistanzaDellaSuaMisura) {
    // The picture fades toward the far colour over (width + height in metres - 2) x 34 + 300 metres.
    for (double o : {1000.5, 900.5, 750.5}) {
        Banco b;
        b.z.s.luce.luce_diurna = 0.5;
        const int larghezza = 200;  // encoded: 200^1.2 ~ 577 cm
        metti(*b.m, 23, 70, 0 * 500 + 1, 0, 0, larghezza, 20 + 15);
        metti(*b.m, 23, 71, 1, 0, 0, 499, 0);
        prova_costanti::a(b.z, o);
        b.fetta(1150);
        binario::CacheImmagini c;
        binario::disegna_immagine(b.z.s, c, 23, 0);
        ASSERT_TRUE(c.immagini[1]);
        // A red picture in place of the grey stand-in, so that the fade shows in every pixel; drawn again.
        c.pixel_immagini[1].fill(qRgb(255, 0, 0));
        binario::disegna_immagine(b.z.s, c, 23, 0);
        const QImage disegnata = c.immagini[1]->immagine().copy();
        const double ws = c.immagini[1]->larghezza(), hs = c.immagini[1]->altezza();
        const double cm = std::pow(larghezza, 1.2);
        const double misura = (cm + cm * hs / ws) / 100;
        const auto distanza = static_cast<std::int32_t>(std::clamp<long>(std::lrint((misura - 2) * 34 + 300), 300, 2000));
        ASSERT_LT(distanza, 2000) << "a picture small enough not to reach the longest fade";
        binario::disegna_immagine_aggiorna(b.z.s, c, 1, 1, 0, 0, 1100 + 1, distanza);
        EXPECT_EQ(c.immagini[1]->immagine(), disegnata) << o << " fading over " << distanza;
    }
}

}  // namespace
