// Clearing and sizing of the route model.
#include "scenario/modello/modello_percorso.h"

#include <cmath>

namespace scenario {

int ultima_cella_per_lunghezza(std::int32_t lunghezza_percorso)
{
    // The cell count is part of the cell file's size: halves go to the even neighbour.
    return static_cast<int>(std::nearbyint((static_cast<double>(lunghezza_percorso) + margine_percorso) / metri_cella));
}

void ModelloPercorso::azzera()
{
    dati_scenario = DatiScenario{};
    for (QString& t : dati_scenario.testi_scenario)
        t = QStringLiteral("0");
    celle_percorso.clear();
    punti_progressive = {};
    orientamenti_variazioni_sfondo = {};
    numero_montagne = 0;
    inizio_montagne = {};
    fine_montagne = {};
    cambio_scenario_presente = 0;
    avvisi_compilazione.clear();
    bivi_calcolati.svuota();
    ++numero_compilazione;
}

void ModelloPercorso::dimensiona(std::int32_t lunghezza_percorso)
{
    celle_percorso.assign(static_cast<std::size_t>(ultima_cella_per_lunghezza(lunghezza_percorso)) + 1, CellaPercorso{});
    punti_tracciato.assign(static_cast<std::size_t>(lunghezza_percorso) + margine_percorso + 1, PuntoTracciato{});
}

}  // namespace scenario
