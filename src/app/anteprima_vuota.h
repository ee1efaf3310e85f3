// Stands in for the preview engine until it is built: the editors' pictures stay as they are.
#pragma once

#include "base/interfacce.h"

namespace app {

class AnteprimaVuota : public base::Anteprima {
public:
    void aggiorna_anteprima(QImage&, double) override {}
    void disegna_planimetria(QImage&, double, int, int) override {}
};

}  // namespace app
