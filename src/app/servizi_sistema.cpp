// The real end of the program.
#include "app/servizi_sistema.h"

#include <cstdio>
#include <cstdlib>

namespace app {

void TerminazioneProgramma::termina(int codice)
{
    std::fflush(nullptr);
    std::exit(codice);
}

}  // namespace app
