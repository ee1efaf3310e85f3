// Tests of the scenario pictures: recolouring maths, the mask, loading once per slot, the missing-picture report and a placed picture.
#include "../banco_fetta.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/ambiente/immagini.h"

#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace preview;
using prova_scena::metti;
using Banco = prova_binario::BancoFetta;

namespace {

// A picture as the compiler stores it: its slot and its companion in cell Int(p / 50) + 1.
void immagine(scenario::ModelloPercorso& m, int p, int numero, double scostamento_cm, double altezza_cm,
              double larghezza_cm, bool destra, int luminosita = 0) {
    const int c = p / 50 + 1;
    const int v1 = (p % 50) * 500 + numero;
    auto codifica = [](double v) { return static_cast<int>(std::lrint(std::pow(v, 0.8333))); };
    metti(m, c, 70, v1, codifica(scostamento_cm), codifica(altezza_cm), codifica(larghezza_cm),
          ((1 + (destra ? 5 : 0)) * 20) + 15);
    metti(m, c, 71, v1, 0, 0, static_cast<int>(std::lrint(999 / 2.0 + luminosita * 1000)), 0);
}

// A small house on a white ground.
QImage casetta() {
    QImage q(64, 48, QImage::Format_RGB32);
    q.fill(Qt::white);
    QPainter p(&q);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 180, 140));
    p.drawRect(8, 20, 48, 28);
    p.setBrush(QColor(170, 40, 30));
    const QPoint tetto[3] = {{4, 22}, {32, 2}, {60, 22}};
    p.drawPolygon(tetto, 3);
    p.setBrush(QColor(60, 40, 20));
    p.drawRect(26, 30, 12, 18);
    p.setBrush(QColor(120, 160, 220));
    p.drawRect(12, 26, 10, 8);
    p.drawRect(42, 26, 10, 8);
    return q;
}

// A program folder with the shipped data and, when asked, the scenario's picture 1.
struct CartellaImmagini {
    QTemporaryDir cartella;
    explicit CartellaImmagini(bool con_immagine) {
        prova::copia_cartella(qEnvironmentVariable("DATI_PROGRAMMA", QStringLiteral(".")), cartella.path());
        QDir(cartella.path()).mkpath(QStringLiteral("scenari"));
        if (con_immagine) casetta().save(cartella.path() + QStringLiteral("/scenari/prova_1_immagine1.bmp"));
    }
    QString percorso() const { return cartella.path(); }
};

