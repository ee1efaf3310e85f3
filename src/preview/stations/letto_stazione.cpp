// The track bed of a station: the line tracks, the second track opened around the station, and the crossover tracks that slide between them before and after it.
#include "preview/stations/letto_stazione.h"

#include "preview/engine/geometria/binario_vicino.h"
#include "preview/engine/geometria/proiezione.h"
#include "scenario/modello/modello_percorso.h"
#include "preview/engine/geometria/visibilita.h"
#include "preview/stations/campione_stazione.h"
#include "preview/stations/letto_linea.h"
#include "preview/stations/stato_stazioni.h"
#include "preview/track/binario/primitive_binario.h"
#include "preview/scenery/testa_stazione.h"

#include <algorithm>

#include <cmath>

namespace preview::stazioni {

namespace {

// The crossover shifts of a sample, in millimetres: a, b, c, d of the entry track, then of the exit track.
enum Spostamento : std::uint8_t { nessuno, ia, ib, ic, id, ua, ub, uc, ud, numero_spostamenti };

// An edge at L + shift millimetres, moved back by (M + shift) times the fold factor; a
// shift of the exit track counts negatively.
struct BordoSpostato {
    double l;
    Spostamento sl;
    double m;
    Spostamento sm;
};
struct FasciaSpostata {
    BordoSpostato sinistro, destro;
};

constexpr FasciaSpostata traversine_incroci[2] = {
    {{-1290, ia, 0, nessuno}, {1290, ia, 0, nessuno}},
    {{3170, ua, 4460, ua}, {5700, ua, 6990, ua}},
};
constexpr FasciaSpostata rotaie_incroci[4] = {
    {{-860, ic, 0, nessuno}, {-670, id, 0, nessuno}},
    {{670, ic, 0, nessuno}, {860, ib, 0, nessuno}},
    {{3500, uc, 4360, uc}, {3740, ud, 4410, ud}},
    {{5030, uc, 4360, uc}, {5320, ua, 4460, ua}},
};
constexpr BordoSpostato superiori_incroci[4] = {
    {780, ib, 0, nessuno}, {-780, ia, 0, nessuno}, {3660, ub, 4440, ub}, {5240, ua, 4460, ua}};

// (t / 50) ^ (2 - 2t / 50): the slide of a crossover track over its first or last 50 m.
double rampa(double t) { return rampa_unitaria(t / 50); }

// The slide of one crossover track over its 150 m zone: where it lies in the middle, and
// the shapes of its slide over the first and last 50 m; the two tracks differ only in these numbers.
struct ZonaIncrocio {
    Spostamento a, b, c, d;
    double fermo_a, fermo_b, fermo_c, fermo_d;
    double fine_salita, inizio_discesa, ampiezza, fattore_c_salita;
    double scarto_c_discesa;  // c of the slide back: 0.98 of it plus this
    bool d_da_c;              // d of the slide back 50 mm past c instead of the full shift
};
constexpr ZonaIncrocio zona_ingresso{ia, ib, ic, id, 4440, 4460, 4360, 4360, 48, 102, 4450, 0.99, 0, false};
constexpr ZonaIncrocio zona_uscita{ua, ub, uc, ud, 4460, 4440, 4360, 4410, 49, 101, 4460, 0.985, -30, true};

void spostamenti_zona(std::array<double, numero_spostamenti>& v, const ZonaIncrocio& z, double u) {
    if (!(0 < u && u < 150)) return;
    v[z.a] = z.fermo_a, v[z.b] = z.fermo_b, v[z.c] = z.fermo_c, v[z.d] = z.fermo_d;
    if (u < z.fine_salita) {
        const double w = z.ampiezza * rampa(u);
        v[z.a] = v[z.b] = v[z.d] = w, v[z.c] = z.fattore_c_salita * w;
    }
    if (u > z.inizio_discesa) {
        const double w = z.ampiezza * rampa(150 - u);
        v[z.a] = v[z.b] = w, v[z.c] = 0.98 * w + z.scarto_c_discesa;
        v[z.d] = z.d_da_c ? v[z.c] + 50 : w;
    }
}

const scenario::StazioneScenario* stazione_precedente(const StatoAnteprima& s) {
    if (!s.modello || s.stazione_corrente < 2 || s.stazione_corrente >= scenario::numero_stazioni_scenario)
        return nullptr;
    return &s.modello->dati_scenario.elenco_stazioni[static_cast<std::size_t>(s.stazione_corrente - 1)];
}

// After the rails: the seven-track head, the platforms once the nearest sample is less
// than 130 m before the station start (as the last sample left it; a station of the
// smaller families in a tunnel shows none), the two-track head, the raised platforms.
void dopo_rotaie(StatoAnteprima& s, const ProfiloLetto* p) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st) return;
    StatoStazioni& t = s.stazioni.prendi();
    const paesaggio::ScostamentiTesta scostamenti{t.scostamento_corretto_tracciato, t.scostamento_primo_binario};
    const bool testa = st->testa_2 == 1 && s.metro_corrente > st->fine_stazione - 700;
    if (testa && p->testa == Testa::sette_prima) paesaggio::testa_stazione_fine_marciapiede(s, scostamenti);
    bool visibili = s.distanza_inizio_stazione > -130;
    if (visibili && p->marciapiedi_in_galleria_nascosti) {
        const auto cella = static_cast<std::size_t>(st->posizione_stazione / 50);
        visibili = !(cella < s.modello->celle_percorso.size() && s.modello->celle_percorso[cella].galleria != 0);
    }
    if (visibili) {
        const bool larghezze = p->larghezze_fermata;
        disegna_marciapiedi(s, !larghezze || t.larghezza_marciapiede_destro > 0,
                            !larghezze || t.larghezza_marciapiede_sinistro > 0);
    }
    if (testa && p->testa == Testa::due_binari_dopo) paesaggio::testa_stazione_fine_marciapiede_2binari(s, scostamenti);
    if (p->rialzati == Rialzati::per_stati && t.stato_rialzati[0] == 3)
        disegna_rialzati(s, t.stato_rialzati[1] != 3 || st->variante_tipo_3_4 == 1 ? 1 : 2);
    // Layouts 52 and 53 show the first block once the second is begun; drawn only when the
    // first is complete in this frame, so that no corner of an earlier frame is drawn.
    if (p->rialzati == Rialzati::codici_52_53 && (st->tipo_stazione == 52 || st->tipo_stazione == 53) &&
        t.stato_rialzati[1] >= 1 && t.stato_rialzati[0] == 3)
        disegna_rialzati(s, 1);
}

