// The catenary values the mast pass keeps for the frame: the observer's stagger, the wire points, the masts beside the view and the station zones.
#pragma once

#include "preview/engine/superficie/superficie_disegno.h"

#include <array>
#include <cstdint>

namespace preview {

// Reached as s.linea_aerea; the mast pass writes it and the track and scenery drawers
// of masts, portals and wires read it.
struct StatoLineaAerea {
    double poligonazione = 0;
    double poligonazione_secondo_binario = 0;
    double poligonazione_osservatore = 0;
    std::array<PuntoGdi, 23> punti_filo{};
    std::int32_t palo_destro_x = 0, palo_destro_y = 0, palo_destro_larghezza = 0;
    double palo_destro_altezza = 0;
    std::int32_t palo_sinistro_x = 0, palo_sinistro_y = 0, palo_sinistro_larghezza = 0;
    double palo_sinistro_altezza = 0;
    std::int32_t in_zona_stazione_larga = 0;
    std::int32_t in_zona_stazione_stretta = 0;
    std::array<std::int32_t, 9> posizioni_paloni{};
    std::array<std::int32_t, 9> tipi_paloni{};
    double scostamento_riferimento = 0;
    double scostamento_binario_destro = 0;
    std::int32_t correzione_pixel_destra = 0;
    double rialzo_filo_stazione = 0;
    // The three sections of the mast being drawn, and the contact-wire points (plan
    // metres) of the span over the observer.
    std::int32_t palo_x_base = 0, palo_x_medio = 0, palo_x_cima = 0;
    std::int32_t palo_larghezza_base = 0, palo_larghezza_media = 0, palo_larghezza_cima = 0;
    double filo_avanti_x = 0, filo_avanti_y = 0, filo_indietro_x = 0, filo_indietro_y = 0;
    double filo_osservatore_x = 0, filo_osservatore_y = 0;
};

}  // namespace preview
