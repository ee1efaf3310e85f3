// Orientation boards of a long station and the wires of its outer tracks: which boards and wires each section draws, and the board's fields.
#include "../track/banco_prova.h"
#include "preview/engine/geometria/fette.h"
#include "preview/scenery/fili_stazione.h"
#include "preview/scenery/tabelle_orientamento.h"

#include <gtest/gtest.h>

using namespace preview;
using namespace preview::paesaggio;

namespace {

// Station 1 from 1000 to 2000 m, its position 1500, boards on; the observer at a metre.
struct BancoStazioneLunga : prova_binario::BancoRegistrato {
    explicit BancoStazioneLunga(double posizione, int codice = 1) : BancoRegistrato(posizione) {
        auto& st = m->dati_scenario.elenco_stazioni[1];
        st.tipo_stazione = static_cast<std::uint8_t>(codice);
        st.inizio_stazione = 1000;
        st.fine_stazione = 2000;
        st.posizione_stazione = 1500;
        st.tabelle = 1;
        s.stazione_corrente = 1;
        aggiorna_dati_stazione_corrente(s);
    }
    // The texts of the fields drawn, board by board (one board per section here).
    QStringList numeri() const {
        QStringList n;
        for (const auto& c : r.chiamate())
            if (c.nome == u"DrawText") n << c.testo;
        return n;
    }
    void sezione(std::int32_t metro) {
        entra_fetta(s, metro);
        r.azzera();
    }
};

}  // namespace

TEST(TabelleOrientamento, QualiTabelleConOgniSezione) {
    struct Caso {
        double osservatore;
        std::int32_t sezione;
        int tabelle;  // boards drawn (each draws its post first)
        const char* regola;
    } casi[] = {
        {1000, 1550, 1, "board 1 (at 1530) with the section just beyond it"},
        {1000, 1650, 1, "board 2 (at 1620)"},
        {1000, 1700, 2, "boards 3 and 4 (at 1657 and 1695) with the same section"},
        {1000, 1750, 1, "board 5 (at 1732)"},
        {1000, 1600, 0, "no board between 1550 and 1600"},
        {1526, 1550, 0, "board 1 at 24 m from the observer's metre: gone"},
        {1525, 1550, 1, "at 25 m still drawn"},
    };
    for (const auto& c : casi) {
        BancoStazioneLunga b(c.osservatore);
        b.sezione(c.sezione);
        disegna_tabelle_orientamento_stazione(b.s, {});
        // Each board: a post and four fields.
        EXPECT_EQ(static_cast<int>(b.chiamate("Rectangle").size()), 5 * c.tabelle) << c.regola;
    }
    BancoStazioneLunga senza(1000);
    senza.m->dati_scenario.elenco_stazioni[1].tabelle = 0;
    senza.sezione(1550);
    disegna_tabelle_orientamento_stazione(senza.s, {});
    EXPECT_TRUE(senza.r.chiamate().empty()) << "a station without boards";
}

TEST(TabelleOrientamento, CampiDiOgniTipo) {
    struct Caso {
        int tipo;
        const char* numeri;
        std::array<char, 4> campi;  // y yellow, r red, w white
    } casi[] = {
        {1, "9 12 15 18", {'y', 'w', 'w', 'w'}},
        {2, "9 12 15 18", {'r', 'y', 'w', 'w'}},
        {3, "12 15 18", {'w', 'r', 'y', 'w'}},
        {4, "15 18", {'w', 'w', 'r', 'y'}},
        {5, "18", {'w', 'w', 'w', 'r'}},
    };
    for (const auto& c : casi) {
        BancoStazioneLunga b(1000);
        auto& k = b.s.colori;
        k.colore_stazione_tabella_orientamento_giallo.esterno.colore_attuale = 0x00ffff;
        k.colore_stazione_tabella_orientamento_rosso.esterno.colore_attuale = 0x0000ff;
        k.colore_stazione_tabella_orientamento_bianco.esterno.colore_attuale = 0xffffff;
        b.sezione(1100);
        disegna_tabella_orientamento(b.s, c.tipo, 1080, {});
        EXPECT_EQ(b.numeri().join(u' '), QString::fromLatin1(c.numeri)) << c.tipo;
        std::vector<char> fondi;
        for (const auto& x : b.r.chiamate())
            if (x.nome == u"riempimento") {
                // Faded with the distance: told apart by their hue.
                const double rosso = x.numeri[0] & 0xff, verde = (x.numeri[0] >> 8) & 0xff, blu = (x.numeri[0] >> 16) & 0xff;
                if (rosso == 0) continue;  // the post
                fondi.push_back(blu > rosso / 2 ? 'w' : verde > rosso / 2 ? 'y' : 'r');
            }
        ASSERT_EQ(fondi.size(), 4u) << c.tipo;
        EXPECT_EQ((std::array<char, 4>{fondi[0], fondi[1], fondi[2], fondi[3]}), c.campi) << c.tipo;
    }
}

