// Signal and dwarf-signal aspects: line signals, line dwarfs, departure signals and dwarfs of the current station.
#include "preview/engine/scena/scena_segnali.h"

#include "preview/engine/meteo/meteo_pioggia.h"
#include "preview/engine/scena/effetti_timer.h"
#include "preview/engine/motore/errori_anteprima.h"
#include "preview/engine/scena/scena_celle.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

double potenza(double base) { return std::pow(std::max(0.0, base), 1.5); }

// A delay code d (of a signal, a departure or the dwarfs) counted from entry into the
// station area (101..200) or from the passage of the station position (above 200).
bool ritardo_scaduto(const StatoScena& z, int d, double ora) {
    if (d >= 101 && d <= 200) return potenza(d - 100) + z.ora_ingresso_stazione < ora;
    if (d > 200) return potenza(d - 200) + z.ora_posizione_stazione < ora || potenza(d - 100) + z.ora_ingresso_stazione < ora;
    return false;
}

// A left lamp forced red or off, the right signal keeping its colours.
int chiusa(int valore, int lampada_rossa) {
    if (lampada_rossa) return 20 + valore % 10;
    return valore <= 9 ? valore : 10 + valore % 10;
}

// The route track through the station: 2 on the straight route, 1 on the diverted one.
int binario_percorso(const scenario::StazioneScenario& st) { return st.percorso_in_stazione != 0 ? 1 : 2; }

bool percorso_chiuso(const StatoAnteprima& s, const scenario::StazioneScenario& st) {
    const int t = binario_percorso(st);
    const SegnalePartenza& g = s.segnali.segnali_partenza[static_cast<std::size_t>(t)];
    return t == 2 ? (g.lampada_1 == 2 && g.lampada_2 < 2) : (g.lampada_2 < 2 && g.lampada_3 < 2);
}

// The train-ahead restriction, metres: how far behind the train ahead a signal can be
// affected, how far the train ahead must be past a first-category signal for it to
// close, and the distances to the next closed signal below which a signal closes too
// (the longer one inside a repetition stretch) or shows a warning.
constexpr double portata_treno_avanti = 4500;
constexpr double margine_treno_avanti = 25;
constexpr double distanza_chiusura = 500;
constexpr double distanza_chiusura_ripetizione = 800;
constexpr double distanza_avviso = 1200;

// The left signal of the line signal in cell k, when there is one: its type (1 warning, 2 first category).
int tipo_sinistro_in_cella(const StatoAnteprima& s, long long k) {
    const auto* o = scena::oggetto(s, k, scena::tipo::segnale);
    return o ? scena::tipo_sinistro(*o) : 0;
}

bool in_tratto_ripetizione(const StatoAnteprima& s, double posizione) {
    for (const auto& r : s.modello->dati_scenario.tratti_ripetizione_segnali)
        if (r.tipo_rs != 0 && r.inizio <= posizione && posizione < r.fine) return true;
    return false;
}

// What a signal at posizione shows with the next closed signal at prossimo_chiuso.
RestrizioneTrenoAvanti restrizione_da_distanza(const StatoAnteprima& s, double posizione, bool prima_categoria,
                                               double prossimo_chiuso) {
    const double d = prossimo_chiuso - posizione;
    const double chiusura = in_tratto_ripetizione(s, posizione) ? distanza_chiusura_ripetizione : distanza_chiusura;
    if (d < chiusura) return prima_categoria ? RestrizioneTrenoAvanti::chiuso : RestrizioneTrenoAvanti::avviso;
    if (d < distanza_avviso) return RestrizioneTrenoAvanti::avviso;
    return RestrizioneTrenoAvanti::nessuna;
}

// A packed lamp whose left colour shows at most yellow (the right signal keeps its colour).
int al_piu_giallo(int valore) { return valore / 10 > 3 ? 30 + valore % 10 : valore; }

// The brake test's stages: the pipe charged (with the reservoirs full) lets the test
// begin, the brake applied and held for 10 s lights the first lamp, released for 5 s
// more ends it.
constexpr double condotta_carica = 4.95;      // bar
constexpr double condotta_frenata = 4.3;      // bar
constexpr double cilindri_frenati = 3000;
constexpr double serbatoi_pieni = 5000;
constexpr double attesa_frenatura = 10;       // seconds
constexpr double attesa_sfrenatura = 5;       // seconds

