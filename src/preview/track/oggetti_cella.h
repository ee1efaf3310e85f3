// The lineside object dispatcher: for the 50 m cell of a slice, which object of each slot is drawn, on which side, between which distances.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"
#include "preview/track/stato_traccia.h"

#include <array>
#include <functional>

namespace preview::binario {

// The drawers the dispatcher calls, one per kind of picture.
enum class Disegno : std::uint8_t {
    segnale,
    rallentamento_fine,
    rallentamento_inizio,
    rallentamento_avviso,
    tavole_rallentamento,
    indicatori_vmax,
    garitta,
    cartello_indicatore,
    abbassamento_archetti,
    protezione_pl_senza_barriere,
    attenzione_pl_senza_barriere,
    passaggio_livello,
    cartello_giallo_pl,
    cartello_progressiva_pl,
    cartello_cfs,
    cartello_rs,
    cartello_tip,
    tabella_fermata,
    immagine,
    aggancio,
    aggancio_pareti,
    ponte_ringhiera,
    cavalcavia,
    bivio,
    marmotta_linea,
    boe,
    numero,
};

// What a drawer is called with: the cell, the slot, the side (boards: 0 left, 1 right;
// dwarf signals: 1 left, 0 right) and, for a line signal, the position it stands at.
struct ChiamataOggetto {
    std::int32_t cella = 0;
    int posto = 0;
    int lato = 0;
    double posizione = 0;
};

using FunzioneOggetto = std::function<void(StatoAnteprima&, const ChiamataOggetto&)>;

// The drawers by kind of picture and the stores that bridges and the crossings under
// them keep; an empty one draws or keeps nothing.
struct DisegnatoriOggetti {
    std::array<FunzioneOggetto, static_cast<std::size_t>(Disegno::numero)> disegni;
    FunzioneOggetto memorizza_ponte;
    FunzioneOggetto memorizza_fiume;

    FunzioneOggetto& operator[](Disegno d) { return disegni[static_cast<std::size_t>(d)]; }
    const FunzioneOggetto& operator[](Disegno d) const { return disegni[static_cast<std::size_t>(d)]; }
};

// Draws every drawable object of the cell in slot order and keeps what the kinds that
// draw nothing store (fog bank ahead, track-count change, mast type, aspects).
void disegna_oggetto(StatoAnteprima& s, StatoTraccia& t, const DisegnatoriOggetti& d, std::int32_t cella);

}  // namespace preview::binario
