// The line's own sections read back: track plan and centre line, track-count and junction cells, gradients, stretches, line boards.
#include "ambiente.h"
#include "scenario/modello/posti_cella.h"
#include "scenario/sezioni/sezioni_linea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace scenario {
namespace {

const QString lunghezza_1000 = QStringLiteral("lunghezza percorso,   1000");

double direzione(const ModelloPercorso& m, int n)
{
    const auto& a = m.punti_tracciato[static_cast<std::size_t>(n)];
    const auto& b = m.punti_tracciato[static_cast<std::size_t>(n + 1)];
    return std::atan2(b.y - a.y, b.x - a.x);
}

TEST(Tracciato, SenzaPlanimetriaRettilineoLungoY)
{
    test::Compilazione c;
    ASSERT_EQ(c.leggi({lunghezza_1000}), QString());
    const auto& p = c.modello.punti_tracciato;
    ASSERT_EQ(p.size(), 8001u);
    for (int i : {0, 1, 2, 500, 7998})
        EXPECT_EQ(p[static_cast<std::size_t>(i)].y, i) << i;
    for (int i : {7999, 8000}) {  // the last two points stay at the origin
        EXPECT_EQ(p[static_cast<std::size_t>(i)].x, 0);
        EXPECT_EQ(p[static_cast<std::size_t>(i)].y, 0);
    }
}

TEST(Tracciato, CurveBiviESvolte)
{
    const double q = std::acos(-1.0) / 2;
    const struct {
        const char* riga;
        int prima, dopo;     // headings compared: before the element and after it
        double svolta;       // expected change of heading (counter-clockwise positive)
    } casi[] = {
        {"curvad8,   0,100", 0, 101, -99 * 0.005},    // metres 2..100 bend clockwise
        {"curvas3,   1200,350", 1199, 1551, 350 * 0.0004},
        {"bivio,   1000,0,0,0,2,30", 999, 1151, 150 * 0.0011},  // destra 0 turns left
        {"bivio,   1000,1,1,0,2,30", 849, 1001, -150 * 0.0011}, // calcio 1: the 150 m before it
        {"bivio,   1000,0,0,1,2,30", 999, 2000, 0},  // the centre line stays straight
    };
    for (const auto& caso : casi) {
        test::Compilazione c;
        ASSERT_EQ(c.leggi({lunghezza_1000, QString::fromLatin1(caso.riga)}), QString()) << caso.riga;
        EXPECT_NEAR(direzione(c.modello, caso.prima), q, 1e-9) << caso.riga;
        EXPECT_NEAR(direzione(c.modello, caso.dopo) - direzione(c.modello, caso.prima), caso.svolta, 1e-9) << caso.riga;
        // A step of the curve is exactly one metre.
        const auto& a = c.modello.punti_tracciato[static_cast<std::size_t>(caso.dopo)];
        const auto& b = c.modello.punti_tracciato[static_cast<std::size_t>(caso.dopo - 1)];
        EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 1, 1e-12);
    }
}

TEST(Tracciato, EsseSpostaIlBinarioDiQuattroMetri)
{
    test::Compilazione c;
    ASSERT_EQ(c.leggi({lunghezza_1000, QStringLiteral("esse,   1000,0,0")}), QString());
    EXPECT_NEAR(c.modello.punti_tracciato[1000].x, 0, 1e-9);
    EXPECT_NEAR(std::fabs(c.modello.punti_tracciato[1050].x), 4.06, 0.05);
    EXPECT_NEAR(std::fabs(direzione(c.modello, 1060) - direzione(c.modello, 990)), 0.002, 0.0005);
}

TEST(Tracciato, ControlliDeiPunti)
{
    const struct {
        int lunghezza;
        QStringList righe;
        const char* atteso;
    } casi[] = {
        {1000, {QStringLiteral("curvad1,   7901,50")}, " Posizione di una curva oltre la lunghezza del perocorso"},
        {1000, {QStringLiteral("esse,   7901,0,0")}, " Posizione della curva tipo esse oltre la lunghezza del perocorso"},
        {1000, {QStringLiteral("binario,   7901,2,0,0")}, " Posizione di una curva oltre la lunghezza del percorso"},
        {1000, {QStringLiteral("pendenza,     7901,5")}, "Punto di variazione pendenza oltre la lunghezza del percorso"},
        {6000, {QStringLiteral("binario,   5000,2,0,0"), QStringLiteral("binario,   6549,1,0,0")},
         " Distanza di punti di variazione del numero di binari minore del minimo consentito"},
        {6000, {QStringLiteral("binario,   5000,2,0,0"), QStringLiteral("binario,   6550,1,0,0")}, ""},
        {6000, {QStringLiteral("binario,   5000,2,0,0"), QStringLiteral("binario,   5100,2,0,0")}, ""},  // same count: ignored
        {6000, {QStringLiteral("binario,   80,1,0,0")}, ""},  // moved to 30 m: no shift, no failure
        // A junction laid out before a point near the start and a curve past the end
        // of the centre line are clipped, never written outside it.
        {1000, {QStringLiteral("bivio,   100,1,1,0,2,30"), QStringLiteral("curvad8,   7800,5000")}, ""},
    };
    for (const auto& caso : casi) {
        test::Compilazione c;
        QStringList righe{QStringLiteral("lunghezza percorso,   %1").arg(caso.lunghezza)};
        righe << caso.righe;
        EXPECT_EQ(c.leggi(righe), QString::fromUtf8(caso.atteso)) << caso.righe.join(u'|').toStdString();
    }
}