// The stop at the current station goes on for its random stop time.
void estrai_tempo_sosta(StatoAnteprima& s) {
    if (!s.casuale || !s.modello) return;
    StatoScena& z = s.scena;
    const auto* st = scena::stazione(s, s.stazione_corrente);
    z.tempo_sosta = tempo_sosta_casuale(z.sosta_casuale, s.stazione_corrente, st ? st->tempo_casuale_min : 0,
                                        st ? st->tempo_casuale_max : 0, s.modello->dati_scenario.tipo_servizio,
                                        *s.casuale);
}

// The observer at the entry of the station area, where a stop at the station begins.
bool all_ingresso(const StatoAnteprima& s, const scenario::StazioneScenario& st) {
    return st.inizio_stazione - 50 < s.metro_corrente && s.metro_corrente < st.inizio_stazione + 49;
}

// A stop at the station begins: its random stop time is drawn once, when the entry is
// first met (the entry keeps ora_fermata_stazione at "none" afterwards).
void inizia_sosta(StatoAnteprima& s, const scenario::StazioneScenario& st) {
    if (s.scena.ora_fermata_stazione == evento_mai || st.modo_partenza == 0) return;
    estrai_tempo_sosta(s);
}

}  // namespace

RestrizioneTrenoAvanti treno_avanti_restrizione(const StatoAnteprima& s, double posizione, bool prima_categoria) {
    const double T = s.treno_avanti_posizione;
    if (T <= 0 || !s.modello || posizione > T || T - posizione > portata_treno_avanti) return RestrizioneTrenoAvanti::nessuna;
    const double limite = T - margine_treno_avanti;
    if (posizione > limite) return RestrizioneTrenoAvanti::nessuna;
    // The signal that protects the train ahead: the nearest first-category one it has
    // passed by the margin. A signal beyond it is not restricted.
    long long protezione = -1;
    for (long long k = scena::intero(limite / 50); k >= 0 && k * 50 > posizione; --k)
        if (tipo_sinistro_in_cella(s, k) == 2) {
            protezione = k;
            break;
        }
    if (protezione < 0) return prima_categoria ? RestrizioneTrenoAvanti::chiuso : RestrizioneTrenoAvanti::nessuna;
    // From it back to the signal asked for: each signal between closes or warns by its
    // distance to the next closed one, and one that closes is the next closed one behind.
    double prossimo_chiuso = static_cast<double>(protezione * 50);
    for (long long k = protezione - 1; k >= 0 && k * 50 > posizione; --k) {
        const int tipo = tipo_sinistro_in_cella(s, k);
        if (tipo < 1) continue;
        const double q = static_cast<double>(k * 50);
        if (restrizione_da_distanza(s, q, tipo == 2, prossimo_chiuso) == RestrizioneTrenoAvanti::chiuso) prossimo_chiuso = q;
    }
    return restrizione_da_distanza(s, posizione, prima_categoria, prossimo_chiuso);
}

void mt_treno_avanti_segnale_linea(StatoAnteprima& s, long long cella, int posto) {
    if (s.treno_avanti_posizione <= 0) return;
    const auto* c = scena::cella(s, cella);
    if (!c || posto < 0 || posto >= scenario::numero_posti_cella) return;
    const scenario::OggettoCella& o = c->oggetti[static_cast<std::size_t>(posto)];
    const int tipo = scena::tipo_sinistro(o);
    if (tipo < 1) return;
    StatoSegnali& g = s.segnali;
    switch (treno_avanti_restrizione(s, static_cast<double>(cella * 50), tipo == 2)) {
        case RestrizioneTrenoAvanti::chiuso:
            g.aspetto_lampada_1 = chiusa(o.valore_1, true);
            g.aspetto_lampada_2 = chiusa(o.valore_2, false);
            g.aspetto_lampada_3 = chiusa(o.valore_3, false);
            g.segnale_aperto = 0;
            break;
        case RestrizioneTrenoAvanti::avviso:
            // A warning only takes colours away: a lamp at danger or off stays so.
            g.aspetto_lampada_1 = al_piu_giallo(g.aspetto_lampada_1);
            g.aspetto_lampada_2 = al_piu_giallo(g.aspetto_lampada_2);
            g.aspetto_lampada_3 = al_piu_giallo(g.aspetto_lampada_3);
            break;
        case RestrizioneTrenoAvanti::nessuna:
            break;
    }
}

