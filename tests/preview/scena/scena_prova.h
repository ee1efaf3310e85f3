// Small fixtures of the scene-logic tests: objects placed in the cells of a route built in the test, a preview state with its scene logic.
#pragma once

#include "../engine/percorso_di_prova.h"
#include "preview/engine/scena/scena_anteprima.h"
#include "preview/engine/motore/stato_anteprima.h"
#include "scenario/modello/modello_percorso.h"

#include <memory>

namespace prova_scena {

// The kind codes of the cells' slots, written out here so that a wrong code in the scene logic fails a test.
namespace tipo {
constexpr int segnale = 1, fine_rallentamento = 2, inizio_rallentamento = 3, avviso_rallentamento = 4, stazione = 10;
constexpr int caduta_codice = 12, assenza_codice = 13, tratto_neutro = 30, chiusura_improvvisa = 40, consenso = 42;
constexpr int ostacolo = 64;
constexpr int immagine = 71, colore_suolo = 85, cavalcavia = 88, file_colori = 92, bivio = 95, indicatori = 101;
constexpr int marmotta = 104, numero_binari = 120, paloni = 130;
}  // namespace tipo

// A straight route of the engine tests' fixtures.
using prova::percorso_dritto;

// Places an object in the first free slot of a cell; returns the slot.
inline int metti(scenario::ModelloPercorso& m, int cella, int codice, int v1 = 0, int v2 = 0, int v3 = 0, int v4 = 0,
                 int v5 = 0) {
    auto& oggetti = m.celle_percorso.at(static_cast<std::size_t>(cella)).oggetti;
    for (int i = 0; i < scenario::numero_posti_cella; ++i) {
        auto& o = oggetti[static_cast<std::size_t>(i)];
        if (o.codice != 0) continue;
        o = {static_cast<std::uint8_t>(codice), static_cast<std::int16_t>(v1), static_cast<std::int16_t>(v2),
             static_cast<std::int16_t>(v3), static_cast<std::int16_t>(v4), static_cast<std::uint8_t>(v5)};
        return i;
    }
    return -1;
}

// Station record k over inizio..fine with its position, layout code 1.
inline scenario::StazioneScenario& stazione(scenario::ModelloPercorso& m, int k, int inizio, int fine, int posizione = 0) {
    auto& st = m.dati_scenario.elenco_stazioni.at(static_cast<std::size_t>(k));
    st.tipo_stazione = 1;
    st.inizio_stazione = inizio;
    st.fine_stazione = fine;
    st.posizione_stazione = posizione;
    return st;
}

// A preview state over a model with the presets of the surface set-up, the scene logic
// linked to timers that a test moves by hand.
struct Scena {
    explicit Scena(const scenario::ModelloPercorso& modello, double posizione = 1000) {
        s.modello = &modello;
        preview::imposta_superficie_disegno(s);
        s.posizione_treno = posizione;
        s.metro_corrente = static_cast<std::int32_t>(posizione);
        s.ora_scenario = 12 * 3600;
        s.impostazione_3_6 = 2600;
        logica = std::make_unique<preview::ScenaAnteprima>(s, tempo);
        logica->azzera_stato_percorso();
    }
    // The observer at a position, as the driver's clamp and the observer update leave it.
    void a(double posizione) {
        s.posizione_treno = posizione;
        s.metro_corrente = static_cast<std::int32_t>(posizione);
    }

    preview::FabbricaTemporizzatoriManuale tempo;
    preview::StatoAnteprima s;
    std::unique_ptr<preview::ScenaAnteprima> logica;
};

}  // namespace prova_scena
