// The signal-passing test of a driving run: has the train passed a stop signal at danger, and is it time to end the run.
#include "preview/scenery/superamento_segnale.h"

#include "preview/engine/scena/scena_celle.h"
#include "preview/engine/scena/scena_segnali.h"
#include "preview/scenery/codici_stazione.h"

#include <cmath>

namespace preview::paesaggio {

namespace {

EsitoSuperamento fine_corsa(const StatoAnteprima& s, std::int32_t voce, bool nascondi) {
    return {true, voce, s.tabella_testi[static_cast<std::size_t>(voce)][0], nascondi};
}

}  // namespace

std::array<std::int32_t, 2> aspetto_segnale_linea_anteprima(StatoAnteprima& s, long long cella, int posto) {
    mt_aspetto_segnale_linea(s, cella, posto);
    return {s.segnali.aspetto_lampada_1, s.segnali.aspetto_lampada_2};
}

EsitoSuperamento mt_test_superamento_segnale(StatoAnteprima& s, StatoSuperamentoSegnale& r,
                                             const AspettoSegnaleLinea& aspetto) {
    using scena::cella_di;
    // 1. A signal or a station mark behind the train clears the consents.
    if (s.posizione_treno > 500 && (scena::ha(s, cella_di(s.posizione_treno - 100), scena::tipo::segnale) ||
                                    scena::ha(s, cella_di(s.posizione_treno - 400), scena::tipo::stazione))) {
        r.avvio_in_avanzamento = 0;
        r.consenso_superamento_segnale = 0;
        r.ora_superamento_registrata = 0;
        r.indicatore_consenso = 0;
        if (r.richiesta_ripristino == 1) r.ripristino = 1;
    }
    // 2.
    if (r.distanza_partenza_iniziale > 0 || r.avvio_in_avanzamento == 1 || r.consenso_superamento_segnale == 1) return {};

    // 3. The cell under test: 14 m ahead, or 26 m behind in the last 100 m of a station.
    long long c = cella_di(s.metro_corrente + 14.0);
    if (const scenario::StazioneScenario* st = scena::stazione(s, s.stazione_corrente);
        st && !variante_fine_stazione(st->tipo_stazione)) {
        if (st->fine_stazione - 100 < s.metro_corrente && s.metro_corrente < st->fine_stazione)
            c = cella_di(s.metro_corrente - 26.0);
        if (stazione_di_testa(st->tipo_stazione) && s.metro_corrente > st->fine_stazione - 160) return fine_corsa(s, 42, false);
    }

    // 4. Detection.
    bool a_via_impedita = false;
    int posto = 0;
    const scenario::OggettoCella* segnale = scena::oggetto(s, c, scena::tipo::segnale, &posto);
    if (segnale && scena::tipo_sinistro(*segnale) > 0) {
        const auto codici = aspetto(s, c, posto);
        a_via_impedita = codici[0] / 10 <= 2 && codici[1] / 10 <= 2;
    } else if (scena::ha(s, c, scena::tipo::stazione)) {
        const std::size_t gruppo = scena::stazione(s, s.stazione_corrente) &&
                                           scena::stazione(s, s.stazione_corrente)->percorso_in_stazione == 1
                                       ? 1
                                       : 2;
        const SegnalePartenza& g = s.segnali.segnali_partenza[gruppo];
        a_via_impedita = g.lampada_1 <= 2 && g.lampada_2 <= 2;
    }
    if (a_via_impedita) {
        r.segnale_superato = 1;
        if (r.ora_superamento_registrata == 0) {
            r.ora_superamento = s.ora_scenario;
            r.ora_superamento_registrata = 1;
        }
    }
    // 5.
    if (r.annota_superamento == 1 && r.segnale_superato == 1 && r.superamento_annotato == 0) r.superamento_annotato = 1;
    // 6. Supervision: the passing is held back until the driver's reaction is seen.
    if (r.sorveglianza > 0 && r.sorveglianza_esclusa == 0) {
        if (r.reazione_rilevata == 0 && r.superamento_confermato == 0) {
            if (r.segnale_superato == 1) r.superamento_sospeso = 1;
            r.segnale_superato = 0;
        }
        if (r.reazione_rilevata != 0 && r.superamento_sospeso == 1) r.segnale_superato = 1;
        r.tempo_sorveglianza += r.passo_tempo;
        if (r.tempo_sorveglianza > 3) {
            if (r.valore_reazione > 2.85) r.tempo_reazione += r.passo_tempo;
            if (r.tempo_reazione > 0.5 && std::abs(s.velocita_treno) > 0.1 && r.pressione_condotta_generale > 2.0)
                r.reazione_rilevata = 1;
        }
    }
    // 7.
    if (r.superamento_sospeso == 1 && s.ora_scenario < r.ora_superamento + 8) r.scadenza_superamento = s.ora_scenario + 2;
    // 8.
    if (r.esito_superamento == 0 && r.segnale_superato == 1)
        r.esito_superamento =
            r.sorveglianza > 0 && r.sorveglianza_esclusa == 0 && r.superamento_confermato != 1 ? 92 : 38;
    // 9. Five seconds after the passing the run ends, unless the equipment is braking.
    if (r.segnale_superato == 1 && r.frenatura_apparecchiatura == 0 && s.ora_scenario > r.ora_superamento + 5) {
        const std::int32_t esito = r.esito_superamento;
        r.esito_superamento = 0;
        return esito == 92 ? fine_corsa(s, 92, true) : fine_corsa(s, 38, false);
    }
    return {};
}

}  // namespace preview::paesaggio
