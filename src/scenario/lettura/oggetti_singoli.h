// The single-object stores of the reader: one table row per keyword whose line becomes one object in one cell.
#pragma once

#include "scenario/lettura/lettura_scenario.h"

#include <cstdint>

namespace scenario {

// The keywords whose line is read and stored by its row of the table.
enum class OggettoSingolo : std::uint8_t {
    pioggia,
    colori,
    consenso_superamento,
    assenza_codice_improvvisa,
    improvvisa_chiusura,
    abbattimento_codice,
    mancanza_tensione,
    difficolta_derivazione_corrente,
    messaggio,
    nuovo_modulo,
    prova_freno,
};

// Reads the row's items after the position as 32-bit numbers, then stores its object:
// range check, cell (round(p / 50 + the row's shift)), first free slot; "" or the
// row's message.
EsitoRamo leggi_oggetto_singolo(ContestoLettura& c, OggettoSingolo oggetto);

}  // namespace scenario