TEST(Immagini, RicoloreSenzaAccumuloEBiancoIntatto) {
    Banco b;
    binario::CacheImmagini c;
    QImage q(3, 1, QImage::Format_RGB32);
    q.setPixel(0, 0, qRgb(255, 255, 255));
    q.setPixel(1, 0, qRgb(100, 50, 200));
    q.setPixel(2, 0, qRgb(250, 250, 250));
    c.immagini[1] = std::make_shared<SuperficieImmagine>(3, 1);
    c.immagini[1]->immagine_modificabile() = q;
    binario::disegna_immagine_aggiorna(b.z.s, c, 0, 1);
    b.z.s.luce.luce_diurna = 0.5;
    b.z.s.luce.luce_riflessa = 0.8;
    // At the observer (t = 0): lit by the daylight only; the red channel kept unrounded.
    const std::int32_t qui = static_cast<std::int32_t>(b.z.s.posizione_treno);
    for (int volta = 0; volta < 2; ++volta) {
        binario::disegna_immagine_aggiorna(b.z.s, c, 1, 1, 0, 0, qui, 300);
        const QImage& r = c.immagini[1]->immagine();
        EXPECT_EQ(r.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(r.pixel(1, 0) & 0xFFFFFF, static_cast<unsigned>(qRgb(50, 25, 100) & 0xFFFFFF));
        EXPECT_EQ(r.pixel(2, 0) & 0xFFFFFF, static_cast<unsigned>(qRgb(125, 125, 125) & 0xFFFFFF));
    }
    // A picture drawn over since its last recolouring is recoloured again by the same tables.
    c.immagini[1]->immagine_modificabile().setPixel(1, 0, qRgb(1, 2, 3));
    binario::disegna_immagine_aggiorna(b.z.s, c, 1, 1, 0, 0, qui, 300);
    EXPECT_EQ(c.immagini[1]->immagine().pixel(1, 0) & 0xFFFFFF, static_cast<unsigned>(qRgb(50, 25, 100) & 0xFFFFFF));
    // Half way to the fading distance: toward the grey of 119 × daylight (60), halves to even.
    binario::disegna_immagine_aggiorna(b.z.s, c, 1, 1, 0, 0, qui + 150, 300);
    EXPECT_EQ(c.immagini[1]->immagine().pixel(1, 0) & 0xFFFFFF, static_cast<unsigned>(qRgb(55, 42, 80) & 0xFFFFFF));
    // Its own brightness lifts the factor; released pixels recolour nothing.
    binario::disegna_immagine_aggiorna(b.z.s, c, 1, 1, 10, 0, qui, 300);
    EXPECT_EQ(c.immagini[1]->immagine().pixel(1, 0) & 0xFFFFFF, static_cast<unsigned>(qRgb(100, 50, 200) & 0xFFFFFF));
    binario::disegna_immagine_aggiorna(b.z.s, c, 2, 1);
    binario::disegna_immagine_aggiorna(b.z.s, c, 1, 1, 0, 0, qui, 300);
    EXPECT_EQ(c.immagini[1]->immagine().pixel(1, 0) & 0xFFFFFF, static_cast<unsigned>(qRgb(100, 50, 200) & 0xFFFFFF));
    // In a tunnel the target is black.
    binario::disegna_immagine_aggiorna(b.z.s, c, 0, 1);
    b.m->celle_percorso[static_cast<std::size_t>(std::lrint((qui + 150) / 50.0))].galleria = 1;
    binario::disegna_immagine_aggiorna(b.z.s, c, 1, 1, 0, 10, qui + 150, 300);
    // f = max(0, 10 × 0.1 × 0.8) = 0.8: 80, 40, 160, then half way to black.
    EXPECT_EQ(c.immagini[1]->immagine().pixel(1, 0) & 0xFFFFFF, static_cast<unsigned>(qRgb(40, 20, 80) & 0xFFFFFF));
}

TEST(Immagini, CaricataUnaVoltaMancanteSegnalataUnaVolta) {
    {
        CartellaImmagini cartella(false);
        auto m = prova::percorso_dritto(20000);
        immagine(*m, 1100, 1, 500, 0, 1200, false);
        prova_binario::Vista v(std::move(m), cartella.percorso());
        for (int i = 0; i < 3; ++i) v.disegna(1000);
        ASSERT_EQ(v.dialoghi.messaggi.size(), 1u);
        EXPECT_EQ(v.dialoghi.messaggi[0].testo, binario::testo_immagine_mancante());
        // The editor's own warning, under the application's title, as its other boxes.
        EXPECT_EQ(v.dialoghi.messaggi[0].titolo, QStringLiteral("Editor"));
        // The missing-picture picture stands in, and is drawn.
        EXPECT_EQ(v.registro->nomi().count(QStringLiteral("StretchBlt")), 2);
        EXPECT_EQ(v.s().immagini_caricate[1], 1);
    }
    {
        CartellaImmagini cartella(true);
        auto m = prova::percorso_dritto(20000);
        immagine(*m, 1100, 1, 500, 0, 1200, false);
        immagine(*m, 1120, 1, 700, 0, 1200, true);
        prova_binario::Vista v(std::move(m), cartella.percorso());
        v.disegna(1000);
        v.disegna(1000);
        EXPECT_TRUE(v.dialoghi.messaggi.empty());
        // Two pictures of the same file in two slots, each loaded once.
        EXPECT_EQ(v.s().immagini_caricate[1], 1);
        EXPECT_EQ(v.s().immagini_caricate[2], 2);
        EXPECT_EQ(v.s().immagini_caricate[3], 0);
        const binario::CacheImmagini& c = v.s().binari.prendi().immagini;
        ASSERT_TRUE(c.maschere[1]);
        // The mask: black where the picture is not near-white.
        EXPECT_EQ(c.maschere[1]->immagine().pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(c.maschere[1]->immagine().pixel(30, 40) & 0xFFFFFF, 0u);
    }
}

TEST(Immagini, PosizioneLatoENomiFuoriCartella) {
    // Left and right with no offset stand at the same x.
    Banco b;
    immagine(*b.m, 1100, 1, 0, 0, 1200, false);
    immagine(*b.m, 1110, 2, 0, 0, 1200, true);
    b.z.s.scena.file_immagini[1] = QStringLiteral("../../fuori.bmp");
    binario::CacheImmagini c;
    b.fetta(1150);
    binario::disegna_immagine(b.z.s, c, 23, 0);
    // A name leaving the folder is not opened: the missing-picture picture, reported.
    EXPECT_FALSE(b.z.s.avviso_fotogramma.isEmpty());
    const auto a = b.chiamate("StretchBlt");
    ASSERT_EQ(a.size(), 2u);
    binario::disegna_immagine_calcola_posizione(b.z.s, 1100);
    const double l = b.z.s.larghezza_proiettata;
    const long w = std::lrint(std::pow(std::lrint(std::pow(1200.0, 0.8333)), 1.2) * l / 100);
    EXPECT_EQ(a[0].numeri[0], std::lrint(b.z.s.punto_schermo_x - w * 0.5));
    EXPECT_EQ(a[0].numeri[2], w);
}

TEST(Immagini, IlPiedeDellImmagineStaAlSuoloDelBinario) {
    auto m = prova::percorso_dritto();
    StatoAnteprima s = prova::stato_su(*m, 100);
    aggiorna_dati_stazione_corrente(s);
    // The projection is made 8 m up (a picture's top) and brought down to its foot on the ground.
    proietta_punto_binario(s, 150, 0.5, 8.0, -1);
    const double alto = s.punto_schermo_y;
    const double ridotta = s.altezza_proiettata_ridotta;
    binario::disegna_immagine_calcola_posizione(s, 150);
    EXPECT_NEAR(s.punto_schermo_y, alto + 10.65 * ridotta + 2, 1e-9);
    EXPECT_GT(s.punto_schermo_y, 190) << "a point on the ground ahead lies below the horizon";
}

TEST(Immagini, SchermataDiUnaImmaginePosata) {
    CartellaImmagini cartella(true);
    auto m = prova::percorso_dritto(20000);
    immagine(*m, 1080, 1, 900, 0, 1600, false);
    immagine(*m, 1140, 1, 2200, 0, 2200, true);
    prova_binario::Vista v(std::move(m), cartella.percorso());
    v.disegna(1040);
    v.disegna(1040);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("immagine"));
    EXPECT_TRUE(v.dialoghi.messaggi.empty());
}

}  // namespace
