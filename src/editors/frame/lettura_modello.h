// The editors' reading of the compiled route model: the profile values of one 50 m cell.
#pragma once

#include "base/interfacce.h"

namespace scenario {
class ModelloPercorso;
}

namespace editors {

// Reads the model the application owns; every compile refills it in place.
class LetturaModello : public base::LetturaPercorso {
public:
    explicit LetturaModello(const scenario::ModelloPercorso& modello) : modello_(modello) {}
    std::optional<double> valore_cella(base::ValoreCella valore, int indice_cella) const override;

private:
    const scenario::ModelloPercorso& modello_;
};

}  // namespace editors
