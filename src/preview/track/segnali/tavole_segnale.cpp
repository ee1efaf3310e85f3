// Signal boards at the masts of a slice: the orientation boards before a light signal and the chequered boards before a level-crossing warning signal.
#include "preview/track/segnali/tavole_segnale.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/track/binario/paloni_parti.h"

#include <algorithm>
#include <cmath>

namespace preview::binario {

namespace {

constexpr int tipo_tavole_53bis = 99;
constexpr int tipo_tavole = 100;

struct Riquadro {
    std::int32_t x, y, w;
    double h;
};
Riquadro riquadro_sinistro(const StatoAnteprima& s) {
    return {s.linea_aerea.palo_sinistro_x, s.linea_aerea.palo_sinistro_y, s.linea_aerea.palo_sinistro_larghezza, s.linea_aerea.palo_sinistro_altezza};
}
Riquadro riquadro_destro(const StatoAnteprima& s) {
    return {s.linea_aerea.palo_destro_x, s.linea_aerea.palo_destro_y, s.linea_aerea.palo_destro_larghezza, s.linea_aerea.palo_destro_altezza};
}

std::int32_t sfumato(const StatoAnteprima& s, const ColoreScena& c, bool galleria, double fattore) {
    return colore_con_distanza(s, galleria ? c.galleria.colore_attuale : c.esterno.colore_attuale,
                               s.distanza_in_esame, galleria ? 1 : 0, fattore);
}

void colori(StatoAnteprima& s, std::int32_t penna, std::int32_t riempimento) {
    s.superficie->imposta_penna(penna);
    s.superficie->imposta_riempimento(riempimento);
}

// The post under a board, a third of its box wide; its right and bottom run from its left
// and top as stored, before they are raised to 2.
void palo(StatoAnteprima& s, const Riquadro& q) {
    const std::int32_t sinistra = r(q.x + q.w / 3.0), alto = r(q.y + q.h - 2);
    s.esito_api = s.superficie->rectangle(std::max(2, sinistra), std::max(2, alto), r(sinistra + q.w / 3.0),
                                          r(alto + 0.89 * q.h));
}

// The stripe offsets by board number, in board heights.
struct Strisce {
    int numero;
    std::array<double, 6> scarti;
};
Strisce strisce_di(int k) {
    if (k == 6) return {6, {-0.108, 0.108, -0.324, 0.324, 0.756, 0.54}};
    if (k == 1) return {1, {0}};
    if (k % 2 == 1) return {std::min(k, 3), {0, 0.216, -0.216}};
    if (k == 2) return {2, {-0.108, 0.108}};
    return {std::min(k, 4), {-0.108, 0.108, -0.324, 0.324}};
}

// Each stripe filled by one-pixel lines, at most 28 thick, in one call.
void disegna_tavola_strisce(StatoAnteprima& s, int n) {
    const PuntoGdi* q = s.punti_poligono.data();
    PuntoGdi* p = s.punti_poligoni.data();
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const PuntoGdi* a = q + 4 * i;
        const int m = std::clamp(a[3].y - a[0].y, 0, 27);
        for (int j = 0; j <= m; ++j) {
            p[k++] = {a[0].x, a[0].y + j};
            p[k++] = {a[1].x, a[1].y + j};
            p[k++] = {a[1].x, a[1].y + j + 1};
            p[k++] = {a[1].x, a[1].y + j + 1};
        }
        s.segmento_conteggi[static_cast<std::size_t>(i)] = 4 * (m + 1);
    }
    s.esito_api = s.superficie->poly_polyline(p, s.segmento_conteggi.data(), n);
}

void disegna_tavola_striscia_gialla(StatoAnteprima& s) {
    const Rettangolo& b = s.rettangolo_figura;
    const int w = b.right - b.left;
    if (w <= 3) return;
    PuntoGdi* p = s.punti_poligono.data();
    const int righe = std::min(r(0.33 * w - 1), static_cast<int>(s.punti_poligono.size()) / 2 - 1);
    for (int j = 0; j <= righe; ++j) {
        const std::int32_t x = r(b.left + 0.33 * w + j + 0.5);
        p[2 * j] = {x, b.top + 1};
        p[2 * j + 1] = {x, b.bottom - 1};
    }
    s.esito_api = s.superficie->poly_polyline(p, s.vertici_segmenti.data(), righe + 1);
}

struct ColoriTavola {
    std::int32_t bordo, fondo, strisce, giallo;
};

void tavola(StatoAnteprima& s, const Riquadro& q, int tipo, int k, bool alta, bool gialla, bool galleria,
            bool sinistra, const ColoriTavola& c) {
    Rettangolo& b = s.rettangolo_figura;
    b.left = q.x + (galleria && sinistra ? 2 : 0);
    b.top = q.y;
    b.right = q.x + q.w - 1;
    b.bottom = r(q.y + q.h);
    if (alta) {
        b.top = r(q.y - 0.2 * q.h);
        b.bottom = r(b.top + q.h + 0.42 * q.h);
        k = 6;
    }
    colori(s, c.bordo, c.fondo);
    s.esito_api = s.superficie->rectangle(std::max(2, b.left), std::max(2, b.top), b.right + 1, b.bottom);
    const bool avviso = tipo == 1;
    const double inclinazione = avviso ? 0 : b.right - b.left;
    const double centro = (avviso ? 0.445 : 0.378) * q.h;
    const int spessore = static_cast<int>(std::floor((avviso ? 0.3 : 0.35) * q.h * 0.27));
    const Strisce st = strisce_di(k);
    PuntoGdi* p = s.punti_poligono.data();
    for (int i = 0; i < st.numero; ++i) {
        const double y = b.top + centro + st.scarti[static_cast<std::size_t>(i)] * q.h;
        p[4 * i] = {b.left, r(y + inclinazione)};
        p[4 * i + 1] = {b.right, r(y)};
        p[4 * i + 2] = {b.right, r(y + spessore)};
        p[4 * i + 3] = {b.left, r(y + spessore + inclinazione)};
    }
    colori(s, c.strisce, c.strisce);
    disegna_tavola_strisce(s, st.numero);
    if (gialla) {
        colori(s, c.giallo, c.giallo);
        disegna_tavola_striscia_gialla(s);
    }
}

void tavole_53bis(StatoAnteprima& s, bool galleria) {
    const Riquadro q = riquadro_sinistro(s);
    if (!galleria && s.tipo_palo == 0) {
        colori(s, sfumato(s, s.colori.colore_segnale_palo, false, 1), sfumato(s, s.colori.colore_segnale_palo_bordo, false, 1));
        palo(s, q);
    }
    const std::int32_t giallo = sfumato(s, s.colori.colore_segnale_attenzione_pl_senza_barriere_tavole_giallo, galleria, 1);
    const std::int32_t nero = sfumato(s, s.colori.colore_segnale_attenzione_pl_senza_barriere_tavole_nero, galleria, 0.5);
    colori(s, nero, giallo);
    const int left = q.x + (galleria ? 2 : 0), top = q.y, right = left + q.w - 1, bottom = r(q.y + q.h);
    s.esito_api = s.superficie->rectangle(std::max(2, left), std::max(2, top), right + 1, bottom);
    s.superficie->imposta_riempimento(nero);
    const int a = r(left + q.w / 1.9), b = r(left + (q.w - 1) / 2.1);
    auto riga = [&](int i) { return r(top + i * q.h / 4); };
    const PuntoGdi scacchi[16] = {{a, top},      {right, top},     {right, riga(1)}, {a, riga(1)},
                                  {left, riga(1)}, {b, riga(1)},   {b, riga(2)},     {left, riga(2)},
                                  {a, riga(2)},  {right, riga(2)}, {right, riga(3)}, {a, riga(3)},
                                  {left, riga(3)}, {b, riga(3)},   {b, bottom - 1},  {left, bottom - 1}};
    std::copy(std::begin(scacchi), std::end(scacchi), s.punti_poligono.begin());
    s.esito_api = s.superficie->poly_polygon(s.punti_poligono.data(), s.vertici_quadrilateri.data(), 4);
}

void tavole_di(StatoAnteprima& s, const scenario::OggettoCella& o, bool galleria) {
    const int k = o.valore_1 % 10;
    const int tipi = o.valore_1 / 10;
    const int sinistro = tipi / 3, destro = tipi % 3;
    if (!galleria && s.tipo_palo == 0) {
        colori(s, sfumato(s, s.colori.colore_segnale_palo, false, 1), sfumato(s, s.colori.colore_segnale_palo_bordo, false, 1));
        if (sinistro > 0) palo(s, riquadro_sinistro(s));
        if (destro > 0) palo(s, riquadro_destro(s));
    }
    const ColoriTavola c = galleria ? ColoriTavola{sfumato(s, s.colori.colore_segnale_tavole_nero, true, 1),
                                                   sfumato(s, s.colori.colore_segnale_tavole_nero, true, 1),
                                                   sfumato(s, s.colori.colore_segnale_tavole_bianco, true, 1),
                                                   sfumato(s, s.colori.colore_segnale_tavole_giallo, true, 1)}
                                    : ColoriTavola{sfumato(s, s.colori.colore_segnale_tavole_bordo, false, 1),
                                                   sfumato(s, s.colori.colore_segnale_tavole_nero, false, 1),
                                                   sfumato(s, s.colori.colore_segnale_tavole_bianco, false, 1),
                                                   sfumato(s, s.colori.colore_segnale_tavole_giallo, false, 1)};
    if (sinistro != 0) tavola(s, riquadro_sinistro(s), sinistro, k, o.valore_3 > 0, o.valore_2 > 0, galleria, true, c);
    if (destro != 0) tavola(s, riquadro_destro(s), destro, k, o.valore_5 > 0, o.valore_4 > 0, galleria, false, c);
}

}  // namespace

void disegna_tavola(StatoAnteprima& s, std::int32_t cella) {
    if (bivio_no_paloneb(s, s.metro_in_esame)) return;
    const scenario::CellaPercorso* c = scena::cella(s, cella);
    if (!c) return;
    const bool galleria = c->galleria != 0;
    if (scena::ha(s, cella, tipo_tavole_53bis)) {
        tavole_53bis(s, galleria);
        return;
    }
    // At most two signals' boards in one cell, in slot order.
    int trovate = 0;
    for (const auto& o : c->oggetti) {
        if (o.codice != tipo_tavole) continue;
        tavole_di(s, o, galleria);
        if (++trovate == 2) break;
    }
}

}  // namespace preview::binario
