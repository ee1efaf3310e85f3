// Tests of the signals' side features and the level crossing's own protection signal: stacks, sizes, lighting rules, colours and screenshots.
#include "../banco_prova.h"
#include "../colori_prova.h"
#include "../vista_prova.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/track/segnali/caratteristiche_segnale.h"
#include "preview/track/segnali/segnale_linea.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_binario::metti;
using prova_binario::Vista;

namespace {

constexpr double X0 = 300, Y0 = 100;

// A stack drawn at (X0, Y0) with the scale L at distance 0, so every key keeps its colour.
struct BancoCaratteristiche : prova_binario::BancoRegistrato {
    binario::StatoTraccia t;
    BancoCaratteristiche() {
        s.distanza_oggetto = 0;
        s.segnali.segnale_aperto = 1;
        // The station of the departure signals: tracks in cells 21..25.
        prova_binario::stazione_di_prova(*m, 11, 700, 1300, 1000);
        s.stazione_corrente = 1;
    }
    void al_punto(double L) {
        s.larghezza_proiettata = L;
        s.punto_schermo_x = X0;
        s.punto_schermo_y = Y0;
    }
    // lato_slot: the side whose slot the cell holds (-1: the side drawn).
    double linea(int v1, int v2, int v3, int v4, int lato, double L, bool galleria = false, int lato_slot = -1) {
        metti(*m, 30, (lato_slot < 0 ? lato : lato_slot) == 0 ? 101 : 102, v1, v2, v3, v4);
        al_punto(L);
        binario::disegna_segnale_altre_caratteristiche(s, t, 30, galleria, lato);
        return (s.punto_schermo_y - Y0) / L;
    }
    double partenza(int v1, int v2, int v3, int v4, double L, int aspetto_1 = 4, int aspetto_2 = 0) {
        metti(*m, 22, 110, v1, v2, v3, v4);
        al_punto(L);
        binario::disegna_segnale_partenza_altre_caratteristiche(s, t, 22, aspetto_1, aspetto_2);
        return (s.punto_schermo_y - Y0) / L;
    }
    // The shapes and texts drawn, a text as "DrawText:" and its words.
    QStringList disegnati() const {
        QStringList v;
        for (const auto& c : r.chiamate())
            if (c.nome.front().isUpper()) v << (c.nome == QLatin1String("DrawText") ? QStringLiteral("DrawText:") + c.testo : c.nome);
        return v;
    }
    // The pen and fill in force at each call of a kind.
    std::vector<std::pair<ColoreGdi, ColoreGdi>> colori_di(const char* nome) const {
        std::vector<std::pair<ColoreGdi, ColoreGdi>> v;
        ColoreGdi penna = 0, fondo = 0;
        for (const auto& c : r.chiamate()) {
            if (c.nome == QLatin1String("penna")) penna = static_cast<ColoreGdi>(c.numeri[0]);
            if (c.nome == QLatin1String("riempimento")) fondo = static_cast<ColoreGdi>(c.numeri[0]);
            if (c.nome == QLatin1String(nome)) v.emplace_back(penna, fondo);
        }
        return v;
    }
};

// Fills each key used below with a colour of its own, daylight and tunnel apart.
void colori_distinti(TabellaColori& k) {
    int n = 1;
    for (ColoreScena* c : {&k.colore_segnale_tabella_itinerario_fondo, &k.colore_segnale_tabella_itinerario_bordo,
                           &k.colore_segnale_tabella_informazioni_fondo, &k.colore_segnale_tabella_informazioni_bordo,
                           &k.colore_segnale_avvio_avanzamento_struttura, &k.colore_segnale_avanzamento_luci,
                           &k.colore_segnale_avvio_luci, &k.colore_segnale_tabella_triangolare_fondo,
                           &k.colore_segnale_protezione_propria_pl_luce_rossa,
                           &k.colore_segnale_protezione_propria_pl_luce_gialla,
                           &k.colore_segnale_protezione_propria_pl_luce_verde,
                           &k.colore_segnale_protezione_propria_pl_luce_spenta,
                           &k.colore_segnale_protezione_propria_pl_luce_spenta_bordo}) {
        c->esterno.colore_attuale = 0x010101 * n;
        c->galleria.colore_attuale = 0x010101 * n + 0x80;
        ++n;
    }
}

TEST(CaratteristicheSegnale, DecodificaDeiQuattroValori) {
    using C = binario::CaratteristicheSegnale;
    struct Caso {
        int v1, v2, v3, v4;
        C atteso;
    };
    const Caso casi[] = {
        // 12 with a "d", letter state 5; itinerary 7, triangle "60", advance flashing, start
        // unlit, departure colours, "INT. N.3"; 12+045 in red with "Km ", 3PL; "Ter".
        {12 + 1000 + 5 * 2000, 7 + 2 * 20 + 3 * 60 + 240 + 2 * 960 + 4 * 2880, 12 + 3 * 1000 + 5000 + 10000, 45 + 2 * 1000,
         C{12, 1, 5, 7, 2, 3, 1, 2, 4, 12, 3, 1, 1, 45, 2}},
        // A negative value keeps its sign in the remainders and loses it in the quotients.
        {-12, -7, -1999, 0, C{-12, 0, 0, 7, 0, 0, 0, 0, 0, -999, 1, 0, 0, 0, 0}},
        {0, 0, 0, 0, C{}},
    };
    for (const Caso& c : casi) {
        scenario::OggettoCella o{101, static_cast<std::int16_t>(c.v1), static_cast<std::int16_t>(c.v2),
                                 static_cast<std::int16_t>(c.v3), static_cast<std::int16_t>(c.v4), 0};
        const C d = binario::decodifica_caratteristiche(o);
        const int C::*campi[] = {&C::numero_sg, &C::scritta_d_sg, &C::lettera_p_sg, &C::itinerario_sg,
                                 &C::triangolo_sg, &C::avanzamento_sg, &C::avvio_sg, &C::colore_tabella_pp_sg,
                                 &C::scritta_tabella_pp_sg, &C::prog_km_sg, &C::pl_protetti_sg, &C::scritta_km_sg,
                                 &C::scritta_rossa_sg, &C::prog_m_sg, &C::scritta_bis_ter_sg};
        for (std::size_t i = 0; i < std::size(campi); ++i) EXPECT_EQ(d.*campi[i], c.atteso.*campi[i]) << c.v1 << " campo " << i;
    }
}

TEST(CaratteristicheSegnale, PilaDelSegnaleDiLinea) {
    const QString R = QStringLiteral("Rectangle"), P = QStringLiteral("PolyPolyline"), E = QStringLiteral("Ellipse");
    auto T = [](const char* t) { return QStringLiteral("DrawText:") + QLatin1String(t); };
    struct Caso {
        const char* regola;
        int v1, v2, v3, v4, lato;
        double L;
        QStringList disegni;
        double discesa;  // in units of L
        int lato_slot = -1;
    };
    const Caso casi[] = {
        {"nothing: the information board with height 0", 0, 0, 0, 0, 0, 30, {R}, 0},
        {"a left slot only: the right signal draws nothing", 0, 0, 0, 0, 1, 30, {}, 0, 0},
        {"triangle: frame, face", 0, 20, 0, 0, 0, 30, {P, P, R}, 0.65},
        {"triangle with 60", 0, 40, 0, 0, 0, 30, {P, P, T("60"), R}, 0.65},
        {"triangle with 60 too small for its figure", 0, 40, 0, 0, 0, 8, {P, P, R}, 0.65},
        {"triangle too small", 0, 40, 0, 0, 0, 2.4, {R}, 0},
        {"lit permissive P", 3 * 2000, 0, 0, 0, 0, 30, {R, T("P"), R}, 0.73},
        {"lit inverted V", 12 * 2000, 0, 0, 0, 0, 30, {R, T("/\\"), R}, 0.73},
        {"unlit permissive keeps its place", 2 * 2000, 0, 0, 0, 0, 30, {R, R}, 0.73},
        {"flashing letter dark in this phase", 4 * 2000, 0, 0, 0, 0, 30, {R, R}, 0.73},
        {"itinerary", 0, 9, 0, 0, 1, 30, {R, T("9"), R}, 0.73},
        {"itinerary board without number", 0, 19, 0, 0, 1, 30, {R, R}, 0.73},
        {"advance indicator: bar and two lamps", 0, 2 * 60, 0, 0, 1, 30, {P, E, E, R}, 1.05 * 0.35},
        {"number, Bis and d", 12 + 1000, 0, 0, 1000, 0, 30, {R, T("12Bisd")}, 0.47},
        {"Ter with no number widens the board only", 0, 0, 0, 2000, 0, 30, {R}, 0},
        {"P plate with the kilometres in its row", 2000, 0, 12 + 5000, 45, 0, 30, {R, T("P"), T("Km 12+045")}, 0.47},
        {"kilometres too small to write", 0, 0, 3, 500, 0, 14.6, {R}, 0.25},
        {"kilometres written", 0, 0, 3, 500, 0, 15, {R, T(" 3+500")}, 0.25},
        {"one level crossing", 0, 0, 1000, 0, 0, 30, {R, T("PL")}, 0.47},
        {"three level crossings", 0, 0, 3000, 0, 0, 30, {R, T("3PL")}, 0.47},
        {"outer board", 0, 960, 0, 0, 0, 30, {R, R, T("EST.")}, 0.65},
        {"inner board number 3", 0, 960 + 4 * 2880, 0, 0, 0, 30, {R, R, T("INT."), T("N.3")}, 0.65},
    };
    for (const Caso& c : casi) {
        BancoCaratteristiche b;
        const double discesa = b.linea(c.v1, c.v2, c.v3, c.v4, c.lato, c.L, false, c.lato_slot);
        EXPECT_EQ(b.disegnati(), c.disegni) << c.regola;
        EXPECT_NEAR(discesa, c.discesa, 1e-9) << c.regola;
    }
}

TEST(CaratteristicheSegnale, LatiDelleTavole) {
    struct Caso {
        const char* regola;
        int v1, v2, v3, v4;
        double L;
        double mezza;  // the board's half width
    };
    const Caso casi[] = {
        {"information board", 5, 0, 0, 0, 30, 0.73},
        {"with the P plate", 2000, 0, 0, 0, 30, 0.85},
        {"with Bis", 5, 0, 0, 1000, 30, 1.05},
        {"one-digit itinerary", 0, 9, 0, 0, 30, 0.35},
        {"two-digit itinerary", 0, 10, 0, 0, 30, 0.49},
        {"short board, no inset", 5, 0, 0, 0, 20, 0.73},
    };
    for (const Caso& c : casi) {
        BancoCaratteristiche b;
        b.linea(c.v1, c.v2, c.v3, c.v4, 1, c.L);
        // The only board of each case is the first rectangle.
        const auto q = b.chiamate("Rectangle").at(0).numeri;
        const double H = static_cast<double>(q[3] - q[1]);
        const double k = H > 11 ? (0.525 * c.L - 12) / 7 : 0;
        const double W = c.mezza * c.L;
        // The information board reaches a little less far to the left.
        const double sinistra = c.v2 == 0 ? 0.95 * W : W;
        EXPECT_EQ(q[0], arrotonda(X0 - sinistra + k)) << c.regola;
        EXPECT_EQ(q[2], arrotonda(X0 + W - k)) << c.regola;
    }
}

TEST(CaratteristicheSegnale, FacciaDelTriangoloPerScala) {
    struct Caso {
        double L;
        int rientro, prima_riga;
    };
    for (const Caso c : {Caso{22, 1, 1}, Caso{22.5, 2, 1}, Caso{40, 3, 2}, Caso{78, 6, 6}, Caso{79, 7, 7}}) {
        BancoCaratteristiche b;
        b.linea(0, 20, 0, 0, 0, c.L);
        const auto linee = b.chiamate("PolyPolyline");
        ASSERT_EQ(linee.size(), 2u);
        // Each recorded as its counts (2 a segment), then x, y of every point.
        const auto& cornice = linee[0].numeri;
        const auto& faccia = linee[1].numeri;
        const std::size_t n = cornice.size() / 5, m = faccia.size() / 5;
        // The frame: one row a segment from the base down to the apex.
        const double A = 0.67 * c.L;
        EXPECT_EQ(n, static_cast<std::size_t>(arrotonda(A - 1) + 1)) << c.L;
        EXPECT_EQ(cornice[n], arrotonda(X0 - 0.42 * c.L));
        EXPECT_EQ(cornice[n + 1], Y0);
        // The face starts at frame row d, k pixels in on each side.
        const std::size_t d = n + 4 * static_cast<std::size_t>(c.prima_riga);
        EXPECT_EQ(faccia[m], cornice[d] + c.rientro) << c.L;
        EXPECT_EQ(faccia[m + 1], cornice[d + 1]) << c.L;
        EXPECT_EQ(faccia[m + 2], cornice[d + 2] - c.rientro) << c.L;
        // It stops at the first row whose ends meet.
        EXPECT_GE(faccia[faccia.size() - 4], faccia[faccia.size() - 2] - 1) << c.L;
    }
}

TEST(CaratteristicheSegnale, LuciDegliIndicatoriEApertura) {
    enum Luce { struttura, avanzamento, avvio };
    struct Caso {
        const char* regola;
        int lato, aperto, avanzamento_sg, avvio_sg, decimi;
        Luce luce;
        int aperto_dopo;
        bool numero_itinerario;
    };
    const Caso casi[] = {
        {"right signal: lit whatever the aspect", 1, 0, 2, 0, 0, avanzamento, 0, true},
        {"left signal open", 0, 1, 2, 0, 0, avanzamento, 1, true},
        {"left signal closed", 0, 0, 2, 0, 0, struttura, 0, false},
        {"start wins over advance", 1, 0, 2, 2, 0, avvio, 0, true},
        {"flashing: dark while the phase is past 8", 1, 0, 3, 0, 9, struttura, 0, true},
        {"flashing: lit in the other phase", 1, 0, 3, 0, 5, avanzamento, 0, true},
        {"left unlit indicator closes the signal", 0, 1, 1, 0, 0, struttura, 0, true},
    };
    for (const Caso& c : casi) {
        BancoCaratteristiche b;
        colori_distinti(b.s.colori);
        b.orologio.avanza(100 * c.decimi);
        b.s.segnali.segnale_aperto = c.aperto;
        b.linea(0, 5 + c.avanzamento_sg * 60 + c.avvio_sg * 240, 0, 0, c.lato, 30);
        const TabellaColori& k = b.s.colori;
        const ColoreGdi attesa = c.luce == struttura   ? k.colore_segnale_avvio_avanzamento_struttura.esterno.colore_attuale
                                 : c.luce == avanzamento ? k.colore_segnale_avanzamento_luci.esterno.colore_attuale
                                                         : k.colore_segnale_avvio_luci.esterno.colore_attuale;
        const auto lampade = b.colori_di("Ellipse");
        ASSERT_EQ(lampade.size(), 2u) << c.regola;
        for (const auto& [penna, fondo] : lampade) {
            EXPECT_EQ(penna, attesa) << c.regola;
            EXPECT_EQ(fondo, attesa) << c.regola;
        }
        EXPECT_EQ(b.s.segnali.segnale_aperto, c.aperto_dopo) << c.regola;
        EXPECT_EQ(b.disegnati().contains(QStringLiteral("DrawText:5")), c.numero_itinerario) << c.regola;
    }
}

TEST(CaratteristicheSegnale, ColoriInGalleria) {
    BancoCaratteristiche b;
    colori_distinti(b.s.colori);
    const TabellaColori& k = b.s.colori;
    // An itinerary board, a triangle and the information board with a number.
    b.linea(7, 9 + 20, 0, 0, 1, 30, true);
    // The triangle's face takes its tunnel key, the itinerary its daylight face, the
    // information board its tunnel face, each without an outline of another colour.
    EXPECT_EQ(b.colori_di("PolyPolyline").at(1).first, k.colore_segnale_tabella_triangolare_fondo.galleria.colore_attuale);
    const auto tavole = b.colori_di("Rectangle");
    ASSERT_EQ(tavole.size(), 2u);
    const ColoreGdi itinerario = k.colore_segnale_tabella_itinerario_fondo.esterno.colore_attuale;
    const ColoreGdi informazioni = k.colore_segnale_tabella_informazioni_fondo.galleria.colore_attuale;
    EXPECT_EQ(tavole[0], std::make_pair(itinerario, itinerario));
    EXPECT_EQ(tavole[1], std::make_pair(informazioni, informazioni));
    // In the open each has its own outline.
    BancoCaratteristiche a;
    colori_distinti(a.s.colori);
    a.linea(7, 9, 0, 0, 1, 30);
    EXPECT_EQ(a.colori_di("Rectangle").at(0).first, k.colore_segnale_tabella_itinerario_bordo.esterno.colore_attuale);
}

TEST(CaratteristichePartenza, DifferenzeDalSegnaleDiLinea) {
    const QString R = QStringLiteral("Rectangle"), P = QStringLiteral("PolyPolyline"), E = QStringLiteral("Ellipse");
    auto T = [](const char* t) { return QStringLiteral("DrawText:") + QLatin1String(t); };
    struct Caso {
        const char* regola;
        int v1, v2, v3, v4;
        double L;
        int aspetto_1, aspetto_2, assegnato;
        QStringList disegni;
        double discesa;
    };
    const Caso casi[] = {
        {"P and kilometres on two rows, always a blank first", 2000, 0, 12 + 5000, 45, 30, 4, 0, 0,
         {R, T("P"), T(" 12+045")}, 0.47 + 0.25},
        {"Bis on its own row", 12 + 1000, 0, 0, 1000, 30, 4, 0, 0, {R, T("12d"), T("Bis")}, 0.94},
        {"kilometres too small to write", 0, 0, 3, 500, 11, 4, 0, 0, {R}, 0.25},
        {"kilometres written", 0, 0, 3, 500, 11.5, 4, 0, 0, {R, T(" 3+500")}, 0.25},
        {"red over unlit hides the itinerary number", 0, 5, 0, 0, 30, 2, 1, 0, {R, R}, 0.73},
        {"red over yellow shows it", 0, 5, 0, 0, 30, 2, 3, 0, {R, T("5"), R}, 0.73},
        {"green shows it", 0, 5, 0, 0, 30, 4, 0, 0, {R, T("5"), R}, 0.73},
        {"indicator", 0, 2 * 60, 0, 0, 30, 4, 0, 1, {P, E, E, R}, 1.05 * 0.35},
    };
    for (const Caso& c : casi) {
        BancoCaratteristiche b;
        b.s.segnali.segnale_partenza_assegnato = c.assegnato;
        const double discesa = b.partenza(c.v1, c.v2, c.v3, c.v4, c.L, c.aspetto_1, c.aspetto_2);
        EXPECT_EQ(b.disegnati(), c.disegni) << c.regola;
        EXPECT_NEAR(discesa, c.discesa, 1e-9) << c.regola;
        // The line signals' flag is no business of a departure signal.
        EXPECT_EQ(b.s.segnali.segnale_aperto, 1) << c.regola;
    }
    // The information board is always 0.65 m half wide.
    BancoCaratteristiche b;
    b.partenza(5, 0, 0, 1000, 20);
    const auto q = b.chiamate("Rectangle").at(0).numeri;
    EXPECT_EQ(q[2], arrotonda(X0 + 0.65 * 20));
}

TEST(CaratteristichePartenza, IndicatoreSpentoSenzaSegnaleAssegnato) {
    BancoCaratteristiche b;
    colori_distinti(b.s.colori);
    b.s.segnali.segnale_partenza_assegnato = 0;
    b.partenza(0, 2 * 60 + 2 * 240, 0, 0, 30);
    const ColoreGdi struttura = b.s.colori.colore_segnale_avvio_avanzamento_struttura.esterno.colore_attuale;
    for (const auto& [penna, fondo] : b.colori_di("Ellipse")) EXPECT_EQ(fondo, struttura);
    // The bar takes the structure colour as fill too.
    EXPECT_EQ(b.colori_di("PolyPolyline").at(0).second, struttura);
}

TEST(CaratteristichePartenza, LuciDellaProvaFreno) {
    struct Caso {
        int fase, completata;
        double L;
        int lampade;
        double diametro;
    };
    const Caso casi[] = {
        {2, 0, 30, 0, 7.5}, {3, 0, 30, 1, 7.5}, {4, 0, 30, 2, 7.5}, {0, 1, 30, 3, 7.5},
        {4, 0, 5, 2, 1.7},  // small lamps keep 1.7 pixels
        {4, 0, 4, 2, 1},
    };
    for (const Caso& c : casi) {
        BancoCaratteristiche b;
        b.m->dati_scenario.elenco_stazioni[1].prova_freno[2] = 1;
        b.s.segnali.fase_prova_freno = c.fase;
        b.s.segnali.prova_freno_completata = c.completata;
        const double discesa = b.partenza(0, 0, 0, 0, c.L);
        const auto lampade = b.chiamate("Ellipse");
        ASSERT_EQ(static_cast<int>(lampade.size()), c.lampade) << c.fase << " " << c.L;
        for (const auto& l : lampade) {
            EXPECT_EQ(l.numeri[2], arrotonda(l.numeri[0] + c.diametro)) << c.L;
            EXPECT_EQ(l.numeri[3], arrotonda(l.numeri[1] + c.diametro)) << c.L;
        }
        // The panel hangs under the stack without moving the point.
        const auto pannello = b.chiamate("Rectangle").back().numeri;
        EXPECT_EQ(pannello[0], arrotonda(X0 - 0.35 * c.L));
        EXPECT_EQ(pannello[3], arrotonda(Y0 + 0.75 * c.L));
        EXPECT_EQ(discesa, 0);
    }
    // A track without a side-feature slot draws nothing, not even the panel.
    BancoCaratteristiche b;
    b.m->dati_scenario.elenco_stazioni[1].prova_freno[3] = 1;
    b.al_punto(30);
    binario::disegna_segnale_partenza_altre_caratteristiche(b.s, b.t, 23, 4, 0);
    EXPECT_TRUE(b.r.chiamate().empty());
}

TEST(ProtezionePropriaPl, LampadeSecondoIlDisco) {
    struct Caso {
        int colore;
        int rosse, gialle, verdi;
    };
    for (const Caso c : {Caso{2, 3, 0, 0}, Caso{3, 0, 3, 0}, Caso{4, 0, 0, 2}, Caso{1, 0, 0, 0}, Caso{5, 0, 0, 0}}) {
        BancoCaratteristiche b;
        colori_distinti(b.s.colori);
        const TabellaColori& k = b.s.colori;
        b.s.distanza_in_esame = 40;  // the faded colours keep their keys
        binario::disegna_segnale_protezione_propria_pl(b.s, b.t, 1030, false, c.colore, 2, 0, 0);
        int rosse = 0, gialle = 0, verdi = 0, spente = 0;
        for (const auto& [penna, fondo] : b.colori_di("Ellipse")) {
            rosse += fondo == k.colore_segnale_protezione_propria_pl_luce_rossa.esterno.colore_attuale;
            gialle += fondo == k.colore_segnale_protezione_propria_pl_luce_gialla.esterno.colore_attuale;
            verdi += fondo == k.colore_segnale_protezione_propria_pl_luce_verde.esterno.colore_attuale;
            spente += fondo == k.colore_segnale_protezione_propria_pl_luce_spenta.esterno.colore_attuale &&
                      penna == k.colore_segnale_protezione_propria_pl_luce_spenta_bordo.esterno.colore_attuale;
        }
        EXPECT_EQ(rosse, c.rosse) << c.colore;
        EXPECT_EQ(gialle, c.gialle) << c.colore;
        EXPECT_EQ(verdi, c.verdi) << c.colore;
        EXPECT_EQ(spente, 5 - c.rosse - c.gialle - c.verdi) << c.colore;
    }
}

TEST(ProtezionePropriaPl, PannelloCorniceTavolaEGalleria) {
    struct Caso {
        const char* regola;
        int tipo;
        double distanza;
        int numero_pl;
        bool galleria;
        QStringList disegni;
    };
    const QString R = QStringLiteral("Rectangle"), G = QStringLiteral("Polygon"), E = QStringLiteral("Ellipse");
    const QStringList lampade{E, E, E, E, E};
    const Caso casi[] = {
        {"pole, frame, face, five lamps", 2, 40, 0, false, QStringList{R, G, G} + lampade},
        {"one crossing: no board", 1, 40, 1, false, QStringList{R, G, G} + lampade},
        {"beyond 130 m no frame", 2, 130, 0, false, QStringList{R, G} + lampade},
        {"three crossings: the board", 2, 40, 3, false, QStringList{R, G, G} + lampade + QStringList{R, QStringLiteral("DrawText:3PL")}},
        {"in a tunnel no pole", 2, 40, 0, true, QStringList{G, G} + lampade},
    };
    for (const Caso& c : casi) {
        BancoCaratteristiche b;
        b.s.distanza_in_esame = c.distanza;
        binario::disegna_segnale_protezione_propria_pl(b.s, b.t, 1030, c.galleria, 2, c.tipo, 0, c.numero_pl);
        EXPECT_EQ(b.disegnati(), c.disegni) << c.regola;
    }
    // The panel: a main signal's is a rectangle, a warning signal's has a narrow top.
    for (const int tipo : {1, 2}) {
        BancoCaratteristiche b;
        b.s.distanza_in_esame = 40;
        binario::disegna_segnale_protezione_propria_pl(b.s, b.t, 1030, false, 2, tipo, 0, 0);
        proietta_punto_binario(b.s, 1030, 2.0, 4.2, -1);
        const double L = b.s.larghezza_proiettata, Ar = b.s.altezza_proiettata_ridotta;
        const double X = b.s.punto_schermo_x - 5.75 * L, Y = b.s.punto_schermo_y;
        const auto p = b.chiamate("Polygon").at(0).numeri;
        ASSERT_EQ(p.size(), 14u);
        EXPECT_EQ(p[0], arrotonda(X - 0.2 * L));
        EXPECT_EQ(p[4], arrotonda(X + 0.6 * L));
        EXPECT_EQ(p[5], tipo == 2 ? arrotonda(Y) : arrotonda(Y + 0.75 * Ar)) << tipo;
        EXPECT_EQ(p[11], p[5]) << tipo;
    }
    // In a tunnel the head stands half a metre further left, on both sides.
    for (const int lato : {0, 1}) {
        double spostamento[2];
        for (const bool galleria : {false, true}) {
            BancoCaratteristiche b;
            binario::disegna_segnale_protezione_propria_pl(b.s, b.t, 1030, galleria, 2, 2, lato, 0);
            const double x = b.s.punto_schermo_x;
            proietta_punto_binario(b.s, 1030, lato == 0 ? 2.0 : 1.85, 4.2 - (galleria ? 1 / 3.0 : 0), -1);
            spostamento[galleria ? 1 : 0] = (x - b.s.punto_schermo_x) / b.s.larghezza_proiettata;
        }
        EXPECT_NEAR(spostamento[1] - spostamento[0], -0.5, 1e-9) << lato;
    }
}

TEST(ProtezionePropriaPl, DalSegnaleDiLineaConIlSuoMarcatore) {
    auto m = prova::percorso_dritto(20000);
    // A main protection signal at 1150 on the left, red, protecting two crossings; a right
    // warning signal, yellow.
    metti(*m, 24, 1, 23, 0, 0, 7, 0);
    metti(*m, 24, 103, 2);
    metti(*m, 24, 101, 12);  // its side features are not drawn in this form
    metti(*m, 27, 57, 130, 0, 2);  // the crossing it protects, 150 m beyond, full barriers
    Vista v(std::move(m));
    v.disegna(1125);
    v.disegna(1125);  // the crossing's road is painted by the next frame
    const auto& chiamate = v.registro->chiamate();
    int tavole = 0, numeri = 0;
    for (const auto& c : chiamate) {
        if (c.nome != QLatin1String("DrawText")) continue;
        tavole += c.testo == QLatin1String("2PL");
        numeri += c.testo == QLatin1String("12");
    }
    EXPECT_EQ(tavole, 2);
    EXPECT_EQ(numeri, 0);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("protezione_propria_pl"));
    prova_binario::salva_ingrandimento(v.fotogramma(), QRect(150, 60, 300, 200), 3, QStringLiteral("protezione_propria_pl_vicino"));
}

