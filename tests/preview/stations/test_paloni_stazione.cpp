// Tests of the station mast-and-object pass: the slices it draws, the mast parts and wires per slice, the departure signals, dwarf signals and terminus of each family, and screenshots.
#include "../scena/scena_prova.h"
#include "../track/vista_prova.h"

#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/paloni/paloni_disegnatori.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/engine/superficie/superficie_registrata.h"
#include "preview/scenery/codici_stazione.h"
#include "preview/scenery/installa_paesaggio.h"
#include "preview/scenery/parti_segnale.h"
#include "preview/stations/paloni_stazione.h"
#include "preview/stations/stato_stazioni.h"
#include "preview/engine/geometria/visibilita.h"
#include "preview/track/binario/paloni_parti.h"
#include "preview/track/segnali/marmotta.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

constexpr int inizio_paloni = 2000;
constexpr int fine_paloni = 2400;

std::int32_t r(double v) { return static_cast<std::int32_t>(arrotonda(v)); }

// The compiler's crossover byte: none for 23-28 and 91-128.
std::uint8_t con_scambi(int codice) { return (codice >= 23 && codice <= 28) || (codice >= 91 && codice <= 128) ? 0 : 1; }

// The pass over a straight route with a recording frame and lineside drawers that write
// down what they are asked to draw: "name metre" and, for the mast parts, their x.
struct BancoPaloni {
    std::unique_ptr<scenario::ModelloPercorso> m = prova_scena::percorso_dritto();
    prova_scena::Scena z{*m, 1000.5};
    SuperficieRegistrata registro{600, 378};
    OrologioManuale orologio;
    DisegnatoriLinea d;
    QStringList voci;

    PaloniOggetti famiglia = PaloniOggetti::stazione24;

    explicit BancoPaloni(int codice, int percorso = 0) {
        if (codice == 75 || codice == 76) famiglia = PaloniOggetti::stazione23;
        if (codice == 85 || codice == 86) famiglia = PaloniOggetti::stazione2360;
        if (codice == 91 || codice == 92) famiglia = PaloniOggetti::stazionebu2;
        if (codice == 101 || codice == 102) famiglia = PaloniOggetti::stazionebu260;
        if (codice >= 111 && codice <= 128) famiglia = PaloniOggetti::stazionebu1;
        if (codice >= 1 && codice <= 8) famiglia = PaloniOggetti::stazione7;
        if (codice >= 41 && codice <= 48) famiglia = PaloniOggetti::stazione760;
        if (codice >= 51 && codice <= 54) famiglia = PaloniOggetti::stazione460;
        auto& st = prova_scena::stazione(*m, 1, inizio_paloni, fine_paloni, inizio_paloni);
        st.tipo_stazione = static_cast<std::uint8_t>(codice);
        st.percorso_in_stazione = static_cast<std::uint8_t>(percorso);
        st.con_scambi = con_scambi(codice);
        st.gruppo_scambi = static_cast<std::uint8_t>(paesaggio::classe_stazione(codice));
        z.s.superficie = &registro;
        z.s.orologio = &orologio;
        z.s.stazione_corrente = 1;
        z.s.stazioni.prendi();
        memorizza_paloni(z.s, 50, 1);
        auto nota = [this](const char* nome) {
            return [this, nome](StatoAnteprima& s, auto... a) {
                QString v = QString::fromLatin1(nome) + u' ' + QString::number(s.metro_in_esame);
                ((v += u' ' + QString::number(r(static_cast<double>(a)))), ...);
                voci << v;
            };
        };
        d.palone1_isolatore_alto = nota("isolatore");
        d.palone1_linea_inclinata = nota("tirante");
        d.palone1_poligolazione = nota("braccio");
        d.palone1_palone_lontanoa = nota("lontano_dx");
        d.palone1_palone_lontanob = nota("lontano_sx");
        d.palone2 = nota("palone2");
        d.binari_paloni = [this](StatoAnteprima& s, std::int32_t) { voci << QStringLiteral("binari_paloni %1").arg(s.metro_in_esame); };
        d.disegna_tavola = [this](StatoAnteprima&, std::int32_t c) { voci << QStringLiteral("tavola %1").arg(c); };
        d.disegna_oggetto = [this](StatoAnteprima&, std::int32_t c) { voci << QStringLiteral("oggetto %1").arg(c); };
        d.disegna_cippo = [this](StatoAnteprima&, std::int32_t m, std::int32_t lato) { voci << QStringLiteral("cippo %1 %2").arg(m).arg(lato); };
        z.s.scena.disegnatori = &d;
        a(1000.5);
    }
    scenario::StazioneScenario& st() { return m->dati_scenario.elenco_stazioni[1]; }
    void a(double p) {
        z.a(p);
        aggiorna_dati_stazione_corrente(z.s);
    }
    void disegna(double p) {
        a(p);
        voci.clear();
        registro.azzera();
        stazioni::disegna_paloni_stazione(z.s, *stazioni::profilo_paloni(famiglia));
    }
    // The entries of one kind, without their kind.
    QStringList di(const QString& nome) const {
        QStringList v;
        for (const QString& x : voci)
            if (x.startsWith(nome + u' ')) v << x.mid(nome.size() + 1);
        return v;
    }
    // The mast parts drawn at one slice, by kind.
    QStringList parti(int metro) const {
        QStringList v;
        for (const QString& x : voci) {
            const QStringList p = x.split(u' ');
            if (p.size() > 1 && p[1] == QString::number(metro) && p[0] != u"oggetto" && p[0] != u"tavola") v << p[0];
        }
        return v;
    }
    // The x of the right and of the left mast reference at a slice, as the Part defines
    // them: 2.35 m right of the wire's track then moved to the mast; 1.5 m to its right
    // then 6 m to the left.
    struct Rif {
        double x, y, w, h;
    };
    Rif destro(int metro, double f, double palo_destro) {
        proietta_punto_binario(z.s, metro, f + 2.35, 8.0, 1);
        const double w = z.s.larghezza_proiettata;
        return {z.s.punto_schermo_x + (-f - palo_destro) * w, z.s.punto_schermo_y, w, z.s.altezza_proiettata};
    }
    Rif sinistro(int metro, double f, double palo_sinistro, double alzata = 0) {
        proietta_punto_binario(z.s, metro, f + 1.5, 8.0 + alzata, -1);
        const double w = z.s.larghezza_proiettata;
        return {z.s.punto_schermo_x - 6 * w - f * w + palo_sinistro * w, z.s.punto_schermo_y, w, z.s.altezza_proiettata};
    }
    // Whether the calls drawn by hand on atteso appear in the frame, in order, as one run.
    bool contiene(const SuperficieRegistrata& atteso) const {
        auto disegni = [](const SuperficieRegistrata& r) {
            std::vector<ChiamataRegistrata> v;
            for (const auto& c : r.chiamate())
                if (c.nome == u"Ellipse" || c.nome == u"Polygon" || c.nome == u"Rectangle" || c.nome == u"Polyline") v.push_back(c);
            return v;
        };
        const auto v = disegni(registro), a = disegni(atteso);
        auto uguali = [](const ChiamataRegistrata& x, const ChiamataRegistrata& y) { return x.nome == y.nome && x.numeri == y.numeri; };
        return !a.empty() && std::search(v.begin(), v.end(), a.begin(), a.end(), uguali) != v.end();
    }
    // Draws by hand on a second recording frame, in the slice at metro.
    template <typename F>
    void a_mano(SuperficieRegistrata& atteso, int metro, F disegno) {
        SuperficieDisegno* vera = z.s.superficie;
        z.s.superficie = &atteso;
        z.s.metro_in_esame = metro;
        z.s.distanza_in_esame = metro - z.s.posizione_treno;
        disegno(z.s);
        z.s.superficie = vera;
    }
    std::vector<ChiamataRegistrata> chiamate(const char* nome) const {
        std::vector<ChiamataRegistrata> v;
        for (const auto& c : registro.chiamate())
            if (c.nome == QLatin1String(nome)) v.push_back(c);
        return v;
    }
};

