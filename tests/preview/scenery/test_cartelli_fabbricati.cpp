// Station name boards and passenger buildings: their key geometry through the recording drawing layer, and screenshots.
#include "../track/banco_prova.h"
#include "preview/engine/geometria/fette.h"
#include "preview/scenery/cartelli_nome_stazione.h"
#include "preview/scenery/fabbricati_viaggiatori.h"
#include "preview/scenery/quadrilatero.h"
#include "vista_paesaggio.h"

#include <gtest/gtest.h>

using namespace preview;
using namespace preview::paesaggio;

namespace {

// An observer at metro_corrente in station 1 (a plain through station) on a straight route.
struct BancoStazione : prova_binario::BancoRegistrato {
    explicit BancoStazione(double posizione, const QString& nome = QStringLiteral("ABCDEFGH"), int percorso = 0)
        : BancoRegistrato(posizione) {
        auto& st = m->dati_scenario.elenco_stazioni[1];
        st.tipo_stazione = 1;
        st.inizio_stazione = 0;
        st.fine_stazione = 5000;
        st.nome_stazione = nome;
        st.percorso_in_stazione = static_cast<std::uint8_t>(percorso);
        s.stazione_corrente = 1;
        aggiorna_dati_stazione_corrente(s);
    }
    void sezione(std::int32_t metro) {
        entra_fetta(s, metro);
        r.azzera();
    }
    std::vector<std::vector<std::int64_t>> poligoni() const {
        std::vector<std::vector<std::int64_t>> v;
        for (const auto& c : r.chiamate())
            if (c.nome == u"Polygon") v.push_back(c.numeri);
        return v;
    }
};

}  // namespace

TEST(CartelliNomeStazione, OttoLettereInOttoCelleDiUnMetro) {
    BancoStazione b(1000);
    b.sezione(1100);
    disegna_cartello_nome_stazione(b.s);
    proietta_punto_binario(b.s, 1080, -13.0, 4.5, 1);
    const double px = b.s.punto_schermo_x, py = b.s.punto_schermo_y, w = b.s.larghezza_proiettata,
                 v = b.s.altezza_proiettata;
    const auto rettangoli = b.chiamate("Rectangle");
    ASSERT_EQ(rettangoli.size(), 3u) << "the board and its two posts";
    const auto& t = rettangoli[0].numeri;
    EXPECT_EQ(t[0], arrotonda(px - 8.3 * w));
    EXPECT_EQ(t[1], arrotonda(py));
    EXPECT_EQ(t[2], arrotonda(px + 0.3 * w));
    EXPECT_EQ(t[3], arrotonda(py + 1.5 * v));
    for (int k = 1; k <= 2; ++k) {
        const auto& p = rettangoli[static_cast<std::size_t>(k)].numeri;
        EXPECT_EQ(p[1], t[3]) << "the posts hang below the board";
        EXPECT_EQ(p[3], arrotonda(t[3] + 3 * v));
    }
    const auto lettere = b.chiamate("DrawText");
    ASSERT_EQ(lettere.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(lettere[i].testo, QString(QChar(u'A' + static_cast<char16_t>(i))));
        EXPECT_EQ(lettere[i].numeri[0], arrotonda(px - 8 * w + static_cast<double>(i) * w));
        EXPECT_EQ(lettere[i].numeri[4], 293);
    }
    EXPECT_EQ(lettere.back().numeri[2], arrotonda(px)) << "the letters end at the projected point";
    const auto caratteri = b.chiamate("carattere");
    ASSERT_EQ(caratteri.size(), 1u);
    EXPECT_EQ(caratteri[0].numeri[0], 100 * std::max<long>(1, arrotonda(v / 1.5)));
}

TEST(CartelliNomeStazione, DistanzeMinime) {
    struct Caso {
        void (*disegna)(StatoAnteprima&);
        double osservatore;
        bool disegnato;
        const char* regola;
    } casi[] = {
        {disegna_cartello_nome_stazione, 1070, false, "left at 30 m: nothing"},
        {disegna_cartello_nome_stazione, 1069, true, "left at 31 m"},
        {disegna_cartello_nome_stazione_dx, 1062, false, "right at 38 m: nothing"},
        {disegna_cartello_nome_stazione_dx, 1061, true, "right at 39 m"},
    };
    for (const auto& c : casi) {
        BancoStazione b(c.osservatore);
        b.sezione(1100);
        c.disegna(b.s);
        EXPECT_EQ(!b.chiamate("Rectangle").empty(), c.disegnato) << c.regola;
    }
    BancoStazione senza_nome(1000, QString());
    senza_nome.sezione(1100);
    disegna_cartello_nome_stazione(senza_nome.s);
    disegna_cartello_nome_stazione_dx(senza_nome.s);
    EXPECT_TRUE(senza_nome.r.chiamate().empty()) << "an empty name draws no board";
}

