// The preview the editors are given: the scenario preview once the program folder is known, nothing before it.
#pragma once

#include "base/interfacce.h"

#include <QImage>
#include <memory>

namespace app {

// The context hands the editors one reference for the whole run, while the engine
// needs the program folder, which only the start-up names: until then no editor
// can be open, and the pictures stay as they are.
class AnteprimaProgramma : public base::Anteprima {
public:
    void usa(std::unique_ptr<base::Anteprima> reale) { reale_ = std::move(reale); }
    base::Anteprima* reale() const { return reale_.get(); }

    void aggiorna_anteprima(QImage& immagine, double posizione) override
    {
        if (reale_)
            reale_->aggiorna_anteprima(immagine, posizione);
    }
    void aggiorna_anteprima_editor(QImage& immagine, double posizione, int& primo_disegno, int opzioni) override
    {
        if (reale_)
            reale_->aggiorna_anteprima_editor(immagine, posizione, primo_disegno, opzioni);
    }
    void disegna_planimetria(QImage& immagine, double posizione, int zoom, int orientamento) override
    {
        if (reale_)
            reale_->disegna_planimetria(immagine, posizione, zoom, orientamento);
    }

private:
    std::unique_ptr<base::Anteprima> reale_;
};

}  // namespace app
