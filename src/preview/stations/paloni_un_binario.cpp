// The steps of the station mast-and-object pass that the one-track layout (bu1) takes in its own way: the open line's masts and wires, one departure signal on the left mast.
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/paloni/paloni_disegnatori.h"
#include "preview/engine/paloni/paloni_linea_aerea.h"
#include "preview/engine/paloni/paloni_passo.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/stations/paloni_lavoro.h"
#include "preview/track/segnali/segnale_linea.h"

namespace preview::stazioni::dettaglio {

namespace {

void proietta_destro_uno(StatoAnteprima& s, Lavoro& l) {
    proietta_punto_binario(s, l.S, 2.35, 8.0, 1);
    l.destro = proiezione(s);
    s.linea_aerea.punti_filo[3] = {r(l.destro.x + (l.poligonazione + 1.58) * l.destro.w), r(l.destro.y + 2.2 * l.destro.h)};
}
void proietta_sinistro_uno(StatoAnteprima& s, Lavoro& l) {
    proietta_punto_binario(s, l.S, 1.5, 8.0, -1);
    s.punto_schermo_x -= 6 * s.larghezza_proiettata;
    l.sinistro = proiezione(s);
    s.linea_aerea.punti_filo[1] = {r(l.sinistro.x + (l.poligonazione + 4.52) * l.sinistro.w), r(l.sinistro.y + 2.17 * l.sinistro.h)};
}

}  // namespace

void paloni_lontani_uno(StatoAnteprima& s, Lavoro& l) {
    const DisegnatoriLinea& g = disegnatori_linea(s);
    proietta_destro_uno(s, l);
    const Proiezione R = l.destro;
    if (l.aperta) chiama_disegnatore(g.palone1_palone_lontanoa, s, R.x, R.y + 1.4 * R.h, 5.5 * R.w, 1.0, R.x + 5.5 * R.w, R.y, 1.0, 8 * R.h);
    proietta_sinistro_uno(s, l);
    const Proiezione L = l.sinistro;
    if (l.aperta) {
        chiama_disegnatore(g.palone1_palone_lontanob, s, L.x, L.y + 1.4 * L.h, 5.5 * L.w, 1.0, L.x, L.y, 1.0, 8 * L.h);
        if (s.tipo_palo == 2) chiama_disegnatore(g.palone2, s);
    }
    chiama_disegnatore(g.binari_paloni, s, l.S);
}

void paloni_vicini_uno(StatoAnteprima& s, Lavoro& l) {
    const DisegnatoriLinea& g = disegnatori_linea(s);
    const double z = l.poligonazione;
    const std::int32_t d = l.dM;
    proietta_destro_uno(s, l);
    {
        const Proiezione R = l.destro;
        const double x = R.x, y = R.y, w = R.w, h = R.h;
        sezioni_palo(s, x + 5.5 * w, w);
        // Where the second track does not stand beside it the right mast is a bare column.
        const bool braccio = l.aperta && s.binari_per_fusione == 2;
        if (braccio) {
            if (d > 8) {
                chiama_disegnatore(g.palone1_isolatore_alto, s, r(x + (z + 1.45) * w), r(y + 1.4 * h), w);
                chiama_disegnatore(g.palone1_linea_inclinata, s, x + 2.6 * w, y + 1.4 * h, 3.2 * w, -0.85 * h);
            }
            if (d > 7) {
                if (z >= 0)
                    chiama_disegnatore(g.palone1_poligolazione, s, x + (z + 1.32) * w, y + 1.5 * h, w, -1.0);
                else
                    chiama_disegnatore(g.palone1_poligolazione, s, x + (z + 1.71) * w, y + 1.5 * h, w, 1.0);
            }
            if (d > 8) palone1_barra_orizzontale(s, x, y + 1.4 * h, 5.7 * w, 0.17 * h);
            if (d > 12) disegna_sezioni_palo(s, y, h);
        }
        s.linea_aerea.palo_destro_x = braccio ? r(s.linea_aerea.palo_x_base - s.cavalcavia_in_disegno * h * 0.3) : s.linea_aerea.palo_x_base;
        s.linea_aerea.palo_destro_y = r(y + 3 * h);
        s.linea_aerea.palo_destro_larghezza = s.linea_aerea.palo_larghezza_base;
        s.linea_aerea.palo_destro_altezza = 2.7 * h;
        if (!braccio) chiama_disegnatore(g.binari_paloni, s, l.S);
    }
    proietta_sinistro_uno(s, l);
    const Proiezione L = l.sinistro;
    const double x = L.x, y = L.y, w = L.w, h = L.h;
    // The support's height does not follow the signal.
    if (l.df == 50 && !l.forma.senza_segnali && !l.galleria) palone1_sostegno_segnali(s, r(x + 0.8 * w), y - 0.3 * w, r(0.2 * w), 3.3 * w);
    sezioni_palo(s, x, w);
    if (l.aperta) {
        if (d > 8) {
            chiama_disegnatore(g.palone1_isolatore_alto, s, r(x + (z + 4.4) * w), r(y + 1.4 * h), w);
            chiama_disegnatore(g.palone1_linea_inclinata, s, x + 0.27 * w, y + 0.6 * h, 3.2 * w, 0.85 * h);
        }
        if (d > 7) {
            if (z > 0)
                chiama_disegnatore(g.palone1_poligolazione, s, x + (z + 4.35) * w, y + 1.5 * h, w, -1.0);
            else
                chiama_disegnatore(g.palone1_poligolazione, s, x + (z + 4.7) * w, y + 1.5 * h, w, 1.0);
        }
        if (d > 8) palone1_barra_orizzontale(s, x + 0.3 * w, y + 1.4 * h, 5.7 * w, 0.17 * h);
        sezioni_palo(s, x, w);
        disegna_sezioni_palo(s, y, h);
    }
    s.linea_aerea.palo_sinistro_x = l.aperta ? r(s.linea_aerea.palo_x_base + s.cavalcavia_in_disegno * w * 0.6) : s.linea_aerea.palo_x_base;
    s.linea_aerea.palo_sinistro_y = r(y + 3 * h);
    s.linea_aerea.palo_sinistro_larghezza = s.linea_aerea.palo_larghezza_base;
    s.linea_aerea.palo_sinistro_altezza = 2.7 * h;
    if (l.aperta && s.tipo_palo == 2) chiama_disegnatore(g.palone2, s);
    if (s.tipo_palo > 0) s.tipo_palo = tipo_paloni(s, l.S + 50);
}

// The two line wires in the pen colour the frame already has.
void linea_aerea_fetta_uno(StatoAnteprima& s, Lavoro& l) {
    if (l.dM >= 500) return;
    if (s.linea_aerea.punti_filo[0].x != nessun_palo) disegna_linea_aerea_tratto_neutro(s, l.S, 2);
    s.linea_aerea.punti_filo[0] = s.linea_aerea.punti_filo[1];
    s.linea_aerea.punti_filo[2] = s.linea_aerea.punti_filo[3];
}

void segnali_partenza_uno(StatoAnteprima& s, Lavoro& l) {
    if (l.forma.senza_segnali) return;
    const Proiezione L = l.sinistro;
    if (s.tipo_palo == 0) {
        // A post without its lowest section carries the signal.
        s.tipo_palo = 1;
        sezioni_palo(s, L.x - 0.5 * L.w, L.w);
        palone1_barra_verticale(s, s.linea_aerea.palo_x_medio, L.y + L.h, s.linea_aerea.palo_larghezza_media, 2.1 * L.h);
        palone1_barra_verticale(s, s.linea_aerea.palo_x_base, L.y + 3 * L.h, s.linea_aerea.palo_larghezza_base, 5.0 * L.h);
        palone1_barra_orizzontale(s, L.x - 0.35 * L.w, L.y + 1.4 * L.h, 1.3 * L.w, 0.21 * L.h);
        s.tipo_palo = 0;
    }
    const double dx = l.galleria ? l.p.segnale_galleria_x : 0.9;
    const double dy = 0.4 + (l.galleria ? l.p.segnale_galleria_y : 0.0);
    testa_segnale(s, l, 2, L.x + dx * L.w, L.y + dy * L.w, L.w, false, false);
    l.destro = L;
    ripristina(s, L);
    binario::disegna_boe_segnale(s, l.S, {0, 1, 0, 0});
}

void campata_osservatore_uno(StatoAnteprima& s, Lavoro& l, std::int32_t S, std::int32_t c, double v) {
    const double z = l.poligonazione;
    const double F = static_cast<double>(arrotonda(s.posizione_treno * 100 + 550) % 5000) / 5000;
    s.linea_aerea.punti_filo[3] = punto_filo_osservatore(s, punto_a_lato(s, S + 50, z + 4.0 - 0.43),
                                             punto_a_lato(s, S, 0.89 * v + 4.0 - 0.5 + 0.0017 * c), F, 5.625);
    s.linea_aerea.punti_filo[1] = punto_filo_osservatore(s, punto_a_lato(s, S + 50, z), punto_a_lato(s, S, v), F, 5.7);
    disegna_linea_aerea_tratto_neutro(s, S, 2);
}

}  // namespace preview::stazioni::dettaglio