TEST(PaloniStazione, LeFetteVannoDa1500MetriFinoA6MetriDavanti) {
    struct Caso {
        double posizione;
        int prima, ultima;
    };
    const Caso casi[] = {
        {1000.5, 2500, 1050},  // the slice 50 m ahead is the last one at least 6 m ahead
        {1044.0, 2500, 1050},  // exactly 6 m ahead: drawn
        {1045.0, 2500, 1100},  // 5 m ahead: not drawn
    };
    for (const Caso& c : casi) {
        BancoPaloni b(11);
        b.disegna(c.posizione);
        const QStringList o = b.di(QStringLiteral("oggetto"));
        ASSERT_FALSE(o.isEmpty());
        EXPECT_EQ(o.front().toInt(), c.prima / 50) << c.posizione;
        EXPECT_EQ(o.back().toInt(), c.ultima / 50) << c.posizione;
        EXPECT_EQ(o.size(), (c.prima - c.ultima) / 50 + 1) << c.posizione;
    }
}

TEST(PaloniStazione, UnCapolineaNonDisegnaOltreCentoMetriDallaFine) {
    BancoPaloni b(61);
    b.disegna(1900.5);
    const QStringList o = b.di(QStringLiteral("oggetto"));
    ASSERT_FALSE(o.isEmpty());
    EXPECT_EQ(o.front().toInt(), (fine_paloni - 100) / 50);
    // No mast stands within the last 150 m of a terminus.
    for (int m = fine_paloni - 150; m <= fine_paloni - 100; m += 50) EXPECT_TRUE(b.parti(m).isEmpty()) << m;
    EXPECT_FALSE(b.parti(fine_paloni - 200).isEmpty());
}

// The parts of the near and far masts at reference slices of a four-track station (code
// 11) and of a two-track one (21): which parts, in the order drawn.
TEST(PaloniStazione, PartiDeiPaliPerFetta) {
    struct Caso {
        int codice;
        double posizione;
        int metro;
        QStringList parti;
    };
    const QStringList quattro_vicino = {"isolatore", "isolatore", "tirante", "braccio", "braccio",
                                        "isolatore", "isolatore", "tirante", "braccio", "braccio"};
    const QStringList quattro_medio = {"isolatore", "isolatore", "tirante", "braccio", "braccio",
                                       "tirante", "braccio", "braccio"};
    const QStringList due_vicino = {"isolatore", "tirante", "braccio", "isolatore", "tirante", "braccio"};
    const Caso casi[] = {
        {11, 2100.5, 2150, quattro_vicino},            // 50 m ahead, inside: both sides with the second track's parts
        {11, 2050.5, 2150, quattro_medio},             // 100 m ahead: the left insulators only below 70 m
        {11, 1850.5, 2000, {"isolatore", "tirante", "braccio", "tirante", "braccio"}},  // first mast at 150 m: open-line set-up, no left insulator
        {11, 1900.5, 2100, {"lontano_dx", "lontano_sx"}},  // 200 m ahead: far form
        {21, 2100.5, 2150, due_vicino},               // a two-track station keeps the open-line masts
    };
    for (const Caso& c : casi) {
        BancoPaloni b(c.codice);
        b.disegna(c.posizione);
        EXPECT_EQ(b.parti(c.metro), c.parti) << c.codice << ' ' << c.posizione;
    }
}

// Where the parts stand: the first right insulator, the right arm and the left
// insulator of a near mast inside a four-track station, from the references of the Part.
TEST(PaloniStazione, PosizioneDellePartiDentroLaStazione) {
    struct Caso {
        int percorso;
        double f;  // the wire's track offset (m)
    };
    for (const Caso c : {Caso{0, -2.5}, Caso{1, -7.8}}) {
        BancoPaloni b(11, c.percorso);
        b.disegna(2100.5);
        const int S = 2150;
        // Straight track: +0.2 on multiples of 100, -0.2 elsewhere.
        const double p = -0.2;
        const auto R = b.destro(S, c.f, -5.8);
        const auto L = b.sinistro(S, c.f, -2.5);
        const QStringList isolatori = b.di(QStringLiteral("isolatore"));
        const QString primo = QStringLiteral("%1 %2 %3 %4").arg(S).arg(r(R.x + (p + 1.45) * R.w)).arg(r(R.y + 1.4 * R.h)).arg(r(R.w));
        const QString sinistro = QStringLiteral("%1 %2 %3 %4").arg(S).arg(r(L.x + (p + 4.4) * L.w)).arg(r(L.y + 1.4 * L.h)).arg(r(L.w));
        EXPECT_TRUE(isolatori.contains(primo)) << primo.toStdString() << ' ' << isolatori.join(u'|').toStdString();
        EXPECT_TRUE(isolatori.contains(sinistro)) << sinistro.toStdString();
        // The right first arm: selector -0.2 < 0, so it points right from 1.71 m past the stagger.
        const QString braccio = QStringLiteral("%1 %2 %3 %4 1").arg(S).arg(r(R.x + (p + 1.71 - 4.1) * R.w)).arg(r(R.y + 1.5 * R.h)).arg(r(R.w));
        EXPECT_TRUE(b.di(QStringLiteral("braccio")).contains(braccio)) << braccio.toStdString();
    }
}

