// The mast-and-object pass of a station area: masts, contact wires, departure signals, balises, dwarf signals, head, boards and slice contents, far slices first.
#include "preview/stations/paloni_stazione.h"

#include "preview/stations/paloni_lavoro.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/geometria/binario_vicino.h"
#include "preview/engine/geometria/fette.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/geometria/visibilita.h"
#include "preview/engine/meteo/passi_colori_meteo.h"
#include "preview/engine/paloni/paloni_disegnatori.h"
#include "preview/engine/paloni/paloni_linea_aerea.h"
#include "preview/engine/paloni/paloni_passo.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/scenery/cartelli_nome_stazione.h"
#include "preview/scenery/codici_stazione.h"
#include "preview/scenery/parti_segnale.h"
#include "preview/scenery/scostamenti_stazione.h"
#include "preview/scenery/tabelle_orientamento.h"
#include "preview/scenery/testa_stazione.h"
#include "preview/stations/stato_stazioni.h"
#include "preview/track/segnali/caratteristiche_segnale.h"
#include "preview/track/strutture/fabbricati_stazione.h"
#include "preview/track/segnali/marmotta.h"
#include "preview/track/binario/paloni_parti.h"
#include "preview/track/segnali/segnale_linea.h"

#include <cstdlib>

namespace preview::stazioni::dettaglio {

// The station-mast zone of the slice: a single-track station has its own masts
// throughout.
void zona_paloni(StatoAnteprima& s, const Lavoro& l) {
    if (l.p.pali == FormaPali::tre_fili && l.p.tre.binario_unico) {
        s.linea_aerea.in_zona_stazione_larga = s.linea_aerea.in_zona_stazione_stretta = 1;
        return;
    }
    // The one-track layout has the open line's masts throughout.
    if (l.p.pali == FormaPali::un_binario) {
        s.linea_aerea.in_zona_stazione_larga = s.linea_aerea.in_zona_stazione_stretta = 0;
        return;
    }
    binari_paloni_in_stazione_calcola(s);
}

void impostazione_fotogramma(StatoAnteprima& s, Lavoro& l) {
    s.linea_aerea.punti_filo[0].x = nessun_palo;
    if (l.testa) {
        l.correzione_inizio_ciclo = r(-(s.metro_corrente / 50) * 50.0 - 1500 + l.st.fine_stazione - 100);
    }
    for (int t = 1; t <= 5; ++t) l.H[static_cast<std::size_t>(t)] = scostamento_binario_stazione(s, t);
    s.linea_aerea.punti_filo[8].x = nessun_palo;
    // A single-track station's signals have round lamps and no arrow whatever is stored.
    const bool unico = l.p.pali == FormaPali::tre_fili && l.p.tre.binario_unico;
    const int dx1 = unico ? 0 : l.st.binari[0].segnale_dx, dx3 = unico ? 0 : l.st.binari[2].segnale_dx;
    const bool tre = l.p.pali == FormaPali::tre_fili;
    if (dx1 > 0) {
        l.G1 = tre ? l.p.tre.G1 : -4.37;
        l.G2 = tre ? l.p.tre.G2 : 0.42;
        l.quadrato_1 = dx1 >= 2;
        l.freccia_1 = dx1 >= 3;
        l.altezza_12 = -valore_massimo(l.H[1], l.H[2]);
    }
    if (dx3 > 0) {
        l.G3 = tre ? 0 : -4.26;
        l.G4 = tre ? 0 : -0.4;
        l.quadrato_3 = dx3 >= 2;
        l.freccia_3 = dx3 >= 3;
        l.altezza_34 = -valore_massimo(l.H[3], l.H[4]);
    }
    s.distanza_uscita_galleria = 0;
}

// The lateral set-up of the slice: inside a four-track station the main tracks part
// around the island platform and the masts stand outside the side tracks.
void scostamenti_fetta(Lavoro& l) {
    l.f_mm = l.sporgenza_sx = l.sporgenza_dx = l.alzata_sx = 0;
    if (l.di > 0 && l.df > 0) {
        l.sporgenza_sx = 4.3;
        l.sporgenza_dx = 4.1;
        l.palo_destro_mm = -5800;
        l.primo_binario_mm = -7800;
        l.palo_sinistro_mm = -2500;
        if (l.st.percorso_in_stazione == 0) {
            l.f_mm = -2500;
        } else {
            l.f_mm = -7800;
            if (l.di == 50) l.alzata_sx = 0.1;
        }
    } else {
        l.primo_binario_mm = l.palo_destro_mm = l.palo_sinistro_mm = 0;
    }
    if (!l.forma.binari_laterali) {
        l.f_mm = l.palo_destro_mm = l.palo_sinistro_mm = l.primo_binario_mm = 0;
        l.sporgenza_sx = l.sporgenza_dx = l.alzata_sx = 0;
    }
    // The wide stations' right mast reaches over the station tracks inside the area; the
    // intermediate mast of the second mast position is pulled back as the eye comes near;
    // their end masts stand wider.
    l.sporgenza_palo_dx = -0.5;
    l.arretramento = l.W1 = l.W2 = 0;
    if (l.p.pali != FormaPali::sette_binari) return;
    if (l.di > 0 && l.df > 0) l.sporgenza_palo_dx = 2.4;
    if (l.di == 100 && l.dM > 80) l.arretramento = std::min((l.dM - 80) / 30.0, 3.5);
    if (l.p.sette.testate && (l.di == 0 || l.df == 0)) {
        l.W1 = 2.76;
        l.W2 = 2.06;
    }
}

// At the station's first and last mast the first arms turn toward the station tracks,
// unless a sharp curve holds one of them on its side.
void bracci_agli_estremi(Lavoro& l, std::int32_t c) {
    l.selettore[sx_primo] = 1;
    l.selettore[dx_primo] = -1;
    if (std::abs(c) > 14) {
        if (c > 0)
            l.selettore[dx_primo] = 1;
        else
            l.selettore[sx_primo] = -1;
    }
}

void sfalsamento_fetta(StatoAnteprima& s, Lavoro& l) {
    test_curva(s, l.curva, l.S);
    l.poligonazione = poligonazione_palo(s, l.S, l.curva);
    l.selettore.fill(l.poligonazione);
    l.sfalsamento.fill(l.poligonazione);
    const std::int32_t c = l.curva;
    const bool estremo = l.di == 0 || l.df == 0, a_50 = l.di == 50 || l.df == 50;
    if (l.p.pali == FormaPali::tre_fili) {
        if (l.p.tre.testate) {
            // The arm over the third track's crossover turns by the curve alone.
            if (estremo) l.selettore[sx_secondo] = c > -2 ? 1 : -1;
            if (a_50) l.selettore[sx_secondo] = c > 8 ? 1 : -1;
            return;
        }
        if (estremo) bracci_agli_estremi(l, c);
        if (a_50 && std::abs(c) > 14) {
            if (c > 0) {
                if (c > 18) l.selettore[sx_secondo] = 1;
                l.selettore[sx_primo] = 1;
            } else {
                l.selettore[dx_secondo] = -1;
                if (c < -18) l.selettore[dx_primo] = -1;
            }
        }
        return;
    }
    // The wide stations turn their arms whatever the curve.
    const bool curva = l.p.pali != FormaPali::sette_binari;
    if (estremo) bracci_agli_estremi(l, curva ? c : 0);
    if (a_50) {
        l.selettore[sx_secondo] = l.selettore[sx_primo] = -1;
        l.selettore[dx_secondo] = l.selettore[dx_primo] = 1;
        if (curva && std::abs(c) > 14) {
            if (c > 0) {
                l.selettore[sx_primo] = 1;
                if (c > 18) l.selettore[sx_secondo] = 1;
            }
            if (c < 0) {
                l.selettore[dx_secondo] = -1;
                if (c < -18) l.selettore[dx_primo] = -1;
            }
        }
    }
    if (l.testa && l.df == 150) l.poligonazione = 0;
}

// The right reference: 2.35 m right of the wire's track, moved to the right mast.
void proietta_destro(StatoAnteprima& s, Lavoro& l, std::int32_t e) {
    const double f = l.f_mm / 1000;
    // An end mast of the wider heads is projected half its width to the left.
    proietta_punto_binario(s, l.S, f + 2.35 - l.W1 / 2, 8.0, 1);
    s.punto_schermo_x -= e;
    s.punto_schermo_y += e;
    s.punto_schermo_alto_x -= e;
    s.punto_schermo_alto_y += e;
    s.punto_schermo_x += (-f - l.palo_destro_mm / 1000 + 1.5 * l.W1) * s.larghezza_proiettata;
    l.destro = proiezione(s);
}
void proietta_sinistro(StatoAnteprima& s, Lavoro& l, double altezza) {
    const double f = l.f_mm / 1000;
    proietta_punto_binario(s, l.S, f + 1.5 - l.W1, altezza, -1);
    const double w = s.larghezza_proiettata;
    s.punto_schermo_x += -6 * w - f * w + (l.palo_sinistro_mm / 1000) * w;
    l.sinistro = proiezione(s);
}

void punti_destri(StatoAnteprima& s, const Lavoro& l, double alzata_3) {
    const Proiezione& R = l.destro;
    s.linea_aerea.punti_filo[3] = {r(R.x + (l.poligonazione + 1.58 - l.sporgenza_dx) * R.w), r(R.y + (alzata_3 + 2.2) * R.h)};
    s.linea_aerea.punti_filo[7] = {r(R.x + (l.poligonazione + 5.78 - l.sporgenza_dx) * R.w), r(R.y + 2.2 * R.h)};
}
void punti_sinistri(StatoAnteprima& s, const Lavoro& l) {
    const Proiezione& L = l.sinistro;
    s.linea_aerea.punti_filo[1] = {r(L.x + (l.poligonazione + 4.52) * L.w), r(L.y + 2.17 * L.h)};
    s.linea_aerea.punti_filo[5] = {r(L.x + (l.poligonazione + 0.22) * L.w), r(L.y + 2.17 * L.h)};
}

// The wide stations' outer tracks 5, 6 and 7: the wire points handed over at this mast
// (altezza: their height below the reference) and their wires toward the farther one.
void fili_esterni(StatoAnteprima& s, Lavoro& l, double altezza) {
    if (!l.p.sette.portali_esterni) return;
    const Proiezione& R = l.destro;
    const double p = l.poligonazione;
    auto& q = s.linea_aerea.punti_filo;
    auto punto = [&](double a, double b) { return PuntoGdi{r(R.x + (p + a) * R.w), r(R.y + b * R.h)}; };
    paesaggio::PuntiFili567 consegna{};
    if (l.di > 50 && l.df > 50) {
        consegna = {punto(13.9, altezza), punto(18.6, altezza)};
        if (l.di > 100 && l.df > 100)
            q[13] = punto(31.0, altezza);
        else if (l.di == 100 || l.df == 100)
            q[13] = consegna.fine;
    } else if (l.di == 50 || l.df == 50) {
        consegna = {punto(4.0, 2.2), punto(4.0, 2.2)};
    } else if (l.di == 0 || l.df == 0) {
        consegna.inizio = q[3];
    }
    l.consegna = consegna;
    // At the second and the last mast the outer wires come after the mast's own.
    if (l.df != 50 && l.df != 0) paesaggio::fili567(s, consegna);
    // The entry crossover's shift the seven-track bed would leave is not kept: the
    // track-7 point stays beside the mast, where the outer wires' clipping takes it.
    q[13] = punto(0.0, 2.2);
}

// The head wires of the wider end masts: this slice's main wire ends 50 m outside an end,
// the end mast's own at the end.
void punti_testa(StatoAnteprima& s, const Lavoro& l, bool vicino) {
    if (!l.p.sette.testate) return;
    auto& q = s.linea_aerea.punti_filo;
    const Proiezione &R = l.destro, &L = l.sinistro;
    if (l.di == -50 || l.df == -50) {
        q[18] = q[3];
        q[16] = q[1];
    }
    if (l.di == 0 || l.df == 0) {
        q[19] = {r(R.x - 0.81 * R.w), r(R.y + 2.17 * R.h)};
        q[17] = {r(L.x + (6.58 + (vicino ? l.poligonazione + 0.2 : 0.0)) * L.w), r(L.y + 2.17 * L.h)};
    }
}

void paloni_lontani(StatoAnteprima& s, Lavoro& l) {
    const DisegnatoriLinea& g = disegnatori_linea(s);
    const bool sette = l.p.pali == FormaPali::sette_binari;
    proietta_destro(s, l, 0);
    punti_destri(s, l, 0);
    if (sette) fili_esterni(s, l, 2.4);
    const bool in_piedi = mast_in_piedi(l);
    const Proiezione R = l.destro;
    if (in_piedi && sette) {
        const double rs = l.sporgenza_sx;
        chiama_disegnatore(g.palone1_palone_lontanoa, s, R.x - rs * R.w, R.y + 1.4 * R.h, (rs + 6.0) * R.w, 1.0,
                           R.x + (l.sporgenza_palo_dx + 6.0) * R.w, R.y, 1.0, 8 * R.h);
        // The portals over the outer tracks: the intermediate one stands in layout 460 too,
        // which has no outer one.
        if (l.di > 50 && l.df > 50)
            binario::palone1_palone_lontano(s, R.x + 8.4 * R.w, R.y + 1.4 * R.h, (10.5 - l.arretramento) * R.w, 1, 0, 0, 0, 0);
        if (l.p.sette.portali_esterni && l.di > 100 && l.df > 100)
            binario::palone1_palone_lontano(s, R.x + 25 * R.w, R.y + 1.4 * R.h, 6.2 * R.w, 1, R.x + 31 * R.w, R.y, 1, 8 * R.h);
    } else if (in_piedi) {
        chiama_disegnatore(g.palone1_palone_lontanoa, s, R.x, R.y + 1.4 * R.h, 5.5 * R.w, 1.0, R.x + 5.5 * R.w, R.y, 1.0, 8 * R.h);
    }
    proietta_sinistro(s, l, 8.0);
    punti_sinistri(s, l);
    punti_testa(s, l, false);
    const Proiezione L = l.sinistro;
    if (in_piedi) {
        // The wide stations' left far mast stands back with its bracket.
        const double x = sette ? L.x - l.sporgenza_sx * L.w : L.x;
        chiama_disegnatore(g.palone1_palone_lontanob, s, x, L.y + 1.4 * L.h, (l.sporgenza_sx + 5.5) * L.w, 1.0,
                           L.x - l.sporgenza_sx * L.w, L.y, 1.0, 8 * L.h);
        if (s.tipo_palo == 2) chiama_disegnatore(g.palone2, s);
    }
    if (s.linea_aerea.in_zona_stazione_larga == 0) chiama_disegnatore(g.binari_paloni, s, l.S);
    if (sette && s.tipo_palo > 0) s.tipo_palo = tipo_paloni(s, l.S + 50);
}

// The supports hanging the departure-signal groups from a portal beam (H > -9: the
// track has a signal).
void sostegni_destri(StatoAnteprima& s, const Lavoro& l) {
    if (!l.forma.binari_laterali) return;
    const Proiezione& R = l.destro;
    const double x = R.x, y = R.y, w = R.w;
    if (l.G4 != 0) {
        const double Hs = valore_massimo(l.H[3], l.H[4]);
        if (l.H[3] > -9) palone1_sostegno_segnali(s, r(x - (l.G3 + 4.9) * w), y - (Hs + 0.3) * w, r(0.2 * w), (Hs + 3.2) * w);
        if (l.H[4] > -9) palone1_sostegno_segnali(s, r(x - l.G4 * w), y - (Hs + 0.3) * w, r(0.2 * w), (Hs + 3.2) * w);
    } else {
        if (l.H[3] > -9) palone1_sostegno_segnali(s, r(x - 4.9 * w), y - 0.3 * w, r(0.2 * w), (l.H[3] + 3.3) * w);
        if (l.H[4] > -9) palone1_sostegno_segnali(s, r(x), y - 0.3 * w, r(0.2 * w), (l.H[4] + 3.3) * w);
    }
    if (l.p.sette.portali_esterni && l.H[5] > -9)
        palone1_sostegno_segnali(s, r(x + 5.5 * w), y - 0.3 * w, r(0.2 * w), (l.H[5] + 3.3) * w);
}
void sostegni_sinistri(StatoAnteprima& s, const Lavoro& l) {
    const Proiezione& L = l.sinistro;
    const double x = L.x, y = L.y, w = L.w;
    if (l.forma.binari_laterali) {
        if (l.G1 != 0) {
            const double Hs = valore_massimo(l.H[1], l.H[2]);
            if (l.H[1] > -9) palone1_sostegno_segnali(s, r(x - (l.G1 + 2.6) * w), y - (Hs + 0.3) * w, r(0.2 * w), (Hs + 3.2) * w);
            if (l.H[2] > -9) palone1_sostegno_segnali(s, r(x + (l.G2 + 2.4) * w), y - (Hs + 0.3) * w, r(0.2 * w), (Hs + 3.2) * w);
        } else {
            if (l.H[1] > -9) palone1_sostegno_segnali(s, r(x - 2.6 * w), y - 0.3 * w, r(0.2 * w), (l.H[1] + 3.3) * w);
            if (l.H[2] > -9) palone1_sostegno_segnali(s, r(x + 2.4 * w), y - 0.3 * w, r(0.2 * w), (l.H[2] + 3.3) * w);
        }
        return;
    }
    // The two-track station's supports stand whether or not its tracks carry signals.
    if (l.forma.senza_segnali || s.tipo_palo == 2) return;
    palone1_sostegno_segnali(s, r(x + (l.G2 + 2.4) * w), y - 0.3 * w, r(0.2 * w), (l.H[2] + 3.3) * w);
    if (l.st.con_scambi == 1 || l.st.gruppo_scambi != 0)
        palone1_sostegno_segnali(s, r(x + 10.4 * w), y - 0.3 * w, r(0.2 * w), (l.H[3] + 3.2) * w);
}

void portali_esterni_vicini(StatoAnteprima& s, const Lavoro& l);

void paloni_vicini(StatoAnteprima& s, Lavoro& l) {
    const DisegnatoriLinea& g = disegnatori_linea(s);
    const double P = s.posizione_treno;
    const bool in_piedi = mast_in_piedi(l);
    const bool filo_spostato = l.f_mm != 0;
    const std::int32_t d = l.dM;

    // Right mast. Near the end of a first-track route the last mast slides toward the
    // track the train leaves on.
    l.spostamento_palo_fine = 0;
    if (l.df == 0 && l.S - P < 50 && l.st.percorso_in_stazione != 0) l.spostamento_palo_fine = r((l.S - P - 50) / 3);
    const std::int32_t e = l.spostamento_palo_fine;
    proietta_destro(s, l, e);
    const bool sette = l.p.pali == FormaPali::sette_binari;
    // The wide stations' parts over the outer tracks at the second and last-but-one mast.
    const bool esterni_50 = sette && l.p.sette.portali_esterni && filo_spostato && (l.di == 50 || l.df == 50);
    const bool testata = l.W1 != 0;
    if (s.linea_aerea.in_zona_stazione_larga == 1 || s.binari_per_fusione == 2) {
        if (l.df == 50 && !l.galleria) sostegni_destri(s, l);
        punti_destri(s, l, e / 400.0);
        if (sette) fili_esterni(s, l, l.testa && l.df == 150 ? 2.2 : 2.4);
        const Proiezione R = l.destro;
        const double x = R.x, y = R.y, w = R.w, h = R.h;
        const double p = l.poligonazione;
        const double sp = l.sporgenza_palo_dx;
        if (in_piedi) {
            if (d > 8) {
                chiama_disegnatore(g.palone1_isolatore_alto, s, r(x + (p + 1.45) * w), r(y + 1.4 * h), w);
                if (filo_spostato) chiama_disegnatore(g.palone1_isolatore_alto, s, r(x + (p - 2.65) * w), r(y + 1.4 * h), w);
                if (esterni_50) chiama_disegnatore(g.palone1_isolatore_alto, s, r(x + 3.5 * w), r(y + 1.4 * h), w);
                if (testata) chiama_disegnatore(g.palone1_isolatore_alto, s, r(x - 1.04 * w), r(y + 1.4 * h), w);
                chiama_disegnatore(g.palone1_linea_inclinata, s, x + (sp + 3.1) * w, y + 1.4 * h, 3.2 * w, -0.85 * h);
            }
            if (d > 7) {
                const double q = l.sfalsamento[dx_primo];
                if (l.selettore[dx_primo] < 0)
                    chiama_disegnatore(g.palone1_poligolazione, s, x + (q + 1.71) * w, y + 1.5 * h, w, 1.0);
                else
                    chiama_disegnatore(g.palone1_poligolazione, s, x + (q + 1.32) * w, y + 1.5 * h, w, -1.0);
            }
            if (d > 7 && filo_spostato) {
                const double q = l.sfalsamento[dx_secondo];
                if (l.selettore[dx_secondo] < 0)
                    chiama_disegnatore(g.palone1_poligolazione, s, x + (q - 2.38) * w, y + 1.5 * h, w, 1.0);
                else
                    chiama_disegnatore(g.palone1_poligolazione, s, x + (q - 2.7) * w, y + 1.5 * h, w, -1.0);
            }
            if (d > 7 && esterni_50) chiama_disegnatore(g.palone1_poligolazione, s, x + 3.55 * w, y + 1.5 * h, w, -1.0);
            if (d > 7 && testata) chiama_disegnatore(g.palone1_poligolazione, s, x - 0.8 * w, y + 1.5 * h, w, 1.0);
            if (d > 8) {
                // The beam of the signal slice reaches 1.4 m further over the tracks (and the
                // wide stations' further out); an end mast's beam spans its head too.
                const double in_piu = (l.df == 50 ? 1.4 : 0.0) + l.W2;
                const double oltre = l.df == 50 && sette ? 7.6 : 6.2;
                palone1_barra_orizzontale(s, x - (l.sporgenza_dx + in_piu) * w, y + 1.4 * h,
                                          (l.sporgenza_dx + in_piu + oltre + sp) * w, 0.17 * h);
            }
            sezioni_palo(s, x + (sp + 6.0) * w, w);
            if (d > 10) disegna_sezioni_palo(s, y, h);
            s.linea_aerea.palo_destro_x = r(s.linea_aerea.palo_x_base - s.cavalcavia_in_disegno * h * 0.3);
            if (sette && l.p.sette.portali_esterni) portali_esterni_vicini(s, l);
        } else {
            sezioni_palo(s, x + 5.5 * w, w);
            s.linea_aerea.palo_destro_x = s.linea_aerea.palo_x_base;
        }
        s.linea_aerea.palo_destro_y = r(y + 3 * h);
        s.linea_aerea.palo_destro_larghezza = s.linea_aerea.palo_larghezza_base;
        s.linea_aerea.palo_destro_altezza = 2.7 * h;
        if (!in_piedi) chiama_disegnatore(g.binari_paloni, s, l.S);
    }

    // Left mast.
    proietta_sinistro(s, l, 8.0 + l.alzata_sx);
    if (l.df == 50 && !l.galleria) sostegni_sinistri(s, l);
    punti_sinistri(s, l);
    punti_testa(s, l, true);
    const Proiezione L = l.sinistro;
    const double x = L.x, y = L.y, w = L.w, h = L.h;
    const double p = l.poligonazione;
    if (in_piedi) {
        const std::int32_t fino = sette ? 75 : 70;
        if (d > 8 && d < fino) {
            chiama_disegnatore(g.palone1_isolatore_alto, s, r(x + (p + 4.4) * w), r(y + 1.4 * h), w);
            if (filo_spostato) chiama_disegnatore(g.palone1_isolatore_alto, s, r(x + (p + 0.1) * w), r(y + 1.4 * h), w);
            if (testata) chiama_disegnatore(g.palone1_isolatore_alto, s, r(x + 6.5 * w), r(y + 1.4 * h), w);
        }
        if (d > 8) chiama_disegnatore(g.palone1_linea_inclinata, s, x + (0.27 - l.sporgenza_sx) * w, y + 0.6 * h, 3.2 * w, 0.85 * h);
        if (d > 7) {
            const double q = l.sfalsamento[sx_primo];
            if (l.selettore[sx_primo] > 0)
                chiama_disegnatore(g.palone1_poligolazione, s, x + (q + 4.35) * w, y + 1.5 * h, w, -1.0);
            else
                chiama_disegnatore(g.palone1_poligolazione, s, x + (q + 4.7) * w, y + 1.5 * h, w, 1.0);
        }
        if (d > 7 && filo_spostato) {
            const double q = l.sfalsamento[sx_secondo];
            if (l.selettore[sx_secondo] > 0)
                chiama_disegnatore(g.palone1_poligolazione, s, x + (q + 0.12) * w, y + 1.5 * h, w, -1.0);
            else
                chiama_disegnatore(g.palone1_poligolazione, s, x + (q + 0.4) * w, y + 1.5 * h, w, 1.0);
        }
        if (d > 7 && testata)
            chiama_disegnatore(g.palone1_poligolazione, s, x + (l.sfalsamento[sx_secondo] + 6.7) * w, y + 1.5 * h, w, -1.0);
        if (d > 8)
            palone1_barra_orizzontale(s, x + (0.3 - l.sporgenza_sx) * w, y + 1.4 * h, (l.sporgenza_sx + 5.7 + l.W2) * w, 0.17 * h);
        sezioni_palo(s, x - l.sporgenza_sx * w, w);
        // At the first slice of a four-track station of layout 24 the outer wires end on
        // this mast: its sections come after them.
        if (!(l.di == 0 && l.forma.binari_laterali && !sette)) {
            disegna_sezioni_palo(s, y, h);
            s.linea_aerea.palo_sinistro_x = r(s.linea_aerea.palo_x_base + (l.galleria ? 0 : s.cavalcavia_in_disegno * w * 0.6));
            s.linea_aerea.palo_sinistro_y = r(y + 3 * h);
            s.linea_aerea.palo_sinistro_larghezza = s.linea_aerea.palo_larghezza_base;
            s.linea_aerea.palo_sinistro_altezza = 2.7 * h;
        }
        if (s.tipo_palo == 2) chiama_disegnatore(g.palone2, s);
    } else {
        sezioni_palo(s, x, w);
        s.linea_aerea.palo_sinistro_x = s.linea_aerea.palo_x_base;
        s.linea_aerea.palo_sinistro_y = r(y + 3 * h);
        s.linea_aerea.palo_sinistro_larghezza = s.linea_aerea.palo_larghezza_base;
        s.linea_aerea.palo_sinistro_altezza = 2.7 * h;
    }
    // The span toward the farther slice is wired only where both slices have masts.
    if (s.tipo_palo != 0) s.tipo_palo = tipo_paloni(s, l.S + 50);
}

// The wide stations' intermediate portal (both station distances above 50 m) and outer
// portal (both above 100 m) right of the main one, each part from its own distance.
void portali_esterni_vicini(StatoAnteprima& s, const Lavoro& l) {
    const DisegnatoriLinea& g = disegnatori_linea(s);
    const Proiezione& R = l.destro;
    const double x = R.x, y = R.y, w = R.w, h = R.h, p = l.poligonazione, a = l.arretramento;
    const std::int32_t d = l.dM;
    if (l.di > 50 && l.df > 50) {
        if (d > 31) {
            chiama_disegnatore(g.palone1_isolatore_alto, s, r(x + (p + 17.9 - a) * w), r(y + 1.4 * h), w);
            chiama_disegnatore(g.palone1_isolatore_alto, s, r(x + (p + 14.3 - a) * w), r(y + 1.4 * h), w);
            chiama_disegnatore(g.palone1_linea_inclinata, s, x + 8.7 * w, y + 0.6 * h, 3.3 * w, 0.85 * h);
            palone1_barra_orizzontale(s, x + 8.6 * w, y + 1.4 * h, (10.9 - a) * w, 0.17 * h);
        }
        if (d > 39) {
            chiama_disegnatore(g.palone1_poligolazione, s, x + (p + 17.98 - a) * w, y + 1.4 * h, w, -1.0);
            chiama_disegnatore(g.palone1_poligolazione, s, x + (p + 14.48 - a) * w, y + 1.4 * h, w, -1.0);
        }
    }
    if (l.di > 100 && l.df > 100) {
        if (d < 70) chiama_disegnatore(g.palone1_isolatore_alto, s, r(x + 26.1 * w), r(y + 1.28 * h), w);
        chiama_disegnatore(g.palone1_linea_inclinata, s, x + 28.1 * w, y + 1.5 * h, 3.2 * w, -0.85 * h);
        if (d > 56 && d < 70) chiama_disegnatore(g.palone1_poligolazione, s, x + (p + 25.3) * w, y + 1.87 * h, w, 1.0);
        if (d > 56) palone1_barra_orizzontale(s, x + 25 * w, y + 1.4 * h, 6.2 * w, 0.17 * h);
        // Its sections are drawn from here; the main mast's stay the foot boxes.
        const std::array<std::int32_t, 6> palo{s.linea_aerea.palo_x_base, s.linea_aerea.palo_x_medio, s.linea_aerea.palo_x_cima,
                                               s.linea_aerea.palo_larghezza_base, s.linea_aerea.palo_larghezza_media, s.linea_aerea.palo_larghezza_cima};
        sezioni_palo(s, x + 31 * w, w);
        if (d > 66) disegna_sezioni_palo(s, y, h);
        s.linea_aerea.palo_x_base = palo[0];
        s.linea_aerea.palo_x_medio = palo[1];
        s.linea_aerea.palo_x_cima = palo[2];
        s.linea_aerea.palo_larghezza_base = palo[3];
        s.linea_aerea.palo_larghezza_media = palo[4];
        s.linea_aerea.palo_larghezza_cima = palo[5];
    }
}

// The wires of a span outside the station with a farther mast: the crossover wires at
// this station's ends and at the previous one's exit, or the line's two wires.
void fili_fuori_stazione(StatoAnteprima& s, const Lavoro& l) {
    auto& q = s.linea_aerea.punti_filo;
    const int k = s.tipo_palo;
    const bool comunicazioni = l.st.con_scambi == 1;
    const bool due_binari = s.binari_al_metro == 2;
    // On single track the wide stations keep the crossover wire where layout 24 keeps the
    // line's.
    const bool sette = l.p.pali == FormaPali::sette_binari;
    if (comunicazioni && (l.df == -150 || l.di == -200)) {
        // The crossover wire from this slice's left wire to the farther right one.
        q[4] = q[1];
        q[5] = q[2];
        if (k > 0) {
            if (due_binari) {
                fili(s, 0, 3);
            } else if (l.df <= 0) {
                filo(s, sette ? 2 : 0);
            } else {
                filo(s, 0);
                filo(s, 2);
            }
        }
    } else if (comunicazioni && (l.df == -50 || l.di == -100)) {
        q[4] = q[0];
        q[5] = q[3];
        if (k > 0) {
            if (due_binari || (sette && l.df > 0)) {
                fili(s, 0, 3);
            } else if (l.df <= 0) {
                filo(s, 0);
                filo(s, 2);
            } else {
                fili(s, 0, 2);
            }
        }
    } else {
        if (l.precedente && due_binari && l.precedente->con_scambi == 1) {
            const std::int32_t d = l.precedente->fine_stazione - l.S;
            if (d == -150) {
                q[4] = q[1];
                q[5] = q[2];
                if (k > 0) fili(s, 0, 3);
            } else if (d == -50) {
                q[4] = q[0];
                q[5] = q[3];
                if (k > 0) fili(s, 0, 3);
            }
        }
        disegna_linea_aerea_tratto_neutro(s, l.S, 2);
        // The head wires of the wider end masts, from the second station of the route on.
        if (l.p.sette.testate && l.precedente && (l.df == 0 || l.di == -50) && k > 0) fili(s, 8, 2);
    }
}

// The wires of the span from S + 50 to S, and the carry of this slice's ends.
void linea_aerea_fetta(StatoAnteprima& s, Lavoro& l) {
    const bool sette = l.p.pali == FormaPali::sette_binari;
    const bool testate = l.p.sette.testate;
    if (sette && l.p.sette.portali_esterni && (l.df == 50 || l.df == 0)) paesaggio::fili567(s, l.consegna);
    colore_filo(s);
    if (l.dM >= 500) return;
    auto& q = s.linea_aerea.punti_filo;
    const bool precedente = q[0].x != nessun_palo;
    const bool quattro = l.forma.binari_laterali;
    const int k = s.tipo_palo;
    if (quattro && l.di > 0 && l.df > 0) {
        if (precedente) disegna_linea_aerea_tratto_neutro(s, l.S, 4);
        q[0] = q[1];
        q[2] = q[3];
        q[4] = q[5];
        q[6] = q[7];
        return;
    }
    if (quattro && l.di == 0) {
        // The outer wires end on the main wires at the station's first mast.
        q[5] = q[1];
        q[7] = q[3];
        // An end mast of the wider heads hands its wires to the head's.
        if (testate) {
            q[1] = q[17];
            q[3] = q[19];
        }
        if (precedente && k > 0) fili(s, 0, 4);
        q[0] = testate ? q[5] : q[1];
        q[2] = testate ? PuntoGdi{q[7].x, q[19].y} : q[3];
        if (l.dM < 170 && !sette) {
            disegna_sezioni_palo(s, l.sinistro.y, l.sinistro.h);
            s.linea_aerea.palo_sinistro_x = s.linea_aerea.palo_x_base;
            s.linea_aerea.palo_sinistro_y = r(l.sinistro.y + 3 * l.sinistro.h);
            s.linea_aerea.palo_sinistro_larghezza = s.linea_aerea.palo_larghezza_base;
            s.linea_aerea.palo_sinistro_altezza = 2.7 * l.sinistro.h;
        }
        return;
    }
    if (precedente) fili_fuori_stazione(s, l);
    q[0] = q[1];
    q[2] = q[3];
    if (l.df == 0) {
        q[4] = q[0];
        q[6] = q[2];
        if (testate) {
            q[0] = q[17];
            q[2] = q[19];
        }
    }
}

// One departure signal from its start point downward: arrow, lamps, rappel board and
// the signal's further features.
// Inside a tunnel the lamps and the board fade toward black.
void testa_segnale(StatoAnteprima& s, const Lavoro& l, int t, double x, double y, double w, bool quadrato, bool freccia) {
    const SegnalePartenza& c = s.segnali.segnali_partenza[static_cast<std::size_t>(t)];
    // A red signal keeps its arrow dark and its rappel board blank.
    const bool chiuso = c.lampada_1 == 2 && c.lampada_2 <= 2;
    if (freccia) scenografia::disegna_freccia(s, x, y - 1.1 * w, w, !chiuso);
    for (int lampada : {c.lampada_1, c.lampada_2, c.lampada_3}) {
        if (lampada <= 0) continue;
        scenografia::disegna_disco(s, x, y, w, lampada, l.galleria && l.p.dischi_galleria, quadrato);
        y += 1.02 * w;
    }
    if (l.st.binari[static_cast<std::size_t>(t - 1)].rappel != 0) {
        y -= 0.1 * w;
        scenografia::disegna_rappel(s, x, y, w, chiuso ? 0 : c.rappel, l.galleria && l.p.dischi_galleria);
        y += 0.89 * w;
    }
    y -= 0.45 * w;
    // The further features (boards, indicators, brake-test lights) hang from here; the
    // projection point is the gantry's again afterwards.
    const double px = s.punto_schermo_x, py = s.punto_schermo_y, pw = s.larghezza_proiettata;
    s.punto_schermo_x = x;
    s.punto_schermo_y = y;
    s.larghezza_proiettata = w;
    binario::disegna_segnale_partenza_altre_caratteristiche(s, s.binari.prendi(), arrotonda(l.st.posizione_stazione / 50.0 + t),
                                                            c.lampada_1, c.lampada_2);
    s.punto_schermo_x = px;
    s.punto_schermo_y = py;
    s.larghezza_proiettata = pw;
}

// A gantry where the signal slice has no masts: two posts and a beam.
void portale_segnali(StatoAnteprima& s, const Lavoro& l, double trave, double secondo) {
    const Proiezione& L = l.sinistro;
    const std::int32_t tipo = s.tipo_palo;
    s.tipo_palo = 1;
    sezioni_palo(s, L.x - l.sporgenza_sx * L.w, L.w);
    disegna_sezioni_palo(s, L.y, L.h);
    palone1_barra_orizzontale(s, L.x + (0.3 - l.sporgenza_sx) * L.w, L.y + 1.4 * L.h, trave * L.w, 0.21 * L.h);
    sezioni_palo(s, L.x + secondo * L.w, L.w);
    disegna_sezioni_palo(s, L.y, L.h);
    s.tipo_palo = tipo;
}

void segnali_partenza(StatoAnteprima& s, Lavoro& l) {
    const Proiezione L = l.sinistro;
    if (l.galleria) {
        // One form for every shape: tracks 2 and 3 only, 4 m (and two pixels) lower, at
        // fixed places right of the left mast, on no gantry.
        if (l.forma.senza_segnali) return;
        const double px = l.p.segnale_galleria_pixel;
        const double y = L.y + (l.altezza_12 + 0.4 + l.p.segnale_galleria_y) * L.w + px;
        testa_segnale(s, l, 2, L.x + l.p.segnale_galleria_x * L.w + px, y, L.w, false, false);
        if (l.st.con_scambi != 0 || l.st.gruppo_scambi != 0)
            testa_segnale(s, l, 3, L.x + 11.5 * L.w, y, L.w, l.quadrato_3, l.freccia_3);
    } else if (l.forma.binari_laterali) {
        if (s.tipo_palo == 0) portale_segnali(s, l, l.p.trave_portale_4, l.p.secondo_palo_4);
        const double y12 = L.y + (l.altezza_12 + 0.4) * L.w;
        testa_segnale(s, l, 1, L.x - (l.G1 + 2.5) * L.w, y12, L.w, l.quadrato_1, l.freccia_1);
        testa_segnale(s, l, 2, L.x + (l.G2 + 2.5) * L.w, y12, L.w, false, false);
        const Proiezione& R = l.destro;
        const double y34 = R.y + (l.altezza_34 + 0.4) * R.w;
        testa_segnale(s, l, 3, R.x - (l.G3 + 4.8) * R.w, y34, R.w, l.quadrato_3, l.freccia_3);
        testa_segnale(s, l, 4, R.x + (0.1 - l.G4) * R.w, y34, R.w, false, false);
        if (l.p.sette.portali_esterni) testa_segnale(s, l, 5, R.x + 5.6 * R.w, R.y + 0.4 * R.w, R.w, false, false);
    } else {
        if (l.forma.senza_segnali) return;
        if (s.tipo_palo == 0) portale_segnali(s, l, l.p.trave_portale_2, l.p.secondo_palo_2);
        // A second-type mast carries the signals further out.
        const double E = s.tipo_palo == 2 ? 2.8 : 0.0;
        const double y = L.y + (l.altezza_12 + 0.4) * L.w;
        testa_segnale(s, l, 2, L.x + (l.G2 + 2.5 - 0.87 * E) * L.w, y, L.w, false, false);
        if (l.st.con_scambi == 1 || l.st.gruppo_scambi != 0)
            testa_segnale(s, l, 3, L.x + (l.G1 + 10.5 + E) * L.w, y, L.w, l.quadrato_3, l.freccia_3);
    }
    ripristina(s, L);
    const int b = l.st.percorso_in_stazione == 1 && l.st.fine_marciapiede == 0 ? 0 : 1;
    binario::disegna_boe_segnale(s, l.S, {1, 1, b, 1});
}

void marmotte(StatoAnteprima& s, const Lavoro& l) {
    if (l.forma.senza_segnali && !l.forma.binari_laterali) return;
    const Proiezione salvata = proiezione(s);
    const std::int32_t m = l.S - 40;
    proietta_punto_binario(s, m, s.scostamento_osservatore, 0, 1);
    const double W = s.larghezza_proiettata;
    const PostiMarmotte& posti = !l.forma.binari_laterali           ? (l.galleria ? l.p.marmotte_2_galleria : l.p.marmotte_2)
                                 : l.st.percorso_in_stazione == 0 ? l.p.marmotte_corretto
                                                                   : l.p.marmotte_primo;
    for (const PostoMarmotta& q : posti) {
        if (q.binario == 0) break;
        const int aspetto = s.segnali.marmotte_partenza[static_cast<std::size_t>(q.binario)];
        if (aspetto <= 0) continue;
        proietta_punto_binario(s, m, q.laterale + q.pixel / W, 0, 1);
        binario::disegna_marmotta(s, s.punto_schermo_x + q.spostamento * W, s.punto_schermo_y, W, aspetto);
    }
    ripristina(s, salvata);
}

// The name boards: 100 m inside the start and 50 m before the end (except in layout 24,
// 100 m before it when the signal stands beyond the platform).
void cartelli_nome(StatoAnteprima& s, const Lavoro& l) {
    // The wide stations stand their boards on tunnel cells too.
    if (l.p.pali == FormaPali::sette_binari) {
        // A long station has three boards toward its end; the others one 50 m before it
        // (150 m before a terminus' end) and one 100 m inside its start.
        const int c = l.st.tipo_stazione % 40;
        const bool lunga = c == 7 || c == 8;
        const bool qui = lunga ? l.df == 0 || l.df == 150 || l.df == 250 : l.df == (l.testa ? 150 : 50) || l.di == 100;
        if (qui) paesaggio::disegna_cartello_nome_stazione(s);
        return;
    }
    if (!l.aperta) return;
    const bool oltre = l.p.pali != FormaPali::quattro_fili && l.st.fine_marciapiede != 0;
    if (l.di != 100 && l.df != (oltre ? 100 : 50)) return;
    if (l.forma.lato_destro)
        paesaggio::disegna_cartello_nome_stazione_dx(s);
    else
        paesaggio::disegna_cartello_nome_stazione(s);
}

void testa_di_stazione(StatoAnteprima& s, const Lavoro& l) {
    if (!l.testa) return;
    const Proiezione& L = l.sinistro;
    if (l.df == 100) {
        s.rettangolo_figura = {r(L.x - 15.8 * L.w), r(L.y + 2.8 * L.h), r(L.x + l.p.destra_testa * L.w), r(L.y + 7 * L.h)};
    } else if (l.df == 150) {
        ripristina(s, L);
        if (l.p.pali != FormaPali::sette_binari) {
            paesaggio::testa_stazione_2binari(s);
            return;
        }
        // The seven-track head cuts its third track's stops at the first platform's outer edge.
        paesaggio::testa_stazione(s, s.stazioni.prendi().marciapiedi[0].piano.bordo_esterno());
    }
}

// The span over the observer, its wires cut about 5.5 m ahead of the eye: what comes
// before its wires; false when the wires are left out in this frame.
bool prima_della_campata(StatoAnteprima& s, Lavoro& l, std::int32_t S, double& v) {
    const double P = s.posizione_treno;
    const std::int32_t M = s.metro_corrente;
    s.metro_in_esame = S;
    // The wide stations ask first beyond the farthest slice, the others at the mast ahead.
    s.tipo_palo = tipo_paloni(s, (l.p.pali == FormaPali::sette_binari ? l.inizio_ciclo : S) + 50);
    if (s.tipo_palo > 0) s.tipo_palo = tipo_paloni(s, S);
    chiama_disegnatore(disegnatori_linea(s).cavalcavia_ridisegna_rotaie_sopra, s);
    if (!scena::in_galleria(s, cella_arrotondata((P - 5) / 50)) &&
        (s.distanza_uscita_galleria == 0 || scena::in_galleria(s, cella_arrotondata((P + 45) / 50))))
        disegna_pioggia(s);
    l.di = S - l.st.inizio_stazione;
    l.df = l.st.fine_stazione - S;
    s.metri_da_inizio_stazione = l.di;
    s.metri_a_fine_stazione = l.df;
    if (M % 50 == 44) return false;
    s.fattore_fusione = binari12_calcola(s, S);
    zona_paloni(s, l);
    if (M > 45) test_curva(s, l.curva, S);
    v = poligonazione_palo(s, S, l.curva);
    s.linea_aerea.poligonazione_osservatore = v;
    return true;
}

void campata_osservatore(StatoAnteprima& s, Lavoro& l, std::int32_t S, std::int32_t c, double v) {
    const double P = s.posizione_treno;
    const double g = l.poligonazione;
    const double d = P - S;
    double u1 = 0, u2 = 0, q1 = 0, q2 = 0, q3 = 0, q4 = 0, q5 = 0, q6 = 0;
    std::int32_t correzione = 0;
    using paesaggio::TabellaScostamenti;
    if (l.f_mm == 0) {
        q1 = g + 4.0 - 0.43;
        q2 = c * 0.0017 + v * 0.89 + 3.5;
    } else if (l.f_mm == l.palo_sinistro_mm) {
        correzione = d <= 38 ? 300 : -1;
        u1 = 2.49;
        q1 = 4.3;
        paesaggio::scostamenti_sezione(TabellaScostamenti::fnvdstb2, c, u2, q2, q3, q4);
        if (c == 0) {
            q2 += 0.7 * v;
            q3 += 0.8 * v;
            q4 += 0.9 * v;
        }
    } else if (l.f_mm == l.primo_binario_mm) {
        correzione = d <= 32 ? 900 : -1;
        u1 = g * 0.21 + 3.012;
        q1 = g + 4.0;
        paesaggio::scostamenti_sezione(TabellaScostamenti::fnvdstb1, c, u2, q2, q3, q4);
        if (c == 0) {
            u2 += 0.21 * v;
            q2 += 0.89 * v;
            q3 += v;
            q4 += 0.89 * v;
        }
    }
    if (l.forma.binari_laterali) {
        using paesaggio::ScostamentoSingolo;
        const bool corretto = l.st.percorso_in_stazione == 0;
        if (l.di == 0) {
            u1 = corretto ? 1.9 : 2.5;
            q1 = corretto ? g + 4.0 + 0.07 : g + 4.0 - 0.43;
            paesaggio::scostamenti_sezione(corretto ? TabellaScostamenti::fnvdingressob2 : TabellaScostamenti::fnvdingressob1,
                                           c, u2, q2, q3, q4);
            if (c == 0 && v > 0) {
                q2 += 0.35;
                q3 += 0.38;
                q4 += 0.36;
            }
            if (corretto) {
                q5 = 0.2;
                correzione = d > 38.5 ? -1 : d > 25 ? r((d - 25) * 10) : 0;
            } else {
                q5 = -0.48;
                correzione = d >= 32 ? -1 : d <= 10 ? 0 : r((d - 10) * 40);
            }
        } else if (l.di == 50) {
            u1 = corretto ? 2.57 : 3.1;
            paesaggio::scostamenti_sezione(corretto ? TabellaScostamenti::fnvdingresso2b2 : TabellaScostamenti::fnvdingresso2b1,
                                           c, u2, q2, q3, q4);
            if (corretto && c == 0 && v > 0) {
                q2 += 0.2;
                q3 += 0.3;
                q4 += 0.1;
            }
            if (!corretto && c == 0 && v < 0) {
                u2 -= 0.1;
                q2 += 0.09;
                q3 -= 0.38;
            }
        } else if (l.df == 100) {
            u1 = corretto ? 2.0 : 2.9;
        } else if (l.df == 50) {
            u1 = 0;
            q5 = corretto ? 3.7 : 3.75;
            q6 = corretto ? 2.8 : 3.0;
            if (corretto) {
                u2 = 2.42 + (c > 0 ? c / 400.0 : 0.0);
                q1 = 3.85 + (c < 0 ? c / 25.0 : 0.0);
                q2 = paesaggio::scostamento_singolo(ScostamentoSingolo::fn301, c) + 0.7 * v + 4.0;
                q3 = 0.8 * v - 6.04 + c / 140.0 + 0.07;
                q4 = paesaggio::scostamento_singolo(ScostamentoSingolo::fn401, c) + 0.9 * v + 4.0;
                correzione = d <= 9 ? 200 : r(200 - (d - 9) * 5.714);
            } else {
                u2 = c > 0 ? 3.18 : 3.08;
                q3 = v - 6.75 - std::abs(c) / 700.0;
                q1 = g + 4.0 - 0.1;
                q2 = paesaggio::scostamento_singolo(ScostamentoSingolo::fn302, c) + 0.89 * v + 4.0;
                q4 = paesaggio::scostamento_singolo(ScostamentoSingolo::fn402, c) + 0.89 * v + 7.6;
                correzione = d >= 32 ? -22 : r((32 - d) * 16.667);
            }
        } else if (l.df == 0) {
            q2 = corretto ? 0.89 * v + 3.53 + c / 400.0 : 0.89 * v + 3.67;
            q1 = g + 4.0 - 0.43;
        }
    }
    auto& q = s.linea_aerea.punti_filo;
    const double F1 = static_cast<double>(arrotonda(P * 100 + 550 + correzione) % 5000) / 5000;
    if (correzione == -1) {
        q[3] = q[2];
        q[7] = q[6];
    } else {
        q[3] = punto_filo_osservatore(s, punto_a_lato(s, S + 50, q1), punto_a_lato(s, S, q2), F1, 5.625);
        q[7] = punto_filo_osservatore(s, punto_a_lato(s, S + 50, q1 + 3.5 - q6), punto_a_lato(s, S, q4), F1, 5.625);
    }
    const double F2 = static_cast<double>(arrotonda(P * 100 + 550) % 5000) / 5000;
    q[1] = punto_filo_osservatore(s, punto_a_lato(s, S + 50, g - u1), punto_a_lato(s, S, v - u2), F2, 5.7);
    q[5] = punto_filo_osservatore(s, punto_a_lato(s, S + 50, g - u1 - 3.8 + q5), punto_a_lato(s, S, q3), F2, 5.7);

    std::int32_t n = 2;
    if (l.forma.binari_laterali && l.di >= 0 && l.df > 0)
        n = 4;
    else
        incroci_campata(s, l, S, c, F2, n);
    disegna_linea_aerea_tratto_neutro(s, S, n);
}

void incroci_campata(StatoAnteprima& s, const Lavoro& l, std::int32_t S, std::int32_t c, double f, std::int32_t& n) {
    auto& q = s.linea_aerea.punti_filo;
    auto incroci = [&](const scenario::StazioneScenario& st, bool propria) {
        if (st.con_scambi != 1) return;
        // The wide stations bend only the previous station's exit wire by the curve.
        const double curva = propria && l.p.pali == FormaPali::sette_binari ? 0.0 : c / 5.0;
        const std::int32_t a = st.fine_stazione - S;
        const std::int32_t b = propria ? S - st.inizio_stazione : 0;
        if (a == -150 || (propria && b == -200)) {
            q[4] = {r(q[1].x + (q[3].x - q[1].x - 10) * f), q[1].y};
            q[5] = q[2];
            n = 3;
        }
        if (a == -50 || (propria && b == -100)) {
            q[4] = q[0];
            q[5] = {r(q[3].x - 6 + curva + (q[1].x - q[3].x + 10) * f), q[3].y};
            n = 3;
        }
    };
    incroci(l.st, true);
    if (l.precedente) incroci(*l.precedente, false);
}

// A corner of the tunnel building: plan point q at z metres up.
PuntoGdi angolo(const StatoAnteprima& s, PuntoPiano q, double z) { return punto_filo_osservatore(s, q, q, 0.0, z); }

void poligono(StatoAnteprima& s, const PuntoGdi* punti, int n) { s.esito_api = s.superficie->polygon(punti, n); }

// The tunnel form's finish: the platform next to the track repainted in tunnel colours,
// two name boards hung in the tunnel and the passenger building as a low block on the
// left wall.
void finitura_galleria(StatoAnteprima& s, const Lavoro& l) {
    Marciapiede& mp = s.stazioni.prendi().marciapiedi[0];
    const std::int32_t n = mp.piano.numero, m = mp.bordo.numero;
    const std::int32_t M = s.metro_corrente;
    const std::int32_t pos = l.st.posizione_stazione;
    if (n <= 0 || M <= pos - 450) return;
    const double d = pos - M - 150;
    auto colore = [&](const ColoreScena& c) { return colore_con_distanza(s, c.galleria.colore_attuale, d, 1, 1.0); };
    auto colori = [&](const ColoreScena& penna, const ColoreScena& riempimento) {
        s.superficie->imposta_penna(colore(penna));
        s.superficie->imposta_riempimento(colore(riempimento));
    };
    const auto& A = mp.piano.punti;
    auto& B = mp.bordo.punti;
    auto a = [](std::int32_t i) { return static_cast<std::size_t>(i); };
    // Only the 70 % of the platform next to the track, from its first row to its last.
    PuntoGdi* K = s.punti_poligono.data();
    K[0] = {r(A[100].x + 0.7 * (A[99].x - A[100].x)), A[99].y};
    K[1] = A[100];
    K[2] = A[a(99 + n)];
    K[3] = {r(A[a(99 + n)].x + 0.7 * (A[a(100 - n)].x - A[a(99 + n)].x)), A[a(100 - n)].y};
    if (m > 0) {
        B[a(99 + m)].x = K[3].x;
        B[a(100 - m)].x = K[3].x;
    }
    const auto& c = s.colori;
    colori(c.colore_stazione_marciapiede_bordo, c.colore_stazione_marciapiede_bordo);
    if (m > 0) poligono(s, &B[a(100 - m)], 2 * m);
    colori(c.colore_stazione_marciapiede, c.colore_stazione_marciapiede);
    poligono(s, K, 4);
    paesaggio::disegna_cartello_nome_stazione_galleria(s, pos + 25);
    if (l.st.fabbricati_viaggiatori != 0) {
        colori(c.colore_stazione_fabbricato_viaggiatori_bordo, c.colore_stazione_fabbricato_viaggiatori_struttura);
        std::int32_t vicino = pos - 4;
        const std::int32_t lontano = pos + 4;
        if (lontano - M > l.p.limite_galleria) {
            // The near end is cut 18 m ahead of the eye.
            if (vicino - M < 18) vicino = M + 18;
            const PuntoPiano fa = punto_a_lato(s, vicino, -l.p.faccia_galleria), fb = punto_a_lato(s, lontano, -l.p.faccia_galleria);
            PuntoGdi* F = s.punti_poligono.data() + 12;
            F[0] = angolo(s, fa, 0);
            F[1] = angolo(s, fa, 4.0);
            F[2] = angolo(s, fb, 4.0);
            F[3] = angolo(s, fb, 0);
            // The face only when seen from the track side, with its door as an outline.
            if (F[0].x < F[3].x) {
                poligono(s, F, 4);
                auto porta = [&](double t) { return PuntoPiano{fa.x + t * (fb.x - fa.x), fa.y + t * (fb.y - fa.y)}; };
                F[0] = angolo(s, porta(0.1), 3.6);
                F[1] = angolo(s, porta(0.1), 1.5);
                F[2] = angolo(s, porta(0.9), 1.5);
                F[3] = angolo(s, porta(0.9), 3.6);
                poligono(s, F, 4);
            }
            if (lontano - M > 27) {
                const PuntoPiano retro = punto_a_lato(s, vicino, -l.p.retro_galleria);
                F[0] = angolo(s, retro, 0);
                F[1] = angolo(s, retro, 4.0);
                F[2] = angolo(s, fa, 4.0);
                F[3] = angolo(s, fa, 0);
                poligono(s, F, 4);
            }
        }
    }
    paesaggio::disegna_cartello_nome_stazione_galleria(s, pos - 40);
}

}  // namespace preview::stazioni::dettaglio

