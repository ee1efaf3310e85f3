// The track bed of a station: the line tracks, the second track opened around the station, and the crossover tracks that slide between them before and after it.
#include "preview/stations/letto_stazione.h"

#include "preview/engine/geometria/binario_vicino.h"
#include "preview/engine/geometria/proiezione.h"
#include "scenario/modello/modello_percorso.h"
#include "preview/engine/geometria/visibilita.h"
#include "preview/stations/campione_stazione.h"
#include "preview/stations/letto_linea.h"
#include "preview/stations/stato_stazioni.h"
#include "preview/track/primitive_binario.h"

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

// The platforms once the nearest sample is less than 130 m before the station start (as
// the last sample left it), unless the station lies in a tunnel.
void marciapiedi_visibili(StatoAnteprima& s) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st || !(s.distanza_inizio_stazione > -130)) return;
    const auto cella = static_cast<std::size_t>(st->posizione_stazione / 50);
    if (cella < s.modello->celle_percorso.size() && s.modello->celle_percorso[cella].galleria != 0) return;
    disegna_marciapiedi(s);
}

void traversine_normali(StatoAnteprima& s) { traversine_vicine(s, 0); }
void traversine_normali23(StatoAnteprima& s) { traversine_vicine23(s, 0); }

// One more call of the near sleepers for the previous station while its exit crossover
// is still near: the station index is lowered for that call and restored after it.
void traversine_con_precedente(StatoAnteprima& s, void (*traversine)(StatoAnteprima&)) {
    traversine(s);
    const scenario::StazioneScenario* pr = stazione_precedente(s);
    if (!pr) return;
    const std::int32_t d = s.metro_corrente - pr->fine_stazione;
    if ((32 < d && d < 90) || (129 < d && d < 185)) {
        --s.stazione_corrente;
        traversine(s);
        ++s.stazione_corrente;
    }
}

}  // namespace

const ProfiloLetto& profilo_letto(LettoBinario famiglia) {
    static constexpr ProfiloLetto stazione24{true, Comunicazioni::da_record, false, false, 0, false, 0, true, campione_stazione24};
    static constexpr ProfiloLetto stazione23{true, Comunicazioni::da_record, true, false, 0, true, 4, true, nullptr};
    static constexpr ProfiloLetto stazionebu2{false, Comunicazioni::nessuna, true, true, 0, true, 4, true, nullptr};
    static constexpr ProfiloLetto stazionebu1{false, Comunicazioni::solo_precedente, true, true, 0, false, 0, true, nullptr};
    static constexpr ProfiloLetto stazione460{true, Comunicazioni::sempre, false, false, 50, false, 0, false, nullptr};
    switch (famiglia) {
        case LettoBinario::stazione23: return stazione23;
        case LettoBinario::stazionebu2: return stazionebu2;
        case LettoBinario::stazionebu1: return stazionebu1;
        case LettoBinario::stazione460: return stazione460;
        default: return stazione24;
    }
}

void calcola_letto_stazione(StatoAnteprima& s, const ProfiloLetto& p) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st) return calcola_letto_linea(s);
    const scenario::StazioneScenario* pr = stazione_precedente(s);
    // The families whose margin depends on the class take it from the record's class byte.
    const double margine = p.margine_da_classe ? (st->gruppo_scambi == p.classe_con_margine ? 50 : 0) : p.margine;
    PuntoGdi* rotaie_buffer = binario::punti_rotaie(s);
    StatoStazioni& t = s.stazioni.prendi();
    t.stazione_iniziata = t.curva_stazione_calcolata = t.curva_stazione = 0;
    for (Marciapiede& mp : t.marciapiedi) mp.stato = mp.piano.numero = mp.bordo.numero = 0;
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
        std::array<double, numero_spostamenti> v{};
        const bool in_stazione = st->inizio_stazione - margine < m && m < st->fine_stazione + margine;
        if (in_stazione) {
            if (p.test_curva && t.curva_stazione_calcolata == 0) {
                test_curva(s, t.curva_stazione, c.m);
                t.curva_stazione_calcolata = 1;
            }
            if (p.campione) {
                p.campione(s, k, c);
                continue;
            }
            // A family whose station rows are not laid yet keeps the line tracks straight
            // through its station area, the crossover tracks on them.
            s.distanza_inizio_stazione = m + phi - st->inizio_stazione;
        } else if (p.comunicazioni == Comunicazioni::sempre ||
            (p.comunicazioni == Comunicazioni::da_record && st->con_scambi == 1)) {
            const double u = m + phi - st->inizio_stazione + 200;
            s.distanza_inizio_stazione = u;
            spostamenti_zona(v, zona_ingresso, u);
            spostamenti_zona(v, zona_uscita, m + phi - st->fine_stazione - 50);
        }
        if (!in_stazione && p.comunicazioni != Comunicazioni::nessuna && pr &&
            (pr->con_scambi == 1 || p.comunicazioni == Comunicazioni::solo_precedente))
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
    }
}

void disegna_letto_stazione(StatoAnteprima& s, const PezziLetto& pezzi, const ProfiloLetto& p) {
    if (!s.modello || s.modello->punti_tracciato.empty() || !s.superficie) return;
    calcola_letto_stazione(s, p);
    StratiLetto strati{8, p.pixel_solo_binari_1_3, nullptr, p.campione ? marciapiedi_visibili : nullptr};
    strati.traversine = p.traversine_23 ? [](StatoAnteprima& st) { traversine_con_precedente(st, traversine_normali23); }
                                        : [](StatoAnteprima& st) { traversine_con_precedente(st, traversine_normali); };
    disegna_strati_letto(s, pezzi, strati);
}

}  // namespace preview::stazioni
