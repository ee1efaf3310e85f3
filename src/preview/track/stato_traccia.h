// The state of the track and lineside renderers that outlives one drawer call: what a drawer leaves for a later one of the same cell or frame.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace preview::binario {

struct StatoTraccia {
    // Screen y of the left line signal of the cell being drawn, 0 when none (the RS
    // board of the same cell hangs below it); cleared at the start of every cell.
    double segnale_schermo_y = 0;
    double segnale_schermo_x = 0;
    double segnale_larghezza = 0;
    // The junction records whose ballast the last frame drew.
    std::array<bool, 5> bivio_visto{};
    // The working string of the indication boards: one character at a time.
    QString carattere = QStringLiteral(" ");
    // The stagger of the last wide junction mast, which the next one's wire point takes.
    double poligonazione_bivio = 0;
};

}  // namespace preview::binario
