// Tests of the station rows of the layouts besides 24: their tracks, platforms and raised platforms through the recording drawing layer, and a screenshot of each.
#include "../track/vista_prova.h"
#include "stazione_prova.h"

#include "preview/engine/geometria/binario_vicino.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/motore/motore_anteprima.h"
#include "preview/scenery/stato_paesaggio.h"
#include "preview/stations/letto_stazione.h"
#include "preview/stations/stato_stazioni.h"
#include "preview/track/binario/primitive_binario.h"
#include "scenario/sezioni/sezioni_treno.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace preview;
using namespace prova_stazione;

namespace {


// A station of a layout code as the compiler derives its bytes.
void metti_stazione(scenario::ModelloPercorso& m, int tipo, int da = inizio, int a = fine) {
    auto& st = m.dati_scenario.elenco_stazioni[1];
    st.tipo_stazione = static_cast<std::uint8_t>(tipo);
    st.inizio_stazione = da;
    st.fine_stazione = a;
    st.posizione_stazione = da / 50 * 50;
    scenario::imposta_caratteristiche_stazione(st);
}

LettoBinario famiglia_di(int tipo) {
    if (tipo <= 8 || (tipo >= 41 && tipo <= 48)) return LettoBinario::stazione7;
    if (tipo >= 51 && tipo <= 54) return LettoBinario::stazione460;
    if (tipo >= 75 && tipo <= 86) return LettoBinario::stazione23;
    if (tipo >= 91 && tipo <= 102) return LettoBinario::stazionebu2;
    if (tipo >= 111) return LettoBinario::stazionebu1;
    return LettoBinario::stazione24;
}

struct Fila {
    std::unique_ptr<scenario::ModelloPercorso> m = prova::percorso_dritto();
    StatoAnteprima s;
    Fila(int tipo, double posizione) : s(prova::stato_su(*m, posizione)) {
        metti_stazione(*m, tipo);
        s.stazione_corrente = 1;
        s.posizione_cambio_binari = 0;
        s.binari_prima_cambio = s.binari_dopo_cambio = 2;
        aggiorna_dati_stazione_corrente(s);
        s.scostamento_osservatore = 0;  // the observer on the centre line
        stazioni::calcola_letto_stazione(s, stazioni::profilo_letto(famiglia_di(tipo)));
    }
    double metro(int k) const { return s.righe_suolo[static_cast<std::size_t>(k)] / 10.0 + s.posizione_treno; }
    double scala(int k) const { return 4.45 / s.righe_suolo[static_cast<std::size_t>(k)]; }
    const PuntoGdi* rotaie() { return binario::punti_rotaie(s); }
};

// An edge of sample k at L mm from the centre line of a straight route (x 300).
int x_a(const Fila& f, int k, double mm) { return static_cast<int>(arrotonda(300 + f.scala(k) * mm)); }

// The first-track shift of a member: full value, ramp length, and how far outside the
// area its ramp begins.
struct Rampa {
    double pieno, lunghezza, anticipo;
    double a(double a, double b) const {
        double v = pieno;
        if (a + anticipo < lunghezza) v = pieno * r01((a + anticipo) / lunghezza);
        if (b + anticipo < lunghezza) v = pieno * r01((b + anticipo) / lunghezza);
        return v;
    }
};

TEST(FileStazione, ITracciDeiBinariDelleStazioniSenzaIsola) {
    // Rail 2's left edge: a fixed offset on the line (23), on the passing track (bu2), or
    // on track 1 (bu1); the ballast's left edge follows s2, its right edge is fixed.
    struct Caso {
        int tipo;
        Rampa s2;
        double rotaia2, k_rotaia2, massicciata_dx, suolo_sx;
        double margine;
    };
    const Caso casi[] = {
        {75, {-10000, 65, 0}, 3500, 0, 6580, -31930, 0},
        {85, {-10000, 160, 50}, 3500, 0, 6580, -31930, 50},
        {91, {-10000, 65, 0}, -860, 1, 1980, -31930, 0},
        {101, {-10000, 160, 50}, -860, 1, 1980, -31930, 50},
        {111, {0, 1, 0}, -860, 0, 1980, -12930, 0},
    };
    for (const Caso& c : casi) {
        for (double posizione : {1250.5, 1330.5, 1420.5}) {
            Fila f(c.tipo, posizione);
            const PuntoGdi* r = f.rotaie();
            int primo = -1, visti = 0;
            for (int k = 0; k < 85; ++k) {
                const double p = f.metro(k);
                const int m = static_cast<int>(arrotonda(p));
                if (!(inizio - c.margine < m && m < fine + c.margine)) continue;
                const double a = p - inizio, b = fine - p;
                double s2 = c.s2.a(a, b);
                // The first station sample of a frame keeps the first track on the line.
                if (primo < 0 && c.s2.pieno != 0) primo = k, s2 = 0;
                if (k < 10) continue;
                ++visti;
                SCOPED_TRACE(testing::Message() << c.tipo << " k " << k << " a " << a);
                // Within the rounding of a reference a hair off the middle column.
                EXPECT_NEAR(r[k].x, x_a(f, k, -860), 1);
                EXPECT_NEAR(r[680 + k].x, x_a(f, k, s2 - 860), 1);
                EXPECT_NEAR(r[340 + k].x, x_a(f, k, c.rotaia2 + c.k_rotaia2 * s2), 1);
                EXPECT_NEAR(f.s.poligono_fascia[static_cast<std::size_t>(k)].x, x_a(f, k, (c.tipo < 111 ? s2 : 0) - 1930), 1);
                EXPECT_NEAR(f.s.poligono_fascia[static_cast<std::size_t>(169 - k)].x, x_a(f, k, c.massicciata_dx), 1);
                EXPECT_NEAR(f.s.limiti_suolo[static_cast<std::size_t>(k)], x_a(f, k, (c.tipo < 111 ? s2 : 0) + c.suolo_sx), 1);
            }
            EXPECT_GT(visti, 3) << c.tipo;
        }
    }
}

TEST(FileStazione, LeRampeDelPrimoBinarioNeiValoriNoti) {
    // 23 at 10 m into its area, 2360 at its very start (its ramp begins 50 m outside).
    struct Caso {
        Rampa s2;
        double a, atteso;
    };
    for (const Caso c : {Caso{{-10000, 65, 0}, 10, -421}, Caso{{-10000, 65, 0}, 70, -10000},
                         Caso{{-10000, 160, 50}, 0, -2020}})
        EXPECT_NEAR(c.s2.a(c.a, 300), c.atteso, 1) << c.a;
}

TEST(FileStazione, LaGrandeStazioneHaSetteBinariEIDestriSiAllontanano) {
    for (int tipo : {1, 41}) {
        Fila f(tipo, 1420.5);
        const PuntoGdi* r = f.rotaie();
        int profondi = 0;
        for (int k = 12; k < 85; ++k) {
            const double p = f.metro(k);
            const double a = p - inizio, b = fine - p;
            if (!(a > 130 && b > 130)) continue;
            ++profondi;
            SCOPED_TRACE(testing::Message() << tipo << " k " << k);
            // Deep inside: tracks at -2500, 6000, -6800, 10300 and 20100, 24100, 36100 (left rails).
            const double x0 = r[k].x - f.scala(k) * (-2500 - 860);
            struct Bordo {
                std::size_t indice;
                double mm;
            };
            for (const Bordo e : {Bordo{340, 6000}, Bordo{680, -7660}, Bordo{1020, 10300}, Bordo{1360, 20100},
                                  Bordo{1700, 24100}, Bordo{2040, 36100}})
                EXPECT_NEAR(r[e.indice + static_cast<std::size_t>(k)].x, x0 + f.scala(k) * e.mm, 1.6) << e.indice;
            EXPECT_NEAR(f.s.poligono_fascia[static_cast<std::size_t>(169 - k)].x, x0 + f.scala(k) * (6580 + 32600), 1.6);
        }
        EXPECT_GT(profondi, 3);
    }
    // Before the station the right-hand tracks lie on track 2.
    Fila f(1, 1000.5);
    const PuntoGdi* r = f.rotaie();
    for (int k = 10; k < 85; ++k) {
        if (f.metro(k) > inizio - 60) continue;
        for (std::size_t n : {8u, 10u, 12u}) EXPECT_EQ(r[170 * n + static_cast<std::size_t>(k)].x, r[340 + k].x) << k;
        if (k <= 43) {
            EXPECT_EQ(f.s.poligoni_fascia_corti[88 * 5 + static_cast<std::size_t>(k)].x, f.s.poligoni_fascia_corti[88 + k].x);
        }
    }
}

// The polygons of a frame drawn right after the pen took a colour.
std::vector<const ChiamataRegistrata*> dopo_penna(const prova_binario::Vista& v, int colore, const char* nome) {
    std::vector<const ChiamataRegistrata*> trovati;
    const auto& ch = v.registro->chiamate();
    for (std::size_t i = 0; i + 2 < ch.size(); ++i)
        if (ch[i].nome == QLatin1String("penna") && ch[i].numeri[0] == colore && ch[i + 2].nome == QLatin1String(nome))
            trovati.push_back(&ch[i + 2]);
    return trovati;
}

double x_medio(const ChiamataRegistrata* c) {
    double x = 0;
    for (std::size_t i = 0; i < c->numeri.size(); i += 2) x += c->numeri[i];
    return x / static_cast<double>(c->numeri.size() / 2);
}

TEST(FileStazione, IMarciapiediDiOgniFamigliaDaiDueLati) {
    // Observer 40 m inside: the tops drawn, right platform first; bu1 draws only the
    // platforms its code gives a width.
    struct Caso {
        int tipo;
        bool destro, sinistro;
    };
    for (const Caso c : {Caso{75, true, true}, Caso{85, true, true}, Caso{91, true, true}, Caso{101, true, true},
                         Caso{111, true, true}, Caso{113, true, true}, Caso{115, false, true}, Caso{117, true, false},
                         Caso{1, true, true}, Caso{41, true, true}, Caso{51, true, true}}) {
        auto m = prova::percorso_dritto();
        metti_stazione(*m, c.tipo);
        prova_binario::Vista v(std::move(m));
        v.disegna(1340);
        const StatoAnteprima& s = v.s();
        ASSERT_EQ(s.stazione_corrente, 1);
        auto piani = dopo_penna(v, s.colori.colore_stazione_marciapiede.esterno.colore_attuale, "Polygon");
        ASSERT_EQ(piani.size(), static_cast<std::size_t>(c.destro + c.sinistro)) << c.tipo;
        std::size_t i = 0;
        if (c.destro) {
            EXPECT_GT(x_medio(piani[i++]), 300) << c.tipo;
        }
        if (c.sinistro) {
            EXPECT_LT(x_medio(piani[i]), 300) << c.tipo;
        }
        for (const auto* p : piani) EXPECT_GE(p->numeri.size(), 2u * 2 * 10) << c.tipo;
    }
}

TEST(FileStazione, IVerticiDeiMarciapiediSulleRigheDeiCampioni) {
    // Every open sample deep in the area adds the pair (outer, inner) at its row:
    // right platform then left platform offsets (mm), with s1 and s2 at their full values.
    struct Caso {
        int tipo;
        double s1, e1, i1, e2, i2;
    };
    for (const Caso c : {Caso{75, 0, 21000, 7180, -8000, -2130}, Caso{91, 0, 21000, 2280, -8000, -2130},
                         Caso{111, 0, 8000, 2280, -21000, -2130}, Caso{113, 0, 21000, 2280, -8000, -2130},
                         Caso{1, -2500, 4900, -390, -25800, -9780}, Caso{51, -2500, 4900, -390, -25800, -9780}}) {
        Fila f(c.tipo, 1400.5);
        const auto& t = f.s.stazioni.prendi();
        int visti = 0;
        for (int k = 10; k < 85; ++k) {
            const double a = f.metro(k) - inizio, b = fine - f.metro(k);
            if (!(a > 120 && b > 120)) continue;
            const double x0 = f.rotaie()[k].x - f.scala(k) * (c.s1 - 860);
            const auto y = f.rotaie()[k].y;
            auto coppia = [&](const stazioni::StrisciaMarciapiede& st, double e, double i) {
                for (int n = 1; n <= st.numero; ++n) {
                    const PuntoGdi& o = st.punti[static_cast<std::size_t>(100 - n)];
                    const PuntoGdi& in = st.punti[static_cast<std::size_t>(99 + n)];
                    if (o.y != y || in.y != y) continue;
                    EXPECT_NEAR(o.x, x0 + f.scala(k) * e, 1.6) << c.tipo << " k " << k;
                    EXPECT_NEAR(in.x, x0 + f.scala(k) * i, 1.6) << c.tipo << " k " << k;
                    return true;
                }
                return false;
            };
            EXPECT_TRUE(coppia(t.marciapiedi[0].piano, c.e1, c.i1)) << c.tipo << " k " << k;
            EXPECT_TRUE(coppia(t.marciapiedi[1].piano, c.e2, c.i2)) << c.tipo << " k " << k;
            ++visti;
        }
        EXPECT_GT(visti, 3) << c.tipo;
    }
}

TEST(FileStazione, LeParetiDiTestaDeiMarciapiedi) {
    // Observer 20 m into the area: both near ends fall within the samples. The last two
    // face pairs are the end walls: below the inner corner, then below the outer one (or
    // the smaller outer x of the last two top pairs), each as deep as the member's wall.
    struct Caso {
        int tipo;
        std::size_t marciapiede;
        double profondita;
        bool minima;
    };
    for (const Caso c : {Caso{75, 1, 450, true}, Caso{111, 1, 450, true}, Caso{11, 1, 550, false}, Caso{1, 1, 550, false},
                         Caso{75, 0, 400, false}, Caso{1, 0, 400, false}, Caso{51, 0, 400, false}}) {
        Fila f(c.tipo, inizio + 20.5);
        const stazioni::Marciapiede& p = f.s.stazioni.prendi().marciapiedi[c.marciapiede];
        SCOPED_TRACE(testing::Message() << c.tipo << " marciapiede " << c.marciapiede);
        ASSERT_EQ(p.stato, 3);
        const auto n = static_cast<std::size_t>(p.bordo.numero), np = static_cast<std::size_t>(p.piano.numero);
        ASSERT_GE(n, 2u);
        const PuntoGdi esterno = p.piano.punti[100 - np], interno = p.piano.punti[99 + np];
        const PuntoGdi muro_i0 = p.bordo.punti[101 - n], muro_i1 = p.bordo.punti[98 + n];
        const PuntoGdi muro_e0 = p.bordo.punti[100 - n], muro_e1 = p.bordo.punti[99 + n];
        // The wall's depth on the scale of the sample nearest its row.
        int k = 84;
        while (k > 0 && f.rotaie()[k].y > interno.y) --k;
        EXPECT_NEAR(muro_i1.y - interno.y, c.profondita * f.scala(k), 2);
        EXPECT_EQ(muro_e1.y, muro_i1.y);
        EXPECT_EQ(muro_i0.y, interno.y + 1);
        EXPECT_EQ(muro_e0.x, muro_e1.x);
        const std::int32_t x_esterno = c.minima ? std::min(esterno.x, p.piano.punti[101 - np].x) : esterno.x;
        EXPECT_EQ(muro_e0.x, x_esterno);
    }
}

TEST(FileStazione, IMarciapiediRialzatiDelleGrandiStazioni) {
    // Observer 50 m before the area: both raised platforms lie within the samples.
    struct Caso {
        int tipo;
        double posizione;
        int piani;  // quadrilaterals of tops drawn
    };
    for (const Caso c : {Caso{1, 1250, 2}, Caso{3, 1250, 1}, Caso{41, 1250, 2}, Caso{52, 1250, 1}, Caso{51, 1250, 0},
                         Caso{1, 1500, 0}}) {
        auto m = prova::percorso_dritto();
        metti_stazione(*m, c.tipo);
        prova_binario::Vista v(std::move(m));
        v.disegna(c.posizione);
        const StatoAnteprima& s = v.s();
        const auto piani = dopo_penna(v, s.colori.colore_stazione_marciapiede.esterno.colore_attuale, "PolyPolygon");
        const auto bordi = dopo_penna(v, s.colori.colore_stazione_marciapiede_bordo.esterno.colore_attuale, "PolyPolygon");
        if (c.piani == 0) {
            EXPECT_TRUE(piani.empty()) << c.tipo;
            continue;
        }
        ASSERT_EQ(piani.size(), 1u) << c.tipo;
        ASSERT_EQ(bordi.size(), 1u) << c.tipo;
        // Counts (4 each) before the points.
        const auto quanti = static_cast<std::size_t>(c.piani);
        EXPECT_EQ(piani[0]->numeri.size(), 9 * quanti) << c.tipo;
        EXPECT_EQ(bordi[0]->numeri.size(), 18 * quanti) << c.tipo;
        // The first block stands right of the tracks, its top's far edge level, its side
        // face upright.
        const auto* n = piani[0]->numeri.data() + quanti;
        EXPECT_GT(n[0], 300) << c.tipo;
        EXPECT_EQ(n[1], n[3]) << c.tipo;
        const auto* b = bordi[0]->numeri.data() + 2 * quanti;
        EXPECT_EQ(b[0], b[6]) << c.tipo;
        EXPECT_LT(b[1], b[7]) << c.tipo;
    }
}

TEST(FileStazione, LaGrandeStazioneDisegnaQuattordiciRotaieELaGiunzione) {
    auto m = prova::percorso_dritto();
    metti_stazione(*m, 1);
    prova_binario::Vista v(std::move(m));
    // 20 m past the start: the joint of band 5 into the near sleepers.
    v.disegna(inizio + 20);
    int pixel = 0, linee = 0, giunzioni = 0;
    for (const auto& ch : v.registro->chiamate()) {
        if (ch.nome == QLatin1String("SetPixel")) ++pixel;
        if (ch.nome == QLatin1String("PolyPolyline") && linee == 0) linee = static_cast<int>(ch.numeri.size());
        if (ch.nome == QLatin1String("Polyline") && ch.numeri.size() == 120) ++giunzioni;
    }
    EXPECT_EQ(pixel, 14 * 18);
    EXPECT_EQ(giunzioni, 1);
    EXPECT_GT(linee, 0);
}

TEST(FileStazione, LeTraversineVicineSeguonoIlBinarioSpostato) {
    // Inside a station of code 11 track 1 lies 2.5 m left of the centre line (about 110
    // pixels 10 m ahead): the near sleepers of its metre 10 m ahead lie under its rails.
    auto m = prova::percorso_dritto();
    metti_stazione(*m, 11);
    prova_binario::Vista v(std::move(m));
    v.disegna(1340);
    StatoAnteprima& s = v.s();
    const PuntoGdi* r = binario::punti_rotaie(s);
    const double binario = (r[84].x + r[170 + 169 - 84].x) / 2.0;
    const PuntoGdi* q = s.vertici_traversine.data() + 16 * 2 * 13;
    EXPECT_NEAR((q[0].x + q[1].x) / 2.0, binario, 3);
}

TEST(FileStazione, NelleStazioniABinarioUnicoLeTraversineVicineSonoDiUnBinario) {
    // The single-track layouts fold the second track's near sleepers onto the first; a
    // double-track layout keeps them beside it.
    struct Caso {
        int tipo;
        bool unico;
    };
    for (const Caso c : {Caso{115, true}, Caso{91, true}, Caso{101, true}, Caso{75, false}}) {
        auto m = prova::percorso_dritto();
        metti_stazione(*m, c.tipo);
        prova_binario::Vista v(std::move(m));
        v.disegna(1340);
        const auto& q = v.s().vertici_traversine;
        // The second track's quadrilateral follows the own one of the farthest metre.
        EXPECT_EQ(q[4].x == q[0].x && q[5].x == q[1].x && q[6].x == q[2].x && q[7].x == q[3].x, c.unico) << c.tipo;
        EXPECT_EQ(v.s().binario_unico, 0) << c.tipo;
    }
}

TEST(FileStazione, LaTestaDelCapolineaAllaFineDeiMarciapiedi) {
    // Termini of the seven-track and of the two-track family draw their head once the
    // observer is within 700 m of the station end.
    struct Caso {
        int tipo;
        double posizione;
        int preparata;
    };
    for (const Caso c : {Caso{5, 1340, -1}, Caso{45, 1340, -1}, Caso{61, 1340, -1}, Caso{1, 1340, 0}, Caso{5, 880, 0}}) {
        auto m = prova::percorso_dritto();
        metti_stazione(*m, c.tipo);
        prova_binario::Vista v(std::move(m));
        v.disegna(c.posizione);
        EXPECT_EQ(v.s().paesaggio.prendi().testa_preparata, c.preparata) << c.tipo << " " << c.posizione;
    }
}

TEST(FileStazione, SchermateDiOgniFamiglia) {
    struct Caso {
        int tipo;
        double posizione;
        const char* nome;
    };
    for (const Caso c : {Caso{75, 1340, "stazione75"}, Caso{85, 1340, "stazione85"}, Caso{91, 1340, "stazione91"},
                         Caso{101, 1340, "stazione101"}, Caso{111, 1340, "stazione111"}, Caso{115, 1340, "stazione115"},
                         Caso{1, 1250, "stazione1_avvicinamento"}, Caso{1, 1340, "stazione1"}, Caso{41, 1340, "stazione41"},
                         Caso{52, 1250, "stazione52"}, Caso{5, 1500, "stazione5_testa"}}) {
        auto m = prova::percorso_dritto();
        // The terminus longer, its head 250 m ahead.
        metti_stazione(*m, c.tipo, inizio, c.tipo == 5 ? 1900 : fine);
        // The single-track layouts on a single-track line (from 50 m on).
        if (c.tipo >= 91) prova_scena::metti(*m, 1, 120, 1, 0);
        prova_binario::Vista v(std::move(m));
        v.disegna(c.posizione);
        ASSERT_EQ(v.s().stazione_corrente, 1);
        EXPECT_FALSE(prova_binario::salva_schermata(v.fotogramma(), QString::fromLatin1(c.nome)).isEmpty());
    }
}

}  // namespace
