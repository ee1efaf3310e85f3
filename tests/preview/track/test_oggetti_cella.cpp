// Tests of the lineside object dispatcher: which kinds draw, on which side, between which distances, and what the storing kinds keep.
#include "../scena/scena_prova.h"

#include "preview/track/oggetti_cella.h"

#include <gtest/gtest.h>

#include <vector>

using namespace preview;
using binario::ChiamataOggetto;
using binario::Disegno;
using prova_scena::metti;

namespace {

struct Fatta {
    Disegno disegno;
    int posto, lato;
    double posizione;
    friend bool operator==(const Fatta&, const Fatta&) = default;
};

// A cell of a straight route with every drawer noting its calls.
struct BancoCella {
    std::unique_ptr<scenario::ModelloPercorso> m = prova_scena::percorso_dritto();
    prova_scena::Scena z{*m, 1000};
    binario::StatoTraccia t;
    binario::DisegnatoriOggetti d;
    std::vector<Fatta> fatte;
    BancoCella() {
        for (int i = 0; i < static_cast<int>(Disegno::numero); ++i) {
            const auto disegno = static_cast<Disegno>(i);
            d[disegno] = [this, disegno](StatoAnteprima&, const ChiamataOggetto& c) {
                fatte.push_back({disegno, c.posto, c.lato, c.posizione});
            };
        }
    }
    // One object in cell 30 (base 1500 m), the observer at base − distance.
    std::vector<Fatta> disegna(int codice, double distanza, int v1 = 0, int v2 = 0, int v5 = 0) {
        m->celle_percorso[30] = {};
        metti(*m, 30, codice, v1, v2, 0, 0, v5);
        z.a(1500 - distanza);
        fatte.clear();
        binario::disegna_oggetto(z.s, t, d, 30);
        return fatte;
    }
};

TEST(Dispacciatore, LimitiLontaniEViciniPerTipo) {
    struct Caso {
        int codice;
        double distanza;
        int v1, v2, v5;
        std::vector<Fatta> attese;
    };
    using D = Disegno;
    const std::vector<Caso> casi = {
        // End of slow-down: far 300, near 51 and 56 (second side with a right speed).
        {2, 300, 0, 30, 0, {}},
        {2, 299.9, 0, 30, 0, {{D::rallentamento_fine, 0, 0, 0}, {D::rallentamento_fine, 0, 1, 0}}},
        {2, 55, 0, 30, 0, {{D::rallentamento_fine, 0, 0, 0}}},
        {2, 200, 0, 0, 0, {{D::rallentamento_fine, 0, 0, 0}}},
        // Coupling drawn at exactly B − 6 = P; a TIP board there is not.
        {75, 6, 0, 0, 0, {{D::aggancio, 0, 0, 0}}},
        {62, 6, 0, 0, 0, {}},
        {62, 6.1, 0, 0, 0, {{D::cartello_tip, 0, 0, 0}}},
        // Worksite boards by side.
        {60, 100, 0, 1, 0, {{D::cartello_cfs, 0, 1, 0}}},
        {60, 100, 0, 2, 0, {{D::cartello_cfs, 0, 0, 0}, {D::cartello_cfs, 0, 1, 0}}},
        {60, 100, 0, 0, 0, {{D::cartello_cfs, 0, 0, 0}}},
        // Maximum-speed boards: the first side's code in the hundreds.
        {6, 100, 100, 0, 0, {{D::indicatori_vmax, 0, 0, 0}}},
        {6, 100, 50, 0, 0, {{D::indicatori_vmax, 0, 1, 0}}},
        {6, 100, 150, 0, 0, {{D::indicatori_vmax, 0, 0, 0}, {D::indicatori_vmax, 0, 1, 0}}},
        // Slow-down boards of an odd mark never.
        {5, 100, 1, 1, 1, {}},
        {5, 100, 1, 1, 2, {{D::tavole_rallentamento, 0, 0, 0}, {D::tavole_rallentamento, 0, 1, 0}}},
        // A picture 1000 / 500 = 2 m into its cell with a view of 300 m.
        {70, 49.1, 1000, 0, 23, {{D::immagine, 0, 0, 0}}},
        {70, 48.9, 1000, 0, 23, {}},
        {70, 300, 1000, 0, 23, {}},
        // Line signal: far 600, near 45, standing 40 m before the cell base.
        {1, 600, 0, 0, 0, {}},
        {1, 45.5, 0, 0, 0, {{D::segnale, 0, 0, 1460}}},
        {1, 45, 0, 0, 0, {}},
        // Indication boards and junctions have no near limit.
        {14, 1, 0, 0, 0, {{D::cartello_indicatore, 0, 0, 0}}},
        {95, 999, 0, 0, 0, {{D::bivio, 0, 0, 0}}},
        {95, 1000, 0, 0, 0, {}},
        // Dwarf signals: the left one with side 1, first.
        {104, 10, 1, 2, 0, {{D::marmotta_linea, 0, 1, 0}, {D::marmotta_linea, 0, 0, 0}}},
        {104, 10, 0, 0, 0, {}},
        {104, 6, 1, 2, 0, {}},
        // Background noise and unknown kinds draw nothing.
        {47, 10, 0, 0, 0, {}},
        {250, 10, 0, 0, 0, {}},
    };
    BancoCella b;
    for (const Caso& c : casi)
        EXPECT_EQ(b.disegna(c.codice, c.distanza, c.v1, c.v2, c.v5), c.attese)
            << "kind " << c.codice << " at " << c.distanza << " m";
}

TEST(Dispacciatore, LeMarmotteAggiornanoGliAspettiAncheSenzaDisegno) {
    BancoCella b;
    b.z.s.segnali.marmotta_linea_sinistra = b.z.s.segnali.marmotta_linea_destra = 9;
    b.disegna(104, 10, 0, 0);
    EXPECT_EQ(b.z.s.segnali.marmotta_linea_sinistra, 0);
    EXPECT_EQ(b.z.s.segnali.marmotta_linea_destra, 0);
}

TEST(Dispacciatore, CambioNumeroBinari) {
    BancoCella b;
    b.disegna(120, 2000, 1, 0);
    EXPECT_EQ(b.z.s.binari_dopo_cambio, 1);
    EXPECT_EQ(b.z.s.binari_prima_cambio, 2);
    EXPECT_EQ(b.z.s.posizione_cambio_binari, 1500);
    b.disegna(120, 2000, 2, 1);
    EXPECT_EQ(b.z.s.binari_prima_cambio, 1);
}

TEST(Dispacciatore, BancoDiNebbiaPiuVicinoOltre23Metri) {
    BancoCella b;
    b.z.s.nebbia_trovata = 0;
    b.disegna(80, 100, 150, 0, 210);
    EXPECT_EQ(b.z.s.nebbia_trovata, 1);
    EXPECT_EQ(b.z.s.meteo.posizione_banco_nebbia, 1500);
    EXPECT_EQ(b.z.s.meteo.visibilita_banco_nebbia, 150);
    // 23 m or less ahead the slot is ignored; a slot of visibility 0 clears the bank.
    b.disegna(80, 23, 150);
    EXPECT_EQ(b.z.s.meteo.posizione_banco_nebbia, 1500);
    b.disegna(80, 100, 0);
    EXPECT_EQ(b.z.s.meteo.posizione_banco_nebbia, 0);
    // No fog slot met since the frame began: every cell clears it.
    b.z.s.meteo.posizione_banco_nebbia = 1200;
    b.z.s.nebbia_trovata = 0;
    b.disegna(0, 100);
    EXPECT_EQ(b.z.s.meteo.posizione_banco_nebbia, 0);
}

TEST(Dispacciatore, OgniCellaAzzeraSegnaleECavalcavia) {
    BancoCella b;
    b.t.segnale_schermo_y = 200;
    b.z.s.cavalcavia_in_disegno = 1;
    b.z.s.inizio_cavalcavia = 1400;
    b.disegna(0, 100);
    EXPECT_EQ(b.t.segnale_schermo_y, 0);
    EXPECT_EQ(b.z.s.cavalcavia_in_disegno, 0);
    EXPECT_EQ(b.z.s.inizio_cavalcavia, 0);
}

}  // namespace
