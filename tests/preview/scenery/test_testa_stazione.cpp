// The head of a terminus: the platform end with its kept frames, the head building, the buffer stops and when they show, and a screenshot.
#include "../track/banco_prova.h"
#include "preview/engine/geometria/fette.h"
#include "preview/scenery/stato_paesaggio.h"
#include "preview/scenery/testa_stazione.h"
#include "vista_paesaggio.h"

#include <gtest/gtest.h>

using namespace preview;
using namespace preview::paesaggio;

namespace {

// A terminus (layout code 5) whose end lies at 3150 m; the head's section is 3000.
struct BancoTesta : prova_binario::BancoRegistrato {
    explicit BancoTesta(double posizione, int percorso = 0) : BancoRegistrato(posizione) {
        auto& st = m->dati_scenario.elenco_stazioni[1];
        st.tipo_stazione = 5;
        st.inizio_stazione = 2000;
        st.posizione_stazione = 3000;
        st.fine_stazione = 3150;
        st.percorso_in_stazione = static_cast<std::uint8_t>(percorso);
        s.stazione_corrente = 1;
        s.tipo_palo = 1;
        aggiorna_dati_stazione_corrente(s);
    }
    // The caller's frame and back wall, then the head of seven or two tracks.
    void testa(bool sette, bool preparata = true) {
        if (preparata) {
            if (sette)
                testa_stazione_fine_marciapiede(s, {});
            else
                testa_stazione_fine_marciapiede_2binari(s, {});
        }
        entra_fetta(s, 3000);
        s.punto_schermo_x = 300;
        s.punto_schermo_y = 150;
        s.larghezza_proiettata = 4;
        s.altezza_proiettata = 4;
        s.rettangolo_figura = {250, 170, 400, 190};
        r.azzera();
        if (sette)
            testa_stazione(s, {PuntoGdi{0, 300}, PuntoGdi{100, 260}});
        else
            testa_stazione_2binari(s);
    }
    QString disegni_in_ordine() const { return disegni().join(u' '); }
};

// A long straight route with the terminus of layout 5 from 2000 m to its end at 3150 m.
std::unique_ptr<scenario::ModelloPercorso> capolinea() {
    auto m = prova::percorso_dritto(20000);
    prova_binario::stazione_di_prova(*m, 5, 2000, 3150, 3000);
    return m;
}

}  // namespace

TEST(TestaStazione, FineMarciapiedeTieneLeCorniciDeiTronchini) {
    for (int percorso : {0, 1}) {
        BancoTesta b(2800, percorso);
        EXPECT_DOUBLE_EQ(testa_stazione_fine_marciapiede(b.s, {120, 2400}), percorso == 0 ? 120 : 2400);
        EXPECT_EQ(b.disegni(), QStringList({QStringLiteral("Rectangle"), QStringLiteral("Rectangle")}));
        const StatoPaesaggio& t = b.s.paesaggio.prendi();
        EXPECT_EQ(t.testa_preparata, -1);
        const double sb = percorso == 0 ? 120 : 2400;
        proietta_punto_binario(b.s, 3150 - 157, sb / 1000 + 1.5, 7.0, -1);
        EXPECT_DOUBLE_EQ(t.riferimento_testa_vicino.larghezza, b.s.larghezza_proiettata) << "157 m before the end";
        EXPECT_DOUBLE_EQ(t.riferimento_testa_vicino.y, b.s.punto_schermo_y);
        proietta_punto_binario(b.s, 3150 - 159, sb / 1000 + 1.5, 7.0, -1);
        EXPECT_DOUBLE_EQ(t.riferimento_testa_lontano.larghezza, b.s.larghezza_proiettata) << "159 m before the end";
    }
    BancoTesta due(2800);
    testa_stazione_fine_marciapiede_2binari(due.s, {});
    EXPECT_EQ(due.disegni(), QStringList({QStringLiteral("Polygon"), QStringLiteral("Rectangle")}));
}

TEST(TestaStazione, EdificioETronchini) {
    BancoTesta b(2800);
    b.testa(true);
    EXPECT_EQ(b.disegni_in_ordine(),
              QStringLiteral("Rectangle Polygon Polygon PolyPolygon Polygon") + QStringLiteral(" Ellipse").repeated(7) +
                  QStringLiteral(" PolyPolyline PolyPolygon") + QStringLiteral(" Ellipse").repeated(14));
    const auto portale = b.chiamate("Polygon").at(2).numeri;
    ASSERT_EQ(portale.size(), 72u);
    EXPECT_EQ(portale[12], 484) << "the first wire tab from 46.09 m";
    EXPECT_EQ(portale[13], 157);
    EXPECT_EQ(portale[15], 160) << "0.8 m deep under the catenary";
    EXPECT_EQ(b.chiamate("PolyPolyline").at(0).numeri.size(), 7u + 7 * 4 * 2) << "seven door outlines";
    EXPECT_EQ(b.chiamate("PolyPolygon").at(1).numeri.size(), 21u + 7 * 16 * 2) << "seven buffer stops";
}

TEST(TestaStazione, SenzaCatenariaNienteLinguetteNeIsolatori) {
    BancoTesta b(2800);
    b.s.tipo_palo = 0;
    b.testa(true);
    const auto portale = b.chiamate("Polygon").at(2).numeri;
    EXPECT_EQ(portale[15], portale[13]) << "a tab of no height";
    EXPECT_EQ(b.chiamate("Ellipse").size(), 14u) << "only the buffers";
}