// The far sleeper bands of tracks 5-7, then the joint that fans the near end of band 5
// into the near sleepers while the observer is 14 m to 29 m past the station start.
void bande_sette_binari(StatoAnteprima& s) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    s.superficie->imposta_penna(s.colori.colore_traversine_sfumate.esterno.colore_attuale);
    disegna_rotaie_polilinea(s, 88, s.poligoni_fascia_corti.data(), 3, 352);
    if (!st) return;
    const std::int32_t j = std::min(s.metro_corrente - st->inizio_stazione - 11, 15);
    if (!(2 < j && s.metro_corrente - st->inizio_stazione - 11 < 19)) return;
    const PuntoGdi angolo = s.poligoni_fascia_corti[396];
    const PuntoGdi vicino = s.vertici_traversine[static_cast<std::size_t>(16 * j + 14)];
    PuntoGdi* q = s.punti_poligono.data();
    for (int i = 0; i < 20; ++i) {
        q[3 * i] = {angolo.x - i, angolo.y};
        q[3 * i + 1] = {angolo.x + i - 40, angolo.y};
        q[3 * i + 2] = vicino;
    }
    s.esito_api = s.superficie->polyline(q, 60);
}

// The family's near sleepers, then (seven tracks) their far bands and joint, then once
// more for the previous station while its exit crossover is still near: the station
// index is lowered for that call and restored after it.
void traversine_stazione(StatoAnteprima& s, const ProfiloLetto* p) {
    // The near-sleeper routine clears the single-track mode after each call.
    auto traversine = [p](StatoAnteprima& st) {
        if (p->binario_unico) st.binario_unico = 1;
        p->traversine_23 ? traversine_vicine23(st, 0) : traversine_vicine(st, 0);
    };
    traversine(s);
    if (p->sette_binari) bande_sette_binari(s);
    const scenario::StazioneScenario* pr = stazione_precedente(s);
    if (!pr) return;
    const std::int32_t d = s.metro_corrente - pr->fine_stazione;
    if ((32 < d && d < 90) || (129 < d && d < 185)) {
        --s.stazione_corrente;
        traversine(s);
        ++s.stazione_corrente;
    }
}

