// Tests of the station track bed: the crossover tracks before and after a station, the second track opened around it on single track, the drawing of each family and a screenshot.
#include "../track/colori_prova.h"
#include "../track/vista_prova.h"
#include "stazione_prova.h"

#include "preview/engine/geometria/binario_vicino.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/stations/letto_stazione.h"
#include "preview/track/binario/primitive_binario.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace preview;
using namespace prova_stazione;

namespace {

int x_su_campione(const StatoAnteprima& s, int k, double mm, double f = 0, double mm_piega = 0) {
    const double scala = 4.45 / s.righe_suolo[static_cast<std::size_t>(k)];
    return static_cast<int>(arrotonda(300 + scala * mm - scala * mm_piega * f));
}

void metti_stazione(scenario::ModelloPercorso& m, int indice, int tipo, int da, int a, int comunicazioni) {
    auto& st = m.dati_scenario.elenco_stazioni[static_cast<std::size_t>(indice)];
    st.tipo_stazione = static_cast<std::uint8_t>(tipo);
    st.inizio_stazione = da;
    st.fine_stazione = a;
    st.posizione_stazione = da / 50 * 50;
    st.con_scambi = static_cast<std::uint8_t>(comunicazioni);
}

struct Letto {
    std::unique_ptr<scenario::ModelloPercorso> m = prova::percorso_dritto();
    StatoAnteprima s;
    explicit Letto(double posizione, int comunicazioni = 1, int binari = 2) : s(prova::stato_su(*m, posizione)) {
        metti_stazione(*m, 1, 24, inizio, fine, comunicazioni);
        s.stazione_corrente = 1;
        s.posizione_cambio_binari = 0;
        s.binari_prima_cambio = 2;
        s.binari_dopo_cambio = binari;
        s.velocita_cambio_binari = 0;
        aggiorna_dati_stazione_corrente(s);
    }
    // The metre plus fraction of sample k.
    double metro(int k) const { return s.righe_suolo[static_cast<std::size_t>(k)] / 10.0 + s.posizione_treno; }
};

TEST(LettoStazione, IlBinarioDiIncrocioScorreSulSecondoPrimaDellaStazione) {
    int a_meta = 0, fuori = 0;
    // Sample rows crowd near the observer: one view inside the entry zone, one before it.
    for (double posizione : {1130.5, 1040.5}) {
        Letto l(posizione);
        stazioni::calcola_letto_stazione(l.s, stazioni::profilo_letto(LettoBinario::stazione24));
        const PuntoGdi* r = binario::punti_rotaie(l.s);
        for (int k = 10; k < 85; ++k) {
            const double u = l.metro(k) - inizio + 200;
            if (u > 49 && u < 101) {
                // In the middle of its zone track 3 lies on the place of track 2.
                ++a_meta;
                EXPECT_EQ(r[680 + k].x, x_su_campione(l.s, k, -860 + 4360)) << k;
                EXPECT_EQ(r[850 + 169 - k].x, x_su_campione(l.s, k, 860 + 4460)) << k;
                if (k >= 20) {
                    EXPECT_EQ(l.s.poligono_righe_vicine[static_cast<std::size_t>(65 * 5 + k - 20)].x,
                              x_su_campione(l.s, k, -780 + 4440));
                }
            } else if (u < -1) {
                // Before its zone it lies exactly on track 1; track 4 on track 2.
                ++fuori;
                EXPECT_EQ(r[680 + k].x, r[k].x) << k;
                EXPECT_EQ(r[850 + 169 - k].x, r[170 + 169 - k].x) << k;
                EXPECT_EQ(r[1020 + k].x, r[340 + k].x) << k;
                EXPECT_EQ(r[1190 + 169 - k].x, r[510 + 169 - k].x) << k;
            }
        }
        // Far sleeper bands of the crossover tracks on samples 0..43: track 4 on track 2 (with its own left edge).
        EXPECT_EQ(l.s.poligoni_fascia_corti[264 + 87 - 43].x, x_su_campione(l.s, 43, 5700));
    }
    EXPECT_GT(a_meta, 3);
    EXPECT_GT(fuori, 3);
}

// The exit crossover of the station just passed: that of the current station (layout 24),
// or, for a single-track halt (bu1) ahead, that of the previous one, which the halt lays
// only where that station has crossovers.
TEST(LettoStazione, IlBinarioDiIncrocioDopoLaStazioneEQuelliFermiSenzaComunicazioni) {
    struct Caso {
        LettoBinario famiglia;
        int comunicazioni;
    };
    for (const Caso c : {Caso{LettoBinario::stazione24, 1}, Caso{LettoBinario::stazione24, 0}, Caso{LettoBinario::stazionebu1, 1},
                         Caso{LettoBinario::stazionebu1, 0}}) {
        Letto l(1680.5, c.comunicazioni);
        if (c.famiglia == LettoBinario::stazionebu1) {
            metti_stazione(*l.m, 2, 111, 2500, 2800, 0);
            l.s.stazione_corrente = 2;
        }
        stazioni::calcola_letto_stazione(l.s, stazioni::profilo_letto(c.famiglia));
        const PuntoGdi* r = binario::punti_rotaie(l.s);
        int visti = 0;
        for (int k = 10; k < 85; ++k) {
            const double u = l.metro(k) - fine - 50;
            if (!(u > 50 && u < 100)) continue;
            ++visti;
            // Track 4 lies on the place of track 1 (shifts 4460, 4440, 4360, 4410), or on track 2 without crossovers.
            const double sc = c.comunicazioni ? 4360 : 0, sd = c.comunicazioni ? 4410 : 0;
            EXPECT_EQ(r[1020 + k].x, x_su_campione(l.s, k, 3500 - sc)) << c.comunicazioni << ' ' << k;
            EXPECT_EQ(r[1020 + 169 - k].x, x_su_campione(l.s, k, 3740 - sd)) << c.comunicazioni << ' ' << k;
        }
        EXPECT_GT(visti, 3);
    }
}

TEST(LettoStazione, SuBinarioUnicoIlSecondoSiApreIntornoAllaStazione) {
    Letto l(1080.5, 1, 1);
    ASSERT_EQ(binari12_calcola(l.s, 1100), 1.0);
    stazioni::calcola_letto_stazione(l.s, stazioni::profilo_letto(LettoBinario::stazione24));
    const PuntoGdi* r = binario::punti_rotaie(l.s);
    int aperti = 0, rampa = 0, piegati = 0;
    for (int k = 10; k < 85; ++k) {
        const double p = l.metro(k);
        const int m = static_cast<int>(arrotonda(p));
        const double u = inizio - m - 150 - (p - m);
        double f = 1;
        if (m >= inizio - 150 && m <= fine + 50) {
            f = 0, ++aperti;
        } else if (u > 0 && u < 49) {
            f = std::pow(u / 50, 2 - 2 * u / 50), ++rampa;
        } else {
            ++piegati;
        }
        EXPECT_EQ(r[340 + k].x, x_su_campione(l.s, k, 3500, f, 4360)) << k;
        // No crossover on single track: track 3 stays on track 1.
        EXPECT_EQ(r[680 + k].x, r[k].x) << k;
    }
    EXPECT_GT(aperti, 0);
    EXPECT_GT(rampa, 3);
    EXPECT_GT(piegati, 0);
}

TEST(LettoStazione, OgniFamigliaDisegnaOttoRotaieEIPixelDeiSuoiBinari) {
    struct Caso {
        int tipo;
        int pixel;
    };
    // Families 24, 23, bu2, bu1, 460: far rail-top pixels of 8 rails, or of the rails of tracks 1 and 3 only.
    for (const Caso c : {Caso{24, 144}, Caso{75, 144}, Caso{91, 72}, Caso{111, 72}, Caso{51, 144}}) {
        auto m = prova::percorso_dritto();
        metti_stazione(*m, 1, c.tipo, inizio, fine, 1);
        prova_binario::Vista v(std::move(m));
        v.disegna(1100);
        ASSERT_EQ(v.s().stazione_corrente, 1) << c.tipo;
        int pixel = 0, linee = -1;
        for (const auto& ch : v.registro->chiamate()) {
            if (ch.nome == QLatin1String("SetPixel")) ++pixel;
            if (ch.nome == QLatin1String("PolyPolyline") && linee < 0) linee = static_cast<int>(ch.numeri.size());
        }
        EXPECT_EQ(pixel, c.pixel) << c.tipo;
        EXPECT_GT(linee, 0) << c.tipo;
    }
}

TEST(LettoStazione, SchermataDelIncrocioPrimaDellaStazione) {
    auto m = prova::percorso_dritto();
    metti_stazione(*m, 1, 24, inizio, fine, 1);
    prova_binario::Vista v(std::move(m));
    v.disegna(1110);
    ASSERT_EQ(v.s().stazione_corrente, 1);
    const QString p = prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("stazione24_incrocio"));
    EXPECT_FALSE(p.isEmpty());
}

}  // namespace

