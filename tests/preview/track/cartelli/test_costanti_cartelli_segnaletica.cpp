// Pantograph and neutral-section signs, worksite, TIP and stop boards against their own formulas at several distances, and one colour on the frame.
#include "../banco_fetta.h"
#include "../costanti_prova.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/cartelli/cartelli_linea.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::p;
using prova_costanti::px;
using prova_costanti::Rett;
using prova_costanti::rettangolo;

namespace {

std::vector<Rett> rettangoli(const prova_binario::BancoFetta& b) {
    std::vector<Rett> v;
    for (const auto& c : b.chiamate("Rectangle")) v.push_back(c.numeri);
    return v;
}
constexpr double osservatori[] = {1000.5, 1060.5, 1085.5};

// A sign's square and its figure: a raise bar, a lower bar, or the warning's two bars, each
// bar's width or height from its stored left or top.
std::vector<Rett> cartello_archetti(int tipo, double X, double Y, double l) {
    const double sx = X, cima = Y, dx = px(X + 0.9 * l), fondo = px(Y + 0.9 * l);
    std::vector<Rett> v{rettangolo(X, Y, dx, fondo)};
    if (tipo == 2) {
        const double left = px(sx + 0.32 * l);
        v.push_back(rettangolo(left, cima + 1, left + 0.25 * l, fondo - 1));
    }
    if (tipo == 1) {
        const double top = px(cima + 0.32 * l);
        v.push_back(rettangolo(sx + 1, top, dx - 1, top + 0.25 * l));
    }
    if (tipo == 0) {
        const double alto = px(cima + 0.19 * l), basso = px(cima + 0.52 * l);
        v.push_back(rettangolo(sx + 0.26 * l, alto, dx - 1, alto + 0.17 * l));
        v.push_back(rettangolo(sx + 1, basso, dx - 0.26 * l, basso + 0.19 * l));
    }
    return v;
}

TEST(CostantiCartelli, ArchettiSuiDueBinari) {
    const int cella = 22;
    for (int tipo : {0, 1, 2})
        for (double o : prova_costanti::vicini(50 * cella)) {
            prova_binario::BancoFetta b;
            const int posto = prova_scena::metti(*b.m, cella, 33, tipo, 0, 0, 11);
            prova_costanti::a(b.z, o);
            b.fetta(50 * cella);
            binario::disegna_abbassamento_archetti(b.z.s, cella, posto);
            std::vector<Rett> attesi;
            proietta_punto_binario(b.z.s, 50 * cella, 1.5, 8.0, -1);
            double l = b.z.s.larghezza_proiettata, a = b.z.s.altezza_proiettata;
            double x = b.z.s.punto_schermo_x - 6 * l;
            for (const auto& q : cartello_archetti(tipo, px(x + 2.4 * l), px(b.z.s.punto_schermo_y + 1.16 * a), l)) attesi.push_back(q);
            proietta_punto_binario(b.z.s, 50 * cella, 2.35, 8.0, 1);
            l = b.z.s.larghezza_proiettata, a = b.z.s.altezza_proiettata;
            x = b.z.s.punto_schermo_x;
            for (const auto& q : cartello_archetti(tipo, px(x + 2.7 * l), px(b.z.s.punto_schermo_y + 1.14 * a), l)) attesi.push_back(q);
            EXPECT_EQ(rettangoli(b), attesi) << "type " << tipo << " at " << o;
        }
}

TEST(CostantiCartelli, TrattoNeutroBarraEBlocchi) {
    for (int tipo : {0, 1})
        for (double o : prova_costanti::vicini(1100)) {
            prova_binario::BancoFetta b;
            prova_costanti::a(b.z, o);
            proietta_punto_binario(b.z.s, 1100, 1.5, 8.0, -1);
            const double l = b.z.s.larghezza_proiettata;
            const std::int32_t x = 200, y = 150;
            binario::disegna_cartello_tratto_neutro(b.z.s, tipo, x, y, 1100);
            const double left = px(x - 0.43 * l), right = px(x + 0.43 * l), bottom = y;
            // The bar's stored edges; its top and the blocks run from them.
            const double l2 = px(left + 0.07 * l + 1), r2 = px(right - 0.07 * l - 1), b2 = px(bottom - 0.07 * l - 1);
            const double t2 = px(b2 - 0.19 * l);
            const double b3 = tipo == 0 ? px(t2 - 0.16 * l + 1) : t2, t3 = px(b3 - 0.19 * l);
            const std::vector<Rett> attesi{rettangolo(left, y - 0.8 * l, right, bottom), rettangolo(l2, t2, r2, b2),
                                           rettangolo(l2, t3, l2 + 0.18 * l, b3), rettangolo(r2 - 0.18 * l, t3, r2, b3)};
            EXPECT_EQ(rettangoli(b), attesi) << "type " << tipo << " at " << o;
        }
}

TEST(CostantiCartelli, CantiereSuiDueLatiETip) {
    const int cella = 22;
    for (int lato : {0, 1})
        for (double o : prova_costanti::vicini(50 * cella - 37)) {
            prova_binario::BancoFetta b;
            const int posto = prova_scena::metti(*b.m, cella, 60, 0, 2);
            prova_costanti::a(b.z, o);
            b.fetta(50 * cella);
            binario::disegna_cartello_cfs(b.z.s, b.t, cella, lato, posto);
            proietta_punto_binario(b.z.s, 50 * cella - 37, lato == 0 ? 2.0 : 1.85, 4.2, -1);
            const double l = b.z.s.larghezza_proiettata, ar = b.z.s.altezza_proiettata_ridotta, y = b.z.s.punto_schermo_y;
            const double x = b.z.s.punto_schermo_x + (lato == 0 ? -5.75 : 5.75) * l;
            const double xp = px(x - 0.1 * l), alto = px(y + 2 * ar);
            const double sx = px(x - 0.39 * l), dx = px(x + 0.39 * l), basso = px(alto + ar);
            const double mx = px(std::max(0.05 * l, 1.0)), my = px(std::max(0.05 * ar, 1.0));
            const std::vector<Rett> attesi{rettangolo(xp, y + 2.2 * ar, xp + std::max(0.15 * l, 1.0), y + 5.75 * ar),
                                           rettangolo(sx, alto, dx, basso),
                                           rettangolo(sx + mx, alto + my, dx - mx, basso - my)};
            EXPECT_EQ(rettangoli(b), attesi) << "side " << lato << " at " << o;
        }
    for (double o : osservatori) {
        prova_binario::BancoFetta b;
        prova_scena::metti(*b.m, cella, 62);
        prova_costanti::a(b.z, o);
        b.fetta(50 * cella);
        binario::disegna_cartello_tip(b.z.s, cella);
        proietta_punto_binario(b.z.s, 50 * cella, 2.0, 4.2, -1);
        const double l = b.z.s.larghezza_proiettata, x = b.z.s.punto_schermo_x - 5.75 * l, y = b.z.s.punto_schermo_y;
        const double sx = px(x - 1.1 * l), alto = px(y + 2 * l);
        EXPECT_EQ(rettangoli(b), (std::vector<Rett>{rettangolo(sx, alto, sx + 1.2 * l, alto + l)})) << o;
    }
}

TEST(CostantiCartelli, FermataBandeDelPaloESegni) {
    const int cella = 22;
    int ellissi = 0, pixel = 0;
    for (int lato : {0, 1})
        for (double o : prova_costanti::vicini(50 * cella - 33)) {
            prova_binario::BancoFetta b;
            const int posto = prova_scena::metti(*b.m, cella, 63, 0, 2);
            prova_costanti::a(b.z, o);
            b.fetta(50 * cella);
            binario::disegna_tabella_fermata(b.z.s, cella, lato, posto);
            proietta_punto_binario(b.z.s, 50 * cella - 33, lato == 0 ? 2.0 : 1.85, 4.2, -1);
            const double l = b.z.s.larghezza_proiettata, ar = b.z.s.altezza_proiettata_ridotta, y = b.z.s.punto_schermo_y;
            const double x = b.z.s.punto_schermo_x + (lato == 0 ? -5.75 : 5.75) * l;
            const double lp = x - 0.09 * l, tp = px(y + 2.5 * ar) + 1.1 * ar, rp = lp + std::max(0.18 * l, 1.0);
            const std::string caso = "side " + std::to_string(lato) + " at " + std::to_string(o);
            // Each band's lower right corner lies 0.14 Ar below its upper right corner as stored.
            std::vector<PuntoGdi> bande;
            for (int i = 0; i < 5; ++i) {
                const double yi = tp + (0.1 + 0.38 * i) * ar, destra = px(yi + (rp - lp));
                for (const PuntoGdi q : {p(lp, yi), p(rp, destra), p(rp, destra + 0.14 * ar), p(lp, yi + 0.14 * ar)}) bande.push_back(q);
            }
            EXPECT_EQ(prova_costanti::punti(b.chiamate("PolyPolygon").at(0)), bande) << caso;
            // Each mark's box is 0.13 Ar tall below its stored top.
            std::vector<Rett> scatole, centri;
            const double alto = px(y + 2.5 * ar);
            for (int i = 0; i < 6 && l > 18; ++i) {
                const double cima = px(alto + (0.08 + 0.165 * i) * ar), fondo = px(cima + 0.13 * ar);
                if (l > 25.5)
                    scatole.push_back({px(lp + 0.03 * l), px(cima), px(rp - 0.03 * l), px(fondo)});
                else
                    centri.push_back({px((lp + rp) / 2), px((cima + fondo) / 2)});
            }
            std::vector<Rett> disegnate, punti;
            for (const auto& c : b.chiamate("Ellipse")) disegnate.push_back(c.numeri);
            for (const auto& c : b.chiamate("SetPixel")) punti.push_back({c.numeri[0], c.numeri[1]});
            EXPECT_EQ(disegnate, scatole) << caso;
            EXPECT_EQ(punti, centri) << caso;
            ellissi += static_cast<int>(scatole.size());
            pixel += static_cast<int>(centri.size());
        }
    // The distances hold both kinds of mark.
    EXPECT_GT(ellissi, 0);
    EXPECT_GT(pixel, 0);
}

TEST(CostantiCartelli, IlCartelloArchettiHaIlSuoFondo) {
    prova_binario::CartellaColoriDistinti colori;
    auto m = prova::percorso_dritto(20000);
    prova_scena::metti(*m, 22, 33, 1, 0, 0, 1);  // the lower sign over the left track at 1100 m
    prova_binario::Vista v(std::move(m), colori.percorso());
    v.disegna(1075);
    StatoAnteprima& s = v.s();
    proietta_punto_binario(s, 1100, 1.5, 8.0, -1);
    const double l = s.larghezza_proiettata, X = px(s.punto_schermo_x - 6 * l + 2.4 * l);
    const double Y = px(s.punto_schermo_y + 1.16 * s.altezza_proiettata);
    // Above the bar, inside the border: the sign's face.
    EXPECT_EQ(v.fotogramma().pixel(static_cast<int>(px(X + 0.45 * l)), static_cast<int>(px(Y + 0.16 * l))) & 0xFFFFFF,
              prova_costanti::sfumato(colori, s, QStringLiteral("abbassamento archetti tratto neutro fondo"), 1100 - s.posizione_treno, 1));
}

}  // namespace
