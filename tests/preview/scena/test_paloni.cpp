// Tests of the mast-type table, the mast bars, the open-line pass and the overhead line with its neutral sections.
#include "scena_prova.h"

#include "preview/engine/paloni/paloni_linea_aerea.h"
#include "preview/engine/paloni/paloni_passo.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/superficie/superficie_registrata.h"

#include <gtest/gtest.h>

#include <vector>

using namespace preview;
using prova_scena::metti;

namespace {

using namespace prova_scena::tipo;

// The lines one drawing call drew, as (x0, y0, x1, y1).
struct Linea {
    std::int64_t x0, y0, x1, y1;
};
std::vector<Linea> linee(const SuperficieRegistrata& r, const char* nome) {
    std::vector<Linea> v;
    for (const auto& c : r.chiamate()) {
        if (c.nome != QLatin1String(nome)) continue;
        const auto& n = c.numeri;
        if (c.nome == QLatin1String("Polyline")) {
            v.push_back({n[0], n[1], n[2], n[3]});
            continue;
        }
        const std::size_t linee_chiamata = n.size() / 5;  // a count of 2 and two points per line
        for (std::size_t i = 0; i < linee_chiamata; ++i) {
            const std::size_t p = linee_chiamata + 4 * i;
            v.push_back({n[p], n[p + 1], n[p + 2], n[p + 3]});
        }
    }
    return v;
}
std::size_t fili(const SuperficieRegistrata& r) { return linee(r, "Polyline").size() + linee(r, "PolyPolyline").size(); }

struct Cartello {
    int tipo, x, y, posizione;
};

// A preview state with the observer in place, a recording frame and a board drawer that notes its boards.
struct LineaAereaProva {
    explicit LineaAereaProva(double posizione) : m(prova_scena::percorso_dritto()), z(*m, posizione) {
        z.s.superficie = &reg;
        aggiorna_dati_stazione_corrente(z.s);
        z.logica->disegnatori().disegna_cartello_tratto_neutro = [this](StatoAnteprima&, int tipo, int x, int y, int p) {
            cartelli.push_back({tipo, x, y, p});
        };
        z.s.tipo_palo = 1;
        z.s.linea_aerea.punti_filo[0] = {280, 150};
        z.s.linea_aerea.punti_filo[1] = {270, 200};
        z.s.linea_aerea.punti_filo[2] = {330, 150};
        z.s.linea_aerea.punti_filo[3] = {360, 200};
        z.s.linea_aerea.punti_filo[4] = {200, 150};
        z.s.linea_aerea.punti_filo[5] = {180, 200};
        z.s.linea_aerea.punti_filo[6] = {400, 150};
        z.s.linea_aerea.punti_filo[7] = {420, 200};
    }
    std::unique_ptr<scenario::ModelloPercorso> m;
    prova_scena::Scena z;
    SuperficieRegistrata reg{600, 378};
    std::vector<Cartello> cartelli;
};

}  // namespace

TEST(TabellaPaloni, MemorizzaEScarta) {
    auto m = prova_scena::percorso_dritto();
    prova_scena::Scena z(*m, 10000);
    memorizza_paloni(z.s, 11000, 2);
    memorizza_paloni(z.s, 11000, 1);
    int presenti = 0;
    for (std::size_t i = 0; i < 9; ++i)
        if (z.s.linea_aerea.posizioni_paloni[i] == 11000) {
            ++presenti;
            EXPECT_EQ(z.s.linea_aerea.tipi_paloni[i], 2) << "a point already stored changes nothing";
        }
    EXPECT_EQ(presenti, 1);

    // An entry more than 2000 m ahead counts as free, one at 1900 m does not.
    svuota_paloni(z.s);
    for (int i = 0; i < 9; ++i) memorizza_paloni(z.s, 9000 + 10 * i, 1);
    z.s.linea_aerea.posizioni_paloni[4] = 12500;
    memorizza_paloni(z.s, 9500, 2);
    EXPECT_EQ(std::count(z.s.linea_aerea.posizioni_paloni.begin(), z.s.linea_aerea.posizioni_paloni.end(), 12500), 0);
    EXPECT_EQ(std::count(z.s.linea_aerea.posizioni_paloni.begin(), z.s.linea_aerea.posizioni_paloni.end(), 9500), 1);
    svuota_paloni(z.s);
    for (int i = 0; i < 8; ++i) memorizza_paloni(z.s, 9000 + 10 * i, 1);
    memorizza_paloni(z.s, 11900, 1);
    memorizza_paloni(z.s, 9600, 2);
    EXPECT_EQ(std::count(z.s.linea_aerea.posizioni_paloni.begin(), z.s.linea_aerea.posizioni_paloni.end(), 9600), 0) << "full: the point is dropped";
    EXPECT_EQ(std::count(z.s.linea_aerea.posizioni_paloni.begin(), z.s.linea_aerea.posizioni_paloni.end(), 0), 1)
        << "entry 1 lies more than 100 m behind: freed for a later point";
}

