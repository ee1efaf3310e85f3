// The values of the station scene renderers that outlive one call: the sub-structure of the preview state this library owns.
#pragma once

#include "preview/engine/superficie/superficie_disegno.h"

#include <array>
#include <cstdint>

namespace preview::stazioni {

// A platform strip: vertex pairs grown outward from the middle slot, so that the 2n
// points from slot 100 - n are the polygon (first vertices near to far, then the second
// vertices far to near).
struct StrisciaMarciapiede {
    std::array<PuntoGdi, 200> punti{};
    std::int32_t numero = 0;
    void aggiungi(PuntoGdi primo, PuntoGdi secondo) {
        if (numero >= 100) return;
        ++numero;
        punti[static_cast<std::size_t>(100 - numero)] = primo;
        punti[static_cast<std::size_t>(99 + numero)] = secondo;
    }
    PuntoGdi& primo_ultimo() { return punti[static_cast<std::size_t>(100 - numero)]; }
    PuntoGdi& secondo_ultimo() { return punti[static_cast<std::size_t>(99 + numero)]; }
    // Two points of a top strip's outer edge, where a terminus cuts the feet of its third track's buffer stops: the
    // first vertices of the second pair (slot 98) and of the 45th (slot 55). The slots keep their points from frame
    // to frame: where this frame appended fewer than 45 pairs, slot 55 holds an earlier frame's vertex, and the
    // nearest outer vertex of this frame stands for it, on the same edge. Fewer than two pairs: two equal points, no line.
    std::array<PuntoGdi, 2> bordo_esterno() const {
        if (numero < 2) return {};
        return {punti[static_cast<std::size_t>(numero >= 45 ? 55 : 100 - numero)], punti[98]};
    }
};

// One platform: its top, its face, and 0 not begun, 1 open, 3 closed in this frame.
struct Marciapiede {
    StrisciaMarciapiede piano, bordo;
    std::int32_t stato = 0;
};

// The frame values of a station bed, left after its loop for the platforms and for the
// station heads and masts that read the shifts.
struct StatoStazioni {
    std::int32_t stazione_iniziata = 0;  // a station sample was met in this frame
    std::int32_t curva_stazione_calcolata = 0;
    std::int32_t curva_stazione = 0;
    double scostamento_corretto_tracciato = 0;  // s1: shift of the through-track pair (mm)
    double scostamento_primo_binario = 0;       // s2: shift of the first-track pair (mm)
    double x_riferimento_stazione = 0;
    std::array<Marciapiede, 2> marciapiedi{};
    // The two raised platforms of the large stations (the box-shaped blocks right of the
    // tracks): tops 0-3 and 4-7; side face 0-3 and near end face 4-7 of the first,
    // 8-11 and 12-15 of the second; each 0 not begun, 1 far end placed, 3 complete.
    std::array<PuntoGdi, 8> piani_rialzati{};
    std::array<PuntoGdi, 16> bordi_rialzati{};
    std::array<std::int32_t, 2> stato_rialzati{};
    // The far edges of the halt's left and right platforms (mm, 0 where there is none),
    // set from the layout code at every frame; codes without a rule keep the last ones.
    double larghezza_marciapiede_sinistro = 0;
    double larghezza_marciapiede_destro = 0;
};

}  // namespace preview::stazioni