// The wires of the slices inside a four-track station are four per span; outside two.
TEST(PaloniStazione, FiliPerCampata) {
    BancoPaloni b(11);
    b.disegna(2000.5);
    std::vector<std::size_t> segmenti;
    for (const auto& c : b.chiamate("PolyPolyline")) {
        std::size_t n = 0;
        while (n < c.numeri.size() && c.numeri[n] == 2) ++n;
        segmenti.push_back(n);
    }
    // Far to near within 500 m: spans inside the station (4), then the span over the
    // observer at 2000 (the station's first mast: 4).
    // Far to near: 2450 is the first slice within 500 m and only records its ends; the
    // span to the last mast (2400) has the two line wires, then four per span inside
    // down to the span over the observer at the first mast.
    const std::vector<std::size_t> attesi = {2, 4, 4, 4, 4, 4, 4, 4, 4};
    EXPECT_EQ(segmenti, attesi);
}

// The departure signals of a four-track station at the slice 50 m before its end: each
// light unit, arrow and rappel board where the Part puts it, compared with the signal
// parts drawn by hand at those points.
TEST(PaloniStazione, SegnaliDiPartenzaAQuattroBinari) {
    BancoPaloni b(11);
    auto& st = b.st();
    st.binari[0] = {2, 1, 0, 1, 3, 0};  // track 1: two units, a rappel board, square plates and an arrow
    st.binari[1] = {3, 0, 0, 0, 0, 0};
    st.binari[2] = {0, 0, 0, 0, 0, 0};  // no signal
    st.binari[3] = {4, 0, 0, 0, 0, 0};
    b.z.s.segnali.segnali_partenza[1] = {2, 1, 0, 2};
    b.z.s.segnali.segnali_partenza[2] = {3, 0, 0, 0};
    b.z.s.segnali.segnali_partenza[4] = {4, 0, 0, 0};
    b.disegna(2250.5);  // the signal slice 2350 is 99.5 m ahead
    const int S = fine_paloni - 50;
    const auto L = b.sinistro(S, -2.5, -2.5);
    const auto R = b.destro(S, -2.5, -5.8);
    const double H1 = scostamento_binario_stazione(b.z.s, 1), H2 = scostamento_binario_stazione(b.z.s, 2);
    const double h12 = -std::max(H1, H2);
    const double h34 = 0;  // dx_3 = 0: no drop on the right
    SuperficieRegistrata atteso(600, 378);
    b.a_mano(atteso, S, [&](StatoAnteprima& s) {
        const double y = L.y + (h12 + 0.4) * L.w;
        const double x1 = L.x - (-4.37 + 2.5) * L.w;
        scenografia::disegna_freccia(s, x1, y - 1.1 * L.w, L.w, false);  // red over dark: arrow unlit
        scenografia::disegna_disco(s, x1, y, L.w, 2, false, true);
        scenografia::disegna_disco(s, x1, y + 1.02 * L.w, L.w, 1, false, true);
        scenografia::disegna_rappel(s, x1, y + 2.04 * L.w - 0.1 * L.w, L.w, 0, false);
        scenografia::disegna_disco(s, L.x + (0.42 + 2.5) * L.w, y, L.w, 3, false, false);
        scenografia::disegna_disco(s, R.x + (0.1 - 0) * R.w, R.y + (h34 + 0.4) * R.w, R.w, 4, false, false);
    });
    EXPECT_TRUE(b.contiene(atteso));
}

// A departure signal's further features hang under its lamps: the boards stored for its
// track, and the brake-test lights of a track that has them.
TEST(PaloniStazione, SegnaliDiPartenzaConLeLoroTavole) {
    BancoPaloni b(11);
    auto& st = b.st();
    st.binari[0] = {4, 0, 0, 0, 0, 0};
    st.prova_freno[1] = 1;
    b.z.s.segnali.segnali_partenza[1] = {4, 0, 0, 0};
    prova_scena::metti(*b.m, inizio_paloni / 50 + 1, 110, 12, 7);  // track 1: itinerary 7, number 12
    b.disegna(2250.5);
    QStringList testi;
    for (const auto& c : b.registro.chiamate())
        if (c.nome == QLatin1String("DrawText")) testi << c.testo;
    EXPECT_TRUE(testi.contains(QStringLiteral("7"))) << testi.join(u'|').toStdString();
    EXPECT_TRUE(testi.contains(QStringLiteral("12"))) << testi.join(u'|').toStdString();
}

// The dwarf signals at the station's last mast, one table per route, compared with the
// dwarf signal drawn by hand at the Part's lateral place; drawn only while the observer
// is more than 48 m before that mast.
TEST(PaloniStazione, MarmotteAllUltimoPalo) {
    struct Caso {
        int codice, percorso;
        double posizione;
        int binario;
        double laterale, spostamento;
        bool disegnata;
        double pixel = 0;
    };
    const Caso casi[] = {
        {11, 0, 2300.5, 1, 3.0, -11, true},  {11, 0, 2300.5, 4, 2.5, 5, true},  {11, 1, 2300.5, 1, -3.4, -5, true},
        {11, 1, 2300.5, 4, 6.3, 0, true},    {21, 0, 2300.5, 3, 1.7, 0, true},  {25, 0, 2300.5, 3, 1.7, 0, false},
        {11, 0, 2352.5, 2, -3.4, 0, false},  {75, 0, 2300.5, 1, 2.0, -11.2, true}, {75, 1, 2300.5, 2, -2.7, 0, true},
        {85, 1, 2300.5, 1, -4.2, -5.0, true}, {75, 1, 2300.5, 3, 1.2, 0, true, 4.0},
    };
    for (const Caso& c : casi) {
        BancoPaloni b(c.codice, c.percorso);
        b.z.s.segnali.marmotte_partenza[static_cast<std::size_t>(c.binario)] = 2;
        b.disegna(c.posizione);
        SuperficieRegistrata atteso(600, 378);
        b.a_mano(atteso, fine_paloni, [&](StatoAnteprima& s) {
            s.distanza_marmotta = fine_paloni - s.posizione_treno - 40;
            proietta_punto_binario(s, fine_paloni - 40, s.scostamento_osservatore, 0, 1);
            const double W = s.larghezza_proiettata;
            proietta_punto_binario(s, fine_paloni - 40, c.laterale + c.pixel / W, 0, 1);
            binario::disegna_marmotta(s, s.punto_schermo_x + c.spostamento * W, s.punto_schermo_y, W, 2);
        });
        const bool trovata = b.contiene(atteso);
        EXPECT_EQ(trovata, c.disegnata) << c.codice << ' ' << c.percorso << ' ' << c.binario << ' ' << c.posizione;
    }
}