// Rails 8-13, their tops and the far bands 5-7 of a sample outside the seven-track
// station: copies of track 2.
void copia_binari_destri(StatoAnteprima& s, int k) {
    PuntoGdi* r = binario::punti_rotaie(s);
    const auto kk = static_cast<std::size_t>(k);
    for (std::size_t n = 8; n < 14; ++n) {
        const std::size_t da = 2 + n % 2;
        r[170 * n + kk].x = r[170 * da + kk].x;
        r[170 * n + 169 - kk].x = r[170 * da + 169 - kk].x;
        if (k >= 20) s.poligono_righe_vicine[65 * n + kk - 20].x = s.poligono_righe_vicine[65 * da + kk - 20].x;
        else if (k >= 2) s.poligono_righe_lontane[18 * n + kk - 2].x = s.poligono_righe_lontane[18 * da + kk - 2].x;
    }
    if (k <= 43) {
        for (std::size_t n = 4; n < 7; ++n) {
            s.poligoni_fascia_corti[88 * n + kk].x = s.poligoni_fascia_corti[88 + kk].x;
            s.poligoni_fascia_corti[88 * n + 87 - kk].x = s.poligoni_fascia_corti[88 + 87 - kk].x;
        }
    }
}

}  // namespace

const ProfiloLetto& profilo_letto(LettoBinario famiglia) {
    using C = Comunicazioni;
    static constexpr ProfiloLetto profili[] = {
        {LettoBinario::stazione24, true, C::da_record, false, false, false, true, 8, false, true, false, Testa::due_binari_dopo, Rialzati::nessuno},
        {LettoBinario::stazione23, true, C::da_record, true, false, false, true, 8, false, true, false, Testa::nessuna, Rialzati::nessuno},
        {LettoBinario::stazionebu2, false, C::nessuna, true, true, true, true, 8, false, true, false, Testa::nessuna, Rialzati::nessuno},
        {LettoBinario::stazionebu1, false, C::solo_precedente, true, true, true, true, 8, false, true, true, Testa::nessuna, Rialzati::nessuno},
        {LettoBinario::stazione7, true, C::sempre, false, false, false, false, 14, true, false, false, Testa::sette_prima, Rialzati::per_stati},
        {LettoBinario::stazione460, true, C::sempre, false, false, false, false, 8, false, false, false, Testa::nessuna, Rialzati::codici_52_53},
    };
    for (const ProfiloLetto& p : profili)
        if (p.famiglia == famiglia) return p;
    return profili[0];
}

