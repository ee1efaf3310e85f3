// The fixed order of the fifty-eight sections of the train source file.
#include "scenario/sezioni.h"
#include "scenario/sezioni_treno_b.h"

namespace scenario {

namespace {

// A row whose writer is nullptr writes nothing yet: its family's writer goes in its
// place (declared in sezioni.h, defined in the family's own file).
constexpr SezioneSorgente ordine_treno[] = {
    {"mezzo di trazione", nullptr},
    {"rotabili rimorchiati", nullptr},
    {"tensione linea modo 1, tensione linea modo 2", nullptr},
    {"sfondo", nullptr},
    {"impostazioni varie 1", nullptr},
    {"impostazioni varie 2", nullptr},
    {"impostazioni varie 3", nullptr},
    {"impostazioni varie 4", nullptr},
    {"impostazioni varie 5", nullptr},
    {"aderenza", nullptr},
    {"velocita", nullptr},
    {"stazione", scrivi_stazione},
    {"stazione uc", scrivi_stazione_uc},
    {"segnale", nullptr},
    {"segnale uc", nullptr},
    {"cartello cfs", scrivi_cartello_cfs},
    {"passaggio a livello", nullptr},
    {"segnale pl", nullptr},
    {"rallentamento", nullptr},
    {"ponte", scrivi_ponte},
    {"cartello rs", scrivi_cartello_rs},
    {"tabella plad", scrivi_tabella_plad},
    {"marmotta", nullptr},
    {"segnale pl senza barriere", nullptr},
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
    {"rumore fondo", nullptr},
    {"rumore giunzioni rotaie", nullptr},
    {"rumore stridio rotaie", nullptr},
    {"rumore scambi", nullptr},
    {"riproduci suono", nullptr},
    {"carica scenario", nullptr},
    {"cambio scenario", nullptr},
    {"scmt approccio tronchino", nullptr},
    {"scmt boe", nullptr},
    {"scmt impostazioni varie", nullptr},
};

static_assert(std::size(ordine_treno) == 58);

}  // namespace

std::span<const SezioneSorgente> sezioni_treno()
{
    return ordine_treno;
}

}  // namespace scenario