TEST(TabellaPaloni, TipoInVigore) {
    auto m = prova_scena::percorso_dritto();
    auto& st = prova_scena::stazione(*m, 1, 2000, 2500);
    prova_scena::Scena z(*m, 1000);
    memorizza_paloni(z.s, 50, 2);
    memorizza_paloni(z.s, 3000, 1);
    struct Caso {
        const char* regola;
        int codice_schema;  // 0: open line
        int metro, atteso;
    };
    const Caso casi[] = {
        {"below 50 m the type at 50 m", 0, 10, 2},
        {"after a change point its type", 0, 3100, 1},
        {"inside a station the second type shows first-type masts", 1, 1961, 1},
        {"from 39 m before the station start", 1, 1960, 2},
        {"to 39 m after its end", 1, 2539, 1},
        {"a station of layout 61 keeps the second type", 61, 2200, 2},
    };
    for (const auto& c : casi) {
        st.tipo_stazione = static_cast<std::uint8_t>(c.codice_schema);
        z.s.stazione_corrente = c.codice_schema ? 1 : 0;
        z.s.metro_in_esame = c.metro;
        EXPECT_EQ(tipo_paloni(z.s, c.metro), c.atteso) << c.regola;
    }
    svuota_paloni(z.s);
    memorizza_paloni(z.s, 1000, 2);
    z.s.stazione_corrente = 0;
    EXPECT_EQ(tipo_paloni(z.s, 900), 0) << "before the first change point: no masts";
    z.s.binari_per_fusione = 1;
    EXPECT_EQ(tipo_paloni(z.s, 1100), 1) << "a merging second track has first-type brackets";
}

TEST(TabellaPaloni, TreSezioni) {
    struct Caso {
        int larghezza, media, cima, dx_medio, dx_cima;
    };
    const Caso casi[] = {{15, 11, 7, 2, 4}, {12, 8, 5, 2, 4}, {11, 8, 4, 2, 4}, {10, 7, 4, 2, 3}, {9, 7, 4, 1, 2},
                         {6, 4, 2, 1, 2},   {5, 3, 2, 1, 1},  {4, 2, 2, 1, 1},  {3, 2, 2, 0, 0},  {1, 1, 1, 0, 0}};
    for (const auto& c : casi) {
        std::int32_t xm = 0, xc = 0, lm = 0, lc = 0;
        tre_sezioni_palo(100, xm, xc, c.larghezza, lm, lc);
        EXPECT_EQ(lm, c.media) << c.larghezza;
        EXPECT_EQ(lc, c.cima) << c.larghezza;
        EXPECT_EQ(xm, 100 + c.dx_medio) << c.larghezza;
        EXPECT_EQ(xc, 100 + c.dx_cima) << c.larghezza;
    }
}

TEST(TabellaPaloni, BarraVerticaleASezioniAnnidate) {
    struct Caso {
        const char* regola;
        int larghezza, tipo_palo, cavalcavia;
        std::size_t rettangoli;
    };
    const Caso casi[] = {{"width 10: three nested rectangles", 10, 1, 0, 3},
                         {"width 5: one", 5, 1, 0, 1},
                         {"width 6: two", 6, 1, 0, 2},
                         {"second-type mast: none", 10, 2, 0, 0},
                         {"under an overpass: none", 10, 1, 1, 0}};
    for (const auto& c : casi) {
        auto m = prova_scena::percorso_dritto();
        prova_scena::Scena z(*m, 1000);
        SuperficieRegistrata reg(600, 378);
        z.s.superficie = &reg;
        z.s.tipo_palo = c.tipo_palo;
        z.s.cavalcavia_in_disegno = c.cavalcavia;
        palone1_barra_verticale(z.s, 100, 50.4, c.larghezza, 40);
        EXPECT_EQ(static_cast<std::size_t>(reg.nomi().count(QStringLiteral("Rectangle"))), c.rettangoli) << c.regola;
    }
}

