// The built-in towed-stock types and compositions that the version-4 upgrade brings into the catalogue.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace app {

// What one action of the built-in catalogue does.
enum class AzioneCatalogo : std::uint8_t {
    aggiungi,          // add the row unless a type of that name exists
    aggiungi_se_altra, // add unless a row of that name has a class other than classe_esclusa
    correggi,          // first row of that name whose class is "carro" becomes class "m"
};

struct RimorchiatoIncorporato {
    AzioneCatalogo azione;
    const char* mezzo_rimorchiato;
    int massa;
    int massa_frenata;
    const char* lunghezza;
    int velocita;
    const char* rango;
    int parametro_freno;
    const char* disco_ceppi;
    const char* vettura_carro;
    const char* classe_esclusa;  // only for aggiungi_se_altra
};

// The 44 actions in the order they run (42 rows added on an empty catalogue).
std::span<const RimorchiatoIncorporato> rimorchiati_incorporati();

}  // namespace app
