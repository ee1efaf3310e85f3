// Tests of line signals and balises: where the head and its lamps stand, the plates, rappel and flashing, the keys' pixels and a screenshot.
#include "../banco_prova.h"
#include "../colori_prova.h"
#include "../vista_prova.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/scenery/parti_segnale.h"
#include "preview/track/segnali/segnale_linea.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_binario::metti;
using prova_binario::Vista;

namespace {

struct BancoSegnaleLinea : prova_binario::BancoRegistrato {
    binario::StatoTraccia t;
    BancoSegnaleLinea() : BancoRegistrato(1100.5) {}
    std::vector<Rettangolo> ellissi() const {
        std::vector<Rettangolo> v;
        for (const auto& c : r.chiamate())
            if (c.nome == QLatin1String("Ellipse"))
                v.push_back({static_cast<int>(c.numeri[0]), static_cast<int>(c.numeri[1]), static_cast<int>(c.numeri[2]),
                             static_cast<int>(c.numeri[3])});
        return v;
    }
};

TEST(SegnaleLinea, TestaELampadeDovePonePartiDellaTesta) {
    BancoSegnaleLinea b;
    b.s.posizione_treno = 1170.5;  // 40 m before the signal
    aggiorna_dati_stazione_corrente(b.s);
    // A left main signal with three lamps (red over yellow over green), none on the right.
    binario::disegna_segnale(b.s, b.t, 1210, 20, 30, 40, 6);
    proietta_punto_binario(b.s, 1210, 2.0, 4.2, -1);
    const double L = b.s.larghezza_proiettata, A = b.s.altezza_proiettata;
    const double x = b.s.punto_schermo_x - 5.75 * L;
    const double y = b.s.punto_schermo_y;
    ASSERT_GT(L, 5);
    // Per lamp a plate ellipse (white rim and black face, or one outlined face) and the lamp.
    const auto e = b.ellissi();
    ASSERT_FALSE(e.empty());
    const int raggio = static_cast<int>(arrotonda(0.525 * L));
    // The lowest lamp's plate is centred on the reference point, the next 0.824 m higher.
    EXPECT_NEAR((e.front().left + e.front().right) / 2.0, x, 1.0);
    EXPECT_NEAR((e.front().top + e.front().bottom) / 2.0, y, 1.0);
    EXPECT_NEAR(e.front().bottom - e.front().top, 2 * raggio, 1);
    double centri[3];
    int n = 0;
    for (const auto& q : e)
        if (q.bottom - q.top >= 2 * raggio - 1 && n < 3) centri[n++] = (q.top + q.bottom) / 2.0;
    ASSERT_EQ(n, 3);
    EXPECT_NEAR(centri[0] - centri[1], 0.824 * A, 1.0);
    EXPECT_NEAR(centri[1] - centri[2], 0.824 * A, 1.0);
    // The RS board of the cell hangs 0.4 m below the lowest lamp.
    EXPECT_NEAR(b.t.segnale_schermo_y, y + 0.4 * A, 0.5);
}

TEST(SegnaleLinea, TipiDaCodice) {
    struct Caso {
        int codice;
        int pali;
    };
    for (const Caso c : {Caso{0, 0}, Caso{3, 1}, Caso{5, 2}, Caso{8, 2}, Caso{1, 1}}) {
        BancoSegnaleLinea b;
        binario::disegna_segnale(b.s, b.t, 1210, 22, 0, 0, c.codice);
        // The post is the first rectangle of each side; a warning signal adds its striped board.
        int pali = 0;
        for (const auto& k : b.r.chiamate())
            if (k.nome == QLatin1String("Ellipse")) ++pali;
        EXPECT_EQ(pali > 0 ? (c.pali > 0) : (c.pali == 0), true) << c.codice;
        EXPECT_EQ(b.t.segnale_schermo_y != 0, c.codice / 3 > 0) << c.codice;
    }
}

TEST(PartiSegnale, DiscoPerScala) {
    BancoSegnaleLinea b;
    // Scale 2 (R = 1): no plate, the lamp an open outline of three sides.
    scenografia::disegna_disco(b.s, 100, 100, 2.0, 2, false, false);
    ASSERT_EQ(b.r.nomi().filter(QRegularExpression(QStringLiteral("^[A-Z]"))), QStringList{QStringLiteral("Polyline")});
    EXPECT_EQ(b.r.chiamate().back().numeri, (std::vector<std::int64_t>{99, 99, 101, 99, 101, 101, 99, 101}));
    b.r.azzera();
    scenografia::disegna_disco(b.s, 100, 100, 1.0, 2, false, false);
    EXPECT_EQ(b.r.chiamate().back().numeri[0], 100);
    // Code 0: nothing at all.
    b.r.azzera();
    scenografia::disegna_disco(b.s, 100, 100, 30, 0, false, false);
    EXPECT_TRUE(b.r.chiamate().empty());
    // Scale 30 (R = 16): rim and face, then the lamp inset by 9 pixels.
    scenografia::disegna_disco(b.s, 100, 100, 30, 4, false, true);
    const QStringList nomi = b.r.nomi().filter(QRegularExpression(QStringLiteral("^[A-Z]")));
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("Rectangle"), QStringLiteral("Rectangle"), QStringLiteral("Ellipse")}));
    EXPECT_EQ(b.ellissi().back(), (Rettangolo{84 + 9, 84 + 9, 116 - 9, 116 - 9}));
}

