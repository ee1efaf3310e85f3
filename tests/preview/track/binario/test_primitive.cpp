// Tests of the track-bed fills and the ground strips through the recording drawing layer.
#include "../banco_prova.h"

#include "preview/track/binario/primitive_binario.h"
#include "preview/track/ambiente/suolo.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

struct BancoPrimitive : prova_binario::BancoRegistrato {
    const ChiamataRegistrata& ultima(const char* nome) const {
        for (auto i = r.chiamate().rbegin(); i != r.chiamate().rend(); ++i)
            if (i->nome == QLatin1String(nome)) return *i;
        static const ChiamataRegistrata nessuna;
        return nessuna;
    }
};

// The number of polylines of the last PolyPolyline: its counts come first, one per line.
std::size_t linee_poly(const ChiamataRegistrata& c) {
    // Points are x, y pairs after the counts: counts + 2 × points = size.
    std::size_t n = 0;
    std::int64_t punti = 0;
    while (n < c.numeri.size() && static_cast<std::size_t>(2 * punti) + n < c.numeri.size()) punti += c.numeri[n++];
    return n;
}

TEST(Primitive, UnContornoSuRigheConsecutiveDaUnSegmentoPerCampione) {
    BancoPrimitive b;
    // An outline of 20 points (10 samples): samples 0..9 lie two rows apart, so each
    // one after the first gets one interpolated row.
    PuntoGdi p[20];
    for (int j = 0; j < 10; ++j) {
        p[j] = {100 + j, b.s.righe_suolo[static_cast<std::size_t>(85 + j)]};
        p[19 - j] = {200 - j, p[j].y};
    }
    binario::riempi_contorni(b.s, 20, p, 1, 0);
    ASSERT_EQ(b.r.nomi(), (QStringList{QStringLiteral("PolyPolyline"), QStringLiteral("Polyline")}));
    EXPECT_EQ(linee_poly(b.ultima("PolyPolyline")), 19u);  // 10 sample rows and 9 rows between
    // The row between samples 0 and 1 lies halfway, every x one pixel right.
    EXPECT_EQ(b.s.segmenti_righe[0].x, 101);
    EXPECT_EQ(b.s.segmenti_righe[2].x, 102);  // 102 - (102 - 101) \ 2
    EXPECT_EQ(b.s.segmenti_righe[3].x, 200);
    EXPECT_EQ(b.s.segmenti_righe[4].x, 102);
}

TEST(Primitive, TreRigheTraDueCampioniDannoDueRigheInterpolate) {
    BancoPrimitive b;
    // The first two samples of the track bed that lie three rows apart.
    int j = 0;
    for (; j < 84; ++j)
        if (b.s.righe_suolo[static_cast<std::size_t>(86 + j)] - b.s.righe_suolo[static_cast<std::size_t>(85 + j)] == 3) break;
    ASSERT_LT(j, 84);
    PuntoGdi p[170];
    for (int k = 0; k < 85; ++k) {
        p[k] = {k <= j ? 100 : 130, b.s.righe_suolo[static_cast<std::size_t>(85 + k)]};
        p[169 - k] = {300, p[k].y};
    }
    binario::riempi_contorni(b.s, 170, p, 1, 0);
    // Every row 192..382 has one segment; the rows after sample j step 1/3 and 2/3 of 30.
    EXPECT_EQ(linee_poly(b.ultima("PolyPolyline")), 191u);
    const int riga = b.s.righe_suolo[static_cast<std::size_t>(85 + j)] - 192;
    EXPECT_EQ(b.s.segmenti_righe[static_cast<std::size_t>(2 * (riga + 1))].x, 111);
    EXPECT_EQ(b.s.segmenti_righe[static_cast<std::size_t>(2 * (riga + 2))].x, 121);
    EXPECT_EQ(b.s.segmenti_righe[static_cast<std::size_t>(2 * (riga + 3))].x, 131);
}

TEST(Primitive, UnaRotaiaSiIngrossaFinoAllaSuaLarghezzaVicina) {
    struct Caso {
        int larghezza;
        int disegni;
    };
    for (const Caso c : {Caso{1, 1}, Caso{9, 5}, Caso{4, 3}}) {
        BancoPrimitive b;
        PuntoGdi* p = binario::punti_rotaie(b.s);
        for (int k = 0; k < 85; ++k) {
            p[k].x = 300;
            p[169 - k].x = 300 + c.larghezza;
        }
        binario::disegna_linee_binari(b.s, 1);
        EXPECT_EQ(b.r.nomi().count(QStringLiteral("Polyline")), c.disegni) << c.larghezza;
        EXPECT_EQ(p[84].x, 300 + c.larghezza / 2);
    }
}

