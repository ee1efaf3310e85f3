// The values of the scenery, tunnel and lighting renderers that outlive one call: the sub-structure of the preview state this library owns.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

#include <array>
#include <cstdint>

namespace preview::paesaggio {

// The mountains of the route and the tunnel bore; the tables hold 200 mountains
// (entries 1..200, entry 0 unused).
inline constexpr int montagne_massime = 200;

// A screen frame of the terminus head: a point and the pixels of one metre across and down.
struct RiferimentoTesta {
    double x = 0, y = 0, larghezza = 0, altezza = 0;
};

// Reached as s.paesaggio.prendi(); set back to its defaults by this library's per-run reset.
struct StatoPaesaggio {
    // The list of mountains, one per run of tunnel-marked cells, rebuilt at every
    // first-time scene preparation; runs past the tables' size are left out.
    std::int32_t numero_montagne = 0;
    std::array<std::int32_t, montagne_massime + 1> inizio_montagne{};
    std::array<std::int32_t, montagne_massime + 1> fine_montagne{};
    // The first mountain whose end lies ahead of the observer, 0 when none; every frame.
    std::int32_t indice_montagna_vicina = 0;

    // Tunnel bore: 0 the latest section arch lies in entries 54..71 of punti_arco, 1 in
    // 36..53 (kept from frame to frame); galleria_da_disegnare 1 or 2 while the floor
    // band of the tunnel being handled is still due.
    std::int32_t mezza_sezione_galleria = 0;
    std::int32_t galleria_da_disegnare = 0;
    // The frame of the last arch projected: screen point of its centre line and the
    // projected size of one metre across and up.
    double arco_x = 0, arco_y = 0, arco_larghezza = 0, arco_altezza = 0;

    // Terminus head: the frames of the buffer stops the track bed keeps, -1 in
    // testa_preparata once it kept them in this frame (cleared before every frame), and
    // the last floor colour sampled in fog (kept while the program runs).
    RiferimentoTesta riferimento_testa_vicino;
    RiferimentoTesta riferimento_testa_lontano;
    std::int32_t testa_preparata = 0;
    std::int32_t ultimo_colore_pavimento = 0;

    // Scratch of the tunnel and mountain drawers: the section arches and the corners of
    // the mountain and portal faces.
    std::array<PuntoGdi, 72> punti_arco{};
    std::array<Punto3d, 17> vertici_3d{};
};

}  // namespace preview::paesaggio
