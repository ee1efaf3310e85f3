// Tests of the open-line track bed: edges on the sample rows, the folded second track, the drawing order, the keys' pixels and a screenshot.
#include "../colori_prova.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/binario_vicino.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/stations/letto_linea.h"
#include "preview/track/binario/primitive_binario.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace preview;
using prova_binario::Vista;

namespace {

// The x of an edge at mm millimetres on sample k of a straight track seen from its centre line.
int x_su_campione(const StatoAnteprima& s, int k, double mm) {
    return static_cast<int>(arrotonda(300 + 4.45 / s.righe_suolo[static_cast<std::size_t>(k)] * mm));
}

struct Letto {
    std::unique_ptr<scenario::ModelloPercorso> m = prova::percorso_dritto();
    StatoAnteprima s = prova::stato_su(*m, 1000.5);
    Letto() { aggiorna_dati_stazione_corrente(s); }
};

TEST(LettoLinea, BinarioDoppioBordiAiMillimetriDellaTabella) {
    Letto l;
    l.s.posizione_cambio_binari = 0;  // two tracks everywhere
    l.s.binari_prima_cambio = l.s.binari_dopo_cambio = 2;
    stazioni::calcola_letto_linea(l.s);
    const PuntoGdi* r = binario::punti_rotaie(l.s);
    for (int k : {20, 60, 84}) {
        EXPECT_EQ(l.s.poligono_fascia[static_cast<std::size_t>(k)].x, x_su_campione(l.s, k, -1930)) << k;
        EXPECT_EQ(l.s.poligono_fascia[static_cast<std::size_t>(169 - k)].x, x_su_campione(l.s, k, 6580)) << k;
        EXPECT_EQ(r[k].x, x_su_campione(l.s, k, -860));
        EXPECT_EQ(r[169 - k].x, x_su_campione(l.s, k, -670));
        EXPECT_EQ(r[340 + k].x, x_su_campione(l.s, k, 3500));
        EXPECT_EQ(r[510 + 169 - k].x, x_su_campione(l.s, k, 5320));
        EXPECT_EQ(l.s.limiti_suolo[static_cast<std::size_t>(k)], x_su_campione(l.s, k, -12930));
        EXPECT_EQ(l.s.bordo_esterno_righe[static_cast<std::size_t>(169 - k)], x_su_campione(l.s, k, 10180));
        EXPECT_EQ(l.s.poligono_righe_vicine[static_cast<std::size_t>(65 * 2 + k - 20)].x, x_su_campione(l.s, k, 3660));
    }
    // Samples 2..19 carry one far rail-top pixel per rail; 0 and 1 none.
    EXPECT_EQ(l.s.poligono_righe_lontane[0].x, x_su_campione(l.s, 2, 780));
    EXPECT_EQ(l.s.poligono_righe_lontane[18 + 17].x, x_su_campione(l.s, 19, -780));
    // The far sleeper band of the second track, samples 0..43.
    EXPECT_EQ(l.s.poligoni_fascia_corti[88 + 43].x, x_su_campione(l.s, 43, 2980));
    EXPECT_EQ(l.s.poligoni_fascia_corti[88 + 87 - 43].x, x_su_campione(l.s, 43, 5700));
}

TEST(LettoLinea, BinarioUnicoPiegaIlSecondoSulPrimo) {
    Letto l;
    // One track from metre 0 on: the fold factor is 1 at every sample.
    l.s.posizione_cambio_binari = 0;
    l.s.binari_prima_cambio = 2;
    l.s.binari_dopo_cambio = 1;
    l.s.velocita_cambio_binari = 0;
    ASSERT_EQ(binari12_calcola(l.s, 1500), 1.0);
    stazioni::calcola_letto_linea(l.s);
    const PuntoGdi* r = binario::punti_rotaie(l.s);
    for (int k : {10, 50, 84}) {
        EXPECT_EQ(r[340 + k].x, x_su_campione(l.s, k, -860)) << k;
        EXPECT_EQ(r[510 + 169 - k].x, x_su_campione(l.s, k, 860)) << k;
        EXPECT_EQ(l.s.poligono_fascia[static_cast<std::size_t>(169 - k)].x, x_su_campione(l.s, k, 1980));
        EXPECT_EQ(l.s.bordo_esterno_righe[static_cast<std::size_t>(169 - k)], x_su_campione(l.s, k, 6580));
    }
}

TEST(LettoLinea, IlPonteSiRestringeDoveIlSecondoBinarioSiEPiegato) {
    Letto l;
    // The second track ends at 1060 m: it folds onto the first over the 50 m before.
    const double cambio = 1060;
    l.s.posizione_cambio_binari = static_cast<std::int32_t>(cambio);
    l.s.binari_prima_cambio = 2;
    l.s.binari_dopo_cambio = 1;
    l.s.velocita_cambio_binari = 0;
    stazioni::calcola_letto_linea(l.s);
    int prima_del_cambio_ma_piegati = 0;
    for (int k = 0; k < 85; ++k) {
        const double p = l.s.righe_suolo[static_cast<std::size_t>(k)] / 10.0 + l.s.posizione_treno;
        const double u = p - cambio + 50;
        const double f = u < 0 ? 0 : u <= 49 ? std::pow(u / 50, 2 - 2 * u / 50) : 1;
        // One track is in force at the sample once its fold factor passes 0.1.
        const bool uno = f > 0.1;
        if (uno && p < cambio) ++prima_del_cambio_ma_piegati;
        EXPECT_EQ(l.s.bordo_esterno_righe[static_cast<std::size_t>(169 - k)], x_su_campione(l.s, k, uno ? 6580 : 10180))
            << "sample " << k << " at " << p << " m, fold " << f;
        EXPECT_EQ(l.s.bordo_esterno_righe[static_cast<std::size_t>(k)], x_su_campione(l.s, k, -5530)) << k;
    }
    EXPECT_GT(prima_del_cambio_ma_piegati, 0) << "the case lies on the ramp before the change";
}

TEST(LettoLinea, UnCampioneLontanoFuoriVistaEsceDalLato) {
    auto m = prova::percorso_dritto(20000);
    prova::curva_sinistra(*m, 1100, 2500, 300);
    StatoAnteprima s = prova::stato_su(*m, 1000.5);
    aggiorna_dati_stazione_corrente(s);
    stazioni::calcola_letto_linea(s);
    // 981 m ahead the track lies far off to the left: the bands run off the left edge.
    EXPECT_EQ(s.poligono_fascia[0].x, static_cast<int>(arrotonda(-100 + 4.45 / 9814 * -1930)));
    EXPECT_LT(s.poligono_fascia[169].x, 0);
}

TEST(LettoLinea, OrdineDelDisegnoEColoriDelleChiavi) {
    prova_binario::CartellaColoriDistinti colori;
    Vista v(prova::percorso_dritto(), colori.percorso());
    v.disegna(1000);
    const QImage& f = v.fotogramma();
    const StatoAnteprima& s = v.s();
    // Row 374 is sample 82, 10.6 m ahead.
    ASSERT_EQ(s.righe_suolo[85 + 82], 374);
    auto x = [&](double mm) { return x_su_campione(s, 82, mm); };
    EXPECT_EQ(f.pixel(x(-2500), 374) & 0xFFFFFF, 0x008000u) << "ground";
    EXPECT_EQ(f.pixel(x(-1700), 374) & 0xFFFFFF, colori.rgb(QStringLiteral("massicciata"))) << "ballast";
    EXPECT_EQ(f.pixel(x(-840), 374) & 0xFFFFFF, colori.rgb(QStringLiteral("rotaie"))) << "rail";
    EXPECT_EQ(f.pixel(x(-780), 374) & 0xFFFFFF, colori.rgb(QStringLiteral("rotaie parte superiore"))) << "rail top";
    EXPECT_EQ(f.pixel(x(4800), 374) & 0xFFFFFF, colori.rgb(QStringLiteral("massicciata"))) << "between the rails";
    // 200 m ahead (sample 7) the rail top of the second track is a single pixel.
    const int k = 7;
    EXPECT_EQ(f.pixel(x_su_campione(s, k, 5240), s.righe_suolo[85 + k]) & 0xFFFFFF,
              static_cast<unsigned>(pixel_da_colore(s.colore_rotaie_lontane) & 0xFFFFFF));
}

TEST(LettoLinea, UnaSchermataDellaLineaAperta) {
    auto m = prova::percorso_dritto(20000);
    prova::curva_sinistra(*m, 1150, 3000, 900);
    Vista v(std::move(m));
    v.disegna(1000);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("linea_aperta_curva"));
    // Ballast, sleepers and rails are drawn, in that order, before the masts.
    const QStringList nomi = v.registro->nomi();
    EXPECT_GT(nomi.count(QStringLiteral("PolyPolyline")), 6);
    EXPECT_GT(nomi.count(QStringLiteral("Polyline")), 8);
}

}  // namespace

namespace {

TEST(LettoLinea, UnaSchermataAlCambioDelNumeroDiBinari) {
    auto m = prova::percorso_dritto(20000);
    // From 1200 m on one track: the second track folds onto the first over the ramp.
    prova_binario::metti(*m, 24, 120, 1, 0);
    Vista v(std::move(m));
    v.disegna(1110);
    v.disegna(1110);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("cambio_binari"));
    // Near the observer two tracks, far beyond the change one: the far ballast ends at 1980 mm.
    const StatoAnteprima& s = v.s();
    EXPECT_EQ(s.poligono_fascia[169 - 84].x, x_su_campione(s, 84, 6580));
    EXPECT_EQ(s.poligono_fascia[169 - 3].x, x_su_campione(s, 3, 1980));
}

}  // namespace
