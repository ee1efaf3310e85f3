// The factories of the train window and of the train copy window.
#include "editors/train/registrazione.h"

#include "editors/frame/navigazione.h"
#include "editors/train/copia_treno.h"
#include "editors/train/finestra_treno.h"

namespace editors {

void registra_editori_treno()
{
    registra_finestra(QStringLiteral("Form_treno_modificato"), [](Contesto& c) { return new FinestraTreno(c); });
    registra_finestra(QStringLiteral("Form_copia_treno"), [](Contesto& c) { return new FinestraCopiaTreno(c); });
}

}  // namespace editors
