// Timing and speed supervision of a driving run: event times, cab acknowledgement deadlines, the stopping distance and the speed ceiling with its penalty.
#include "preview/engine/guida/supervisione.h"

#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/effetti_timer.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace preview::guida {

namespace {

constexpr int tipo_segnale_linea = 1;
constexpr int tipo_marmotta_linea = 104;

bool in_cella(const StatoAnteprima& s, double cella, int tipo) {
    int indice = 0;
    return s.modello && cerca_oggetto_in_cella(s, cella, tipo, indice);
}

void segna(double& ora_evento, double ora) {
    if (ora_evento == valore_nessuno) ora_evento = ora;
}

// The warning lamp blinks on the system clock: lit 5 tenths of every 1.2 s.
std::int32_t lampeggio(double orologio_sistema) {
    return static_cast<long long>(std::floor(orologio_sistema * 10)) % 12 > 6 ? 1 : 0;
}

struct RigaTetti {
    std::int32_t da_percentuale;
    std::array<int, 4> kmh;
};

// The ceilings by braked mass, from the highest class down.
constexpr std::array<RigaTetti, 4> tabella_tetti = {{
    {135, {250, 230, 180, 115}},
    {130, {250, 225, 175, 110}},
    {125, {245, 220, 170, 110}},
    {std::numeric_limits<std::int32_t>::min(), {230, 200, 160, 100}},
}};

}  // namespace

void temporizzazioni(StatoAnteprima& s, StatoGuida& g, double orologio_sistema) {
    StatoScena& z = s.scena;
    const double ora = s.ora_scenario;
    if (const scenario::StazioneScenario* st = stazione_attuale(s)) {
        if (s.posizione_treno > st->inizio_stazione) segna(z.ora_ingresso_stazione, ora);
        if (s.posizione_treno > st->posizione_stazione) segna(z.ora_posizione_stazione, ora);
        if (s.posizione_treno > st->fine_stazione + 25)
            z.ora_ingresso_stazione = z.ora_posizione_stazione = z.ora_fermata_stazione = valore_nessuno;
    }
    const double m = s.metro_corrente;
    if (in_cella(s, m / 50 + 14, tipo_segnale_linea)) segna(z.ora_segnale_700, ora);
    if (in_cella(s, m / 50 + 5, tipo_segnale_linea)) segna(z.ora_segnale_250, ora);
    // A signal just passed: its sight times start again for the next one.
    if (m > 100 && in_cella(s, m / 50 - 1, tipo_segnale_linea)) z.ora_segnale_700 = z.ora_segnale_250 = valore_nessuno;
    if (in_cella(s, m / 50 + 3, tipo_marmotta_linea)) segna(z.ora_marmotta_150, ora);
    if (m > 100 && in_cella(s, (m - 16) / 50 - 1, tipo_marmotta_linea)) z.ora_marmotta_150 = valore_nessuno;
    temporizza_riconoscimento(s, g, orologio_sistema);
}

void temporizza_riconoscimento(StatoAnteprima& s, StatoGuida& g, double orologio_sistema) {
    StatoScena& z = s.scena;
    const double ora = s.ora_scenario;
    if (z.stato_riconoscimento == 1 && ora - z.ora_cambio_permissivo > 0.6) z.stato_riconoscimento = 0;
    // Not acknowledged within 3 s: the brake is applied after its delay.
    if (z.stato_riconoscimento == 2 && ora - z.ora_richiesta_riconoscimento > 3) {
        z.riconoscimento_richiesto = 0;
        g.prericonoscimento_in_attesa = 0;
        z.scadenza_frenatura = scadenza_consumata;
        z.frenatura_ritardata = 1;
    }
    if (z.frenatura_ritardata == 1) {
        g.spia_avviso = lampeggio(orologio_sistema);
        if (ora - z.ora_richiesta_riconoscimento > 60) {
            z.stato_riconoscimento = 0;
            z.frenatura_ritardata = 2;
            g.spia_avviso = 1;
        }
    }
    if (z.frenatura_seconda == 1) g.spia_avviso = lampeggio(orologio_sistema);
    if (ora - z.scadenza_frenatura > 4) {
        g.prericonoscimento_in_attesa = 1;
        z.scadenza_frenatura = scadenza_consumata;
    }
    if (ora - z.scadenza_riconoscimento > 12) {
        z.riconoscimento_richiesto = 0;
        g.prericonoscimento_in_attesa = 0;
        z.scadenza_riconoscimento = z.scadenza_frenatura = valore_nessuno;
        z.frenatura_ritardata = 1;
        z.ora_richiesta_riconoscimento = ora;
    }
}

