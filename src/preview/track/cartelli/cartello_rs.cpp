// The RS board: a black diamond with a white inner diamond and "COD" or "NC", hung under the cell's left signal or on a pole of its own.
#include "preview/track/cartelli/cartelli.h"

#include "preview/track/aiuti_disegno.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"

#include <algorithm>
#include <cmath>

namespace preview::binario {

namespace {
std::int32_t intero_in_basso(double v) { return static_cast<std::int32_t>(std::floor(v)); }

}  // namespace

void disegna_cartello_rs(StatoAnteprima& s, const StatoTraccia& t, std::int32_t cella, int posto) {
    const scenario::CellaPercorso* c = scena::cella(s, cella);
    if (!c) return;
    const int tipo = c->oggetti[static_cast<std::size_t>(posto)].valore_1;
    const bool galleria = c->galleria != 0;
    const int g = galleria ? 1 : 0;
    const double distanza = s.distanza_in_esame - 41;
    auto colore = [&](const ColoreScena& k) {
        return colore_con_distanza(s, galleria ? k.galleria.colore_attuale : k.esterno.colore_attuale, distanza, g, 1);
    };
    SuperficieDisegno& f = *s.superficie;
    if (t.segnale_schermo_y != 0) {
        s.punto_schermo_y = t.segnale_schermo_y;
        s.punto_schermo_x = t.segnale_schermo_x;
        s.larghezza_proiettata = t.segnale_larghezza;
    } else {
        proietta_punto_binario(s, 50 * cella - 41, 2.0 + g, 4.2 - g / 3.0, -1);
        const double l = s.larghezza_proiettata;
        s.punto_schermo_x += -5.75 * l + 0.7 * l;
        s.punto_schermo_y += 2.1 * s.altezza_proiettata_ridotta;
        if (!galleria) {
            const std::int32_t palo = colore(s.colori.colore_cartello_rs_palo);
            f.imposta_penna(palo);
            f.imposta_riempimento(palo);
            const double w = std::max(1.0, 0.06 * l);
            const double x = r(s.punto_schermo_x), y = s.punto_schermo_y;
            s.esito_api = f.rectangle(std::max(0, r(x - w)), std::max(0, r(y + 0.2 * l)), r(x + w),
                                      r(y + 3.65 * s.altezza_proiettata_ridotta));
        }
    }
    const double l = s.larghezza_proiettata;
    const std::int32_t bianco = colore(s.colori.colore_cartello_rs_bianco);
    const std::int32_t nero = colore(s.colori.colore_cartello_rs_nero);
    PuntoGdi* p = s.punti_poligono.data();
    const int d = intero_in_basso(0.52 * l);
    p[0] = {r(s.punto_schermo_x), r(s.punto_schermo_y)};
    p[1] = {p[0].x + d, p[0].y + d};
    p[2] = {p[0].x, p[0].y + 2 * d};
    p[3] = {p[0].x - d, p[1].y};
    f.imposta_penna(bianco);
    f.imposta_riempimento(nero);
    s.esito_api = f.polygon(p, 4);
    if (tipo % 2 == 1) {
        // The warning hatch: three bands across the black ring and their mirror images.
        const double passo = (p[0].x - p[3].x) / 7.0;
        PuntoGdi* q = p + 10;
        for (int j = 0; j < 3; ++j) {
            PuntoGdi* b = q + 4 * j;
            b[0] = {r(p[0].x - (2 * j + 2) * passo), r(p[0].y + (2 * j + 2) * passo)};
            b[1] = {r(p[0].x - (2 * j + 1) * passo), r(p[0].y + (2 * j + 1) * passo)};
            b[2] = {b[1].x + d, b[1].y + d};
            b[3] = {b[0].x + d, b[0].y + d};
        }
        for (int j = 0; j < 3; ++j) {
            const PuntoGdi* a = q + 4 * j;
            PuntoGdi* b = q + 12 + 4 * j;
            b[0] = {r(p[0].x + (2 * j + 2) * passo), a[0].y};
            b[1] = {r(p[0].x + (2 * j + 1) * passo), a[1].y};
            b[2] = {b[1].x - d, a[2].y};
            b[3] = {b[0].x - d, a[3].y};
        }
        f.imposta_penna(bianco);
        f.imposta_riempimento(bianco);
        s.esito_api = f.poly_polygon(q, s.vertici_quadrilateri.data(), 6);
    }
    const int inset = l < 11 ? intero_in_basso(0.25 * l) : l < 14.5 ? intero_in_basso(0.19 * l) : intero_in_basso(0.14 * l);
    p[4] = {p[0].x, p[0].y + inset};
    p[5] = {p[1].x - inset, p[1].y};
    p[6] = {p[2].x, p[2].y - inset};
    p[7] = {p[3].x + inset, p[3].y};
    f.imposta_penna(bianco);
    f.imposta_riempimento(bianco);
    s.esito_api = f.polygon(p + 4, 4);
    s.rettangolo_figura = {p[3].x + 1, p[0].y, p[1].x, p[2].y + 1};
    f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(std::max(1, r(l / 5))), true});
    f.imposta_penna(nero);
    const QString testo = tipo < 4 ? QStringLiteral("COD") : QStringLiteral("NC");
    s.esito_api = f.draw_text(testo, s.rettangolo_figura, testo_centrato);
    if (l > 11 && (tipo == 2 || tipo == 3)) {
        const double passo = (p[0].x - p[3].x) / 7.0;
        const double e = 0.048 * l;
        PuntoGdi* b = p + 10;
        b[0] = {r(p[0].x + 4 * passo - e), r(p[0].y + 4 * passo + e)};
        b[1] = {r(p[0].x + 3 * passo - e), r(p[0].y + 3 * passo + e)};
        b[2] = {r(p[3].x + 3 * passo + e), r(p[3].y + 3 * passo - e)};
        b[3] = {r(p[3].x + 4 * passo + e), r(p[3].y + 4 * passo - e)};
        f.imposta_penna(nero);
        f.imposta_riempimento(nero);
        s.esito_api = l <= 21.4 ? f.polyline(b + 1, 2) : f.polygon(b, 4);
    }
}

}  // namespace preview::binario