// The departure signals of the three-wire layouts hang from the left mast (tracks 1 and
// 2) and the right one (track 3); a first gantry with supports moves tracks 1 and 2.
TEST(PaloniStazione, SegnaliDiPartenzaATreFili) {
    struct Caso {
        int codice, dx_1;
        double x1, x2;  // start x of tracks 1 and 2 from the left mast, in its metres
    };
    const Caso casi[] = {
        {75, 0, -8.1, 1.5}, {75, 3, -0.7, 1.23}, {85, 0, -6.55, 2.0}, {85, 3, 0.03, 1.84},
        // Single track: no right mast, round lamps whatever the stored side byte.
        {91, 3, -8.1, 1.5}, {101, 3, -6.55, 2.0},
    };
    for (const Caso& c : casi) {
        BancoPaloni b(c.codice);
        auto& st = b.st();
        st.binari[0] = {3, 0, 0, 0, static_cast<std::uint8_t>(c.dx_1), 0};
        st.binari[1] = {2, 0, 0, 0, 0, 0};
        st.binari[2] = {4, 0, 0, 0, 0, 0};
        b.z.s.segnali.segnali_partenza[1] = {3, 0, 0, 0};
        b.z.s.segnali.segnali_partenza[2] = {2, 0, 0, 0};
        b.z.s.segnali.segnali_partenza[3] = {4, 0, 0, 0};
        b.disegna(2250.5);
        const int S = fine_paloni - 50;
        const bool unico = c.codice > 90;
        const double h = c.dx_1 == 0 || unico ? 0 : -std::max(scostamento_binario_stazione(b.z.s, 1), scostamento_binario_stazione(b.z.s, 2));
        proietta_punto_binario(b.z.s, S, 1.5, 8.0, -1);
        const double w = b.z.s.larghezza_proiettata, xb = b.z.s.punto_schermo_x - 6 * w, yb = b.z.s.punto_schermo_y;
        proietta_punto_binario(b.z.s, S, 2.35, 8.0, 1);
        const double wa = b.z.s.larghezza_proiettata, xa = b.z.s.punto_schermo_x, ya = b.z.s.punto_schermo_y;
        SuperficieRegistrata atteso(600, 378);
        b.a_mano(atteso, S, [&](StatoAnteprima& s) {
            if (c.dx_1 == 3 && !unico) scenografia::disegna_freccia(s, xb + c.x1 * w, yb + (h + 0.4) * w - 1.1 * w, w, true);
            scenografia::disegna_disco(s, xb + c.x1 * w, yb + (h + 0.4) * w, w, 3, false, c.dx_1 >= 2 && !unico);
            scenografia::disegna_disco(s, xb + c.x2 * w, yb + (h + 0.4) * w, w, 2, false, false);
            if (!unico) scenografia::disegna_disco(s, xa + 4.2 * wa, ya + 0.4 * wa, wa, 4, false, false);
        });
        EXPECT_TRUE(b.contiene(atteso)) << c.codice << ' ' << c.dx_1;
    }
}

// The mast parts of the three-wire layouts: one arm on the right mast, the left mast's
// second arm inside the area, the 2360 layouts' extra insulator and arm at the area end.
TEST(PaloniStazione, PartiDeiPaliATreFili) {
    struct Caso {
        int codice;
        double posizione;
        int metro;
        QStringList parti;
    };
    const Caso casi[] = {
        {75, 2100.5, 2150, {"isolatore", "isolatore", "tirante", "braccio", "isolatore", "isolatore", "tirante", "braccio", "braccio"}},
        {75, 1950.5, 2000, {"isolatore", "tirante", "braccio", "isolatore", "tirante", "braccio"}},
        {85, 1950.5, 2000, {"isolatore", "tirante", "braccio", "isolatore", "isolatore", "tirante", "braccio", "braccio"}},
        {85, 1800.5, 2000, {"lontano_dx", "lontano_sx"}},
        // The one-track layout: the open line's masts, the far ones with the open line's mast
        {111, 2100.5, 2150, {"isolatore", "tirante", "braccio", "isolatore", "tirante", "braccio"}},
        {111, 1900.5, 2100, {"lontano_dx", "lontano_sx", "binari_paloni"}},
    };
    for (const Caso& c : casi) {
        BancoPaloni b(c.codice);
        b.disegna(c.posizione);
        EXPECT_EQ(b.parti(c.metro), c.parti) << c.codice << ' ' << c.posizione;
    }
}

// Three wires per span inside the area; on the first track the through tracks' wires are
// parked off the frame as the eye passes under them.
TEST(PaloniStazione, FiliATreFili) {
    struct Caso {
        int percorso;
        double posizione;
        std::vector<int> parcheggiati;  // wire ends moved to x 650 in the span over the eye
    };
    const Caso casi[] = {{0, 2110.5, {}}, {1, 2110.5, {}}, {1, 2132.5, {2, 3}}, {1, 2138.5, {0, 1, 2, 3}}, {1, 2143.5, {0, 1, 2, 3, 4, 5}}};
    for (const Caso& c : casi) {
        BancoPaloni b(75, c.percorso);
        b.disegna(c.posizione);
        std::vector<std::size_t> segmenti;
        for (const auto& k : b.chiamate("PolyPolyline")) {
            std::size_t n = 0;
            while (n < k.numeri.size() && k.numeri[n] == 2) ++n;
            segmenti.push_back(n);
        }
        ASSERT_FALSE(segmenti.empty());
        EXPECT_EQ(segmenti.back(), 3u) << c.posizione;
        std::vector<int> parcheggiati;
        for (int i = 0; i < 6; ++i)
            if (b.z.s.linea_aerea.punti_filo[static_cast<std::size_t>(i)].x == 650) parcheggiati.push_back(i);
        EXPECT_EQ(parcheggiati, c.parcheggiati) << c.percorso << ' ' << c.posizione;
    }
}

// Single track: inside the area two wires, the missing right mast's segment drawn off
// the frame (its farther end at x 700); never a fourth.
TEST(PaloniStazione, FiliABinarioUnico) {
    for (int codice : {91, 101}) {
        BancoPaloni b(codice);
        b.disegna(2110.5);
        int dentro = 0;
        for (const auto& k : b.chiamate("PolyPolyline")) {
            std::size_t n = 0;
            while (n < k.numeri.size() && k.numeri[n] == 2) ++n;
            EXPECT_LE(n, 3u) << codice;
            if (n != 3) continue;
            ++dentro;
            // Counts first, then x, y of each point: segment 1's farther end.
            EXPECT_EQ(k.numeri[n + 4], 700) << codice;
        }
        EXPECT_GE(dentro, 5) << codice;
    }
}

