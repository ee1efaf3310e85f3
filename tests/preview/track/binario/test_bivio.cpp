// Tests of junctions: the record a start slot traces, continuation slots, the branch's bed drawn over the route's, the masts, and a screenshot.
#include "../colori_prova.h"
#include "../vista_prova.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/track/binario/bivio.h"
#include "preview/track/binario/paloni_parti.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_binario::metti;
using prova_binario::Vista;

namespace {

// A forward junction at S with its four continuation slots.
void bivio(scenario::ModelloPercorso& m, int inizio, int destra, int palone_unico = 20, int calcio = 0) {
    const int c = inizio / 50;
    metti(m, c, 95, palone_unico * 10 + calcio, destra, 1, 0, 0);
    for (int k = 1; k <= 4; ++k) metti(m, calcio == 1 ? c - 5 + k : c + k, 95, 0, 0, 0, calcio == 1 ? 5 + k : 10 + k, 0);
}

TEST(Bivio, LoSlotDiInizioTracciaIlRamoELeContinuazioniLoTrovano) {
    auto m = prova::percorso_dritto();
    bivio(*m, 2050, 1);
    StatoAnteprima s = prova::stato_su(*m, 1500.5);
    aggiorna_dati_stazione_corrente(s);
    binario::StatoTraccia t;
    // A continuation met first finds nothing and creates nothing.
    binario::disegna_bivio(s, t, *m, {43, 0, 0, 0});
    EXPECT_EQ(m->bivi_calcolati.cerca(2050), -1);
    binario::disegna_bivio(s, t, *m, {41, 0, 0, 0});
    const int j = m->bivi_calcolati.cerca(2050);
    ASSERT_GE(j, 0);
    const auto& b = m->bivi_calcolati[j];
    // The 30 km/h turnout curve: 58 steps of 0.007 rad, then straight, to the left.
    const auto& p = b.punti_ramo;
    const double rotta_finale = std::atan2(p[1000].y - p[999].y, p[1000].x - p[999].x);
    EXPECT_NEAR(rotta_finale - std::atan2(1.0, 0.0), 58 * 0.007, 1e-6);
    EXPECT_EQ(b.distanza_palone_unico, 20);
}

TEST(Bivio, IlBinarioDeviatoSiVedeNelLettoEPortaIPaliPropri) {
    prova_binario::CartellaColoriDistinti colori;
    auto m = prova::percorso_dritto(20000);
    bivio(*m, 1100, 0);
    Vista v(std::move(m), colori.percorso());
    v.disegna(1000);
    v.disegna(1000);  // the first frame's objects traced the junction; this one's bed draws it
    ASSERT_GE(v.modello->bivi_calcolati.cerca(1100), 0);
    const QImage& f = v.fotogramma();
    // 163 m ahead (sample 5) the branch lies some 14 m right of the route, beyond its
    // second track: its rails stand where the plain line has ground.
    const int riga = v.s().righe_suolo[85 + 5];
    int rotaia = 0;
    for (int x = 325; x < 380; ++x)
        if ((f.pixel(x, riga) & 0xFFFFFF) == colori.rgb(QStringLiteral("rotaie"))) ++rotaia;
    EXPECT_GT(rotaia, 0);

    auto con_colori_veri = prova::percorso_dritto(20000);
    bivio(*con_colori_veri, 1100, 0);
    Vista vera(std::move(con_colori_veri));
    vera.disegna(1040);
    vera.disegna(1040);
    prova_binario::salva_schermata(vera.fotogramma(), QStringLiteral("bivio"));
}

TEST(Bivio, PaloneLargoRestituisceIlTipoDelPalo) {
    auto m = prova::percorso_dritto();
    bivio(*m, 1100, 0, 120);
    StatoAnteprima s = prova::stato_su(*m, 1000.5);
    aggiorna_dati_stazione_corrente(s);
    SuperficieRegistrata r(600, 378);
    s.superficie = &r;
    binario::StatoTraccia t;
    s.tipo_palo = 2;
    s.metro_in_esame = 1150;
    binario::disegna_bivio(s, t, *m, {22, 0, 0, 0});
    const int j = m->bivi_calcolati.cerca(1100);
    ASSERT_GE(j, 0);
    EXPECT_TRUE(binario::bivio_no_palone(s, 1150, j));
    // The wide mast at the cell base 1150 (inside 1102..1220) is drawn, as a first-type mast...
    s.tipo_palo = 2;
    r.azzera();
    binario::disegna_bivio_palone_largo(s, t, 1150, 50, j);
    EXPECT_GT(r.nomi().count(QStringLiteral("Rectangle")), 3);
    // ...and the slice keeps its own type for what it draws next.
    EXPECT_EQ(s.tipo_palo, 2);
    EXPECT_EQ(s.disegno_paloni_bivio, 0);
    // Closer than 5 m: nothing.
    r.azzera();
    binario::disegna_bivio_palone_largo(s, t, 1005, 50, j);
    EXPECT_TRUE(r.chiamate().empty());
}

TEST(Bivio, InGalleriaSoloLeTesteDelleRotaie) {
    auto m = prova::percorso_dritto(20000);
    bivio(*m, 1100, 0);
    Vista v(std::move(m));
    // Near enough that the branch has rail-head lines (rows within 46.4 m).
    v.disegna(1080);
    v.disegna(1080);
    StatoAnteprima& s = v.s();
    s.colori.colore_rotaie_parte_superiore.galleria.colore_attuale = 0x123456;
    auto linee = [&](bool galleria) {
        v.registro->azzera();
        binario::StatoTraccia& t = s.binari.prendi();
        if (galleria)
            binario::disegna_bivio_galleria_rotaie(s, t);
        else
            binario::disegna_bivio_m_t_r_rotaie(s, t);
        std::vector<std::vector<std::int64_t>> v_linee;
        for (const auto& c : v.registro->chiamate())
            if (c.nome == QLatin1String("PolyPolyline")) v_linee.push_back(c.numeri);
        return v_linee;
    };
    const auto aperto = linee(false);
    const auto galleria = linee(true);
    // The same rail-head lines of the branch and of the second track, nothing else, in
    // the tunnel colour.
    ASSERT_EQ(aperto.size(), 2u);
    EXPECT_EQ(galleria, aperto);
    QStringList disegni = v.registro->nomi().filter(QRegularExpression(QStringLiteral("^[A-Z]")));
    EXPECT_EQ(disegni, (QStringList{QStringLiteral("PolyPolyline"), QStringLiteral("PolyPolyline")}));
    EXPECT_EQ(v.registro->penna(), 0x123456);
    // On single track the branch alone.
    s.binari_al_metro = 1;
    EXPECT_EQ(linee(true).size(), 1u);
}

TEST(Bivio, IRecordFuoriPortataSiLiberano) {
    auto m = prova::percorso_dritto();
    StatoAnteprima s = prova::stato_su(*m, 1500.5);
    aggiorna_dati_stazione_corrente(s);
    SuperficieRegistrata r(600, 378);
    s.superficie = &r;
    binario::StatoTraccia t;
    m->bivi_calcolati[0].posizione = 1100;  // 400.5 m behind
    m->bivi_calcolati[1].posizione = 1150;
    m->bivi_calcolati[2].posizione = 2600;  // 1099.5 m ahead
    binario::disegna_bivio_m_t_r_massicciata(s, t, *m);
    EXPECT_EQ(m->bivi_calcolati[0].posizione, 0);
    EXPECT_EQ(m->bivi_calcolati[1].posizione, 1150);
    EXPECT_EQ(m->bivi_calcolati[2].posizione, 0);
}

}  // namespace