TEST(CaratteristicheSegnale, SchermataDiUnSegnaleConLeSueTavole) {
    auto m = prova::percorso_dritto(20000);
    // A left main signal at 1150, green over yellow, with a triangle "60", a lit "P", an
    // itinerary 4, a lit advance indicator, number 12 with kilometres and 2PL, and a
    // protection inner board N.2; the right signal red with an itinerary 10.
    metti(*m, 24, 1, 42, 30, 0, 8, 0);
    metti(*m, 24, 101, 12 + 3 * 2000, 4 + 2 * 20 + 2 * 60 + 960 + 3 * 2880, 3 + 2000 + 5000, 500);
    metti(*m, 24, 102, 0, 10, 0, 0);
    Vista v(std::move(m));
    // 20 m before the signal, near enough for the kilometres to be written.
    v.disegna(1140);
    prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("segnale_tavole"));
    prova_binario::salva_ingrandimento(v.fotogramma(), QRect(60, 0, 240, 378), 3, QStringLiteral("segnale_tavole_vicino"));
    QStringList testi;
    for (const auto& c : v.registro->chiamate())
        if (c.nome == QLatin1String("DrawText")) testi << c.testo;
    for (const char* t : {"60", "P", "4", "12", "Km 3+500", "2PL", "INT.", "N.2", "10"})
        EXPECT_TRUE(testi.contains(QLatin1String(t))) << t << " in " << testi.join(u'|').toStdString();
}

