// Tests of the station mast-and-object pass: the slices it draws, the mast parts and wires per slice, the departure signals, dwarf signals and terminus of each family, and screenshots.
#include "../scena/scena_prova.h"
#include "../track/vista_prova.h"

#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/paloni/paloni_disegnatori.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/engine/superficie/superficie_registrata.h"
#include "preview/scenery/parti_segnale.h"
#include "preview/stations/paloni_stazione.h"
#include "preview/stations/stato_stazioni.h"
#include "preview/track/marmotta.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

constexpr int inizio = 2000;
constexpr int fine = 2400;

std::int32_t r(double v) { return static_cast<std::int32_t>(arrotonda(v)); }

// The pass over a straight route with a recording frame and lineside drawers that write
// down what they are asked to draw: "name metre" and, for the mast parts, their x.
struct Banco {
    std::unique_ptr<scenario::ModelloPercorso> m = prova_scena::percorso_dritto();
    prova_scena::Scena z{*m, 1000.5};
    SuperficieRegistrata registro{600, 378};
    OrologioManuale orologio;
    DisegnatoriLinea d;
    QStringList voci;

    explicit Banco(int codice, int percorso = 0) {
        auto& st = prova_scena::stazione(*m, 1, inizio, fine, inizio);
        st.tipo_stazione = static_cast<std::uint8_t>(codice);
        st.percorso_in_stazione = static_cast<std::uint8_t>(percorso);
        st.con_scambi = codice >= 23 && codice <= 28 ? 0 : 1;
        st.gruppo_scambi = codice == 11 || codice == 12 ? 1 : 0;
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
        stazioni::disegna_paloni_stazione(z.s, *stazioni::profilo_paloni(PaloniOggetti::stazione24));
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
        Banco b(11);
        b.disegna(c.posizione);
        const QStringList o = b.di(QStringLiteral("oggetto"));
        ASSERT_FALSE(o.isEmpty());
        EXPECT_EQ(o.front().toInt(), c.prima / 50) << c.posizione;
        EXPECT_EQ(o.back().toInt(), c.ultima / 50) << c.posizione;
        EXPECT_EQ(o.size(), (c.prima - c.ultima) / 50 + 1) << c.posizione;
    }
}

