// The steps of the station mast-and-object pass that the three-wire layouts (23 and 2360) take in their own way: masts, wires, gantry, signals and the span over the observer.
#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/paloni/paloni_disegnatori.h"
#include "preview/engine/paloni/paloni_linea_aerea.h"
#include "preview/engine/paloni/paloni_passo.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/scenery/scostamenti_stazione.h"
#include "preview/stations/paloni_lavoro.h"
#include "preview/track/segnali/segnale_linea.h"

#include <algorithm>
#include <cstdlib>

namespace preview::stazioni::dettaglio {

namespace {

bool estremo(const Lavoro& l) { return l.di == 0 || l.df == 0; }
bool a_50(const Lavoro& l) { return l.di == 50 || l.df == 50; }

// The lateral set-up: the train on the first track moves only the projection point of
// the masts, by 9 m; far masts divide it by 1000, near ones by 800.
void proietta_a(StatoAnteprima& s, Lavoro& l, double divisore, std::int32_t e) {
    const double f = l.f_mm / divisore;
    proietta_punto_binario(s, l.S, 2.35 + f, 8.0, 1);
    s.punto_schermo_x -= e;
    s.punto_schermo_y += e;
    s.punto_schermo_alto_x -= e;
    s.punto_schermo_alto_y += e;
    s.punto_schermo_x -= f * s.larghezza_proiettata;
    l.destro = proiezione(s);
}
void proietta_b(StatoAnteprima& s, Lavoro& l, double divisore) {
    const double f = l.f_mm / divisore;
    proietta_punto_binario(s, l.S, 1.5 + f - l.k1, 8.0, -1);
    s.punto_schermo_x -= 6 * s.larghezza_proiettata + f * s.larghezza_proiettata;
    l.sinistro = proiezione(s);
}

// The left mast's wire points; the 2360 layouts keep the ends of their short wire at the
// area ends.
void punti_b(StatoAnteprima& s, const Lavoro& l) {
    const Proiezione& B = l.sinistro;
    const double z = l.poligonazione;
    auto& q = s.linea_aerea.punti_filo;
    q[1] = {r((z + 4.52 + l.k1) * B.w + B.x), r(2.17 * B.h + B.y)};
    q[5] = {r((z + (l.p.tre.testate ? -4.98 + l.k4 : -5.03)) * B.w + B.x), r(2.17 * B.h + B.y)};
    if (!l.p.tre.testate) return;
    if (l.df == -50 || l.di == -50) q[16] = q[1];
    if (estremo(l)) q[17] = {r((z + 0.2 - l.k1) * B.w + 6.58 * B.w + B.x), r(2.17 * B.h + B.y)};
}

void piede_b(StatoAnteprima& s, const Lavoro& l, bool sopra_cavalcavia) {
    const Proiezione& B = l.sinistro;
    s.linea_aerea.palo_sinistro_x = sopra_cavalcavia ? r(s.linea_aerea.palo_x_base + s.cavalcavia_in_disegno * B.w * 0.6) : s.linea_aerea.palo_x_base;
    s.linea_aerea.palo_sinistro_y = r(B.y + 3 * B.h);
    s.linea_aerea.palo_sinistro_larghezza = s.linea_aerea.palo_larghezza_base;
    s.linea_aerea.palo_sinistro_altezza = 2.7 * B.h;
}

// Single track: the missing right mast's wire is drawn off the frame, at x 700.
void linea_aerea_binario_unico(StatoAnteprima& s, const Lavoro& l) {
    auto& q = s.linea_aerea.punti_filo;
    const int k = s.tipo_palo;
    const bool precedente = q[0].x != nessun_palo;
    const bool testate = l.p.tre.testate;
    if (l.di > 0 && l.df > 0) {
        if (precedente) {
            q[2].x = q[3].x = 700;
            disegna_linea_aerea_tratto_neutro(s, l.S, 3);
        }
        q[0] = q[1];
        q[4] = q[5];
        return;
    }
    if (l.di == 0) {
        q[5] = testate ? q[17] : q[1];
        q[7] = q[3];
        if (precedente) {
            q[2].x = q[3].x = 700;
            if (k > 0) fili(s, 0, 3);
        }
        q[0] = q[1];
        q[2] = q[3];
        return;
    }
    if (precedente) {
        if (l.precedente && s.binari_al_metro == 2 && l.precedente->con_scambi == 1) {
            const std::int32_t d = l.precedente->fine_stazione - l.S;
            if (d == -150 || d == -50) {
                q[4] = d == -150 ? q[1] : q[0];
                q[5] = d == -150 ? q[2] : q[3];
                if (k > 0) fili(s, 0, 3);
            }
        }
        disegna_linea_aerea_tratto_neutro(s, l.S, 2);
        // The short wire from the end mast to the wire 50 m outside, from the second
        // station of the route on.
        if (testate && l.precedente && (l.df == 0 || l.di == -50) && k > 0) s.esito_api = s.superficie->polyline(&q[16], 2);
    }
    q[0] = q[1];
    q[2] = q[3];
    if (l.df == 0) {
        q[4] = testate ? q[17] : q[0];
        if (!testate) q[6] = q[2];
    }
}

}  // namespace

void scostamenti_fetta_tre(Lavoro& l) {
    l.f_mm = l.palo_destro_mm = l.palo_sinistro_mm = l.primo_binario_mm = 0;
    l.sporgenza_sx = l.sporgenza_dx = l.alzata_sx = 0;
    l.dentro = l.di > 0 && l.df > 0;
    if (l.dentro && l.st.percorso_in_stazione != 0) l.f_mm = -9000;
    l.k1 = l.k2 = l.k3 = l.k4 = 0;
    if (!l.p.tre.testate) return;
    if (estremo(l)) {
        l.k1 = 2.76;
        l.k2 = 2.06;
    }
    if (a_50(l)) {
        l.k3 = 0.7;
        l.k4 = 2.0;
    }
}

void paloni_lontani_tre(StatoAnteprima& s, Lavoro& l) {
    const DisegnatoriLinea& g = disegnatori_linea(s);
    const double z = l.poligonazione;
    if (!l.p.tre.binario_unico) {
        proietta_a(s, l, 1000, 0);
        const Proiezione A = l.destro;
        s.linea_aerea.punti_filo[3] = {r((z + 1.58) * A.w + A.x), r(2.2 * A.h + A.y)};
        if (l.aperta)
            chiama_disegnatore(g.palone1_palone_lontanoa, s, A.x, A.y + 1.4 * A.h, 5.5 * A.w, 1.0, A.x + 5.5 * A.w, A.y, 1.0, 8 * A.h);
    }
    proietta_b(s, l, 1000);
    punti_b(s, l);
    const Proiezione B = l.sinistro;
    if (l.aperta) {
        chiama_disegnatore(g.palone1_palone_lontanob, s, B.x, 1.4 * B.h + B.y, 5.5 * B.w, 1.0, B.x, B.y, 1.0, 8 * B.h);
        if (s.tipo_palo == 2) chiama_disegnatore(g.palone2, s);
    }
    if (s.linea_aerea.in_zona_stazione_larga == 0) chiama_disegnatore(g.binari_paloni, s, l.S);
}

void paloni_vicini_tre(StatoAnteprima& s, Lavoro& l) {
    const DisegnatoriLinea& g = disegnatori_linea(s);
    const double P = s.posizione_treno;
    const double z = l.poligonazione;
    const std::int32_t d = l.dM;
    const TreFili& t = l.p.tre;

    l.spostamento_palo_fine = 0;
    if (!t.binario_unico && l.df == 0 && l.S - P < 50 && l.st.percorso_in_stazione != 0)
        l.spostamento_palo_fine = r((l.S - P - 50) / 3);
    const std::int32_t e = l.spostamento_palo_fine;
    // Mast A, on the right (none on single track).
    if (!t.binario_unico) proietta_a(s, l, 800, e);
    if (!t.binario_unico && (s.linea_aerea.in_zona_stazione_larga == 1 || s.binari_per_fusione == 2)) {
        const Proiezione A = l.destro;
        const double x = A.x, y = A.y, w = A.w, h = A.h;
        if (l.df == 50 && l.H[3] > -9)
            palone1_sostegno_segnali(s, r(x + 4.1 * w), y - 0.3 * w, r(0.2 * w), (l.H[3] + 3.3) * w);
        s.linea_aerea.punti_filo[3] = {r((z + 1.58) * w + x), r((e / 400.0 + 2.2) * h + y)};
        sezioni_palo(s, 5.5 * w + x, w);
        if (l.aperta) {
            if (d > 8) {
                chiama_disegnatore(g.palone1_isolatore_alto, s, r((z + 1.45) * w + x), r(1.4 * h + y), w);
                if (l.dentro) chiama_disegnatore(g.palone1_isolatore_alto, s, r((z - 2.65) * w + x), r(1.4 * h + y), w);
                chiama_disegnatore(g.palone1_linea_inclinata, s, 2.6 * w + x, 1.4 * h + y, 3.2 * w, -0.85 * h);
            }
            if (d > 7) {
                const double q = l.sfalsamento[dx_primo];
                if (l.selettore[dx_primo] >= 0)
                    chiama_disegnatore(g.palone1_poligolazione, s, x + (q + 1.32) * w, 1.5 * h + y, w, -1.0);
                else
                    chiama_disegnatore(g.palone1_poligolazione, s, x + (q + 1.71) * w, 1.5 * h + y, w, 1.0);
            }
            if (d > 8) palone1_barra_orizzontale(s, x, 1.4 * h + y, 5.7 * w, 0.17 * h);
            if (d > 10) disegna_sezioni_palo(s, y, h);
        }
        s.linea_aerea.palo_destro_x = l.aperta ? r(s.linea_aerea.palo_x_base - s.cavalcavia_in_disegno * h * 0.3) : s.linea_aerea.palo_x_base;
        s.linea_aerea.palo_destro_y = r(y + 3 * h);
        s.linea_aerea.palo_destro_larghezza = s.linea_aerea.palo_larghezza_base;
        s.linea_aerea.palo_destro_altezza = 2.7 * h;
        if (!l.aperta) chiama_disegnatore(g.binari_paloni, s, l.S);
    }

    // Mast B, on the left; at the second and the last-but-one mast of a 2360 layout its
    // projection takes the whole shift.
    proietta_b(s, l, t.testate && a_50(l) ? 1000 : 800);
    const Proiezione B = l.sinistro;
    if (t.binario_unico) l.destro = B;
    const double x = B.x, y = B.y, w = B.w, h = B.h;
    if (l.df == 50) {
        const bool comune = l.G1 != 0;
        const double q = valore_massimo(l.H[1], l.H[2]);
        auto sostegno = [&](double xs, double H) {
            const double Hs = comune ? q : H;
            palone1_sostegno_segnali(s, r(xs), y - (comune ? q + 0.3 : 0.3) * w, r(0.2 * w), (Hs + (comune ? 3.2 : 3.3)) * w);
        };
        if (l.H[1] > -9) sostegno(x - (l.G1 + t.sostegno_1) * w, l.H[1]);
        if (l.H[2] > -9) sostegno((l.G2 + t.sostegno_2) * w + x, l.H[2]);
    }
    punti_b(s, l);
    if (!l.aperta) {
        // On single track the column in a tunnel stands at the mast's own x.
        sezioni_palo(s, x + (t.binario_unico ? 0 : l.k3) * w, w);
        piede_b(s, l, false);
        return;
    }
    if (d > 8 && d < 70) {
        chiama_disegnatore(g.palone1_isolatore_alto, s, r((z + 4.4 + l.k1) * w + x), r(1.4 * h + y), w);
        if (l.dentro) chiama_disegnatore(g.palone1_isolatore_alto, s, r((z - 5.1 + l.k4) * w + x), r(1.4 * h + y), w);
    }
    // The end mast's extra insulator: with the others below 70 m, on single track at any distance.
    if (t.testate && estremo(l) && d > 8 && (d < 70 || t.binario_unico))
        chiama_disegnatore(g.palone1_isolatore_alto, s, r((z + 4.39) * w + x), r(1.4 * h + y), w);
    if (d > 8) chiama_disegnatore(g.palone1_linea_inclinata, s, 0.27 * w + x + l.k3 * w, 0.6 * h + y, 3.2 * w, 0.85 * h);
    if (d > 7) {
        auto braccio = [&](double verso_sx, double verso_dx, int quale) {
            const double q = l.sfalsamento[static_cast<std::size_t>(quale)];
            if (l.selettore[static_cast<std::size_t>(quale)] > 0)
                chiama_disegnatore(g.palone1_poligolazione, s, x + (q + verso_sx) * w, 1.5 * h + y, w, -1.0);
            else
                chiama_disegnatore(g.palone1_poligolazione, s, x + (q + verso_dx) * w, 1.5 * h + y, w, 1.0);
        };
        braccio(4.35 + l.k1, 4.7 + l.k1, sx_primo);
        if (l.dentro) braccio(-5.08 + l.k4, -4.8 + l.k4, sx_secondo);
        if (t.testate && estremo(l)) braccio(3.9, 4.2, sx_secondo);
    }
    if (d > 8) {
        palone1_barra_orizzontale(s, 0.3 * w + x, 1.4 * h + y, (l.k2 + 5.7) * w, 0.17 * h);
        // Inside, a second beam reaches left over the third track.
        if (l.dentro) palone1_barra_orizzontale(s, 0.15 * w + x + l.k3 * w, 1.4 * h + y, (l.df == 50 ? -8.5 : -6.7) * w, 0.17 * h);
    }
    sezioni_palo(s, x + l.k3 * w, w);
    // Inside the area the mast's sections cover its wires: they come after them.
    if (l.dentro) l.sezioni_dopo_fili = true;
    if (!l.dentro) {
        disegna_sezioni_palo(s, y, h);
        piede_b(s, l, true);
    }
    if (s.tipo_palo == 2) chiama_disegnatore(g.palone2, s);
}

void linea_aerea_fetta_tre(StatoAnteprima& s, Lavoro& l) {
    if (s.tipo_palo > 0) s.tipo_palo = tipo_paloni(s, l.S + 50);
    colore_filo(s);
    auto& q = s.linea_aerea.punti_filo;
    const int k = s.tipo_palo;
    const bool testate = l.p.tre.testate;
    if (l.dM < 500 && l.p.tre.binario_unico) {
        linea_aerea_binario_unico(s, l);
    } else if (l.dM < 500) {
        const bool precedente = q[0].x != nessun_palo;
        if (l.di > 0 && l.df > 0) {
            if (precedente) disegna_linea_aerea_tratto_neutro(s, l.S, 3);
            q[0] = q[1];
            q[2] = q[3];
            q[4] = q[5];
        } else if (l.di == 0) {
            // The third wire ends on the main one at the first mast (in the 2360 layouts on
            // the end of its short wire).
            q[5] = testate ? q[17] : q[1];
            if (precedente && k > 0) fili(s, 0, 3);
            q[0] = q[1];
            q[2] = q[3];
        } else {
            if (precedente) fili_fuori_stazione(s, l);
            q[0] = q[1];
            q[2] = q[3];
            if (l.df == 0) {
                q[4] = testate ? q[17] : q[0];
                q[6] = q[2];
            }
        }
        if (testate && (l.df == 0 || l.di == -50) && k > 0)
            s.esito_api = s.superficie->polyline(&q[16], 2);
    }
    if (l.sezioni_dopo_fili) {
        disegna_sezioni_palo(s, l.sinistro.y, l.sinistro.h);
        piede_b(s, l, !l.p.tre.binario_unico);
    }
}

void segnali_partenza_tre(StatoAnteprima& s, Lavoro& l) {
    const TreFili& t = l.p.tre;
    const Proiezione B = l.sinistro;
    if (t.binario_unico) {
        if (s.tipo_palo == 0) {
            // Two free-standing posts, each with its short bar.
            s.tipo_palo = 1;
            for (const auto& p : t.pali_segnali) {
                sezioni_palo(s, B.x + p[0] * B.w, B.w);
                disegna_sezioni_palo(s, B.y, B.h);
                palone1_barra_orizzontale(s, B.x + p[1] * B.w, 1.4 * B.h + B.y, p[2] * B.w, 0.21 * B.h);
            }
            s.tipo_palo = 0;
        }
        testa_segnale(s, l, 1, B.x - t.segnale_1 * B.w, B.y + 0.4 * B.w, B.w, false, false);
        testa_segnale(s, l, 2, B.x + t.segnale_2 * B.w, B.y + 0.4 * B.w, B.w, false, false);
        l.destro = B;
        ripristina(s, B);
        binario::disegna_boe_segnale(s, l.S, {1, 1, 0, 0});
        return;
    }
    if (s.tipo_palo == 0) {
        // A gantry of two columns carries the signals where the slice has no masts.
        s.tipo_palo = 1;
        for (double colonna : {-t.colonna_portale, 12.8}) {
            sezioni_palo(s, B.x + colonna * B.w, B.w);
            disegna_sezioni_palo(s, B.y, B.h);
        }
        palone1_barra_orizzontale(s, B.x - t.inizio_trave * B.w, 1.4 * B.h + B.y, t.trave * B.w, 0.21 * B.h);
        s.tipo_palo = 0;
    }
    const double y12 = B.y + (l.altezza_12 + 0.4) * B.w;
    testa_segnale(s, l, 1, B.x - (l.G1 + t.segnale_1) * B.w, y12, B.w, l.quadrato_1, l.freccia_1);
    testa_segnale(s, l, 2, B.x + (l.G2 + t.segnale_2) * B.w, y12, B.w, false, false);
    const Proiezione& A = l.destro;
    testa_segnale(s, l, 3, A.x + (4.2 - l.G3) * A.w, A.y + (l.altezza_34 + 0.4) * A.w, A.w, l.quadrato_3, l.freccia_3);
    ripristina(s, B);
    binario::disegna_boe_segnale(s, l.S, {1, 1, 1, 0});
}

void campata_osservatore_tre(StatoAnteprima& s, Lavoro& l, std::int32_t S, std::int32_t c, double v) {
    using paesaggio::ScostamentoSingolo;
    using paesaggio::TabellaScostamenti;
    const double P = s.posizione_treno;
    const double z = l.poligonazione;
    const double d = P - S;
    const bool testate = l.p.tre.testate;
    auto& q = s.linea_aerea.punti_filo;
    double N1 = 0, F1 = 0, N2c = 0, F2c = 0, N3 = 0, F3c = 0, resto = 0;
    std::int32_t s1 = 0, s2 = 0;
    auto tabella = [&](TabellaScostamenti t) { paesaggio::scostamenti_sezione(t, c, N2c, N1, N3, resto); };
    if (!l.dentro) {
        F1 = z + 4.0 - 0.43;
        N1 = 0.0017 * c + 0.89 * v + 3.5;
    } else if (l.f_mm == 0) {
        s1 = d > 38 ? -1 : 150;
        F1 = 3.54;
        F3c = -4.0;
        tabella(TabellaScostamenti::fnvdst_23_b2);
        if (c == 0) {
            N1 += 0.9 * v;
            N3 += 0.9 * v;
        }
    } else {
        s1 = d > 32 ? -1 : std::clamp(r(130 - (d - 20) * 10), -1, 350);
        s2 = 200;
        F2c = 0.21 * z + 3.012 - 1.11;
        F1 = z + 4.0 - 3.0;
        F3c = -3.88;
        tabella(TabellaScostamenti::fnvdst_23_b1);
        if (testate) N3 += 0.05;
        if (c == 0) {
            N2c += 0.21 * v;
            N1 += 0.89 * v;
            N3 += 0.89 * v;
        }
    }
    // At the first mast the upper wire is cut shorter as the eye passes under it.
    auto s1_ingresso = [&] { s1 = d > 38.5 ? -1 : d > 25 ? r((d - 25) * 10) : 0; };
    auto piu_ingresso = [&] {
        if (c == 0 && v > 0) {
            N1 += 0.35;
            N3 += 0.38;
        }
    };
    auto piu_secondo = [&] {
        if (c == 0 && v > 0) {
            N2c += 0.09;
            N1 += 0.4;
            N3 += 0.41;
        }
    };
    auto s1_uscita_primo = [&] { s1 = d < 32 ? r(-(d - 20) * 12) : -22; };
    // The first-track route's first and second mast, by the layout's tables.
    auto ingresso_primo = [&](TabellaScostamenti tab, double f3) {
        F2c = 1.7;
        F1 = z + 4.0 - 2.5;
        tabella(tab);
        piu_ingresso();
        s1 = 100;
        F3c = f3;
    };
    auto secondo_primo = [&](TabellaScostamenti tab) {
        tabella(tab);
        piu_secondo();
    };
    auto copie_prima = [&] {
        q[4] = q[5];
        q[0] = q[1];
        q[6] = q[2];
        q[2] = q[3];
    };
    const bool corretto = l.st.percorso_in_stazione == 0;
    if (!testate && corretto) {
        if (l.di == 0) {
            F2c = -0.2;
            F1 = z + 4.0 - 0.38;
            F3c = -1.6;
            tabella(TabellaScostamenti::fnvdingresso_23_b2);
            piu_ingresso();
            s1_ingresso();
        } else if (l.df == 50) {
            F2c = 0;
            N2c = -0.001 * c - 0.01 + (c > 0 ? c / 400.0 : 0.0);
            F1 = 3.8 + (c < 0 ? c / 25.0 : 0.0);
            N1 = 0.2 * paesaggio::scostamento_singolo(ScostamentoSingolo::fn301, c) + 0.9 * v - 1.09 + 3.76;
            N3 = c / 45.0 + 0.8 * v - 6.04 - 2.3 + 0.05;
            F3c = 3.23;
            s1 = d > 9 ? r(200 - (d - 9) * 5.714) : 200;
        } else if (l.df == 0) {
            F1 = z + 4.0 - 0.43;
            N1 = 0.89 * v + 3.53 + c / 400.0;
        }
    } else if (!testate) {
        if (l.di == 0) {
            ingresso_primo(TabellaScostamenti::fnvdingresso_23_b1, -3.8);
        } else if (l.di == 50) {
            secondo_primo(TabellaScostamenti::fnvdingresso_23_2b1);
        } else if (l.df == 50) {
            N2c = c > 0 ? 1.57 : 1.47;
            F2c = 0;
            N3 = (v - 6.75) - std::abs(c) / 700.0 - 2.64;
            F3c = 3.75;
            F1 = z + 4.0 - 0.1;
            N1 = paesaggio::scostamento_singolo(ScostamentoSingolo::fn302, c) + 0.89 * v + 4.0 - 2.57;
            s1_uscita_primo();
        } else if (l.df == 0) {
            F1 = z + 4.0 - 0.43;
            N1 = 0.89 * v + 3.67;
        }
    } else if (corretto) {
        if (l.di == -50) {
            copie_prima();
            N3 = v < 0 ? -0.2 : 0.18;
            F3c = v < 0 ? 0.87 : 0.98;
        } else if (l.di == 0) {
            F2c = -0.2;
            F1 = z + 3.6;
            F3c = -2.09;
            tabella(TabellaScostamenti::fnvdingresso_2360_b2);
            piu_ingresso();
            s1_ingresso();
        } else if (l.di == 50) {
            N3 = c / 60.0 + v - 6.42;
        } else if (l.df == 50) {
            N3 = c / 60.0 + 0.8 * v - 6.04 - 0.34;
            F3c = 0.83;
        } else if (l.df == 0) {
            q[4] = q[0];
            N2c = v < 0 ? -0.16 : -0.15;
            N3 = v < 0 ? -3.18 : -2.81;
            F3c = 3.39;
        }
    } else {
        if (l.di == -50) {
            copie_prima();
            F2c = v < 0 ? 0.8 : 0.7;
            N2c = 0;
            F1 = v < 0 ? 3.6 : 3.3;
            N1 = v < 0 ? 3.3 : 3.7;
            N3 = v < 0 ? -0.23 : 0.18;
            F3c = 1.8;
        } else if (l.df == 0) {
            q[4] = q[0];
            q[6] = q[2];
            F2c = v < 0 ? -0.13 : 0;
            N2c = 0.0007 * c + (v < 0 ? 3.12 : 3.14);
            F1 = v < 0 ? 3.8 : 3.3;
            N1 = 0.003 * c + (v < 0 ? 2.6 : 3.02);
            N3 = (v < 0 ? -0.43 : -0.11) - 0.003 * c;
            F3c = v < 0 ? 3.4 : 3.42;
        } else if (l.di == 0) {
            ingresso_primo(TabellaScostamenti::fnvdingresso_2360_b1, -2.15);
        } else if (l.di == 50) {
            secondo_primo(TabellaScostamenti::fnvdingresso_2360_2b1);
        } else if (l.df == 100) {
            F3c = -1.55;
        } else if (l.df == 50) {
            secondo_primo(TabellaScostamenti::fnvduscita_2360_b1);
            s1_uscita_primo();
        }
    }

    // Each wire from its end beside the mast at S to its end at S + 50, cut at the eye's
    // place in the span; far-off results are not taken.
    const double t1 = static_cast<double>(arrotonda(100 * P + 550 + s1 + s2) % 5000) / 5000;
    const double t3 = static_cast<double>(arrotonda(100 * P + 550 + s1) % 5000) / 5000;
    const PuntoGdi filo_1 = punto_filo_osservatore(s, punto_a_lato(s, S + 50, F1), punto_a_lato(s, S, N1), t1, 5.625);
    if (std::abs(filo_1.x) < 14000 && std::abs(filo_1.y) < 12000) q[3] = filo_1;
    q[1] = punto_filo_osservatore(s, punto_a_lato(s, S + 50, z - F2c), punto_a_lato(s, S, v - N2c), t1, 5.7);
    const PuntoGdi filo_3 = punto_filo_osservatore(s, punto_a_lato(s, S + 50, z - F2c - 3.8 + F3c), punto_a_lato(s, S, N3), t3, 5.7);
    if (std::abs(filo_3.x) < 12000 && std::abs(filo_3.y) < 12000) q[5] = filo_3;

    std::int32_t n = 2;
    if (l.di >= 0 && l.df > 0) {
        n = 3;
        if (l.dentro && l.st.percorso_in_stazione == 1) {
            // On the first track the wires above the through tracks leave the view one by one.
            const std::int32_t resto_campata = r(P - S) % 50;
            if (resto_campata > 36) q[0].x = q[1].x = 650;
            if (resto_campata > 30) q[2].x = q[3].x = 650;
            if (resto_campata > 42) q[4].x = q[5].x = 650;
        }
    } else {
        incroci_campata(s, l, S, c, t1, n);
    }
    if (testate && (l.di == -50 || l.df == 0)) {
        n = 4;
        q[6] = q[7] = {650, 650};
    }
    disegna_linea_aerea_tratto_neutro(s, S, n);
}

}  // namespace preview::stazioni::dettaglio
