// The working values of one frame of the station mast-and-object pass and the steps its family forms share.
#pragma once

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/motore/stato_anteprima.h"
#include "preview/scenery/fili_stazione.h"
#include "preview/stations/profili_paloni.h"
#include "scenario/modello/modello_percorso.h"

#include <array>
#include <cstdint>

namespace preview::stazioni::dettaglio {

// No farther mast recorded yet: the first slice draws no span.
constexpr std::int32_t nessun_palo = 10000;

struct Proiezione {
    double x = 0, y = 0, w = 0, h = 0;
};
inline Proiezione proiezione(const StatoAnteprima& s) {
    return {s.punto_schermo_x, s.punto_schermo_y, s.larghezza_proiettata, s.altezza_proiettata};
}
inline void ripristina(StatoAnteprima& s, const Proiezione& p) {
    s.punto_schermo_x = p.x;
    s.punto_schermo_y = p.y;
    s.larghezza_proiettata = p.w;
    s.altezza_proiettata = p.h;
}

// The selectors and staggers of the registration arms, in the order left second, left
// first, right second, right first.
enum Braccio : std::uint8_t { sx_secondo, sx_primo, dx_secondo, dx_primo };

// The values of one frame; the slice values are rewritten by every slice.
struct Lavoro {
    Lavoro(const ProfiloPaloni& profilo, const scenario::StazioneScenario& stazione) : p(profilo), st(stazione) {}
    const ProfiloPaloni& p;
    const scenario::StazioneScenario& st;
    const scenario::StazioneScenario* precedente = nullptr;
    FormaStazione forma;
    bool galleria = false;  // the station's tunnel form
    bool testa = false;
    std::int32_t correzione_inizio_ciclo = 0;
    std::int32_t inizio_ciclo = 0;  // the farthest slice of the frame
    // Departure-signal groups: stack heights of tracks 1..4 (index 0 unused), support
    // offsets, plate shapes and arrows of the two gantries, their drops.
    std::array<double, 6> H{};
    double G1 = 0, G2 = 0, G3 = 0, G4 = 0;
    bool quadrato_1 = false, freccia_1 = false, quadrato_3 = false, freccia_3 = false;
    double altezza_12 = 0, altezza_34 = 0;

    // Slice.
    std::int32_t S = 0, dM = 0, di = 0, df = 0;
    bool aperta = true;          // the slice's cell is not a tunnel cell
    bool fetta_visibile = false;
    double f_mm = 0, palo_destro_mm = 0, palo_sinistro_mm = 0, primo_binario_mm = 0;
    double sporgenza_sx = 0, sporgenza_dx = 0, alzata_sx = 0;
    // The wide stations: the right mast's reach, the pull-back of the intermediate mast
    // of the second mast position, the end masts' head widths (m).
    double sporgenza_palo_dx = -0.5, arretramento = 0, W1 = 0, W2 = 0;
    paesaggio::PuntiFili567 consegna{};  // the outer tracks' wire points handed over at the mast
    std::int32_t curva = 0;
    double poligonazione = 0;
    std::array<double, 4> selettore{}, sfalsamento{};
    std::int32_t spostamento_palo_fine = 0;
    Proiezione destro, sinistro;
    // Three-wire layouts: strictly inside the area, the 2360 end corrections (m), and the
    // left mast's sections left to after the wires (once set, for the rest of the frame).
    bool dentro = false;
    double k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    bool sezioni_dopo_fili = false;
};

// The layout-24 form of the steps that differ by family.
void paloni_lontani(StatoAnteprima& s, Lavoro& l);
void paloni_vicini(StatoAnteprima& s, Lavoro& l);
void linea_aerea_fetta(StatoAnteprima& s, Lavoro& l);
void segnali_partenza(StatoAnteprima& s, Lavoro& l);
void campata_osservatore(StatoAnteprima& s, Lavoro& l, std::int32_t S, std::int32_t c, double v);

// Steps every form takes.
void testa_segnale(StatoAnteprima& s, const Lavoro& l, int t, double x, double y, double w, bool quadrato, bool freccia);
// The wires of a span outside the station area, when a farther mast is recorded.
void fili_fuori_stazione(StatoAnteprima& s, const Lavoro& l);
// The crossover wires of a station end within the span over the observer: wire ends 4
// and 5 and the wire count.
void incroci_campata(StatoAnteprima& s, const Lavoro& l, std::int32_t S, std::int32_t c, double f, std::int32_t& n);

// The steps of the three-wire layouts.
void scostamenti_fetta_tre(Lavoro& l);
void paloni_lontani_tre(StatoAnteprima& s, Lavoro& l);
void paloni_vicini_tre(StatoAnteprima& s, Lavoro& l);
void linea_aerea_fetta_tre(StatoAnteprima& s, Lavoro& l);
void segnali_partenza_tre(StatoAnteprima& s, Lavoro& l);
// The wire ends of the span over the observer (curve class c, stagger v there) and its wires.
void campata_osservatore_tre(StatoAnteprima& s, Lavoro& l, std::int32_t S, std::int32_t c, double v);

inline void colore_filo(StatoAnteprima& s) {
    s.superficie->imposta_penna(colore_oggetto_con_distanza(s, s.colori.colore_linea_aerea.esterno.colore_attuale));
}
inline void fili(StatoAnteprima& s, int da, int n) {
    s.esito_api = s.superficie->poly_polyline(&s.linea_aerea.punti_filo[static_cast<std::size_t>(2 * da)], s.vertici_segmenti.data(), n);
}
inline void filo(StatoAnteprima& s, int k) { s.esito_api = s.superficie->polyline(&s.linea_aerea.punti_filo[static_cast<std::size_t>(2 * k)], 2); }

// The masts' terminus rule: no mast stands within the last 150 m of a terminus.
inline bool mast_in_piedi(const Lavoro& l) { return l.aperta && (!l.testa || l.df > 150); }

// The span over the observer of the wide stations.
void campata_osservatore_sette(StatoAnteprima& s, Lavoro& l, std::int32_t S, std::int32_t c, double v);

// The steps of the one-track layout: the open line's masts, one signal on the left mast.
void paloni_lontani_uno(StatoAnteprima& s, Lavoro& l);
void paloni_vicini_uno(StatoAnteprima& s, Lavoro& l);
void linea_aerea_fetta_uno(StatoAnteprima& s, Lavoro& l);
void segnali_partenza_uno(StatoAnteprima& s, Lavoro& l);
void campata_osservatore_uno(StatoAnteprima& s, Lavoro& l, std::int32_t S, std::int32_t c, double v);

}  // namespace preview::stazioni::dettaglio