namespace preview::stazioni {

using namespace dettaglio;

void disegna_paloni_stazione(StatoAnteprima& s, const ProfiloPaloni& p) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st || !s.modello || s.modello->punti_tracciato.empty()) return;
    const DisegnatoriLinea& g = disegnatori_linea(s);
    Lavoro l{p, *st};
    l.galleria = p.forma_galleria && scena::in_galleria(s, cella_arrotondata(st->posizione_stazione / 50.0));
    l.forma = p.forma ? p.forma(st->tipo_stazione) : FormaStazione{};
    l.testa = paesaggio::stazione_di_testa(st->tipo_stazione);
    if (s.stazione_corrente > 1) l.precedente = scena::stazione(s, s.stazione_corrente - 1);
    impostazione_fotogramma(s, l);

    const double P = s.posizione_treno;
    const std::int32_t M = s.metro_corrente;
    l.inizio_ciclo = M - M % 50 + s.distanza_disegno + l.correzione_inizio_ciclo;
    std::int32_t S = l.inizio_ciclo;
    for (; S >= M + 6; S -= 50) {
        l.S = S;
        s.metro_in_esame = S;
        s.fattore_fusione = binari12_calcola(s, S);
        s.tipo_palo = tipo_paloni(s, S);
        if (bivio_no_paloneb(s, S) && s.tipo_palo == 2) s.tipo_palo = 1;
        chiama_disegnatore(g.disegna_bivio_paloni, s);
        entra_fetta(s, S);
        s.distanza_marmotta = S - P - 40;
        l.dM = S - M;
        const long long cella = S / 50;
        l.aperta = !scena::in_galleria(s, cella);
        const bool prima_in_galleria = scena::in_galleria(s, cella - 1);
        if (l.aperta && prima_in_galleria) s.stato_galleria_prospettiva = 0;
        s.lato_visibile = 0;
        // The one-track layout keeps the wide margin of the last slice tested too.
        if (p.pali != FormaPali::un_binario) s.fuori_vista_largo = 0;
        if (l.dM > 200) {
            double soglia = 0.6;
            test_visibile(s, S, soglia);
        }
        const bool galleria_visibile = s.fuori_vista_stretto == 0;
        const bool fabbricato_visibile = s.fuori_vista_largo == 0 && st->fabbricati_viaggiatori != 0;
        l.fetta_visibile = false;
        l.di = S - st->inizio_stazione;
        l.df = st->fine_stazione - S;

        if (s.lato_visibile == 0) {
            l.fetta_visibile = true;
            s.metri_da_inizio_stazione = l.di;
            s.metri_a_fine_stazione = l.df;
            zona_paloni(s, l);
            if (p.pali == FormaPali::quattro_fili || p.pali == FormaPali::sette_binari)
                scostamenti_fetta(l);
            else
                scostamenti_fetta_tre(l);
            // What the neutral sections and the boards on the wires read of the set-up.
            s.linea_aerea.scostamento_riferimento = l.f_mm;
            s.linea_aerea.scostamento_binario_destro = l.palo_destro_mm;
            s.scostamento_binario_proprio = l.palo_sinistro_mm;
            sfalsamento_fetta(s, l);
            s.linea_aerea.poligonazione = l.poligonazione;
            s.linea_aerea.poligonazione_secondo_binario = l.poligonazione;
            // The masts, the wires of the span toward the farther slice and the signals,
            // each in the family's own form.
            using Passo = void (*)(StatoAnteprima&, Lavoro&);
            struct Passi {
                Passo lontani, vicini, fili, segnali;
            };
            static constexpr Passi per_forma[] = {
                {paloni_lontani, paloni_vicini, linea_aerea_fetta, segnali_partenza},
                {paloni_lontani_tre, paloni_vicini_tre, linea_aerea_fetta_tre, segnali_partenza_tre},
                {paloni_lontani_uno, paloni_vicini_uno, linea_aerea_fetta_uno, segnali_partenza_uno},
                {paloni_lontani, paloni_vicini, linea_aerea_fetta, segnali_partenza},
            };
            const Passi& f = per_forma[static_cast<std::size_t>(p.pali)];
            s.linea_aerea.correzione_pixel_destra = 0;
            (l.dM > 170 ? f.lontani : f.vicini)(s, l);
            s.linea_aerea.correzione_pixel_destra = l.spostamento_palo_fine;
            f.fili(s, l);
            if (l.df == 50) f.segnali(s, l);
            // The wide stations' dwarf signals go half a metre later.
            if (l.df == 0 && (p.pali == FormaPali::sette_binari ? S - 47.5 > P : P < S - 48)) marmotte(s, l);
            testa_di_stazione(s, l);
            cartelli_nome(s, l);
        }

        // Tunnels, boards on the masts and rain: every slice, in view or not.
        const auto cella_m = static_cast<std::int32_t>(cella);
        if (l.fetta_visibile && l.dM < 171) chiama_disegnatore(g.disegna_tavola, s, cella_m);
        if (!prima_in_galleria) {
            if (!l.aperta) chiama_disegnatore(g.disegna_montagna, s, S);
        } else {
            if (l.aperta && P > S - 70) {
                s.distanza_uscita_galleria = r(S - P);
                disegna_pioggia(s);
            }
            if (galleria_visibile) chiama_disegnatore(g.galleria_prospettiva, s);
        }

        chiama_disegnatore(g.disegna_oggetto, s, cella_m);
        if (S - P < 200) {
            calcola_progressiva_chilometrica(s);
            const std::int32_t resto = s.progressiva_chilometrica % 1000;
            const bool cippo = (s.progressiva_decrescente == 0 && resto == 50) || (s.progressiva_decrescente == 1 && resto == 950);
            const bool fuori_area = l.di < -100 || l.df < -100 ||
                                    (!scena::in_galleria(s, cella_arrotondata(M / 50.0)) && l.forma.cippi_in_stazione);
            if (cippo && fuori_area) {
                if (S - P > 52) chiama_disegnatore(g.disegna_cippo, s, S, 0);
                if (S - P > 56) chiama_disegnatore(g.disegna_cippo, s, S, 1);
            }
        }
        if (l.df > 0 && st->tabelle != 0 && s.lato_visibile == 0) {
            // The wide stations stand their boards by the slice's own track shifts, fixed
            // inside the area; the others by those the track bed's last sample left, which
            // ease along the ramps.
            paesaggio::ScostamentiTabelle o{l.f_mm, l.palo_sinistro_mm};
            if (p.pali != FormaPali::sette_binari) {
                const StatoStazioni& z = s.stazioni.prendi();
                o = {st->percorso_in_stazione != 0 ? z.scostamento_primo_binario : z.scostamento_corretto_tracciato,
                     z.scostamento_corretto_tracciato};
            }
            paesaggio::disegna_tabelle_orientamento_stazione(s, o);
        }
        // The buildings stand only at their places' slices.
        if (!l.galleria) binario::disegna_fabbricato_viaggiatori(s, S, l.forma.lato_destro ? 1 : 0, fabbricato_visibile);
    }
    double v = 0;
    if (prima_della_campata(s, l, S, v)) {
        using Campata = void (*)(StatoAnteprima&, Lavoro&, std::int32_t, std::int32_t, double);
        static constexpr Campata per_forma[] = {campata_osservatore, campata_osservatore_tre, campata_osservatore_uno,
                                                campata_osservatore_sette};
        per_forma[static_cast<std::size_t>(p.pali)](s, l, S, l.curva, v);
    }
    if (l.galleria) finitura_galleria(s, l);
}

}  // namespace preview::stazioni