TEST(LineaAerea, CampataOrdinaria) {
    struct Caso {
        const char* regola;
        int tipo_palo, binari_oltre_scambio, zona_larga, zona_stretta, da_inizio, modo;
        std::size_t fili;
    };
    const Caso casi[] = {
        {"no mast type: nothing at all", 0, 2, 0, 0, 0, 2, 0},
        {"one track beyond the switch: the left wire only", 1, 1, 0, 0, 0, 2, 1},
        {"two tracks: both wires", 1, 2, 0, 0, 0, 2, 2},
        {"outer approach zone, four wires held: left and right only", 1, 2, 1, 0, -150, 4, 2},
        {"outer approach zone, three wires held: the third is added", 1, 2, 1, 0, -150, 3, 3},
        {"inner station zone: every wire", 1, 2, 1, 1, 0, 4, 4},
    };
    for (const auto& c : casi) {
        LineaAereaProva l(1000);
        auto& s = l.z.s;
        s.tipo_palo = c.tipo_palo;
        s.binari_oltre_scambio = c.binari_oltre_scambio;
        s.binari_al_metro = c.binari_oltre_scambio;
        s.linea_aerea.in_zona_stazione_larga = c.zona_larga;
        s.linea_aerea.in_zona_stazione_stretta = c.zona_stretta;
        s.metri_da_inizio_stazione = c.da_inizio;
        disegna_linea_aerea_tratto_neutro(s, 1200, c.modo);
        EXPECT_EQ(fili(l.reg), c.fili) << c.regola;
    }
}

TEST(LineaAerea, CavalcavioAccantoToglieLaCampata) {
    LineaAereaProva l(1000);
    int filo_cambio = 0;
    l.z.logica->disegnatori().binari_linea_aerea = [&](StatoAnteprima&, int) { ++filo_cambio; };
    metti(*l.m, 25, cavalcavia, 0, 0, 0, 0, 1);
    l.z.s.binari_oltre_scambio = 1;
    l.z.s.cavalcavia_limite_sinistro_x = 300;  // the left wire's far end (280) lies left of the opening
    l.z.s.cavalcavia_limite_destro_x = 500;
    disegna_linea_aerea_tratto_neutro(l.z.s, 1200, 2);
    EXPECT_EQ(fili(l.reg), 0u);
    EXPECT_EQ(filo_cambio, 0);
    l.z.s.cavalcavia_limite_sinistro_x = 250;
    disegna_linea_aerea_tratto_neutro(l.z.s, 1200, 2);
    EXPECT_EQ(fili(l.reg), 1u);
    EXPECT_EQ(filo_cambio, 1);
}

namespace {
// A neutral section on the left wire from 1220 to 1380 m with its boards.
void tratto_1220_1380(scenario::ModelloPercorso& m, int modo) {
    if (modo == 2) {  // a stretch without wire: stored from 1200 to 1399
        metti(m, 24, tratto_neutro, -1, 0, 2, 1, 1);
        metti(m, 25, tratto_neutro, 0, 0, 2, 1, 1);
        metti(m, 26, tratto_neutro, 0, 0, 2, 1, 1);
        metti(m, 27, tratto_neutro, 0, -1, 2, 1, 1);
        return;
    }
    metti(m, 24, tratto_neutro, 20, 0, 0, 1, 1);
    metti(m, 25, tratto_neutro, 0, 0, 0, 1, 1);
    metti(m, 26, tratto_neutro, 0, 0, 0, 1, 1);
    metti(m, 27, tratto_neutro, 0, 30, 0, 1, 1);
}
}  // namespace

