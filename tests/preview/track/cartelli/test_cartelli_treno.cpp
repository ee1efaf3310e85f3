// Tests of the worksite, TIP and stop boards and of the pantograph and neutral-section signs: parts, letters, sides and tunnels.
#include "../banco_fetta.h"
#include "../vista_prova.h"

#include "preview/track/cartelli/cartelli_linea.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace preview;
using prova_scena::metti;
using Banco = prova_binario::BancoFetta;

namespace {

TEST(CartelliTreno, CantiereLettereEGallerie) {
    struct Caso {
        int tipo;
        bool galleria;
        QStringList disegni;
        QStringList testi;
    };
    const QStringList tre{"Rectangle", "Rectangle", "Rectangle", "DrawText"};
    const Caso casi[] = {
        {0, false, tre, {"C"}},
        {1, false, {"Rectangle", "Rectangle", "Rectangle", "DrawText", "DrawText"}, {"C", "/"}},
        {2, false, tre, {"F"}},
        {3, false, tre, {"S"}},
        {0, true, {"DrawText"}, {"C"}},  // only the white letter
        {1, true, {"Rectangle", "Rectangle", "DrawText", "DrawText"}, {"C", "/"}},
    };
    for (const Caso& c : casi) {
        Banco b;
        if (c.galleria) b.m->celle_percorso[21].galleria = 1;
        const int posto = metti(*b.m, 22, 60, c.tipo, 0);
        b.fetta(1100);
        binario::disegna_cartello_cfs(b.z.s, b.t, 22, 0, posto);
        EXPECT_EQ(b.disegni(), c.disegni) << c.tipo << " " << c.galleria;
        EXPECT_EQ(b.testi(), c.testi) << c.tipo << " " << c.galleria;
    }
    // The end board's "C" is bold.
    Banco b;
    const int posto = metti(*b.m, 22, 60, 1, 0);
    b.fetta(1100);
    binario::disegna_cartello_cfs(b.z.s, b.t, 22, 1, posto);
    EXPECT_EQ(b.chiamate("carattere")[0].numeri[1], 1);
    EXPECT_EQ(b.chiamate("carattere")[1].numeri[1], 0);
}

TEST(CartelliTreno, TipUnaRigaPerPixel) {
    Banco b;
    b.fetta(1100);
    binario::disegna_cartello_tip(b.z.s, 22);
    const auto pannello = b.chiamate("Rectangle");
    ASSERT_EQ(pannello.size(), 1u);
    const auto linee = b.chiamate("PolyPolyline");
    ASSERT_EQ(linee.size(), 1u);
    const std::int64_t altezza = pannello[0].numeri[3] - pannello[0].numeri[1];
    std::int64_t n = 0;
    while (n < static_cast<std::int64_t>(linee[0].numeri.size()) && linee[0].numeri[static_cast<std::size_t>(n)] == 2) ++n;
    EXPECT_EQ(n, altezza - 2);
}

TEST(CartelliTreno, LaPuntaDelTipAMetaPannelloArrotondataAlPari) {
    // Fifty views of a TIP board at 1100 m: a panel of odd height puts the apex on a half
    // row, which goes to the even one.
    int mezze_righe = 0;
    for (int i = 0; i < 50; ++i) {
        Banco b;
        b.z.a(1000.5 + 1.7 * i);
        aggiorna_dati_stazione_corrente(b.z.s);
        b.fetta(1100);
        binario::disegna_cartello_tip(b.z.s, 22);
        const auto pannello = b.chiamate("Rectangle");
        const auto linee = b.chiamate("PolyPolyline");
        ASSERT_EQ(pannello.size(), 1u);
        ASSERT_EQ(linee.size(), 1u);
        const std::int64_t top = pannello[0].numeri[1], bottom = pannello[0].numeri[3];
        const double meta = top + (bottom - top) / 2.0;
        if (meta != std::floor(meta)) ++mezze_righe;
        // After the counts, every line's second point is the apex.
        const auto& v = linee[0].numeri;
        std::size_t n = 0;
        while (n < v.size() && v[n] == 2) ++n;
        ASSERT_GT(v.size(), n + 3);
        EXPECT_EQ(v[n + 3], arrotonda(meta)) << "view from " << b.z.s.posizione_treno << ", panel " << top << ".." << bottom;
        EXPECT_EQ(v[n + 2], pannello[0].numeri[2] - 1);
    }
    EXPECT_GT(mezze_righe, 0);
}

TEST(CartelliTreno, FermataSegniEStrisce) {
    struct Caso {
        double osservatore;
        int strisce;
        bool galleria;
        std::size_t ellissi, pixel, poligoni;
    };
    const Caso casi[] = {
        {1060.5, 0, false, 6, 0, 0},  // near: six round marks
        {1040.5, 2, false, 0, 6, 1},  // mid: one black pixel a mark; two bands
        {1000.5, 1, false, 0, 0, 1},  // far: no marks; one band (a hexagon)
        {1000.5, 1, true, 0, 0, 1},
    };
    for (const Caso& c : casi) {
        Banco b;
        if (c.galleria) b.m->celle_percorso[21].galleria = 1;
        const int posto = metti(*b.m, 22, 63, c.strisce, 0);
        b.z.a(c.osservatore);
        aggiorna_dati_stazione_corrente(b.z.s);
        b.fetta(1100);
        binario::disegna_tabella_fermata(b.z.s, 22, 0, posto);
        EXPECT_EQ(b.chiamate("Ellipse").size(), c.ellissi) << c.osservatore;
        EXPECT_EQ(b.chiamate("SetPixel").size(), c.pixel) << c.osservatore;
        const std::size_t poligoni = b.chiamate("Polygon").size() + (c.strisce == 2 ? b.chiamate("PolyPolygon").size() - 1 : 0);
        EXPECT_EQ(poligoni, c.poligoni) << c.osservatore;
        // Daylight: the pole and its five bands; in a tunnel neither.
        EXPECT_EQ(b.poligoni().empty() ? 0 : b.poligoni()[0], c.galleria ? (c.strisce == 2 ? 2 : 0) : 5);
    }
}

TEST(Archetti, SegniPerBinarioEFigure) {
    struct Caso {
        int tipo, binari;
        std::size_t rettangoli;
    };
    const Caso casi[] = {
        {0, 11, 2 * 3},   // advance warning over both tracks: sign and two bars each
        {1, 1, 2},        // lower, left track only
        {2, 10, 2},       // raise, right track only
        {1, 1100, 0},     // tracks 1 and 4 exist only in stations
        {1, 12, 2},       // a digit other than 1 draws nothing on that track
    };
    for (const Caso& c : casi) {
        Banco b;
        const int posto = metti(*b.m, 22, 33, c.tipo, 0, 0, c.binari);
        b.fetta(1100);
        binario::disegna_abbassamento_archetti(b.z.s, 22, posto);
        EXPECT_EQ(b.chiamate("Rectangle").size(), c.rettangoli) << c.tipo << " " << c.binari;
    }
    // A neutral-section sign: the bar and two blocks, joined to the bar unless tipo is 0.
    for (int tipo : {0, 1}) {
        Banco b;
        b.fetta(1100);
        b.z.s.larghezza_proiettata = 40;
        binario::disegna_cartello_tratto_neutro(b.z.s, tipo, 300, 200, 1100);
        const auto r = b.chiamate("Rectangle");
        ASSERT_EQ(r.size(), 4u);
        const std::int64_t barra = r[1].numeri[1], blocco = r[2].numeri[3];
        if (tipo == 0)
            EXPECT_LT(blocco, barra);
        else
            EXPECT_EQ(blocco, barra);
    }
}

TEST(CartelliTreno, UnaSchermataConCantieriFermateEArchetti) {
    auto m = prova::percorso_dritto(20000);
    metti(*m, 22, 60, 1, 2);
    metti(*m, 23, 63, 2, 2);
    metti(*m, 24, 62);
    metti(*m, 24, 33, 0, 0, 0, 11);
    prova_binario::Vista v(std::move(m));
    v.disegna(1030);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("cartelli_treno"));
    EXPECT_GE(v.registro->nomi().count(QStringLiteral("DrawText")), 4);
}

}  // namespace
