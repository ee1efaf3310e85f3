// The light signal of one position as the tables hold it: the two sides, the side extras and the SCMT settings.
#pragma once

#include "editors/signals/modello/scmt_segnale.h"

#include <array>
#include <cstdint>
#include <optional>

namespace segnali {

// The object code of the light signals; it selects the editor and is stored in neither table.
inline constexpr int codice_segnale_luminoso = 101;

// The segnali fields of one side of the track.
struct LatoSegnale {
    int tipo = 0;                   // 0 absent, 1 warning ("avviso"), 2 main ("prima categoria")
    std::array<int, 3> dischi{};    // lamps 1 to 3: an id_colore_disco
    int rappel = 0;                 // 0 none, 1 60 km/h, 2 100 km/h, 3 unlit
    int tavole = 0;                 // 0 none, 1 distance boards, 2 boards without distances
    int striscia = 0;               // 1: yellow stripe on the boards
    bool operator==(const LatoSegnale&) const = default;
};

// A side row of segnali_uc (sx_dx 0 left, 1 right).
struct ExtraLato {
    int numero = 0;           // numero_sg
    int scritta_d = 0;        // scritta_d_sg: letter "d", right row only
    int lettera_p = 0;        // lettera_p_sg: a permissive letter or an inverted V (see codifica_permissivo)
    int itinerario = 0;       // 0 none, 1-18 the number, 19 unlit
    int triangolo = 0;        // 0 none, 1 30 km/h, 2 60 km/h
    int avanzamento = 0;      // 0 absent, 1 unlit, 2 lit, 3 flashing
    int avvio = 0;            // the same for the start lights
    int colore_tabella = 0;   // colore_tabella_pp_sg: 0 no board, 1 "Prot.", 2 "Part."
    int scritta_tabella = 0;  // scritta_tabella_pp_sg: 0 "esterna", 1 "interna", 2-5 "interna 1"-"interna 4"
    int prog_km = 0;
    int prog_m = 0;
    int scritta_km = 0;
    int scritta_rossa = 0;
    int pl_protetti = 0;      // 0 none, 1 "PL", 2-4 "PL2"-"PL4"
    int scritta_bis_ter = 0;  // 0 none, 1 "Bis", 2 "Ter"
    bool operator==(const ExtraLato&) const = default;
};

struct SegnaleLuminoso {
    std::int64_t id = 0;  // id_sg, given by the database
    double posizione = 0;
    LatoSegnale sx;
    LatoSegnale dx;
    int vela_dx = 0;      // square plate on the right signal
    double ritardo = 0;   // ritardo_sg, see codifica_ritardo
    std::optional<ExtraLato> uc_sx;
    std::optional<ExtraLato> uc_dx;
    std::optional<ImpostazioniScmt> scmt;
    bool operator==(const SegnaleLuminoso&) const = default;
};

// The side rows' sx_dx.
inline constexpr int lato_sinistro = 0;
inline constexpr int lato_destro = 1;

}  // namespace segnali
