// The scene state at a position, rebuilt after a jump by replaying the route from its start up to the observer.
#include "preview/engine/scena/scena_posizione.h"

#include "preview/engine/scena/effetti_oggetti.h"
#include "preview/engine/scena/effetti_timer.h"
#include "preview/engine/motore/errori_anteprima.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/engine/meteo/passi_colori_meteo.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/engine/scena/scena_collegamenti.h"
#include "base/dialoghi_una_volta.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace preview {

namespace {

// The coupling timers, and the uncoupling ones, that a new preparation cancels.
constexpr TimerScena timer_aggancio[] = {
    TimerScena::aggancio_errore,  TimerScena::aggancio_fine,   TimerScena::aggancio_meccanico,
    TimerScena::aggancio_pneumatico, TimerScena::taglio_scarica1, TimerScena::taglio_scarica2,
    TimerScena::taglio_sgancio_maglia,
};

// Layout codes of a first station that a train may start inside of: the start only
// keeps the train's own length clear of the route's start.
constexpr int schemi_partenza_interna[] = {7, 8, 47, 48};

// Margins of the start position, metres.
constexpr double margine_inizio = 20;              // beyond the train's length from the route's start
constexpr double margine_prima_stazione = 116;     // before the first station's end
constexpr double margine_ultima_testa = 170;       // before a terminus's end
constexpr double margine_ultima_stazione = 64;     // before any other last station's end
constexpr double margine_ostacolo = 30;            // before the first obstacle
constexpr double anticipo_eventi = 300;            // seconds: the events count as long past

// The last filled record of the station list (the list ends at the first empty one); null without stations.
const scenario::StazioneScenario* ultima_stazione(const StatoAnteprima& s) {
    const scenario::StazioneScenario* ultima = nullptr;
    for (int k = 1; k < scenario::numero_stazioni_scenario; ++k) {
        const auto* st = scena::stazione(s, k);
        if (!st || st->tipo_stazione == 0) break;
        ultima = st;
    }
    return ultima;
}

// The position of the first obstacle along the route, or nothing.
std::optional<double> primo_ostacolo(const StatoAnteprima& s) {
    for (long long k = 0; k <= s.modello->ultima_cella(); ++k)
        if (const auto* o = scena::oggetto(s, k, scena::tipo::ostacolo)) return static_cast<double>(k * 50 + o->valore_4);
    return std::nullopt;
}

}  // namespace

void posiziona_treno(StatoAnteprima& s, double posizione, int modo) {
    StatoScena& z = s.scena;
    double p = posizione;
    if (s.modello) {
        const auto* prima = scena::stazione(s, 1);
        const int schema = prima ? prima->tipo_stazione : 0;
        const bool interna = std::find(std::begin(schemi_partenza_interna), std::end(schemi_partenza_interna), schema) !=
                             std::end(schemi_partenza_interna);
        if (!interna && prima) p = std::max(p, prima->fine_stazione - margine_prima_stazione);
        p = std::max(p, s.lunghezza_treno + margine_inizio);
        // A route without stations has no end to keep clear of.
        if (const auto* ultima = ultima_stazione(s))
            p = std::min(p, ultima->fine_stazione - (ultima->testa_2 != 0 ? margine_ultima_testa : margine_ultima_stazione));
        if (const auto ostacolo = primo_ostacolo(s)) p = std::min(p, *ostacolo - margine_ostacolo);
    }
    s.posizione_treno = p;
    z.treno_riposizionato = -1;
    const double passato = s.ora_scenario - anticipo_eventi;
    z.ora_ingresso_stazione = z.ora_posizione_stazione = z.ora_segnale_700 = z.ora_segnale_250 = z.ora_marmotta_150 = passato;
    z.ora_fermata_stazione = s.ora_scenario;
    if (modo != 0 || s.velocita_treno != 0) z.treno_partito = 1;
    if (z.timer) z.timer->disabilita(TimerScena::mt_fermata_treno);
}

bool nome_percorso_nome_treno(StatoAnteprima& s, const QString& nome, QString& linea, QString& treno) {
    // A name without "." is taken whole.
    qsizetype punto = nome.indexOf(u'.');
    if (punto < 0) punto = nome.size();
    const qsizetype trattino = punto > 0 ? nome.lastIndexOf(u'_', punto - 1) : -1;
    if (trattino <= 0) {
        errore_e_termina(s, s.tabella_testi[33][0]);
        return false;
    }
    linea = nome.left(trattino);
    treno = nome.mid(trattino + 1, punto - trattino - 1);
    return true;
}

void azzera_numero_binari(StatoAnteprima& s) {
    s.posizione_cambio_binari = 0;
    s.binari_dopo_cambio = 2;
    s.binari_prima_cambio = 2;
    s.velocita_cambio_binari = 1;
    s.binari_per_fusione = 2;
    s.binari_oltre_scambio = 2;
    s.fattore_fusione = 0;
}

void binari_numero(StatoAnteprima& s, std::int32_t cella, std::int32_t binari, std::int32_t opzione_velocita) {
    s.posizione_cambio_binari = cella * 50;
    s.binari_dopo_cambio = binari;
    s.binari_prima_cambio = binari == 1 ? 2 : 1;
    s.velocita_cambio_binari = opzione_velocita;
}

