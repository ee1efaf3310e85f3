// The scene logic of the preview put together: its timer window, its links to the other parts and its passes in the driver.
#include "preview/engine/scena/scena_anteprima.h"

#include "preview/engine/scena/effetti_oggetti.h"
#include "preview/engine/scena/effetti_suoni.h"
#include "preview/engine/motore/errori_anteprima.h"
#include "preview/engine/paloni/paloni_passo.h"
#include "preview/engine/paloni/paloni_tabelle.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/engine/scena/scena_logica.h"
#include "preview/engine/scena/scena_posizione.h"

namespace preview {

namespace {

// The timers a run preparation stops.
constexpr TimerScena tutti_i_timer[] = {
    TimerScena::ritardo_ac_frenatura, TimerScena::ritardo_marmotta_segnale, TimerScena::aggancio_meccanico,
    TimerScena::aggancio_pneumatico,  TimerScena::aggancio_fine,            TimerScena::aggancio_errore,
    TimerScena::taglio_scarica1,      TimerScena::taglio_scarica2,          TimerScena::taglio_sgancio_maglia,
    TimerScena::mt_fermata_treno,
};

}  // namespace

ScenaAnteprima::ScenaAnteprima(StatoAnteprima& s, FabbricaTemporizzatori& fabbrica)
    : s_(s), timer_(fabbrica, [this](TimerScena t) { scatto(t); },
                    [this](int indice) { timer_suono_scenario_start(s_, indice); }) {
    s_.scena.timer = &timer_;
    s_.scena.collegamenti = &collegamenti_;
    s_.scena.disegnatori = &disegnatori_;
}

ScenaAnteprima::~ScenaAnteprima() {
    if (s_.scena.timer == &timer_) s_.scena.timer = nullptr;
    if (s_.scena.collegamenti == &collegamenti_) s_.scena.collegamenti = nullptr;
    if (s_.scena.disegnatori == &disegnatori_) s_.scena.disegnatori = nullptr;
}

void ScenaAnteprima::installa(PassiAnteprima& passi) {
    passi.configurazione_treno_inizializza = [this](StatoAnteprima& s) {
        guida::configurazione_treno_inizializza(s, pannello_);
    };
    passi.tabelle_percorso = [this](StatoAnteprima& s) {
        memorizza_velocita_deviate(s);
        memorizza_velocita_rallentamenti(s);
        if (collegamenti_.memorizza_posizione_montagne) collegamenti_.memorizza_posizione_montagne(s);
        memorizza_altri_file(s);
        if (s.errore_fotogramma.isEmpty()) memorizza_suolo(s);
    };
    passi.azzera_stato_percorso.aggiungi([this](StatoAnteprima&) { azzera_stato_percorso(); });
    passi.scenario_stabilizza = scenario_stabilizza;
    passi.stabilizza_per_editor = [this](StatoAnteprima& s) {
        collegamenti_.stabilizza_strutture_per_editor(s);
        scenario_stabilizza_paloni_per_editor(s);
    };
    passi.aggiorna_stato_scena = aggiorna_stato_scena;
    passi.oggetti_vari = oggetti_vari;
    passi.paloni[static_cast<std::size_t>(PaloniOggetti::linea)] = disegna_paloni_oggetti;
}

void ScenaAnteprima::azzera_stato_percorso() {
    StatoAnteprima& s = s_;
    StatoScena& z = s.scena;
    for (TimerScena t : tutti_i_timer) timer_.disabilita(t);
    for (int i = 1; i <= numero_timer_suoni; ++i) timer_.disabilita_suono(i);
    // What outlives a run: the links, the per-run tables just built, the mast scan time and
    // the stop values last taken from a station.
    StatoScena nuovo;
    nuovo.timer = z.timer;
    nuovo.collegamenti = z.collegamenti;
    nuovo.disegnatori = z.disegnatori;
    nuovo.composizione_speciale = z.composizione_speciale;
    nuovo.cursore_memorizza_paloni = z.cursore_memorizza_paloni;
    nuovo.cursore_stabilizza_paloni = z.cursore_stabilizza_paloni;
    nuovo.ora_scansione_paloni = z.ora_scansione_paloni;
    nuovo.sosta_casuale = z.sosta_casuale;
    nuovo.tratti_velocita_deviata = z.tratti_velocita_deviata;
    nuovo.tratti_rallentamento = z.tratti_rallentamento;
    nuovo.file_messaggi = z.file_messaggi;
    nuovo.file_moduli = z.file_moduli;
    nuovo.file_suoni = z.file_suoni;
    nuovo.file_immagini = z.file_immagini;
    nuovo.elenco_documenti = z.elenco_documenti;
    nuovo.immagini_celle = std::move(z.immagini_celle);
    z = std::move(nuovo);
    z.ora_fermata_stazione = s.ora_scenario;

    s.stazione_corrente = 0;
    s.segnali.aspetto_lampada_1 = s.segnali.aspetto_lampada_2 = s.segnali.aspetto_lampada_3 = 0;
    s.segnali.segnale_aperto = 0;
    s.segnali.marmotta_linea_sinistra = s.segnali.marmotta_linea_destra = 0;
    s.segnali.segnali_partenza = {};
    s.segnali.marmotte_partenza = {};
    s.segnali.segnale_partenza_assegnato = 0;
    s.segnali.consenso_superamento = 0;
    s.segnali.avvio_acceso = 0;
    s.segnali.codice_ripetizione = 0;
}

void ScenaAnteprima::scatto(TimerScena timer) {
    StatoAnteprima& s = s_;
    StatoScena& z = s.scena;
    // Every handler stops its own timer: each enabling gives one tick.
    timer_.disabilita(timer);
    switch (timer) {
    case TimerScena::ritardo_ac_frenatura: z.frenatura_ritardata = 1; break;
    case TimerScena::ritardo_marmotta_segnale: z.ritardo_marmotta_scaduto = 1; break;
    case TimerScena::aggancio_meccanico:
        timer_.abilita(TimerScena::aggancio_pneumatico);
        suono_aggancio_maglia(s);
        s.aggancio.stato_aggancio = 3;
        break;
    case TimerScena::aggancio_pneumatico:
        if (collegamenti_.aggancio_aggiungi_rotabili) collegamenti_.aggancio_aggiungi_rotabili(s);
        timer_.abilita(TimerScena::aggancio_fine);
        break;
    case TimerScena::aggancio_fine: z.fine_manovra = 1.0; break;
    case TimerScena::aggancio_errore:
        // The failed coupling is told and its sequence stops; the editor goes on.
        if (collegamenti_.interrompi_aggancio) collegamenti_.interrompi_aggancio(s);
        if (s.dialoghi)
            s.dialoghi->messaggio(QStringLiteral(" Errore n. ") + s.tabella_testi[210][0], QStringLiteral("Editor"),
                                  base::IconaMessaggio::critico);
        break;
    case TimerScena::taglio_scarica1: z.stato_taglio = 2; break;
    case TimerScena::taglio_scarica2:
        z.stato_taglio = 3;
        suono_taglio_scarica(s);
        break;
    case TimerScena::taglio_sgancio_maglia:
        suono_taglio_maglia(s);
        z.stato_taglio = 4;
        if (collegamenti_.rotabili_prime_voci) collegamenti_.rotabili_prime_voci(s);
        break;
    case TimerScena::mt_fermata_treno: break;
    }
}

}  // namespace preview