TEST(LineaAerea, TrattoNeutroConCartelliETamponi) {
    struct Caso {
        const char* regola;
        int modo;
        double posizione;
        int campata;
        std::vector<std::pair<int, int>> cartelli;  // (tipo, posizione)
        std::size_t linee;                           // wire, plus the piece's strokes
    };
    const Caso casi[] = {
        {"start board at 1220 on the wire, the wire and its piece", 0, 1180, 1200, {{0, 1220}}, 2},
        {"the start board is gone once the observer passed 1211", 0, 1211.5, 1200, {}, 2},
        {"no piece 8 m or less ahead", 0, 1212, 1200, {}, 1},
        {"nor is it drawn before 1150", 0, 1149, 1200, {}, 2},
        {"end board at 1380, piece 1378 to 1380", 0, 1320, 1350, {{1, 1380}}, 2},
        {"a span inside the section: just the wire", 0, 1200, 1250, {}, 1},
        {"without wire: no wire, a board at the mast of 1200, no piece", 2, 1150, 1200, {{0, 1200}}, 0},
        {"without wire: the end board at the mast of 1400", 2, 1340, 1350, {{1, 1400}}, 0},
    };
    for (const auto& c : casi) {
        LineaAereaProva l(c.posizione);
        tratto_1220_1380(*l.m, c.modo);
        l.z.s.binari_oltre_scambio = 1;
        const double salvato = l.z.s.larghezza_proiettata = 12.5;
        disegna_linea_aerea_tratto_neutro(l.z.s, c.campata, 2);
        std::vector<std::pair<int, int>> visti;
        for (const auto& b : l.cartelli) visti.emplace_back(b.tipo, b.posizione);
        EXPECT_EQ(visti, c.cartelli) << c.regola;
        // Wire: one Polyline; piece: one PolyPolyline of three or more strokes.
        const auto filo = linee(l.reg, "Polyline").size();
        const auto pezzi = l.reg.nomi().count(QStringLiteral("PolyPolyline"));
        EXPECT_EQ(filo + static_cast<std::size_t>(pezzi), c.linee) << c.regola;
        EXPECT_EQ(l.z.s.larghezza_proiettata, salvato) << "the projection is given back as the caller left it";
    }
}

TEST(LineaAerea, CartelloAlPaloSopraIlFilo) {
    LineaAereaProva l(1150);
    tratto_1220_1380(*l.m, 2);
    l.z.s.binari_oltre_scambio = 1;
    disegna_linea_aerea_tratto_neutro(l.z.s, 1200, 2);
    ASSERT_EQ(l.cartelli.size(), 1u);
    proietta_punto_binario(l.z.s, 1200, 1.5, 8.0, -1);
    const double y = l.z.s.punto_schermo_y, h = l.z.s.altezza_proiettata;
    // 1.75 h below the 8 m point (6.25 m above the rail) instead of 2.17 h on the wire.
    EXPECT_EQ(l.cartelli[0].y, static_cast<int>(std::lrint(y + 1.75 * h)));
}

TEST(LineaAerea, SpessoreDelTampone) {
    for (int distanza : {9, 15, 25, 40, 60, 90, 130, 190}) {
        LineaAereaProva l(1000);
        disegna_tampone_sx(l.z.s, 1000 + distanza, 0);
        const double larghezza = l.z.s.larghezza_proiettata;
        const std::size_t attesi = larghezza < 4 ? 0 : larghezza < 8 ? 3 : larghezza < 20 ? 5 : larghezza < 25 ? 6 : 7;
        EXPECT_EQ(linee(l.reg, "PolyPolyline").size(), attesi) << distanza << " m, " << larghezza << " px per metre";
    }
}

TEST(LineaAerea, FiliB1EB4SoloInStazione) {
    LineaAereaProva l(1180);
    metti(*l.m, 24, tratto_neutro, 20, 0, 0, 1100, 1);  // b1 and b4 carry the section
    disegna_linea_aerea_tratto_neutro(l.z.s, 1200, 4);
    EXPECT_TRUE(l.cartelli.empty());
    EXPECT_EQ(linee(l.reg, "Polyline").size(), 2u) << "sx and dx drawn plain, b1 and b4 left to the station";
}

