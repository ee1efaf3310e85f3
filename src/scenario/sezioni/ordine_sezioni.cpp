// The fixed order of the sections: eight of the line source file, fifty-eight of the train source file.
#include "scenario/sezioni/sezioni_linea.h"

#include "scenario/sezioni/contesto_sezioni.h"
#include "scenario/sezioni/sezioni_treno.h"

namespace scenario {

namespace {

constexpr SezioneSorgente ordine_linea[] = {
    {"lunghezza percorso", scrivi_lunghezza_percorso},
    {"progressiva chilometrica tratto", scrivi_progressiva_chilometrica},
    {"ripetizione segnali tratto", scrivi_ripetizione_segnali},
    {"curvas1..curvas8, curvad1..curvad8, esse, bivio, binario", scrivi_planimetria},
    {"pendenza", scrivi_pendenza},
    {"indicatori_vmax", scrivi_indicatori_vmax},
    {"cartello indicatore", scrivi_cartello_indicatore},
    {"paloni", scrivi_paloni},
};


// A row whose writer is nullptr writes nothing yet: its family's writer goes in its
// place (declared in sezioni.h, defined in the family's own file).
constexpr SezioneSorgente ordine_treno[] = {
    {"mezzo di trazione", scrivi_mezzo_di_trazione},
    {"rotabili rimorchiati", scrivi_rotabili_rimorchiati},
    {"tensione linea modo 1, tensione linea modo 2", scrivi_tensione_linea},
    {"sfondo", scrivi_sfondo},
    {"impostazioni varie 1", scrivi_impostazioni_varie_1},
    {"impostazioni varie 2", scrivi_impostazioni_varie_2},
    {"impostazioni varie 3", scrivi_impostazioni_varie_3},
    {"impostazioni varie 4", scrivi_impostazioni_varie_4},
    {"impostazioni varie 5", scrivi_impostazioni_varie_5},
    {"aderenza", scrivi_aderenza},
    {"velocita", scrivi_velocita},
    {"stazione", scrivi_stazione},
    {"stazione uc", scrivi_stazione_uc},
    {"segnale", scrivi_segnale},
    {"segnale uc", scrivi_segnale_uc},
    {"cartello cfs", scrivi_cartello_cfs},
    {"passaggio a livello", scrivi_passaggio_a_livello},
    {"segnale pl", scrivi_segnale_pl},
    {"rallentamento", scrivi_rallentamento},
    {"ponte", scrivi_ponte},
    {"cartello rs", scrivi_cartello_rs},
    {"tabella plad", scrivi_tabella_plad},
    {"marmotta", scrivi_marmotta},
    {"segnale pl senza barriere", scrivi_segnale_pl_senza_barriere},
    {"cartello tip", scrivi_cartello_tip},
    {"tabella fermata", scrivi_tabella_fermata},
    {"montagna", scrivi_montagna},
    {"fiume strada", scrivi_fiume_strada},
    {"cavalcavia", scrivi_cavalcavia},
    {"pioggia", scrivi_pioggia},
    {"nebbia", scrivi_nebbia},
    {"suolo", scrivi_suolo},
    {"abbassamento archetti tratto neutro", scrivi_abbassamento_archetti},
    {"consenso superamento", scrivi_consenso_superamento},
    {"assenza codice improvvisa", scrivi_assenza_codice_improvvisa},
    {"difficolt\xc3\xa0 derivazione corrente", scrivi_difficolta_derivazione_corrente},
    {"disegna immagine", scrivi_disegna_immagine},
    {"messaggio", scrivi_messaggio},
    {"nuovo modulo", scrivi_nuovo_modulo},
    {"ostacolo", scrivi_ostacolo},
    {"prova freno", scrivi_prova_freno},
    {"mancanza tensione", scrivi_mancanza_tensione},
    {"treno avanti modo 1, treno avanti modo 2", scrivi_treno_avanti_modo},
    {"treno avanti caratteristiche sta, fer, vel", scrivi_treno_avanti_caratteristiche},
    {"aggancio", scrivi_aggancio},
    {"colori", scrivi_colori},
    {"improvvisa chiusura", scrivi_improvvisa_chiusura},
    {"abbattimento codice", scrivi_abbattimento_codice},
    {"rumore fondo", scrivi_rumore_fondo},
    {"rumore giunzioni rotaie", scrivi_rumore_giunzioni_rotaie},
    {"rumore stridio rotaie", scrivi_rumore_stridio_rotaie},
    {"rumore scambi", scrivi_rumore_scambi},
    {"riproduci suono", scrivi_riproduci_suono},
    {"carica scenario", scrivi_carica_scenario},
    {"cambio scenario", scrivi_cambio_scenario},
    {"scmt approccio tronchino", scrivi_scmt_approccio_tronchino},
    {"scmt boe", scrivi_scmt_boe},
    {"scmt impostazioni varie", scrivi_scmt_impostazioni_varie},
};

static_assert(std::size(ordine_treno) == 58);

}  // namespace

std::span<const SezioneSorgente> sezioni_linea()
{
    return ordine_linea;
}

std::span<const SezioneSorgente> sezioni_treno()
{
    return ordine_treno;
}

}  // namespace scenario
