// The coupling sequence: the train held at the coupling point, the first contact judged by its speed, the screw coupling started while the buffers stay pressed, the coupled vehicles added.
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/effetti_suoni.h"
#include "preview/engine/scena/effetti_timer.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/track/ambiente/aggancio.h"

#include <cmath>

namespace preview::binario {

namespace {

// The buffers are pressed beyond the coupling threshold at this force (N, negative).
constexpr double forza_soglia = -130000;
// N per metre of buffer compression.
constexpr double rigidezza_respingenti = 750000;

void abilita(StatoAnteprima& s, TimerScena t) {
    if (s.scena.timer) s.scena.timer->abilita(t);
}

// The first contact judged by its speed: a penalty above 2 km/h when the vehicles carry
// passengers; above 5 km/h the coupling fails (an automatic coupler does not close).
void controllo_urto(StatoAnteprima& s, const ScenaAggancio& a, bool automatico) {
    const double v = std::abs(s.velocita_treno) * 3.6;
    const bool viaggiatori = a.viaggiatori_agganciati == 1;
    if (v <= 5) {
        if (v > 2 && viaggiatori) s.penalita += 100 + (v - 2) * 100;
        return;
    }
    if (viaggiatori) s.penalita += 100 + (v - 2) * 100;
    abilita(s, TimerScena::aggancio_errore);
    if (automatico) s.aggancio.stato_aggancio = 2;
}

void tieni_treno(StatoAnteprima& s, double limite) {
    if (s.posizione_treno <= limite) return;
    s.posizione_treno = limite;
    aggiorna_dati_stazione_corrente(s);
}

}  // namespace

void disegna_aggancio_sequenza(StatoAnteprima& s, ScenaAggancio& a, std::int32_t cella, int posto) {
    s.aggancio.forza_respingenti = 0;
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (a.sequenza_interrotta || !cp || posto < 0 || posto >= scenario::numero_posti_cella) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    const double punto = 50.0 * cella;
    FinestraTimer* timer = s.scena.timer;
    if (o.valore_5 / 10 != 0) {
        // Automatic coupler: it closes at the first contact.
        if (s.posizione_treno > punto) {
            tieni_treno(s, punto);
            if (a.posizione_treno_precedente < s.posizione_treno && s.aggancio.stato_aggancio < 2) {
                s.aggancio.stato_aggancio = 1;
                suono_aggancio_automatico(s);
                s.aggancio.stato_aggancio = 4;
                controllo_urto(s, a, true);
                if (s.aggancio.stato_aggancio == 4) {
                    aggancio_aggiungi_rotabili(s, a);
                    abilita(s, TimerScena::aggancio_fine);
                }
            }
        }
        a.posizione_treno_precedente = s.posizione_treno;
    } else {
        // Buffers and screw coupling: the train stands at most 0.35 m past the point,
        // the buffers touch from 0.1 m past it.
        tieni_treno(s, punto + 0.35);
        const double prima = s.aggancio.compressione_respingenti;
        s.aggancio.compressione_respingenti = punto - s.posizione_treno - 0.1;
        if (s.aggancio.compressione_respingenti < 0 && prima >= 0) {
            suono_aggancio_respingenti(s);
            controllo_urto(s, a, false);
            if (s.aggancio.stato_aggancio < 1) s.aggancio.stato_aggancio = 1;
        }
        if (s.aggancio.compressione_respingenti < 0) s.aggancio.forza_respingenti = s.aggancio.compressione_respingenti * rigidezza_respingenti;
        // The coupling completes only while the buffers stay pressed for the timer's
        // whole interval.
        if (s.aggancio.stato_aggancio < 3 && timer) {
            const bool premuti = s.aggancio.forza_respingenti < forza_soglia;
            const bool acceso = timer->abilitato(TimerScena::aggancio_meccanico);
            if (premuti && !acceso) timer->abilita(TimerScena::aggancio_meccanico);
            if (!premuti && acceso) timer->disabilita(TimerScena::aggancio_meccanico);
        }
    }
    // The coupled train cannot back away from the vehicles. Only a view standing at them
    // is held: a view the author moved farther back is not the train backing, and
    // pulling it to the point would draw the rest of the frame from there.
    if (s.aggancio.stato_aggancio >= 3 && s.posizione_treno < punto + 0.13 && s.posizione_treno > punto - 6) {
        s.posizione_treno = punto + 0.12;
        s.aggancio.forza_respingenti = 0;
    }
    // The train grows at 5 m/s up to the added vehicles' length.
    if (s.aggancio.stato_aggancio >= 4 && s.lunghezza_treno < a.lunghezza_rotabili_aggiunti) {
        s.lunghezza_treno += 5 * s.passo_tempo_scena;
        s.volume_condotta_principale = s.lunghezza_treno * 4 + 30;
    }
}

void aggancio_aggiungi_rotabili(StatoAnteprima& s, ScenaAggancio& a) {
    long long numero = 1;
    for (long long c = scena::cella_di(s.posizione_treno) + 1;; ++c) {
        const scenario::OggettoCella* o = scena::oggetto(s, c, 76);
        if (!o) break;
        numero += o->valore_1;
    }
    s.aggancio.stato_aggancio = 4;
    a.lunghezza_rotabili_aggiunti = static_cast<double>(numero) * 25.0;
}

void aggancio_interrotto(StatoAnteprima& s, ScenaAggancio& a) {
    a.sequenza_interrotta = true;
    if (!s.scena.timer) return;
    for (TimerScena t : {TimerScena::aggancio_meccanico, TimerScena::aggancio_pneumatico, TimerScena::aggancio_fine})
        s.scena.timer->disabilita(t);
}

}  // namespace preview::binario