namespace {
// The slices of an open-line pass, from the objects it asks the dispatcher to draw.
struct PassoLinea {
    explicit PassoLinea(double posizione) : m(prova_scena::percorso_dritto()), z(*m, posizione) {
        z.s.superficie = &reg;
        aggiorna_dati_stazione_corrente(z.s);
        memorizza_paloni(z.s, 50, 1);
        auto& d = z.logica->disegnatori();
        d.disegna_oggetto = [this](StatoAnteprima& s, int cella) {
            celle.push_back(cella);
            poligonazioni.push_back(s.linea_aerea.poligonazione);
        };
        d.disegna_cippo = [this](StatoAnteprima&, int metro, int lato) { cippi.emplace_back(metro, lato); };
    }
    std::unique_ptr<scenario::ModelloPercorso> m;
    prova_scena::Scena z;
    SuperficieRegistrata reg{600, 378};
    std::vector<int> celle;
    std::vector<double> poligonazioni;
    std::vector<std::pair<int, int>> cippi;
};
}  // namespace

TEST(PassoPaloni, FetteDa1500MetriAvanti) {
    struct Caso {
        int metro, prima, ultima;
        std::size_t fette;
    };
    for (const Caso& c : {Caso{1234, 2700, 1250, 30}, Caso{1250, 2750, 1300, 30}}) {
        PassoLinea p(c.metro + 0.0001);
        disegna_paloni_oggetti(p.z.s);
        ASSERT_EQ(p.celle.size(), c.fette) << c.metro;
        EXPECT_EQ(p.celle.front() * 50, c.prima);
        EXPECT_EQ(p.celle.back() * 50, c.ultima);
    }
}

TEST(PassoPaloni, PoligonazioneAlternataSulRettilineo) {
    PassoLinea p(1234.0001);
    disegna_paloni_oggetti(p.z.s);
    for (std::size_t i = 0; i < p.celle.size(); ++i)
        EXPECT_EQ(p.poligonazioni[i], p.celle[i] % 2 == 0 ? 0.2 : -0.2) << p.celle[i] * 50;
}

TEST(PassoPaloni, CampataSopraLOsservatoreTranneA44) {
    PassoLinea a(1243.0001), b(1244.0001);
    disegna_paloni_oggetti(a.z.s);
    disegna_paloni_oggetti(b.z.s);
    EXPECT_EQ(fili(a.reg), fili(b.reg) + 2) << "at a remainder of 44 the span over the observer is left out";
}

TEST(PassoPaloni, CippiTra52E200Metri) {
    struct Caso {
        double posizione;
        std::vector<std::pair<int, int>> cippi;
    };
    const Caso casi[] = {{990.0001, {{1050, 0}, {1050, 1}}}, {995.0001, {{1050, 0}}}, {1000.0001, {}}};
    for (const auto& c : casi) {
        PassoLinea p(c.posizione);
        disegna_paloni_oggetti(p.z.s);
        EXPECT_EQ(p.cippi, c.cippi) << c.posizione;
    }
}

TEST(PassoPaloni, UscitaDiGalleriaVicina) {
    PassoLinea p(1040.0001);
    for (int c : {20, 21}) p.m->celle_percorso[static_cast<std::size_t>(c)].galleria = 1;
    int prospettive = 0;
    p.z.logica->disegnatori().galleria_prospettiva = [&](StatoAnteprima&) { ++prospettive; };
    disegna_paloni_oggetti(p.z.s);
    EXPECT_EQ(p.z.s.distanza_uscita_galleria, 60);
    EXPECT_EQ(prospettive, 2) << "at the exit (1100) and inside the tunnel (1050)";
}

TEST(PassoPaloni, DettaglioDeiPaloniPerDistanza) {
    PassoLinea p(1000.0001);
    std::vector<int> lontani, isolatori;
    auto& d = p.z.logica->disegnatori();
    d.palone1_palone_lontanoa = [&](StatoAnteprima& s, double, double, double, double, double, double, double, double) {
        lontani.push_back(s.metro_in_esame);
    };
    d.palone1_isolatore_alto = [&](StatoAnteprima& s, int, int, double) { isolatori.push_back(s.metro_in_esame); };
    disegna_paloni_oggetti(p.z.s);
    for (int m : lontani) EXPECT_GT(m - 1000, 170);
    EXPECT_EQ(lontani.size(), 27u);  // 1200 .. 2500
    // Insulators on both masts of every near slice beyond 8 m.
    EXPECT_EQ(isolatori.size(), 2u * 3);  // 1050, 1100, 1150
}
