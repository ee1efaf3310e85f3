// The dispatcher's far and near limits of every kind, from the table of the lineside objects: just inside each limit a call, just outside none.
#include "../scena/scena_prova.h"

#include "preview/track/oggetti_cella.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

// How many drawing calls one object in cell 30 (base 1500 m) gets with the observer at base − distance.
int chiamate(int codice, double distanza, int v1, int v2) {
    auto m = prova_scena::percorso_dritto();
    prova_scena::Scena z{*m, 1000};
    binario::StatoTraccia t;
    binario::DisegnatoriOggetti d;
    int n = 0;
    for (auto& f : d.disegni) f = [&n](StatoAnteprima&, const binario::ChiamataOggetto&) { ++n; };
    prova_scena::metti(*m, 30, codice, v1, v2);
    z.a(1500 - distanza);
    binario::disegna_oggetto(z.s, t, d, 30);
    return n;
}

TEST(CostantiDispacciatore, LimitiLontanoEVicinoDiOgniTipo) {
    struct Caso {
        int codice;
        double lontano, vicino;  // far D and the first call's near K
        int v1, v2;              // values that let the first call through
    };
    const Caso casi[] = {
        {2, 300, 51, 0, 0},  {3, 300, 54, 0, 0},  {4, 270, 47, 0, 0},  {5, 300, 47, 0, 0},  {6, 400, 46, 100, 0},
        {11, 150, 58, 0, 0}, {33, 150, 10, 0, 0}, {55, 300, 45, 0, 0}, {56, 300, 44, 0, 0}, {57, 700, 20, 130, 0},
        {58, 300, 10, 1, 0}, {59, 300, 10, 0, 0}, {60, 300, 42, 0, 0}, {61, 300, 45, 0, 0}, {62, 300, 6, 0, 0},
        {63, 300, 38, 0, 0},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(chiamate(c.codice, c.vicino + 0.05, c.v1, c.v2), 1) << "kind " << c.codice << " just beyond its near limit";
        EXPECT_EQ(chiamate(c.codice, c.vicino - 0.05, c.v1, c.v2), 0) << "kind " << c.codice << " within its near limit";
        EXPECT_EQ(chiamate(c.codice, c.lontano - 0.05, c.v1, c.v2), 1) << "kind " << c.codice << " just inside its far limit";
        EXPECT_EQ(chiamate(c.codice, c.lontano + 0.05, c.v1, c.v2), 0) << "kind " << c.codice << " beyond its far limit";
    }
}

}  // namespace
