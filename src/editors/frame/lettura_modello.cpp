// The profile bytes of a route-model cell as the position displays show them.
#include "editors/frame/lettura_modello.h"

#include "scenario/modello/modello_percorso.h"

namespace editors {

namespace {
// The gradient byte holds per mille plus 100, so that a level cell reads 100.
constexpr int zero_pendenza = 100;
}  // namespace

std::optional<double> LetturaModello::valore_cella(base::ValoreCella valore, int indice_cella) const
{
    if (!modello_.cella_valida(indice_cella)) return std::nullopt;
    const auto& cella = modello_.celle_percorso[static_cast<std::size_t>(indice_cella)];
    switch (valore) {
    case base::ValoreCella::velocita: return cella.velocita_limite;
    case base::ValoreCella::pendenza: return cella.pendenza_cella - zero_pendenza;
    case base::ValoreCella::aderenza: return cella.aderenza_cella;
    case base::ValoreCella::tensione: return cella.tensione;
    }
    return std::nullopt;
}

}  // namespace editors
