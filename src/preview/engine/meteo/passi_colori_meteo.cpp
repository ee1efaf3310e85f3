// The background, ground stand-in, fog and rain of a frame and the scene's weather, colour files and daylight, run on the preview state.
#include "preview/engine/meteo/passi_colori_meteo.h"

#include "base/numeri.h"
#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/colori/colori_file.h"
#include "preview/engine/meteo/meteo_pioggia.h"
#include "preview/engine/motore/motore_anteprima.h"
#include "preview/engine/geometria/visibilita.h"
#include "scenario/modello/modello_percorso.h"

namespace preview {

namespace {

base::ServizioDialoghi& dialoghi_di(StatoAnteprima& s) {
    static base::DialoghiMuti muti;
    return s.dialoghi ? *s.dialoghi : muti;
}

Casuale& casuale_di(StatoAnteprima& s) {
    static CasualeRiproducibile proprio;
    return s.casuale ? *s.casuale : proprio;
}

// The colour of entry 0 of every ground band: what the ground shows where no ground
// colour object changes it (and before the run's ground tables are built).
constexpr ColoreSuolo suolo_predefinito{0, 128, 0, 0};
// The near-left and near-right bands: the ground beside the track.
constexpr std::size_t banda_sinistra = 1, banda_destra = 2;

// The colour of a ground band in force at the observer: its last change point not
// beyond 10 m ahead (a nearer change fills the whole near ground).
ColoreSuolo suolo_in_vigore(const StatoAnteprima& s, std::size_t banda) {
    const auto& punti = s.colori_suolo[banda];
    const ColoreSuolo& primo = punti[0];
    if (primo.r == 0 && primo.g == 0 && primo.b == 0) return suolo_predefinito;  // tables not built
    ColoreSuolo colore = primo;
    for (std::size_t i = 1; i < punti.size() && punti[i].posizione > 0; ++i) {
        if (punti[i].posizione - 10 >= s.posizione_treno) break;
        colore = punti[i];
    }
    return colore;
}
// The first frame row below the horizon, where the ground begins.
constexpr int prima_riga_suolo = 192;

std::span<const scenario::VariazioneSfondo> variazioni_di(const StatoAnteprima& s) {
    if (!s.modello) return {};
    return s.modello->dati_scenario.variazioni_sfondo;
}

// One step of the star renderer, which fades the stars by the scene time of the step.
void passo_stelle(StatoAnteprima& s) {
    if (s.disegna_stelle) s.disegna_stelle(s);
}

ContestoSfondo contesto_sfondo(StatoAnteprima& s) {
    ContestoSfondo c{s.cartella_programma, s.nome_linea_anteprima, dialoghi_di(s), casuale_di(s),
                     s.luce, s.colori, s.meteo.luminosita_meteo, {}, {}};
    if (s.orientamento_sfondo) c.orientamento_sfondo = [&s](long indice) { return s.orientamento_sfondo(s, indice); };
    if (s.disegna_stelle) c.disegna_stelle = [&s] { passo_stelle(s); };
    return c;
}

ScenarioColori scenario_colori(const StatoAnteprima& s) {
    return {s.cartella_programma, s.nome_linea_anteprima, s.nome_treno_anteprima, s.tabella_testi[45][0]};
}

// What the fading of the renderers reads of the fog and the light.
void aggiorna_quadro_meteo(StatoAnteprima& s) {
    QuadroColori& q = s;
    q.luce_diurna = s.luce.luce_diurna;
    q.visibilita_nebbia = s.meteo.visibilita_nebbia;
    q.riga_nebbia = s.meteo.riga_nebbia;
    q.colore_nebbia = s.colori.colore_nebbia.esterno.colore_attuale;
}

}  // namespace

void disegna_sfondo(StatoAnteprima& s) {
    if (!s.superficie) return;
    ContestoSfondo c = contesto_sfondo(s);
    disegna_sfondo(*s.superficie, s.sfondo, variazioni_di(s), s.posizione_treno, s.angolo_vista, c);
    s.colore_rotaie_lontane = s.colori.colore_rotaie_lontane;
}

void disegna_suolo_predefinito(StatoAnteprima& s) {
    if (!s.superficie) return;
    SuperficieDisegno& f = *s.superficie;
    const int meta = f.larghezza() / 2;
    auto lato = [&](std::size_t banda, int sinistra, int destra) {
        const ColoreSuolo c = suolo_in_vigore(s, banda);
        const std::int32_t colore = rgb_con_luminosita(c.r, c.g, c.b, s.luce.luce_diurna);
        f.imposta_penna(colore);
        f.imposta_riempimento(colore);
        // The fill leaves out the right and bottom edge: one column and one row more.
        s.esito_api = f.rectangle(sinistra, prima_riga_suolo, destra, f.altezza() + 1);
    };
    lato(banda_sinistra, 0, meta);
    lato(banda_destra, meta, f.larghezza() + 1);
}

void disegna_nebbia(StatoAnteprima& s) {
    if (!s.superficie) return;
    const DisegnoNebbia esito =
        disegna_nebbia(*s.superficie, s.meteo, s.colori.colore_nebbia.esterno.colore_attuale, s.profilo_nebbia,
                       s.posizione_treno, s.velocita_treno, s.passo_tempo_scena);
    if (esito == DisegnoNebbia::banco_lontano && s.disegna_nebbia_lontana) s.disegna_nebbia_lontana(s);
    aggiorna_quadro_meteo(s);
}

void disegna_pioggia(StatoAnteprima& s) {
    if (!s.superficie) return;
    std::int32_t curva = 0;
    test_curva(s, curva, static_cast<std::int32_t>(arrotonda(s.posizione_treno)));
    const LimitiPioggia limiti{s.riquadro_cavalcavia, s.distanza_uscita_galleria, s.limite_pioggia_cavalcavia};
    const std::uint32_t ms = s.orologio ? s.orologio->millisecondi() : 0;
    disegna_pioggia(*s.superficie, s.meteo, s.colori.colore_pioggia.esterno.colore_attuale, ms, casuale_di(s),
                    s.velocita_treno, curva, limiti);
}

void disegna_pioggia_sopra_osservatore(StatoAnteprima& s) {
    if (s.modello && cella_in_galleria(*s.modello, cella_arrotondata((s.posizione_treno - 5) / 50))) return;
    disegna_pioggia(s);
}

void scenario_stabilizza_nebbia_pioggia(StatoAnteprima& s) {
    if (!s.modello) return;
    scenario_stabilizza_nebbia_pioggia(s.meteo, s.posizione_treno, *s.modello, s.distanza_disegno,
                                       s.colori.colore_nebbia, s.luce, [&s] {
                                           // One 5-second step of the stars.
                                           s.passo_tempo_scena = 5;
                                           passo_stelle(s);
                                           s.passo_tempo_scena = 0;
                                       });
    aggiorna_quadro_meteo(s);
}

void ripercorri_meteo(StatoAnteprima& s, double posizione) {
    if (!s.modello) return;
    meteo_ripercorri(s.meteo, posizione, *s.modello, s.passo_tempo_scena, s.colori.colore_nebbia, s.luce);
}

void porta_meteo_a_obiettivo(StatoAnteprima& s) {
    meteo_porta_a_obiettivo(s.meteo);
    aggiorna_quadro_meteo(s);
}

void ogg_nebbia_neve_pioggia(StatoAnteprima& s) {
    if (!s.modello) return;
    ogg_nebbia_neve_pioggia(s.meteo, s.posizione_treno, *s.modello, s.passo_tempo_scena, s.colori.colore_nebbia,
                            s.luce);
}

base::Esito ripercorri_colori(StatoAnteprima& s, double posizione) {
    if (!s.modello) return base::Esito::ok();
    const base::Esito esito = colori_ripercorri(s.file_colori, posizione, *s.modello, scenario_colori(s), s.colori,
                                                s.luce, dialoghi_di(s));
    s.colore_rotaie_lontane = s.colori.colore_rotaie_lontane;
    return esito;
}

base::Esito mt_file_colori(StatoAnteprima& s) {
    if (!s.modello) return base::Esito::ok();
    const base::Esito esito = mt_file_colori(s.file_colori, s.posizione_treno, *s.modello, scenario_colori(s),
                                             s.colori, s.luce, dialoghi_di(s));
    s.colore_rotaie_lontane = s.colori.colore_rotaie_lontane;
    return esito;
}

void luminosita_orario(StatoAnteprima& s) {
    s.luce.ora_scenario = s.ora_scenario;
    luminosita_orario(s.luce, s.meteo.luminosita_meteo, s.colori);
    s.colore_rotaie_lontane = s.colori.colore_rotaie_lontane;
    aggiorna_quadro_meteo(s);
}

void stabilizza_luminosita_sfondo(StatoAnteprima& s) {
    s.luce.ora_scenario = s.ora_scenario;
    ContestoSfondo c = contesto_sfondo(s);
    stabilizza_luminosita_sfondo(s.sfondo, sfondo_bloccato(s), c);
    s.colore_rotaie_lontane = s.colori.colore_rotaie_lontane;
    aggiorna_quadro_meteo(s);
}

void luminosita_sfondo_varia(StatoAnteprima& s) { luminosita_sfondo_varia(s.sfondo, s.luce.luce_diurna); }

bool sfondo_bloccato(const StatoAnteprima& s) {
    const auto variazioni = variazioni_di(s);
    if (s.sfondo.indice_sfondo < 0 || s.sfondo.indice_sfondo >= static_cast<long>(variazioni.size())) return false;
    return variazioni[static_cast<std::size_t>(s.sfondo.indice_sfondo)].luminosita_bloccata != 0;
}

void collega_colori_meteo(PassiAnteprima& passi) {
    passi.disegna_sfondo = [](StatoAnteprima& s) { disegna_sfondo(s); };
    passi.disegna_nebbia = [](StatoAnteprima& s) { disegna_nebbia(s); };
    passi.scenario_stabilizza_nebbia_pioggia = [](StatoAnteprima& s) { scenario_stabilizza_nebbia_pioggia(s); };
}

}  // namespace preview