void scenario_stabilizza(StatoAnteprima& s) {
    if (!s.modello) return;
    // The walks of a preparation meet every object from the start of the line to the view: a
    // fault that many of them share (colour files an author has yet to make) is told in one
    // box for the whole preparation, not in one box per object, which would hold the window
    // until each is answered.
    const base::DialoghiUnaVoltaNelBlocco dialoghi(s.dialoghi);
    const CollegamentiScena& g = collegamenti_scena(s);
    StatoScena& z = s.scena;
    const double P = s.posizione_treno;
    const long long ultima = s.modello->ultima_cella();

    // 1. Pictures: no picture is loaded any more.
    libera_immagini_celle(s);
    for (int i = 1; i <= 20; ++i) s.immagini_caricate[static_cast<std::size_t>(i)] = 0;

    // 2, 3. Weather: clear targets, then the fog, snow and rain objects passed.
    ripercorri_meteo(s, P);

    // 4, 5. Colours: the defaults, then the colour file of the last colour object passed.
    // A damaged colour file is told once; the preparation goes on with the colours it has.
    if (const base::Esito esito = ripercorri_colori(s, P); !esito) errore_fatale(s, esito.messaggio);

    // 6, 7. Bridges and crossings still in sight: walk back from 1000 m ahead to 10 km behind.
    esegui_passo(g.azzera_memorie_ponti, s);
    for (double x = P + 1000; x >= P - 10000; x -= 50) {
        if (x <= 100) continue;
        s.posizione_treno = x;
        const long long c = scena::cella_di(x);
        const auto* cella = scena::cella(s, c);
        if (!cella) continue;
        for (int i = 0; i < scenario::numero_posti_cella; ++i) {
            const auto codice = cella->oggetti[static_cast<std::size_t>(i)].codice;
            if (codice == scena::tipo::ponte && g.disegna_ponte_memorizza_dati)
                g.disegna_ponte_memorizza_dati(s, static_cast<int>(c), i);
            if (codice == scena::tipo::fiume_strada && g.disegna_fiume_strada_ferrovia_memorizza_dati)
                g.disegna_fiume_strada_ferrovia_memorizza_dati(s, static_cast<int>(c), i);
        }
    }

    // 8. Track count: the change points up to 1500 m ahead.
    azzera_numero_binari(s);
    const long long fine_avanti = std::min<long long>(cella_arrotondata((P + 1500) / 50), ultima);
    for (long long i = 0; i <= fine_avanti; ++i)
        if (const auto* o = scena::oggetto(s, i, scena::tipo::numero_binari))
            binari_numero(s, static_cast<std::int32_t>(i), o->valore_1, o->valore_2);

    // 9. Consent to pass a closed signal: the last 500 m, every 20 m.
    for (double x = P; x >= valore_massimo(0.0, P - 500); x -= 20) {
        s.posizione_treno = x;
        ogg_consenso_supero_segnale_chiuso(s);
    }
    if (s.segnali.consenso_superamento_con_arresto == 1 && s.modello->dati_scenario.impostazioni_scenario.velocita_iniziale == 0)
        s.segnali.consenso_superamento = 1;

    // 10. Sound at the start of the route.
    if (P <= 1000) {
        s.posizione_treno = 0;
        ogg_suono(s);
    }

    // 11. The weather stands at its targets.
    porta_meteo_a_obiettivo(s);
    s.meteo.residuo_nebbia = 0;
    s.posizione_treno = P;

    // 12. Masts: mast type 1 from 50 m unless the first cell sets its own.
    svuota_paloni(s);
    if (!scena::ha(s, 1, scena::tipo::paloni)) memorizza_paloni(s, 50, 1);
    for (long long i = 1; i <= fine_avanti; ++i)
        if (const auto* o = scena::oggetto(s, i, scena::tipo::paloni))
            memorizza_paloni(s, static_cast<std::int32_t>(i * 50), o->valore_1);

    // 13. Daylight.
    stabilizza_luminosita_sfondo(s);

    // 14. No train ahead.
    s.treno_avanti_posizione = 0;
    azzera_treno_avanti(s);

    // 15. Coupling scene: its values in the state, then those its renderer keeps.
    s.aggancio.stato_aggancio = 0;
    s.aggancio.compressione_respingenti = 0;
    s.aggancio.forza_respingenti = 0;
    s.aggancio.aggancio_in_vista = 0;
    esegui_passo(g.azzera_aggancio, s);
    if (z.timer)
        for (TimerScena t : timer_aggancio) z.timer->disabilita(t);

    // 16. Picture store released.
    for (int i = 1; i <= 20; ++i) {
        s.immagini_caricate[static_cast<std::size_t>(i)] = 0;
        if (g.disegna_immagine_aggiorna) g.disegna_immagine_aggiorna(s, 2, i);
    }

    // 17. River and road ordering.
    for (int i = 0; i < 11; ++i) esegui_passo(g.ponte_fiume_strada_ferrovia_varie, s);
}

}  // namespace preview
