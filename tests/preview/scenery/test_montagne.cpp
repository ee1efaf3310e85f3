// The mountains over the tunnels: the list of mountains, the nearest one, the portal with its mouth, the faces, and a screenshot.
#include "../track/banco_prova.h"
#include "preview/scenery/montagne.h"
#include "preview/scenery/stato_paesaggio.h"
#include "vista_paesaggio.h"

#include <gtest/gtest.h>

using namespace preview;
using namespace preview::paesaggio;
using prova_paesaggio::galleria;

TEST(Montagne, ElencoDelleMontagneDalleCelleSegnate) {
    auto m = prova::percorso_dritto(20000);
    galleria(*m, 50, 300, 1);      // marked from cell 1: no entry of its own, its end into entry 0
    galleria(*m, 1000, 1500, 2);   // one mountain
    galleria(*m, 2000, 2500, 1);   // two tunnels whose cells touch: one mountain
    galleria(*m, 2500, 3000, 3);
    const int ultima = m->ultima_cella();
    for (int c = ultima - 5; c <= ultima; ++c) m->celle_percorso[static_cast<std::size_t>(c)].galleria = 1;
    StatoAnteprima s = prova::stato_su(*m, 0);
    memorizza_posizione_montagne(s);
    const StatoPaesaggio& t = s.paesaggio.prendi();
    ASSERT_EQ(t.numero_montagne, 3);
    EXPECT_EQ(t.fine_montagne[0], 300);
    EXPECT_EQ(t.inizio_montagne[1], 1000);
    EXPECT_EQ(t.fine_montagne[1], 1500);
    EXPECT_EQ(t.inizio_montagne[2], 2000);
    EXPECT_EQ(t.fine_montagne[2], 3000);
    EXPECT_EQ(t.inizio_montagne[3], 50 * (ultima - 5));
    EXPECT_EQ(t.fine_montagne[3], 0) << "still marked at the last cells: no end";

    struct Caso {
        double posizione;
        int vicina;
    } casi[] = {{0, 0}, {299, 0}, {300, 1}, {1499, 1}, {1500, 2}, {2999, 2}, {3000, 0}};
    for (const auto& c : casi) {
        s.posizione_treno = c.posizione;
        montagna_vicina(s);
        EXPECT_EQ(s.paesaggio.prendi().indice_montagna_vicina, c.vicina) << c.posizione;
    }
}

TEST(Montagne, PiuGallerieDelleTabelleNonTraboccano) {
    auto m = prova::percorso_dritto(40000);
    for (int k = 0; k < 250; ++k) galleria(*m, 1000 + 150 * k, 1050 + 150 * k, 2);
    StatoAnteprima s = prova::stato_su(*m, 0);
    memorizza_posizione_montagne(s);
    const StatoPaesaggio& t = s.paesaggio.prendi();
    EXPECT_EQ(t.numero_montagne, montagne_massime);
    EXPECT_EQ(t.inizio_montagne[montagne_massime], 1000 + 150 * 199);
    EXPECT_EQ(t.fine_montagne[montagne_massime], 1050 + 150 * 199);
}

TEST(Montagne, SagomeGraduate) {
    auto m = prova::percorso_dritto(100);
    StatoAnteprima s = prova::stato_su(*m, 0);
    // Type 18: a = 2 (step 400) sizes the right half, b = 3 (step 1000) the left one.
    EXPECT_DOUBLE_EQ(punto_sagoma(s, 18, 11).z, 250);
    EXPECT_DOUBLE_EQ(punto_sagoma(s, 18, 14).z, 400 * 170 / 1000.0 * 1.62);
    EXPECT_DOUBLE_EQ(punto_sagoma(s, 18, 9).z, 46) << "400 × 60 / 1000 × 1.62 is below 46";
    EXPECT_DOUBLE_EQ(punto_sagoma(s, 18, 10).z, 49) << "the left top corner takes the right half's step";
    EXPECT_DOUBLE_EQ(punto_sagoma(s, 18, 9).y, 30);
    // Type 29: a = b = 4.
    EXPECT_DOUBLE_EQ(punto_sagoma(s, 29, 9).z, 1600 * 60 / 1000.0 * 1.62);
    // Type 7: a = 0, b = 2: the right half is flat.
    EXPECT_DOUBLE_EQ(punto_sagoma(s, 7, 9).z, 1);
    EXPECT_DOUBLE_EQ(punto_sagoma(s, 7, 10).z, 49);
    EXPECT_DOUBLE_EQ(punto_sagoma(s, 7, 10).y, 24);
    EXPECT_DOUBLE_EQ(punto_sagoma(s, 7, 11).x, -220) << "plan places are type 1's";
}

namespace {

// A tunnel of 500 m starting at inizio, seen from 1000.5 m.
struct BancoMontagna : prova_paesaggio::BancoGalleria {
    explicit BancoMontagna(std::uint8_t tipo, int inizio = 1400) : BancoGalleria(1000.5, inizio, inizio + 500, tipo) {}
};

}  // namespace

