// Tests of the catenary mast parts and of the wire spans at a track-count change, through the recording drawing layer.
#include "../banco_prova.h"

#include "preview/track/binario/paloni_parti.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

struct BancoPaloniParti : prova_binario::BancoRegistrato {
    BancoPaloniParti() : BancoRegistrato(900.5) {
        s.tipo_palo = 1;
        s.metro_in_esame = 1200;
        s.distanza_in_esame = 300;
    }
    // The points of the last call of a kind (pairs after the counts for the poly calls).
    std::size_t punti(const char* nome) const {
        for (auto i = r.chiamate().rbegin(); i != r.chiamate().rend(); ++i)
            if (i->nome == QLatin1String(nome)) return i->numeri.size() / 2;
        return 0;
    }
};

TEST(PaloniParti, TrattoAPaloneUnicoDelBivio) {
    BancoPaloniParti b;
    auto& bivio = b.m->bivi_calcolati[2];
    bivio.posizione = 1000;
    bivio.indice_palone_unico = 120;
    for (const auto& [p, atteso] : {std::pair{1002, false}, {1003, true}, {1119, true}, {1120, false}}) {
        EXPECT_EQ(binario::bivio_no_palone(b.s, p, 2), atteso) << p;
        EXPECT_EQ(binario::bivio_no_paloneb(b.s, p), atteso) << p;
    }
    bivio.calcio = 1;
    EXPECT_TRUE(binario::bivio_no_palone(b.s, 997, 2));
    EXPECT_FALSE(binario::bivio_no_palone(b.s, 880, 2));
    // While the junction's own masts are drawn nothing is suppressed.
    b.s.disegno_paloni_bivio = 1;
    EXPECT_FALSE(binario::bivio_no_paloneb(b.s, 997));
}

TEST(PaloniParti, IsolatoreAltoPerScala) {
    struct Caso {
        double scala;
        QStringList chiamate;
        int linee;
    };
    const QString R = QStringLiteral("Rectangle"), P = QStringLiteral("PolyPolyline");
    for (const Caso& c : {Caso{6.4, {}, 0}, Caso{17.9, {R, R}, 0}, Caso{18, {R, P}, 6}, Caso{22, {R, P}, 6},
                          Caso{22.1, {R, P}, 9}}) {
        BancoPaloniParti b;
        binario::palone1_isolatore_alto(b.s, 300, 100, c.scala);
        EXPECT_EQ(b.disegni(), c.chiamate) << c.scala;
        if (c.linee > 0) {
            EXPECT_EQ(b.r.chiamate().back().numeri.size(), static_cast<std::size_t>(c.linee * 5)) << c.scala;
        }
    }
}

TEST(PaloniParti, BraccioDiPoligonazioneELineaInclinata) {
    for (const auto& [scala, punti] : {std::pair{8.0, 2u}, {33.0, 8u}, {33.1, 10u}}) {
        BancoPaloniParti b;
        binario::palone1_poligolazione(b.s, 300, 100, scala, 1);
        // The arm is the first Polyline.
        for (const auto& c : b.r.chiamate())
            if (c.nome == QLatin1String("Polyline")) {
                EXPECT_EQ(c.numeri.size() / 2, punti) << scala;
                break;
            }
        EXPECT_EQ(b.r.nomi().count(QStringLiteral("Ellipse")), 1);
    }
    for (const auto& [dx, volte] : {std::pair{29.0, 1}, {69.0, 2}, {70.0, 3}}) {
        BancoPaloniParti b;
        binario::palone1_linea_inclinata(b.s, 300, 100, dx, 10);
        EXPECT_EQ(b.r.nomi().count(QStringLiteral("Polyline")), volte) << dx;
    }
    // Not a first-type mast: nothing.
    BancoPaloniParti b;
    b.s.tipo_palo = 2;
    binario::palone1_linea_inclinata(b.s, 300, 100, 80, 10);
    binario::palone1_poligolazione(b.s, 300, 100, 20, 1);
    EXPECT_TRUE(b.r.chiamate().empty());
}

TEST(PaloniParti, PaloniLontani) {
    BancoPaloniParti b;
    binario::palone1_palone_lontano(b.s, 300, 150, 20, 1, 320, 100, 3, -3);
    EXPECT_EQ(b.r.nomi().back(), QStringLiteral("Polyline"));
    // The right side's pair is kept and drawn with the left one's on double track.
    b.s.binari_per_fusione = 2;
    binario::palone1_palone_lontanoa(b.s, 300, 150, 20, 1, 320, 150, 1, 40);
    binario::palone1_palone_lontanob(b.s, 200, 150, 20, 1, 200, 150, 1, 40);
    EXPECT_EQ(b.r.chiamate().back().numeri.size(), 4u * 5);
    // A kept point at row 200 or lower: only the left pair.
    binario::palone1_palone_lontanoa(b.s, 300, 150, 20, 1, 320, 160, 1, 42);
    binario::palone1_palone_lontanob(b.s, 200, 150, 20, 1, 200, 150, 1, 40);
    EXPECT_EQ(b.r.chiamate().back().numeri.size(), 2u * 5);
}

TEST(PaloniParti, PaloneDiTransizioneSoloAMetaRampa) {
    BancoPaloniParti b;
    b.s.fattore_fusione = 0.29;
    b.s.linea_aerea.punti_filo[3] = {1, 2};
    binario::binari_paloni(b.s, 1200);
    EXPECT_EQ(b.s.linea_aerea.punti_filo[3], (PuntoGdi{1, 2}));
    EXPECT_TRUE(b.r.chiamate().empty());
    b.s.fattore_fusione = 0.5;
    b.s.distanza_in_esame_intera = 300;
    binario::binari_paloni(b.s, 1200);
    EXPECT_NE(b.s.linea_aerea.punti_filo[3], (PuntoGdi{1, 2}));
    EXPECT_FALSE(b.r.chiamate().empty());
}

TEST(LineaAereaBinari, CampateIntornoAlCambio) {
    BancoPaloniParti b;
    b.s.binari_al_metro = 2;
    b.s.velocita_cambio_binari = 0;
    b.s.posizione_cambio_binari = 2000;
    b.s.linea_aerea.punti_filo[0] = {10, 10};
    b.s.linea_aerea.punti_filo[2] = {20, 20};
    b.s.linea_aerea.punti_filo[3] = {30, 30};
    auto campata = [&](double p) {
        b.r.azzera();
        b.s.posizione_treno = p;
        aggiorna_dati_stazione_corrente(b.s);
        binario::binari_linea_aerea(b.s, 1950);
        return b.r.nomi().count(QStringLiteral("Polyline"));
    };
    EXPECT_EQ(campata(1990), 0);  // the limit V − 10 > P is strict
    EXPECT_EQ(campata(1989), 1);
    EXPECT_EQ(b.s.linea_aerea.punti_filo[2], (PuntoGdi{10, 10}));  // from point 0
    b.s.linea_aerea.punti_filo[3] = {30, 30};
    campata(1944);
    EXPECT_EQ(b.s.linea_aerea.punti_filo[3], (PuntoGdi{30, 30}));  // not yet within the recompute limit
    campata(1945);
    EXPECT_NE(b.s.linea_aerea.punti_filo[3], (PuntoGdi{30, 30}));
    // One track at the slice: nothing.
    b.s.binari_al_metro = 1;
    EXPECT_EQ(campata(1900), 0);
}

}  // namespace