TEST(PaloniStazione, UnCapolineaNonDisegnaOltreCentoMetriDallaFine) {
    Banco b(61);
    b.disegna(1900.5);
    const QStringList o = b.di(QStringLiteral("oggetto"));
    ASSERT_FALSE(o.isEmpty());
    EXPECT_EQ(o.front().toInt(), (fine - 100) / 50);
    // No mast stands within the last 150 m of a terminus.
    for (int m = fine - 150; m <= fine - 100; m += 50) EXPECT_TRUE(b.parti(m).isEmpty()) << m;
    EXPECT_FALSE(b.parti(fine - 200).isEmpty());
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
        Banco b(c.codice);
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
        Banco b(11, c.percorso);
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
    Banco b(11);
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
    Banco b(11);
    auto& st = b.st();
    st.binari[0] = {2, 1, 0, 1, 3, 0};  // track 1: two units, a rappel board, square plates and an arrow
    st.binari[1] = {3, 0, 0, 0, 0, 0};
    st.binari[2] = {0, 0, 0, 0, 0, 0};  // no signal
    st.binari[3] = {4, 0, 0, 0, 0, 0};
    b.z.s.segnali_partenza[1] = {2, 1, 0, 2};
    b.z.s.segnali_partenza[2] = {3, 0, 0, 0};
    b.z.s.segnali_partenza[4] = {4, 0, 0, 0};
    b.disegna(2250.5);  // the signal slice 2350 is 99.5 m ahead
    const int S = fine - 50;
    const auto L = b.sinistro(S, -2.5, -2.5);
    const auto R = b.destro(S, -2.5, -5.8);
    const double H1 = scostamento_binario_stazione(b.z.s, 1), H2 = scostamento_binario_stazione(b.z.s, 2);
    const double h12 = -std::max(H1, H2);
    const double h34 = 0;  // dx_3 = 0: no drop on the right
    SuperficieRegistrata atteso(600, 378);
    StatoAnteprima& s = b.z.s;
    SuperficieDisegno* vera = s.superficie;
    s.superficie = &atteso;
    s.metro_in_esame = S;
    s.distanza_in_esame = S - s.posizione_treno;
    double y = L.y + (h12 + 0.4) * L.w;
    const double x1 = L.x - (-4.37 + 2.5) * L.w;
    scenografia::disegna_freccia(s, x1, y - 1.1 * L.w, L.w, false);  // red over dark: arrow unlit
    scenografia::disegna_disco(s, x1, y, L.w, 2, false, true);
    scenografia::disegna_disco(s, x1, y + 1.02 * L.w, L.w, 1, false, true);
    scenografia::disegna_rappel(s, x1, y + 2.04 * L.w - 0.1 * L.w, L.w, 0, false);
    scenografia::disegna_disco(s, L.x + (0.42 + 2.5) * L.w, y, L.w, 3, false, false);
    scenografia::disegna_disco(s, R.x + (0.1 - 0) * R.w, R.y + (h34 + 0.4) * R.w, R.w, 4, false, false);
    s.superficie = vera;
    std::vector<ChiamataRegistrata> disegni;
    for (const auto& c : b.registro.chiamate())
        if (c.nome == u"Ellipse" || c.nome == u"Polygon" || c.nome == u"Rectangle") disegni.push_back(c);
    std::vector<ChiamataRegistrata> attesi;
    for (const auto& c : atteso.chiamate())
        if (c.nome == u"Ellipse" || c.nome == u"Polygon" || c.nome == u"Rectangle") attesi.push_back(c);
    ASSERT_FALSE(attesi.empty());
    // The signal parts appear in the frame in this order, one run of calls.
    auto it = std::search(disegni.begin(), disegni.end(), attesi.begin(), attesi.end(),
                          [](const ChiamataRegistrata& a, const ChiamataRegistrata& c) { return a.nome == c.nome && a.numeri == c.numeri; });
    EXPECT_NE(it, disegni.end());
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
    };
    const Caso casi[] = {
        {11, 0, 2300.5, 1, 3.0, -11, true},  {11, 0, 2300.5, 4, 2.5, 5, true},  {11, 1, 2300.5, 1, -3.4, -5, true},
        {11, 1, 2300.5, 4, 6.3, 0, true},    {21, 0, 2300.5, 3, 1.7, 0, true},  {25, 0, 2300.5, 3, 1.7, 0, false},
        {11, 0, 2352.5, 2, -3.4, 0, false},
    };
    for (const Caso& c : casi) {
        Banco b(c.codice, c.percorso);
        b.z.s.marmotte_partenza[static_cast<std::size_t>(c.binario)] = 2;
        b.disegna(c.posizione);
        StatoAnteprima& s = b.z.s;
        SuperficieRegistrata atteso(600, 378);
        SuperficieDisegno* vera = s.superficie;
        s.superficie = &atteso;
        s.distanza_marmotta = fine - s.posizione_treno - 40;
        proietta_punto_binario(s, fine - 40, s.scostamento_osservatore, 0, 1);
        const double W = s.larghezza_proiettata;
        proietta_punto_binario(s, fine - 40, c.laterale, 0, 1);
        binario::disegna_marmotta(s, s.punto_schermo_x + c.spostamento * W, s.punto_schermo_y, W, 2);
        s.superficie = vera;
        const auto& a = atteso.chiamate();
        const auto& v = b.registro.chiamate();
        const bool trovata = std::search(v.begin(), v.end(), a.begin(), a.end(), [](const auto& x, const auto& y) {
                                 return x.nome == y.nome && x.numeri == y.numeri;
                             }) != v.end();
        EXPECT_EQ(trovata, c.disegnata) << c.codice << ' ' << c.percorso << ' ' << c.binario << ' ' << c.posizione;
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
        Banco b(c.codice);
        b.m->dati_scenario.tratti_progressiva[0] = {0, 0, 0};
        b.disegna(c.posizione);
        EXPECT_EQ(!b.di(QStringLiteral("cippo")).isEmpty(), c.cippi) << c.codice << ' ' << c.posizione;
    }
}

// Screenshots of a whole preview frame at a family-24 station, for a person to look at.
TEST(PaloniStazione, SchermateFamiglia24) {
    struct Caso {
        int codice;
        double posizione;
        const char* nome;
    };
    for (const Caso& c : {Caso{11, 2230.5, "paloni_stazione_11"}, Caso{22, 2230.5, "paloni_stazione_22"},
                          Caso{62, 2080.5, "paloni_stazione_62"}}) {
        prova_binario::Vista v(prova::percorso_dritto());
        auto& st = prova_scena::stazione(*v.modello, 1, inizio, fine, inizio);
        st.tipo_stazione = static_cast<std::uint8_t>(c.codice);
        st.con_scambi = 1;
        st.gruppo_scambi = c.codice == 11 ? 1 : 0;
        st.nome_stazione = QStringLiteral("Prova");
        st.fabbricati_viaggiatori = c.codice % 2 == 0 ? 1 : 0;
        for (auto& t : st.binari) t = {2, 0, 0, 1, 0, 0};
        st.binari[0].segnale_dx = 3;
        v.disegna(c.posizione);
        v.disegna(c.posizione);
        const QString percorso = prova_binario::salva_schermata(v.fotogramma(), QString::fromLatin1(c.nome));
        EXPECT_FALSE(percorso.isEmpty());
    }
}

}  // namespace
