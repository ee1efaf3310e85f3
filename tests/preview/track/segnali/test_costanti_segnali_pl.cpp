// Level-crossing signals without barriers, own-protection signals and level-crossing boards against their own formulas at three distances, and one colour on the frame.
#include "../banco_fetta.h"
#include "../costanti_prova.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/segnali/passaggio_livello.h"
#include "preview/track/segnali/segnale_linea.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::punti;
using prova_costanti::p;
using prova_costanti::px;
using prova_costanti::Rett;
using prova_costanti::rettangolo;

namespace {

constexpr double osservatori[] = {1000.5, 1080.5, 1130.5};

TEST(CostantiSegnaliPl, ProtezioneEAttenzioneSenzaBarriere) {
    const int cella = 24;  // both signals at 1160 m
    for (int tipo : {55, 56})
        for (double o : osservatori) {
            prova_binario::BancoFetta b;
            const int posto = prova_scena::metti(*b.m, cella, tipo, 2, 0);
            prova_costanti::a(b.z, o);
            b.fetta(50 * cella);
            if (tipo == 55)
                binario::disegna_segnale_protezione_pl_senza_barriere(b.z.s, b.t, cella, posto);
            else
                binario::disegna_segnale_attenzione_pl_senza_barriere(b.z.s, b.t, cella, posto);
            proietta_punto_binario(b.z.s, 1160, 2.0, 4.2, -1);
            const double l = b.z.s.larghezza_proiettata, a = b.z.s.altezza_proiettata_ridotta;
            const double x = b.z.s.punto_schermo_x - 5.75 * l, y = b.z.s.punto_schermo_y;
            const auto q = b.chiamate("Rectangle");
            const auto piastra = punti(b.chiamate("Polygon").at(0));
            const double xp = px(x - 0.1 * l);
            ASSERT_EQ(q.size(), 2u) << o;
            if (tipo == 56) {
                // The warning signal: its pole, the outer triangle apex up.
                EXPECT_EQ(q[0].numeri, rettangolo(xp, y + 0.2 * a, xp + std::max(1.0, 0.15 * l), y + 5.75 * a)) << o;
                EXPECT_EQ(piastra, (std::vector<PuntoGdi>{p(x, y), p(x + 0.8 * l, y + 1.4 * a), p(x - 0.8 * l, y + 1.4 * a)})) << o;
                continue;
            }
            EXPECT_EQ(q[0].numeri, rettangolo(xp, y, xp + std::max(1.0, 0.2 * l), y + 5.75 * a)) << o;
            const double sl = px(x - 0.7 * l), st = px(y), sr = px(x + 0.7 * l), sb = px(y + 1.6 * a);
            EXPECT_EQ(piastra, (std::vector<PuntoGdi>{p(sl, st), p(sr, st), p(sr, sb), p(sl, sb)})) << o;
            // The board with the number of crossings.
            const double top = px(y + 1.8 * a);
            EXPECT_EQ(q[1].numeri, rettangolo(x - 0.58 * l, top, x + 0.58 * l, top + 0.47 * a)) << o;
        }
}

TEST(CostantiSegnaliPl, ProtezionePropriaVelaELampade) {
    for (int tipo : {1, 2})
        for (int lato : {0, 1})
            for (double o : {1148.5, 1150.5, 1152.5}) {
                prova_binario::BancoFetta b;
                prova_costanti::a(b.z, o);
                b.fetta(1200);
                binario::disegna_segnale_protezione_propria_pl(b.z.s, b.t, 1160, false, 2, tipo, lato, 2);
                proietta_punto_binario(b.z.s, 1160, lato == 0 ? 2.0 : 1.85, 4.2, -1);
                const double L = b.z.s.larghezza_proiettata, Ar = b.z.s.altezza_proiettata_ridotta;
                const double X = b.z.s.punto_schermo_x + (lato == 0 ? -5.75 : 5.75) * L, Y = b.z.s.punto_schermo_y;
                const std::string caso = "type " + std::to_string(tipo) + " side " + std::to_string(lato) + " at " + std::to_string(o);
                // The frame (drawn within 130 m of the slice): a narrow top for a warning signal, square for a main one.
                const PuntoGdi p2 = p(X + 0.6 * L, tipo == 2 ? Y : Y + 0.75 * Ar), p3 = p(X + 0.6 * L, Y + 1.2 * Ar);
                const std::vector<PuntoGdi> vela{p(X - 0.2 * L, Y), p(X + 0.2 * L, Y), p2, p3, p(X - 0.6 * L, p3.y),
                                                 p(X - 0.6 * L, p2.y), p(X - 0.2 * L, Y)};
                EXPECT_EQ(punti(b.chiamate("Polygon").at(0)), vela) << caso;
                // The lower row of lamps from the panel's box.
                const auto lampade = b.chiamate("Ellipse");
                ASSERT_EQ(lampade.size(), 5u) << caso;
                const double sinistra = px(X - 0.6 * L), basso = px(px(Y + 1.3 * Ar) - 0.2 * Ar);
                for (int k = 0; k < 3; ++k) {
                    const double left = px(sinistra + 0.15 * L + 0.33 * k * L);
                    EXPECT_EQ(lampade[static_cast<std::size_t>(k)].numeri, (Rett{px(left), px(basso - 0.25 * Ar), px(left + 0.25 * L), px(basso)}))
                        << caso << " lamp " << k;
                }
                // The number board 1.4 L under the reference point.
                const double top = px(Y + 1.4 * L);
                const auto q = b.chiamate("Rectangle");
                EXPECT_EQ(q.back().numeri, (Rett{std::max<std::int64_t>(2, px(X - 0.58 * L)), std::max<std::int64_t>(2, px(top)),
                                                 px(X + 0.58 * L), px(top + 0.47 * Ar)}))
                    << caso;
            }
}

TEST(CostantiSegnaliPl, CartelliGialloEProgressiva) {
    const int cella = 24;  // both boards at 1195 m
    for (double o : osservatori) {
        for (int chilometrico : {0, 1}) {
            prova_binario::BancoFetta b;
            const int posto = chilometrico ? prova_scena::metti(*b.m, cella, 59, 12, 50, 0, 0, 1)
                                           : prova_scena::metti(*b.m, cella, 58, 1, 1);
            prova_costanti::a(b.z, o);
            b.fetta(50 * cella);
            if (chilometrico)
                binario::disegna_cartello_progressiva_pl(b.z.s, b.t, cella, posto);
            else
                binario::disegna_cartello_giallo_pl(b.z.s, cella, posto);
            const double mezzo = chilometrico ? 0.6 : 0.5;
            std::vector<Rett> attesi;
            for (int lato : {0, 1}) {
                proietta_punto_binario(b.z.s, 1195, lato == 0 ? 2.0 : 1.85, 4.2, -1);
                const double l = b.z.s.larghezza_proiettata, a = b.z.s.altezza_proiettata_ridotta, y = b.z.s.punto_schermo_y;
                const double x = b.z.s.punto_schermo_x + (lato == 0 ? -5.75 : 5.75) * l;
                const double xp = px(x - 0.1 * l), top = px(y + 3.5 * a);
                attesi.push_back(rettangolo(xp, y + 3.7 * a, xp + std::max(1.0, 0.15 * l), y + 5.75 * a));
                attesi.push_back(rettangolo(x - mezzo * l, top, x + mezzo * l, top + 0.9 * a));
            }
            std::vector<Rett> fatti;
            for (const auto& c : b.chiamate("Rectangle")) fatti.push_back(c.numeri);
            EXPECT_EQ(fatti, attesi) << (chilometrico ? "kilometre board at " : "yellow board at ") << o;
        }
    }
}

TEST(CostantiSegnaliPl, LaVelaNeraHaIlSuoColore) {
    prova_binario::CartellaColoriDistinti colori;
    auto m = prova::percorso_dritto(20000);
    prova_scena::metti(*m, 24, 55, 1, 0);
    prova_binario::Vista v(std::move(m), colori.percorso());
    v.disegna(1120);
    StatoAnteprima& s = v.s();
    proietta_punto_binario(s, 1160, 2.0, 4.2, -1);
    const double l = s.larghezza_proiettata, a = s.altezza_proiettata_ridotta, x = s.punto_schermo_x - 5.75 * l;
    // Between the yellow corners, above the lamp.
    EXPECT_EQ(v.fotogramma().pixel(static_cast<int>(px(x)), static_cast<int>(px(s.punto_schermo_y + 0.15 * a))) & 0xFFFFFF,
              prova_costanti::sfumato(colori, s, QStringLiteral("segnale protezione pl senza barriere nero"), 1160 - s.posizione_treno, 1));
}

}  // namespace