TEST(CartelliNomeStazione, DestroEInGalleria) {
    BancoStazione b(1000, QStringLiteral("ROMA"));
    b.sezione(1100);
    disegna_cartello_nome_stazione_dx(b.s);
    proietta_punto_binario(b.s, 1080, 0, 4.5, 1);
    const double px = b.s.punto_schermo_x, w = b.s.larghezza_proiettata;
    const auto lettere = b.chiamate("DrawText");
    ASSERT_EQ(lettere.size(), 4u);
    EXPECT_EQ(lettere[0].numeri[0], arrotonda(px + 13 * w)) << "the name starts 13 m right of the track";

    BancoStazione g(1000, QStringLiteral("ROMA"));
    g.sezione(1100);
    disegna_cartello_nome_stazione_galleria(g.s, 1050);
    EXPECT_TRUE(g.r.chiamate().empty()) << "no departure signal on the fifth track: no tunnel board";
    g.m->dati_scenario.elenco_stazioni[1].binari[4].disco_1 = 2;
    disegna_cartello_nome_stazione_galleria(g.s, 1009);
    EXPECT_TRUE(g.r.chiamate().empty()) << "9 m ahead: too near";
    disegna_cartello_nome_stazione_galleria(g.s, 1050);
    proietta_punto_binario(g.s, 1050, -5.5, 4.5, 1);
    const auto rettangoli = g.chiamate("Rectangle");
    ASSERT_EQ(rettangoli.size(), 3u);
    EXPECT_EQ(rettangoli[0].numeri[3], arrotonda(g.s.punto_schermo_y + g.s.altezza_proiettata)) << "1 m tall";
    EXPECT_EQ(g.chiamate("DrawText").size(), 4u);
}

TEST(FabbricatiViaggiatori, CasiDellaParte) {
    struct Caso {
        double osservatore;
        std::int32_t sezione;
        int poligoni;
        int finestre;  // PolyPolygon of the two gable windows
        const char* regola;
    } casi[] = {
        {1000, 1050, 0, 0, "far end 20 m ahead: nothing"},
        {1000, 1100, 7, 1, "whole: wall, two doors, annex and its band, gable, annex end"},
        {1020, 1100, 5, 0, "near end cut: wall, second door, annex, band, annex end"},
    };
    for (const auto& c : casi) {
        BancoStazione b(c.osservatore);
        b.sezione(c.sezione);
        disegna_fabbricato_viaggiatori_dx(b.s);
        EXPECT_EQ(static_cast<int>(b.poligoni().size()), c.poligoni) << c.regola;
        EXPECT_EQ(static_cast<int>(b.chiamate("PolyPolygon").size()), c.finestre) << c.regola;
    }
    // The cut wall starts 24 m ahead; its door keeps its place at 80-90 % of 1030..1070.
    BancoStazione b(1020);
    b.sezione(1100);
    disegna_fabbricato_viaggiatori_dx(b.s);
    const auto p = b.poligoni();
    ASSERT_EQ(p.size(), 5u);
    const PuntoGdi parete = proietta_punto_3d(b.s, {17, 1044, 0});
    EXPECT_EQ(p[0][0], parete.x);
    EXPECT_EQ(p[0][1], parete.y);
    const PuntoGdi porta = proietta_punto_3d(b.s, {17, 1066, 0});
    EXPECT_EQ(p[1][0], porta.x);
    EXPECT_EQ(p[1][1], porta.y);
}

TEST(FabbricatiViaggiatori, SinistroSpecchioEInizioDelPercorso) {
    BancoStazione b(1000);
    b.sezione(1100);
    disegna_fabbricato_viaggiatori_sx(b.s);
    const auto p = b.poligoni();
    ASSERT_FALSE(p.empty());
    const PuntoGdi parete = proietta_punto_3d(b.s, {-17, 1030, 0});
    EXPECT_EQ(p[0][0], parete.x) << "the wall 17 m left of the track";
    EXPECT_LT(p[0][0], 300);

    BancoStazione inizio(0);
    inizio.sezione(50);
    disegna_fabbricato_viaggiatori_dx(inizio.s);
    disegna_fabbricato_viaggiatori_sx(inizio.s);
    EXPECT_TRUE(inizio.r.chiamate().empty());
}

TEST(CartelliFabbricati, Schermate) {
    auto m = prova::percorso_dritto(20000);
    auto& st = m->dati_scenario.elenco_stazioni[1];
    st.tipo_stazione = 1;
    st.inizio_stazione = 800;
    st.fine_stazione = 1600;
    st.posizione_stazione = 1200;
    st.nome_stazione = QStringLiteral("FIRENZE");
    prova_paesaggio::VistaPaesaggio v(std::move(m));
    v.disegna(1000.5);
    v.disegna(1000.5);
    StatoAnteprima& s = v.s();
    entra_fetta(s, 1100);
    disegna_cartello_nome_stazione(s);
    disegna_cartello_nome_stazione_dx(s);
    const QImage cartelli = v.fotogramma();
    prova_binario::salva_schermata(cartelli, QStringLiteral("paesaggio_cartello_nome_stazione"));

    v.disegna(1000.5);
    for (std::int32_t metro : {1200, 1150, 1100}) {
        entra_fetta(s, metro);
        disegna_fabbricato_viaggiatori_dx(s);
        disegna_fabbricato_viaggiatori_sx(s);
    }
    const QImage fabbricati = v.fotogramma();
    prova_binario::salva_schermata(fabbricati, QStringLiteral("paesaggio_fabbricato_viaggiatori"));
    EXPECT_NE(cartelli, fabbricati);
}
