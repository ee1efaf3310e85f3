// The rows a new database starts with: traction units, station types and the signal lookup lists.
#pragma once

#include "base/esito.h"
#include "db/archivio.h"

#include <span>

namespace db {

// One type of the station catalogue.
struct TipoStazione {
    int id_stazione;
    const char* stazione;  // "testa" in the name marks a terminus
    int n_stazione;        // layout code drawn by the station scene
    int fermata;           // 1 halt, 2 station, 3 crossover post
    int fabbricato;        // 1 with a passenger building
    int scambi_60;         // 1 points at 60 km/h (stations only)
    int binari;
    int binario_unico;     // 1 single-track line
};

std::span<const TipoStazione> tipi_stazione_iniziali();

// Writes every seed row into the freshly created tables.
base::Esito inserisci_seme(Archivio& archivio);

}  // namespace db
