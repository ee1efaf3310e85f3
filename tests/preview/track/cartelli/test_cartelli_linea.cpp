// Tests of the maximum-speed stacks and the slow-down boards: rows, ranks, stripes, sides, tunnels, lit lamps and the kilometre-post shift.
#include "../banco_fetta.h"
#include "../vista_prova.h"

#include "preview/engine/colori/luce.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/track/cartelli/cartelli_linea.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace preview;
using prova_scena::metti;
using Banco = prova_binario::BancoFetta;

namespace {

TEST(IndicatoriVmax, RigheVelocitaEStrisce) {
    struct Caso {
        int v1, v2, v3, v4, lato;
        bool galleria;
        std::size_t gambe;
        std::vector<std::int64_t> poligoni;  // rows, dividers, stripe bands
        QStringList testi;
        std::size_t esagoni;
    };
    const Caso casi[] = {
        {2000, 0, 0, 0, 0, false, 2, {1}, {"100"}, 0},                         // only A: one tall board
        {2418, 1612, 1208, 21, 0, false, 2, {4, 3, 2}, {"120", "80", "60"}, 0},  // four rows, two bands
        {2418, 1612, 1208, 21, 1, false, 2, {4, 3}, {"90", "60", "40"}, 1},       // right side: one band
        {1600, 0, 1200, 0, 0, false, 2, {2, 1}, {"80", "60"}, 0},                // C on the second board
        {1600, 0, 1200, 10, 0, true, 0, {3}, {"80", "60"}, 1},                   // tunnel: no legs, no dividers
    };
    for (const Caso& c : casi) {
        Banco b;
        if (c.galleria) b.m->celle_percorso[21].galleria = 1;
        const int posto = metti(*b.m, 22, 6, c.v1, c.v2, c.v3, c.v4);
        b.fetta(1100);
        binario::disegna_indicatori_vmax(b.z.s, b.t, 22, c.lato, posto);
        EXPECT_EQ(b.chiamate("Rectangle").size(), c.gambe) << c.v1 << " " << c.lato;
        EXPECT_EQ(b.poligoni(), c.poligoni) << c.v1 << " " << c.lato;
        EXPECT_EQ(b.testi(), c.testi) << c.v1 << " " << c.lato;
        EXPECT_EQ(b.chiamate("Polygon").size(), c.esagoni);
    }
    // Only A: the legs from 1.67 m above the rail down to it; the text fills the one board.
    Banco b;
    const int posto = metti(*b.m, 22, 6, 2000);
    b.fetta(1100);
    binario::disegna_indicatori_vmax(b.z.s, b.t, 22, 0, posto);
    proietta_punto_binario(b.z.s, 1058, 1.5, 8.0, -1);
    const double a = b.z.s.altezza_proiettata, y = b.z.s.punto_schermo_y;
    const auto gamba = b.chiamate("Rectangle")[0];
    EXPECT_EQ(gamba.numeri[1], arrotonda(y + (1 / 3.0 + 6) * a));
    EXPECT_EQ(gamba.numeri[3], arrotonda(y + 8.0 * a));
    const auto testo = b.chiamate("DrawText")[0];
    EXPECT_EQ(testo.numeri[1], arrotonda(y + (1 / 3.0 + 6) * a + 0.1 * a - 0.6 * a - 0.15 * a));
}

// The left-hand slow-down board of a kind (2 end, 3 start, 4 warning, 5 distance) in cell 22.
void rallentamento(Banco& b, int tipo, int posto) {
    switch (tipo) {
    case 2: binario::disegna_rallentamento_fine(b.z.s, 22, 0); break;
    case 3: binario::disegna_rallentamento_inizio(b.z.s, 22, 0); break;
    case 4: binario::disegna_rallentamento_avviso(b.z.s, b.t, 22, 0, posto); break;
    default: binario::disegna_tavole_rallentamento(b.z.s, 22, 0, posto); break;
    }
}

TEST(Rallentamenti, PannelliLampadeEGallerie) {
    struct Caso {
        int tipo;
        bool galleria;
        QStringList disegni;
    };
    const Caso casi[] = {
        {2, false, {"Rectangle", "Rectangle", "Rectangle", "Ellipse"}},
        {2, true, {"Rectangle", "Rectangle", "Ellipse"}},
        {3, false, {"Rectangle", "Rectangle", "Rectangle", "Ellipse", "Ellipse"}},
        {4, false, {"Rectangle", "Polygon", "Polygon", "Ellipse", "Ellipse", "Rectangle", "DrawText"}},
        {4, true, {"Polygon", "Polygon", "Ellipse", "Ellipse", "Rectangle", "DrawText"}},
        {5, false, {"Rectangle", "Rectangle", "PolyPolygon"}},
        {5, true, {"Rectangle", "PolyPolygon"}},
    };
    for (const Caso& c : casi) {
        Banco b;
        if (c.galleria) b.m->celle_percorso[21].galleria = 1;
        const int posto = metti(*b.m, 22, c.tipo, 3, 0);
        b.fetta(1100);
        rallentamento(b, c.tipo, posto);
        EXPECT_EQ(b.disegni(), c.disegni) << c.tipo << " " << c.galleria;
    }
    // In a tunnel the end board hangs 0.7 m lower with a black outline.
    Banco fuori, dentro;
    dentro.m->celle_percorso[21].galleria = 1;
    for (Banco* b : {&fuori, &dentro}) {
        b->fetta(1100);
        binario::disegna_rallentamento_fine(b->z.s, 22, 0);
    }
    const auto pannello_fuori = fuori.chiamate("Rectangle")[1], pannello_dentro = dentro.chiamate("Rectangle")[0];
    EXPECT_NEAR(pannello_dentro.numeri[1] - pannello_fuori.numeri[1], 0.7 * fuori.z.s.altezza_proiettata, 1.0);
    std::int64_t penna = -1;
    for (const auto& c : dentro.r.chiamate()) {
        if (c.nome == QLatin1String("Rectangle")) break;
        if (c.nome == QLatin1String("penna")) penna = c.numeri[0];
    }
    EXPECT_EQ(penna, 0);
}

TEST(Rallentamenti, LeLampadeInGalleriaSonoAcceseComeFuori) {
    // The lamps give their own light: inside a tunnel their fill is the key's colour through the fog
    // only, and their rim that colour mixed toward black, as outside.
    struct Caso {
        int tipo;
        ColoreScena TabellaColori::*luci;
        double metri;  // the board's fading offset
        std::size_t lampade;
    };
    const Caso casi[] = {
        {2, &TabellaColori::colore_rallentamento_fine_luci, 47, 1},
        {3, &TabellaColori::colore_rallentamento_inizio_luci, 50, 2},
        {4, &TabellaColori::colore_rallentamento_avviso_luci, 43, 2},
    };
    for (const Caso& c : casi)
        for (double osservatore : {1000.5, 1040.5, 1060.5}) {
            std::vector<std::array<std::int64_t, 2>> colori[2];  // fill and pen at each lamp, outside and inside
            for (int galleria : {0, 1}) {
                Banco x;
                if (galleria) x.m->celle_percorso[21].galleria = 1;
                // A lamp key as the colour file gives it, lit for the hour: its tunnel entry stays unlit.
                (x.z.s.colori.*c.luci).esterno = {240, 160, 48, 0, 0, 0};
                (x.z.s.colori.*c.luci).galleria = {20, 20, 20, 0, 0, 0};
                luminosita_colori(x.z.s.colori, x.z.s.luce);
                const int posto = metti(*x.m, 22, c.tipo, 60, 0);
                x.z.a(osservatore);
                aggiorna_dati_stazione_corrente(x.z.s);
                x.fetta(1100);
                rallentamento(x, c.tipo, posto);
                std::int64_t penna = -1, riempimento = -1;
                for (const auto& k : x.r.chiamate()) {
                    if (k.nome == QLatin1String("penna")) penna = k.numeri[0];
                    if (k.nome == QLatin1String("riempimento")) riempimento = k.numeri[0];
                    if (k.nome == QLatin1String("Ellipse")) colori[galleria].push_back({riempimento, penna});
                }
                if (galleria) {
                    const StatoAnteprima& s = x.z.s;
                    const std::int32_t luce = (s.colori.*c.luci).esterno.colore_attuale;
                    const long metri = arrotonda(1100 - s.posizione_treno - c.metri);
                    ASSERT_NE(luce, 0) << c.tipo;
                    ASSERT_EQ(colori[1].size(), c.lampade) << c.tipo;
                    for (const auto& lampada : colori[1]) {
                        EXPECT_EQ(lampada[0], colore_con_nebbia(s, luce, metri)) << c.tipo << " at " << osservatore;
                        EXPECT_EQ(lampada[1], colore_con_nebbia(s, miscela_colori(luce, 0, (s.larghezza_proiettata - 10) / 20), metri))
                            << c.tipo << " at " << osservatore;
                    }
                }
            }
            EXPECT_EQ(colori[1], colori[0]) << c.tipo << " at " << osservatore;
        }
}

TEST(Rallentamenti, SchermataDiTavoleInGalleria) {
    auto m = prova::percorso_dritto(20000);
    for (int c = 20; c <= 27; ++c) m->celle_percorso[static_cast<std::size_t>(c)].galleria = 1;
    metti(*m, 22, 4, 60, 60);
    metti(*m, 24, 3, 60, 60);
    metti(*m, 26, 2, 60, 60);
    prova_binario::Vista v(std::move(m));
    v.disegna(1030);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("rallentamento_galleria"));
    // The warning board's upper lamp, lit: not the black of an unlit tunnel entry.
    const StatoAnteprima& s = v.s();
    proietta_punto_binario(v.s(), 1100 - 43, 1.5, 8.0, -1);
    const double l = s.larghezza_proiettata, a = s.altezza_proiettata;
    const double x = s.punto_schermo_x - 6 * l, y = s.punto_schermo_y + 0.7 * a;
    const QRgb lampada = v.fotogramma().pixel(static_cast<int>(std::lround(x + 1.135 * l)), static_cast<int>(std::lround(y + 5.9 * a)));
    EXPECT_EQ(lampada & 0xFFFFFF, pixel_da_colore(colore_con_nebbia(s, s.colori.colore_rallentamento_avviso_luci.esterno.colore_attuale,
                                                                     arrotonda(1100 - 43 - s.posizione_treno))) & 0xFFFFFF);
}