TEST(CelleLinea, BivioEVariazioneBinari)
{
    const struct {
        const char* riga;
        int cella_principale;
        std::vector<std::pair<int, int>> seguito;  // cell, marker
    } casi[] = {
        {"bivio,   1234,0,1,0,1,30", 25, {{26, 11}, {27, 12}, {28, 13}, {29, 14}}},
        {"bivio,   1025,0,1,0,1,30", 20, {{22, 11}, {23, 12}, {24, 13}}},
        {"bivio,   1025,1,1,0,1,30", 20, {{16, 6}, {17, 7}, {18, 8}, {19, 9}, {20, 10}}},
    };
    for (const auto& caso : casi) {
        test::Compilazione c;
        ASSERT_EQ(c.leggi({lunghezza_1000, QString::fromLatin1(caso.riga)}), QString());
        const OggettoCella& o = c.cella(caso.cella_principale).oggetti[0];
        EXPECT_EQ(o.codice, 95);
        EXPECT_EQ(o.valore_1, 300 + QString::fromLatin1(caso.riga).section(u',', 2, 2).toInt());
        EXPECT_EQ(o.valore_2, 1);
        EXPECT_EQ(o.valore_5, 1);
        for (const auto& [cella, marcatore] : caso.seguito) {
            const auto& oggetti = c.cella(cella).oggetti;
            const auto& seguito = oggetti[oggetti[0].valore_4 == 0 && cella == caso.cella_principale ? 1 : 0];
            EXPECT_EQ(seguito.codice, 95) << cella;
            EXPECT_EQ(seguito.valore_4, marcatore) << cella;
        }
        EXPECT_EQ(c.cella(caso.cella_principale - 5).oggetti[0].codice, 0);
    }

    test::Compilazione c;
    ASSERT_EQ(c.leggi({lunghezza_1000, QStringLiteral("binario,   500,2,1,0"), QStringLiteral("binario,   700,2,0,0")}), QString());
    EXPECT_EQ(c.cella(10).oggetti[0].codice, 120);
    EXPECT_EQ(c.cella(10).oggetti[0].valore_1, 2);
    EXPECT_EQ(c.cella(10).oggetti[0].valore_2, 1);
    EXPECT_EQ(c.cella(14).oggetti[0].codice, 0);  // the repeated count is not stored
}

TEST(CelleLinea, AffollamentoDelBivioEDeiBinari)
{
    ModelloPercorso m;
    m.azzera();
    m.dimensiona(1000);
    for (auto& o : m.celle_percorso[23].oggetti)
        o.codice = 80;
    EXPECT_EQ(memorizza_bivio(m, 1000, 0, 0, 0, 0, 0),
              QStringLiteral("Non si può memorizzare il bivio. Troppi oggetti in prossimità della posizione 1000"));
    EXPECT_EQ(m.celle_percorso[20].oggetti[0].codice, 0);  // nothing stored when the check fails
    for (auto& o : m.celle_percorso[20].oggetti)
        o.codice = 80;
    EXPECT_EQ(memorizza_numero_binari(m, 1000, 2, 0, 0),
              QStringLiteral("Non si può memorizzare il punto di variazione del numero di binari. Troppi oggetti alla posizione 1024"));
    EXPECT_EQ(memorizza_bivio(m, 7901, 0, 0, 0, 0, 0), QStringLiteral("Posizione bivio oltre la fine del percorso"));
}

TEST(ProfiloLinea, Pendenze)
{
    const struct {
        QStringList righe;
        std::vector<std::pair<int, int>> celle;  // cell, gradient byte
    } casi[] = {
        {{}, {{0, 100}, {157, 100}, {158, 0}, {160, 0}}},
        {{QStringLiteral("pendenza,     1000,10"), QStringLiteral("pendenza,     1010,-5")},
         {{0, 100}, {19, 100}, {20, 110}, {21, 95}, {157, 95}, {158, 0}}},
        {{QStringLiteral("pendenza,       20,-54")}, {{0, 46}, {100, 46}}},
    };
    for (const auto& caso : casi) {
        test::Compilazione c;
        QStringList righe{lunghezza_1000};
        righe << caso.righe;
        ASSERT_EQ(c.leggi(righe), QString());
        for (const auto& [cella, byte] : caso.celle)
            EXPECT_EQ(c.cella(cella).pendenza_cella, byte) << cella;
    }
}

