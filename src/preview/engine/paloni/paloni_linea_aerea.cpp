// The overhead line: the contact wires of one catenary span, neutral sections with their boards and pieces, and the overpass test.
#include "preview/engine/paloni/paloni_linea_aerea.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/paloni/paloni_disegnatori.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"

#include <cmath>

namespace preview {

namespace {

enum class Filo : std::uint8_t { sx, dx, b1, b4 };

// How each wire's boards and pieces are placed: the wire's entries in punti_filo, the
// height factor of the wire below the 8 m point, the board's x at a mast.
struct FormaFilo {
    Filo filo;
    int primo_punto;          // entries primo_punto (farther mast) and primo_punto + 1
    double fattore_y;         // on the wire: y + fattore_y × h
    double x_al_palo;         // at a mast: x + x_al_palo × l
    bool rialzo_in_stazione;  // the piece's second point is raised by rialzo_filo_stazione in the station form
};
constexpr FormaFilo forme[] = {
    {Filo::sx, 0, 2.17, 3.8, true},
    {Filo::dx, 2, 2.2, 2.2, false},
    {Filo::b1, 4, 2.2, -0.4, true},
    {Filo::b4, 6, 2.2, 5.1, false},
};
const FormaFilo& forma(Filo f) { return forme[static_cast<std::size_t>(f)]; }

// Projects the wire's reference point at posizione: the left wires from 1.5 m to the
// left, the right ones from 2.35 m to the right; the station form moves them by the
// layout's reference offsets.
void proietta_filo(StatoAnteprima& s, Filo filo, std::int32_t posizione, double altezza, bool in_stazione) {
    const double S = s.linea_aerea.scostamento_riferimento / 1000;
    const double T = s.linea_aerea.scostamento_binario_destro / 1000;
    const double o1 = s.scostamento_binario_proprio / 1000;
    const bool stazione = in_stazione || filo == Filo::b1 || filo == Filo::b4;
    if (filo == Filo::sx || filo == Filo::b1) {
        proietta_punto_binario(s, posizione, 1.5 + (stazione ? S : 0), altezza, -1);
        const double l = s.larghezza_proiettata;
        s.punto_schermo_x -= 6 * l;
        if (stazione) s.punto_schermo_x += -S * l + o1 * l;
        return;
    }
    proietta_punto_binario(s, posizione, 2.35 + (stazione ? S : 0), altezza, 1);
    if (!stazione) return;
    const double l = s.larghezza_proiettata;
    s.punto_schermo_x -= s.linea_aerea.correzione_pixel_destra;
    s.punto_schermo_y += s.linea_aerea.correzione_pixel_destra;
    s.punto_schermo_x += (-S - T - (filo == Filo::dx ? 5.4 : 4.2)) * l;
}

// The x of the wire's line (its two ends in punti_filo) at row y.
double x_sul_filo(const StatoAnteprima& s, const FormaFilo& f, double y) {
    const PuntoGdi& a = s.linea_aerea.punti_filo[static_cast<std::size_t>(f.primo_punto)];
    const PuntoGdi& b = s.linea_aerea.punti_filo[static_cast<std::size_t>(f.primo_punto + 1)];
    // The small constant keeps the slope finite when both ends lie on one row.
    return (y - a.y) * (b.x - a.x) / ((b.y - a.y) + 0.0001) + a.x;
}

void cartello(StatoAnteprima& s, Filo filo, std::int32_t tipo, std::int32_t posizione, bool in_stazione) {
    if (posizione < s.posizione_treno + 9 || posizione > s.posizione_treno + 70) return;
    const FormaFilo& f = forma(filo);
    proietta_filo(s, filo, posizione, 8.0, in_stazione);
    const double x = s.punto_schermo_x, y = s.punto_schermo_y;
    const double l = s.larghezza_proiettata, h = s.altezza_proiettata;
    double X, Y;
    if (posizione % 50 != 0) {
        Y = y + f.fattore_y * h;
        X = x_sul_filo(s, f, Y);
    } else {
        // At a mast the board hangs from the bracket, above the wire.
        Y = y + 1.75 * h;
        X = x + f.x_al_palo * l;
    }
    const auto* d = s.scena.disegnatori;
    if (d && d->disegna_cartello_tratto_neutro) d->disegna_cartello_tratto_neutro(s, tipo, r(X), r(Y), posizione);
}

void tampone(StatoAnteprima& s, Filo filo, std::int32_t posizione, bool in_stazione) {
    const FormaFilo& f = forma(filo);
    const bool stazione = in_stazione || filo == Filo::b1 || filo == Filo::b4;
    proietta_filo(s, filo, posizione, 8.0, in_stazione);
    const double y0 = s.punto_schermo_y + f.fattore_y * s.altezza_proiettata;
    const PuntoGdi p0{r(x_sul_filo(s, f, y0)), r(y0)};
    const double altezza = 8.0 + (stazione && f.rialzo_in_stazione ? s.linea_aerea.rialzo_filo_stazione : 0.0);
    proietta_filo(s, filo, posizione + 2, altezza, in_stazione);
    const double y1 = s.punto_schermo_y + f.fattore_y * s.altezza_proiettata;
    PuntoGdi p1{r(x_sul_filo(s, f, y1)), r(y1)};
    const double l = s.larghezza_proiettata;
    if (l < 4) return;
    if (std::abs(p1.y - p0.y) < 1) p1.y = p0.y - 1;
    // The piece thickens with its projected size: 3 strokes, 5 from 8 px per metre, 6 from 20, 7 from 25.
    struct Tratto {
        int dx, dy;
        double da_larghezza;
    };
    constexpr Tratto tratti[] = {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 8}, {-1, -1, 8}, {-2, -1, 20}, {-2, -2, 25}};
    int n = 0;
    for (const auto& t : tratti) {
        if (l < t.da_larghezza) break;
        s.punti_poligono[static_cast<std::size_t>(2 * n)] = {p0.x + t.dx, p0.y + t.dy};
        s.punti_poligono[static_cast<std::size_t>(2 * n + 1)] = {p1.x + t.dx, p1.y + t.dy};
        ++n;
    }
    const auto& c = s.colori.colore_tampone;
    const std::int32_t colore = scena::in_galleria(s, scena::cella_di(posizione))
                                    ? colore_con_distanza(s, c.galleria.colore_attuale,
                                                          posizione - s.posizione_treno, 1, 1.0)
                                    : colore_oggetto_con_distanza(s, c.esterno.colore_attuale);
    s.superficie->imposta_penna(colore);
    s.esito_api = s.superficie->poly_polyline(s.punti_poligono.data(), s.vertici_segmenti.data(), n);
}

void colore_filo(StatoAnteprima& s) {
    s.superficie->imposta_penna(colore_oggetto_con_distanza(s, s.colori.colore_linea_aerea.esterno.colore_attuale));
}

// Wire k (entries 2k, 2k + 1 of punti_filo) as one line.
void filo(StatoAnteprima& s, int k) {
    s.esito_api = s.superficie->polyline(&s.linea_aerea.punti_filo[static_cast<std::size_t>(2 * k)], 2);
}
// Wires da .. da + n - 1 in one call.
void fili(StatoAnteprima& s, int da, int n) {
    if (n <= 0) return;
    s.esito_api = s.superficie->poly_polyline(&s.linea_aerea.punti_filo[static_cast<std::size_t>(2 * da)], s.vertici_segmenti.data(), n);
}

void campata_ordinaria(StatoAnteprima& s, std::int32_t metro, std::int32_t modo) {
    colore_filo(s);
    if (cavalcavia_test_no_linea_aerea(s, metro)) return;
    // One track beyond the switch, outside a station's wide zone: the left wire only.
    if (s.binari_oltre_scambio != 2 && s.linea_aerea.in_zona_stazione_larga != 1 && !(s.binari_al_metro == 2 && s.posizione_treno < 40)) {
        filo(s, 0);
        const auto* prima = scena::stazione(s, s.stazione_corrente - 1);
        const bool dopo_stazione = s.stazione_corrente > 1 && prima && s.metro_in_esame - prima->fine_stazione == 50;
        if (modo >= 3 && (s.metri_da_inizio_stazione == -200 || dopo_stazione)) fili(s, 2, modo - 2);
        const auto* d = s.scena.disegnatori;
        if (d && d->binari_linea_aerea) d->binari_linea_aerea(s, metro);
        return;
    }
    if (s.linea_aerea.in_zona_stazione_stretta != 0 || s.linea_aerea.in_zona_stazione_larga != 1) {
        const int n = s.metri_da_inizio_stazione == -100 && s.binari_al_metro == 1 ? modo - 1 : modo;
        fili(s, 0, n);
        return;
    }
    // The outer approach zone of a station.
    filo(s, 0);
    if (s.metri_da_inizio_stazione < 0 || s.binari_al_metro == 2) filo(s, 1);
    if (modo == 3) filo(s, 2);
}

}  // namespace