// The one-track layout: its one signal (track 2) on the left mast, in a tunnel 4 m lower
// and 0.3 m further right with the same lamps; none for codes from 121 on.
TEST(PaloniStazione, SegnaleDelBinarioUnico) {
    struct Caso {
        int codice;
        bool galleria;
        double dx, dy;
        bool segnale;
    };
    for (const Caso& c : {Caso{111, false, 0.9, 0.4, true}, Caso{111, true, 1.2, 4.4, true}, Caso{121, false, 0.9, 0.4, false}}) {
        BancoPaloni b(c.codice);
        if (c.galleria)
            for (int k = 30; k < 60; ++k) b.m->celle_percorso[static_cast<std::size_t>(k)].galleria = 1;
        b.z.s.segnali.segnali_partenza[2] = {3, 4, 0, 0};
        b.disegna(2250.5);
        const int S = fine_paloni - 50;
        const auto L = b.sinistro(S, 0, 0);
        SuperficieRegistrata atteso(600, 378);
        b.a_mano(atteso, S, [&](StatoAnteprima& s) {
            scenografia::disegna_disco(s, L.x + c.dx * L.w, L.y + c.dy * L.w, L.w, 3, false, false);
            scenografia::disegna_disco(s, L.x + c.dx * L.w, L.y + (c.dy + 1.02) * L.w, L.w, 4, false, false);
        });
        EXPECT_EQ(b.contiene(atteso), c.segnale) << c.codice << ' ' << c.galleria;
        // The support stands only in the open, 3.3 m high whatever the lamps.
        SuperficieRegistrata sostegno(600, 378);
        b.a_mano(sostegno, S, [&](StatoAnteprima& s) {
            palone1_sostegno_segnali(s, r(L.x + 0.8 * L.w), L.y - 0.3 * L.w, r(0.2 * L.w), 3.3 * L.w);
        });
        EXPECT_EQ(b.contiene(sostegno), c.segnale && !c.galleria) << c.codice << ' ' << c.galleria;
    }
}

// The wide stations: the intermediate and outer portals over the outer tracks in the
// middle of layouts 1-8 (none in 51-54), the wider end masts' extra insulator and arm
// on each side in 41-48 and 51-54.
TEST(PaloniStazione, PartiDeiPaliDelleStazioniLarghe) {
    struct Caso {
        int codice;
        double posizione;
        int metro;
        QStringList parti;
    };
    const QStringList quattro = {"isolatore", "isolatore", "tirante", "braccio", "braccio"};
    const QStringList testa = {"isolatore", "isolatore", "tirante", "braccio", "braccio"};
    const Caso casi[] = {
        {1, 2100.5, 2150, quattro + QStringList{"isolatore", "isolatore", "tirante", "braccio", "braccio", "isolatore", "tirante"} + quattro},
        {51, 2100.5, 2150, quattro + quattro},
        {42, 1950.5, 2000, testa + testa},
        {52, 1950.5, 2000, testa + testa},
        {1, 1950.5, 2000, {"isolatore", "tirante", "braccio", "isolatore", "tirante", "braccio"}},
    };
    for (const Caso& c : casi) {
        BancoPaloni b(c.codice);
        b.disegna(c.posizione);
        EXPECT_EQ(b.parti(c.metro), c.parti) << c.codice << ' ' << c.posizione << ' ' << b.parti(c.metro).join(u' ').toStdString();
    }
}

// Signal group 5 of the seven-track layouts hangs 5.6 m right of the right mast; layout
// 460 has none.
TEST(PaloniStazione, QuintoGruppoDiSegnali) {
    for (const int codice : {1, 51}) {
        BancoPaloni b(codice);
        b.st().binari[4] = {4, 0, 0, 0, 0, 0};
        b.z.s.segnali.segnali_partenza[5] = {4, 0, 0, 0};
        b.disegna(2250.5);
        const int S = fine_paloni - 50;
        const auto R = b.destro(S, -2.5, -5.8);
        SuperficieRegistrata atteso(600, 378);
        b.a_mano(atteso, S, [&](StatoAnteprima& s) { scenografia::disegna_disco(s, R.x + 5.6 * R.w, R.y + 0.4 * R.w, R.w, 4, false, false); });
        EXPECT_EQ(b.contiene(atteso), codice == 1) << codice;
    }
}

// The far masts inside a wide station: the main portal, the intermediate portal at
// x_R + 8.4 w where both station distances pass 50 m (layout 460 too), and the outer one
// at x_R + 25 w where both pass 100 m (not in layout 460).
TEST(PaloniStazione, PortaliLontaniDelleStazioniLarghe) {
    struct Caso {
        int codice;
        bool intermedio, esterno;
    };
    // The slice 150 m inside the start and 250 m before the end, from 200 m to 171 m ahead: the far form.
    const int S = 2150;
    for (const Caso& c : {Caso{1, true, true}, Caso{41, true, true}, Caso{51, true, false}}) {
        for (int d = 200; d >= 171; --d) {
            BancoPaloni b(c.codice);
            b.disegna(S - d + 0.5);
            const auto R = b.destro(S, -2.5, -5.8);
            SuperficieRegistrata intermedio(600, 378), esterno(600, 378);
            auto portale = [&](SuperficieRegistrata& su, double x, double lungo, double x2, double alto) {
                b.a_mano(su, S, [&](StatoAnteprima& s) {
                    s.tipo_palo = 1;
                    binario::palone1_palone_lontano(s, R.x + x * R.w, R.y + 1.4 * R.h, lungo * R.w, 1, x2 ? R.x + x2 * R.w : 0,
                                                    x2 ? R.y : 0, x2 ? 1 : 0, alto * R.h);
                });
            };
            portale(intermedio, 8.4, 10.5, 0, 0);
            portale(esterno, 25, 6.2, 31, 8);
            EXPECT_EQ(b.contiene(intermedio), c.intermedio) << c.codice << ' ' << d;
            const auto& attesa = esterno.chiamate().back();
            const auto fatte = b.chiamate("PolyPolyline");
            const bool trovato = std::any_of(fatte.begin(), fatte.end(), [&](const auto& k) { return k.numeri == attesa.numeri; });
            EXPECT_EQ(trovato, c.esterno) << c.codice << ' ' << d;
        }
    }
}

