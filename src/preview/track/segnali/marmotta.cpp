// Dwarf signals: the low body with its white lamps, on the open line beside the track and at the points the station renderers give.
#include "preview/track/segnali/marmotta.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"

#include <QTime>
#include <algorithm>
#include <cmath>

namespace preview::binario {

namespace {

// Lit for two seconds of every three.
bool fase_accesa(const StatoAnteprima& s) {
    const double secondi = s.orologio ? s.orologio->adesso().time().msecsSinceStartOfDay() / 1000.0 : 0.0;
    return arrotonda(secondi) % 3 != 2;
}

}  // namespace

void disegna_marmotta(StatoAnteprima& s, double x, double y, double l, int aspetto) {
    if (l < 1.5) return;
    SuperficieDisegno& f = *s.superficie;
    PuntoGdi* p = s.punti_poligono.data();
    p[0] = {r(x), r(y)};
    p[1] = {p[0].x, r(y - 0.95 * l)};
    p[2] = {r(p[0].x + 0.05 * l), r(p[1].y - 0.06 * l)};
    p[3] = {r(p[2].x + 0.06 * l), p[2].y};
    p[4] = {r(p[3].x + 0.5 * l), r(p[3].y + 0.5 * l)};
    p[5] = {p[4].x, p[0].y};
    p[6] = p[0];
    const PuntoGdi p1 = p[1], p2 = p[2];
    const bool galleria = scena::in_galleria(s, scena::cella_di(s.metro_in_esame));
    const auto& struttura = s.colori.colore_marmotta_struttura;
    if (!galleria) {
        f.imposta_riempimento(colore_con_distanza(s, struttura.esterno.colore_attuale, s.distanza_marmotta, 0, 1));
        const std::int32_t bordo = miscela_colori(struttura.esterno.colore_attuale,
                                                  s.colori.colore_marmotta_bordo.esterno.colore_attuale, (l - 10) / 20);
        f.imposta_penna(colore_con_distanza(s, bordo, s.distanza_marmotta, 0, 1));
    } else {
        const std::int32_t c = colore_con_distanza(s, struttura.galleria.colore_attuale, s.distanza_marmotta, 1, 1);
        f.imposta_riempimento(c);
        f.imposta_penna(c);
    }
    s.esito_api = f.polygon(p, 7);
    const std::int32_t luce = colore_con_nebbia(s, s.colori.colore_marmotta_luce.esterno.colore_attuale,
                                                r(s.distanza_marmotta));
    f.imposta_riempimento(luce);
    f.imposta_penna(luce);
    // A lamp's box from its left and top edges; the left lamps a pixel right unless small.
    auto sinistra_a = [&] {
        int sx = r(p1.x + 0.03 * l);
        if (!(0.5 <= 0.03 * l && 0.03 * l <= 0.8)) ++sx;
        return sx;
    };
    Rettangolo& q = s.rettangolo_figura;
    auto scatola = [&](int sx, double alto) {
        q.left = sx;
        q.top = r(p1.y + alto * l);
        q.right = r(q.left + 0.15 * l);
        q.bottom = r(q.top + 0.15 * l);
    };
    const int trattino = static_cast<int>(arrotonda(std::max(2.0, std::min(4.0, 0.7 * l))));
    if (fase_accesa(s) || aspetto < 3) {
        scatola(sinistra_a(), 0.35);
        if (q.right - q.left > 1) s.esito_api = f.ellipse(q.left, q.top, q.right, q.bottom);
    }
    if (aspetto == 1) {
        scatola(r(p1.x + 0.3 * l), 0.35);
        if (q.right - q.left > 1) {
            s.esito_api = f.ellipse(q.left, q.top, q.right, q.bottom);
        } else {
            p[0] = {p1.x, r(p1.y + 0.35 * l)};
            p[1] = {p[0].x + trattino, p[0].y};
            s.esito_api = f.polyline(p, 2);
        }
    }
    if (aspetto == 2 || (aspetto == 3 && fase_accesa(s))) {
        scatola(sinistra_a(), 0.08);
        if (q.right - q.left > 1) {
            s.esito_api = f.ellipse(q.left, q.top, q.right, q.bottom);
        } else {
            p[0] = {p2.x + 1, r(p1.y + 0.35 * l)};
            p[1] = {p[0].x, p[0].y - trattino};
            s.esito_api = f.polyline(p, 2);
        }
    }
}

void disegna_marmotta_linea(StatoAnteprima& s, std::int32_t cella, int aspetto, int lato) {
    if (s.distanza_in_esame_intera > 130) return;
    s.distanza_marmotta = 50.0 * cella - s.posizione_treno;
    proietta_punto_binario(s, 50 * cella, lato == 1 ? -1.9 : 2.1, 0, 1);
    disegna_marmotta(s, s.punto_schermo_x, s.punto_schermo_y, s.larghezza_proiettata, aspetto);
}

}  // namespace preview::binario