TEST(Montagne, PortaleConLImboccoEFacce) {
    struct Caso {
        std::uint8_t tipo;
        int inizio;
        bool imbocco;       // ring of 36 points, joints, face of 22
        int facce_massime;  // faces behind the portal (some may fall outside the view)
        const char* regola;
    } casi[] = {
        {1, 1400, true, 8, "type 1 at 385 m: mouth and up to eight faces"},
        {2, 1400, true, 3, "type 2: mouth and up to three faces"},
        {4, 1300, true, 3, "type 4: mouth and up to three faces"},
        {1, 1950, false, 8, "portal 935 m ahead: a plain face without the arch"},
        {6, 1400, true, 4, "type 6: only the left half"},
    };
    for (const auto& c : casi) {
        BancoMontagna b(c.tipo, c.inizio);
        disegna_montagna(b.s, c.inizio);
        const auto n = b.poligoni();
        ASSERT_FALSE(n.empty()) << c.regola;
        if (c.imbocco) {
            ASSERT_GE(n.size(), 2u) << c.regola;
            EXPECT_EQ(n[0], 36) << c.regola;
            EXPECT_EQ(n[1], 22) << c.regola;
            EXPECT_EQ(b.chiamate("PolyPolyline").size(), 1u) << c.regola;
        } else {
            EXPECT_LE(n[0], 6) << c.regola;
            EXPECT_TRUE(b.chiamate("PolyPolyline").empty()) << c.regola;
        }
        EXPECT_LE(static_cast<int>(n.size()) - (c.imbocco ? 2 : 1), c.facce_massime) << c.regola;
        EXPECT_GE(static_cast<int>(n.size()) - (c.imbocco ? 2 : 1), 1) << c.regola;
    }
}

TEST(Montagne, NienteDaDisegnare) {
    struct Caso {
        std::uint8_t tipo;
        int inizio;
        const char* regola;
    } casi[] = {
        {1, 1019, "portal less than 5 m ahead"},
        {1, 900, "portal behind the observer"},
        {5, 1400, "type 5"},
        {30, 1400, "a mark outside 1..29"},
    };
    for (const auto& c : casi) {
        BancoMontagna b(c.tipo, c.inizio);
        disegna_montagna(b.s, c.inizio);
        EXPECT_TRUE(b.poligoni().empty()) << c.regola;
    }
}

TEST(Montagne, IColoriDelleVoci90) {
    BancoMontagna predefiniti(1);
    disegna_montagna(predefiniti.s, 1400);
    BancoMontagna propri(1);
    scenario::OggettoCella o;
    o.codice = 90;
    o.valore_1 = 256 + 200;  // only the low byte counts
    o.valore_2 = 10;
    o.valore_3 = 10;
    o.valore_5 = 2;  // the mouth
    propri.m->celle_percorso[28].oggetti[3] = o;
    disegna_montagna(propri.s, 1400);
    auto riempimento_anello = [](const BancoMontagna& b) {
        std::int64_t ultimo = -1;
        for (const auto& c : b.r.chiamate()) {
            if (c.nome == u"Polygon") return ultimo;
            if (c.nome == u"riempimento") ultimo = c.numeri.at(0);
        }
        return ultimo;
    };
    const std::int64_t a = riempimento_anello(predefiniti), b = riempimento_anello(propri);
    EXPECT_NE(a, b);
    EXPECT_GT(b & 0xff, (b >> 8) & 0xff) << "the red of the stored mouth colour";
}

TEST(Montagne, LeMontagneLontaneDallaLontanaAllaVicina) {
    prova_binario::BancoRegistrato b(1000.5);
    for (int k = 0; k < 9; ++k) galleria(*b.m, 2600 + 600 * k, 2800 + 600 * k, 2);
    memorizza_posizione_montagne(b.s);
    montagna_vicina(b.s);
    b.r.azzera();
    disegna_montagne_lontane(b.s);
    // Mountains 1..6 are the nearest one and five more; 1 starts within 1500 m, so 2..6
    // are drawn, 6 first: their portals' first polygon is drawn ever lower down the frame.
    std::vector<std::int64_t> basi;
    for (const auto& c : b.r.chiamate())
        if (c.nome == u"Polygon") basi.push_back(c.numeri.at(1));
    ASSERT_FALSE(basi.empty());
    EXPECT_LE(basi.front(), basi.back());
}

TEST(Montagne, Schermate) {
    auto m = prova::percorso_dritto(20000);
    galleria(*m, 1100, 1600, 1);
    galleria(*m, 1900, 2400, 2);
    galleria(*m, 2600, 3200, 28);
    prova_paesaggio::VistaPaesaggio v(std::move(m));
    v.disegna(1000.5);
    v.disegna(1000.5);
    const QImage vicino = v.fotogramma();
    prova_binario::salva_schermata(vicino, QStringLiteral("paesaggio_imbocco_galleria"));
    v.disegna(400.5);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("paesaggio_montagne"));
    // The dark bore inside the mouth's ring, the walls above it.
    const QRgb bocca = vicino.pixel(285, 185), parete = vicino.pixel(300, 20);
    EXPECT_LT(qRed(bocca) + qGreen(bocca) + qBlue(bocca), 60);
    EXPECT_GT(qRed(parete), qBlue(parete)) << "the default brown of the walls";
}
