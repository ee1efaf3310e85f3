// The preview of the editors: the engine with the scene logic and the three renderer libraries, and the database look-ups cached per train, line and compile.
#pragma once

#include "base/interfacce.h"
#include "base/stato_lavoro.h"
#include "preview/engine/motore/motore_anteprima.h"
#include "preview/engine/planimetria/planimetria.h"
#include "preview/engine/scena/scena_anteprima.h"

#include <memory>

namespace db {
class Archivio;
}

namespace preview {

class AnteprimaScenario final : public base::Anteprima {
public:
    // archivio may be null (no database open): no voltage labels and no highlighted curve.
    // Services left null are the program's own (system clock, random numbers).
    AnteprimaScenario(scenario::ModelloPercorso& modello, const base::StatoLavoro& stato_lavoro, db::Archivio* archivio,
                      ServiziMotore servizi);
    ~AnteprimaScenario() override;

    void aggiorna_anteprima(QImage& immagine, double posizione) override;
    void aggiorna_anteprima_editor(QImage& immagine, double posizione, int& primo_disegno, int opzioni) override;
    void disegna_planimetria(QImage& immagine, double posizione, int zoom, int orientamento) override;

    MotoreAnteprima& motore() { return motore_; }
    // How many times the database was asked (the look-ups are cached).
    int interrogazioni() const { return interrogazioni_; }

private:
    const std::vector<std::int32_t>& posizioni_tensione();
    const std::vector<CurvaPlanimetria>& curve();

    scenario::ModelloPercorso& modello_;
    const base::StatoLavoro& stato_lavoro_;
    db::Archivio* archivio_;
    std::unique_ptr<base::Orologio> orologio_proprio_;
    std::unique_ptr<Casuale> casuale_proprio_;
    MotoreAnteprima motore_;
    // The scene logic and its one-shot timers, run by the editor's event loop.
    FabbricaTemporizzatoriQt temporizzatori_;
    ScenaAnteprima scena_;

    struct Chiave {
        std::int64_t id = -1;
        std::uint64_t compilazione = 0;
        bool operator==(const Chiave&) const = default;
    };
    Chiave chiave_tensione_;
    Chiave chiave_curve_;
    std::vector<std::int32_t> posizioni_tensione_;
    std::vector<CurvaPlanimetria> curve_;
    int interrogazioni_ = 0;
};

}  // namespace preview
