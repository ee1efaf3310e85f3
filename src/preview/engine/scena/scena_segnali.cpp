// Signal and dwarf-signal aspects: line signals, line dwarfs, departure signals and dwarfs of the current station.
#include "preview/engine/scena/scena_segnali.h"

#include "preview/engine/scena/effetti_timer.h"
#include "preview/engine/motore/errori_anteprima.h"
#include "preview/engine/scena/scena_celle.h"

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

}  // namespace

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
        if (st->inizio_stazione - 50 < m && m < st->inizio_stazione + 49) {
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
    const int d = st->modo_marmotta;
    if (d == 0 || ritardo_scaduto(s.scena, d, s.ora_scenario))
        for (int t = 1; t <= 5; ++t)
            s.segnali.marmotte_partenza[static_cast<std::size_t>(t)] = scena::binario(*st, t).marmotta_binario;
}

}  // namespace preview
