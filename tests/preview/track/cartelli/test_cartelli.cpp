// Tests of the indication boards and the RS board: distances, panel and rows, the hatch and the hanging point under a signal.
#include "../../scena/scena_prova.h"
#include "../banco_fetta.h"
#include "../vista_prova.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/superficie/superficie_registrata.h"
#include "preview/track/cartelli/cartelli.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_scena::metti;

namespace {

using Banco = prova_binario::BancoFetta;

TEST(CartelloIndicatore, DistanzaPannelloERighe) {
    Banco b;
    const QString testo = QStringLiteral("(ABC)(   )(   )");
    b.fetta(1020);
    b.z.s.distanza_in_esame_intera = 20;
    binario::disegna_cartello_indicatore(b.z.s, b.t, 21, testo);
    EXPECT_TRUE(b.r.chiamate().empty());
    b.fetta(1100);
    binario::disegna_cartello_indicatore(b.z.s, b.t, 22, testo);
    proietta_punto_binario(b.z.s, 1085, 1.5, 8.0, -1);
    const double l = b.z.s.larghezza_proiettata, h = b.z.s.altezza_proiettata;
    const double w = l / 2.6;
    const double x = b.z.s.punto_schermo_x - 5.0 * l - 3.814 * w;
    const auto rettangoli = b.chiamate("Rectangle");
    ASSERT_EQ(rettangoli.size(), 3u);  // the panel and two posts
    EXPECT_EQ(rettangoli[0].numeri[0], arrotonda(x - 0.1 * l));
    EXPECT_EQ(rettangoli[0].numeri[2], arrotonda(x + 3.3 * w));
    EXPECT_EQ(rettangoli[0].numeri[1], arrotonda(b.z.s.punto_schermo_y + 5.5 * h));
    // Three rows, the last two blank: nine characters, one cell each.
    const auto testi = b.chiamate("DrawText");
    ASSERT_EQ(testi.size(), 9u);
    EXPECT_EQ(testi[0].testo, QStringLiteral("A"));
    // One group: one row 0.62 m below the panel's top.
    b.r.azzera();
    binario::disegna_cartello_indicatore(b.z.s, b.t, 22, QStringLiteral("(XY)"));
    const auto uno = b.chiamate("DrawText");
    ASSERT_EQ(uno.size(), 2u);
    const auto pannello = b.chiamate("Rectangle")[0];
    EXPECT_EQ(uno[0].numeri[1], arrotonda(pannello.numeri[1] + 0.62 * l));
}

TEST(CartelloIndicatore, InGalleriaSoloLaScrittaSfumaVersoIlNero) {
    Banco b;
    // The board of cell 26 stands at 1285 m, in the tunnel of cell 25: 284.5 m ahead.
    b.m->celle_percorso[25].galleria = 1;
    b.z.s.luce_diurna = 1;  // daylight: the far colour is grey, not black
    TabellaColori& k = b.z.s.colori;
    k.colore_cartello_indicatore_fondo.galleria.colore_attuale = 0x808080;
    k.colore_cartello_indicatore_scritta.galleria.colore_attuale = 0xF0F0F0;
    b.fetta(1300);
    binario::disegna_cartello_indicatore(b.z.s, b.t, 26, QStringLiteral("(AB)"));
    const double d = 1300 - 15 - b.z.s.posizione_treno;
    const std::int32_t pannello = colore_con_distanza(b.z.s, 0x808080, d, 0, 1.0);
    const std::int32_t scritta = colore_con_distanza(b.z.s, 0xF0F0F0, d, 1, 1.0);
    ASSERT_NE(pannello, colore_con_distanza(b.z.s, 0x808080, d, 1, 1.0)) << "the case tells the two fades apart";
    EXPECT_EQ(b.disegni(), (QStringList{QStringLiteral("Rectangle"), QStringLiteral("DrawText"), QStringLiteral("DrawText")}))
        << "the panel alone, no posts";
    ASSERT_EQ(b.chiamate("riempimento").size(), 1u);
    EXPECT_EQ(b.chiamate("riempimento")[0].numeri[0], pannello);
    const auto penne = b.chiamate("penna");
    ASSERT_EQ(penne.size(), 2u);
    EXPECT_EQ(penne[0].numeri[0], pannello) << "outline as the face";
    EXPECT_EQ(penne[1].numeri[0], scritta);
}

TEST(CartelloRs, SottoIlSegnaleOSuUnPaloProprio) {
    Banco b;
    metti(*b.m, 22, 61, 1);
    b.fetta(1100);
    // No signal in the cell: a pole of its own, then the diamond, the hatch (odd kind) and the inner diamond.
    binario::disegna_cartello_rs(b.z.s, b.t, 22, 0);
    EXPECT_EQ(b.chiamate("Rectangle").size(), 1u);
    EXPECT_EQ(b.chiamate("PolyPolygon").size(), 1u);
    EXPECT_EQ(b.chiamate("Polygon").size(), 2u);
    EXPECT_EQ(b.chiamate("DrawText").front().testo, QStringLiteral("COD"));
    // Under the left signal of the cell: no pole, the diamond's top at the point it left.
    b.r.azzera();
    b.t.segnale_schermo_x = 200;
    b.t.segnale_schermo_y = 150;
    b.t.segnale_larghezza = 20;
    b.m->celle_percorso[22].oggetti[0].valore_1 = 4;
    binario::disegna_cartello_rs(b.z.s, b.t, 22, 0);
    EXPECT_TRUE(b.chiamate("Rectangle").empty());
    const auto rombo = b.chiamate("Polygon").front();
    EXPECT_EQ(rombo.numeri[0], 200);
    EXPECT_EQ(rombo.numeri[1], 150);
    EXPECT_EQ(rombo.numeri[2], 200 + 10);  // Int(0.52 × 20)
    EXPECT_EQ(b.chiamate("DrawText").front().testo, QStringLiteral("NC"));
    EXPECT_TRUE(b.chiamate("PolyPolygon").empty());
}

TEST(CartelliLinea, UnaSchermataConCartelli) {
    auto m = prova::percorso_dritto(20000);
    m->dati_scenario.testi_cartelli[3] = QStringLiteral("(BIVIO)(KM 12)(     )");
    metti(*m, 24, 14, 3);
    metti(*m, 24, 1, 30, 0, 0, 6, 0);
    metti(*m, 24, 61, 1);
    prova_binario::Vista v(std::move(m));
    v.disegna(1130);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("cartelli"));
    EXPECT_GT(v.registro->nomi().count(QStringLiteral("DrawText")), 6);
}

}  // namespace

namespace {

TEST(Garitta, UnaNicchiaPerPareteSecondoINumeroDiBinari) {
    Banco b;
    b.fetta(1100);
    b.z.s.binari_al_metro = 2;
    binario::disegna_garitta(b.z.s, 22);
    const auto due = b.chiamate("PolyPolygon");
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].numeri[0], 12);
    EXPECT_EQ(due[0].numeri.size(), 2u + 2 * 24);
    // The left niche's first point lies on the tunnel's arc at 3.9 rad, 51 m before the cell base.
    proietta_punto_binario(b.z.s, 1049, 1.3, 2.88, 1);
    EXPECT_EQ(due[0].numeri[2], arrotonda(b.z.s.punto_schermo_x + 6 * b.z.s.larghezza_proiettata * std::cos(3.9)));
    b.r.azzera();
    b.z.s.binari_al_metro = 1;
    binario::disegna_garitta(b.z.s, 22);
    EXPECT_EQ(b.chiamate("PolyPolygon")[0].numeri.size(), 1u + 2 * 12);
}

}  // namespace
