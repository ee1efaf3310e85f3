// The junction cache: the branch geometry of up to five junctions near the preview position.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace scenario {

struct PuntoRamo {
    double x = 0;
    double y = 0;
};

inline constexpr int numero_bivi_calcolati = 5;
inline constexpr int numero_punti_ramo = 1401;

// One cached junction. punti_ramo keeps the indices 1..1401 of the branch: element 0 is unused.
struct BivioCalcolato {
    std::int32_t posizione = 0;  // cell index x 50 of the main junction object; 0 = free record
    std::int32_t calcio = 0;     // 0 = branch ahead, otherwise behind
    std::int32_t destra = 0;
    std::int32_t corretto_tracciato = 0;
    std::int32_t velocita = 0;   // 0, 1, 2: the 30, 60, 100 km/h classes
    std::array<PuntoRamo, numero_punti_ramo + 1> punti_ramo{};
    std::int32_t indice_palone_unico = 0;  // first step 0..400 where branch and track part; 401 = never
    std::int32_t distanza_palone_unico = 0;
};

class ModelloPercorso;

// The five records and the find-or-create step the compile and the preview share.
class BiviCalcolati {
public:
    const BivioCalcolato& operator[](int i) const { return record_.at(static_cast<std::size_t>(i)); }
    BivioCalcolato& operator[](int i) { return record_.at(static_cast<std::size_t>(i)); }
    static constexpr int size() { return numero_bivi_calcolati; }

    // Every field of every record to zero (each compile starts so).
    void svuota() { record_ = {}; compilazione_ = std::nullopt; }
    // Only the positions to 0 (the preview's first-time set-up).
    void libera_tutti() { for (auto& r : record_) r.posizione = 0; }
    // Frees one record (the preview frees junctions out of its range).
    void libera(int i) { record_.at(static_cast<std::size_t>(i)).posizione = 0; }

    // The record of the junction at a position (cell x 50), or -1.
    int cerca(std::int32_t posizione) const;
    // The first free record, or -1 when five junctions are cached.
    int primo_libero() const;

    // The compile whose scan filled the records: a preview prepared over that same route
    // model keeps them, or junctions behind the view would not be drawn until met again.
    std::optional<std::uint64_t> compilazione() const { return compilazione_; }
    void segna_compilazione(std::uint64_t numero) { compilazione_ = numero; }

private:
    std::array<BivioCalcolato, numero_bivi_calcolati> record_{};
    std::optional<std::uint64_t> compilazione_;
};

// For the first junction slot of a cell: finds the record that owns it or fills
// and computes a free one (follow-up slots only find). Cells outside the model,
// and junctions whose branch would start from track points outside the centre
// line, are passed over.
void calcola_bivio_cella(ModelloPercorso& modello, int cella);
void cerca_bivio_calcolato(ModelloPercorso& modello, int cella, int posto);
// The branch points and the single-mast index of one record.
void calcola_bivio(ModelloPercorso& modello, int indice_record);
// The compile's scan around the observer position: nearest cells first, alternately ahead and behind.
void scansione_bivi(ModelloPercorso& modello);

}  // namespace scenario