namespace {


TEST(CampioneStazione24, IBinariSiAprononoIntornoAlMarciapiedeCentrale) {
    Letto l(1330.5);
    auto& st = l.m->dati_scenario.elenco_stazioni[1];
    st.tipo_stazione = 11;
    stazioni::calcola_letto_stazione(l.s, stazioni::profilo_letto(LettoBinario::stazione24));
    const PuntoGdi* r = binario::punti_rotaie(l.s);
    int primo = -1, pieni = 0, rampe = 0;
    for (int k = 0; k < 85; ++k) {
        const double p = l.metro(k);
        const int m = static_cast<int>(arrotonda(p));
        if (!(inizio < m && m < fine)) continue;
        const double a = p - inizio, b = fine - p;
        double s1 = -2500, s2 = -6800;
        if (a < 80) s1 = -2500 * r01(a / 80);
        if (b < 80) s1 = -2500 * r01(b / 80);
        if (a < 50) s2 = -6800 * r01(a / 50);
        if (b < 50) s2 = -6800 * r01(b / 50);
        // The first station sample of a frame keeps the first track on the centre line.
        if (primo < 0) primo = k, s2 = 0;
        (a < 80 || b < 80) ? ++rampe : ++pieni;
        // The reference comes from the shifted centre point's own projection; every edge
        // lies at its offset from it on the sample's scale (within the rounding of both).
        const double sc = 4.45 / l.s.righe_suolo[static_cast<std::size_t>(k)];
        const double x0 = r[k].x - sc * (s1 - 860);
        auto vicino = [&](int x, double mm) { EXPECT_NEAR(x, x0 + sc * mm, 1.01) << k << " " << mm; };
        vicino(r[340 + k].x, 3500 - s1);
        vicino(r[680 + k].x, s2 - 860);
        vicino(r[1020 + 169 - k].x, 3740 - s2);
        vicino(l.s.poligono_fascia[static_cast<std::size_t>(k)].x, s2 - 1930);
        vicino(l.s.limiti_suolo[static_cast<std::size_t>(169 - k)], 25580 - s2);
        // The centre line stays near the picture's middle column: the through track is parted off it.
        EXPECT_NEAR(x0, 300, 0.2 * sc * 2500 + 1) << k;
    }
    EXPECT_GE(primo, 0);
    EXPECT_GT(pieni, 3);
    EXPECT_GT(rampe, 3);
}

TEST(CampioneStazione24, LaFermataConComunicazioneSpostaIlTerzoBinarioSulSecondo) {
    int sul_secondo = 0, sul_primo = 0;
    for (double posizione : {1410.5, 1300.5}) {
        Letto l(posizione);
        auto& st = l.m->dati_scenario.elenco_stazioni[1];
        st.tipo_stazione = 25;
        st.posizione_stazione = 1450;
        st.variante_tipo_25_26 = 1;
        stazioni::calcola_letto_stazione(l.s, stazioni::profilo_letto(LettoBinario::stazione24));
        const PuntoGdi* r = binario::punti_rotaie(l.s);
        for (int k = 10; k < 85; ++k) {
            const double p = l.metro(k);
            if (!(inizio < arrotonda(p) && arrotonda(p) < fine)) continue;
            const double u = p - 1450 + 100;
            if (u > 52 && u < 98) {
                ++sul_secondo;
                EXPECT_NEAR(r[680 + k].x, x_su_campione(l.s, k, 3500), 1) << k;
            } else if (u < 0) {
                ++sul_primo;
                EXPECT_EQ(r[680 + k].x, r[k].x) << k;
            }
            // A halt keeps its through tracks on the line.
            EXPECT_NEAR(r[k].x, x_su_campione(l.s, k, -860), 1) << k;
        }
    }
    EXPECT_GT(sul_secondo, 3);
    EXPECT_GT(sul_primo, 3);
}

TEST(CampioneStazione24, SchermataDentroLaStazione) {
    auto m = prova::percorso_dritto();
    metti_stazione(*m, 1, 11, inizio, fine, 1);
    prova_binario::Vista v(std::move(m));
    v.disegna(1340);
    ASSERT_EQ(v.s().stazione_corrente, 1);
    EXPECT_FALSE(prova_binario::salva_schermata(v.fotogramma(), QStringLiteral("stazione11_binari")).isEmpty());
}

}  // namespace

