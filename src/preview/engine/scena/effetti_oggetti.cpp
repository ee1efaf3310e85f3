// Scenario-object effects of the observer's cell: consent to pass a closed signal, sudden closing, picture release, the obstacle, and the empty ones.
#include "preview/engine/scena/effetti_oggetti.h"

#include "preview/engine/scena/effetti_timer.h"
#include "preview/engine/meteo/passi_colori_meteo.h"
#include "preview/engine/motore/errori_anteprima.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/engine/scena/scena_collegamenti.h"

#include <cmath>
#include <optional>

namespace preview {

namespace {

// The effects look at the cell of the position rounded to the nearest, halves to even.
long long cella_effetto(double posizione) { return scena::cella_di(posizione); }

bool segnale_o_stazione(const StatoAnteprima& s, long long c) {
    return scena::ha(s, c, scena::tipo::segnale) || scena::ha(s, c, scena::tipo::stazione);
}

std::size_t indice_immagine(long long cella, int posto) {
    return static_cast<std::size_t>(cella) * scenario::numero_posti_cella + static_cast<std::size_t>(posto);
}

}  // namespace

std::uint8_t slot_immagine(const StatoAnteprima& s, long long cella, int posto) {
    if (cella < 0 || posto < 0 || posto >= scenario::numero_posti_cella) return 0;
    const auto i = indice_immagine(cella, posto);
    return i < s.scena.immagini_celle.size() ? s.scena.immagini_celle[i] : 0;
}

void imposta_slot_immagine(StatoAnteprima& s, long long cella, int posto, std::uint8_t slot) {
    if (!s.modello || !s.modello->cella_valida(cella) || posto < 0 || posto >= scenario::numero_posti_cella) return;
    auto& v = s.scena.immagini_celle;
    const auto dimensione = s.modello->celle_percorso.size() * scenario::numero_posti_cella;
    if (v.size() != dimensione) v.assign(dimensione, 0);
    v[indice_immagine(cella, posto)] = slot;
}

void libera_immagini_celle(StatoAnteprima& s) { s.scena.immagini_celle.clear(); }

void ogg_consenso_supero_segnale_chiuso(StatoAnteprima& s) {
    const auto* o = scena::oggetto(s, cella_effetto(s.posizione_treno), scena::tipo::consenso);
    if (!o) return;
    if (o->valore_1 == 1)
        s.segnali.consenso_superamento_con_arresto = 1;
    else
        s.segnali.consenso_superamento = 1;
}

void ogg_chiusura_improvvisa_segnale(StatoAnteprima& s) {
    StatoScena& z = s.scena;
    const double p = s.posizione_treno;
    if (z.chiusura_armata == 0) {
        if (const auto* o = scena::oggetto(s, cella_effetto(p), scena::tipo::chiusura_improvvisa)) {
            const auto* st = scena::stazione(s, s.stazione_corrente);
            // A station without a timed stop, or one stopping with the signal open, is not closed on.
            const bool senza_fermata = st && (st->modo_partenza < 2 || st->modo_partenza > 100 || st->fermata_segnale_aperto == 1);
            // A signal or station just behind: the closing would concern a signal already passed.
            const bool appena_passato = segnale_o_stazione(s, cella_effetto(p - 50)) ||
                                        segnale_o_stazione(s, cella_effetto(p - 100)) ||
                                        segnale_o_stazione(s, cella_effetto(p - 150));
            // Either ends the call: nothing else of the closing runs in this frame.
            if (senza_fermata || appena_passato) return;
            z.chiusura_armata = 1;
            z.fine_chiusura_1 = 1;
            z.attesa_chiusura = o->valore_5 == 0 ? chiusura_senza_tempo : std::pow(o->valore_5, 1.5) + 2;
            z.attesa_riapertura = std::pow(std::max<int>(0, o->valore_1), 1.5);
        }
    }
    if (z.attesa_chiusura > 0 && z.fase_chiusura == 0) z.attesa_chiusura -= s.passo_tempo_scena;
    if (z.fase_chiusura == 2) {
        const bool raggiunta = scena::ha(s, cella_effetto(p + 40), scena::tipo::segnale) ||
                               scena::ha(s, cella_effetto(p - 10), scena::tipo::segnale) ||
                               scena::ha(s, cella_effetto(p), scena::tipo::stazione) ||
                               scena::ha(s, cella_effetto(p - 50), scena::tipo::stazione);
        if (raggiunta) {
            z.attesa_documento = 0;
            z.fine_chiusura_1 = z.fine_chiusura_2 = z.fine_chiusura_3 = 1;
        }
        z.attesa_riapertura -= s.passo_tempo_scena;
        if (z.attesa_riapertura <= 0) {
            z.attesa_riapertura = 0;
            z.fase_chiusura = 0;
            // Timer_mt_fermata_treno_Timer: does nothing.
        }
    }
    if (z.fine_chiusura_2 == 1 && z.documento_in_corso == 0) z.fine_chiusura_3 = 1;
    if (z.attesa_documento <= 0 && z.fine_chiusura_1 + z.fine_chiusura_2 + z.fine_chiusura_3 == 3) {
        // Completed; still armed, so one sudden closing per run.
        z.fine_chiusura_1 = z.fine_chiusura_2 = z.fine_chiusura_3 = 0;
        z.attesa_chiusura = 0;
        z.attesa_riapertura = 0;
        z.fase_chiusura = 0;
        z.documento_in_corso = 0;
        s.segnali.avvio_acceso = 0;
    }
}

void ogg_messaggio(StatoAnteprima&) {}
void ogg_suono(StatoAnteprima&) {}
void ogg_prova_freno(StatoAnteprima&) {}
void ogg_segnale_pl_senza_barriere(StatoAnteprima&) {}

void ogg_immagine_reset(StatoAnteprima& s) {
    const long long c = std::max<long long>(0, cella_arrotondata(s.posizione_treno / 50 - 1));
    const auto* cella = scena::cella(s, c);
    if (!cella) return;
    const auto* g = s.scena.collegamenti;
    for (int i = 0; i < scenario::numero_posti_cella; ++i) {
        if (cella->oggetti[static_cast<std::size_t>(i)].codice != scena::tipo::immagine) continue;
        const std::uint8_t n = slot_immagine(s, c, i);
        if (n == 0) continue;
        imposta_slot_immagine(s, c, i, 0);
        for (int k = 1; k <= 20; ++k)
            if (s.immagini_caricate[static_cast<std::size_t>(k)] == n) {
                s.immagini_caricate[static_cast<std::size_t>(k)] = 0;
                if (g && g->disegna_immagine_aggiorna) g->disegna_immagine_aggiorna(s, 2, k);
            }
    }
}

// Uncoupling: no path of the editor sets its first stage, so it stays at stage 0 and
// returns at once.
void ogg_taglio(StatoAnteprima&) {}

void ogg_ostacolo(StatoAnteprima& s) {
    const double p = s.posizione_treno;
    // A cell behind is looked at only from where its rounded index is no longer below 0.
    const struct {
        double oltre;
        int indietro;
    } ricerche[] = {{26, 0}, {26, 1}, {76, 2}};
    std::optional<double> ostacolo;
    for (const auto& r : ricerche) {
        if (p <= r.oltre) continue;
        const long long c = cella_arrotondata(p / 50 - r.indietro);
        if (const auto* o = scena::oggetto(s, c, scena::tipo::ostacolo)) ostacolo = c * 50.0 + o->valore_4;
    }
    if (!ostacolo || *ostacolo <= 0 || p <= *ostacolo) return;
    s.velocita_treno = 0;
    s.posizione_treno = *ostacolo;
    errore_e_termina(s, s.tabella_testi[207][0]);
}

void oggetti_vari(StatoAnteprima& s) {
    ogg_chiusura_improvvisa_segnale(s);
    ogg_messaggio(s);
    ogg_consenso_supero_segnale_chiuso(s);
    if (s.posizione_treno / 50 > 0) ogg_suono(s);
    ogg_prova_freno(s);
    ogg_segnale_pl_senza_barriere(s);
    ogg_immagine_reset(s);
    ogg_nebbia_neve_pioggia(s);
    ogg_taglio(s);
}

}  // namespace preview
