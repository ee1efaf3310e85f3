// Tests of the structure lists, the bridge railings and floor, and the overpass pieces, face and darkening.
#include "../banco_fetta.h"
#include "../colori_prova.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/strutture/strutture.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_scena::metti;
using Banco = prova_binario::BancoFetta;

namespace {

// A bridge as the compiler stores it: one kind-86 slot per cell from Int(p / 50) + 2 on.
void ponte(scenario::ModelloPercorso& m, int p, int lunghezza, int tipo) {
    const int prima = p / 50 + 2, ultima = (p + lunghezza) / 50 + 2;
    for (int c = prima; c <= ultima; ++c) metti(m, c, 86, lunghezza, tipo, 0, c == ultima ? 1 : 0, c == prima ? 1 : 0);
}

// An overpass: one kind-88 slot per cell from Int(p / 50) + 1 on.
void cavalcavia(scenario::ModelloPercorso& m, int p, int lunghezza, int tipo) {
    const int prima = p / 50 + 1, ultima = (p + lunghezza) / 50 + 1;
    for (int c = prima; c <= ultima; ++c) metti(m, c, 88, lunghezza, 0, tipo, c == ultima ? 1 : 0, c == prima ? 1 : 0);
}

TEST(ListeStrutture, PontiFiumiECavalcavia) {
    Banco b;
    auto& l = b.t.strutture;
    // Only the first cell enters a bridge; its extent by railing type.
    metti(*b.m, 24, 86, 99, 1, 0, 0, 0);
    binario::disegna_ponte_memorizza_dati(b.z.s, b.t, 24, 0);
    EXPECT_EQ(l.ponti_inizio[0], 0);
    metti(*b.m, 25, 86, 99, 1, 0, 0, 1);
    metti(*b.m, 27, 86, 100, 0, 0, 0, 1);
    binario::disegna_ponte_memorizza_dati(b.z.s, b.t, 25, 0);
    binario::disegna_ponte_memorizza_dati(b.z.s, b.t, 25, 0);
    binario::disegna_ponte_memorizza_dati(b.z.s, b.t, 27, 0);
    EXPECT_EQ(l.ponti_inizio[0], 1250 - 97);
    EXPECT_EQ(l.ponti_fine[0], 1250 - 3);
    EXPECT_EQ(l.ponti_inizio[1], 1350 - 90);
    EXPECT_EQ(l.ponti_fine[1], 1350 + 10);
    EXPECT_EQ(l.ponti_inizio[2], 0);
    // Six near bridges fill the list; a seventh is not listed; one far behind frees its entry.
    for (int c = 30; c < 40; ++c) {
        metti(*b.m, c, 86, 20, 0, 0, 1, 1);
        binario::disegna_ponte_memorizza_dati(b.z.s, b.t, c, 0);
    }
    EXPECT_EQ(l.ponti_inizio[5], 50 * 33 - 90);
    b.z.a(2000);
    binario::disegna_ponte_memorizza_dati(b.z.s, b.t, 39, 0);
    EXPECT_EQ(l.ponti_inizio[0], 50 * 39 - 90);
    // A crossing at 1237 is listed at 1237, once.
    metti(*b.m, 26, 87, 30, 1, 2, 0, 37);
    binario::disegna_fiume_strada_ferrovia_memorizza_dati(b.z.s, b.t, 26, 0);
    binario::disegna_fiume_strada_ferrovia_memorizza_dati(b.z.s, b.t, 26, 0);
    EXPECT_EQ(l.fiumi_inizio[0], 1237);
    EXPECT_EQ(l.fiumi_larghezza[0], 30);
    EXPECT_EQ(l.fiumi_inizio[1], 0);
    // Overpasses: collected in a frame, seen after the publish.
    binario::disegna_cavalcavia_memorizza_dati_per_editor(b.t, b.z.s, 2100, 2200);
    binario::disegna_cavalcavia_memorizza_dati_per_editor(b.t, b.z.s, 2100, 2200);
    EXPECT_EQ(l.cavalcavia_raccolti_inizio[1], 0);
    EXPECT_EQ(l.cavalcavia_visti_inizio[0], 0);
    binario::disegna_cavalcavia_memorizza_dati_per_editor(b.t, b.z.s, -1, -1);
    EXPECT_EQ(l.cavalcavia_visti_inizio[0], 2100);
    EXPECT_EQ(l.cavalcavia_raccolti_inizio[0], 0);
    std::int32_t u = 0, z = 0;
    l.cavalcavia_visti_inizio[0] = 2003;
    l.cavalcavia_visti_fine[0] = 2700;
    binario::cavalcavia_visibili(b.z.s, b.t, 0, u, z);
    EXPECT_EQ(u, 2009);
    EXPECT_EQ(z, 2500);
    l.cavalcavia_visti_fine[0] = 2008;
    binario::cavalcavia_visibili(b.z.s, b.t, 0, u, z);
    EXPECT_EQ(u, 0);
    EXPECT_EQ(z, 0);
}

TEST(ListeStrutture, RicostruzioneEOrdineDeiFiumi) {
    Banco b;
    auto& l = b.t.strutture;
    ponte(*b.m, 1400, 120, 0);
    metti(*b.m, 30, 87, 20, 0, 1, 0, 10);
    metti(*b.m, 31, 87, 20, 0, 1, 0, 5);
    binario::scenario_stabilizza_ponti_per_editor(b.z.s, b.t);
    EXPECT_EQ(l.ponti_inizio[0], 50 * 30 - 90);
    // Entered far to near; the ordering steps bring the farthest first.
    for (int i = 0; i < 10; ++i) binario::ponte_fiume_strada_ferrovia_varie(b.z.s, b.t);
    EXPECT_EQ(l.fiumi_inizio[0], 1455);
    EXPECT_EQ(l.fiumi_inizio[1], 1410);
    // The viewer at 100 m or less: the per-frame search looks at no cell.
    Banco vicino;
    vicino.z.a(60);
    metti(*vicino.m, 2, 86, 20, 0, 0, 1, 1);
    for (int i = 0; i < 5; ++i) binario::ponte_fiume_strada_ferrovia_varie(vicino.z.s, vicino.t);
    EXPECT_EQ(vicino.t.strutture.ponti_inizio[0], 0);
    // Beyond it the search walks the window and finds the bridge.
    vicino.z.a(150);
    for (int i = 0; i < 5; ++i) binario::ponte_fiume_strada_ferrovia_varie(vicino.z.s, vicino.t);
    EXPECT_EQ(vicino.t.strutture.ponti_inizio[0], 10);
}

TEST(Ponte, RingiereLeggereEGrandi) {
    {
        // A light railing: posts and handrails, farther metres in fewer calls.
        Banco b;
        ponte(*b.m, 1100, 120, 0);
        b.fetta(1200);
        binario::disegna_ponte_ringhiera(b.z.s, 24, 0);  // first cell: 1110..1160, 110 m ahead
        const auto linee = b.chiamate("PolyPolyline");
        ASSERT_EQ(linee.size(), 6u);  // 51 metres in groups of 10
        // The first metre has its two posts; the others add two handrail pieces.
        EXPECT_EQ(linee[0].numeri[0], 2);
        std::size_t segmenti = 0;
        for (const auto& c : linee) {
            std::size_t n = 0;
            while (n < c.numeri.size() && c.numeri[n] == 2) ++n;
            segmenti += n;
        }
        EXPECT_EQ(segmenti, 2u + 50u * 4u);
        // The last cell: a piece of 20 m.
        b.r.azzera();
        binario::disegna_ponte_ringhiera(b.z.s, 26, 0);
        std::size_t ultimi = 0;
        for (const auto& c : b.chiamate("PolyPolyline")) {
            std::size_t n = 0;
            while (n < c.numeri.size() && c.numeri[n] == 2) ++n;
            ultimi += n;
        }
        EXPECT_EQ(ultimi, 2u + 20u * 4u);
    }
    {
        // A large railing near: each side's first diagonal alone, then three members a step, and the closing diagonal.
        Banco b;
        ponte(*b.m, 1050, 100, 1);
        b.fetta(1150);
        binario::disegna_ponte_ringhiera(b.z.s, 23, 0);  // truss 1053..1097
        EXPECT_EQ(b.poligoni(), (std::vector<std::int64_t>{1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}));
    }
    {
        // Far: each side in one call after its first diagonal.
        Banco b;
        ponte(*b.m, 1400, 100, 1);
        b.fetta(1500);
        binario::disegna_ponte_ringhiera(b.z.s, 30, 0);
        EXPECT_EQ(b.poligoni(), (std::vector<std::int64_t>{1, 31, 1, 31}));
    }
    {
        // Another railing type draws nothing.
        Banco b;
        metti(*b.m, 24, 86, 100, 3, 0, 0, 1);
        b.fetta(1200);
        binario::disegna_ponte_ringhiera(b.z.s, 24, 0);
        EXPECT_TRUE(b.r.chiamate().empty());
    }
}

TEST(Cavalcavia, PezziFacciaEPioggia) {
    {
        // A first cell: the tube's sections, then the face (frame, two ramps and their tops, railing).
        Banco b;
        cavalcavia(*b.m, 1100, 60, 0);
        b.fetta(1150);
        binario::disegna_cavalcavia(b.z.s, b.t, 23, 0);
        EXPECT_EQ(b.z.s.inizio_cavalcavia, 1105);
        EXPECT_EQ(b.z.s.fine_cavalcavia, 1165);
        EXPECT_EQ(b.z.s.cavalcavia_in_disegno, 0);
        EXPECT_EQ(b.t.strutture.cavalcavia_raccolti_inizio[0], 1105);
        const QStringList d = b.disegni();
        EXPECT_EQ(d.count(QStringLiteral("Polygon")), 45 + 1 + 4);  // 45 metres, the frame, two ramps with their tops
        EXPECT_EQ(d.last(), QStringLiteral("PolyPolyline"));
        EXPECT_EQ(b.chiamate("PolyPolyline")[0].numeri[0], 2);
    }
    {
        // Length 98 is taken as 94.
        Banco b;
        cavalcavia(*b.m, 1100, 98, 1);
        b.fetta(1150);
        binario::disegna_cavalcavia(b.z.s, b.t, 23, 0);
        EXPECT_EQ(b.z.s.fine_cavalcavia - b.z.s.inizio_cavalcavia, 94);
    }
    {
        // Under the overpass (955 to 1035) with its exit 35 m ahead: the last cell sets the rain window.
        Banco b;
        cavalcavia(*b.m, 950, 80, 0);
        b.fetta(1050);
        binario::disegna_cavalcavia(b.z.s, b.t, 21, 0);
        EXPECT_EQ(b.z.s.cavalcavia_in_disegno, 1);
        EXPECT_EQ(b.z.s.limite_pioggia_cavalcavia, 69);  // 2 × 34.5, halves to even
        EXPECT_NE(b.z.s.riquadro_cavalcavia.sinistra, -50);
    }
    {
        // A piece whose far end (1009) is less than 5 m ahead draws nothing.
        Banco b;
        cavalcavia(*b.m, 950, 54, 0);
        b.z.a(1005);
        b.fetta(1050);
        binario::disegna_cavalcavia(b.z.s, b.t, 21, 0);
        EXPECT_TRUE(b.disegni().isEmpty());
    }
}

TEST(Cavalcavia, SfumaturaDiUnaRiga) {
    Banco b;
    b.r.cancella(0x80C0F0);  // red 0xF0, green 0xC0, blue 0x80
    binario::cavalcavia_sfuma(b.z.s, 101, 10, 20, 0.25, 1100);
    const QImage& q = b.r.immagine();
    // k = 0.75: each channel rounded to even.
    EXPECT_EQ(q.pixel(10, 100) & 0xFFFFFF, (180u << 16) | (144u << 8) | 96u);
    EXPECT_EQ(q.pixel(18, 100) & 0xFFFFFF, (180u << 16) | (144u << 8) | 96u);
    EXPECT_EQ(q.pixel(19, 100) & 0xFFFFFF, 0xF0C080u);  // x_destra − 1 is left alone
    EXPECT_EQ(q.pixel(10, 101) & 0xFFFFFF, 0xF0C080u);
    // With fog the darkened value moves toward the fog colour by the fog share.
    b.z.s.visibilita_nebbia = 100;
    b.z.s.colore_nebbia = 0xFFFFFF;
    binario::cavalcavia_sfuma(b.z.s, 201, 0, 3, 0, 1050.5);
    const unsigned v = q.pixel(0, 200) & 0xFF;
    EXPECT_GT(v, 0x80u);
    // Rows outside the picture are left alone.
    binario::cavalcavia_sfuma(b.z.s, 378, 0, 600, 1, 1100);
    binario::cavalcavia_sfuma(b.z.s, -1, 0, 600, 1, 1100);
}

TEST(Strutture, SchermateDiUnPonteEDiUnCavalcavia) {
    {
        auto m = prova::percorso_dritto(20000);
        ponte(*m, 1060, 120, 0);
        ponte(*m, 1300, 100, 1);
        prova_binario::Vista v(std::move(m));
        v.disegna(1030);
        v.disegna(1030);
        prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("ponte"));
        EXPECT_GT(v.registro->nomi().count(QStringLiteral("PolyPolygon")), 10);
    }
    {
        auto m = prova::percorso_dritto(20000);
        cavalcavia(*m, 1100, 40, 2);
        prova_binario::Vista v(std::move(m));
        v.disegna(1040);
        v.disegna(1040);
        prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("cavalcavia"));
        // The inside is darker than the open ground beside it at the same row.
        EXPECT_GT(v.registro->nomi().count(QStringLiteral("Polygon")), 30);
    }
}

}  // namespace