TEST(Rallentamenti, AvvisoVelocitaDelLatoEStrisceDelleTavole) {
    Banco b;
    const int posto = metti(*b.m, 22, 4, 30, 105);
    b.fetta(1100);
    binario::disegna_rallentamento_avviso(b.z.s, b.t, 22, 0, posto);
    binario::disegna_rallentamento_avviso(b.z.s, b.t, 22, 1, posto);
    EXPECT_EQ(b.testi(), (QStringList{"30", "105"}));
    struct Caso {
        int numero;
        std::int64_t strisce;
    };
    for (const Caso c : {Caso{1, 1}, Caso{2, 2}, Caso{3, 3}, Caso{4, 4}, Caso{7, 2}}) {
        Banco t;
        const int p = metti(*t.m, 22, 5, c.numero);
        t.fetta(1100);
        binario::disegna_tavole_rallentamento(t.z.s, 22, 0, p);
        EXPECT_EQ(t.poligoni(), std::vector<std::int64_t>{c.strisce}) << c.numero;
    }
    // Far boards (A ≤ 8) have no stripes.
    Banco lontano;
    const int p = metti(*lontano.m, 28, 5, 3);
    lontano.fetta(1400);
    binario::disegna_tavole_rallentamento(lontano.z.s, 28, 0, p);
    EXPECT_TRUE(lontano.poligoni().empty());
}

