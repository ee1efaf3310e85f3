// The state of the track and lineside renderers that outlives one drawer call: what a drawer leaves for a later one of the same cell or frame.
#pragma once

#include "preview/engine/superficie/superficie_disegno.h"
#include "preview/track/ambiente/aggancio.h"
#include "preview/track/ambiente/cielo.h"
#include "preview/track/ambiente/immagini.h"

#include <QString>
#include <array>
#include <cstdint>

namespace preview::binario {

// The roads and traffic islands of the level crossings drawn in one frame, painted by
// the next frame's track bed (over the sleepers, under the rails). Eleven entries: a
// crossing met with ten or more waiting overwrites the last.
struct StradePassaggiLivello {
    static constexpr int numero_voci = 11;
    std::array<std::array<PuntoGdi, 12>, numero_voci> strade{};
    std::array<ColoreGdi, numero_voci> colori_strade{};
    int numero_strade = 0;
    std::array<std::array<PuntoGdi, 8>, numero_voci> spartitraffico{};
    std::array<ColoreGdi, numero_voci> colori_spartitraffico{};
    int numero_spartitraffico = 0;
};

// The structures near the viewer: bridges and the crossings under them, entered from the
// route's cells; overpasses collected while a frame is drawn and published for the next.
// An entry whose start is 0 is free.
struct ListeStrutture {
    static constexpr int numero_voci = 6;
    using Voci = std::array<std::int32_t, numero_voci>;
    Voci ponti_inizio{}, ponti_fine{};
    Voci fiumi_inizio{}, fiumi_larghezza{}, fiumi_inclinazione{}, fiumi_tipo_fiume{}, fiumi_tipo_strada_ferrovia{};
    Voci cavalcavia_raccolti_inizio{}, cavalcavia_raccolti_fine{};
    Voci cavalcavia_visti_inizio{}, cavalcavia_visti_fine{};
    std::int32_t indice_ordinamento_fiumi = 0;
    std::int32_t cella_ricerca_strutture = 0;
};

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
    // The kilometre shown by the last kilometre post, and its working digit.
    std::int32_t chilometro_cippo = 0;
    QString cifra_cippo = QStringLiteral(" ");
    StradePassaggiLivello strade_pl;
    // The working text of the level-crossing kilometre boards.
    QString testo_progressiva_pl;
    ListeStrutture strutture;
    CacheImmagini immagini;
    ScenaAggancio aggancio;
    StelleCielo stelle;
    // The last overpass section drawn, its colour and the last row darkened under it: the
    // next nearer piece of the same frame starts from them.
    std::array<PuntoGdi, 4> sezione_cavalcavia{};
    std::int32_t colore_cavalcavia = 0;
    std::int32_t riga_sfumata = -1;
    // The working text of the speeds written on boards.
    QString testo_velocita;
    // The working text of the signals' side features.
    QString testo_caratteristiche;
};

}  // namespace preview::binario