TEST(ProfiloLinea, TrattiProgressivaERipetizione)
{
    test::Compilazione c;
    ASSERT_EQ(c.leggi({lunghezza_1000, QStringLiteral("progressiva chilometrica tratto,  12345,12325"),
                       QStringLiteral("progressiva chilometrica tratto,  12000,10500"),
                       QStringLiteral("ripetizione segnali tratto,  5000,6000,4"),
                       QStringLiteral("ripetizione segnali tratto,  0,200,9")}),
              QString());
    const auto& m = c.modello;
    EXPECT_EQ(m.punti_progressive[0].inizio, 12350);  // round(246.9) = 247
    EXPECT_EQ(m.punti_progressive[0].fine, 12300);    // round(246.5) = 246
    const auto& t = m.dati_scenario.tratti_progressiva;
    EXPECT_EQ(t[0].posizione_tratto, 0);
    EXPECT_EQ(t[0].progressiva_base, 12350);
    EXPECT_EQ(t[0].decrescente, 1);
    EXPECT_EQ(t[1].posizione_tratto, 50);
    EXPECT_EQ(t[1].progressiva_base, 12000 + 50);
    EXPECT_EQ(t[1].decrescente, 1);
    EXPECT_EQ(t[2].posizione_tratto, 1550);
    EXPECT_EQ(t[2].progressiva_base, 0);
    const auto& r = m.dati_scenario.tratti_ripetizione_segnali;
    EXPECT_EQ(r[0].inizio, 26);  // sorted, and a start below 26 raised to 26
    EXPECT_EQ(r[0].tipo_rs, 9);
    EXPECT_EQ(r[1].inizio, 5000);
    EXPECT_EQ(r[2].tipo_rs, 0);

    for (const char* parola : {"progressiva chilometrica tratto,  0,1000", "ripetizione segnali tratto,  0,1000,4"}) {
        QStringList righe{lunghezza_1000};
        for (int i = 0; i < 30; ++i)
            righe << QString::fromLatin1(parola);
        EXPECT_EQ(c.leggi(righe), QString()) << parola;
        righe << QString::fromLatin1(parola);
        EXPECT_TRUE(c.leggi(righe).startsWith(u"Raggiunto il numero massimo")) << parola;
    }
}

TEST(CartelliLinea, CelleETesti)
{
    test::Compilazione c;
    ASSERT_EQ(c.leggi({lunghezza_1000, QStringLiteral("indicatori_vmax,     1000,100,120,140,1,150,0,500,2"),
                       QStringLiteral("cartello indicatore,     1000,(  AB  )(ABCDEF)(  paloni  )"),
                       QStringLiteral("paloni,     1000,0"), QStringLiteral("paloni,     1000,1"),
                       QStringLiteral("paloni,        0,1")}),
              QString());
    // The slots are ordered by kind at the end of the compile: find each object by its kind.
    auto oggetto = [&](int cella, int codice) -> const OggettoCella& {
        const int s = cerca_oggetto_in_cella(c.modello, cella, codice);
        EXPECT_GE(s, 0) << cella << " " << codice;
        return c.cella(cella).oggetti[static_cast<std::size_t>(std::max(s, 0))];
    };
    const OggettoCella& vmax = oggetto(21, 6);
    EXPECT_EQ(vmax.valore_1, 2030);  // 100 and 150 km/h
    EXPECT_EQ(vmax.valore_2, 2400);  // 120 and 0
    EXPECT_EQ(vmax.valore_3, 2900);  // 140 and 500
    EXPECT_EQ(vmax.valore_4, 12);
    EXPECT_EQ(oggetto(21, 14).valore_1, 0);
    EXPECT_EQ(c.modello.dati_scenario.testi_cartelli[0], QStringLiteral("(  AB  )(ABCDEF)(  paloni  )"));
    EXPECT_EQ(oggetto(21, 130).valore_1, 0);  // type 0 at 1000 counts from 1050
    EXPECT_EQ(c.cella(21).oggetti[3].codice, 0);  // the board text started no mast change
    EXPECT_EQ(oggetto(20, 130).valore_1, 1);
    EXPECT_EQ(oggetto(1, 130).valore_1, 1);  // position 0 counts as 50

    QStringList affollate{lunghezza_1000};
    for (int i = 0; i < 16; ++i)
        affollate << QStringLiteral("paloni,     1000,1");
    EXPECT_EQ(c.leggi(affollate), QStringLiteral("Troppi oggetti alla posizione 1000"));

    QStringList molti{QStringLiteral("lunghezza percorso,   20000")};
    for (int i = 0; i < 300; ++i)
        molti << QStringLiteral("cartello indicatore,") + QString::number(i * 50).rightJustified(9) + QStringLiteral(",(%1)()()").arg(i);
    EXPECT_EQ(c.leggi(molti), QStringLiteral("Raggiunto il numero massimo di cartelli indicazioni"));
    EXPECT_EQ(c.modello.dati_scenario.testi_cartelli[298], QStringLiteral("(298)()()"));
    EXPECT_EQ(c.modello.dati_scenario.testi_cartelli[299], QString());
}

}  // namespace
}  // namespace scenario