namespace {

// The platform polygons of a frame, in the order drawn: face and top of platform 1, then of platform 2.
std::vector<const preview::ChiamataRegistrata*> marciapiedi(const prova_binario::Vista& v, int colore_piano) {
    std::vector<const preview::ChiamataRegistrata*> trovati;
    const auto& ch = v.registro->chiamate();
    for (std::size_t i = 0; i + 2 < ch.size(); ++i)
        if (ch[i].nome == QLatin1String("penna") && ch[i].numeri[0] == colore_piano && ch[i + 2].nome == QLatin1String("Polygon"))
            trovati.push_back(&ch[i + 2]);
    return trovati;
}

TEST(MarciapiediStazione24, PianoEBordoDeiDueMarciapiediFuoriDallaGalleria) {
    for (int galleria : {0, 1}) {
        auto m = prova::percorso_dritto();
        metti_stazione(*m, 1, 11, inizio, fine, 1);
        m->celle_percorso[static_cast<std::size_t>(inizio / 50)].galleria = static_cast<std::uint8_t>(galleria);
        prova_binario::Vista v(std::move(m));
        v.disegna(1340);
        const StatoAnteprima& s = v.s();
        const int piano = s.colori.colore_stazione_marciapiede.esterno.colore_attuale;
        const int bordo = s.colori.colore_stazione_marciapiede_bordo.esterno.colore_attuale;
        ASSERT_NE(piano, bordo);
        const auto piani = marciapiedi(v, piano), bordi = marciapiedi(v, bordo);
        if (galleria) {
            // A station in a tunnel shows no platform.
            EXPECT_TRUE(piani.empty());
            continue;
        }
        ASSERT_EQ(piani.size(), 2u);
        ASSERT_EQ(bordi.size(), 2u);
        // Observer 40 m inside: both platforms open toward the near rows, each top a strip of pairs.
        for (const auto* p : piani) {
            EXPECT_GE(p->numeri.size(), 2u * 2 * 10);
            EXPECT_EQ(p->numeri.size() % 4, 0u);
        }
        // The island platform lies right of the observer's track, the wide one left of the first track.
        const auto x_medio = [](const preview::ChiamataRegistrata* c) {
            double x = 0;
            for (std::size_t i = 0; i < c->numeri.size(); i += 2) x += c->numeri[i];
            return x / (c->numeri.size() / 2);
        };
        EXPECT_GT(x_medio(piani[0]), 300);
        EXPECT_LT(x_medio(piani[1]), 200);
    }
}

}  // namespace
