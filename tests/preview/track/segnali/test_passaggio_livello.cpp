// Tests of kilometre posts, level crossings (road store, islands, barriers, crosses, boards) and the level-crossing boards.
#include "../../scena/scena_prova.h"
#include "../banco_fetta.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/superficie/superficie_registrata.h"
#include "preview/track/segnali/passaggio_livello.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_scena::metti;

namespace {

using Banco = prova_binario::BancoFetta;

TEST(Cippo, AltezzaECifreDelChilometro) {
    struct Caso {
        std::int32_t progressiva;
        double altezza;  // h of the post's top below the projected point
        QStringList cifre;
    };
    const Caso casi[] = {
        {12050, 5.9, {"2", "1"}},
        {7050, 6.4, {"7"}},
        {123050, 5.5, {"3", "2", "1"}},
        // Before the line's zero: the digits of the kilometre, the sign with the highest.
        {-12050, 5.9, {"2", "-1"}},
        {-7050, 6.4, {"-7"}},
        {-123050, 5.5, {"3", "2", "-1"}},
    };
    for (const Caso& c : casi) {
        Banco b;
        b.fetta(1100);
        b.z.s.progressiva_chilometrica = c.progressiva;
        binario::disegna_cippo(b.z.s, b.t, 1100, 0);
        proietta_punto_binario(b.z.s, 1052, 1.5, 8.0, -1);
        const double l = b.z.s.larghezza_proiettata, a = b.z.s.altezza_proiettata;
        const double x = b.z.s.punto_schermo_x - 6.05 * l;
        const auto palo = b.chiamate("Rectangle");
        ASSERT_EQ(palo.size(), 1u);
        EXPECT_EQ(palo[0].numeri[0], arrotonda(x + l - 1));
        EXPECT_EQ(palo[0].numeri[1], arrotonda(b.z.s.punto_schermo_y + c.altezza * a));
        EXPECT_EQ(palo[0].numeri[3], arrotonda(b.z.s.punto_schermo_y + 8.0 * a));
        EXPECT_EQ(b.poligoni(), std::vector<std::int64_t>{4});  // the four blue bands
        EXPECT_EQ(b.testi(), c.cifre) << c.progressiva;
        EXPECT_EQ(b.t.chilometro_cippo, (c.progressiva / 1000) * 1000);
    }
}

TEST(Cippo, LontanoBinarioUnicoRallentamentoCavalcavia) {
    const auto palo_sinistro = [](Banco& b) {
        b.fetta(1100);
        b.z.s.progressiva_chilometrica = 12050;
        binario::disegna_cippo(b.z.s, b.t, 1100, 0);
        return b.chiamate("Rectangle");
    };
    {
        // Far off: a plain post without bands or digits.
        Banco b;
        b.fetta(1300);
        b.z.s.progressiva_chilometrica = 12050;
        binario::disegna_cippo(b.z.s, b.t, 1300, 0);
        EXPECT_EQ(b.chiamate("Rectangle").size(), 1u);
        EXPECT_TRUE(b.poligoni().empty());
        EXPECT_TRUE(b.testi().empty());
    }
    {
        // Under an overpass no post at all.
        Banco b;
        b.z.s.cavalcavia_in_disegno = 1;
        EXPECT_TRUE(palo_sinistro(b).empty());
    }
    {
        // A slow-down board in the cell: near, the post stands 0.7 m nearer the track.
        Banco libero, b;
        metti(*b.m, 22, 3);
        const auto a = palo_sinistro(libero), c = palo_sinistro(b);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_NEAR(c[0].numeri[0] - a[0].numeri[0], 0.7 * b.z.s.larghezza_proiettata, 1.0);
        // Beyond 174 m from the observer's metre, none.
        Banco lontano;
        metti(*lontano.m, 22, 3);
        lontano.z.a(920.5);
        aggiorna_dati_stazione_corrente(lontano.z.s);
        EXPECT_TRUE(palo_sinistro(lontano).empty());
    }
    {
        // Single track: one post, left for increasing kilometres, right (lower, nearer) for decreasing ones.
        Banco b;
        b.z.s.binari_al_metro = 1;
        b.fetta(1100);
        b.z.s.progressiva_chilometrica = 12050;
        binario::disegna_cippo(b.z.s, b.t, 1100, 1);
        EXPECT_TRUE(b.r.chiamate().empty());
        b.z.s.progressiva_decrescente = 1;
        b.z.s.progressiva_chilometrica = 11950;
        binario::disegna_cippo(b.z.s, b.t, 1100, 0);
        EXPECT_TRUE(b.r.chiamate().empty());
        binario::disegna_cippo(b.z.s, b.t, 1100, 1);
        const auto palo = b.chiamate("Rectangle");
        ASSERT_EQ(palo.size(), 1u);
        proietta_punto_binario(b.z.s, 1052, 1.5, 7.5, -1);
        const double l = b.z.s.larghezza_proiettata;
        EXPECT_EQ(palo[0].numeri[0], arrotonda(b.z.s.punto_schermo_x + 2.5 * l + l - 1));
        EXPECT_EQ(b.testi(), (QStringList{"2", "1"}));  // 11950 shows kilometre 12
    }
}

// A level crossing of cell 24 (base 1200 m): width, barrier type, boards.
struct BancoPl : Banco {
    int posto = 0;
    void crociera(int larghezza, int tipo, int tabella = 0, double osservatore = 1000.5) {
        posto = metti(*m, 24, 57, larghezza * 10 + tipo, 0, tabella);
        z.a(osservatore);
        aggiorna_dati_stazione_corrente(z.s);
        fetta(1200);
        binario::disegna_pl(z.s, t, 24, posto);
    }
};

TEST(PassaggioLivello, PartiPerTipoDiBarriere) {
    struct Caso {
        int tipo;
        std::vector<std::int64_t> poligoni;  // quadrilaterals of each polygon-set call, in order
    };
    const Caso casi[] = {
        {0, {2, 2, 6, 2, 4, 4, 6}},  // brackets, poles, posts, tops, arms; cabinets and rests; second pair
        {1, {2, 2, 6, 2, 4}},
        {2, {2, 4, 2}},              // brackets, St Andrew's crosses, poles
        {3, {2, 2, 6, 2, 4, 4, 6}},  // any other units digit: full barriers
        {9, {2, 2, 6, 2, 4, 4, 6}},
    };
    for (const Caso& c : casi) {
        BancoPl b;
        b.crociera(13, c.tipo);
        EXPECT_EQ(b.poligoni(), c.poligoni) << c.tipo;
        EXPECT_EQ(b.chiamate("Ellipse").size(), 2u);
        // The road is not painted now: it waits for the next track bed.
        EXPECT_TRUE(b.chiamate("Polygon").empty());
        EXPECT_EQ(b.t.strade_pl.numero_strade, 1);
    }
}

TEST(PassaggioLivello, StradaDiTaglioEIsole) {
    {
        // Far off (width × Lf < 11) the road's near edge lies on the far edge over the track.
        BancoPl b;
        b.crociera(8, 2, 0, 500.5);
        const auto& v = b.t.strade_pl.strade[0];
        EXPECT_EQ(v[8].y, v[2].y);
        EXPECT_EQ(v[9].y, v[2].y);
        EXPECT_EQ(v[0].x, -2);
        EXPECT_EQ(v[5].x, 642);
    }
    {
        // Near, the road follows its projected near edge, lower on the screen.
        BancoPl b;
        b.crociera(13, 2, 0, 1150.5);
        const auto& v = b.t.strade_pl.strade[0];
        EXPECT_GT(v[8].y, v[2].y + 2);
    }
    // Half barriers: islands only while the slice is 31 to 149 m ahead.
    struct Caso {
        double osservatore;
        int isole;
    };
    for (const Caso c : {Caso{1100.5, 1}, Caso{1051.5, 1}, Caso{1169.5, 1}, Caso{1170.5, 0}, Caso{1050.5, 0}}) {
        BancoPl b;
        b.crociera(11, 1, 0, c.osservatore);
        EXPECT_EQ(b.t.strade_pl.numero_spartitraffico, c.isole) << c.osservatore;
    }
}

TEST(PassaggioLivello, IlLettoDipingeLeStradeLaPiuVicinaPrima) {
    Banco b;
    binario::disegna_pl_mtr(b.z.s, b.t);
    EXPECT_TRUE(b.r.chiamate().empty());
    // Three crossings drawn far to near, one with islands.
    for (int cella : {30, 28, 22}) {
        const int posto = metti(*b.m, cella, 57, cella == 22 ? 111 : 132);
        b.fetta(50 * cella);
        binario::disegna_pl(b.z.s, b.t, cella, posto);
    }
    const PuntoGdi vicina = b.t.strade_pl.strade[2][2];
    b.r.azzera();
    binario::disegna_pl_mtr(b.z.s, b.t);
    const auto& c = b.r.chiamate();
    QStringList nomi;
    for (const auto& x : c)
        if (x.nome.front().isUpper()) nomi << x.nome;
    EXPECT_EQ(nomi, (QStringList{"Polygon", "Polygon", "Polygon", "PolyPolygon"}));
    const auto primo = b.chiamate("Polygon").front();
    EXPECT_EQ(primo.numeri[4], vicina.x);
    EXPECT_EQ(primo.numeri[5], vicina.y);
    EXPECT_EQ(b.t.strade_pl.numero_strade, 0);
    EXPECT_EQ(b.t.strade_pl.numero_spartitraffico, 0);
    // More than eleven before a track bed: the last stored overwrites entry 10.
    for (int i = 0; i < 13; ++i) {
        const int cella = 40 + i;
        const int posto = metti(*b.m, cella, 57, 132);
        b.fetta(50 * cella);
        binario::disegna_pl(b.z.s, b.t, cella, posto);
    }
    EXPECT_EQ(b.t.strade_pl.numero_strade, 11);
    b.r.azzera();
    binario::disegna_pl_mtr(b.z.s, b.t);
    EXPECT_EQ(b.chiamate("Polygon").size(), 11u);
}

TEST(PassaggioLivello, TabelleIdentificative) {
    struct Caso {
        int tabella;
        double osservatore;
        std::size_t rettangoli;  // pole, board and two stripes per board
    };
    const Caso casi[] = {
        {0, 1000.5, 0}, {1, 1000.5, 4}, {2, 1000.5, 8}, {7, 1000.5, 8},
        {2, 1160.5, 4},  // the right board needs its place 10 m ahead
        {2, 1170.5, 0},  // the boards need their place 4 m ahead
    };
    for (const Caso& c : casi) {
        BancoPl b;
        b.crociera(13, 0, c.tabella, c.osservatore);
        EXPECT_EQ(b.chiamate("Rectangle").size(), c.rettangoli) << c.tabella << " " << c.osservatore;
    }
}

TEST(CartelliPl, LatiGallerieETesti) {
    {
        // Only the right yellow board: a post, a board, "PL".
        Banco b;
        const int posto = metti(*b.m, 24, 58, 0, 1);
        b.fetta(1200);
        binario::disegna_cartello_giallo_pl(b.z.s, 24, posto);
        EXPECT_EQ(b.chiamate("Rectangle").size(), 2u);
        EXPECT_EQ(b.testi(), QStringList{"PL"});
        proietta_punto_binario(b.z.s, 1195, 1.85, 4.2, -1);
        const double x = b.z.s.punto_schermo_x + 5.75 * b.z.s.larghezza_proiettata;
        EXPECT_EQ(b.chiamate("Rectangle")[1].numeri[0], arrotonda(x - 0.5 * b.z.s.larghezza_proiettata));
        // The right board waits until the cell base is 15 m ahead.
        b.r.azzera();
        b.z.a(1186);
        binario::disegna_cartello_giallo_pl(b.z.s, 24, posto);
        EXPECT_TRUE(b.r.chiamate().empty());
    }
    {
        // In a tunnel: no post, border in the face colour.
        Banco b;
        b.m->celle_percorso[24].galleria = 1;
        const int posto = metti(*b.m, 24, 58, 1, 1);
        b.fetta(1200);
        binario::disegna_cartello_giallo_pl(b.z.s, 24, posto);
        EXPECT_EQ(b.chiamate("Rectangle").size(), 2u);  // one board per side
        EXPECT_EQ(b.testi(), (QStringList{"PL", "PL"}));
    }
    {
        // The kilometre board: metres in three digits, the right one only when asked.
        Banco b;
        const int posto = metti(*b.m, 24, 59, 12, 5);
        b.fetta(1200);
        binario::disegna_cartello_progressiva_pl(b.z.s, b.t, 24, posto);
        EXPECT_EQ(b.testi(), (QStringList{"PL Km", " 12+005"}));
        b.r.azzera();
        b.m->celle_percorso[24].oggetti[static_cast<std::size_t>(posto)].valore_2 = 50;
        b.m->celle_percorso[24].oggetti[static_cast<std::size_t>(posto)].valore_5 = 1;
        binario::disegna_cartello_progressiva_pl(b.z.s, b.t, 24, posto);
        EXPECT_EQ(b.testi(), (QStringList{"PL Km", " 12+050", "PL Km", " 12+050"}));
        EXPECT_EQ(b.chiamate("Rectangle").size(), 4u);
    }
}

// The 12-vertex polygons of a frame: the stored roads the track bed painted.
int strade_dipinte(const prova_binario::Vista& v) {
    int n = 0;
    for (const auto& c : v.registro->chiamate())
        if (c.nome == QLatin1String("Polygon") && c.numeri.size() == 24) ++n;
    return n;
}

TEST(PassaggioLivello, LaStradaArrivaUnFotogrammaDopoSottoLeRotaie) {
    auto m = prova::percorso_dritto(20000);
    metti(*m, 22, 57, 130, 0, 2);  // full barriers, 13 m, both identification boards
    metti(*m, 21, 59, 12, 345, 0, 0, 1);
    metti(*m, 22, 58, 1, 1);
    prova_binario::Vista v(std::move(m));
    v.disegna(1040);
    EXPECT_EQ(strade_dipinte(v), 0);
    const QImage primo = v.fotogramma().copy();
    v.disegna(1040);
    EXPECT_EQ(strade_dipinte(v), 1);
    const QImage& secondo = v.fotogramma();
    // The road covers the sleepers between the rails at its rows.
    int cambiati = 0;
    for (int y = 200; y < 378; ++y)
        if (primo.pixel(300, y) != secondo.pixel(300, y)) ++cambiati;
    EXPECT_GT(cambiati, 0);
    prova_binario::salva_schermata(secondo, QStringLiteral("passaggio_livello"));
    prova_binario::salva_ingrandimento(secondo, QRect(150, 150, 300, 120), 2, QStringLiteral("passaggio_livello_vicino"));
}

}  // namespace

