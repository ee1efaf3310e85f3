// The contact wires of the outer station tracks 5, 6 and 7, joined section by section from far to near.
#include "preview/scenery/fili_stazione.h"

#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/scenery/codici_stazione.h"
#include "scenario/modello/modello_percorso.h"

namespace preview::paesaggio {

namespace {

constexpr std::int32_t nessuna_sezione = 10000;  // entry 8's x before the first section of a frame

// Segment k (0 track 5, 1 track 6, 2 track 7) starts at entry 8 + 2k.
void segmenti(StatoAnteprima& s, int primo, int quanti) {
    SuperficieDisegno& f = *s.superficie;
    PuntoGdi* p = s.linea_aerea.punti_filo.data() + 8 + 2 * primo;
    s.esito_api = quanti == 1 ? f.polyline(p, 2) : f.poly_polyline(p, s.vertici_segmenti.data(), quanti);
}

// The nearest section before an end: tracks 5 and 6 run toward fixed points of the frame.
void verso_punti_fissi(StatoAnteprima& s, PuntoGdi cinque, PuntoGdi sei) {
    auto& p = s.linea_aerea.punti_filo;
    p[9].x -= 1;
    p[8] = cinque;
    p[11].x -= 1;
    p[10] = sei;
}

}  // namespace

void fili567(StatoAnteprima& s, const PuntiFili567& punti) {
    if (s.tipo_palo == 0) return;
    auto& p = s.linea_aerea.punti_filo;
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (p[8].x != nessuna_sezione && st && s.superficie) {
        s.superficie->imposta_penna(colore_oggetto_con_distanza(s, s.colori.colore_linea_aerea.esterno.colore_attuale));
        p[9] = punti.inizio;
        p[11] = punti.fine;
        const std::int32_t da_inizio = s.metro_in_esame - st->inizio_stazione;
        const std::int32_t a_fine = st->fine_stazione - s.metro_in_esame;
        const std::int32_t d = s.distanza_in_esame_intera;
        if (da_inizio > 100 && a_fine > 100) {
            // The track-7 wire is cut where it leaves far to the right.
            if (p[13].x > 1500 && p[13].x != p[12].x)
                p[13] = {1500, static_cast<std::int32_t>(arrotonda(p[12].y + (1500.0 - p[12].x) * (p[13].y - p[12].y) /
                                                                                  (p[13].x - p[12].x)))};
            segmenti(s, 0, 3);
        }
        if (da_inizio == 100) {
            segmenti(s, 0, 3);
            if (41 < d && d < 56) {
                verso_punti_fissi(s, {700, st->percorso_in_stazione == 0 ? 113 : 133}, {700, 123});
                segmenti(s, 0, 2);
            }
        }
        if (da_inizio == 50) segmenti(s, 0, 2);
        if (da_inizio == 0) segmenti(s, 0, 1);
        if (a_fine == 100 && !stazione_di_testa(st->tipo_stazione)) {
            segmenti(s, 0, 2);
            if (39 < d && d < 56) {
                verso_punti_fissi(s, {700, 167}, {700, 148});
                segmenti(s, 1, 1);
            }
        }
        if (a_fine == 50) {
            segmenti(s, 0, 1);
            if (23 < d && d < 56) {
                verso_punti_fissi(s, {900, 105}, {900, 114});
                segmenti(s, 0, 2);
            }
        }
    }
    if (punti.inizio.x != 1000) {
        p[8] = punti.inizio;
        p[10] = punti.fine;
        p[12] = p[13];
    }
}

}  // namespace preview::paesaggio