bool cavalcavia_test_no_linea_aerea(const StatoAnteprima& s, std::int32_t metro) {
    const auto* o = scena::oggetto(s, scena::cella_di(metro) + 1, scena::tipo::cavalcavia);
    if (!o || o->valore_5 != 1 || metro - s.posizione_treno <= 50) return false;
    return s.linea_aerea.punti_filo[0].x < s.cavalcavia_limite_sinistro_x || s.linea_aerea.punti_filo[2].x > s.cavalcavia_limite_destro_x;
}

void disegna_linea_aerea_tratto_neutro(StatoAnteprima& s, std::int32_t metro, std::int32_t modo) {
    if (s.tipo_palo == 0) return;
    const scenario::OggettoCella* neutro = scena::oggetto(s, scena::cella_di(metro), scena::tipo::tratto_neutro);
    if (!neutro) {
        campata_ordinaria(s, metro, modo);
        return;
    }
    const auto* st = scena::stazione(s, s.stazione_corrente);
    const bool in_stazione = st && st->inizio_stazione < metro && metro < st->fine_stazione && st->gruppo_scambi_basso != 0;
    const double salvati[] = {s.punto_schermo_x, s.punto_schermo_y, s.larghezza_proiettata, s.altezza_proiettata};

    const int cifre[] = {neutro->valore_4 % 10, (neutro->valore_4 / 10) % 10, (neutro->valore_4 / 100) % 10,
                         (neutro->valore_4 / 1000) % 10};
    const bool usato[] = {true, s.binari_oltre_scambio == 2, in_stazione, in_stazione};
    for (int k = 0; k < 4; ++k) {
        if (!usato[k]) continue;
        const Filo quale = static_cast<Filo>(k);
        const FormaFilo& f = forma(quale);
        if (cifre[k] != 1) {
            colore_filo(s);
            filo(s, f.primo_punto / 2);
            continue;
        }
        std::int32_t inizio = neutro->valore_1;
        std::int32_t fine = neutro->valore_2;
        const bool cartelli = neutro->valore_5 == 1;
        if (neutro->valore_3 == 2) {
            // A stretch without wire over whole cells: boards at the masts, no wire, no pieces.
            if (cartelli && fine != 0) cartello(s, quale, 1, metro + 50, in_stazione);
            if (cartelli && inizio != 0) cartello(s, quale, 0, metro, in_stazione);
            inizio = fine = 0;
        } else {
            if (cartelli && fine > 0) cartello(s, quale, 1, metro + fine, in_stazione);
            if (cartelli && inizio > 0) cartello(s, quale, 0, metro + inizio, in_stazione);
            colore_filo(s);
            filo(s, f.primo_punto / 2);
        }
        if (metro < s.posizione_treno + 200) {
            if (inizio >= 1 && metro + inizio - s.posizione_treno > 8) tampone(s, quale, metro + inizio, in_stazione);
            if (fine >= 1 && metro + fine - s.posizione_treno > 8) tampone(s, quale, metro + fine - 2, in_stazione);
        }
    }
    s.punto_schermo_x = salvati[0];
    s.punto_schermo_y = salvati[1];
    s.larghezza_proiettata = salvati[2];
    s.altezza_proiettata = salvati[3];
}