TEST(Rallentamenti, FineEInizioFannoPostoAlCippo) {
    // The slice's kilometre value ends in 050 (a base of 1950 m at 1100 m): end boards move toward
    // the track, start boards away from it.
    struct Caso {
        int tipo, lato;
        double sposta;
    };
    for (const Caso c : {Caso{2, 0, 0.37}, Caso{2, 1, -0.2}, Caso{3, 0, -0.27}, Caso{3, 1, 0.2}}) {
        Banco libero, b;
        b.m->dati_scenario.tratti_progressiva[0].progressiva_base = 1950;
        for (Banco* x : {&libero, &b}) {
            x->fetta(1100);
            if (c.tipo == 2)
                binario::disegna_rallentamento_fine(x->z.s, 22, c.lato);
            else
                binario::disegna_rallentamento_inizio(x->z.s, 22, c.lato);
        }
        const double l = b.z.s.larghezza_proiettata;
        EXPECT_NEAR(b.chiamate("Rectangle")[1].numeri[0] - libero.chiamate("Rectangle")[1].numeri[0], c.sposta * l, 1.0)
            << c.tipo << " " << c.lato;
    }
}

TEST(CartelliLinea, UnaSchermataConVelocitaERallentamenti) {
    auto m = prova::percorso_dritto(20000);
    metti(*m, 23, 6, 2418, 1612, 1208, 21);
    metti(*m, 22, 4, 60, 60);
    metti(*m, 24, 5, 2, 2);
    metti(*m, 25, 3, 60, 60);
    metti(*m, 26, 2, 60, 60);
    prova_binario::Vista v(std::move(m));
    v.disegna(1020);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("cartelli_velocita"));
    EXPECT_GE(v.registro->nomi().count(QStringLiteral("Ellipse")), 4);
}

}  // namespace
