// Catenary mast parts: the junction tests that suppress a plain mast, the insulator, registration arm, stay, far masts and the transition mast.
#include "preview/track/binario/paloni_parti.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/engine/geometria/visibilita.h"

#include <algorithm>
#include <cmath>

namespace preview::binario {

namespace {

// A colour of the slice, faded toward the far grey.
std::int32_t sfumato(const StatoAnteprima& s, const ColoreScena& c, double fattore) {
    return colore_con_distanza(s, c.esterno.colore_attuale, s.distanza_in_esame, 0, fattore);
}

void penna_e_riempimento(StatoAnteprima& s, std::int32_t penna, std::int32_t riempimento) {
    s.superficie->imposta_penna(penna);
    s.superficie->imposta_riempimento(riempimento);
}

// The end of a segment from (x, y) with extent (dx, dy).
PuntoGdi fine_segmento(double x, double y, double dx, double dy) { return {r(x + dx - 1), r(y + dy - 1)}; }

bool parti_lontane_escluse(const StatoAnteprima& s) {
    return s.cavalcavia_in_disegno != 0 || binario::bivio_no_paloneb(s, s.metro_in_esame) || s.tipo_palo != 1;
}

// The points of one segment into a buffer.
void segmento(PuntoGdi* p, double x, double y, double dx, double dy) {
    p[0] = {r(x), r(y)};
    p[1] = fine_segmento(x, y, dx, dy);
}

}  // namespace

bool bivio_no_palone(const StatoAnteprima& s, std::int32_t p, int bivio) {
    if (s.disegno_paloni_bivio == 1 || !s.modello) return false;
    const auto& b = s.modello->bivi_calcolati[std::clamp(bivio, 0, scenario::numero_bivi_calcolati - 1)];
    const std::int32_t inizio = b.posizione;
    const std::int32_t l = b.indice_palone_unico;
    if (inizio <= 0) return false;
    if (b.calcio == 0) return inizio + 2 < p && p < inizio + l;
    return inizio - l < p && p < inizio - 2;
}

bool bivio_no_paloneb(const StatoAnteprima& s, std::int32_t p) {
    for (int i = 0; i < scenario::numero_bivi_calcolati; ++i)
        if (bivio_no_palone(s, p, i)) return true;
    return false;
}

void palone1_isolatore_alto(StatoAnteprima& s, std::int32_t x, std::int32_t y, double l) {
    if (s.cavalcavia_in_disegno != 0 || s.tipo_palo != 1 || l < 6.5) return;
    SuperficieDisegno& f = *s.superficie;
    Rettangolo& q = s.rettangolo_figura;
    q.left = r(x + 0.04 * l);
    q.top = y;
    q.right = r(q.left + 0.08 * l);
    q.bottom = r(q.top - 0.15 * l);
    const std::int32_t sostegno = sfumato(s, s.colori.colore_palone1_sostegno_isolatore_alto, 1.0);
    penna_e_riempimento(s, sostegno, sostegno);
    s.esito_api = f.rectangle(std::max(q.left, 0), std::max(q.top, 0), q.right + 1, q.bottom);
    const std::int32_t isolatore = sfumato(s, s.colori.colore_palone1_isolatore_alto, 2.0);
    if (l < 18) {
        penna_e_riempimento(s, isolatore, isolatore);
        const Rettangolo blocco{r(q.left + 0.01 * l), q.bottom, r(q.right + 0.01 * l), r(q.bottom - 0.2 * l)};
        s.esito_api = f.rectangle(std::max(blocco.left, 0), std::max(blocco.top, 0), blocco.right + 1, blocco.bottom);
        return;
    }
    // A stack of one-pixel lines: wide, (wide,) narrow, three times.
    PuntoGdi* p = s.punti_poligoni.data();
    int n = 0;
    int riga = q.bottom;
    for (int gruppo = 0; gruppo < 3; ++gruppo) {
        const int larghe = l > 22 ? 2 : 1;
        for (int i = 0; i < larghe; ++i) {
            p[2 * n] = {r(q.left - 0.07 * l), riga};
            p[2 * n + 1] = {r(q.right + 0.07 * l), riga};
            ++n;
            --riga;
        }
        p[2 * n] = {r(q.left - 0.01 * l), riga};
        p[2 * n + 1] = {r(q.right + 0.01 * l), riga};
        ++n;
        --riga;
    }
    f.imposta_penna(isolatore);
    s.esito_api = f.poly_polyline(p, s.vertici_segmenti.data(), n);
}

void palone1_poligolazione(StatoAnteprima& s, double x, double y, double l, double v) {
    if (s.tipo_palo != 1) return;
    SuperficieDisegno& f = *s.superficie;
    const bool sotto_cavalcavia = s.cavalcavia_in_disegno != 0;
    std::int32_t colore_cavalcavia = 0;
    if (sotto_cavalcavia) {
        const double d = std::min(std::abs(s.metro_in_esame - s.fine_cavalcavia), std::abs(s.metro_in_esame - s.inizio_cavalcavia));
        colore_cavalcavia = miscela_colori(s.colori.colore_cavalcavia_poligonazione.esterno.colore_attuale, 0, d / 150);
        colore_cavalcavia = colore_con_distanza(s, colore_cavalcavia, s.metro_in_esame - s.posizione_treno, 1, 3.0);
        penna_e_riempimento(s, colore_cavalcavia, colore_cavalcavia);
    }
    auto colore = [&](const ColoreScena& c) { return sotto_cavalcavia ? colore_cavalcavia : sfumato(s, c, 2.0); };
    PuntoGdi* p = s.punti_poligono.data();
    const PuntoGdi p0{r(x), r(y)};
    const PuntoGdi p1{r(x - 1.2 * l * v), r(y + 0.6 * l)};
    // The arm thickens with its size: copies shifted up and down.
    struct Copia {
        double oltre;
        int dy;
    };
    constexpr Copia copie[] = {{8, -1}, {15, 1}, {30, -2}, {33, 2}};
    int n = 0;
    p[n++] = p0;
    p[n++] = p1;
    for (const auto& c : copie) {
        if (l <= c.oltre) break;
        p[n++] = {p0.x, p0.y + c.dy};
        p[n++] = {p1.x, p1.y + c.dy};
    }
    f.imposta_penna(colore(s.colori.colore_palone1_sostegno_poligonazione));
    s.esito_api = f.polyline(p, n);
    const PuntoGdi q0{p1.x, r(p1.y + 0.02 * l)};
    const PuntoGdi q1{r(q0.x + 1.1 * l * v), r(q0.y + 0.33 * l)};
    n = 0;
    p[n++] = q0;
    p[n++] = q1;
    if (l > 30) {
        p[n++] = {q0.x, q0.y + 1};
        p[n++] = {q1.x, q1.y + 1};
    }
    f.imposta_penna(colore(s.colori.colore_palone1_tirante_poligonazione));
    s.esito_api = f.polyline(p, n);
    Rettangolo& e = s.rettangolo_figura;
    e.left = r(p1.x - 0.1 * l);
    e.top = r(p1.y - 0.1 * l);
    e.right = r(e.left + 0.25 * l);
    e.bottom = r(e.top + 0.25 * l);
    penna_e_riempimento(s, colore(s.colori.colore_palone1_bordo_isolatore_poligonazione),
                        colore(s.colori.colore_palone1_isolatore_poligonazione));
    s.esito_api = f.ellipse(e.left, e.top, e.right, e.bottom);
    if (sotto_cavalcavia) {
        penna_e_riempimento(s, colore_cavalcavia, colore_cavalcavia);
        s.esito_api = f.rectangle(std::max(r(p0.x - 0.1 * l), 0), std::max(r(p0.y - 0.6 * l), 0), r(p0.x + 0.2 * l),
                                  r(p0.y + 0.25 * l - 1));
    }
}

void palone1_linea_inclinata(StatoAnteprima& s, double x, double y, double dx, double dy) {
    if (parti_lontane_escluse(s)) return;
    SuperficieDisegno& f = *s.superficie;
    f.imposta_penna(sfumato(s, s.colori.colore_palone1_struttura, 2.0));
    PuntoGdi* p = s.punti_poligono.data();
    // Thicker when long: once more a pixel lower, and once a pixel higher.
    constexpr struct {
        double da;
        double dy;
    } tratti[] = {{0, 0}, {30, 1}, {70, -1}};
    for (const auto& t : tratti) {
        if (std::abs(dx) < t.da) break;
        segmento(p, x, y + t.dy, dx, dy);
        s.esito_api = f.polyline(p, 2);
    }
}

void palone1_palone_lontano(StatoAnteprima& s, double x1, double y1, double dx1, double dy1, double x2, double y2,
                            double dx2, double dy2) {
    if (parti_lontane_escluse(s)) return;
    SuperficieDisegno& f = *s.superficie;
    f.imposta_penna(sfumato(s, s.colori.colore_palone1_struttura, 2.0));
    PuntoGdi* p = s.punti_poligoni.data();
    segmento(p, x1, y1, dx1, dy1);
    if (dx2 + dy2 == 0) {
        s.esito_api = f.polyline(p, 2);
        return;
    }
    segmento(p + 2, x2, y2, dx2, dy2);
    s.esito_api = f.poly_polyline(p, s.vertici_segmenti.data(), 2);
}

void palone1_palone_lontanoa(StatoAnteprima& s, double x1, double y1, double dx1, double dy1, double x2, double y2,
                             double dx2, double dy2) {
    if (parti_lontane_escluse(s)) return;
    segmento(s.punti_poligono.data(), x1, y1, dx1, dy1);
    segmento(s.punti_poligono.data() + 2, x2, y2, dx2, dy2);
}

void palone1_palone_lontanob(StatoAnteprima& s, double x1, double y1, double dx1, double dy1, double x2, double y2,
                             double dx2, double dy2) {
    if (parti_lontane_escluse(s)) return;
    SuperficieDisegno& f = *s.superficie;
    f.imposta_penna(sfumato(s, s.colori.colore_palone1_struttura, 2.0));
    PuntoGdi* p = s.punti_poligono.data();
    segmento(p + 4, x1, y1, dx1, dy1);
    segmento(p + 6, x2, y2, dx2, dy2);
    const bool entrambi = (s.binari_per_fusione == 2 || s.linea_aerea.in_zona_stazione_larga == 1) &&
                          std::all_of(p, p + 4, [](const PuntoGdi& q) { return q.y < 200; });
    s.esito_api = entrambi ? f.poly_polyline(p, s.vertici_segmenti.data(), 4)
                           : f.poly_polyline(p + 4, s.vertici_segmenti.data(), 2);
}

void binari_paloni(StatoAnteprima& s, std::int32_t p) {
    if (scena::in_galleria(s, scena::cella_di(p)) || std::abs(s.fattore_fusione - 0.5) > 0.2) return;
    proietta_punto_binario(s, p, 1.5, 8.0, -1);
    const double l = s.larghezza_proiettata;
    const double h = s.altezza_proiettata;
    const double x = s.punto_schermo_x - 6.0 * l;
    const double y = s.punto_schermo_y;
    const double g = s.linea_aerea.poligonazione;
    s.linea_aerea.punti_filo[3] = {r(x + (g + 1.58 + 4.98) * l), r(y + 2.2 * h)};
    const std::int32_t d = s.distanza_in_esame_intera;
    if (d > 8) palone1_isolatore_alto(s, r(x + (g + 4.4) * l), r(y + 1.4 * h), l);
    if (d > 7) {
        const double verso = g > 0 ? -1 : 1;
        const double xa = x + (g + (g > 0 ? 4.35 : 4.7) + 2.0) * l;
        palone1_poligolazione(s, xa, y + 1.5 * h, l, verso);
    }
    if (d > 8) palone1_barra_orizzontale(s, x + 0.3 * l, y + 1.4 * h, 7.2 * l, 0.17 * h);
}

}  // namespace preview::binario
