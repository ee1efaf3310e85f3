// Timing and speed supervision of a driving run: event times, cab acknowledgement deadlines, the stopping distance and the speed ceiling with its penalty.
#include "preview/engine/guida/supervisione.h"

#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/motore/errori_anteprima.h"
#include "preview/engine/scena/effetti_timer.h"
#include "preview/engine/scena/scena_celle.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace preview::guida {

namespace {

constexpr int tipo_segnale_linea = 1;
constexpr int tipo_marmotta_linea = 104;

constexpr double velocita_30 = 8.333;      // m/s
constexpr double nessun_limite = 10000;    // m/s
constexpr double oltre_avvistamento = 50;  // m past a sight point the signal counts as passed
// stato_avvicinamento between signals: restrictive without a rappel, until the aspect
// of the next signal says clear (0) or rappel (2).
constexpr std::int32_t avvicinamento_restrittivo = 1;
constexpr std::int32_t avvicinamento_libero = 0;
constexpr std::int32_t avvicinamento_rappel = 2;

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

void applica_limiti_velocita(StatoAnteprima& s, StatoGuida& g, const LimitiVelocita& l,
                             std::int32_t servizio_viaggiatori) {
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

double velocita_tratto(const std::array<TrattoVelocita, numero_tratti_velocita>& tratti, std::int32_t& cursore,
                       double metro) {
    const auto ultimo = static_cast<std::int32_t>(tratti.size()) - 1;
    cursore = std::clamp(cursore, 0, ultimo);
    const auto tratto = [&](std::int32_t k) -> const TrattoVelocita& { return tratti[static_cast<std::size_t>(k)]; };
    // Record 0 stays empty and the first empty record after it ends the table.
    while (cursore < ultimo && tratto(cursore + 1).inizio != 0 && tratto(cursore + 1).inizio <= metro) ++cursore;
    while (cursore > 0 && tratto(cursore).inizio > metro) --cursore;
    const TrattoVelocita& t = tratto(cursore);
    if (cursore == 0 || metro > t.fine) return 0;
    return t.velocita * 5 / 3.6;
}

double velocita_gg30(StatoAnteprima& s, StatoGuida& g) {
    StatoScena& z = s.scena;
    const double p = s.posizione_treno;
    if (z.avvicinamento_segnale == 1 && p > z.punto_avvicinamento + oltre_avvistamento) {
        if (z.stato_avvicinamento == avvicinamento_libero)
            g.segnali_restrittivi = 0;
        else if (z.stato_avvicinamento == avvicinamento_rappel)
            g.segnali_restrittivi = 1;
        else
            ++g.segnali_restrittivi;
        z.avvicinamento_segnale = 0;
    }
    // Between signals the next one counts as restrictive until its aspect says otherwise.
    if (z.avvicinamento_segnale == 0) z.stato_avvicinamento = avvicinamento_restrittivo;
    if (g.segnali_restrittivi < 2) return nessun_limite;
    const double l = s.lunghezza_treno;
    const auto dentro = [p](double da, double a) { return da <= p && p <= a; };
    if (const scenario::StazioneScenario* st = stazione_attuale(s); st && (st->con_scambi != 0 || st->gruppo_scambi != 0)) {
        if (dentro(st->inizio_stazione - 196.0, st->inizio_stazione + l + 20)) return velocita_30;
        // At the station's end the exit signal has just been counted: a clear one or one
        // with a rappel brings the count below 2 and lifts the limit.
        if (dentro(st->fine_stazione - 50.0, st->fine_stazione + l + 165)) return velocita_30;
    }
    // A junction taken on its diverging side or a track-count change at cell c holds the
    // train from c × 50 until its tail is 100 m past, 70 m earlier for the near variant.
    for (long long c = scena::intero((p - l - 100) / 50); c <= scena::intero((p + 70) / 50) + 1; ++c) {
        const scenario::OggettoCella* bivio = scena::oggetto(s, c, scena::tipo::bivio);
        if (bivio && bivio->valore_4 != 0) bivio = nullptr;
        const scenario::OggettoCella* binari = scena::oggetto(s, c, scena::tipo::numero_binari);
        for (const scenario::OggettoCella* o : {bivio, binari}) {
            if (!o) continue;
            const double inizio = c * 50.0 - (o->valore_1 == 1 ? 70 : 0);
            if (dentro(inizio, inizio + l + 100)) return velocita_30;
        }
    }
    return nessun_limite;
}

void controllo_velocita(StatoAnteprima& s, StatoGuida& g, const LimitiEsterni& esterni,
                        std::int32_t servizio_viaggiatori) {
    LimitiVelocita l;
    static_cast<LimitiEsterni&>(l) = esterni;
    const double m = s.metro_corrente;
    if (const scenario::CellaPercorso* c = scena::cella(s, scena::cella_di(m))) l.byte_limite_linea = c->velocita_limite;
    l.velocita_gg30 = velocita_gg30(s, g);
    StatoScena& z = s.scena;
    l.velocita_deviata = velocita_tratto(z.tratti_velocita_deviata, z.cursore_velocita_deviata, m);
    l.velocita_rallentamento = velocita_tratto(z.tratti_rallentamento, z.cursore_rallentamenti, m);
    applica_limiti_velocita(s, g, l, servizio_viaggiatori);
}

bool mt_controllo_fermata_partenza(StatoAnteprima& s, StatoGuida& g, const PorteTreno& porte) {
    const auto testo = [&s](int voce) { return s.tabella_testi[static_cast<std::size_t>(voce)][0]; };
    const auto termina = [&s](const QString& messaggio) {
        errore_e_termina(s, messaggio);
        return true;
    };
    if (s.metro_corrente - s.lunghezza_treno < 9) return termina(testo(37));
    const bool consentita = s.segnali.segnale_partenza_assegnato == 1 || s.segnali.consenso_superamento != 0;
    if (consentita && s.stazione_corrente > 0) g.stazione_partenza_consentita = s.stazione_corrente;
    if (const scenario::StazioneScenario* st = stazione_attuale(s);
        st && !consentita && s.metro_corrente > st->fine_stazione + 20) {
        const bool prima = s.stazione_corrente == 1 || g.stazione_partenza_consentita == s.stazione_corrente;
        return termina(testo(prima ? 71 : 32));
    }
    if (const scenario::StazioneScenario* prima = scena::stazione(s, 1);
        prima && s.scena.conto_partenza > 0 && !consentita && s.metro_corrente > prima->fine_stazione + s.scena.conto_partenza)
        return termina(testo(71));
    // A train leaving its stop must have locked the doors it works itself.
    const bool porte_aperte = (porte.modo_porte == 2 || porte.modo_porte == 5) && porte.in_funzione;
    if (g.movimento_in_stazione == 1 && s.velocita_treno != 0 && porte_aperte)
        return termina(testo(91) + QStringLiteral(" partiti senza blocco"));
    return false;
}

}  // namespace preview::guida
