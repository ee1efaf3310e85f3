// Junctions: the cached branch of each junction slot, and the branch's ballast, sleepers and rails over the track bed.
#include "preview/track/binario/bivio.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/geometria/binario_vicino.h"
#include "preview/engine/geometria/visibilita.h"
#include "preview/track/binario/paloni_parti.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <cmath>

namespace preview::binario {

namespace {

// A junction ahead this far or more is not drawn; records this far out are freed.
constexpr double portata_bivio = 900;
constexpr double libera_dietro = 400;
constexpr double libera_avanti = 1050;

// The row walk over the 85 sample rows: for each row that carries a branch point, the
// branch's screen x (clamped off the view) and the row's scale in pixels per millimetre.
// Stops at the first row off the view after a seen one. Returns whether the entry was seen.
template <typename Riga>
bool cammina_bivio(StatoAnteprima& s, int j, Riga&& riga) {
    const scenario::BivioCalcolato& b = s.modello->bivi_calcolati[j];
    if (b.posizione <= 0) return false;
    if (b.calcio != 1 && b.posizione >= s.posizione_treno + portata_bivio) return false;
    bool visto = false;
    for (int i = 0; i < 85; ++i) {
        const double d = s.righe_suolo[static_cast<std::size_t>(i)];
        const double p = d / 10 + s.posizione_treno;
        const auto metro = static_cast<std::int32_t>(arrotonda(p));
        const double f = p - metro;
        s.metro_in_esame = metro;
        s.frazione_campione = f;
        const long long m = static_cast<long long>(metro) - b.posizione;
        const double u = 4.45 / d;
        s.larghezza_proiettata = u;
        long long ia = 0, ib = 0;
        if (b.calcio == 0 && m > 0) {
            ia = m + 1;
            ib = m + 2;
        } else if (b.calcio != 0 && m < 0) {
            ia = -m + 2;
            ib = -m + 1;
        } else {
            continue;
        }
        if (std::max(ia, ib) > scenario::numero_punti_ramo) continue;
        const auto& a = b.punti_ramo[static_cast<std::size_t>(ia)];
        const auto& c = b.punti_ramo[static_cast<std::size_t>(ib)];
        const double qx = a.x + (c.x - a.x) * f;
        const double qy = a.y + (c.y - a.y) * f;
        double x_termine = 0, y_termine = 0;
        trasforma_coordinate2(s, x_termine, y_termine, qx, qy, 0);
        double x = (s.centro_schermo_x + x_termine) * s.scala_schermo_x;
        std::int32_t lato = 0;
        if (b.calcio == 1) {
            // A trailing branch seen from before its start is pulled toward its true place.
            double correzione = 0;
            if (b.posizione - 20 > s.posizione_treno) correzione = b.posizione + 20 - s.posizione_treno;
            if (b.destra == 1) correzione = -correzione;
            s.correzione_bivio[static_cast<std::size_t>(j)] = correzione;
            const auto& q = punto_tracciato(s, metro);
            const auto& ramo = b.punti_ramo[static_cast<std::size_t>(-m + 1)];
            x += u * std::hypot(q.x - ramo.x, q.y - ramo.y) * correzione;
            if (x > 2000) lato = -1;
            if (x < -1000) lato = 1;
        }
        if (lato == 0) {
            double soglia = i < 10 ? 0.7 : 1.2;
            test_visibile_bivio(s, j, static_cast<std::int32_t>(b.calcio == 0 ? m : -m), soglia);
            lato = s.lato_visibile;
            if (lato == 0) visto = true;
        }
        if (lato == 1) x = -1000;
        if (lato == -1) x = 1500;
        if (lato != 0 && visto) break;
        s.punto_schermo_x = x;
        riga(i, x, u);
    }
    return visto;
}

std::int32_t riga_di(const StatoAnteprima& s, int i) { return s.righe_suolo[static_cast<std::size_t>(85 + i)]; }

// A band of the walk: a left and a right vertex per collected row; drawn as one
// polygon up the left edge and down the right edge.
struct Fascia {
    std::array<PuntoGdi, 85> sinistra{};
    std::array<PuntoGdi, 85> destra{};
    int n = 0;
    void aggiungi(double x, double u, std::int32_t y, double k_sinistra, double k_destra) {
        if (n >= 85) return;
        sinistra[static_cast<std::size_t>(n)] = {r(x + k_sinistra * u), y};
        destra[static_cast<std::size_t>(n)] = {r(x + k_destra * u), y};
        ++n;
    }
    void disegna(StatoAnteprima& s) const {
        if (n == 0) return;
        PuntoGdi* p = s.punti_poligono.data();
        int k = 0;
        for (int i = n - 1; i >= 0; --i) p[k++] = sinistra[static_cast<std::size_t>(i)];
        for (int i = 0; i < n; ++i) p[k++] = destra[static_cast<std::size_t>(i)];
        s.esito_api = s.superficie->polygon(p, k);
    }
};

// A rail-head line of the walk: one point per collected near row.
struct Linea {
    std::array<PuntoGdi, 85> punti{};
    int n = 0;
    void aggiungi(PuntoGdi p) {
        if (n < 85) punti[static_cast<std::size_t>(n++)] = p;
    }
};

void colori(StatoAnteprima& s, std::int32_t c) {
    s.superficie->imposta_penna(c);
    s.superficie->imposta_riempimento(c);
}

}  // namespace

void disegna_bivio(StatoAnteprima& s, StatoTraccia& t, scenario::ModelloPercorso& modello, const ChiamataOggetto& c) {
    if (!modello.cella_valida(c.cella)) return;
    const scenario::OggettoCella& o =
        modello.celle_percorso[static_cast<std::size_t>(c.cella)].oggetti[static_cast<std::size_t>(c.posto)];
    const std::int32_t base = 50 * c.cella;
    // A continuation slot only finds its junction; the start slot may trace it.
    const std::int32_t inizio = o.valore_4 != 0 ? base - 50 * (o.valore_4 - 10) : base;
    if (o.valore_4 == 0) scenario::cerca_bivio_calcolato(modello, c.cella, c.posto);
    const int j = modello.bivi_calcolati.cerca(inizio);
    if (j < 0) return;
    if (bivio_no_palone(s, base, j)) {
        const auto& b = modello.bivi_calcolati[j];
        disegna_bivio_palone_largo(s, t, base, b.calcio == 0 ? base - b.posizione : b.posizione - base, j);
    }
}

void disegna_bivio_m_t_r_massicciata(StatoAnteprima& s, StatoTraccia& t, scenario::ModelloPercorso& modello) {
    for (int j = 0; j < scenario::numero_bivi_calcolati; ++j) {
        const std::int32_t p = modello.bivi_calcolati[j].posizione;
        if (p < s.posizione_treno - libera_dietro || p > s.posizione_treno + libera_avanti) modello.bivi_calcolati.libera(j);
    }
    s.disegno_paloni_bivio = 0;
    const double destra = s.binari_al_metro == 1 ? 1980 : 6580;
    for (int j = 0; j < scenario::numero_bivi_calcolati; ++j) {
        Fascia f;
        t.bivio_visto[static_cast<std::size_t>(j)] =
            cammina_bivio(s, j, [&](int i, double x, double u) { f.aggiungi(x, u, riga_di(s, i), -1930, destra); });
        if (!t.bivio_visto[static_cast<std::size_t>(j)]) continue;
        colori(s, s.colori.colore_massicciata.esterno.colore_attuale);
        f.disegna(s);
    }
}

void disegna_bivio_m_t_r_traversine(StatoAnteprima& s, StatoTraccia&) {
    const bool vicine = s.traversine_vicine_attive != 0;
    const bool doppio = s.binari_al_metro == 2;
    for (int j = 0; j < scenario::numero_bivi_calcolati; ++j) {
        s.punti_bordo_bivio = 0;
        Fascia proprie, seconde;
        const bool visto = cammina_bivio(s, j, [&](int i, double x, double u) {
            const std::int32_t y = riga_di(s, i);
            if (!vicine) {
                proprie.aggiungi(x, u, y, -1290, 1290);
                seconde.aggiungi(x, u, y, 2980, 5700);
                return;
            }
            if (i > 43) return;
            // The far band goes to the near-sleeper drawer's buffer, growing out from its middle.
            const int c = s.punti_bordo_bivio;
            auto& v = s.vertici_bivio;
            v[static_cast<std::size_t>(50 - c)] = {r(x - 1290 * u), y};
            v[static_cast<std::size_t>(51 + c)] = {r(x + 1290 * u), y};
            v[static_cast<std::size_t>(150 - c)] = {r(x + 2980 * u), y};
            v[static_cast<std::size_t>(151 + c)] = {r(x + 5700 * u), y};
            s.punti_bordo_bivio = c + 1;
        });
        if (!visto) continue;
        if (vicine) {
            traversine_vicine_bivio(s, j);
            continue;
        }
        colori(s, s.colori.colore_traversine_sfumate.esterno.colore_attuale);
        proprie.disegna(s);
        if (doppio) seconde.disegna(s);
    }
}

namespace {

// The rail-head lines of one or two tracks (lines 0 and 1, then 2 and 3): for each track
// one polyline set, the first line from the last row back to the first, the second from
// the first row on.
void disegna_teste_rotaie(StatoAnteprima& s, const std::array<Linea, 4>& linee, int binari) {
    PuntoGdi* p = s.punti_poligono.data();
    for (int t = 0; t < binari; ++t) {
        const Linea& andata = linee[static_cast<std::size_t>(2 * t)];
        const Linea& ritorno = linee[static_cast<std::size_t>(2 * t + 1)];
        int k = 0;
        for (int i = andata.n - 1; i >= 0; --i) p[k++] = andata.punti[static_cast<std::size_t>(i)];
        for (int i = 0; i < ritorno.n; ++i) p[k++] = ritorno.punti[static_cast<std::size_t>(i)];
        const std::array<std::int32_t, 2> conteggi{andata.n, ritorno.n};
        if (k > 0) s.esito_api = s.superficie->poly_polyline(p, conteggi.data(), 2);
    }
}

// The rail heads of the branch (+780 and −780) and of the second track (3660, 5240),
// in track-bed units from the branch's centre line.
constexpr double teste_rotaie[4] = {780, -780, 3660, 5240};

}  // namespace

void disegna_bivio_m_t_r_rotaie(StatoAnteprima& s, StatoTraccia&) {
    const bool doppio = s.binari_al_metro == 2;
    for (int j = 0; j < scenario::numero_bivi_calcolati; ++j) {
        std::array<Fascia, 4> rotaie;
        std::array<Linea, 4> linee;
        std::array<Linea, 4> pixel;
        const bool visto = cammina_bivio(s, j, [&](int i, double x, double u) {
            const std::int32_t y = riga_di(s, i);
            // A rail farther from the screen's centre shows its side: wider by 0.4 unit a pixel.
            auto allarga = [&](double k) { return std::abs(x + k * u - 300) * 0.4; };
            if (i >= 1) {
                const double t1 = allarga(-670), t2 = allarga(860), t3 = allarga(3740), t4 = allarga(5320);
                rotaie[0].aggiungi(x, u, y, -(t1 + 860), -(670 - t1));
                rotaie[1].aggiungi(x, u, y, 670 - t2, t2 + 860);
                rotaie[2].aggiungi(x, u, y, 3530 - t3, t3 + 3710);
                rotaie[3].aggiungi(x, u, y, 5085 - t4, t4 + 5265);
            }
            Linea* dove = i >= 20 ? linee.data() : (i >= 2 ? pixel.data() : nullptr);
            if (!dove) return;
            for (int k = 0; k < 4; ++k) dove[k].aggiungi({r(x + teste_rotaie[k] * u), y});
        });
        if (!visto) continue;
        const int binari = doppio ? 2 : 1;
        colori(s, s.colori.colore_rotaie.esterno.colore_attuale);
        for (int k = 0; k < 2 * binari; ++k) rotaie[static_cast<std::size_t>(k)].disegna(s);
        const auto& b = s.modello->bivi_calcolati[j];
        std::int32_t teste = s.colori.colore_rotaie_parte_superiore.esterno.colore_attuale;
        // A trailing junction's far rail heads fade into the rail colour.
        if (b.calcio == 1)
            teste = miscela_colori(teste, s.colori.colore_rotaie.esterno.colore_attuale,
                                   (s.metro_in_esame - b.posizione) * -0.003);
        s.superficie->imposta_penna(teste);
        disegna_teste_rotaie(s, linee, binari);
        for (int i = 0; i < pixel[0].n; ++i)
            for (int k = 0; k < 2 * binari; ++k) {
                const PuntoGdi q = pixel[static_cast<std::size_t>(k)].punti[static_cast<std::size_t>(i)];
                s.superficie->set_pixel(q.x, q.y, s.colore_rotaie_lontane);
            }
    }
}

void disegna_bivio_galleria_rotaie(StatoAnteprima& s, StatoTraccia&) {
    const int binari = s.binari_al_metro == 2 ? 2 : 1;
    for (int j = 0; j < scenario::numero_bivi_calcolati; ++j) {
        std::array<Linea, 4> linee;
        const bool visto = cammina_bivio(s, j, [&](int i, double x, double u) {
            if (i < 20) return;
            for (int k = 0; k < 4; ++k) linee[static_cast<std::size_t>(k)].aggiungi({r(x + teste_rotaie[k] * u), riga_di(s, i)});
        });
        if (!visto) continue;
        // In the dark of a tunnel only the rail heads catch the light.
        s.superficie->imposta_penna(s.colori.colore_rotaie_parte_superiore.galleria.colore_attuale);
        disegna_teste_rotaie(s, linee, binari);
    }
}

}  // namespace preview::binario
