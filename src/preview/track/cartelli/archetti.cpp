// Electrification signs: the pantograph signs over each track (advance warning, lower, raise) and the neutral-section signs.
#include "preview/track/cartelli/cartelli_linea.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/track/aiuti_disegno.h"

#include <algorithm>

namespace preview::binario {

namespace {

struct ColoriArchetti {
    std::int32_t fondo, bordo, righe;
};

// The sign colours of the slice being drawn, toward black in a tunnel.
ColoriArchetti colori_archetti(const StatoAnteprima& s, double distanza) {
    const bool galleria = scena::in_galleria(s, scena::cella_di(s.metro_in_esame));
    const TabellaColori& k = s.colori;
    return {colore_sfumato(s, k.colore_abbassamento_archetti_tratto_neutro_fondo, distanza, galleria),
            galleria ? 0 : colore_sfumato(s, k.colore_abbassamento_archetti_tratto_neutro_bordo, distanza, false),
            colore_sfumato(s, k.colore_abbassamento_archetti_tratto_neutro_righe, distanza, galleria)};
}

void rettangolo(StatoAnteprima& s, double left, double top, double right, double bottom) {
    s.rettangolo_testo = {r(left), r(top), r(right), r(bottom)};
    s.esito_api = rettangolo_positivo(*s.superficie, s.rettangolo_testo);
}

// Where each track's sign hangs: the digit of the slot's fourth value, and whether the
// track exists only in stations.
struct BinarioArchetti {
    int divisore;
    bool solo_stazione;
};
constexpr BinarioArchetti binari_archetti[4] = {{1, false}, {10, false}, {100, true}, {1000, true}};

}  // namespace

void disegna_abbassamento_archetti(StatoAnteprima& s, std::int32_t cella, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    const std::int32_t metro = 50 * cella;
    const scenario::StazioneScenario* st = stazione_attuale(s);
    const bool stazione = st && st->inizio_stazione < metro && metro < st->fine_stazione && st->gruppo_scambi_basso != 0;
    const double sc = stazione ? s.linea_aerea.scostamento_riferimento / 1000 : 0;
    const double a = s.scostamento_binario_proprio / 1000, b = s.linea_aerea.scostamento_binario_destro / 1000;
    for (int i = 0; i < 4; ++i) {
        const BinarioArchetti& q = binari_archetti[i];
        if ((o.valore_4 / q.divisore) % 10 != 1 || (q.solo_stazione && !stazione)) continue;
        double x, l;
        if (i == 0 || i == 2) {
            // Left track, and track 1 from the same reference in a station.
            proietta_punto_binario(s, metro, 1.5 + sc, 8.0, -1);
            l = s.larghezza_proiettata;
            x = s.punto_schermo_x - 6 * l;
            if (stazione) x += -sc * l + a * l;
        } else {
            // Right track, and track 4 nearer the middle in a station.
            proietta_punto_binario(s, metro, 2.35 + sc, 8.0, 1);
            l = s.larghezza_proiettata;
            x = s.punto_schermo_x;
            if (stazione) {
                x -= s.linea_aerea.correzione_pixel_destra;
                s.punto_schermo_y += s.linea_aerea.correzione_pixel_destra;
                x += (-sc - b - (i == 3 ? 3.7 : 7.3)) * l;
            }
        }
        const double y = s.punto_schermo_y, h = s.altezza_proiettata;
        static constexpr double sposta[4][2] = {{2.4, 1.16}, {2.7, 1.14}, {-1.81, 1.17}, {3.2, 1.17}};
        disegna_cartello_abbassamento_archetti(s, o.valore_1, r(x + sposta[i][0] * l), r(y + sposta[i][1] * h));
    }
}

void disegna_cartello_abbassamento_archetti(StatoAnteprima& s, int tipo, std::int32_t x, std::int32_t y) {
    const ColoriArchetti c = colori_archetti(s, s.distanza_in_esame);
    const double l = s.larghezza_proiettata;
    SuperficieDisegno& f = *s.superficie;
    f.imposta_riempimento(c.fondo);
    f.imposta_penna(c.bordo);
    s.rettangolo_figura = {x, y, r(x + 0.9 * l), r(y + 0.9 * l)};
    const Rettangolo q = s.rettangolo_figura;
    s.esito_api = rettangolo_positivo(f, q);
    colore_pieno(f, c.righe);
    // Each bar's width or height runs from its left or top as stored.
    if (tipo == 2) {
        const std::int32_t left = r(q.left + 0.32 * l);
        rettangolo(s, left, q.top + 1, left + 0.25 * l, q.bottom - 1);
    } else if (tipo == 1) {
        const std::int32_t top = r(q.top + 0.32 * l);
        rettangolo(s, q.left + 1, top, q.right - 1, top + 0.25 * l);
    } else if (tipo == 0) {
        const std::int32_t alto = r(q.top + 0.19 * l), basso = r(q.top + 0.52 * l);
        rettangolo(s, q.left + 0.26 * l, alto, q.right - 1, alto + 0.17 * l);
        rettangolo(s, q.left + 1, basso, q.right - 0.26 * l, basso + 0.19 * l);
    }
}

void disegna_cartello_tratto_neutro(StatoAnteprima& s, std::int32_t tipo, std::int32_t x, std::int32_t y, std::int32_t metro) {
    const ColoriArchetti c = colori_archetti(s, metro - s.posizione_treno);
    const double l = s.larghezza_proiettata;
    SuperficieDisegno& f = *s.superficie;
    f.imposta_riempimento(c.fondo);
    f.imposta_penna(c.bordo);
    s.rettangolo_figura = {r(x - 0.43 * l), r(y - 0.8 * l), r(x + 0.43 * l), y};
    const Rettangolo q = s.rettangolo_figura;
    s.esito_api = rettangolo_positivo(f, q);
    colore_pieno(f, c.righe);
    // The bar's edges as stored; the bar's top and the blocks run from them.
    const std::int32_t l2 = r(q.left + 0.07 * l + 1), r2 = r(q.right - 0.07 * l - 1), b2 = r(q.bottom - 0.07 * l - 1);
    const std::int32_t t2 = r(b2 - 0.19 * l);
    rettangolo(s, l2, t2, r2, b2);
    // The end blocks float above the bar (tipo 0) or stand on it.
    const std::int32_t b3 = tipo == 0 ? r(t2 - 0.16 * l + 1) : t2, t3 = r(b3 - 0.19 * l);
    rettangolo(s, l2, t3, l2 + 0.18 * l, b3);
    rettangolo(s, r2 - 0.18 * l, t3, r2, b3);
}

}  // namespace preview::binario