// The wider heads' span over the observer 50 m before the station start: the wires over
// the outer tracks start at the first mast's main wire ends (points 4 and 6 take 0 and 2),
// the main wires at its head points (0 and 2 take 1 and 3, the head's 17 and 19).
TEST(PaloniStazione, CampataDavantiAllInizioDelleTesteLarghe) {
    for (const int codice : {41, 51}) {
        for (const int percorso : {0, 1}) {
            BancoPaloni b(codice, percorso);
            b.disegna(1960.5);
            const int S = inizio_paloni;  // the first mast, the last slice drawn; straight track: stagger +0.2
            StatoAnteprima& s = b.z.s;
            proietta_punto_binario(s, S, 1.5 - 2.76, 8.0, -1);
            const double wl = s.larghezza_proiettata, xl = s.punto_schermo_x - 6 * wl, yl = s.punto_schermo_y, hl = s.altezza_proiettata;
            proietta_punto_binario(s, S, 2.35 - 1.38, 8.0, 1);
            const double wr = s.larghezza_proiettata, xr = s.punto_schermo_x + 1.5 * 2.76 * wr, yr = s.punto_schermo_y, hr = s.altezza_proiettata;
            const auto& q = s.linea_aerea.punti_filo;
            EXPECT_EQ(q[4], (PuntoGdi{r(xl + 4.72 * wl), r(yl + 2.17 * hl)})) << codice << ' ' << percorso;
            EXPECT_EQ(q[6], (PuntoGdi{r(xr + 1.78 * wr), r(yr + 2.17 * hr)})) << codice << ' ' << percorso;
            EXPECT_EQ(q[0], (PuntoGdi{r(xl + 6.98 * wl), r(yl + 2.17 * hl)})) << codice << ' ' << percorso;
            EXPECT_EQ(q[2], (PuntoGdi{r(xr - 0.81 * wr), r(yr + 2.17 * hr)})) << codice << ' ' << percorso;
        }
    }
}

// The crossover wire of the span over the observer where a crossover ends 50 m past a
// station end: on a curve layout 24 adds a fifth of the curve class to its near end, at
// this station's ends and at the previous one's; the wide stations only at the previous
// one's.
TEST(PaloniStazione, FiloDiIncrocioSopraLOsservatoreInCurva) {
    struct Caso {
        int codice;
        bool precedente;  // the crossover of the previous station's exit, not of this one's entry
        bool quinto;      // c1 / 5 added
    };
    for (const Caso& c : {Caso{11, false, true}, Caso{11, true, true}, Caso{1, false, false}, Caso{1, true, true},
                          Caso{41, false, false}, Caso{51, true, true}}) {
        BancoPaloni b(c.codice);
        prova::curva_sinistra(*b.m, 1000, 9999, 300);
        double osservatore = inizio_paloni - 89.5;  // the span from 1900, 100 m before the start
        if (c.precedente) {
            // This station becomes the second; the first ends 50 m before the span at 1750.
            auto& seconda = b.m->dati_scenario.elenco_stazioni[2];
            seconda = b.st();
            b.st() = {};
            auto& prima = prova_scena::stazione(*b.m, 1, 1400, 1700, 1400);
            prima.tipo_stazione = static_cast<std::uint8_t>(c.codice);
            prima.con_scambi = 1;
            b.z.s.stazione_corrente = 2;
            osservatore = 1760.5;
        }
        b.disegna(osservatore);
        StatoAnteprima& s = b.z.s;
        const int S = c.precedente ? 1750 : 1900;
        std::int32_t c1 = 0;
        test_curva(s, c1, S);
        ASSERT_NE(c1 / 5.0, 0.0);
        const auto& q = s.linea_aerea.punti_filo;
        const double t = static_cast<double>(arrotonda(s.posizione_treno * 100 + 550) % 5000) / 5000;
        const double x5 = q[3].x - 6 + (q[1].x - q[3].x + 10) * t;
        EXPECT_EQ(q[5].x, r(x5 + (c.quinto ? c1 / 5.0 : 0))) << c.codice << ' ' << c.precedente << ' ' << c1;
        EXPECT_EQ(q[4], q[0]) << c.codice << ' ' << c.precedente;
    }
}

// After the slices the wide stations take the mast type for the span over the observer
// beyond the farthest slice (the loop's start + 50), layout 24 at the mast ahead: where
// the catenary ends there, the wide stations draw no wires over the observer.
TEST(PaloniStazione, TipoDiPaloDellaCampataSopraLOsservatore) {
    struct Caso {
        int codice;
        bool fili;
    };
    for (const Caso& c : {Caso{11, true}, Caso{1, false}, Caso{41, false}, Caso{51, false}}) {
        BancoPaloni b(c.codice);
        memorizza_paloni(b.z.s, 2100 + 1500 + 50, 0);
        b.disegna(2110.5);
        const auto& q = b.z.s.linea_aerea.punti_filo;
        const std::vector<int> campata{q[0].x, q[0].y, q[1].x, q[1].y};
        bool disegnata = false;
        for (const auto& k : b.chiamate("PolyPolyline")) {
            std::size_t n = 0;
            while (n < k.numeri.size() && k.numeri[n] == 2) ++n;
            if (k.numeri.size() >= n + 4 && std::equal(campata.begin(), campata.end(), k.numeri.begin() + static_cast<long>(n)))
                disegnata = true;
        }
        EXPECT_EQ(disegnata, c.fili) << c.codice;
    }
}

// The station name boards of the wide stations stand on tunnel cells too; those of layout
// 24 do not.
TEST(PaloniStazione, CartelliNomeSuCelleInGalleria) {
    struct Caso {
        int codice;
        bool galleria;
        int cartelli;
    };
    for (const Caso& c : {Caso{2, false, 2}, Caso{2, true, 2}, Caso{42, true, 2}, Caso{52, true, 2}, Caso{22, false, 2},
                          Caso{22, true, 0}}) {
        BancoPaloni b(c.codice);
        b.st().nome_stazione = QStringLiteral("Prova");
        // The boards' slices, 100 m inside the start and 50 m before the end; not the station's own cell.
        if (c.galleria)
            for (int metro : {2100, 2350}) b.m->celle_percorso[static_cast<std::size_t>(metro / 50)].galleria = 1;
        b.disegna(2000.5);
        // One letter at a time: the boards are counted by their first.
        int n = 0;
        for (const auto& k : b.registro.chiamate())
            if (k.nome == QLatin1String("DrawText") && k.testo == QStringLiteral("P")) ++n;
        EXPECT_EQ(n, c.cartelli) << c.codice << ' ' << c.galleria;
    }
}

// A two-track station in the open hangs track 3's head 10.5 m right of the left mast, with
// square lamps and an arrow by the right gantry's type byte, as track 1's go by its own.
TEST(PaloniStazione, SegnaleDelTerzoBinarioADueBinari) {
    struct Caso {
        int dx_3;
        bool quadrato, freccia;
    };
    for (const Caso& c : {Caso{0, false, false}, Caso{1, false, false}, Caso{2, true, false}, Caso{3, true, true}}) {
        BancoPaloni b(21);
        b.st().binari[2] = {3, 0, 0, 0, static_cast<std::uint8_t>(c.dx_3), 0};
        b.z.s.segnali.segnali_partenza[3] = {3, 0, 0, 0};
        b.disegna(2250.5);
        const int S = fine_paloni - 50;
        const auto L = b.sinistro(S, 0, 0);
        SuperficieRegistrata atteso(600, 378);
        b.a_mano(atteso, S, [&](StatoAnteprima& s) {
            const double x = L.x + 10.5 * L.w, y = L.y + 0.4 * L.w;
            if (c.freccia) scenografia::disegna_freccia(s, x, y - 1.1 * L.w, L.w, true);
            scenografia::disegna_disco(s, x, y, L.w, 3, false, c.quadrato);
        });
        EXPECT_TRUE(b.contiene(atteso)) << c.dx_3;
    }
}