TEST(TabelleOrientamento, UnaTabellaLontanaNonHaBordi) {
    BancoStazioneLunga b(1000);
    b.s.colori.colore_stazione_tabella_orientamento_nero.esterno.colore_attuale = 0x010101;
    b.sezione(1900);
    disegna_tabella_orientamento(b.s, 1, 1880, {});
    const auto caratteri = b.chiamate("carattere");
    ASSERT_EQ(caratteri.size(), 1u);
    EXPECT_EQ(caratteri[0].numeri[0], 100) << "never below 1 point";
    for (const auto& x : b.r.chiamate()) {
        if (x.nome == u"penna") {
            EXPECT_NE(x.numeri[0], 0x010101) << "no black border on a small board";
        }
    }
}

namespace {

// Layout sections of a long station: the masts stand, every wire point distinct.
struct BancoFili : BancoStazioneLunga {
    explicit BancoFili(double posizione, int codice = 1) : BancoStazioneLunga(posizione, codice) {
        s.tipo_palo = 1;
        s.linea_aerea.punti_filo[8].x = 10000;  // a new frame
    }
    int sezione_fili(std::int32_t metro) {
        sezione(metro);
        s.linea_aerea.punti_filo[13] = {metro / 10 + 2, 150};
        fili567(s, {{metro / 10, 100}, {metro / 10 + 1, 120}});
        int segmenti = 0;
        for (const auto& c : r.chiamate()) {
            if (c.nome == u"Polyline") segmenti += 1;
            if (c.nome == u"PolyPolyline") segmenti += static_cast<int>(c.numeri.size() / 5);  // counts of 2, then points
        }
        return segmenti;
    }
};

}  // namespace

TEST(Fili567, SegmentiPerSezione) {
    BancoFili b(1000);
    EXPECT_EQ(b.sezione_fili(1500), 0) << "the first section only keeps its points";
    EXPECT_EQ(b.s.linea_aerea.punti_filo[8], (PuntoGdi{150, 100}));
    EXPECT_EQ(b.sezione_fili(1450), 3) << "inside: the three wires";
    b.s.tipo_palo = 0;
    EXPECT_EQ(b.sezione_fili(1400), 0) << "no masts: nothing drawn or kept";
    EXPECT_EQ(b.s.linea_aerea.punti_filo[8], (PuntoGdi{145, 100}));
    b.s.tipo_palo = 1;
    EXPECT_EQ(b.sezione_fili(1350), 3);
    EXPECT_EQ(b.sezione_fili(1100), 3) << "100 m past the start: three, then not near enough for more";
    EXPECT_EQ(b.sezione_fili(1050), 2) << "50 m past the start: tracks 5 and 6";
    EXPECT_EQ(b.sezione_fili(1000), 1) << "at the start: track 5";
}

TEST(Fili567, VersoIPuntiFissiVicinoAllInizio) {
    for (int percorso : {0, 1}) {
        BancoFili b(1050);
        b.m->dati_scenario.elenco_stazioni[1].percorso_in_stazione = static_cast<std::uint8_t>(percorso);
        b.sezione_fili(1150);
        EXPECT_EQ(b.sezione_fili(1100), 5) << "three, then tracks 5 and 6 again toward fixed points";
        EXPECT_EQ(b.s.linea_aerea.punti_filo[8].y, 100) << "kept for the next section";
        const auto fili = b.chiamate("PolyPolyline");
        ASSERT_EQ(fili.size(), 2u);
        // Counts 2, 2 then the points: 8 = (700, 113 or 133).
        EXPECT_EQ(fili[1].numeri[2], 700);
        EXPECT_EQ(fili[1].numeri[3], percorso == 0 ? 113 : 133);
    }
}

TEST(Fili567, InUnaStazioneDiTestaNienteACentoMetriDallaFine) {
    for (int codice : {1, 5}) {
        BancoFili b(1000, codice);
        b.sezione_fili(1950);
        EXPECT_EQ(b.sezione_fili(1900), codice == 5 ? 0 : 2) << codice;
    }
}
