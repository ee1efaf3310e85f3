// The tunnel seen from inside: exit arch, section bands, floor band and rail tops, and a screenshot inside a tunnel.
#include "../track/banco_prova.h"
#include "preview/engine/geometria/fette.h"
#include "preview/scenery/gallerie.h"
#include "preview/scenery/montagne.h"
#include "preview/scenery/stato_paesaggio.h"
#include "vista_paesaggio.h"

#include <gtest/gtest.h>

using namespace preview;
using namespace preview::paesaggio;
using prova_paesaggio::galleria;

namespace {

// The observer inside a tunnel from 500 to 1500 m.
struct BancoDentro : prova_paesaggio::BancoGalleria {
    explicit BancoDentro(double posizione = 1000.5) : BancoGalleria(posizione, 500, 1500, 2) {}
    void sezione(std::int32_t metro) {
        entra_fetta(s, metro);
        galleria_prospettiva(s);
    }
};

}  // namespace

TEST(Gallerie, PuntiDelleRotaieVersoLUscita) {
    struct Caso {
        std::int32_t alto;
        int punti;
    } casi[] = {{379, 1}, {377, 2}, {300, 33}, {250, 56}, {192, 64}, {0, 64}, {-500, 64}};
    for (const auto& c : casi) EXPECT_EQ(punti_rotaie_uscita(c.alto), c.punti) << c.alto;
}

TEST(Gallerie, LaPrimaSezioneDiUnaGalleriaSenzaUscitaInVista) {
    BancoDentro b;
    b.sezione(1300);  // the cell before is in the tunnel, the observer inside
    EXPECT_EQ(b.s.stato_galleria_prospettiva, 1) << "the first arch is drawn alone";
    const auto n = b.poligoni();
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n.front(), 18) << "the first arch as one polygon of 18 points";
    EXPECT_EQ(b.chiamate("Rectangle").size(), 1u) << "the floor band once";
    b.r.azzera();
    b.sezione(1250);
    const auto m = b.poligoni();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], 36) << "then the band between the two latest arches";
}

TEST(Gallerie, LUscitaVicinaNonHaArco) {
    BancoDentro b(1490.5);
    b.sezione(1500);  // 9.5 m ahead, past the last marked cell
    EXPECT_TRUE(b.r.chiamate().empty());
    EXPECT_EQ(b.s.paesaggio.prendi().galleria_da_disegnare, 0);
}

TEST(Gallerie, LUscitaApertaELaSezioneSpostataACinqueMetri) {
    BancoDentro b(1420.5);
    b.sezione(1500);  // exit 79.5 m ahead
    EXPECT_EQ(b.s.stato_galleria_prospettiva, 1);
    // The section 65 m before the exit would lie 14.5 m ahead: kept; at 1434 it moves.
    BancoDentro vicino(1434.5);
    vicino.sezione(1500);
    proietta_punto_binario(vicino.s, 1440, 0, 2.88, 1);
    EXPECT_DOUBLE_EQ(vicino.s.paesaggio.prendi().arco_y, vicino.s.punto_schermo_y) << "5 m ahead, rounded";
}

TEST(Gallerie, LaFasciaDelPavimentoChiamaLeRotaieDeiBiviSoloDentroLaGalleria) {
    struct Caso {
        double posizione;
        int chiamate;
    } casi[] = {{1000.5, 1}, {1800.5, 0}};
    for (const auto& c : casi) {
        BancoDentro b(c.posizione);
        int n = 0;
        b.s.pezzi_letto.bivio_galleria_rotaie = [&](StatoAnteprima&) { ++n; };
        entra_fetta(b.s, 1300);
        galleria_sezione(b.s, 1250);
        galleria_mtr(b.s);
        EXPECT_EQ(n, c.chiamate) << c.posizione;
    }
}

TEST(Gallerie, Schermata) {
    auto m = prova::percorso_dritto(20000);
    galleria(*m, 800, 1400, 1);
    prova_paesaggio::VistaPaesaggio v(std::move(m));
    v.disegna(1000.5);
    v.disegna(1000.5);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("paesaggio_dentro_galleria"));
    // Inside the bore the frame is dark around the open exit.
    const QRgb bordo = v.fotogramma().pixel(5, 60);
    EXPECT_LT(qRed(bordo) + qGreen(bordo) + qBlue(bordo), 3 * 60);
}

TEST(Gallerie, LUltimaMontagnaDelleTabelleNonFaLeggereOltre) {
    // 200 short tunnels; the observer past the end of the last one, in a later tunnel
    // the tables no longer hold: the bore reads no mountain past entry 200.
    prova_binario::BancoRegistrato b(31000.5);
    auto m = prova::percorso_dritto(40000);
    b.m = std::move(m);
    b.s.modello = b.m.get();
    for (int k = 0; k < 201; ++k) galleria(*b.m, 1000 + 150 * k, 1050 + 150 * k, 2);
    galleria(*b.m, 30900, 31500, 2);
    aggiorna_dati_stazione_corrente(b.s);
    memorizza_posizione_montagne(b.s);
    StatoPaesaggio& t = b.s.paesaggio.prendi();
    ASSERT_EQ(t.numero_montagne, montagne_massime);
    t.indice_montagna_vicina = montagne_massime;
    entra_fetta(b.s, 31300);
    b.r.azzera();
    galleria_sezione(b.s, 31200);
    galleria_mtr(b.s);
    EXPECT_FALSE(b.r.chiamate().empty());
}
