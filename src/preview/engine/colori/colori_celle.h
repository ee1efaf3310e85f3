// What the colour and weather code reads of the route's 50 m cells: tunnel marks and the first object of a kind.
#pragma once

#include "scenario/modello/modello_percorso.h"

namespace preview {

// Cells outside the route are open air and hold nothing.
inline bool cella_in_galleria(const scenario::ModelloPercorso& percorso, long long cella)
{
    return percorso.cella_valida(cella) && percorso.celle_percorso[static_cast<std::size_t>(cella)].galleria != 0;
}

// The first slot of a cell holding an object of that kind, its number in posto; nullptr when none.
inline const scenario::OggettoCella* primo_oggetto_di_tipo(const scenario::ModelloPercorso& percorso, long long cella,
                                                           int codice, int* posto = nullptr)
{
    // Inline rather than the store's own search: the weather and scene passes call it for
    // hundreds of cells every frame.
    if (!percorso.cella_valida(cella))
        return nullptr;
    const auto& oggetti = percorso.celle_percorso[static_cast<std::size_t>(cella)].oggetti;
    for (std::size_t i = 0; i < oggetti.size(); ++i)
        if (oggetti[i].codice == codice) {
            if (posto)
                *posto = static_cast<int>(i);
            return &oggetti[i];
        }
    return nullptr;
}

// Object kinds read by the colour and weather code.
inline constexpr int tipo_nebbia = 80;
inline constexpr int tipo_pioggia = 81;
inline constexpr int tipo_file_colori = 92;

}  // namespace preview