TEST(PartiSegnale, InGalleriaLaPiastraSfumaVersoIlNeroDalColoreDellaChiave) {
    BancoSegnaleLinea b;
    b.s.luce_diurna = 1;  // daylight: the far colour is grey, not black
    const std::int32_t nero = b.s.colori.colore_segnale_vela_parte_nera.esterno.colore_attuale = 0x405060;
    b.s.distanza_oggetto = 200;
    const std::int32_t atteso = colore_con_distanza(b.s, nero, 200, 1, 1);
    ASSERT_NE(atteso, 0);
    ASSERT_NE(atteso, colore_con_distanza(b.s, nero, 200, 0, 1));
    // Scale 20 (R = 10): the plate's face in a tunnel, then a dark lamp in the same colour.
    scenografia::disegna_disco(b.s, 100, 100, 20, 1, true, false);
    const auto riempimenti = b.chiamate("riempimento");
    ASSERT_EQ(riempimenti.size(), 2u);
    for (const auto& c : riempimenti) EXPECT_EQ(c.numeri[0], atteso);
    EXPECT_EQ(b.chiamate("Ellipse").size(), 2u);
}

TEST(PartiSegnale, LampeggioSeguendoLOrologioDellAnteprima) {
    BancoSegnaleLinea b;
    b.s.luce.luce_diurna = 1;
    const auto giallo = b.s.colori.colore_segnale_luce_gialla.esterno.colore_attuale = 0x00FFFF;
    const auto verde = b.s.colori.colore_segnale_luce_verde.esterno.colore_attuale = 0x00FF00;
    const auto nero = b.s.colori.colore_segnale_vela_parte_nera.esterno.colore_attuale = 0x101010;
    auto lampada = [&](int codice) {
        b.r.azzera();
        scenografia::disegna_disco(b.s, 100, 100, 30, codice, false, false);
        return b.r.riempimento();
    };
    b.orologio.avanza(900);  // from noon: tenth 9 of 16, the first phase
    EXPECT_EQ(lampada(5), giallo);
    EXPECT_EQ(lampada(6), verde);
    EXPECT_EQ(lampada(7), nero);
    b.orologio.avanza(-400);  // tenth 5: the second phase
    EXPECT_EQ(lampada(5), nero);
    EXPECT_EQ(lampada(7), verde);
}

TEST(SegnaleLinea, ColoriDelleChiaviAlTuoPosto) {
    prova_binario::CartellaColoriDistinti colori;
    auto m = prova::percorso_dritto(20000);
    // A signal at 1150 (cell 24, drawn at 1160): left main red, nothing on the right.
    metti(*m, 24, 1, 20, 0, 0, 6, 0);
    Vista v(std::move(m), colori.percorso());
    v.disegna(1100);
    StatoAnteprima& s = v.s();
    proietta_punto_binario(s, 1160, 2.0, 4.2, -1);
    const int x = static_cast<int>(arrotonda(s.punto_schermo_x - 5.75 * s.larghezza_proiettata));
    const int y = static_cast<int>(arrotonda(s.punto_schermo_y));
    const int bordo = static_cast<int>(arrotonda(0.5 * s.larghezza_proiettata));
    EXPECT_EQ(v.fotogramma().pixel(x, y) & 0xFFFFFF, colori.rgb(QStringLiteral("segnale luce rossa")));
    // The plate and the post fade with the signal's 60 m (the lamp only in fog).
    auto sfumato = [&](const QString& chiave, double fattore) {
        const auto c = static_cast<std::int32_t>(((colori.rgb(chiave) >> 16) & 0xFF) | (colori.rgb(chiave) & 0xFF00) |
                                                 ((colori.rgb(chiave) & 0xFF) << 16));
        return pixel_da_colore(colore_con_distanza(s, c, 60, 0, fattore)) & 0xFFFFFF;
    };
    EXPECT_EQ(v.fotogramma().pixel(x, y - bordo) & 0xFFFFFF, sfumato(QStringLiteral("segnale vela parte bianca"), 1));
    // The post, two pixels wide at 60 m, is all outline.
    EXPECT_EQ(v.fotogramma().pixel(x, static_cast<int>(y + 2 * s.altezza_proiettata)) & 0xFFFFFF,
              sfumato(QStringLiteral("segnale palo"), 2));
}

TEST(SegnaleLinea, UnaSchermataAlSegnale) {
    auto m = prova::percorso_dritto(20000);
    // Two main signals at 1150, green over yellow on the left, red on the right, a rappel on the left.
    metti(*m, 24, 1, 41, 30, 0, 8 + 10 * 2, 0);
    Vista v(std::move(m));
    v.disegna(1085);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("segnale"));
    prova_binario::salva_ingrandimento(v.fotogramma(), QRect(240, 150, 140, 80), 4, QStringLiteral("segnale_vicino"));
    EXPECT_GT(v.registro->nomi().count(QStringLiteral("Ellipse")), 4);
}

}  // namespace