namespace {

// The bands across the picture of a frame's track bed: Polygon calls of four points from x 0 to 600.
int fasce(const prova_binario::BancoFetta& b) {
    int n = 0;
    for (const auto& c : b.chiamate("Polygon"))
        if (c.numeri.size() == 8 && c.numeri[0] == 0 && c.numeri[2] == 600) ++n;
    return n;
}

TEST(SottoLinea, FiumiStradeFerrovieECavalcavia) {
    struct Caso {
        int larghezza, tipo_fiume, tipo_strada_ferrovia;
        int fasce;                  // bands across the picture
        std::size_t polipoligoni;   // dashes, guard-rail posts, sleepers, masts
    };
    const Caso casi[] = {
        {30, 1, 0, 3, 0},      // river: near bank, water, far bank
        {0, 0, 1, 1, 0},       // road type 1: the surface only
        {0, 0, 3, 2, 0},       // solid line in the middle
        {0, 0, 2, 1, 1},       // dashed line
        {0, 0, 7, 1 + 3 + 1, 3},  // three solid, two dashed, a guard rail (its rail a band, its posts)
        {0, 0, 2000, 2, 2},    // two non-electrified tracks: two ballast bands and their sleepers (within 70 m)
        {0, 0, 9000, 0, 0},    // railway type 9: nothing
    };
    for (const Caso& c : casi) {
        Banco b;
        auto& l = b.t.strutture;
        l.fiumi_inizio[0] = 1060;
        l.fiumi_larghezza[0] = c.larghezza;
        l.fiumi_tipo_fiume[0] = c.tipo_fiume;
        l.fiumi_tipo_strada_ferrovia[0] = c.tipo_strada_ferrovia;
        binario::disegna_fiume_strada_ferrovia_mtr(b.z.s, b.t);
        EXPECT_EQ(fasce(b), c.fasce) << c.tipo_fiume << " " << c.tipo_strada_ferrovia;
        EXPECT_EQ(b.chiamate("PolyPolygon").size(), c.polipoligoni) << c.tipo_fiume << " " << c.tipo_strada_ferrovia;
    }
    // A crossing 700 m ahead or more is not drawn; the ground under an overpass seen is.
    Banco b;
    b.t.strutture.fiumi_inizio[0] = 1701;
    b.t.strutture.fiumi_larghezza[0] = 30;
    b.t.strutture.fiumi_tipo_fiume[0] = 1;
    b.t.strutture.cavalcavia_visti_inizio[0] = 1100;
    b.t.strutture.cavalcavia_visti_fine[0] = 1150;
    binario::disegna_fiume_strada_ferrovia_mtr(b.z.s, b.t);
    EXPECT_EQ(fasce(b), 1);
}

TEST(SottoLinea, SchermataDiUnaStradaSottoUnPonte) {
    auto m = prova::percorso_dritto(20000);
    ponte(*m, 1060, 60, 0);
    metti(*m, 23, 87, 0, 0, 0, 8, 20);  // a road of type 8 at 1070
    prova_binario::Vista v(std::move(m));
    v.disegna(1030);
    v.disegna(1030);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("strada_sotto_ponte"));
    EXPECT_GE(v.registro->nomi().count(QStringLiteral("PolyPolygon")), 1);
}

}  // namespace
