// Fixture of the scenery renderer tests: the whole preview with the scenery renderers installed after the track and station ones.
#pragma once

#include "../track/banco_prova.h"
#include "../track/vista_prova.h"
#include "preview/scenery/montagne.h"
#include "preview/scenery/installa_paesaggio.h"

namespace prova_paesaggio {

struct VistaPaesaggio : prova_binario::Vista {
    explicit VistaPaesaggio(std::unique_ptr<scenario::ModelloPercorso> m) : Vista(std::move(m)) {
        preview::Installazione in{*modello, motore.stato(), motore.passi(), scena.disegnatori(), scena.collegamenti()};
        preview::paesaggio::installa_paesaggio(in);
    }
};

// Marks the cells of a tunnel from inizio to fine (metres) with the mountain type, as
// the compiler does.
inline void galleria(scenario::ModelloPercorso& m, int inizio, int fine, std::uint8_t tipo) {
    for (long long c = std::lrint(inizio / 50.0); c <= std::lrint(fine / 50.0) - 1; ++c)
        m.celle_percorso[static_cast<std::size_t>(c)].galleria = tipo;
}

// A recording frame at an observer's place on a straight route with one tunnel, its
// mountain listed, at noon.
struct BancoGalleria : prova_binario::BancoRegistrato {
    BancoGalleria(double posizione, int inizio, int fine, std::uint8_t tipo) : BancoRegistrato(posizione) {
        galleria(*m, inizio, fine, tipo);
        s.binari_per_fusione = 2;
        s.luce.luce_diurna = 1;
        preview::paesaggio::memorizza_posizione_montagne(s);
        preview::paesaggio::montagna_vicina(s);
        r.azzera();
    }
    // The number of points of each polygon drawn, in order.
    std::vector<int> poligoni() const {
        std::vector<int> n;
        for (const auto& c : r.chiamate())
            if (c.nome == u"Polygon") n.push_back(static_cast<int>(c.numeri.size() / 2));
        return n;
    }
};

}  // namespace prova_paesaggio
