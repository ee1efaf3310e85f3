// The real end of the program.
#pragma once

#include "base/servizi.h"

namespace app {

// Ends the process at once: no window's close handler runs.
class TerminazioneProgramma : public base::Terminazione {
public:
    void termina(int codice) override;
};

}  // namespace app