void mt_treno_avanti_segnale_partenza(StatoAnteprima& s) {
    if (s.treno_avanti_posizione <= 0) return;
    const auto* st = scena::stazione(s, s.stazione_corrente);
    if (!st) return;
    // The departure signals stand at the station's end and lead onto the line ahead.
    switch (treno_avanti_restrizione(s, st->fine_stazione, true)) {
        case RestrizioneTrenoAvanti::chiuso:
            mt_chiude_segnale_partenza(s);
            break;
        case RestrizioneTrenoAvanti::avviso:
            for (int t = 1; t <= 5; ++t) {
                SegnalePartenza& g = s.segnali.segnali_partenza[static_cast<std::size_t>(t)];
                for (int* lampada : {&g.lampada_1, &g.lampada_2, &g.lampada_3}) *lampada = std::min(*lampada, 3);
            }
            break;
        case RestrizioneTrenoAvanti::nessuna:
            break;
    }
}

bool segnale_via_libera_per_transito(int c1, int c2, int c3) {
    if (c1 == 2) return c2 > 3 || (c2 == 3 && c3 == 4);
    return c1 > 3 || (c1 == 3 && c2 == 4);
}

void mt_aspetto_segnale_linea(StatoAnteprima& s, long long cella, int posto) {
    const auto* c = scena::cella(s, cella);
    if (!c || posto < 0 || posto >= scenario::numero_posti_cella) return;
    const scenario::OggettoCella& o = c->oggetti[static_cast<std::size_t>(posto)];
    StatoScena& z = s.scena;
    const int d = o.valore_5;
    s.segnali.aspetto_lampada_1 = chiusa(o.valore_1, true);
    s.segnali.aspetto_lampada_2 = chiusa(o.valore_2, false);
    s.segnali.aspetto_lampada_3 = chiusa(o.valore_3, false);
    s.segnali.segnale_aperto = 0;
    bool aperto = d < 100;
    if (d >= 100 && d <= 200)
        aperto = potenza(d - 100) + z.ora_segnale_700 < s.ora_scenario || z.ora_segnale_250 + 60 < s.ora_scenario;
    else if (d > 200)
        aperto = potenza(d - 200) + z.ora_segnale_250 < s.ora_scenario ||
                 potenza(d - 200) + z.ora_segnale_700 + 120 < s.ora_scenario;
    if (aperto) {
        s.segnali.aspetto_lampada_1 = o.valore_1;
        s.segnali.aspetto_lampada_2 = o.valore_2;
        s.segnali.aspetto_lampada_3 = o.valore_3;
        s.segnali.segnale_aperto = 1;
    }
    // A pending sudden closing takes the first-category signals less than 700 m ahead.
    if (scena::tipo_sinistro(o) == 2 && (cella - 14) * 50 < s.posizione_treno) {
        const bool rosso = s.segnali.aspetto_lampada_1 / 10 == 2 && s.segnali.aspetto_lampada_2 / 10 < 2;
        if (z.fase_chiusura == 0 && z.attesa_chiusura > 0 && rosso)
            z.fase_chiusura = 1;
        else if (z.fase_chiusura == 1 && !rosso)
            z.fase_chiusura = 2;
        if (z.attesa_chiusura > 0 && z.fase_chiusura == 0) {
            s.segnali.aspetto_lampada_1 = chiusa(o.valore_1, true);
            s.segnali.aspetto_lampada_2 = chiusa(o.valore_2, false);
            s.segnali.aspetto_lampada_3 = chiusa(o.valore_3, false);
        }
    }
    mt_treno_avanti_segnale_linea(s, cella, posto);
    const long long p = cella * 50 - 45;
    if (p - 100 < s.posizione_treno && s.posizione_treno < p) {
        z.avvicinamento_segnale = 1;
        z.punto_avvicinamento = static_cast<std::int32_t>(p);
        if (scena::rappel_sinistro(o) != 0) z.stato_avvicinamento = 2;
        if (segnale_via_libera_per_transito(s.segnali.aspetto_lampada_1 / 10, s.segnali.aspetto_lampada_2 / 10, s.segnali.aspetto_lampada_3 / 10))
            z.stato_avvicinamento = 0;
    }
}