std::int32_t distanza_punto_fermata(const DatiFermata& d, double metro_corrente, double velocita_treno,
                                    std::int32_t numero_rotabili_rimorchiati, double lunghezza_treno) {
    const double m = metro_corrente;
    if (!(velocita_treno < 20 && m - d.inizio_stazione > 50 && m - d.fine_stazione < 20))
        return static_cast<std::int32_t>(valore_nessuno);
    double distanza = 0;
    if (d.fermata_alle_tabelle) {
        // The train stops with its head at the boards, farther for a longer train.
        const int oltre = numero_rotabili_rimorchiati < 10   ? 120
                          : numero_rotabili_rimorchiati < 13 ? 157
                          : numero_rotabili_rimorchiati < 16 ? 195
                                                             : 232;
        distanza = d.posizione_stazione - m + oltre;
    } else {
        distanza = d.fine_marciapiede ? d.fine_stazione - m - 125
                                      : d.fine_stazione - m - (d.scostamento_escluso ? 71 : 64);
        distanza = std::nearbyint(std::min(distanza, d.posizione_stazione + lunghezza_treno / 2 - m));
    }
    if (d.stazione_di_testa) distanza = d.fine_stazione - m - 170;
    if (d.punto_fermata > 0) distanza = d.fine_stazione - d.punto_fermata - m;
    return static_cast<std::int32_t>(std::nearbyint(std::clamp(distanza, -2e9, 2e9)));
}

void mt_fermata_treno(StatoAnteprima& s) {
    if (s.scena.timer) s.scena.timer->abilita(TimerScena::mt_fermata_treno);
}

std::array<double, 4> tetti_velocita(std::int32_t percentuale) {
    for (const auto& riga : tabella_tetti)
        if (percentuale >= riga.da_percentuale) {
            std::array<double, 4> tetti{};
            for (std::size_t i = 0; i < tetti.size(); ++i) tetti[i] = riga.kmh[i] / 3.6;
            return tetti;
        }
    return {};
}

void controllo_velocita(StatoAnteprima& s, StatoGuida& g, const LimitiVelocita& l, std::int32_t servizio_viaggiatori) {
    double tetto = l.byte_limite_linea * 5 / 3.6;
    tetto = std::min(tetto, l.velocita_gg30);
    if (l.velocita_deviata > 0) tetto = std::min(tetto, l.velocita_deviata);
    if (l.velocita_rallentamento > 0) tetto = std::min(tetto, l.velocita_rallentamento);
    if (l.limite_aggiuntivo_kmh > 0) tetto = std::min(tetto, l.limite_aggiuntivo_kmh / 3.6);
    if (l.chiusura_30) tetto = std::min(tetto, 30 / 3.6);
    g.velocita_massima_treno = static_cast<std::int32_t>(std::nearbyint(tetto * 3.6));
    const double v = std::abs(s.velocita_treno);
    if (v < 7) g.treno_fermo = 1;
    if (v > 8) g.treno_fermo = 0;
    if (l.controllo_sospeso || s.ora_scenario <= g.prossimo_controllo_velocita) return;
    g.prossimo_controllo_velocita = s.ora_scenario + 5;
    // Passengers feel the overspeed: the penalty grows with the km/h beyond the ceiling.
    if (servizio_viaggiatori == 2) {
        const double eccesso = (v - tetto - 0.3) * 3.6 - 0.5;
        if (eccesso > 0) s.penalita += eccesso + 1;
    }
}

}  // namespace preview::guida
