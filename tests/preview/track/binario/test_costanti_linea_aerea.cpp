// The overhead line at a track-count change: every span's recomputed near end against the table of its offsets and heights, on a curve.
#include "../banco_prova.h"
#include "../costanti_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/geometria/visibilita.h"
#include "preview/track/binario/paloni_parti.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_costanti::punti;

namespace {

TEST(CostantiLineaAerea, LaFineVicinaDiOgniCampataDelCambio) {
    struct Caso {
        int tipo, scarto;   // the change type and the slice at V + scarto
        double osservatore; // within the recompute limit, before the draw limit (from V): on the curved spans just
                            // inside it, where the near end lies a few metres ahead at the slice's own offset
        double da_k, da, db_k, db;
        bool curva;
        double h;
    };
    const Caso casi[] = {
        {0, -50, -55, 1, 0, 0.89, 3.5, true, 5.625},  {0, 0, 10, 1, 3.57, 1, 0, false, 5.76},
        {1, -100, -105, 1, 1.85, 0.89, 3.5, true, 5.625}, {1, -50, -30, 1, 0, 1, 1.85, false, 5.625},
        {1, 0, 10, 1, 1.85, 1, 0, false, 5.625},     {1, 50, 60, 1, 3.57, 1, 1.85, false, 5.625},
    };
    for (const Caso& c : casi) {
        prova_binario::BancoRegistrato b;
        prova::curva_sinistra(*b.m, 1100, 1600, 150);
        const double V = 1400;
        b.s.posizione_treno = V + c.osservatore + 0.3;
        aggiorna_dati_stazione_corrente(b.s);
        b.s.binari_al_metro = 2;
        b.s.posizione_cambio_binari = static_cast<std::int32_t>(V);
        b.s.velocita_cambio_binari = c.tipo;
        b.s.linea_aerea.poligonazione = 0.2;
        b.s.linea_aerea.poligonazione_secondo_binario = -0.2;
        const auto posizione = static_cast<std::int32_t>(V + c.scarto);
        binario::binari_linea_aerea(b.s, posizione);
        std::int32_t curva = 0;
        test_curva(b.s, curva, posizione);
        ASSERT_NE(curva, 0);
        const double p = b.s.posizione_treno;
        const double f = static_cast<double>(std::lrint(p * 100 + 550) % 5000) / 5000;
        const double da = 0.2 * c.da_k + c.da, db = -0.2 * c.db_k + c.db + (c.curva ? curva * 0.0017 : 0);
        auto a_lato = [&](std::int32_t m, double d) {
            const auto& q = punto_tracciato(b.s, m);
            const auto& n = punto_tracciato(b.s, m + 1);
            return std::array<double, 2>{q.x + (n.y - q.y) * d, q.y + (q.x - n.x) * d};
        };
        const auto A = a_lato(posizione + 50, da), B = a_lato(posizione, db);
        double u = 0, w = 0;
        trasforma_coordinate(b.s, u, w, B[0] + (A[0] - B[0]) * f, B[1] + (A[1] - B[1]) * f, c.h);
        const PuntoGdi atteso{static_cast<std::int32_t>(std::lrint((b.s.centro_schermo_x + u) * b.s.scala_schermo_x)),
                              static_cast<std::int32_t>(std::lrint((b.s.centro_schermo_y + w) * b.s.scala_schermo_y))};
        const auto linea = punti(b.chiamate("Polyline").at(0));
        EXPECT_EQ(linea.at(1), atteso) << "type " << c.tipo << " slice V" << c.scarto;
    }
}

}  // namespace
