// The tunnel seen from inside: the bore as dark bands between section arches, the open exit arch, the floor band and the rail tops lit by the exit.
#include "preview/scenery/gallerie.h"

#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/scenery/piano_percorso.h"
#include "preview/scenery/stato_paesaggio.h"

#include <algorithm>
#include <cmath>

namespace preview::paesaggio {

namespace {

constexpr int punti_riga_rotaia = 65;  // each rail-top line of the near samples

bool segnata(const StatoAnteprima& s, double posizione) { return scena::in_galleria(s, scena::cella_di(posizione)); }

bool binario_unico(const StatoAnteprima& s) { return s.binari_per_fusione == 1; }

// The 18 points of an arch around (x, y), one metre w across and h up, into the arch
// table: 54..71 from t0, or 53 down to 36.
void scrivi_arco(StatoAnteprima& s, double x, double y, double w, double h, bool in_alto) {
    for (int k = 0; k <= 17; ++k) {
        const double t = -0.6981 + 0.26692 * k;
        const PuntoGdi p{r(x + (6 * std::cos(t) + 2) * w), r(y - 6 * std::sin(t) * h)};
        s.paesaggio.prendi().punti_arco[static_cast<std::size_t>(in_alto ? 54 + k : 53 - k)] = p;
    }
}

StatoPaesaggio& stato(StatoAnteprima& s) { return s.paesaggio.prendi(); }
std::int32_t inizio(const StatoPaesaggio& t, int i) { return t.inizio_montagne[static_cast<std::size_t>(i)]; }
std::int32_t fine(const StatoPaesaggio& t, int i) { return t.fine_montagne[static_cast<std::size_t>(i)]; }

}  // namespace

int punti_rotaie_uscita(std::int32_t alto) {
    int n = std::min(74, r((379 - alto) / 2.0 + 1));
    for (int soglia : {6, 8, 10, 17, 22, 26, 29, 33, 40, 53})
        if (n > soglia) --n;
    // A line holds 65 points: more would read into the next line and past the last.
    return std::min(n, punti_riga_rotaia);
}

void fine_galleria(StatoAnteprima& s, std::int32_t metro) {
    const auto& p = punto_tracciato(s, metro);
    const auto& q = punto_tracciato(s, static_cast<long long>(metro) + 1);
    double u = 0, v = 0;
    trasforma_coordinate(s, u, v, p.x, p.y, 2.88);
    double x1 = (s.centro_schermo_x + u) * s.scala_schermo_x;
    const double y1 = (s.centro_schermo_y + v) * s.scala_schermo_y;
    trasforma_coordinate(s, u, v, p.x + (q.y - p.y), p.y - (q.x - p.x), 1.88);
    const double x2 = (s.centro_schermo_x + u) * s.scala_schermo_x;
    const double y2 = (s.centro_schermo_y + v) * s.scala_schermo_y;
    double w = x2 - x1 - 2.6 * tangente_rilevamento(s, metro);
    const double h = 0.75 * (y2 - y1);
    if (binario_unico(s)) {
        proietta_punto_binario(s, metro, 0, 0, 1);
        x1 -= 1.8 * s.larghezza_proiettata;
        w *= 0.8;
    }
    scrivi_arco(s, x1, y1, w, h, stato(s).mezza_sezione_galleria == 0);
}

void galleria_sezione(StatoAnteprima& s, std::int32_t metro) {
    StatoPaesaggio& t = stato(s);
    const std::int32_t mc = s.metro_corrente;
    int i = t.indice_montagna_vicina;
    if (fine(t, i) < mc + 50 && fine(t, i) < metro + 50 && i < montagne_massime) ++i;
    double q = inizio(t, i) - 14;
    if (q - 50 < mc) q = mc + 50;
    // A section past the bend towards the next mountain is hidden behind it.
    if (q + 50 < metro) {
        const double sigma = (metro - mc) * 12.0 / (q - mc) / 2 -
                             distanza_retta(punto_piano(s, metro), a_lato(s, static_cast<long long>(q), 1.6), punto_piano(s, mc));
        if (sigma < -6) {
            s.stato_galleria_prospettiva = 2;
            return;
        }
    }
    proietta_punto_binario(s, metro, 0, 2.88, 1);
    double x = s.punto_schermo_x;
    if (binario_unico(s)) x -= 1.6 * s.larghezza_proiettata;
    const double w = s.larghezza_proiettata - 2 * tangente_rilevamento(s, metro);
    const double h = 0.75 * s.altezza_proiettata;
    t.arco_x = x;
    t.arco_y = s.punto_schermo_y;
    t.arco_larghezza = w;
    t.arco_altezza = h;
    const bool in_alto = t.mezza_sezione_galleria == 1;
    scrivi_arco(s, x, s.punto_schermo_y, w, h, in_alto);
    t.mezza_sezione_galleria = in_alto ? 0 : 1;

    SuperficieDisegno& f = *s.superficie;
    const std::int32_t nero = colore_foschia(s, 0);
    f.imposta_penna(nero);
    f.imposta_riempimento(nero);
    if (s.stato_galleria_prospettiva == 2) {
        if (!in_alto)
            for (int j = 0; j <= 17; ++j)
                s.paesaggio.prendi().punti_arco[static_cast<std::size_t>(54 + j)] = s.paesaggio.prendi().punti_arco[static_cast<std::size_t>(53 - j)];
        s.esito_api = f.polygon(s.paesaggio.prendi().punti_arco.data() + 54, 18);
        s.stato_galleria_prospettiva = 1;
    } else {
        s.esito_api = f.polygon(s.paesaggio.prendi().punti_arco.data() + 36, 36);
    }
}

void galleria_mtr(StatoAnteprima& s) {
    StatoPaesaggio& t = stato(s);
    int i = t.indice_montagna_vicina;
    for (int n = 0; n < 4; ++n)
        if (fine(t, i) < s.metro_in_esame && i < montagne_massime) ++i;
    double sinistra = 132, destra = 600, basso = 380;
    const double alto = t.galleria_da_disegnare == 2 ? 192
                        : t.mezza_sezione_galleria == 0 ? s.paesaggio.prendi().punti_arco[54].y
                                                         : s.paesaggio.prendi().punti_arco[53].y;
    const double d_in = inizio(t, i) - s.posizione_treno;
    const double d_out = fine(t, i) - s.posizione_treno;
    if (d_in > 23) {
        proietta_punto_binario(s, inizio(t, i) - 15, 0, 2.88, 1);
        double x = s.punto_schermo_x;
        const double w = s.larghezza_proiettata;
        if (binario_unico(s)) x -= 1.6 * w;
        t.arco_x = x;
        t.arco_y = s.punto_schermo_y;
        t.arco_larghezza = w;
        t.arco_altezza = 0.75 * s.altezza_proiettata;
        destra = r(x + (6 * std::cos(-0.6981) + 2) * w + 5);
        basso = r(s.punto_schermo_y - 6 * std::sin(-0.6981) * t.arco_altezza);
        sinistra = r(x + (6 * std::cos(3.57262) + 2) * w);
    }
    // Black wherever the tunnel's marked cells reach 50 m past its mouth.
    const std::int32_t campione = s.metro_in_esame;
    s.metro_in_esame = inizio(t, i) + 50;
    const std::int32_t nero = colore_foschia(s, 0);
    s.metro_in_esame = campione;
    SuperficieDisegno& f = *s.superficie;
    f.imposta_penna(nero);
    f.imposta_riempimento(nero);
    if (365 < destra && destra < 420) destra += 15;
    if (100 < sinistra && sinistra < 225) sinistra -= 82;
    s.esito_api = f.rectangle(static_cast<int>(std::max(2.0, sinistra)), static_cast<int>(std::max(2.0, alto)),
                              static_cast<int>(destra), static_cast<int>(basso));

    // The rail tops: the tunnel's colour, turning to daylight's near the mouth and the exit.
    const std::int32_t galleria = s.colori.colore_rotaie_parte_superiore.galleria.colore_attuale;
    const std::int32_t giorno = s.colori.colore_rotaie_parte_superiore.esterno.colore_attuale;
    const int righe = s.stazione_corrente < 1 ? 4 : 8;
    PuntoGdi* linee = s.poligono_righe_vicine.data();
    auto intere = [&] {
        if (basso > 232) s.esito_api = f.poly_polyline(linee, s.vertici_fasce.data(), righe);
    };
    if (s.visibilita_nebbia == 0 && s.riga_nebbia < 100) {
        std::int32_t penna = galleria;
        if (25 < d_in && d_in < 62)
            penna = miscela_colori(galleria, giorno, (d_in - 25) / 36);
        else if (14 < d_out && d_out < 59)
            penna = miscela_colori(giorno, galleria, (d_out - 20) / 39);
        f.imposta_penna(penna);
        intere();
    } else if (24 < d_in && d_in < 62) {
        f.imposta_penna(miscela_colori(s.colore_nebbia, galleria, (basso - s.riga_nebbia) / 132));
        if (basso > 232) {
            const int n = std::min(punti_riga_rotaia, r((basso - 232) / 2 + 1));
            if (n >= 1)
                for (int k = 0; k < righe; ++k) s.esito_api = f.polyline(linee + punti_riga_rotaia * k, n);
        }
    } else if (14 < d_out && d_out < 59) {
        if (basso > 232) {
            f.imposta_penna(miscela_colori(giorno, galleria, (d_out - 20) / 39));
            const int n = punti_rotaie_uscita(static_cast<std::int32_t>(alto));
            if (n >= 1)
                for (int k = 0; k < righe; ++k)
                    s.esito_api = f.polyline(linee + punti_riga_rotaia * k + (punti_riga_rotaia - n), n);
        }
    } else {
        f.imposta_penna(galleria);
        intere();
    }
    // Inside the bore the junction rails are the track renderer's reduced form.
    if (segnata(s, s.posizione_treno) && s.pezzi_letto.bivio_galleria_rotaie) s.pezzi_letto.bivio_galleria_rotaie(s);
}

void galleria_prospettiva(StatoAnteprima& s) {
    StatoPaesaggio& t = stato(s);
    const std::int32_t p = s.metro_in_esame;
    const double d = p - s.posizione_treno;
    t.galleria_da_disegnare = 0;
    if (!segnata(s, p)) {
        // The first section after a tunnel: its exit arch stays open.
        if (d < 15) return;
        if (d > 200 && segnata(s, p - 100)) {
            s.stato_galleria_prospettiva = 0;
            if (distanza_retta(punto_piano(s, p - 50), punto_piano(s, p), punto_piano(s, s.metro_corrente)) > 15) return;
        }
        fine_galleria(s, p - 10);
        s.stato_galleria_prospettiva = 1;
        t.galleria_da_disegnare = 1;
    }
    if (s.stato_galleria_prospettiva == 0) {
        s.stato_galleria_prospettiva = 2;
        t.galleria_da_disegnare = 2;
    }
    if (47 < d && d < 200) {
        if (t.galleria_da_disegnare > 0) {
            galleria_mtr(s);
            t.galleria_da_disegnare = 0;
        }
        galleria_sezione(s, p - 40);
    }
    std::int32_t sezione = p - 65;
    if (sezione < s.posizione_treno + 5) sezione = r(s.posizione_treno + 5);
    if (t.galleria_da_disegnare > 0) {
        galleria_mtr(s);
        t.galleria_da_disegnare = 0;
    }
    const int i = t.indice_montagna_vicina;
    const bool lontano_nel_monte =
        inizio(t, i) < p && p < fine(t, i) && segnata(s, s.posizione_treno) && d > 500;
    if (!lontano_nel_monte) galleria_sezione(s, sezione);
}

}  // namespace preview::paesaggio
