// Tests of the distant fog bank (its row, visibility rule and soft edges) and of the star field (sizes, threshold, window, lists).
#include "../banco_fetta.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/ambiente/cielo.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace preview;
using Banco = prova_binario::BancoFetta;

namespace {

// The band's row for a bank d metres ahead with visibility vis, as the rule gives it.
std::int32_t riga_attesa(Banco& b, double d, double v) {
    proietta_segmento_binario(b.z.s, static_cast<std::int32_t>(std::floor(b.z.s.posizione_treno + d + 250)), 2.0, 4.2, -1);
    const double h = b.z.s.altezza_proiettata_ridotta;
    return static_cast<std::int32_t>(std::lrint(h * 5.75 + b.z.s.punto_schermo_y - std::pow(std::max(v - 20, 0.0), 0.3) / 0.064 + 74.2));
}

TEST(NebbiaLontana, RigaEVisibilita) {
    struct Caso {
        double distanza, visibilita, usata;
    };
    const Caso casi[] = {{30, 400, 400}, {130, 100, 100}, {500, 300, 205}, {60, 150, 150}, {100, 10, 70}, {20, 10, 10}};
    for (const Caso& c : casi) {
        Banco b;
        b.z.s.meteo.posizione_banco_nebbia = b.z.s.posizione_treno + c.distanza;
        b.z.s.meteo.visibilita_banco_nebbia = static_cast<std::int32_t>(c.visibilita);
        binario::disegna_nebbia_lontana(b.z.s);
        EXPECT_EQ(b.z.s.meteo.riga_nebbia, riga_attesa(b, c.distanza, c.usata)) << c.distanza << " " << c.visibilita;
    }
}

TEST(NebbiaLontana, BordiMorbidi) {
    Banco b;
    b.r.cancella(0x000000);
    b.z.s.colori.colore_nebbia.esterno.colore_attuale = 0xC8C8C8;
    b.z.s.meteo.posizione_banco_nebbia = b.z.s.posizione_treno + 200;
    b.z.s.meteo.visibilita_banco_nebbia = 200;
    binario::disegna_nebbia_lontana(b.z.s);
    const QImage& q = b.r.immagine();
    const int riga = b.z.s.meteo.riga_nebbia;
    // The band is fog colour; below it the lower edge fades to the scene, sooner in the middle.
    EXPECT_EQ(q.pixel(300, riga - 1) & 0xFF, 0xC8u);
    const unsigned centro = q.pixel(300, riga + 3) & 0xFF, lato = q.pixel(5, riga + 3) & 0xFF;
    EXPECT_EQ(lato, 0xC8u);
    EXPECT_GT(centro, 0u);
    EXPECT_LT(centro, 0xC8u);
    // Far below the band the scene is untouched.
    EXPECT_EQ(q.pixel(300, 377) & 0xFFFFFF, 0u);
}

TEST(Stelle, DimensioniSogliaEFinestra) {
    Banco b;
    auto& sf = b.z.s.sfondo;
    sf.immagine_mostrata = std::make_unique<SuperficieImmagine>(3300, 240);
    sf.immagine_mostrata->cancella(0);
    sf.scostamento_sfondo = 0;  // window 300 ± 350: wraps below 0
    sf.stelle = {{100, 50, 9}, {200, 60, 2}, {250, 70, 0}, {3280, 80, 4}, {1500, 90, 9}};
    sf.numero_stelle = 5;
    sf.luce_sfondo_applicata = 0;  // night
    b.z.s.luce.luce_diurna = 0;
    binario::StelleCielo c;
    binario::disegna_stelle(b.z.s, c);  // fills list A; nothing complete yet
    binario::disegna_stelle(b.z.s, c);  // ends the pass: lists swap
    binario::disegna_stelle(b.z.s, c);  // draws list A
    const QImage& q = sf.immagine_mostrata->immagine();
    auto bianco = [&](int x, int y) { return (q.pixel(x, y) & 0xFFFFFF) == 0xFFFFFFu; };
    // Brightness 9: a 3 × 2 block; 2: one pixel; 0 (L = 0): one pixel; the one past the seam too.
    EXPECT_TRUE(bianco(100, 50) && bianco(102, 50) && bianco(100, 49) && bianco(102, 49));
    EXPECT_FALSE(bianco(103, 50));
    EXPECT_TRUE(bianco(200, 60));
    EXPECT_FALSE(bianco(201, 60));
    EXPECT_TRUE(bianco(3280, 80));
    // Outside the window: not drawn.
    EXPECT_FALSE(bianco(1500, 90));
    // A higher threshold leaves the faint ones out.
    Banco g;
    g.z.s.sfondo.immagine_mostrata = std::make_unique<SuperficieImmagine>(3300, 240);
    g.z.s.sfondo.immagine_mostrata->cancella(0);
    g.z.s.sfondo.stelle = sf.stelle;
    g.z.s.sfondo.numero_stelle = 5;
    g.z.s.sfondo.luce_sfondo_applicata = 0.2;  // threshold 3.4
    g.z.s.luce.luce_diurna = 0;
    binario::StelleCielo d;
    for (int i = 0; i < 3; ++i) binario::disegna_stelle(g.z.s, d);
    const QImage& r = g.z.s.sfondo.immagine_mostrata->immagine();
    EXPECT_EQ(r.pixel(200, 60) & 0xFFFFFF, 0u);
    EXPECT_EQ(r.pixel(100, 50) & 0xFFFFFF, 0xFFFFFFu);
    // In daylight nothing is done.
    Banco giorno;
    giorno.z.s.sfondo.luce_sfondo_applicata = 1;
    giorno.z.s.luce.luce_diurna = 1;
    binario::StelleCielo e;
    binario::disegna_stelle(giorno.z.s, e);
    EXPECT_EQ(e.conteggio_a, 0);
}

}  // namespace