void calcola_letto_stazione(StatoAnteprima& s, const ProfiloLetto& p) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st) return calcola_letto_linea(s);
    const scenario::StazioneScenario* pr = stazione_precedente(s);
    const ProfiloCampione& fila = profilo_campione(p.famiglia, *st);
    const double margine = margine_campioni(fila);
    PuntoGdi* rotaie_buffer = binario::punti_rotaie(s);
    StatoStazioni& t = s.stazioni.prendi();
    t.stazione_iniziata = t.curva_stazione_calcolata = t.curva_stazione = 0;
    for (Marciapiede& mp : t.marciapiedi) mp.stato = mp.piano.numero = mp.bordo.numero = 0;
    t.stato_rialzati = {};
    if (p.larghezze_fermata) imposta_larghezze_fermata(s, st->tipo_stazione);
    for (int k = 0; k < 85; ++k) {
        Campione c = campione_letto(s, k);
        const double m = c.m, phi = c.phi;
        const bool binario_unico = s.binari_per_fusione == 1;
        if (p.apertura_stazione) {
            if (st->inizio_stazione - 150 <= m && m <= st->fine_stazione + 50) {
                c.f = 0;
            } else if (binario_unico) {
                double u = st->inizio_stazione - m - 150 - phi;
                if (0 < u && u < 49) c.f = rampa(u);
                u = m - st->fine_stazione - 50 + phi;
                if (0 < u && u < 49) c.f = rampa(u);
            }
        }
        if (st->inizio_stazione - margine < m && m < st->fine_stazione + margine) {
            if (p.test_curva && t.curva_stazione_calcolata == 0) {
                test_curva(s, t.curva_stazione, c.m);
                t.curva_stazione_calcolata = 1;
            }
            campione_stazione(s, k, c, fila);
            continue;
        }
        std::array<double, numero_spostamenti> v{};
        if (p.comunicazioni == Comunicazioni::sempre ||
            (p.comunicazioni == Comunicazioni::da_record && st->con_scambi == 1)) {
            const double u = m + phi - st->inizio_stazione + 200;
            s.distanza_inizio_stazione = u;
            spostamenti_zona(v, zona_ingresso, u);
            spostamenti_zona(v, zona_uscita, m + phi - st->fine_stazione - 50);
        }
        if (p.comunicazioni != Comunicazioni::nessuna && pr && pr->con_scambi == 1)
            spostamenti_zona(v, zona_uscita, m + phi - pr->fine_stazione - 50);
        if (binario_unico && p.comunicazioni != Comunicazioni::solo_precedente) v.fill(0);
        scrivi_binari_linea(s, k, c);
        auto px = [&](const BordoSpostato& e) {
            const double segno_l = e.sl >= ua ? -1 : 1, segno_m = e.sm >= ua ? -1 : 1;
            const double l = e.l + segno_l * v[e.sl];
            const double mm = e.m + segno_m * v[e.sm];
            return static_cast<std::int32_t>(arrotonda(c.x + c.scala * l - c.scala * mm * c.f));
        };
        if (k <= 43) {
            for (int t = 0; t < 2; ++t) {
                PuntoGdi* band = s.poligoni_fascia_corti.data() + 88 * (t + 2);
                band[k].x = px(traversine_incroci[t].sinistro);
                band[87 - k].x = px(traversine_incroci[t].destro);
            }
        }
        for (int r = 0; r < 4; ++r) {
            rotaie_buffer[170 * (r + 4) + k].x = px(rotaie_incroci[r].sinistro);
            rotaie_buffer[170 * (r + 4) + 169 - k].x = px(rotaie_incroci[r].destro);
        }
        if (k >= 20) {
            for (int r = 0; r < 4; ++r)
                s.poligono_righe_vicine[static_cast<std::size_t>(65 * (r + 4) + k - 20)].x = px(superiori_incroci[r]);
        } else if (k >= 2) {
            for (int r = 0; r < 4; ++r)
                s.poligono_righe_lontane[static_cast<std::size_t>(18 * (r + 4) + k - 2)].x = px(superiori_incroci[r]);
        }
        if (p.sette_binari) copia_binari_destri(s, k);
    }
}

void disegna_letto_stazione(StatoAnteprima& s, const PezziLetto& pezzi, const ProfiloLetto& p) {
    if (!s.modello || s.modello->punti_tracciato.empty() || !s.superficie) return;
    calcola_letto_stazione(s, p);
    disegna_strati_letto(s, pezzi, {p.rotaie, p.pixel_solo_binari_1_3, traversine_stazione, dopo_rotaie, &p});
}

}  // namespace preview::stazioni