// The left mast's insulators of the three-wire layouts by the observer's distance: below
// 70 m only, but the extra one of a bu260 end mast from 8 m on at any distance (layout
// 2360 keeps it below 70 m with the others).
TEST(PaloniStazione, IsolatoreDelPaloDiTestaATreFili) {
    struct Caso {
        int codice;
        double posizione;
        QStringList parti;
        bool estremo;  // the end mast's extra insulator drawn
    };
    const Caso casi[] = {
        {101, 1900.5, {"isolatore", "tirante", "braccio", "braccio"}, true},
        {101, 1950.5, {"isolatore", "isolatore", "tirante", "braccio", "braccio"}, true},
        {85, 1900.5, {"isolatore", "tirante", "braccio", "tirante", "braccio", "braccio"}, false},
        {85, 1950.5, {"isolatore", "tirante", "braccio", "isolatore", "isolatore", "tirante", "braccio", "braccio"}, true},
    };
    for (const Caso& c : casi) {
        BancoPaloni b(c.codice);
        b.disegna(c.posizione);
        const int S = inizio_paloni;
        EXPECT_EQ(b.parti(S), c.parti) << c.codice << ' ' << c.posizione << ' ' << b.parti(S).join(u' ').toStdString();
        // The end mast stands 2.76 m further left; straight track, stagger +0.2 at the whole hundred.
        proietta_punto_binario(b.z.s, S, 1.5 - 2.76, 8.0, -1);
        const double w = b.z.s.larghezza_proiettata, x = b.z.s.punto_schermo_x - 6 * w, y = b.z.s.punto_schermo_y;
        const QString estremo = QStringLiteral("%1 %2 %3 %4").arg(S).arg(r((0.2 + 4.39) * w + x)).arg(r(1.4 * b.z.s.altezza_proiettata + y)).arg(r(w));
        EXPECT_EQ(b.di(QStringLiteral("isolatore")).contains(estremo), c.estremo) << c.codice << ' ' << c.posizione;
    }
}

// On a tunnel cell the left mast of the three-wire layouts is only its column and board
// anchor: layout 2360 puts it 0.7 m further right at the masts 50 m inside the ends, as
// in the open; bu260 at the mast's own x.
TEST(PaloniStazione, ColonnaDelPaloInGalleriaATreFili) {
    struct Caso {
        int codice;
        double spostamento;  // m right of the mast's x
    };
    for (const Caso& c : {Caso{85, 0.7}, Caso{101, 0.0}}) {
        BancoPaloni b(c.codice);
        for (int k = 38; k < 50; ++k) b.m->celle_percorso[static_cast<std::size_t>(k)].galleria = 1;
        std::vector<std::int32_t> ancore;
        b.d.disegna_tavola = [&](StatoAnteprima& s, std::int32_t cella) {
            if (cella == (inizio_paloni + 50) / 50) ancore.push_back(s.linea_aerea.palo_sinistro_x);
        };
        b.disegna(1950.5);
        const auto L = b.sinistro(inizio_paloni + 50, 0, 0);
        ASSERT_EQ(ancore.size(), 1u) << c.codice;
        EXPECT_EQ(ancore[0], r(L.x + c.spostamento * L.w)) << c.codice;
    }
}

// Kilometre posts: never within 100 m of the station area, except for codes 25 and 26.
TEST(PaloniStazione, CippiFuoriDallAreaDellaStazione) {
    struct Caso {
        int codice;
        double posizione;
        bool cippi;
    };
    // The post at 2050 is 50 m inside the area; the one at 1050 far before it.
    for (const Caso& c : {Caso{21, 1950.5, false}, Caso{25, 1950.5, true}, Caso{21, 950.5, true}}) {
        BancoPaloni b(c.codice);
        b.m->dati_scenario.tratti_progressiva[0] = {0, 0, 0};
        b.disegna(c.posizione);
        EXPECT_EQ(!b.di(QStringLiteral("cippo")).isEmpty(), c.cippi) << c.codice << ' ' << c.posizione;
    }
}

// Inside a tunnel every layout-24 station hangs only the signals of tracks 2 and 3, 4 m
// and two pixels lower, at fixed places right of the left mast, on no support.
TEST(PaloniStazione, SegnaliDiPartenzaInGalleria) {
    BancoPaloni b(11);
    for (int c = 30; c < 60; ++c) b.m->celle_percorso[static_cast<std::size_t>(c)].galleria = 1;
    auto& st = b.st();
    for (auto& t : st.binari) t = {2, 0, 0, 0, 3, 0};
    for (int t = 1; t <= 4; ++t) b.z.s.segnali.segnali_partenza[static_cast<std::size_t>(t)] = {2, 0, 0, 0};
    b.disegna(2250.5);
    const int S = fine_paloni - 50;
    const auto L = b.sinistro(S, -2.5, -2.5);
    const double h12 = -std::max(scostamento_binario_stazione(b.z.s, 1), scostamento_binario_stazione(b.z.s, 2));
    SuperficieRegistrata atteso(600, 378);
    b.a_mano(atteso, S, [&](StatoAnteprima& s) {
        const double y = L.y + (h12 + 0.4 + 4.0) * L.w + 2;
        scenografia::disegna_disco(s, L.x + 1.5 * L.w + 2, y, L.w, 2, true, false);
        scenografia::disegna_freccia(s, L.x + 11.5 * L.w, y - 1.1 * L.w, L.w, false);
        scenografia::disegna_disco(s, L.x + 11.5 * L.w, y, L.w, 2, true, true);
    });
    EXPECT_TRUE(b.contiene(atteso));
    const auto& v = b.registro.chiamate();
    const auto& a = atteso.chiamate();
    // Two heads of one unit each: two lamps in the whole frame, the arrow's parts aside.
    EXPECT_EQ(std::count_if(v.begin(), v.end(), [](const auto& c) { return c.nome == u"Ellipse"; }),
              std::count_if(a.begin(), a.end(), [](const auto& c) { return c.nome == u"Ellipse"; }));
}