TEST(Primitive, QuadrilateriARigheAZigZagEMaiOltreIlBuffer) {
    BancoPrimitive b;
    // Skipped (upside down), one row tall, and one far taller than the picture.
    const PuntoGdi q[12] = {{10, 50}, {20, 50}, {20, 40}, {10, 40},
                            {10, 60}, {20, 60}, {22, 60}, {8, 60},
                            {-5000, -20000}, {5000, -20000}, {6000, 20000}, {-6000, 20000}};
    binario::riempi_quadrilateri(b.s, q, 3);
    ASSERT_EQ(b.r.nomi().count(QStringLiteral("PolyPolyline")), 1);
    ASSERT_EQ(b.s.segmento_conteggi[0], 6);  // four corners and one row
    EXPECT_EQ(b.s.punti_poligoni[4], (PuntoGdi{10, 60}));
    EXPECT_EQ(b.s.punti_poligoni[5], (PuntoGdi{20, 60}));
    EXPECT_EQ(b.s.segmento_conteggi[1], 4 + 2 * 378);  // only the picture's rows
    // Many tall shapes are drawn in several calls, never past the buffer.
    std::vector<PuntoGdi> molti;
    for (int i = 0; i < 60; ++i)
        for (int c = 8; c < 12; ++c) molti.push_back(q[c]);
    b.r.azzera();
    binario::riempi_quadrilateri(b.s, molti.data(), 60);
    EXPECT_GE(b.r.nomi().count(QStringLiteral("PolyPolyline")), 3);
}

TEST(Suolo, QuattroStrisceInUnaPassataSenzaCambi) {
    BancoPrimitive b;
    b.s.luce.luce_diurna = 1;
    for (int i = 0; i < 85; ++i) {
        b.s.limiti_suolo[static_cast<std::size_t>(i)] = 100;
        b.s.limiti_suolo[static_cast<std::size_t>(169 - i)] = 500;
        b.s.poligono_fascia[static_cast<std::size_t>(i)].x = 250;
        b.s.poligono_fascia[static_cast<std::size_t>(169 - i)].x = 350;
    }
    for (auto& banda : b.s.colori_suolo) banda[0] = {0, 128, 0, 0};
    binario::disegna_suolo(b.s);
    ASSERT_EQ(b.r.nomi().count(QStringLiteral("PolyPolyline")), 4);
    EXPECT_EQ(b.r.immagine().pixel(50, 300) & 0xFFFFFF, 0x008000u);
    EXPECT_EQ(b.r.immagine().pixel(200, 300) & 0xFFFFFF, 0x008000u);
    EXPECT_EQ(b.r.immagine().pixel(300, 300) & 0xFFFFFF, 0x000000u);  // the ballast is left alone
    EXPECT_EQ(b.r.immagine().pixel(550, 377) & 0xFFFFFF, 0x008000u);
}

TEST(Suolo, UnCambioAvantiTagliaLaStrisciaAllaSuaRiga) {
    BancoPrimitive b;
    b.s.luce.luce_diurna = 1;
    b.s.posizione_treno = 100.5;
    aggiorna_dati_stazione_corrente(b.s);
    for (int i = 0; i < 85; ++i) {
        b.s.limiti_suolo[static_cast<std::size_t>(i)] = 100;
        b.s.poligono_fascia[static_cast<std::size_t>(i)].x = 250;
    }
    for (auto& banda : b.s.colori_suolo) {
        banda[0] = {0, 128, 0, 0};
        banda[1] = {200, 0, 0, 500};
    }
    binario::disegna_suolo(b.s);
    EXPECT_EQ(b.s.cursore_suolo[0], 1);  // 500 lies within 900 m ahead
    // Strip 0 in two runs: red above the change's row, green below.
    EXPECT_EQ(b.r.nomi().count(QStringLiteral("PolyPolyline")), 8);
    EXPECT_EQ(b.r.immagine().pixel(50, 193) & 0xFFFFFF, 0xC80000u);
    EXPECT_EQ(b.r.immagine().pixel(50, 300) & 0xFFFFFF, 0x008000u);
}

}  // namespace