void disegna_cartello_tratto_neutro_sx(StatoAnteprima& s, std::int32_t tipo, std::int32_t posizione, std::int32_t in_stazione) {
    cartello(s, Filo::sx, tipo, posizione, in_stazione == 1);
}
void disegna_cartello_tratto_neutro_dx(StatoAnteprima& s, std::int32_t tipo, std::int32_t posizione, std::int32_t in_stazione) {
    cartello(s, Filo::dx, tipo, posizione, in_stazione == 1);
}
void disegna_cartello_tratto_neutro_b1(StatoAnteprima& s, std::int32_t tipo, std::int32_t posizione) {
    cartello(s, Filo::b1, tipo, posizione, true);
}
void disegna_cartello_tratto_neutro_b4(StatoAnteprima& s, std::int32_t tipo, std::int32_t posizione) {
    cartello(s, Filo::b4, tipo, posizione, true);
}
void disegna_tampone_sx(StatoAnteprima& s, std::int32_t posizione, std::int32_t in_stazione) {
    tampone(s, Filo::sx, posizione, in_stazione == 1);
}
void disegna_tampone_dx(StatoAnteprima& s, std::int32_t posizione, std::int32_t in_stazione) {
    tampone(s, Filo::dx, posizione, in_stazione == 1);
}
void disegna_tampone_b1(StatoAnteprima& s, std::int32_t posizione) { tampone(s, Filo::b1, posizione, true); }
void disegna_tampone_b4(StatoAnteprima& s, std::int32_t posizione) { tampone(s, Filo::b4, posizione, true); }

}  // namespace preview