void mt_aspetto_marmotta_linea_editor(StatoAnteprima& s, long long cella, int posto) {
    const auto* c = scena::cella(s, cella);
    if (!c || posto < 0 || posto >= scenario::numero_posti_cella) return;
    const scenario::OggettoCella& o = c->oggetti[static_cast<std::size_t>(posto)];
    // A delayed dwarf shows closed (its delay never runs out in the preview).
    if (o.valore_5 != 0) {
        s.segnali.marmotta_linea_sinistra = valore_minimo<int>(1, o.valore_1);
        s.segnali.marmotta_linea_destra = valore_minimo<int>(1, o.valore_2);
    } else {
        s.segnali.marmotta_linea_sinistra = o.valore_1;
        s.segnali.marmotta_linea_destra = o.valore_2;
    }
}

void mt_chiude_segnale_partenza(StatoAnteprima& s) {
    const auto* st = scena::stazione(s, s.stazione_corrente);
    if (!st) return;
    for (int t = 1; t <= 5; ++t) {
        const auto& b = scena::binario(*st, t);
        SegnalePartenza& g = s.segnali.segnali_partenza[static_cast<std::size_t>(t)];
        g.lampada_1 = valore_minimo<int>(2, b.disco_1);
        g.lampada_2 = valore_minimo<int>(1, b.disco_2);
        g.lampada_3 = valore_minimo<int>(1, b.disco_3);
    }
    s.segnali.segnale_partenza_assegnato = 0;
}

void mt_assegna_segnale_partenza(StatoAnteprima& s) {
    const auto* st = scena::stazione(s, s.stazione_corrente);
    if (!st) return;
    StatoScena& z = s.scena;
    if (z.ritardo_marmotta_scaduto == 0) {
        // The signals take their aspect 3 s after the first request.
        if (z.timer && !z.timer->abilitato(TimerScena::ritardo_marmotta_segnale))
            z.timer->abilita(TimerScena::ritardo_marmotta_segnale);
    } else {
        for (int t = 1; t <= 5; ++t) {
            const auto& b = scena::binario(*st, t);
            s.segnali.segnali_partenza[static_cast<std::size_t>(t)] = {b.disco_1, b.disco_2, b.disco_3, b.rappel};
        }
        s.segnali.segnale_partenza_assegnato = 1;
    }
    if (st->modo_marmotta == 1)
        for (int t = 1; t <= 5; ++t) {
            const int m = scena::binario(*st, t).marmotta_binario;
            if (m > 1) s.segnali.marmotte_partenza[static_cast<std::size_t>(t)] = m;
        }
}

void mt_test_segnale_partenza(StatoAnteprima&, std::int32_t& risultato) { risultato = 0; }