// The tunnel finish: the platform repainted (edge band, then 70 % of the surface), the
// passenger building's face, door and near end wall by the camera's distance.
TEST(PaloniStazione, FinituraInGalleria) {
    struct Caso {
        double posizione;
        int fabbricati;
        int poligoni;  // polygons after the span over the observer
    };
    const int pos = 2200;
    const Caso casi[] = {
        {pos - 500.5, 1, 0},  // 450 m or more before the station: nothing
        {pos - 100.5, 1, 5},  // edge, surface, face, door, end wall
        {pos - 100.5, 0, 2},  // no building: the platform only
        {pos - 20.5, 1, 4},   // far end 24.5 m ahead: face and door cut at 18 m, no end wall
        {pos - 15.0, 1, 2},   // far end 19 m ahead: no building
    };
    for (const Caso& c : casi) {
        BancoPaloni b(22);
        for (int k = 30; k < 60; ++k) b.m->celle_percorso[static_cast<std::size_t>(k)].galleria = 1;
        b.st().posizione_stazione = pos;
        b.st().fabbricati_viaggiatori = static_cast<std::uint8_t>(c.fabbricati);
        auto& mp = b.z.s.stazioni.prendi().marciapiedi[0];
        b.a(c.posizione);
        mp = {};
        for (int k = 0; k < 3; ++k) {
            mp.piano.aggiungi({100 - 10 * k, 300 - 20 * k}, {250 - 5 * k, 300 - 20 * k});
            mp.bordo.aggiungi({250 - 5 * k, 301 - 20 * k}, {260 - 5 * k, 301 - 20 * k});
        }
        b.voci.clear();
        b.registro.azzera();
        stazioni::disegna_paloni_stazione(b.z.s, *stazioni::profilo_paloni(PaloniOggetti::stazione24));
        const auto& v = b.registro.chiamate();
        int n = 0;
        for (auto it = v.rbegin(); it != v.rend() && it->nome != u"PolyPolyline" && it->nome != u"Polyline"; ++it)
            if (it->nome == u"Polygon") ++n;
        EXPECT_EQ(n, c.poligoni) << c.posizione << ' ' << c.fabbricati;
        if (c.poligoni >= 2) {
            // The last edge row ends at the repainted surface's far corner.
            EXPECT_EQ(mp.bordo.punti[102].x, r(mp.piano.punti[102].x + 0.7 * (mp.piano.punti[97].x - mp.piano.punti[102].x)));
        }
    }
}

// Screenshots of a whole preview frame at a station of each family, two inside a tunnel,
// for a person to look at.
TEST(PaloniStazione, SchermatePerFamiglia) {
    struct Caso {
        int codice;
        double posizione;
        const char* nome;
    };
    for (const Caso& c : {Caso{11, 2230.5, "paloni_stazione_11"}, Caso{22, 2230.5, "paloni_stazione_22"},
                          Caso{62, 2080.5, "paloni_stazione_62"}, Caso{-22, 2120.5, "paloni_stazione_22_galleria"},
                          Caso{76, 2230.5, "paloni_stazione_76"}, Caso{86, 2230.5, "paloni_stazione_86"},
                          Caso{92, 2230.5, "paloni_stazione_92"}, Caso{102, 2230.5, "paloni_stazione_102"},
                          Caso{112, 2230.5, "paloni_stazione_112"}, Caso{-112, 2120.5, "paloni_stazione_112_galleria"},
                          Caso{2, 2230.5, "paloni_stazione_2"}, Caso{42, 2230.5, "paloni_stazione_42"},
                          Caso{52, 2230.5, "paloni_stazione_52"}, Caso{42, 1900.5, "paloni_stazione_42_lontano"},
                          Caso{52, 1900.5, "paloni_stazione_52_lontano"}, Caso{52, 1960.5, "paloni_stazione_52_davanti"},
                          Caso{42, 1960.5, "paloni_stazione_42_davanti"}}) {
        prova_binario::Vista v(prova::percorso_dritto());
        // With the scenery too: the tunnel bore and the mountains.
        Installazione in{*v.modello, v.motore.stato(), v.motore.passi(), v.scena.disegnatori(), v.scena.collegamenti()};
        paesaggio::installa_paesaggio(in);
        const bool galleria = c.codice < 0;
        if (galleria)
            for (int k = 36; k < 54; ++k) v.modello->celle_percorso[static_cast<std::size_t>(k)].galleria = 1;
        auto& st = prova_scena::stazione(*v.modello, 1, inizio_paloni, fine_paloni, inizio_paloni);
        st.tipo_stazione = static_cast<std::uint8_t>(std::abs(c.codice));
        st.con_scambi = con_scambi(st.tipo_stazione);
        st.gruppo_scambi = static_cast<std::uint8_t>(paesaggio::classe_stazione(st.tipo_stazione));
        st.nome_stazione = QStringLiteral("Prova");
        st.fabbricati_viaggiatori = c.codice % 2 == 0 ? 1 : 0;
        if (galleria) st.posizione_stazione = 2200;
        for (auto& t : st.binari) t = {2, 0, 0, 1, 0, 0};
        st.binari[0].segnale_dx = 3;
        st.binari[2].segnale_dx = 3;
        v.disegna(c.posizione);
        v.disegna(c.posizione);
        const QString percorso = prova_binario::salva_schermata(v.fotogramma(), QString::fromLatin1(c.nome));
        EXPECT_FALSE(percorso.isEmpty());
    }
}

}  // namespace

// The line where a terminus cuts the feet of its third track's buffer stops is the first platform's outer edge: the
// outer vertices of the top strip's slots 55 and 98, or, where the frame appended fewer than 45 pairs and slot 55 is
// an earlier frame's, the nearest outer vertex of this frame in its place.
TEST(PaloniStazione, IlTaglioDeiTronchiniSegueIlBordoEsternoDelMarciapiede) {
    const struct {
        int coppie;         // pairs appended in this frame
        int primo, secondo;  // the slots of the two points; -1: no line
    } casi[] = {{88, 55, 98}, {45, 55, 98}, {44, 56, 98}, {10, 90, 98}, {2, 98, 98}, {1, -1, -1}, {0, -1, -1}};
    for (const auto& c : casi) {
        stazioni::StrisciaMarciapiede piano;
        // An earlier frame's outline fills every slot; this frame's pairs overwrite theirs.
        for (int i = 0; i < 200; ++i) piano.punti[static_cast<std::size_t>(i)] = {-1000 - i, -1000 - i};
        for (int k = 1; k <= c.coppie; ++k) piano.aggiungi({k, 300 - k}, {1000 + k, 300 - k});
        const std::array<PuntoGdi, 2> linea = piano.bordo_esterno();
        if (c.primo < 0) {
            EXPECT_EQ(linea[0], linea[1]) << c.coppie;
            continue;
        }
        EXPECT_EQ(linea[0], piano.punti[static_cast<std::size_t>(c.primo)]) << c.coppie;
        EXPECT_EQ(linea[1], piano.punti[static_cast<std::size_t>(c.secondo)]) << c.coppie;
        // Both are outer vertices (first of their pair) written in this frame.
        EXPECT_LT(linea[0].x, 1000) << c.coppie;
        EXPECT_GT(linea[0].x, 0) << c.coppie;
    }
}
