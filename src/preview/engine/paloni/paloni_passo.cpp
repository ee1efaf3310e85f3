// The open-line pass: masts, contact-wire spans, tunnel mouths, boards, lineside objects and kilometre posts, far slices first.
#include "preview/engine/paloni/paloni_passo.h"

#include "preview/engine/geometria/binario_vicino.h"
#include "preview/engine/geometria/fette.h"
#include "preview/engine/paloni/paloni_disegnatori.h"
#include "preview/engine/paloni/paloni_linea_aerea.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/engine/meteo/passi_colori_meteo.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/engine/geometria/visibilita.h"

namespace preview {

namespace {

// No previous mast yet: the first slice draws no span.
constexpr std::int32_t nessun_palo = 10000;

// The two mast references of a slice: the right one 2.35 m to the right, the left one
// 4.5 m to the left of the centre line, both at the 8 m top of the mast.
struct Riferimento {
    double x = 0, y = 0, l = 0, h = 0;
};
Riferimento riferimento_destro(StatoAnteprima& s, std::int32_t m) {
    proietta_punto_binario(s, m, 2.35, 8.0, 1);
    return {s.punto_schermo_x, s.punto_schermo_y, s.larghezza_proiettata, s.altezza_proiettata};
}
Riferimento riferimento_sinistro(StatoAnteprima& s, std::int32_t m) {
    proietta_punto_binario(s, m, 1.5, 8.0, -1);
    s.punto_schermo_x -= 6 * s.larghezza_proiettata;
    return {s.punto_schermo_x, s.punto_schermo_y, s.larghezza_proiettata, s.altezza_proiettata};
}

void paloni_vicini(StatoAnteprima& s, std::int32_t m, std::int32_t d, bool aperta, double p) {
    const DisegnatoriLinea& g = disegnatori_linea(s);
    const bool due = s.binari_per_fusione == 2;
    // Right mast, beside the second track.
    const Riferimento R = riferimento_destro(s, m);
    s.linea_aerea.punti_filo[3] = {r(R.x + (p + 1.58) * R.l), r(R.y + 2.2 * R.h)};
    if (aperta && due) {
        if (d > 8) {
            chiama_disegnatore(g.palone1_isolatore_alto, s, r(R.x + (p + 1.45) * R.l), r(R.y + 1.4 * R.h), R.l);
            chiama_disegnatore(g.palone1_linea_inclinata, s, R.x + 2.6 * R.l, R.y + 1.4 * R.h, 3.2 * R.l, -0.85 * R.h);
        }
        if (d > 7) {
            const bool verso_sinistra = p >= 0;
            const double x = R.x + (p + (verso_sinistra ? 1.32 : 1.71)) * R.l;
            chiama_disegnatore(g.palone1_poligolazione, s, x, R.y + 1.5 * R.h, R.l, verso_sinistra ? -1.0 : 1.0);
        }
        if (d > 8) palone1_barra_orizzontale(s, R.x, R.y + 1.4 * R.h, 5.7 * R.l, 0.17 * R.h);
    }
    sezioni_palo(s, R.x + 5.5 * R.l, R.l);
    if (aperta && due && d > 12) disegna_sezioni_palo(s, R.y, R.h);
    s.linea_aerea.palo_destro_x = aperta && due ? r(s.linea_aerea.palo_x_base - s.cavalcavia_in_disegno * R.h * 0.3) : s.linea_aerea.palo_x_base;
    s.linea_aerea.palo_destro_y = r(R.y + 3 * R.h);
    s.linea_aerea.palo_destro_larghezza = s.linea_aerea.palo_larghezza_base;
    s.linea_aerea.palo_destro_altezza = 2.7 * R.h;
    // In a tunnel or where the second track merges the right mast is a plain one.
    if (!aperta || !due) chiama_disegnatore(g.binari_paloni, s, m);

    // Left mast.
    const Riferimento L = riferimento_sinistro(s, m);
    s.linea_aerea.punti_filo[1] = {r(L.x + (p + 4.52) * L.l), r(L.y + 2.17 * L.h)};
    if (!aperta) {
        sezioni_palo(s, L.x, L.l);
    } else {
        if (d > 8) {
            chiama_disegnatore(g.palone1_isolatore_alto, s, r(L.x + (p + 4.4) * L.l), r(L.y + 1.4 * L.h), L.l);
            chiama_disegnatore(g.palone1_linea_inclinata, s, L.x + 0.27 * L.l, L.y + 0.6 * L.h, 3.2 * L.l, 0.85 * L.h);
        }
        if (d > 7) {
            const bool verso_sinistra = p > 0;
            const double x = L.x + (p + (verso_sinistra ? 4.35 : 4.7)) * L.l;
            chiama_disegnatore(g.palone1_poligolazione, s, x, L.y + 1.5 * L.h, L.l, verso_sinistra ? -1.0 : 1.0);
        }
        if (d > 8) palone1_barra_orizzontale(s, L.x + 0.3 * L.l, L.y + 1.4 * L.h, 5.7 * L.l, 0.17 * L.h);
        sezioni_palo(s, L.x, L.l);
        disegna_sezioni_palo(s, L.y, L.h);
    }
    s.linea_aerea.palo_sinistro_x = aperta ? r(s.cavalcavia_in_disegno * L.l * 0.6 + s.linea_aerea.palo_x_base) : s.linea_aerea.palo_x_base;
    s.linea_aerea.palo_sinistro_y = r(L.y + 3 * L.h);
    s.linea_aerea.palo_sinistro_larghezza = s.linea_aerea.palo_larghezza_base;
    s.linea_aerea.palo_sinistro_altezza = 2.7 * L.h;
    if (aperta && s.tipo_palo == 2) chiama_disegnatore(g.palone2, s);
}

void paloni_lontani(StatoAnteprima& s, std::int32_t m, bool aperta, double p) {
    const DisegnatoriLinea& g = disegnatori_linea(s);
    const Riferimento R = riferimento_destro(s, m);
    s.linea_aerea.punti_filo[3] = {r(R.x + (p + 1.58) * R.l), r(R.y + 2.2 * R.h)};
    if (aperta) chiama_disegnatore(g.palone1_palone_lontanoa, s, R.x, R.y + 1.4 * R.h, 5.5 * R.l, 1.0, R.x + 5.5 * R.l, R.y, 1.0, 8.0 * R.h);
    const Riferimento L = riferimento_sinistro(s, m);
    s.linea_aerea.punti_filo[1] = {r(L.x + (p + 4.52) * L.l), r(L.y + 2.17 * L.h)};
    if (aperta) {
        chiama_disegnatore(g.palone1_palone_lontanob, s, L.x, L.y + 1.4 * L.h, 5.5 * L.l, 1.0, L.x, L.y, 1.0, 8.0 * L.h);
        if (s.tipo_palo == 2) chiama_disegnatore(g.palone2, s);
    }
    chiama_disegnatore(g.binari_paloni, s, m);
}

}  // namespace

const DisegnatoriLinea& disegnatori_linea(const StatoAnteprima& s) {
    static const DisegnatoriLinea nessuno;
    return s.scena.disegnatori ? *s.scena.disegnatori : nessuno;
}

// A point of the centre line moved sideways by scostamento metres along the normal of metre k.
PuntoPiano punto_a_lato(const StatoAnteprima& s, std::int32_t k, double scostamento) {
    const auto& a = punto_tracciato(s, k);
    const auto& b = punto_tracciato(s, static_cast<long long>(k) + 1);
    return {a.x + (b.y - a.y) * scostamento, a.y + (a.x - b.x) * scostamento};
}

PuntoGdi punto_filo_osservatore(const StatoAnteprima& s, PuntoPiano avanti, PuntoPiano indietro, double f, double altezza) {
    const double x = indietro.x + (avanti.x - indietro.x) * f;
    const double y = indietro.y + (avanti.y - indietro.y) * f;
    double u = 0, v = 0;
    trasforma_coordinate(s, u, v, x, y, altezza);
    return {r((s.centro_schermo_x + u) * s.scala_schermo_x), r((s.centro_schermo_y + v) * s.scala_schermo_y)};
}

void disegna_sezioni_palo(StatoAnteprima& s, double y, double h) {
    palone1_barra_verticale(s, s.linea_aerea.palo_x_cima, y, s.linea_aerea.palo_larghezza_cima, 1.1 * h);
    palone1_barra_verticale(s, s.linea_aerea.palo_x_medio, y + h, s.linea_aerea.palo_larghezza_media, 2.1 * h);
    palone1_barra_verticale(s, s.linea_aerea.palo_x_base, y + 3 * h, s.linea_aerea.palo_larghezza_base, 5.0 * h);
}

void sezioni_palo(StatoAnteprima& s, double x, double l) {
    s.linea_aerea.palo_x_base = r(x);
    s.linea_aerea.palo_larghezza_base = r(0.5 * l);
    tre_sezioni_palo(s.linea_aerea.palo_x_base, s.linea_aerea.palo_x_medio, s.linea_aerea.palo_x_cima, s.linea_aerea.palo_larghezza_base, s.linea_aerea.palo_larghezza_media,
                     s.linea_aerea.palo_larghezza_cima);
}

double poligonazione_palo(const StatoAnteprima& s, std::int32_t metro, std::int32_t curva) {
    if (curva > 0) return 0.2;
    if (curva < 0) return -0.2;
    std::int32_t prima = 0;
    if (metro > 20) test_curva(s, prima, metro - 20);
    if (prima > 0) return 0.2;
    if (prima < 0) return -0.2;
    return metro % 100 == 0 ? 0.2 : -0.2;
}

void disegna_paloni_oggetti(StatoAnteprima& s) {
    if (!s.modello || s.modello->punti_tracciato.empty()) return;
    const DisegnatoriLinea& g = disegnatori_linea(s);
    const std::int32_t corrente = s.metro_corrente;
    s.distanza_uscita_galleria = 0;
    s.linea_aerea.punti_filo[0].x = nessun_palo;
    const FetteVista fette = fette_vista(s);
    std::int32_t curva = 0;
    for (const std::int32_t m : fette) {
        // The slice metre holds throughout; its distances come after the junction masts.
        s.metro_in_esame = m;
        s.linea_aerea.in_zona_stazione_larga = 0;
        s.linea_aerea.in_zona_stazione_stretta = 0;
        s.fattore_fusione = binari12_calcola(s, m);
        s.tipo_palo = tipo_paloni(s, m);
        if (bivio_no_paloneb(s, m) && s.tipo_palo == 2) s.tipo_palo = 1;
        chiama_disegnatore(g.disegna_bivio_paloni, s);
        entra_fetta(s, m);
        const std::int32_t d = s.distanza_in_esame_intera;
        const long long c = scena::cella_di(m);
        const bool aperta = !scena::in_galleria(s, c);
        const bool prima_in_galleria = scena::in_galleria(s, cella_arrotondata(m / 50.0 - 1));
        if (aperta && prima_in_galleria) s.stato_galleria_prospettiva = 0;
        // Within 200 m every slice is drawn; farther ones only inside the view.
        s.lato_visibile = 0;
        if (d > 200) {
            double soglia = 0.6;
            test_visibile(s, m, soglia);
        }
        const bool in_vista = s.lato_visibile == 0;
        const bool quasi_in_vista = s.fuori_vista_stretto == 0;

        if (in_vista) {
            test_curva(s, curva, m);
            const double p = poligonazione_palo(s, m, curva);
            // Both tracks' wires are staggered alike.
            s.linea_aerea.poligonazione = p;
            s.linea_aerea.poligonazione_secondo_binario = p;
            if (d <= 170)
                paloni_vicini(s, m, d, aperta, p);
            else
                paloni_lontani(s, m, aperta, p);
            // The span towards the farther mast has a wire only where that mast has a type.
            if (s.tipo_palo > 0) s.tipo_palo = tipo_paloni(s, m + 50);
            if (d < 500) {
                if (s.linea_aerea.punti_filo[0].x != nessun_palo) disegna_linea_aerea_tratto_neutro(s, m, 2);
                s.linea_aerea.punti_filo[0] = s.linea_aerea.punti_filo[1];
                s.linea_aerea.punti_filo[2] = s.linea_aerea.punti_filo[3];
            }
        }

        const std::int32_t cella_m = static_cast<std::int32_t>(c);
        if (prima_in_galleria) {
            if (in_vista && d < 171) chiama_disegnatore(g.disegna_tavola, s, cella_m);
            if (aperta && m - 70 < s.posizione_treno) {
                s.distanza_uscita_galleria = static_cast<std::int32_t>(arrotonda(m - s.posizione_treno));
                disegna_pioggia(s);
            }
            if (quasi_in_vista) chiama_disegnatore(g.galleria_prospettiva, s);
        } else {
            if (in_vista && d < 171) chiama_disegnatore(g.disegna_tavola, s, cella_m);
            if (!aperta) chiama_disegnatore(g.disegna_montagna, s, m);
        }
        chiama_disegnatore(g.disegna_oggetto, s, cella_m);

        if (m - s.posizione_treno < 200) {
            calcola_progressiva_chilometrica(s);
            const std::int32_t resto = s.progressiva_chilometrica % 1000;
            if ((s.progressiva_decrescente == 0 && resto == 50) || (s.progressiva_decrescente == 1 && resto == 950)) {
                if (m - s.posizione_treno > 52) chiama_disegnatore(g.disegna_cippo, s, m, 0);
                if (m - s.posizione_treno > 56) chiama_disegnatore(g.disegna_cippo, s, m, 1);
            }
        }
    }

    // The observer's own span.
    const std::int32_t m = fette.osservatore;
    s.metro_in_esame = m;
    s.tipo_palo = tipo_paloni(s, m + 50);
    if (s.tipo_palo > 0) s.tipo_palo = tipo_paloni(s, m);
    chiama_disegnatore(g.cavalcavia_ridisegna_rotaie_sopra, s);
    const bool pioggia_uscita = s.distanza_uscita_galleria != 0 && !scena::in_galleria(s, scena::cella_di(s.posizione_treno + 45));
    if (!pioggia_uscita && !scena::in_galleria(s, scena::cella_di(s.posizione_treno - 5))) disegna_pioggia(s);

    if (corrente % 50 == 44) return;
    s.fattore_fusione = binari12_calcola(s, m);
    if (corrente > 45) test_curva(s, curva, m);
    const double p2 = poligonazione_palo(s, m, curva);
    s.linea_aerea.poligonazione_osservatore = p2;
    // The observer's place within the 50 m span, shifted 5.5 m ahead.
    const double f = static_cast<double>(arrotonda(s.posizione_treno * 100 + 550) % 5000) / 5000;
    const PuntoPiano avanti_dx = punto_a_lato(s, m + 50, s.linea_aerea.poligonazione + 4.0 - 0.43);
    const PuntoPiano indietro_dx = punto_a_lato(s, m, p2 * 0.89 + 4.0 - 0.5 + curva * 0.0017);
    s.linea_aerea.filo_avanti_x = avanti_dx.x;
    s.linea_aerea.filo_avanti_y = avanti_dx.y;
    s.linea_aerea.filo_indietro_x = indietro_dx.x;
    s.linea_aerea.filo_indietro_y = indietro_dx.y;
    s.linea_aerea.filo_osservatore_x = indietro_dx.x + (avanti_dx.x - indietro_dx.x) * f;
    s.linea_aerea.filo_osservatore_y = indietro_dx.y + (avanti_dx.y - indietro_dx.y) * f;
    s.linea_aerea.punti_filo[3] = punto_filo_osservatore(s, avanti_dx, indietro_dx, f, 5.625);
    s.linea_aerea.punti_filo[1] = punto_filo_osservatore(s, punto_a_lato(s, m + 50, s.linea_aerea.poligonazione), punto_a_lato(s, m, p2), f, 5.7);
    disegna_linea_aerea_tratto_neutro(s, m, 2);
}

}  // namespace preview