TEST(CaratteristicheSegnale, ColoriDelleChiaviAlLoroPosto) {
    prova_binario::CartellaColoriDistinti colori;
    // A left main signal at 1160, red, 60 m ahead, and the second slot of its cell; the
    // pixel (X + x L, Y + a A + ar Ar + l L) from the head's lamp point.
    struct Caso {
        const char* regola;
        int tipo, v1, v2;
        const char* chiave;
        double x, a, ar, l;
    };
    const Caso casi[] = {
        {"an itinerary board without number under the lamp", 101, 0, 19, "segnale tabella itinerario fondo", 0, 0.4, 0, 0.36},
        {"protecting a level crossing: the panel's face", 103, 1, 0, "segnale protezione propria pl vela fondo", -0.35, 0, 0.6, 0},
    };
    for (const Caso& c : casi) {
        auto m = prova::percorso_dritto(20000);
        metti(*m, 24, 1, 20, 0, 0, 6, 0);
        metti(*m, 24, c.tipo, c.v1, c.v2);
        Vista v(std::move(m), colori.percorso());
        v.disegna(1100);
        StatoAnteprima& s = v.s();
        proietta_punto_binario(s, 1160, 2.0, 4.2, -1);
        const double L = s.larghezza_proiettata;
        const double x = s.punto_schermo_x - 5.75 * L + c.x * L;
        const double y = s.punto_schermo_y + c.a * s.altezza_proiettata + c.ar * s.altezza_proiettata_ridotta + c.l * L;
        const unsigned k = colori.rgb(QLatin1String(c.chiave));
        const auto chiave = static_cast<std::int32_t>(((k >> 16) & 0xFF) | (k & 0xFF00) | ((k & 0xFF) << 16));
        EXPECT_EQ(v.fotogramma().pixel(static_cast<int>(arrotonda(x)), static_cast<int>(arrotonda(y))) & 0xFFFFFF,
                  pixel_da_colore(colore_con_distanza(s, chiave, 60, 0, 1)) & 0xFFFFFF)
            << c.regola;
    }
}

}  // namespace
