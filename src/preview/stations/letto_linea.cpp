// The track bed of the open line: ground, ballast, sleepers, rails and rail tops of one or two tracks from the 85 sample rows.
#include "preview/stations/letto_linea.h"

#include "preview/engine/geometria/binario_vicino.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/geometria/visibilita.h"
#include "preview/track/binario/primitive_binario.h"
#include "preview/track/ambiente/suolo.h"

namespace preview::stazioni {

namespace {

// An edge at L millimetres from the observer's track centre, moved back by M millimetres
// times the fold factor (so that a folded second track lies on the first).
struct Bordo {
    double l, m;
};
struct Fascia {
    Bordo sinistro, destro;
};

constexpr Fascia massicciata{{-1930, 0}, {6580, 4600}};
constexpr Fascia traversine_lontane[2] = {{{-1290, 0}, {1290, 0}}, {{2980, 4270}, {5700, 4410}}};
constexpr Fascia suolo{{-12930, 0}, {17580, 0}};
constexpr Bordo ponte_sinistro{-5530, 0};
constexpr Bordo ponte_destro_doppio{10180, 0};
constexpr Bordo ponte_destro_unico{6580, 0};
constexpr Fascia rotaie[4] = {
    {{-860, 0}, {-670, 0}}, {{670, 0}, {860, 0}}, {{3500, 4360}, {3740, 4410}}, {{5030, 4360}, {5320, 4460}}};
// One x per rail top: the lines of samples 20..84 and the far pixels of samples 2..19.
constexpr Bordo rotaie_superiori[4] = {{780, 0}, {-780, 0}, {3660, 4440}, {5240, 4460}};

constexpr int ultimo_campione_traversine = 43;
constexpr int primo_campione_linee = 20;
constexpr int primo_campione_pixel = 2;
constexpr int punti_linea = 65;
constexpr int punti_pixel = 18;

}  // namespace

Campione campione_letto(StatoAnteprima& s, int k) {
    Campione c;
    c.d = s.righe_suolo[static_cast<std::size_t>(k)];
    const double p = c.d / 10 + s.posizione_treno;
    c.m = static_cast<std::int32_t>(arrotonda(p));
    c.phi = p - c.m;
    c.f = binari12_calcola(s, c.m + c.phi);
    const auto& a = punto_tracciato(s, c.m);
    const auto& b = punto_tracciato(s, static_cast<long long>(c.m) + 1);
    double u = 0, v = 0;
    trasforma_coordinate(s, u, v, a.x + c.phi * (b.x - a.x), a.y + c.phi * (b.y - a.y), 0);
    c.x = (s.centro_schermo_x + u) * s.scala_schermo_x;
    c.scala = 4.45 / c.d;
    if (k < 10) {
        // A far point off the view runs the bands off the picture's side.
        double soglia = 0.6;
        test_visibile(s, c.m, soglia);
        if (s.lato_visibile == 1) c.x = -100;
        if (s.lato_visibile == -1) c.x = 1000;
    }
    return c;
}

void scrivi_binari_linea(StatoAnteprima& s, int k, const Campione& c) {
    PuntoGdi* rotaie_buffer = binario::punti_rotaie(s);
    const double f = c.f;
    const double x = c.x;
    const double scala = c.scala;
    {
        auto px = [&](const Bordo& e) { return static_cast<std::int32_t>(arrotonda(x + scala * e.l - scala * e.m * f)); };
        const auto sx = static_cast<std::size_t>(k);
        const auto dx = static_cast<std::size_t>(169 - k);
        if (k <= ultimo_campione_traversine) {
            for (int t = 0; t < 2; ++t) {
                PuntoGdi* band = s.poligoni_fascia_corti.data() + 88 * t;
                band[k].x = px(traversine_lontane[t].sinistro);
                band[87 - k].x = px(traversine_lontane[t].destro);
            }
        }
        s.poligono_fascia[sx].x = px(massicciata.sinistro);
        s.poligono_fascia[dx].x = px(massicciata.destro);
        s.limiti_suolo[sx] = px(suolo.sinistro);
        s.limiti_suolo[dx] = px(suolo.destro);
        s.bordo_esterno_righe[sx] = px(ponte_sinistro);
        // The deck narrows where the second track has folded onto the first at this sample,
        // not where the stretch changes its count.
        s.bordo_esterno_righe[dx] = px(s.binari_per_fusione != 1 ? ponte_destro_doppio : ponte_destro_unico);
        for (int r = 0; r < 4; ++r) {
            rotaie_buffer[170 * r + k].x = px(rotaie[r].sinistro);
            rotaie_buffer[170 * r + 169 - k].x = px(rotaie[r].destro);
        }
        if (k >= primo_campione_linee) {
            for (int r = 0; r < 4; ++r)
                s.poligono_righe_vicine[static_cast<std::size_t>(punti_linea * r + k - primo_campione_linee)].x =
                    px(rotaie_superiori[r]);
        } else if (k >= primo_campione_pixel) {
            for (int r = 0; r < 4; ++r)
                s.poligono_righe_lontane[static_cast<std::size_t>(punti_pixel * r + k - primo_campione_pixel)].x =
                    px(rotaie_superiori[r]);
        }
    }
}

void calcola_letto_linea(StatoAnteprima& s) {
    for (int k = 0; k < 85; ++k) scrivi_binari_linea(s, k, campione_letto(s, k));
}

void disegna_strati_letto(StatoAnteprima& s, const PezziLetto& pezzi, const StratiLetto& strati) {
    auto chiama = [&](const std::function<void(StatoAnteprima&)>& f) {
        if (f) f(s);
    };
    SuperficieDisegno& sup = *s.superficie;
    binario::disegna_suolo(s);
    chiama(pezzi.fiume_strada_ferrovia);
    sup.imposta_penna(s.colori.colore_massicciata.esterno.colore_attuale);
    binario::riempi_contorni(s, 170, s.poligono_fascia.data(), 1, 0);
    chiama(pezzi.bivio_massicciata);
    chiama(pezzi.ponte);
    if (strati.traversine) strati.traversine(s, strati.profilo);
    chiama(pezzi.bivio_traversine);
    chiama(pezzi.passaggio_livello);
    sup.imposta_penna(s.colori.colore_rotaie.esterno.colore_attuale);
    binario::disegna_linee_binari(s, strati.rotaie);
    sup.imposta_penna(s.colori.colore_rotaie_parte_superiore.esterno.colore_attuale);
    s.esito_api = sup.poly_polyline(s.poligono_righe_vicine.data(), s.vertici_fasce.data(), strati.rotaie);
    for (int r = 0; r < strati.rotaie; ++r) {
        if (strati.pixel_solo_binari_1_3 && r % 4 >= 2) continue;
        for (int i = 0; i < punti_pixel; ++i) {
            const PuntoGdi& p = s.poligono_righe_lontane[static_cast<std::size_t>(punti_pixel * r + i)];
            sup.set_pixel(p.x, p.y, s.colore_rotaie_lontane);
        }
    }
    if (strati.dopo_rotaie) strati.dopo_rotaie(s, strati.profilo);
    chiama(pezzi.bivio_rotaie);
}

void disegna_m_t_r(StatoAnteprima& s, const PezziLettoLinea& pezzi) {
    if (!s.modello || s.modello->punti_tracciato.empty() || !s.superficie) return;
    calcola_letto_linea(s);
    disegna_strati_letto(s, pezzi, {4, false, [](StatoAnteprima& st, const ProfiloLetto*) { traversine_vicine(st, 0); }, nullptr});
}

}  // namespace preview::stazioni