TEST(TestaStazione, QuandoSiVedonoITronchini) {
    struct Caso {
        double osservatore;
        bool preparata;
        bool tronchini;
        const char* regola;
    } casi[] = {
        {2475, true, false, "525 m ahead: no buffer stops"},
        {2476, true, true, "524 m"},
        {2986, true, false, "14 m: none"},
        {2985, true, true, "15 m"},
        {2800, false, false, "the head was not prepared in this frame"},
    };
    for (const auto& c : casi) {
        BancoTesta b(c.osservatore);
        b.testa(true, c.preparata);
        EXPECT_EQ(b.chiamate("PolyPolygon").size(), c.tronchini ? 2u : 1u) << c.regola;
    }
}

TEST(TestaStazione, InNebbiaLaTestaSpostaLaBanda) {
    struct Caso {
        double osservatore;
        double visibilita;
        double valore, vicina;
        const char* regola;
    } casi[] = {
        {2700, 100, 190, 0, "300 m away: the band is asked down to row 190"},
        {2900, 100, 0, 254, "100 m away: to the near row"},
        {2300, 100, 0, 0, "700 m away: nothing yet"},
        {2700, 0, 0, 0, "without fog the band is left alone"},
    };
    for (const auto& c : casi) {
        BancoTesta b(c.osservatore);
        b.s.meteo.visibilita_nebbia = c.visibilita;
        b.testa(true);
        EXPECT_NEAR(b.s.meteo.nebbia_valore, c.valore, 1e-3) << c.regola;
        EXPECT_NEAR(b.s.meteo.nebbia_vicina, c.vicina, 1e-3) << c.regola;
    }
    // Also on a frame without buffer stops (the head was not prepared) and with two tracks.
    BancoTesta b(2700);
    b.s.meteo.visibilita_nebbia = 100;
    b.testa(false, false);
    EXPECT_NEAR(b.s.meteo.nebbia_valore, 190, 1e-3);
}

TEST(TestaStazione, NellAnteprimaLaNebbiaScendeVersoLaTesta) {
    // A terminus ending at 3150 m (head section 3000) in the 100 m fog of a fog object at 1000 m.
    struct Caso {
        double osservatore;
        std::int32_t riga;
        const char* regola;
    } casi[] = {
        {2750.5, 240, "250 m from the head: the band comes down to row 240"},
        {2900.5, 254, "100 m: to the near row 0.17 d + 237"},
        {2100.5, 212, "900 m: the fog's own band"},
    };
    for (const auto& c : casi) {
        auto m = capolinea();
        prova_binario::metti(*m, 20, 80, 100, 0, 200, 200, 200);
        prova_paesaggio::VistaPaesaggio v(std::move(m));
        v.disegna(c.osservatore);
        // The head drawn late in a frame moves the band of the next.
        v.disegna(c.osservatore);
        EXPECT_EQ(v.s().meteo.riga_nebbia, c.riga) << c.regola;
        if (c.riga == 240) prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("paesaggio_testa_in_nebbia"));
    }
}

TEST(TestaStazione, SulPrimoBinarioITronchiniSiSpostano) {
    BancoTesta dritto(2970, 0), deviato(2970, 1);
    dritto.testa(true);
    deviato.testa(true);
    const auto a = dritto.chiamate("PolyPolygon").at(1).numeri, b = deviato.chiamate("PolyPolygon").at(1).numeri;
    const double w = dritto.s.paesaggio.prendi().riferimento_testa_lontano.larghezza;
    // Point Q0 of track 0 follows the 21 counts; of track 4, 4 × 16 points further.
    EXPECT_NEAR(b[21] - a[21], -0.28 * w, 1) << "tracks 0 and 1 move 0.28 m left";
    EXPECT_NEAR(b[21 + 2 * 64] - a[21 + 2 * 64], (0.01 * 20 - 0.008 * 30) * w, 1) << "tracks 2-6 by the distance";
}

TEST(TestaStazione, DueBinari) {
    BancoTesta b(2800);
    b.testa(false);
    EXPECT_EQ(b.disegni_in_ordine(), QStringLiteral("Rectangle Polygon Polygon PolyPolygon Polygon Ellipse Ellipse "
                                                    "PolyPolyline PolyPolyline PolyPolygon Ellipse Ellipse Ellipse Ellipse"));
    EXPECT_EQ(b.chiamate("PolyPolygon").at(1).numeri.size(), 6u + 2 * 16 * 2);
}

TEST(TestaStazione, Schermata) {
    auto m = capolinea();
    prova_paesaggio::VistaPaesaggio v(std::move(m));
    v.disegna(2940.5);
    v.disegna(2940.5);
    StatoAnteprima& s = v.s();
    s.tipo_palo = 1;
    testa_stazione_fine_marciapiede(s, {});
    // The caller's frame: the station end at 7 m, its back wall from the section 100 m before the end.
    proietta_punto_binario(s, 3050, 1.5, 7.0, -1);
    const double w = s.larghezza_proiettata, h = s.altezza_proiettata;
    const double x = s.punto_schermo_x - 6 * w, y = s.punto_schermo_y;
    s.rettangolo_figura = {static_cast<std::int32_t>(x - 15.8 * w), static_cast<std::int32_t>(y + 2.8 * h),
                           static_cast<std::int32_t>(x + 50 * w), static_cast<std::int32_t>(y + 7 * h)};
    entra_fetta(s, 3000);
    proietta_punto_binario(s, 3000, 1.5, 7.0, -1);
    s.punto_schermo_x -= 6 * s.larghezza_proiettata;
    testa_stazione(s, {PuntoGdi{0, 378}, PuntoGdi{10, 378}});
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("paesaggio_testa_stazione"));
}