namespace {

TEST(SegnaliPl, ProtezioneLampadaETavola) {
    struct Caso {
        double osservatore;
        int aspetto, numero;
        std::int64_t millisecondi;  // time of day past noon
        std::size_t ellissi;
        QStringList testi;
    };
    const Caso casi[] = {
        {1040.5, 1, 1, 0, 1, {}},          // lit phase (tenth 0 of the cycle), near
        {1040.5, 1, 2, 900, 1, {"2PL"}},   // dark phase, within 83 m: the dark lamp; the count board
        {960.5, 1, 3, 900, 0, {"3PL"}},    // dark phase beyond 83 m: no lamp
        {960.5, 1, 1, 0, 1, {}},           // lit phase, within 200 m
        {960.5, 0, 1, 0, 0, {}},           // dark signal beyond 83 m
    };
    for (const Caso& c : casi) {
        Banco b;
        b.orologio.avanza(c.millisecondi);
        const int posto = metti(*b.m, 22, 55, c.numero, c.aspetto);
        b.z.a(c.osservatore);
        aggiorna_dati_stazione_corrente(b.z.s);
        b.fetta(1100);
        binario::disegna_segnale_protezione_pl_senza_barriere(b.z.s, b.t, 22, posto);
        EXPECT_EQ(b.chiamate("Ellipse").size(), c.ellissi) << c.osservatore << " " << c.millisecondi;
        EXPECT_EQ(b.testi(), c.testi);
        // The plate and, outside a tunnel, its pole.
        EXPECT_EQ(b.chiamate("Polygon").size(), 1u);
    }
}

TEST(SegnaliPl, AttenzioneTriangoloEScritta) {
    for (const double osservatore : {1000.5, 900.5}) {
        Banco b;
        const int posto = metti(*b.m, 22, 56, 2);
        b.z.a(osservatore);
        aggiorna_dati_stazione_corrente(b.z.s);
        b.fetta(1100);
        binario::disegna_segnale_attenzione_pl_senza_barriere(b.z.s, b.t, 22, posto);
        // "PL" on the triangle only within 130 m.
        EXPECT_EQ(b.testi(), osservatore > 1000 ? (QStringList{"2PL", "PL"}) : QStringList{"2PL"});
        EXPECT_EQ(b.chiamate("Polygon")[0].numeri.size(), 6u);
    }
    // In a tunnel (its own cell): no pole.
    Banco b;
    b.m->celle_percorso[22].galleria = 1;
    const int posto = metti(*b.m, 22, 56, 1);
    b.fetta(1100);
    binario::disegna_segnale_attenzione_pl_senza_barriere(b.z.s, b.t, 22, posto);
    EXPECT_TRUE(b.chiamate("Rectangle").empty());
}

}  // namespace

namespace {

TEST(SegnaliPl, UnaSchermataDeiSegnaliSenzaBarriere) {
    auto m = prova::percorso_dritto(20000);
    metti(*m, 22, 56, 2);
    metti(*m, 26, 55, 2, 1);
    metti(*m, 26, 57, 82, 0, 0);
    prova_binario::Vista v(std::move(m));
    v.disegna(1035);
    v.disegna(1035);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("segnali_pl"));
    prova_binario::salva_ingrandimento(v.fotogramma(), QRect(150, 120, 200, 120), 3, QStringLiteral("segnali_pl_vicino"));
    EXPECT_GE(v.registro->nomi().count(QStringLiteral("DrawText")), 2);
}

}  // namespace
