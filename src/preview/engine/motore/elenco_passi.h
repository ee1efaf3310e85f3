// A hook that more than one library extends: its entries in the order they were installed, each run in turn.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace preview {

template <typename... Argomenti>
class ElencoPassi {
public:
    using Voce = std::function<void(Argomenti...)>;

    // After every entry installed before; an empty entry is left out.
    void aggiungi(Voce voce) {
        if (voce) voci_.push_back(std::move(voce));
    }
    // Every entry, in order, while continua() holds before each (the driver stops a
    // frame at its first failure).
    template <typename Condizione>
    void esegui_finche(Condizione continua, Argomenti... argomenti) const {
        for (const auto& v : voci_) {
            if (!continua()) return;
            v(argomenti...);
        }
    }
    void operator()(Argomenti... argomenti) const {
        for (const auto& v : voci_) v(argomenti...);
    }
    bool empty() const { return voci_.empty(); }
    std::size_t size() const { return voci_.size(); }

private:
    std::vector<Voce> voci_;
};

}  // namespace preview