void mt_aspetto_segnale_partenza(StatoAnteprima& s) {
    const auto* st = scena::stazione(s, s.stazione_corrente);
    if (!st) return;
    StatoScena& z = s.scena;
    const std::int32_t m = s.metro_corrente;
    const int c = st->modo_partenza;
    if (m < st->fine_stazione + 25) {
        mt_chiude_segnale_partenza(s);
        if (all_ingresso(s, *st)) {
            inizia_sosta(s, *st);
            z.ora_fermata_stazione = evento_mai;
            if (c != 0 && st->fermata_segnale_aperto == 0) z.ritardo_marmotta_scaduto = 0;
        }
        if (st->modo_marmotta != 0)
            for (int t = 1; t <= 5; ++t)
                s.segnali.marmotte_partenza[static_cast<std::size_t>(t)] = valore_minimo<int>(1, scena::binario(*st, t).marmotta_binario);
        const bool orario = differenza_orari(st->orario_partenza, static_cast<std::int32_t>(std::floor(s.ora_scenario))) == 0;
        bool assegna = c == 0;
        if (c == 1 && orario && (z.secondi_iniziali < 4 || z.orario_partenza_raggiunto == 1)) {
            z.orario_partenza_raggiunto = 1;
            assegna = true;
        }
        if (c >= 2 && c <= 99 && potenza(c) + z.ora_fermata_stazione < s.ora_scenario && orario) assegna = true;
        if (ritardo_scaduto(z, c, s.ora_scenario)) assegna = true;
        if (st->fermata_segnale_aperto == 1) assegna = true;
        if (assegna) mt_assegna_segnale_partenza(s);
    }
    if (m > st->inizio_stazione && z.chiusura_armata == 1) {
        const bool chiuso = percorso_chiuso(s, *st);
        if (z.fase_chiusura == 0 && z.attesa_chiusura > 0 && chiuso)
            z.fase_chiusura = 1;
        else if (z.fase_chiusura == 1 && !chiuso)
            z.fase_chiusura = 2;
        if (z.attesa_chiusura > 0 && z.fase_chiusura == 0) mt_chiude_segnale_partenza(s);
    }
    std::int32_t risultato = 0;
    mt_test_segnale_partenza(s, risultato);
    {
        const SegnalePartenza& g = s.segnali.segnali_partenza[static_cast<std::size_t>(binario_percorso(*st))];
        if (g.lampada_1 > 2 || g.lampada_2 > 2) mt_treno_avanti_segnale_partenza(s);
    }
    const double q = st->fine_stazione - 58;
    if (st->fine_stazione - 158 < s.posizione_treno && s.posizione_treno < q) {
        const int t = binario_percorso(*st);
        const SegnalePartenza& g = s.segnali.segnali_partenza[static_cast<std::size_t>(t)];
        z.avvicinamento_segnale = 1;
        z.punto_avvicinamento = static_cast<std::int32_t>(q);
        if (scena::binario(*st, t).rappel != 0) z.stato_avvicinamento = 2;
        if (segnale_via_libera_per_transito(g.lampada_1, g.lampada_2, g.lampada_3)) z.stato_avvicinamento = 0;
    }
}

void mt_aspetto_marmotta_stazione(StatoAnteprima& s) {
    const auto* st = scena::stazione(s, s.stazione_corrente);
    if (!st) return;
    StatoScena& z = s.scena;
    // The stop the dwarfs govern begins at the entry too; the time is taken once per entry.
    if (!all_ingresso(s, *st)) {
        z.sosta_marmotte_iniziata = 0;
    } else if (z.sosta_marmotte_iniziata == 0 && st->modo_partenza != 0) {
        estrai_tempo_sosta(s);
        z.sosta_marmotte_iniziata = 1;
    }
    const int d = st->modo_marmotta;
    if (d == 0 || ritardo_scaduto(z, d, s.ora_scenario))
        for (int t = 1; t <= 5; ++t)
            s.segnali.marmotte_partenza[static_cast<std::size_t>(t)] = scena::binario(*st, t).marmotta_binario;
}

void mt_fine_prova_freno(StatoAnteprima& s) {
    const auto* st = scena::stazione(s, s.stazione_corrente);
    if (st && s.velocita_treno != 0 && s.posizione_treno > st->fine_stazione) s.segnali.prova_freno_completata = 0;
}

void mt_prova_freno(StatoAnteprima& s, const PressioniProvaFreno& p) {
    StatoSegnali& g = s.segnali;
    StatoScena& z = s.scena;
    const bool carica = p.condotta_generale >= condotta_carica;
    const bool frenata = p.condotta_generale <= condotta_frenata && p.cilindri_freno >= cilindri_frenati;
    switch (g.fase_prova_freno) {
        case 1:
            if (carica && p.serbatoi_principali >= serbatoi_pieni) g.fase_prova_freno = 2;
            break;
        case 2:
            if (frenata) {
                g.fase_prova_freno = 3;
                z.ora_prova_freno = s.ora_scenario;
            }
            break;
        case 3:
            // Released too early: the application is timed again.
            if (!frenata) {
                g.fase_prova_freno = 2;
            } else if (s.ora_scenario - z.ora_prova_freno >= attesa_frenatura) {
                g.fase_prova_freno = 4;
                z.ora_prova_freno = s.ora_scenario;
            }
            break;
        case 4:
            if (!carica || p.cilindri_freno >= cilindri_frenati) {
                z.ora_prova_freno = s.ora_scenario;
            } else if (s.ora_scenario - z.ora_prova_freno >= attesa_sfrenatura) {
                g.fase_prova_freno = 0;
                g.prova_freno_completata = 1;
                estrai_tempo_sosta(s);
            }
            break;
        default:
            break;
    }
}

}  // namespace preview
