// The fixed order of the fifty-eight sections of the train source file.
#include "scenario/sezioni.h"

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
    {"stazione", nullptr},
    {"stazione uc", nullptr},
    {"segnale", nullptr},
    {"segnale uc", nullptr},
    {"cartello cfs", nullptr},
    {"passaggio a livello", nullptr},
    {"segnale pl", nullptr},
    {"rallentamento", nullptr},
    {"ponte", nullptr},
    {"cartello rs", nullptr},
    {"tabella plad", nullptr},
    {"marmotta", nullptr},
    {"segnale pl senza barriere", nullptr},
    {"cartello tip", nullptr},
    {"tabella fermata", nullptr},
    {"montagna", nullptr},
    {"fiume strada", nullptr},
    {"cavalcavia", nullptr},
    {"pioggia", nullptr},
    {"nebbia", nullptr},
    {"suolo", nullptr},
    {"abbassamento archetti tratto neutro", nullptr},
    {"consenso superamento", nullptr},
    {"assenza codice improvvisa", nullptr},
    {"difficolt\xc3\xa0 derivazione corrente", nullptr},
    {"disegna immagine", nullptr},
    {"messaggio", nullptr},
    {"nuovo modulo", nullptr},
    {"ostacolo", nullptr},
    {"prova freno", nullptr},
    {"mancanza tensione", nullptr},
    {"treno avanti modo 1, treno avanti modo 2", nullptr},
    {"treno avanti caratteristiche sta, fer, vel", nullptr},
    {"aggancio", nullptr},
    {"colori", nullptr},
    {"improvvisa chiusura", nullptr},
    {"abbattimento codice", nullptr},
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
