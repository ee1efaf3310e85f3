// A station's passenger building beside the track: the main block with doors and gable windows and the low annex in front of it.
#include "preview/scenery/fabbricati_viaggiatori.h"

#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/scenery/quadrilatero.h"
#include "scenario/modello/modello_percorso.h"

#include <array>

namespace preview::paesaggio {

namespace {

// The side's sign on every lateral offset and its shift of every distance threshold,
// by whether the train runs through (0) or takes the first track.
struct Lato {
    double segno;
    std::int32_t spostamento_dritto;
    std::int32_t spostamento_deviato;
};
constexpr Lato lato_destro{1, -3, -17};
constexpr Lato lato_sinistro{-1, 0, 8};

struct Fabbricato {
    StatoAnteprima& s;
    double segno;

    Punto3d piano(double metro, double laterale, double altezza) const {
        const auto m = static_cast<long long>(metro);
        const auto& p = punto_tracciato(s, m);
        const auto& q = punto_tracciato(s, m + 1);
        const double l = segno * laterale;
        return {p.x + l * (q.y - p.y), p.y - l * (q.x - p.x), altezza};
    }
    PuntoGdi pixel(const Punto3d& p) const { return proietta_punto_3d(s, p); }
    // The point at fraction t between the plan places of two corners, at a height.
    Punto3d frazione(const Punto3d& a, const Punto3d& b, double t, double altezza) const {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, altezza};
    }
    void poligono(const std::array<PuntoGdi, 4>& q) {
        for (std::size_t i = 0; i < 4; ++i) s.punti_poligono[i] = q[i];
        s.esito_api = s.superficie->polygon(s.punti_poligono.data(), 4);
    }
    void faccia(const std::array<Punto3d, 4>& q) { poligono({pixel(q[0]), pixel(q[1]), pixel(q[2]), pixel(q[3])}); }
    // A wall faces the observer when its near corner lies on the outer side of its far one.
    bool di_fronte(const PuntoGdi& vicino, const PuntoGdi& lontano) const {
        return segno > 0 ? vicino.x > lontano.x : vicino.x < lontano.x;
    }
};

void disegna_fabbricato(StatoAnteprima& s, const Lato& lato) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st || !s.superficie) return;
    const std::int32_t k = st->percorso_in_stazione == 0 ? lato.spostamento_dritto : lato.spostamento_deviato;
    const std::int32_t sezione = s.metro_in_esame, mc = s.metro_corrente;
    const std::int32_t p1 = sezione - 70, p2 = sezione - 30, a1 = sezione - 54, a2 = sezione - 46;
    auto distanza = [&](std::int32_t p) { return p - mc; };
    if (p1 < 1) return;
    if (distanza(p2) <= 23 - k) return;
    SuperficieDisegno& f = *s.superficie;
    const double d = s.distanza_in_esame - 50;
    f.imposta_riempimento(
        colore_con_distanza(s, s.colori.colore_stazione_fabbricato_viaggiatori_struttura.esterno.colore_attuale, d, 0, 6));
    f.imposta_penna(
        colore_con_distanza(s, s.colori.colore_stazione_fabbricato_viaggiatori_bordo.esterno.colore_attuale, d, 0, 6));

    Fabbricato b{s, lato.segno};
    const std::int32_t vicino = distanza(p1) < 21 - k ? mc + 21 - k : p1;
    const Punto3d f0 = b.piano(vicino, 17, 0), f3 = b.piano(p2, 17, 0);
    const bool parete = b.di_fronte(b.pixel(f0), b.pixel(f3));
    if (parete) {
        b.faccia({f0, b.piano(vicino, 17, 8), b.piano(p2, 17, 8), f3});
        // The doors keep their places on the uncut wall.
        const Punto3d intero = b.piano(p1, 17, 0);
        auto porta = [&](double da, double a) {
            b.faccia({b.frazione(intero, f3, da, 0), b.frazione(intero, f3, da, 4.5), b.frazione(intero, f3, a, 4.5),
                      b.frazione(intero, f3, a, 0)});
        };
        if (distanza(p2) > 54 - k) porta(0.1, 0.2);
        if (distanza(p2) > 27 - k) porta(0.9, 0.8);
    }

    // The gable at the near end, its two windows laid out flat on the screen.
    const bool timpano = distanza(p2) > 62 - k;
    std::array<PuntoGdi, 4> g{};
    if (timpano) {
        g = {b.pixel(b.piano(vicino, 22, 0)), b.pixel(b.piano(vicino, 22, 8)), b.pixel(b.piano(vicino, 17, 8)),
             b.pixel(b.piano(vicino, 17, 0))};
        const double w = g[3].x - g[0].x, h = g[1].y - g[0].y;
        auto p = [&](double fx, double fy) {
            return PuntoGdi{static_cast<std::int32_t>(arrotonda(g[0].x + fx * w)),
                            static_cast<std::int32_t>(arrotonda(g[0].y + fy * h))};
        };
        const std::array<PuntoGdi, 8> finestre = {p(0.2, 0.4), p(0.2, 0.8), p(0.4, 0.8), p(0.4, 0.4),
                                                  p(0.6, 0.4), p(0.6, 0.8), p(0.8, 0.8), p(0.8, 0.4)};
        // Kept past the annex, which draws from the start of the point buffer.
        for (std::size_t i = 0; i < 8; ++i) s.punti_poligono[8 + i] = finestre[i];
    }
    auto disegna_timpano = [&] {
        b.poligono(g);
        s.esito_api = f.poly_polygon(s.punti_poligono.data() + 8, s.vertici_quadrilateri.data(), 2);
    };

    if (distanza(a2) <= 19 - k) return;
    const std::int32_t vicino_annesso = distanza(a1) < 18 - k ? mc + 18 - k : a1;
    const Punto3d e0 = b.piano(vicino_annesso, 15, 0), e3 = b.piano(a2, 15, 0);
    if (b.di_fronte(b.pixel(e0), b.pixel(e3))) {
        b.faccia({e0, b.piano(vicino_annesso, 15, 4), b.piano(a2, 15, 4), e3});
        b.faccia({b.frazione(e0, e3, 0.1, 3.6), b.frazione(e0, e3, 0.1, 1.5), b.frazione(e0, e3, 0.9, 1.5),
                  b.frazione(e0, e3, 0.9, 3.6)});
    }
    if (parete && timpano) disegna_timpano();
    if (distanza(a2) > 27 - k)
        b.faccia({b.piano(vicino_annesso, 17.2, 0), b.piano(vicino_annesso, 17.2, 4), b.piano(vicino_annesso, 15, 4),
                  e0});
    if (!parete && timpano) disegna_timpano();
}

}  // namespace

void disegna_fabbricato_viaggiatori_dx(StatoAnteprima& s) { disegna_fabbricato(s, lato_destro); }
void disegna_fabbricato_viaggiatori_sx(StatoAnteprima& s) { disegna_fabbricato(s, lato_sinistro); }

}  // namespace preview::paesaggio
