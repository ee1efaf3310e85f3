// Indication boards, RS boards and maximum-speed stacks against their own formulas at several distances, and one colour on the frame.
#include "../banco_fetta.h"
#include "../costanti_prova.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/cartelli/cartelli.h"
#include "preview/track/cartelli/cartelli_linea.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::punti;
using prova_costanti::p;
using prova_costanti::px;
using prova_costanti::Rett;
using prova_costanti::rettangolo;

namespace {

std::vector<double> distanze(double metro) {
    std::vector<double> v = prova_costanti::vicini(metro);
    for (double d : {60.0, 120.0, 250.0}) v.push_back(metro - d - 0.5);
    return v;
}

TEST(CostantiCartelliLinea, CartelloIndicatorePannelloPaliECaselle) {
    struct Caso {
        QString testo;
        int righe, prima;  // lines, characters of line 1
        double riga_1;     // the first row's top below the panel's top, in L
    };
    const Caso casi[] = {{QStringLiteral("(BIVIO)"), 1, 5, 0.62}, {QStringLiteral("(AB)(CDE)"), 2, 2, 0.2}, {QStringLiteral("(A)(B)(C)"), 3, 1, 0}};
    const int cella = 22;  // the board at 1085 m
    for (const Caso& c : casi)
        for (double o : distanze(1085)) {
            if (1100 - static_cast<int>(o) < 21) continue;
            prova_binario::BancoFetta b;
            prova_costanti::a(b.z, o);
            b.fetta(50 * cella);
            binario::disegna_cartello_indicatore(b.z.s, b.t, cella, c.testo);
            proietta_punto_binario(b.z.s, 1085, 1.5, 8.0, -1);
            const double l = b.z.s.larghezza_proiettata, h = b.z.s.altezza_proiettata, y0 = b.z.s.punto_schermo_y;
            const double w = l / 2.6, x = b.z.s.punto_schermo_x - 5.0 * l - (c.prima + 0.814) * w;
            const double left = px(x - 0.1 * l), top = px(y0 + 5.5 * h), right = px(x + (c.prima + 0.3) * w), bottom = px(y0 + 7.0 * h);
            const double largo = right - left, p1 = left + 0.2 * largo, p2 = left + 0.8 * largo - 0.2 * l;
            const std::vector<Rett> attesi{rettangolo(left, top, right, bottom), rettangolo(p1, bottom, p1 + 0.2 * l, bottom + h),
                                           rettangolo(p2, bottom, p2 + 0.2 * l, bottom + h)};
            std::vector<Rett> fatti;
            for (const auto& q : b.chiamate("Rectangle")) fatti.push_back(q.numeri);
            const QString caso = c.testo + QStringLiteral(" from ") + QString::number(o);
            EXPECT_EQ(fatti, attesi) << qPrintable(caso);
            // The first character's cell.
            const auto testi = b.chiamate("DrawText");
            ASSERT_FALSE(testi.empty());
            const double y = top + c.riga_1 * l;
            EXPECT_EQ(std::vector<std::int64_t>(testi[0].numeri.begin(), testi[0].numeri.begin() + 4),
                      (Rett{px(x), px(y), px(x + w), px(y + 0.8 * l)}))
                << qPrintable(caso);
        }
}

TEST(CostantiCartelliLinea, CartelloRsPaloERombi) {
    const int cella = 22;  // the board at 1059 m
    for (double o : distanze(1059)) {
        prova_binario::BancoFetta b;
        const int posto = prova_scena::metti(*b.m, cella, 61, 0);
        prova_costanti::a(b.z, o);
        b.fetta(50 * cella);
        binario::disegna_cartello_rs(b.z.s, b.t, cella, posto);
        proietta_punto_binario(b.z.s, 1059, 2.0, 4.2, -1);
        const double l = b.z.s.larghezza_proiettata;
        const double x = b.z.s.punto_schermo_x - 5.75 * l + 0.7 * l, y = b.z.s.punto_schermo_y + 2.1 * b.z.s.altezza_proiettata_ridotta;
        const double w = std::max(1.0, 0.06 * l);
        EXPECT_EQ(b.chiamate("Rectangle").at(0).numeri,
                  rettangolo(px(x) - w, y + 0.2 * l, px(x) + w, y + 3.65 * b.z.s.altezza_proiettata_ridotta))
            << o;
        const int d = static_cast<int>(std::floor(0.52 * l));
        const PuntoGdi p0 = p(x, y);
        const auto rombi = b.chiamate("Polygon");
        ASSERT_EQ(rombi.size(), 2u) << o;
        EXPECT_EQ(punti(rombi[0]), (std::vector<PuntoGdi>{p0, {p0.x + d, p0.y + d}, {p0.x, p0.y + 2 * d}, {p0.x - d, p0.y + d}})) << o;
        const int t = static_cast<int>(std::floor((l < 11 ? 0.25 : l < 14.5 ? 0.19 : 0.14) * l));
        EXPECT_EQ(punti(rombi[1]), (std::vector<PuntoGdi>{{p0.x, p0.y + t}, {p0.x + d - t, p0.y + d}, {p0.x, p0.y + 2 * d - t},
                                                          {p0.x - d + t, p0.y + d}}))
            << o;
    }
}

TEST(CostantiCartelliLinea, IndicatoriVmaxGambeETavole) {
    const int cella = 22;  // the stack at 1058 m
    for (int lato : {0, 1})
        for (int tavole : {1, 4})
            for (double o : distanze(1058)) {
                prova_binario::BancoFetta b;
                // Speeds of ranks A, B, C (left in the hundreds, right in the units, in fives) and the stripe board.
                const int posto = tavole == 1 ? prova_scena::metti(*b.m, cella, 6, 2424)
                                              : prova_scena::metti(*b.m, cella, 6, 2424, 2020, 1616, 11);
                prova_costanti::a(b.z, o);
                b.fetta(50 * cella);
                binario::disegna_indicatori_vmax(b.z.s, b.t, cella, lato, posto);
                if (lato == 0)
                    proietta_punto_binario(b.z.s, 1058, 1.5, 8.0, -1);
                else
                    proietta_punto_binario(b.z.s, 1058, 2.35, 8.0, 1);
                const double l = b.z.s.larghezza_proiettata, a = b.z.s.altezza_proiettata;
                const double x = b.z.s.punto_schermo_x + (lato == 0 ? -6.0 : 5.2) * l, y8 = b.z.s.punto_schermo_y;
                const double base = y8 + (tavole / 3.0 + 6) * a, gamba = (2 - tavole / 3.0) * a, x2 = x + 1.3 * l;
                const auto gambe = b.chiamate("Rectangle");
                const std::string caso = "side " + std::to_string(lato) + ", " + std::to_string(tavole) + " boards from " + std::to_string(o);
                ASSERT_EQ(gambe.size(), 2u) << caso;
                EXPECT_EQ(gambe[0].numeri, rettangolo(x + 0.1 * l, base, x + 0.25 * l, base + gamba)) << caso;
                EXPECT_EQ(gambe[1].numeri, rettangolo(x2 - 0.25 * l, base, x2 - 0.1 * l, base + gamba)) << caso;
                // The bottom board and the top one, 0.15 m taller.
                const double y1 = base + 0.1 * a;
                const auto righe = punti(b.chiamate("PolyPolygon").at(0));
                ASSERT_EQ(righe.size(), 4u * tavole) << caso;
                EXPECT_EQ(righe[0], p(x, y1 - 0.02 * a)) << caso;
                EXPECT_EQ(righe[2], p(x2, y1 - 0.6 * a - (tavole == 1 ? 0.15 * a : 0))) << caso;
                EXPECT_EQ(righe[4 * tavole - 2].y, px(y1 - 0.6 * tavole * a - 0.15 * a)) << caso;
            }
}

TEST(CostantiCartelliLinea, IlPannelloIndicatoreHaIlSuoFondo) {
    prova_binario::CartellaColoriDistinti colori;
    auto m = prova::percorso_dritto(20000);
    prova_scena::metti(*m, 22, 14, 0);
    m->dati_scenario.testi_cartelli[0] = QStringLiteral("(BIVIO)");
    prova_binario::Vista v(std::move(m), colori.percorso());
    v.disegna(1060);
    StatoAnteprima& s = v.s();
    proietta_punto_binario(s, 1085, 1.5, 8.0, -1);
    const double l = s.larghezza_proiettata, h = s.altezza_proiettata;
    const double x = s.punto_schermo_x - 5.0 * l - 5.814 * l / 2.6;
    // Left of the first letter, inside the outline.
    EXPECT_EQ(v.fotogramma().pixel(static_cast<int>(px(x - 0.05 * l)), static_cast<int>(px(s.punto_schermo_y + 6.2 * h))) & 0xFFFFFF,
              prova_costanti::sfumato(colori, s, QStringLiteral("cartello indicatore fondo"), 1085 - s.posizione_treno, 1));
}

}  // namespace
